/*
 * Tests for the level entity manager's clock. Update adds elapsed milliseconds to a play time, and
 * the whole seconds left count down from this scene's 300-second limit. Save writes the play time
 * on its own line ahead of the rest of the scene state, and Load reads it back. Once the last
 * hidden item is found, further updates add no time.
 */
#include "title/CGameSpecificEntityManager.h"

#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"

TEST(GameSpecificEntityManager, CountsWholeSecondsLeftOfTheTimeLimit) {
    hxCAttributeSet parameters;
    CGameSpecificEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    EXPECT_EQ(manager.GetSecondsLeft(), 300u);
    // Seconds left round down to whole seconds: 300000 - 1500 leaves 298500 ms, shown as 298.
    manager.Update(1500);
    EXPECT_EQ(manager.GetSecondsLeft(), 298u);
    // 299500 ms played leaves 500 ms, which already shows as 0. Later updates keep it at 0 instead
    // of going below.
    manager.Update(298000);
    EXPECT_EQ(manager.GetPlayTimeMs(), 299500u);
    EXPECT_EQ(manager.GetSecondsLeft(), 0u); // 500 ms left
    manager.Update(500);
    EXPECT_EQ(manager.GetSecondsLeft(), 0u);
    manager.Update(5000);
    EXPECT_EQ(manager.GetSecondsLeft(), 0u);
}

TEST(GameSpecificEntityManager, SavesThePlayTimeBeforeTheSceneState) {
    hxCAttributeSet parameters;
    CGameSpecificEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    manager.Update(4321);
    hxCSaveText text;
    manager.Save(text);
    // The play time comes first, followed by the scene's own saved lines.
    EXPECT_EQ(text.GetText(), "4321\n1\nnextLevEnd\n");

    CGameSpecificEntityManager restored("scenes/garden/garden.txt", parameters, 1);
    hxCSaveText reading(text.GetText());
    restored.Load(reading);
    EXPECT_EQ(restored.GetPlayTimeMs(), 4321u);
}

// The clock stops at the last find: the items still fading, the sparkle sweep and the windows before the
// score window cost no time bonus.
TEST(GameSpecificEntityManager, TheClockStopsAtTheLastFind) {
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    CGameSpecificEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    // Each layer is created, set up and given a fake sprite, so finds can be collected without
    // real graphics.
    for (const char* layer : {"Background", "HDN-pen", "HDN-cup"}) {
        hxIEntity* entity = manager.CreateEntityInGroup(layer, 0, "scenes/garden/split/");
        manager.SetUpEntity(layer, "scenes/garden/split/");
        entity->GetComponent<hxCSpriteComponent>()->SetSprite(std::make_shared<FakeSprite>());
    }
    testing::internal::CaptureStdout();
    manager.EnterCurrentScene();
    struct Step {
        const char* found; // found before the update, or none
        uint32_t playTimeMs;
    };
    // Play time reaches 2000, then 4000 with the pen's update. Finding the cup, the last item,
    // stops the clock, so that update and every later one add nothing.
    const Step steps[] = {
        {nullptr, 2000}, {"HDN-pen", 4000}, {"HDN-cup", 4000}, {nullptr, 4000}, {nullptr, 4000}};
    for (const Step& step : steps) {
        if (step.found != nullptr) {
            manager.CollectAsClicked(*manager.FindEntityByName(step.found));
            manager.CheckGroupDone();
        }
        manager.Update(2000);
        EXPECT_EQ(manager.GetPlayTimeMs(), step.playTimeMs) << (step.found ? step.found : "");
    }
    testing::internal::GetCapturedStdout();
}
