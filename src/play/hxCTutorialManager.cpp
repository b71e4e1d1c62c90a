/*
 * Runs a level's tutorial steps one at a time. SetUp gathers every entity with a tutorial
 * component and sorts them by name. EnterGroup, given the group being viewed, hides the steps,
 * drops those whose targets are in the seen list, and enables the front step only when its
 * target's sprite is in the scene. Update then moves that step through waiting, dialogue opened
 * and text set over successive frames. Clicks pass through VetoesClick, which completes the step
 * on its target; Complete and Quit write the seen list and the quit flag to the user settings and,
 * when one exists, to the player file.
 */
#include "play/hxCTutorialManager.h"

#include <algorithm>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "entity/hxISceneComponent.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxWindowSteps.h"
#include "hog/hxCTutorialComponent.h"
#include "play/hxCCollecting.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCHOGTutorialDialogue.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
// An entity without an attribute component or without a "name" string gives an empty name.
std::string NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr && attributes->HasString("name") ? attributes->GetString("name")
                                                                  : std::string();
}

void SetSceneComponents(hxIEntity& entity, bool shown) {
    for (hxISceneComponent* component : entity.GetComponentsOf<hxISceneComponent>()) {
        if (shown)
            component->AddToScene();
        else
            component->RemoveFromScene();
    }
}
} // namespace

hxCTutorialManager::hxCTutorialManager() {
    if (hxCUserSettings* settings = GetSettings()) {
        skipped = settings->IsTutorialSkipped();
        seen = settings->GetTutorialsSeen();
    }
}

hxCTutorialManager::~hxCTutorialManager() {
    CloseDialogue();
}

hxCUserSettings* hxCTutorialManager::GetSettings() {
    hxCProfileManager* profiles = hxGetProfileManager();
    return profiles != nullptr ? profiles->GetUserSettings() : nullptr;
}

std::string hxCTutorialManager::TargetName(const std::string& stepName) {
    // For example "TUT01-key" gives "key", and "TUT01" gives an empty target.
    const size_t dash = stepName.find('-');
    return dash == std::string::npos ? std::string() : stepName.substr(dash + 1);
}

std::string hxCTutorialManager::TextKey(const std::string& stepName) {
    // The dash is kept, so "TUT01-key" gives "tutorial-key" and a name without a dash gives just
    // "tutorial".
    const size_t dash = stepName.find('-');
    return std::string(kTextKeyPrefix) + (dash == std::string::npos ? std::string() : stepName.substr(dash));
}

bool hxCTutorialManager::OtherWindowHasInput() {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return false;
    hxCWindow* input = windows->GetInputWindow();
    // No input window, the root window, the level's window and the main menu do not count as
    // another window.
    return input != nullptr && input != windows->GetRootWindow() &&
           input->GetName() != hxCHOGGameLevel::kWindowName && input->GetName() != kMainMenuWindow;
}

void hxCTutorialManager::CloseDialogue() {
    // A dialogue whose close waits for the sweep must not call back into a manager that is gone.
    if (auto* dialogue = dynamic_cast<hxCHOGTutorialDialogue*>(hxFindWindowNamed(kDialogueWindow)))
        dialogue->SetManager(nullptr);
    hxCloseWindowNamed(kDialogueWindow);
}

void hxCTutorialManager::SetUp(std::vector<hxCSceneGroup>& groups) {
    steps.clear();
    for (hxCSceneGroup& sceneGroup : groups)
        for (auto& entity : sceneGroup.entities)
            if (entity->GetComponent<hxCTutorialComponent>() != nullptr)
                steps.push_back(entity.get());
    // Only steps.front() is ever shown, so this order decides which step comes next; the stable
    // sort keeps group order among equal names.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const hxIEntity* a, const hxIEntity* b) { return NameOf(*a) < NameOf(*b); });
    // skipped was read from the settings at construction.
    state = !steps.empty() && !skipped ? kWaiting : kNothingToShow;
}

void hxCTutorialManager::Prune() {
    // Every step is hidden, including those that stay, so only the step Update shows later becomes
    // visible.
    for (hxIEntity* step : steps)
        SetSceneComponents(*step, false);
    steps.erase(std::remove_if(steps.begin(), steps.end(),
                               [this](const hxIEntity* step) {
                                   // The test is a substring search in the space-separated list,
                                   // so a step with an empty target is always dropped.
                                   return seen.find(TargetName(NameOf(*step))) != std::string::npos;
                               }),
                steps.end());
}

void hxCTutorialManager::EnterGroup(hxCSceneGroup* newGroup) {
    Prune();
    group = newGroup;
    if (steps.empty()) {
        enabled = false;
        return;
    }
    hxCUserSettings* settings = GetSettings();
    // Without a player (a scene started for testing) the tutorial follows the mode it was given.
    const bool casual =
        settings != nullptr && settings->GetPlayerFile() != nullptr ? settings->IsCasualMode() : casualMode;
    if (!casual || skipped) {
        Prune();
        return;
    }
    // From here the step is enabled only when the front step's target is found in this group with
    // its sprite in the scene.
    enabled = false;
    if (group == nullptr)
        return;
    // Only the front step's target is looked for; a later step whose target is visible keeps
    // waiting.
    const std::string target = TargetName(NameOf(*steps.front()));
    for (auto& entity : group->entities) {
        auto* picture = entity->GetComponent<hxCSpriteComponent>();
        if (NameOf(*entity) == target && picture != nullptr && picture->IsInScene()) {
            enabled = true;
            break;
        }
    }
}

void hxCTutorialManager::Update(uint32_t elapsedMs) {
    // While a menu or another window has the input, the waiting timer does not advance either.
    if (!enabled || steps.empty() || OtherWindowHasInput())
        return;
    if (state == kWaiting) {
        timerMs += elapsedMs;
        // For example, with 3 ms frames the step is shown on the second update (6 > 5); with 16 ms
        // frames it is shown on the first.
        if (timerMs <= kShowDelayMs)
            return;
        SetSceneComponents(*steps.front(), true);
        // The dialogue opens under the root window and is given this manager, which CloseDialogue
        // clears again.
        if (hxCWindowManager* windows = hxGetWindowManager())
            if (auto* dialogue = dynamic_cast<hxCHOGTutorialDialogue*>(
                    windows->OpenLayout(kDialogueLayout, false, windows->GetRootWindow())))
                dialogue->SetManager(this);
        std::printf("Tutorial: step %s shown\n", NameOf(*steps.front()).c_str());
        timerMs = 0;
        state = kDialogueOpened;
    } else if (state == kDialogueOpened) {
        // The text is set on the update after the layout opened. If the text box is not found, the
        // state still moves to kTextSet with no text.
        if (hxCWindowManager* windows = hxGetWindowManager())
            if (auto* text = dynamic_cast<hxCTextBox*>(windows->FindWindowNamed(kDialogueTextBox)))
                text->SetRawText(hxGuiLocalise(TextKey(NameOf(*steps.front()))));
        state = kTextSet;
    }
}

bool hxCTutorialManager::IsCurrentTarget(const hxIEntity& entity) const {
    return !steps.empty() && NameOf(entity) == TargetName(NameOf(*steps.front()));
}

bool hxCTutorialManager::AllowsPointerOn(const hxIEntity* entity) const {
    // Nothing under the pointer (the bare picture) always gives the default cursor back.
    return !enabled || steps.empty() || entity == nullptr || IsCurrentTarget(*entity);
}

bool hxCTutorialManager::VetoesClick(hxIEntity& entity) {
    if (steps.empty() || !enabled)
        return false;
    // The target must have an attribute component and must not be a tutorial entity itself. While
    // a step is enabled, every other click is vetoed.
    if (IsCurrentTarget(entity) && entity.GetComponent<hxCAttributeComponent>() != nullptr &&
        entity.GetComponent<hxCTutorialComponent>() == nullptr) {
        Complete(entity);
        return false;
    }
    return true;
}

void hxCTutorialManager::Complete(hxIEntity& entity) {
    // The front step is collected, hidden, removed and its dialogue closed only once its text was
    // set. Before that, the completion still records the name as seen.
    if (state == kTextSet && !steps.empty()) {
        hxIEntity* step = steps.front();
        hxCCollecting::Collect(*step, nullptr);
        SetSceneComponents(*step, false);
        steps.erase(steps.begin());
        CloseDialogue();
    }
    const std::string name = NameOf(entity);
    std::printf("Tutorial: %s done\n", name.c_str());
    // Each name is appended once, separated by one space: "" then "key" gives "key", and adding
    // "cup" gives "key cup".
    if (seen.find(name) == std::string::npos) {
        seen += (seen.empty() ? "" : " ") + name;
        if (hxCUserSettings* settings = GetSettings()) {
            settings->SetTutorialsSeen(seen);
            if (hxCDataFile* file = settings->GetPlayerFile())
                file->SetValue(hxUserSettingsKeys::kTutorialsSeen, seen);
        }
    }
    // EnterGroup on the same group prunes the newly seen steps and enables the next step if its
    // target is visible. timerMs was reset when the last step was shown, so the next wait starts
    // from zero.
    EnterGroup(group);
    state = steps.empty() ? kNothingToShow : kWaiting;
}

void hxCTutorialManager::Quit() {
    if (enabled && !steps.empty())
        Complete(*steps.front());
    if (hxCUserSettings* settings = GetSettings()) {
        // The quit flag is kept in the settings and stored as 1 in the player file, so SetUp
        // leaves later levels with nothing to show.
        settings->SetTutorialSkipped(true);
        if (hxCDataFile* file = settings->GetPlayerFile())
            file->SetInt(hxUserSettingsKeys::kTutorialSkipped, 1);
    }
    std::printf("Tutorial: quit\n");
    skipped = true;
    state = kNothingToShow;
    enabled = false;
    CloseDialogue();
}
