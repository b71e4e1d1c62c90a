/*
 * Tests of the profile manager: the player list kept in globalValues.dat, each player's own file
 * named user plus two hex digits, and how damaged, tampered, failed and interrupted saves are
 * handled. A manager loads everything in its constructor and writes what changed when it is
 * destroyed. Many tests therefore scope one manager and then build a second to see what a restart
 * finds. Damage found at load stays pending, and nothing is written until three things have
 * happened: CheckSaveCorrupt has shown the message through the SaveCorruptNotice, the player has
 * closed it, and the files have been moved into a backup folder. Failed writes are reported once
 * through the SaveFailedNotice and kept for a later try.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <vector>

#include "ProfileTestFolder.h"
#include "platform/hxCFileRT.h"
#include "profile/hxCProfileManager.h"

namespace {
// The front end's damaged-save message, recorded.
struct NoticeProbe {
    std::vector<std::string> shown; // text keys shown
    bool open = false;              // the message window is still open

    // The first function records the text key and marks the window open; the second tells the
    // manager whether it is still open. Clearing open stands for the player closing the window.
    hxCProfileManager::SaveCorruptNotice Notice() {
        return {[this](const std::string& key) {
                    shown.push_back(key);
                    open = true;
                },
                [this] { return open; }};
    }
};

// Profile names in slot order.
std::vector<std::string> Names(const hxCProfileManager& manager) {
    std::vector<std::string> names;
    for (int i = 0; i < manager.GetProfileCount(); ++i)
        names.push_back(manager.GetProfileName(i));
    return names;
}

// The current player's file name with its .dat, or an empty string when no player is selected.
std::string CurrentPlayerFile(const hxCProfileManager& manager) {
    const hxCDataFile* file = manager.GetUserSettings()->GetPlayerFile();
    return file ? file->GetName() : std::string();
}
} // namespace

class ProfileManagerTest : public ProfileTestFolder {
  protected:
    // Creates players one after another, as the new-player menu would.
    void CreatePlayers(hxCProfileManager& manager, std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(manager.CreateProfile(name, true)) << name;
    }
};

// A manager over an empty user folder finds no players, no selection and no damage.
TEST_F(ProfileManagerTest, FirstRunHasNoPlayers) {
    hxCProfileManager manager;
    EXPECT_FALSE(manager.IsSaveCorrupt());
    EXPECT_EQ(manager.GetProfileCount(), 0);
    EXPECT_EQ(manager.GetLastProfile(), -1);
    EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile(), nullptr);
    EXPECT_FALSE(manager.HasGameInProgress());
    EXPECT_FALSE(manager.CheckSaveCorrupt());
}

TEST_F(ProfileManagerTest, CreatedPlayersSurviveARestart) {
    {
        hxCProfileManager manager;
        CreatePlayers(manager, {"Ann", "Bob"});
        EXPECT_EQ(Names(manager), (std::vector<std::string>{"Ann", "Bob"}));
        EXPECT_EQ(manager.GetProfileFile(1), "user01");
        EXPECT_EQ(manager.GetLastProfile(), 1);
        // The new player is selected at once, and its file takes the lowest free name, which is
        // user01 for the second player.
        hxCDataFile* bob = manager.GetUserSettings()->GetPlayerFile();
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->GetName(), "user01.dat");
        EXPECT_FALSE(bob->IsDirty()); // the create job saved it
        manager.GetUserSettings()->SetCurrentLocation("scenes/hall/hall.lua");
        // Set on the file directly, so the change exists only in memory until the manager's
        // destructor saves it.
        bob->SetValue("currentLocation", "scenes/hall/hall.lua");
    } // shutdown writes what changed
    hxCProfileManager restarted;
    EXPECT_EQ(Names(restarted), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(restarted.GetLastProfile(), 1);
    EXPECT_EQ(CurrentPlayerFile(restarted), "user01.dat");
    // The restarted manager selects the last player again and, with the stored currentLocation,
    // counts the game as in progress. casualMode is 1 because CreatePlayers passes true.
    EXPECT_TRUE(restarted.HasGameInProgress());
    EXPECT_EQ(restarted.GetUserSettings()->GetPlayerFile()->GetInt("casualMode"), 1);
}

// Two players must never look alike on the slot buttons: a name is kept without blanks at either end, and
// a name equal to another's but for the case of its letters is refused.
TEST_F(ProfileManagerTest, NameClashIgnoresCaseAndBlanksAtTheEnds) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "\xC3\x89lodie"}); // Élodie
    const std::string globalBefore = ReadRaw(userFolder / "globalValues.dat");
    // Every refused name must leave globalValues.dat byte for byte as it was. This includes one
    // made only of blanks, which trims to nothing. The comparison also ignores case beyond ASCII,
    // as the lower- and upper-case forms of the second name show.
    for (const char* taken :
         {"Ann", "ann", "ANN", "Ann ", " Ann", "\tann\t", "\xC3\xA9lodie", "\xC3\xA9LODIE", "   "}) {
        EXPECT_FALSE(manager.CreateProfile(taken, false)) << taken;
        EXPECT_EQ(ReadRaw(userFolder / "globalValues.dat"), globalBefore) << taken;
    }
    EXPECT_EQ(manager.GetProfileCount(), 2);
    // Names that only look close are different players; the name is stored trimmed.
    EXPECT_TRUE(manager.CreateProfile(" Anne ", false));
    EXPECT_TRUE(manager.CreateProfile("\xC3\x88lodie", false)); // Èlodie
    // Names are stored trimmed, so " Anne " is kept as Anne.
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"Ann", "\xC3\x89lodie", "Anne", "\xC3\x88lodie"}));
}

TEST_F(ProfileManagerTest, DeletingMovesLaterPlayersUpAndSelectsANeighbour) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "Bob", "Cy"});
    // Selecting index 1 makes the deletes below start from the middle slot.
    manager.SelectProfile(1, false, true);
    ASSERT_EQ(CurrentPlayerFile(manager), "user01.dat");

    // Cy moves up to index 1, keeps user02 and becomes the selected player. Bob's user01.dat is
    // deleted from disk.
    manager.DeleteCurrentProfile(); // Bob
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"Ann", "Cy"}));
    EXPECT_EQ(manager.GetProfileFile(1), "user02");
    EXPECT_EQ(manager.GetLastProfile(), 1);
    EXPECT_EQ(CurrentPlayerFile(manager), "user02.dat");
    EXPECT_FALSE(UserFileExists("user01.dat"));

    manager.DeleteCurrentProfile(); // Cy: index 1 is no longer below the count, so Ann
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(manager.GetLastProfile(), 0);
    EXPECT_EQ(CurrentPlayerFile(manager), "user00.dat");

    manager.DeleteCurrentProfile(); // the last player
    EXPECT_EQ(manager.GetProfileCount(), 0);
    EXPECT_EQ(manager.GetLastProfile(), -1);
    EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile(), nullptr);
    // With every player gone, only the global values file remains.
    EXPECT_EQ(ListUserFiles(), std::vector<std::string>{"globalValues.dat"});

    hxCProfileManager restarted;
    EXPECT_EQ(restarted.GetProfileCount(), 0);
    EXPECT_FALSE(restarted.IsSaveCorrupt());
}

TEST_F(ProfileManagerTest, DeletedPlayersFileNameIsReused) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "Bob", "Cy"});
    manager.SelectProfile(1, false, true);
    manager.DeleteCurrentProfile();
    // The lowest free name is the deleted player's user01, not the next number after user02.
    EXPECT_EQ(manager.FindFreeFileName(), "user01");
    CreatePlayers(manager, {"Dee"});
    EXPECT_EQ(manager.GetProfileFile(2), "user01");
    EXPECT_EQ(CurrentPlayerFile(manager), "user01.dat");
}

TEST_F(ProfileManagerTest, SavingNeverResumesOnTheMap) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "Bob"});
    manager.SelectProfile(0, false, true);
    hxCUserSettings* ann = manager.GetUserSettings();
    // Ann stands on the map with the hall as her previous location. Switching to Bob saves Ann
    // with the hall as her currentLocation, so the map is never stored as a place to resume.
    ann->SetPreviousLocation("scenes/hall/hall.lua");
    ann->SetCurrentLocation(hxCProfileManager::kMapLocation);
    ann->GetPlayerFile()->SetValue("currentLocation", hxCProfileManager::kMapLocation);
    manager.SelectProfile(1, false, true);
    EXPECT_EQ(hxCDataFile("user00").GetValue("currentLocation"), "scenes/hall/hall.lua");
}

TEST_F(ProfileManagerTest, SaveAllWritesOnlyWhenSomethingChanged) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann"});
    // Right after creation nothing has changed, so SaveAll has nothing to write and the global
    // values stay clean.
    manager.SaveAll(true);
    EXPECT_FALSE(manager.GetGlobalValues().IsDirty());
    manager.GetUserSettings()->GetPlayerFile()->SetInt("hints", 3);
    manager.SaveAll(true);
    EXPECT_FALSE(manager.GetUserSettings()->GetPlayerFile()->IsDirty());
    EXPECT_EQ(hxCDataFile("user00").GetInt("hints"), 3);
}

TEST_F(ProfileManagerTest, DamagedSavesAreBackedUpAfterTheMessageAndTheGameStartsAfresh) {
    struct Case {
        const char* what;
        bool damageGlobal; // else the second player's file is damaged
    } cases[] = {{"damaged global values file", true}, {"damaged player file", false}};
    // Each case rebuilds the user folder from scratch: two players, each with a file, and one of
    // the three files damaged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(userFolder);
        std::filesystem::create_directories(userFolder);
        WriteDataFile("globalValues", {{"profile0", "Ann"},
                                       {"profileFn0", "user00"},
                                       {"profile1", "Bob"},
                                       {"profileFn1", "user01"},
                                       {"lastProfile", "0"}});
        WriteDataFile("user00", {{"sfxVol", "100"}});
        WriteDataFile("user01", {{"sfxVol", "200"}});
        const std::string damagedName = c.damageGlobal ? "globalValues.dat" : "user01.dat";
        std::string damaged = ReadRaw(userFolder / damagedName);
        // Offset 9 lies in the text, so the flip leaves the header intact but breaks the checksum.
        damaged[9] ^= 0x20;
        WriteRaw(damagedName, damaged);
        const std::string intactPlayer = ReadRaw(userFolder / "user00.dat");

        NoticeProbe probe;
        {
            testing::internal::CaptureStdout();
            hxCProfileManager manager;
            manager.SetSaveCorruptNotice(probe.Notice());
            // Damage is found during construction, and no player is selected while it is pending.
            EXPECT_TRUE(manager.IsSaveCorrupt());
            EXPECT_EQ(manager.GetLastProfile(), -1);
            EXPECT_TRUE(manager.CheckSaveCorrupt());
            EXPECT_EQ(probe.shown, std::vector<std::string>{"savecorrupt"});
            // While the window is open, CheckSaveCorrupt keeps returning true and does not show
            // the message again.
            EXPECT_TRUE(manager.CheckSaveCorrupt()); // still open
            EXPECT_EQ(probe.shown.size(), 1u);
            EXPECT_EQ(ReadRaw(userFolder / damagedName), damaged); // nothing moved before the player knows

            probe.open = false; // the player closes the message
            // Once the message is closed, the next CheckSaveCorrupt moves every save into the
            // backup folder and returns false.
            EXPECT_FALSE(manager.CheckSaveCorrupt());
            testing::internal::GetCapturedStdout();
            EXPECT_FALSE(manager.IsSaveCorrupt());
            EXPECT_EQ(manager.GetProfileCount(), 0);
            EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile(), nullptr);

            // The backup holds the damaged file, the intact player file and the global values. The
            // user folder is left empty, so the game starts with no players.
            const std::filesystem::path backup = userFolder / manager.GetLastBackupFolder();
            EXPECT_EQ(manager.GetLastBackupFolder().rfind("backup-", 0), 0u);
            EXPECT_EQ(ReadRaw(backup / damagedName), damaged);
            EXPECT_EQ(ReadRaw(backup / "user00.dat"), intactPlayer);
            EXPECT_TRUE(std::filesystem::exists(backup / "globalValues.dat"));
            EXPECT_TRUE(ListUserFiles().empty());

            CreatePlayers(manager, {"Cy"});
            // With the old files moved away, the first new player gets user00 again.
            EXPECT_EQ(manager.GetProfileFile(0), "user00");
        }
        hxCProfileManager restarted;
        EXPECT_FALSE(restarted.IsSaveCorrupt());
        EXPECT_EQ(Names(restarted), std::vector<std::string>{"Cy"});
    }
}

TEST_F(ProfileManagerTest, QuittingBeforeTheMessageLeavesDamagedSavesUntouched) {
    WriteDataFile("globalValues", {{"profile0", "Ann"}, {"profileFn0", "user00"}, {"lastProfile", "0"}});
    std::string damaged = hxCDataFile::BuildImage({{"sfxVol", "100"}});
    damaged[4] ^= 1;
    WriteRaw("user00.dat", damaged);
    const std::string global = ReadRaw(userFolder / "globalValues.dat");
    testing::internal::CaptureStdout();
    { hxCProfileManager manager; }
    EXPECT_EQ(ReadRaw(userFolder / "globalValues.dat"), global);
    EXPECT_EQ(ReadRaw(userFolder / "user00.dat"), damaged);
    EXPECT_TRUE(hxCProfileManager().IsSaveCorrupt());
    testing::internal::GetCapturedStdout();
}

TEST_F(ProfileManagerTest, WithoutAFrontEndTheDamageIsReportedOnStdoutAndBackedUp) {
    WriteRaw("globalValues.dat", "garbage");
    testing::internal::CaptureStdout();
    hxCProfileManager manager;
    // With no SaveCorruptNotice set, CheckSaveCorrupt prints the text key on stdout, backs up the
    // files and returns false.
    EXPECT_FALSE(manager.CheckSaveCorrupt());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("savecorrupt"), std::string::npos);
    EXPECT_EQ(ReadRaw(userFolder / manager.GetLastBackupFolder() / "globalValues.dat"), "garbage");
}

TEST(ProfileFileNames, OnlyTheNamesTheGameWritesAreAccepted) {
    // Only user followed by two lower-case hex digits passes. Shorter, longer, upper-case,
    // path-like and .dat names are all refused.
    for (const char* name : {"user00", "user01", "user1f", "userff"})
        EXPECT_TRUE(hxCProfileManager::IsValidPlayerFileName(name)) << name;
    for (const char* name : {"", "../../x", "/etc/passwd", "user0", "user000", "USER00", "user0A", "user0g",
                             "users0", "user00/../../x", "user00.dat"})
        EXPECT_FALSE(hxCProfileManager::IsValidPlayerFileName(name)) << name;
}

TEST_F(ProfileManagerTest, TamperedPlayerFileNameNeverReachesOutsideTheUserFolder) {
    // The user folder lies two levels down, so "../../x" would name root/x.
    std::filesystem::path nested = root / "a" / "b";
    std::filesystem::create_directories(nested);
    RT50::SetUserFolder(nested.string());
    std::ofstream(root / "x.dat", std::ios::binary) << "outside";
    std::ofstream(root / "x", std::ios::binary) << "outside";
    // The global values name ../../x as Ann's file, which from the nested folder would point at
    // root/x.
    const std::string tampered =
        hxCDataFile::BuildImage({{"profile0", "Ann"}, {"profileFn0", "../../x"}, {"lastProfile", "0"}});
    std::ofstream(nested / "globalValues.dat", std::ios::binary) << tampered;

    NoticeProbe probe;
    testing::internal::CaptureStdout();
    {
        hxCProfileManager manager;
        manager.SetSaveCorruptNotice(probe.Notice());
        // The bad name counts as damage: no player file is opened and the last profile file reads
        // empty.
        EXPECT_TRUE(manager.IsSaveCorrupt());
        EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile(), nullptr);
        EXPECT_EQ(manager.GetLastProfileFile(), "");
        EXPECT_TRUE(manager.CheckSaveCorrupt());
        probe.open = false;
        EXPECT_FALSE(manager.CheckSaveCorrupt());
        EXPECT_EQ(ReadRaw(nested / manager.GetLastBackupFolder() / "globalValues.dat"), tampered);
        CreatePlayers(manager, {"Ann"});
    }
    const std::string output = testing::internal::GetCapturedStdout();
    // The diagnostic names the bad file name. The files at root stay as they were, and nothing
    // appears one level up either.
    EXPECT_NE(output.find("../../x"), std::string::npos);
    EXPECT_EQ(ReadRaw(root / "x.dat"), "outside");
    EXPECT_EQ(ReadRaw(root / "x"), "outside");
    EXPECT_FALSE(std::filesystem::exists(root / "a" / "x.dat"));
}

TEST_F(ProfileManagerTest, TamperedNameMetDuringPlayIsReplacedByAFreeName) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "Bob"});
    // The name is tampered in memory during play, so the manager first meets it at SelectProfile.
    manager.GetGlobalValues().SetValue("profileFn0", "../../x");
    testing::internal::CaptureStdout();
    manager.SelectProfile(0, false, true);
    testing::internal::GetCapturedStdout();
    // Ann starts afresh under a name that has no file yet: user00.dat, which no player names any more, is
    // not taken over (and stays as it was).
    EXPECT_EQ(manager.GetProfileFile(0), "user02");
    EXPECT_EQ(CurrentPlayerFile(manager), "user02.dat");
    EXPECT_TRUE(std::filesystem::exists(userFolder / "user00.dat"));
    EXPECT_FALSE(std::filesystem::exists(root / "x.dat"));
}

namespace {
// Makes every save file write fail while it exists.
class FailingWrites {
  public:
    // Swaps in Fail and keeps the writer it replaced, which the destructor restores, so writes
    // fail only inside the object's scope.
    FailingWrites() : previous(hxCDataFile::SetWriter(&Fail)) {}
    ~FailingWrites() { hxCDataFile::SetWriter(previous); }

  private:
    // Every write fails with the same error text, which the output check below looks for.
    static bool Fail(const std::string&, const void*, int, bool, std::string& error) {
        error = "the disk is full";
        return false;
    }
    hxCDataFile::Writer previous;
};
} // namespace

// A player switched away from while the disk refuses the write keeps the changes, gets them back when
// selected again, and they are written by the next save that works; the player is told once.
TEST_F(ProfileManagerTest, FailedSaveOnSwitchingKeepsTheChangesRetriesAndTellsOnce) {
    testing::internal::CaptureStdout();
    hxCProfileManager manager;
    std::vector<std::string> told;
    manager.SetSaveFailedNotice([&told](const std::string& key) { told.push_back(key); });
    CreatePlayers(manager, {"Ann", "Bob"});
    manager.SelectProfile(0, false, true);
    manager.GetUserSettings()->GetPlayerFile()->SetInt("hints", 3);
    {
        FailingWrites failing;
        // Switching to Bob saves Ann, and that save fails. Ann's changes are kept in memory and
        // counted as unsaved.
        manager.SelectProfile(1, false, true);
        EXPECT_EQ(manager.GetUnsavedPlayerCount(), 1u);
        manager.SaveAll(true); // tries again, fails again: told once only
        manager.SelectProfile(0, false, true);
        EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile()->GetInt("hints"), 3); // the kept changes
        manager.SelectProfile(1, false, true);
        EXPECT_EQ(told, std::vector<std::string>{"savefailed"});
        // On disk, Ann still has no hints.
        EXPECT_EQ(hxCDataFile("user00").GetInt("hints"), 0);
    }
    // With the real writer back, SaveAll writes Ann's kept changes.
    manager.SaveAll(true);
    EXPECT_EQ(manager.GetUnsavedPlayerCount(), 0u);
    EXPECT_EQ(hxCDataFile("user00").GetInt("hints"), 3);
    const std::string output = testing::internal::GetCapturedStdout();
    // Each failure is printed as the file name, the message and the writer's error.
    EXPECT_NE(output.find("user00.dat: the save file could not be written: the disk is full"),
              std::string::npos)
        << output;
}

// The last write, at shutdown, is told the same way when it fails.
TEST_F(ProfileManagerTest, FailedWriteAtShutdownIsTold) {
    testing::internal::CaptureStdout();
    std::vector<std::string> told;
    auto manager = std::make_unique<hxCProfileManager>();
    CreatePlayers(*manager, {"Ann"});
    // The notice is set after CreatePlayers, whose saves still used the real writer.
    manager->SetSaveFailedNotice([&told](const std::string& key) { told.push_back(key); });
    manager->GetUserSettings()->GetPlayerFile()->SetInt("hints", 5);
    {
        FailingWrites failing;
        // Destroying the manager inside the scope sends its final write through Fail.
        manager.reset();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(told, std::vector<std::string>{"savefailed"});
}

// While damaged saves wait to be backed up nothing is written: not by a save, not by creating a player.
TEST_F(ProfileManagerTest, NothingIsWrittenWhileDamageIsPending) {
    WriteDataFile("globalValues", {{"profile0", "Ann"}, {"profileFn0", "user00"}, {"lastProfile", "0"}});
    WriteRaw("user00.dat", "damaged");
    const std::string global = ReadRaw(userFolder / "globalValues.dat");
    testing::internal::CaptureStdout();
    {
        hxCProfileManager manager;
        ASSERT_TRUE(manager.IsSaveCorrupt());
        // A save, a new player and a save job all run while the damage is pending. The player is
        // accepted in memory, but no file is written.
        manager.SaveAll(false);
        EXPECT_TRUE(manager.CreateProfile("Bob", true));
        manager.StartSaveJob();
    }
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadRaw(userFolder / "globalValues.dat"), global);
    EXPECT_EQ(ReadRaw(userFolder / "user00.dat"), "damaged");
    EXPECT_EQ(ListUserFiles(), (std::vector<std::string>{"globalValues.dat", "user00.dat"}));
    EXPECT_NE(output.find("nothing is written until the damaged saves are backed up"), std::string::npos)
        << output;
}

// A backup that cannot move a file keeps the damage pending and tells the player; closing the message
// tries again.
TEST_F(ProfileManagerTest, FailedBackupKeepsThePlayerInformedAndTriesAgain) {
    WriteRaw("globalValues.dat", "garbage");
    // Regular files where the dated backup folders would go: the moves fail for the next seconds.
    std::vector<std::filesystem::path> blockers;
    // Blockers are regular files named as backup folders for every second from one before now to
    // thirty after, so a backup run in that span cannot make its folder.
    const std::time_t now = std::time(nullptr);
    for (std::time_t second = now - 1; second <= now + 30; ++second) {
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "backup-%Y%m%d-%H%M%S", std::localtime(&second));
        blockers.push_back(userFolder / stamp);
        std::ofstream(blockers.back()) << "in the way";
    }
    testing::internal::CaptureStdout();
    hxCProfileManager manager;
    NoticeProbe probe;
    manager.SetSaveCorruptNotice(probe.Notice());
    EXPECT_TRUE(manager.CheckSaveCorrupt());
    probe.open = false;
    // The failed move leaves the damage pending, and the next check opens a second message,
    // savebackupfailed.
    EXPECT_FALSE(manager.CheckSaveCorrupt()); // the backup runs and fails
    EXPECT_TRUE(manager.IsSaveCorrupt());
    EXPECT_TRUE(manager.CheckSaveCorrupt());
    EXPECT_EQ(probe.shown, (std::vector<std::string>{"savecorrupt", "savebackupfailed"}));
    EXPECT_EQ(ReadRaw(userFolder / "globalValues.dat"), "garbage");
    // A player can still be created, but nothing reaches the disk.
    EXPECT_TRUE(manager.CreateProfile("Ann", true));
    EXPECT_EQ(ReadRaw(userFolder / "globalValues.dat"), "garbage"); // still nothing written

    for (const auto& blocker : blockers)
        std::filesystem::remove(blocker);
    probe.open = false;
    // With the blockers gone and the message closed, the retry moves the files.
    EXPECT_FALSE(manager.CheckSaveCorrupt()); // the second try moves everything
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(manager.IsSaveCorrupt());
    EXPECT_EQ(ReadRaw(userFolder / manager.GetLastBackupFolder() / "globalValues.dat"), "garbage");
}

// Two players naming one file, and a player file no player names, count as damage: the next new player
// would otherwise inherit a stranger's progress, and deleting one player would delete the other's.
TEST_F(ProfileManagerTest, SharedAndOwnerlessPlayerFilesCountAsDamage) {
    struct Case {
        const char* what;
        hxCDataFile::Values global;
        std::vector<const char*> playerFiles;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"shared file",
         {{"profile0", "Ann"},
          {"profileFn0", "user00"},
          {"profile1", "Bob"},
          {"profileFn1", "user00"},
          {"lastProfile", "0"}},
         {"user00"},
         "players 0 and 1 share the save file user00.dat"},
        {"ownerless file",
         {{"profile0", "Ann"}, {"profileFn0", "user00"}, {"lastProfile", "0"}},
         {"user00", "user01"},
         "user01.dat: no player owns this save file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(userFolder);
        std::filesystem::create_directories(userFolder);
        WriteDataFile("globalValues", c.global);
        for (const char* file : c.playerFiles)
            WriteDataFile(file, {{"hints", "2"}});
        testing::internal::CaptureStdout();
        hxCProfileManager manager;
        const std::string output = testing::internal::GetCapturedStdout();
        // Both cases load without a checksum error, yet the manager reports damage with a
        // diagnostic naming the players or the file.
        EXPECT_TRUE(manager.IsSaveCorrupt());
        EXPECT_NE(output.find(c.diagnostic), std::string::npos) << output;
        NoticeProbe probe;
        manager.SetSaveCorruptNotice(probe.Notice());
        EXPECT_TRUE(manager.CheckSaveCorrupt());
        probe.open = false;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(manager.CheckSaveCorrupt());
        testing::internal::GetCapturedStdout();
        // Every player file, shared or ownerless, is moved into the backup.
        for (const char* file : c.playerFiles)
            EXPECT_TRUE(std::filesystem::exists(userFolder / manager.GetLastBackupFolder() /
                                                (std::string(file) + ".dat")))
                << file;
    }
}

// A file left behind during play (a delete that failed) is not taken over by the next new player.
TEST_F(ProfileManagerTest, NewPlayerNeverInheritsALeftBehindFile) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann"});
    // user01.dat appears behind the manager's back, so Bob skips that name and gets user02 with no
    // hints, and user01.dat stays as it was.
    WriteDataFile("user01", {{"hints", "9"}});
    CreatePlayers(manager, {"Bob"});
    EXPECT_EQ(manager.GetProfileFile(1), "user02");
    EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile()->GetInt("hints"), 0);
    EXPECT_EQ(hxCDataFile("user01").GetInt("hints"), 9);
}

// A save killed during its write leaves its temporary file beside the save; the next start removes such files
// of the save files' naming, and nothing else.
TEST_F(ProfileManagerTest, StartUpRemovesTheTemporaryFilesOfInterruptedSaves) {
    WriteDataFile("globalValues", {{"profile0", "Ann"}, {"profileFn0", "user00"}, {"lastProfile", "0"}});
    WriteDataFile("user00", {{"currentLocation", "scenes/garden/garden.txt"}});
    // A file is removed only when its name is a .dat save name followed by .tmp- and exactly six
    // letters or digits. Five or seven characters, an underscore, another extension or a trailing
    // suffix all keep the file.
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"user00.dat.tmp-Ab3xYz", true},      {"globalValues.dat.tmp-000000", true},
        {"user00.dat.tmp-Ab3xY", false},      {"user00.dat.tmp-Ab3xYz7", false},
        {"user00.dat.tmp-Ab_xYz", false},     {"photo.png.tmp-Ab3xYz", false},
        {"user00.dat.tmp-Ab3xYz.txt", false}, {"notes.txt", false},
    };
    for (const auto& c : cases)
        WriteRaw(c.name, "partial");
    // A matching name inside a subfolder is left alone.
    std::filesystem::create_directories(userFolder / "backup-1");
    std::ofstream(userFolder / "backup-1" / "user00.dat.tmp-Ab3xYz") << "kept";
    testing::internal::CaptureStdout();
    hxCProfileManager manager;
    const std::string output = testing::internal::GetCapturedStdout();
    for (const auto& c : cases) {
        EXPECT_EQ(UserFileExists(c.name), !c.removed) << c.name;
        // Each removed file, and only such a file, is reported as its name followed by ": left
        // behind".
        EXPECT_EQ(output.find(std::string(c.name) + ": left behind") != std::string::npos, c.removed)
            << c.name << "\n"
            << output;
    }
    EXPECT_TRUE(std::filesystem::exists(userFolder / "backup-1" / "user00.dat.tmp-Ab3xYz"));
    EXPECT_FALSE(manager.IsSaveCorrupt());
    // The cleanup does not disturb loading: the player's location is still read from user00.dat.
    EXPECT_EQ(manager.GetUserSettings()->GetCurrentLocation(), "scenes/garden/garden.txt");
}
