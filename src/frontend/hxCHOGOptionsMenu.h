#pragma once
// The options ("hxCHOGOptionsMenu", window "OptionsMenuWindow"): the sound-effects and music volumes, mute
// all, full screen, wide screen, the custom pointer, the credits and, from the main menu only, the language.
//
// The menu works on copies of the settings, bound to its sliders and check boxes. The music volume, mute and
// the pointer are applied and stored at once; the effects volume at the end of each drag of its slider;
// screen modes are requested from the platform at once and stored by Done, which stores everything and saves
// when anything changed. During play (opened from the pause menu, or whenever a game level is open or no main
// menu exists) the screen-mode switches and the language button are left out.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCCheckBox;

class hxCHOGOptionsMenu : public hxIHOGMenu {
  public:
    hxCHOGOptionsMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void Update(int elapsedMs) override;

    // Opens the options modally on parent (the root window when none). fromPauseMenu: opened during play,
    // so the screen-mode switches and the language button are left out whatever else is open.
    static hxCHOGOptionsMenu* Open(hxCWindow* parent, bool fromPauseMenu);
    // Closes the full-screen and wide-screen switches and hides the language button.
    void LeaveOutFrontEndControls();

    // Alt+Enter: full screen becomes windowed and back, at any time. Requested from the platform and stored
    // like the option; an open options menu shows the change. Windowed mode is refused (nothing changes)
    // when no window of the game's size fits on the desktop.
    static void ToggleFullScreenByKey();

    // the values the controls are bound to (tests read them)
    bool IsFullScreen() const { return fullScreen; }
    bool IsWideScreen() const { return wideScreen; }
    bool IsMuted() const { return mute; }
    bool IsCustomCursor() const { return customCursor; }
    float GetSfxVolume() const { return sfxVolume; }
    float GetMusicVolume() const { return musicVolume; }
    // Sets the music slider's value as a drag would (tests; the slider writes through its binding).
    void SetMusicVolume(float volume) { musicVolume = volume; }
    void SetSfxVolume(float volume) { sfxVolume = volume; }

    // the actions, each holding its menu
    struct fncOptionsAction : fncButtonAction {
        hxCHOGOptionsMenu* menu = nullptr;
    };
    struct fncOptionsSfxAdjustAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsDoneAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsLaunchCreditsAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsToggleWideScreenAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsToggleFullScreenAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsToggleMuteAllAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsToggleCustomCursorAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsLanguageSelectAction : fncOptionsAction {
        void Invoke() override;
    };
    struct fncOptionsDoNothingAction : fncOptionsAction {
        void Invoke() override;
    };

    // the data contract
    static constexpr const char* kClassName = "hxCHOGOptionsMenu";
    static constexpr const char* kWindowName = "OptionsMenuWindow";
    static constexpr const char* kSfxSliderName = "OptionsSfxVolumeSlider";
    static constexpr const char* kMusicSliderName = "OptionsMusicVolumeSlider";
    static constexpr const char* kDoneButtonName = "OptionsDoneButton";
    static constexpr const char* kCreditsButtonName = "OptionsCreditsButton";
    static constexpr const char* kFullScreenName = "OptionsToggleFullScreen";
    static constexpr const char* kWideScreenName = "OptionsToggleWideScreen";
    static constexpr const char* kMuteName = "OptionsToggleMute";
    static constexpr const char* kCursorName = "OptionsToggleCursor";
    static constexpr const char* kLanguageButtonName = "OptionsLanguageButton";
    static constexpr const char* kDisplayErrorKey = "displayerror";
    static constexpr const char* kSliderFeedbackSound = "audio/sfx/volSliderFeedback.ogg";
    static constexpr const char* kCreditsLayout = "gui/layouts/menus/creditsScreen.txt";
    static constexpr const char* kLanguageLayout = "gui/layouts/menus/languageMenu.txt";

  private:
    // The open options menu, if any.
    static hxCHOGOptionsMenu* Find();
    // Opens the info box over the menu; the display error is shown in it by the next update.
    void RefuseDisplayMode();
    void RequestScreenMode();
    // Binds the full-screen switch again, so that it shows a value changed by the menu.
    void RebindFullScreen();

    bool fullScreen = false;          // bound to "OptionsToggleFullScreen"
    bool wideScreen = false;          // bound to "OptionsToggleWideScreen"
    bool mute = false;                // bound to "OptionsToggleMute"
    bool customCursor = false;        // bound to "OptionsToggleCursor"
    float sfxVolume = 0.0f;           // bound to the effects slider, 0.0 to 1.0
    float musicVolume = 0.0f;         // bound to the music slider, 0.0 to 1.0
    bool displayErrorPending = false; // the info box opened; its text goes in with the next update
    fncOptionsSfxAdjustAction sfxAdjustAction;
    fncOptionsDoneAction doneAction;
    fncOptionsLaunchCreditsAction creditsAction;
    fncOptionsToggleWideScreenAction wideScreenAction;
    fncOptionsToggleFullScreenAction fullScreenAction;
    fncOptionsToggleMuteAllAction muteAction;
    fncOptionsToggleCustomCursorAction cursorAction;
    fncOptionsLanguageSelectAction languageAction;
    fncOptionsDoNothingAction doNothingAction;
};
