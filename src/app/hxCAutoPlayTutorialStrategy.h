#pragma once
// The tutorial, followed as a new player follows it: while a step is active only its target takes a click,
// so the auto-player waits until the step's note shows its text, prints the text, and clicks the target the
// text points at. Asked before the hidden-object pictures; a step whose target is not in view leaves the
// picture to them.

#include "app/hxIAutoPlayStrategy.h"

class hxIEntity;

class hxCAutoPlayTutorialStrategy : public hxIAutoPlayStrategy {
  public:
    std::string GetScreenName(hxCAutoPlayContext& context) override;
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;

    // The entity of the current group that the tutorial's current step points at, or none.
    static hxIEntity* FindTarget(hxCAutoPlayContext& context);
};
