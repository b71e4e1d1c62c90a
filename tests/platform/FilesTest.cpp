/*
 * Tests the file layer over two roots, a data folder and a user folder. It covers opening and
 * reading files in either root, the user-file helpers, refusal of paths that leave a root, and
 * folder listing. It also covers the string table's languages and asset suffix, and the error
 * reports for short reads and for files too large for int sizes. Most tests use FileRoots, which
 * points both roots into a scratch folder and puts the previous roots back afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TestSupport.h"
#include "engine/TFile.h"
#include "engine/TStringTable.h"
#include "engine/TestFolders.h"
#include "platform/hxCFileListRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCStringTableRT.h"

using namespace fernwood_test;

namespace {
// Points the engine's two roots at scratch folders for the length of a test.
class FileRoots : public ::testing::Test {
  protected:
    // The current roots are saved before being replaced, so TearDown can restore them for later
    // tests in the same process.
    void SetUp() override {
        savedData = RT50::GetDataFolder();
        savedUser = RT50::GetUserFolder();
        RT50::SetDataFolder((scratch.Path() / "data").string());
        RT50::SetUserFolder((scratch.Path() / "user").string());
    }
    void TearDown() override {
        RT50::SetDataFolder(savedData);
        RT50::SetUserFolder(savedUser);
    }
    ScratchFolder scratch;
    std::string savedData, savedUser;
};
} // namespace

TEST_F(FileRoots, OpenResolvesInTheDataFolderOrTheUserFolder) {
    scratch.Write("data/scenes/a.txt", "data");
    scratch.Write("user/scenes/a.txt", "user");
    // Without UseUserFolder the relative path resolves in the data folder; the same path after
    // UseUserFolder reads the user copy.
    auto dataFile = NewFile();
    ASSERT_TRUE(dataFile->Open("scenes/a.txt", "rb"));
    EXPECT_EQ(dataFile->ReadText(), "data");
    auto userFile = NewFile();
    userFile->UseUserFolder();
    ASSERT_TRUE(userFile->Open("scenes/a.txt", "rb"));
    EXPECT_EQ(userFile->ReadText(), "user");
}

TEST_F(FileRoots, ReadTextStopsAtAZeroByte) {
    scratch.Write("data/z.txt", std::string("before\0after", 12));
    auto file = NewFile();
    ASSERT_TRUE(file->Open("z.txt", "rb"));
    // GetSize counts all 12 bytes, the zero included, while ReadText ends at the zero, after
    // "before".
    EXPECT_EQ(file->GetSize(), 12);
    EXPECT_EQ(file->ReadText(), "before");
}

TEST_F(FileRoots, UserFilesRoundTripAndAMissingOneAllocatesNothing) {
    const char text[] = "saved";
    ASSERT_TRUE(WriteUserFile("profile.dat", text, 5));
    // The second FileExists argument picks the root: true finds the file just written to the user
    // folder, false looks in the data folder, where there is none.
    EXPECT_TRUE(FileExists("profile.dat", true));
    EXPECT_FALSE(FileExists("profile.dat", false));
    int size = -1;
    char* buffer = nullptr;
    ASSERT_TRUE(ReadUserFile("profile.dat", size, buffer));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(size)), "saved");
    // ReadUserFile hands back a buffer that the caller frees with delete[].
    delete[] buffer;
    EXPECT_EQ(FindUserFile("profile.dat"), "profile.dat");
    EXPECT_TRUE(DeleteUserFile("profile.dat"));

    size = -1;
    buffer = nullptr;
    // Size and buffer were reset just above, so the checks below show that a failed read leaves
    // both outputs untouched.
    EXPECT_FALSE(ReadUserFile("missing.dat", size, buffer));
    EXPECT_EQ(size, -1);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(FindUserFile("missing.dat"), "");
}

TEST_F(FileRoots, PathsThatEscapeTheirRootAreRefused) {
    scratch.Write("secret.txt", "outside");
    // A parent step, one that climbs past the root inside a path, and an absolute path are each
    // refused for reading, writing and existence checks.
    for (const char* path : {"../secret.txt", "a/../../secret.txt", "/etc/passwd"}) {
        auto dataFile = NewFile();
        EXPECT_FALSE(dataFile->Open(path, "rb")) << path;
        auto userFile = NewFile();
        userFile->UseUserFolder();
        EXPECT_FALSE(userFile->Open(path, "wb")) << path;
        EXPECT_FALSE(FileExists(path, true)) << path;
    }
    // secret.txt still reads "outside", so the refused "wb" open neither created nor truncated it.
    EXPECT_EQ(ReadWholeFile(scratch.Path() / "secret.txt"), "outside");
}

TEST_F(FileRoots, FileListRecordsAFolderOnceAndOnlyFilesDirectlyInIt) {
    scratch.Write("data/scenes/a/a.txt", "");
    scratch.Write("data/scenes/a/a.lua", "");
    hxCFileListRT list;
    // Non-recursive with an empty extension: only the folder a directly under scenes appears,
    // once, and not the two files inside it.
    list.BuildList("scenes", "", false);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].directory, "scenes");
    EXPECT_EQ(list.entries[0].name, "a");
    EXPECT_TRUE(list.entries[0].isFolder);

    hxCFileListRT recursive;
    // Recursive with ".txt": two entries, the second being a.txt with its folder path scenes/a.
    recursive.BuildList("scenes", ".txt", true);
    ASSERT_EQ(recursive.entries.size(), 2u);
    EXPECT_EQ(recursive.entries[1].directory, "scenes/a");
    EXPECT_EQ(recursive.entries[1].name, "a.txt");
}

TEST(StringTable, MissingKeyGivesTheMarker) {
    RT50::TStringTable engineTable;
    engineTable.LoadText("windowtitle = Fernwood\n", "test.txt");
    hxCStringTableRT table(engineTable);
    EXPECT_EQ(table.GetString("windowtitle"), "Fernwood");
    // A missing key gives the "#####" marker, and with no language set GetAssetSuffix returns
    // false and leaves its argument as it was.
    EXPECT_EQ(table.GetString("nosuchkey"), "#####");
    std::string suffix = "unchanged";
    EXPECT_FALSE(table.GetAssetSuffix(suffix));
    EXPECT_EQ(suffix, "unchanged");
}

// Index 0 is English (the default texts, no asset suffix), 1 French (its own texts first, the default text
// for a key it lacks, the suffix "_fr"); an unknown index changes nothing.
TEST(StringTable, LanguagesSwitchTextsAndAssetSuffix) {
    TestFolders folders;
    TestFolders::Write(folders.Data() / "strings/ui.txt",
                       "options = Options\nquit = Quit\nonlyenglish = Yes\n");
    TestFolders::Write(folders.Data() / "strings/fr/ui.txt", "options = Options FR\nquit = Quitter\n");
    RT50::TStringTable engineTable;
    engineTable.LoadFromDataFolder();
    hxCStringTableRT table(engineTable);
    struct Row {
        int language;
        bool accepted;
        const char* quit;
        const char* suffix; // empty: none
    };
    // Rows run in order: 2 and -1 are refused and leave French in force, so they still expect
    // Quitter and _fr; 0 then returns to English.
    const Row rows[] = {
        {1, true, "Quitter", "_fr"},
        {2, false, "Quitter", "_fr"},
        {-1, false, "Quitter", "_fr"},
        {0, true, "Quit", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(table.SetLanguage(row.language), row.accepted) << row.language;
        EXPECT_EQ(table.GetString("quit"), row.quit) << row.language;
        // onlyenglish exists only in the default texts, so every language falls back to "Yes".
        EXPECT_EQ(table.GetString("onlyenglish"), "Yes") << row.language;
        std::string suffix;
        EXPECT_EQ(table.GetAssetSuffix(suffix), row.suffix[0] != 0) << row.language;
        EXPECT_EQ(suffix, row.suffix) << row.language;
    }
}

// A file that shrinks between its size being taken and its bytes being read, and one too large for the int
// sizes of the file interface, are errors with a line naming the file, never garbage or a wrapped size.
TEST_F(FileRoots, ShortReadsAndFilesAbove2GiBAreErrors) {
    // Larger than the stream's buffer, so the bytes are really read after the file shrank.
    const auto shrinking = scratch.Write("user/short.dat", std::string(1 << 20, 'x'));
    hxCFileRT file;
    file.UseUserFolder();
    ASSERT_TRUE(file.Open("short.dat", "rb"));
    // The file is cut to 10 bytes after Open, while its size was 1048576 (1 << 20), so ReadAll
    // fails with both numbers in its error and leaves contents empty.
    std::filesystem::resize_file(shrinking, 10);
    std::string contents, error;
    EXPECT_FALSE(file.ReadAll(contents, error));
    EXPECT_NE(error.find("only 10 of its 1048576 bytes"), std::string::npos) << error;
    EXPECT_TRUE(contents.empty());

    const auto huge = scratch.Write("user/huge.dat", "");
    // 3 << 30 is 3221225472 bytes, above the 2147483647 an int can hold; ReadUserFile prints the
    // size and leaves size and buffer untouched.
    std::filesystem::resize_file(huge, 3ull << 30); // sparse: takes no room on the disk
    int size = -1;
    char* buffer = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadUserFile("huge.dat", size, buffer));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(size, -1);
    EXPECT_NE(output.find("huge.dat: the file is 3221225472 bytes, more than the 2 GiB"), std::string::npos)
        << output;
    auto viaInterface = NewFile();
    viaInterface->UseUserFolder();
    ASSERT_TRUE(viaInterface->Open("huge.dat", "rb"));
    // Through the file interface the open succeeds, but GetSize reports 0 and prints a line naming
    // the file.
    testing::internal::CaptureStdout();
    EXPECT_EQ(viaInterface->GetSize(), 0); // never a negative, wrapped size
    EXPECT_NE(testing::internal::GetCapturedStdout().find("huge.dat"), std::string::npos);
}
