#include <gtest/gtest.h>

#include "../profile/ProfileTestFolder.h"
#include "title/CGameSpecificUserSettings.h"

using GameSpecificUserSettingsTest = ProfileTestFolder;

// The title's values are reset for a new player too: the title's reset runs once the object is complete.
TEST_F(GameSpecificUserSettingsTest, NewPlayerAndNewGameResetTheTitleValues) {
    CGameSpecificUserSettings settings("user00");
    hxCDataFile& file = *settings.GetPlayerFile();
    const std::pair<const char*, const char*> expected[] = {
        {"time", "0"}, {"collectedItems", ""}, {"skillScore", "0"}, {"bonusScore", "0"}};
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(file.HasKey(key)) << key;
        EXPECT_EQ(file.GetValue(key), value) << key;
    }

    file.SetInt("time", 5000);
    file.SetValue("collectedItems", "lamp,key");
    file.SetInt("hints", 2);
    settings.ResetProgress();
    EXPECT_EQ(file.GetInt("time"), 0);
    EXPECT_EQ(file.GetValue("collectedItems"), "");
    EXPECT_EQ(file.GetInt("hints"), 2); // hints are not a title value reset with the game
}

TEST_F(GameSpecificUserSettingsTest, FrameworkSettingsLeaveTheTitleKeysAlone) {
    hxCUserSettings settings("user00");
    EXPECT_FALSE(settings.GetPlayerFile()->HasKey("time"));
}
