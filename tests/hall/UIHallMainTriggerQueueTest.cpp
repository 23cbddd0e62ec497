// The hall's trigger-gift and trigger-guide queues against the local server's two gifts and function guide: the
// waits before the first item of a run, one item at a time, the queue changes by event, the contexts, the shown
// mark with its progress request, and a disable in the middle of a wait.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallMainState.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/GuideMgrPort.h"
#include "config/tables/GuideTables.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "guide/GuideSysMgr.h"
#include "hall/UIHallMainTriggerGift.h"
#include "hall/UIHallMainTriggerGuide.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TriggerGiftMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/FrameworkFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Ids = std::vector<int32_t>;

/// The hall tutorial's and the payment's states as the test sets them.
struct Gates {
    // GuideGate and PayGate read these flags on each call, so a test can flip one in the middle of
    // a wait and the port answers with the new value from its next call on.
    bool hallGuide = false;
    bool paying = false;
};
// Holds the same Gates object as the fixture through a shared pointer. A copy of the flags would
// freeze the answer at the moment the port was installed.
struct GuideGate final : GuideMgrPort {
    explicit GuideGate(std::shared_ptr<Gates> g) : gates(std::move(g)) {}
    bool IsHallGuide() override { return gates->hallGuide; }
    std::shared_ptr<Gates> gates;
};
struct PayGate final : ChargeMgrPort {
    explicit PayGate(std::shared_ptr<Gates> g) : gates(std::move(g)) {}
    bool IsPaying() override { return gates->paying; }
    std::shared_ptr<Gates> gates;
};

// Runs both queues on one scene object against a logged-in local server, with dialogs, tutorial
// state and payment state faked. The tests drive the components through OnUIEnable, OnUIDisable
// and events, then compare the private queues and the recorded dialog calls after letting engine
// time pass.
class UIHallMainTriggerQueueTest : public FrameworkTest {
protected:
    // The order matters. The fakes and gift tables go in before the login, because the login
    // creates the gift records that the assertions below read. The guides follow it, and the two
    // components are created last, so their first OnUIEnable finds complete data.
    void SetUp() override {
        dialogs = FakeDialogs::Install();
        GuideMgrPort::Install(std::make_shared<GuideGate>(gates));
        ChargeMgrPort::Install(std::make_shared<PayGate>(gates));
        // This flag is global and outlives a test, so it is cleared here and again in TearDown.
        // Left true, it would hold back the first gift of the next test's run.
        HallMainState::havePopupShow() = false;
        // The two gift offers of the store's group, and the function the guide waits for, without conditions.
        auto shop = std::make_shared<JCShop>();
        auto offers = std::make_shared<JCTriggerGift>();
        // 603 is a new-hero offer, without a record at the login.
        for (int32_t id : {601, 602, 603}) {
            // One loop value gives a shop row and its offer: 601 becomes shop row 601 and offer
            // row 1 with shopid 601. The queues and pop-up contexts in these tests carry the shop
            // id, not the offer id.
            JCShopData row;
            row.id = id;
            row.group = TriggerGiftMgr::kStoreGroup;
            shop->shop.InsertOrAssign(id, row);
            JCTriggerGiftData gift;
            gift.id = id - 600;
            gift.shopid = id;
            // Event type 5 sets 603 apart from 601 and 602. It is what lets the hero gift test
            // below expect 603 alone from an idle HeroTriggerGift.
            gift.eventtype = id == 603 ? 5 : 1;
            gift.time = 600;
            offers->triggergift.InsertOrAssign(gift.id, gift);
        }
        // The lambdas capture shared pointers by value, so the rows stay alive after SetUp returns
        // for as long as the source is installed.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        TriggerGiftMgr::SetTableSource([offers] { return offers; });
        // The funcID 10074 has to agree with the param of guide 7 further down. That pair is what
        // the guide test later expects as the context's funcID.
        auto functions = eng::json::ParseRecord<JCFunction>(
            R"({"function":{"1":{"id":1,"extraData":{"funcID":"10074","baseFuncID":"0"}}}})");
        ASSERT_TRUE(functions) << functions.error();
        std::shared_ptr<JCFunction> rows = *functions;
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
        (void)FunctionMgr::Instance()->GetFunctionCfg(0);

        net.Plug<TriggerGiftMgr>();
        ASSERT_TRUE(net.Start("hall-parts.json"));
        ASSERT_TRUE(net.LogIn());
        // Pins the starting point the gift tests rely on: two ordinary gifts waiting and no hero
        // gift, since 603 has no record yet. If the server's login data changes, the failure shows
        // here and not deep inside a queue test.
        ASSERT_EQ(TriggerGiftMgr::Instance()->GetUnShowGift(false), (Ids{601, 602}));
        ASSERT_TRUE(TriggerGiftMgr::Instance()->GetUnShowGift(true).empty());

        // A function guide (type 1) whose function is open, and a level guide that holds at any level.
        auto guides = eng::json::ParseRecord<JCGuide>(R"({"guide":{
          "1":{"id":7,"type":1,"param":[10074],"loop":0,"guide_id":70,"order":1},
          "2":{"id":8,"type":2,"param":[1],"loop":0,"guide_id":80,"order":2}}})");
        ASSERT_TRUE(guides) << guides.error();
        // Ids, table keys and guide_id differ on purpose: key 1 holds guide 7 with guide_id 70,
        // key 2 holds guide 8 with guide_id 80. A mix-up between them therefore shows in the
        // assertions.
        UseGuides(*guides);

        eng::SceneObject* corner = eng::SceneObject::Create("goTopRight");
        roots.push_back(corner);
        gift = corner->AddComponent<UIHallMainTriggerGift>();
        guide = corner->AddComponent<UIHallMainTriggerGuide>();
    }
    void TearDown() override {
        // Both components are disposed while their scene object still exists; the loop after this
        // destroys it, and the gift and guide pointers must not be used from then on.
        gift->Dispose();
        guide->Dispose();
        for (eng::SceneObject* o : roots) {
            eng::Destroy(o);
        }
        DialogsPort::Install(nullptr);
        GuideMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
        // The table sources and ports belong to singletons or statics, so they are reset here to
        // keep this test's rows and gates out of the next one.
        TriggerGiftMgr::SetTableSource(nullptr);
        GuideSysMgr::Instance()->SetTableSources(nullptr, nullptr);
        HallMainState::havePopupShow() = false;
    }

    static void UseGuides(std::shared_ptr<JCGuide> rows) {
        // The source alone is not enough: InitData is what makes the guide objects from the rows,
        // so it has to follow each change of the table.
        GuideSysMgr::Instance()->SetTableSources([rows] { return rows; }, nullptr);
        GuideSysMgr::Instance()->InitData(nullptr);
    }
    /// The dialogs opened under `name`, oldest first.
    [[nodiscard]] std::vector<FakeDialogs::Call> Opened(const std::string& name) const {
        std::vector<FakeDialogs::Call> out;
        for (const auto& c : dialogs->Of("open")) {
            if (c.texts.at(0) == name) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Lists the shop ids in opening order by unpacking each pop-up's customContex. The cast needs
    // exactly an int32_t; a context holding another integer type would throw std::bad_any_cast.
    [[nodiscard]] std::vector<int32_t> GiftsOpened() const {
        std::vector<int32_t> out;
        for (const auto& c : Opened(UIHallMainTriggerGift::kPopup)) {
            out.push_back(std::any_cast<int32_t>(c.context->customContex));
        }
        return out;
    }
    /// `name` opened and shown, as the dialog framework would hold it.
    void ShowDialog(const std::string& name) {
        // The fake records an open call without marking the dialog as up, so a test that wants the
        // queue to see a standing dialog has to say so here. Both sets are changed together, here
        // and in CloseDialog.
        dialogs->openUI.insert(name);
        dialogs->shownUI.insert(name);
    }
    void CloseDialog(const std::string& name) {
        dialogs->openUI.erase(name);
        dialogs->shownUI.erase(name);
    }
    /// Makes the store records of the gift group anew from `records` (shop id, seconds to run).
    static void SetGiftRecords(const std::vector<std::pair<int32_t, int64_t>>& records) {
        // The map starts empty, so a gift missing from the argument has no record in what is
        // handed over: passing only 601 makes the manager stop reporting 602.
        TriggerGiftMgr::StoreRecords stores;
        for (const auto& [id, left] : records) {
            auto r = std::make_shared<CJsonStores>();
            r->id = id;
            r->configId = id;
            // The expiry is an absolute server time, so a value of 600 means 600 seconds after the
            // call, whatever the clock shows.
            r->exprireTime = Utility::GetServerTime() + left;
            stores[TriggerGiftMgr::kStoreGroup][id] = r;
        }
        TriggerGiftMgr::Instance()->OnStoresUpdate(stores);
    }

    std::shared_ptr<FakeDialogs> dialogs;
    // Created with the fixture object, before SetUp runs, because SetUp hands this pointer to both
    // ports.
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
    LocalServerLogin net{h};
    std::vector<eng::SceneObject*> roots;
    UIHallMainTriggerGift* gift = nullptr;
    UIHallMainTriggerGuide* guide = nullptr;
};

// ---- gifts

TEST_F(UIHallMainTriggerQueueTest, TwoGiftsWaitForTheStartUpPopUpsThenOpenOneAtATimeByIdAscending) {
    HallMainState::havePopupShow() = true;
    gift->OnUIEnable();
    // The flag covers the whole run, waits included: it is already true although no pop-up has
    // opened yet.
    EXPECT_TRUE(gift->_isShowing);
    EXPECT_EQ(gift->_triggerGifts, (Ids{601, 602}));
    h.RunFor(3);
    EXPECT_TRUE(GiftsOpened().empty()) << "the start-up pop-ups are still running";
    HallMainState::havePopupShow() = false;
    ASSERT_TRUE(h.RunUntil([&] { return GiftsOpened().size() == 1; }, 60));
    EXPECT_EQ(GiftsOpened(), Ids{601});
    EXPECT_TRUE(Opened(UIHallMainTriggerGift::kPopup)[0].needwait);
    ShowDialog(UIHallMainTriggerGift::kPopup);
    h.RunFor(3);
    EXPECT_EQ(GiftsOpened().size(), 1u) << "the second waits for the first pop-up to close";
    EXPECT_EQ(gift->_triggerGifts, Ids{602});
    // A start-up pop-up now holds back nothing: only the first gift of a run waits for them.
    HallMainState::havePopupShow() = true;
    // With the start-up flag raised again, closing the first pop-up is the one thing that can let
    // 602 through, so the next wait proves that the flag is checked for the first gift alone.
    CloseDialog(UIHallMainTriggerGift::kPopup);
    ASSERT_TRUE(h.RunUntil([&] { return GiftsOpened().size() == 2; }, 60));
    EXPECT_EQ(GiftsOpened(), (Ids{601, 602}));
    ASSERT_TRUE(h.RunUntil([&] { return !gift->_isShowing; }, 120));
    EXPECT_TRUE(gift->_triggerGifts.empty());
}

TEST_F(UIHallMainTriggerQueueTest, AChangeWhileShowingAddsOnlyNewGiftsAndOneWhileIdleStartsASortedRun) {
    gift->OnUIEnable();
    ASSERT_TRUE(h.RunUntil([&] { return GiftsOpened().size() == 1; }, 60));
    ShowDialog(UIHallMainTriggerGift::kPopup);
    // One and a half seconds is longer than the one-second wait after an opening, so the head has
    // been removed, while the pop-up still marked as shown keeps 602 from opening.
    h.RunFor(1.5);
    ASSERT_EQ(gift->_triggerGifts, Ids{602}) << "the head left the queue a second after it opened";
    // The fake pop-up marks nothing shown, so the manager still reports 601: it comes back, 602 not twice.
    CEventManager::FireEvent(EventSender{}, CEvent::UpdateTriggerGift());
    // The event is handled inside FireEvent, so the queue can be read at once. The manager reports
    // 601 and 602; 602 is already queued and skipped, and 601 is appended, giving 602, 601 without
    // a new sort.
    EXPECT_EQ(gift->_triggerGifts, (Ids{602, 601}));
    CloseDialog(UIHallMainTriggerGift::kPopup);
    ASSERT_TRUE(h.RunUntil([&] { return !gift->_isShowing; }, 200));
    EXPECT_EQ(GiftsOpened(), (Ids{601, 602, 601}));

    dialogs->calls.clear();
    CEventManager::FireEvent(EventSender{}, CEvent::UpdateTriggerGift());
    EXPECT_TRUE(gift->_isShowing);
    EXPECT_EQ(gift->_triggerGifts, (Ids{601, 602})) << "idle: the whole queue again, by id";
}

// The pop-up closes itself for a gift that is no longer active; the queue still hands it over.
TEST_F(UIHallMainTriggerQueueTest, AQueuedGiftThatWentInactiveIsStillPassedToThePopUp) {
    gift->OnUIEnable();
    // The queue was filled with 601 and 602 on enabling. Dropping the record of 602 now changes
    // the manager's answer but not the queue, which keeps the ids it took.
    SetGiftRecords({{601, 600}});
    ASSERT_EQ(TriggerGiftMgr::Instance()->GetUnShowGift(false), Ids{601});
    ASSERT_TRUE(h.RunUntil([&] { return GiftsOpened().size() == 2; }, 200));
    EXPECT_EQ(GiftsOpened(), (Ids{601, 602}));
}

TEST_F(UIHallMainTriggerQueueTest, DisablingTheHallInTheOneSecondWaitStopsTheRoutineAndEmptiesTheQueue) {
    gift->OnUIEnable();
    ASSERT_TRUE(h.RunUntil([&] { return GiftsOpened().size() == 1; }, 60));
    // Half a second lands inside the one-second wait, when 601 has opened but has not yet left the
    // queue.
    h.RunFor(0.5);
    gift->OnUIDisable();
    EXPECT_FALSE(gift->_isShowing);
    EXPECT_TRUE(gift->_triggerGifts.empty());
    // Five seconds is well past the rest of that wait. A routine still alive would have opened 602
    // by then, as no pop-up is marked as shown.
    h.RunFor(5);
    EXPECT_EQ(GiftsOpened().size(), 1u);
    CEventManager::FireEvent(EventSender{}, CEvent::UpdateTriggerGift());
    EXPECT_FALSE(gift->_isShowing) << "unsubscribed";
}

// ---- guides

TEST_F(UIHallMainTriggerQueueTest, TheFunctionGuideOpensTheOverlayWithItsFunctionAndIsReportedOneSecondLater) {
    guide->OnUIEnable();
    EXPECT_EQ(guide->_triggerGuide, (Ids{7, 8})) << "by order";
    // Pumped: the run may wait on the local server's replies, which a loaded machine delays in real time.
    ASSERT_TRUE(net.Pump([&] { return Opened("UIGuide").size() == 1; }));
    const DialogContext ctx = *Opened("UIGuide")[0].context;
    // The context carries three different numbers for one guide: guide_id 70 as customContex,
    // function 10074 from its param, and its own id 7 as the single argument.
    EXPECT_EQ(std::any_cast<int32_t>(ctx.customContex), 70);
    EXPECT_EQ(ctx.funcID, 10074);
    ASSERT_EQ(ctx.args.size(), 1u);
    EXPECT_EQ(std::any_cast<int32_t>(ctx.args[0]), 7);
    EXPECT_TRUE(Opened("UIGuide")[0].needwait);
    ShowDialog("UIGuide");
    // The delay is measured on the engine's clock, so real time lost while pumping the server does
    // not count. The small tolerance below absorbs rounding in the summed frame times.
    const double opened = h.GetEngine().GetClock().Time();
    EXPECT_EQ(net.Sent("game.setFeatureNavProgress"), 0u);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.setFeatureNavProgress") == 1; }));
    EXPECT_GE(h.GetEngine().GetClock().Time() - opened, 1.0 - 1e-6);
    // The server gets the guide's id, 7, and not its guide_id, 70.
    EXPECT_EQ(net.Body("game.setFeatureNavProgress"), R"({"id":7})");
    EXPECT_TRUE(GuideSysMgr::Instance()->GetGuideData(7)->IsShowed());

    CloseDialog("UIGuide");
    ASSERT_TRUE(net.Pump([&] { return Opened("UIGuide").size() == 2; }));
    EXPECT_EQ(Opened("UIGuide")[1].context->funcID, -1) << "a level guide names no function";
    ASSERT_TRUE(h.RunUntil([&] { return !guide->_isShowing; }, 200));
}

TEST_F(UIHallMainTriggerQueueTest, AGuideWaitsForTheFirstPurchaseDialogAndAPaymentButOnlyBeforeTheFirstGuide) {
    ShowDialog(UIHallMainTriggerGuide::kFirstPay);
    gates->hallGuide = false;
    guide->OnUIEnable();
    h.RunFor(3);
    EXPECT_TRUE(Opened("UIGuide").empty()) << "the first-purchase dialog exists";
    CloseDialog(UIHallMainTriggerGuide::kFirstPay);
    // No frame runs between closing one obstacle and raising the next, so there is no gap in which
    // the guide could open. Each wait of three seconds thus tests a single obstacle on its own.
    gates->paying = true;
    h.RunFor(3);
    EXPECT_TRUE(Opened("UIGuide").empty()) << "a payment runs";
    gates->paying = false;
    gates->hallGuide = true;
    h.RunFor(3);
    EXPECT_TRUE(Opened("UIGuide").empty()) << "a hall tutorial runs";
    gates->hallGuide = false;
    ASSERT_TRUE(h.RunUntil([&] { return Opened("UIGuide").size() == 1; }, 60));
    // The overlay is not marked as shown in this test, so nothing but the payment could hold back
    // guide 8.
    gates->paying = true;  // started after the first guide
    ASSERT_TRUE(h.RunUntil([&] { return Opened("UIGuide").size() == 2; }, 200))
        << "a payment started after the first guide does not delay the second";
}

TEST_F(UIHallMainTriggerQueueTest, ATriggeredGuideJoinsARunOnceAndStartsARunWhenIdle) {
    guide->OnUIEnable();
    // Guide 7 is in the queue since OnUIEnable, so this call must leave the order and length as
    // they are.
    guide->TriggerGuide(7);
    guide->TriggerGuide(999);  // unknown
    EXPECT_EQ(guide->_triggerGuide, (Ids{7, 8})) << "queued already; the unknown id is dropped";
    ASSERT_TRUE(h.RunUntil([&] { return !guide->_isShowing; }, 300));
    ASSERT_EQ(Opened("UIGuide").size(), 2u);
    // The event gives the guide id first and the guide_id second; the id is what enters the queue.
    // It reaches the component because it is still enabled.
    CEventManager::FireEvent(EventSender{}, CEvent::GuideTriggerEvent(7, 70));
    EXPECT_TRUE(guide->_isShowing);
    EXPECT_EQ(guide->_triggerGuide, Ids{7}) << "idle: queued again, shown before or not";
    ASSERT_TRUE(h.RunUntil([&] { return Opened("UIGuide").size() == 3; }, 60));
}

TEST_F(UIHallMainTriggerQueueTest, DisablingTheHallInTheGuidesOneSecondWaitStopsTheRoutine) {
    guide->OnUIEnable();
    ASSERT_TRUE(h.RunUntil([&] { return Opened("UIGuide").size() == 1; }, 60));
    h.RunFor(0.5);
    guide->OnUIDisable();
    EXPECT_FALSE(guide->_isShowing);
    EXPECT_TRUE(guide->_triggerGuide.empty());
    h.RunFor(3);
    // The mark and the progress request come after the one-second wait, so stopping at half a
    // second leaves guide 7 unshown both locally and on the server.
    EXPECT_FALSE(GuideSysMgr::Instance()->GetGuideData(7)->IsShowed()) << "stopped before the shown mark";
    EXPECT_EQ(net.Sent("game.setFeatureNavProgress"), 0u);
    EXPECT_EQ(Opened("UIGuide").size(), 1u) << "the overlay already opened stays";
}

TEST_F(UIHallMainTriggerQueueTest, AHeroGiftEventJoinsARunningQueueAndRestartsAnIdleOneWithHeroGiftsOnly) {
    gift->OnUIEnable();
    // Gives 603 its first record, which makes it available as a hero gift. The queue changes only
    // with the event fired next.
    SetGiftRecords({{601, 600}, {602, 600}, {603, 600}});
    CEventManager::FireEvent(EventSender{}, CEvent::HeroTriggerGift());
    EXPECT_EQ(gift->_triggerGifts, (Ids{601, 602, 603})) << "showing: the hero gift joins at the end";
    ASSERT_TRUE(h.RunUntil([&] { return !gift->_isShowing; }, 300));
    EXPECT_EQ(GiftsOpened(), (Ids{601, 602, 603}));
    dialogs->calls.clear();
    CEventManager::FireEvent(EventSender{}, CEvent::HeroTriggerGift());
    EXPECT_TRUE(gift->_isShowing);
    // The fake pop-up marks nothing as shown, so 603 is still reported after its opening and
    // returns; 601 and 602 are left out although their records remain.
    EXPECT_EQ(gift->_triggerGifts, Ids{603}) << "idle: the hero gifts only";
    ASSERT_TRUE(h.RunUntil([&] { return GiftsOpened() == Ids{603}; }, 60));
}

// A function guide without parameters names no function instead of reading past its list.
TEST_F(UIHallMainTriggerQueueTest, AFunctionGuideWithoutParametersOpensWithoutAFunction) {
    auto rows = eng::json::ParseRecord<JCGuide>(
        R"({"guide":{"1":{"id":9,"type":1,"param":[],"loop":0,"guide_id":90,"order":1}}})");
    ASSERT_TRUE(rows) << rows.error();
    UseGuides(*rows);
    // The component was not enabled here: a direct call starts a run by itself, without the
    // subscription made by OnUIEnable.
    guide->TriggerGuide(9);
    ASSERT_TRUE(h.RunUntil([&] { return Opened("UIGuide").size() == 1; }, 60));
    EXPECT_EQ(Opened("UIGuide")[0].context->funcID, -1);
}

// The guide manager makes its guides anew at every login; the queue looks its guides up when it uses them.
TEST_F(UIHallMainTriggerQueueTest, GuidesMadeAnewWhileQueuedAreFoundAgainByTheirIds) {
    guide->OnUIEnable();
    ASSERT_EQ(guide->_triggerGuide, (Ids{7, 8}));
    // Replaces the guide objects between queueing and opening. The queue holds plain ids, so the
    // later lookup of 7 finds the new object, and the shown mark checked at the end lands on that
    // one.
    GuideSysMgr::Instance()->InitData(nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return Opened("UIGuide").size() == 1; }, 60));
    EXPECT_EQ(std::any_cast<int32_t>(Opened("UIGuide")[0].context->customContex), 70);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.setFeatureNavProgress") == 1; }));
    EXPECT_TRUE(GuideSysMgr::Instance()->GetGuideData(7)->IsShowed());
}

}  // namespace
}  // namespace wendle::test
