/*
 * Describes to the engine's game-state store, through a fixed sequence of keyed Set calls, which
 * usage figures to record. A begin key opens a named record, add keys name the values, timers and
 * states it holds, and the matching end key closes it. The order of the calls carries the
 * structure.
 */
#include "app/hxSessionMetrics.h"

#include <string>

#include "engine/TGameState.h"

namespace {
// With minutes 15, this writes the record "Progress-15" between "begin-elapsed(15)" and
// "end-elapsed(15)", holding the three played-game states.
void DescribeElapsedRecord(RT50::TGameState& store, int minutes) {
    const std::string record = "Progress-" + std::to_string(minutes);
    store.Set("begin-elapsed(" + std::to_string(minutes) + ")", record);
    store.Set("add-state", "PlayedEasyGame");
    store.Set("add-state", "PlayedMediumGame");
    store.Set("add-state", "PlayedDifficultGame");
    store.Set("end-elapsed(" + std::to_string(minutes) + ")", record);
}
} // namespace

void StartSessionMetrics() {
    RT50::TGameState& store = RT50::GetGameState();
    // SessionTime is given a value before the session record names it as a timer.
    store.Set("SessionTime", 1);
    store.Set("begin-session", "SessionData");
    store.Set("add-value", "version");
    store.Set("add-timer", "SessionTime");
    store.Set("add-state", "LastGameHiScore");
    store.Set("end-session", "SessionData");
    for (int minutes : {15, 30, 45, 59})
        DescribeElapsedRecord(store, minutes);
}
