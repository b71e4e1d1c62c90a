// The demo's mini-games played headless through the real executable: each is solved by an input script (the
// scrambled ones as the fixed clock step's seed scrambles them) or skipped with the bar's Skip button, runs
// its round-end sequence (a solved one with its score window, whose Continue the run presses) and leads to
// the next level of the story.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

struct MiniGameRun {
    const char* scene;  // started with --scene
    const char* script; // under tests/fixtures/minigames/
    int frames;
    const char* next; // the scene the level leads to
    int continueAt;   // the frame Continue is pressed on the score window; 0 when skipped (no window)
};

// CTest shows a parameter in the test's name: the scene and its script rather than the raw bytes.
void PrintTo(const MiniGameRun& game, std::ostream* out) {
    *out << game.scene << " by " << game.script;
}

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
    ::testing::Values(MiniGameRun{"jig_garden", "jig_garden_solve.txt", 1190, "attic", 790},
                      MiniGameRun{"diff_study", "diff_study_solve.txt", 1090, "lane", 690},
                      MiniGameRun{"flp_kitchen", "flp_kitchen_solve.txt", 1330, "greenhouse", 930},
                      MiniGameRun{"flp_kitchen", "skip.txt", 600, "greenhouse", 0},
                      MiniGameRun{"rot_garden", "rot_garden_solve.txt", 1230, "cellar", 830},
                      MiniGameRun{"rot_garden", "skip.txt", 600, "cellar", 0},
                      MiniGameRun{"prs_cards", "prs_cards_solve.txt", 1330, "orchard", 930},
                      MiniGameRun{"jtd_lantern", "jtd_lantern_solve.txt", 1030, "end", 630}),
    [](const ::testing::TestParamInfo<MiniGameRun>& info) {
        return std::string(info.param.scene) +
               (std::string(info.param.script) == "skip.txt" ? "_skipped" : "");
    });

} // namespace

namespace {

// A player who leaves for the main menu while the round end still runs (the solved tiles sparkling) has
// finished the puzzle all the same: Continue leads on to the next level, not back to a solved puzzle.
TEST(DemoMiniGameRoundEnd, LeftForTheMenuHalfWayItStillLeadsOn) {
    ScratchFolder scratch("fernwood-minigame-left");
    const auto user = scratch.Path() / "user";
    std::filesystem::create_directories(user);
    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    std::string script = ReadWholeFile(std::filesystem::path(FERNWOOD_SOURCE_DIR) /
                                       "tests/fixtures/minigames/flp_kitchen_solve.txt");
    script += "212 leftdown 250 700\n213 leftup 250 700\n"    // the bar's Menu button: the pause menu
              "240 leftdown 843 462\n241 leftup 843 462\n"    // Main Menu
              "360 leftdown 1023 332\n361 leftup 1023 332\n"; // Continue
    const auto scriptPath = scratch.Write("left.txt", script);
    GameRun run = RunGame({"--headless", "--frames", "480", "--fixed-step", "16", "--scene", "flp_kitchen",
                           "--input-script", scriptPath.string(), "--user-dir", user.string(), "--data-dir",
                           DataFolder().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t back = out.find("Pause menu: back to the main menu");
    const size_t finished = out.find("Level: scenes/flp_kitchen/flp_kitchen.txt act 1 finished");
    const size_t next = out.find("Level: scenes/greenhouse/greenhouse.txt act 1 started");
    ASSERT_NE(back, std::string::npos) << out;
    ASSERT_NE(finished, std::string::npos) << out;
    ASSERT_NE(next, std::string::npos) << out;
    EXPECT_LT(back, finished);
    EXPECT_LT(finished, next);
    EXPECT_EQ(out.find("Level: scenes/flp_kitchen/flp_kitchen.txt act 1 restored"), std::string::npos) << out;
}

// The spot-the-difference bar's Hint button points at a difference still to find, as the in-game bar's does.
TEST(DemoMiniGameHint, TheSpotTheDifferenceHintButtonPointsAtADifference) {
    ScratchFolder scratch("fernwood-minigame-hint");
    const auto scriptPath = scratch.Write("hint.txt", "60 leftdown 1115 701\n61 leftup 1115 701\n");
    GameRun run = RunGame({"--headless", "--frames", "90", "--fixed-step", "16", "--scene", "diff_study",
                           "--input-script", scriptPath.string(), "--user-dir",
                           (scratch.Path() / "user").string(), "--data-dir", DataFolder().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Hint: DIF-"), std::string::npos) << run.output;
}

} // namespace
