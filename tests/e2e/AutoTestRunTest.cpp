// The two unattended runs that the application setting "autoTest" switches on, played headless through the
// real executable over the demo data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

using namespace fernwood_test;

namespace {
// The demo data with "autoTest" set, appSettings.txt rewritten.
std::filesystem::path DemoDataWithAutoTest(const ScratchFolder& scratch, const std::string& testName) {
    const std::filesystem::path data = LinkedDataCopy(scratch, "appSettings.txt");
    scratch.Write("data/appSettings.txt",
                  "autoTest = " + testName + ",\n" + ReadWholeFile(DataFolder() / "appSettings.txt"));
    return data;
}

size_t Position(const std::string& text, const std::string& wanted) {
    return text.find(wanted);
}
} // namespace

TEST(AutoTestRun, ExitGracefullyQuitsAtTheMainMenu) {
    ScratchFolder scratch("fernwood-autotest-exit");
    const auto data = DemoDataWithAutoTest(scratch, "hxCTestExitGracefully");
    GameRun run = RunGame({"--frames", "3000", "--fixed-step", "16", "--user-dir",
                           (scratch.Path() / "user").string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t menu = Position(run.output, "Menu: hxCHOGMainMenu opened");
    const size_t quit = Position(run.output, "Automated test: the main menu is reached; quitting");
    ASSERT_NE(menu, std::string::npos) << run.output;
    ASSERT_NE(quit, std::string::npos) << run.output;
    EXPECT_LT(Position(run.output, "Menu: hxCHOGSplashScreens opened"), menu);
    EXPECT_LT(menu, quit);
    EXPECT_EQ(Position(run.output, "Level: "), std::string::npos) << run.output;
}

// Every scene of the demo is loaded once, each after the previous one is on screen, and then the game quits
// long before its frame limit. The act chain (study, then the garden, whose second act follows in the same
// scene) is shorter than the scene folders, so the folders' order holds.
TEST(AutoTestRun, LoadLevelsLoadsEverySceneInTurnAndQuits) {
    ScratchFolder scratch("fernwood-autotest-levels");
    const auto data = DemoDataWithAutoTest(scratch, "hxCTestLoadLevels");
    GameRun run = RunGame({"--frames", "6000", "--fixed-step", "16", "--user-dir",
                           (scratch.Path() / "user").string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t previous = Position(run.output, "Menu: hxCHOGMainMenu opened");
    ASSERT_NE(previous, std::string::npos) << run.output;
    for (const char* scene : {"garden", "kitchen", "study"}) {
        const std::string started =
            std::string("Level: scenes/") + scene + "/" + scene + ".txt act 1 started";
        const size_t at = Position(run.output, started);
        ASSERT_NE(at, std::string::npos) << started << "\n" << run.output;
        EXPECT_LT(previous, at) << started;
        EXPECT_EQ(run.output.find(started, at + 1), std::string::npos) << started; // loaded once
        previous = at;
    }
    EXPECT_LT(previous, Position(run.output, "Automated test: every scene is loaded; quitting"))
        << run.output;
}

// A name that is no registered test starts none: the game runs as usual.
TEST(AutoTestRun, AnUnknownTestNameStartsNoTest) {
    ScratchFolder scratch("fernwood-autotest-unknown");
    const auto data = DemoDataWithAutoTest(scratch, "loadLevels");
    GameRun run = RunGame({"--frames", "400", "--fixed-step", "16", "--user-dir",
                           (scratch.Path() / "user").string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Position(run.output, "Automated test: loadLevels is not a known test; none runs"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Position(run.output, "quitting"), std::string::npos) << run.output;
}
