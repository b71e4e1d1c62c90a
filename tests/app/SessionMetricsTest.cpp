/*
 * Checks that StartSessionMetrics appends a fixed run of 26 pairs to the game state's record: a
 * "SessionTime" pair, a session-data block, then four progress blocks at 15, 30, 45 and 59. Each
 * progress block lists the same three played-difficulty states. Only the pairs the call appends
 * are compared, so records left by earlier tests in the process do not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/hxSessionMetrics.h"
#include "engine/TGameState.h"

// The whole description, pair by pair and in order: a swapped, missing or retyped pair fails.
TEST(SessionMetrics, DescribesTheSessionAndFourProgressRecords) {
    using Pair = std::pair<std::string, std::string>;
    const std::vector<Pair> expected = {
        {"SessionTime", "1"},
        {"begin-session", "SessionData"},
        {"add-value", "version"},
        {"add-timer", "SessionTime"},
        {"add-state", "LastGameHiScore"},
        {"end-session", "SessionData"},
        {"begin-elapsed(15)", "Progress-15"},
        {"add-state", "PlayedEasyGame"},
        {"add-state", "PlayedMediumGame"},
        {"add-state", "PlayedDifficultGame"},
        {"end-elapsed(15)", "Progress-15"},
        {"begin-elapsed(30)", "Progress-30"},
        {"add-state", "PlayedEasyGame"},
        {"add-state", "PlayedMediumGame"},
        {"add-state", "PlayedDifficultGame"},
        {"end-elapsed(30)", "Progress-30"},
        {"begin-elapsed(45)", "Progress-45"},
        {"add-state", "PlayedEasyGame"},
        {"add-state", "PlayedMediumGame"},
        {"add-state", "PlayedDifficultGame"},
        {"end-elapsed(45)", "Progress-45"},
        {"begin-elapsed(59)", "Progress-59"},
        {"add-state", "PlayedEasyGame"},
        {"add-state", "PlayedMediumGame"},
        {"add-state", "PlayedDifficultGame"},
        {"end-elapsed(59)", "Progress-59"},
    };
    // Guards the table itself, so a dropped or doubled row fails here and not as a confusing size
    // mismatch below.
    ASSERT_EQ(expected.size(), 26u);

    // The recorder is shared process state and may already hold pairs, so comparison starts at
    // index `before`.
    const size_t before = RT50::GetGameState().GetRecorded().size();
    StartSessionMetrics();
    const auto& recorded = RT50::GetGameState().GetRecorded();
    // A wrong count stops the test here, so the loop never reads past the end of recorded.
    ASSERT_EQ(recorded.size() - before, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorded[before + i].first, expected[i].first) << "pair " << i + 1;
        EXPECT_EQ(recorded[before + i].second, expected[i].second) << "pair " << i + 1;
    }
}
