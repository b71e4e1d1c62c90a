#include <gtest/gtest.h>

#include "../profile/ProfileTestFolder.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificGame.h"
#include "title/CGameSpecificUserSettings.h"

using GameSpecificGameTest = ProfileTestFolder;

// Fernwood's settings are made once, by the factory the profile manager was created with: the application's
// start-up hook neither replaces them nor reads the player's file a second time.
TEST_F(GameSpecificGameTest, PlayerSettingsAreBuiltOnceAtStartUp) {
    int built = 0;
    hxCProfileManager profiles([&built](const std::string& file) {
        ++built;
        return std::unique_ptr<hxCUserSettings>(std::make_unique<CGameSpecificUserSettings>(file));
    });
    hxGetCore().profileManager.Set(&profiles);
    const int builtByStartUp = built;
    const hxCUserSettings* before = profiles.GetUserSettings();
    CGameSpecificGame game;
    game.CreateUserSettings();
    EXPECT_EQ(built, builtByStartUp);
    EXPECT_EQ(profiles.GetUserSettings(), before);
    EXPECT_NE(dynamic_cast<const CGameSpecificUserSettings*>(profiles.GetUserSettings()), nullptr);
    hxGetCore().profileManager.Set(nullptr);
}
