// The auto-player on a screen it does not know: it says where it is stuck and ends with a failure, well
// before the frame cap. (Its run of the whole demo is the CTest test demo.autoplay.)
#include <gtest/gtest.h>

#include "TestSupport.h"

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

} // namespace
