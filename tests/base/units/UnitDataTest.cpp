// The unit model: rates, counter strengths, costs and their level changes, attribute lines,
// names and the buttons of a selected unit.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/HeldTexts.h"
#include "base/units/UnitData.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test {
namespace {

// Storage 4 and model 7 come back in "Space:4" and "uniticon_7", so changing them here breaks the
// attribute test. The row is shared, not copied: tests edit it after building a unit and expect
// the unit to see the edit.
std::shared_ptr<JCUnitData> Row(int32_t id = 301, int32_t group = 1) {
    auto row = std::make_shared<JCUnitData>();
    row->id = id;
    row->model = 7;
    row->group = group;
    row->storage = 4;
    return row;
}

// Each test gets a fresh harness and fixed texts, so labels compare as plain strings. The texts
// are declared after the harness, so they are built after it and destroyed before it.
class UnitDataTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    HeldTexts texts{{{"unittips1", "weak"},
                     {"unittips2", "even"},
                     {"unittips3", "strong"},
                     {"unit1_name", "Rifleman"},
                     {"level_label", "Lv."},
                     {"space_label", "Space"},
                     {"damage_label", "Damage"},
                     {"dps_label", "/s"},
                     {"health_label", "HP"}}};
};

// Level 1 reads the first damage entry, 20 and not 40. In the first case the divisor 100 equals 5
// x 10 + 50, clip times rate plus reload; with rate and reload at 0 that sum is 0, and the result
// is 0 instead of a division by zero.
TEST_F(UnitDataTest, DamagePerSecondUsesTheFixedScaleAndItsExceptions) {
    struct Case {
        const char* what;
        int32_t clip, rate, reload, suicide, air;
        int32_t want;
    };
    const Case cases[] = {
        {"clip 5, rate 10, reload 50: 20 x 5 x 680 / 100", 5, 10, 50, 0, 0, 680},
        {"no period", 5, 0, 0, 0, 0, 0},
        {"suicide unit keeps its raw damage", 5, 10, 50, 1, 0, 20},
        {"air kind 2 keeps its raw damage", 5, 10, 50, 0, 2, 20},
        {"huge clip saturates instead of wrapping", 2000000000, 1, 0, 0, 0, 2147483647},
    };
    for (const Case& c : cases) {
        auto row = Row();
        row->damage = {20, 40};
        row->clipSize = c.clip;
        row->fireRate = c.rate;
        row->reloadTime = c.reload;
        row->suicide = c.suicide;
        row->air = c.air;
        // The saturation case needs huge damage too: 2000000000 x 2000000000 x 680 is about
        // 2.7e21, more than 64 bits hold, and the answer must still stop at 2147483647.
        if (c.clip == 2000000000) {
            row->damage = {2000000000};
        }
        UnitData unit(0, row, nullptr);
        EXPECT_EQ(unit._CalculateDPS(1), c.want) << c.what;
    }
    UnitData bare(0, nullptr, nullptr);
    EXPECT_EQ(bare._CalculateDPS(1), 0);
}

TEST_F(UnitDataTest, CounterStrengthStepsGiveColourAndLabel) {
    auto row = Row();
    // The strengths land on steps 8, 1, 0 and 3, which matches ten times the value with halves
    // rounded up. Steps 0, 3 and 8 have a label here; step 1 has a colour but an empty label.
    row->strengths = {0.75F, 0.05F, 0.0F, 0.3F};
    UnitData unit(0, row, nullptr);
    const eng::Color top = unit.GetKZColor(0);
    EXPECT_FLOAT_EQ(top.r, 0.0F);
    EXPECT_FLOAT_EQ(top.g, 1.0F) << "step 8 is the last colour";
    EXPECT_EQ(unit.GetKZLabel(0), "strong");
    const eng::Color one = unit.GetKZColor(1);
    EXPECT_FLOAT_EQ(one.g, 126.0F / 255.0F) << "step 1";
    EXPECT_EQ(unit.GetKZLabel(1), "");
    EXPECT_EQ(unit.GetKZLabel(2), "weak") << "step 0";
    EXPECT_EQ(unit.GetKZLabel(3), "even") << "step 3";
    EXPECT_FLOAT_EQ(unit.GetKZColor(2).g, 69.0F / 255.0F);
    EXPECT_FLOAT_EQ(unit.GetKZColor(2).a, 100.0F / 255.0F);

    // An index outside 0 to 3 shares the colour of step 0 but not its label, so an empty text
    // tells it apart from a real "weak".
    for (int32_t idx : {-1, 4}) {
        EXPECT_FLOAT_EQ(unit.GetKZColor(idx).g, 69.0F / 255.0F) << "index " << idx << " gives colour 0";
        EXPECT_EQ(unit.GetKZLabel(idx), "") << "index " << idx;
    }

    // Three entries instead of four void the whole array: even index 0, whose 0.75 gave "strong"
    // above, falls back to colour 0 and no label.
    auto three = Row();
    three->strengths = {0.75F, 0.75F, 0.75F};
    UnitData short3(0, three, nullptr);
    for (int32_t idx = 0; idx < 4; ++idx) {
        EXPECT_FLOAT_EQ(short3.GetKZColor(idx).g, 69.0F / 255.0F);
        EXPECT_EQ(short3.GetKZLabel(idx), "");
    }
}

TEST_F(UnitDataTest, CostNeedsBothFirstArraysAndFollowsTheLevelInPlace) {
    // With r1 amounts but no r2 amounts there is no cost record at all, so callers must expect
    // null from both getters.
    auto noR2 = Row();
    noR2->productionCostR1 = {10};
    UnitData without(0, noR2, nullptr);
    EXPECT_EQ(without.Cost(), nullptr);
    EXPECT_EQ(without.RealCost(), nullptr);

    auto row = Row();
    row->productionCostR1 = {10, 20};
    row->productionCostR2 = {1, 2};
    row->productionCostR6 = {7, 8};
    UnitData noR5(0, row, nullptr);
    ASSERT_NE(noR5.Cost(), nullptr);
    EXPECT_EQ(noR5.Cost()->r5, 0) << "an empty r5 array leaves r5 at 0";
    EXPECT_EQ(noR5.Cost()->r6, 7);

    row->productionCostR5 = {100, 200};
    // 4294967306 is 2^32 + 10, so level 2 yields 10 just as level 1 does; the changes in r2, r5
    // and r6 are what prove that the level moved.
    row->productionCostR1 = {10, 4294967306};  // narrowed to 32 bits: 10
    UnitData unit(0, row, nullptr);
    unit.SetLevel(1);
    // This pointer is kept across the level change. The record is refilled in place, so its holder
    // sees the level 2 amounts too.
    const std::shared_ptr<JCBuildingCost> cost = unit.Cost();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->r1, 10);
    EXPECT_EQ(cost->r5, 100);
    unit.SetLevel(2);
    EXPECT_EQ(unit.Cost(), cost) << "the same record";
    EXPECT_EQ(cost->r1, 10) << "the amount is narrowed to 32 bits";
    EXPECT_EQ(cost->r2, 2);
    EXPECT_EQ(cost->r5, 200);
    EXPECT_EQ(cost->r6, 8);

    const std::shared_ptr<JCBuildingCost> real = unit.RealCost();
    ASSERT_NE(real, nullptr);
    EXPECT_NE(real, cost);
    EXPECT_EQ(real->r2, 2) << "no buffs run";
    EXPECT_EQ(unit.RealCost(), real) << "the record is reused";
}

TEST_F(UnitDataTest, ProductionTimeIsCachedUnlessZeroAndResetByLevel) {
    auto row = Row();
    // Editing the row behind the unit exposes the cache: 0 is read again on the next call, 5
    // sticks although the row then says 6, and the level change drops it, so level 2 reads 30.
    // Three units then take 3 x 30 = 90.
    row->productionTime = {0, 30};
    UnitData unit(0, row, nullptr);
    EXPECT_EQ(unit.ProduceOneTime(), 0);
    row->productionTime = {5, 30};
    EXPECT_EQ(unit.ProduceOneTime(), 5) << "a time of 0 is not cached";
    row->productionTime = {6, 30};
    EXPECT_EQ(unit.ProduceOneTime(), 5) << "cached";
    unit.SetLevel(2);
    EXPECT_EQ(unit.ProduceOneTime(), 30);
    unit.SetProduceCnt(3);
    EXPECT_EQ(unit.ProduceAllTime(), 90);

    auto rec = std::make_shared<CJsonUnit>();
    rec->lev = 1;
    UnitData owned(9, row, rec);
    owned.SetLevel(2);
    EXPECT_EQ(owned.Level(), 1) << "an owned unit follows its record";
}

TEST_F(UnitDataTest, AttributeLinesAndNames) {
    auto row = Row();
    row->hp = {100, 200, 300};
    row->damage = {20};
    row->clipSize = 5;
    row->fireRate = 10;
    row->reloadTime = 50;
    UnitData unit(0, row, nullptr);
    // The getters return the text and fill these with the current, next and maximum value. HP at
    // level 2 reads 200 with 300 next, and its maximum is the last entry. The population maximum
    // of 250 is no value of the row, yet it becomes 0 when the row is null.
    int32_t cur = 0, next = 0, max = 0;
    EXPECT_EQ(unit.GetAttrPeopleCnt(3, cur, next, max), "Space:4");
    EXPECT_EQ(cur, 4);
    EXPECT_EQ(next, 4);
    EXPECT_EQ(max, 250);
    EXPECT_EQ(unit.GetAttrHP(0, cur, next, max), "HP:100") << "level 0 reads the first entry";
    EXPECT_EQ(next, 100);
    EXPECT_EQ(max, 300);
    EXPECT_EQ(unit.GetAttrHP(2, cur, next, max), "HP:200");
    EXPECT_EQ(next, 300);
    EXPECT_EQ(unit.GetAttrDPS(1, cur, next, max), "Damage:680/s");
    (void)unit.GetAttrHealth(1, cur, next, max);
    EXPECT_EQ(cur, 0) << "not a healer";
    EXPECT_EQ(max, 0);
    row->suicide = 1;
    EXPECT_EQ(unit.GetAttrDPS(1, cur, next, max), "Damage:20");

    EXPECT_EQ(unit.Name(), "Rifleman");
    EXPECT_EQ(unit.NameLv(), "Rifleman(Lv.1)") << "level 0 shows 1";
    unit.SetLevel(4);
    EXPECT_EQ(unit.NameLv(), "Rifleman(Lv.4)");
    EXPECT_EQ(unit.Icon(), "uniticon_7");
    EXPECT_EQ(unit.BigIcon(), "unit_profile_img_301");

    // Without a row the texts keep their labels and show 0, while the group is the largest 32-bit
    // value and not 0.
    UnitData bare(0, nullptr, nullptr);
    EXPECT_EQ(bare.GetAttrPeopleCnt(1, cur, next, max), "Space:0");
    EXPECT_EQ(max, 0);
    EXPECT_EQ(bare.GetAttrDPS(1, cur, next, max), "Damage:0");
    EXPECT_EQ(bare.Group(), 2147483647);
    EXPECT_EQ(bare.TypeID(), 0);
    EXPECT_EQ(bare.Icon(), "");
    EXPECT_EQ(bare.BelongBuildingId(), 0);
}

TEST_F(UnitDataTest, KindsEliteAndButtons) {
    auto elite = Row(320, 2);
    // Lowering the required level from 10 to 9 ends the elite state, and the normal unit's id goes
    // from 305, which is 320 - 15, to 0. The maximum level of 3 is the number of upgrade times.
    elite->requires_ = 5;
    elite->requiresLevel = 10;
    elite->upgradeTime = {1, 2, 3};
    UnitData unit(0, elite, nullptr);
    EXPECT_TRUE(unit.IsEliteUnit());
    EXPECT_EQ(unit.NormalUnitId(), 305);
    EXPECT_EQ(unit.MaxLevel(), 3);
    elite->requiresLevel = 9;
    EXPECT_FALSE(unit.IsEliteUnit());
    EXPECT_EQ(unit.NormalUnitId(), 0);

    EXPECT_TRUE(UnitData(0, Row(360, 5), nullptr).IsTower());
    auto doctor = Row();
    doctor->heal = {1, 2};
    EXPECT_TRUE(UnitData(0, doctor, nullptr).IsHealth());
    doctor->heal = {1};
    EXPECT_FALSE(UnitData(0, doctor, nullptr).IsHealth());

    const auto& first = unit.GetUnitFunTypes();
    const auto& again = unit.GetUnitFunTypes();
    EXPECT_EQ(&first, &again) << "one kept list";
    EXPECT_EQ(again, (std::vector<EBuildingFunType>{EBuildingFunType::Unit_Standby, EBuildingFunType::Unit_Defense,
                                                    EBuildingFunType::Unit_Attack}));

    // This unit has no config row, so its status and building come from the record alone. Status
    // 101 reads as Support, and `SetStatus` writes through to the shared record, storing Attack as
    // 2.
    auto rec = std::make_shared<CJsonUnit>();
    rec->container = 55;
    rec->status = 101;
    UnitData lent(3, nullptr, rec);
    EXPECT_EQ(lent.Status(), UnitData::UnitStatus::Support);
    EXPECT_EQ(lent.BelongBuildingId(), 55);
    lent.SetStatus(UnitData::UnitStatus::Attack);
    EXPECT_EQ(rec->status, 2);
}

}  // namespace
}  // namespace wendle::test
