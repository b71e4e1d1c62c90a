#pragma once
// The overlay that covers the screen during scene changes ("ScreenFadeWindow", class "hxCHOGScreenFade"):
// it animates its own backing alpha and that of its "TopScreenFade" text box between clear (0) and fully
// covered (400), fades the sound with it, and shows the saving message while a save job runs. It is opened
// once at start-up, fully covered.

#include <cstdint>
#include <string>

#include "gui/hxIHOGMenu.h"

class hxCTextBox;

class hxCHOGScreenFade : public hxIHOGMenu {
  public:
    static constexpr int kCovered = 400;  // level of full cover
    static constexpr int kClear = 0;      // level of a clear screen
    static constexpr int kMaxStepMs = 66; // largest step of one update, in level units (= ms)

    hxCHOGScreenFade();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void Update(int elapsedMs) override;
    void AddToScene() override;

    // fading
    // Towards full cover; with keepMusic only the sound effects fade.
    void FadeToCover(bool keepMusic);
    void FadeToClear();
    // At once fully covered.
    void SetCovered();
    // At once clear, with the sound at full volume (a layout opened from the command line is shown
    // without waiting for a fade).
    void SetClear();
    bool IsFullyCovered() const { return level == kCovered && target == kCovered; }
    bool IsActive() const { return active; }
    int GetLevel() const { return level; }
    int GetTarget() const { return target; }

    // saving message
    // Shows the saving message and blocks input until the save job threadId has finished and the
    // platform's minimum time has passed.
    void BeginSaveMessage(int threadId);
    bool IsSaving() const { return saving; }

    static const char* const kClassName;
    static const char* const kLayoutFile;
    static const char* const kQuitMenuName;

  private:
    void UpdateSaveMessage(int elapsedMs);
    void ApplyAlpha();

    int level = kCovered;                // current cover, 0 clear to 400 covered
    int target = kCovered;               // level being moved to
    bool active = false;                 // a fade is in progress
    hxCTextBox* topScreen = nullptr;     // child "TopScreenFade", or none
    hxCTextBox* savingMessage = nullptr; // child "SavingDataMessage", or none
    hxCWindow* busyAnimation = nullptr;  // child "BusyAnimation" (an animated panel), or none
    int hold = 0;                        // updates to wait at the target before active clears
    bool saving = false;                 // the saving message is up
    int saveThread = -1;                 // job id of the save being waited for
    int savingTimeMs = 0;                // time the saving message has been up
    bool keepMusic = false;              // only the effects group fades
    float effectsVolume = 0.0f;          // effects volume to scale from when keepMusic is set
};
