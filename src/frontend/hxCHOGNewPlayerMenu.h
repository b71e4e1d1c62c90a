#pragma once
// The new-player dialog ("hxCHOGNewPlayerMenu", window "NewPlayerMenuWindow"): a typed name with a
// blinking caret, the play mode (casual or challenge radio buttons), OK and Cancel. OK creates the player;
// when the create job has finished the first scene starts. A name like another player's (ignoring case and
// blanks at its ends) is refused with the info box.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGNewPlayerMenu : public hxIHOGMenu {
  public:
    hxCHOGNewPlayerMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    // The info box for a taken name (opened in the previous update), the caret, then the children.
    void Update(int elapsedMs) override;

    // The end of the create job: the player's screen mode, the main menu closes (this dialog with it) and
    // the first scene starts.
    void FinishNewPlayer();

    const std::string& GetName() const { return name; }
    int GetCaretTimer() const { return caretTimerMs; }

    // the actions
    struct fncNewPlayerOkAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncNewPlayerCancelAction : fncButtonAction {
        void Invoke() override;
    };
    // The text field's own action: a click on the field or Return typed into it.
    struct fndNewPlayerEnterNameAction : fncButtonAction {
        explicit fndNewPlayerEnterNameAction(hxCHOGNewPlayerMenu& menu) : menu(menu) {}
        void Invoke() override;
        hxCHOGNewPlayerMenu& menu;
    };
    struct fncNewPlayerTextChangedAction : fncButtonAction {
        explicit fncNewPlayerTextChangedAction(hxCHOGNewPlayerMenu& menu) : menu(menu) {}
        void Invoke() override;
        hxCHOGNewPlayerMenu& menu;
    };
    struct fncNewPlayerDoNothingAction : fncButtonAction {
        void Invoke() override {}
    };

    static constexpr const char* kClassName = "hxCHOGNewPlayerMenu";
    static constexpr int kMaxNameLength = 12;   // characters
    static constexpr int kCaretPeriodMs = 255;  // the caret's blink period
    static constexpr int kCaretVisibleMs = 128; // visible in the first part of the period
    static constexpr int kCaretGapPixels = 5;   // between the end of the name and the caret

  private:
    // OK is shown while the name is not empty.
    void RefreshOkButton();
    void UpdateCaret(int elapsedMs);

    fncNewPlayerOkAction okAction;
    fncNewPlayerCancelAction cancelAction;
    fndNewPlayerEnterNameAction enterNameAction{*this};
    fncNewPlayerTextChangedAction textChangedAction{*this};
    fncNewPlayerDoNothingAction doNothingAction;
    std::string name;              // the name typed so far
    bool nameInUsePending = false; // the info box was opened for a taken name; filled in next update
    int caretTimerMs = 0;          // 0: the caret has not started; else 1 to 255, running
};
