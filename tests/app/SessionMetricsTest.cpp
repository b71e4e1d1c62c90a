#include <gtest/gtest.h>

#include "app/hxSessionMetrics.h"
#include "engine/TGameState.h"

TEST(SessionMetrics, DescribesTheSessionAndFourProgressRecords) {
    const size_t before = RT50::GetGameState().GetRecorded().size();
    StartSessionMetrics();
    const auto& recorded = RT50::GetGameState().GetRecorded();
    ASSERT_EQ(recorded.size() - before, 26u);
    const auto first = recorded[before];
    EXPECT_EQ(first.first, "SessionTime");
    EXPECT_EQ(first.second, "1");
    EXPECT_EQ(recorded[before + 6].first, "begin-elapsed(15)");
    EXPECT_EQ(recorded[before + 6].second, "Progress-15");
    EXPECT_EQ(recorded.back().first, "end-elapsed(59)");
    EXPECT_EQ(recorded.back().second, "Progress-59");
}
