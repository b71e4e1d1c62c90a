#pragma once
// The skill game, played by the auto-player from its state: it wants the panel worth the most points and
// presses Stop while that panel is lit (the press lands a step or so later, as a player's does), then
// watches the light slow down and the award until the game closes.

#include "app/hxIAutoPlayStrategy.h"

class CSkillGameScreen;

class CAutoPlaySkillGameStrategy : public hxIAutoPlayStrategy {
  public:
    std::string GetScreenName(hxCAutoPlayContext& context) override { return "skill game"; }
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;

    // The ring index of the panel worth the most points (the first of equals); -1 without panels.
    static int WantedPanel(CSkillGameScreen& game);
};
