// The options played headless through the real executable: a player opens the options from the main menu,
// drags the music slider down, presses Done and quits; the next start finds the volume kept. The same for
// the language: French chosen in one run greets the player in French in the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

// Screen points of the demo's wide-screen layouts.
constexpr Point kMainOptions{1023, 530};
constexpr Point kMusicKnob{553, 420}; // the music slider's knob at 750 of 1000 (track 313 ... 633)
constexpr Point kOptionsDone{883, 536};
constexpr Point kOptionsLanguage{683, 536};
constexpr Point kLanguageFrench{823, 414};
constexpr Point kPauseOptions{523, 462};
constexpr Point kPauseResume{523, 326};
constexpr Point kOptionsFullScreen{803, 294}; // where the main menu's options show the screen check boxes
constexpr Point kKitchenPear{657, 338};       // REQ-pear

class Options : public ::testing::Test {
  protected:
    Options() : scratch("fernwood-options"), user(scratch.Path() / "user") {
        std::filesystem::create_directories(user);
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }

    GameRun Run(const Script& script, int frames, const std::string& name,
                const std::vector<std::string>& more = {}) {
        const std::filesystem::path scriptPath = scratch.Write(name + ".txt", script.Text());
        std::vector<std::string> arguments = {"--headless",
                                              "--frames",
                                              std::to_string(frames),
                                              "--fixed-step",
                                              "16",
                                              "--input-script",
                                              scriptPath.string(),
                                              "--user-dir",
                                              user.string(),
                                              "--data-dir",
                                              DataFolder().string(),
                                              "--screenshot",
                                              (scratch.Path() / (name + ".png")).string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunGame(arguments);
    }

    hxCDataFile::Values Load(const std::string& file) {
        const std::string bytes = ReadWholeFile(user / file);
        hxCDataFile::Values values;
        EXPECT_EQ(hxCDataFile::ParseImage(bytes.data(), bytes.size(), values), hxCDataFile::kLoaded) << file;
        return values;
    }

    ScratchFolder scratch;
    std::filesystem::path user;
};

TEST_F(Options, MusicVolumeSetInTheOptionsIsKeptForTheNextStart) {
    Script first;
    first.SkipSplash()
        .Click(100, kMainOptions)
        .Drag(130, kMusicKnob, {kMusicKnob.x - 160, kMusicKnob.y + 40}, 8) // down to 250
        .Click(160, kOptionsDone)
        .Close(200)
        .Click(210, kQuitYes);
    GameRun run = Run(first, 400, "first");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Menu item does nothing."), std::string::npos) << run.output; // the drag's end
    EXPECT_EQ(Load("user00.dat")["musicVol"], "250") << run.output;

    // The next start: the options show the kept volume, and Done keeps it.
    Script second;
    second.SkipSplash().Click(100, kMainOptions).Click(140, kOptionsDone).Click(170, kMainOptions);
    GameRun again = Run(second, 200, "second");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Load("user00.dat")["musicVol"], "250") << again.output;
    int width = 0;
    int height = 0;
    EXPECT_TRUE(ReadPngSize(scratch.Path() / "second.png", width, height));
}

TEST_F(Options, FrenchChosenInTheLanguageMenuIsKeptForTheNextStart) {
    Script first;
    first.SkipSplash().Click(100, kMainOptions).Click(130, kOptionsLanguage).Click(160, kLanguageFrench);
    GameRun run = Run(first, 230, "french");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Main menu: Wren"), std::string::npos) << run.output;
    EXPECT_EQ(Load("globalValues.dat")["language"], "1") << run.output;

    Script second;
    second.SkipSplash();
    GameRun again = Run(second, 120, "french-again");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Load("globalValues.dat")["language"], "1");
}

// During play Escape opens the pause menu and its Options the options without the screen and language
// controls; the music set there is kept, Done and Resume return to the level, and the next start keeps it.
TEST_F(Options, OpenedFromThePauseMenuDuringPlayTheMusicVolumeIsKept) {
    Script first;
    first
        .Click(30, kConversationNext) // the kitchen's opening conversation, two lines
        .Click(55, kConversationNext)
        .Key(90, 27)
        .Click(120, kPauseOptions)
        .Drag(150, kMusicKnob, {kMusicKnob.x - 160, kMusicKnob.y + 40}, 8) // down to 250
        .Click(180, kOptionsDone)
        .Click(210, kPauseResume)
        .Click(240, kKitchenPear);
    GameRun run = Run(first, 270, "pause", {"--scene", "kitchen"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t options = run.output.find("Menu: hxCHOGOptionsMenu opened");
    const size_t dragEnd = run.output.find("Menu item does nothing.");
    const size_t found = run.output.find("Level: found REQ-pear");
    ASSERT_NE(options, std::string::npos) << run.output;
    ASSERT_NE(dragEnd, std::string::npos) << run.output;
    ASSERT_NE(found, std::string::npos) << run.output; // the level plays on after Done and Resume
    EXPECT_LT(options, dragEnd);
    EXPECT_LT(dragEnd, found);
    EXPECT_EQ(Load("user00.dat")["musicVol"], "250") << run.output;

    // The next start shows the options again, without the screen controls (the board shows where the main
    // menu's options have the full-screen box); the open menu stores its music volume every update, so a
    // value read wrongly would show in the file.
    Script second;
    second.Key(60, 27).Click(90, kPauseOptions); // the opening conversation was heard in the first run
    GameRun again = Run(second, 120, "pause-again", {"--scene", "kitchen"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    uint32_t rgb = 0;
    ASSERT_TRUE(
        ReadPngPixel(scratch.Path() / "pause-again.png", kOptionsFullScreen.x, kOptionsFullScreen.y, rgb));
    const int red = static_cast<int>(rgb >> 16 & 0xFF), green = static_cast<int>(rgb >> 8 & 0xFF);
    EXPECT_GT(green, red) << std::hex << rgb; // the green board, not a beige check box
    EXPECT_EQ(Load("user00.dat")["musicVol"], "250") << again.output;
}

} // namespace
