#pragma once
// The splash pictures at start-up ("hxCHOGSplashScreens", window "SplashScreensWindow"): full-screen
// buttons "SplashScreen1", "SplashScreen2", ... stacked so that each hides the next. Each picture stays
// 4 seconds or until clicked; after the last one the main menu opens. The quit confirmation stops the
// clock.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGSplashScreens : public hxIHOGMenu {
  public:
    hxCHOGSplashScreens();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void Update(int elapsedMs) override;

    // Shows the next picture, or closes the sequence and opens the main menu after the last one.
    void Advance();
    int GetCurrent() const { return current; }
    int GetScreenCount() const { return screenCount; }

    // A click on any picture advances the sequence.
    struct fncClickAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGSplashScreens";
    static constexpr const char* kButtonFormat = "SplashScreen%d";
    static constexpr int kPictureTimeMs = 4000;

  private:
    fncClickAction clickAction;
    int timerMs = kPictureTimeMs; // time left for the picture on show
    int screenCount = 1;          // number of pictures + 1
    int current = 1;              // the picture on show, from 1
};
