#pragma once
// Implemented by the game level window ("hxCHOGGameLevel"): the GUI asks it whether play is paused (the
// delayed button's fill bar stands still meanwhile).

class hxIPausable {
  public:
    virtual bool IsPaused() const = 0;
    virtual ~hxIPausable() = default;
};
