#pragma once
// The round-end sequence: the state machine every level runs once it has no work left, driven once per
// frame by the entity manager. A sparkle sweeps over the pieces, the congratulations and reward windows
// open, the closing conversation is offered, collected inventory is handed over and the outro movie
// plays; at its last state (15) the entity manager ends the level. A skip solves the current sub-scene and
// runs the sweep and the pause without the windows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entity/hxIRoundEndSequence.h"

class hxCEntityManager;
class hxCMiniGameController;
class hxCMinigameSparkleComponent;

class hxCRoundEndSequence : public hxIRoundEndSequence {
  public:
    // The states that other code tests.
    static constexpr int kIdle = 0;
    static constexpr int kStarted = 1;
    static constexpr int kDone = 15;
    static constexpr int kSkipping = 16;
    // timings (milliseconds)
    static constexpr uint32_t kSkipDelayMs = 1500;
    static constexpr uint32_t kPauseMs = 2000;
    static constexpr float kWaveMs = 2000.0f;
    // window names the sequence waits for
    static constexpr const char* kCongratsWindow = "CongratsWindow";
    static constexpr const char* kWellDoneWindow = "WellDoneWindow";
    static constexpr const char* kConversationWindow = "ConversationPanel";
    // level parameters
    static constexpr const char* kCongratsLayoutParameter = "congratsLayoutFile";
    static constexpr const char* kRewardLayoutParameter = "rewardLayoutFile";

    // The calls into the level's neighbours; each left empty does nothing (or answers its default).
    struct Neighbours {
        std::function<void()> offerClosingConversation; // the act's closing conversation
        std::function<bool()> hasFindListEntries;       // the in-game GUI's find list is not empty (false)
        std::function<bool()> handOverStep;     // collected inventory goes over; true when done (true)
        std::function<void()> handOverAll;      // the whole hand-over at once (leaving the level)
        std::function<bool()> playOutroMovie;   // true when an outro movie plays (false)
        std::function<bool()> isMoviePlaying;   // (false)
        std::function<void()> creditRoundScore; // the round's score without its window
        std::function<void()> roundCredited; // the round's score is counted: the player's progress is saved
    };

    hxCRoundEndSequence(hxCEntityManager& manager, hxCMiniGameController& controller);
    // A sequence destroyed while it runs hands the inventory over and, up to the reward window and unless
    // skipped, credits the round's score.
    ~hxCRoundEndSequence() override;
    hxCRoundEndSequence(const hxCRoundEndSequence&) = delete;
    hxCRoundEndSequence& operator=(const hxCRoundEndSequence&) = delete;

    // From idle: state 1, the sparkle list is filled for the current sub-scene and the rotate pieces freeze.
    void Start() override;
    // From any state below 16: the current sub-scene is solved, input is blocked and, after 1500 ms, the
    // sweep runs; the windows are left out.
    void Skip();
    // One frame; the states are tested in order, so one frame may pass through several.
    void Update(uint32_t elapsedMs) override;
    // The state a round end left in state is owed from when its level is restored: the score is credited on
    // leaving, so the windows are not shown again and the round goes on from its closing conversation (a
    // conversation left half-way comes back on its own), its hand-over or its outro movie. 0 when nothing is
    // owed (idle).
    static int OwedStateFor(int state);
    // A restored level goes on with the round end it owes, from that state.
    void Resume(int owedState);
    // The level is left while the sequence runs: the caller has finished it as if it had reached state 15;
    // the inventory is handed over and, up to the reward window, the round's score credited (never for a
    // skipped round).
    void OnLevelLeft(int stateWhenLeft);

    int GetState() const override { return state; }
    // The entity manager sets it back to idle once it has ended the round.
    void SetState(int newState) override { state = newState; }
    bool IsSkipped() const { return skipped; }
    bool IsRunning() const { return state != kIdle; }
    uint32_t GetTimer() const { return timerMs; }
    float GetWaveTime() const { return waveMs; }
    size_t GetSparkleCount() const { return sparkles.size(); }
    Neighbours& GetNeighbours() { return neighbours; }

  private:
    struct SparkleEntry {
        hxCMinigameSparkleComponent* sparkle; // the piece's sparkle (owned by its entity)
        int x;                                // the piece's position once the sweep is primed
        int y;
    };

    // Whether leaving the level in that state credits the round's score.
    bool EarnsScoreWhenLeft(int stateWhenLeft) const;
    void FillSparkleList();
    bool IsAnySparkling() const;
    // Counts the timer down; true once it has run out.
    bool WaitOut(uint32_t elapsedMs);
    // True when the window is gone and no window waits to be attached.
    static bool IsWindowClosed(const char* name);
    static bool OpenModal(const std::string& layout);
    static void SetInputBlocked(bool blocked);

    hxCEntityManager& manager;         // owner
    hxCMiniGameController& controller; // the level's mini-games
    Neighbours neighbours;
    uint32_t timerMs = 0; // counting down
    int state = kIdle;
    bool skipped = false;
    float waveMs = 0.0f;                // how far the sweep has gone
    std::vector<SparkleEntry> sparkles; // the current sub-scene's sparkles
};
