// The power of a set of troops, plain and raised by whole multiples of their buffs.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitData.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "heroes/SlgBuffData.h"
#include "net/records/BaseRecords.gen.h"
#include "worldmap/view/SlgUtil.h"

namespace wendle::test {
namespace {

// Builds troops and buffs from bare records and checks what SlgUtil::CalculateUnitPower makes of
// them. A troop counts power times number, and the buff values are summed first, so that each full
// 10000 in the sum adds the plain power once more. The later cases cover the int limit and null
// entries.
std::shared_ptr<SlgUnitData> Troop(int32_t kind, int32_t power, int32_t number) {
    auto row = std::make_shared<JCSlgSoldierData>();
    row->type = kind;
    row->power = power;
    auto record = std::make_shared<CJsonSlgSoldier>();
    record->number = number;
    return std::make_shared<SlgUnitData>(0, row, record);
}

std::shared_ptr<SlgBuffData> Buff(int32_t value) {
    auto record = std::make_shared<CJsonSlgBuff>();
    record->buff_value = value;
    return std::make_shared<SlgBuffData>(0, record);  // no effect row: it applies to every kind
}

TEST(SlgUtil, BuffsRaiseTroopPowerByWholeMultiples) {
    const SlgUtil::UnitList troops = {Troop(1, 10, 100)};
    struct Case {
        std::vector<int32_t> buffs;
        int32_t power;
    };
    // The plain power is 10 * 100 = 1000, times (sum / 10000 + 1) with the division cut toward
    // zero: 29999 gives 2 + 1 = 3, -9999 gives 0 + 1 = 1, and -10000 gives -1 + 1 = 0.
    for (const Case& c : {Case{{}, 1000}, Case{{5000}, 1000}, Case{{9999}, 1000}, Case{{5000, 5000}, 2000},
                          Case{{10000}, 2000}, Case{{29999}, 3000}, Case{{-9999}, 1000}, Case{{-10000}, 0}}) {
        SlgUtil::BuffList buffs;
        for (int32_t v : c.buffs) {
            buffs.push_back(Buff(v));
        }
        EXPECT_EQ(SlgUtil::CalculateUnitPower(troops, &buffs), c.power) << (c.buffs.empty() ? 0 : c.buffs[0]);
    }
    EXPECT_EQ(SlgUtil::CalculateUnitPower(troops, nullptr), 1000);
    EXPECT_EQ(SlgUtil::CalculateUnitPower(troops, true), 1000);
    EXPECT_EQ(SlgUtil::CalculateUnitPower({}, nullptr), 0);
    EXPECT_EQ(SlgUtil::CalculateUnitPower({}, false), 0);
}

TEST(SlgUtil, TheSumHoldsAtTheIntRangeAndSkipsMissingTroops) {
    // The first product alone is 4 * 10^18, far over an int32 yet within an int64; the result must
    // stop at INT32_MAX, and the null entry must be passed over.
    const SlgUtil::UnitList troops = {Troop(1, 2'000'000'000, 2'000'000'000), nullptr, Troop(2, 3, 1)};
    EXPECT_EQ(SlgUtil::CalculateUnitPower(troops, false), INT32_MAX);
    const SlgUtil::BuffList huge = {Buff(INT32_MAX), Buff(INT32_MAX)};
    // The buffs sum to 4294967294, which no int32 holds; the factor is 429496 + 1, so the power is
    // 3 * 429497 = 1288491.
    EXPECT_EQ(SlgUtil::CalculateUnitPower({Troop(2, 3, 1)}, &huge), 3 * (int64_t{2} * INT32_MAX / 10000 + 1));
    EXPECT_EQ(SlgUtil::CalculateUnitPower(troops, &huge), INT32_MAX);
}

}  // namespace
}  // namespace wendle::test
