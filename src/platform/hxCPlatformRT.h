#pragma once
// The platform of a desktop PC with mouse and keyboard, driving the engine runtime's display.

#include "platform/hxIPlatform.h"

class hxCPlatformRT : public hxIPlatform {
  public:
    static constexpr int kWideScreenWidth = 1366;
    static constexpr int kNarrowScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    int GetScreenWidth() override;
    int GetScreenHeight() override { return kScreenHeight; }
    void RequestScreenMode(bool wideScreen, bool fullScreen) override;
    hxSPoint& WindowToScreen(hxSPoint& point) override;
    bool IsWideScreenAvailable() override;
    bool IsWindowedAvailable() override;
    void SetWideScreenLayout(bool wideScreenLayout) override { this->wideScreenLayout = wideScreenLayout; }
    bool IsWideScreen() override { return currentWideScreen; }
    bool IsWideScreenLayout() override { return wideScreenLayout; }

    void OnStartup() override {}
    void OnFrame(hxCHOGGameLevel* currentLevel) override {}
    void ApplyScreenMode(int unused) override;
    void OpenWebPage(const std::string& url) override;
    std::string PromptForText(const std::string& prompt, const std::string& initialText,
                              int maxLength) override {
        return "Wren";
    }

    bool IsSaveAllowed() override { return true; }
    int GetSaveMessageMinTime() override { return 0; }
    std::string GetSaveMessageText() override { return std::string(); }

    bool HasPointerHover() override { return true; }
    bool IsAltItemUseMode() override { return false; }
    bool HasKeyboard() override { return true; }
    bool ShowSplashAtStartup() override { return true; }
    void PollBeforeSplash() override {}
    bool IsReadyForSplash() override { return true; }
    void SetSaveIdle(bool idle) override {}
    void SeedRandom() override;
    bool OnFrameDrawn() override { return true; }
    void ScaleLength(int& length) override {}
    int OnStringTableReady() override { return 0; }
    RT50::TStringTable& GetEngineStringTable() override;

    // Read by tests and the options menu.
    int GetCurrentWidth() const { return currentWidth; }
    hxSPoint GetOffset() const { return {offsetX, offsetY}; }

  private:
    int currentWidth = 0;            // width of the display mode last applied (1366 or 1024)
    int currentHeight = 0;           // height of the display mode last applied (768 once applied)
    bool currentWideScreen = false;  // wide-screen mode last applied
    bool currentFullScreen = false;  // full-screen mode last applied
    int offsetX = 0;                 // added to window x to give screen x
    int offsetY = 0;                 // added to window y to give screen y
    bool wideScreenCapable = false;  // cached answer of IsWideScreenAvailable
    bool capabilityChecked = false;  // the cache above is valid
    bool wideScreenLayout = true;    // the game's screen is laid out 1366 wide
    bool requestPending = false;     // a RequestScreenMode has not been applied yet
    bool requestedWideScreen = false;
    bool requestedFullScreen = false;
};
