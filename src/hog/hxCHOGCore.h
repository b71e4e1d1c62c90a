#pragma once
// The HOG core: the one object through which any part of the game asks for another scene, the main menu
// or the end of the process. The application object acts on its requests during its update.

#include <string>

#include "gui/hxCAttributeSet.h"

class hxCHOGCore {
  public:
    // The single instance, made (and the application settings read) on first use.
    static hxCHOGCore& Get();
    // Deletes the single instance (application teardown).
    static void Destroy();

    // The screen request: a scene name, "mainMenu" or "highScoreScreen"; taken by the application.
    void RequestScreen(const std::string& name) { pendingScreen = name; }
    std::string TakePendingScreen();
    const std::string& GetPendingScreen() const { return pendingScreen; }

    const hxCAttributeSet& GetAppSettings() const { return appSettings; }

    bool quit = false;         // the process ends after the update in which this is seen
    bool returnToMenu = false; // the level is left for the main menu once the fade is done
    bool keepMusic = false;    // the music continues across the next scene change

  private:
    hxCHOGCore();

    std::string pendingScreen;  // the scene or screen to switch to
    hxCAttributeSet appSettings; // "appSettings.txt", read once
};
