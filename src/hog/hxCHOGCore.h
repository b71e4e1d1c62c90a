#pragma once
// The HOG core: the one object through which any part of the game asks for another scene, the main menu
// or the end of the process. The application object acts on its requests during its update.

#include <string>

#include "core/hxCAttributeSet.h"
#include "profile/hxCDataFile.h"

class hxCWindow;

class hxCHOGCore {
  public:
    // The front end's screens that the scene's play opens, installed by the application with the front
    // end's menus; they outlive any one core. Without them the pause menu does not open and a full-screen
    // movie is not played.
    struct FrontEndScreens {
        hxCWindow* (*openPauseMenu)() = nullptr;                        // the open pause menu, or none
        bool (*playFullScreenMovie)(const std::string& path) = nullptr; // false when nothing plays
        const char* pauseMenuWindow = "";                               // the pause menu's window name
    };
    static void InstallFrontEndScreens(const FrontEndScreens& screens);
    static hxCWindow* OpenPauseMenu();
    static bool PlayFullScreenMovie(const std::string& path);
    static const char* GetPauseMenuWindowName();

    // The single instance, made (and the application settings read) on first use.
    static hxCHOGCore& Get();
    // Deletes the single instance (application teardown).
    static void Destroy();

    // The screen request: a scene name, "mainMenu" or "highScoreScreen"; taken by the application.
    void RequestScreen(const std::string& name) { pendingScreen = name; }
    std::string TakePendingScreen();
    const std::string& GetPendingScreen() const { return pendingScreen; }

    // scene changes
    // A new game: the application setting "firstScene", behind the screen fade (the music fades too).
    void StartFirstScene();
    // The named scene, behind the screen fade; the keep-music flag is decided first.
    void GoToScene(const std::string& sceneName);
    // The keep-music decision for a requested scene: the name up to its first "-" names a parameter file
    // whose "music" equals the track playing now. Without such a file the flag stays as it was.
    static bool DecideKeepMusic(const std::string& sceneName, const std::string& playingTrack, bool current);

    const hxCAttributeSet& GetAppSettings() const { return appSettings; }
    // The player's settings while no profile manager exists: scene states and "currentLocation" for this
    // run only.
    hxCDataFile& GetSessionPlayerSettings() { return sessionPlayerSettings; }

    bool quit = false;         // the process ends after the update in which this is seen
    bool returnToMenu = false; // the level is left for the main menu once the fade is done
    bool keepMusic = false;    // the music continues across the next scene change

    static constexpr const char* kFirstSceneSetting = "firstScene";

  private:
    hxCHOGCore();

    std::string pendingScreen;             // the scene or screen to switch to
    hxCAttributeSet appSettings;           // "appSettings.txt", read once
    hxCDataFile sessionPlayerSettings{""}; // scene states kept in memory while no player is current
};
