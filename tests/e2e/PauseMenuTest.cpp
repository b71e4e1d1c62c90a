// The pause menu played headless through the real executable: Escape opens and closes it over the study;
// the bar's Menu button opens it, Save writes the player's file, Main Menu leaves the scene behind the
// screen fade, and the main menu's Continue comes back to the same scene with the same items found.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

// Screen points of the demo's wide-screen layouts.
constexpr Point kTutorialSkip{863, 134};
constexpr Point kBarMenu{85, 671};
constexpr Point kPauseSave{523, 394};
constexpr Point kStudyCompass{1035, 374}; // REQ-compass
constexpr Point kStudyScissors{886, 495}; // REQ-scissors
constexpr Point kStudyQuill{705, 478};    // REQ-quill

size_t Find(const std::string& text, const std::string& wanted, size_t from = 0) {
    return text.find(wanted, from);
}

TEST(PauseMenu, SaveAndQuitThenContinueReturnsToTheSameScene) {
    ScratchFolder scratch("fernwood-pause");
    const auto user = scratch.Path() / "user";
    std::filesystem::create_directories(user);
    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    Script script;
    script.SkipSplash()
        .Click(100, kMainNewGameOrContinue) // New Game: the study, on screen about 40 frames later
        .Click(200, kSkipMovie)             // behind its intro movie (Skip answers after a moment)
        .Click(230, kConversationNext)      // the opening conversation's two lines
        .Click(255, kConversationNext)
        .Click(285, kTutorialSkip)
        .Click(320, kStudyCompass)
        .Click(330, kStudyScissors)
        .Key(355, 27) // Escape opens the pause menu...
        .Key(370, 27) // ...and closes it again
        .Click(400, kBarMenu)
        .Click(430, kPauseSave)
        .Click(470, kPauseQuit)
        .Click(580, kMainNewGameOrContinue) // Continue: the saved study, without its intro
        .Click(640, kStudyCompass)
        .Click(650, kStudyScissors)
        .Click(660, kStudyQuill);
    const auto scriptPath = scratch.Write("pause.txt", script.Text());
    GameRun run = RunGame({"--headless", "--frames", "700", "--fixed-step", "16", "--input-script",
                           scriptPath.string(), "--user-dir", user.string(), "--data-dir",
                           DataFolder().string(), "--screenshot", (scratch.Path() / "pause.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_EQ(CountOf(out, "Menu: hxCHOGPauseMenu opened"), 2u) << out;
    const size_t started = Find(out, "Level: scenes/study/study.txt act 1 started");
    const size_t saving = Find(out, "Pause menu: saving the game");
    const size_t back = Find(out, "Pause menu: back to the main menu");
    const size_t menu = Find(out, "Main menu: Wren, Continue shown", back);
    const size_t restored = Find(out, "Level: scenes/study/study.txt act 1 restored", back);
    ASSERT_NE(started, std::string::npos) << out;
    ASSERT_NE(saving, std::string::npos) << out;
    ASSERT_NE(back, std::string::npos) << out;
    ASSERT_NE(menu, std::string::npos) << out;
    ASSERT_NE(restored, std::string::npos) << out;
    EXPECT_LT(started, saving);
    EXPECT_LT(saving, back);
    EXPECT_LT(menu, restored);
    // Both items were found before the pause; after Continue they stay found and the quill is new.
    EXPECT_EQ(CountOf(out, "Level: found REQ-compass"), 1u) << out;
    EXPECT_EQ(CountOf(out, "Level: found REQ-scissors"), 1u) << out;
    EXPECT_NE(Find(out, "Level: found REQ-quill", restored), std::string::npos) << out;
    // The level was left for the menu, not finished: no score screen, no other scene.
    EXPECT_EQ(Find(out, "garden"), std::string::npos) << out;

    hxCDataFile::Values wren;
    const std::string bytes = ReadWholeFile(user / "user00.dat");
    ASSERT_EQ(hxCDataFile::ParseImage(bytes.data(), bytes.size(), wren), hxCDataFile::kLoaded);
    EXPECT_EQ(wren["currentLocation"], "scenes/study/study.txt");
}

} // namespace
