/*
 * Checks the type-name hash that gives each component class its id, the fixed order of component
 * classes that results from those ids, and the factory that maps ids to constructors. RegisterAll
 * prints one trace line per class in table order. Create builds a component by id and returns null
 * for an id nobody registered. When an id is registered twice the first constructor stays,
 * although both registrations are traced.
 */
#include "play/hxCHOGComponentFactory.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxTypeHash.h"

TEST(TypeHash, IsDjb2OverSignedBytes) {
    // Starting from 5381, each byte does h = h*33 + byte: 5381*33+97 = 177670, then 177670*33+98 =
    // 5863208, then 5863208*33+99 = 193485963.
    EXPECT_EQ(HashTypeName("abc"), 193485963u);
    // An empty name returns the seed unchanged.
    EXPECT_EQ(HashTypeName(""), 5381u);
    EXPECT_EQ(HashTypeName("\xff"), 5381u * 33u - 1u); // a byte above 127 counts as negative
    // A component's type id is the hash of its class name; these two values are also the component
    // headers written into saved entity text.
    EXPECT_EQ(hxCSpriteComponent::TypeId(), 792983314u);
    EXPECT_EQ(hxCAttributeComponent::TypeId(), 1520932431u);
}

// The order in which an entity walks its components follows from the hash: ascending type id.
TEST(TypeHash, OrdersTheComponentClassesByAscendingId) {
    const std::vector<std::string> registrationOrder = {"hxCInstantToolComponent",
                                                        "hxCCollectionTrailComponent",
                                                        "hxCTextComponent",
                                                        "hxCWebPageComponent",
                                                        "hxCBonusComponent",
                                                        "hxCAttributeComponent",
                                                        "hxCActTriggerComponent",
                                                        "hxCSpriteComponent",
                                                        "hxCCollectableComponent",
                                                        "hxCAnimatingSpriteComponent",
                                                        "hxCCollectionListComponent",
                                                        "hxCRandomSelectionComponent",
                                                        "hxCSubSceneComponent",
                                                        "hxCNavigationComponent",
                                                        "hxCInventoryComponent",
                                                        "hxCLockComponent",
                                                        "hxCHintComponent",
                                                        "hxCJigsawComponent",
                                                        "hxCFlipsawComponent",
                                                        "hxCRotateComponent",
                                                        "hxCParticleComponent",
                                                        "hxCPairsComponent",
                                                        "hxCSpotTheDiffComponent",
                                                        "hxCRouletteComponent",
                                                        "hxCTutorialComponent",
                                                        "hxCJoinTheDotsComponent",
                                                        "hxCHotComponent",
                                                        "hxCMinigameSparkleComponent",
                                                        "hxCJournalTaskComponent"};
    const std::vector<std::string> walkOrder = {"hxCInventoryComponent",
                                                "hxCRouletteComponent",
                                                "hxCHintComponent",
                                                "hxCSpriteComponent",
                                                "hxCTextComponent",
                                                "hxCPairsComponent",
                                                "hxCSpotTheDiffComponent",
                                                "hxCCollectableComponent",
                                                "hxCRandomSelectionComponent",
                                                "hxCAttributeComponent",
                                                "hxCSubSceneComponent",
                                                "hxCInstantToolComponent",
                                                "hxCRotateComponent",
                                                "hxCJournalTaskComponent",
                                                "hxCFlipsawComponent",
                                                "hxCCollectionListComponent",
                                                "hxCLockComponent",
                                                "hxCNavigationComponent",
                                                "hxCTutorialComponent",
                                                "hxCActTriggerComponent",
                                                "hxCHotComponent",
                                                "hxCWebPageComponent",
                                                "hxCJigsawComponent",
                                                "hxCAnimatingSpriteComponent",
                                                "hxCBonusComponent",
                                                "hxCCollectionTrailComponent",
                                                "hxCJoinTheDotsComponent",
                                                "hxCParticleComponent",
                                                "hxCMinigameSparkleComponent"};
    // The copy is sorted by hash, recomputing both hashes in each comparison. The expected order
    // is only unique while no two class names hash to the same value.
    std::vector<std::string> sorted = registrationOrder;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return HashTypeName(a) < HashTypeName(b); });
    EXPECT_EQ(sorted, walkOrder);
    // These are the first and last entries of the walk order, so they hold the smallest and
    // largest ids among the listed classes.
    EXPECT_EQ(HashTypeName("hxCInventoryComponent"), 89955145u);
    EXPECT_EQ(HashTypeName("hxCMinigameSparkleComponent"), 4218368052u);
}

TEST(ComponentFactory, CreatesRegisteredTypesOnlyAndTracesEachRegistration) {
    hxCHOGComponentFactory factory;
    testing::internal::CaptureStdout();
    // Each registration prints "registering : " followed by the class name, so the captured text
    // records both the set of classes and their order.
    factory.RegisterAll();
    std::string trace = testing::internal::GetCapturedStdout();
    // The table's order, for the classes built so far.
    EXPECT_EQ(trace, "registering : hxCInstantToolComponent\n"
                     "registering : hxCCollectionTrailComponent\n"
                     "registering : hxCTextComponent\n"
                     "registering : hxCWebPageComponent\n"
                     "registering : hxCBonusComponent\n"
                     "registering : hxCAttributeComponent\n"
                     "registering : hxCActTriggerComponent\n"
                     "registering : hxCSpriteComponent\n"
                     "registering : hxCCollectableComponent\n"
                     "registering : hxCAnimatingSpriteComponent\n"
                     "registering : hxCCollectionListComponent\n"
                     "registering : hxCRandomSelectionComponent\n"
                     "registering : hxCSubSceneComponent\n"
                     "registering : hxCNavigationComponent\n"
                     "registering : hxCInventoryComponent\n"
                     "registering : hxCLockComponent\n"
                     "registering : hxCHintComponent\n"
                     "registering : hxCJigsawComponent\n"
                     "registering : hxCFlipsawComponent\n"
                     "registering : hxCRotateComponent\n"
                     "registering : hxCParticleComponent\n"
                     "registering : hxCPairsComponent\n"
                     "registering : hxCSpotTheDiffComponent\n"
                     "registering : hxCRouletteComponent\n"
                     "registering : hxCTutorialComponent\n"
                     "registering : hxCJoinTheDotsComponent\n"
                     "registering : hxCHotComponent\n"
                     "registering : hxCMinigameSparkleComponent\n"
                     "registering : hxCJournalTaskComponent\n");

    // Components are created with no owner entity, and each must report an id that matches the one
    // it was created from and that re-hashes from its own type name.
    for (uint32_t typeId : {hxCAttributeComponent::TypeId(), hxCSpriteComponent::TypeId()}) {
        std::unique_ptr<hxIComponent> component = factory.Create(typeId, nullptr);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->GetTypeId(), typeId);
        EXPECT_EQ(HashTypeName(component->GetTypeName()), typeId);
    }
    // An id with no registration gives a null pointer, not an exception.
    EXPECT_EQ(factory.Create(12345u, nullptr), nullptr);
}

TEST(ComponentFactory, ASecondRegistrationKeepsTheFirstButStillTraces) {
    hxIComponentFactory factory;
    testing::internal::CaptureStdout();
    factory.Register(7u, "First", [](hxIEntity* owner) -> std::unique_ptr<hxIComponent> {
        return std::make_unique<hxCSpriteComponent>(owner);
    });
    // The same id is registered again with a different constructor and name.
    factory.Register(7u, "Second", [](hxIEntity* owner) -> std::unique_ptr<hxIComponent> {
        return std::make_unique<hxCAttributeComponent>(owner);
    });
    // Both calls are traced, so a trace line does not prove the registration took effect.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "registering : First\nregistering : Second\n");
    // The first constructor still builds the component, and the type name comes from the class it
    // builds, not from the name given to Register.
    EXPECT_EQ(factory.Create(7u, nullptr)->GetTypeName(), "hxCSpriteComponent");
}
