// Quitting at the awkward moments of the story, then continuing, played headless through the real
// executable: a player who closes the game (the window's close button and Yes, SIGTERM, or a kill) sees on
// Continue everything the story would have shown, once: an intro movie and the opening conversation after
// it, the rest of a conversation, a round's closing conversation and hand-over, an outro movie, a skill game
// and its award.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

constexpr Point kCollectDone{683, 467};
constexpr Point kInfoBoxOk{683, 468};
constexpr Point kSkillGameStop{683, 404};
constexpr Point kStudySkillItem{828, 485};
constexpr Point kStudyShedKey{968, 374};
constexpr int kEscapeKey = 27;

class QuitAndContinue : public ::testing::Test {
  protected:
    QuitAndContinue() : scratch("fernwood-quit"), user(scratch.Path() / "user") {
        std::filesystem::create_directories(user);
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }

    std::vector<std::string> Arguments(const Script& script, int frames, const std::string& name,
                                       const std::vector<std::string>& extra) {
        const std::filesystem::path scriptPath = scratch.Write(name + ".txt", script.Text());
        std::vector<std::string> arguments = {
            "--frames",          std::to_string(frames), "--fixed-step", "16",         "--input-script",
            scriptPath.string(), "--user-dir",           user.string(),  "--data-dir", DataFolder().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }
    GameRun Run(const Script& script, int frames, const std::string& name,
                const std::vector<std::string>& extra = {}) {
        return RunGame(Arguments(script, frames, name, extra));
    }
    hxCDataFile::Values Wren() { return LoadSave(user / "user00.dat"); }

    ScratchFolder scratch;
    std::filesystem::path user;
};

// The lines wanted, in this order, each after the one before; the first missing one fails the test.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines, size_t from = 0) {
    size_t at = from;
    for (const std::string& line : lines) {
        const size_t next = out.find(line, at);
        ASSERT_NE(next, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << out;
        at = next + line.size();
    }
}

// Closed while the study's intro movie plays: Continue plays the movie again, and the opening conversation
// follows it before the tutorial.
TEST_F(QuitAndContinue, AnIntroMovieLeftPlaysAgainAndTheOpeningConversationFollows) {
    Script first;
    first.SkipSplash().Click(100, kMainNewGameOrContinue).Close(170).Click(190, kQuitYes);
    GameRun left = Run(first, 260, "movie-left");
    ASSERT_EQ(left.exitCode, 0) << left.output;
    ASSERT_NE(left.output.find("Menu: hxCHOGMoviePanel opened"), std::string::npos) << left.output;
    ASSERT_EQ(left.output.find("Conversation: study-pre"), std::string::npos) << left.output;

    Script again;
    again.SkipSplash().Click(100, kMainNewGameOrContinue).Click(200, kSkipMovie);
    GameRun back = Run(again, 260, "movie-back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    ASSERT_NE(back.output.find("Level: scenes/study/study.txt act 1 restored"), std::string::npos)
        << back.output;
    ExpectInOrder(back.output, {"Menu: hxCHOGMainMenu opened", "Menu: hxCHOGMoviePanel opened",
                                "Conversation: study-pre\n", "study-prec1m1 spoken"});
}

// Closed on the second line of the study's opening conversation: Continue shows that line again and the
// conversation ends as written; once heard to its end it is not heard again.
TEST_F(QuitAndContinue, AConversationLeftGoesOnFromTheLineOnShowAndIsHeardOnce) {
    Script first;
    first.NewGame().Click(230, kConversationNext).Close(260).Click(280, kQuitYes);
    GameRun left = Run(first, 340, "talk-left");
    ASSERT_EQ(left.exitCode, 0) << left.output;
    ASSERT_NE(left.output.find("study-prec2m2 spoken"), std::string::npos) << left.output;

    Script again;
    again.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        .Click(200, kConversationNext)
        .Close(240)
        .Click(260, kQuitYes);
    GameRun back = Run(again, 320, "talk-back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    ASSERT_NE(back.output.find("Level: scenes/study/study.txt act 1 restored"), std::string::npos)
        << back.output;
    ExpectInOrder(back.output, {"Conversation: study-pre resumed at message 2", "study-prec2m2 spoken",
                                "Conversation: study-pre ends"});
    EXPECT_EQ(back.output.find("study-prec1m1"), std::string::npos) << back.output;

    Script third;
    third.SkipSplash().Click(100, kMainNewGameOrContinue);
    GameRun heard = Run(third, 200, "talk-heard");
    ASSERT_EQ(heard.exitCode, 0) << heard.output;
    ASSERT_NE(heard.output.find("Level: scenes/study/study.txt act 1 restored"), std::string::npos)
        << heard.output;
    EXPECT_EQ(heard.output.find("Conversation: study-pre"), std::string::npos) << heard.output;
}

// Closed while the study's score window is up: the round's score is counted once, on leaving; Continue
// comes back to the study for the rest of its round end (the closing conversation, which tells where the
// iron key belongs, and the key's hand-over) before the garden.
TEST_F(QuitAndContinue, ARoundEndLeftAtItsScoreWindowGoesOnWithItsConversationAndHandOver) {
    Script first;
    first.AppendFixture("play/study_click_all.txt")
        .Click(335, kStudyShedKey)
        .Close(1100) // the score window opened at about frame 1040
        .Click(1120, kQuitYes);
    GameRun left = Run(first, 1200, "round-left", {"--scene", "study"});
    ASSERT_EQ(left.exitCode, 0) << left.output;
    ASSERT_NE(left.output.find("Menu: CEndOfRoundScoreWindow opened"), std::string::npos) << left.output;
    EXPECT_EQ(left.output.find("Conversation: study-post"), std::string::npos) << left.output;
    const std::string score = Wren()["score"];
    EXPECT_GT(std::stoi(score), 0);

    Script again;
    again.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        .Click(200, kConversationNext)
        .Click(225, kConversationNext)
        .Click(260, kCollectDone);
    GameRun back = Run(again, 320, "round-back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    ExpectInOrder(back.output, {"Level: scenes/study/study.txt act 1 restored", "Conversation: study-post\n",
                                "study-postc1m1 spoken", "study-postc2m2 spoken",
                                "Menu: hxCHOGCollectInventoryScreen opened",
                                "Level: scenes/study/study.txt act 1 finished",
                                "Level: scenes/garden/garden.txt act 1 started"});
    EXPECT_EQ(back.output.find("Menu: CCongratsScreen opened"), std::string::npos) << back.output;
    EXPECT_EQ(back.output.find("Menu: CEndOfRoundScoreWindow opened"), std::string::npos) << back.output;
    hxCDataFile::Values wren = Wren();
    EXPECT_EQ(wren["score"], score); // counted once
    EXPECT_EQ(wren["currentLocation"], "scenes/garden/garden.txt");
    EXPECT_NE(wren["invData"].find("shed_key"), std::string::npos) << wren["invData"];
}

// Grandmother's lantern from the attic, in the bag (the inventory's save text): the orchard's second act
// needs it on its hook.
const char* const kLanternInBag = "89955145\n-1\n0\n0\n0\n0\n0\n792983314\n0,0\n1520932431\nfolder\n"
                                  "scenes/attic/\nname\nINV-old_lantern\nstrEnd\ncmnTex\n0\npicked\n0\n"
                                  "remain\n0\nunLinked\n0\nboolEnd\n*ENT*\n";

// Closed during the orchard's outro movie: Continue comes back to the orchard's finished second act, plays
// the movie again, and only then leads on to the last mini-game.
TEST_F(QuitAndContinue, AnOutroMovieLeftPlaysAgainBeforeTheNextLevel) {
    scratch.Write("user/user00.dat",
                  hxCDataFile::BuildImage({{"invData", kLanternInBag}, {"wideScr", "1"}, {"fullScr", "1"}}));
    Script first;
    first.AppendFixture("play/orchard_through.txt").Close(2840).Click(2860, kQuitYes);
    GameRun left = Run(first, 2950, "outro-left", {"--scene", "orchard"});
    ASSERT_EQ(left.exitCode, 0) << left.output;
    ExpectInOrder(left.output, {"Conversation: ACT2-orchard-post ends", "Menu: hxCHOGMoviePanel opened",
                                "Menu: hxCHOGQuitMenu opened"});
    EXPECT_EQ(left.output.find("jtd_lantern"), std::string::npos) << left.output;

    Script again;
    again.SkipSplash().Click(100, kMainNewGameOrContinue).Click(200, kSkipMovie);
    GameRun back = Run(again, 300, "outro-back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_NE(back.output.find("Level: scenes/orchard/orchard.txt act 2 restored"), std::string::npos)
        << back.output;
    ExpectInOrder(back.output, {"Menu: hxCHOGMainMenu opened", "Menu: hxCHOGMoviePanel opened",
                                "Level: scenes/orchard/orchard.txt act 2 finished",
                                "Level: scenes/jtd_lantern/jtd_lantern.txt act 1 started"});
    EXPECT_EQ(CountOf(back.output, "Menu: hxCHOGMoviePanel opened"), 1u) << back.output;
}

// The skill game left before its award, by closing the game or through the pause menu's Main Menu, goes
// with its level (nothing of it ticks under the main menu) and comes back on Continue; its award is then
// won once.
TEST_F(QuitAndContinue, ASkillGameLeftComesBackOnContinueAndItsAwardIsWon) {
    Script first;
    first.AppendFixture("play/study_skill_game.txt").Close(200).Click(220, kQuitYes);
    GameRun left = Run(first, 280, "skill-left", {"--scene", "study"});
    ASSERT_EQ(left.exitCode, 0) << left.output;
    ASSERT_NE(left.output.find("Menu: CSkillGameScreen opened"), std::string::npos) << left.output;
    EXPECT_EQ(Wren()["skillScore"], "0");

    Script again;
    again.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        .Click(200, kSkillGameStop)
        .Close(700)
        .Click(720, kQuitYes);
    GameRun back = Run(again, 780, "skill-back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    ExpectInOrder(back.output,
                  {"Level: scenes/study/study.txt act 1 restored", "Menu: CSkillGameScreen opened"});
    const int award = std::stoi(Wren()["skillScore"]);
    EXPECT_GT(award, 0) << back.output;

    // Continued once more, the award won is not owed again.
    Script third;
    third.SkipSplash().Click(100, kMainNewGameOrContinue);
    GameRun done = Run(third, 200, "skill-done");
    ASSERT_EQ(done.exitCode, 0) << done.output;
    EXPECT_EQ(done.output.find("Menu: CSkillGameScreen opened"), std::string::npos) << done.output;
    EXPECT_EQ(std::stoi(Wren()["skillScore"]), award);
}

TEST_F(QuitAndContinue, ASkillGameLeftForTheMainMenuGoesWithItsLevelAndComesBack) {
    Script script;
    script.AppendFixture("play/study_skill_game.txt")
        .Key(200, kEscapeKey)
        .Click(240, kPauseQuit)
        .Click(360, kMainNewGameOrContinue)
        .Click(460, kSkillGameStop)
        .Close(960)
        .Click(980, kQuitYes);
    GameRun run = Run(script, 1040, "skill-menu", {"--scene", "study"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t menu = run.output.find("Pause menu: back to the main menu");
    ASSERT_NE(menu, std::string::npos) << run.output;
    ExpectInOrder(run.output,
                  {"Level: scenes/study/study.txt act 1 restored", "Menu: CSkillGameScreen opened"}, menu);
    EXPECT_EQ(CountOf(run.output, "Menu: CSkillGameScreen opened"), 2u) << run.output;
    EXPECT_GT(std::stoi(Wren()["skillScore"]), 0) << run.output;
}

// Killed during the garden's second act, just after its opening conversation began: the act's change had
// been written, so Continue comes back into the second act and its opening conversation is still owed.
TEST_F(QuitAndContinue, AGameKilledInTheSecondActContinuesInIt) {
    Script script;
    script.AppendFixture("play/garden_click_all.txt");
    {
        RunningGame game(Arguments(script, 2000, "killed", {"--scene", "garden"}));
        ASSERT_TRUE(game.IsStarted());
        ASSERT_TRUE(game.WaitForOutput("Conversation: ACT2-garden-pre", 600000)) << game.Output();
        game.Signal(SIGKILL);
        game.Wait(10000);
    }
    Script again;
    again.SkipSplash().Click(100, kMainNewGameOrContinue);
    GameRun back = Run(again, 200, "killed-back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_NE(back.output.find("Level: scenes/garden/garden.txt act 2 restored"), std::string::npos)
        << back.output;
    EXPECT_NE(back.output.find("Conversation: ACT2-garden-pre\n"), std::string::npos) << back.output;
    EXPECT_EQ(back.output.find("act 1 restored"), std::string::npos) << back.output;
}

// A save whose checksum is right but whose location names no scene of the data folder (a scene that does
// not exist, a path climbing out of the data folder) is told once; Continue then starts the first scene and
// the rest of the progress stays.
TEST_F(QuitAndContinue, ASavedLocationThatNamesNoSceneIsToldAndContinueStartsTheFirstScene) {
    for (const char* location : {"scenes/nowhere/nowhere.txt", "scenes/../../outside/outside.txt"}) {
        SCOPED_TRACE(location);
        scratch.Write(
            "user/user00.dat",
            hxCDataFile::BuildImage({{"currentLocation", location}, {"score", "600"}, {"wideScr", "1"}}));
        Script script;
        script.SkipSplash().Click(120, kInfoBoxOk).Click(160, kMainNewGameOrContinue);
        GameRun run = Run(script, 260, "nowhere");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ExpectInOrder(run.output, {"names no scene", "Menu: hxCHOGInfoBoxMenu opened",
                                   "Level: scenes/study/study.txt act 1 started"});
        EXPECT_EQ(CountOf(run.output, "Menu: hxCHOGInfoBoxMenu opened"), 1u) << run.output;
        EXPECT_EQ(run.output.find("Level: " + std::string(location)), std::string::npos) << run.output;
        hxCDataFile::Values wren = Wren();
        EXPECT_EQ(wren["currentLocation"], "scenes/study/study.txt");
        EXPECT_EQ(wren["score"], "600");
    }
}

} // namespace
