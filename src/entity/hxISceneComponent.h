#pragma once
// A component with something drawn in the scene.

#include "entity/hxIComponent.h"

class hxISceneComponent : public hxIComponent {
  public:
    using hxIComponent::hxIComponent;

    virtual bool IsInScene() = 0;
    virtual void RemoveFromScene() = 0;
    // Adds the picture to the window manager's scene.
    virtual void AddToScene() = 0;
};
