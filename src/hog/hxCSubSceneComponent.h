#pragma once
// A sub-scene area ("SUB" and "SUBH" layers): a click shows the numbered close-up of the same scene
// ("SUB1-shed_door" opens sub-scene 1). When the level loads in casual mode, the area twinkles to draw the
// eye to its close-up.

#include <string>

#include "entity/hxIMouseOverComponent.h"
#include "entity/hxTypeHash.h"

class hxCSubSceneComponent : public hxIMouseOverComponent {
  public:
    static constexpr const char* kTypeName = "hxCSubSceneComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // The twinkle effects: a close-up with things to find, and one without.
    static constexpr const char* kFindTwinkle = "particles/hog.lua";
    static constexpr const char* kPlainTwinkle = "particles/hint_twinkle.lua";
    // The layer the twinkle is drawn on, above the scene's pictures.
    static constexpr int kTwinkleLayer = 4;

    explicit hxCSubSceneComponent(hxIEntity* owner) : hxIMouseOverComponent(owner) {}

    // component slots
    // The sub-scene number from the entity's name.
    void Init() override;
    // The number; Load reads it back.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // The digits right after the first "SUBH" (or "SUB") followed by a digit; -1 without.
    static int32_t ReadNumber(const std::string& name);
    int32_t GetNumber() const { return number; }

    // Starts the area's twinkle through its particle component: the find twinkle when the close-up holds a
    // find list, else the plain one. Area 0 and an area without a particle component do not twinkle; false
    // when nothing started.
    bool StartTwinkle(bool closeUpHasFindList);

  private:
    int32_t number = 0; // the close-up this area opens
};
