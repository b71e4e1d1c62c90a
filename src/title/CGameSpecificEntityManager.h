#pragma once
// The title's entity manager: the scene is played against a time limit, and the play time is saved with the
// scene's state.

#include "play/hxCEntityManager.h"

class CGameSpecificEntityManager : public hxCEntityManager {
  public:
    static constexpr uint32_t kTimeLimitMs = 300000;

    using hxCEntityManager::hxCEntityManager;
    ~CGameSpecificEntityManager() override = default;

    // Adds the elapsed time to the play time while the clock runs and writes the whole seconds left into the
    // player's "time".
    void OnUpdate(uint32_t elapsedMs) override;
    // The clock runs while the act has work left: it stops at the last find and stands still through the
    // round's end, until the next act brings new work.
    bool IsClockRunning() const;
    // The play time in decimal, one line, before the scene's state.
    void SaveExtra(hxCSaveText& text) override;
    // Reads the play time line back when the text is not empty.
    void LoadExtra(hxCSaveText& text) override;

    // Whole seconds left before the time limit (0 once it is reached).
    uint32_t GetSecondsLeft() const;
    uint32_t GetPlayTimeMs() const { return playTimeMs; }
    // A round's score has been credited: the next round of the scene is timed afresh.
    void RestartPlayTime() { playTimeMs = 0; }

  private:
    uint32_t timeLimitMs = kTimeLimitMs; // milliseconds of play the scene allows
    uint32_t playTimeMs = 0;             // milliseconds played so far
};
