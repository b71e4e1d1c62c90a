#pragma once
// The quit confirmation ("hxCHOGQuitMenu", window "QuitGameMenuWindow"), opened by the main menu's Quit,
// by closing the game's window and by the pause menu. It pauses a running level while open and stays
// usable while a button's press animation or a save blocks input.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGQuitMenu : public hxIHOGMenu {
  public:
    // Pauses the level, if one is open, and lifts the input block so the dialog can be used.
    hxCHOGQuitMenu();
    // Resumes the level.
    ~hxCHOGQuitMenu() override;

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Yes ends the process after the current update; No closes the dialog.
    struct fncQuitConfirmAction : fncButtonAction {
        explicit fncQuitConfirmAction(bool confirm) : confirm(confirm) {}
        void Invoke() override;
        bool confirm; // true for Yes
    };

    static constexpr const char* kClassName = "hxCHOGQuitMenu";

  private:
    fncQuitConfirmAction yesAction{true};
    fncQuitConfirmAction noAction{false};
};
