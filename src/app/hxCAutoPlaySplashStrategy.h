#pragma once
// The splash pictures: each is passed with a click, as a player in a hurry does.

#include "app/hxIAutoPlayStrategy.h"

class hxCAutoPlaySplashStrategy : public hxIAutoPlayStrategy {
  public:
    static constexpr const char* kWindowName = "SplashScreensWindow";
    std::string GetScreenName(hxCAutoPlayContext& context) override { return "splash"; }
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;
};
