#include "title/CEndOfRoundScoreWindow.h"

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxGuiServices.h"
#include "profile/hxCUserSettings.h"

namespace {

using Window = CEndOfRoundScoreWindow;

struct ScoreCase {
    const char* scene;
    Window::Sources sources; // skill, bonus, seconds left, hints
    int item, bonus, time, hint, total;
};

// Mini-games are told apart from hidden-object levels by their scene stems; only spot the difference keeps
// the hint line.
TEST(EndOfRoundScore, LinesAndTotalFollowTheKindOfLevel) {
    const ScoreCase cases[] = {
        {"scenes/kitchen/kitchen.txt", {300, 200, 45, 2}, 300, 200, 450, 300, 1250},
        {"garden", {0, 0, 0, 0}, 0, 0, 0, 500, 500},
        {"scenes/jig_diff_shed/shed.txt", {0, 0, 0, 0}, 0, 0, 0, 500, 500}, // stems only start a file name
        {"study", {25, 0, 300, 5}, 25, 0, 3000, 0, 3025},
        {"study", {25, 0, 300, 9}, 25, 0, 3000, 0, 3025},
        {"scenes/jig_garden/jig_garden.txt", {300, 200, 10, 1}, 1000, 0, 100, 0, 1100},
        {"rot_garden", {0, 0, 0, 0}, 1000, 0, 0, 0, 1000},
        {"scenes/diff_study/diff_study.txt", {0, 100, 20, 1}, 1000, 0, 200, 400, 1600},
        {"diff_study", {0, 0, 0, 5}, 1000, 0, 0, 0, 1000},
        {"diff_study", {0, 0, 0, 6}, 1000, 0, 0, 0, 1000},
        {"jtd_lantern", {0, 0, 7, 0}, 1000, 0, 70, 0, 1070},
        {"prs_cards", {0, 0, 0, 0}, 1000, 0, 0, 0, 1000},
        {"flp_kitchen", {0, 0, 0, 0}, 1000, 0, 0, 0, 1000},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " hints " + std::to_string(c.sources.hints));
        const auto values = Window::Calculate(Window::IsMiniGameScene(c.scene),
                                              Window::IsSpotTheDifferenceScene(c.scene), c.sources);
        EXPECT_EQ(values[Window::kItem], c.item);
        EXPECT_EQ(values[Window::kBonus], c.bonus);
        EXPECT_EQ(values[Window::kTime], c.time);
        EXPECT_EQ(values[Window::kHint], c.hint);
        EXPECT_EQ(values[Window::kTotal], c.total);
    }
}

const char* const kScoreLayout = R"(
CEndOfRoundScoreWindow {
    name "WellDoneWindow"
    TextBox { name "wellDoneWindowItem1Text" text "skill" }
    TextBox { name "wellDoneWindowItem1Val" }
    TextBox { name "wellDoneWindowBonus1Text" text "bonus" }
    TextBox { name "wellDoneWindowBonus1Val" }
    TextBox { name "wellDoneWindowHintText" text "hint" }
    TextBox { name "wellDoneWindowHintVal" }
    TextBox { name "wellDoneWindowTimeVal" }
    TextBox { name "wellDoneWindowScoreVal" }
    TextBox { name "score" }
    Button { name "wellDonwWindowContinueButton" imageUp=up.png xPos 0 yPos 0 }
}
)";

class ScoreWindow : public titletest::TitleScreenTest {
  protected:
    void SetUp() override {
        titletest::TitleScreenTest::SetUp();
        sprites->sizes["up.png"] = {100, 40};
        EarnRound();
        Player().SetValue("score", "50");
        hxGetProfileManager()->GetUserSettings()->SetCurrentLocation("scenes/kitchen/kitchen.txt");
        hxCHOGEndOfRoundScoreWindow::RegisterConstructor(std::make_unique<Window::CMyConstructor>());
    }
    void TearDown() override {
        hxCHOGEndOfRoundScoreWindow::RegisterConstructor(nullptr);
        titletest::TitleScreenTest::TearDown();
    }
    // What a round earned: skill 300, bonus 200, 45 seconds left, 2 hints used (a total of 1250).
    void EarnRound() {
        hxCDataFile& player = Player();
        player.SetValue("skillScore", "300");
        player.SetValue("bonusScore", "200");
        player.SetValue("time", "45");
        player.SetValue("hints", "2");
    }
    Window* OpenWindow() {
        auto* window = dynamic_cast<Window*>(Open(kScoreLayout));
        manager->AttachPendingWindows();
        return window;
    }
    std::string Text(const char* element) {
        auto* box = dynamic_cast<hxCTextBox*>(Root()->FindByName(element));
        return box != nullptr ? box->GetText() : "(none)";
    }
    int Score() { return Player().GetInt("score"); }
};

// Continue moves the total into the overall score within 2000 ms, about half a point a millisecond for
// 1250, and the window closes at 4000 ms.
TEST_F(ScoreWindow, ContinueCountsTheTotalDownIntoTheScore) {
    Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text("wellDoneWindowItem1Val"), "300");
    EXPECT_EQ(Text("wellDoneWindowTimeVal"), "450");
    EXPECT_EQ(Text("wellDoneWindowHintVal"), "300");
    EXPECT_EQ(Text("wellDoneWindowScoreVal"), "1250");
    EXPECT_EQ(Text("score"), "50");

    window->Continue();
    auto* button = dynamic_cast<hxCButton*>(window->FindByName(Window::kContinueButton));
    EXPECT_FALSE(button->IsEnabled());
    Run(1008);
    EXPECT_NEAR(window->GetValue(Window::kTotal), 625, 20);
    EXPECT_EQ(Score() + window->GetValue(Window::kTotal), 1300);
    EXPECT_EQ(Text("score"), std::to_string(Score()));
    Run(1008);
    EXPECT_EQ(window->GetValue(Window::kTotal), 0);
    EXPECT_EQ(Score(), 1300);
    EXPECT_NE(manager->FindWindowNamed("WellDoneWindow"), nullptr);
    Run(2000);
    EXPECT_EQ(manager->FindWindowNamed("WellDoneWindow"), nullptr);
    EXPECT_EQ(Score(), 1300);
}

// However the round ends, its total is added exactly once.
TEST_F(ScoreWindow, TheTotalIsCreditedOnceWhicheverWayTheRoundEnds) {
    // closed before continue
    Window* window = OpenWindow();
    manager->RequestClose(window, false);
    EXPECT_EQ(Score(), 1300);
    // left while the window is up: the open window hands its total over, and its closing adds nothing
    EarnRound();
    window = OpenWindow();
    hxCHOGEndOfRoundScoreWindow::CreditRoundScore();
    EXPECT_EQ(Score(), 2550);
    manager->RequestClose(window, false);
    EXPECT_EQ(Score(), 2550);
    // left before the window: worked out unseen
    EarnRound();
    hxCHOGEndOfRoundScoreWindow::CreditRoundScore();
    EXPECT_EQ(Score(), 3800);
    // without a registered window nothing is credited
    hxCHOGEndOfRoundScoreWindow::RegisterConstructor(nullptr);
    hxCHOGEndOfRoundScoreWindow::CreditRoundScore();
    EXPECT_EQ(Score(), 3800);
}

// Once a round's score is credited its sources start again from nothing, so the next round of the scene
// (its second act) credits only what it earns itself, whichever way either round is credited.
TEST_F(ScoreWindow, ASecondRoundCreditsOnlyItsOwnPoints) {
    for (bool firstShown : {true, false}) {
        SCOPED_TRACE(firstShown ? "first round's window shown" : "first round credited unseen");
        EarnRound();
        Player().SetValue("score", "50");
        if (firstShown)
            manager->RequestClose(OpenWindow(), false);
        else
            hxCHOGEndOfRoundScoreWindow::CreditRoundScore();
        EXPECT_EQ(Score(), 1300);
        for (const char* key : {"skillScore", "bonusScore", "time", "hints"})
            EXPECT_EQ(Player().GetInt(key), 0) << key;
        // The second act: a bonus item and 30 seconds left, no hint.
        Player().SetInt("bonusScore", 100);
        Player().SetInt("time", 30);
        Window* second = OpenWindow();
        EXPECT_EQ(Text("wellDoneWindowItem1Val"), "0");
        EXPECT_EQ(Text("wellDoneWindowBonus1Val"), "100");
        EXPECT_EQ(Text("wellDoneWindowScoreVal"), "900"); // 100 + 300 + 500
        manager->RequestClose(second, false);
        EXPECT_EQ(Score(), 2200);
    }
}

// A mini-game's window shows its completion instead of the skill score and hides the lines it has not.
TEST_F(ScoreWindow, AMiniGameHidesTheLinesItHasNot) {
    hxGetProfileManager()->GetUserSettings()->SetCurrentLocation("scenes/jig_garden/jig_garden.txt");
    Player().SetValue("time", "10");
    Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text("wellDoneWindowItem1Val"), "1000");
    EXPECT_EQ(Text("wellDoneWindowScoreVal"), "1100");
    auto* itemText = dynamic_cast<hxCTextBox*>(window->FindByName("wellDoneWindowItem1Text"));
    EXPECT_EQ(itemText->GetText(), hxGuiLocalise("completed"));
    for (const char* hidden : {"wellDoneWindowBonus1Text", "wellDoneWindowBonus1Val",
                               "wellDoneWindowHintText", "wellDoneWindowHintVal"}) {
        auto* box = dynamic_cast<hxCTextBox*>(window->FindByName(hidden));
        ASSERT_NE(box->GetTextSprite(), nullptr) << hidden;
        EXPECT_FALSE(box->GetTextSprite()->IsVisible()) << hidden;
    }
}

} // namespace
