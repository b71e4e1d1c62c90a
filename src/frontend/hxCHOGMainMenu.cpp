/*
 * Runs the main menu. Setup re-adds the window to the scene, fades in, starts the menu music and
 * sets the buttons for whether a player exists and has a game in progress. Update handles start-up
 * duties in order: a rebuild on a display-shape change, the damaged-save check until it clears,
 * one repair of a saved location that names no scene, and the new-player dialog when there is no
 * player and the menu has input. ConnectProfileManager routes the profile manager's notices to
 * info boxes, the save message and the new-player dialog. The button actions open other menus
 * modally over this one, or close it to start or continue play.
 */
#include "frontend/hxCHOGMainMenu.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "entity/hxCSceneFiles.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGInfoBoxMenu.h"
#include "frontend/hxCHOGNewPlayerMenu.h"
#include "frontend/hxCHOGOptionsMenu.h"
#include "gui/hxCButton.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPlatform.h"
#include "platform/hxIPublisher.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
const char* const kWelcomeName = "MainMenuWelcomeMessage";
const char* const kNewGameName = "MainMenuNewGameButton";
const char* const kContinueName = "MainMenuContinueButton";
const char* const kChoosePlayerName = "MainMenuChoosePlayerButton";
const char* const kHighScoresName = "MainMenuHighScoresButton";
const char* const kOptionsName = "MainMenuOptionsButton";
const char* const kQuitName = "MainMenuQuitButton";

// Used by the actions and notices, which hold no menu pointer; the result is null when the main
// menu is not open.
hxCHOGMainMenu* FindMainMenu() {
    return dynamic_cast<hxCHOGMainMenu*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow));
}

// Closes the main menu once the screen fade covers the screen (New Game and Continue).
void CloseAfterFade() {
    // Does nothing when there is no window manager or no main menu window.
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows != nullptr)
        if (hxCWindow* menu = windows->FindWindowNamed(hxCFrontEnd::kMainMenuWindow))
            windows->RequestClose(menu, true);
}
} // namespace

hxCHOGMainMenu::hxCHOGMainMenu() = default;

uint32_t hxCHOGMainMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGMainMenu::Setup() {
    RemoveFromScene();
    AddToScene();
    // Recorded so that Update can detect a change of display shape and rebuild the menu.
    builtWideScreen = hxGetPlatform()->IsWideScreen();
    hxCWindowManager* windows = hxGetWindowManager();
    if (hxCHOGScreenFade* fade = windows != nullptr ? windows->GetScreenFade() : nullptr)
        fade->FadeToClear();
    hxCProfileManager* profiles = hxGetProfileManager();
    // A last-profile index of -1 means no player. This flag later makes Update open the new-player
    // dialog once.
    noPlayer = profiles == nullptr || profiles->GetLastProfile() == -1;
    if (hxCAudioManagerRT* audio = hxGetAudioManager()) {
        audio->StopSounds(true);
        audio->PlayMusic(kMusic);
    }
    // profiles is non-null whenever noPlayer is false, so the game-in-progress query only runs
    // with a profile manager.
    SetupButtons(noPlayer, !noPlayer && profiles->HasGameInProgress());
    if (hxIPublisher* publisher = hxGetPublisher())
        publisher->OnMainMenu();
    // Arms the damaged-save check, which Update repeats until it reports no corrupt save.
    profileCheckPending = true;
}

void hxCHOGMainMenu::SetupButtons(bool withoutPlayer, bool gameInProgress) {
    hxCProfileManager* profiles = hxGetProfileManager();
    // The name is read only when there is a player. An empty name blanks the welcome text instead
    // of formatting it.
    const std::string player = withoutPlayer || profiles == nullptr
                                   ? std::string()
                                   : profiles->GetProfileName(profiles->GetLastProfile());
    if (auto* welcome = FindElement<hxCTextBox>(kWelcomeName, "TextBox", true))
        welcome->SetRawText(player.empty() ? std::string()
                                           : hxCFrontEnd::FormatLocalised(kWelcomeKey, player));
    struct ButtonSetup {
        const char* name;
        fncButtonAction* action;
        bool enabled;
        bool required;
    };
    // Without a player every button is disabled. With one, New Game and Continue exclude each
    // other: a game in progress enables Continue and disables New Game. Quit is the only button
    // the layout may lack.
    const ButtonSetup buttons[] = {
        {kNewGameName, &newGameAction, !withoutPlayer && !gameInProgress, true},
        {kContinueName, &continueAction, !withoutPlayer && gameInProgress, true},
        {kChoosePlayerName, &choosePlayerAction, !withoutPlayer, true},
        {kHighScoresName, &highScoresAction, !withoutPlayer, true},
        {kOptionsName, &optionsAction, !withoutPlayer, true},
        {kQuitName, &quitAction, !withoutPlayer, false},
    };
    for (const ButtonSetup& setup : buttons) {
        if (auto* button = FindElement<hxCButton>(setup.name, "Button", setup.required)) {
            button->SetAction(setup.action);
            button->SetEnabled(setup.enabled);
        }
    }
    if (withoutPlayer)
        hxReport("Main menu: no player\n");
    else
        hxReport("Main menu: %s, %s\n", player.c_str(),
                 gameInProgress ? "Continue shown, New Game hidden" : "New Game shown, Continue hidden");
}

void hxCHOGMainMenu::RefreshButtons() {
    hxCProfileManager* profiles = hxGetProfileManager();
    // Recomputes the player state as Setup does, but treats any negative last-profile index as no
    // player. Used after a player is deleted.
    const bool withoutPlayer = profiles == nullptr || profiles->GetLastProfile() < 0;
    SetupButtons(withoutPlayer, !withoutPlayer && profiles->HasGameInProgress());
}

void hxCHOGMainMenu::Update(int elapsedMs) {
    hxCWindowManager* windows = hxGetWindowManager();
    // Applies only while this menu holds input. A fresh main menu is opened, and its Setup records
    // the new shape; returning skips the rest of this update.
    if (windows != nullptr && windows->GetInputWindow() == this &&
        hxGetPlatform()->IsWideScreen() != builtWideScreen) {
        // Built for the other display shape, the menu would show cropped or squeezed: it is rebuilt.
        windows->RequestClose(this, false);
        hxCFrontEnd::OpenMainMenu();
        return;
    }
    // The damaged-save message comes first: until the player has closed it and the saves are set aside, the
    // menu asks nothing else.
    if (profileCheckPending) {
        hxCProfileManager* profiles = hxGetProfileManager();
        // Stays true while CheckSaveCorrupt reports a damaged save. Without a profile manager it
        // becomes false at once.
        profileCheckPending = profiles != nullptr && profiles->CheckSaveCorrupt();
    }
    // Without a player the menu asks for a name, once it is in front: a screen opened over it (the high
    // scores at the end of a game, the damaged-save message) is seen first, and the question follows when
    // that screen closes.
    if (!profileCheckPending && !locationChecked) {
        // Set before the repair, so the location is checked once per menu whether or not a repair
        // is needed.
        locationChecked = true;
        RepairSavedLocation();
    }
    // With no window manager the dialog opens at once. Otherwise it waits until this menu is the
    // input window again.
    if (noPlayer && !profileCheckPending && (windows == nullptr || windows->GetInputWindow() == this)) {
        hxCFrontEnd::OpenModal(hxCFrontEnd::kNewPlayerLayout, this);
        // Cleared after one attempt, so this menu never opens the dialog twice.
        noPlayer = false;
    }
    hxCWindow::Update(elapsedMs);
}

bool hxCHOGMainMenu::RepairSavedLocation() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    hxCDataFile* playerFile = settings != nullptr ? settings->GetPlayerFile() : nullptr;
    // Nothing is repaired without a player file, with an empty location, or when the location
    // names an existing scene.
    if (playerFile == nullptr || settings->GetCurrentLocation().empty() ||
        hxCSceneFiles::SceneExists(settings->GetCurrentLocation()))
        return false;
    const std::string firstScene =
        hxCHOGCore::Get().GetAppSettings().GetString(hxCHOGCore::kFirstSceneSetting);
    hxReport("%s: the saved location %s names no scene; the game continues from %s\n",
             playerFile->GetName().c_str(), settings->GetCurrentLocation().c_str(), firstScene.c_str());
    // The first scene goes into both the settings and the player file before the checkpoint save,
    // so the repair outlasts this run.
    settings->SetCurrentLocation(firstScene);
    playerFile->SetValue(hxUserSettingsKeys::kCurrentLocation, firstScene);
    profiles->SaveCheckpoint();
    // The location is repaired even if the info box fails to open; only the return value reflects
    // that.
    if (hxCFrontEnd::OpenModal(hxCFrontEnd::kInfoBoxLayout, FindMainMenu()) == nullptr)
        return false;
    // With an empty title, ConfigureInfoBox hides the title box and moves the message up into its
    // place.
    hxCHOGInfoBoxMenu::ConfigureInfoBox("", hxGuiLocalise(kLocationDamagedKey));
    return true;
}

void hxCHOGMainMenu::ConnectProfileManager(hxCProfileManager& profiles) {
    hxCProfileManager::SaveCorruptNotice notice;
    // Opens the info box over the main menu and shows the localised text for the key the profile
    // manager passes. If the box has a backing, it is made fully opaque.
    notice.show = [](const std::string& textKey) {
        hxCWindow* box = hxCFrontEnd::OpenModal(hxCFrontEnd::kInfoBoxLayout, FindMainMenu());
        if (box == nullptr)
            return;
        if (box->HasBacking())
            box->SetBackingAlphaPercent(100); // the damaged-save message is shown at full opacity
        hxCHOGInfoBoxMenu::ConfigureInfoBox("", hxGuiLocalise(textKey));
    };
    // Lets the profile manager see whether the notice is still up, by whether the info box window
    // is open.
    notice.isShowing = [] { return hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kInfoBoxWindow) != nullptr; };
    profiles.SetSaveCorruptNotice(std::move(notice));
    // Save failures use the same info box, without the opacity change.
    profiles.SetSaveFailedNotice([](const std::string& textKey) {
        if (hxCFrontEnd::OpenModal(hxCFrontEnd::kInfoBoxLayout, FindMainMenu()) != nullptr)
            hxCHOGInfoBoxMenu::ConfigureInfoBox("", hxGuiLocalise(textKey));
    });
    // The start of a save is shown through the screen fade's save message, keyed by the save job's
    // id.
    profiles.SetSaveStartedNotice([](int jobId) {
        hxCWindowManager* windows = hxGetWindowManager();
        if (hxCHOGScreenFade* fade = windows != nullptr ? windows->GetScreenFade() : nullptr)
            fade->BeginSaveMessage(jobId);
    });
    // When the profile manager reports a new profile, the open new-player dialog, if there is one,
    // is finished.
    profiles.SetProfileCreatedHandler([] {
        if (auto* dialog = dynamic_cast<hxCHOGNewPlayerMenu*>(
                hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kNewPlayerWindow)))
            dialog->FinishNewPlayer();
    });
}

void hxCHOGMainMenu::fncNewGame::Invoke() {
    CloseAfterFade();
    hxCHOGCore::Get().StartFirstScene();
}

void hxCHOGMainMenu::fncContinueGame::Invoke() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    // Without a saved location Continue does nothing and the menu stays open.
    if (settings == nullptr || settings->GetCurrentLocation().empty())
        return;
    CloseAfterFade();
    hxCHOGCore::Get().GoToScene(settings->GetCurrentLocation());
}

void hxCHOGMainMenu::fncChoosePlayer::Invoke() {
    hxCFrontEnd::OpenModal(hxCFrontEnd::kChoosePlayerLayout, FindMainMenu());
}

void hxCHOGMainMenu::fncHighScores::Invoke() {
    hxCFrontEnd::OpenModal(hxCFrontEnd::kHighScoresLayout, FindMainMenu());
}

void hxCHOGMainMenu::fncOptions::Invoke() {
    hxCHOGOptionsMenu::Open(FindMainMenu(), false);
}

void hxCHOGMainMenu::fncQuit::Invoke() {
    hxCFrontEnd::OpenQuitConfirmation();
}
