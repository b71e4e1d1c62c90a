#pragma once
// The auto-player ("fernwood --autoplay"): plays the whole game as a player would, through real input
// events, from the first splash picture to the high-score table. In every update it asks its strategies, in
// order, which screen is in front and lets that one take a step; it prints one line per action. It ends the
// process when the high-score table is reached (exit code 0), or, when nothing it knows how to do happens
// for kStuckLimitMs of game time, after a diagnostic naming the screen (exit code 1).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/hxCAutoPlayContext.h"
#include "app/hxIAutoPlayStrategy.h"
#include "platform/hxITestLogic.h"

class hxCAutoPlayer : public hxITestLogic {
  public:
    static constexpr uint32_t kStuckLimitMs = 30000;
    static constexpr const char* kGoalWindow = "HighScoresWindow";
    static constexpr const char* kPlayerName = "Autoplay";

    explicit hxCAutoPlayer(hxCAutoPlayContext::EventSink sink = {});
    ~hxCAutoPlayer() override;

    // Adds a strategy after those already there (earlier ones are asked first).
    void AddStrategy(std::unique_ptr<hxIAutoPlayStrategy> strategy);
    // Adds a strategy before all others.
    void AddStrategyFirst(std::unique_ptr<hxIAutoPlayStrategy> strategy);
    // The framework's strategies: front-end screens and dialogs, the hidden-object picture and its close-ups,
    // the six mini-games.
    void AddFrameworkStrategies();

    void Update(uint32_t elapsedMs) override;

    bool IsFinished() const { return finished; }
    hxCAutoPlayContext& GetContext() { return context; }

  private:
    // The screen in front and what identifies its state, for the stuck check.
    std::string DescribeScreen(hxIAutoPlayStrategy* front);
    void Finish(int exitCode);

    hxCAutoPlayContext context;
    std::vector<std::unique_ptr<hxIAutoPlayStrategy>> strategies;
    uint32_t idleMs = 0;    // game time since the last action or change of screen
    std::string lastScreen; // the screen state seen in the last update
    uint64_t frames = 0;    // updates since start
    bool finished = false;
};
