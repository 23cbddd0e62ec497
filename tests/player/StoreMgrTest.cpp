// The store manager: purchase state and stepped prices, the purchase and shop-config replies, the store badges and the
// hero packs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/StoreMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerItemLookups.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

/// Keeps the keys held.
class HeldLocks final : public ScreenLockPort {
public:
    // Keeps the latest duration for a key; a second lock on the same key overwrites the first.
    void AddLock(const std::string& key, float seconds) override { held[key] = seconds; }
    void RemoveLock(const std::string& key) override { held.erase(key); }
    std::map<std::string, float> held;
};

// The number comes before the id, because most callers care about type and amount and leave the id
// at 0.
JCItemData Item(int32_t type, int64_t number, int32_t id = 0) {
    JCItemData item;
    item.type = type;
    item.id = id;
    item.number = number;
    return item;
}

class StoreMgrTest : public ::testing::Test {
protected:
    StoreMgrTest() {
        shop = std::make_shared<JCShop>();
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        PlayerItemLookups::Install();
        mgr = StoreMgr::Instance();
        // The source returns the fixture's own shop object, so rows that a test adds after this
        // point are seen.
        mgr->SetTableSource([this] { return StoreMgr::Tables{shop, nullptr}; });
        UIPopupMessage::Clear(true);
    }

    // Adds a shop row, or replaces the one with the same id, and returns the stored row rather
    // than the local copy, so a test can go on to set prices, rewards or a hero on it. Unless
    // changed, it costs 500 of type 61.
    JCShopData& Row(int32_t id, int32_t group, std::vector<int32_t> quota = {}) {
        JCShopData row;
        row.id = id;
        row.group = group;
        row.quota_rule = std::move(quota);
        row.cost = Item(61, 500);
        shop->shop.InsertOrAssign(id, row);
        // The row was inserted a line earlier, so the lookup finds it. The cast is needed because
        // the table hands out read-only rows.
        return const_cast<JCShopData&>(*shop->GetShopData(id));
    }
    // Sets a counter as the server keeps it for the player. The tests use spc_ with a goods id for
    // purchases of those goods and spgc_ with a group for purchases in the whole group.
    void Var(const std::string& name, int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        player->time_vars.InsertOrAssign(name, var);
    }
    void Record(int32_t group, int32_t key, int32_t goods) {
        auto record = std::make_shared<CJsonStores>();
        record->id = goods;
        StoreMgr::StoreRecords stores;
        stores[group][key] = record;
        // Loading the records also runs the badge pass, so a test can read the dots right after
        // this call. Rows and counters must therefore be set first.
        mgr->InitStores(&stores);
    }
    /// Fires the purchase reply event with `code` and the rewards.
    void PurchaseReply(int32_t code, std::vector<JCItemData> rewards) {
        // The reply names no goods and no purchase kind. The manager takes both from its last
        // request, so a test sends a request first if it checks either.
        auto rsp = std::make_shared<MsgRspShopPurchase>();
        rsp->code = code;
        rsp->data = std::make_shared<MsgRspShopPurchase_Data>();
        rsp->data->rewards = std::move(rewards);
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchase(msg));
    }

    eng::test::EngineHarness h;
    // The format keys with a placeholder after the key, every other key as itself.
    EchoTexts texts{"", "", {{"recharge_text_6", "recharge_text_6 {0}"}, {"wc_gaincard", "wc_gaincard {0}"}}};
    std::shared_ptr<JCShop> shop;
    std::shared_ptr<CJsonPlayer> player;
    StoreMgr* mgr = nullptr;
};

TEST_F(StoreMgrTest, StateFollowsTheQuotaAndThePurchasesSoFar) {
    Row(1, 10, {2, 3});
    Row(2, 10, {2});
    struct Case {
        int32_t goods;
        int32_t bought;
        int32_t state;
    };
    // Goods 1 have the rule {2, 3}: after 0 or 2 purchases the state is 2, and at 3 the limit is
    // reached and it drops to 1. Goods 2 have a rule with one entry, which sets no limit, so even
    // 5 purchases give 0. Goods 99 have no row, which gives -1.
    for (const Case& c : {Case{1, 2, 2}, Case{1, 3, 1}, Case{1, 0, 2}, Case{2, 5, 0}, Case{99, 0, -1}}) {
        Var("spc_" + std::to_string(c.goods), c.bought);
        EXPECT_EQ(mgr->GetShopState(c.goods), c.state) << c.goods << " after " << c.bought;
    }
}

TEST_F(StoreMgrTest, PriceClimbsTheLadderAndStaysOnItsLastStep) {
    JCShopData& stepped = Row(1, 10);
    stepped.discounts = {10, 20, 40};
    // The number bought is the index into {10, 20, 40}, held between 0 and 2: one purchase gives
    // 20, nine stay at 40 and -4 counts as 0. The row's own cost of 500 plays no part while there
    // is a ladder.
    for (const auto& [bought, price] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {1, 20}, {2, 40}, {3, 40}, {9, 40}, {-4, 10}}) {
        Var("spc_1", bought);
        EXPECT_EQ(stepped.PayPrice(), price) << bought;
    }
    JCShopData& plain = Row(2, 10);
    EXPECT_EQ(plain.PayPrice(), 500) << "no ladder: the cost number";
    JCShopData& discounted = Row(3, 10);
    discounted.discounts = {10, 20};
    discounted.discount_price = 25;
    // A set discount price goes before the ladder, which would ask 10 for the first purchase.
    EXPECT_EQ(discounted.PayPrice(), 25);
}

TEST_F(StoreMgrTest, PurchaseHoldsTheLockUntilItsReplyAndSettlesByItsKind) {
    auto locks = std::make_shared<HeldLocks>();
    ScreenLockPort::Install(locks);
    mgr->ReqShopPurchase(7, EStoreBuyType::ExchangeTicket, 1);
    EXPECT_EQ(locks->held, (std::map<std::string, float>{{"game.shopPurchase", 5.0f}}));
    EventTap<CMessageEvent::MsgEventShopPurchaseSuccess> success;
    // For an exchange ticket the amounts of types 60 and 61 are added up, 100 + 50 = 150, and
    // shown in one message. The type 7 item adds nothing to the sum, but the event still carries
    // all three rewards.
    PurchaseReply(0, {Item(60, 100), Item(61, 50), Item(7, 1)});
    EXPECT_TRUE(locks->held.empty());
    using Shown = std::vector<std::pair<std::string, EMessageTipsStyle>>;
    EXPECT_EQ(PopupMessages(), (Shown{{"recharge_text_6 150", EMessageTipsStyle::AWARD}}));
    ASSERT_EQ(success.Size(), 1u);
    EXPECT_EQ(success.Of<CMessageEvent::MsgEventShopPurchaseSuccess>()[0].buyShopID, 7);
    ASSERT_NE(success.Of<CMessageEvent::MsgEventShopPurchaseSuccess>()[0].data, nullptr);
    EXPECT_EQ(success.Of<CMessageEvent::MsgEventShopPurchaseSuccess>()[0].data->rewards.size(), 3u);

    UIPopupMessage::Clear(true);
    mgr->ReqShopPurchase(8, EStoreBuyType::BaseStore, 1);
    // The base store shows one message per reward type it knows. Types 21, 92 and 7 each bring
    // their own, and type 3 brings none, so four rewards give three messages.
    PurchaseReply(0, {Item(21, 1), Item(92, 1), Item(7, 1), Item(3, 1)});
    EXPECT_EQ(PopupMessages(), (Shown{{"metal_purchased_title", EMessageTipsStyle::WARING},
                                      {"resources_compressed_title", EMessageTipsStyle::WARING},
                                      {"wc_gaincard vip_store", EMessageTipsStyle::ERROR}}));

    // An error shows the server's code and reports no success.
    UIPopupMessage::Clear(true);
    // The type 21 reward would bring the metal message if the code were 0. With an error code the
    // rewards are not looked at.
    PurchaseReply(1234, {Item(21, 1)});
    EXPECT_EQ(UIPopupTips::tips(), "error_tips_1234");
    EXPECT_TRUE(PopupMessages().empty());
    // Still the two successes from the purchases above.
    EXPECT_EQ(success.Size(), 2u);
}

TEST_F(StoreMgrTest, ThePopUpsPurchaseThroughTheStorePortReachesTheManager) {
    auto locks = std::make_shared<HeldLocks>();
    ScreenLockPort::Install(locks);
    StoreMgrPort::Current()->ReqShopPurchase(7, EStoreBuyType::ExchangeTicket, 1);
    // A purchase that reached the manager would hold the lock by now, so an empty map shows that
    // none did.
    EXPECT_TRUE(locks->held.empty()) << "the default port buys nothing";

    StoreMgr::InstallPort();
    StoreMgrPort::Current()->ReqShopPurchase(7, EStoreBuyType::ExchangeTicket, 1);
    EXPECT_EQ(locks->held, (std::map<std::string, float>{{"game.shopPurchase", 5.0f}}));
    // The port is shared by the whole process, so the test takes the manager's out again before it
    // ends.
    StoreMgrPort::Install(nullptr);
}

TEST_F(StoreMgrTest, ASecondPurchaseBeforeTheFirstReplyReportsBothWithTheSecondsGoods) {
    EventTap<CMessageEvent::MsgEventShopPurchaseSuccess> success;
    mgr->ReqShopPurchase(1, EStoreBuyType::BaseStore, 1);
    // The second request overwrites the goods and the kind kept from the first.
    mgr->ReqShopPurchase(2, EStoreBuyType::LinkGift, 1);
    PurchaseReply(0, {Item(21, 1)});
    PurchaseReply(0, {Item(21, 1)});
    ASSERT_EQ(success.Size(), 2u);
    for (const auto& e : success.Of<CMessageEvent::MsgEventShopPurchaseSuccess>()) {
        EXPECT_EQ(e.buyShopID, 2);
    }
    ASSERT_EQ(PopupMessages().size(), 2u);
    // Type 21 in the base store would bring the metal message. The link gift text on the first
    // reply as well shows that its kind, too, came from the second request.
    EXPECT_EQ(PopupMessages()[0].first, "continue_purchase_buy_success");
    EXPECT_EQ(PopupMessages()[1].first, "continue_purchase_buy_success");
}

TEST_F(StoreMgrTest, AShopConfigReplyReplacesOnlyItsGroupSorted) {
    auto reply = [](int32_t group, std::vector<int32_t> ids) {
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = group;
        for (int32_t id : ids) {
            JCShopData row;
            row.id = id;
            row.group = group;
            rsp->data->configs.push_back(row);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
    };
    reply(20100, {5, 4});
    reply(20008, {9});
    // Starts listening after two replies, so the single event counted below belongs to the third.
    EventTap<CMessageEvent::MsgEventCreateShopList> created;
    // Goods 5 and 4 give way to the new rows, which are stored by ascending id. Group 20008 keeps
    // goods 9.
    reply(20100, {3, 1, 2});
    auto ids = [&](int32_t group) {
        std::vector<int32_t> out;
        for (const auto& row : *mgr->GetServerShopDataByGroup(group)) {
            out.push_back(row->id);
        }
        return out;
    };
    EXPECT_EQ(ids(20100), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ids(20008), (std::vector<int32_t>{9}));
    ASSERT_EQ(created.Size(), 1u);
    EXPECT_EQ(created.Of<CMessageEvent::MsgEventCreateShopList>()[0].group, 20100);
    // The lookup by id takes no group, so it has to search past the group that was just replaced.
    EXPECT_EQ(mgr->GetServerShopDataByID(9)->group, 20008);
}

TEST_F(StoreMgrTest, AFreeMultiStoreItemLightsItsBadgeUntilBought) {
    JCShopData& free = Row(11, 101, {1, 1});
    // The price of 0 together with the unused quota of one purchase is what lights the badge.
    free.cost = Item(61, 0);
    RedDotMgr& dots = *RedDotMgr::Instance();
    Record(101, 1, 11);
    EXPECT_EQ(dots.GetCountFromType(101, "store_11"), 1);
    // The overall store dot adds up the dots of the goods below it, here one.
    EXPECT_EQ(dots.GetCountFromType(StoreMgr::kMultiStoreDot, ""), 1);
    Var("spc_11", 1);
    // The new counter reaches the badges through this call; with one of one bought, the goods are
    // sold out and both dots go back to 0.
    mgr->CheckMultiStoreDot();
    EXPECT_EQ(dots.GetCountFromType(101, "store_11"), 0);
    EXPECT_EQ(dots.GetCountFromType(StoreMgr::kMultiStoreDot, ""), 0);
}

TEST_F(StoreMgrTest, ARecordWithoutAShopRowStopsTheBadgePass) {
    JCShopData& free = Row(11, 101, {1, 1});
    free.cost = Item(61, 0);
    RedDotMgr& dots = *RedDotMgr::Instance();
    // Puts a recognisable count in the overall dot. If it is still 7 afterwards, the pass ended
    // before writing its total.
    dots.UpdateRedDotInfo(StoreMgr::kMultiStoreDot, "", 7);
    StoreMgr::StoreRecords stores;
    auto missing = std::make_shared<CJsonStores>();
    missing->id = 404;
    auto present = std::make_shared<CJsonStores>();
    present->id = 11;
    // The record without a row has the lower key and comes first, so the pass ends before it gets
    // to goods 11, which would otherwise light their badge.
    stores[101][1] = missing;
    stores[101][2] = present;
    mgr->InitStores(&stores);
    EXPECT_EQ(dots.GetCountFromType(101, "store_11"), 0) << "the pass ended at the record without a row";
    EXPECT_EQ(dots.GetCountFromType(StoreMgr::kMultiStoreDot, ""), 7);
}

TEST_F(StoreMgrTest, ThePacksTaskListCountsTowardItsBadges) {
    auto quest = std::make_shared<JCQuest>();
    auto normal = std::make_shared<JCNormal>();
    for (int32_t id : {301, 302, 303}) {
        JCQuestData row;
        row.id = id;
        row.groupId = StoreMgr::kPacksHeroTasks;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(id);
        row.extraData->index = "0";
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = id;
        // Quests 301 and 302 are in state 1 and 303 is in state 0. Each dot below shows 2, so the
        // state 0 quest is not counted.
        q->state = id == 303 ? 0 : 1;
        player->quests.InsertOrAssign(id, q);
    }
    TaskMgr::Instance()->SetTableSource([&] { return TaskMgr::Tables{quest, normal}; });
    TaskMgr::Instance()->InitConfig();
    ASSERT_NE(TaskMgr::Instance()->GetTaskListGroupData(StoreMgr::kPacksHeroTasks), nullptr);
    // The task build's badge refresh runs the store check.
    RedDotMgr& dots = *RedDotMgr::Instance();
    EXPECT_EQ(dots.GetCountFromType(StoreMgr::kPacksHeroTasks, ""), 2);
    EXPECT_EQ(dots.GetCountFromType(StoreMgr::kPacksHeroDot, ""), 2);
    // The task count passes from the task group to the hero pack dot and on to the overall store
    // dot.
    EXPECT_EQ(dots.GetCountFromType(StoreMgr::kMultiStoreDot, ""), 2);
}

TEST_F(StoreMgrTest, PacksFollowTheChosenHeroUntilTheGroupQuotaIsUsed) {
    // The choice is kept in the local settings, so it is cleared here to make the first read below
    // pick a hero itself.
    eng::LocalSettings::Get().SetInt(StoreMgr::kChoiceHeroKey, 0);
    // The packs go in as 52, 51, 53, so table order and id order give different first packs: 52
    // with hero 900 and 51 with hero 800.
    for (auto [id, hero] : std::vector<std::pair<int32_t, int32_t>>{{52, 900}, {51, 800}, {53, 700}}) {
        JCShopData& row = Row(id, 113, {1, 1});
        row.hero_id = hero;
        row.group_quota_rule = {1, 1};
    }
    EXPECT_EQ(mgr->GetChoiceHeroID(), 900) << "the first pack in table order";
    // The hero picked by default is saved as if the player had chosen it.
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(StoreMgr::kChoiceHeroKey), 900);
    EXPECT_EQ(mgr->GetChoiceHeroIDs(), (std::vector<int32_t>{900, 800, 700}));
    EXPECT_EQ(mgr->GetPacksConfig(113)->id, 52);
    mgr->SetChoiceHeroID(123);
    EXPECT_EQ(mgr->GetPacksConfig(113)->id, 51) << "an unknown hero falls back to the first pack by id";
    // The fallback to pack 51 also replaced the unknown choice with that pack's hero.
    EXPECT_EQ(mgr->GetChoiceHeroID(), 800);

    // The group rule {1, 1} allows one purchase in the whole group, and this counter uses it up.
    // Pack 53 is the one with a purchase of its own, so it is returned whichever hero is chosen.
    Var("spgc_113", 1);
    Var("spc_53", 1);
    for (int32_t chosen : {900, 800, 700}) {
        mgr->SetChoiceHeroID(chosen);
        EXPECT_EQ(mgr->GetPacksConfig(113)->id, 53) << chosen;
    }
}

TEST_F(StoreMgrTest, LookUpsByGroupAndTheServerTitle) {
    Row(3, 15).rewards = {Item(4, 1, 321)};
    Row(2, 15).rewards = {Item(4, 1, 321)};
    Row(1, 15);
    // Goods 3 and 2 both give hero 321, and 3 was added first, so the answer of 2 goes by the
    // lowest id.
    EXPECT_EQ(mgr->GetHeroComposedID(321), 2);
    EXPECT_EQ(mgr->GetHeroComposedID(999), 0);
    // With no goods for the hero the id is 0 and the cost is null, so a caller has to check before
    // reading the cost.
    EXPECT_EQ(mgr->GetHeroComposedCost(999), nullptr);
    auto first = mgr->GetLocalShopDataByGroup(15);
    // Compares the list pointers, not the rows: the second call must return the very same list.
    EXPECT_EQ(first, mgr->GetLocalShopDataByGroup(15)) << "the cached list";
    // This lookup takes the first row in table order, which is 3, and not the lowest id.
    EXPECT_EQ(mgr->GetOnceLocalShowDataByGroup(15)->id, 3);
    EXPECT_EQ(mgr->GetLocalShopDataById(77), nullptr);
    // Goods 3 exist in the local table, but no shop config reply has come in, so there is no title
    // to give.
    EXPECT_EQ(ItemLookups::Current().GetServerShopTitleByID(3), std::nullopt) << "only the server's goods";
}

TEST_F(StoreMgrTest, AShopTableAddedLaterIsTheOneReadNotTheFirstSeen) {
    mgr->SetTableSource({});  // the config registry, as in the game
    // The hero id marks which table a row came from, and -1 stands for no row at all.
    const auto row1 = [](std::shared_ptr<JCShopData> row) { return row ? row->hero_id : -1; };
    const auto first = [&](const std::shared_ptr<StoreMgr::ShopList>& list) {
        // A missing or empty list also gives -1, so front() is not called on an empty list.
        return list && !list->empty() ? row1(list->front()) : -1;
    };
    struct LookUp {
        const char* name;
        std::function<int32_t()> heroOfRow1;
    };
    // Row 1 is the one row in the table and belongs to group 10, so lookups by id and by group
    // must all end at it.
    const LookUp lookUps[] = {
        {"by id", [&] { return row1(mgr->GetLocalShopDataById(1)); }},
        {"by a walk over the table", [&] { return row1(mgr->GetOnceLocalShopDataByID(1)); }},
        {"server row else local row", [&] { return row1(mgr->GetAutoShopDataByID(1)); }},
        {"the group's first row", [&] { return row1(mgr->GetOnceLocalShowDataByGroup(10)); }},
        {"the group's rows", [&] { return first(mgr->GetLocalShopDatasByGroup(10)); }},
        {"the group's cached sorted list", [&] { return first(mgr->GetLocalShopDataByGroup(10)); }},
    };
    // The first round fills whatever the lookups keep for themselves. In the second the same row
    // carries hero 8, so a lookup that held on to the first table would still answer 7.
    for (int32_t hero : {7, 8}) {
        JCManager::Instance()->ClearAllConfig();  // a new config load: the next table replaces the first
        ASSERT_TRUE(Registered<JCShop>(R"({"shop":{"1":{"id":1,"group":10,"hero_id":)" + std::to_string(hero) + "}}}"));
        for (const LookUp& l : lookUps) {
            EXPECT_EQ(l.heroOfRow1(), hero) << l.name;
        }
    }
}

}  // namespace
}  // namespace wendle::test
