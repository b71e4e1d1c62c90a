/*
 * Tests the string table: LoadText parses one file's text, LoadFromDataFolder reads the strings
 * folder, GetText and Has look keys up, and SetLanguageFolder lays a language subfolder over the
 * defaults. Problems are printed to standard output. Each test captures that output, either to
 * demand silence or to find a report naming the file and line.
 */
#include "engine/TStringTable.h"

#include <gtest/gtest.h>

#include "engine/TestFolders.h"

namespace {

TEST(TStringTable, ParsesKeysTextsAndEscapes) {
    RT50::TStringTable table;
    testing::internal::CaptureStdout();
    // Leading bytes before the first key, a CRLF ending, indented comments and a blank line must
    // all load without a report. In the lines entry, backslash-n becomes a line feed, and a
    // doubled backslash becomes one backslash, so the n after it stays literal. Backslash-t is
    // kept as typed.
    table.LoadText("\xEF\xBB\xBF"
                   "windowtitle = Fernwood\r\n"
                   "# a comment\n"
                   "   # an indented comment\n"
                   "\n"
                   "  spaced   =   text with  inner  blanks  \n"
                   "lines = one\\ntwo\\\\n\\t\n"
                   "equals = a = b\n"
                   "empty =\n"
                   "Case = upper\n",
                   "strings/a.txt");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(table.GetText("windowtitle"), "Fernwood");
    // Key and text are trimmed at both ends, but blanks inside the text stay.
    EXPECT_EQ(table.GetText("spaced"), "text with  inner  blanks");
    EXPECT_EQ(table.GetText("lines"), "one\ntwo\\n\\t");
    // Only the first equals sign splits key from text.
    EXPECT_EQ(table.GetText("equals"), "a = b");
    EXPECT_TRUE(table.Has("empty"));
    EXPECT_EQ(table.GetText("empty"), "");
    // Keys are case-sensitive.
    EXPECT_FALSE(table.Has("case"));
}

TEST(TStringTable, MalformedLinesAreReportedWithFileAndLine) {
    RT50::TStringTable table;
    testing::internal::CaptureStdout();
    table.LoadText("good = yes\nno equals sign here\n = no key\n", "strings/bad.txt");
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("strings/bad.txt:2: malformed line"), std::string::npos) << output;
    EXPECT_NE(output.find("strings/bad.txt:3: malformed line"), std::string::npos) << output;
    EXPECT_EQ(table.GetText("good"), "yes");
}

TEST(TStringTable, MissingKeyGivesTheMarkerReportedOnceUnlessQuiet) {
    RT50::TStringTable table;
    testing::internal::CaptureStdout();
    // A missing key yields the marker each time, but only the first lookup of that key is
    // reported.
    EXPECT_EQ(table.GetText("nothing"), "#####");
    EXPECT_EQ(table.GetText("nothing"), "#####");
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "string table: no text for key \"nothing\"\n");

    // Quiet mode silences even a key not looked up before.
    table.SetQuiet(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(table.GetText("other"), "#####");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(TStringTable, FilesAreReadInNameOrderAndTheFirstDefinitionWins) {
    TestFolders folders;
    // b.txt is written first, so getting "from a" shows that files are read in name order. The
    // second shared line inside a.txt also loses to the first.
    TestFolders::Write(folders.Data() / "strings/b.txt", "shared = from b\nonlyb = b\n");
    TestFolders::Write(folders.Data() / "strings/a.txt", "shared = from a\nshared = again a\n");
    // Only .txt files directly inside strings are read; other extensions and subfolders are left
    // out.
    TestFolders::Write(folders.Data() / "strings/notes.md", "ignored = yes\n");
    TestFolders::Write(folders.Data() / "strings/sub/c.txt", "nested = yes\n");
    RT50::TStringTable table;
    table.LoadFromDataFolder();
    EXPECT_EQ(table.GetText("shared"), "from a");
    EXPECT_EQ(table.GetText("onlyb"), "b");
    EXPECT_FALSE(table.Has("ignored"));
    EXPECT_FALSE(table.Has("nested"));
}

// Every definition keeps its file and line, a repeated one too; comments, blank and malformed lines have
// none. Choosing another language replaces the language's places.
TEST(TStringTable, KeyPlacesNameFileAndLineOfEveryDefinition) {
    TestFolders folders;
    TestFolders::Write(folders.Data() / "strings/a.txt", "\xEF\xBB\xBF"
                                                         "first = 1\n# note\n\nbroken\n  first = 2\n");
    TestFolders::Write(folders.Data() / "strings/b.txt", "second = 3\n");
    TestFolders::Write(folders.Data() / "strings/fr/a.txt", "\nfirst = un\n");
    TestFolders::Write(folders.Data() / "strings/de/a.txt", "second = drei\n");
    RT50::TStringTable table;
    testing::internal::CaptureStdout();
    table.LoadFromDataFolder();
    testing::internal::GetCapturedStdout();
    // Formats each place as "file:line key" so a whole list compares in one expectation.
    auto listed = [](const std::vector<RT50::TStringTable::KeyPlace>& places) {
        std::vector<std::string> lines;
        for (const RT50::TStringTable::KeyPlace& place : places)
            lines.push_back(place.file + ":" + std::to_string(place.line) + " " + place.key);
        return lines;
    };
    EXPECT_EQ(listed(table.GetKeyPlaces()),
              (std::vector<std::string>{"strings/a.txt:1 first", "strings/a.txt:5 first",
                                        "strings/b.txt:1 second"}));
    // The fr and de subfolders are not part of the default load.
    EXPECT_TRUE(table.GetLanguageKeyPlaces().empty());
    ASSERT_TRUE(table.SetLanguageFolder("fr"));
    EXPECT_EQ(listed(table.GetLanguageKeyPlaces()), (std::vector<std::string>{"strings/fr/a.txt:2 first"}));
    ASSERT_TRUE(table.SetLanguageFolder("de"));
    EXPECT_EQ(listed(table.GetLanguageKeyPlaces()), (std::vector<std::string>{"strings/de/a.txt:1 second"}));
}

// A language folder without table files, or a name that is not a plain folder name, leaves the default
// texts alone and is reported.
TEST(TStringTable, LanguageFolderMustHoldTablesAndStayInsideStrings) {
    TestFolders folders;
    TestFolders::Write(folders.Data() / "strings/ui.txt", "quit = Quit\n");
    TestFolders::Write(folders.Data() / "strings/fr/ui.txt", "quit = Quitter\n");
    TestFolders::Write(folders.Data() / "other/ui.txt", "quit = Elsewhere\n");
    RT50::TStringTable table;
    table.LoadFromDataFolder();
    ASSERT_TRUE(table.SetLanguageFolder("fr"));
    EXPECT_EQ(table.GetText("quit"), "Quitter");
    // de holds no tables, while ../other and fr/.. leave strings even though other/ui.txt exists.
    for (const char* folder : {"de", "../other", "fr/.."}) {
        testing::internal::CaptureStdout();
        // The first refusal comes right after fr was chosen. Even so, the texts fall back to the
        // defaults and the folder reads empty rather than staying at fr.
        EXPECT_FALSE(table.SetLanguageFolder(folder)) << folder;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(table.GetText("quit"), "Quit") << folder;
        EXPECT_EQ(table.GetLanguageFolder(), "") << folder;
    }
    testing::internal::CaptureStdout();
    table.SetLanguageFolder("de");
    // The report names the folder it looked for under strings.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("strings/de/"), std::string::npos);
}

} // namespace
