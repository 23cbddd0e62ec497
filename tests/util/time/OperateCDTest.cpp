// The per-key cool-down: first use, the interval, the moving record, keys apart, set and remove,
// and records beyond the 32-bit range of milliseconds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "support/EngineHarness.h"
#include "util/time/OperateCD.h"

namespace wendle {
namespace {

class OperateCDTest : public ::testing::Test {
protected:
    // Moves real time on by `ms` milliseconds.
    void After(int ms) { h_.time().Advance(ms / 1000.0); }
    eng::test::EngineHarness h_;
};

TEST_F(OperateCDTest, AnActionIsRefusedUntilItsIntervalPassed) {
    struct Step {
        int afterMs;  // since the previous step
        bool accepted;
    };
    const std::vector<Step> steps = {
        {0, true},     // first use
        {300, false},  // 300 ms after the first
        {200, true},   // 500 ms after the first: the record moves here
        {300, false},  // 800 ms after the first, 300 after the record
        {199, false}, {1, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        After(steps[i].afterMs);
        EXPECT_EQ(OperateCD::IsOperate("__MainRefresh__"), steps[i].accepted) << "step " << i;
    }
}

TEST_F(OperateCDTest, KeysIntervalsSetAndRemove) {
    EXPECT_TRUE(OperateCD::IsOperate("a", 3000));
    EXPECT_TRUE(OperateCD::IsOperate("b", 3000)) << "another key has its own record";
    After(2999);
    EXPECT_FALSE(OperateCD::IsOperate("a", 3000));
    EXPECT_TRUE(OperateCD::IsOperate("a", 100)) << "the interval is the caller's";
    OperateCD::SetOperate("fresh");
    EXPECT_FALSE(OperateCD::IsOperate("fresh")) << "a set record starts a cool-down";
    EXPECT_TRUE(OperateCD::RemoveOperate("fresh"));
    EXPECT_FALSE(OperateCD::RemoveOperate("fresh"));
    EXPECT_TRUE(OperateCD::IsOperate("fresh")) << "a removed key is new again";
    EXPECT_EQ(OperateCD::OPERATE_INTERVAL, 500);
}

TEST_F(OperateCDTest, RecordsLastBeyondThirtyTwoBitsOfMilliseconds) {
    h_.time().Advance(30.0 * 86400);  // 2.59e9 ms since start
    EXPECT_TRUE(OperateCD::IsOperate("late"));
    After(300);
    EXPECT_FALSE(OperateCD::IsOperate("late"));
    After(200);
    EXPECT_TRUE(OperateCD::IsOperate("late"));
}

}  // namespace
}  // namespace wendle
