// The daily sale: the first local row of group 20009, its price and purchase counter, the buy
// request, and a missing pack that only logs.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "activities/DailySaleMgr.h"
#include "app/ports/StoreMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Takes the place of the store behind the port. It sends nothing and keeps the arguments of each
// purchase as a row of three numbers.
class RecordingStore final : public StoreMgrPort {
public:
    void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) override {
        // The buy type is cast to a number so that a test can compare a whole purchase with one
        // list.
        buys.push_back({goodsId, static_cast<int32_t>(bt), number});
    }
    std::vector<std::vector<int32_t>> buys;
};

class DailySaleMgrTest : public ::testing::Test {
protected:
    // The record is shared between the fixture and the global player, so a test that changes
    // `player` changes what the manager reads.
    void SetUp() override {
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        StoreMgrPort::Install(store);
    }
    void TearDown() override { StoreMgrPort::Install(nullptr); }

    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
};

// The manager looks the pack up first; the price, the counter and the purchase all depend on that
// row.
TEST_F(DailySaleMgrTest, ThePackIsTheFirstRowOfItsGroupInTableOrderAndIsBoughtOnce) {
    // Row 41 stands first in the table, though 40 has the lower id and the lower price, so a
    // choice by either would be caught. Row 39 belongs to another group.
    ASSERT_TRUE(Registered<JCShop>(R"({"shop":{"41":{"id":41,"group":20009,"discount_price":60},)"
                                   R"("40":{"id":40,"group":20009,"discount_price":30},)"
                                   R"("39":{"id":39,"group":20010,"discount_price":10}}})"));
    DailySaleMgr* mgr = DailySaleMgr::Instance();
    ASSERT_NE(mgr->GetShopConfig(), nullptr);
    EXPECT_EQ(mgr->GetShopConfig()->id, 41);
    EXPECT_EQ(mgr->GetPrice(), 60);
    EXPECT_EQ(mgr->GetDailySaleConfig(), nullptr) << "no counter before the first purchase";
    auto counter = std::make_shared<CJsonVar>();
    counter->value = 1;
    // The counter's key is "spc_" with the id of the chosen row, here 41.
    player->time_vars.InsertOrAssign("spc_41", counter);
    ASSERT_NE(mgr->GetDailySaleConfig(), nullptr);
    EXPECT_EQ(mgr->GetDailySaleConfig()->value, 1);
    mgr->ReqDailySale();
    // Goods 41, buy type 0, one piece.
    EXPECT_EQ(store->buys, (std::vector<std::vector<int32_t>>{{41, 0, 1}}));
    // Without a player record the counter lookup must give null and not follow the empty pointer.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = nullptr;
    EXPECT_EQ(mgr->GetDailySaleConfig(), nullptr) << "no player record";
}

TEST_F(DailySaleMgrTest, AnEmptyGroupGivesNoPackAndBuyingOnlyLogs) {
    ASSERT_TRUE(SetDebugSwitch(true));
    // The table is loaded and has a row, but none in group 20009.
    ASSERT_TRUE(Registered<JCShop>(R"({"shop":{"39":{"id":39,"group":20010,"discount_price":10}}})"));
    eng::test::LogCapture log;
    DailySaleMgr* mgr = DailySaleMgr::Instance();
    EXPECT_EQ(mgr->GetShopConfig(), nullptr);
    EXPECT_EQ(mgr->GetPrice(), 0);
    EXPECT_EQ(mgr->GetDailySaleConfig(), nullptr);
    // Without a row there is no id to buy, so the request ends at the log line and the store hears
    // nothing.
    mgr->ReqDailySale();
    EXPECT_TRUE(log.Contains("DailySale config is null !!"));
    EXPECT_TRUE(store->buys.empty());
}

}  // namespace
}  // namespace wendle::test
