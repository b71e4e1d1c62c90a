/*
 * Connects the in-game bar's buttons to small action objects owned by the hxCHOGGUI window and
 * carries out each action. Setup binds whichever buttons the layout provides. The hint, scroll and
 * journal actions look up the running game level by its window name at the moment of the click, so
 * they hold no pointer to it. The options and map actions call the core directly.
 */
#include "play/hxCHOGGUI.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCDelayedTextButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "gui/hxWindowSteps.h"
#include "hog/hxCGUI.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCHOGJournal.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCHintManager.h"

namespace {
hxCHOGGameLevel* FindLevel() {
    return dynamic_cast<hxCHOGGameLevel*>(hxFindWindowNamed(hxCHOGGameLevel::kWindowName));
}

// Negative slot counts scroll left and positive ones scroll right, and the buttons pass -1 and 1.
// Nothing happens when there is no level or the level has no GUI.
void ScrollBar(int slots) {
    hxCHOGGameLevel* level = FindLevel();
    if (level != nullptr && level->GetGUI() != nullptr)
        level->GetGUI()->GetInventoryBar().Scroll(slots);
}
} // namespace

uint32_t hxCHOGGUI::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

// A lookup that fails leaves that button unbound; the last argument is true only for the hint and
// options buttons.
void hxCHOGGUI::Setup() {
    if (auto* button = FindElement<hxCButton>(kHintButtonName, "Button", true))
        button->SetAction(&hintAction);
    if (auto* button = FindElement<hxCButton>("HOGGUIOptionsButton", "Button", true))
        button->SetAction(&optionsAction);
    if (auto* button = FindElement<hxCButton>("HOGGUIJournalButton", "Button", false))
        button->SetAction(&journalAction);
    if (auto* button = FindElement<hxCButton>("HOGGUIMapButton", "Button", false))
        button->SetAction(&mapAction);
    if (auto* button = FindElement<hxCButton>("HOGGUIInvScrollLeft", "Button", false))
        button->SetAction(&scrollLeftAction);
    if (auto* button = FindElement<hxCButton>("HOGGUIInvScrollRight", "Button", false))
        button->SetAction(&scrollRightAction);
}

void hxCHOGGUI::fncOptionsAction::Invoke() {
    hxCHOGCore::OpenPauseMenu();
}

void hxCHOGGUI::fncHintAction::Invoke() {
    hxCHOGGameLevel* level = FindLevel();
    if (level == nullptr || level->GetEntityManager() == nullptr)
        return;
    if (!level->GetEntityManager()->GetHints().GiveHint())
        return;
    // The hint button is found globally by name, because the action holds no pointer to its
    // window.
    if (auto* button = dynamic_cast<hxCDelayedTextButton*>(hxFindWindowNamed(kHintButtonName)))
        button->RestartFill();
    hxGuiPlaySound(hxCHintManager::kHintSound);
}

void hxCHOGGUI::fncScrollLeftAction::Invoke() {
    ScrollBar(-1);
}

void hxCHOGGUI::fncScrollRightAction::Invoke() {
    ScrollBar(1);
}

void hxCHOGGUI::fncMapAction::Invoke() {
    hxCHOGCore::Get().GoToScene(hxCEntityManager::kMapScript);
}

void hxCHOGGUI::fncJournalAction::Invoke() {
    // The journal opens at the page of the scene being played, when the scene has one.
    hxCHOGGameLevel* level = FindLevel();
    // -1 is passed both when no level is open and when the level has no journal parameter.
    const int entry =
        level != nullptr ? level->GetParameters().GetInt(hxCHOGGameLevel::kJournalUnlockParameter, -1) : -1;
    hxCHOGJournal::OpenJournalAtEntry(entry);
}
