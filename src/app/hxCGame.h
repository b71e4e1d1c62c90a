#pragma once
// The application object: builds the services at start-up, runs the per-update sequence, owns the current
// game level and switches between the front end and scenes, and tears the services down in order.

#include <cstdint>
#include <memory>
#include <string>

#include "app/hxCCursorManager.h"
#include "hog/hxCHOGGameLevel.h"

class hxCSceneRT;

class hxCGame {
  public:
    hxCGame() = default;
    virtual ~hxCGame();
    hxCGame(const hxCGame&) = delete;
    hxCGame& operator=(const hxCGame&) = delete;

    virtual uint64_t GetRunningTime() const { return runningTime; }
    // Draws the GUI scene, then the cursor, then tells the platform the frame is drawn.
    virtual void Draw();
    virtual void CreateUserSettings() {}
    virtual void StartSplashSequence();
    virtual void StartLevel();
    // A new level for the player's settings (the title makes its own).
    virtual std::unique_ptr<hxCHOGGameLevel> CreateLevel(hxCDataFile& playerSettings);
    virtual void ProcessPendingScreen();
    virtual void CreateFactories();
    virtual void OnGuiPreloaded() {}

    // Builds the services, in order.
    void Initialise();
    // One application update with the milliseconds since the last one.
    void Update(uint32_t elapsedMs);
    // Deletes the services, in order.
    void Teardown();

    const std::string& GetPendingScreen() const { return pendingScreen; }
    hxCHOGGameLevel* GetCurrentLevel() const { return currentLevel; }
    // Deletes the current level (it saves its state) and releases the level's textures.
    void DeleteLevel();
    // The cursor manager (made at the end of Initialise), or none.
    hxCCursorManager* GetCursorManager() const { return cursorManager.get(); }
    // Sets the cursor's custom-cursor switch from the current player's "customCursor" setting.
    void ApplyCustomCursorSetting();

  protected:
    std::string pendingScreen;               // the next scene or front-end screen to switch to
    uint64_t runningTime = 0;                // milliseconds of update time since start-up
    bool splashStarted = false;              // the splash sequence has been opened
    hxCHOGGameLevel* currentLevel = nullptr; // the level being played, owned by the root window, or none
    std::unique_ptr<hxCHOGGameLevel> level;  // the level when there is no root window to own it
    std::shared_ptr<hxCSceneRT> guiScene;    // the GUI scene every sprite is drawn in
    std::unique_ptr<hxCCursorManager> cursorManager; // the pointer and the click penalty
};
