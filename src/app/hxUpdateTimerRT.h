#pragma once
// The recurring engine task that paces the application's updates: an update runs only when at least 16 ms
// of engine time have passed since the last one, and receives the whole time since then, unclamped.

#include <cstdint>
#include <functional>

#include "engine/TTask.h"

class hxUpdateTimerRT : public RT50::TTask {
  public:
    static constexpr uint32_t kMinimumUpdateMs = 16;

    using Clock = std::function<uint32_t()>;      // engine milliseconds, wrapping at 2^32
    using Update = std::function<void(uint32_t)>; // the application's update, elapsed milliseconds
    using QuitCheck = std::function<bool()>;      // whether the game asked to end the process

    hxUpdateTimerRT(Clock clock, Update update, QuitCheck quitRequested);

    bool RunsInPass(int pass) override { return pass == 1; }
    bool Run() override;

    // Milliseconds handed to the update in this frame; 0 when no update ran.
    uint32_t GetLastElapsed() const { return lastElapsed; }

  private:
    Clock clock;
    Update update;
    QuitCheck quitRequested;
    uint32_t lastTime;        // engine milliseconds at the last update
    uint32_t lastElapsed = 0; // milliseconds handed to the update this frame, 0 if none
};
