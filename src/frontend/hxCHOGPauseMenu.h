#pragma once
// The pause menu ("hxCHOGPauseMenu", window "PauseMenuWindow"), opened over a running level by the in-game
// bar's Menu button and by Escape. The level stands still from the menu's construction to its deletion.
// Continue resumes, Save writes the scene's state and the player's file, Options opens the options menu
// over it, Quit returns to the main menu behind the screen fade (the scene's state is kept, so Continue in
// the main menu comes back to it), Adverts opens the advert menu.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGPauseMenu : public hxIHOGMenu {
  public:
    // Pauses the level, if one is open.
    hxCHOGPauseMenu();
    // Resumes the level.
    ~hxCHOGPauseMenu() override;

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Opens the pause menu modally over everything, unless one is open already.
    static hxCWindow* Open();

    struct fncPauseContinueAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncPauseOptionsAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncPauseQuitAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncPauseSaveAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncPauseAdvertAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGPauseMenu";
    static constexpr const char* kLayout = "gui/layouts/game/pauseMenu.txt";
    static constexpr const char* kWindowName = "PauseMenuWindow";

  private:
    fncPauseContinueAction continueAction;
    fncPauseOptionsAction optionsAction;
    fncPauseQuitAction quitAction;
    fncPauseSaveAction saveAction;
    fncPauseAdvertAction advertAction;
};
