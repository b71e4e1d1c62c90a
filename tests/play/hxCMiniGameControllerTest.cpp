// The mini-game controller: options, piece groups and the set-up order, selection, and how mini-game levels
// are recognised.

#include "minigames/MiniGameTestSupport.h"
#include "minigames/hxCFlipsawComponent.h"
#include "minigames/hxCJigsawComponent.h"
#include "minigames/hxCJoinTheDotsComponent.h"
#include "minigames/hxCPairsComponent.h"
#include "minigames/hxCRotateComponent.h"
#include "minigames/hxCSpotTheDiffComponent.h"
#include "platform/hxIPublisher.h"
#include "play/hxCCollecting.h"

namespace {

using minigametest::MiniGameTest;
using ControllerTest = MiniGameTest;

// The file-name stem decides: "scenes/jig_a/garden.txt" is false although its folder has the
// prefix, "scenes/jig/jig.txt" lacks the underscore, and "my_jig_garden" has the prefix not at the
// start.
TEST(MiniGameScenes, AreRecognisedByTheirStems) {
    const std::pair<const char*, bool> rows[] = {
        {"jig_garden", true},     {"scenes/flp_study/flp_study.txt", true},
        {"rot_x", true},          {"prs_cards-ACT2", true},
        {"diff_kitchen", true},   {"jtd_owl", true},
        {"garden", false},        {"scenes/jig/jig.txt", false},
        {"my_jig_garden", false}, {"scenes/jig_a/garden.txt", false}};
    for (const auto& [name, isMiniGame] : rows)
        EXPECT_EQ(hxCMiniGameController::IsMiniGameScene(name), isMiniGame) << name;
}

// Only the exact value "1" turns an option on; "2" and "yes" both leave it off.
TEST_F(ControllerTest, OptionsAreOnOnlyForTheValueOne) {
    parameters.Set("JIGOrdered", "1");
    parameters.Set("JIGLayerOrdered", "2");
    parameters.Set("FullReset", "1");
    parameters.Set("JTDTipReset", "yes");
    Controller().ReadOptions(parameters);
    EXPECT_TRUE(Controller().GetOptions().ordered);
    EXPECT_FALSE(Controller().GetOptions().layerOrdered);
    EXPECT_TRUE(Controller().GetOptions().fullReset);
    EXPECT_FALSE(Controller().GetOptions().tipReset);
}

// The fourth argument of Add puts an entity in sub-scene 0 or 1, as GetPieceGroupScenes shows.
// Background and TOP- layers join no group, and within a group pieces keep the order they were
// added (diffB before diffA).
TEST_F(ControllerTest, EachSubSceneGetsOneGroupPerKindInEntityOrder) {
    Add("Background", 683, 384, 0, 1366, 768);
    hxIEntity* diffB = Add("DIF-cup-b", 900, 300);
    hxIEntity* jigsaw = Add("JIG-a", 300, 300);
    hxIEntity* diffA = Add("DIF-cup-a", 200, 300);
    hxIEntity* top = Add("TOP-frame", 683, 384);
    Add("Background", 683, 384, 1, 800, 600);
    hxIEntity* card1 = Add("PRS-owl1", 300, 300, 1);
    hxIEntity* card2 = Add("PRS-owl2", 500, 300, 1);
    StartLevel();
    const hxPieceGroups& groups = Controller().GetPieceGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], std::vector<hxIEntity*>({jigsaw}));
    EXPECT_EQ(groups[1], std::vector<hxIEntity*>({diffB, diffA}));
    EXPECT_EQ(groups[2], std::vector<hxIEntity*>({card1, card2}));
    // This vector runs parallel to the groups and holds the sub-scene of each one: the jigsaw and
    // DIF groups are in 0, the cards in 1.
    EXPECT_EQ(Controller().GetPieceGroupScenes(), std::vector<int32_t>({0, 0, 1}));
    EXPECT_EQ(SpriteOf(top).state.layer, 1);
    // The deal turned the cards face down.
    EXPECT_FALSE(card1->GetComponent<hxCPairsComponent>()->IsFaceUp());
}

// StartLevel(true) restores the level, so although xRange and yRange would let pieces be
// scrambled, the jigsaw piece keeps x 600 and the rotate piece stays solved.
TEST_F(ControllerTest, ARestoredLevelIsNotScrambled) {
    parameters.Set("xRange", "100");
    parameters.Set("yRange", "100");
    hxIEntity* piece = Add("JIG-a", 600, 300);
    hxIEntity* turned = Add("ROT-a", 200, 200);
    StartLevel(true);
    EXPECT_EQ(At(piece).x, 600);
    EXPECT_TRUE(turned->GetComponent<hxCRotateComponent>()->IsSolved());
}

// A level whose act led elsewhere gathers its piece groups again once the fade is over, without dealing or
// scrambling anew, so that the state it saves is the one played.
TEST_F(ControllerTest, ALevelLeavingGathersItsPieceGroupsAgainWithoutAScramble) {
    hxIEntity* card1 = Add("PRS-owl1", 100, 100);
    hxIEntity* card2 = Add("PRS-owl2", 300, 100);
    StartLevel();
    ASSERT_EQ(Controller().GetPieceGroups().size(), 1u);
    const hxSPoint dealt = At(card1);
    hxIEntity* card3 = Add("PRS-owl3", 500, 100); // the act brought another card
    // A next-level entry for act 1, read into the table, makes AdvanceAct leave the level instead
    // of staying.
    parameters.Set("ACT1NextLev", "scenes/garden/garden.txt");
    Manager().ReadNextLevelTable();
    Manager().AdvanceAct(false);
    ASSERT_TRUE(Manager().IsLeaving());
    // The update prints while the level leaves; the output is captured and thrown away so it stays
    // out of the test log.
    testing::internal::CaptureStdout();
    Manager().Update(16);
    testing::internal::GetCapturedStdout();
    // The one group now holds card3 as well, while card1 keeps its dealt position, which shows
    // there was no new deal.
    ASSERT_EQ(Controller().GetPieceGroups().size(), 1u);
    EXPECT_EQ(Controller().GetPieceGroups()[0], std::vector<hxIEntity*>({card1, card2, card3}));
    EXPECT_EQ(At(card1).x, dealt.x);
    EXPECT_EQ(At(card1).y, dealt.y);
}

// A restored start skips the scramble, so flipsaw pieces begin at home; swapping their homes puts
// both away from home, which makes them selectable.
TEST_F(ControllerTest, SelectionFollowsWhatThePieceAnswers) {
    hxIEntity* first = Add("FLP-a", 100, 100);
    hxIEntity* second = Add("FLP-b", 400, 100);
    hxIEntity* dot = Add("JTD-01", 600, 600);
    hxIEntity* card = Add("PRS-owl1", 700, 100);
    StartLevel(true); // no scramble: set the flipsaw pieces away from home by hand
    first->GetComponent<hxCFlipsawComponent>()->SetHome(400, 100);
    second->GetComponent<hxCFlipsawComponent>()->SetHome(100, 100);
    EXPECT_TRUE(Controller().Select(*first));
    EXPECT_EQ(Controller().GetSelection(), first);
    // A refused click on a dot (one that is not next) keeps the selection.
    Add("JTD-02", 650, 600);
    // Set-up runs again so that the dot added after the start is taken in.
    Controller().SetUpAll(true);
    EXPECT_TRUE(Controller().Select(*first));
    EXPECT_FALSE(Controller().Select(*dot));
    EXPECT_EQ(Controller().GetSelection(), first);
    // A card never stays selected.
    EXPECT_FALSE(Controller().Select(*card));
    EXPECT_EQ(Controller().GetSelection(), nullptr);
    // A jigsaw piece has nothing to select.
    hxIEntity* jigsaw = Add("JIG-a", 10, 10);
    // The jigsaw piece is added after the last set-up and is still refused.
    EXPECT_FALSE(Controller().Select(*jigsaw));
}

// The rotate piece starts solved because of the restore; SetPosition(1) turns it away, and
// CheckGroupDone sets a pending completion check only once the group is done again.
TEST_F(ControllerTest, AnUnsolvedPieceKeepsItsGroupUnfinished) {
    hxIEntity* piece = Add("ROT-a", 200, 200);
    StartLevel(true);
    const hxCSceneGroup& group = *Manager().GetCurrentGroup();
    EXPECT_TRUE(hxCCollecting::IsGroupDone(group, 1));
    piece->GetComponent<hxCRotateComponent>()->SetPosition(1);
    EXPECT_FALSE(hxCCollecting::IsGroupDone(group, 1));
    Manager().CheckGroupDone();
    EXPECT_FALSE(Manager().IsCompletionCheckPending());
    piece->GetComponent<hxCRotateComponent>()->Solve();
    Manager().CheckGroupDone();
    EXPECT_TRUE(Manager().IsCompletionCheckPending());
}

TEST_F(ControllerTest, SkipSolvesEveryPieceOfTheSubSceneAndTellsThePublisher) {
    // Records the started and skipped paths and ignores every other callback.
    struct Publisher : hxIPublisher {
        void OnMiniGameStarted(const std::string& path) override { started.push_back(path); }
        void OnMiniGameSkipped(const std::string& path) override { skipped.push_back(path); }
        void OnActWorkLeft(const std::string&) override {}
        void OnMainMenu() override {}
        void OnOptionsMenu() override {}
        void OnActWorkDone(const std::string&) override {}
        void OnHighScoreScreen() override {}
        void OnPublisherStartup() override {}
        std::vector<std::string> started, skipped;
    } publisher;
    // The core's publisher is taken out and put back at the end, so the core does not keep
    // pointing at this local stub after the test.
    hxIPublisher* previous = hxGetCore().publisher.Take();
    hxGetCore().publisher.Set(&publisher);
    parameters.Set("xRange", "100");
    parameters.Set("yRange", "100");
    parameters.Set("stackOriginX", "900");
    parameters.Set("stackOriginY", "600");
    // One piece of each kind: two flipsaw pieces, two cards, a DIF pair and a single dot.
    std::vector<hxIEntity*> pieces = {
        Add("JIG-a", 100, 100),   Add("ROT-b", 300, 100),   Add("FLP-c", 500, 100),
        Add("FLP-d", 700, 100),   Add("PRS-e1", 100, 300),  Add("PRS-e2", 300, 300),
        Add("DIF-f-a", 100, 500), Add("DIF-f-b", 300, 500), Add("JTD-01", 500, 500)};
    StartLevel();
    // Entering the group reports the start with the level's scene path.
    Controller().Enter(*Manager().GetCurrentGroup());
    EXPECT_EQ(publisher.started, std::vector<std::string>({"scenes/jig_test/jig_test.txt"}));
    // Every piece carries an hxIBoomerangComponent, and the skip leaves the first one of each
    // solved.
    RoundEnd().Skip();
    for (hxIEntity* piece : pieces)
        EXPECT_TRUE(piece->GetComponentsOf<hxIBoomerangComponent>().front()->IsSolved());
    EXPECT_FALSE(SpriteOf(pieces.back()).state.visible); // the joined dot is hidden
    EXPECT_EQ(publisher.skipped.size(), 1u);
    EXPECT_TRUE(RoundEnd().IsSkipped());
    // After the skip, input stays blocked while the round-end sequence runs.
    EXPECT_TRUE(hxGetWindowManager()->IsInputBlocked());
    hxGetCore().publisher.Set(previous);
}

} // namespace
