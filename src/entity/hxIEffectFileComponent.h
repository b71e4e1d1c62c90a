#pragma once
// A scene component that shows something loaded from a file beside the scene (an animation or a particle
// effect). The scene set-up gives it the file it finds for the layer (hxCEffectFileLookup).

#include <string>

#include "entity/hxISceneComponent.h"

class hxIEffectFileComponent : public hxISceneComponent {
  public:
    using hxISceneComponent::hxISceneComponent;

    // The file to load at Init; active decides whether it shows when its group is shown.
    virtual void SetFile(const std::string& path) = 0;
    virtual void SetActive(bool on) = 0;
    virtual bool IsActive() const = 0;
    // Whether Init loaded something to show.
    virtual bool HasContent() const = 0;

    // The render layer of what these components show: the scene's pictures' own. An entity's pictures go
    // into the scene picture first, then animation and effect, so these lie just above their picture and
    // under whatever is added after it: the layers in front of it and a close-up opened over the scene.
    static constexpr int kSceneEffectLayer = 0;
};
