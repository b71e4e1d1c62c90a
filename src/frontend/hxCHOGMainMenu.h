#pragma once
// The main menu ("hxCHOGMainMenu", window "MainMenuWindow"): New Game or Continue (never both), Change
// Player, High Scores, Options and Quit, with a welcome line for the current player. Without a player
// every button is hidden and the new-player dialog opens on the first update. Every update runs the
// profile manager's damaged-save check. When the display changes shape under it (wide screen unticked in
// the options, a player with another screen mode chosen), the menu is built again from the layout made for
// the new shape as soon as no dialog is open over it.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCProfileManager;

class hxCHOGMainMenu : public hxIHOGMenu {
  public:
    hxCHOGMainMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void Update(int elapsedMs) override;

    // The buttons and the welcome line for a player state: noPlayer hides everything; gameInProgress
    // shows Continue instead of New Game.
    void SetupButtons(bool noPlayer, bool gameInProgress);
    // A saved location that names no scene of the data folder is damage: the player is told, and Continue
    // leads to the first scene with the rest of the progress kept. True when the message was opened.
    static bool RepairSavedLocation();
    static constexpr const char* kLocationDamagedKey = "savelocation";
    // The player state the profile manager reports now, applied to the buttons.
    void RefreshButtons();

    // Connects the profile manager's front-end hooks: the damaged-save message (the info box over the main
    // menu), the saving message over the screen while a save job runs, and the end of the create job (the
    // new-player dialog finishes).
    static void ConnectProfileManager(hxCProfileManager& profiles);

    // the actions
    struct fncNewGame : fncButtonAction {
        void Invoke() override;
    };
    struct fncContinueGame : fncButtonAction {
        void Invoke() override;
    };
    struct fncChoosePlayer : fncButtonAction {
        void Invoke() override;
    };
    struct fncHighScores : fncButtonAction {
        void Invoke() override;
    };
    struct fncOptions : fncButtonAction {
        void Invoke() override;
    };
    struct fncQuit : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGMainMenu";
    static constexpr const char* kMusic = "audio/music/mainmenumusic.ogg";
    static constexpr const char* kWelcomeKey = "welcome";

  private:
    fncNewGame newGameAction;
    fncContinueGame continueAction;
    fncChoosePlayer choosePlayerAction;
    fncHighScores highScoresAction;
    fncOptions optionsAction;
    fncQuit quitAction;
    bool noPlayer = false;           // no player exists: the new-player dialog opens on the next update
    bool profileCheckPending = true; // the damaged-save check still runs every update
    bool builtWideScreen = false;    // the display shape (wide or 4:3) its layout was chosen for
    bool locationChecked = false;    // the player's saved location has been checked
};
