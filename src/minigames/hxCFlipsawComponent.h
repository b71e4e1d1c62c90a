#pragma once
// A flipsaw piece ("FLP-"): the pieces' places are exchanged at random at the start; the player selects one
// piece and then another, and the two swap places. A piece that reaches home plays a sound and sparkles (or
// plays its animation); with "hideWhenHome" it then leaves the picture, with "adjacentFlip" only touching
// pieces swap.

#include "entity/hxISelectableMiniGameComponent.h"
#include "entity/hxTypeHash.h"

class hxCAttributeSet;

class hxCFlipsawComponent : public hxISelectableMiniGameComponent {
  public:
    static constexpr const char* kTypeName = "hxCFlipsawComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    static constexpr int kSolvedDistance = 5;
    static constexpr int kScrambleRounds = 32;

    explicit hxCFlipsawComponent(hxIEntity* owner) : hxISelectableMiniGameComponent(owner) {}

    // component slots
    // "hideWhenHome" and "adjacentFlip" (integers; on when not 0).
    void InitLua(const hxCAttributeSet& parameters) override;
    // The two flags as "true,"/"false,", then the home and options record.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // piece slots
    void SetOptions(const hxSMiniGameOptions& options) override {}
    bool IsSolved() override { return IsAtHome(kSolvedDistance, kSolvedDistance); }
    // Home at once, with the place sound (and out of the picture with hide-when-home); no sparkle.
    void Solve() override;
    // The placed check.
    void Refresh() override;
    // The first click selects (tinted); the second swaps the two when they may swap; taken only when the
    // piece becomes the selection.
    bool OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) override;

    // set-up of a fresh level
    // Every piece's home becomes its position in the scene file.
    static void SetHomes(const std::vector<hxIEntity*>& group);
    // One scramble round: the pieces are paired off at random and each pair swaps unless that brings one of
    // them home.
    static void ScrambleRound(const std::vector<hxIEntity*>& group);

    // rules
    // The two pieces' pictures exchange positions; with check, each gets the placed check (a first).
    static void Swap(hxIEntity& a, hxIEntity& b, bool check);
    // At home: the place sound, the picture leaves the scene with hide-when-home, then the animation
    // starts or the piece sparkles.
    void CheckPlaced();
    // The place sound, and the picture leaves the scene with hide-when-home.
    void ShowPlaced();
    // Always true without adjacent flip; otherwise the two pictures must touch (corners count).
    bool IsAdjacent(const hxIEntity& other) const;
    void SetSelectedTint(bool selected);
    bool IsHideWhenHome() const { return hideWhenHome; }
    bool IsAdjacentFlip() const { return adjacentFlip; }

  private:
    bool hideWhenHome = false; // a placed piece's picture leaves the scene
    bool adjacentFlip = false; // only touching pieces swap
};
