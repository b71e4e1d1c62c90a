#pragma once
// The unattended run that starts the game and quits as soon as the main menu is on screen.

#include "platform/hxITestLogic.h"

class hxCTestExitGracefully : public hxITestLogic {
  public:
    // Waits for the main menu with no fade running, then asks the HOG core to quit.
    void Update(uint32_t elapsedMs) override;

    static constexpr const char* kClassName = "hxCTestExitGracefully";
};
