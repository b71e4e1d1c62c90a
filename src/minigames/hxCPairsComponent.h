#pragma once
// A pairs card ("PRS-"): its picture is its face, in the scene only while the card is face up. Two cards
// pair when their names are equal without their last character. A click turns a card; two turned cards
// that pair stay up for good, two that do not blink for two seconds and turn face down.

#include "entity/hxISelectableMiniGameComponent.h"
#include "entity/hxTypeHash.h"

class hxCPairsComponent : public hxISelectableMiniGameComponent {
  public:
    static constexpr const char* kTypeName = "hxCPairsComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // How long two cards that do not pair stay up (milliseconds).
    static constexpr int kShowTimeMs = 2000;

    explicit hxCPairsComponent(hxIEntity* owner) : hxISelectableMiniGameComponent(owner) {}

    // component slots
    // The blink of a face-up unmatched card and the turn-down.
    void Update(uint32_t elapsedMs) override;
    // "faceUp,matched".
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // pointer: a face-down card, whose picture is out of the scene, is clickable too
    bool IsMouseOver(const hxSPoint& point, int mode) override;

    // piece slots
    void SetOptions(const hxSMiniGameOptions& options) override {}
    bool IsSolved() override { return matched; }
    void Solve() override;
    // The face is in the scene exactly while the card is face up.
    void Refresh() override;
    // Turns the card when fewer than two unmatched cards are up; never taken.
    bool OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) override;

    // The deal of a fresh level: face down, unmatched.
    void Deal();
    // Whether two cards' names are equal without their last character.
    static bool Pairs(const hxIEntity& a, const hxIEntity& b);

    bool IsFaceUp() const { return faceUp; }
    bool IsMatched() const { return matched; }
    int GetTimer() const { return timerMs; }

  private:
    // The face-up unmatched cards over all groups, a card that pairs with the one listed last left out.
    static std::vector<hxCPairsComponent*> CountUp(const hxPieceGroups& groups);
    // Matches pairs group by group; returns the cards listed in each group.
    static std::vector<std::vector<hxCPairsComponent*>> TurningPass(const hxPieceGroups& groups, bool sounds);
    void ShowFace(bool shown);

    bool faceUp = false;                  // the card shows its face
    bool matched = false;                 // paired; always face up
    int timerMs = 0;                      // blink time left
    hxPieceGroups* pieceGroups = nullptr; // the controller's groups, from the latest click
};
