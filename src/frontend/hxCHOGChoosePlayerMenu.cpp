/*
 * Drives the player-selection window. Setup binds one slot action to each numbered slot button in
 * the layout. RefreshButtons and RefreshSlots then set enabled states, labels and the highlight
 * from the profile manager's player count and the stored last-profile index. A slot click makes
 * that profile current and moves the highlight. OK selects the stored profile, closes the window,
 * updates the main menu's buttons and reapplies the presentation settings. Delete opens the
 * confirmation and sets deletePending, so the next Update fills in its texts and attaches
 * deleteYes and deleteNo; Yes deletes the current profile and refreshes this menu and the main
 * menu.
 */
#include "frontend/hxCHOGChoosePlayerMenu.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGConfirmMenu.h"
#include "frontend/hxCHOGMainMenu.h"
#include "gui/hxCTextButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCCursorSwitch.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPlatform.h"
#include "profile/hxCProfileManager.h"

namespace {
const char* const kOkName = "ChoosePlayerOKButton";
const char* const kEditName = "ChoosePlayerEditButton";
const char* const kNewName = "ChoosePlayerNewButton";
const char* const kDeleteName = "ChoosePlayerDeleteButton";

// Builds the layout name of a slot button from kSlotFormat: slot 3 gives "ChoosePlayerProfile3".
// snprintf cuts the result to 39 characters.
std::string SlotName(int slot) {
    char name[40];
    std::snprintf(name, sizeof name, hxCHOGChoosePlayerMenu::kSlotFormat, slot);
    return name;
}

// The action structs hold no menu pointer, so they look the menu up by window name. The result is
// null when the window is not open or is of another type.
hxCHOGChoosePlayerMenu* FindMenu() {
    return dynamic_cast<hxCHOGChoosePlayerMenu*>(
        hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kChoosePlayerWindow));
}

// The current player's index as kept in the global values. Update, RefreshSlots and the OK action
// all treat it as the selected slot.
int StoredLastProfile(hxCProfileManager& profiles) {
    return profiles.GetGlobalValues().GetInt(hxCProfileManager::kLastProfileKey);
}
} // namespace

hxCHOGChoosePlayerMenu::hxCHOGChoosePlayerMenu() = default;
hxCHOGChoosePlayerMenu::~hxCHOGChoosePlayerMenu() = default;

uint32_t hxCHOGChoosePlayerMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGChoosePlayerMenu::Setup() {
    slotCount = 0;
    slotActions.clear();
    // Probes slot names from 0 upwards and stops at the first missing one, so slots must be
    // numbered without gaps. With buttons 0, 1 and 3, only two are bound and slotCount is 2.
    for (int slot = 0;; ++slot) {
        auto* button = dynamic_cast<hxCButton*>(FindByName(SlotName(slot)));
        if (button == nullptr)
            break;
        // Each action is allocated on its own and owned through slotActions, so the pointer handed
        // to the button stays valid when later push_backs reallocate the vector.
        slotActions.push_back(std::make_unique<fncChoosePlayerSlotAction>(slot));
        button->SetAction(slotActions.back().get());
        button->SetToggleLook(true);
        slotCount = slot + 1;
    }
    // A layout without slot buttons is only reported; setup carries on with slotCount at 0.
    if (slotCount == 0)
        hxReport("Layout %s: %s has no slot button \"%s\"\n", layoutFile.c_str(), kClassName,
                 SlotName(0).c_str());
    // slotCount must be final before these run: New compares the player count with it, and
    // RefreshSlots walks only that many slots.
    RefreshButtons();
    RefreshSlots();
}

void hxCHOGChoosePlayerMenu::RefreshButtons() {
    hxCProfileManager* profiles = hxGetProfileManager();
    const int players = profiles != nullptr ? profiles->GetProfileCount() : 0;
    // Re-asserts which confirmation action answers Yes and which answers No before Update can
    // attach them.
    deleteYes.confirm = true;
    deleteNo.confirm = false;
    // OK, New and Delete are required in the layout (third argument true). Edit is optional and is
    // always disabled.
    if (auto* ok = FindElement<hxCButton>(kOkName, "Button", true)) {
        ok->SetAction(&okAction);
        ok->SetEnabled(players != 0);
    }
    if (auto* edit = FindElement<hxCButton>(kEditName, "Button", false))
        edit->SetEnabled(false);
    if (auto* create = FindElement<hxCButton>(kNewName, "Button", true)) {
        create->SetAction(&createAction);
        // New stays enabled until the player count equals the slot count: with 4 slots, 4 players
        // disable it and 3 players enable it.
        create->SetEnabled(players != slotCount);
    }
    if (auto* remove = FindElement<hxCButton>(kDeleteName, "Button", true)) {
        remove->SetAction(&deleteAction);
        remove->SetEnabled(players != 0);
    }
}

void hxCHOGChoosePlayerMenu::RefreshSlots() {
    hxCProfileManager* profiles = hxGetProfileManager();
    const int players = profiles != nullptr ? profiles->GetProfileCount() : 0;
    const int current = profiles != nullptr ? StoredLastProfile(*profiles) : -1;
    // Slots below the player count show the profile name at that index, the same index the slot
    // action selects. The other slots are disabled and keep their text.
    for (int slot = 0; slot < slotCount; ++slot) {
        // Looked up through the front end and required to be a text button; a slot button of
        // another type is skipped.
        auto* button = dynamic_cast<hxCTextButton*>(hxCFrontEnd::FindWindowNamed(SlotName(slot)));
        if (button == nullptr)
            continue;
        // Cleared first so that a slot without a player never keeps an earlier highlight.
        button->SetSelectedLook(false);
        if (slot < players) {
            button->SetSelectedLook(slot == current);
            button->SetEnabled(true);
            button->SetButtonText(profiles->GetProfileName(slot));
        } else {
            button->SetEnabled(false);
        }
    }
}

void hxCHOGChoosePlayerMenu::Update(int elapsedMs) {
    // Runs once per delete request. The flag is cleared only after the texts and the Yes/No
    // actions are attached.
    if (deletePending) {
        // The question names the player it is about.
        hxCProfileManager* profiles = hxGetProfileManager();
        const std::string player =
            profiles != nullptr ? profiles->GetProfileName(StoredLastProfile(*profiles)) : std::string();
        hxCHOGConfirmMenu::ConfigureConfirm(hxGuiLocalise("deletetitle"),
                                            hxCFrontEnd::FormatLocalised("deleteconfirm", player), &deleteYes,
                                            &deleteNo);
        deletePending = false;
    }
    hxCWindow::Update(elapsedMs);
}

void hxCHOGChoosePlayerMenu::fncChoosePlayerSlotAction::Invoke() {
    if (hxCProfileManager* profiles = hxGetProfileManager())
        profiles->SelectProfile(slot, false, true);
    if (hxCHOGChoosePlayerMenu* menu = FindMenu())
        menu->RefreshSlots();
}

void hxCHOGChoosePlayerMenu::fncChoosePlayerOKAction::Invoke() {
    hxCProfileManager* profiles = hxGetProfileManager();
    if (profiles == nullptr)
        return;
    // A negative stored index means no player. Nothing is selected or saved, and the main menu is
    // told there is no game in progress.
    const int chosen = StoredLastProfile(*profiles);
    if (chosen >= 0)
        profiles->SelectProfile(chosen, true, true);
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kChoosePlayerWindow);
    if (auto* mainMenu =
            dynamic_cast<hxCHOGMainMenu*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow)))
        mainMenu->SetupButtons(false, chosen >= 0 && profiles->HasGameInProgress());
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    // Reapplies the screen mode and cursor from the presentation settings as they stand after the
    // selection.
    hxGetPlatform()->RequestScreenMode(presentation.wideScreen, presentation.fullScreen);
    hxCCursorSwitch::SetCustomCursor(presentation.customCursor);
    if (chosen >= 0)
        profiles->SaveAll(true); // saving needs a current player
}

void hxCHOGChoosePlayerMenu::fncChoosePlayerCreateAction::Invoke() {
    // The new-player dialog opens modally over this window. The profile-created handler that the
    // main menu installs finishes it.
    hxCFrontEnd::OpenModal(hxCFrontEnd::kNewPlayerLayout,
                           hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kChoosePlayerWindow));
}

void hxCHOGChoosePlayerMenu::fncChoosePlayerDeleteAction::Invoke() {
    hxCHOGChoosePlayerMenu* menu = FindMenu();
    if (menu == nullptr)
        return;
    hxCFrontEnd::OpenModal(hxCFrontEnd::kConfirmLayout, menu);
    // Only the flag is set here; the confirmation's contents are filled in by the next Update.
    menu->deletePending = true;
}

void hxCHOGChoosePlayerMenu::fncChoosePlayerDeleteConfirmAction::Invoke() {
    // The confirmation closes for both answers; No stops here.
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kConfirmWindow);
    if (!confirm)
        return;
    if (hxCProfileManager* profiles = hxGetProfileManager())
        profiles->DeleteCurrentProfile();
    if (hxCHOGChoosePlayerMenu* menu = FindMenu()) {
        menu->RefreshButtons();
        menu->RefreshSlots();
    }
    // The main menu behind greets the player who is current now, or nobody.
    if (auto* mainMenu =
            dynamic_cast<hxCHOGMainMenu*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow)))
        mainMenu->RefreshButtons();
}
