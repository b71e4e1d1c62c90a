/*
 * Checks the platform layer's seeded random generator and text hash against fixed values, and how
 * screen-mode requests resolve when no wide display mode exists, including the window-to-screen
 * offset.
 */
#include <gtest/gtest.h>

#include "core/hxCoreRegistry.h"
#include "platform/hxCPlatformRT.h"

TEST(PlatformRandom, GeneratorAndSeedHashGiveTheDocumentedValues) {
    // Resetting the shared core random state makes the first RandomNext result fixed.
    hxGetCore().randomState = 0;
    EXPECT_EQ(RandomNext(), 2531045u);
    EXPECT_EQ(HashSeedText("abc"), 807782471u);
    // Bytes above 0x7f count as negative.
    EXPECT_EQ(HashSeedText("\xff"), 0xFFFFFFFFu ^ (0xFFFFFFFFu >> 16));
}

TEST(PlatformScreenMode, WideScreenRequestWithoutAWideModeGivesFourByThreeWithOffsets) {
    hxCPlatformRT platform;
    // No display is open in unit tests, so no mode qualifies for wide screen.
    EXPECT_FALSE(platform.IsWideScreenAvailable());
    platform.RequestScreenMode(true, false);
    platform.ApplyScreenMode(0);
    EXPECT_EQ(platform.GetCurrentWidth(), 1024);
    EXPECT_FALSE(platform.IsWideScreen());
    EXPECT_EQ(platform.GetScreenWidth(), 1366);
    hxSPoint point{0, 0};
    platform.WindowToScreen(point);
    // 171 is half of 1366 minus 1024, the margin beside the 1024-wide picture.
    EXPECT_EQ(point.x, 171);
    EXPECT_EQ(point.y, 0);
}

TEST(PlatformScreenMode, ApplyWithNothingPendingChangesNothing) {
    hxCPlatformRT platform;
    platform.ApplyScreenMode(0);
    // With no pending request, ApplyScreenMode leaves the width at 0 and WindowToScreen adds no
    // offset.
    EXPECT_EQ(platform.GetCurrentWidth(), 0);
    hxSPoint point{5, 6};
    platform.WindowToScreen(point);
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 6);
}

TEST(PlatformScreenMode, WideScreenCapabilityIsFalseWithoutTheLayout) {
    hxCPlatformRT platform;
    platform.SetWideScreenLayout(false);
    EXPECT_FALSE(platform.IsWideScreenAvailable());
    EXPECT_EQ(platform.GetScreenWidth(), 1024);
}
