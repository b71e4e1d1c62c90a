/*
 * Tests how the entity factory picks a kind from a normalised layer name, and how it builds an
 * entity from that kind's list of component type ids. EntityTestEnvironment installs the
 * factories, with registered components, in the core registry.
 */
#include "entity/hxCHOGEntityFactory.h"

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxCSpriteComponent.h"

TEST(EntityFactory, FindsTheKindByContainmentInRegistrationOrder) {
    hxCHOGEntityFactory factory;
    const struct {
        const char* layerFile;
        const char* kind;
    } cases[] = {
        {"HDN-TUTorial-cup.png", "TUT"}, // "TUT" is tested before everything
        {"HDN-ANM-bird.png", "HDN-"},    // the earlier kind wins
        {"Tree.png", "MASK-"},           // no kind name: a plain picture
        {"key-m1.png", "MASK-"},         {"CMN-vase-m3.png", "MASK-"}, {"-!CMN-apple", "MASK-"},
        {"ACTX-HDN-cup", "HDN-"},        {"bigSUBH-door", "SUB"}, // "SUB" also catches "SUBH"
        {"NAVSW-gate", "NAVSW-"},        {"BNSL-coin", "BNSL-"},       {"SKLL-ring", "SKLL-"},
        {"INV-TLZ-key", "INV-"},
    };
    // FindKind matches a kind name anywhere in the layer name and tries kinds in registration
    // order. It falls back to MASK- when no kind name is contained.
    for (const auto& c : cases)
        EXPECT_EQ(factory.FindKind(hxCSceneFiles::NormaliseLayerName(c.layerFile)), c.kind) << c.layerFile;
}

TEST(EntityFactory, EveryKindStartsWithAttributesAndSprite) {
    hxCHOGEntityFactory factory;
    for (const char* kind : {"INS-", "HDN-", "REQ-", "MASK-", "NAVIN-", "SUBH", "HOT-"}) {
        const std::vector<uint32_t>* typeIds = factory.GetKindComponents(kind);
        ASSERT_NE(typeIds, nullptr) << kind;
        ASSERT_GE(typeIds->size(), 2u);
        EXPECT_EQ((*typeIds)[0], hxCAttributeComponent::TypeId());
        EXPECT_EQ((*typeIds)[1], hxCSpriteComponent::TypeId());
    }
    // MASK- has nothing beyond the attribute and sprite, and an unknown kind gives nullptr.
    EXPECT_EQ(factory.GetKindComponents("MASK-")->size(), 2u);
    // The third HDN- component is compared by the hash of its type name.
    EXPECT_EQ(factory.GetKindComponents("HDN-")->at(2), HashTypeName("hxCCollectableComponent"));
    EXPECT_EQ(factory.GetKindComponents("NOPE-"), nullptr);
}

TEST(EntityFactory, MakesTheRegisteredComponentsOfTheKind) {
    EntityTestEnvironment environment;
    // Tree contains no kind name, so it gets MASK-'s two components, with the sprite owned by the
    // new entity.
    std::unique_ptr<hxIEntity> entity = environment.entityFactory.CreateEntityFromName("Tree");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetComponentCount(), 2u);
    EXPECT_NE(entity->GetComponent<hxCAttributeComponent>(), nullptr);
    ASSERT_NE(entity->GetComponent<hxCSpriteComponent>(), nullptr);
    EXPECT_EQ(entity->GetComponent<hxCSpriteComponent>()->GetOwner(), entity.get());
    // A list item: attribute, sprite, collectable, collection list and the trail it draws when found.
    EXPECT_EQ(environment.entityFactory.CreateEntityFromName("HDN-cup")->GetComponentCount(), 5u);
}
