// A new player's first scene played headless through the real executable: the study's opening
// conversation, the tutorial guiding the first clicks (and refusing others), the journal's pages from the
// bar, and a restart from the main menu that neither repeats the conversation nor the steps already done.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

constexpr Point kPortrait{383, 450}; // Aunt Maud's dress, in the conversation's portrait
constexpr Point kBarJournal{1281, 647};
constexpr Point kJournalPrevious{243, 384};
constexpr Point kJournalNext{1123, 384};
constexpr Point kJournalTaskBox{752, 513}; // the study page's box for the compass
constexpr Point kTutorialSkip{863, 134};
constexpr Point kJournalClose{683, 634};
constexpr Point kStudyHourglass{222, 150}; // the tutorial's first target
constexpr Point kStudyCompass{1035, 374};  // an item on the list, but not the tutorial's

class NewPlayer : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(user);
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }
    GameRun Run(const Script& script, int frames, const std::filesystem::path& shot) {
        const auto path = scratch.Write("script.txt", script.Text());
        return RunGame({"--headless", "--frames", std::to_string(frames), "--fixed-step", "16",
                        "--input-script", path.string(), "--user-dir", user.string(), "--data-dir",
                        DataFolder().string(), "--screenshot", shot.string()});
    }

    ScratchFolder scratch{"fernwood-newplayer"};
    std::filesystem::path user = scratch.Path() / "user";
};

TEST_F(NewPlayer, TheStudyOpensWithAuntMaudSpeaking) {
    const auto shot = scratch.Path() / "conversation.png";
    GameRun run = Run(Script().NewGame(), 225, shot);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Conversation: study-prec1m1 spoken by character 1"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Tutorial: step"), std::string::npos)
        << "the tutorial waits for the conversation";
    // The panel is on screen with the first speaker's portrait: her lavender dress.
    uint32_t rgb = 0;
    ASSERT_TRUE(ReadPngPixel(shot, kPortrait.x, kPortrait.y, rgb));
    const int red = static_cast<int>(rgb >> 16), green = static_cast<int>((rgb >> 8) & 0xff),
              blue = static_cast<int>(rgb & 0xff);
    EXPECT_GT(blue, green + 20) << std::hex << rgb;
    EXPECT_GT(red, green + 10) << std::hex << rgb;
}

TEST_F(NewPlayer, TheTutorialGuidesTheFirstClicksAndARestartRemembersWhatWasDone) {
    Script script;
    script.NewGame()
        .Click(230, kConversationNext)
        .Click(250, kConversationNext) // the second line ends the conversation; the first step follows
        .Click(270, kStudyCompass)     // not the step's target: refused
        .Click(285, kStudyHourglass)   // the target: found, and the key's step follows
        .Click(310, kBarJournal)       // the study's own page, 1; then page 0, the house
        .Click(335, kJournalPrevious)
        .Click(360, kJournalClose)
        .Key(390, 27) // the pause menu, and back to the main menu
        .Click(420, kPauseQuit)
        .Click(520, kMainNewGameOrContinue); // Continue: the study as it was left
    GameRun run = Run(script, 600, scratch.Path() / "restart.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t ends = out.find("Conversation: study-pre ends");
    const size_t firstStep = out.find("Tutorial: step TUT01-REQ-hourglass shown");
    const size_t done = out.find("Tutorial: REQ-hourglass done");
    const size_t found = out.find("Level: found REQ-hourglass");
    const size_t secondStep = out.find("Tutorial: step TUT02-HDN-key shown");
    const size_t restored = out.find("Level: scenes/study/study.txt act 1 restored");
    for (size_t at : {ends, firstStep, done, found, secondStep, restored})
        ASSERT_NE(at, std::string::npos) << out;
    EXPECT_LT(ends, firstStep);
    EXPECT_LT(firstStep, done);
    EXPECT_LT(done, found);
    EXPECT_LT(found, secondStep);
    EXPECT_EQ(out.find("Level: found REQ-compass"), std::string::npos) << "the tutorial let a click through";
    const size_t studyPage = out.find("Journal: page 1, entry 1");
    ASSERT_NE(studyPage, std::string::npos) << out;
    EXPECT_NE(out.find("Journal: page 0, entry 0", studyPage), std::string::npos) << out;
    // After the restart: no conversation again, no finished step again, the open step comes back.
    EXPECT_EQ(CountOf(out, "Menu: hxCHOGConversationPanel opened"), 1u) << out;
    EXPECT_EQ(CountOf(out, "Tutorial: step TUT01-REQ-hourglass shown"), 1u) << out;
    EXPECT_NE(out.find("Tutorial: step TUT02-HDN-key shown", restored), std::string::npos) << out;

    hxCDataFile::Values wren;
    const std::string bytes = ReadWholeFile(user / "user00.dat");
    ASSERT_EQ(hxCDataFile::ParseImage(bytes.data(), bytes.size(), wren), hxCDataFile::kLoaded);
    EXPECT_EQ(wren["tutorialsSeen"], "REQ-hourglass");
    EXPECT_EQ(wren["jrnEntries"], "0,1,");
    EXPECT_EQ(wren["jrnCurrPg"], "0");
}

// The compass is the study's journal task: found, it ticks its box on the study's page, whether the journal
// opens there from the bar or is turned to it from another page.
TEST_F(NewPlayer, TheFoundCompassTicksItsBoxOnTheStudysPage) {
    struct Case {
        const char* how;
        std::vector<Point> journalClicks; // after the bar's journal button
    };
    const Case cases[] = {
        {"opened from the bar", {}},
        {"turned to from the house's page", {kJournalPrevious, kJournalNext}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::filesystem::remove_all(user / "user00.dat");
        Script script;
        script.NewGame()
            .Click(230, kConversationNext)
            .Click(255, kConversationNext)
            .Click(285, kTutorialSkip)
            .Click(320, kStudyCompass)
            .Click(350, kBarJournal);
        int frame = 380;
        for (const Point& click : c.journalClicks) {
            script.Click(frame, click);
            frame += 30;
        }
        const auto shot = scratch.Path() / "journal.png";
        GameRun run = Run(script, frame + 30, shot);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NE(run.output.find("Level: found REQ-compass"), std::string::npos) << run.output;
        ASSERT_EQ(run.output.rfind("Journal: page 1, entry 1"), run.output.rfind("Journal: page")) << run.output;
        // The tick is a dark square inside the cream box.
        uint32_t rgb = 0;
        ASSERT_TRUE(ReadPngPixel(shot, kJournalTaskBox.x, kJournalTaskBox.y, rgb));
        EXPECT_LT(rgb >> 16 & 0xFF, 0x60u) << std::hex << rgb;
    }
}

} // namespace
