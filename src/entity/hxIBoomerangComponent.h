#pragma once
// A mini-game piece: it knows its solved state and can be put into it at once. Every piece has a home (its
// solved position, screen pixels) and the option bits its kind takes from the level.

#include <cstdint>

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

    // home and options
    int GetHomeX() const { return homeX; }
    int GetHomeY() const { return homeY; }
    void SetHome(int x, int y) {
        homeX = x;
        homeY = y;
    }
    uint32_t GetOptions() const { return options; }
    // Whether the piece's picture (its sprite component's current position) lies within dx and dy of home.
    bool IsAtHome(int dx, int dy) const;
    // The sprite component's position becomes home and the sprite is moved there.
    void MoveHome();

  protected:
    // The shared record: home as a pair "x,y", then the options as one integer line.
    void SaveBoomerang(hxCSaveText& text) const;
    void LoadBoomerang(hxCSaveText& text);

    int homeX = 0;        // solved position, screen pixels
    int homeY = 0;        // solved position, screen pixels
    uint32_t options = 0; // option bits; each kind defines its own
};
