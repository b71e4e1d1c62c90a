#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/hxSessionMetrics.h"
#include "engine/TGameState.h"

// The whole description, pair by pair and in order: a swapped, missing or retyped pair fails.
TEST(SessionMetrics, DescribesTheSessionAndFourProgressRecords) {
    using Pair = std::pair<std::string, std::string>;
    std::vector<Pair> expected = {
        {"SessionTime", "1"},           {"begin-session", "SessionData"}, {"add-value", "version"},
        {"add-timer", "SessionTime"},   {"add-state", "LastGameHiScore"}, {"end-session", "SessionData"},
    };
    for (const char* minutes : {"15", "30", "45", "59"}) {
        const std::string record = std::string("Progress-") + minutes;
        expected.push_back({std::string("begin-elapsed(") + minutes + ")", record});
        expected.push_back({"add-state", "PlayedEasyGame"});
        expected.push_back({"add-state", "PlayedMediumGame"});
        expected.push_back({"add-state", "PlayedDifficultGame"});
        expected.push_back({std::string("end-elapsed(") + minutes + ")", record});
    }
    ASSERT_EQ(expected.size(), 26u);

    const size_t before = RT50::GetGameState().GetRecorded().size();
    StartSessionMetrics();
    const auto& recorded = RT50::GetGameState().GetRecorded();
    ASSERT_EQ(recorded.size() - before, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorded[before + i].first, expected[i].first) << "pair " << i + 1;
        EXPECT_EQ(recorded[before + i].second, expected[i].second) << "pair " << i + 1;
    }
}
