/*
 * Checks how engine paths map into a sandbox's data and user folders and what the file calls do
 * with them. Paths without a root, or with "assets/", go to the data folder, and "user:" paths go
 * to the user folder. Absolute paths, paths that climb out, and links whose target lies outside
 * their folder are refused by every call and logged. The tests also cover reading, writing and
 * deleting, recursive sorted enumeration, wildcard lookup in the user folder, and atomic writes
 * that leave the old file whole when they fail. Each test gets fresh folders from the fixture.
 */
#include "engine/TFile.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/TestFolders.h"

namespace {

class TFileTest : public testing::Test {
  protected:
    TestFolders folders;
};

// Backslashes become slashes, and "." and ".." steps that stay inside are folded away, as in
// "gui/x/../a.txt" giving data's gui/a.txt.
TEST_F(TFileTest, RootsResolveToTheirFolders) {
    struct Case {
        const char* path;
        std::string expected;
    } cases[] = {
        {"assets/gui/a.txt", (folders.Data() / "gui/a.txt").string()},
        {"gui/a.txt", (folders.Data() / "gui/a.txt").string()},
        {"user:globalValues.dat", (folders.User() / "globalValues.dat").string()},
        {"user:saves/./x.dat", (folders.User() / "saves/x.dat").string()},
        {"gui\\layouts\\a.txt", (folders.Data() / "gui/layouts/a.txt").string()},
        {"gui/x/../a.txt", (folders.Data() / "gui/a.txt").string()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RT50::ResolvePath(c.path), c.expected) << c.path;
}

// Every entry point must refuse each path and log "refused path": open for reading and writing,
// exists, delete, resolve (empty string) and atomic write. The secret file is checked unchanged at
// the end.
TEST_F(TFileTest, AbsoluteAndClimbingPathsAreRefusedAndNeverOpened) {
    TestFolders::Write(folders.root / "secret.txt", "secret");
    const char* refused[] = {"/etc/passwd",        "../secret.txt",      "assets/../secret.txt",
                             "user:../secret.txt", "user:/etc/passwd",   "a/../../secret.txt",
                             "..\\secret.txt",     "C:/Windows/win.ini", "assets//../../secret.txt"};
    for (const char* path : refused) {
        testing::internal::CaptureStdout();
        RT50::TFile file;
        EXPECT_FALSE(file.Open(path, RT50::TFile::Mode::Read)) << path;
        EXPECT_FALSE(file.Open(path, RT50::TFile::Mode::Write)) << path;
        EXPECT_FALSE(RT50::FileExists(path)) << path;
        EXPECT_FALSE(RT50::DeleteFile(path)) << path;
        EXPECT_EQ(RT50::ResolvePath(path), "") << path;
        std::string error;
        EXPECT_FALSE(RT50::WriteFileAtomic(path, "x", 1, false, error)) << path;
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find("refused path"), std::string::npos) << path;
    }
    EXPECT_EQ(TestFolders::Read(folders.root / "secret.txt"), "secret");
}

// "up" links to the sandbox root, so "up/data/inside.txt" lands back in the data folder and opens:
// only where a path finally leads decides, not each link on the way.
TEST_F(TFileTest, LinksLeadingOutsideTheirFolderAreRefused) {
    TestFolders::Write(folders.root / "secret.txt", "secret");
    TestFolders::Write(folders.Data() / "inside.txt", "inside");
    std::filesystem::create_directories(folders.Data() / "gui");
    std::filesystem::create_directories(folders.User());
    std::filesystem::create_symlink(folders.root / "secret.txt", folders.Data() / "gui/passwd.txt");
    std::filesystem::create_directory_symlink(folders.root, folders.Data() / "up");
    std::filesystem::create_symlink(folders.root / "secret.txt", folders.User() / "secret.dat");
    std::filesystem::create_symlink(folders.Data() / "inside.txt", folders.Data() / "gui/alias.txt");
    struct Case {
        const char* path;
        bool opens;
    } cases[] = {
        {"gui/passwd.txt", false},  {"up/secret.txt", false},
        {"user:secret.dat", false}, {"up/data/inside.txt", true}, // back inside the data folder
        {"gui/alias.txt", true},                                  // a link that stays inside is followed
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        RT50::TFile file;
        EXPECT_EQ(file.Open(c.path, RT50::TFile::Mode::Read), c.opens) << c.path;
        EXPECT_EQ(RT50::ResolvePath(c.path).empty(), !c.opens) << c.path;
        std::string output = testing::internal::GetCapturedStdout();
        // A refused link is logged with the path as given and the reason.
        if (!c.opens) {
            EXPECT_NE(output.find(std::string("file: refused path \"") + c.path +
                                  "\": a link leads outside its folder"),
                      std::string::npos)
                << output;
        }
    }
}

TEST_F(TFileTest, ReadsWritesAndDeletes) {
    TestFolders::Write(folders.Data() / "scenes/a.txt", "hello");
    RT50::TFile file;
    ASSERT_TRUE(file.Open("assets/scenes/a.txt", RT50::TFile::Mode::Read));
    EXPECT_EQ(file.GetSize(), 5);
    char buffer[8] = {};
    // Read returns the 5 bytes it got, not the 8 asked for; the zeroed buffer ends the string for
    // STREQ.
    EXPECT_EQ(file.Read(buffer, 8), 5);
    EXPECT_STREQ(buffer, "hello");
    file.Close();
    EXPECT_FALSE(file.IsOpen());

    // The user folder and its sub-folders are made when a file is written there.
    ASSERT_TRUE(file.Open("user:saves/b.dat", RT50::TFile::Mode::Write));
    EXPECT_TRUE(file.Write("abc", 3));
    file.Close();
    EXPECT_EQ(TestFolders::Read(folders.User() / "saves/b.dat"), "abc");
    EXPECT_TRUE(RT50::FileExists("user:saves/b.dat"));
    // Without "user:" the same name resolves into the data folder, where it does not exist.
    EXPECT_FALSE(RT50::FileExists("saves/b.dat"));
    EXPECT_TRUE(RT50::DeleteFile("user:saves/b.dat"));
    EXPECT_FALSE(RT50::FileExists("user:saves/b.dat"));
    // Deleting a file that is already gone returns false.
    EXPECT_FALSE(RT50::DeleteFile("user:saves/b.dat"));
    // A folder is not a file.
    EXPECT_FALSE(RT50::FileExists("scenes"));
    EXPECT_FALSE(file.Open("scenes", RT50::TFile::Mode::Read));
}

TEST_F(TFileTest, EnumerationIsRecursiveSortedAndKeepsTheFolderPrefix) {
    for (const char* name : {"scenes/b/2.txt", "scenes/a.txt", "scenes/b/1.txt", "scenes/B.txt", "other.txt"})
        TestFolders::Write(folders.Data() / name, "x");
    // Sorting is by byte value, so "B.txt" comes before "a.txt", and the files of sub-folders are
    // included.
    std::vector<std::string> expected = {"scenes/B.txt", "scenes/a.txt", "scenes/b/1.txt", "scenes/b/2.txt"};
    EXPECT_EQ(RT50::EnumerateFiles("scenes"), expected);
    EXPECT_EQ(RT50::EnumerateFiles("scenes/"), expected);
    // The "assets/" prefix given is kept in the returned names.
    EXPECT_EQ(RT50::EnumerateFiles("assets/scenes").front(), "assets/scenes/B.txt");
    EXPECT_TRUE(RT50::EnumerateFiles("missing").empty());
    testing::internal::CaptureStdout();
    // ".." is refused and logged, so the result is empty; stdout is captured to hold the log.
    EXPECT_TRUE(RT50::EnumerateFiles("..").empty());
    testing::internal::GetCapturedStdout();
}

TEST_F(TFileTest, FindUserFileMatchesWildcards) {
    TestFolders::Write(folders.User() / "user02.dat", "x");
    TestFolders::Write(folders.User() / "user01.dat", "x");
    TestFolders::Write(folders.User() / "globalValues.dat", "x");
    // user02 was written first, yet user01 comes back: the first match in sorted order, with
    // "user:" added; the pattern may carry "user:" or not, and no match gives "".
    EXPECT_EQ(RT50::FindUserFile("user*.dat"), "user:user01.dat");
    EXPECT_EQ(RT50::FindUserFile("user:user0?.dat"), "user:user01.dat");
    EXPECT_EQ(RT50::FindUserFile("globalValues.dat"), "user:globalValues.dat");
    EXPECT_EQ(RT50::FindUserFile("nothing*"), "");
}

TEST_F(TFileTest, AtomicWriteReplacesTheWholeFile) {
    std::string error;
    ASSERT_TRUE(RT50::WriteFileAtomic("user:p/user01.dat", "first version", 13, true, error)) << error;
    ASSERT_TRUE(RT50::WriteFileAtomic("user:p/user01.dat", "second", 6, false, error)) << error;
    // The shorter second write leaves no tail of the first ("first version" becomes "second", not
    // "secondversion").
    EXPECT_EQ(TestFolders::Read(folders.User() / "p/user01.dat"), "second");
    // No temporary file is left behind.
    EXPECT_EQ(RT50::EnumerateFiles("user:p"), std::vector<std::string>{"user:p/user01.dat"});
}

TEST_F(TFileTest, FailedAtomicWriteLeavesTheOldFileAndSaysWhy) {
    std::string error;
    ASSERT_TRUE(RT50::WriteFileAtomic("user:a.dat", "old", 3, false, error));
    // A file-size limit makes the write fail part-way, whoever runs the test.
    struct rlimit oldLimit {};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    struct rlimit smallLimit = oldLimit;
    smallLimit.rlim_cur = 16;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &smallLimit);
    std::string big(1000, 'n');
    bool written = RT50::WriteFileAtomic("user:a.dat", big.data(), 1000, true, error);
    // The limit and the handler are put back before the checks, so reading the file and listing
    // the folder run without the limit.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // The old content survives and the folder holds only a.dat, so no partial file is left beside
    // it.
    EXPECT_EQ(TestFolders::Read(folders.User() / "a.dat"), "old");
    EXPECT_EQ(RT50::EnumerateFiles("user:"), std::vector<std::string>{"user:a.dat"});
}

} // namespace
