// The title's item-panel actions hold their kind's collection action slot while they live.
#include <gtest/gtest.h>

#include <memory>

#include "entity/EntityTestSupport.h"
#include "entity/hxCEntityManager.h"
#include "entity/hxCHOGEntity.h"
#include "gui/hxCAttributeSet.h"
#include "hog/hxCBonusComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCRouletteComponent.h"
#include "title/CBonusEntityAction.h"
#include "title/CCollectionListEntityAction.h"
#include "title/CRouletteEntityAction.h"
#include "title/CScoreEffect.h"

namespace {

// Each action installs its callback in its own kind's slot; an older action going leaves a newer one's
// callback in place; without an item panel a collected item is left alone.
TEST(ItemPanelEntityActions, HoldTheirKindsSlotWhileTheyLive) {
    CScoreEffect::SetEnabled(false);
    EntityTestEnvironment environment;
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
    CScoreEffect::SetEnabled(true);
}

} // namespace
