// The front end played headless through the real executable: splash pictures, the new-player dialog, the
// main menu, a new game through the study into the garden, quitting and continuing, two players, and the
// quit confirmation. Each run is checked through its output, the save files and (when looked at by hand)
// its screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

// Screen points of the demo's wide-screen layouts.
constexpr Point kNewPlayerField{683, 328};
constexpr Point kNewPlayerOk{583, 534};
constexpr Point kMainChoosePlayer{1023, 398};
constexpr Point kQuitNo{783, 468};
constexpr Point kChooseSlot0{683, 214};
constexpr Point kChooseSlot1{683, 272};
constexpr Point kChooseOk{513, 600};
constexpr Point kChooseNew{683, 600};
constexpr Point kChooseDelete{853, 600};
constexpr Point kConfirmYes{583, 468};
constexpr Point kInfoBoxOk{683, 468};
constexpr Point kMainOptions{1023, 530};
constexpr Point kOptionsWideScreen{803, 348};
constexpr Point kOptionsDoneNarrow{883 - 171, 536}; // Done in a 4:3 window, whose x 0 is logical x 171
// Garden items (their names as the level reports them when found).
constexpr Point kStudyShedKey{968, 374}; // INV-shed_key, handed over at the study's round end
constexpr Point kCollectDone{683, 467};
constexpr Point kGardenBoot{335, 464};     // REQ-boot
constexpr Point kGardenBucket{219, 535};   // REQ-bucket
constexpr Point kGardenTrowel{565, 521};   // REQ-trowel
constexpr Point kGardenHandFork{305, 575}; // REQ-hand_fork

bool Has(const std::string& text, const std::string& wanted) {
    return text.find(wanted) != std::string::npos;
}

class FrontEnd : public ::testing::Test {
  protected:
    FrontEnd() : scratch("fernwood-frontend"), user(scratch.Path() / "user") {
        std::filesystem::create_directories(user);
    }

    GameRun Run(const Script& script, int frames, const std::string& name) {
        const std::filesystem::path scriptPath = scratch.Write(name + ".txt", script.Text());
        return RunGame({"--headless", "--frames", std::to_string(frames), "--fixed-step", "16",
                        "--input-script", scriptPath.string(), "--user-dir", user.string(), "--data-dir",
                        DataFolder().string(), "--screenshot", (scratch.Path() / (name + ".png")).string()});
    }

    // A player "Wren" created through the new-player dialog of a first run, with no game started.
    void WriteWrenWithoutGame() {
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }

    void ExpectScreenshot(const std::string& name) {
        int width = 0;
        int height = 0;
        ASSERT_TRUE(ReadPngSize(scratch.Path() / (name + ".png"), width, height)) << name;
        EXPECT_EQ(width, 1366);
        EXPECT_EQ(height, 768);
    }

    ScratchFolder scratch;
    std::filesystem::path user;
};

// 1. A first run: one picture passes by a click, one by time, the last by a click; with no player the main
// menu hides its buttons and opens the new-player dialog; a typed name is confirmed. The run ends while
// the screen fades towards the first scene, so the next run finds the player without a game.
TEST_F(FrontEnd, FirstRunCreatesAPlayerThroughTheNewPlayerDialog) {
    Script first;
    first
        .Click(40, kSplash)  // picture 1 by a click; picture 2 by time (4 s = 250 frames)
        .Click(320, kSplash) // picture 3 by a click
        .Click(340, kNewPlayerField)
        .Type(365, "Wren")
        .Click(385, kNewPlayerOk);
    GameRun run = Run(first, 408, "first");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t splash = run.output.find("Menu: hxCHOGSplashScreens opened");
    const size_t noPlayer = run.output.find("Main menu: no player");
    const size_t dialog = run.output.find("Menu: hxCHOGNewPlayerMenu opened");
    ASSERT_NE(splash, std::string::npos) << run.output;
    ASSERT_NE(noPlayer, std::string::npos) << run.output;
    ASSERT_NE(dialog, std::string::npos) << run.output;
    EXPECT_LT(splash, noPlayer);
    EXPECT_LT(noPlayer, dialog);
    ExpectScreenshot("first");

    hxCDataFile::Values global = LoadSave(user / "globalValues.dat");
    EXPECT_EQ(global["profile0"], "Wren");
    EXPECT_EQ(global["profileFn0"], "user00");
    EXPECT_EQ(global["lastProfile"], "0");
    EXPECT_EQ(global.count("profile1"), 0u);
    hxCDataFile::Values wren = LoadSave(user / "user00.dat");
    EXPECT_EQ(wren["casualMode"], "1"); // the layout selects the relaxed mode
    EXPECT_EQ(wren["currentLocation"], "");

    // Started again, the splash passes by time alone and the main menu greets Wren with New Game.
    GameRun again = Run(Script(), 800, "again");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(Has(again.output, "Main menu: Wren, New Game shown, Continue hidden")) << again.output;
    EXPECT_FALSE(Has(again.output, "Menu: hxCHOGNewPlayerMenu opened")) << again.output;
    ExpectScreenshot("again");
}

// 2 and 3. New Game starts the study; clicking every item finishes it and the level moves to the garden.
// In the garden a few items are found, then the window is closed and the quit confirmed. Started again the
// main menu offers Continue, which returns to the garden with those items still found.
TEST_F(FrontEnd, NewGameReachesTheGardenAndContinueReturnsToIt) {
    WriteWrenWithoutGame();
    Script play;
    play.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        // the study is on screen about 40 frames after New Game
        .AppendFixture("play/study_click_all.txt", 140)
        .Click(475, kStudyShedKey)
        .Click(1560, kCollectDone)      // after the study's round end (its windows and closing conversation)
        .Click(1640, kConversationNext) // and fade: the garden's opening conversation
        .Click(1665, kConversationNext)
        .Click(1695, kGardenBoot)
        .Click(1705, kGardenBucket)
        .Click(1715, kGardenTrowel)
        .Close(1795)
        .Click(1825, kQuitYes);
    GameRun run = Run(play, 2045, "play");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "Main menu: Wren, New Game shown, Continue hidden")) << run.output;
    const size_t study = run.output.find("Level: scenes/study/study.txt act 1 started");
    const size_t finished = run.output.find("Level: scenes/study/study.txt act 1 finished");
    const size_t garden = run.output.find("Level: scenes/garden/garden.txt act 1 started");
    ASSERT_NE(study, std::string::npos) << run.output;
    ASSERT_NE(finished, std::string::npos) << run.output;
    ASSERT_NE(garden, std::string::npos) << run.output;
    EXPECT_LT(study, finished);
    EXPECT_LT(finished, garden);
    const std::string inGarden = run.output.substr(garden);
    EXPECT_TRUE(Has(inGarden, "Level: found REQ-boot")) << run.output;
    EXPECT_TRUE(Has(inGarden, "Level: found REQ-bucket")) << run.output;
    EXPECT_TRUE(Has(inGarden, "Level: found REQ-trowel")) << run.output;
    EXPECT_EQ(CountOf(run.output, "Menu: hxCHOGQuitMenu opened"), 1u) << run.output;
    // The quit ended the process long before the frame limit: no later scene, no second menu.
    EXPECT_FALSE(Has(run.output, "kitchen")) << run.output;

    hxCDataFile::Values wren = LoadSave(user / "user00.dat");
    EXPECT_EQ(wren["currentLocation"], "scenes/garden/garden.txt");
    EXPECT_FALSE(wren["scenes/study/study.txt"].empty());
    EXPECT_FALSE(wren["scenes/garden/garden.txt"].empty());

    // Continue, then the found items are clicked again (nothing happens) and one more is found.
    Script resume;
    resume.SkipSplash()
        .Click(100, kMainNewGameOrContinue)
        .Click(200, kGardenBoot)
        .Click(210, kGardenBucket)
        .Click(220, kGardenHandFork);
    GameRun second = Run(resume, 260, "resume");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(Has(second.output, "Main menu: Wren, Continue shown, New Game hidden")) << second.output;
    EXPECT_TRUE(Has(second.output, "Level: scenes/garden/garden.txt act 1 restored")) << second.output;
    EXPECT_FALSE(Has(second.output, "Level: found REQ-boot")) << second.output;
    EXPECT_FALSE(Has(second.output, "Level: found REQ-bucket")) << second.output;
    EXPECT_TRUE(Has(second.output, "Level: found REQ-hand_fork")) << second.output;
    ExpectScreenshot("resume");
}

// 4. A second player is created from the player selection (which starts the first scene for them); in the
// next run the selection switches back to Wren and forth to Robin, and Robin is deleted through the
// confirmation. Wren's progress is untouched throughout.
TEST_F(FrontEnd, TwoPlayersAreSwitchedAndOneIsDeleted) {
    // Wren's file as the game writes it (wide screen on, so the wide-screen layouts are used).
    const hxCDataFile::Values wrenBefore = {{"currentLocation", "scenes/garden/garden.txt"},
                                            {"scenes/garden/garden.txt", "kept"},
                                            {"score", "120"},
                                            {"wideScr", "1"},
                                            {"fullScr", "1"},
                                            {"sfxVol", "750"},
                                            {"musicVol", "750"},
                                            {"customCursor", "1"},
                                            {"casualMode", "1"},
                                            {"playerIdHash", "4242"}};
    WriteWrenWithoutGame();
    scratch.Write("user/user00.dat", hxCDataFile::BuildImage(wrenBefore));

    Script create;
    create.SkipSplash()
        .Click(100, kMainChoosePlayer)
        .Click(130, kChooseNew)
        .Type(160, "Robin")
        .Click(190, kNewPlayerOk)
        .Close(300)
        .Click(330, kQuitYes);
    GameRun first = Run(create, 600, "create");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "Main menu: Wren, Continue shown, New Game hidden")) << first.output;
    EXPECT_TRUE(Has(first.output, "Menu: hxCHOGChoosePlayerMenu opened")) << first.output;
    EXPECT_TRUE(Has(first.output, "Level: scenes/study/study.txt act 1 started")) << first.output;
    hxCDataFile::Values global = LoadSave(user / "globalValues.dat");
    EXPECT_EQ(global["profile1"], "Robin");
    EXPECT_EQ(global["profileFn1"], "user01");
    EXPECT_EQ(global["lastProfile"], "1");
    EXPECT_EQ(LoadSave(user / "user01.dat")["currentLocation"], "scenes/study/study.txt");

    Script manage;
    manage.SkipSplash()
        .Click(100, kMainChoosePlayer)
        .Click(130, kChooseSlot0) // Wren
        .Click(150, kChooseOk)
        .Click(180, kMainChoosePlayer)
        .Click(210, kChooseSlot1) // Robin
        .Click(230, kChooseDelete)
        .Click(260, kConfirmYes)
        .Click(290, kChooseOk);
    GameRun second = Run(manage, 330, "manage");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const size_t robin = second.output.find("Main menu: Robin, Continue shown");
    const size_t wren = second.output.find("Main menu: Wren, Continue shown");
    ASSERT_NE(robin, std::string::npos) << second.output;
    ASSERT_NE(wren, std::string::npos) << second.output;
    EXPECT_LT(robin, wren);
    EXPECT_EQ(CountOf(second.output, "Menu: hxCHOGConfirmMenu opened"), 1u) << second.output;
    // Greeted after the first OK, again once Robin is deleted (Wren is current then), and after the last OK.
    EXPECT_EQ(CountOf(second.output, "Main menu: Wren, Continue shown"), 3u) << second.output;
    ExpectScreenshot("manage");

    global = LoadSave(user / "globalValues.dat");
    EXPECT_EQ(global["profile0"], "Wren");
    EXPECT_EQ(global.count("profile1"), 0u);
    EXPECT_EQ(global.count("profileFn1"), 0u);
    EXPECT_EQ(global["lastProfile"], "0");
    EXPECT_FALSE(std::filesystem::exists(user / "user01.dat"));
    hxCDataFile::Values wrenAfter = LoadSave(user / "user00.dat");
    for (const auto& [key, value] : wrenBefore)
        EXPECT_EQ(wrenAfter[key], value) << key;
}

// Unticking wide screen in the main menu's options switches the display before the next frame is drawn, so
// the player sees the 4:3 options and one click on Done closes them; the main menu behind is then built
// again in its 4:3 arrangement rather than shown cropped.
TEST_F(FrontEnd, UntickingWideScreenSwitchesAtOnceAndOneClickOnDoneRebuildsTheMainMenu) {
    WriteWrenWithoutGame();
    scratch.Write("user/user00.dat", hxCDataFile::BuildImage({{"wideScr", "1"}, {"fullScr", "1"}}));
    auto untick = [](Script& script) -> Script& {
        return script.SkipSplash().Click(100, kMainOptions).Click(130, kOptionsWideScreen);
    };
    Script unticked;
    GameRun switched = Run(untick(unticked), 150, "untick");
    ASSERT_EQ(switched.exitCode, 0) << switched.output;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ReadPngSize(scratch.Path() / "untick.png", width, height));
    EXPECT_EQ(width, 1024) << "the display waited for an input event to switch";

    Script done;
    GameRun run = Run(untick(done).Click(160, kOptionsDoneNarrow), 230, "done");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "Menu: hxCHOGMainMenu opened"), 2u) << run.output;
    EXPECT_EQ(LoadSave(user / "user00.dat")["wideScr"], "0");
}

// 5. Closing the window twice opens one confirmation; No closes it, a third close opens it again, and Yes
// ends the process (the splash never reaches the main menu).
TEST_F(FrontEnd, ClosingTheWindowTwiceOpensOneQuitConfirmation) {
    Script closes;
    closes.Close(60).Close(62).Click(100, kQuitNo).Close(130).Click(160, kQuitYes);
    GameRun run = Run(closes, 2000, "closes");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "Menu: hxCHOGQuitMenu opened"), 2u) << run.output;
    EXPECT_FALSE(Has(run.output, "Menu: hxCHOGMainMenu opened")) << run.output;
}

// A damaged global values file: the main menu tells the player, and once the message is closed the damaged
// files are moved, unchanged, into a backup folder of the user folder and the game starts afresh, asking
// for a new player's name.
TEST_F(FrontEnd, DamagedSavesAreToldThenBackedUpUnchanged) {
    std::string damaged =
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}});
    damaged[damaged.size() - 3] ^= 0x20; // the checksum no longer matches
    scratch.Write("user/globalValues.dat", damaged);
    const std::string wrenFile = hxCDataFile::BuildImage({{"currentLocation", "scenes/garden/garden.txt"}});
    scratch.Write("user/user00.dat", wrenFile);

    Script script;
    script.SkipSplash().Click(120, kInfoBoxOk);
    GameRun run = Run(script, 200, "damaged");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "Menu: hxCHOGInfoBoxMenu opened"), 1u) << run.output;
    ASSERT_TRUE(Has(run.output, "savecorrupt: the damaged saves were moved into backup-")) << run.output;
    // One dialog at a time: the new-player dialog opens only once the message has been closed.
    const size_t moved = run.output.find("savecorrupt: the damaged saves were moved");
    const size_t asked = run.output.find("Menu: hxCHOGNewPlayerMenu opened");
    ASSERT_NE(asked, std::string::npos) << run.output;
    EXPECT_GT(asked, moved) << run.output;

    std::filesystem::path backup;
    for (const auto& entry : std::filesystem::directory_iterator(user))
        if (entry.is_directory() && entry.path().filename().string().rfind("backup-", 0) == 0)
            backup = entry.path();
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(ReadWholeFile(backup / "globalValues.dat"), damaged);
    EXPECT_EQ(ReadWholeFile(backup / "user00.dat"), wrenFile);
    EXPECT_FALSE(std::filesystem::exists(user / "user00.dat"));
}

// Deleting the only player: the question names the player, and the main menu behind the dialog stops
// greeting them at once. A taken name is refused with an info box without a title band; Return in the name
// field confirms a new name as OK does.
TEST_F(FrontEnd, DeletedPlayerIsNoLongerGreetedAndReturnConfirmsANewName) {
    WriteWrenWithoutGame();
    Script ask;
    ask.SkipSplash().Click(100, kMainChoosePlayer).Click(130, kChooseDelete);
    GameRun question = Run(ask, 170, "question"); // the screenshot shows "Delete Wren and ...?"
    ASSERT_EQ(question.exitCode, 0) << question.output;
    EXPECT_TRUE(Has(question.output, "Menu: hxCHOGConfirmMenu opened")) << question.output;

    Script taken;
    taken.SkipSplash()
        .Click(100, kMainChoosePlayer)
        .Click(130, kChooseNew)
        .Type(160, "Wren")
        .Character(170, 13);
    GameRun refused = Run(taken, 200, "taken"); // the screenshot shows the info box, message centred
    ASSERT_EQ(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(Has(refused.output, "Menu: hxCHOGInfoBoxMenu opened")) << refused.output;

    Script remove;
    remove.SkipSplash()
        .Click(100, kMainChoosePlayer)
        .Click(130, kChooseDelete)
        .Click(160, kConfirmYes)
        .Click(190, kChooseNew)
        .Type(220, "Ann")
        .Character(230, 13);
    GameRun run = Run(remove, 420, "remove");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t greeted = run.output.find("Main menu: Wren, New Game shown");
    const size_t confirm = run.output.find("Menu: hxCHOGConfirmMenu opened");
    ASSERT_NE(greeted, std::string::npos) << run.output;
    ASSERT_NE(confirm, std::string::npos) << run.output;
    const size_t nobody = run.output.find("Main menu: no player", confirm);
    EXPECT_NE(nobody, std::string::npos) << run.output;
    EXPECT_TRUE(Has(run.output, "Level: scenes/study/study.txt act 1 started")) << run.output;
    hxCDataFile::Values global = LoadSave(user / "globalValues.dat");
    EXPECT_EQ(global["profile0"], "Ann");
    EXPECT_EQ(global.count("profile1"), 0u);
}

} // namespace
