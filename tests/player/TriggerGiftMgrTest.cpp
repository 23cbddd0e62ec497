// The trigger gifts: the store records of their group, the shown marks, the check of the first ending offer, the
// discount text, purchase and log-out.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TriggerGiftMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// The fixed server time at the start of each test. Expiry times and shown marks are counted from
// it, so they can be compared to the second.
constexpr int64_t kNow = 1'700'000'000;
constexpr int32_t kA = 501;  // hero offer
constexpr int32_t kB = 502;

using Ids = std::vector<int32_t>;

// An offer is put together from three places: its row in the gift table, the shop row that
// `shopid` points to, and the server's store record, which makes it active until its expiry time.
// The constructor fills both tables with two offers, and a test brings the records in through the
// login reply or through Push. Whether an offer was already shown is kept in the local settings,
// under the player's id and the shop id, and is read back with Mark.
class TriggerGiftMgrTest : public ::testing::Test {
protected:
    TriggerGiftMgrTest() {
        Utility::SetServerTime(kNow);
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(42);
        shop = std::make_shared<JCShop>();
        // Offer kA costs 30 of a full 100, which makes 70 percent off. Offer kB has a full price
        // of 0, so there is nothing to work out a discount from.
        Shop(kA, 30, 100);
        Shop(kB, 30, 0);
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, nullptr}; });
        gifts = std::make_shared<JCTriggerGift>();
        // The event type 5 is what puts kA among the hero offers, and kB has type 1. The last
        // number is how long the offer lasts, in seconds.
        Gift(1, kA, 5, 3600);
        Gift(2, kB, 1, 600);
        TriggerGiftMgr::SetTableSource([this] { return gifts; });
        mgr = TriggerGiftMgr::Instance();
    }
    // The source is static and its lambda points into this fixture, so it must not stay installed
    // after the test.
    ~TriggerGiftMgrTest() override { TriggerGiftMgr::SetTableSource(nullptr); }

    void Shop(int32_t id, int32_t discount, int64_t full) {
        JCShopData row;
        row.id = id;
        row.group = TriggerGiftMgr::kStoreGroup;
        row.discount_price = discount;
        row.cost.type = 61;
        row.cost.number = full;
        JCItemData credit;
        credit.id = 1;
        JCItemData content;
        content.id = 2;
        // Two rewards with different roles: the offer hands out id 1 apart, as its credit reward,
        // and leaves only id 2 in the normal list.
        row.rewards = {credit, content};
        shop->shop.InsertOrAssign(id, row);
    }
    void Gift(int32_t id, int32_t shopid, int32_t eventtype, int32_t time) {
        JCTriggerGiftData row;
        row.id = id;
        row.shopid = shopid;
        row.eventtype = eventtype;
        row.time = time;
        gifts->triggergift.InsertOrAssign(id, row);
    }
    // A server record that ends `endsIn` seconds after kNow. A cost of 0 stands for no price of
    // its own, and the shop row's price is then used.
    static std::shared_ptr<CJsonStores> Record(int32_t shopid, int64_t endsIn, int64_t cost = 0) {
        auto r = std::make_shared<CJsonStores>();
        r->id = shopid;
        r->configId = shopid;
        r->exprireTime = kNow + endsIn;
        r->cost = cost;
        return r;
    }
    static void Push(TriggerGiftMgr::StoreRecords stores) {
        CEventManager::FireEvent(
            EventSender(), CEvent::UpdateStores(std::make_shared<TriggerGiftMgr::StoreRecords>(std::move(stores))));
    }
    // Files the records by group and then by id, so two with the same id leave only the later one.
    // The default group is the one the gifts are read from; another number gives a push that does
    // not concern them.
    static TriggerGiftMgr::StoreRecords Group(std::vector<std::shared_ptr<CJsonStores>> records, int32_t group = 110) {
        TriggerGiftMgr::StoreRecords stores;
        for (auto& r : records) {
            stores[group][r->id] = r;
        }
        return stores;
    }
    static std::string Mark(int32_t shopid) {
        return eng::LocalSettings::Get().GetString("42_" + std::to_string(shopid));
    }

    eng::test::EngineHarness h;
    std::shared_ptr<JCShop> shop;
    std::shared_ptr<JCTriggerGift> gifts;
    TriggerGiftMgr* mgr = nullptr;
};

TEST_F(TriggerGiftMgrTest, TheLoginRecordsOfTheGroupMakeOffersActiveAndAPushOfTheGroupReplacesThem) {
    EventTap<CEvent::UpdateTriggerGift> tap;
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin_Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    // Store 999 belongs to the right group, but no offer names it, so it must not appear among the
    // active ones.
    login->data->player->stores = Group({Record(kA, 100), Record(kB, 40), Record(999, 40)});
    mgr->InitByLogin(login);
    EXPECT_EQ(mgr->GetAllActiveGift(), (Ids{kA, kB}));
    EXPECT_EQ(mgr->GetUnShowGift(true), Ids{kA});
    EXPECT_EQ(mgr->GetUnShowGift(false), Ids{kB});
    EXPECT_EQ(tap.Count<CEvent::UpdateTriggerGift>(), 0u) << "the login path fires nothing";
    EXPECT_TRUE(TriggerGiftGatePort::Current()->HasActiveGift() == false) << "the port is installed apart";
    TriggerGiftMgr::InstallPort();
    EXPECT_TRUE(TriggerGiftGatePort::Current()->HasActiveGift());
    // The smaller of the two remaining times, 100 and 40, given in seconds left and not as a point
    // in time.
    EXPECT_EQ(TriggerGiftGatePort::Current()->GetMinTimeGiftEndTime(), 40);

    Push(Group({Record(kA, 100)}, 3));
    // A push speaks only for the groups it contains. One that does contain the group replaces it
    // whole, which is how kB loses its record below.
    EXPECT_EQ(mgr->GetAllActiveGift(), (Ids{kA, kB})) << "a push without the group keeps every record";
    EXPECT_EQ(tap.Count<CEvent::UpdateTriggerGift>(), 1u);

    Push(Group({Record(kA, 100)}));
    EXPECT_EQ(mgr->GetAllActiveGift(), Ids{kA});
    EXPECT_EQ(mgr->GetGiftData(kB)->SvrData(), nullptr);
    EXPECT_EQ(tap.Count<CEvent::UpdateTriggerGift>(), 2u);

    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(mgr->GetAllActiveGift().empty());
    EXPECT_EQ(mgr->GetGiftData(kA)->SvrData(), nullptr);
    // The log-out takes away the server records but not the offers built from the tables.
    EXPECT_NE(mgr->GetGiftData(kA), nullptr) << "the offers outlive the log-out";
    EXPECT_EQ(mgr->GetMinTimeGift(), nullptr);
}

TEST_F(TriggerGiftMgrTest, AResetOfTheGlobalStateForgetsTheInstalledTableSource) {
    ASSERT_NE(mgr->GetGiftData(kA), nullptr) << "the installed source's offers";
    // The reset drops the static source along with the manager, so the test asks Instance() again
    // from here on and no longer uses `mgr`.
    eng::ResetGlobalState();
    // The next manager reads the registry, which holds no offer table here.
    EXPECT_EQ(TriggerGiftMgr::Instance()->GetGiftData(kA), nullptr);
    EXPECT_EQ(TriggerGiftMgr::Instance()->GetGiftData(kB), nullptr);
}

TEST_F(TriggerGiftMgrTest, TheCheckRunsWhenTheFirstOfferEndsAndReArmsForTheNext) {
    EventTap<CEvent::UpdateTriggerGift> tap;
    Push(Group({Record(kA, 100), Record(kB, 40)}));
    // The push has fired an update of its own, which must not be counted as one from the timed
    // check.
    tap.Clear();
    ASSERT_EQ(mgr->GetMinTimeGift(), mgr->GetGiftData(kB));
    // One second before kB ends at 40, so nothing may have happened yet.
    h.RunFor(39);
    EXPECT_EQ(tap.Count<CEvent::UpdateTriggerGift>(), 0u);
    ASSERT_TRUE(h.RunUntil([&] { return tap.Count<CEvent::UpdateTriggerGift>() == 1; }, 180));
    EXPECT_EQ(mgr->GetAllActiveGift(), Ids{kA});
    const int64_t left = mgr->GetGiftData(kA)->GetEndTime();
    // kA had 100 seconds and 40 have passed, which leaves 60. One second of play is allowed for
    // the moment the check runs.
    EXPECT_GE(left, 59);
    EXPECT_LE(left, 60);
    h.RunFor(static_cast<double>(left) - 2);
    EXPECT_EQ(tap.Count<CEvent::UpdateTriggerGift>(), 1u);
    // No push came in between, so this second update proves that the check armed itself again for
    // kA.
    ASSERT_TRUE(h.RunUntil([&] { return tap.Count<CEvent::UpdateTriggerGift>() == 2; }, 300));
    EXPECT_TRUE(mgr->GetAllActiveGift().empty());
    // An ended offer reports 0 and not a negative time.
    EXPECT_EQ(mgr->GetGiftData(kA)->GetEndTime(), 0);
}

TEST_F(TriggerGiftMgrTest, AShownMarkOlderThanTheOfferTimeIsDroppedWhenTheOfferReturns) {
    struct Case {
        const char* name;
        int64_t markedAgo;
        bool shownAfter;
    };
    // The offer lasts 3600 seconds. A mark from 3601 seconds ago must belong to an earlier run of
    // it and is dropped; one from 3599 seconds ago can belong to the current run and stays.
    for (const Case& c : {Case{"older than the offer's time", 3601, false}, Case{"within it", 3599, true}}) {
        SCOPED_TRACE(c.name);
        eng::LocalSettings::Get().SetString("42_" + std::to_string(kA), std::to_string(kNow - c.markedAgo));
        // The mark is compared when the record arrives, so it has to be in the settings before
        // this push.
        Push(Group({Record(kA, 100)}));
        EXPECT_EQ(mgr->GetGiftData(kA)->IsShowed(), c.shownAfter);
        EXPECT_EQ(mgr->GetUnShowGift(true).empty(), c.shownAfter);
    }
    TriggerGiftData* a = mgr->GetGiftData(kA);
    // With -1 the mark is worked out from the record: the end, kNow + 100, less the offer's 3600
    // seconds.
    a->SetShow(-1);
    EXPECT_EQ(Mark(kA), std::to_string(kNow + 100 - 3600)) << "the start of the current trigger";
    EXPECT_TRUE(a->IsShowed());
    // The message itself is null here; the shop id is enough to find the offer and set its mark
    // back.
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess(nullptr, kA));
    EXPECT_EQ(Mark(kA), "0");
    EXPECT_FALSE(a->IsShowed());
    // Text that is not a number counts as not shown.
    eng::LocalSettings::Get().SetString("42_" + std::to_string(kA), "not a number");
    EXPECT_FALSE(a->IsShowed());
}

TEST_F(TriggerGiftMgrTest, TheTablePricedDiscountIsWholePercentInIntegers) {
    struct Case {
        int32_t price;
        int64_t full;
        const char* sale;
    };
    // A single-precision (1 - price / cost) floored would read 60 on 100 as "-39%" and 80 on 100 as "-19%".
    for (const Case& c : std::vector<Case>{{30, 100, "-70%"},
                                           {60, 100, "-40%"},
                                           {80, 100, "-20%"},
                                           {1, 3, "-66%"},
                                           {2'000'000'000, 4'000'000'000, "-50%"},
                                           {5, 0, ""}}) {
        SCOPED_TRACE(c.sale);
        auto row = std::make_shared<JCShopData>();
        row->discount_price = c.price;
        row->cost.number = c.full;
        // Built without a server record, so the price can only come from the shop row.
        const TriggerGiftData gift(JCTriggerGiftData{}, row, nullptr);
        EXPECT_EQ(gift.SaleInfo(), c.sale);
    }
}

TEST_F(TriggerGiftMgrTest, TheDiscountPriceAndRewardsComeFromTheServerRecordBeforeTheShopRow) {
    // These records carry no cost and no rewards, so everything checked up to the next push comes
    // from the shop row.
    Push(Group({Record(kA, 100), Record(kB, 100)}));
    TriggerGiftData* a = mgr->GetGiftData(kA);
    EXPECT_EQ(a->SaleInfo(), "-70%");
    EXPECT_EQ(a->GetPrice(), 30);
    ASSERT_NE(a->CreditReward(), nullptr);
    EXPECT_EQ(a->CreditReward()->id, 1);
    ASSERT_EQ(a->Reward().size(), 1u);
    EXPECT_EQ(a->Reward()[0].id, 2);
    EXPECT_EQ(mgr->GetGiftData(kB)->SaleInfo(), "") << "a shop row without a full price shows no discount";

    auto own = Record(kA, 100, 1);
    // The first entry has four numbers and the second only two, which is too few to make a reward.
    own->rewards = {{9, 7001, 3, 2}, {9, 7002}};
    Push(Group({own}));
    EXPECT_EQ(a->SaleInfo(), "-60%");
    EXPECT_EQ(a->GetPrice(), 1);
    // The record's rewards take the place of the shop row's list as a whole, so the row's credit
    // reward is gone too.
    EXPECT_EQ(a->CreditReward(), nullptr);
    const std::vector<JCItemData> rewards = a->Reward();
    ASSERT_EQ(rewards.size(), 1u) << "the short entry is skipped";
    // The type reads 3 although the entry begins with 9, so that leading number is not passed on
    // as it stands.
    EXPECT_EQ(rewards[0].type, 3);
    EXPECT_EQ(rewards[0].id, 7001);
    EXPECT_EQ(rewards[0].number, 3);
    EXPECT_EQ(rewards[0].lev, 2);
    EXPECT_EQ(rewards[0].quality, 1);
}

}  // namespace
}  // namespace wendle::test
