#pragma once
// A dot of join the dots ("JTD-"): dots are clicked from the last in the sub-scene's list to the first;
// joining a dot hides it and its mask ("MASK " + the dot's name after its first "-"), uncovering the
// picture beneath. A wrong click joins the dot for one second, blinking, then undoes it (with the full
// reset option, every dot). "X" dots join by themselves once every other dot is joined.

#include "entity/hxISelectableMiniGameComponent.h"
#include "entity/hxTypeHash.h"

class hxCAttributeSet;

class hxCJoinTheDotsComponent : public hxISelectableMiniGameComponent {
  public:
    static constexpr const char* kTypeName = "hxCJoinTheDotsComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    static constexpr uint32_t kFullResetBit = 1u << 0;
    static constexpr uint32_t kTipResetBit = 1u << 1;
    // How long a wrong click's blink lasts (milliseconds).
    static constexpr int kBlinkTimeMs = 1000;
    static constexpr const char* kMaskPrefix = "MASK ";

    explicit hxCJoinTheDotsComponent(hxIEntity* owner) : hxISelectableMiniGameComponent(owner) {}

    // component slots
    // The blink of a wrong click, then the undo.
    void Update(uint32_t elapsedMs) override;
    // "noSFX" 1 silences the dot.
    void InitLua(const hxCAttributeSet& parameters) override;
    // The home and options record, then joined and silent.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // piece slots
    void SetOptions(const hxSMiniGameOptions& options) override;
    bool IsSolved() override { return joined; }
    // Joined and silent; the controller's joined pass hides it.
    void Solve() override;
    // Shows the dot as not joined (joined itself is unchanged): its animation goes back to the start and
    // out of the scene.
    void Refresh() override;
    // Taken only for the next dot; a wrong click joins the dot for a blink.
    bool OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) override;

    // set-up and the controller's passes
    // Every dot of the sub-scene finds its mask among the sub-scene's entities.
    static void SetUpDots(const std::vector<hxIEntity*>& subScene);
    // Every joined dot of the sub-scene (last to first) is hidden with its mask.
    static void HideJoinedDots(const std::vector<hxIEntity*>& subScene);

    // rules
    // Whether the name contains "X" after the "JTD-" prefix.
    static bool IsXDot(const hxIEntity& entity);
    // Whether every dot after this one in its group is joined (and no X dot is met first).
    bool IsNext(const hxPieceGroups& groups) const;
    static bool IsAnyBlinking(const hxPieceGroups& groups);
    // Whether some dot other than an X dot is still to join.
    static bool IsAnyRemaining(const hxPieceGroups& groups);
    void Join();

    bool IsJoined() const { return joined; }
    bool IsSilent() const { return silent; }
    int GetTimer() const { return timerMs; }
    hxIEntity* GetMask() const { return mask; }

  private:
    void SetShown(bool shown);

    bool joined = false;                  // the dot and its mask are hidden
    bool silent = false;                  // no sound when joined
    int timerMs = 0;                      // time left of a wrong click's blink
    hxIEntity* mask = nullptr;            // the dot's mask entity, or none
    hxPieceGroups* pieceGroups = nullptr; // the controller's groups, from the latest click
};
