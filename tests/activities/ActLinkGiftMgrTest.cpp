// The linked gifts: the chain from the head row by `pre` links (each row at most once), the store's
// list rewritten in chain order, the next pack from the last bought one, and red dot 10077.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ActLinkGiftMgr.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeFunctionTree.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Plays the server's part for ActLinkGiftMgr: shop rows go in as a message event, one activity
// config names their group, and the manager turns both into a chain. A test sends rows, records
// purchases as player variables, makes the manager recompute where it must, then reads back the
// chain, the unlock index or the red dot. The managers are singletons, so a later step sees what
// an earlier one left.
constexpr int64_t kNow = 1767600000;
constexpr int32_t kGroup = 20150;
constexpr int32_t kDot = ActLinkGiftMgr::kLinkGiftFunc;

// A `pre` of 0 marks the head of a chain; another value is the id of the row this one follows.
struct Pack {
    int32_t id;
    int32_t pre;
    int64_t price = 100;
};

// The second entry of `function` is the group that Rows fills, which ties the activity to its
// packs. The style travels as text: "1" comes back from GetShowStyle as the number 1.
JCActivityData LinkConfig(const char* style) {
    JCActivityData c;
    c.id = 7;
    c.function = {2, kGroup};
    c.extraData = std::make_shared<JCActivityDataEx>();
    c.extraData->type = std::to_string(ActLinkGiftMgr::kLinkGiftKind);
    c.extraData->style = style;
    return c;
}

class ActLinkGiftMgrTest : public ::testing::Test {
protected:
    // Rows does no more than fire an event, so the store is created here, before a test sends one,
    // to be there to receive it.
    void SetUp() override {
        Utility::SetServerTime(kNow);
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        functions->nodes = {{kDot, {0, true}}};
        FunctionMgrPort::Install(functions);
        (void)StoreMgr::Instance();
        ActivityMgr::Instance()->InitConfigFromServer({LinkConfig("1")});
        mgr = ActLinkGiftMgr::Instance();
    }
    void TearDown() override { FunctionMgrPort::Install(nullptr); }

    /// The store's server rows of the linked-gift group, in this order.
    static void Rows(const std::vector<Pack>& packs) {
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = kGroup;
        for (const Pack& p : packs) {
            JCShopData row;
            row.id = p.id;
            row.group = kGroup;
            row.pre = p.pre;
            row.cost.number = p.price;
            rsp->data->configs.push_back(row);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
    }
    // A purchase is the mere presence of the variable; its value stays default. Writing it fires
    // no event, so an index cached earlier is not refreshed by it.
    void Bought(int32_t id) {
        player->time_vars.InsertOrAssign("spc_" + std::to_string(id), std::make_shared<CJsonVar>());
    }
    std::vector<int32_t> Chain() {
        std::vector<int32_t> ids;
        if (auto chain = mgr->GetShopDatas()) {
            for (const auto& row : *chain) {
                ids.push_back(row->id);
            }
        }
        return ids;
    }
    static int32_t Dot() { return RedDotMgr::Instance()->GetCountFromType(kDot, "num"); }

    // In POSIX notation this is eight hours ahead of UTC, which puts kNow at 16:00 local time,
    // well away from a change of day. Declared before the harness, it is set first and undone
    // last.
    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<FakeFunctionTree> functions = std::make_shared<FakeFunctionTree>();
    ActLinkGiftMgr* mgr = nullptr;
};

TEST_F(ActLinkGiftMgrTest, TheChainFollowsThePreLinksFromTheHeadTakingEachRowAtMostOnce) {
    struct Case {
        const char* what;
        std::vector<Pack> rows;  // store order is by id
        std::vector<int32_t> chain;
    };
    // Third case, traced: head 5 leads to the first 6 (pre 5), that one to the second 6 (pre 6),
    // and the next search for pre 6 meets just the row already taken, so the walk stops instead of
    // circling. Fourth: 2 is the head, 3 names 2 and 1 names 3, hence 2, 3, 1.
    const std::vector<Case> cases = {
        {"A, B after A, C after B", {{1, 0}, {2, 1}, {3, 2}}, {1, 2, 3}},
        {"a row after one outside the chain is left out", {{1, 0}, {2, 1}, {4, 99}}, {1, 2}},
        {"a self-link and a repeated id end the walk", {{5, 0}, {6, 5}, {6, 6}}, {5, 6, 6}},
        {"the links, not the ids, give the order", {{1, 3}, {2, 0}, {3, 2}}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rows(c.rows);
        mgr->ForceUpdateData();
        EXPECT_EQ(Chain(), c.chain);
        // The store's own list of the group is the chain now.
        EXPECT_EQ(StoreMgr::Instance()->GetServerShopDataByGroup(kGroup)->size(), c.chain.size());
        EXPECT_TRUE(mgr->IsLastShopData(c.chain.back()));
        EXPECT_FALSE(mgr->IsLastShopData(c.chain.front()));
        EXPECT_EQ(mgr->GetShowData(static_cast<int32_t>(c.chain.size())), nullptr);
        EXPECT_EQ(mgr->GetShowData(-1), nullptr);
    }
    EXPECT_EQ(mgr->GetShowStyle(), 1);
    ASSERT_NE(mgr->GetActivityData(), nullptr);
    EXPECT_EQ(mgr->GetActivityData()->id, 7);
}

// Rows 1 and 2 name each other and neither has a `pre` of 0, so the walk has nowhere to start.
TEST_F(ActLinkGiftMgrTest, AGroupWithoutAHeadLogsAndLeavesTheChainEmptyAndTheStyleAsItWas) {
    ASSERT_TRUE(SetDebugSwitch(true));
    ActivityMgr::Instance()->InitConfigFromServer({LinkConfig("3")});
    Rows({{1, 2}, {2, 1}});
    eng::test::LogCapture log;
    mgr->ForceUpdateData();
    EXPECT_TRUE(log.Contains("---------链式礼包配置有问题，没有头部商品----------"));
    EXPECT_TRUE(Chain().empty());
    // 2 is neither the "1" of SetUp nor the "3" given above: a rebuild without a head takes up no
    // style.
    EXPECT_EQ(mgr->GetShowStyle(), 2);
    EXPECT_FALSE(mgr->IsLastShopData(1));
    EXPECT_EQ(mgr->GetUnlockIndex(true), 0);
}

TEST_F(ActLinkGiftMgrTest, TheNextPackIsOnePastTheLastBoughtAndIsCachedUntilAnUpdate) {
    Rows({{1, 0}, {2, 1}, {3, 2}});
    Bought(2);
    // Pack 2 sits at index 1, so the next one is index 2, which is pack 3.
    EXPECT_EQ(mgr->GetUnlockIndex(false), 2);
    EXPECT_FALSE(ActLinkGiftMgr::IsBought(1)) << "a pack before the bought one is only passed";
    EXPECT_TRUE(ActLinkGiftMgr::IsBought(2));
    Bought(3);
    EXPECT_EQ(mgr->GetUnlockIndex(false), 2) << "the cached index";
    // Recomputed: pack 3 is at index 2, and one past it is 3, an index without a row.
    EXPECT_EQ(mgr->GetUnlockIndex(true), 3) << "all bought: the chain's length";
}

// The order of the cases matters: SetTodayDone is not undone between them, so those that need an
// unopened page come first.
TEST_F(ActLinkGiftMgrTest, TheDotShowsUntilThePageIsOpenedTodayAndWhileTheNextPackIsFree) {
    struct Case {
        const char* what;
        bool unlocked;
        bool openedToday;
        int64_t nextPrice;
        int32_t dot;
    };
    for (const Case c :
         {Case{"locked", false, false, 0, 0}, Case{"not opened today", true, false, 100, 1},
          Case{"opened, next pack paid", true, true, 100, 0}, Case{"opened, next pack free", true, true, 0, 1}}) {
        SCOPED_TRACE(c.what);
        functions->nodes = {{kDot, {0, c.unlocked}}};
        if (c.openedToday) {
            SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::OpenLinkGift);
        }
        Rows({{1, 0, 100}, {2, 1, c.nextPrice}});
        Bought(1);
        mgr->ForceUpdateData();
        mgr->InitActivity();
        EXPECT_EQ(Dot(), c.dot);
    }
    // The function's unlock refreshes the dot.
    functions->nodes = {{kDot, {0, false}}};
    // The last case left the dot at 1 and the node is locked by now; the event alone has to bring
    // it to 0.
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock(kDot, false));
    EXPECT_EQ(Dot(), 0);
}

}  // namespace
}  // namespace wendle::test
