// The resource front in the bag manager's slot: owned amounts by kind from the live player model
// and the item store, the affordability tests and the shortage of a resource cost.
#include <memory>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/BagMgrFront.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

TEST(BagMgrFrontTest, AmountsComeFromThePlayerAndTheItemStore) {
    eng::test::EngineHarness h;
    // The item table is loaded before the login below, which hands the player's records to the
    // item store.
    AddPropTable(R"("100": {"id": 100, "type": 2}, "200": {"id": 200, "type": 82})");
    auto player = std::make_shared<CJsonPlayer>();
    player->user = std::make_shared<CJsonUser>();
    player->base2 = std::make_shared<CJsonBase>();
    player->base2->hero_honor = 9;
    player->base2->honor = 93;
    // The type of a record is the id of its item row, here 100 or 200, not an EType kind.
    auto record = [](int64_t id, int32_t type, int32_t count) {
        auto r = std::make_shared<CJsonProps>();
        r->id = id;
        r->type = type;
        r->count = count;
        return r;
    };
    // Two separate stacks of item 100, so an amount has to be summed over records: 2 + 7 = 9.
    player->props[1] = record(1, 100, 2);
    player->props[2] = record(2, 100, 7);
    player->props[3] = record(3, 200, 4);
    PlayerInfo& live = SelfPlayerInfo::Instance()->GetPlayerInfo();
    live.PlayerData = player;
    live.SetR1(21);
    live.SetR2(22);
    live.SetR5(25);
    live.SetR6(26);
    live.SetCredits(50);
    live.SetCredits2(10);
    live.SetTicket(62);
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    PropMgr::Instance()->InitByLogin(login);
    // Fills the port slot, which must happen before Current() is dereferenced on the next line.
    BagMgrFront::Install();
    BagMgrPort& bag = *BagMgrPort::Current();

    struct Case {
        EType kind;
        int32_t id;
        int64_t resNum;
        int64_t goods;
    };
    // The two counts deliberately differ for some kinds. GetResNum() counts talent items, hero
    // honor, tickets and honor where GetGoodsCount() gives 0, and the VIP kind is the reverse.
    // Credits add both purses, 50 + 10 = 60, while the change credit kind reads only the 10. An
    // unknown item gives 0 in both.
    for (const Case& c :
         {Case{EType::TYPE_ITEM, 100, 9, 9}, Case{EType::TYPE_ITEM, 300, 0, 0},
          Case{EType::TYPE_TALENT_PROP, 200, 4, 0}, Case{EType::TYPE_VIPACTIVE, 100, 0, 9},
          Case{EType::TYPE_HERO_HONOR, 0, 9, 0}, Case{EType::TYPE_R1, 0, 21, 21}, Case{EType::TYPE_R2, 0, 22, 22},
          Case{EType::TYPE_R5, 0, 25, 25}, Case{EType::TYPE_R6, 0, 26, 26}, Case{EType::TYPE_CHANGE_CREDIT, 0, 10, 10},
          Case{EType::TYPE_CREDIT, 0, 60, 60}, Case{EType::TYPE_TICKET, 0, 62, 0}, Case{EType::TYPE_HONOR, 0, 93, 0},
          Case{EType::TYPE_UNIT, 100, 0, 0}}) {
        EXPECT_EQ(bag.GetResNum(c.kind, c.id), c.resNum) << static_cast<int>(c.kind);
        EXPECT_EQ(bag.GetGoodsCount(c.kind, c.id), c.goods) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(bag.AnyCredit(), 60);
    EXPECT_EQ(bag.Ticket(), 62);

    // The second argument is the amount needed and the third the item id. Owning exactly that
    // amount is enough, so 9 passes and 10 fails.
    EXPECT_TRUE(bag.CheckResEnough(EType::TYPE_ITEM, 9, 100));
    EXPECT_FALSE(bag.CheckResEnough(EType::TYPE_ITEM, 10, 100));
    EXPECT_TRUE(bag.CheckResEnough(EType::TYPE_CREDIT, 60, 0)) << "credits count both kinds";
    EXPECT_FALSE(bag.CheckResEnough(EType::TYPE_CHANGE_CREDIT, 11, 0));
    EXPECT_TRUE(bag.CheckResEnough(EType::TYPE_UNIT, 1000, 0)) << "a kind not counted is enough";
    JCItemData cost;
    cost.type = 21;
    cost.number = 22;
    EXPECT_FALSE(bag.CheckResEnough(&cost));
    // A missing cost counts as affordable, so callers may pass null for something free.
    EXPECT_TRUE(bag.CheckResEnough(nullptr));

    SelfPlayerInfo::Instance()->SetR14(5);
    Data costs(DATA_TYPE::Type_Dictionary);
    costs.set("r1", int64_t{30});
    costs.set("r2", int64_t{10});
    costs.set("r14", int64_t{8});
    Data need(DATA_TYPE::Type_Dictionary);
    // Only shortages are written: r1 lacks 30 - 21 = 9 and r14 lacks 8 - 5 = 3, while r2 is
    // covered by the 22 owned and gets no key. The total adds the shortages, 9 + 3 = 12, not the
    // full costs.
    bag.CalcResourceNeed(costs, need);
    EXPECT_EQ(need.getLongLong("r1"), 9);
    EXPECT_FALSE(need.hasProperty("r2")) << "affordable: no shortage";
    EXPECT_EQ(need.getLongLong("r14"), 3);
    EXPECT_EQ(need.getLongLong("total"), 12);
}

}  // namespace
}  // namespace wendle::test
