#pragma once
// The tutorial of a level: its steps (the "TUT" entities of every group, in the order of their names) are
// shown one at a time, each while its target is visible in the group being viewed and only for players in
// casual mode who have not quit the tutorial. While a step is active its picture and the dialogue
// "TutorialDialogueWindow" are shown, and only a click on its target is taken; the click completes the
// step and goes on as usual. Completed targets are remembered in the player's settings ("tutorialsSeen"),
// so a step is never shown twice, in any scene, also after a restart. One exists per entity manager.

#include <cstdint>
#include <string>
#include <vector>

#include "entity/hxCSceneGroup.h"

class hxIEntity;
class hxCUserSettings;

class hxCTutorialManager {
  public:
    // state
    static constexpr int kNothingToShow = 0;
    static constexpr int kWaiting = 1;
    static constexpr int kDialogueOpened = 2;
    static constexpr int kTextSet = 3;
    // A waiting step is shown once the updates have waited longer than this.
    static constexpr uint32_t kShowDelayMs = 5;

    static constexpr const char* kDialogueLayout = "gui/layouts/game/tutorialDialogue.txt";
    static constexpr const char* kDialogueWindow = "TutorialDialogueWindow";
    // The main menu's window (the front end's name for it): its input never waits for the tutorial.
    static constexpr const char* kMainMenuWindow = "MainMenuWindow";
    static constexpr const char* kDialogueTextBox = "TutorialDialogueTextBox";
    static constexpr const char* kTextKeyPrefix = "tutorial";

    // Reads whether the current player quit the tutorial and which targets they have seen.
    hxCTutorialManager();
    // Closes the dialogue.
    ~hxCTutorialManager();
    hxCTutorialManager(const hxCTutorialManager&) = delete;
    hxCTutorialManager& operator=(const hxCTutorialManager&) = delete;

    // The steps of every group, sorted by name; waiting when there are any and the tutorial is not quit.
    void SetUp(std::vector<hxCSceneGroup>& groups);
    // Hides every step, drops the seen ones, and enables the current step when its target is visible in
    // the group (casual players who have not quit only).
    void EnterGroup(hxCSceneGroup* group);
    // Shows a waiting step (its picture, then the dialogue and its text), unless another window has the
    // input.
    void Update(uint32_t elapsedMs);
    // Before a click on entity is processed: true when the click is vetoed. A click on the current target
    // completes the step and is not vetoed.
    bool VetoesClick(hxIEntity& entity);
    // Whether the pointer may react to the entity: always while no step is active, else only for the
    // current target or for none (the pointer on the bare picture shows the default cursor).
    bool AllowsPointerOn(const hxIEntity* entity) const;
    bool IsCurrentTarget(const hxIEntity& entity) const;
    // The dialogue's quit button: the current step is completed and no step is shown again.
    void Quit();

    // True unless the window with the input is the root window, the level or the main menu.
    static bool OtherWindowHasInput();
    // The part of a step's name after its first "-"; empty without one.
    static std::string TargetName(const std::string& stepName);
    // The text key of a step: "tutorial" + its name from its first "-" on.
    static std::string TextKey(const std::string& stepName);

    bool IsEnabled() const { return enabled; }
    int GetState() const { return state; }
    bool IsSkipped() const { return skipped; }
    const std::string& GetSeen() const { return seen; }
    const std::vector<hxIEntity*>& GetSteps() const { return steps; }
    // For players without settings (tests, tools): the player's mode.
    void SetCasualMode(bool casual) { casualMode = casual; }

  private:
    void Prune();
    void Complete(hxIEntity& entity);
    static void CloseDialogue();
    static hxCUserSettings* GetSettings();

    hxCSceneGroup* group = nullptr;
    bool enabled = false;
    std::vector<hxIEntity*> steps; // not yet completed, by name
    bool skipped = false;
    std::string seen; // completed targets, separated by single spaces
    int state = kNothingToShow;
    uint32_t timerMs = 0;
    bool casualMode = true; // used while there is no player
};
