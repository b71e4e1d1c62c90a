#pragma once
// One kind of screen the auto-player knows how to play: a front-end dialog, a hidden-object picture, a
// close-up, a mini-game... The auto-player asks its strategies in order which one is in front, and lets that
// one take one step through the context's hand. A new kind of screen gets its own small strategy, added with
// hxCAutoPlayer::AddStrategy (the title adds its own in hxCGame::CreateAutoPlayer).

#include <string>

class hxCAutoPlayContext;

class hxIAutoPlayStrategy {
  public:
    virtual ~hxIAutoPlayStrategy() = default;
    // The screen's name in the lines the auto-player prints ("main menu", "jigsaw").
    virtual std::string GetScreenName(hxCAutoPlayContext& context) = 0;
    // Whether this strategy's screen is the one that takes the player's input now.
    virtual bool IsInFront(hxCAutoPlayContext& context) = 0;
    // One step of play through the context's hand; false when there is nothing to do yet (the screen is
    // busy, or the strategy sees nothing it knows how to do).
    virtual bool Play(hxCAutoPlayContext& context) = 0;
};
