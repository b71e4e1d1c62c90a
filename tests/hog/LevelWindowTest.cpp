// The level window with the menus over it: the hint button's effects (a hint counted, the button emptied to
// refill, the hint sound) only when a hint was found, the pause menu freezing the level and Continue
// resuming it, and Quit offering the player's score to the high-score table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "engine/TAudioTestSupport.h"
#include "engine/TestFolders.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCSpriteComponent.h"
#include "frontend/hxCHOGPauseMenu.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCDelayedTextButton.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "play/hxCHOGGUI.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCHintManager.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCHighScoreTable.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificEntityManager.h"

namespace {

// A level window playing a scene built by the test.
class PlayedLevel : public hxCHOGGameLevel {
  public:
    // The base level reads the player's settings file it is given; the fixed name lets the level
    // be looked up as kWindowName.
    explicit PlayedLevel(hxCDataFile& playerSettings) : hxCHOGGameLevel(playerSettings) {
        SetName(kWindowName);
    }
    // The scene is moved into the inherited entityManager, so the level's own pausing and
    // play-time code acts on it; the level owns it from here on.
    void Play(std::unique_ptr<hxCEntityManager> manager) { entityManager = std::move(manager); }
};

// Each test starts with a profile "Wren" in casual mode with score 987654, a silent audio manager,
// a profile manager, the pause menu's layout, a bar holding the hint button, and a level under the
// root window playing a shed scene of two layers.
class LevelWindow : public guitest::GuiTest {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        // Profile 0 is stored in user00 and is the last profile, so the profile manager made below
        // reads user00.dat, whose name and score the Quit test looks for.
        TestFolders::Write(
            folders.User() / "globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
        TestFolders::Write(folders.User() / "user00.dat",
                           hxCDataFile::BuildImage({{"casualMode", "1"}, {"score", "987654"}}));
        std::filesystem::create_directories(folders.Data() / "audio/sfx");
        // The hint sound is copied into the data folder the audio output is built on, so the hint
        // test can hear it play.
        std::filesystem::copy_file(fernwood_test::DataFolder() / hxCHintManager::kHintSound,
                                   folders.Data() / hxCHintManager::kHintSound);
        output = std::make_unique<AudioTestOutput>(RT50::TAudioOutput::Silent, folders.Data().string());
        hxGetCore().audioManager.Set(&audio);
        // Stdout stays captured for the whole test and is thrown away in TearDown.
        testing::internal::CaptureStdout();
        // The fixture owns the profile manager; TearDown unregisters it from the core before
        // deleting it.
        profiles = new hxCProfileManager();
        hxGetCore().profileManager.Set(profiles);
        // The pause menu builds itself from this in-memory layout; Press looks up the three button
        // names given here.
        files[hxCHOGPauseMenu::kLayout] = "hxCHOGPauseMenu { name \"PauseMenuWindow\" "
                                          "Button { name \"PauseContinueButton\" imageUp=up.png xPos=-300 } "
                                          "Button { name \"PauseOptionsButton\" imageUp=up.png yPos 200 } "
                                          "Button { name \"PauseQuitButton\" imageUp=up.png xPos 300 } }";
        // startsFull=true means the button is not filling at the start, which the hint test
        // asserts before each press.
        Open("Panel { name \"bar\" DelayedTextButton { name \"GUIHintButton\" imageUp=up.png "
             "imageFill=fill.png fillDelaySecs 20 startsFull=true } }",
             false);
        // The level gets the current player's file, the same file HintsGiven reads the hint count
        // from.
        level = new PlayedLevel(*profiles->GetUserSettings()->GetPlayerFile());
        Root()->AddChild(level);
        auto scene = std::make_unique<CGameSpecificEntityManager>("scenes/shed/shed.txt", parameters, 1);
        // Only the background and the hidden pen are made, each with a fake sprite, so the pen is
        // the only thing that could be hinted.
        for (const char* layer : {"Background", "HDN-pen"}) {
            hxIEntity* entity = scene->CreateEntityInGroup(layer, 0, "scenes/shed/split/");
            scene->SetUpEntity(layer, "scenes/shed/split/");
            entity->GetComponent<hxCSpriteComponent>()->SetSprite(std::make_shared<FakeSprite>());
        }
        scene->EnterCurrentScene();
        level->Play(std::move(scene));
        // One 16 ms update runs before any test body.
        manager->UpdateGui(16);
    }
    // The window tree is deleted first, taking the level and its scene with it, while the profile
    // and audio managers are still registered; the high-score table and returnToMenu, which the
    // tests change, are then reset.
    void TearDown() override {
        delete hxGetCore().windowManager.Take();
        manager = nullptr;
        testing::internal::GetCapturedStdout();
        hxGetCore().profileManager.Set(nullptr);
        delete profiles;
        hxGetCore().audioManager.Set(nullptr);
        output.reset();
        hxCHighScoreTable::Get().Clear();
        hxCHOGCore::Get().returnToMenu = false;
        guitest::GuiTest::TearDown();
    }
    // The cast holds because SetUp always hands the level a CGameSpecificEntityManager.
    CGameSpecificEntityManager& Scene() {
        return *static_cast<CGameSpecificEntityManager*>(level->GetEntityManager());
    }
    // A null result means no window of that name is a delayed text button.
    hxCDelayedTextButton* HintButton() {
        return dynamic_cast<hxCDelayedTextButton*>(manager->FindWindowNamed(hxCHOGGUI::kHintButtonName));
    }
    int HintsGiven() {
        return profiles->GetUserSettings()->GetPlayerFile()->GetInt(hxCHintManager::kHintCountKey);
    }
    // The button's action is invoked directly rather than clicked, and one update follows so that
    // closing or leaving takes effect; a failed ASSERT here returns from Press only, not from the
    // test.
    void Press(const char* buttonName) {
        hxCWindow* button = manager->FindWindowNamed(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        button->GetAction()->Invoke();
        manager->UpdateGui(16);
    }

    TestFolders folders;
    std::unique_ptr<AudioTestOutput> output;
    hxCAudioManagerRT audio;
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCProfileManager* profiles = nullptr;
    PlayedLevel* level = nullptr; // owned by the root window
};

// The hint button: with something left to find, a hint is counted, the button empties to refill and the
// hint sound plays; with nothing left, nothing changes and nothing is heard.
TEST_F(LevelWindow, TheHintButtonCountsRefillsAndSoundsOnlyForAHint) {
    // Invoked directly, as the hint button's action would be.
    hxCHOGGUI::fncHintAction hint;
    struct Case {
        bool penFound;
        int hintsAfter;
        bool filling;
        bool sound;
    };
    // The cases share one level and must run in this order: after a hint the button is refilling,
    // so the ASSERT_FALSE at the top of the loop would fail for a later case, and the count of 1
    // relies on the first case adding none.
    for (const Case& c : {Case{true, 0, false, false}, Case{false, 1, true, true}}) {
        SCOPED_TRACE(c.penFound ? "nothing to hint" : "the pen to hint");
        hxIEntity* pen = Scene().FindEntityByName("HDN-pen");
        // The pen's collectable state decides whether anything is left to hint.
        for (hxIMouseOverComponent* component : pen->GetMouseOverComponents())
            if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
                collectable->SetCollected(c.penFound);
        ASSERT_FALSE(HintButton()->IsFilling());
        hint.Invoke();
        EXPECT_EQ(HintsGiven(), c.hintsAfter);
        EXPECT_EQ(HintButton()->IsFilling(), c.filling);
        EXPECT_EQ(audio.IsSoundPlaying(hxCHintManager::kHintSound), c.sound);
    }
}

// The pause menu stops the level's clock and its hint button's refill; Continue sets both going again.
TEST_F(LevelWindow, ThePauseMenuFreezesTheLevelAndContinueResumesIt) {
    // One second of updates with the fill restarted moves both play time and fill time past zero,
    // so a freeze can be told from a clock that never ran.
    HintButton()->RestartFill();
    manager->UpdateGui(1000);
    const uint32_t played = Scene().GetPlayTimeMs();
    const int filled = HintButton()->GetElapsedMs();
    ASSERT_GT(played, 0u);
    ASSERT_NE(hxCHOGPauseMenu::Open(), nullptr);
    manager->UpdateGui(16);
    EXPECT_TRUE(level->IsPaused());
    // A whole second while paused must leave both values exactly as they were.
    manager->UpdateGui(1000);
    EXPECT_EQ(Scene().GetPlayTimeMs(), played);
    EXPECT_EQ(HintButton()->GetElapsedMs(), filled);
    Press("PauseContinueButton");
    EXPECT_EQ(manager->FindWindowNamed(hxCHOGPauseMenu::kWindowName), nullptr);
    EXPECT_FALSE(level->IsPaused());
    manager->UpdateGui(1000);
    EXPECT_GT(Scene().GetPlayTimeMs(), played);
    EXPECT_GT(HintButton()->GetElapsedMs(), filled);
}

// Quit leaves for the main menu and offers the player's score to the high-score table.
TEST_F(LevelWindow, QuitOffersTheScoreToTheHighScoreTable) {
    // Emptied here as well, so a listed Wren with 987654 can only come from this Quit.
    hxCHighScoreTable::Get().Clear();
    ASSERT_NE(hxCHOGPauseMenu::Open(), nullptr);
    manager->UpdateGui(16);
    Press("PauseQuitButton");
    EXPECT_TRUE(hxCHOGCore::Get().returnToMenu);
    EXPECT_FALSE(level->IsPaused());
    bool listed = false;
    // The score may land at any rank, so every entry is searched for the name from
    // globalValues.dat and the score from user00.dat.
    for (int index = 0; index < hxCHighScoreTable::kEntryCount; ++index) {
        const hxCHighScoreTable::Entry& entry = hxCHighScoreTable::Get().GetEntry(index);
        listed = listed || (entry.name == "Wren" && entry.score == 987654);
    }
    EXPECT_TRUE(listed);
}

} // namespace
