#pragma once
// The congratulation screen of a round's end ("CCongratsScreen", window "CongratsWindow"): one of three
// pictures in "BonusBackground" with its sound, in turn 1, 2, 3, 1, ... over the run of the program; it
// closes itself after 4000 ms.

#include <cstdint>
#include <string>

#include "gui/hxIHOGMenu.h"

class CCongratsScreen : public hxIHOGMenu {
  public:
    static constexpr unsigned int kShownMs = 4000;
    static constexpr int kPictureCount = 3;

    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void Update(int elapsedMs) override;

    // The number the next screen shows (1 to 3).
    static int GetNextNumber();
    static void SetNextNumber(int number);
    int GetNumber() const { return number; }

    static constexpr const char* kClassName = "CCongratsScreen";
    static constexpr const char* kWindowName = "CongratsWindow";

  private:
    unsigned int elapsedMs = 0;
    int number = 0;
    bool closing = false;
};
