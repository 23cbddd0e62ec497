// The payment manager against the local server: the pack list and its orders, the order road to
// the host's store with its lock, the host's outcomes, the credit notices and the payment report
// with its device counters and events, the deferred report, the guest and the "KE" channel.
#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ChargeMgr.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FirstPayDialogPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// These two texts must equal the order id and notify address in the payment text that the two-tap
// test compares. The log test searches for them, and with other values its search would find
// nothing whatever was logged.
constexpr const char* kOrder = "ORD-7-0001";
constexpr const char* kNotify = "https://pay.invalid/notify?sig=a1b2";

/// Records which screen locks are held.
class Locks final : public ScreenLockPort {
public:
    void AddLock(const std::string& key, float seconds) override {
        // The key goes into a set while the seconds are appended on each call, so a second lock
        // under the same key leaves one entry in held but still adds a timeout.
        held.insert(key);
        timeouts.push_back(seconds);
    }
    void RemoveLock(const std::string& key) override { held.erase(key); }
    std::set<std::string> held;
    std::vector<float> timeouts;
};

/// Records the dialogs opened and closed by name.
class Dialogs final : public DialogsPort {
public:
    void OpenUI(std::string_view name, const DialogContext*, bool) override { opened.emplace_back(name); }
    // UIRecommendCharge is the one dialog that can count as open. DisposeUI only records the name
    // and leaves recommendShown as it is, so the answer stays true after the dialog was closed.
    bool IsUIShown(std::string_view name) override { return name == "UIRecommendCharge" && recommendShown; }
    void DisposeUI(std::string_view name) override { closed.emplace_back(name); }
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    bool recommendShown = true;
};

// Counts the requests for the first-purchase dialog; a test that credits product 7 expects the
// count to stay 0, because that pack is in the normal group.
class FirstPay final : public FirstPayDialogPort {
public:
    void ShowFirstPay() override { ++shown; }
    int shown = 0;
};

// Checks the stored type before std::get, which would throw on another one. A call without
// arguments, or whose first argument is no text, gives an empty text that matches none of the
// searches.
std::string Arg0(const eng::FakeHost::Call& c) {
    return c.args.empty() || !std::holds_alternative<std::string>(c.args[0]) ? "" : std::get<std::string>(c.args[0]);
}

/// Fires the push "ntf.charge" as the connection does.
void Push(int32_t productId, const std::string& order) {
    auto rsp = std::make_shared<MsgNtfCharge>();
    rsp->data = std::make_shared<MsgNtfCharge::Data>();
    rsp->data->productId = productId;
    rsp->data->order = order;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    // The counter test reads the settings straight after this helper, so it relies on the handlers
    // having run by the time FireEvent returns.
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventNtfCharge(msg));
}

class ChargeMgrTest : public ::testing::Test {
protected:
    /// `channel` is the host's "download,advertising" channel answer; `loadPacks` plugs the
    /// manager's login steps, whose payment check asks for the packs.
    void Start(const char* channel, bool loadPacks = true) {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        // The ports and the host's answers go in before the login, because the plugged login steps
        // run from there and the channel answer is cached once it has been read.
        ChargeMgr::InstallPort();
        ScreenLockPort::Install(locks);
        DialogsPort::Install(dialogs);
        FirstPayDialogPort::Install(firstPay);
        net.host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string(channel)));
        net.host->Respond("doPay", eng::HostResult::Ok());
        ASSERT_TRUE(net.Start("payment.json"));
        if (loadPacks) {
            // What PlugInto returns is kept in net, so it outlives this function and lasts as long
            // as the fixture.
            net.logins.push_back(ChargeMgr::PlugInto(GameConnector::Instance()->LoginSteps()));
        }
        ASSERT_TRUE(net.LogIn());
        mgr = ChargeMgr::Instance();
        if (loadPacks) {
            // Waits for the five packs of payment.json. Without this wait a notice fired by the
            // test body could arrive before the packs and be deferred instead of reported at once.
            ASSERT_TRUE(net.Pump([&] { return mgr->ChargeDatas().size() == 5; }));
        }
    }
    void TearDown() override {
        // The ports are installed through static calls and are not tied to the fixture, so each is
        // taken out here; otherwise the next test would meet this test's recorders.
        ChargeMgrPort::Install(nullptr);
        ScreenLockPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        FirstPayDialogPort::Install(nullptr);
    }
    // Returns copies in call order, so the result stays usable after ClearCalls has emptied the
    // host's own list.
    [[nodiscard]] std::vector<eng::FakeHost::Call> CallsOf(std::string_view method) const {
        std::vector<eng::FakeHost::Call> out;
        for (const auto& c : net.host->Calls()) {
            if (c.method == method) {
                out.push_back(c);
            }
        }
        return out;
    }
    /// The "sendMessage" texts that report a payment.
    [[nodiscard]] std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& c : CallsOf("sendMessage")) {
            // A plain text search picks the payment reports out of the other messages. It depends
            // on the report being written without a space after the colon.
            if (Arg0(c).find("\"tp\":7") != std::string::npos) {
                out.push_back(Arg0(c));
            }
        }
        return out;
    }
    /// The names of the analytics events sent.
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : CallsOf("addCustomEvent")) {
            const std::string name = Arg0(c);
            // Keeps names such as payCnt_1 and payTotal_MoreThan6 and drops the other analytics
            // events, so the tests can compare the whole list.
            if (name.starts_with("pay")) {
                out.push_back(name);
            }
        }
        return out;
    }
    // A key that was never written reads as 0, so a test that expects 0 accepts both an untouched
    // counter and one set to zero.
    static int Setting(const char* key) { return eng::LocalSettings::Get().GetInt(key, 0); }
    /// Orders product 7 and waits, bounded, until the host's store has the order; the store lets it through and
    /// tells the server, whose scenario credits it.
    void OrderAndPay() {
        mgr->ReqCreateChargeOrder(7);
        // The count must be exactly 1, so the helper needs a host list without an earlier doPay.
        // The text handed to the store then goes unchanged to the server, and the credit notice
        // arrives only when the caller pumps again.
        ASSERT_TRUE(net.Pump([&] { return net.host->CallCount("doPay") == 1; }));
        ASSERT_TRUE(net.server->StorePaid(Arg0(CallsOf("doPay").at(0))));
    }

    // Members are built in the order they are declared, so the zone is set before the harness
    // starts and is restored after it has gone. In this notation CST-8 means eight hours ahead of
    // UTC.
    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    EchoTexts texts;
    // Holds on to the harness above, so it must be declared after h.
    LocalServerLogin net{h};
    std::shared_ptr<Locks> locks = std::make_shared<Locks>();
    std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
    std::shared_ptr<FirstPay> firstPay = std::make_shared<FirstPay>();
    ChargeMgr* mgr = nullptr;
};

TEST_F(ChargeMgrTest, ThePacksKeepTheServerOrderAndSortTheIndexedGroups) {
    Start("tov,AB");
    EXPECT_EQ(net.Sent("game.getChargeConfig"), 1u);
    std::vector<std::string> ids;
    for (const auto& d : mgr->ChargeDatas()) {
        ids.push_back(d->ProductId);
    }
    // Neither sorted by id nor by group: 3 stands between 8 and 11 just as the server sent it.
    EXPECT_EQ(ids, (std::vector<std::string>{"7", "8", "3", "11", "12"})) << "the map's order, ids from its keys";
    const auto normal = ChargeMgrPort::Current()->GetChargeDatas(EPayGroup::Normal);
    ASSERT_EQ(normal.size(), 2u);
    // The group comes out in the reverse of the load order, 8 before 7, which shows that the index
    // and not the arrival decides.
    EXPECT_EQ(normal[0]->ProductId, "8") << "index 1 before index 2";
    EXPECT_EQ(normal[1]->ProductId, "7");
    EXPECT_EQ(normal[1]->ShowPrice, "6");
    EXPECT_EQ(normal[0]->CreditsCnt, 65);
    EXPECT_EQ(normal[0]->TicketCnt, 5);
    EXPECT_EQ(ChargeMgrPort::Current()->GetChargeDatas(EPayGroup::FirstPay).at(0)->ProductId, "3");
    EXPECT_TRUE(ChargeMgrPort::Current()->CanShowPay(true));
    ChargeMgrPort::Current()->SetTagOpenPay(false);
    EXPECT_FALSE(ChargeMgrPort::Current()->CanShowPay(true)) << "payment switched off";
}

TEST_F(ChargeMgrTest, APackOfANegativePriceIsLeftOutWithAnError) {
    Start("tov,AB");
    // The reply is parsed from text and handed straight to the handler, so no second request is
    // needed. It replaces the five packs from the login, and of its two entries only pack 7 is
    // kept.
    auto rsp = eng::json::ParseRecord<MsgRspGetChargeConfig>(
        R"({"code":0,"data":{"configs":{"7":{"amount":600,"group":0},"10":{"amount":-500,"group":0}}}})");
    ASSERT_TRUE(rsp) << rsp.error();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    eng::test::LogCapture log;
    mgr->OnGetChargeConfig(msg);
    std::vector<std::string> ids;
    for (const auto& d : mgr->ChargeDatas()) {
        ids.push_back(d->ProductId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"7"}));
    EXPECT_TRUE(log.Contains("charge config 10 has the price -500; left out"));
    // Sets a known start value. Pack 10 was left out, so its notice finds no pack and the total
    // stays 0 instead of falling to -500.
    eng::LocalSettings::Get().SetInt(ChargeMgr::kPayTotalKey, 0);
    Push(10, "ORD-NEG");
    EXPECT_EQ(Setting(ChargeMgr::kPayTotalKey), 0) << "nothing counted against the payments";
}

TEST_F(ChargeMgrTest, TwoTapsSendOneOrderAndTheHostGetsTheOrderInKeyOrder) {
    Start("tov,AB");
    ChargeMgrPort::Current()->SetTagOpenPay(false);  // the server decides on an order it is asked for
    mgr->ReqCreateChargeOrder(7);
    // The text form asks for the same product while the first order still waits for its reply, so
    // it is swallowed: one request is sent and one payment reaches the host.
    ChargeMgrPort::Current()->ReqCreateChargeOrder("7");
    ChargeMgrPort::Current()->ReqCreateChargeOrder("7x");  // no number: dropped
    // The lock is named after the message, not the product, so a single entry covers whichever
    // pack was ordered.
    EXPECT_EQ(locks->held, (std::set<std::string>{"game.createChargeOrder"}));
    EXPECT_EQ(locks->timeouts.front(), 0.0f) << "held until removed";
    ASSERT_TRUE(net.Pump([&] { return net.host->CallCount("doPay") == 1; }));
    EXPECT_EQ(net.Sent("game.createChargeOrder"), 1u);
    EXPECT_EQ(net.Body("game.createChargeOrder"), R"({"productId":7})");
    EXPECT_TRUE(locks->held.empty()) << "the reply frees the lock";
    EXPECT_TRUE(mgr->IsPaying());
    // The text is compared whole, so a key that is added, dropped or moved fails here. Several
    // values appear under two spellings, such as the order id in app_order_id and orderId, but
    // product_id holds 7 while productId holds recharge_name_7. The amount is the raw 600, not the
    // displayed price 6.
    EXPECT_EQ(Arg0(CallsOf("doPay").at(0)),
              std::string(R"({"zone_id":"","goods_token_url":"","app_order_id":"ORD-7-0001","orderId":"ORD-7-0001",)") +
                  R"("order_time":"","amount":"600","notify_url":"https://pay.invalid/notify?sig=a1b2",)" +
                  R"("notifyUri":"https://pay.invalid/notify?sig=a1b2","payMethod":"","product_id":"7",)" +
                  R"("productId":"recharge_name_7","product_name":"charge_name_7","productName":"charge_name_7",)" +
                  R"("product_cnt":"0","channel_cfg":"","user_name":"Home","userName":"Home","user_id":"5001",)" +
                  R"("userId":"5001","channel_uid":"","pay_info":"","ext":"","offerId":"","pf":""})");
}

TEST_F(ChargeMgrTest, APlayerWithoutANameAndTextsToEscapeAreWrittenAsJsonTexts) {
    Start("tov,AB");
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->name = "";
    OrderAndPay();
    const std::string unnamed = Arg0(CallsOf("doPay").at(0));
    // Both name keys stay in the text with empty values; they are neither left out nor written as
    // null.
    EXPECT_NE(unnamed.find(R"("user_name":"","userName":"")"), std::string::npos) << unnamed;

    // A name and an order id that need escaping stay one valid text each.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->name = "A\"B\\";
    auto rsp = std::make_shared<MsgRspCreateChargeOrder>();
    rsp->data = std::make_shared<MsgRspCreateChargeOrder::Data>();
    rsp->data->productId = 8;
    rsp->data->orderId = "o\"1";
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    // Removes the payment made by OrderAndPay, so that at(0) below is the one for product 8.
    net.host->ClearCalls();
    mgr->OnCreateChargeOrder(msg);
    const std::string pay = Arg0(CallsOf("doPay").at(0));
    EXPECT_NE(pay.find(R"("user_name":"A\"B\\","userName":"A\"B\\")"), std::string::npos) << pay;
    EXPECT_NE(pay.find(R"("orderId":"o\"1")"), std::string::npos) << pay;
    EXPECT_NE(pay.find(R"("amount":"650")"), std::string::npos) << pay;
    auto parsed = eng::json::JsonTree::Parse(pay);
    ASSERT_TRUE(parsed);
    // The same 24 keys as in the full text of the two-tap test. A quote that ended its text early
    // would break the parse or change this number.
    EXPECT_EQ(parsed->Root().MemberCount(), 24u);

    net.host->ClearCalls();
    // The accepted payment above left the flag set, so it is cleared here; otherwise the last
    // check would see the old value and not the effect of the three replies.
    mgr->SetIsPaying(false);
    // The message shares this record, so each change below shows in the next call without building
    // a new message.
    rsp->data->productId = 99;
    mgr->OnCreateChargeOrder(msg);
    rsp->code = 3;
    // Goes back to a known product, so the failing code is the only reason left for refusing the
    // reply.
    rsp->data->productId = 8;
    mgr->OnCreateChargeOrder(msg);
    mgr->OnCreateChargeOrder(nullptr);
    EXPECT_EQ(net.host->CallCount("doPay"), 0u) << "an unknown product, a failing code and a time-out pay nothing";
    EXPECT_FALSE(mgr->IsPaying());

    // A store that refuses the hand-over sends no outcome: the flag must not stay set.
    net.host->Respond("doPay", eng::HostResult::Fail("no store"));
    // Makes the reply good again, so doPay is really called once and the cleared flag comes from
    // the store's refusal.
    rsp->code = 0;
    mgr->OnCreateChargeOrder(msg);
    EXPECT_EQ(net.host->CallCount("doPay"), 1u);
    EXPECT_FALSE(mgr->IsPaying());
}

TEST_F(ChargeMgrTest, TheHostsOutcomeClearsThePayingFlagAndShowsItsTip) {
    Start("tov,AB");
    struct Case {
        const char* callback;
        const char* tip;  // "-": none
    };
    // Each outcome ends the payment, even a text that cannot be parsed, one without msg or one
    // with an unknown word. Only success and cancel put up a tip.
    const Case cases[] = {{R"({"msg":"success"})", "recharge_succ"},
                          {R"({"msg":"cancel"})", "recharge_cancel"},
                          {R"({"msg":"failed"})", "-"},
                          {"not json {", "-"},
                          {R"({"other":1})", "-"},
                          {R"({"msg":"odd"})", "-"}};
    for (const Case& c : cases) {
        mgr->SetIsPaying(true);
        // Puts a mark in the tip, so a case that shows nothing can be told from one that repeats
        // the tip of the case before.
        UIPopupTips::Show("-");
        PlatformBridge::Instance()->Dispatch("OnPay", c.callback);
        EXPECT_FALSE(mgr->IsPaying()) << c.callback;
        EXPECT_EQ(UIPopupTips::tips(), c.tip) << c.callback;
    }
}

TEST_F(ChargeMgrTest, ACreditedOrderIsReportedWithTheCountersAndEvents) {
    Start("tov,AB");
    OrderAndPay();
    // Overwrites the tip after the payment and before the pump, so what is read below can only
    // come from the credit notice.
    UIPopupTips::Show("-");
    ASSERT_TRUE(net.Pump([&] { return !Reports().empty(); }));
    EXPECT_EQ(UIPopupTips::tips(), "recharge_succ") << "the credit notice's own tip";
    ASSERT_EQ(Reports().size(), 1u);
    const std::string report = Reports()[0];
    // The prefix is checked up to the sid key, whose value is left open, as is the uuid below.
    EXPECT_TRUE(
        report.starts_with(R"({"order":"ORD-7-0001","amount":600,"pname":"charge_name_7","pid":7,"tp":7,"sid":)"))
        << report;
    EXPECT_NE(report.find(R"("uid":5001,"uuid":)"), std::string::npos) << report;
    EXPECT_EQ(Setting(ChargeMgr::kPayCntKey), 1);
    EXPECT_EQ(Setting(ChargeMgr::kPayTotalKey), 600);
    // The order of sending matters too: the count with the amount, the count alone, then the step
    // that the total has reached.
    EXPECT_EQ(Events(), (std::vector<std::string>{"payCnt_1_600", "payCnt_1", "payTotal_MoreThan6"}));
    const auto total = CallsOf("addCustomEvent").back();
    // The second argument is a flat list of alternating keys and values; the check allows further
    // pairs after the total.
    const auto& pairs = std::get<std::vector<std::string>>(total.args.at(1));
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], "total");
    EXPECT_EQ(pairs[1], "600");
    EXPECT_EQ(firstPay->shown, 0) << "not the first-purchase product";
}

TEST_F(ChargeMgrTest, TheDeviceCountersGoOnAndTheTotalStopsAtTheIntegerRange) {
    Start("tov,AB");
    struct Case {
        int cnt;
        int total;
        int cntAfter;
        int totalAfter;
        const char* lastEvent;
    };
    // Traced with a payment of 600: 1200 becomes 1800, and INT_MAX - 100 would overflow and stops
    // at INT_MAX. In the last row the stored count stays at INT_MAX while the event name carries
    // 2147483648, one more than 32 bits can hold, and the total of -9400 sends no payTotal event,
    // so payCnt comes last.
    const Case cases[] = {{0, 0, 1, 600, "payTotal_MoreThan6"},
                          {4, 1200, 5, 1800, "payTotal_MoreThan6"},
                          {1, INT_MAX - 100, 2, INT_MAX, "payTotal_MoreThan6"},
                          {INT_MAX, -10000, INT_MAX, -9400, "payCnt_2147483648"}};
    for (const Case& c : cases) {
        eng::LocalSettings::Get().SetInt(ChargeMgr::kPayCntKey, c.cnt);
        eng::LocalSettings::Get().SetInt(ChargeMgr::kPayTotalKey, c.total);
        net.host->ClearCalls();
        // The same order id is pushed in each round and counted each time; repeats are merged in
        // the list of pending reports, not here, where the packs are loaded.
        Push(7, "ORD-T");
        EXPECT_EQ(Setting(ChargeMgr::kPayCntKey), c.cntAfter) << c.total;
        EXPECT_EQ(Setting(ChargeMgr::kPayTotalKey), c.totalAfter) << c.total;
        ASSERT_FALSE(Events().empty());
        EXPECT_EQ(Events().back(), c.lastEvent) << c.total;
    }
}

TEST_F(ChargeMgrTest, ANoticeBeforeThePacksIsReportedOnceTheyLoad) {
    // Leaves out the manager's login steps, so no pack list has been asked for when the notices
    // arrive.
    Start("tov,AB", false);
    ASSERT_TRUE(mgr->ChargeDatas().empty());
    Push(7, "ORD-A");
    Push(8, "ORD-B");
    Push(7, "ORD-A");  // a repeated order is kept once
    EXPECT_EQ(mgr->PendingReports().size(), 2u);
    EXPECT_TRUE(Reports().empty());
    // The first-purchase check of the notice asks for the packs; the routine itself never does.
    ASSERT_TRUE(net.Pump([&] { return Reports().size() == 2; }));
    // Deferred reports go out in the order of their notices, each with the amount of its own pack;
    // 600 and 650 make the total of 1250 below.
    EXPECT_NE(Reports()[0].find(R"("order":"ORD-A","amount":600)"), std::string::npos) << Reports()[0];
    EXPECT_NE(Reports()[1].find(R"("order":"ORD-B","amount":650)"), std::string::npos) << Reports()[1];
    EXPECT_TRUE(mgr->PendingReports().empty());
    EXPECT_EQ(Setting(ChargeMgr::kPayCntKey), 2);
    EXPECT_EQ(Setting(ChargeMgr::kPayTotalKey), 1250);
    // The scenario's second list is preceded by a notice for pack 8, which is known by then.
    mgr->ReqGetChargeConfig();
    // This list has two packs where the first had five, so the size tells that the second reply
    // has been handled.
    ASSERT_TRUE(net.Pump([&] { return mgr->ChargeDatas().size() == 2; }));
    ASSERT_EQ(Reports().size(), 3u);
    EXPECT_NE(Reports()[2].find(R"("order":"ORD-EARLY-8")"), std::string::npos) << Reports()[2];
    Push(99, "ORD-UNKNOWN");
    // There is nothing to wait for when no report is expected, so a few frames give a late one the
    // chance to appear.
    for (int i = 0; i < 5; ++i) {
        h.Frame();
    }
    EXPECT_EQ(Reports().size(), 3u) << "a product not among the loaded packs is dropped";
    EXPECT_TRUE(mgr->PendingReports().empty());
}

TEST_F(ChargeMgrTest, OnAKEChannelOnlyTheTipShows) {
    // The KE mark stands in the second part of the answer, the advertising channel; the download
    // channel is the same as in the other tests.
    Start("tov,KE7");
    OrderAndPay();
    UIPopupTips::Show("-");
    // The tip is the one visible sign of the credit here, so the pump waits for it instead of for
    // a report.
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "recharge_succ"; }));
    for (int i = 0; i < 5; ++i) {
        h.Frame();
    }
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Setting(ChargeMgr::kPayCntKey), 0);
}

TEST_F(ChargeMgrTest, ADroppedOrderReplyOrALogoutFreesTheLock) {
    Start("tov,AB");
    OrderAndPay();
    // The first payment set the flag. It is cleared so that the check after the time-out shows
    // whether the dropped order set it again.
    mgr->SetIsPaying(false);
    mgr->ReqCreateChargeOrder(7);  // the scenario drops this one
    EXPECT_EQ(locks->held.size(), 1u);
    const TcpNetwork& wire = GameConnector::Instance()->Network();
    // Both conditions are needed: the count makes sure that the second order reached the server,
    // and the other that the connection has given up waiting for its reply.
    ASSERT_TRUE(net.Pump(
        [&] { return net.Sent("game.createChargeOrder") == 2 && !wire.IsWaittingMsg("game.createChargeOrder"); }));
    EXPECT_TRUE(locks->held.empty()) << "the time-out frees the lock";
    EXPECT_EQ(net.host->CallCount("doPay"), 1u);
    EXPECT_FALSE(mgr->IsPaying()) << "a failed order does not touch the flag";
    mgr->ReqCreateChargeOrder(7);
    EXPECT_EQ(locks->held.size(), 1u);
    // No frame runs between this event and the check, so the lock must be freed by the logout
    // handler itself and not by a late reply.
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent{});
    EXPECT_TRUE(locks->held.empty()) << "the logout frees it at once";
}

TEST_F(ChargeMgrTest, TheOrderAndTheReportNeverReachTheLog) {
    std::vector<std::string> lines;
    // The filter belongs to the logger and not to this test, so the old value is kept and put back
    // further down.
    const eng::LogType filter = eng::Logger::Filter();
    eng::Logger::SetFilter(eng::LogType::Log);
    // Listens before Start, so the lines written during the login are searched as well.
    eng::Subscription listener =
        eng::Logger::AddListener([&](eng::LogType, std::string_view text) { lines.emplace_back(text); });
    Start("tov,AB");
    OrderAndPay();
    PlatformBridge::Instance()->Dispatch("OnPay", R"({"msg":"success","secret":"cb-7"})");
    ASSERT_TRUE(net.Pump([&] { return !Reports().empty(); }));
    // Ends the capture before the lines are walked through, so nothing can be appended to the
    // vector during the loop.
    listener.Reset();
    eng::Logger::SetFilter(filter);
    // Guards the searches below: with an empty capture they would all pass, so one expected line
    // must have been seen.
    bool counted = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kOrder), std::string::npos) << line;
        EXPECT_EQ(line.find(kNotify), std::string::npos) << line;
        EXPECT_EQ(line.find("cb-7"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"pname\""), std::string::npos) << line;
        counted = counted || line == "pay: cnt 1, total 600";
    }
    EXPECT_TRUE(counted) << "the counters are logged, nothing else of the report";
}

// Adds nothing to the fixture; it only gives the guest case a suite name of its own.
class ChargeMgrGuestTest : public ChargeMgrTest {};

TEST_F(ChargeMgrGuestTest, AGuestIsAskedToBindInsteadOfAnOrder) {
    Start("google,AB");  // the store channel plays as a guest while its config does not say otherwise
    ASSERT_TRUE(PlatformBridge::Instance()->CurUseGuest());
    mgr->ReqCreateChargeOrder(7);
    EXPECT_EQ(UIPopupTips::tips(), "Bind_account_07");
    // The recommendation dialog counts as shown in the recorder, so it is closed as the account
    // dialog opens.
    EXPECT_EQ(dialogs->closed, (std::vector<std::string>{"UIRecommendCharge"}));
    EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"UIAccountDialog"}));
    // The guest check comes before the request, so no lock is taken that a reply would have to
    // free.
    EXPECT_TRUE(locks->held.empty());
    for (int i = 0; i < 5; ++i) {
        h.Frame();
    }
    EXPECT_EQ(net.Sent("game.createChargeOrder"), 0u);
    EXPECT_EQ(ChargeMgrPort::Current()->CurrType(), "USD") << "the first store channel prices in dollars";
}

}  // namespace
}  // namespace wendle::test
