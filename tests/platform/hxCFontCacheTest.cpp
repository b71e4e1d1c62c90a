/*
 * Tests for font caching and for colours read from text. Fonts are shared when both name and size
 * match. A requested name has its last extension replaced by .mvec, or gains .mvec when it has
 * none. The size is stored as int16_t. Eight hex digits become red, green, blue and alpha as
 * fractions of 255.
 */
#include "platform/hxCFontCache.h"

#include <gtest/gtest.h>

#include "platform/hxCColourRT.h"

namespace {

TEST(hxCFontCache, FontsAreSharedByNameAndSize) {
    hxCFontCache cache;
    auto font = cache.GetFont("fonts/HOGList.ttf", 20);
    EXPECT_EQ(cache.GetFont("fonts/HOGList.ttf", 20), font);
    // Only the size differs, yet this is a separate entry, which is why the count below is 2.
    EXPECT_NE(cache.GetFont("fonts/HOGList.ttf", 21), font);
    EXPECT_EQ(cache.GetCount(), 2u);
    EXPECT_EQ(font->GetName(), "fonts/HOGList.mvec");
    EXPECT_EQ(font->GetSize(), 20);
}

TEST(hxCFontRT, NameTakesTheMvecExtension) {
    struct Case {
        const char* requested;
        const char* file;
    } cases[] = {{"fonts/HOGList.ttf", "fonts/HOGList.mvec"},
                 {"fonts/a.b.ttf", "fonts/a.b.mvec"},
                 {"fonts/plain", "fonts/plain.mvec"},
                 {"fonts.dir/plain", "fonts.dir/plain.mvec"}};
    // Only a dot in the final path part counts as an extension: 'a.b.ttf' keeps 'a.b', and the dot
    // in the folder 'fonts.dir' is left alone.
    for (const Case& c : cases)
        EXPECT_EQ(hxCFontRT(c.requested, 12).GetName(), c.file);
    // 70000 does not fit in int16_t, so the stored size wraps to 70000 - 65536 = 4464 instead of
    // being clamped.
    EXPECT_EQ(hxCFontRT("x.ttf", 70000).GetSize(), static_cast<int16_t>(70000));
}

TEST(hxCColourRT, ColoursFromText) {
    struct Case {
        const char* text;
        float red, green, blue, alpha;
    } cases[] = {{"ffffffff", 1, 1, 1, 1},
                 {"ffff00ff", 1, 1, 0, 1},
                 {"b0e0b0ff", 0xB0 / 255.0f, 0xE0 / 255.0f, 0xB0 / 255.0f, 1},
                 {"00000080", 0, 0, 0, 0x80 / 255.0f}};
    // Each pair of hex digits is one channel over 255, in the order red, green, blue, alpha. For
    // example, the last pair of 00000080 is 0x80 = 128, giving alpha 128/255, about 0.502.
    for (const Case& c : cases) {
        auto colour = ColourFromText(c.text);
        // ASSERT leaves the whole test on a failed parse, so the accessors below never dereference
        // an empty result.
        ASSERT_TRUE(colour) << c.text;
        EXPECT_FLOAT_EQ(colour->GetRed(), c.red) << c.text;
        EXPECT_FLOAT_EQ(colour->GetGreen(), c.green) << c.text;
        EXPECT_FLOAT_EQ(colour->GetBlue(), c.blue) << c.text;
        EXPECT_FLOAT_EQ(colour->GetAlpha(), c.alpha) << c.text;
    }
}

} // namespace
