/*
 * Plays a sound picked from a name list whenever a countdown runs out, and draws a new countdown
 * after each play. Update must be called with the elapsed time.
 */
#include "platform/hxCIncidentalSFXGroup.h"

#include "core/hxCoreRegistry.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxIPlatform.h"

#include <algorithm>

// Both delays are clamped to 0..kMaxDelaySeconds before they become milliseconds, so a negative
// value counts as 0.
hxCIncidentalSFXGroup::hxCIncidentalSFXGroup(const std::vector<std::string>& soundNames,
                                             int minimumDelaySeconds, int delayRangeSeconds)
    : minimumDelayMs(std::clamp(minimumDelaySeconds, 0, kMaxDelaySeconds) * 1000),
      delayRangeMs(std::clamp(delayRangeSeconds, 0, kMaxDelaySeconds) * 1000), soundNames(soundNames) {
    countdownMs = DrawCountdown();
}

int hxCIncidentalSFXGroup::DrawCountdown() {
    // The remainder runs from 0 to the range inclusive, so a 3000 ms range over a 2000 ms minimum
    // gives 2000 to 5000 ms.
    return static_cast<int>(RandomNext() % (static_cast<uint32_t>(delayRangeMs) + 1u)) + minimumDelayMs;
}

void hxCIncidentalSFXGroup::PlayRandom() {
    std::string name = PickRandom();
    hxCAudioManagerRT* audio = hxGetAudioManager();
    if (audio != nullptr && !name.empty())
        audio->PlaySound(name, false, false, hxIAudioManager::kGroupEffects);
}

std::string hxCIncidentalSFXGroup::PickRandom() {
    if (soundNames.empty())
        return std::string();
    return soundNames[RandomNext() % soundNames.size()];
}

int hxCIncidentalSFXGroup::GetCountdown() {
    return countdownMs;
}

void hxCIncidentalSFXGroup::Update(int elapsedMs) {
    countdownMs -= elapsedMs;
    // Only one sound plays per call however far the countdown falls, e.g. with 100 ms left and 500
    // ms elapsed.
    if (countdownMs > 0)
        return;
    PlayRandom();
    countdownMs = DrawCountdown(); // the overshoot below zero is not carried over
}
