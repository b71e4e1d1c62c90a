// The development mode ("--dev") played headless through the real executable, on a copy of the demo data:
// F5 reloads the scene from its files with the player's progress kept, F6 outlines the layers over the
// scene, F7 lists what is left of the round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"

using namespace fernwood_test;

namespace {

constexpr Point kStudyCompass{1035, 374};
constexpr Point kStudyScissors{886, 495};
constexpr int kReload = 0x74;    // F5
constexpr int kLayerView = 0x75; // F6
constexpr int kWorkLeft = 0x76;  // F7
// The study's opening: the intro movie skipped, the conversation clicked through, the tutorial skipped.
constexpr int kStudyReady = 170;

// The lines of the study fixture before its first item click: the study opened and ready.
std::string StudyOpening() {
    const std::string text = Script().AppendFixture("play/study_click_all.txt").Text();
    return text.substr(0, text.find("\n" + std::to_string(kStudyReady) + " ") + 1);
}

class DevMode : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(DataFolder(), data, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(user);
    }
    std::vector<std::string> Arguments(const std::string& script, int frames) {
        const auto path = scratch.Write("script.txt", script);
        return {"--headless",     "--dev",       "--frames",     std::to_string(frames),
                "--fixed-step",   "16",          "--scene",      "study",
                "--input-script", path.string(), "--user-dir",   user.string(),
                "--data-dir",     data.string(), "--screenshot", (scratch.Path() / "last.png").string()};
    }

    ScratchFolder scratch{"fernwood-dev"};
    std::filesystem::path data = scratch.Path() / "data";
    std::filesystem::path user = scratch.Path() / "user";
};

// The compass is found; the author then moves the scissors in the layer list to a bare stretch of wall; F5
// shows them at the new place, where a click finds them, and the compass stays found.
TEST_F(DevMode, ReloadShowsAChangedLayerListAndKeepsTheProgress) {
    // A bare stretch of wall, clear of every other layer's box.
    constexpr Point kNewPlace{600, 200};
    Script play;
    play.Click(kStudyReady, kStudyCompass)
        .Key(kStudyReady + 10, kWorkLeft) // its lines are written at once, so the test sees the find in time
        .Key(300, kReload)
        .Click(340, {kNewPlace.x + 1, kNewPlace.y}); // where the old click point lies on the moved picture
    RunningGame game(Arguments(StudyOpening() + play.Text(), 380));
    ASSERT_TRUE(game.IsStarted());
    ASSERT_TRUE(game.WaitForOutput("things left in this round", 120000)) << game.Output();
    ASSERT_NE(game.Output().find("Level: found REQ-compass"), std::string::npos) << game.Output();
    // The author's change, made while the game runs.
    const auto coords = data / "scenes/study/split/coords.txt";
    std::string list = ReadWholeFile(coords);
    const std::string before = "REQ-scissors.png,885,495";
    const size_t at = list.find(before);
    ASSERT_NE(at, std::string::npos) << list;
    list.replace(at, before.size(),
                 "REQ-scissors.png," + std::to_string(kNewPlace.x) + "," + std::to_string(kNewPlace.y));
    std::ofstream(coords, std::ios::binary) << list;

    GameRun run = game.Wait(600000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t reloaded = out.find("Development: scenes/study/study.txt-ACT1 reloaded from its files");
    ASSERT_NE(reloaded, std::string::npos) << out;
    EXPECT_NE(out.find("Level: scenes/study/study.txt act 1 restored", out.find("state saved")),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Level: found REQ-scissors", reloaded), std::string::npos) << out;
    EXPECT_EQ(CountOf(out, "Level: found REQ-compass"), 1u) << out;
    // The reload plays nothing of the scene's opening again.
    EXPECT_EQ(out.find("Conversation:", reloaded), std::string::npos) << out;
}

// F7 lists what is left; after the compass is found it is no longer on the list. F6 outlines the compass in
// the clickable layers' colour.
TEST_F(DevMode, TheViewsListWhatIsLeftAndOutlineTheLayers) {
    Script play;
    play.Key(kStudyReady, kWorkLeft)
        .Key(kStudyReady + 5, kWorkLeft)
        .Click(kStudyReady + 10, kStudyScissors)
        .Key(kStudyReady + 40, kWorkLeft)
        .Key(kStudyReady + 45, kLayerView);
    GameRun run = RunGame(Arguments(StudyOpening() + play.Text(), kStudyReady + 60));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t first = out.find("Development: main picture: REQ-scissors: not yet found");
    const size_t found = out.find("Level: found REQ-scissors");
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(found, std::string::npos) << out;
    EXPECT_LT(first, found);
    const size_t second = out.find("things left in this round", found);
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_EQ(out.find("REQ-scissors: not yet found", second), std::string::npos) << out;
    EXPECT_NE(out.find("REQ-compass: not yet found", second), std::string::npos) << out;
    // The compass's picture is 55 x 67 pixels centred at 1035, 374: its box's lower edge is outlined.
    uint32_t rgb = 0;
    ASSERT_TRUE(ReadPngPixel(scratch.Path() / "last.png", 1035, 374 - 33 + 67 - 1, rgb));
    EXPECT_GT(static_cast<int>(rgb >> 16), 200) << std::hex << rgb;
    EXPECT_GT(static_cast<int>((rgb >> 8) & 0xff), 160) << std::hex << rgb;
    EXPECT_LT(static_cast<int>(rgb & 0xff), 90) << std::hex << rgb;
}

} // namespace
