/*
 * Drives hxUpdateTimerRT with a clock the test sets by hand, recording every elapsed value handed
 * to the update callback, while the third callback always answers false. The tests cover which
 * pass runs the timer, a frame skipped for coming too soon, a long stall and the 32-bit clock
 * wrap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/hxUpdateTimerRT.h"

namespace {
// The timer's lambdas capture this, so a PacingRun must stay where it was built; a copy's timer
// would read and write the original's clock and list.
struct PacingRun {
    uint32_t clock = 0;
    std::vector<uint32_t> updates;
    hxUpdateTimerRT timer{[this] { return clock; }, [this](uint32_t elapsed) { updates.push_back(elapsed); },
                          [] { return false; }};
};
} // namespace

TEST(UpdateTimer, RunsOnlyInThePassBeforeDrawing) {
    PacingRun run;
    EXPECT_TRUE(run.timer.RunsInPass(1));
    EXPECT_FALSE(run.timer.RunsInPass(0));
    EXPECT_FALSE(run.timer.RunsInPass(2));
}

TEST(UpdateTimer, FrameTenMillisecondsAfterTheLastUpdateDoesNotUpdate) {
    PacingRun run;
    run.clock = 20;
    run.timer.Run();
    ASSERT_EQ(run.updates, std::vector<uint32_t>{20});
    run.clock = 30;
    EXPECT_TRUE(run.timer.Run());
    EXPECT_EQ(run.updates.size(), 1u);
    // Only 10 ms after the update at 20, Run still returns true but calls no update, and the last
    // elapsed reads 0.
    EXPECT_EQ(run.timer.GetLastElapsed(), 0u);
    // The time of the skipped frame is not lost: the next update gets all of it.
    run.clock = 36;
    run.timer.Run();
    // At 36 the update gets 16 ms, counted from the update at 20, so the skipped frame's 10 ms are
    // included.
    EXPECT_EQ(run.updates.back(), 16u);
    EXPECT_EQ(run.timer.GetLastElapsed(), 16u);
}

TEST(UpdateTimer, StallHandsTheWholeGapToTheNextUpdate) {
    PacingRun run;
    run.clock = 5000;
    run.timer.Run();
    EXPECT_EQ(run.updates, std::vector<uint32_t>{5000});
}

TEST(UpdateTimer, ElapsedTimeIsRightAcrossTheClockWrap) {
    PacingRun run;
    run.clock = 0xFFFFFFF0u;
    // A separate timer is built here, after the clock is set, so that 0xFFFFFFF0 is its starting
    // point; unsigned 32-bit subtraction gives 0x10 - 0xFFFFFFF0 = 0x20.
    hxUpdateTimerRT timer{[&run] { return run.clock; },
                          [&run](uint32_t elapsed) { run.updates.push_back(elapsed); }, [] { return false; }};
    run.clock = 0x10u; // wrapped: 0x20 ms later
    timer.Run();
    EXPECT_EQ(run.updates, std::vector<uint32_t>{0x20u});
}
