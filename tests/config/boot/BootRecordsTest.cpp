// The plain records beside the boot component: what their constructors set.
#include <gtest/gtest.h>

#include "config/boot/BootRecords.gen.h"

namespace wendle::test {
namespace {

TEST(BootRecordsTest, TheConstructorsSetOnlyWhatTheirTableSays) {
    const BreakBuildingResData res;
    EXPECT_EQ(res.ResCount, (std::vector<int64_t>{0, 0, 0})) << "three zeros";
    const BreakEnemyBuildingScheduleData schedule;
    EXPECT_EQ(schedule.star, 0);
    EXPECT_EQ(schedule.breakPercent, 0);
    EXPECT_FALSE(schedule.EnemyDeadUnits || schedule.lfUseUnits || schedule.BreakBulidings) << "lists absent";
    const UnitBattlePveData pve;
    EXPECT_FALSE(pve.AwardData);
}

}  // namespace
}  // namespace wendle::test
