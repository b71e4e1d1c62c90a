#pragma once
// Incidental sounds of a scene: a sound picked at random from a list, played as an effect after a random
// delay, again and again. Owned by the game level, which updates it every update; all random numbers come
// from the framework generator, so a seeded run plays the same sounds at the same times.

#include <string>
#include <vector>

class hxCIncidentalSFXGroup {
  public:
    // Delays in whole seconds: each gap lies between minimumDelaySeconds and minimumDelaySeconds +
    // delayRangeSeconds inclusive. Negative values count as 0, values above kMaxDelaySeconds as that (so the
    // millisecond sums stay inside int).
    static constexpr int kMaxDelaySeconds = 1000000;
    hxCIncidentalSFXGroup(const std::vector<std::string>& soundNames, int minimumDelaySeconds,
                          int delayRangeSeconds);
    virtual ~hxCIncidentalSFXGroup() = default;

    // playing
    virtual void PlayRandom();        // plays PickRandom() through the audio manager, as an effect
    virtual std::string PickRandom(); // one of the sound names, drawn at random; "" when there are none
    virtual int GetCountdown();       // milliseconds until the next sound

    // per update: counts down and plays a sound when the countdown runs out
    void Update(int elapsedMs);

  private:
    int DrawCountdown(); // a new countdown between the minimum delay and minimum delay + range

    int minimumDelayMs = 0;              // shortest gap, milliseconds
    int delayRangeMs = 0;                // longest gap minus shortest gap, milliseconds
    int countdownMs = 0;                 // milliseconds until the next sound
    std::vector<std::string> soundNames; // the sounds to pick from
};
