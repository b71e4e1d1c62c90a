#pragma once
// A rotate piece ("ROT-"): turned away from upright at the start; each click turns it one step further
// round, and, with the level parameter "linked", turns the next piece of the scene one step back. Upright
// is solved. Once the round-end sequence has started the pieces are frozen.

#include "entity/hxISelectableMiniGameComponent.h"
#include "entity/hxTypeHash.h"

class hxCAttributeSet;

class hxCRotateComponent : public hxISelectableMiniGameComponent {
  public:
    static constexpr const char* kTypeName = "hxCRotateComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    static constexpr int kDefaultSteps = 4;

    explicit hxCRotateComponent(hxIEntity* owner) : hxISelectableMiniGameComponent(owner) {}

    // component slots
    // "steps" (0 or absent gives 4).
    void InitLua(const hxCAttributeSet& parameters) override;
    // The position and the steps as one line, "position,steps".
    void Save(hxCSaveText& text) override;
    // Also reads an older record, the position alone.
    void Load(hxCSaveText& text) override;
    // Shows the saved position at once.
    void PostLoad() override;
    // A restored level: a piece whose record held no steps takes the level's; a saved position outside the
    // turn is reported and brought into it (never to upright unless it is a whole turn away); the position
    // is shown at once.
    void RestoreSteps(const hxCAttributeSet& parameters);
    // The number of positions "steps" gives: 0 or absent gives 4, 1 or below 0 gives 2.
    static int StepsOf(const hxCAttributeSet& parameters);
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // piece slots
    void SetOptions(const hxSMiniGameOptions& options) override {}
    bool IsSolved() override { return position == 0; }
    // Upright, turning there the shorter way.
    void Solve() override;
    void Refresh() override {}
    // Turns this piece forward and its linked piece back, with the turn sound; never taken.
    bool OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) override;

    // level start
    // With "linked" containing "true", every piece of the group is linked to the next piece in the group's
    // order, the last to the first.
    static void LinkGroup(const std::vector<hxIEntity*>& group, const hxCAttributeSet& parameters);
    // A fresh level: each piece is turned a random number of steps until it and its linked piece are both
    // away from upright.
    static void ScrambleGroup(const std::vector<hxIEntity*>& group);

    // state
    void StepForward() { position = (position + 1) % steps; }
    void StepBack() { position = position == 0 ? steps - 1 : position - 1; }
    // The sprite shows the position at once, or turns to it.
    void ShowPosition(bool turning);
    int GetPosition() const { return position; }
    void SetPosition(int newPosition) { position = newPosition; }
    int GetSteps() const { return steps; }
    hxCRotateComponent* GetLinked() const { return linked; }
    void Freeze() { frozen = true; }
    bool IsFrozen() const { return frozen; }

  private:
    int steps = kDefaultSteps;            // positions in a full turn
    int position = 0;                     // 0 .. steps - 1; 0 is upright
    hxCRotateComponent* linked = nullptr; // turned back with this piece, or none
    bool frozen = false;                  // clicks are refused
    bool stepsSaved = false;              // the loaded record held the steps
};
