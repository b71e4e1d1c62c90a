/*
 * Runs the gallery layout twice with the same options, once plain and once with an input script,
 * and compares the two screenshots at the same two radio-button points. Green must move from the
 * first point to the second.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace fernwood_test;

namespace {
// The value is read as 0xRRGGBB, and green must beat both red and blue by more than 40; for
// example, 0x30A040 has green 160 against red 48 and blue 64, so it counts.
bool IsGreen(uint32_t rgb) {
    const uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return green > red + 40 && green > blue + 40;
}
} // namespace

// The gallery shows every element type; a scripted click on the second radio button moves the group's
// selection there, which the screenshot shows as the green dot moving.
TEST(LayoutGallery, ScriptedClickSelectsTheSecondRadioButton) {
    ScratchFolder scratch("fernwood-gallery");
    const auto before = scratch.Path() / "before.png";
    const auto after = scratch.Path() / "after.png";
    // Both runs share these options, so the input script is the only difference between the two
    // screenshots.
    const std::vector<std::string> common = {"--layout",     "gui/layouts/test/gallery.txt",
                                             "--fixed-step", "16",
                                             "--frames",     "40",
                                             "--user-dir",   (scratch.Path() / "user").string(),
                                             "--data-dir",   DataFolder().string()};
    std::vector<std::string> plain = common;
    plain.insert(plain.end(), {"--screenshot", before.string()});
    std::vector<std::string> clicked = common;
    clicked.insert(clicked.end(),
                   {"--screenshot", after.string(), "--input-script",
                    std::string(FERNWOOD_SOURCE_DIR) + "/tests/fixtures/scripts/gallery_second_radio.txt"});
    GameRun first = RunGame(plain);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    GameRun second = RunGame(clicked);
    ASSERT_EQ(second.exitCode, 0) << second.output;

    // The colour checks only mean something if these points fall inside each radio button's dot in
    // the gallery layout.
    const int firstRadioX = 622, secondRadioX = 882, radioY = 533;
    uint32_t pixel = 0;
    ASSERT_TRUE(ReadPngPixel(before, firstRadioX, radioY, pixel));
    EXPECT_TRUE(IsGreen(pixel));
    ASSERT_TRUE(ReadPngPixel(before, secondRadioX, radioY, pixel));
    EXPECT_FALSE(IsGreen(pixel));
    ASSERT_TRUE(ReadPngPixel(after, firstRadioX, radioY, pixel));
    EXPECT_FALSE(IsGreen(pixel));
    ASSERT_TRUE(ReadPngPixel(after, secondRadioX, radioY, pixel));
    EXPECT_TRUE(IsGreen(pixel));
}
