// The title's item-panel actions hold their kind's collection action slot while they live, and answer what
// each kind of collected item sets off: its sound, its credit in the item panel and its floating score.
#include <gtest/gtest.h>

#include <memory>

#include "TitleTestSupport.h"
#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCHOGEntity.h"
#include "entity/hxCSpriteComponent.h"
#include "hog/hxCBonusComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCCollectionTrailComponent.h"
#include "hog/hxCRouletteComponent.h"
#include "play/hxCCollecting.h"
#include "play/hxCEntityManager.h"
#include "title/CBonusEntityAction.h"
#include "title/CCollectionListEntityAction.h"
#include "title/CRouletteEntityAction.h"
#include "title/CScoreEffect.h"
#include "title/CSecondaryGUI.h"
#include "title/CSkillGameScreen.h"

namespace {

const char* const kFindSound = "audio/sfx/find_tot.ogg";

// Each action installs its callback in its own kind's slot; an older action going leaves a newer one's
// callback in place; without an item panel a collected item is left alone.
TEST(ItemPanelEntityActions, HoldTheirKindsSlotWhileTheyLive) {
    CScoreEffect::SetEnabled(false);
    EntityTestEnvironment environment;
    titletest::RecordingAudio audio;
    hxGetCore().audioManager.Set(&audio);
    hxCAttributeSet parameters;
    hxCEntityManager manager("scenes/panel_test/panel_test.txt", parameters, 1);
    auto noPanel = [] { return static_cast<CSecondaryGUI*>(nullptr); };
    {
        CCollectionListEntityAction list(manager, noPanel);
        auto bonus = std::make_unique<CBonusEntityAction>(manager, noPanel);
        CRouletteEntityAction roulette(manager, noPanel);
        ASSERT_NE(hxCCollectionListComponent::GetCollectionAction(), nullptr);
        ASSERT_NE(hxCBonusComponent::GetCollectionAction(), nullptr);
        ASSERT_NE(hxCRouletteComponent::GetCollectionAction(), nullptr);
        EXPECT_EQ(bonus->GetScoreParticle(), nullptr); // tests make no effects

        hxCHOGEntity item;
        hxCBonusComponent::RunCollectionAction(item);
        hxCCollectionListComponent::RunCollectionAction(item);
        hxCRouletteComponent::RunCollectionAction(item);
        EXPECT_TRUE(audio.played.empty()); // not even the find sound

        const auto* older = hxCBonusComponent::GetCollectionAction();
        CBonusEntityAction newer(manager, noPanel);
        const auto* newest = hxCBonusComponent::GetCollectionAction();
        EXPECT_NE(newest, older);
        bonus.reset();
        EXPECT_EQ(hxCBonusComponent::GetCollectionAction(), newest);
    }
    EXPECT_EQ(hxCCollectionListComponent::GetCollectionAction(), nullptr);
    EXPECT_EQ(hxCBonusComponent::GetCollectionAction(), nullptr);
    EXPECT_EQ(hxCRouletteComponent::GetCollectionAction(), nullptr);
    hxGetCore().audioManager.Set(nullptr);
    CScoreEffect::SetEnabled(true);
}

const char* const kSkillGameLayout = R"(
CSkillGameScreen {
    name "SkillGameWindow"
    FlashingSkillPanel { name "SkillPanel1" imageOn=on.png imageOff=off.png itemIndex 1 scoreValue 10 }
    Button { name "SkillGameStopButton" imageUp=stop.png }
}
)";

std::shared_ptr<hxIParticleSprite> MakeTrail(const std::string& file) {
    return std::make_shared<titletest::FakeScoreEffect>(file);
}

// A level's three actions over a scene whose items are made by layer name, collected as a click does.
class ItemPanelCallbacks : public titletest::TitleScreenTest {
  protected:
    void SetUp() override {
        titletest::TitleScreenTest::SetUp();
        entities = std::make_unique<EntityTestEnvironment>();
        hxGetCore().audioManager.Set(&audio);
        hxCCollectionTrailComponent::SetTrailMaker(&MakeTrail);
        CScoreEffect::SetEnabled(true);
        CScoreEffect::SetMaker([this](const std::string& file) {
            auto effect = std::make_shared<titletest::FakeScoreEffect>(file);
            effects.push_back(effect);
            return effect;
        });
        sprites->sizes["bg.png"] = {400, 200};
        files["gui/layouts/game/skillGame.txt"] = kSkillGameLayout;
        itemPanel = dynamic_cast<CSecondaryGUI*>(Open(titletest::kItemPanelLayout, false));
        manager->AttachPendingWindows();
        scene = std::make_unique<hxCEntityManager>("scenes/panel_test/panel_test.txt", parameters, 1);
        auto panel = [this] { return withPanel ? itemPanel : nullptr; };
        list = std::make_unique<CCollectionListEntityAction>(*scene, panel);
        bonus = std::make_unique<CBonusEntityAction>(*scene, panel);
        roulette = std::make_unique<CRouletteEntityAction>(*scene, panel);
    }
    void TearDown() override {
        roulette.reset();
        bonus.reset();
        list.reset();
        scene.reset();
        CScoreEffect::SetMaker(nullptr);
        hxCCollectionTrailComponent::SetTrailMaker(nullptr);
        hxGetCore().audioManager.Set(nullptr);
        entities.reset();
        titletest::TitleScreenTest::TearDown();
    }
    // An item of the scene, made from its layer name, with a picture at (x, y); then collected.
    hxIEntity* Collect(const std::string& layerName, int x, int y) {
        hxIEntity* item = scene->CreateEntityInGroup(layerName, 0, "");
        auto* picture = item->GetComponent<hxCSpriteComponent>();
        picture->SetSprite(std::make_shared<guitest::FakeSprite>(layerName, 40, 40, 0));
        picture->SetPosition(x, y);
        scene->SetUpEntity(layerName, "");
        hxCCollecting::Collect(*item, nullptr);
        manager->AttachPendingWindows();
        return item;
    }
    // The floating score of an action: where it was started and how often.
    titletest::FakeScoreEffect& EffectOf(CItemPanelEntityAction& action) {
        return *static_cast<titletest::FakeScoreEffect*>(action.GetScoreParticle().get());
    }
    // The skill games open over the root window.
    int SkillGames() {
        int open = 0;
        for (const auto& window : Root()->GetChildren())
            open += window->GetName() == CSkillGameScreen::kWindowName ? 1 : 0;
        return open;
    }

    titletest::RecordingAudio audio;
    std::unique_ptr<EntityTestEnvironment> entities;
    std::vector<std::shared_ptr<titletest::FakeScoreEffect>> effects;
    hxCAttributeSet parameters;
    std::unique_ptr<hxCEntityManager> scene;
    std::unique_ptr<CCollectionListEntityAction> list;
    std::unique_ptr<CBonusEntityAction> bonus;
    std::unique_ptr<CRouletteEntityAction> roulette;
    CSecondaryGUI* itemPanel = nullptr;
    bool withPanel = true;
};

// A bonus item that is also on the find list is the find list's: one find sound, the 25-point score over it
// and one more of its bonus item; the bonus callback leaves it alone.
TEST_F(ItemPanelCallbacks, ABonusItemOnTheFindListGetsTheFindListsCreditOnly) {
    ASSERT_NE(itemPanel, nullptr);
    Collect("BNSL-item1", 300, 400);
    EXPECT_EQ(audio.Count(kFindSound), 1);
    EXPECT_EQ(EffectOf(*list).file, CCollectionListEntityAction::kScoreParticle);
    EXPECT_EQ(EffectOf(*list).restarts, 1);
    EXPECT_EQ(EffectOf(*list).emitterOffset.x, 300);
    EXPECT_EQ(EffectOf(*list).emitterOffset.y, 400);
    EXPECT_EQ(EffectOf(*bonus).restarts, 0);
    EXPECT_FALSE(EffectOf(*bonus).inScene);
    EXPECT_EQ(itemPanel->GetBonusCounts(), (std::vector<int>{1, 0}));
    EXPECT_EQ(Player().GetInt("bonusScore"), 100);
}

// A skill item, on the find list or not, plays the find sound at most once, opens one skill game and shows
// no floating score.
TEST_F(ItemPanelCallbacks, ASkillItemOpensOneSkillGameWithoutAFloatingScore) {
    const std::pair<const char*, int> rows[] = {{"SKLL-wheel", 1}, {"SKL-wheel", 0}}; // item, find sounds
    for (const auto& [item, findSounds] : rows) {
        SCOPED_TRACE(item);
        audio.played.clear();
        Collect(item, 500, 300);
        EXPECT_EQ(audio.Count(kFindSound), findSounds);
        EXPECT_EQ(SkillGames(), 1);
        EXPECT_EQ(EffectOf(*list).restarts, 0);
        EXPECT_EQ(EffectOf(*bonus).restarts, 0);
        if (hxCWindow* game = manager->FindWindowNamed(CSkillGameScreen::kWindowName))
            manager->RequestClose(game, false);
        manager->AttachPendingWindows();
    }
    EXPECT_EQ(itemPanel->GetScore(), 0);
}

// Two bonus items one after the other show one 100-point score, restarted over the second; an ordinary
// find-list item adds 25 to the score under its own 25-point effect.
TEST_F(ItemPanelCallbacks, ASecondBonusItemRestartsTheOneHundredPointScore) {
    Collect("BNS-item1", 300, 400);
    Collect("BNS-item2", 700, 200);
    EXPECT_EQ(EffectOf(*bonus).file, CBonusEntityAction::kScoreParticle);
    EXPECT_EQ(EffectOf(*bonus).restarts, 2);
    EXPECT_TRUE(EffectOf(*bonus).inScene);
    EXPECT_EQ(EffectOf(*bonus).emitterOffset.x, 700);
    EXPECT_EQ(EffectOf(*bonus).emitterOffset.y, 200);
    EXPECT_EQ(audio.Count(kFindSound), 2);
    EXPECT_EQ(itemPanel->GetBonusCounts(), (std::vector<int>{1, 1}));
    EXPECT_EQ(EffectOf(*list).restarts, 0);
    Collect("REQ-quill", 100, 100);
    EXPECT_EQ(EffectOf(*list).restarts, 1);
    EXPECT_EQ(itemPanel->GetScore(), 25);
}

// In a level without an item panel (the end scene) no kind of item sets anything off.
TEST_F(ItemPanelCallbacks, WithoutAnItemPanelNothingHappens) {
    withPanel = false;
    for (const char* item : {"BNS-item1", "BNSL-item2", "SKL-wheel", "SKLL-lamp", "REQ-quill"})
        Collect(item, 300, 300);
    // The find list's own sound is the collect step's; the callbacks add none.
    for (const std::string& sound : audio.played)
        EXPECT_EQ(sound.find("audio/sfx/find.ogg"), 0u) << sound;
    EXPECT_EQ(SkillGames(), 0);
    EXPECT_EQ(EffectOf(*list).restarts, 0);
    EXPECT_EQ(EffectOf(*bonus).restarts, 0);
    EXPECT_EQ(itemPanel->GetBonusCounts(), (std::vector<int>{0, 0}));
    EXPECT_EQ(itemPanel->GetScore(), 0);
}

} // namespace
