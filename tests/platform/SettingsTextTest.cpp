#include <gtest/gtest.h>

#include <string>

#include "platform/hxIColour.h"
#include "platform/hxSettingsText.h"

namespace {
hxCAttributeSet Parse(const std::string& text) {
    hxCAttributeSet settings;
    ParseSettingsText(settings, text.data(), text.size());
    return settings;
}
} // namespace

TEST(SettingsText, ReadsEntriesAndIgnoresCommentedOnes) {
    hxCAttributeSet settings =
        Parse("firstScene = scenes/garden/garden.txt,\n-- autoTest = loadLevels,\nlistCol = ffffffff,\n");
    EXPECT_EQ(settings.GetEntries().size(), 2u);
    EXPECT_EQ(settings.GetString("firstScene"), "scenes/garden/garden.txt");
    EXPECT_EQ(settings.GetString("listCol"), "ffffffff");
    EXPECT_FALSE(settings.Has("autoTest"));
    EXPECT_FALSE(settings.Has("--autoTest"));
}

TEST(SettingsText, EdgeCases) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"first Scene = x,", "firstScene", "x"},      // blanks inside keys are dropped
        {"a\t=\t4 ,", "a", "4 "},                     // unquoted values keep trailing blanks
        {"a = \"one, two\",", "a", "one, two"},       // quoted values may hold commas
        {"a = \"line\nbreak\",", "a", "line\nbreak"}, // and line breaks
        {"a = x,\r\nb = y,\r\n", "b", "y"},           // carriage-return line ends
        {"no equals here\na = 1,", "a", "1"},         // a line without '=' is ignored
        {"a = first,\na = second,", "a", "first"},    // the first definition wins
        {"a =\n  x,", "a", "x"},                      // the value may start on the next line
        {"a = \"q\",b = 2,", "", "2"},                // the byte after a quoted value's comma (b) is skipped
    };
    for (const Case& c : cases) {
        hxCAttributeSet settings = Parse(c.text);
        EXPECT_EQ(settings.GetString(c.key, "<absent>"), c.value) << "text: " << c.text;
    }
}

// Unfinished input: the parser stops at the end it is given. Each text lies in a longer buffer whose bytes
// after the end hold an entry that must never be read.
TEST(SettingsText, UnfinishedInputNeverReadsPastTheEnd) {
    struct Case {
        const char* text;
        size_t entries;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"a", 0, "a", "<absent>"},      // a key without "="
        {"a =", 1, "a", ""},            // no value at all
        {"a = \"open", 1, "a", "open"}, // an unterminated quoted value keeps what it has
        {"a = 1", 1, "a", "1"},         // a last entry without its comma
        {"=", 1, "", ""},               // an empty key
        {",", 0, ",", "<absent>"},
        {"\"", 0, "\"", "<absent>"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const std::string buffer = text + ",\nleak = past the end,\n";
        hxCAttributeSet settings;
        ParseSettingsText(settings, buffer.data(), text.size());
        EXPECT_EQ(settings.GetEntries().size(), c.entries) << "text: " << c.text;
        EXPECT_EQ(settings.GetString(c.key, "<absent>"), c.value) << "text: " << c.text;
        EXPECT_FALSE(settings.Has("leak")) << "text: " << c.text;
    }
}

TEST(SettingsText, IntegerValuesKeepTheirTrailingBlankAndStillRead) {
    hxCAttributeSet settings = Parse("n = 4 ,\nm = 12px,\nbad = many,");
    EXPECT_EQ(settings.GetInt("n", 0), 4);
    EXPECT_EQ(settings.GetInt("m", 0), 12);
    EXPECT_EQ(settings.GetInt("bad", 7), 0);
    EXPECT_EQ(settings.GetInt("missing", 7), 7);
}

TEST(SettingsText, ColoursAreRRGGBBAAWithTheDefaultForNonNumbers) {
    hxCAttributeSet settings = Parse("col = b0e0b0ff,\nbroken = zz,");
    auto colour = GetSettingColour(settings, "col", "ffffffff");
    EXPECT_FLOAT_EQ(colour->GetRed(), 0xB0 / 255.0f);
    EXPECT_FLOAT_EQ(colour->GetGreen(), 0xE0 / 255.0f);
    EXPECT_FLOAT_EQ(colour->GetBlue(), 0xB0 / 255.0f);
    EXPECT_FLOAT_EQ(colour->GetAlpha(), 1.0f);
    auto fallback = GetSettingColour(settings, "broken", "ffff00ff");
    EXPECT_FLOAT_EQ(fallback->GetBlue(), 0.0f);
    EXPECT_FLOAT_EQ(fallback->GetGreen(), 1.0f);
    auto absent = GetSettingColour(settings, "absent", "00000080");
    EXPECT_FLOAT_EQ(absent->GetAlpha(), 0x80 / 255.0f);
}

// A cut or overwritten parameter file keeps the entries before the damage and names the damaged line.
TEST(SettingsText, DamageIsFoundOnItsLine) {
    const std::string whole = "-- study\nGUI = gui/layouts/game/hogGUI.txt,\nmusic = audio/music/a.ogg,\n"
                              "ACT1NextLev = scenes/garden/garden.txt,\n";
    struct Case {
        std::string text;
        int line;           // 0: no damage
        const char* reason; // part of the message
    };
    const Case cases[] = {
        {whole, 0, ""},
        {"a = \"x, y\nz\",\n-- b = never closed\n", 0, ""}, // a quoted value may span lines
        {"# comment without an equals sign\na = 1,\n", 0, ""},
        {whole.substr(0, whole.size() / 2), 3, "has no closing comma"}, // cut inside "music"
        {"a = 1,\nb = \"open\n", 2, "never closed"},
        {"a = 1,\nb = 2,\nlongKe", 3, "without \"=\" and a value"}, // cut inside a key
        {"a = 1,\nb = x\nc = 2,\n", 3, "runs on to this line"},
        {"a = 1,\nb = 2\x01\x02\xff,\n", 2, "bytes that are no text"},
        {std::string("a = 1,\n\0\0\0b = 2,\n", 16), 2, "bytes that are no text"},
    };
    for (const Case& c : cases) {
        hxCAttributeSet settings;
        std::vector<hxSSettingsDamage> damage;
        ParseSettingsText(settings, c.text.data(), c.text.size(), &damage);
        if (c.line == 0) {
            EXPECT_TRUE(damage.empty()) << c.text << "\n" << damage.front().message;
            continue;
        }
        ASSERT_FALSE(damage.empty()) << c.text;
        EXPECT_EQ(damage.front().line, c.line) << c.text;
        EXPECT_NE(damage.front().message.find(c.reason), std::string::npos) << damage.front().message;
    }
    // What comes before the damage is still read.
    hxCAttributeSet settings;
    std::vector<hxSSettingsDamage> damage;
    const std::string cut = whole.substr(0, whole.size() / 2);
    ParseSettingsText(settings, cut.data(), cut.size(), &damage);
    EXPECT_EQ(settings.GetString("GUI"), "gui/layouts/game/hogGUI.txt");
}
