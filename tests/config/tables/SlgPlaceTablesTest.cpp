// The world-map place and timing tables from the test package.
#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "TablesTestSupport.h"

namespace wendle::test {
namespace {

// Loads the world-map place and timing tables and checks that nested lists, maps and optional
// extra data survive the load with their shape. Each table is asserted before use, and so are the
// looked-up rows whose members are read one after another.
class SlgPlaceTablesTest : public TablesTest {};

TEST_F(SlgPlaceTablesTest, ResourceLookUpFindsRowsAndIsSilentForOthers) {
    auto table = Table<JCSlgResource>();
    ASSERT_TRUE(table);
    const JCSlgResourceData* row = table->GetResCfg(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->reserves, 5000);
    ASSERT_TRUE(row->extraData);
    EXPECT_EQ(row->extraData->icon, "res_icon_1");
    // The capture starts right before the failing look-up, so the empty log speaks for that call:
    // an unknown id is an ordinary answer here, not an error.
    eng::test::LogCapture log;
    EXPECT_EQ(table->GetResCfg(2), nullptr);
    EXPECT_TRUE(log.Messages().empty());
}

// Two levels of maps: the outer key is a group and the inner one a row id. At goes by position and
// gives a key and value pair, while Find goes by key and gives a pointer to the value.
TEST_F(SlgPlaceTablesTest, OpeningTimesAreGroupsOfRowMaps) {
    auto table = Table<JCSlgTime>();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->slg_time.size(), 2u);
    EXPECT_EQ(table->slg_time.At(0).first, 1);
    EXPECT_EQ(table->slg_time.At(1).first, 2);
    const auto* first = table->slg_time.Find(1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 3u);
    EXPECT_EQ(first->At(1).second.id, 12);
    EXPECT_EQ(first->At(1).second.open_time, (std::vector<std::vector<int32_t>>{{1, 12, 0}, {3, 20, 30}}));
    EXPECT_EQ(first->At(2).second.type, 5);
    // The inner lists differ in length between rows: this row holds a pair, the one before it
    // holds triples. Code reading open_time must not assume a fixed length.
    EXPECT_EQ(first->At(2).second.open_time, (std::vector<std::vector<int32_t>>{{2880, 1440}}));
    EXPECT_EQ(table->slg_time.Find(2)->Find(21)->group, 2);
}

TEST_F(SlgPlaceTablesTest, AreasCitiesRewardsAndEnemiesKeepTheirMembers) {
    auto areas = Table<JCSlgMapbase>();
    auto cities = Table<JCSlgSystemCity>();
    auto rewards = Table<JCSlgWorldBattleRewards>();
    auto enemies = Table<JCSlgMapEnemy>();
    ASSERT_TRUE(areas && cities && rewards && enemies);
    EXPECT_EQ(areas->slg_map_base.Find(1)->coords, (std::vector<std::vector<int32_t>>{{0, 0}, {10, 10}}));
    const JCSlgSystemCityData* city = cities->slg_sys_city.Find(1);
    ASSERT_TRUE(city);
    // Asserted because the next line dereferences the same look-up.
    ASSERT_TRUE(city->city_effect.Find(101));
    EXPECT_EQ(*city->city_effect.Find(101), 5);
    EXPECT_EQ(city->first_defenders, (std::vector<int32_t>{2001, 2002}));
    EXPECT_EQ(city->all_reward.at(0).number, 20);
    EXPECT_EQ(rewards->slg_worldbattle_rewards.Find(1)->distribute_rewards.at(0).id, 10001);
    const JCSlgMapEnemyData* enemy = enemies->slg_map_enemy.Find(1);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->VIT_cost, 10);
    EXPECT_EQ(enemy->other_reward_get_rate, (std::vector<int32_t>{50}));
    ASSERT_TRUE(enemy->extraData);
    // The value stays a text although it looks like a number.
    EXPECT_EQ(enemy->extraData->recommend, "1200");
}

}  // namespace
}  // namespace wendle::test
