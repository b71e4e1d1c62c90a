#pragma once
// A mini-game piece the player picks by clicking. The selection operation, which takes the mini-game
// controller's piece groups, is declared by the mini-game framework with those groups.

#include "entity/hxIBoomerangComponent.h"

class hxISelectableMiniGameComponent : public hxIBoomerangComponent {
  public:
    using hxIBoomerangComponent::hxIBoomerangComponent;

    // Re-establishes the piece's look when its sub-scene is entered.
    virtual void Refresh() = 0;
};
