// The demo's mini-games played headless through the real executable: each is solved by an input script (or,
// where the start is scrambled at random, skipped with the bar's Skip button), runs its round-end sequence
// and leads to the next level of the story.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace fernwood_test;

namespace {

struct MiniGameRun {
    const char* scene;  // started with --scene
    const char* script; // under tests/fixtures/minigames/
    int frames;
    const char* next; // the scene the level leads to, or "" for the end of the story
};

class DemoMiniGames : public ::testing::TestWithParam<MiniGameRun> {};

TEST_P(DemoMiniGames, AreSolvedAndLeadOn) {
    const MiniGameRun& game = GetParam();
    ScratchFolder scratch("fernwood-minigame");
    const auto script = std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures/minigames" / game.script;
    const auto screenshot = scratch.Path() / "last.png";
    GameRun run =
        RunGame({"--frames", std::to_string(game.frames), "--fixed-step", "16", "--scene", game.scene,
                 "--input-script", script.string(), "--user-dir", (scratch.Path() / "user").string(),
                 "--data-dir", DataFolder().string(), "--screenshot", screenshot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string level = std::string("scenes/") + game.scene + "/" + game.scene + ".txt";
    const size_t finished = run.output.find("Level: " + level + " act 1 finished");
    ASSERT_NE(finished, std::string::npos) << run.output;
    if (*game.next != '\0') {
        const size_t next = run.output.find(std::string("Level: scenes/") + game.next + "/" + game.next +
                                            ".txt act 1 started");
        ASSERT_NE(next, std::string::npos) << run.output;
        EXPECT_LT(finished, next);
    }
    int width = 0, height = 0;
    EXPECT_TRUE(ReadPngSize(screenshot, width, height));
}

INSTANTIATE_TEST_SUITE_P(Story, DemoMiniGames,
                         ::testing::Values(MiniGameRun{"jig_garden", "jig_garden_solve.txt", 560, "attic"},
                                           MiniGameRun{"diff_study", "diff_study_solve.txt", 480, "lane"},
                                           MiniGameRun{"flp_kitchen", "skip.txt", 600, "greenhouse"},
                                           MiniGameRun{"rot_garden", "skip.txt", 600, "cellar"},
                                           MiniGameRun{"prs_cards", "prs_cards_solve.txt", 720, "orchard"},
                                           MiniGameRun{"jtd_lantern", "jtd_lantern_solve.txt", 520, ""}),
                         [](const ::testing::TestParamInfo<MiniGameRun>& info) {
                             return std::string(info.param.scene);
                         });

} // namespace
