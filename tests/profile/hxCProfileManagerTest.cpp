#include <gtest/gtest.h>

#include <vector>

#include "ProfileTestFolder.h"
#include "platform/hxCFileRT.h"
#include "profile/hxCProfileManager.h"

namespace {
// The front end's damaged-save message, recorded.
struct NoticeProbe {
    std::vector<std::string> shown; // text keys shown
    bool open = false;              // the message window is still open

    hxCProfileManager::SaveCorruptNotice Notice() {
        return {[this](const std::string& key) {
                    shown.push_back(key);
                    open = true;
                },
                [this] { return open; }};
    }
};

std::vector<std::string> Names(const hxCProfileManager& manager) {
    std::vector<std::string> names;
    for (int i = 0; i < manager.GetProfileCount(); ++i)
        names.push_back(manager.GetProfileName(i));
    return names;
}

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
        hxCDataFile* bob = manager.GetUserSettings()->GetPlayerFile();
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->GetName(), "user01.dat");
        EXPECT_FALSE(bob->IsDirty()); // the create job saved it
        manager.GetUserSettings()->SetCurrentLocation("scenes/hall/hall.lua");
        bob->SetValue("currentLocation", "scenes/hall/hall.lua");
    } // shutdown writes what changed
    hxCProfileManager restarted;
    EXPECT_EQ(Names(restarted), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(restarted.GetLastProfile(), 1);
    EXPECT_EQ(CurrentPlayerFile(restarted), "user01.dat");
    EXPECT_TRUE(restarted.HasGameInProgress());
    EXPECT_EQ(restarted.GetUserSettings()->GetPlayerFile()->GetInt("casualMode"), 1);
}

TEST_F(ProfileManagerTest, NameClashIsExactAndCaseSensitive) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann"});
    const std::string globalBefore = ReadRaw(userFolder / "globalValues.dat");
    EXPECT_FALSE(manager.CreateProfile("Ann", false));
    EXPECT_EQ(ReadRaw(userFolder / "globalValues.dat"), globalBefore);
    EXPECT_EQ(manager.GetProfileCount(), 1);
    EXPECT_TRUE(manager.CreateProfile("ann", false));
    EXPECT_TRUE(manager.CreateProfile("Ann ", false));
    EXPECT_EQ(manager.GetProfileCount(), 3);
}

TEST_F(ProfileManagerTest, DeletingMovesLaterPlayersUpAndSelectsANeighbour) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "Bob", "Cy"});
    manager.SelectProfile(1, false, true);
    ASSERT_EQ(CurrentPlayerFile(manager), "user01.dat");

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
    ann->SetPreviousLocation("scenes/hall/hall.lua");
    ann->SetCurrentLocation(hxCProfileManager::kMapLocation);
    ann->GetPlayerFile()->SetValue("currentLocation", hxCProfileManager::kMapLocation);
    manager.SelectProfile(1, false, true);
    EXPECT_EQ(hxCDataFile("user00").GetValue("currentLocation"), "scenes/hall/hall.lua");
}

TEST_F(ProfileManagerTest, SaveAllWritesOnlyWhenSomethingChanged) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann"});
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
        damaged[9] ^= 0x20;
        WriteRaw(damagedName, damaged);
        const std::string intactPlayer = ReadRaw(userFolder / "user00.dat");

        NoticeProbe probe;
        {
            testing::internal::CaptureStdout();
            hxCProfileManager manager;
            manager.SetSaveCorruptNotice(probe.Notice());
            EXPECT_TRUE(manager.IsSaveCorrupt());
            EXPECT_EQ(manager.GetLastProfile(), -1);
            EXPECT_TRUE(manager.CheckSaveCorrupt());
            EXPECT_EQ(probe.shown, std::vector<std::string>{"savecorrupt"});
            EXPECT_TRUE(manager.CheckSaveCorrupt()); // still open
            EXPECT_EQ(probe.shown.size(), 1u);
            EXPECT_EQ(ReadRaw(userFolder / damagedName), damaged); // nothing moved before the player knows

            probe.open = false; // the player closes the message
            EXPECT_FALSE(manager.CheckSaveCorrupt());
            testing::internal::GetCapturedStdout();
            EXPECT_FALSE(manager.IsSaveCorrupt());
            EXPECT_EQ(manager.GetProfileCount(), 0);
            EXPECT_EQ(manager.GetUserSettings()->GetPlayerFile(), nullptr);

            const std::filesystem::path backup = userFolder / manager.GetLastBackupFolder();
            EXPECT_EQ(manager.GetLastBackupFolder().rfind("backup-", 0), 0u);
            EXPECT_EQ(ReadRaw(backup / damagedName), damaged);
            EXPECT_EQ(ReadRaw(backup / "user00.dat"), intactPlayer);
            EXPECT_TRUE(std::filesystem::exists(backup / "globalValues.dat"));
            EXPECT_TRUE(ListUserFiles().empty());

            CreatePlayers(manager, {"Cy"});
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
    EXPECT_FALSE(manager.CheckSaveCorrupt());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("savecorrupt"), std::string::npos);
    EXPECT_EQ(ReadRaw(userFolder / manager.GetLastBackupFolder() / "globalValues.dat"), "garbage");
}

TEST(ProfileFileNames, OnlyTheNamesTheGameWritesAreAccepted) {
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
    const std::string tampered =
        hxCDataFile::BuildImage({{"profile0", "Ann"}, {"profileFn0", "../../x"}, {"lastProfile", "0"}});
    std::ofstream(nested / "globalValues.dat", std::ios::binary) << tampered;

    NoticeProbe probe;
    testing::internal::CaptureStdout();
    {
        hxCProfileManager manager;
        manager.SetSaveCorruptNotice(probe.Notice());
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
    EXPECT_NE(output.find("../../x"), std::string::npos);
    EXPECT_EQ(ReadRaw(root / "x.dat"), "outside");
    EXPECT_EQ(ReadRaw(root / "x"), "outside");
    EXPECT_FALSE(std::filesystem::exists(root / "a" / "x.dat"));
}

TEST_F(ProfileManagerTest, TamperedNameMetDuringPlayIsReplacedByAFreeName) {
    hxCProfileManager manager;
    CreatePlayers(manager, {"Ann", "Bob"});
    manager.GetGlobalValues().SetValue("profileFn0", "../../x");
    testing::internal::CaptureStdout();
    manager.SelectProfile(0, false, true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(manager.GetProfileFile(0), "user00");
    EXPECT_EQ(CurrentPlayerFile(manager), "user00.dat");
    EXPECT_FALSE(std::filesystem::exists(root / "x.dat"));
}
