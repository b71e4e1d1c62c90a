/*
 * Checks that the thread manager runs each job before StartJob returns, numbers jobs from 0 upward
 * without reusing ids after UpdateJobs, and reports unknown ids as finished.
 */
#include <gtest/gtest.h>

#include "platform/hxCThreadManager.h"

TEST(ThreadManager, JobsRunAtOnceAndIdsAreNeverReused) {
    hxCThreadManager manager;
    int runs = 0;
    auto job = [](void* argument) { ++*static_cast<int*>(argument); };
    EXPECT_EQ(manager.StartJob(job, &runs, 0.0f), 0);
    EXPECT_EQ(manager.StartJob(job, &runs, 0.0f), 1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(manager.IsJobFinished(0));
    manager.UpdateJobs();
    EXPECT_TRUE(manager.IsJobFinished(0));
    EXPECT_TRUE(manager.IsJobFinished(1));
    EXPECT_TRUE(manager.IsJobFinished(42)); // never started
    EXPECT_EQ(manager.StartJob(job, &runs, 0.0f), 2);
}
