#include "title/CGameSpecificEntityManager.h"

#include <gtest/gtest.h>

#include "entity/hxCSaveText.h"
#include "gui/hxCAttributeSet.h"

TEST(GameSpecificEntityManager, CountsWholeSecondsLeftOfTheTimeLimit) {
    hxCAttributeSet parameters;
    CGameSpecificEntityManager manager("scenes/garden/garden.txt", parameters, 1);
    EXPECT_EQ(manager.GetSecondsLeft(), 300u);
    manager.Update(1500);
    EXPECT_EQ(manager.GetSecondsLeft(), 298u);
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
    EXPECT_EQ(text.GetText(), "4321\n1\nnextLevEnd\n");

    CGameSpecificEntityManager restored("scenes/garden/garden.txt", parameters, 1);
    hxCSaveText reading(text.GetText());
    restored.Load(reading);
    EXPECT_EQ(restored.GetPlayTimeMs(), 4321u);
}
