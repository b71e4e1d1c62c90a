#include "title/CSkillGameScreen.h"

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "app/hxCAutoPlayContext.h"
#include "engine/TEngine.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCHOGEntity.h"
#include "entity/hxIEntity.h"
#include "gui/hxCTextBox.h"
#include "title/CAutoPlaySkillGameStrategy.h"
#include "title/CFlashingSkillPanel.h"
#include "title/CSecondaryGUI.h"

namespace {

// A ring of eight panels awarding skill items 1 and 2 in turn, panel n worth n * 10 points.
std::string SkillGameLayout() {
    std::string layout = "CSkillGameScreen {\n name \"SkillGameWindow\"\n";
    for (int n = 1; n <= 8; ++n)
        layout += " FlashingSkillPanel { name \"SkillPanel" + std::to_string(n) +
                  "\" imageOn=on.png imageOff=off.png itemIndex " + std::to_string(2 - n % 2) +
                  " scoreValue " + std::to_string(n * 10) + " }\n";
    return layout + " Button { name \"SkillGameStopButton\" imageUp=stop.png }\n}\n";
}

class SkillGame : public titletest::TitleScreenTest {
  protected:
    void SetUp() override {
        titletest::TitleScreenTest::SetUp();
        sprites->sizes["bg.png"] = {400, 200};
        files["gui/layouts/game/skillGame.txt"] = SkillGameLayout();
        Player().SetValue("collectedItems", "1\n0\n2\n");
        Player().SetValue("score", "40");
        itemPanel = dynamic_cast<CSecondaryGUI*>(Open(titletest::kItemPanelLayout, false));
        manager->AttachPendingWindows();
        source.StoreComponent(std::make_unique<hxCAttributeComponent>(&source));
    }
    void Name(const std::string& entityName) {
        auto* attributes = source.GetComponent<hxCAttributeComponent>();
        if (attributes->HasString("name"))
            attributes->SetString("name", entityName);
        else
            attributes->AddString("name", entityName, true);
    }
    CSkillGameScreen* Game() {
        return dynamic_cast<CSkillGameScreen*>(manager->FindWindowNamed(CSkillGameScreen::kWindowName));
    }
    // A skill item is collected and the light runs on by steps panels (66 ms a step: one per 67 ms frame).
    CSkillGameScreen* OpenGameAfterSteps(int steps) {
        Name("SKL-wheel");
        itemPanel->ItemCollected(source);
        manager->AttachPendingWindows();
        CSkillGameScreen* game = Game();
        EXPECT_NE(game, nullptr);
        for (int step = 0; game != nullptr && step < steps; ++step)
            manager->UpdateGui(67);
        return game;
    }
    int LitPanels(CSkillGameScreen& game) {
        int lit = 0;
        for (int n = 1; n <= 8; ++n)
            lit += dynamic_cast<CFlashingSkillPanel*>(game.FindByName("SkillPanel" + std::to_string(n)))
                       ->IsLit();
        return lit;
    }

    CSecondaryGUI* itemPanel = nullptr;
    hxCHOGEntity source;
};

// Whatever panel is lit at the press, the light leaves it at full speed, runs one more round slowing down
// (66, 105, 168, 268 ... ms a step), stops on it, blinks for 2000 ms and awards it through the item panel.
TEST_F(SkillGame, StopAwardsThePanelLitAtThePress) {
    ASSERT_NE(itemPanel, nullptr);
    for (int stepsBeforePress : {0, 1, 4, 7, 8, 13}) {
        SCOPED_TRACE(stepsBeforePress);
        CSkillGameScreen* game = OpenGameAfterSteps(stepsBeforePress);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->GetPanelCount(), 8u);
        const int pressed = game->GetCurrent();
        EXPECT_EQ(pressed, stepsBeforePress % 8);
        game->Stop();
        std::vector<int> stepTimes;
        int lastCurrent = game->GetCurrent(), stepsAfterLeaving = 0, blinkMs = 0;
        while (game->GetEndTimerMs() == 0) {
            const int stepMs = game->GetStepMs();
            manager->UpdateGui(1);
            EXPECT_EQ(LitPanels(*game), 1);
            if (game->GetCurrent() != lastCurrent) {
                stepTimes.push_back(stepMs);
                lastCurrent = game->GetCurrent();
                ++stepsAfterLeaving;
            }
        }
        EXPECT_EQ(game->GetCurrent(), pressed);
        EXPECT_EQ(stepsAfterLeaving, 8);
        EXPECT_EQ(std::vector<int>(stepTimes.begin(), stepTimes.begin() + 4),
                  (std::vector<int>{66, 66, 105, 168}));
        const int skillScore = Player().GetInt("skillScore");
        const std::vector<int> counts = itemPanel->GetSkillCounts();
        while (Game() != nullptr) {
            manager->UpdateGui(16);
            blinkMs += 16;
        }
        EXPECT_NEAR(blinkMs, 2000, 16);
        const int itemIndex = 2 - (pressed + 1) % 2;
        EXPECT_EQ(Player().GetInt("skillScore"), skillScore + (pressed + 1) * 10);
        EXPECT_EQ(itemPanel->GetSkillCounts()[itemIndex - 1], counts[itemIndex - 1] + 1);
        EXPECT_EQ(itemPanel->GetSlideState(), CSecondaryGUI::kOpening);
    }
}

// The player's press on the stop button, not a call made for it: the panel lit when the button went down is
// the one awarded. Every panel of the ring is worth its own score, so a light that ran on before the press
// was read would award another.
TEST_F(SkillGame, ThePanelLitWhenTheStopButtonIsPressedIsAwarded) {
    for (int stepsBeforePress : {0, 1, 2, 3, 5, 6}) {
        SCOPED_TRACE(stepsBeforePress);
        CSkillGameScreen* game = OpenGameAfterSteps(stepsBeforePress);
        ASSERT_NE(game, nullptr);
        const int pressed = game->GetCurrent();
        const hxSPoint button = game->FindByName("SkillGameStopButton")->GetPosition();
        manager->OnMouseDown(button);
        manager->OnMouseUp(button);
        const int skillScore = Player().GetInt("skillScore");
        for (int frame = 0; frame < 1000 && Game() != nullptr; ++frame) {
            manager->UpdateGui(16);
            if (Game() != nullptr && game->GetStopIndex() != -1) {
                EXPECT_EQ(game->GetStopIndex(), pressed);
            }
        }
        ASSERT_EQ(Game(), nullptr);
        EXPECT_EQ(Player().GetInt("skillScore"), skillScore + (pressed + 1) * 10);
    }
}

// The auto-player wants the panel worth the most and presses Stop only while that panel is lit; once the
// game is stopped it waits for the award.
TEST_F(SkillGame, TheAutoPlayerPressesStopWhileTheWantedPanelIsLit) {
    Name("SKL-wheel");
    itemPanel->ItemCollected(source);
    manager->AttachPendingWindows();
    CSkillGameScreen* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(CAutoPlaySkillGameStrategy::WantedPanel(*game), 7);
    std::vector<hxCAutoPlayContext::Event> events;
    hxCAutoPlayContext context(
        [&events](const hxCAutoPlayContext::Event& event) { events.push_back(event); });
    CAutoPlaySkillGameStrategy strategy;
    ASSERT_TRUE(strategy.IsInFront(context));
    for (int step = 0; step < 7; ++step) {
        EXPECT_FALSE(strategy.Play(context)) << "panel " << game->GetCurrent();
        manager->UpdateGui(67);
    }
    ASSERT_EQ(game->GetCurrent(), 7);
    ASSERT_TRUE(strategy.Play(context));
    context.Advance(16);
    context.Advance(16);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, RT50::kEventLeftDown);
    EXPECT_EQ(events[1].point.x, game->FindByName("SkillGameStopButton")->GetPosition().x);
    EXPECT_EQ(events[1].point.y, game->FindByName("SkillGameStopButton")->GetPosition().y);
    game->Stop();
    for (int frame = 0; frame < 20; ++frame)
        context.Advance(16);
    EXPECT_FALSE(strategy.Play(context));
}

// The counts come from the player's settings and go back there; a bonus item adds to its own count and the
// bonus score, any other item 25 points to the score.
TEST_F(SkillGame, TheItemPanelCreditsWhatIsCollected) {
    EXPECT_EQ(itemPanel->GetSkillCounts(), (std::vector<int>{1, 0}));
    EXPECT_EQ(itemPanel->GetBonusCounts(), (std::vector<int>{2, 0}));
    EXPECT_EQ(itemPanel->GetScore(), 40);
    Name("BNS-item2");
    itemPanel->ItemCollected(source);
    Name("BNSL-item1");
    itemPanel->ItemCollected(source);
    Name("REQ-quill");
    itemPanel->ItemCollected(source);
    EXPECT_EQ(itemPanel->GetBonusCounts(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Player().GetInt("bonusScore"), 200);
    EXPECT_EQ(Player().GetInt("score"), 65);
    EXPECT_EQ(Player().GetValue("collectedItems"), "1\n0\n3\n1\n");
    itemPanel->RefreshCounts();
    itemPanel->RefreshScore();
    EXPECT_EQ(dynamic_cast<hxCTextBox*>(itemPanel->FindByName("txt-bonusItem1"))->GetText(), "3");
    EXPECT_EQ(dynamic_cast<hxCTextBox*>(itemPanel->FindByName("score"))->GetText(), "65");
    EXPECT_EQ(CSecondaryGUI::BonusItemNumber("BNS-item12"), 12);
    EXPECT_EQ(CSecondaryGUI::BonusItemNumber("REQ-quill"), 0);
}

// The panel shows 20 pixels when closed, opens in 500 ms, stays open 3000 ms after it finished opening
// (each new opening restarts that time) and closes in 500 ms.
TEST_F(SkillGame, TheItemPanelSlidesOpenAndBackUp) {
    hxCWindow* background = itemPanel->FindByName("HOGGUIBackground");
    itemPanel->UpdateSlide(16);
    EXPECT_EQ(itemPanel->GetSlideState(), CSecondaryGUI::kClosed);
    EXPECT_EQ(background->GetPosition().y, 20 - 100);
    itemPanel->Open();
    for (int t = 0; t < 500; t += 20)
        itemPanel->UpdateSlide(20);
    EXPECT_EQ(itemPanel->GetSlideState(), CSecondaryGUI::kOpen);
    EXPECT_NEAR(background->GetPosition().y, 100, 1);
    itemPanel->UpdateSlide(2000);
    itemPanel->Open();
    itemPanel->UpdateSlide(2000);
    EXPECT_EQ(itemPanel->GetSlideState(), CSecondaryGUI::kOpen);
    itemPanel->UpdateSlide(1000);
    EXPECT_EQ(itemPanel->GetSlideState(), CSecondaryGUI::kClosing);
    for (int t = 0; t < 500; t += 20)
        itemPanel->UpdateSlide(20);
    EXPECT_EQ(itemPanel->GetSlideState(), CSecondaryGUI::kClosed);
    EXPECT_EQ(background->GetPosition().y, 20 - 100);
}

} // namespace
