#pragma once
// The mini-game's button bar ("hxCHOGMiniGameGUI"; the scene's GUI layout names its window "miniGameGUI"):
// the skip button solves the current sub-scene through the round-end sequence, the options button opens the
// pause menu over the bar, the hint button runs the hint action, and a text box shows the level's help text.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCAttributeSet;

class hxCHOGMiniGameGUI : public hxIHOGMenu {
  public:
    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // The level's help text: with a window "miniGameGUI" and a non-empty "helpText", the text box
    // "GUIMinigameHelpText" shows it (the string table's text where "helpText" is one of its keys, else
    // "helpText" as written); otherwise the text box leaves the scene.
    static void ApplyHelpText(const hxCAttributeSet& parameters);

    // The round-end sequence of the level is told to skip, then the completion test runs.
    struct fncSkipAction : fncButtonAction {
        void Invoke() override;
    };
    // The pause menu opens modally over the whole screen, as from the in-game bar.
    struct fncOptionsAction : fncButtonAction {
        explicit fncOptionsAction(hxCHOGMiniGameGUI& gui) : gui(gui) {}
        void Invoke() override;
        hxCHOGMiniGameGUI& gui;
    };
    // The in-game bar's hint action (within a mini-game only spot-the-difference pieces are hint targets).
    struct fncHintAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGMiniGameGUI";
    static constexpr const char* kWindowName = "miniGameGUI";
    static constexpr const char* kSkipButton = "GUIMinigameSkipButton";
    static constexpr const char* kOptionsButton = "GUIMinigameOptionsButton";
    static constexpr const char* kHintButton = "GUIHintButton";
    static constexpr const char* kHelpText = "GUIMinigameHelpText";
    static constexpr const char* kHelpTextParameter = "helpText";
    static constexpr const char* kPauseMenuLayout = "gui/layouts/game/pauseMenu.txt";

  private:
    fncSkipAction skipAction;
    fncOptionsAction optionsAction{*this};
    fncHintAction hintAction;
};
