#pragma once
// An entity's particle effect, from an effect script. The file look-up at scene set-up gives one to any
// layer with a ".lua" file of its name beside the scene; close-up areas get their twinkle through it.

#include <memory>
#include <string>

#include "entity/hxIEffectFileComponent.h"
#include "entity/hxTypeHash.h"

class hxIParticleSprite;

class hxCParticleComponent : public hxIEffectFileComponent {
  public:
    static constexpr const char* kTypeName = "hxCParticleComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCParticleComponent(hxIEntity* owner) : hxIEffectFileComponent(owner) {}
    ~hxCParticleComponent() override;

    // component slots
    // When the file exists: a new effect at the entity's sprite position, and the component is active.
    void Init() override;
    void PostLoad() override { Init(); }
    // active ("1"/"0"), then the file
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // scene slots
    bool IsInScene() override;
    void RemoveFromScene() override;
    // Only an active component with an effect shows.
    void AddToScene() override;

    // file and state
    void SetFile(const std::string& path) override { file = path; }
    const std::string& GetFile() const { return file; }
    void SetActive(bool on) override { active = on; }
    bool IsActive() const override { return active; }
    bool HasContent() const override { return effect != nullptr; }
    const std::shared_ptr<hxIParticleSprite>& GetEffect() const { return effect; }
    // Gives the component an effect file, initialises it and shows it (a close-up's twinkle, a lock's
    // unlock effect); false when the file does not exist.
    bool Start(const std::string& effectFile);

  private:
    bool active = false;                       // shown when the entity's group is shown
    std::shared_ptr<hxIParticleSprite> effect; // none until Init finds the file
    std::string file;                          // the effect script
};
