// The collect-symbol manager against the local server: the badge, the draw window and the display tail, the counts
// read from the variables, the variable pushes, the four requests' locks and replies, the draw pop-up and the
// short symbol list.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/CollectSymbolMgr.h"
#include "app/ports/CollectSymbolMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/ConfigHelper.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupReward.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Mgr = CollectSymbolMgr;
using Tap = EventTap<CEvent::SendSymbolFinish, CEvent::GetSymbolFinish, CEvent::SymbolMemberDataGot,
                     CEvent::SymbolCntChangeFinish>;

// 2026-01-05 in the pinned zone (UTC+8): local midnight, and the local time of day as server seconds.
constexpr int64_t kMidnight = 1767542400;
// Seconds are added to local midnight, so At(16, 0, 0) is 1767542400 + 57600 = 1767600000. Nothing
// checks the ranges: an hour of 24 lands on the next day.
constexpr int64_t At(int h, int m, int s) { return kMidnight + h * 3600 + m * 60 + s; }

// The ids must match both the list in kNormal and the `type` that Own gives its stacks, or the
// manager would count symbols that have no prop row.
constexpr const char* kProps = R"({"prop":{"32210":{"id":32210},"32211":{"id":32211},"32212":{"id":32212},)"
                               R"("32213":{"id":32213}}})";
// The give limit is a pair: entry 0 (5) is read as the send limit and entry 1 (3) as the limit on
// receipts. The drop limit of 10 is what BattleGotRemainCnt counts down from.
constexpr const char* kNormal =
    R"({"normal":{"newYearCharacterPropIds":[32210,32211,32212,32213],"newYearCharacterGiveLimit":[5,3],)"
    R"("newYearCharacterPVPDropDailyLimit":10}})";

// The shared starting point is a logged-in player who owns 2, 1, 1, 1 of the four symbols, with
// gifts waiting from the server's data and the clock inside the draw window. A test changes what
// it needs through SetVar, ClearReceives and Own, which write the player's state directly or
// through the event bus, without a request.
class CollectSymbolMgrTest : public PopupTest {
protected:
    // The order matters. The tables are registered before the login, PropMgr exists before the
    // first Own, and the clock is set last, so whatever time the login left is overwritten.
    void SetUp() override {
        ActivityMgr::InstallPort();
        Mgr::InstallPort();
        ASSERT_TRUE(Registered<JCProp>(kProps));
        ASSERT_TRUE(Registered<JCNormal>(normal_));
        ASSERT_TRUE(net.Start("collect-symbol.json"));
        ASSERT_TRUE(net.LogIn());
        (void)PropMgr::Instance();  // made on first use: it must hear the pushes
        // This goes out as an event, so it has to come after PropMgr is created on the line above;
        // an event fired with no listener would leave the counts unset.
        Own({2, 1, 1, 1});
        ActivityMgr::Instance()->ReqActivityConfig(false);
        // The config arrives with a later reply. Waiting here, and failing if it never comes, lets
        // the tests dereference GetConfigFromId.
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromId(Mgr::kActivityId) != nullptr; }));
        Utility::SetServerTime(At(16, 0, 0));
    }
    // The ports are global, so both are cleared here; otherwise the next test in the process would
    // start with this test's managers still installed.
    void TearDown() override {
        CollectSymbolMgrPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    // Returns the live record by reference, so what the helpers write here is what the manager
    // reads on its next call.
    static PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }
    /// Sets (or with `value` < -100 removes) a variable: its value, its `values` and its `i64Values`.
    static void SetVar(const std::string& key, int32_t value, std::vector<std::pair<int32_t, int32_t>> values = {},
                       std::vector<int64_t> ids = {}) {
        // A fresh record replaces whatever the key held, so parts that are not passed are gone
        // afterwards. The key is present after every call, whatever `value` is; tests that need it
        // absent call Remove on time_vars.
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        // With no pairs the pointer stays null, which is not the same as an empty map. The same
        // holds for `i64Values` below.
        if (!values.empty()) {
            var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
            for (const auto& [k, v] : values) {
                var->values->InsertOrAssign(k, v);
            }
        }
        if (!ids.empty()) {
            var->i64Values = std::make_shared<std::vector<int64_t>>(std::move(ids));
        }
        Player().PlayerData->time_vars.InsertOrAssign(key, std::move(var));
    }
    // Drops the gifts that came with the login, for the four ids 32210 to 32213 inclusive.
    // Removing an absent key is expected here, since not every symbol has a variable at login.
    static void ClearReceives() {
        for (int32_t id = 32210; id <= 32213; ++id) {
            Player().PlayerData->time_vars.Remove(Mgr::kReceivePrefix + std::to_string(id));
        }
    }
    /// The owned count of each symbol, as a props push sets them.
    static void Own(std::initializer_list<int32_t> counts) {
        // Own({2, 1, 1, 0}) pushes stacks 901 to 904 of types 32210 to 32213. A zero count is sent
        // as an entry with count 0, not left out, so it overwrites an earlier count for the same
        // stack.
        auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
        int32_t i = 0;
        for (int32_t c : counts) {
            auto p = std::make_shared<CJsonProps>();
            p->id = 901 + i;
            p->base_id = 10001;
            p->type = 32210 + i;
            p->count = c;
            // Read before the call because the order in which arguments are evaluated is
            // unspecified: `p` may already be moved from when p->id would be read.
            const int64_t stack = p->id;
            props->InsertOrAssign(stack, std::move(p));
            ++i;
        }
        CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, nullptr));
    }
    // Reads the stored count and computes nothing, so a test can tell a badge that was written
    // from one that was left alone.
    static int32_t Badge() { return RedDotMgr::Instance()->GetCountFromType(Mgr::kRedDotFunc, "new_year_20301"); }
    // For replies that fire no event and so give the tap nothing to wait for. It returns true once
    // the connection no longer waits on `command`, so the callers wrap it in ASSERT_TRUE.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    std::string normal_ = kNormal;  ///< the constants table (set before SetUp)
    // Both the draw window and kMidnight are in local time, so the zone is pinned; on a machine in
    // another zone 16:00 would fall elsewhere in the day.
    eng::test::ScopedTimeZone tz{"CST-8"};
    // `h` belongs to the base fixture, which is built before this member and destroyed after it.
    LocalServerLogin net{h};
};

/// The constants list three symbol ids.
class CollectSymbolShortListTest : public CollectSymbolMgrTest {
protected:
    // The assignment runs after the base class has set normal_ to kNormal and before SetUp
    // registers it, which is why a constructor is enough here.
    CollectSymbolShortListTest() {
        normal_ = R"({"normal":{"newYearCharacterPropIds":[32210,32211,32212],"newYearCharacterGiveLimit":[5,3]}})";
    }
};

/// The constants list no symbol ids.
class CollectSymbolNoListTest : public CollectSymbolMgrTest {
protected:
    // The key is missing altogether, not an empty list, while the limits stay in place.
    CollectSymbolNoListTest() { normal_ = R"({"normal":{"newYearCharacterGiveLimit":[5,3]}})"; }
};

// The badge is a sum of two yes-or-no conditions, not a count of gifts or draws: one for gifts
// that can be received, one for holding at least one of each symbol inside the window.
TEST_F(CollectSymbolMgrTest, TheBadgeCountsTheReceiveAndTheDrawConditions) {
    const struct {
        const char* what;
        std::initializer_list<int32_t> owned;
        bool gifts;
        int32_t badge;
    } cases[] = {
        {"both", {2, 1, 1, 1}, true, 2},
        {"draw only", {2, 1, 1, 1}, false, 1},
        {"receive only, 3 of 4 symbols", {2, 1, 1, 0}, true, 1},
        {"neither", {2, 1, 1, 0}, false, 0},
    };
    // Each case sets the owned counts and the gifts from scratch, so no case depends on the one
    // before. For "both", 2, 1, 1, 1 gives 1 for the draw and the gift of 7001 gives 1 more, so 2.
    // With the fourth count at 0 the draw part falls away and 1 is left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.owned);
        ClearReceives();
        if (c.gifts) {
            SetVar("new_year_character_receive_32211", 1, {}, {7001});
        }
        Mgr::Instance()->UpdateRedDotCnt();
        EXPECT_EQ(Badge(), c.badge);
        // The new-year pass reaches the same count through the port.
        RedDotMgr::Instance()->UpdateRedDotInfo(Mgr::kRedDotFunc, "new_year_20301", -1);
        // The badge was just set to -1, a value that no case expects, so a match below proves that
        // this call wrote it.
        CollectSymbolMgrPort::Current()->UpdateRedDotCnt();
        EXPECT_EQ(Badge(), c.badge);
    }
}

TEST_F(CollectSymbolMgrTest, TheDrawWindowIncludesBothEndsOfTheLocalDay) {
    // One of each symbol keeps the other draw condition true, so the time alone decides the
    // result.
    Own({1, 1, 1, 1});
    const struct {
        int64_t now;
        bool open;
    } cases[] = {
        {At(10, 0, 0), true}, {At(20, 0, 0), true}, {At(9, 59, 59), false}, {At(20, 0, 1), false}, {At(15, 0, 0), true},
    };
    // The ends are tested to the second: 10:00:00 and 20:00:00 are open, 09:59:59 and 20:00:01 are
    // closed. On a failure the message gives the seconds since midnight, 35999 for 09:59:59.
    for (const auto& c : cases) {
        Utility::SetServerTime(c.now);
        EXPECT_EQ(Mgr::Instance()->CheckRewardRedDot(), c.open) << c.now - kMidnight;
    }
}

// The activity has two ends: the end of play and the end of display. ActivityMgr counts the time
// between them as open, while this manager must not.
TEST_F(CollectSymbolMgrTest, DuringTheDisplayTailTheEventIsClosedAndNoDrawIsPossible) {
    Own({1, 1, 1, 1});
    EXPECT_TRUE(Mgr::Instance()->IsActivityOpen());
    EXPECT_TRUE(CollectSymbolMgrPort::Current()->IsActivityOpen());
    // The config runs 10000 minutes from 1767500000, then shows for 1440 more; the tail's 15:00 local.
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromId(Mgr::kActivityId);
    // The duration is in minutes and is widened before it is added: 1767500000 + 60 * 10000 =
    // 1768100000. An hour later is 1768103600, which is 11:53:20 local and inside the draw window,
    // so it is the tail and not the hour that rules the draw out.
    const int64_t end = config->startTime + 60 * int64_t{config->durationTime};
    Utility::SetServerTime(end + 3600);
    // These two checks prove that the clock is in the tail. Without them the false results below
    // could just as well come from an activity that is over.
    ASSERT_TRUE(ActivityMgr::Instance()->IsActivityOpen(Mgr::kActivityId));
    ASSERT_TRUE(ActivityMgr::Instance()->IsShowTime(Mgr::kActivityId));
    EXPECT_FALSE(Mgr::Instance()->IsActivityOpen());
    EXPECT_FALSE(CollectSymbolMgrPort::Current()->IsActivityOpen());
    EXPECT_FALSE(Mgr::Instance()->CheckRewardRedDot());
}

TEST_F(CollectSymbolMgrTest, TheCountsComeFromTheVariablesAndTheConstants) {
    Mgr* m = Mgr::Instance();
    // Both counts sit in the one variable kLimitVar: key 0 holds the sent count and key 1 the
    // received count. The values 1 and 2 come from the player record of the login.
    EXPECT_EQ(m->SendCnt(), 1);
    EXPECT_EQ(m->GotCnt(), 2);
    EXPECT_EQ(m->SendCntLimit(), 5);
    EXPECT_EQ(m->GotCntLimit(), 3);
    EXPECT_EQ(m->GetSymbolCnt(), (std::vector<int32_t>{2, 1, 1, 1}));
    // The argument is a position in the symbol id list, not an id: 0 stands for 32210. Position 4
    // is past the end of the four and reads 0, just like a symbol without a variable.
    EXPECT_EQ(m->CanReceiveSymbolCnt(0), 2);
    EXPECT_EQ(m->CanReceiveSymbolCnt(1), 0) << "no variable";
    EXPECT_EQ(m->CanReceiveSymbolCnt(4), 0) << "no such symbol";
    EXPECT_EQ(m->CanReceiveSymbolPlayIdList(0), (std::vector<int64_t>{7001, 7002}));

    // Receipts at the limit: no receive badge while gifts wait.
    EXPECT_TRUE(m->CheckReceiveRedDot());
    // Received 3 against a limit of 3: the limit is reached at equality, and the badge goes out
    // although the gifts are still there.
    SetVar(Mgr::kLimitVar, 0, {{0, 1}, {1, 3}});
    EXPECT_FALSE(m->CheckReceiveRedDot());
    // The new record has no key 1, so the count drops from 3 to 0 instead of keeping the last
    // value read.
    SetVar(Mgr::kLimitVar, 0, {{0, 1}});
    EXPECT_EQ(m->GotCnt(), 0) << "a missing key reads 0";

    // The senders of the four symbols, each once at its first appearance.
    SetVar("new_year_character_receive_32210", 3, {}, {7, 8, 7});
    SetVar("new_year_character_receive_32211", 2, {}, {9, 7});
    // This variable exists but has no `i64Values`; the walk must pass over it and go on to the
    // fourth symbol.
    SetVar("new_year_character_receive_32212", 0);
    SetVar("new_year_character_receive_32213", 2, {}, {8, 10});
    // The walk goes symbol by symbol: 7 and 8 from the first, 9 from the second (7 is known),
    // nothing from the third, 10 from the fourth (8 is known). The result keeps this order and is
    // not sorted by id.
    EXPECT_EQ(m->AllReceiveSymbolPlayerIdList(), (std::vector<int64_t>{7, 8, 9, 10}));

    // The battle drops left: never negative, a negative drop counts as none.
    const struct {
        int32_t dropped;
        int32_t left;
    } drops[] = {{12, 0}, {-3, 10}, {4, 6}};
    // With a limit of 10, 12 dropped would leave -2 and is held at 0, -3 would leave 13 and is
    // read as no drop, and 4 leaves 6.
    for (const auto& d : drops) {
        SetVar("pvp_g_daily_drop_20301", d.dropped);
        EXPECT_EQ(m->BattleGotRemainCnt(), d.left) << d.dropped;
    }
    Player().PlayerData->time_vars.Remove("pvp_g_daily_drop_20301");
    // An absent variable means that nothing has dropped yet, so the full limit is left.
    EXPECT_EQ(m->BattleGotRemainCnt(), 10);
}

TEST_F(CollectSymbolMgrTest, APushOfTwoReceiveKeysFiresOnceAndWritesTheBadgeOnce) {
    Own({1, 1, 1, 1});
    Mgr* m = Mgr::Instance();
    // Starts the badge from 0, so the 2 below has to come from the push.
    RedDotMgr::Instance()->UpdateRedDotInfo(Mgr::kRedDotFunc, "new_year_20301", 0);
    Tap tap;
    auto update = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    update->InsertOrAssign(Mgr::kLimitVar, std::make_shared<CJsonVar>());
    update->InsertOrAssign("new_year_character_receive_32210", std::make_shared<CJsonVar>());
    update->InsertOrAssign("new_year_character_receive_32211", std::make_shared<CJsonVar>());
    // Two of the three keys are receive keys, yet one event is raised for the whole push. The
    // pushed records are blank and the test does not store them; the badge of 2 comes from the
    // gifts and symbols already in the player's record.
    m->OnSymbolReceivedInfoCome(update);
    EXPECT_EQ(tap.Names(), (Names{"SymbolCntChangeFinish"}));
    EXPECT_EQ(Badge(), 2);

    // The limit alone, a null push and a push through the bus.
    auto limit = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    limit->InsertOrAssign(Mgr::kLimitVar, std::make_shared<CJsonVar>());
    // A push that holds no receive key raises no event, and a null map is accepted and ignored, so
    // the tap stays at 1.
    m->OnSymbolReceivedInfoCome(limit);
    m->OnSymbolReceivedInfoCome(nullptr);
    EXPECT_EQ(tap.Size(), 1u);
    // The same map again, this time through the event that the manager listens to instead of a
    // direct call; one more event shows that it is subscribed.
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(update));
    EXPECT_EQ(tap.Size(), 2u);
}

// The first round checks the good replies in full; the second sends the same three commands again
// and gets replies that must change nothing except the locks.
TEST_F(CollectSymbolMgrTest, EveryRequestLocksUnderItsCommandAndItsReplyFreesIt) {
    Mgr* m = Mgr::Instance();
    const struct {
        const char* command;
        std::function<void()> send;
        const char* body;
        std::vector<std::string> events;
    } cases[] = {
        {"game.characterGive",
         [m] { m->ReqSendSymbol(32211, 7002); },
         R"({"gift_id":32211,"target_id":7002})",
         {"SendSymbolFinish", "SymbolCntChangeFinish"}},
        // The push of the waiting gifts comes first and fires on its own.
        {"game.characterReceive",
         [m] { m->ReqGetSymbol(32210); },
         R"({"gift_id":32210})",
         {"SymbolCntChangeFinish", "GetSymbolFinish", "SymbolCntChangeFinish"}},
        {"game.characterMembers",
         [m] {
             m->ReqSymbolMember({7001, 7002});
         },
         R"({"ids":[7001,7002]})",
         {"SymbolMemberDataGot"}},
    };
    // The lock must be there as soon as the request is sent, before any reply. The pump waits for
    // the expected number of events, and the names are compared afterwards, so a wrong order fails
    // as clearly as a wrong event.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Tap tap;
        c.send();
        EXPECT_TRUE(UIScreenLock::IsLocked());
        ASSERT_TRUE(net.Pump([&] { return tap.Size() == c.events.size(); }));
        EXPECT_FALSE(UIScreenLock::IsLocked());
        EXPECT_EQ(tap.Names(), c.events);
        // Stops the test unless exactly one message went out, so the body read next is the body of
        // this request.
        ASSERT_EQ(net.Sent(c.command), 1u);
        EXPECT_NE(net.Body(c.command).find(c.body), std::string::npos) << net.Body(c.command);
    }
    // The list holds what the reply brought, 3 members, although the request named two ids. The
    // assertion also guards the index [1] on the next line.
    ASSERT_EQ(m->ReceivedPlayerList().size(), 3u);
    EXPECT_EQ(m->ReceivedPlayerList()[1]->name, "Birch");
    EXPECT_EQ(m->GotCnt(), 3) << "the receive push was applied";

    // The second turns: a code-0 members reply without data keeps the list; code 1234 on give and receive fires
    // nothing. Every one frees its lock.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // A new tap and a new log capture, so that nothing from the first round is counted in the
    // second.
    Tap tap;
    // Three different commands are now in flight at once. The screen may be free only when each of
    // them has been answered.
    m->ReqSymbolMember({7001});
    m->ReqSendSymbol(32210, 7001);
    m->ReqGetSymbol(32210);
    // None of these replies raises an event, so the end is read from the connection, one command
    // after the other.
    ASSERT_TRUE(Settled("game.characterMembers"));
    ASSERT_TRUE(Settled("game.characterGive"));
    ASSERT_TRUE(Settled("game.characterReceive"));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(m->ReceivedPlayerList().size(), 3u);
    // A log line adds at most 1, whichever of the three texts it holds, and none of the texts is
    // part of another. One line for each failed request makes 3.
    size_t failures = 0;
    for (const auto& [type, text] : log.Messages()) {
        failures += text.find("get symbol member failed") != std::string::npos ||
                    text.find("send symbol failed") != std::string::npos ||
                    text.find("get symbol failed") != std::string::npos;
    }
    EXPECT_EQ(failures, 3u);
}

// A refused request must neither add a lock that no reply will free nor take away the lock of the
// request still in flight.
TEST_F(CollectSymbolMgrTest, ASecondSendRefusedWhileTheFirstWaitsLeavesTheFirstsLockUntilItsReply) {
    Mgr* m = Mgr::Instance();
    Tap tap;
    m->ReqSendSymbol(32211, 7002);
    ASSERT_TRUE(UIScreenLock::IsLocked());
    m->ReqSendSymbol(32212, 7001);  // the confirm again while the first waits: the connection refuses it
    EXPECT_TRUE(UIScreenLock::IsLocked()) << "the first send still waits under its lock";
    const TcpNetwork& wire = GameConnector::Instance()->Network();
    bool unlockedWhileWaiting = false;
    // The condition runs on each pass of the pump, so it also samples the lock along the way. The
    // flag stays true once set, which catches an unlock that is undone before the two events
    // arrive.
    ASSERT_TRUE(net.Pump([&] {
        unlockedWhileWaiting =
            unlockedWhileWaiting || (wire.IsWaittingMsg("game.characterGive") && !UIScreenLock::IsLocked());
        return tap.Size() == 2;
    }));
    EXPECT_FALSE(unlockedWhileWaiting);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"SendSymbolFinish", "SymbolCntChangeFinish"}));
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the first reply frees it";
    // One message in total: the second send was stopped on this side and never reached the server.
    EXPECT_EQ(net.Sent("game.characterGive"), 1u);
}

// Four draws in a row, each with a different reply: a reward, an empty reward list, an error code,
// and success without data. The server's replies come in sequence, so the order of the requests
// must not change.
TEST_F(CollectSymbolMgrTest, TheDrawShowsItsAgainRowWhileAnotherDrawIsPossibleThenTheEmptyTheFailedAndTheBare) {
    Own({3, 2, 2, 2});
    Mgr* m = Mgr::Instance();
    Tap tap;
    m->ReqSymbolLottery();
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    // The props push came before the reply: one of each is left, so another draw is possible.
    const UIPopupRewardData* shown = UIPopupReward::ShownData();
    // Stops the test when no pop-up was shown, since the lines after it dereference the data.
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->rewards.size(), 1u);
    EXPECT_EQ(shown->rewards[0].number, 88);
    EXPECT_EQ(shown->bgType, EUIPopupRewardBgType::Blue);
    ASSERT_NE(shown->rewardAgain, nullptr);
    EXPECT_EQ(shown->rewardAgain->btnName, "T:txt_open_again");
    ASSERT_EQ(shown->rewardAgain->costDisplay.size(), 4u);
    // The cost has one row for each symbol, in the order of the id list, each asking for one
    // piece.
    for (int32_t i = 0; i < 4; ++i) {
        const JCItemData& cost = shown->rewardAgain->costDisplay[static_cast<size_t>(i)];
        EXPECT_EQ(cost.type, 1);
        EXPECT_EQ(cost.id, 32210 + i);
        EXPECT_EQ(cost.number, 1);
    }
    // One for the waiting gifts and one for the draw that is still possible.
    EXPECT_EQ(Badge(), 2) << "the badge follows the reply";

    // "Again" sends the next draw, whose reward list is empty: no pop-up, but the event and the badge.
    RedDotMgr::Instance()->UpdateRedDotInfo(Mgr::kRedDotFunc, "new_year_20301", -1);
    // Kept to compare addresses: if the pointer is the same after the reply, no new pop-up data
    // has been set.
    const UIPopupRewardData* before = UIPopupReward::ShownData();
    // Runs the callback of the pop-up's button instead of calling the manager, so the link from
    // the button to the request is tested too.
    shown->rewardAgain->rewardCall();
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 2; }));
    EXPECT_EQ(net.Sent("game.characterLottery"), 2u);
    EXPECT_EQ(UIPopupReward::ShownData(), before) << "nothing new shown";
    EXPECT_EQ(Badge(), 2);

    // Code 1234, then code 0 without data: the failure line and nothing else.
    ASSERT_TRUE(SetDebugSwitch(true));
    // Both kinds of failure must look the same from outside. The log capture is made anew in each
    // turn so that the count of 1 is per request, and the tap stays at the 2 events of the good
    // draws.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        eng::test::LogCapture log;
        RedDotMgr::Instance()->UpdateRedDotInfo(Mgr::kRedDotFunc, "new_year_20301", -1);
        m->ReqSymbolLottery();
        ASSERT_TRUE(Settled("game.characterLottery"));
        EXPECT_FALSE(UIScreenLock::IsLocked());
        EXPECT_EQ(tap.Size(), 2u);
        // The -1 set before the request is still there, so a failed draw does not refresh the
        // badge.
        EXPECT_EQ(Badge(), -1) << "no badge write";
        size_t lines = 0;
        for (const auto& [type, text] : log.Messages()) {
            lines += text.find("get symbol lottery failed") != std::string::npos;
        }
        EXPECT_EQ(lines, 1u);
    }
}

// The symbols would allow another draw here, so the closed window is the one thing that takes the
// button away.
TEST_F(CollectSymbolMgrTest, ADrawAfterWhichNoSecondDrawIsPossibleShowsThePlainPopup) {
    Own({3, 2, 2, 2});
    // The reply comes after the window's end: no second draw now.
    Utility::SetServerTime(At(21, 0, 0));
    Tap tap;
    // The request goes out at 21:00, outside the window, and its reply is handled as usual: the
    // window decides the badge and the "again" row, not the sending.
    Mgr::Instance()->ReqSymbolLottery();
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    const UIPopupRewardData* shown = UIPopupReward::ShownData();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rewardAgain, nullptr);
    // The gifts still count 1, while the draw part is 0 after 20:00.
    EXPECT_EQ(Badge(), 1) << "only the waiting gifts";
}

// The player owns all four symbols, but the constants name three. A draw needs four ids, so the
// missing one must refuse it and must not be read past the end of the list.
TEST_F(CollectSymbolShortListTest, FewerThanFourSymbolIdsMakeNoDrawAndTheUnionWalksTheIdsThatExist) {
    Own({1, 1, 1, 1});
    eng::test::LogCapture log;
    Mgr* m = Mgr::Instance();
    EXPECT_FALSE(m->CheckRewardRedDot());
    EXPECT_EQ(m->AllReceiveSymbolPlayerIdList(), (std::vector<int64_t>{7001, 7002, 7003}));
    EXPECT_EQ(m->GetSymbolCnt().size(), 3u);
    // Three calls have met the short list by now and one warning is logged, so it is not repeated
    // on each read.
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u) << "said once";
}

TEST_F(CollectSymbolNoListTest, TheSymbolListIsReadAgainWhileTheConstantsListNone) {
    EXPECT_TRUE(Mgr::Instance()->SymbolIdList().empty());
    // The table lists the ids once it is read again (here: the loaded one changes under the manager).
    ConfigHelper::CfgNormalData()->newYearCharacterPropIds = {32210, 32211, 32212, 32213};
    // An empty list is not kept as the answer: the second call goes back to the table and finds
    // the four ids.
    EXPECT_EQ(Mgr::Instance()->SymbolIdList().size(), 4u);
}

TEST_F(CollectSymbolMgrTest, TheMembersRequestAsksForAtMostTheCapOfIds) {
    // The cap is a setting and not a constant, which lets four ids be enough to pass it.
    CollectSymbolSettings::Current().maxMemberIds = 2;
    eng::test::LogCapture log;
    Tap tap;
    Mgr::Instance()->ReqSymbolMember({1, 2, 3, 4});
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    // The first two ids are kept in the order given; 3 and 4 are dropped, and the warning is
    // logged once for the request, not once for each id.
    EXPECT_NE(net.Body("game.characterMembers").find(R"({"ids":[1,2]})"), std::string::npos)
        << net.Body("game.characterMembers");
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
}

}  // namespace
}  // namespace wendle::test
