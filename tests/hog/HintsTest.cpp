// Hints: which entities of the view the hint button may point at, the hinted list that makes every target
// come round once before any comes again, the text keys of message spots and locks, and the hint button's
// recharge for casual and challenge players.
#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "engine/TestFolders.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCDelayedTextButton.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCParticleComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCHintManager.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"

namespace {

inline constexpr char kBonusName[] = "hxCBonusComponent";
inline constexpr char kRouletteName[] = "hxCRouletteComponent";
inline constexpr char kTutorialName[] = "hxCTutorialComponent";

class Hints : public testing::Test {
  protected:
    hxIEntity* Layer(const std::string& layerName, int32_t groupId) {
        hxIEntity* entity = manager.CreateEntityInGroup(layerName, groupId, "scenes/shed/split/");
        manager.SetUpEntity(layerName, "scenes/shed/split/");
        if (auto* picture = entity->GetComponent<hxCSpriteComponent>()) {
            picture->SetSprite(std::make_shared<FakeSprite>());
            picture->SetPosition(300, 300);
        }
        return entity;
    }
    void Collect(hxIEntity& entity) {
        for (hxIMouseOverComponent* component : entity.GetMouseOverComponents())
            if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
                collectable->SetCollected(true);
    }
    hxCHintManager& HintManager() { return manager.GetHints(); }

    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager manager{"scenes/shed/shed.txt", parameters, 1};
};

TEST_F(Hints, ValidTargetsAreThingsStillToDoInThisAct) {
    struct Row {
        const char* layer;
        const char* standIn; // a component of another subsystem the entity carries, or none
        bool collected;
        bool valid;
    };
    const Row rows[] = {
        {"REQ-compass", nullptr, false, true},       // a listed item
        {"REQ-quill", nullptr, true, false},         // a listed item already found
        {"HDN-coin", kBonusName, false, false},      // a bonus item
        {"teapot", kRouletteName, false, false},     // a roulette item without a list entry
        {"REQ-teacup", kRouletteName, false, true},  // a roulette item on the list
        {"ACT2-REQ-saw", nullptr, false, false},     // another act's item
        {"ACT1-REQ-rake", nullptr, false, true},     // this act's item
        {"REQ-candle", kTutorialName, false, false}, // a tutorial step
        {"HOT-blackbird", nullptr, false, false},    // a hot spot
        {"PRE-key-gate", nullptr, false, true},      // a lock still shut
        {"PRE-rope-well", nullptr, true, false},     // a lock opened
        {"INV-key", nullptr, false, true},           // an inventory item to pick up
        {"-REQ-ribbon", nullptr, false, false},      // a layer still waiting for an item
        {"MSG-clock", nullptr, false, false},        // a message spot
        {"NAVN-mill", nullptr, false, false},        // a navigation area
        {"bookcase", nullptr, false, false},         // a plain picture
        {"SUB1-shed_door", nullptr, false, true},    // a close-up with work left
        {"SUB2-box", nullptr, false, false},         // a close-up with nothing left
        {"SUB0-veil", nullptr, false, false},        // the way back out of a close-up
    };
    Layer("Background", 0);
    std::vector<hxIEntity*> entities;
    for (const Row& row : rows) {
        hxIEntity* entity = Layer(row.layer, 0);
        if (row.standIn == kBonusName)
            entity->StoreComponent(std::make_unique<StandInComponent<kBonusName>>(entity));
        else if (row.standIn == kRouletteName)
            entity->StoreComponent(std::make_unique<StandInComponent<kRouletteName>>(entity));
        else if (row.standIn == kTutorialName)
            entity->StoreComponent(std::make_unique<StandInComponent<kTutorialName>>(entity));
        if (row.collected)
            Collect(*entity);
        entities.push_back(entity);
    }
    Layer("Background", 1);
    Layer("REQ-hammer", 1);
    Layer("Background", 2);
    Collect(*Layer("REQ-nail", 2));
    Layer("crate", 2);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(HintManager().IsValidTarget(*entities[i]), rows[i].valid) << rows[i].layer;
}

TEST_F(Hints, CloseUpAreasTwinkleInCasualModeByWhatIsLeftToFind) {
    struct Row {
        const char* layer;
        int32_t group;
        const char* twinkle; // the effect in casual mode; none: the area keeps its own file
    };
    const Row rows[] = {
        {"SUB1-shed_door", 0, hxCSubSceneComponent::kFindTwinkle}, // things to find in this act
        {"SUB2-box", 0, hxCSubSceneComponent::kPlainTwinkle},      // only pictures
        {"SUBH3-chest", 0, hxCSubSceneComponent::kPlainTwinkle},   // another act's item only
        {"SUB4-cellar", 0, hxCSubSceneComponent::kPlainTwinkle},   // no such close-up
        {"SUB0-veil", 1, nullptr},                                 // the way back out
    };
    Layer("Background", 0);
    Layer("Background", 1);
    Layer("REQ-hammer", 1);
    Layer("Background", 2);
    Layer("crate", 2);
    Layer("Background", 3);
    Layer("ACT2-REQ-saw", 3);
    for (bool casual : {false, true}) {
        SCOPED_TRACE(casual ? "casual" : "challenge");
        std::vector<std::string> before;
        for (const Row& row : rows) {
            hxIEntity* entity = manager.FindEntityByName(row.layer);
            if (entity == nullptr)
                entity = Layer(row.layer, row.group);
            before.push_back(entity->GetComponent<hxCParticleComponent>()->GetFile());
        }
        hxCHOGGameLevel::StartSubSceneTwinkles(manager, casual);
        for (size_t i = 0; i < std::size(rows); ++i) {
            auto* particles = manager.FindEntityByName(rows[i].layer)->GetComponent<hxCParticleComponent>();
            EXPECT_EQ(particles->GetFile(), casual && rows[i].twinkle ? rows[i].twinkle : before[i])
                << rows[i].layer;
            EXPECT_FALSE(particles->IsInScene()) << rows[i].layer;
        }
    }
}

TEST_F(Hints, EveryTargetComesRoundOnceBeforeTheListStartsAgain) {
    Layer("Background", 0);
    hxIEntity* pen = Layer("REQ-pen", 0);
    hxIEntity* cup = Layer("REQ-cup", 0);
    Layer("bookcase", 0);
    hxIEntity* first = HintManager().FindTarget();
    hxIEntity* second = HintManager().FindTarget();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == pen || first == cup) && (second == pen || second == cup));
    EXPECT_EQ(HintManager().GetHinted().size(), 2u);
    // Both were shown: the list is cleared once and the search finds one of them again.
    EXPECT_NE(HintManager().FindTarget(), nullptr);
    EXPECT_EQ(HintManager().GetHinted().size(), 1u);

    // With one target left, it is shown every time.
    Collect(*pen);
    EXPECT_EQ(HintManager().FindTarget(), cup);
    EXPECT_EQ(HintManager().FindTarget(), cup);
    EXPECT_EQ(HintManager().GetHinted().size(), 1u);
    EXPECT_TRUE(HintManager().GiveHint());
    EXPECT_TRUE(HintManager().IsShowing());

    // With none, the button's action finds nothing.
    Collect(*cup);
    EXPECT_EQ(HintManager().FindTarget(), nullptr);
    EXPECT_FALSE(HintManager().GiveHint());
}

TEST_F(Hints, MessageKeysComeFromTheNameWithoutItsKind) {
    const std::pair<const char*, const char*> rows[] = {
        {"MSG-oldclock", "hint-oldclock"},
        {"PRE-key-door3+door", "hint-key-door"},
        {"PRE-key-gate", "hint-key-gate"},
        {"MSG-note+stays", "hint-note+stays"}, // the "+" rule is the locks' only
    };
    Layer("Background", 0);
    for (const auto& [layer, key] : rows)
        EXPECT_EQ(hxCHintManager::GetMessageKey(*Layer(layer, 0)), key) << layer;
}

// The hint button refills over its layout's delay for casual players and half as long again for the others.
class HintRecharge : public guitest::GuiTest,
                     public testing::WithParamInterface<std::pair<std::string, int>> {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        TestFolders::Write(
            folders.User() / "globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
        TestFolders::Write(folders.User() / "user00.dat",
                           hxCDataFile::BuildImage({{"casualMode", GetParam().first}}));
        hxGetCore().profileManager.Set(new hxCProfileManager());
    }
    void TearDown() override {
        delete hxGetCore().windowManager.Take();
        manager = nullptr;
        delete hxGetCore().profileManager.Take();
        guitest::GuiTest::TearDown();
    }
    TestFolders folders;
};

TEST_P(HintRecharge, TheButtonIsReadyAgainAfterTheModesDelay) {
    sprites->sizes["fill.png"] = {100, 40};
    hxCWindow* bar = Open("Panel { name=\"bar\" DelayedTextButton { name=\"GUIHintButton\" imageUp=up.png "
                          "imageFill=fill.png fillDelaySecs 20 startsFull=true } }",
                          false);
    manager->UpdateGui(16);
    auto* button = dynamic_cast<hxCDelayedTextButton*>(bar->FindByName("GUIHintButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsFilling());
    button->RestartFill();
    EXPECT_TRUE(button->IsFilling());
    manager->UpdateGui(GetParam().second - 1);
    EXPECT_TRUE(button->IsFilling());
    manager->UpdateGui(1);
    EXPECT_FALSE(button->IsFilling());
}

// The player's "casualMode" and the recharge delay in milliseconds.
INSTANTIATE_TEST_SUITE_P(Modes, HintRecharge,
                         testing::Values(std::make_pair(std::string("1"), 20000),
                                         std::make_pair(std::string("0"), 30000)),
                         [](const testing::TestParamInfo<std::pair<std::string, int>>& info) {
                             return info.param.first == "1" ? "Casual" : "Challenge";
                         });

} // namespace
