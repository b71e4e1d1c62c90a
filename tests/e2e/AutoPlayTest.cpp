// The auto-player on a screen it does not know: it says where it is stuck and ends with a failure, well
// before the frame cap. (Its run of the whole demo is the CTest test demo.autoplay.)
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

TEST(AutoPlay, AScreenItCannotPlayIsNamedAndTheRunFails) {
    ScratchFolder scratch("fernwood-autoplay");
    GameRun run = RunGame({"--frames", "1500", "--fixed-step", "50", "--autoplay", "--layout",
                           "gui/layouts/menus/confirmMenu.txt", "--user-dir",
                           (scratch.Path() / "user").string(), "--data-dir", DataFolder().string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find("autoplay: stuck: nothing to do for 30 s of game time on window ConfirmMenuWindow"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("autoplay: reached"), std::string::npos) << run.output;
}

// A player whose display is 4:3 sees only the centre 1024 columns: the auto-player plays the study and the
// garden's first act there, every click inside those columns.
TEST(AutoPlay, AFourByThreePlayerFinishesTheStudyAndTheGardensFirstAct) {
    ScratchFolder scratch("fernwood-autoplay43");
    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    scratch.Write("user/user00.dat", hxCDataFile::BuildImage({{"wideScr", "0"}, {"casualMode", "1"}}));
    GameRun run =
        RunGame({"--headless", "--frames", "1500", "--fixed-step", "33", "--autoplay", "--scene", "study",
                 "--user-dir", (scratch.Path() / "user").string(), "--data-dir", DataFolder().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level: scenes/study/study.txt act 1 finished"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Level: scenes/garden/garden.txt act 1 finished"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("autoplay: stuck"), std::string::npos) << run.output;
    // Every click the auto-player names ("autoplay: ... at X,Y") lies inside the centre columns. Read without
    // std::regex, whose code trips g++ 12's uninitialised-use warning in the sanitizer build.
    int clicks = 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.rfind(" at ");
        if (line.find("autoplay: ") == std::string::npos || at == std::string::npos ||
            !std::isdigit(static_cast<unsigned char>(line[at + 4])) ||
            line.find(',', at) == std::string::npos)
            continue;
        ++clicks;
        const int x = std::stoi(line.substr(at + 4));
        EXPECT_GE(x, 171) << line;
        EXPECT_LT(x, 171 + 1024) << line;
    }
    EXPECT_GT(clicks, 20);
}

} // namespace
