/*
 * Runs the in-game GUI window's buttons and the rollover label for items under the pointer. Setup
 * binds each button it finds to one of the member actions. Each action looks up the game level
 * window by name when invoked, so without a level it does nothing. Mouse movement picks the item
 * under the pointer, and ShowRollOver opens, fills, moves or removes a rollover dialogue, creating
 * it on first need.
 */
#include "hog/hxCHOGGUI.h"

#include <cstdio>

#include "app/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCEntityManager.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGPauseMenu.h"
#include "gui/hxCButton.h"
#include "gui/hxCDelayedTextButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCGUI.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCHOGGameLevel.h"
#include "hog/hxCHOGJournal.h"
#include "hog/hxCHeldItemController.h"
#include "hog/hxCHintManager.h"

namespace {
hxCHOGGameLevel* FindLevel() {
    return dynamic_cast<hxCHOGGameLevel*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kGameLevelWindow));
}

// Negative slots scroll left and positive slots scroll right; nothing happens without a level or
// its GUI.
void ScrollBar(int slots) {
    hxCHOGGameLevel* level = FindLevel();
    if (level != nullptr && level->GetGUI() != nullptr)
        level->GetGUI()->GetInventoryBar().Scroll(slots);
}
} // namespace

hxCHOGGUI::~hxCHOGGUI() {
    // A null item removes any rollover dialogue, so it does not outlive the GUI.
    ShowRollOver(nullptr, {0, 0});
}

uint32_t hxCHOGGUI::GetTypeId() const {
    // Hashed once from the class name and shared by every instance.
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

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

bool hxCHOGGUI::OnMouseMove(const hxSPoint& point) {
    hxIEntity* item = nullptr;
    if (hxCHOGGameLevel* level = FindLevel(); level != nullptr && level->GetEntityManager() != nullptr) {
        hxCHeldItemController& hand = level->GetEntityManager()->GetHeldItems();
        // Rollovers appear only while the hand holds nothing and the level is not paused;
        // otherwise the item stays null and the dialogue is removed.
        if (hand.GetHeldItem() == nullptr && !level->IsPaused())
            item = hand.GetItemUnderPoint(point);
    }
    ShowRollOver(item, point);
    return hxIHOGMenu::OnMouseMove(point);
}

std::string hxCHOGGUI::GetRollOverName(hxIEntity& item) {
    auto* attributes = item.GetComponent<hxCAttributeComponent>();
    if (attributes == nullptr)
        return std::string();
    const char* key = hxCCollectionListComponent::kDisplayNameAttribute;
    // The display name is derived from the "name" attribute on first need and cached on the item.
    // The key is set if it already exists with an empty value and added otherwise.
    if (attributes->GetString(key).empty()) {
        // Computed once and kept on the item, not in its save record.
        const std::string shown = hxCCollectionListComponent::GetDisplayText(attributes->GetString("name"));
        if (attributes->HasString(key))
            attributes->SetString(key, shown);
        else
            attributes->AddString(key, shown, false);
    }
    return attributes->GetString(hxCCollectionListComponent::kDisplayNameAttribute);
}

void hxCHOGGUI::ShowRollOver(hxIEntity* item, const hxSPoint& point) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    hxCWindow* dialogue = windows->FindWindowNamed(kRollOverWindow);
    // A null item only takes the dialogue out of the scene; the window stays findable by name and
    // is reused by the next rollover.
    if (item == nullptr) {
        if (dialogue != nullptr)
            dialogue->RemoveFromScene();
        return;
    }
    if (dialogue == nullptr) {
        // Opened under the root on first need; if the layout cannot open, no rollover shows.
        dialogue = windows->OpenLayout(kRollOverLayout, false, windows->GetRootWindow());
        if (dialogue == nullptr)
            return;
        windows->AttachPendingWindows();
    }
    if (auto* text = dynamic_cast<hxCTextBox*>(dialogue->FindByName(kRollOverText)))
        text->SetRawText(GetRollOverName(*item));
    // The dialogue sits kRollOverLift above the pointer; for example, a pointer at (400, 300) with
    // a lift of 20 puts it at (400, 280).
    dialogue->MoveTo({point.x, point.y - kRollOverLift});
    dialogue->AddToScene();
}

void hxCHOGGUI::fncOptionsAction::Invoke() {
    hxCHOGPauseMenu::Open();
}

void hxCHOGGUI::fncHintAction::Invoke() {
    hxCHOGGameLevel* level = FindLevel();
    if (level == nullptr || level->GetEntityManager() == nullptr)
        return;
    // When no hint is given, the button's fill does not restart and no sound plays.
    if (!level->GetEntityManager()->GetHints().GiveHint())
        return;
    if (auto* button = dynamic_cast<hxCDelayedTextButton*>(hxCFrontEnd::FindWindowNamed(kHintButtonName)))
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
    // Going through GoToScene applies the keep-music decision and the screen fade to the map, as
    // for any scene.
    hxCHOGCore::Get().GoToScene(hxCEntityManager::kMapScript);
}

void hxCHOGGUI::fncJournalAction::Invoke() {
    hxCHOGJournal::OpenJournal();
}
