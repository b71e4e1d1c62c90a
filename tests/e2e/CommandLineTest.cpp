// The game's command line and the end of a session, through the real executable: the usage text, the
// version, refused options, a session ended by the system, and diagnostics that survive a kill.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {
bool Has(const std::string& text, const std::string& wanted) {
    return text.find(wanted) != std::string::npos;
}
} // namespace

TEST(CommandLine, HelpAndVersionAnswerAndEnd) {
    GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.output;
    for (const char* option : {"--data-dir DIR", "--scene NAME", "--layout FILE", "--check", "--version"})
        EXPECT_TRUE(Has(help.output, option)) << option << "\n" << help.output;
    EXPECT_FALSE(Has(help.output, "Registering")) << help.output; // no game was started

    GameRun version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.output;
    EXPECT_TRUE(Has(version.output, "fernwood ")) << version.output;
}

// A typo or a malformed value no longer starts a normal game: the usage text is shown and the exit code
// is not zero.
TEST(CommandLine, UnknownAndMalformedOptionsAreRefusedWithTheUsage) {
    const std::vector<std::vector<std::string>> refused = {
        {"--scen", "garden"}, // unknown option
        {"garden"},           // no option at all
        {"--frames", "many"}, // malformed engine value
        {"--scene"},          // application option without its value
        {"--check=yes"},      // an option that takes no value
        {"-frames", "3"},     // one dash
    };
    for (const auto& arguments : refused) {
        GameRun run = RunGame(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments[0] << "\n" << run.output;
        EXPECT_TRUE(Has(run.output, "usage: fernwood")) << arguments[0] << "\n" << run.output;
        EXPECT_FALSE(Has(run.output, "Registering")) << arguments[0] << "\n" << run.output;
    }
}

// SIGTERM at logout (or Ctrl+C) in the middle of a scene: the process saves the player's progress as a
// confirmed quit does and ends normally.
TEST(CommandLine, SessionEndSavesTheCurrentPlayersProgress) {
    ScratchFolder scratch("fernwood-session-end");
    const auto user = scratch.Path() / "user";
    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    // Splash pictures clicked away, New Game, then the study's items clicked one after another.
    std::string script =
        "40 leftdown 683 384\n41 leftup 683 384\n45 leftdown 683 384\n46 leftup 683 384\n"
        "50 leftdown 683 384\n51 leftup 683 384\n100 leftdown 1023 332\n101 leftup 1023 332\n";
    const std::filesystem::path studyClicks =
        std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures/play/study_click_all.txt";
    script += "# the study's clicks follow, 140 frames later\n";
    const std::string clicks = ReadWholeFile(studyClicks);
    for (size_t start = 0; start < clicks.size();) {
        size_t end = clicks.find('\n', start);
        std::string line = clicks.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? clicks.size() : end + 1;
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        script += std::to_string(std::stoi(line) + 140) + line.substr(line.find(' ')) + "\n";
    }
    const auto scriptPath = scratch.Write("script.txt", script);

    RunningGame game({"--frames", "100000", "--fixed-step", "16", "--input-script", scriptPath.string(),
                      "--user-dir", user.string(), "--data-dir", DataFolder().string()});
    ASSERT_TRUE(game.IsStarted());
    ASSERT_TRUE(game.WaitForOutput("Level: found", 60000)) << game.Output();
    game.Signal(SIGTERM);
    GameRun run = game.Wait(60000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "saving and quitting")) << run.output;
    EXPECT_TRUE(Has(run.output, "Level: scenes/study/study.txt state saved")) << run.output;

    const std::string bytes = ReadWholeFile(user / "user00.dat");
    hxCDataFile::Values wren;
    ASSERT_EQ(hxCDataFile::ParseImage(bytes.data(), bytes.size(), wren), hxCDataFile::kLoaded) << run.output;
    EXPECT_EQ(wren["currentLocation"], "scenes/study/study.txt");
    EXPECT_FALSE(wren["scenes/study/study.txt"].empty()) << run.output;
}

// Each diagnostic line is written out whole as soon as it is made: a process killed without warning has
// already written the lines of its start-up, however the output is redirected.
TEST(CommandLine, DiagnosticLinesSurviveAKill) {
    ScratchFolder scratch("fernwood-kill");
    RunningGame game({"--frames", "100000", "--fixed-step", "16", "--user-dir",
                      (scratch.Path() / "user").string(), "--data-dir", DataFolder().string()});
    ASSERT_TRUE(game.IsStarted());
    ASSERT_TRUE(game.WaitForOutput("Menu: hxCHOGSplashScreens opened", 60000)) << game.Output();
    game.Signal(SIGKILL);
    GameRun run = game.Wait(60000);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_TRUE(Has(run.output, "Registering window element: Panel")) << run.output;
    EXPECT_EQ(run.output.back(), '\n') << run.output; // no half-written line
}
