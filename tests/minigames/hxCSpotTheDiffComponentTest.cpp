// Spot the difference: partners, finding a difference on both pictures, missed clicks, the counter and a
// restored level.

#include "minigames/hxCSpotTheDiffComponent.h"
#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"
#include "gui/hxCTextBox.h"

namespace {

using minigametest::MiniGameTest;
using SpotTheDiffTest = MiniGameTest;

hxCSpotTheDiffComponent& Member(hxIEntity* entity) {
    return *entity->GetComponent<hxCSpotTheDiffComponent>();
}

// PartnerName swaps a final 'a' and 'b' and maps the final 'c' to 'a'; an empty name gives an
// empty partner.
TEST(SpotTheDiffPartner, ReplacesTheLastLetter) {
    const std::pair<const char*, const char*> rows[] = {{"DIF-clock-a", "DIF-clock-b"},
                                                        {"DIF-clock-b", "DIF-clock-a"},
                                                        {"DIF-clock-c", "DIF-clock-a"},
                                                        {"", ""}};
    for (const auto& [name, partner] : rows)
        EXPECT_EQ(hxCSpotTheDiffComponent::PartnerName(name), partner);
}

TEST_F(SpotTheDiffTest, ClickingEitherMemberFindsBothAndCirclesThem) {
    hxIEntity* left = Add("DIF-clock-a", 300, 300);
    hxIEntity* right = Add("DIF-clock-b", 983, 300);
    hxIEntity* lone = Add("DIF-vase-c", 400, 500);
    StartLevel();
    // Selecting the right member finds the pair and puts one circle on each picture, the clicked
    // member's first: marker 0 at x 983, marker 1 at its partner's x 300.
    EXPECT_TRUE(Controller().Select(*right));
    EXPECT_TRUE(Member(left).IsFound());
    EXPECT_TRUE(Member(right).IsFound());
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->sprite.state.position.x, 983);
    EXPECT_EQ(markers[1]->sprite.state.position.x, 300);
    EXPECT_TRUE(markers[1]->sprite.state.inScene);
    // Again: nothing new.
    EXPECT_TRUE(Controller().Select(*left));
    EXPECT_EQ(markers.size(), 2u);
    // A member without a partner cannot be found by clicking.
    EXPECT_TRUE(Controller().Select(*lone));
    EXPECT_FALSE(Member(lone).IsFound());
    // Solve marks the lone member found directly, which clicking could not.
    Member(lone).Solve();
    EXPECT_TRUE(Member(lone).IsFound());
}

TEST_F(SpotTheDiffTest, TheCounterShowsDifferencesFoundOfAll) {
    // Opens a GUI holding the counter text box named GUIMiniGameDifferences, which the level
    // writes into.
    Open("hxCHOGMiniGameGUI { name \"miniGameGUI\" TextBox { name \"GUIMiniGameDifferences\" } }", false);
    manager->AttachPendingWindows();
    std::vector<hxIEntity*> members;
    // Seven pairs, 'p' to 'v', each with an -a and a -b member, so the counter's total is 7.
    for (char pair = 'p'; pair < 'p' + 7; ++pair) {
        members.push_back(Add(std::string("DIF-") + pair + "-a", 100, 100));
        members.push_back(Add(std::string("DIF-") + pair + "-b", 800, 100));
    }
    StartLevel();
    // Selects members 0, 2 and 4, the -a members of pairs p, q and r, finding three differences.
    for (int found = 0; found < 3; ++found)
        Controller().Select(*members[2 * found]);
    auto* counter = dynamic_cast<hxCTextBox*>(manager->FindWindowNamed("GUIMiniGameDifferences"));
    ASSERT_NE(counter, nullptr);
    const std::string text = counter->GetText();
    // The text holds the found count as " 3 " and ends in the total " 7"; the words around them
    // are not checked.
    EXPECT_NE(text.find(" 3 "), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), " 7") << text;
}

TEST_F(SpotTheDiffTest, MissedClicksMoveOneCross) {
    Add("DIF-clock-a", 300, 300);
    StartLevel();
    // Two misses reuse one marker: its restarts count reaches 2 and it sits at the later click,
    // (500, 600).
    Controller().OnMissedClick({10, 20});
    Controller().OnMissedClick({500, 600});
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->restarts, 2);
    EXPECT_EQ(markers[0]->sprite.state.position.x, 500);
    EXPECT_EQ(markers[0]->sprite.state.position.y, 600);
}

TEST_F(SpotTheDiffTest, MissesOutsideASpotTheDifferenceSceneMarkNothing) {
    // With only a JIG- entity the scene is no spot-the-difference scene, so a miss makes no cross.
    Add("JIG-a", 300, 300);
    StartLevel();
    Controller().OnMissedClick({10, 20});
    EXPECT_TRUE(markers.empty());
}

TEST_F(SpotTheDiffTest, ARestoredLevelKeepsItsFoundDifferences) {
    hxIEntity* left = Add("DIF-clock-a", 300, 300);
    Add("DIF-clock-b", 983, 300);
    Add("DIF-lamp-a", 400, 300);
    Add("DIF-lamp-b", 1083, 300);
    StartLevel();
    Controller().Select(*left);
    markers.clear(); // only the markers the restored scene makes
    // After SaveAndReload, StartLevel(true) and Enter on the current group, clock-b reads found
    // and lamp-a not, and the two circles for the clock pair are made again.
    SaveAndReload(false);
    StartLevel(true);
    Controller().Enter(*Manager().GetCurrentGroup());
    EXPECT_TRUE(Member(Manager().FindEntityByName("DIF-clock-b")).IsFound());
    EXPECT_FALSE(Member(Manager().FindEntityByName("DIF-lamp-a")).IsFound());
    EXPECT_EQ(markers.size(), 2u); // the two circles came back
}

} // namespace
