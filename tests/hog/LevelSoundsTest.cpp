#include <gtest/gtest.h>

#include "play/hxCHOGGameLevel.h"

TEST(LevelSounds, IncidentalSoundsComeFromTheNumberedParameters) {
    hxCAttributeSet none;
    EXPECT_EQ(hxCHOGGameLevel::MakeIncidentalSounds(none), nullptr);

    hxCAttributeSet parameters;
    parameters.Set("incidentalSFX", "audio/sfx/bird1.ogg");
    parameters.Set("incidentalSFX2", "audio/sfx/bird2.ogg");
    parameters.Set("incidentalSFX4", "audio/sfx/unreached.ogg"); // the list ends at the first gap
    parameters.Set("incidentalSFXminDelay", "0");                // 0 counts as 15 seconds
    auto sounds = hxCHOGGameLevel::MakeIncidentalSounds(parameters);
    ASSERT_NE(sounds, nullptr);
    for (int draw = 0; draw < 50; ++draw) {
        const std::string picked = sounds->PickRandom();
        EXPECT_TRUE(picked == "audio/sfx/bird1.ogg" || picked == "audio/sfx/bird2.ogg") << picked;
    }
    // Minimum 15 s and range 15 s: the first gap lies within 15 to 30 seconds.
    EXPECT_GE(sounds->GetCountdown(), 15000);
    EXPECT_LE(sounds->GetCountdown(), 30000);
}
