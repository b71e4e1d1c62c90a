#include <gtest/gtest.h>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {
GameRun RunWithUserFolder(const std::filesystem::path& userFolder) {
    return RunGame({"--frames", "5", "--fixed-step", "16", "--user-dir", userFolder.string(), "--data-dir",
                    DataFolder().string()});
}

// The values of a save file, or none when it does not load.
hxCDataFile::Values Load(const std::filesystem::path& path, int& status) {
    const std::string bytes = ReadWholeFile(path);
    hxCDataFile::Values values;
    status = std::filesystem::exists(path) ? hxCDataFile::ParseImage(bytes.data(), bytes.size(), values)
                                           : hxCDataFile::kMissing;
    return values;
}
} // namespace

// Players kept in the user folder survive restarts of the real game: a player whose file is missing gets a
// fresh one at shutdown, which the next run loads unchanged; a damaged file is left untouched.
TEST(ProfileRestart, PlayersSurviveRestartsOfTheGame) {
    ScratchFolder scratch("fernwood-profiles");
    const auto user = scratch.Path() / "user";
    std::filesystem::create_directories(user);

    GameRun first = RunWithUserFolder(user);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    int status = -1;
    hxCDataFile::Values global = Load(user / "globalValues.dat", status);
    ASSERT_EQ(status, hxCDataFile::kLoaded);
    EXPECT_EQ(global, (hxCDataFile::Values{{"lastProfile", "-1"}}));

    // Ann's file exists, Bob's (the last player) does not.
    scratch.Write("user/globalValues.dat", hxCDataFile::BuildImage({{"profile0", "Ann"},
                                                                    {"profileFn0", "user00"},
                                                                    {"profile1", "Bob"},
                                                                    {"profileFn1", "user01"},
                                                                    {"lastProfile", "1"}}));
    const std::string ann =
        hxCDataFile::BuildImage({{"sfxVol", "100"}, {"currentLocation", "scenes/a/a.lua"}});
    scratch.Write("user/user00.dat", ann);

    GameRun second = RunWithUserFolder(user);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    hxCDataFile::Values bob = Load(user / "user01.dat", status);
    ASSERT_EQ(status, hxCDataFile::kLoaded) << second.output;
    EXPECT_TRUE(bob.count("sfxVol")); // the presentation settings present when it was made
    EXPECT_EQ(bob["casualMode"], "1");
    ASSERT_TRUE(bob.count("playerIdHash"));
    const std::string bobFile = ReadWholeFile(user / "user01.dat");

    GameRun third = RunWithUserFolder(user);
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_EQ(ReadWholeFile(user / "user01.dat"), bobFile);
    EXPECT_EQ(ReadWholeFile(user / "user00.dat"), ann);
    EXPECT_EQ(Load(user / "globalValues.dat", status)["profile1"], "Bob");

    // Damage Ann's file: the game says so and writes nothing over it.
    std::string damaged = ann;
    damaged[4] ^= 1;
    scratch.Write("user/user00.dat", damaged);
    GameRun fourth = RunWithUserFolder(user);
    ASSERT_EQ(fourth.exitCode, 0) << fourth.output;
    EXPECT_NE(fourth.output.find("user00.dat"), std::string::npos) << fourth.output;
    EXPECT_EQ(ReadWholeFile(user / "user00.dat"), damaged);
    EXPECT_EQ(ReadWholeFile(user / "user01.dat"), bobFile);
}
