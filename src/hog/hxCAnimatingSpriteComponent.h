#pragma once
// An entity's animation, played from an animation file. The file look-up at scene set-up gives one to any
// layer with an ".xml" file of its name beside the scene; it shows once something starts it (a lock, a
// mini-game), or at once for "ANM-" layers whose file was found.

#include <memory>
#include <string>

#include "entity/hxIEffectFileComponent.h"
#include "entity/hxTypeHash.h"

class hxIAnimatingSprite;

class hxCAnimatingSpriteComponent : public hxIEffectFileComponent {
  public:
    static constexpr const char* kTypeName = "hxCAnimatingSpriteComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCAnimatingSpriteComponent(hxIEntity* owner) : hxIEffectFileComponent(owner) {}
    ~hxCAnimatingSpriteComponent() override;

    // component slots
    // When the file exists: a new animation on layer 0 at the entity's sprite position.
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
    // Only an active component with an animation shows.
    void AddToScene() override;

    // file and state
    void SetFile(const std::string& path) override { file = path; }
    const std::string& GetFile() const { return file; }
    void SetActive(bool on) override { active = on; }
    bool IsActive() const override { return active; }
    bool HasContent() const override { return animation != nullptr; }
    const std::shared_ptr<hxIAnimatingSprite>& GetAnimation() const { return animation; }

    // Starts the entity's animation: true when it has a component whose animation was not yet in the scene
    // (it is then made active and shown), false otherwise.
    static bool StartAnimation(hxIEntity& entity);

  private:
    bool active = false;                           // shown when the entity's group is shown
    std::shared_ptr<hxIAnimatingSprite> animation; // none until Init finds the file
    std::string file;                              // the animation file
};
