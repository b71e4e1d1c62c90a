// The round-end sequence with a fixed clock: the sparkle sweep, the pause, the congratulations and reward
// windows, the closing conversation, the hand-over, the outro movie; the skip; leaving the level.

#include "minigames/MiniGameTestSupport.h"
#include "minigames/hxCMinigameSparkleComponent.h"
#include "minigames/hxCRotateComponent.h"
#include "play/hxCHOGGameLevel.h"
#include "profile/hxCDataFile.h"

namespace {

using minigametest::MiniGameTest;

class RoundEndTest : public MiniGameTest {
  protected:
    hxCRoundEndSequence& Sequence() { return RoundEnd(); }
    // Runs frames of frameMs until the state changes or maxFrames pass; the time spent.
    uint32_t RunUntilStateLeaves(int state, uint32_t frameMs = 16, int maxFrames = 1000) {
        uint32_t spent = 0;
        for (int frame = 0; frame < maxFrames && Sequence().GetState() == state; ++frame) {
            Sequence().Update(frameMs);
            for (auto& sparkle : sparkles)
                sparkle->finished = true; // every sparkle lasts one frame
            FncComponentUpdate update(frameMs);
            Manager().ForEachEntityComponent(update);
            spent += frameMs;
        }
        return spent;
    }
    std::vector<std::string> calls; // the neighbours' calls, in order
    void RecordNeighbours() {
        auto& neighbours = Sequence().GetNeighbours();
        neighbours.offerClosingConversation = [this] { calls.push_back("conversation"); };
        neighbours.hasFindListEntries = [] { return true; };
        neighbours.handOverStep = [this] {
            calls.push_back("hand-over");
            return true;
        };
        neighbours.playOutroMovie = [this] {
            calls.push_back("outro");
            return false;
        };
        neighbours.handOverAll = [this] { calls.push_back("hand-over all"); };
        neighbours.creditRoundScore = [this] { calls.push_back("score"); };
    }
};

// A puzzle that starts solved (a lone flipsaw piece, a jigsaw without a stack area) ends its round on its
// first visit without a click; come back to from its save, it is only looked at.
TEST_F(RoundEndTest, APuzzleSolvedFromTheStartEndsItsRoundOnlyOnItsFirstVisit) {
    for (const char* layer : {"FLP-a", "JIG-a"}) {
        SCOPED_TRACE(layer);
        scene.reset();
        Add(layer, 400, 300);
        StartLevel();
        Manager().EnterCurrentScene();
        Manager().Update(16);
        EXPECT_FALSE(Manager().IsActDoneOnEntry());
        EXPECT_NE(Sequence().GetState(), hxCRoundEndSequence::kIdle);

        Sequence().SetState(hxCRoundEndSequence::kIdle);
        SaveAndReload(true);
        StartLevel(true);
        Manager().EnterCurrentScene();
        Manager().Update(16);
        EXPECT_TRUE(Manager().IsActDoneOnEntry());
        EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kIdle);
    }
}

TEST_F(RoundEndTest, ALevelWithoutSparklesPausesThenOffersTheConversationHandsOverAndEnds) {
    Add("Background", 683, 384, 0, 1366, 768);
    StartLevel();
    RecordNeighbours();
    Sequence().Start();
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kStarted);
    Sequence().Update(16);
    // 1 -> 2 -> 4 (no sparkles) -> 5 with its pause started in the same frame
    EXPECT_EQ(Sequence().GetState(), 5);
    EXPECT_TRUE(RoundEnd().GetTimer() > 0);
    const uint32_t paused = RunUntilStateLeaves(5);
    EXPECT_EQ(paused, 1984u); // 2000 ms, of which the first frame's 16 were already counted
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kDone);
    EXPECT_EQ(calls, std::vector<std::string>({"conversation", "hand-over", "outro"}));
}

TEST_F(RoundEndTest, TheSweepStartsSparklesFromTheTopLeftAcrossTwoSeconds) {
    hxIEntity* corner = Add("ROT-a", 0, 0);
    hxIEntity* far = Add("ROT-b", 1300, 700);
    StartLevel(true);
    Sequence().Start();
    EXPECT_TRUE(corner->GetComponent<hxCRotateComponent>()->IsFrozen());
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), 3);
    EXPECT_TRUE(corner->GetComponent<hxCMinigameSparkleComponent>()->IsSparkling());
    EXPECT_FALSE(far->GetComponent<hxCMinigameSparkleComponent>()->IsSparkling());
    // The far piece starts once the threshold (1366 x wave / 2000) passes 1300: after 1904 ms.
    uint32_t elapsed = 16;
    while (!far->GetComponent<hxCMinigameSparkleComponent>()->IsSparkling() && elapsed < 3000) {
        Sequence().Update(16);
        elapsed += 16;
    }
    EXPECT_EQ(elapsed, 1904u);
    RunUntilStateLeaves(3);
    // Every sparkle is over by the sweep's last frame, so that frame starts the pause too.
    EXPECT_EQ(Sequence().GetState(), 5);
    EXPECT_EQ(Sequence().GetWaveTime(), 2000.0f);
}

// The sweep waits while another window holds the input, as the tutorial does: the level and the main menu
// do not count.
TEST_F(RoundEndTest, TheSweepWaitsForAnyWindowButTheLevelOrTheMainMenu) {
    const std::pair<const char*, bool> rows[] = {
        {"PauseMenuWindow", true}, {"hxCHOGGameLevel", false}, {"MainMenuWindow", false}};
    for (const auto& [window, waits] : rows) {
        SCOPED_TRACE(window);
        scene.reset();
        StartLevel();
        hxCWindow* holder = Open(std::string("Panel { name \"") + window + "\" }");
        manager->AttachPendingWindows();
        ASSERT_EQ(manager->GetInputWindow(), holder);
        Sequence().Start();
        Sequence().Update(16);
        EXPECT_EQ(Sequence().GetState(), waits ? 2 : 5);
        manager->RequestClose(holder, false);
        manager->AttachPendingWindows();
        Sequence().Update(16);
        EXPECT_EQ(Sequence().GetState(), 5);
    }
}

TEST_F(RoundEndTest, TheCongratulationsAndRewardWindowsAreWaitedFor) {
    files["congrats.txt"] = "Panel { name \"CongratsWindow\" }";
    files["reward.txt"] = "Panel { name \"WellDoneWindow\" }";
    parameters.Set("congratsLayoutFile", "congrats.txt");
    parameters.Set("rewardLayoutFile", "reward.txt");
    StartLevel();
    RecordNeighbours();
    Sequence().Start();
    RunUntilStateLeaves(hxCRoundEndSequence::kStarted);
    RunUntilStateLeaves(5);
    EXPECT_EQ(Sequence().GetState(), 7);
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), 7); // the window is pending, then open
    manager->AttachPendingWindows();
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), 7);
    manager->RequestClose(manager->FindWindowNamed("CongratsWindow"), false);
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), 9);
    EXPECT_FALSE(manager->IsInputBlocked()); // the reward window lifts the block
    manager->AttachPendingWindows();
    manager->RequestClose(manager->FindWindowNamed("WellDoneWindow"), false);
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kDone);
    EXPECT_EQ(calls, std::vector<std::string>({"conversation", "hand-over", "outro"}));
}

TEST_F(RoundEndTest, SkippingWaitsThenSweepsAndPausesWithoutTheWindows) {
    files["congrats.txt"] = "Panel { name \"CongratsWindow\" }";
    parameters.Set("congratsLayoutFile", "congrats.txt");
    hxIEntity* piece = Add("ROT-a", 10, 10);
    StartLevel(true);
    piece->GetComponent<hxCRotateComponent>()->SetPosition(2);
    RecordNeighbours();
    Sequence().Skip();
    EXPECT_TRUE(piece->GetComponent<hxCRotateComponent>()->IsSolved());
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kSkipping);
    EXPECT_EQ(RunUntilStateLeaves(hxCRoundEndSequence::kSkipping, 100), 1500u);
    EXPECT_EQ(Sequence().GetState(), 3);
    RunUntilStateLeaves(3, 100);
    RunUntilStateLeaves(4, 100);
    // The pause's first 100 ms pass in the frame that ends the sweep.
    EXPECT_EQ(RunUntilStateLeaves(5, 100), 1900u);
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kDone);
    EXPECT_EQ(manager->FindWindowNamed("CongratsWindow"), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>({"conversation", "hand-over", "outro"}));
}

TEST_F(RoundEndTest, AnOutroMovieIsWaitedForBehindACoveredScreen) {
    StartLevel();
    bool playing = true;
    Sequence().GetNeighbours().playOutroMovie = [] { return true; };
    Sequence().GetNeighbours().isMoviePlaying = [&playing] { return playing; };
    Sequence().Start();
    RunUntilStateLeaves(hxCRoundEndSequence::kStarted);
    RunUntilStateLeaves(5);
    EXPECT_EQ(Sequence().GetState(), 14);
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), 14);
    playing = false;
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kDone);
}

TEST_F(RoundEndTest, ASequenceEndedWhileRunningHandsOverAndCreditsTheScoreBeforeTheReward) {
    StartLevel();
    RecordNeighbours();
    Sequence().Start();
    Sequence().OnLevelLeft(Sequence().GetState());
    EXPECT_EQ(calls, std::vector<std::string>({"hand-over all", "score"}));
    calls.clear();
    Sequence().OnLevelLeft(12);
    EXPECT_EQ(calls, std::vector<std::string>({"hand-over all"}));
    calls.clear();
    scene.reset(); // destroyed while running
    EXPECT_EQ(calls, std::vector<std::string>({"hand-over all", "score"}));
}

// A level over an empty scene with its round-end sequence installed, as loading it would leave it.
class LevelWithRoundEnd : public hxCHOGGameLevel {
  public:
    explicit LevelWithRoundEnd(hxCDataFile& settings) : hxCHOGGameLevel(settings) {
        entityManager = std::make_unique<hxCEntityManager>("scenes/rot_test/rot_test.txt", parameters, 1);
        InstallRoundEndSequence();
    }
    hxCRoundEndSequence& Sequence() {
        return *static_cast<hxCRoundEndSequence*>(entityManager->GetRoundEndSequence());
    }
};

// Half-way, the teardown finishes a round that owes nothing at once and hands the inventory over once; at its
// last state the round has handed everything over at its own step, and the teardown leaves it alone.
TEST_F(RoundEndTest, ALevelLeftWhileItsRoundEndsHandsOverOnce) {
    hxCDataFile settings("user00");
    const std::pair<int, int> rows[] = {
        {5, 1}, {12, 1}, {hxCRoundEndSequence::kDone, 0}}; // state, hand-overs
    for (const auto& [state, expected] : rows) {
        SCOPED_TRACE(state);
        int handOvers = 0;
        {
            LevelWithRoundEnd level(settings);
            level.Sequence().GetNeighbours().handOverAll = [&handOvers] { ++handOvers; };
            level.Sequence().SetState(state);
        }
        EXPECT_EQ(handOvers, expected);
    }
}

// A skipped round earns no score: left at any point of its sequence, or destroyed half-way, it only hands
// the inventory over.
TEST_F(RoundEndTest, ASkippedRoundLeftHalfWayCreditsNothing) {
    const std::pair<uint32_t, int> rows[] = {{0, 16}, {1600, 3}, {3700, 5}}; // run time, state left in
    for (const auto& [runMs, stateLeftIn] : rows) {
        SCOPED_TRACE(runMs);
        scene.reset();
        Add("ROT-a", 10, 10);
        StartLevel();
        RecordNeighbours();
        Sequence().Skip();
        for (uint32_t spent = 0; spent < runMs; spent += 100) {
            Sequence().Update(100);
            for (auto& sparkle : sparkles)
                sparkle->finished = true;
            FncComponentUpdate update(100);
            Manager().ForEachEntityComponent(update);
        }
        const int state = Sequence().GetState();
        ASSERT_EQ(state, stateLeftIn);
        calls.clear();
        Sequence().OnLevelLeft(state);
        EXPECT_EQ(calls, std::vector<std::string>({"hand-over all"})) << "state " << state;
        calls.clear();
        scene.reset();
        EXPECT_EQ(calls, std::vector<std::string>({"hand-over all"})) << "state " << state;
    }
}

// A round end left before its end is owed from a state that shows nothing twice: up to the closing
// conversation's offer (the score is credited on leaving) it goes on from that offer; the conversation's
// wait, the hand-over and the outro movie (from its start) go on where they were; a finished round only ends.
TEST_F(RoundEndTest, ALeftRoundIsOwedFromAStateThatRepeatsNothingShown) {
    const struct {
        int left, owed;
    } cases[] = {{0, 0},   {1, 10},  {5, 10},  {7, 10},  {9, 10},  {10, 10}, {11, 11},
                 {12, 12}, {13, 13}, {14, 13}, {15, 15}, {16, 10}, {17, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(hxCRoundEndSequence::OwedStateFor(c.left), c.owed) << "left in state " << c.left;
}

TEST_F(RoundEndTest, AResumedRoundGoesOnFromItsOwedStateWithoutTheWindows) {
    Add("Background", 683, 384, 0, 1366, 768);
    StartLevel();
    RecordNeighbours();
    int credited = 0;
    Sequence().GetNeighbours().roundCredited = [&credited] { ++credited; };
    Sequence().Resume(10);
    Sequence().Update(16);
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kDone);
    EXPECT_EQ(calls, std::vector<std::string>({"conversation", "hand-over", "outro"}));
    EXPECT_EQ(credited, 1); // the level saves as it passes the offer
    // A running sequence is not moved; nothing is owed from idle.
    Sequence().Resume(12);
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kDone);
    Sequence().SetState(hxCRoundEndSequence::kIdle);
    Sequence().Resume(0);
    EXPECT_EQ(Sequence().GetState(), hxCRoundEndSequence::kIdle);
    calls.clear();
    Sequence().Resume(12);
    Sequence().Update(16);
    EXPECT_EQ(calls, std::vector<std::string>({"hand-over", "outro"}));
    // Destroyed after the offer, the resumed round credits nothing.
    calls.clear();
    Sequence().SetState(12);
    scene.reset();
    EXPECT_EQ(calls, std::vector<std::string>({"hand-over all"}));
}

} // namespace
