// "cmake --install" into a scratch prefix: the game, its data, the desktop entry and the icon land in the
// usual desktop folders, and the installed game runs from an unrelated folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

using namespace fernwood_test;

TEST(Install, TheInstalledGameRunsFromAnyFolder) {
    ScratchFolder scratch("fernwood-install");
    const std::filesystem::path prefix = scratch.Path() / "prefix";
    GameRun install =
        RunProgram(FERNWOOD_CMAKE_COMMAND, {"--install", FERNWOOD_BINARY_DIR, "--prefix", prefix.string()},
                   scratch.Path());
    ASSERT_EQ(install.exitCode, 0) << install.output;
    for (const char* installed :
         {"bin/fernwood", "share/fernwood/appSettings.txt", "share/fernwood/strings/ui.txt",
          "share/applications/fernwood.desktop", "share/icons/hicolor/128x128/apps/fernwood.png"})
        EXPECT_TRUE(std::filesystem::exists(prefix / installed)) << installed << "\n" << install.output;
    EXPECT_NE(ReadWholeFile(prefix / "share/applications/fernwood.desktop").find("Exec=fernwood"),
              std::string::npos);

    // Started from a folder that holds nothing of the game, with no --data-dir.
    const std::filesystem::path elsewhere = scratch.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    GameRun run = RunProgram((prefix / "bin/fernwood").string(),
                             {"--headless", "--frames", "120", "--fixed-step", "16", "--user-dir",
                              (scratch.Path() / "user").string()},
                             elsewhere);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Menu: hxCHOGSplashScreens opened"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("does not exist"), std::string::npos) << run.output;
}
