// The demo's mini-games played headless through the real executable: each is solved by an input script (or,
// where the start is scrambled at random, skipped with the bar's Skip button), runs its round-end sequence
// (a solved one with its score window, whose Continue the run presses) and leads to the next level of the
// story.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace fernwood_test;

namespace {

struct MiniGameRun {
    const char* scene;  // started with --scene
    const char* script; // under tests/fixtures/minigames/
    int frames;
    const char* next; // the scene the level leads to
    int continueAt;   // the frame Continue is pressed on the score window; 0 when skipped (no window)
};

class DemoMiniGames : public ::testing::TestWithParam<MiniGameRun> {};

TEST_P(DemoMiniGames, AreSolvedAndLeadOn) {
    const MiniGameRun& game = GetParam();
    ScratchFolder scratch("fernwood-minigame");
    std::string clicks =
        ReadWholeFile(std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures/minigames" / game.script);
    if (game.continueAt != 0)
        clicks += std::to_string(game.continueAt) + " leftdown 683 580\n" +
                  std::to_string(game.continueAt + 1) + " leftup 683 580\n";
    const auto script = scratch.Write("script.txt", clicks);
    const auto screenshot = scratch.Path() / "last.png";
    GameRun run =
        RunGame({"--frames", std::to_string(game.frames), "--fixed-step", "16", "--scene", game.scene,
                 "--input-script", script.string(), "--user-dir", (scratch.Path() / "user").string(),
                 "--data-dir", DataFolder().string(), "--screenshot", screenshot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string level = std::string("scenes/") + game.scene + "/" + game.scene + ".txt";
    const size_t finished = run.output.find("Level: " + level + " act 1 finished");
    ASSERT_NE(finished, std::string::npos) << run.output;
    const bool scoreShown = run.output.find("Menu: CEndOfRoundScoreWindow opened") != std::string::npos;
    EXPECT_EQ(scoreShown, game.continueAt != 0) << run.output;
    const size_t next =
        run.output.find(std::string("Level: scenes/") + game.next + "/" + game.next + ".txt act 1 started");
    ASSERT_NE(next, std::string::npos) << run.output;
    EXPECT_LT(finished, next);
    int width = 0, height = 0;
    EXPECT_TRUE(ReadPngSize(screenshot, width, height));
}

INSTANTIATE_TEST_SUITE_P(
    Story, DemoMiniGames,
    ::testing::Values(MiniGameRun{"jig_garden", "jig_garden_solve.txt", 1190, "diff_study", 790},
                      MiniGameRun{"diff_study", "diff_study_solve.txt", 1090, "flp_kitchen", 690},
                      MiniGameRun{"flp_kitchen", "skip.txt", 600, "rot_garden", 0},
                      MiniGameRun{"rot_garden", "skip.txt", 600, "prs_cards", 0},
                      MiniGameRun{"prs_cards", "prs_cards_solve.txt", 1330, "jtd_lantern", 930},
                      MiniGameRun{"jtd_lantern", "jtd_lantern_solve.txt", 1030, "end", 630}),
    [](const ::testing::TestParamInfo<MiniGameRun>& info) { return std::string(info.param.scene); });

} // namespace
