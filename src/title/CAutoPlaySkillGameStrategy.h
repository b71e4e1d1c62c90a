#pragma once
// The skill game, played by the auto-player from its state: it wants the panel worth the most points and
// presses Stop while that panel is lit (the stop is taken after the button's press animation, a few steps
// on, as a player's is), then watches the light slow down and the award until the game closes.

#include "app/hxIAutoPlayStrategy.h"

class CSkillGameScreen;

class CAutoPlaySkillGameStrategy : public hxIAutoPlayStrategy {
  public:
    std::string GetScreenName(hxCAutoPlayContext& context) override { return "skill game"; }
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;

    // The ring index of the panel worth the most points (the first of equals); -1 without panels.
    static int WantedPanel(CSkillGameScreen& game);

  private:
    const CSkillGameScreen* reported = nullptr; // the game whose stop was reported
};
