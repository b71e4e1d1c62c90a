/*
 * Runs the in-game pause menu. Building the menu pauses the game level window, if one is open, and
 * deleting the menu resumes it, so the pause lasts as long as the menu object does. Open reuses a
 * menu that is already open. Setup attaches the member actions to the layout's buttons, and each
 * action finds the menu again by its window name rather than holding a pointer to it.
 */
#include "frontend/hxCHOGPauseMenu.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGAdvertMenu.h"
#include "frontend/hxCHOGOptionsMenu.h"
#include "gui/hxCButton.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "play/hxCHOGGameLevel.h"
#include "profile/hxCHighScoreTable.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
// Null when no window has the game level name or that window is not a hxCHOGGameLevel; the helpers
// then do nothing.
hxCHOGGameLevel* FindLevel() {
    return dynamic_cast<hxCHOGGameLevel*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kGameLevelWindow));
}

void SetLevelPaused(bool paused) {
    if (hxCHOGGameLevel* level = FindLevel())
        level->SetPaused(paused);
}
} // namespace

hxCHOGPauseMenu::hxCHOGPauseMenu() {
    SetLevelPaused(true);
}

hxCHOGPauseMenu::~hxCHOGPauseMenu() {
    SetLevelPaused(false);
}

uint32_t hxCHOGPauseMenu::GetTypeId() const {
    // Hashed on the first call; later calls return the stored value.
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

hxCWindow* hxCHOGPauseMenu::Open() {
    // Reusing the open menu keeps one pause matched by one resume.
    if (hxCWindow* open = hxCFrontEnd::FindWindowNamed(kWindowName))
        return open;
    // On the root window, above the bar: a layout is placed relative to its parent, and the menu covers
    // the whole screen.
    return hxCFrontEnd::OpenModal(kLayout, nullptr);
}

void hxCHOGPauseMenu::Setup() {
    if (auto* button = FindElement<hxCButton>("PauseContinueButton", "Button", true))
        button->SetAction(&continueAction);
    if (auto* button = FindElement<hxCButton>("PauseOptionsButton", "Button", true))
        button->SetAction(&optionsAction);
    if (auto* button = FindElement<hxCButton>("PauseQuitButton", "Button", true))
        button->SetAction(&quitAction);
    // Save and Advert pass false where the other three pass true; a button the layout lacks simply
    // gets no action.
    if (auto* button = FindElement<hxCButton>("PauseSaveButton", "Button", false))
        button->SetAction(&saveAction);
    if (auto* button = FindElement<hxCButton>("PauseAdvertButton", "Button", false))
        button->SetAction(&advertAction);
}

void hxCHOGPauseMenu::fncPauseContinueAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(kWindowName);
}

void hxCHOGPauseMenu::fncPauseOptionsAction::Invoke() {
    hxCHOGOptionsMenu::Open(hxCFrontEnd::FindWindowNamed(kWindowName), true);
}

void hxCHOGPauseMenu::fncPauseSaveAction::Invoke() {
    if (hxCHOGGameLevel* level = FindLevel())
        level->SaveState();
    hxCProfileManager* profiles = hxGetProfileManager();
    if (profiles == nullptr)
        return;
    const hxCUserSettings* settings = profiles->GetUserSettings();
    const hxCDataFile* playerFile = settings != nullptr ? settings->GetPlayerFile() : nullptr;
    // With the global values clean and no dirty player file, this returns after the level has
    // saved its state, and no save job or message follows.
    if (!profiles->GetGlobalValues().IsDirty() && !(playerFile != nullptr && playerFile->IsDirty()))
        return;
    // The job number ties the fade's save message to this save.
    const int job = profiles->StartSaveJob();
    std::printf("Pause menu: saving the game\n");
    hxCWindowManager* windows = hxGetWindowManager();
    if (hxCHOGScreenFade* fade = windows != nullptr ? windows->GetScreenFade() : nullptr)
        fade->BeginSaveMessage(job);
}

void hxCHOGPauseMenu::fncPauseQuitAction::Invoke() {
    // The menu is closed first; then returnToMenu is set, the fade covers the screen and the
    // current player goes to the high-score table.
    hxCFrontEnd::CloseWindowNamed(kWindowName);
    hxCHOGCore& core = hxCHOGCore::Get();
    core.returnToMenu = true;
    hxCWindowManager* windows = hxGetWindowManager();
    if (hxCHOGScreenFade* fade = windows != nullptr ? windows->GetScreenFade() : nullptr)
        fade->FadeToCover(false);
    if (hxCProfileManager* profiles = hxGetProfileManager())
        hxCHighScoreTable::Get().SubmitCurrentPlayer(*profiles, core.GetAppSettings());
    std::printf("Pause menu: back to the main menu\n");
}

void hxCHOGPauseMenu::fncPauseAdvertAction::Invoke() {
    // If the pause menu cannot be found, the parent passed is null, which Open uses for the root.
    hxCFrontEnd::OpenModal(hxCHOGAdvertMenu::kLayout, hxCFrontEnd::FindWindowNamed(kWindowName));
}
