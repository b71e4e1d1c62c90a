// The round's end played headless through the real executable: the last level of the story is solved, its
// congratulation and score windows follow, Continue counts the round's total into the player's score, and
// the end screen's button ends the game at the high-score table with that score.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

TEST(RoundScore, TheLastLevelsTotalReachesTheHighScoreTable) {
    ScratchFolder scratch("fernwood-round-score");
    const std::filesystem::path user = scratch.Path() / "user";
    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    // Wren, playing in casual mode on the wide screen, comes to the last level with 600 points.
    const std::string wren =
        hxCDataFile::BuildImage({{"casualMode", "1"}, {"score", "600"}, {"wideScr", "1"}});
    scratch.Write("user/user00.dat", wren);

    // The dots are joined by frame 177; the congratulations come about 240 frames later and stay 4 s.
    Script script;
    script.AppendFixture("minigames/jtd_lantern_solve.txt")
        .Click(620, kScoreContinue)
        .Click(950, kEndScreenButton);
    const std::filesystem::path scriptPath = scratch.Write("script.txt", script.Text());
    const std::filesystem::path atScore = scratch.Path() / "score.png";
    GameRun scored = RunGame({"--frames", "615", "--fixed-step", "16", "--scene", "jtd_lantern",
                              "--input-script", scriptPath.string(), "--user-dir", user.string(),
                              "--data-dir", DataFolder().string(), "--screenshot", atScore.string()});
    ASSERT_EQ(scored.exitCode, 0) << scored.output;
    EXPECT_NE(scored.output.find("Menu: CEndOfRoundScoreWindow opened"), std::string::npos) << scored.output;

    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    scratch.Write("user/user00.dat", wren);
    GameRun run = RunGame({"--frames", "1200", "--fixed-step", "16", "--scene", "jtd_lantern",
                           "--input-script", scriptPath.string(), "--user-dir", user.string(), "--data-dir",
                           DataFolder().string(), "--screenshot", (scratch.Path() / "table.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    // The round's lines: a mini-game's completion and the time left; no bonus or hint lines.
    const size_t lines = out.find("Score window: ");
    ASSERT_NE(lines, std::string::npos) << out;
    int item = -1, bonus = -1, time = -1, hint = -1, total = -1;
    ASSERT_EQ(std::sscanf(out.c_str() + lines, "Score window: item %d, bonus %d, time %d, hint %d, total %d",
                          &item, &bonus, &time, &hint, &total),
              5)
        << out;
    EXPECT_EQ(item, 1000);
    EXPECT_EQ(bonus, 0);
    EXPECT_EQ(hint, 0);
    EXPECT_GT(time, 2500);
    EXPECT_EQ(total, item + time);

    const std::vector<std::string> inOrder = {"Level: scenes/jtd_lantern/jtd_lantern.txt act 1 finished",
                                              "Level: scenes/end/end.txt act 1 started",
                                              "Menu: hxCHOGHighScoresMenu opened"};
    size_t at = lines;
    for (const std::string& line : inOrder) {
        const size_t next = out.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << out;
        at = next;
    }
    // Wren's 600 and the round's total head the table.
    hxCDataFile::Values global = LoadSave(user / "globalValues.dat");
    EXPECT_EQ(global["highName0"], "Wren") << out;
    EXPECT_EQ(global["highScore0"], std::to_string(600 + total)) << out;
    int width = 0, height = 0;
    EXPECT_TRUE(ReadPngSize(scratch.Path() / "table.png", width, height));
}

} // namespace
