#include <gtest/gtest.h>

#include "engine/TDisplay.h"

// The view fills the drawable area by one factor, centred; the bars take the rest.
TEST(Letterbox, ScalesByOneFactorAndCentres) {
    struct Case {
        int drawableWidth, drawableHeight, viewWidth, viewHeight;
        RT50::TLetterbox expected;
    };
    const Case cases[] = {
        {1366, 768, 1366, 768, {0, 0, 1366, 768}},    // the window has the view's size
        {1600, 900, 1366, 768, {0, 0, 1600, 899}},    // a larger desktop of nearly the same shape
        {1280, 1024, 1366, 768, {0, 152, 1280, 719}}, // a squarer screen: bars above and below
        {1366, 768, 1024, 768, {171, 0, 1024, 768}},  // 4:3 in a wide window: bars left and right
        {800, 300, 1366, 768, {133, 0, 533, 300}},    // a wide, low window
        {0, 0, 1366, 768, {0, 0, 0, 0}},              // nothing to draw into
    };
    for (const Case& c : cases) {
        const RT50::TLetterbox box =
            RT50::ComputeLetterbox(c.drawableWidth, c.drawableHeight, c.viewWidth, c.viewHeight);
        EXPECT_EQ(box.x, c.expected.x) << c.drawableWidth << "x" << c.drawableHeight;
        EXPECT_EQ(box.y, c.expected.y) << c.drawableWidth << "x" << c.drawableHeight;
        EXPECT_EQ(box.width, c.expected.width) << c.drawableWidth << "x" << c.drawableHeight;
        EXPECT_EQ(box.height, c.expected.height) << c.drawableWidth << "x" << c.drawableHeight;
    }
}
