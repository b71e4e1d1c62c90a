#include <gtest/gtest.h>

#include "../profile/ProfileTestFolder.h"
#include "engine/TAudioTestSupport.h"
#include "gui/hxGuiServices.h"
#include "platform/hxCAudioManagerRT.h"
#include "profile/hxCProfileManager.h"

using GuiServicesTest = ProfileTestFolder;

// The screen fade scales the effects group from the player's own volume, and a scene change puts the group
// back at it: a muted player stays silent, a quiet one stays quiet.
TEST_F(GuiServicesTest, EffectsVolumeFollowsThePlayersSettingAndMute) {
    AudioTestOutput output(RT50::TAudioOutput::Silent);
    hxCAudioManagerRT audio;
    hxGetCore().audioManager.Set(&audio);
    struct Case {
        int sfxVolume;
        bool muteAll;
        float expected;
    };
    for (const Case& c : {Case{300, false, 0.3f}, Case{1000, false, 1.0f}, Case{750, true, 0.0f}}) {
        hxGetPresentationSettings().sfxVolume = c.sfxVolume;
        hxGetCore().muteAll = c.muteAll;
        EXPECT_FLOAT_EQ(hxGuiGetEffectsVolume(), c.expected) << c.sfxVolume << " " << c.muteAll;
        audio.SetGroupVolume(c.muteAll ? 0.0f : 0.5f, hxIAudioManager::kGroupEffects);
        hxCUserSettings::RestoreEffectsVolume();
        EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupEffects), c.expected)
            << c.sfxVolume << " " << c.muteAll;
    }
    hxGetCore().audioManager.Set(nullptr);
}

TEST_F(GuiServicesTest, CasualModeIsTheCurrentPlayers) {
    EXPECT_TRUE(hxGuiIsCasualMode()); // no profile manager: casual timings
    {
        hxCProfileManager profiles;
        hxGetCore().profileManager.Set(&profiles);
        EXPECT_TRUE(hxGuiIsCasualMode()); // no player yet
        ASSERT_TRUE(profiles.CreateProfile("Ann", false));
        EXPECT_FALSE(hxGuiIsCasualMode());
        ASSERT_TRUE(profiles.CreateProfile("Bob", true));
        EXPECT_TRUE(hxGuiIsCasualMode());
        hxGetCore().profileManager.Set(nullptr);
    }
}
