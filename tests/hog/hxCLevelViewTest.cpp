/*
 * Drives the level's pan-and-zoom view with frame times and input axes, then checks the scale,
 * offset and visible rectangle that Apply works out for a 1366 x 768 screen. Reset gives the
 * scene's size and the starting centre. Update's second argument zooms and its third pans. Apply
 * must run before the getters reflect an update.
 */
#include <gtest/gtest.h>

#include "hog/hxCLevelView.h"

namespace {
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
} // namespace

TEST(LevelView, AWholeScreenPictureIsShownUnscaled) {
    hxCLevelView view;
    view.Reset(1366, 768, 683, 384);
    view.Update(16, 0.0f, 1.0f, 1.0f, kScreenWidth, kScreenHeight); // nothing to pan to
    view.Apply(kScreenWidth);
    EXPECT_FLOAT_EQ(view.GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(view.GetOffsetX(), 0.0f);
    EXPECT_FLOAT_EQ(view.GetOffsetY(), 0.0f);
}

TEST(LevelView, PanningMoves1536PixelsASecondWithinTheScene) {
    hxCLevelView view;
    view.Reset(1366, 768, 683, 384);
    view.Update(1000, 1.0f, 0.0f, 0.0f, kScreenWidth, kScreenHeight); // zoom in as far as it goes
    view.Apply(kScreenWidth);
    ASSERT_GT(view.GetScale(), 1.0f);
    const float startLeft = view.GetLeft();
    view.Update(100, 0.0f, 1.0f, 0.0f, kScreenWidth, kScreenHeight); // "L" for 0.1 s
    view.Apply(kScreenWidth);
    // 153.6 is 1536 pixels a second times 0.1 s.
    EXPECT_NEAR(view.GetLeft() - startLeft, 153.6f, 0.01f);
    for (int frame = 0; frame < 100; ++frame) // far past the right edge
        view.Update(16, 0.0f, 1.0f, 0.0f, kScreenWidth, kScreenHeight);
    view.Apply(kScreenWidth);
    // 100 frames of 16 ms would carry the view about 2458 pixels, but its right edge stops at the
    // scene's width of 1366.
    EXPECT_NEAR(view.GetLeft() + view.GetWidth(), 1366.0f, 0.01f);
    // The offset is the left edge scaled and negated, so a scene x is drawn at (x - left) * scale.
    EXPECT_NEAR(view.GetOffsetX(), -view.GetLeft() * view.GetScale(), 0.01f);
}

TEST(LevelView, ZoomingKeepsTheViewCentredAndWithinScreenAndScene) {
    hxCLevelView view;
    view.Reset(1366, 768, 683, 384);
    view.Update(200, 1.0f, 0.0f, 0.0f, kScreenWidth, kScreenHeight);
    view.Apply(kScreenWidth);
    const float centre = view.GetLeft() + view.GetWidth() / 2.0f;
    EXPECT_NEAR(centre, 683.0f, 0.01f);
    EXPECT_LT(view.GetWidth(), 1366.0f);
    // Five seconds of zooming out overshoots, and the width clamps at the scene's 1366 and the
    // scale at 1.
    view.Update(5000, -1.0f, 0.0f, 0.0f, kScreenWidth, kScreenHeight); // zoom out past the whole picture
    view.Apply(kScreenWidth);
    EXPECT_FLOAT_EQ(view.GetWidth(), 1366.0f);
    EXPECT_FLOAT_EQ(view.GetScale(), 1.0f);
}
