#pragma once
// The framework's single point of contact with the machine: the logical screen and display mode, window to
// screen coordinates, web pages, the random seed, and the capability questions and hooks through which the
// same framework code behaves differently on other machines.

#include <cstdint>
#include <string>

namespace RT50 {
class TStringTable;
}
class hxCHOGGameLevel;

struct hxSPoint {
    int x = 0;
    int y = 0;
};

class hxIPlatform {
  public:
    // screen and display mode
    virtual int GetScreenWidth() = 0;
    virtual int GetScreenHeight() = 0;
    virtual void RequestScreenMode(bool wideScreen, bool fullScreen) = 0;
    virtual hxSPoint& WindowToScreen(hxSPoint& point) = 0;
    virtual bool IsWideScreenAvailable() = 0;
    virtual bool IsWindowedAvailable() = 0;
    virtual void SetWideScreenLayout(bool wideScreenLayout) = 0;
    virtual bool IsWideScreen() = 0;
    virtual bool IsWideScreenLayout() = 0;
    virtual int Reserved9() { return 0; }
    virtual int Reserved10() { return 0; }

    // hooks of the application's life
    virtual void OnStartup() = 0;
    virtual void OnFrame(hxCHOGGameLevel* currentLevel) = 0;
    virtual void ApplyScreenMode(int unused) = 0;
    virtual void OpenWebPage(const std::string& url) = 0;
    virtual void Reserved15(int) {}
    virtual std::string PromptForText(const std::string& prompt, const std::string& initialText,
                                      int maxLength) = 0;
    virtual std::string Reserved17() { return "TO DO!"; }
    virtual int Reserved18() { return 0; }

    // saving
    virtual bool IsSaveAllowed() = 0;
    virtual int GetSaveMessageMinTime() = 0; // milliseconds of update time
    virtual std::string GetSaveMessageText() = 0;

    // capabilities
    virtual bool HasPointerHover() = 0;
    virtual bool IsAltItemUseMode() = 0;
    virtual bool HasKeyboard() = 0;
    virtual bool ShowSplashAtStartup() = 0;
    virtual void PollBeforeSplash() = 0;
    virtual bool IsReadyForSplash() = 0;
    virtual void SetSaveIdle(bool idle) = 0;
    virtual void SeedRandom() = 0;
    virtual bool OnFrameDrawn() = 0;
    virtual void ScaleLength(int& length) = 0;
    virtual int Reserved32(int value) { return value; }
    virtual int OnStringTableReady() = 0;
    virtual RT50::TStringTable& GetEngineStringTable() = 0;

    virtual ~hxIPlatform() = default;
};

// The framework random generator: one step of the linear congruential generator kept in the core
// registry's random state, returning state XOR (state >> 16).
uint32_t RandomNext();
// The seed hash of a text: h = h * 65599 + (signed byte), then h XOR (h >> 16).
uint32_t HashSeedText(const std::string& text);
