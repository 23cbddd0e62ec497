// The alliance tables: registration, costs as display items, the impeachment delay, gift reward levels and rows by
// level.
#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

TEST(JCAllianceTest, EveryTableOfTheseFilesIsEnteredUnderItsRegistryName) {
    eng::test::EngineHarness h;
    // The names are compared exactly. Some carry the "Halvane." prefix and others don't, so a new
    // table has to be listed here with the very name it is entered under.
    struct Case {
        std::string_view key, name;
        std::type_index type;
    } cases[] = {
        {JCMedal::kConfigKey, "Halvane.JCMedal", typeid(JCMedal)},
        {JCMedalTrain::kConfigKey, "Halvane.JCMedalTrain", typeid(JCMedalTrain)},
        {JCPlayerExp::kConfigKey, "Halvane.JCPlayerExp", typeid(JCPlayerExp)},
        {JCVipConfig::kConfigKey, "JCVipConfig", typeid(JCVipConfig)},
        {JCMilitaryRankBuff::kConfigKey, "Halvane.JCMilitaryRankBuff", typeid(JCMilitaryRankBuff)},
        {JCNormal::kConfigKey, "Halvane.JCNormal", typeid(JCNormal)},
        {JCShop::kConfigKey, "Halvane.JCShop", typeid(JCShop)},
        {JCRegularstore::kConfigKey, "Halvane.JCRegularstore", typeid(JCRegularstore)},
        {JCStore::kConfigKey, "JCStore", typeid(JCStore)},
        {JCTriggerGift::kConfigKey, "Halvane.JCTriggerGift", typeid(JCTriggerGift)},
        {JCQuest::kConfigKey, "Halvane.JCQuest", typeid(JCQuest)},
        {JCQuestChapter::kConfigKey, "Halvane.JCQuestChapter", typeid(JCQuestChapter)},
        {JCRankReward::kConfigKey, "Halvane.JCRankReward", typeid(JCRankReward)},
        {JCTopRank::kConfigKey, "Halvane.JCTopRank", typeid(JCTopRank)},
        {JCSlgTopRank::kConfigKey, "Halvane.JCSlgTopRank", typeid(JCSlgTopRank)},
        {JCAllianceConfig::kConfigKey, "JCAllianceConfig", typeid(JCAllianceConfig)},
        {JCAllianceCenter::kConfigKey, "JCAllianceCenter", typeid(JCAllianceCenter)},
        {JCAllianceTower::kConfigKey, "JCAllianceTower", typeid(JCAllianceTower)},
        {JCAllianceSatelLite::kConfigKey, "JCAllianceSatelLite", typeid(JCAllianceSatelLite)},
        {JCAllianceStore::kConfigKey, "JCAllianceStore", typeid(JCAllianceStore)},
        {JCAllianceWorShip::kConfigKey, "JCAllianceWorShip", typeid(JCAllianceWorShip)},
        {JCAllianceGift::kConfigKey, "JCAllianceGift", typeid(JCAllianceGift)},
        {JCAllianceCity::kConfigKey, "JCAllianceCity", typeid(JCAllianceCity)},
        {JCAllianceStrongHold::kConfigKey, "JCAllianceStrongHold", typeid(JCAllianceStrongHold)},
        {JCAllianceArea::kConfigKey, "JCAllianceArea", typeid(JCAllianceArea)},
        {JCUnionBoss::kConfigKey, "JCUnionBoss", typeid(JCUnionBoss)},
        {JCAllianceWarConfig::kConfigKey, "Halvane.JCAllianceWarConfig", typeid(JCAllianceWarConfig)},
    };
    for (const auto& c : cases) {
        const ConfigTableType* type = ConfigTableTypes::Find(c.name);
        // The type is dereferenced on the next line, so a missing name ends the whole test here
        // and the remaining cases aren't checked.
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(type->type, c.type) << c.name;
        bool inRegistry = false;
        // Key and class name must match within the same row. The right key beside another class
        // doesn't count as found.
        for (const ConfigRegistryRow& row : JCManager::CfgTypes()) {
            inRegistry = inRegistry || (row.key == c.key && row.className == c.name);
        }
        EXPECT_TRUE(inRegistry) << c.key << " " << c.name;
    }
}

TEST(JCAllianceTest, GiftRewardLevelsAreBuiltOnceFromEveryGiftRow) {
    auto gifts = TestTable<JCAllianceGift>();
    ASSERT_TRUE(gifts);
    // Held by reference so that the address can be compared further down. A copy would make that
    // check meaningless.
    const auto& levels = gifts->UnionRewardData();
    ASSERT_EQ(levels.size(), 3u);
    // Reward levels count from 1 and run across the gift rows: level 2 collects the second drop of
    // every row, here 902, 912 and 922. The drops add up, while exp is overwritten by each row in
    // turn.
    const AllianceRewardData* two = gifts->GetRewardCfg(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->rewardLevel, 2);
    EXPECT_EQ(two->exp, 22) << "the last gift row's value stays";
    EXPECT_EQ(two->listGiftDropID, (std::vector<int32_t>{902, 912, 922}));
    // GetUpExp reads the level after the given one, so 1 gives 22, the exp that level 2 holds
    // above. Level 2 already gives -1 although there are three levels, and so do levels outside
    // the range.
    struct Case {
        int32_t rewardLevel, upExp;
    } cases[] = {{0, 12}, {1, 22}, {2, -1}, {3, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(gifts->GetUpExp(c.rewardLevel), c.upExp) << c.rewardLevel;
    }
    EXPECT_EQ(gifts->GetRewardCfg(4), nullptr);
    EXPECT_EQ(&gifts->UnionRewardData(), &levels) << "built once";
    // Empties the source rows to show that the levels aren't derived again. Once UnionRewardData
    // has run, later changes to union_gift don't reach it.
    gifts->union_gift.clear();
    EXPECT_EQ(gifts->UnionRewardData().size(), 3u) << "then returned unchanged";
    // Asks for the table again because the rows of gifts were cleared above. GetGiftCfg goes by
    // position from 0: 2 is the third row, of level 3, while 3 and -1 lie outside and give null.
    EXPECT_EQ(TestTable<JCAllianceGift>()->GetGiftCfg(2)->level, 3);
    EXPECT_EQ(TestTable<JCAllianceGift>()->GetGiftCfg(3), nullptr);
    EXPECT_EQ(TestTable<JCAllianceGift>()->GetGiftCfg(-1), nullptr);
}

TEST(JCAllianceTest, GiftRowsWithoutAnEntryAreLeftOutOfThatLevel) {
    // The first row's req_exp sets the number of levels, so the last case has one level although
    // its second row lists three values. A row counts for a level only when both its lists reach
    // that far. In the second case the row with the single req_exp 3 is left out of level 2, which
    // keeps exp 2 and drop 6. In the third the first row lacks the drop, so level 2 gets 4 and 8.
    struct Case {
        const char* gifts;
        size_t levels;
        int32_t level2Exp;
        std::vector<int32_t> level2Drops;
    } cases[] = {
        {R"([])", 0, 0, {}},
        {R"([{"req_exp":[1,2],"drop_id":[5,6]},{"req_exp":[3],"drop_id":[7,8]}])", 2, 2, {6}},
        {R"([{"req_exp":[1,2],"drop_id":[5]},{"req_exp":[3,4],"drop_id":[7,8]}])", 2, 4, {8}},
        {R"([{"req_exp":[1],"drop_id":[5]},{"req_exp":[3,4,9],"drop_id":[7,8,9]}])", 1, 0, {}},
    };
    for (const auto& c : cases) {
        // A capture for each case, so that a message from an earlier one can't satisfy the check
        // at the end.
        eng::test::LogCapture log;
        auto table = Prepared<JCAllianceGift>(std::string(R"({"union_gift":)") + c.gifts + "}");
        ASSERT_TRUE(table) << c.gifts;
        EXPECT_EQ(table->UnionRewardData().size(), c.levels) << c.gifts;
        const AllianceRewardData* two = table->GetRewardCfg(2);
        // With fewer than two levels there is no row to inspect. The loop moves on before the log
        // check, so nothing is said here about messages in those cases.
        if (c.levels < 2) {
            EXPECT_EQ(two, nullptr) << c.gifts;
            continue;
        }
        ASSERT_TRUE(two) << c.gifts;
        EXPECT_EQ(two->exp, c.level2Exp) << c.gifts;
        EXPECT_EQ(two->listGiftDropID, c.level2Drops) << c.gifts;
        // In both cases that get this far one row was left out of level 2, and the log has to name
        // the list concerned.
        EXPECT_TRUE(log.Contains("union_gift")) << c.gifts;
    }
}

TEST(JCAllianceTest, ConstantsGiveDisplayItemsAndWholeDays) {
    TableFixture f;
    // Whole days are cut off towards zero: 172799 / 86400 gives 1, one second more gives 2, and -1
    // gives 0 rather than -1.
    struct Case {
        int32_t seconds, days;
    } cases[] = {{172799, 1}, {172800, 2}, {0, 0}, {86399, 0}, {-86400, -1}, {-1, 0}};
    for (const auto& c : cases) {
        // A table built by hand is enough, since ImpeachTime works from this one constant and
        // needs no loaded rows.
        JCAllianceConfig table;
        table.union_config.IMPEACH_PRESIDENT_TIME = c.seconds;
        EXPECT_EQ(table.ImpeachTime(), c.days) << c.seconds;
    }
    auto table = TestTable<JCAllianceConfig>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->ImpeachTime(), 1);
    // The four readers run while this array is built, so it must stay after the check that the
    // table was loaded. Each number also names its case when an item is missing.
    struct Item {
        std::shared_ptr<CItemData> item;
        int64_t number;
    } items[] = {
        {table->GetImpeachCost(), 1000},
        {table->FlagChangeCost(), 200},
        {table->CreatAllianceCost(), 500},
        {table->GetHelpReward(), 10},
    };
    for (const auto& i : items) {
        ASSERT_TRUE(i.item) << i.number;
        EXPECT_EQ(i.item->Number, i.number);
    }
    // Done last, because the array above still reads the help reward. An absent constant gives a
    // null item, not an item with number 0, so callers have to check the pointer.
    table->union_config.HELP_REWARD = nullptr;
    EXPECT_EQ(table->GetHelpReward(), nullptr) << "no help reward";
}

TEST(JCAllianceTest, RowsByLevelGroupAndParticipants) {
    auto stores = TestTable<JCAllianceStore>();
    ASSERT_TRUE(stores);
    ASSERT_TRUE(stores->GetStoreCfg(3));
    EXPECT_EQ(stores->GetStoreCfg(3)->award_loyalty, 30) << "found under the member name \"3\"";
    // A level without a row gives null. The look-up doesn't fall back to a neighbouring level.
    EXPECT_EQ(stores->GetStoreCfg(2), nullptr);
    auto worship = TestTable<JCAllianceWorShip>();
    ASSERT_TRUE(worship && worship->GetCfg(1));
    EXPECT_EQ(worship->GetCfg(1)->cost.at(0).number, 1000);
    EXPECT_EQ(worship->GetCfg(0), nullptr);
    auto war = TestTable<JCAllianceWarConfig>();
    ASSERT_TRUE(war && war->GetCfg(10));
    EXPECT_EQ(war->GetCfg(10)->rewardsLose.at(0).number, 50);
    // The number of participants must match exactly: 11 isn't rounded down to the row for 10.
    EXPECT_EQ(war->GetCfg(11), nullptr);
    auto boss = TestTable<JCUnionBoss>();
    ASSERT_TRUE(boss);
    // Bosses sit in two nested maps, so the group is found first and the row inside it second.
    const auto* group = boss->union_boss.Find(1);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Find(1)->Scale(), 1.0f) << "scale 0 shows at 1";
    EXPECT_FLOAT_EQ(group->Find(2)->Scale(), 0.8f);
    // 5000000000 doesn't fit into 32 bits, so total_hp has to stay a 64-bit field.
    EXPECT_EQ(group->Find(1)->total_hp, 5000000000);
    // The temporary table pointer lives until the end of this statement, so the field is read in
    // time. To keep a row for longer, the table must be held in a variable, as above.
    EXPECT_EQ(TestTable<JCAllianceStrongHold>()->union_mining_stronghold.Find("1")->at(1).level, 2);
    EXPECT_EQ(TestTable<JCAllianceArea>()->union_mining_area.Find("1")->Find("1")->weitght.size(), 2u);
    EXPECT_EQ(TestTable<JCAllianceCity>()->union_city_inits.size(), 2u);
    EXPECT_EQ(TestTable<JCAllianceCenter>()->union_command_center.Find("2")->max_member, 40);
    EXPECT_TRUE(TestTable<JCAllianceTower>()->union_radio_tower.Find("1")->member_store);
    EXPECT_EQ(TestTable<JCAllianceSatelLite>()->union_satellite.Find("1")->helped_count, 5);
}

}  // namespace
}  // namespace wendle::test
