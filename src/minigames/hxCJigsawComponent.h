#pragma once
// A jigsaw piece ("JIG-"): its home is where the scene puts it. It is scattered over the stack area at the
// start, possibly turned by a multiple of the rotation step, picked up, carried and dropped; a drop close
// enough to home, upright and (in ordered mode) after the pieces listed before it snaps in. A "-start"
// piece is an anchor: the pieces of its name share its picture until they are placed.

#include "entity/hxIBoomerangComponent.h"
#include "entity/hxISelectableMiniGameComponent.h"
#include "entity/hxTypeHash.h"

class hxCAttributeSet;

class hxCJigsawComponent : public hxIBoomerangComponent {
  public:
    static constexpr const char* kTypeName = "hxCJigsawComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // option bits
    static constexpr uint32_t kOrderedBit = 1u << 0;
    static constexpr uint32_t kLayerOrderedBit = 1u << 1;
    static constexpr uint32_t kFullResetBit = 1u << 2;
    // A piece this close to home counts as solved (screen pixels).
    static constexpr int kSolvedDistance = 5;
    // A drop this soon after the pick-up turns the piece one step (milliseconds).
    static constexpr int kQuickClickMs = 400;
    static constexpr const char* kStartMarker = "-start";

    explicit hxCJigsawComponent(hxIEntity* owner) : hxIBoomerangComponent(owner) {}

    // component slots
    // Counts the time since the pick-up.
    void Update(uint32_t elapsedMs) override;
    // Rotation step from "rotationStep"; home := the picture's position; layer 1; a "-start" piece is hidden.
    void InitLua(const hxCAttributeSet& parameters) override;
    void Init() override;
    // "stackX,stackY,step,angle,placed", then the home and options record.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // pointer: a piece at home and upright takes no clicks
    bool AcceptsPoint(const hxSPoint& point) override;

    // piece slots
    void SetOptions(const hxSMiniGameOptions& options) override;
    // At home (within 5 by 5) and upright.
    bool IsSolved() override;
    // Home (with the anchor's picture, on layer 0) and upright.
    void Solve() override;

    // set-up
    // Every piece of the sub-scene whose name, cut before its last "-", matches a "-start" piece's gets it
    // as anchor (and its picture while away from home).
    static void SetUpPlacement(const std::vector<hxIEntity*>& subScene);
    // A piece with an anchor goes to the anchor; any other is stacked at random in the stack area (it stays
    // at home when "xRange" or "yRange" is 0) and turned at random by a multiple of the rotation step.
    void Scramble(const hxCAttributeSet& parameters);

    // play
    bool IsPlaced() const { return placed; }
    // Starts the press timer (the caller moves the piece to the top of the drawing order).
    void PickUp();
    // The ordered rule: in ordered mode a piece may be placed only after every piece before it in its group.
    bool MayBePlaced(const hxPieceGroups& groups) const;
    // Drops the piece: a quick click turns it one step first; then it snaps home when mayPlace, it lies
    // within width by height of home and it is upright. True when it snapped.
    bool Drop(bool mayPlace, int width, int height);
    // Every placed piece of every group goes back (last to first).
    static void ResetPuzzle(const hxPieceGroups& groups);

    // state
    int GetAngle() const { return angle; }
    void SetAngleDegrees(int degrees);
    int GetRotationStep() const { return rotationStep; }
    void SetRotationStep(int degrees) { rotationStep = degrees; }
    hxIEntity* GetAnchor() const { return anchor; }
    int GetPressTime() const { return pressTimeMs; }
    hxSPoint GetStackPosition() const { return {stackX, stackY}; }

  private:
    void TakeAnchorPicture();
    void BackToAnchor();

    bool placed = false;         // dropped in place
    hxIEntity* anchor = nullptr; // the "-start" piece this piece belongs to, or none
    int stackX = 0;              // where the scramble put the piece, screen pixels
    int stackY = 0;
    int rotationStep = 0; // degrees; 0 = no turning
    int angle = 0;        // degrees, -359..359
    int pressTimeMs = 0;  // since the pick-up; 0 = not counting
};
