#pragma once
// Anything the player can collect with a click. The collected flag is saved with the scene.

#include "entity/hxIMouseOverComponent.h"
#include "entity/hxTypeHash.h"

class hxCCollectableComponent : public hxIMouseOverComponent {
  public:
    static constexpr const char* kTypeName = "hxCCollectableComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCCollectableComponent(hxIEntity* owner) : hxIMouseOverComponent(owner) {}

    // component slots
    // "1\n" or "0\n"; Load reads the line back.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    // A new collectable, not collected.
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // pointer
    // A collected item takes no more clicks, even while it is still seen fading.
    bool AcceptsPoint(const hxSPoint& point) override { return !collected; }

    // collecting
    // Plays the list sound when the owner belongs on the find list.
    virtual void OnCollected();
    // True for what an inventory item can be used on or with: inventory items, instant tools and locks.
    virtual bool IsApplicable() const { return false; }
    bool IsCollected() const { return collected; }
    void SetCollected(bool value) { collected = value; }

    // The application setting naming the list sound, and its default.
    static constexpr const char* kCollectSoundSetting = "sfxCollectHOGList";
    static constexpr const char* kDefaultCollectSound = "audio/sfx/find.ogg";

  private:
    bool collected = false; // the player has found it
};
