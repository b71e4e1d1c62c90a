/*
 * Tests hxCSaveText, which is written at the back and read from the front, one value per line; a
 * pair is two integers split by a comma. Reading past the end yields empty or zero values and sets
 * an overrun flag instead of failing.
 */
#include "entity/hxCSaveText.h"

#include <gtest/gtest.h>

TEST(SaveText, WritesEveryValueAsOneLine) {
    hxCSaveText text;
    text.WritePair(-3, 12);
    text.WriteBool(true);
    text.WriteBool(false);
    text.WriteLine("a string, with a comma");
    text.WriteUnsigned(4294967295u);
    text.WriteInt(-7);
    EXPECT_EQ(text.GetText(), "-3,12\n1\n0\na string, with a comma\n4294967295\n-7\n");
}

TEST(SaveText, ReadingTakesFromTheFrontInWriteOrder) {
    hxCSaveText text("-3,12\n1\n0\na string, with a comma\n4294967295\nstrEnd\n");
    // ReadInt with a comma stops at the comma, so a pair reads back as two calls.
    EXPECT_EQ(text.ReadInt(','), -3);
    EXPECT_EQ(text.ReadInt(), 12);
    EXPECT_TRUE(text.ReadBool());
    EXPECT_FALSE(text.ReadBool());
    EXPECT_EQ(text.TakeLine(), "a string, with a comma");
    EXPECT_EQ(text.ReadUnsigned(), 4294967295u);
    EXPECT_EQ(text.TakeLine(), "strEnd");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(text.WasOverrun());
}

TEST(SaveText, ABooleanIsTrueOnlyWhenItsIntegerIsOne) {
    const struct {
        const char* line;
        bool expected;
    } cases[] = {{"1\n", true},  {"0\n", false},   {"2\n", false},
                 {"01\n", true}, {"1abc\n", true}, {"yes\n", false}};
    // 01 and 1abc both parse to 1 and so are true; 2 and yes are false.
    for (const auto& c : cases) {
        hxCSaveText text(c.line);
        EXPECT_EQ(text.ReadBool(), c.expected) << c.line;
    }
}

TEST(SaveText, IntegersTakeASignAndTheLeadingDigits) {
    const struct {
        const char* text;
        int32_t expected;
        bool isNumber;
    } cases[] = {{"42", 42, true},
                 {"-17px", -17, true},
                 {"+5", 5, true},
                 {"abc", 0, false},
                 {"", 0, false},
                 {"-", 0, false},
                 {" 8", 8, true},
                 {"99999999999", INT32_MAX, true},
                 {"-99999999999", INT32_MIN, true}};
    // ParseInt skips leading blanks, takes an optional sign and then the leading digits. It clamps
    // overflow to the int32 limits, and reports no number when no digit follows.
    for (const auto& c : cases) {
        bool isNumber = false;
        EXPECT_EQ(hxCSaveText::ParseInt(c.text, &isNumber), c.expected) << c.text;
        EXPECT_EQ(isNumber, c.isNumber) << c.text;
    }
    EXPECT_EQ(hxCSaveText::ParseUnsigned("3058206112"), 3058206112u);
    EXPECT_EQ(hxCSaveText::ParseUnsigned("x"), 0u);
    // A minus sign gives 0 for an unsigned value.
    EXPECT_EQ(hxCSaveText::ParseUnsigned("-5"), 0u);
}

TEST(SaveText, AReadPastTheEndGivesNothingAndMarksTheTextOverrun) {
    hxCSaveText text("7");
    EXPECT_EQ(text.ReadInt(), 7); // the last value may lack its line feed
    EXPECT_FALSE(text.WasOverrun());
    // The first read with nothing left returns empty and sets the overrun flag.
    EXPECT_EQ(text.TakeLine(), "");
    EXPECT_TRUE(text.WasOverrun());
    EXPECT_EQ(text.ReadInt(), 0);
}

TEST(SaveText, ARecordRunsToItsTerminatorOrTheEnd) {
    hxCSaveText text("a\nb\n*ENT*\nc\n");
    // The terminator is consumed but not returned, and the last record without one runs to the
    // end.
    EXPECT_EQ(text.TakeRecord("*ENT*\n"), "a\nb\n");
    EXPECT_EQ(text.TakeRecord("*ENT*\n"), "c\n");
    EXPECT_TRUE(text.IsEmpty());
}
