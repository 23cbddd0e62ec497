// The pass, sign-in and gift tables from the test package, and how their managers gather rows.
#include <gtest/gtest.h>

#include "config/tables/PassTables.h"
#include "TablesTestSupport.h"

namespace wendle::test {
namespace {

// Checks how rows of the pass, sign-in and gift tables are picked out and ordered by the free
// functions that gather them. The functions take a loaded table plus a group, a date or a function
// list, and give back pointers to rows, so the table has to outlive the result. An unknown key
// gives an empty result or null.
class PassTablesTest : public TablesTest {};

// Turns any range of row pointers into its ids in the same order, so that a whole ordering can be
// compared at once.
template <class Rows>
std::vector<int32_t> Ids(const Rows& rows) {
    std::vector<int32_t> ids;
    for (const auto* row : rows) {
        ids.push_back(static_cast<int32_t>(row->id));
    }
    return ids;
}

TEST_F(PassTablesTest, APassGroupGathersItsLevelsFromEveryListAndFindsItsPurchases) {
    auto pass = Table<JCCampaignBattlePass>();
    auto sell = Table<JCJudianZhanBattlePassSell>();
    ASSERT_TRUE(pass && sell);
    // Group 7 has rows 1 and 2 under key 1 and row 4 under key 2.
    auto levels = PassGroupLevels(*pass, 7);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.At(0).first, 1);
    EXPECT_EQ(levels.At(2).first, 4);
    // Find gives a pointer to the stored value, which is itself a row pointer, hence the two
    // dereferences.
    EXPECT_EQ((*levels.Find(4))->param, 250);
    EXPECT_EQ((*levels.Find(1))->pay_award.size(), 3u);
    EXPECT_EQ(PassGroupLevels(*pass, 8).size(), 1u);
    EXPECT_TRUE(PassGroupLevels(*pass, 9).empty());

    auto purchases = PassGroupPurchases(*sell, 7);
    ASSERT_EQ(purchases.size(), 3u);
    EXPECT_EQ(purchases.At(1).first, 3);
    struct Case {
        int32_t group, level, id;  // id 0: none
    } cases[] = {{7, 1, 1}, {7, 2, 3}, {8, 2, 2}, {8, 1, 0}, {7, 3, 0}};
    // Group and level must both match: {8, 1} finds nothing although group 8 has a purchase for
    // level 2 and group 7 has one for level 1.
    for (const auto& c : cases) {
        const JCJudianZhanBattlePassSellData* row = PassPurchaseOfLevel(*sell, c.group, c.level);
        EXPECT_EQ(row ? row->id : 0, c.id) << c.group << "/" << c.level;
    }
}

TEST_F(PassTablesTest, AMonthShowsOnlyItsOwnDays) {
    auto month = Table<JCMonthLogin>();
    ASSERT_TRUE(month);
    struct Case {
        int32_t year, month;
        size_t days;
    } cases[] = {{2026, 4, 30}, {2026, 2, 28}, {2028, 2, 29}, {2026, 5, 31},
                 {2026, 6, 30}, {2026, 7, 0},  {2026, 13, 0}, {2026, 0, 0}};
    // The calendar decides the length: February has 28 days in 2026 and 29 in the leap year 2028.
    // July is a real month and still gives 0, as the test table offers no days for it; 13 and 0
    // are not months at all.
    for (const auto& c : cases) {
        EXPECT_EQ(MonthLoginDays(*month, c.year, c.month).size(), c.days) << c.year << "-" << c.month;
    }
    auto april = MonthLoginDays(*month, 2026, 4);
    EXPECT_EQ(april.back()->day, 30);
    // Positions count from 0, so day 7 is at index 6.
    EXPECT_EQ(april.at(6)->extra_reward.size(), 1u) << "day 7 is a milestone";
}

TEST_F(PassTablesTest, SignInDaysComeInDayOrder) {
    auto login = Table<JCNormalLogin>();
    ASSERT_TRUE(login);
    // The ids come out as 32, 33, 31, so the order follows the day and sorting by id would fail
    // here.
    EXPECT_EQ(Ids(NormalLoginDays(*login, 3)), (std::vector<int32_t>{32, 33, 31}));
    EXPECT_EQ(Ids(NormalLoginDays(*login, 4)), (std::vector<int32_t>{41}));
    EXPECT_TRUE(NormalLoginDays(*login, 5).empty());
    // The outer key is the group and the inner key the row id.
    EXPECT_EQ(login->normal_login.Find(3)->Find(31)->relogin.at(0).number, 10);

    auto pass = Table<JCBattlePassLogin>();
    ASSERT_TRUE(pass && pass->battle_pass_login.Find(1));
    EXPECT_EQ(pass->battle_pass_login.Find(1)->Find(1)->payaward.size(), 2u);
}

TEST_F(PassTablesTest, AFestivalFindsTheCalendarOfItsFunctionListInOrder) {
    auto calendar = Table<JCCalendarRewards>();
    ASSERT_TRUE(calendar);
    struct Case {
        std::vector<int32_t> function;
        int32_t id;  // 0: none
    } cases[] = {{{12, 3}, 2}, {{3, 12}, 1}, {{12}, 0}, {{12, 3, 1}, 0}, {{}, 0}};
    // The list is compared whole and in order: {12, 3} and {3, 12} are different calendars, and
    // neither the shorter {12} nor the longer {12, 3, 1} matches.
    for (const auto& c : cases) {
        const JCCalendarRewardsData* row = CalendarRewardsOf(*calendar, c.function);
        EXPECT_EQ(row ? row->ID : 0, c.id) << c.function.size();
    }
    auto gifts = Table<JCOnlineGiftPack>();
    ASSERT_TRUE(gifts && gifts->online_gift_pack.Find(1));
    // Pack 1 names pack 2 as the next one, and the following line reads that row.
    EXPECT_EQ(gifts->online_gift_pack.Find(1)->next, 2);
    EXPECT_EQ(gifts->online_gift_pack.Find(2)->cd, 300);
}

}  // namespace
}  // namespace wendle::test
