#pragma once
// The application object: builds the services at start-up, runs the per-update sequence, owns the current
// game level and switches between the front end and scenes, and tears the services down in order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/hxCCursorManager.h"
#include "app/hxCDevTools.h"
#include "app/hxCPadPointer.h"
#include "platform/hxITestLogic.h"
#include "play/hxCHOGGameLevel.h"

class hxCHOGMenuFactory;
class hxCAutoPlayer;
class hxCSceneRT;
class hxCWindowElementFactory;

class hxCGame {
  public:
    hxCGame() = default;
    virtual ~hxCGame();
    hxCGame(const hxCGame&) = delete;
    hxCGame& operator=(const hxCGame&) = delete;

    virtual uint64_t GetRunningTime() const { return runningTime; }
    // Draws the GUI scene, then the cursor, then tells the platform the frame is drawn.
    virtual void Draw();
    // Start-up hook after the application object exists. The player settings themselves are made once, by
    // the profile manager's settings factory.
    virtual void CreateUserSettings() {}
    virtual void StartSplashSequence();
    virtual void StartLevel();
    // A new level for the player's settings (the title makes its own).
    virtual std::unique_ptr<hxCHOGGameLevel> CreateLevel(hxCDataFile& playerSettings);
    virtual void ProcessPendingScreen();
    virtual void CreateFactories();
    // The menu and window-element factories CreateFactories registers and installs (the title makes its
    // own).
    virtual hxCHOGMenuFactory* NewMenuFactory();
    virtual hxCWindowElementFactory* NewElementFactory();
    // Called once the generic button images are preloaded (the title may preload more).
    virtual void OnGuiPreloaded() {}
    // Start-up: the three generic button images go into the texture manager's lasting cache, then
    // OnGuiPreloaded.
    void PreloadGuiImages();

    // The random generator's start for a replayable run: "--seed N" gives N, a fixed clock step alone gives
    // kFixedStepSeed; none when play should vary (the platform's clock-based seed stands). A malformed N is
    // reported and ignored.
    static constexpr uint32_t kFixedStepSeed = 1;
    static std::optional<uint32_t> ChooseReplaySeed(const std::optional<std::string>& seedOption,
                                                    bool fixedStep);

    // The auto-player "--autoplay" asks for, with the framework's strategies (the title adds its own
    // screens').
    virtual std::unique_ptr<hxCAutoPlayer> CreateAutoPlayer();
    // Builds the services, in order.
    void Initialise();
    // One application update with the milliseconds since the last one.
    void Update(uint32_t elapsedMs);
    // Deletes the services, in order.
    void Teardown();
    // Deletes the game core, the platform, the string table, the font cache and the three factories, in
    // that order (part of Teardown; the content check builds and deletes the same services).
    static void DeleteContentServices();

    const std::string& GetPendingScreen() const { return pendingScreen; }
    hxCHOGGameLevel* GetCurrentLevel() const { return currentLevel; }
    // Deletes the current level (it saves its state) and releases the level's textures.
    void DeleteLevel();
    // Development mode: the current level again from the files on disk (pictures, parameter file, layer
    // list, strings, particle scripts, layouts), with the player's progress in it restored and the close-up
    // being viewed shown again; the player's locations stay as they were. False without a level.
    bool ReloadLevel();
    // The cursor manager (made at the end of Initialise), or none.
    hxCCursorManager* GetCursorManager() const { return cursorManager.get(); }
    // Sets the cursor's custom-cursor switch from the current player's "customCursor" setting.
    void ApplyCustomCursorSetting();
    // The pointer a pad and the arrow keys move (made at the end of Initialise), or none.
    hxCPadPointer* GetPadPointer() const { return padPointer.get(); }
    // The development keys and views ("--dev"), or none.
    hxCDevTools* GetDevTools() const { return devTools.get(); }

    // pointer input
    // A pointer event in screen coordinates (kinds 1 left down, 3 left up, 4 moved), from the mouse or the
    // pad's pointer: the cursor follows every move; the window tree gets the event unless the window manager
    // drops it (input blocked, screen fade).
    static void DispatchPointer(int kind, const hxSPoint& point);
    // True when a click at the point would do something: an enabled button of the window that takes input,
    // or, while the level is in front, an entity the level's pointer lookup finds there.
    static bool IsClickableAt(const hxSPoint& point);

  protected:
    // The platform's seed, replaced by a replay seed when the command line asks for one.
    void SeedRandom();
    // The layout the command-line option "--layout" names, opened modally on the root window instead of
    // the splash sequence, with the screen fade cleared at once; false when the option is absent or the
    // layout creates no window.
    bool OpenLayoutFromOption();

    std::string pendingScreen;               // the next scene or front-end screen to switch to
    uint64_t runningTime = 0;                // milliseconds of update time since start-up
    bool splashStarted = false;              // the splash sequence has been opened
    hxCHOGGameLevel* currentLevel = nullptr; // the level being played, owned by the root window, or none
    std::unique_ptr<hxCHOGGameLevel> level;  // the level when there is no root window to own it
    std::shared_ptr<hxCSceneRT> guiScene;    // the GUI scene every sprite is drawn in
    std::unique_ptr<hxITestLogic> testLogic; // the unattended run "autoTest" asks for, or none
    std::unique_ptr<hxCCursorManager> cursorManager; // the pointer and the click penalty
    std::unique_ptr<hxCPadPointer> padPointer;       // the pointer of pads and the arrow keys
    std::unique_ptr<hxCDevTools> devTools;           // with "--dev": reload, layer view, work left
};
