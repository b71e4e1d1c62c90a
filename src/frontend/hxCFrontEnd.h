#pragma once
// What the front-end screens share: the layouts and window names they open and close, and the few steps
// every screen repeats (closing a window by name, opening the main menu or the quit confirmation, filling
// a localised text with a player's name).

#include <string>

class hxCWindow;

class hxCFrontEnd {
  public:
    // layouts
    static constexpr const char* kSplashLayout = "gui/layouts/misc/splashSequence.txt";
    static constexpr const char* kMainMenuLayout = "gui/layouts/menus/mainMenu.txt";
    static constexpr const char* kQuitLayout = "gui/layouts/menus/quitGameMenu.txt";
    static constexpr const char* kChoosePlayerLayout = "gui/layouts/menus/choosePlayerMenu.txt";
    static constexpr const char* kNewPlayerLayout = "gui/layouts/menus/newPlayerMenu.txt";
    static constexpr const char* kConfirmLayout = "gui/layouts/menus/confirmMenu.txt";
    static constexpr const char* kInfoBoxLayout = "gui/layouts/menus/infoBox.txt";
    static constexpr const char* kHighScoresLayout = "gui/layouts/menus/highScores.txt";
    static constexpr const char* kOptionsLayout = "gui/layouts/menus/optionsMenu.txt";

    // window names
    static constexpr const char* kSplashWindow = "SplashScreensWindow";
    static constexpr const char* kMainMenuWindow = "MainMenuWindow";
    static constexpr const char* kQuitWindow = "QuitGameMenuWindow";
    static constexpr const char* kChoosePlayerWindow = "ChoosePlayerMenuWindow";
    static constexpr const char* kNewPlayerWindow = "NewPlayerMenuWindow";
    static constexpr const char* kConfirmWindow = "ConfirmMenuWindow";
    static constexpr const char* kInfoBoxWindow = "InfoBoxWindow";
    static constexpr const char* kHighScoresWindow = "HighScoresWindow";
    static constexpr const char* kGameLevelWindow = "hxCHOGGameLevel";

    // Opens a layout modally on parent (the root window when none); none when there is no window manager
    // or the layout opens no window.
    static hxCWindow* OpenModal(const std::string& layout, hxCWindow* parent);
    // The main menu, modal on the root window.
    static hxCWindow* OpenMainMenu();
    // The quit confirmation, modal on the root window and an overlay, unless one is open already.
    static void OpenQuitConfirmation();
    // Closes the window of that name, if open: marked for the close sweep while the GUI updates, deleted
    // at once otherwise.
    static void CloseWindowNamed(const std::string& name);
    static hxCWindow* FindWindowNamed(const std::string& name);

    // The localised text of key with every "%s" replaced by value. The text is never used as a printf
    // format, so a translation or a name with other "%" sequences is shown as it stands.
    static std::string FormatLocalised(const std::string& key, const std::string& value);
};
