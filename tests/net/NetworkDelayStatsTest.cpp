// The connection's delay statistics: the mean of the last samples and the range of all of them.
#include <gtest/gtest.h>

#include "net/NetworkDelayStats.h"

namespace wendle::test {
namespace {

TEST(NetworkDelayStatsTest, TheMeanCoversTheLastFiveSamplesAndTheRangeEverySample) {
    NetworkDelayStats stats;
    EXPECT_EQ(stats.AverageDelayMs(), 0.0f);
    for (float d : {100.f, 200.f, 300.f, 400.f, 500.f, 600.f}) {
        stats.UpdateDelayTime(d);
    }
    EXPECT_EQ(stats.AverageDelayMs(), 400.0f);
    EXPECT_EQ(stats.MinDelayMs(), 100.0f);
    EXPECT_EQ(stats.MaxDelayMs(), 600.0f);
    EXPECT_EQ(stats.DelayMs(), 600.0f);
    EXPECT_EQ(stats.SampleCount(), 5);
    stats.Reset();
    stats.UpdateDelayTime(50);
    EXPECT_EQ(stats.MinDelayMs(), 50.0f);
    EXPECT_EQ(stats.MaxDelayMs(), 50.0f);
    EXPECT_EQ(stats.AverageDelayMs(), 50.0f);
}

}  // namespace
}  // namespace wendle::test
