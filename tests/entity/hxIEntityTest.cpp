/*
 * Checks hxIEntity through hxCHOGEntity under an EntityTestEnvironment: components are added by
 * type id, with duplicates and unknown ids refused. Components are visited and saved in ascending
 * type-id order, found by interface through GetComponentsOf, and copied by the entity factory's
 * CloneEntity.
 */
#include "entity/hxIEntity.h"

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCHOGEntity.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxISceneComponent.h"

namespace {
// Records type ids in visiting order so the test can check ForEachComponent sorts them.
struct FncRecordTypes : FncForEachComponent {
    void operator()(hxIComponent& component) override { typeIds.push_back(component.GetTypeId()); }
    std::vector<uint32_t> typeIds;
};
} // namespace

// A second add of a held type returns nullptr and keeps the first instance with its stored string.
// An unregistered hash also returns nullptr, leaving the count at 1.
TEST(Entity, AddingAHeldTypeKeepsTheHeldComponentAndItsState) {
    EntityTestEnvironment environment;
    hxCHOGEntity entity;
    auto* attributes =
        static_cast<hxCAttributeComponent*>(entity.AddComponent(hxCAttributeComponent::TypeId()));
    ASSERT_NE(attributes, nullptr);
    attributes->AddString("name", "key", true);
    EXPECT_EQ(entity.AddComponent(hxCAttributeComponent::TypeId()), nullptr);
    EXPECT_EQ(entity.GetComponent<hxCAttributeComponent>(), attributes);
    EXPECT_EQ(attributes->GetString("name"), "key");
    EXPECT_EQ(entity.AddComponent(HashTypeName("hxCNoSuchComponent")), nullptr);
    EXPECT_EQ(entity.GetComponentCount(), 1u);
}

// Components are added out of id order so the sort is really tested.
TEST(Entity, WalksAndSavesComponentsInAscendingTypeIdOrder) {
    EntityTestEnvironment environment;
    hxCHOGEntity entity;
    entity.AddComponent(ClickableComponent::TypeId());
    entity.AddComponent(hxCAttributeComponent::TypeId());
    entity.AddComponent(hxCSpriteComponent::TypeId());
    FncRecordTypes record;
    entity.ForEachComponent(record);
    EXPECT_TRUE(std::is_sorted(record.typeIds.begin(), record.typeIds.end()));
    ASSERT_EQ(record.typeIds.size(), 3u);

    // hxCSpriteComponent (792983314) hashes below hxCAttributeComponent (1520932431).
    hxCSaveText text;
    // Each component is written as its type-id line followed by its own save text: "0,0" for the
    // sprite, then the attribute sections. Only this prefix is compared, because the clickable
    // component's text comes after it.
    FncComponentSave save(text);
    entity.ForEachComponent(save);
    std::string expectedStart = "792983314\n0,0\n1520932431\nstrEnd\nboolEnd\n";
    EXPECT_EQ(text.GetText().substr(0, expectedStart.size()), expectedStart);
}

// The attribute component matches neither interface, so each query returns exactly one component.
TEST(Entity, FindsComponentsByInterface) {
    EntityTestEnvironment environment;
    hxCHOGEntity entity;
    entity.AddComponent(hxCAttributeComponent::TypeId());
    entity.AddComponent(hxCSpriteComponent::TypeId());
    entity.AddComponent(ClickableComponent::TypeId());
    auto scene = entity.GetComponentsOf<hxISceneComponent>();
    auto mouseOver = entity.GetComponentsOf<hxIMouseOverComponent>();
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0]->GetTypeId(), hxCSpriteComponent::TypeId());
    ASSERT_EQ(mouseOver.size(), 1u);
    EXPECT_EQ(mouseOver[0]->GetTypeId(), ClickableComponent::TypeId());
}

// Each cloned component must be a new object owned by the clone that still carries the source's
// attribute values.
TEST(Entity, ACloneHoldsOneCopyOfEachComponentOwnedByTheClone) {
    EntityTestEnvironment environment;
    hxCHOGEntity entity;
    static_cast<hxCAttributeComponent*>(entity.AddComponent(hxCAttributeComponent::TypeId()))
        ->AddString("name", "HDN-key", true);
    entity.AddComponent(ClickableComponent::TypeId());
    std::unique_ptr<hxIEntity> clone = environment.entityFactory.CloneEntity(entity);
    ASSERT_EQ(clone->GetComponentCount(), 2u);
    for (uint32_t typeId : {hxCAttributeComponent::TypeId(), ClickableComponent::TypeId()}) {
        ASSERT_NE(clone->GetComponent(typeId), nullptr);
        EXPECT_EQ(clone->GetComponent(typeId)->GetOwner(), clone.get());
        EXPECT_NE(clone->GetComponent(typeId), entity.GetComponent(typeId));
    }
    EXPECT_EQ(clone->GetComponent<hxCAttributeComponent>()->GetString("name"), "HDN-key");
}
