#pragma once
// A mini-game piece: it knows its solved state. The piece's home position, its options and their record
// belong to the mini-game framework.

#include "entity/hxIMouseOverComponent.h"

struct hxSMiniGameOptions;

class hxIBoomerangComponent : public hxIMouseOverComponent {
  public:
    using hxIMouseOverComponent::hxIMouseOverComponent;

    // Takes the level's mini-game options; kinds without options ignore them.
    virtual void SetOptions(const hxSMiniGameOptions& options) = 0;
    virtual bool IsSolved() = 0;
    // Puts the piece into its solved state at once (skip).
    virtual void Solve() = 0;
};
