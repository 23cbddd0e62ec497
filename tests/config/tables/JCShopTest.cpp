// Store offers and layouts, quests and chapters, rank bands and score lists.
#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "config/tables/JCShop.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Builds single shop rows from loose JSON members and puts their quota, price and display readers
// through cases with missing, short and malformed input. The ladder price comes from a look-up
// object installed for the whole process, so the price test swaps that object and puts the default
// back at its end. The later tests map whole tables of layouts, quests, chapters and score lists.
// Rank rewards are found by group and score, and the row, its rewards and its daily rewards must
// all agree on the band.
JCShopData Offer(const std::string& members) {
    auto table = Prepared<JCShop>(R"({"shop":{"1":{"id":1)" + (members.empty() ? "" : "," + members) + "}}}");
    EXPECT_TRUE(table);
    return table ? *table->shop.Find(1) : JCShopData();
}

// The store manager's step of the ladder for a purchase count.
class BoughtLookups : public ItemLookups {
public:
    explicit BoughtLookups(size_t bought) : bought_(bought) {}
    int32_t GetDiscountsPrice(const JCShopData& config) override {
        // Counts beyond the ladder stay on its last step: five purchases on three steps read index
        // 2. The ladder must hold at least one step, because `size() - 1` is unsigned and would
        // wrap to a huge number on an empty one.
        return config.discounts[std::min(bought_, config.discounts.size() - 1)];
    }

private:
    size_t bought_;
};

// The type is read from position 0, the number from 1 and the gap time from 3, so [2,5,0,86400]
// gives 2, 5 and 86400. The group number is position 1 of its own rule. A list too short for a
// position gives 0, except for the type, which gives -1.
TEST(JCShopTest, QuotaRulesReadTheirPositions) {
    struct Case {
        const char* members;
        int32_t type, number, gap, groupNumber;
    } cases[] = {
        {R"("quota_rule":[])", -1, 0, 0, 0},
        {"", -1, 0, 0, 0},
        {R"("quota_rule":[2])", 2, 0, 0, 0},
        {R"("quota_rule":[2,5])", 2, 5, 0, 0},
        {R"("quota_rule":[2,5,0,86400],"group_quota_rule":[1,20])", 2, 5, 86400, 20},
        {R"("group_quota_rule":[1])", -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        JCShopData offer = Offer(c.members);
        EXPECT_EQ(offer.QuotaType(), c.type) << c.members;
        EXPECT_EQ(offer.QuotaNumber(), c.number) << c.members;
        EXPECT_EQ(offer.QuotaGapTime(), c.gap) << c.members;
        EXPECT_EQ(offer.GroupQuotaNumber(), c.groupNumber) << c.members;
    }
}

// A discount price other than 0 wins, even over a ladder. Next comes the ladder, where the base
// look-ups take the first step, 150, and five purchases reach the last, 200. With neither, the
// full cost of 100 is paid, and an empty ladder counts as none.
TEST(JCShopTest, PayPriceTakesTheDiscountTheLadderOrTheFullPrice) {
    eng::test::EngineHarness h;
    struct Case {
        const char* members;
        int32_t base, bought5;  // with the base look-ups, and with five purchases made
    } cases[] = {
        {R"("discount_price":80,"cost":{"number":100})", 80, 80},
        {R"("discount_price":0,"discounts":[],"cost":{"number":100})", 100, 100},
        {R"("discounts":[150,180,200],"cost":{"number":100})", 150, 200},
        {R"("discount_price":80,"discounts":[150],"cost":{"number":100})", 80, 80},
    };
    for (const auto& c : cases) {
        // Installing null brings back the base look-ups. It is done in each round because the
        // round before left the five-purchase object in place.
        ItemLookups::Install(nullptr);
        EXPECT_EQ(Offer(c.members).PayPrice(), c.base) << c.members;
        ItemLookups::Install(std::make_shared<BoughtLookups>(5));
        EXPECT_EQ(Offer(c.members).PayPrice(), c.bought5) << c.members;
    }
    // The look-ups are shared by the process, so the test's own object must not stay behind for
    // later tests.
    ItemLookups::Install(nullptr);
    JCShopData offer;
    // Asked directly, the base look-ups answer 0 for an empty ladder; the fall-back to the full
    // cost belongs to PayPrice.
    EXPECT_EQ(ItemLookups::Current().GetDiscountsPrice(offer), 0) << "an empty ladder";
}

TEST(JCShopTest, DisplayReadersWithAndWithoutTheDisplayRecord) {
    JCShopData bare = Offer(R"("batch_buy":0,"hero_id":1205)");
    EXPECT_EQ(bare.Title(), "");
    EXPECT_EQ(bare.Describe(), "");
    // An icon without a value means that there is no display record at all. Once the record exists
    // the icon has a value, even if the record does not name one, as the cases below show.
    EXPECT_EQ(bare.Icon(), std::nullopt);
    EXPECT_FALSE(bare.IsHot());
    EXPECT_EQ(bare.Oder(), 0);
    EXPECT_EQ(bare.Batch(), 0);
    EXPECT_FALSE(bare.isBatchBuy());
    EXPECT_EQ(bare.HeroID(), 1205);
    struct Case {
        const char* extra;
        bool hot;
        int32_t order, batch;
        bool logged;
    } cases[] = {
        {R"({"title":"t","icon":"i","isHot":"1","order":"4","batch":"10"})", true, 4, 10, false},
        {R"({"isHot":"0","order":"","batch":""})", false, 0, 0, false},
        {R"({"isHot":"","order":"four"})", false, 0, 0, true},
    };
    // The numbers arrive as text. Empty or missing text reads as 0 silently, while "four" also
    // reads as 0 but is logged with the row's id and the member's name.
    for (const auto& c : cases) {
        eng::test::LogCapture log;
        JCShopData offer = Offer(std::string(R"("batch_buy":2,"extraData":)") + c.extra);
        EXPECT_EQ(offer.IsHot(), c.hot) << c.extra;
        EXPECT_EQ(offer.Oder(), c.order) << c.extra;
        EXPECT_EQ(offer.Batch(), c.batch) << c.extra;
        EXPECT_TRUE(offer.Icon().has_value()) << c.extra;
        EXPECT_TRUE(offer.isBatchBuy());
        EXPECT_EQ(log.Contains("shop row 1: extraData.order"), c.logged) << c.extra;
    }
}

TEST(JCShopTest, LayoutsQuestsAndChaptersReadTheirDisplayRecords) {
    TableFixture f;
    auto stores = TestTable<JCRegularstore>();
    ASSERT_TRUE(stores);
    EXPECT_EQ(stores->regularstore.Find(1)->Order(), 3);
    EXPECT_EQ(stores->regularstore.Find(2)->Order(), 0);
    auto quests = TestTable<JCQuest>();
    ASSERT_TRUE(quests);
    const JCQuestData* quest = quests->quest.Find("2001");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->Index(), 2);
    EXPECT_EQ(quest->Order(), 5);
    EXPECT_EQ(quest->unlockArgs.at(1), 3);
    EXPECT_EQ(quests->quest.Find("2002")->Index(), 0);
    ASSERT_TRUE(quests->quest.Find("main")) << "a key that is no integer is kept for the managers to skip";
    auto chapters = TestTable<JCQuestChapter>();
    ASSERT_TRUE(chapters);
    const JCQuestChapterData* one = chapters->quest_chapter.Find(1);
    EXPECT_EQ(one->Name(), "<chapter_1_name>");
    EXPECT_EQ(one->Desc(), "<chapter_1_desc>");
    EXPECT_EQ(one->Banner(), "chapter_1");
    EXPECT_EQ(one->BigIcon(), "chapter_1_big");
    // Only Name and Desc ask for texts, hence two flags; Banner and BigIcon are returned as they
    // stand in the record.
    EXPECT_EQ(f.shown, (std::vector<bool>{true, true}));
    const JCQuestChapterData* bare = chapters->quest_chapter.Find(2);
    // Joining the four texts checks at once that each of them is empty.
    EXPECT_EQ(bare->Name() + bare->Desc() + bare->Banner() + bare->BigIcon(), "");
    auto offers = TestTable<JCShop>();
    ASSERT_TRUE(offers);
    ASSERT_TRUE(offers->GetShopData(2));
    EXPECT_EQ(offers->GetShopData(2)->discounts.size(), 3u);
    EXPECT_EQ(offers->GetShopData(9), nullptr);
}

// Both ends of a band count, so 3 falls in [2,3] and 10 in [4,10]. Score 5 fits both [4,10] and
// [3,5], and the one listed first gives reward 3. The band [12] has no upper end and matches
// nothing, not even 12.
TEST(JCRankRewardTest, BandsAreScannedInListOrder) {
    auto table =
        Prepared<JCRankReward>(R"({"rank_reward":{"7":[{"rank":[1,1],"rewards":[{"id":1}],"dailyRewards":[{"id":11}]},)"
                               R"({"rank":[2,3],"rewards":[{"id":2}]},{"rank":[4,10],"rewards":[{"id":3}]},)"
                               R"({"rank":[3,5],"rewards":[{"id":4}]},{"rank":[12]}]}})");
    ASSERT_TRUE(table);
    struct Case {
        int32_t group, score;
        int32_t rewardId;  // 0: no band
    } cases[] = {{7, 1, 1}, {7, 2, 2}, {7, 3, 2}, {7, 5, 3}, {7, 10, 3}, {7, 11, 0}, {7, 12, 0}, {7, 0, 0}, {8, 1, 0}};
    for (const auto& c : cases) {
        const JCRankRewardData* row = table->GetRankRewardCfg(c.group, c.score);
        const auto rewards = table->GetRankRewards(c.group, c.score);
        // No band means a null row and empty lists from both reward readers, so callers of those
        // need no null check.
        if (c.rewardId == 0) {
            EXPECT_EQ(row, nullptr) << c.score;
            EXPECT_TRUE(rewards.empty()) << c.score;
            EXPECT_TRUE(table->GetRankDailyRewards(c.group, c.score).empty()) << c.score;
            continue;
        }
        ASSERT_TRUE(row) << c.score;
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].id, c.rewardId) << c.score;
    }
    EXPECT_EQ(table->GetRankDailyRewards(7, 1)[0].id, 11);
    // The whole group comes back as listed, the one-number band included.
    EXPECT_EQ(table->GetRewardCfg(7).size(), 5u);
    EXPECT_TRUE(table->GetRewardCfg(8).empty());
}

TEST(JCRankRewardTest, TheScoreListAndTriggerTablesMap) {
    auto top = TestTable<JCTopRank>();
    ASSERT_TRUE(top);
    // The list is nested three deep, and each key is looked up in the map that the one before it
    // gave.
    const JCTopRankData* entry = top->toprank.Find(1)->Find(1)->Find(101);
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry->extraData.Find("contentKey"), "toprank_101_content");
    auto slg = TestTable<JCSlgTopRank>();
    ASSERT_TRUE(slg);
    EXPECT_TRUE(slg->slg_toprank.Find(1)->Find(202)->closed);
    auto gifts = TestTable<JCTriggerGift>();
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->triggergift.Find(1)->shopid, 2);
    // The table is held only by a temporary, so the row is read within this one statement.
    EXPECT_EQ(TestTable<JCRankReward>()->GetRankRewardCfg(7, 3)->rank, (std::vector<int32_t>{2, 3}));
}

}  // namespace
}  // namespace wendle::test
