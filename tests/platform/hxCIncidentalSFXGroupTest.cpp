/*
 * Tests for a group that plays one of its sounds each time a millisecond countdown, run down by
 * Update, reaches zero. The fixture installs a real audio manager in the core registry and plays
 * on SDL's dummy device. Cases check that zero delays play on every update and that delays of 15
 * and 15 seconds give gaps of 15 to 30 seconds and use both sounds. They also check that nothing
 * plays without a manager and that huge delays stay within twice kMaxDelaySeconds.
 */
#include "platform/hxCIncidentalSFXGroup.h"

#include "core/hxCoreRegistry.h"
#include "engine/TAudioTestSupport.h"
#include "platform/hxCAudioManagerRT.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Incidental sounds play through the real audio manager in the core registry, on SDL's dummy device.
class IncidentalSFXGroup : public testing::Test {
  protected:
    void SetUp() override {
        output = std::make_unique<AudioTestOutput>(RT50::TAudioOutput::Device);
        manager = std::make_unique<hxCAudioManagerRT>();
        hxGetCore().audioManager.Set(manager.get());
    }
    // Tear-down reverses SetUp: the registry entry is cleared first so nothing refers to the
    // manager, then the manager goes, then the output it played through.
    void TearDown() override {
        hxGetCore().audioManager.Set(nullptr);
        manager.reset();
        output.reset();
    }
    // The manager keeps each started sound in its active list, so the list's size counts the plays
    // so far.
    size_t PlayedCount() const { return manager->GetActiveSounds().size(); }

    std::unique_ptr<AudioTestOutput> output;
    std::unique_ptr<hxCAudioManagerRT> manager;
};

TEST_F(IncidentalSFXGroup, ZeroDelaysPlayOnEveryUpdate) {
    hxCIncidentalSFXGroup group({"audio/beep.ogg", "audio/chime.ogg"}, 0, 0);
    EXPECT_EQ(group.GetCountdown(), 0);
    for (size_t update = 1; update <= 10; ++update) {
        // With both delays 0 the countdown stays 0, so each 16 ms update plays exactly one more
        // sound.
        group.Update(16);
        EXPECT_EQ(PlayedCount(), update);
        EXPECT_EQ(group.GetCountdown(), 0);
    }
    for (const auto& record : manager->GetActiveSounds()) {
        EXPECT_FALSE(record->instance->IsLooping());
        EXPECT_EQ(record->instance->GetGroup(), hxIAudioManager::kGroupEffects);
        EXPECT_FALSE(record->instance->GetSound()->IsStreamed());
    }
}

TEST_F(IncidentalSFXGroup, FifteenAndFifteenSecondsKeepGapsWithinFifteenToThirtySeconds) {
    // Seeding the core random state makes the first countdown and every later gap reproducible.
    hxGetCore().randomState = 0;
    hxCIncidentalSFXGroup group({"audio/beep.ogg", "audio/chime.ogg"}, 15, 15);
    EXPECT_EQ(group.GetCountdown(), 25877); // the first value from state 0 is 2531045
    std::set<std::string> picked;
    int sinceLastMs = 0;
    int shortestGap = 1 << 30, longestGap = 0;
    for (int ms = 0; ms < 20 * 60 * 1000; ++ms) { // 20 minutes in 1 ms updates
        size_t before = PlayedCount();
        group.Update(1);
        ++sinceLastMs;
        if (PlayedCount() == before)
            continue;
        picked.insert(manager->GetActiveSounds().back()->name);
        // Right after each play, the new countdown lies between 15000 and 30000 ms.
        EXPECT_GE(group.GetCountdown(), 15000);
        EXPECT_LE(group.GetCountdown(), 30000);
        // The first play ends the initial countdown rather than a gap between two plays, so it is
        // left out of the extremes.
        if (before > 0) {
            shortestGap = std::min(shortestGap, sinceLastMs);
            longestGap = std::max(longestGap, sinceLastMs);
        }
        sinceLastMs = 0;
    }
    // 20 minutes is 1,200,000 ms, and with gaps of at most 30000 ms that gives at least 40 plays.
    EXPECT_GE(PlayedCount(), 40u);
    EXPECT_GE(shortestGap, 15000);
    EXPECT_LE(longestGap, 30000);
    EXPECT_LT(shortestGap, 18000); // the gaps spread over the range
    EXPECT_GT(longestGap, 27000);
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(IncidentalSFXGroup, WithoutAnAudioManagerNothingPlays) {
    // This clears the manager that SetUp installed, so the group cannot reach it, while
    // PlayedCount still reads the fixture's manager directly.
    hxGetCore().audioManager.Set(nullptr);
    hxCIncidentalSFXGroup group({"audio/beep.ogg"}, 0, 0);
    group.Update(16);
    EXPECT_EQ(PlayedCount(), 0u);
    EXPECT_EQ(group.GetCountdown(), 0);
}

} // namespace

// Delays far beyond any sensible value are cut to the longest one, never overflowed into negative gaps.
TEST(IncidentalSounds, HugeDelaysAreCutNotOverflowed) {
    hxGetCore().randomState = 0;
    hxCIncidentalSFXGroup sounds({"a.ogg"}, 2147483647, 2147483647);
    // The bound is computed in long long through 2LL, so twice the longest delay in milliseconds
    // cannot overflow int.
    const long long longest = 2LL * hxCIncidentalSFXGroup::kMaxDelaySeconds * 1000;
    EXPECT_GE(sounds.GetCountdown(), hxCIncidentalSFXGroup::kMaxDelaySeconds * 1000);
    EXPECT_LE(sounds.GetCountdown(), longest);
}
