#pragma once
// A mini-game piece the player picks by clicking.

#include <vector>

#include "entity/hxIBoomerangComponent.h"

class hxIEntity;

// The mini-game controller's lists of pieces: for each sub-scene, one list per kind of piece, each in the
// sub-scene's entity order.
using hxPieceGroups = std::vector<std::vector<hxIEntity*>>;

class hxISelectableMiniGameComponent : public hxIBoomerangComponent {
  public:
    using hxIBoomerangComponent::hxIBoomerangComponent;

    // Re-establishes the piece's look when its sub-scene is entered.
    virtual void Refresh() = 0;
    // The player clicked this piece. previous: the entity selected before, or none; width, height: the
    // controller's tolerance (40 by 40, scaled). True when the click was taken.
    virtual bool OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) = 0;
};
