#pragma once
// One member of a difference ("DIF-"): the two members of a difference are layers whose names differ only in
// their last letter, "a" in one picture and "b" in the other. Clicking either finds both: each gets a
// circle, a sound plays and an optional animation starts.

#include <memory>

#include "entity/hxISelectableMiniGameComponent.h"
#include "entity/hxTypeHash.h"
#include "minigames/hxCMiniGameEffects.h"

class hxCSpotTheDiffComponent : public hxISelectableMiniGameComponent {
  public:
    static constexpr const char* kTypeName = "hxCSpotTheDiffComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    static constexpr const char* kCircleAnimation = "diff/circle.xml";

    explicit hxCSpotTheDiffComponent(hxIEntity* owner) : hxISelectableMiniGameComponent(owner) {}
    // Takes the circle out of the scene.
    ~hxCSpotTheDiffComponent() override;

    // component slots
    // A member restored from a save keeps its found flag; any other starts unfound.
    void Init() override;
    // The found flag as one integer line.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // piece slots
    void SetOptions(const hxSMiniGameOptions& options) override {}
    bool IsSolved() override { return found; }
    void Solve() override;
    // A found member shows its circle again.
    void Refresh() override;
    // Finds the difference with its partner; always taken.
    bool OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) override;

    // The partner's name: the last character replaced, "a" by "b" and anything else by "a".
    static std::string PartnerName(const std::string& name);
    bool IsFound() const { return found; }
    bool HasCircle() const { return circle != nullptr; }

  private:
    // Made and placed at the member's position the first time; it stays once made.
    void ShowCircle();

    bool found = false;                                 // the difference has been found
    bool loaded = false;                                // the found flag came from a save
    std::shared_ptr<hxCMiniGameEffects::Marker> circle; // none until first shown
};
