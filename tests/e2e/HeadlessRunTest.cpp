/*
 * Runs the game for 60 frames on a fixed 16 ms step with a scratch user folder, then checks that
 * it exits with 0 and leaves a 1366 by 768 screenshot.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace fernwood_test;

TEST(HeadlessRun, RunsItsFramesWritesAScreenshotAndExitsCleanly) {
    ScratchFolder scratch("fernwood-e2e");
    const auto screenshot = scratch.Path() / "out.png";
    const auto userFolder = scratch.Path() / "user";
    GameRun run = RunGame({"--frames", "60", "--fixed-step", "16", "--screenshot", screenshot.string(),
                           "--user-dir", userFolder.string(), "--data-dir", DataFolder().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    int width = 0, height = 0;
    // ASSERT rather than EXPECT, because the size checks below mean nothing if the file could not
    // be read.
    ASSERT_TRUE(ReadPngSize(screenshot, width, height)) << run.output;
    EXPECT_EQ(width, 1366);
    EXPECT_EQ(height, 768);
}
