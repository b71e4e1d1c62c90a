/*
 * Tests for the per-player settings object. Building it with a player name loads that player's
 * data file, or creates the file's keys if none exists. It copies presentation values between the
 * file and the shared presentation settings. It also parses the journal, tutorial and location
 * keys into its own fields. Each test seeds the file through the fixture helpers, then checks both
 * the getters and the raw keys of the file from GetPlayerFile. Several checks prove that
 * construction and mutators leave the disk untouched unless Save is called.
 */
#include <gtest/gtest.h>

#include "ProfileTestFolder.h"
#include "engine/TAudioTestSupport.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxIPlatform.h"
#include "profile/hxCUserSettings.h"

using UserSettingsTest = ProfileTestFolder;

// With no file on disk, the load status is kMissing and every presentation key gets a default, so
// a new player starts with both volumes at 750 and casual mode on.
TEST_F(UserSettingsTest, NewPlayerGetsThePresentationDefaultsAndAFreshId) {
    hxCUserSettings settings("user00");
    const hxCDataFile& file = *settings.GetPlayerFile();
    EXPECT_EQ(file.GetLoadStatus(), hxCDataFile::kMissing);
    // HasKey is checked alongside each value, so a default of 0 such as muteAll cannot pass just
    // because a missing key also reads as 0.
    const std::pair<const char*, int> expected[] = {
        {"sfxVol", 750}, {"musicVol", 750},   {"fullScr", 1},    {"wideScr", 1},
        {"muteAll", 0},  {"customCursor", 1}, {"casualMode", 1}, {"tutorialSkipped", 0}};
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(file.HasKey(key)) << key;
        EXPECT_EQ(file.GetInt(key), value) << key;
    }
    EXPECT_TRUE(settings.IsCasualMode());
    // The random generator from state 0 first yields 2531045.
    EXPECT_EQ(settings.GetPlayerId(), 2531045u & 0xFFFFu);
    // The id is kept to its low 16 bits, so 2531045 & 0xFFFF is what both the getter and the
    // playerIdHash key hold.
    EXPECT_EQ(file.GetInt("playerIdHash"), static_cast<int>(2531045u & 0xFFFFu));
    EXPECT_TRUE(file.IsDirty()); // written by the next save job, not here
    // Construction must not create user00.dat; the file appears only when a save runs.
    EXPECT_FALSE(UserFileExists("user00.dat"));
}

// An empty name gives no player file, and every mutator and getter must cope with that null file:
// writes do nothing and reads return empty strings.
TEST_F(UserSettingsTest, NoPlayerFileLeavesEverythingEmpty) {
    hxCUserSettings settings("");
    EXPECT_EQ(settings.GetPlayerFile(), nullptr);
    settings.AddJournalEntry(4);
    settings.SetInvData("1", "x");
    settings.AddVisitedLocation("hall");
    settings.ResetProgress();
    EXPECT_EQ(settings.GetInvData("1"), "");
    EXPECT_EQ(settings.GetScore(), "");
}

// Loading pushes the file's values out into the shared presentation settings and core state, not
// just into the file.
TEST_F(UserSettingsTest, LoadFromFileReadsEveryValue) {
    WriteDataFile("user00", {{"playerIdHash", "70000"}, // only the low 16 bits count
                             {"sfxVol", "300"},
                             {"musicVol", "400"},
                             {"fullScr", "0"},
                             {"wideScr", "5"},
                             {"muteAll", "1"},
                             {"customCursor", "0"},
                             {"casualMode", "0"},
                             {"currentLocation", "scenes/hall/hall.lua"},
                             {"tutorialsSeen", "abc"},
                             {"tutorialSkipped", "2"}, // only exactly 1 means skipped
                             {"jrnCurrPg", "3"},
                             {"jrnEntries", "3,3,x,7,"},
                             {"jrnTasks", "find key "},
                             {"lastGui", "inventory"}});
    hxCUserSettings settings("user00");
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    EXPECT_EQ(settings.GetPlayerId(), 70000 & 0xFFFF);
    EXPECT_EQ(presentation.sfxVolume, 300);
    EXPECT_EQ(presentation.musicVolume, 400);
    EXPECT_FALSE(presentation.fullScreen);
    // A stored 5 still reads as wide screen on, while tutorialSkipped 2 below reads as not
    // skipped.
    EXPECT_TRUE(presentation.wideScreen);
    EXPECT_TRUE(hxGetCore().muteAll);
    EXPECT_FALSE(presentation.customCursor);
    EXPECT_FALSE(settings.IsCasualMode());
    EXPECT_EQ(settings.GetCurrentLocation(), "scenes/hall/hall.lua");
    // On load, the previous location starts equal to the current one.
    EXPECT_EQ(settings.GetPreviousLocation(), "scenes/hall/hall.lua");
    EXPECT_EQ(settings.GetTutorialsSeen(), "abc");
    EXPECT_FALSE(settings.IsTutorialSkipped());
    EXPECT_EQ(settings.GetJournalPage(), 3);
    // jrnEntries is a comma-terminated list, so "3,3,x,7," gives 3, 3, 0, 7. Duplicates in the
    // file are kept, and an item that does not parse becomes 0.
    EXPECT_EQ(settings.GetJournalEntries(), (std::vector<int>{3, 3, 0, 7}));
    // jrnTasks is space-separated with a trailing space, which yields two tasks and no empty last
    // one.
    EXPECT_EQ(settings.GetJournalTasks(), (std::vector<std::string>{"find", "key"}));
    EXPECT_EQ(settings.GetLastGui(), "inventory");
    // Reading a complete file leaves nothing to save.
    EXPECT_FALSE(settings.GetPlayerFile()->IsDirty());
}

// Once a file exists, missing presentation keys read as 0 instead of the new-player defaults, so
// the volumes go silent and the flags go off.
TEST_F(UserSettingsTest, FileWithoutPresentationKeysSilencesEverything) {
    WriteDataFile("user00", {{"currentLocation", ""}});
    hxCUserSettings settings("user00");
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    EXPECT_EQ(presentation.sfxVolume, 0);
    EXPECT_EQ(presentation.musicVolume, 0);
    EXPECT_FALSE(presentation.fullScreen || presentation.wideScreen || presentation.customCursor);
}

// Flipping one bit of the built image makes the checksum fail. The settings then start the file
// over: musicVol takes the 120 set in the presentation settings beforehand, and none of the
// damaged content survives (sfxVol is not 10 and the location is empty).
TEST_F(UserSettingsTest, DamagedPlayerFileStartsAfreshKeepingThePresentationSettings) {
    std::string image = hxCDataFile::BuildImage({{"sfxVol", "10"}, {"currentLocation", "scenes/a/a.lua"}});
    image[4] ^= 1;
    WriteRaw("user00.dat", image);
    hxGetPresentationSettings().musicVolume = 120;
    // Stdout is captured so that whatever the damaged load prints stays out of the test log.
    testing::internal::CaptureStdout();
    hxCUserSettings settings("user00");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(settings.GetPlayerFile()->GetLoadStatus(), hxCDataFile::kChecksumMismatch);
    EXPECT_EQ(settings.GetPlayerFile()->GetInt("musicVol"), 120);
    EXPECT_EQ(settings.GetPlayerFile()->GetInt("sfxVol"), 750);
    EXPECT_EQ(settings.GetCurrentLocation(), "");
}

// ResetProgress clears scene state, inventory, map, score, journal and location, both in memory
// and in the file. Presentation keys, casualMode, tutorialSkipped and other keys such as hints are
// left as they were.
TEST_F(UserSettingsTest, ResetProgressClearsTheGameButNotTheSettings) {
    WriteDataFile("user00", {{"sfxVol", "300"},
                             {"casualMode", "0"},
                             {"tutorialSkipped", "1"},
                             {"currentLocation", "scenes/hall/hall.lua"},
                             {"scenes/hall/hall.lua", "state"},
                             {"scenes/hall/params.txt", "state"},
                             {"invData1", "key"},
                             {"pendInvData1", "rope"},
                             {"map", "hallattic"},
                             {"score", "120"},
                             {"jrnEntries", "0,4,9,"},
                             {"jrnTasks", "find "},
                             {"hints", "3"}});
    // The raw bytes are kept so the end of the test can prove the reset wrote nothing to disk.
    const std::string before = ReadRaw(userFolder / "user00.dat");
    hxCUserSettings settings("user00");
    settings.ResetProgress();
    const hxCDataFile& file = *settings.GetPlayerFile();
    // Scene-state keys named by path are removed, while the other progress keys read back as
    // empty.
    EXPECT_FALSE(file.HasKey("scenes/hall/hall.lua"));
    EXPECT_FALSE(file.HasKey("scenes/hall/params.txt"));
    EXPECT_EQ(file.GetValue("invData1"), "");
    EXPECT_EQ(file.GetValue("pendInvData1"), "");
    EXPECT_EQ(file.GetValue("map"), "");
    EXPECT_EQ(file.GetValue("score"), "");
    // The journal goes back to the single entry 0, stored as "0," in the same comma-terminated
    // form.
    EXPECT_EQ(settings.GetJournalEntries(), std::vector<int>{0});
    EXPECT_EQ(file.GetValue("jrnEntries"), "0,");
    EXPECT_EQ(file.GetValue("jrnTasks"), "");
    EXPECT_TRUE(settings.GetJournalTasks().empty());
    EXPECT_EQ(settings.GetCurrentLocation(), "");
    // The previous location keeps the old scene, while the current one is cleared.
    EXPECT_EQ(settings.GetPreviousLocation(), "scenes/hall/hall.lua");
    EXPECT_EQ(file.GetValue("currentLocation"), "");
    // Untouched: the difficulty, the tutorial choice, the presentation and keys of other parts.
    EXPECT_EQ(file.GetInt("sfxVol"), 300);
    EXPECT_FALSE(settings.IsCasualMode());
    EXPECT_TRUE(settings.IsTutorialSkipped());
    EXPECT_EQ(file.GetInt("hints"), 3);
    // Nothing is written here: the file is as it was and no temporary file of any name was made.
    EXPECT_EQ(ListUserFiles(), std::vector<std::string>{"user00.dat"});
    EXPECT_EQ(ReadRaw(userFolder / "user00.dat"), before);
}

// Adding what is already present must leave the file clean after a save, so repeated calls cause
// no write.
TEST_F(UserSettingsTest, JournalAndMapAddOnlyWhatIsNew) {
    hxCUserSettings settings("user00");
    hxCDataFile& file = *settings.GetPlayerFile();
    // A new player's journal already holds entry 0, which is why adding 5 gives "0,5,".
    settings.AddJournalEntry(5);
    settings.AddJournalTask("find");
    settings.AddVisitedLocation("scenes/hall");
    ASSERT_TRUE(file.Save());

    settings.AddJournalEntry(5);
    settings.AddJournalTask("find");
    settings.AddVisitedLocation("hall"); // contained in an entry already there
    EXPECT_FALSE(file.IsDirty());
    EXPECT_EQ(file.GetValue("jrnEntries"), "0,5,");
    EXPECT_EQ(file.GetValue("jrnTasks"), "find ");
    EXPECT_TRUE(settings.HasJournalTask("find"));
    // HasJournalTask matches whole tasks, not prefixes.
    EXPECT_FALSE(settings.HasJournalTask("fin"));

    settings.AddVisitedLocation("scenes/attic");
    // The map key joins visited locations with no separator, which is why "hall" above was already
    // found inside it.
    EXPECT_EQ(file.GetValue("map"), "scenes/hallscenes/attic");
    // Inventory keys are a prefix plus the given id, so "_hall" is stored under invData_hall and
    // pendInvData_hall.
    settings.SetInvData("_hall", "key");
    settings.SetPendingInvData("_hall", "rope");
    EXPECT_EQ(settings.GetInvData("_hall"), "key");
    EXPECT_EQ(file.GetValue("pendInvData_hall"), "rope");
}

// ApplyVolumes sets the audio manager's group volumes from the settings; mute all gives both 0 and turning it
// off brings the settings back.
TEST_F(UserSettingsTest, ApplyVolumesSetsTheGroupVolumesAndMuteSilencesBoth) {
    // A silent output and a real audio manager installed in the core let GetSoundGroupVolume read
    // back what ApplyVolumes set. The manager is removed at the end so later tests do not see it.
    AudioTestOutput output(RT50::TAudioOutput::Silent);
    hxCAudioManagerRT audio;
    hxGetCore().audioManager.Set(&audio);
    hxCUserSettings settings("");
    hxGetPresentationSettings().sfxVolume = 400;
    hxGetPresentationSettings().musicVolume = 900;
    struct Case {
        bool muteAll;
        float effects;
        float music;
    };
    // The settings are scaled by 1000, so 400 gives 0.4 and 900 gives 0.9. The third case checks
    // that turning mute off restores them.
    for (const Case& c : {Case{false, 0.4f, 0.9f}, Case{true, 0.0f, 0.0f}, Case{false, 0.4f, 0.9f}}) {
        hxGetCore().muteAll = c.muteAll;
        settings.ApplyVolumes();
        EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupEffects), c.effects) << c.muteAll;
        EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupMusic), c.music) << c.muteAll;
    }
    hxGetCore().audioManager.Set(nullptr);
}
