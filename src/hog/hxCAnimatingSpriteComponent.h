#pragma once
// An entity's animation, played from an animation file. The file look-up at scene set-up gives one to any
// layer with an ".xml" file of its name beside the scene; it shows once something starts it (a lock, a
// mini-game), or at once for "ANM-" layers whose file was found.

#include <memory>
#include <string>

#include "entity/hxTypeHash.h"
#include "hog/hxCEffectFileComponent.h"
#include "platform/hxIAnimatingSprite.h"

class hxCAnimatingSpriteComponent : public hxCEffectFileComponent<hxIAnimatingSprite> {
  public:
    static constexpr const char* kTypeName = "hxCAnimatingSpriteComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCAnimatingSpriteComponent(hxIEntity* owner) : hxCEffectFileComponent(owner) {}

    // component slots
    // When the file exists: a new animation on layer 1 at the entity's sprite position.
    void Init() override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // scene slots
    void RemoveFromScene() override;

    const std::shared_ptr<hxIAnimatingSprite>& GetAnimation() const { return shown; }

    // Starts the entity's animation: a component whose animation is not yet in the scene is made active and
    // shown; true when it now shows, false otherwise (none, already showing, or nothing made from a file).
    static bool StartAnimation(hxIEntity& entity);
};
