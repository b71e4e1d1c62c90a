/*
 * The options menu works on copies of the settings, bound to its sliders and check boxes. The
 * Store helpers write each change both to the settings the game uses now (the presentation
 * settings, or the core for mute) and to the current player's file, and ApplyVolumes passes the
 * stored volumes to the audio. The constructor gives all nine actions their menu, and Setup fills
 * the copies and binds the controls. A refused screen mode puts the copy back, binds its switch
 * again and opens the info box, whose text Update fills in afterwards. Done stores every copy,
 * saves and closes the window.
 */
#include "frontend/hxCHOGOptionsMenu.h"

#include <cmath>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGInfoBoxMenu.h"
#include "gui/hxCButton.h"
#include "gui/hxCCheckBox.h"
#include "gui/hxCSlider.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCCursorSwitch.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPlatform.h"
#include "platform/hxIPublisher.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace keys = hxUserSettingsKeys;

namespace {
// A volume in 0.0 ... 1.0 as the stored 0 ... 1000 (truncated: 0.4567 stores 456).
int VolumeSetting(float volume) {
    // Example: 1.0 stores 1000 and 0.25 stores 250.
    return static_cast<int>(volume * 1000.0f);
}

hxCUserSettings* CurrentSettings() {
    hxCProfileManager* profiles = hxGetProfileManager();
    // This is null when there is no profile manager or it returns no settings.
    return profiles != nullptr ? profiles->GetUserSettings() : nullptr;
}

// Writes the value to the current player's file (nothing while no player is current).
void StoreInt(const char* key, int value) {
    // Callers have already changed the value the game uses now, so without a current player only
    // the file is left unwritten.
    hxCUserSettings* settings = CurrentSettings();
    if (settings != nullptr && settings->GetPlayerFile() != nullptr)
        settings->GetPlayerFile()->SetInt(key, value);
}

void StoreSfxVolume(int volume) {
    hxGetPresentationSettings().sfxVolume = volume;
    StoreInt(keys::kSfxVolume, volume);
}
void StoreMusicVolume(int volume) {
    hxGetPresentationSettings().musicVolume = volume;
    StoreInt(keys::kMusicVolume, volume);
}
void StoreFullScreen(bool on) {
    hxGetPresentationSettings().fullScreen = on;
    StoreInt(keys::kFullScreen, on ? 1 : 0);
}
void StoreWideScreen(bool on) {
    hxGetPresentationSettings().wideScreen = on;
    StoreInt(keys::kWideScreen, on ? 1 : 0);
}
void StoreMuteAll(bool on) {
    // The mute flag lives in the core rather than in the presentation settings.
    hxGetCore().muteAll = on;
    StoreInt(keys::kMuteAll, on ? 1 : 0);
}
void StoreCustomCursor(bool on) {
    hxGetPresentationSettings().customCursor = on;
    StoreInt(keys::kCustomCursor, on ? 1 : 0);
}

// The stored volumes and the mute flag, handed to the audio manager.
void ApplyVolumes() {
    if (hxCUserSettings* settings = CurrentSettings())
        settings->ApplyVolumes();
}

} // namespace

hxCHOGOptionsMenu::hxCHOGOptionsMenu() {
    // Each action reaches the menu through its menu pointer, which is null until it is set here.
    // The actions are members of the menu, so the pointer lives exactly as long as they do.
    fncOptionsAction* actions[] = {&sfxAdjustAction,  &doneAction,       &creditsAction,
                                   &wideScreenAction, &fullScreenAction, &muteAction,
                                   &cursorAction,     &languageAction,   &doNothingAction};
    for (fncOptionsAction* action : actions)
        action->menu = this;
}

uint32_t hxCHOGOptionsMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

hxCHOGOptionsMenu* hxCHOGOptionsMenu::Find() {
    return dynamic_cast<hxCHOGOptionsMenu*>(hxCFrontEnd::FindWindowNamed(kWindowName));
}

hxCHOGOptionsMenu* hxCHOGOptionsMenu::Open(hxCWindow* parent, bool fromPauseMenu) {
    auto* menu =
        dynamic_cast<hxCHOGOptionsMenu*>(hxCFrontEnd::OpenModal(hxCFrontEnd::kOptionsLayout, parent));
    // The pause-menu case removes the front-end controls whatever other windows are open. Setup's
    // own check looks only at the level and the main menu.
    if (menu != nullptr && fromPauseMenu)
        menu->LeaveOutFrontEndControls();
    return menu;
}

void hxCHOGOptionsMenu::Setup() {
    hxIPlatform* platform = hxGetPlatform();
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    // The stored 0 to 1000 becomes 0.0 to 1.0: 456 gives 0.456.
    sfxVolume = presentation.sfxVolume / 1000.0f;
    musicVolume = presentation.musicVolume / 1000.0f;
    // A display on which no window of the game's size fits always counts as full screen.
    fullScreen = !platform->IsWindowedAvailable() || presentation.fullScreen;
    // The forced full-screen value is written at once, so the file agrees with the switch even if
    // Done never runs.
    StoreFullScreen(fullScreen);
    // Wide screen is taken from the platform's current display, not from the stored setting, and
    // is stored the same way.
    wideScreen = platform->IsWideScreen();
    StoreWideScreen(wideScreen);
    mute = hxGetCore().muteAll;
    customCursor = presentation.customCursor;

    if (auto* box = FindElement<hxCCheckBox>(kFullScreenName, "CheckBox", false)) {
        box->SetAction(&fullScreenAction);
        box->BindValue(&fullScreen);
    }
    if (auto* box = FindElement<hxCCheckBox>(kWideScreenName, "CheckBox", false)) {
        box->SetAction(&wideScreenAction);
        box->BindValue(&wideScreen);
    }
    if (auto* slider = FindElement<hxCSlider>(kSfxSliderName, "Slider", true)) {
        slider->SetAction(&sfxAdjustAction);
        slider->BindValue(&sfxVolume);
    }
    if (auto* slider = FindElement<hxCSlider>(kMusicSliderName, "Slider", true)) {
        // The music slider's action does nothing; Update applies its bound value every frame
        // instead.
        slider->SetAction(&doNothingAction);
        slider->BindValue(&musicVolume);
    }
    if (auto* box = FindElement<hxCCheckBox>(kMuteName, "CheckBox", false)) {
        box->SetAction(&muteAction);
        box->BindValue(&mute);
    }
    if (auto* box = FindElement<hxCCheckBox>(kCursorName, "CheckBox", false)) {
        box->SetAction(&cursorAction);
        box->BindValue(&customCursor);
    }
    if (auto* button = FindElement<hxCButton>(kLanguageButtonName, "Button", false))
        button->SetAction(&languageAction);
    if (auto* button = FindElement<hxCButton>(kDoneButtonName, "Button", true))
        button->SetAction(&doneAction);
    if (auto* button = FindElement<hxCButton>(kCreditsButtonName, "Button", true))
        button->SetAction(&creditsAction);

    // During play the display modes and the language stay as they are.
    const bool levelOpen = hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kGameLevelWindow) != nullptr;
    const bool mainMenuOpen = hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow) != nullptr;
    // With a level open, the switches are closed and the language button is disabled. With neither
    // a level nor a main menu open, only the language button is disabled. With the main menu open
    // and no level, every control stays.
    if (levelOpen || !mainMenuOpen) {
        if (levelOpen)
            LeaveOutFrontEndControls();
        else if (auto* button = FindElement<hxCButton>(kLanguageButtonName, "Button", false))
            button->SetEnabled(false);
    }
    if (hxIPublisher* publisher = hxGetPublisher())
        publisher->OnOptionsMenu();
}

void hxCHOGOptionsMenu::LeaveOutFrontEndControls() {
    hxCWindowManager* windows = hxGetWindowManager();
    // Each switch that exists is asked to close through the window manager; nothing is closed when
    // there is no window manager.
    for (const char* name : {kFullScreenName, kWideScreenName})
        if (hxCWindow* box = FindByName(name); box != nullptr && windows != nullptr)
            windows->RequestClose(box, false);
    if (auto* button = FindElement<hxCButton>(kLanguageButtonName, "Button", false))
        button->SetEnabled(false);
}

void hxCHOGOptionsMenu::Update(int elapsedMs) {
    // The music follows its slider while it is dragged.
    StoreMusicVolume(VolumeSetting(musicVolume));
    ApplyVolumes();
    hxCWindow::Update(elapsedMs);
    // The info box opened by RefuseDisplayMode has been set up by now, so the display-error text
    // goes into it here, and only once.
    if (displayErrorPending) {
        hxCHOGInfoBoxMenu::ConfigureInfoBox("", hxGuiLocalise(kDisplayErrorKey));
        displayErrorPending = false;
    }
}

void hxCHOGOptionsMenu::RefuseDisplayMode() {
    hxCFrontEnd::OpenModal(hxCFrontEnd::kInfoBoxLayout, this);
    displayErrorPending = true;
}

void hxCHOGOptionsMenu::RequestScreenMode() {
    hxGetPlatform()->RequestScreenMode(wideScreen, fullScreen);
}

void hxCHOGOptionsMenu::RebindFullScreen() {
    // Binding the value again makes the check box show a value that the menu changed itself,
    // rather than one changed by a click.
    if (auto* box = FindElement<hxCCheckBox>(kFullScreenName, "CheckBox", false))
        box->BindValue(&fullScreen);
}

void hxCHOGOptionsMenu::ToggleFullScreenByKey() {
    hxCHOGOptionsMenu* menu = Find();
    // With no options menu open, the current presentation setting decides which way the toggle
    // goes.
    const bool wasFullScreen = menu != nullptr ? menu->fullScreen : hxGetPresentationSettings().fullScreen;
    // Only the step from full screen to windowed can be refused; the step into full screen always
    // goes ahead.
    if (wasFullScreen && !hxGetPlatform()->IsWindowedAvailable())
        return;
    const bool nowFullScreen = !wasFullScreen;
    // The new state is stored before the platform is asked, so the setting and the request agree.
    StoreFullScreen(nowFullScreen);
    const bool wide = menu != nullptr ? menu->wideScreen : hxGetPresentationSettings().wideScreen;
    hxGetPlatform()->RequestScreenMode(wide, nowFullScreen);
    if (menu != nullptr) {
        // An open menu gets the same value, and its switch shows it.
        menu->fullScreen = nowFullScreen;
        menu->RebindFullScreen();
    }
}

// ---- actions ----

void hxCHOGOptionsMenu::fncOptionsSfxAdjustAction::Invoke() {
    // The effects volume is stored and applied when this action runs, then the feedback sound
    // plays in the effects group at the new level.
    StoreSfxVolume(VolumeSetting(menu->sfxVolume));
    ApplyVolumes();
    // The player hears the new level.
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->PlaySound(kSliderFeedbackSound, false, false, hxIAudioManager::kGroupEffects);
}

void hxCHOGOptionsMenu::fncOptionsDoNothingAction::Invoke() {
    // The music volume is already applied by the menu's update.
    hxReport("Menu item does nothing.\n");
}

void hxCHOGOptionsMenu::fncOptionsToggleMuteAllAction::Invoke() {
    // The check box has already written the new value into mute through its binding.
    StoreMuteAll(menu->mute);
    ApplyVolumes();
}

void hxCHOGOptionsMenu::fncOptionsToggleCustomCursorAction::Invoke() {
    StoreCustomCursor(menu->customCursor);
    hxCCursorSwitch::SetCustomCursor(menu->customCursor);
}

void hxCHOGOptionsMenu::fncOptionsToggleFullScreenAction::Invoke() {
    // The check box has already flipped the value.
    if (!menu->fullScreen && !hxGetPlatform()->IsWindowedAvailable()) {
        menu->fullScreen = true;
        menu->RebindFullScreen();
        menu->RefuseDisplayMode();
        return;
    }
    menu->RequestScreenMode();
}

void hxCHOGOptionsMenu::fncOptionsToggleWideScreenAction::Invoke() {
    hxIPlatform* platform = hxGetPlatform();
    // Ticking wide screen on a display without a wide mode puts the copy back to false and binds
    // the switch again to show it. The info box opens, and the platform is not asked.
    if (menu->wideScreen && !platform->IsWideScreenAvailable()) {
        menu->wideScreen = false;
        if (auto* box = menu->FindElement<hxCCheckBox>(kWideScreenName, "CheckBox", false))
            box->BindValue(&menu->wideScreen);
        menu->RefuseDisplayMode();
        return;
    }
    menu->RequestScreenMode();
    // A 4:3 window may fit where a wide one did not: the switch shows full screen when it has to be.
    if (!menu->fullScreen && !platform->IsWindowedAvailable()) {
        menu->fullScreen = true;
        menu->RebindFullScreen();
    }
}

void hxCHOGOptionsMenu::fncOptionsLaunchCreditsAction::Invoke() {
    // The credits open modally over the options, which stay open beneath them.
    hxCFrontEnd::OpenModal(kCreditsLayout, menu);
}

void hxCHOGOptionsMenu::fncOptionsLanguageSelectAction::Invoke() {
    // The options menu, a child of the main menu, goes with it; the main menu comes back in the new language.
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kMainMenuWindow);
    hxCFrontEnd::OpenModal(kLanguageLayout, nullptr);
}

void hxCHOGOptionsMenu::fncOptionsDoneAction::Invoke() {
    // The group volumes are set directly from the copies before anything is stored. After that,
    // every copy is stored, the volumes are applied again and all profiles are saved.
    const hxCHOGOptionsMenu& options = *menu;
    if (hxCAudioManagerRT* audio = hxGetAudioManager()) {
        audio->SetGroupVolume(options.sfxVolume, hxIAudioManager::kGroupEffects);
        audio->SetGroupVolume(options.musicVolume, hxIAudioManager::kGroupMusic);
    }
    StoreSfxVolume(VolumeSetting(options.sfxVolume));
    StoreMusicVolume(VolumeSetting(options.musicVolume));
    StoreFullScreen(options.fullScreen);
    StoreWideScreen(options.wideScreen);
    StoreMuteAll(options.mute);
    ApplyVolumes();
    if (hxCProfileManager* profiles = hxGetProfileManager())
        profiles->SaveAll(false);
    hxCFrontEnd::CloseWindowNamed(kWindowName); // last: outside an update it deletes the menu at once
}
