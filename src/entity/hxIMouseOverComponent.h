#pragma once
// A component that reacts to the pointer.

#include "entity/hxIComponent.h"
#include "platform/hxIPlatform.h"

class hxIMouseOverComponent : public hxIComponent {
  public:
    using hxIComponent::hxIComponent;

    // Whether the pointer at point is over the entity: the entity's sprite component must be in the scene,
    // its sprite (or the sprite's hit mask) must hit at the point (mode is the hit test's alpha threshold)
    // and AcceptsPoint must agree.
    virtual bool IsMouseOver(const hxSPoint& point, int mode);
    // The class's own further condition; most classes agree.
    virtual bool AcceptsPoint(const hxSPoint& point) { return true; }
};
