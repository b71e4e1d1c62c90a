/*
 * Checks the trail effect sent from a collected item to a target, and which collection actions the
 * collect step runs. SetTrailMaker routes trail creation to MakeFakeTrail, whose FakeTrail records
 * the effect's layer, position and scene state. The test steps the trail component's Update to
 * follow that position and the component's state. SetUp gives the item a picture at (100, 500) and
 * a trail component, and TearDown clears the class-wide maker and the last trail, so no later test
 * sees them.
 */
#include "hog/hxCCollectionTrailComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "entity/hxCHOGEntity.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/FakeGuiSprites.h"
#include "hog/hxCBonusComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCRouletteComponent.h"
#include "platform/hxIParticleSprite.h"
#include "play/hxCCollecting.h"

namespace {

// Only finished is set by a test, to end the effect early; the other overrides do nothing or
// report success.
class FakeTrail : public guitest::FakeEffectSprite<hxIParticleSprite> {
  public:
    void SetEmitterOffset(hxSPoint) override {}
    hxSPoint GetEmitterOffset() override { return {0, 0}; }
    bool RestartEffect() override { return true; }
    bool IsFinished() override { return finished; }

    bool finished = false;
};

// The most recent trail made, so a test can reach the effect that TrailTo created. It is null when
// no trail was made since the last reset.
std::shared_ptr<FakeTrail> lastTrail;

std::shared_ptr<hxIParticleSprite> MakeFakeTrail(const std::string&) {
    lastTrail = std::make_shared<FakeTrail>();
    return lastTrail;
}

class CollectionTrail : public ::testing::Test {
  protected:
    void SetUp() override {
        hxCCollectionTrailComponent::SetTrailMaker(&MakeFakeTrail);
        auto* picture = new hxCSpriteComponent(&item);
        item.StoreComponent(std::unique_ptr<hxIComponent>(picture));
        // The trail starts from this position: the 600 ms point checked below lies halfway between
        // (100, 500) and the target.
        picture->SetPosition(100, 500);
        trail = new hxCCollectionTrailComponent(&item);
        item.StoreComponent(std::unique_ptr<hxIComponent>(trail));
    }
    void TearDown() override {
        // The maker is a class-wide setting, so it must be removed here or the next test would
        // keep creating FakeTrails.
        hxCCollectionTrailComponent::SetTrailMaker(nullptr);
        lastTrail.reset();
    }
    hxCHOGEntity item;
    hxCCollectionTrailComponent* trail = nullptr;
};

// The trail flies from the item to its target in 1200 ms, waits there and leaves the screen at 1800 ms.
TEST_F(CollectionTrail, FliesToItsTargetAndLeavesAt1800Ms) {
    hxCCollectionTrailComponent::TrailTo("gui2/bonusItem1.lua", {700, 20}, item);
    ASSERT_NE(lastTrail, nullptr);
    std::shared_ptr<FakeTrail> effect = lastTrail;
    EXPECT_EQ(effect->layer, hxCCollectionTrailComponent::kTrailLayer);
    EXPECT_TRUE(effect->inScene);
    EXPECT_EQ(trail->GetState(), hxCCollectionTrailComponent::kFlying);
    struct Stop {
        uint32_t atMs;
        int x, y;
    };
    uint32_t now = 0;
    // At 600 ms, half of the 1200 ms flight, the position is halfway: 100 + (700 − 100) / 2 = 400
    // and 500 + (20 − 500) / 2 = 260. At 1200 ms and 1790 ms the trail waits at its target.
    for (const Stop& stop : {Stop{600, 400, 260}, Stop{1200, 700, 20}, Stop{1790, 700, 20}}) {
        for (; now < stop.atMs; now += 10)
            trail->Update(10);
        EXPECT_EQ(effect->position.x, stop.x) << stop.atMs;
        EXPECT_EQ(effect->position.y, stop.y) << stop.atMs;
        EXPECT_EQ(trail->GetState(), hxCCollectionTrailComponent::kFlying) << stop.atMs;
    }
    // This step takes the time from 1790 to 1800 ms and ends the trail. The effect leaves the
    // scene and the component lets go of it.
    trail->Update(10);
    EXPECT_EQ(trail->GetState(), hxCCollectionTrailComponent::kFinished);
    EXPECT_FALSE(effect->inScene);
    EXPECT_EQ(trail->GetTrail(), nullptr);
}

// A trail whose effect ends early is removed at once; no file or no trail component: nothing.
TEST_F(CollectionTrail, AnEffectThatEndsEarlyIsRemovedAtOnce) {
    // lastTrail is still null at this point because TearDown reset it after any earlier test, so
    // the null check shows that no trail was made.
    hxCCollectionTrailComponent::TrailTo("", {700, 20}, item);
    EXPECT_EQ(lastTrail, nullptr);
    hxCHOGEntity plain;
    hxCCollectionTrailComponent::TrailTo("gui2/bonusItem1.lua", {700, 20}, plain);
    EXPECT_EQ(lastTrail, nullptr);

    hxCCollectionTrailComponent::TrailTo("gui2/bonusItem1.lua", {700, 20}, item);
    trail->Update(100);
    // Marking the effect finished after only 100 ms ends the trail on the very next update, long
    // before 1800 ms.
    lastTrail->finished = true;
    trail->Update(16);
    EXPECT_EQ(trail->GetState(), hxCCollectionTrailComponent::kFinished);
    EXPECT_FALSE(lastTrail->inScene);
}

// The collect step hands find-list items and bonus items to their installed actions; a skill item's pick-up
// runs the roulette action and plays no list sound.
TEST(CollectionActions, TheCollectStepRunsTheInstalledActions) {
    // One Recorder type fills all three action slots and appends its tag to a log it holds by
    // reference. log must therefore outlive every installed Recorder, which the end of the test
    // ensures.
    struct Recorder : hxCCollectionListComponent::FncCollectionAction,
                      hxCBonusComponent::FncCollectionAction,
                      hxCRouletteComponent::FncCollectionAction {
        explicit Recorder(std::string& log, const char* tag) : log(log), tag(tag) {}
        void operator()(hxIEntity&) override { log += tag; }
        std::string& log;
        const char* tag;
    };
    std::string log;
    hxCCollectionListComponent::InstallCollectionAction(std::make_unique<Recorder>(log, "L"));
    hxCBonusComponent::InstallCollectionAction(std::make_unique<Recorder>(log, "B"));
    hxCRouletteComponent::InstallCollectionAction(std::make_unique<Recorder>(log, "R"));

    struct Kind {
        bool collectable, list, bonus, roulette;
        const char* expected;
    };
    // The expected strings also fix the order: list before bonus, and roulette before list. An
    // entity with no collectable component still runs its roulette action.
    for (const Kind& kind : {Kind{true, true, false, false, "L"}, Kind{true, false, true, false, "B"},
                             Kind{true, true, true, false, "LB"}, Kind{false, false, false, true, "R"},
                             Kind{false, true, false, true, "RL"}}) {
        hxCHOGEntity entity;
        if (kind.collectable)
            entity.StoreComponent(std::make_unique<hxCCollectableComponent>(&entity));
        if (kind.list)
            entity.StoreComponent(std::make_unique<hxCCollectionListComponent>(&entity));
        if (kind.bonus)
            entity.StoreComponent(std::make_unique<hxCBonusComponent>(&entity));
        if (kind.roulette)
            entity.StoreComponent(std::make_unique<hxCRouletteComponent>(&entity));
        // The log is cleared for each entity so that only this collect step's tags are compared.
        log.clear();
        hxCCollecting::Collect(entity, nullptr);
        EXPECT_EQ(log, kind.expected);
    }
    // An action released by someone else's owner stays; its own owner's release empties the slot.
    hxCBonusComponent::ReleaseCollectionAction(nullptr);
    EXPECT_NE(hxCBonusComponent::GetCollectionAction(), nullptr);
    hxCBonusComponent::ReleaseCollectionAction(hxCBonusComponent::GetCollectionAction());
    EXPECT_EQ(hxCBonusComponent::GetCollectionAction(), nullptr);
    // Installing nullptr empties the list and roulette slots, so no Recorder tied to this test's
    // log stays installed.
    hxCCollectionListComponent::InstallCollectionAction(nullptr);
    hxCRouletteComponent::InstallCollectionAction(nullptr);
}

} // namespace
