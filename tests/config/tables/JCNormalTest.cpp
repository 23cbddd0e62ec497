// Player levels, military ranks, VIP levels and the constants table: the kept table, the talent share and members by
// name.
#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Reads members of the constants table by name through a typed view, then checks the instance kept
// for the process and the talent share, and last maps the level, rank, store and constants tables.
// The instance and the share depend on what is registered with the config manager, so the order of
// registering, reading and clearing matters in that test.
TEST(JCNormalTest, GetPropertyValueViewsTheMemberOfExactlyThatName) {
    auto table =
        Prepared<JCNormal>(R"({"normal":{"campaignstrengthmax":120,"return_show":[{"type":1,"id":10001,"number":2}],)"
                           R"("herotalentunlockadd4":[0,0.25],"medallevelmax":{"1":20}}})");
    ASSERT_TRUE(table);
    auto max = table->GetPropertyValue("campaignstrengthmax");
    ASSERT_TRUE(max);
    // `As` gives a pointer to the member when the asked type is the member's own type and null
    // otherwise, so it is checked before it is read.
    ASSERT_TRUE(max->As<int32_t>());
    EXPECT_EQ(*max->As<int32_t>(), 120);
    EXPECT_EQ(max->Integer(), 120);
    auto shown = table->GetPropertyValue("return_show");
    ASSERT_TRUE(shown);
    const auto* items = shown->As<std::vector<JCItemData>>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].id, 10001);
    EXPECT_EQ(shown->As<int32_t>(), nullptr) << "a list is no integer";
    auto caps = table->GetPropertyValue("medallevelmax");
    ASSERT_TRUE(caps);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((caps->As<eng::OrderedMap<int32_t, int32_t>>()));
    // Names are matched with their case, and an unknown or empty name gives no view.
    for (const char* unknown : {"CampaignStrengthMax", "no_such_member", ""}) {
        EXPECT_FALSE(table->GetPropertyValue(unknown)) << unknown;
    }
}

TEST(JCNormalTest, InstanceKeepsTheFirstTableAndTheTalentShareIgnoresQuality) {
    TableFixture f;
    // This needs a start with no table held, since the instance stays once it is found. A miss is
    // not remembered: the same call succeeds after the table is registered.
    EXPECT_EQ(JCNormal::Instance(), nullptr) << "no table yet";
    EXPECT_EQ(JCNormal::GetTalentUnlockHealth(2), 0.0);
    auto first = Registered<JCNormal>(R"({"normal":{"herotalentunlockadd4":[0.1,0.35,0.5]}})");
    ASSERT_TRUE(first);
    EXPECT_EQ(JCNormal::Instance(), first);
    // The share is the second element, 0.35, whatever quality is passed.
    for (int32_t quality : {2, 5, 0}) {
        EXPECT_DOUBLE_EQ(JCNormal::GetTalentUnlockHealth(quality), 0.35) << quality;
    }
    JCManager::Instance()->ClearAllConfig();
    auto second = Registered<JCNormal>(R"({"normal":{"herotalentunlockadd4":[0.1]}})");
    ASSERT_TRUE(second);
    EXPECT_EQ(JCNormal::Instance(), first) << "the kept table stays";
    // The share follows the table now registered, not the kept one, which would still give 0.35.
    EXPECT_EQ(JCNormal::GetTalentUnlockHealth(2), 0.0) << "fewer than two elements";
}

TEST(JCNormalTest, TheRankVipAndLevelTablesMap) {
    auto ranks = TestTable<JCVipConfig>();
    ASSERT_TRUE(ranks);
    const JCVipJX* one = ranks->militaryrank.Find(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->cost30.at(0).number, 200);
    EXPECT_EQ(one->effectIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ranks->militaryrank.Find(2)->experience, 1000);
    auto buffs = TestTable<JCMilitaryRankBuff>();
    ASSERT_TRUE(buffs);
    ASSERT_TRUE(buffs->militaryrankbuff.Find(1)->target);
    // The list sits behind a pointer, so an absent list can be told from an empty one.
    EXPECT_EQ(*buffs->militaryrankbuff.Find(1)->target, (std::vector<int32_t>{1, 10005}));
    EXPECT_EQ(buffs->militaryrankbuff.Find(2)->target, nullptr) << "absent: every unit";
    auto levels = TestTable<JCPlayerExp>();
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->player_exp, (std::vector<int64_t>{0, 1000, 3000, 6000}));
    auto store = TestTable<JCStore>();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->VIP.size(), 2u);
    // VIP levels are a plain list read by position, so index 1 is the second entry.
    EXPECT_EQ(store->VIP[1].instant, 300);
    auto normal = TestTable<JCNormal>();
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->normal.monthcardreward2.size(), 2u);
    EXPECT_EQ(normal->normal.slgHuntingDrop, (std::vector<std::vector<int32_t>>{{1, 10, 20}}));
}

}  // namespace
}  // namespace wendle::test
