// The item store against the local server: the login's stacks and their look-ups, the item
// pushes, and the four item requests with their locks, replies, pop-ups and events.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "devserver/server/DevServer.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

/// Keeps every reward list the pop-up is asked to show.
class KeptRewards final : public IRewardPresenter {
public:
    // Copies the list, so the checks can run after the caller's vector is gone. Both vectors grow
    // together: the title at an index belongs to the rewards at the same index.
    void Show(const std::vector<JCItemData>& rewards, int32_t titleType) override {
        shown.push_back(rewards);
        titles.push_back(titleType);
    }
    std::vector<std::vector<JCItemData>> shown;  ///< oldest first
    std::vector<int32_t> titles;                 ///< their title types
};

// Rows 100 and 200 share group 5, bagtype 10 and tab 2 and differ in quality, which the sorting
// test needs. Row 300 has its own bagtype and no group, 400 is the hero item without extraData,
// and 500 is the row no stack is ever held of, the sole one in tab 6.
constexpr const char* kRows = R"(
    "100": {"id": 100, "type": 2, "quality": 2, "group": 5, "extraData": {"bagtype": "10", "bagtab": "2"}},
    "200": {"id": 200, "type": 2, "quality": 3, "group": 5, "extraData": {"bagtype": "10", "bagtab": "2"}},
    "300": {"id": 300, "type": 2, "quality": 2, "extraData": {"bagtype": "1", "bagtab": "2"}},
    "400": {"id": 400, "type": 1, "heroId": 9, "quality": 1},
    "500": {"id": 500, "type": 2, "quality": 1, "extraData": {"bagtype": "10", "bagtab": "6"}})";

// Stack 2 comes before stack 1, so the tab order has to sort them; 4 has no row, 5 counts 0.
constexpr const char* kPlayer = R"({"player_id": 10001, "props": {
    "2": {"id": 2, "type": 100, "count": 7},
    "1": {"id": 1, "type": 100, "count": 2},
    "3": {"id": 3, "type": 200, "count": 1},
    "4": {"id": 4, "type": 999, "count": 1},
    "5": {"id": 5, "type": 300, "count": 0}}})";

// Each request takes the next turn of its command, so the tests depend on the order they send in.
// For game.useProp the first and third requests succeed and the second fails with 5;
// game.openGifts succeeds, then fails; the last two commands fail first and succeed on the second
// try.
constexpr const char* kCommands = R"({
    "game.useProp": {"turns": [{"data": {"rewards": [{"type": 21, "id": 0, "number": 10}]}}, {"code": 5},
                               {"data": {"rewards": [{"type": 21, "id": 0, "number": 10}]}}]},
    "game.openGifts": {"turns": [{"data": {"rewards": [{"type": 1, "id": 100, "number": 2},
                                                       {"type": 21, "id": 100, "number": 1},
                                                       {"type": 1, "id": 100, "number": 3}]}}, {"code": 9}]},
    "game.openDailyGift": {"turns": [{"code": 7}, {"data": {"rewards": [{"type": 21, "id": 0, "number": 4}]}}]},
    "game.resourceCover": {"turns": [{"code": 3}, {"code": 0}]}})";

// Brings each test to a logged-in player whose item store is already filled. The tests then act
// through PropMgr or through pushes and pump until the effect shows, because replies and pushes
// arrive over the connection and not within the call.
class PropMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("sendMessage", eng::HostResult::Ok());
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        // The table has to be there before the login: a stack whose type has no row is dropped
        // when it arrives, so a later table would leave the store empty.
        AddPropTable(kRows);
        auto player = eng::json::JsonTree::Parse(kPlayer);
        ASSERT_TRUE(player) << player.error();
        auto scenario = devserver::ParseScenario(std::string(R"({"commands":)") + kCommands + "}");
        ASSERT_TRUE(scenario) << scenario.error();
        // The player is parsed on its own and moved into the scenario, which is built from the
        // commands alone. This has to happen before the scenario itself is moved into the server.
        scenario->player = std::move(*player);
        server = std::make_unique<devserver::DevServer>(std::move(*scenario));
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        (void)SelfPlayerInfo::Instance();  // the dirty pushes come through the player model
        // Plugged in before Login runs so that the item store takes part in it. The subscription
        // is a member and lasts as long as the test.
        login = PropMgr::PlugInto(GameConnector::Instance()->LoginSteps());
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        // The finished login alone is not enough; the tests read the stacks at once, so this also
        // waits until the store holds some. HasInstance is asked first, so the wait does not reach
        // for a store that is not there yet.
        ASSERT_TRUE(Pump([] { return PropMgr::HasInstance() && !PropMgr::Instance()->GetAllPropIds().empty(); }));
    }
    // The wait is bounded, so a condition that never comes true fails the surrounding assertion
    // instead of hanging the test.
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 1200); }
    /// Sends an item push of `data` (the members of the dirty record).
    void PushItems(const char* data) {
        devserver::Step push;
        push.action = devserver::StepAction::Push;
        push.command = "ntf.dirty";
        auto tree = eng::json::JsonTree::Parse(std::string(R"({"data":)") + data + "}");
        ASSERT_TRUE(tree) << tree.error();
        push.data = std::move(*tree);
        // This hands the push to the server and does not wait for the client. The caller has to
        // pump for an effect before checking anything.
        ASSERT_TRUE(server->Push(std::move(push)));
    }
    // A null map and an empty one both give an empty list. A test that has to tell them apart
    // checks the pointer itself, as the empty push does.
    static std::vector<std::pair<int32_t, int32_t>> Pairs(const std::shared_ptr<eng::OrderedMap<int32_t, int32_t>>& m) {
        std::vector<std::pair<int32_t, int32_t>> out;
        if (m) {
            for (const auto& [k, v] : *m) {
                out.emplace_back(k, v);
            }
        }
        return out;
    }

    // Declared first and so destroyed last: the server, the fakes and the login subscription below
    // go away while the engine still stands.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::unique_ptr<devserver::DevServer> server;
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<KeptRewards> rewards = InstallFake<KeptRewards>();
    EchoTexts texts{"T:"};  // every key answers "T:" and the key
    eng::Subscription login;
};

using Ids = std::vector<int64_t>;

TEST_F(PropMgrTest, TheLoginsStacksAnswerTheLookUps) {
    PropMgr& mgr = *PropMgr::Instance();
    // The ids keep the order of the login's record, 2 before 1, and are not sorted. Stack 5 is
    // kept although its count is 0.
    EXPECT_EQ(mgr.GetAllPropIds(), (Ids{2, 1, 3, 5})) << "the stack without a row is not kept";
    EXPECT_EQ(mgr.GetPropData(4), nullptr);
    // The sum over both stacks of type 100: 7 + 2 = 9.
    EXPECT_EQ(mgr.GetPropsCountById(100), 9);
    EXPECT_EQ(mgr.GetPropsCountById(500), 0);
    EXPECT_EQ(mgr.GetPropsDataById(100), (Ids{2, 1}));

    // Type 500 has a row but no stack, so the answer is a made-up item with that row, id 0 and
    // count 0. A type without a row gives null, so callers still have to check.
    const std::shared_ptr<PropData> unheld = mgr.GetPropDataWithDefault(500);
    ASSERT_NE(unheld, nullptr);
    EXPECT_EQ(unheld->Count(), 0);
    EXPECT_EQ(unheld->ID(), 0);
    EXPECT_EQ(unheld->PropID(), 500);
    EXPECT_EQ(mgr.GetPropDataWithDefault(999), nullptr) << "a type without a row";
    EXPECT_EQ(mgr.GetPropDataWithDefault(100), mgr.GetPropData(2)) << "the first owned stack";

    // Stack 3 has quality 3 and leads; 1 and 2 share quality 2 and go by id, against their stored
    // order. Stack 5 is in the same tab but counts 0.
    EXPECT_EQ(mgr.GetPropsWithTabType(2), (Ids{3, 1, 2})) << "quality down, then stack id up; count 0 left out";
    EXPECT_EQ(mgr.GetPropsWithTabType(6), Ids{});
    // Type 100 appears twice, for stacks 2 and 1, and type 200 once for stack 3. Type 500 has the
    // same bagtype but is not owned. In the next check 300 is listed although its stack counts 0:
    // here owning a stack is enough.
    EXPECT_EQ(mgr.GetShowPropConfig(10), (std::vector<int32_t>{100, 100, 200})) << "once per owned stack";
    EXPECT_EQ(mgr.GetShowPropConfig(1), (std::vector<int32_t>{300}));
    // Tabs 2 and 6 come from the rows, 6 even without an owned item. 81 and 88 are in the list
    // although no row names them.
    EXPECT_EQ(mgr.GetTabTypeList(), (std::vector<int32_t>{2, 6, 81, 88}));
    // Type 100 is answered by its first stack, 2, and type 200 by stack 3. Type 300 drops out
    // because stack 5 counts 0, and 500 has no stack.
    EXPECT_EQ(mgr.GetPropWithType(2), (Ids{2, 3})) << "one stack per type with a count";
    // This look-up returns owned stacks, here 2, 1 and 3; the next one returns the type ids of the
    // group's rows, 100 and 200.
    EXPECT_EQ(mgr.GetOwnPropsByGroup(5).size(), 3u);
    EXPECT_EQ(mgr.GetPropsWithGroup(5), (Ids{100, 200}));
    const auto& cached = mgr.GetPropDatasByGroupFromCache(5);
    // Comparing addresses shows that the second call returns the very same list and does not build
    // another.
    EXPECT_EQ(&cached, &mgr.GetPropDatasByGroupFromCache(5));
    // Found through the row's heroId, so it answers although no stack of type 400 is owned.
    ASSERT_NE(mgr.GetHeroPieceByHeroId(9), nullptr);
    EXPECT_EQ(mgr.GetHeroPieceByHeroId(9)->PropID(), 400);
    EXPECT_EQ(mgr.GetHeroPieceByHeroId(8), nullptr);

    CEvent::LogoutEvent logout;
    CEventManager::FireEvent(EventSender(this), logout);
    EXPECT_TRUE(mgr.GetAllPropIds().empty()) << "the log-out forgets the stacks";
    EXPECT_EQ(mgr.GetTabTypeList().size(), 4u) << "and keeps the tabs";
}

TEST_F(PropMgrTest, PushesRemoveThenStoreAndSumTheirCountsPerType) {
    EventTap<CEvent::PropDataRemove, CEvent::PropDataChangeList> tap;
    // Stacks 1 and 2 are owned and 77 is not. Among the updates, 6 is new, 3 goes from 1 to 5, and
    // 7 has a type without a row.
    PushItems(R"({"deleteProps": [1, 2, 77], "updateProps": {
        "6": {"id": 6, "type": 200, "count": 3}, "3": {"id": 3, "type": 200, "count": 5},
        "7": {"id": 7, "type": 999, "count": 1}}})");
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::PropDataChangeList>() == 1; }));
    ASSERT_EQ(tap.Count<CEvent::PropDataRemove>(), 2u) << "one per owned stack removed";
    // The removals are announced in the order of deleteProps, not in the order the stacks are
    // stored, where 2 comes before 1.
    EXPECT_EQ(tap.Of<CEvent::PropDataRemove>()[0].data->ID(), 1);
    const CEvent::PropDataChangeList list = tap.Of<CEvent::PropDataChangeList>()[0];
    // The removed stacks held 2 and 7, yet the type stands with 1: the deletion map does not add
    // up the lost counts.
    EXPECT_EQ(Pairs(list.deleteData), (std::vector<std::pair<int32_t, int32_t>>{{100, 1}}));
    // The new counts of stacks 6 and 3 are added, 3 + 5 = 8. It is not the gain, which would leave
    // out the 1 that stack 3 already had. Type 999 does not appear.
    EXPECT_EQ(Pairs(list.data), (std::vector<std::pair<int32_t, int32_t>>{{200, 8}}));
    PropMgr& mgr = *PropMgr::Instance();
    EXPECT_EQ(mgr.GetPropsCountById(100), 0);
    EXPECT_EQ(mgr.GetPropsCountById(200), 8);
    EXPECT_EQ(mgr.GetPropData(7), nullptr);

    tap.Clear();
    PushItems(R"({"updateProps": {}})");
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::PropDataChangeList>() == 1; }));
    const CEvent::PropDataChangeList empty = tap.Of<CEvent::PropDataChangeList>()[0];
    // A push without changes still fires the event, and listeners get two empty maps instead of
    // null. Pairs would hide that difference, so the pointers are checked directly.
    ASSERT_NE(empty.deleteData, nullptr);
    ASSERT_NE(empty.data, nullptr);
    EXPECT_TRUE(empty.deleteData->empty());
    EXPECT_TRUE(empty.data->empty());
}

TEST_F(PropMgrTest, EachRowOfAKindTakesTheFirstStackOfItsTypeAndEveryChangeCounts) {
    PropMgr& mgr = *PropMgr::Instance();
    uint64_t revision = mgr.Revision();
    // Reports whether the revision moved since the last call and takes the new value as the
    // baseline. Each check therefore covers just the steps since the one before.
    auto changed = [&] {
        const bool moved = mgr.Revision() != revision;
        revision = mgr.Revision();
        return moved;
    };
    EXPECT_EQ(mgr.GetPropWithType(2), (Ids{2, 3}));
    EXPECT_FALSE(changed()) << "a look-up changes nothing";
    // A later stack of type 300 with a count stays hidden behind the first, which has none.
    PushItems(R"({"updateProps": {"8": {"id": 8, "type": 300, "count": 4}}})");
    ASSERT_TRUE(Pump([&] { return mgr.GetPropData(8) != nullptr; }));
    EXPECT_TRUE(changed()) << "a new stack";
    EXPECT_EQ(mgr.GetPropWithType(2), (Ids{2, 3}));
    PushItems(R"({"updateProps": {"5": {"id": 5, "type": 300, "count": 2}}})");
    // The count is polled because stack 5 exists since the login; its mere presence would end the
    // wait before the push arrives.
    ASSERT_TRUE(Pump([&] { return mgr.GetPropData(5)->Count() == 2; }));
    EXPECT_TRUE(changed()) << "a stack takes a record";
    // Stack 5 is the first of type 300 and now has a count, so it stands for the type; stack 8
    // stays hidden behind it.
    EXPECT_EQ(mgr.GetPropWithType(2), (Ids{2, 3, 5}));
    // Id 99 is not owned and is passed over; the removal of 2 still goes through.
    PushItems(R"({"deleteProps": [2, 99]})");
    ASSERT_TRUE(Pump([&] { return mgr.GetPropData(2) == nullptr; }));
    EXPECT_TRUE(changed()) << "a stack removed";
    EXPECT_EQ(mgr.GetPropWithType(2), (Ids{1, 3, 5})) << "the next stack of the type comes first";
    EXPECT_EQ(mgr.GetPropWithType(1), Ids{}) << "no stack of the hero item";
    PushItems(R"({"updateProps": {"9": {"id": 9, "type": 400, "count": 1}}})");
    ASSERT_TRUE(Pump([&] { return mgr.GetPropData(9) != nullptr; }));
    EXPECT_EQ(mgr.GetPropWithType(1), Ids{9});
    EXPECT_TRUE(changed());
    CEvent::LogoutEvent logout;
    CEventManager::FireEvent(EventSender(this), logout);
    EXPECT_TRUE(changed()) << "the log-out";
}

TEST_F(PropMgrTest, UsingAnItemHandsTheReplyToTheCallerFirstAndShowsRewardsOnlyWithoutOne) {
    EventTap<CEvent::UsePropSuccess> tap;
    PropMgr& mgr = *PropMgr::Instance();
    std::vector<int32_t> codes;
    // Expects a message with a reply in it, on failure as well, since the code is read straight
    // from Rsp.
    auto keep = [&](const std::shared_ptr<CSTcpMsg>& msg) { codes.push_back(msg->Rsp->code); };
    mgr.ReqUseProp(100, 1, false, nullptr, keep);
    ASSERT_TRUE(Pump([&] { return codes.size() == 1; }));
    // The callback gets the reply before the event is fired, so the event needs a wait of its own.
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1; }));
    EXPECT_TRUE(rewards->shown.empty()) << "the caller shows its own rewards";

    mgr.ReqUseProp(100, 1, false, nullptr, keep);
    ASSERT_TRUE(Pump([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes[1], 5) << "a failed reply reaches the caller too";
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_5");
    // Still the one event of the first use: a failed reply fires none.
    EXPECT_EQ(tap.Size(), 1u);

    // Without a callback the store itself has to show the rewards. The third turn succeeds, so the
    // pop-up gets its single list here.
    mgr.ReqUseProp(100, 1, true, nullptr, nullptr);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 2; }));
    ASSERT_EQ(rewards->shown.size(), 1u);
    EXPECT_EQ(rewards->shown[0][0].number, 10);
    EXPECT_EQ(codes.size(), 2u) << "the empty callback replaced the caller's";
    EXPECT_EQ(server->FramesOf(devserver::Direction::In, "game.useProp").size(), 3u);
    // One lock for each of the three requests, named after the command, and one removal for each,
    // the failed request included. A lock left behind by the failure would show as a missing
    // removal.
    ASSERT_EQ(locks->added.size(), 3u);
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{"game.useProp", 5}));
    EXPECT_EQ(locks->removed, (std::vector<std::string>(3, "game.useProp")));
}

TEST_F(PropMgrTest, OpenedGiftsShowTheirRewardsMergedByKindAndId) {
    EventTap<CEvent::OpenGifts> tap;
    PropMgr& mgr = *PropMgr::Instance();
    mgr.ReqOpenGift(std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{3}));
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1; }));
    ASSERT_EQ(rewards->shown.size(), 1u);
    const std::vector<JCItemData>& shown = rewards->shown[0];
    // The reply lists three rewards. The two of type 1 and id 100 become one, 2 + 3 = 5; type 21
    // has the same id but stays separate, so type and id together form the key.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ((std::pair{shown[0].type, shown[0].number}), (std::pair<int32_t, int64_t>{1, 5}));
    EXPECT_EQ((std::pair{shown[1].type, shown[1].number}), (std::pair<int32_t, int64_t>{21, 1}))
        << "a resource sharing the item's id stays apart";
    ASSERT_NE(tap.Of<CEvent::OpenGifts>()[0].rewards, nullptr);
    EXPECT_EQ(tap.Of<CEvent::OpenGifts>()[0].rewards->size(), 3u) << "the event carries the reply's own list";

    // A null list is still sent and takes the second turn, which fails with 9. That reply fires no
    // event, so the wait watches the lock's removal instead.
    mgr.ReqOpenGift(nullptr);
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 2; }));
    EXPECT_EQ(rewards->shown.size(), 1u) << "a failed opening shows nothing";
    EXPECT_EQ(tap.Size(), 1u);
}

TEST_F(PropMgrTest, DailyGiftsAndResourceCardsFireOnSuccessOnly) {
    EventTap<CEvent::OpenDailyGifts, CEvent::UseResCardSuccess> tap;
    PropMgr& mgr = *PropMgr::Instance();
    mgr.ReqOpenDailyGift(3);
    mgr.ReqUseResCard(3);
    // Both first turns fail and fire nothing to wait for; two removed locks show that both replies
    // were handled. Only then does the zero event count mean anything.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 2; }));
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_7") << "the daily gift's failure is shown";
    mgr.ReqOpenDailyGift(3);
    mgr.ReqUseResCard(3);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 2; }));
    EXPECT_EQ(tap.Count<CEvent::OpenDailyGifts>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::UseResCardSuccess>(), 1u);
    // Two requests in each of two rounds: the lock is taken off after failures and successes
    // alike.
    EXPECT_EQ(locks->removed.size(), 4u);
}

}  // namespace
}  // namespace wendle::test
