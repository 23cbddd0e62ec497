// The constants manager: month-card values and rewards, the opponent search price, and its answers without a table.
#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Checks the constants manager against a table registered from inline JSON and again with none.
// The manager fetches its table when the instance is created, so a table has to be registered
// before the first call to Instance(); one registered later needs DestroyInstance() and a new
// instance. Rewards and prices are handed out as pointers, with null for nothing to give.
TEST(NormalConfigMgrTest, MonthCardsAndTheSearchPriceComeFromTheTableFetchedAtCreation) {
    TableFixture f;
    auto table =
        Registered<JCNormal>(R"({"normal":{"monthcardspeedup":300,"monthcardfast":5,"monthcardreward":[{"id":1}],)"
                             R"("monthcardreward2":[{"id":2},{"id":3}],"monthcardreward3":[{"id":4}],)"
                             R"("findenemycost":[{"type":21,"number":1000},{"number":5}]}})");
    ASSERT_TRUE(table);
    NormalConfigMgr* mgr = NormalConfigMgr::Instance();
    ASSERT_TRUE(mgr);
    EXPECT_EQ(mgr->_normalConfig, table);
    EXPECT_EQ(mgr->DecPveLevel(), 5);
    EXPECT_EQ(mgr->GetMonthCardFreeTime(), 300);
    struct Case {
        int32_t group;
        const std::vector<JCItemData>* award;
    } cases[] = {
        {22, &table->normal.monthcardreward},
        {23, &table->normal.monthcardreward2},
        {24, &table->normal.monthcardreward3},
        {25, nullptr},
        {21, nullptr},
        {0, nullptr},
    };
    // Addresses are compared, not contents, so the manager must return the table's own lists.
    // Groups 22, 23 and 24 map to the three lists in order, and their neighbours 21 and 25 to
    // none.
    for (const auto& c : cases) {
        EXPECT_EQ(mgr->GetMonthCardAward(c.group), c.award) << c.group;
    }
    ASSERT_TRUE(mgr->GetFindEnemyPrice());
    // The price list has two entries, 1000 and 5; the first one is the price.
    EXPECT_EQ(mgr->GetFindEnemyPrice()->number, 1000);
}

TEST(NormalConfigMgrTest, WithoutATableOrAPriceItAnswersZeroOrNothing) {
    TableFixture f;
    NormalConfigMgr* mgr = NormalConfigMgr::Instance();
    EXPECT_EQ(mgr->_normalConfig, nullptr);
    EXPECT_EQ(mgr->DecPveLevel(), 0);
    EXPECT_EQ(mgr->GetMonthCardFreeTime(), 0);
    EXPECT_EQ(mgr->GetMonthCardAward(23), nullptr);
    EXPECT_EQ(mgr->GetFindEnemyPrice(), nullptr);

    // The current instance was created without a table and would keep its null, so it is dropped
    // before one is registered.
    NormalConfigMgr::DestroyInstance();
    ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"findenemycost":[]}})"));
    EXPECT_EQ(NormalConfigMgr::Instance()->GetFindEnemyPrice(), nullptr) << "an empty price list";
}

}  // namespace
}  // namespace wendle::test
