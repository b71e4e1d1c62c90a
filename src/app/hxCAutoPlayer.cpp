/*
 * Drives the auto-player. Each Update advances the context and ends with exit code 0 once the goal
 * window shows; otherwise it picks the first strategy whose IsInFront holds (none while the screen
 * changes) and lets it Play when the context is not busy. A described screen state is built from
 * the front strategy's name, or the input window, and the level's scene, act, group and round-end
 * state. An action, a busy context or a change in that description resets the idle timer, and idle
 * game time reaching the stuck limit ends the run with exit code 1. The destructor reports a run
 * that never finished.
 */
#include "app/hxCAutoPlayer.h"

#include <cstdio>

#include "app/hxCAutoPlayButtonStrategy.h"
#include "app/hxCAutoPlayDifferencesStrategy.h"
#include "app/hxCAutoPlayFlipsawStrategy.h"
#include "app/hxCAutoPlayJigsawStrategy.h"
#include "app/hxCAutoPlayJoinTheDotsStrategy.h"
#include "app/hxCAutoPlayNewPlayerStrategy.h"
#include "app/hxCAutoPlayPairsStrategy.h"
#include "app/hxCAutoPlayRotateStrategy.h"
#include "app/hxCAutoPlaySceneStrategy.h"
#include "app/hxCAutoPlaySplashStrategy.h"
#include "app/hxCAutoPlayTutorialStrategy.h"
#include "engine/TEngine.h"
#include "frontend/hxCHOGMoviePanel.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCHOGCollectInventoryScreen.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCHOGJournal.h"
#include "hog/hxCHOGStoryPanel.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGConversationPanel.h"
#include "play/hxCHOGGameLevel.h"

hxCAutoPlayer::hxCAutoPlayer(hxCAutoPlayContext::EventSink sink) : context(std::move(sink)) {}

// finished is set only by Finish, which both the goal and the stuck limit call, so this line
// prints only for a run torn down before either.
hxCAutoPlayer::~hxCAutoPlayer() {
    if (!finished)
        hxCAutoPlayContext::Say("ended before the high-score table, on " +
                                (lastScreen.empty() ? std::string("no screen") : lastScreen));
}

void hxCAutoPlayer::AddStrategy(std::unique_ptr<hxIAutoPlayStrategy> strategy) {
    strategies.push_back(std::move(strategy));
}

void hxCAutoPlayer::AddStrategyFirst(std::unique_ptr<hxIAutoPlayStrategy> strategy) {
    strategies.insert(strategies.begin(), std::move(strategy));
}

// The order matters because Update takes the first strategy in front: the splash, dialogs and
// movies that cover a level must win over the picture strategies beneath them.
void hxCAutoPlayer::AddFrameworkStrategies() {
    // Screens over everything first: the splash, dialogs and movies; then the level's pictures.
    AddStrategy(std::make_unique<hxCAutoPlaySplashStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayNewPlayerStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayButtonStrategy>(
        "movie", hxCHOGMoviePanel::kWindowName, std::vector<std::string>{hxCHOGMoviePanel::kSkipButton}));
    AddStrategy(std::make_unique<hxCAutoPlayButtonStrategy>(
        "collect inventory", hxCHOGCollectInventoryScreen::kWindowName,
        std::vector<std::string>{"CollectInventoryDoneButton"}));
    // The story's panels: a conversation is read line by line, the story panel is read and closed.
    AddStrategy(std::make_unique<hxCAutoPlayButtonStrategy>(
        "conversation", hxCHOGConversationPanel::kWindowName,
        std::vector<std::string>{hxCHOGConversationPanel::kDoneButton}));
    AddStrategy(
        std::make_unique<hxCAutoPlayButtonStrategy>("story panel", hxCHOGStoryPanel::kWindowName,
                                                    std::vector<std::string>{hxCHOGStoryPanel::kDoneButton}));
    AddStrategy(std::make_unique<hxCAutoPlayButtonStrategy>(
        "journal", hxCHOGJournal::kWindowName, std::vector<std::string>{hxCHOGJournal::kExitButton}));
    AddStrategy(std::make_unique<hxCAutoPlayButtonStrategy>("info box", "InfoBoxWindow",
                                                            std::vector<std::string>{"InfoBoxButton"}));
    AddStrategy(std::make_unique<hxCAutoPlayButtonStrategy>(
        "main menu", "MainMenuWindow",
        std::vector<std::string>{"MainMenuContinueButton", "MainMenuNewGameButton"}));
    // The tutorial's steps are followed before anything else is done in the picture.
    AddStrategy(std::make_unique<hxCAutoPlayTutorialStrategy>());
    // false plays the main picture and true its close-ups, so the main picture's strategy is asked
    // first.
    AddStrategy(std::make_unique<hxCAutoPlaySceneStrategy>(false));
    AddStrategy(std::make_unique<hxCAutoPlaySceneStrategy>(true));
    AddStrategy(std::make_unique<hxCAutoPlayJigsawStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayDifferencesStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayFlipsawStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayRotateStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayPairsStrategy>());
    AddStrategy(std::make_unique<hxCAutoPlayJoinTheDotsStrategy>());
}

std::string hxCAutoPlayer::DescribeScreen(hxIAutoPlayStrategy* front) {
    std::string screen = front != nullptr ? front->GetScreenName(context) : std::string();
    // A strategy that gives an empty name, or no strategy in front, is described by the input
    // window's name, e.g. "window InfoBoxWindow", or else "no screen".
    if (screen.empty()) {
        hxCWindowManager* windows = context.GetWindows();
        hxCWindow* input = windows != nullptr ? windows->GetInputWindow() : nullptr;
        screen = input != nullptr && !input->GetName().empty() ? "window " + input->GetName() : "no screen";
    }
    if (context.IsScreenChanging())
        screen += ", the screen changing";
    // The level's scene path, act, group and round-end state make progress within one screen count
    // as a change, so moving into a close-up or on to the next act resets the idle timer even in
    // an update where no strategy acted.
    if (hxCEntityManager* entities = context.GetEntities())
        screen += " (" + entities->GetScenePath() + " act " + std::to_string(entities->GetActNumber()) +
                  ", group " + std::to_string(entities->GetCurrentGroupId()) + ", round end state " +
                  std::to_string(entities->GetRoundEndState()) + ")";
    return screen;
}

void hxCAutoPlayer::Finish(int exitCode) {
    finished = true;
    // A zero exit code quits through the core's quit flag; any other code also posts a quit with
    // that code to the engine.
    hxCHOGCore::Get().quit = exitCode == 0;
    if (exitCode != 0)
        RT50::PostQuit(exitCode);
}

void hxCAutoPlayer::Update(uint32_t elapsedMs) {
    if (finished)
        return;
    // frames counts only updates before the run finished; it is printed with the goal message.
    ++frames;
    // The context advances by this update's time before the goal check and the strategies see it.
    context.Advance(elapsedMs);
    if (context.FindWindow(kGoalWindow) != nullptr) {
        hxCAutoPlayContext::Say("reached the high-score table after " + std::to_string(frames) +
                                " updates, " + std::to_string(context.GetGameTime() / 1000) +
                                " s of game time");
        Finish(0);
        return;
    }
    hxIAutoPlayStrategy* front = nullptr;
    // While the screen changes no strategy is asked, so no click is sent into a screen mid-change;
    // such an update is still idle unless the description or the busy state changes.
    if (!context.IsScreenChanging())
        for (const auto& strategy : strategies)
            if (strategy->IsInFront(context)) {
                front = strategy.get();
                break;
            }
    bool acted = false;
    // While the context is busy the front strategy is not played, and the busy state alone keeps
    // the idle timer at zero.
    if (front != nullptr && !context.IsBusy())
        acted = front->Play(context);
    const std::string screen = DescribeScreen(front);
    // Worked example: with kStuckLimitMs at 30000 and 16 ms updates, about 1875 updates in a row
    // with no action, no busy context and an unchanged description end the run.
    if (acted || context.IsBusy() || screen != lastScreen) {
        idleMs = 0;
        lastScreen = screen;
        return;
    }
    idleMs += elapsedMs;
    // The message names the whole described screen, so it tells where the run stopped, with the
    // level's act and group when a level is loaded.
    if (idleMs >= kStuckLimitMs) {
        hxCAutoPlayContext::Say("stuck: nothing to do for " + std::to_string(kStuckLimitMs / 1000) +
                                " s of game time on " + screen);
        Finish(1);
    }
}
