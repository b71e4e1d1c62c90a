// Act triggers on entities made from layer names and from the parameter table, the asked-item choice on a
// scene's groups, and when a group counts as done.
#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCRandomSelectionComponent.h"
#include "play/hxCCollecting.h"
#include "play/hxCEntityManager.h"

namespace {

class ActsOnEntities : public ::testing::Test {
  protected:
    hxIEntity* Make(const std::string& layerName, int group = 0) {
        hxIEntity* entity = manager.CreateEntityInGroup(layerName, group, "scenes/test/split/");
        manager.SetUpEntity(layerName, "scenes/test/split/");
        return entity;
    }
    static bool Collected(const hxIEntity& entity) {
        auto* collectable = entity.GetComponent<hxCCollectableComponent>();
        return collectable != nullptr && collectable->IsCollected();
    }
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager manager{"scenes/test/test.txt", parameters, 1};
};

TEST_F(ActsOnEntities, LayerMarkerAndParameterTableGiveActValues) {
    hxIEntity* marked = Make("ACT2REQ-red_apple");
    hxIEntity* unrestricted = Make("ACTXHDN-lamp");
    hxIEntity* named = Make("HDN-cup");
    hxIEntity* candidate = Make("PCK-pen");
    parameters.Set("HDN-cup", "ACT3");
    parameters.Set("randomListSUB0", "ACT2-3");
    for (hxIEntity* entity : {marked, unrestricted, named, candidate})
        hxCActTriggerComponent::AttachActTriggerFromParameters(*entity, parameters, 0);

    ASSERT_NE(marked->GetComponent<hxCActTriggerComponent>(), nullptr);
    EXPECT_EQ(marked->GetComponent<hxCActTriggerComponent>()->GetActValue(), "2");
    EXPECT_EQ(named->GetComponent<hxCActTriggerComponent>()->GetActValue(), "ACT3");
    EXPECT_EQ(candidate->GetComponent<hxCActTriggerComponent>()->GetActValue(), "ACT2-3");
    EXPECT_EQ(hxCCollectionListComponent::GetDisplayName(*marked), "red apple");

    EXPECT_FALSE(hxCActTriggerComponent::IsActiveForAct(*marked, 1));
    EXPECT_TRUE(hxCActTriggerComponent::IsActiveForAct(*marked, 2));
    // An empty act value shows the entity in every act but never keeps a group from being finished.
    for (int act : {1, 2, 7})
        EXPECT_TRUE(hxCActTriggerComponent::IsActiveForAct(*unrestricted, act));
    EXPECT_FALSE(hxCCollecting::IsUnfinished(*unrestricted, 1, false));
    EXPECT_TRUE(hxCCollecting::IsUnfinished(*marked, 2, false));
}

TEST_F(ActsOnEntities, GroupIsDoneWhenEveryListItemOfTheActIsCollected) {
    hxIEntity* coin1 = Make("HDN-coin-m1");
    hxIEntity* coin2 = Make("HDN-coin-m2");
    Make("ACT2REQ-bell"); // another act's item does not count in act 1
    Make("bookcase");
    const hxCSceneGroup& group = manager.GetGroups().front();
    EXPECT_FALSE(hxCCollecting::IsGroupDone(group, 1));
    hxCCollecting::Collect(*coin1, nullptr);
    EXPECT_TRUE(Collected(*coin1));
    EXPECT_FALSE(hxCCollecting::IsGroupDone(group, 1));
    EXPECT_TRUE(hxCCollecting::TryCollect(*coin2, nullptr));
    EXPECT_TRUE(hxCCollecting::IsGroupDone(group, 1));
    EXPECT_FALSE(hxCCollecting::IsGroupDone(group, 2));
}

// An inventory item lying in a picture with a find list is needed later (a lock elsewhere takes it), so the
// group is not done while it lies there; an instant tool, another act's item and scenery do not hold it up.
TEST_F(ActsOnEntities, InventoryItemLyingInAListGroupKeepsTheGroupGoing) {
    hxIEntity* coin = Make("ACT1-HDN-coin");
    hxIEntity* key = Make("ACT1-INV-shed_key");
    Make("ACT1-INS-rake");
    Make("ACT2-INV-rope");
    Make("bookcase");
    const hxCSceneGroup& group = manager.GetGroups().front();
    hxCCollecting::Collect(*coin, nullptr);
    EXPECT_FALSE(hxCCollecting::IsGroupDone(group, 1));
    hxCCollecting::Collect(*key, nullptr);
    EXPECT_TRUE(hxCCollecting::IsGroupDone(group, 1));
}

TEST_F(ActsOnEntities, FreshStartActivatesWholeKindsWithinTheListCapacity) {
    const char* fixed[] = {"REQ-cup", "REQ-pen", "HDN-key", "HDN-coin", "HDN-coin"}; // four kinds
    for (const char* name : fixed)
        Make(name);
    const char* kinds[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (const char* kind : kinds) {
        Make(std::string("PCK-") + kind); // two pictures of one kind, as the loader names them
        Make(std::string("PCK-") + kind);
    }
    hxGetCore().randomState = 99;
    hxCCollecting::ChooseAskedItems(manager, 12);
    int activated = 0;
    for (const auto& entity : manager.GetGroups().front().entities)
        if (entity->GetComponent<hxCRandomSelectionComponent>() != nullptr &&
            entity->GetComponent<hxCCollectableComponent>() != nullptr)
            ++activated;
    EXPECT_EQ(activated, 16); // eight kinds of two pictures each
}

} // namespace
