#pragma once
// The application object: builds the services at start-up, runs the per-update sequence, owns the current
// game level and switches between the front end and scenes, and tears the services down in order.

#include <cstdint>
#include <string>

class hxCGame {
  public:
    hxCGame() = default;
    virtual ~hxCGame() = default;
    hxCGame(const hxCGame&) = delete;
    hxCGame& operator=(const hxCGame&) = delete;

    virtual uint64_t GetRunningTime() const { return runningTime; }
    // Draws the GUI scene, then the cursor, then tells the platform the frame is drawn.
    virtual void Draw();
    virtual void CreateUserSettings() {}
    virtual void StartSplashSequence();
    virtual void StartLevel();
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

  protected:
    std::string pendingScreen;  // the next scene or front-end screen to switch to
    uint64_t runningTime = 0;   // milliseconds of update time since start-up
    bool splashStarted = false; // the splash sequence has been opened
};
