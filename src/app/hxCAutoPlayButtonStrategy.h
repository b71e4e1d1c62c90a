#pragma once
// A dialog or menu the auto-player leaves by one of its buttons: while the window is open, the first of the
// listed buttons that takes a click is clicked (the main menu: Continue, else New Game; the collect-inventory
// screen: Done; a movie: Skip).

#include <string>
#include <vector>

#include "app/hxIAutoPlayStrategy.h"

class hxCAutoPlayButtonStrategy : public hxIAutoPlayStrategy {
  public:
    hxCAutoPlayButtonStrategy(std::string screenName, std::string windowName,
                              std::vector<std::string> buttons);
    std::string GetScreenName(hxCAutoPlayContext& context) override { return screenName; }
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;

  private:
    std::string screenName;
    std::string windowName;
    std::vector<std::string> buttons; // in order of preference
};
