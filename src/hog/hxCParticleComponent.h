#pragma once
// An entity's particle effect, from an effect script. The file look-up at scene set-up gives one to any
// layer with a ".lua" file of its name beside the scene; close-up areas get their twinkle through it.

#include <memory>
#include <string>

#include "entity/hxTypeHash.h"
#include "hog/hxCEffectFileComponent.h"
#include "platform/hxIParticleSprite.h"

class hxCParticleComponent : public hxCEffectFileComponent<hxIParticleSprite> {
  public:
    static constexpr const char* kTypeName = "hxCParticleComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCParticleComponent(hxIEntity* owner) : hxCEffectFileComponent(owner) {}

    // component slots
    // When the file exists: a new effect at the entity's sprite position, and the component is active.
    void Init() override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // scene slots
    void RemoveFromScene() override;

    const std::shared_ptr<hxIParticleSprite>& GetEffect() const { return shown; }
    // Gives the component an effect file, initialises it and shows it (a close-up's twinkle, a lock's
    // unlock effect); false when the file does not exist.
    bool Start(const std::string& effectFile);
};
