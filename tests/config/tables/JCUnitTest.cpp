// The unit, weapon, super-weapon and trap tables: preparation and the readers of their levels.
#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/tables/JCUnit.gen.h"
#include "support/EngineHarness.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Checks what preparation adds to unit, weapon, super-weapon and trap rows, and how the readers
// use it. Tables from PackageTable arrive already prepared, so their derived fields can be read at
// once; calling UpdateData again then shows which rows keep their first result and which are
// refreshed. Rows built by hand have not been prepared, which is enough for readers that work on
// the raw columns. Several tests edit a loaded row in place, so the order of edit, call and check
// matters within them.
TEST(JCUnitTest, TheTablesAreEnteredUnderTheirRegistryNames) {
    eng::test::EngineHarness h;
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCUnit")->type, typeid(JCUnit));
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCWeapon")->type, typeid(JCWeapon));
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCSuperWeapon")->type, typeid(JCSuperWeapon));
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCSuperTrap")->type, typeid(JCSuperTrap));
}

TEST(JCUnitTest, PreparationDerivesTheBattleArraysOnce) {
    auto table = PackageTable<JCUnit>("unit");
    ASSERT_TRUE(table);
    JCUnitData* soldier = table->unit.Find(101);
    JCUnitData* bare = table->unit.Find(103);
    ASSERT_TRUE(soldier && bare);
    ASSERT_TRUE(soldier->BattleHp && soldier->BattleMaxSpee && soldier->BattleDamagePercent);
    EXPECT_EQ(*soldier->BattleHp, (std::vector<int32_t>{100, 120}));
    EXPECT_EQ(*soldier->BattleDamage, (std::vector<int32_t>{10, 12}));
    EXPECT_EQ(*soldier->BattleAttackRange, std::vector<int32_t>{300});
    EXPECT_EQ(*soldier->BattleViewRange, std::vector<int32_t>{500});
    // A list holding a single 0 is still a list. It differs from the null that row 103 gets for a
    // missing source, so code reading these arrays has to tell the two apart.
    EXPECT_EQ(*soldier->BattleHeal, std::vector<int32_t>{0});
    EXPECT_FLOAT_EQ((*soldier->BattleMaxSpee)[1], 1.6f);
    // The address is kept as well as the values: an array rebuilt with equal contents would pass a
    // comparison of values but not one of pointers.
    const auto* kept = soldier->BattleHp.get();
    // The source is changed before the second call so that a rebuild would show up as {1} instead
    // of {100, 120}.
    soldier->hp = {1};
    table->UpdateData();
    EXPECT_EQ(soldier->BattleHp.get(), kept) << "a second call changes nothing";
    EXPECT_EQ(*soldier->BattleHp, (std::vector<int32_t>{100, 120}));
    for (const auto* derived :
         {&bare->BattleHp, &bare->BattleHeal, &bare->BattleDamage, &bare->BattleAttackRange, &bare->BattleViewRange}) {
        EXPECT_FALSE(*derived) << "no source, null";
    }
    EXPECT_FALSE(bare->BattleMaxSpee);
    EXPECT_FALSE(bare->BattleDamagePercent);
}

// The number of values decides, not their size: {0, 5} makes a healer although its first value is
// 0, and {0} does not.
TEST(JCUnitTest, AHealerHasTwoHealValues) {
    struct Case {
        std::vector<int32_t> heal;
        bool doctor;
    } cases[] = {{{}, false}, {{0}, false}, {{0, 5}, true}, {{1, 2, 3}, true}};
    for (const auto& c : cases) {
        JCUnitData row;
        row.heal = c.heal;
        EXPECT_EQ(row.IsDoctor(), c.doctor) << c.heal.size();
    }
    auto table = PackageTable<JCUnit>("unit");
    EXPECT_TRUE(table->unit.Find(102)->IsDoctor());
}

TEST(JCUnitTest, WeaponBonusAndLevelsByQuality) {
    auto table = PackageTable<JCWeapon>("weapon");
    ASSERT_TRUE(table);
    const JCWeaponData* weapon = table->weapon.Find(701);
    const JCWeaponData* bare = table->weapon.Find(702);
    ASSERT_TRUE(weapon && bare);
    struct AddCase {
        int quality, level;
        float want;
    } adds[] = {{1, 1, 0.1f}, {1, 3, 0.3f}, {1, 0, 0.1f}, {1, 9, 0.3f}, {2, 2, 0.5f}, {3, 1, 0}};
    // Levels outside the list are pulled to its ends: level 0 reads as level 1 and gives 0.1,
    // level 9 reads as the last and gives 0.3. A quality without bonuses, here 3, gives 0 instead.
    for (const auto& c : adds) {
        EXPECT_FLOAT_EQ(weapon->GetAddValue(c.quality, c.level), c.want) << c.quality << "@" << c.level;
    }
    EXPECT_FLOAT_EQ(bare->GetAddValue(1, 1), 0);
    struct ExpCase {
        int quality, exp, level;
    } exps[] = {{1, 0, 1}, {1, 99, 1}, {1, 100, 2}, {1, 299, 2}, {1, 300, 3}, {1, 5000, 3}, {1, -5, 1}, {2, 500, 1}};
    // A level is reached at exactly its threshold: 99 is still level 1 and 100 is level 2, 299 is
    // level 2 and 300 is level 3. Beyond the last threshold the level stays at 3, and negative
    // experience or a quality without thresholds gives 1, never 0.
    for (const auto& c : exps) {
        EXPECT_EQ(weapon->Exp2Level(c.quality, c.exp), c.level) << c.quality << "/" << c.exp;
    }
    EXPECT_EQ(bare->Exp2Level(1, 500), 1);
    // Works on a copy, so that dropping the bonus table leaves the loaded row prepared.
    JCWeaponData unprepared = *weapon;
    unprepared._addTable = nullptr;
    EXPECT_FLOAT_EQ(unprepared.GetAddValue(1, 1), 0) << "the bonus table is read, not `add`";
}

// The first group goes into the lowest byte, so {1, 2} packs to 1 + 2 * 256 = 513. Each group is
// cut to its low eight bits, which keeps 0x1FF from spilling into the next byte, and a fifth group
// is dropped.
TEST(JCUnitTest, GoalGroupPacksFourGroupsOnePerByte) {
    struct Case {
        std::vector<int32_t> groups;
        uint32_t want;
    } cases[] = {
        {{}, 0},
        {{1, 2}, 513},
        {{1, 2, 3, 4, 5}, 0x04030201u},
        {{0x1FF, 0, 0}, 0xFF},
        {{0, 0, 0, 0xFF}, 0xFF000000u},
        {{0, 0, 0, 0x1FF}, 0xFF000000u},
    };
    for (const auto& c : cases) {
        JCSuperWeaponData row;
        row.goalGroupType = c.groups;
        // Compared as unsigned because a fourth group of 0x80 or more sets the top bit, which
        // would make a signed 32-bit value negative.
        EXPECT_EQ(static_cast<uint32_t>(row.GoalGroup()), c.want) << c.groups.size();
    }
}

TEST(JCUnitTest, AttributeDescriptionsOfTheUsedSlots) {
    eng::test::EngineHarness h;
    auto table = PackageTable<JCSuperWeapon>("super_weapon");
    ASSERT_TRUE(table);
    JCSuperWeaponData* row = table->super_weapon.Find(1);
    ASSERT_TRUE(row && row->DamageRange && row->SkillObj);
    EXPECT_EQ(*row->DamageRange, (std::vector<int32_t>{50, 60}));
    EXPECT_TRUE(row->IncludeAir());
    EXPECT_EQ(row->GoalGroup(), 513);

    eng::OrderedMap<std::string, std::vector<float>> attrs;
    // The 9 is planted to show that the call empties the list first; if it only appended, the
    // result would be {9, 2}.
    std::vector<int32_t> stars{9};
    row->GetAttrDescribe(1, attrs, stars);
    ASSERT_EQ(attrs.size(), 1u) << "an empty key leaves its slot out";
    EXPECT_EQ(*attrs.Find("atk"), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(stars, std::vector<int32_t>{2});

    row->attrKey3 = "atk";  // a key used twice keeps its first slot
    row->attrStar3 = 3;
    row->attrKey4 = "hp";
    row->attrStar4 = 4;  // no values: zeros
    eng::test::LogCapture log;
    // The containers still hold the result of the first call, so this also checks that old values
    // are replaced: "atk" goes from {1, 2, 3} to {3, 3, 3}. The star of the repeated key, 3, is
    // left out together with its slot, which is why the stars are {2, 4}.
    row->GetAttrDescribe(3, attrs, stars);
    EXPECT_EQ(attrs.size(), 2u);
    EXPECT_EQ(*attrs.Find("atk"), (std::vector<float>{3, 3, 3}));
    EXPECT_EQ(*attrs.Find("hp"), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(stars, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
}

// Unlike the derived arrays of a unit, which are built once, Range is copied from range on each
// UpdateData call. An edit to range becomes visible in Range only after that call.
TEST(JCUnitTest, TrapsTakeRangeAndWeaponOnEveryPreparation) {
    auto table = PackageTable<JCSuperTrap>("super_trap");
    ASSERT_TRUE(table);
    JCSuperTrapData* trap = table->super_trap.Find(1);
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->Range, 300);
    EXPECT_EQ(trap->WeaponId, 1);
    EXPECT_FALSE(trap->IncludeAir()) << "2 is not 1";
    trap->range = 400;
    table->UpdateData();
    EXPECT_EQ(trap->Range, 400);
}

}  // namespace
}  // namespace wendle::test
