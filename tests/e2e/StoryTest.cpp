// The story played headless through the real executable across its seams: a second act left and continued,
// the garden's second act through the shed close-up and the tool chest, and the end of the game through the
// high-score table back to the main menu.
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
constexpr Point kCollectDone{683, 467};
constexpr Point kMiniGameSkip{1115, 701};
constexpr Point kHighScoresClose{683, 628};
// The garden's second act: the main picture, then the shed close-up (left through its veil).
constexpr Point kGardenShedDoor{262, 381};
constexpr Point kGardenBlackbird{1015, 427};
constexpr Point kGardenSeedsPiece1{1005, 471};
constexpr Point kGardenSeedsPiece2{243, 588};
constexpr Point kShedHammer{425, 261};
constexpr Point kShedScrewdriver{705, 257};
constexpr Point kShedWrench{954, 275};
constexpr Point kShedSaw{566, 436};
constexpr Point kShedMallet{725, 460};
constexpr Point kShedPaintbrush{885, 443};
constexpr Point kShedGloves{1015, 456};
constexpr Point kShedTorch{365, 452};
constexpr Point kShedVeil{150, 384};
constexpr Point kGardenToolChest{520, 439};
constexpr Point kGardenWateringCan{527, 431};
constexpr Point kGardenGeraniums{440, 445};
constexpr Point kGardenTulips{1085, 551};
constexpr Point kGardenRake{842, 491};
constexpr Point kGardenLeafPile{960, 581};
constexpr Point kGardenSeedsPiece3{964, 590};
constexpr Point kGardenBareSoil{560, 562};
constexpr Point kStudyShedKey{968, 374};
constexpr Point kBarMapButton{85, 731};
constexpr Point kMapStudy{445, 252};
constexpr Point kStudyBonusItem{858, 292};
constexpr Point kStudySkillItem{828, 485};
// The inventory bar's first two places.
constexpr Point kBarFirst{294, 700};
constexpr Point kBarSecond{404, 700};

class Story : public ::testing::Test {
  protected:
    Story() : scratch("fernwood-story"), user(scratch.Path() / "user") { FreshPlayer(); }

    // The player "Wren", current, with no game played yet.
    void FreshPlayer() {
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }

    GameRun Run(const Script& script, int frames, const std::string& name,
                const std::vector<std::string>& extra = {}) {
        const std::filesystem::path scriptPath = scratch.Write(name + ".txt", script.Text());
        std::vector<std::string> arguments = {"--frames",       std::to_string(frames),
                                              "--fixed-step",   "16",
                                              "--input-script", scriptPath.string(),
                                              "--user-dir",     user.string(),
                                              "--data-dir",     DataFolder().string(),
                                              "--screenshot",   (scratch.Path() / (name + ".png")).string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunGame(arguments);
    }

    ScratchFolder scratch;
    std::filesystem::path user;
};

// The garden's first act is played through; in the second, two seed pieces and the blackbird are taken in
// the main picture and two tools found in the shed close-up before the window is closed. Continue brings the
// player back into the second act with those finds kept, and the close-up's list goes on from there.
TEST_F(Story, ContinueComesBackIntoTheSecondActWithItsFindsKept) {
    Script first;
    first
        .AppendFixture(
            "play/garden_click_all.txt") // act 2 begins about frame 1222, after the windows and conversations
        .Click(1290, kGardenSeedsPiece1)
        .Click(1330, kCollectDone)
        .Click(1370, kGardenBlackbird)
        .Click(1410, kGardenSeedsPiece2)
        .Click(1450, kCollectDone)
        .Click(1490, kGardenShedDoor)
        .Click(1550, kShedHammer)
        .Click(1590, kShedScrewdriver)
        .Close(1650)
        .Click(1680, kQuitYes);
    GameRun left = Run(first, 1750, "left", {"--scene", "garden"});
    ASSERT_EQ(left.exitCode, 0) << left.output;
    ASSERT_NE(left.output.find("Level: scenes/garden/garden.txt act 1 finished"), std::string::npos)
        << left.output;
    EXPECT_EQ(CountOf(left.output, "Level: found INV-seeds-3"), 2u) << left.output;
    EXPECT_EQ(CountOf(left.output, "Level: found HOT-blackbird"), 1u) << left.output;
    EXPECT_EQ(CountOf(left.output, "Level: found REQ-hammer"), 1u) << left.output;
    EXPECT_EQ(CountOf(left.output, "Level: found REQ-screwdriver"), 1u) << left.output;
    EXPECT_EQ(left.output.find("act 2 finished"), std::string::npos) << left.output;

    Script again;
    again.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        .Click(200, kGardenShedDoor)
        .Click(260, kShedHammer)
        .Click(300, kShedScrewdriver)
        .Click(340, kShedWrench);
    GameRun back = Run(again, 400, "back");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    const std::string& out = back.output;
    const size_t restored = out.find("Level: scenes/garden/garden.txt act 2 restored");
    ASSERT_NE(restored, std::string::npos) << out;
    EXPECT_EQ(out.find("act 1 restored"), std::string::npos) << out;
    EXPECT_EQ(out.find("finished"), std::string::npos) << out;
    EXPECT_EQ(out.find("kitchen"), std::string::npos) << out;
    // Found before leaving, the hammer and the screwdriver are no longer there to click; the spanner is.
    EXPECT_EQ(out.find("Level: found REQ-hammer"), std::string::npos) << out;
    EXPECT_EQ(out.find("Level: found REQ-screwdriver"), std::string::npos) << out;
    EXPECT_NE(out.find("Level: found REQ-wrench", restored), std::string::npos) << out;

    hxCDataFile::Values wren = LoadSave(user / "user00.dat");
    EXPECT_NE(wren["currentLocation"].find("garden"), std::string::npos) << wren["currentLocation"];
    // The seed packet stays in the bag: three pieces to collect, two collected.
    EXPECT_NE(wren["invData"].find("\n3\n2\n"), std::string::npos) << wren["invData"];
}

// From the study (where the shed key is found and handed over at its round end) through the garden's first
// act into its second: the shed close-up's tools but the torch are found, the close-up is left, the key opens
// the tool chest, the watering can, the rake and the seed packet open the other locks, and the torch found
// last in the close-up ends the act, which leads to the kitchen. The rake is spent after the leaf pile: the
// hand is empty again, so the seed piece under the pile is collected by the next click.
TEST_F(Story, TheGardensSecondActEndsThroughTheShedAndTheToolChest) {
    Script script;
    script.AppendFixture("play/study_click_all.txt")
        .Click(335, kStudyShedKey)
        .Click(1420, kCollectDone)                        // the key, handed over at the study's round end
        .AppendFixture("play/garden_click_all.txt", 1460) // the garden's second act begins about frame 2680
        .Click(2750, kGardenShedDoor)
        .Click(2810, kShedHammer)
        .Click(2830, kShedScrewdriver)
        .Click(2850, kShedWrench)
        .Click(2870, kShedSaw)
        .Click(2890, kShedMallet)
        .Click(2910, kShedPaintbrush)
        .Click(2930, kShedGloves);
    GameRun closeUp = Run(script, 2955, "closeup", {"--scene", "study"});
    ASSERT_EQ(closeUp.exitCode, 0) << closeUp.output;
    EXPECT_NE(closeUp.output.find("Level: found HDN-gloves"), std::string::npos) << closeUp.output;
    int width = 0, height = 0;
    EXPECT_TRUE(ReadPngSize(scratch.Path() / "closeup.png", width, height));

    FreshPlayer();
    script.Click(2970, kShedVeil)
        .Click(3010, kBarFirst) // the shed key
        .Click(3040, kGardenToolChest)
        .Click(3110, kGardenWateringCan)
        .Click(3160, kCollectDone)
        .Click(3200, kBarFirst) // the watering can, used twice
        .Click(3230, kGardenGeraniums)
        .Click(3280, kBarFirst)
        .Click(3310, kGardenTulips)
        .Click(3360, kGardenBlackbird)
        .Click(3390, kGardenSeedsPiece1)
        .Click(3440, kCollectDone)
        .Click(3480, kGardenSeedsPiece2)
        .Click(3520, kCollectDone)
        .Click(3560, kGardenRake)
        .Click(3590, kGardenLeafPile)
        .Click(3740, kGardenSeedsPiece3)
        .Click(3790, kCollectDone)
        .Click(3830, kBarSecond) // the seed packet, complete
        .Click(3860, kGardenBareSoil)
        .Click(3910, kGardenShedDoor)
        .Click(3970, kShedTorch)
        .Click(4520, kScoreContinue)    // the second act's score window
        .Click(4830, kConversationNext) // and its closing conversation
        .Click(4855, kConversationNext);
    GameRun run = Run(script, 5000, "through", {"--scene", "study"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t act2 = out.find("Level: scenes/garden/garden.txt act 1 finished");
    ASSERT_NE(act2, std::string::npos) << out;
    const std::vector<std::string> inOrder = {"Level: found HDN-gloves",
                                              "Level: INV-shed_key used on PRE-tool_chest",
                                              "Level: found TLZ-watering_can",
                                              "Level: TLZ-watering_can used on PRE-dry_geraniums",
                                              "Level: TLZ-watering_can used on PRE-dry_tulips",
                                              "Level: INS-rake used on PRE-leaf_pile",
                                              "Level: INV-seeds-3 used on PRE-bare_soil",
                                              "Level: found REQ-flashlight",
                                              "Level: scenes/garden/garden.txt act 2 finished",
                                              "Level: scenes/garden/garden.txt state saved",
                                              "Level: scenes/kitchen/kitchen.txt act 1 started"};
    size_t at = act2;
    for (const std::string& line : inOrder) {
        const size_t next = out.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << out;
        at = next;
    }
    // Spent on the leaf pile, the rake is never taken into the hand again.
    EXPECT_EQ(CountOf(out, "Level: found INS-rake"), 1u) << out;
    EXPECT_EQ(CountOf(out, "Level: found INV-seeds-3"), 3u) << out;
    EXPECT_EQ(out.find("cantUse"), std::string::npos) << out;

    hxCDataFile::Values wren = LoadSave(user / "user00.dat");
    EXPECT_EQ(wren["currentLocation"], "scenes/kitchen/kitchen.txt");
    EXPECT_FALSE(wren["scenes/garden/garden.txt"].empty());
    EXPECT_FALSE(wren["invData"].empty());
}

// The end of the game: the last level of the story, a mini-game, is skipped with its bar's Skip button once
// the button answers; the round end leads to the end scene, whose button opens the high-score table over the
// main menu, and its Close leaves the main menu with no picture of the story behind it.
TEST_F(Story, TheLastLevelEndsAtTheHighScoresAndCloseShowsTheMainMenu) {
    Script script;
    script.Click(60, kMiniGameSkip).Click(380, kEndScreenButton); // the end scene opens about frame 316
    GameRun table = Run(script, 700, "table", {"--scene", "jtd_lantern"});
    ASSERT_EQ(table.exitCode, 0) << table.output;
    const size_t finished = table.output.find("Level: scenes/jtd_lantern/jtd_lantern.txt act 1 finished");
    const size_t shown = table.output.find("Menu: hxCHOGHighScoresMenu opened");
    ASSERT_NE(finished, std::string::npos) << table.output;
    ASSERT_NE(shown, std::string::npos) << table.output;
    EXPECT_LT(finished, shown);
    EXPECT_NE(table.output.find("Main menu: Wren, New Game shown", finished), std::string::npos)
        << table.output;

    FreshPlayer();
    script.Click(720, kHighScoresClose);
    GameRun closed = Run(script, 760, "closed", {"--scene", "jtd_lantern"});
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    const std::string& out = closed.output;
    const size_t menu = out.find("Menu: hxCHOGHighScoresMenu opened");
    ASSERT_NE(menu, std::string::npos) << out;
    // Nothing of the story comes back once the game is over.
    EXPECT_EQ(out.find("Level:", menu), std::string::npos) << out;
    EXPECT_EQ(out.find("Menu: hxCHOG", menu + 1), std::string::npos) << out;
    // Where the table's panel stood, the main menu's picture shows again.
    uint32_t withTable = 0, afterClose = 0;
    ASSERT_TRUE(ReadPngPixel(scratch.Path() / "table.png", 683, 250, withTable));
    ASSERT_TRUE(ReadPngPixel(scratch.Path() / "closed.png", 683, 250, afterClose));
    EXPECT_NE(withTable, afterClose);
    // The player's progress starts again: the main menu offers a new game.
    EXPECT_EQ(LoadSave(user / "user00.dat")["currentLocation"], "");
}

// Started without any player, the end of the game shows the high-score table alone; the main menu behind it
// asks for a player's name once the table is closed.
TEST_F(Story, WithoutAPlayerTheTableIsShownAloneAndTheNameIsAskedAfterIt) {
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    Script script;
    script.Click(60, kMiniGameSkip).Click(380, kEndScreenButton);
    GameRun table = Run(script, 700, "alone", {"--scene", "jtd_lantern"});
    ASSERT_EQ(table.exitCode, 0) << table.output;
    ASSERT_NE(table.output.find("Menu: hxCHOGHighScoresMenu opened"), std::string::npos) << table.output;
    EXPECT_EQ(table.output.find("Menu: hxCHOGNewPlayerMenu opened"), std::string::npos) << table.output;

    script.Click(720, kHighScoresClose);
    GameRun closed = Run(script, 780, "asked", {"--scene", "jtd_lantern"});
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    const size_t shown = closed.output.find("Menu: hxCHOGHighScoresMenu opened");
    const size_t asked = closed.output.find("Menu: hxCHOGNewPlayerMenu opened");
    ASSERT_NE(shown, std::string::npos) << closed.output;
    ASSERT_NE(asked, std::string::npos) << closed.output;
    EXPECT_LT(shown, asked);
}

// The study finished, the map leads back into it: it shows its picture, the bonus and skill items left
// lying there are still picked up, and no second round end (congratulations, score window) comes.
TEST_F(Story, AFinishedSceneEnteredAgainThroughTheMapIsOnlyLookedAt) {
    Script script;
    script.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        .AppendFixture("play/study_click_all.txt", 140)
        .Click(475, kStudyShedKey)
        .Click(1560, kCollectDone)
        .Click(1640, kConversationNext) // the garden's opening conversation
        .Click(1665, kConversationNext)
        .Click(1710, kBarMapButton)
        .Click(1790, kMapStudy)
        .Click(1880, kStudyBonusItem)
        .Click(1900, kStudySkillItem);
    GameRun run = Run(script, 2150, "again");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t again = run.output.find("Level: scenes/study/study.txt act 2 restored");
    ASSERT_NE(again, std::string::npos) << run.output;
    const std::string inStudy = run.output.substr(again);
    EXPECT_NE(inStudy.find("Level: found BNS-item1"), std::string::npos) << run.output;
    EXPECT_NE(inStudy.find("Level: found SKL-crystal_ball"), std::string::npos) << run.output;
    EXPECT_EQ(inStudy.find("Menu: CCongratsScreen opened"), std::string::npos) << run.output;
    EXPECT_EQ(inStudy.find("Menu: CEndOfRoundScoreWindow opened"), std::string::npos) << run.output;
    EXPECT_EQ(inStudy.find("act 2 finished"), std::string::npos) << run.output;
}

} // namespace
