// The activity configs against the local server: the reply road with its refusals and repeats, the
// open rule, the preview and the display tail at their edges, the conditions, and the look-ups the
// hall, the tasks and the world-map season make through the port.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingMgr.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int64_t kNow = 1767600000;  // the scenario's clock
constexpr const char* kCommand = "game.getActivityConfig";

// Start is in seconds, while duration and delayEnd are in minutes: a duration of 10 keeps a config
// active for 600 s. A timeType of 0 means no time limit, so the start no longer matters for being
// open. The kind is stored as text although the look-ups take a number.
JCActivityData Config(int32_t id, int32_t timeType, int64_t start, int32_t duration, int32_t delayEnd, const char* kind,
                      std::vector<int32_t> function = {}) {
    JCActivityData c;
    c.id = id;
    c.timeType = timeType;
    c.startTime = start;
    c.durationTime = duration;
    c.delayEndTime = delayEnd;
    c.function = std::move(function);
    c.extraData = std::make_shared<JCActivityDataEx>();
    c.extraData->type = kind;
    return c;
}

// Keeps the order of the list, so comparisons also check the order in which the manager returned
// the configs.
std::vector<int64_t> Ids(const std::vector<const JCActivityData*>& configs) {
    std::vector<int64_t> ids;
    for (const JCActivityData* c : configs) {
        ids.push_back(c->id);
    }
    return ids;
}

// Two roads lead into the manager. The reply tests send real requests to the local server, whose
// scenario answers them by their turn, and watch the events through `tap`. The others hand configs
// straight to InitConfigFromServer and move the server clock. If a step of SetUp fails, gtest
// skips the test body, so `mgr` is not used while null.
class ActivityMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActivityMgr::InstallPort();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(net.Start("activities.json"));
        net.Plug<BuildingMgr>();
        ASSERT_TRUE(net.LogIn());
        // Set after the login, so that kNow is the last time written before a test begins.
        Utility::SetServerTime(kNow);
        mgr = ActivityMgr::Instance();
    }
    void TearDown() override { ActivityMgrPort::Install(nullptr); }

    std::vector<int64_t> Stored() const {
        std::vector<int64_t> ids;
        for (const auto& [id, c] : mgr->ServerActivity()) {
            ids.push_back(id);
        }
        return ids;
    }
    /// Asks once and waits, bounded, until the server had `sent` requests and none waits.
    void AskAndSettle(bool openDialog, size_t sent) {
        // `sent` is the total of such requests so far, not an increase. Passing the old total with
        // a new ask states that the ask was dropped.
        mgr->ReqActivityConfig(openDialog);
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        // The count alone would be reached as soon as the request left, before its answer. A
        // failed ASSERT here returns from this helper only, and the calling test runs on.
        ASSERT_TRUE(net.Pump([&] { return net.Sent(kCommand) == sent && !wire.IsWaittingMsg(kCommand); }));
    }

    eng::test::EngineHarness h;
    // Built from `h`, so it must stay declared after it.
    LocalServerLogin net{h};
    EventTap<CEvent::ActiveCenter, CEvent::ActiveCenterFail> tap;
    ActivityMgr* mgr = nullptr;
};

TEST_F(ActivityMgrTest, RepliesReplaceTheStoreInListOrderAndRefusalsKeepIt) {
    // A second ask while the first waits is dropped, but its flag is what the reply reports.
    mgr->ReqActivityConfig(false);
    // Two asks, false then true, leave one request on the wire, and its reply carries the later
    // flag, true.
    AskAndSettle(true, 1);
    EXPECT_EQ(Stored(), (std::vector<int64_t>{11, 12, 13}));
    ASSERT_EQ(tap.Names(), (std::vector<std::string>{"ActiveCenter"}));
    EXPECT_TRUE(tap.Of<CEvent::ActiveCenter>()[0].openDialog);

    // A repeated id stops the rebuild there: what came before stays, and no event says it arrived.
    AskAndSettle(false, 2);
    // The second reply has already removed 11, 12 and 13: the old store is emptied before the
    // repeated id is met, not restored afterwards.
    EXPECT_EQ(Stored(), (std::vector<int64_t>{21}));
    EXPECT_EQ(tap.All().size(), 1u);

    // A reply without a config list changes nothing and says nothing.
    AskAndSettle(false, 3);
    EXPECT_EQ(Stored(), (std::vector<int64_t>{21}));
    EXPECT_EQ(tap.All().size(), 1u);

    // A refusal, then a lost reply: both fail with the flag of their ask, and the store stays.
    AskAndSettle(true, 4);
    AskAndSettle(false, 5);
    EXPECT_EQ(Stored(), (std::vector<int64_t>{21}));
    ASSERT_EQ(tap.Names(), (std::vector<std::string>{"ActiveCenter", "ActiveCenterFail", "ActiveCenterFail"}));
    // The fourth ask passed true and the fifth false, so the two failures can be told apart by
    // their flags.
    EXPECT_TRUE(tap.Of<CEvent::ActiveCenterFail>()[0].openDialog);
    EXPECT_FALSE(tap.Of<CEvent::ActiveCenterFail>()[1].openDialog);

    mgr->Clear();
    EXPECT_TRUE(Stored().empty());
}

TEST_F(ActivityMgrTest, ThePortAwaitsTheConfigsUntilTheirFirstAnswerARefusalIncludedAndAgainAfterAClear) {
    const std::shared_ptr<ActivityMgrPort> port = ActivityMgrPort::Current();
    EXPECT_TRUE(port->AwaitsActivityConfig()) << "logged in, nothing asked yet";
    mgr->ReqActivityConfig(false);
    EXPECT_TRUE(port->AwaitsActivityConfig()) << "asked, not answered";
    const TcpNetwork& wire = GameConnector::Instance()->Network();
    ASSERT_TRUE(net.Pump([&] { return !wire.IsWaittingMsg(kCommand); }));
    EXPECT_FALSE(port->AwaitsActivityConfig());
    // These two asks use up the second and third scripted replies, so that the ask after the Clear
    // is the fourth, the one refused.
    AskAndSettle(false, 2);
    AskAndSettle(false, 3);
    mgr->Clear();  // the log-out
    EXPECT_TRUE(port->AwaitsActivityConfig());
    AskAndSettle(false, 4);  // the server refuses this one
    ASSERT_EQ(tap.Names().back(), "ActiveCenterFail");
    EXPECT_FALSE(port->AwaitsActivityConfig()) << "a refusal ends the wait too";
}

TEST_F(ActivityMgrTest, WindowsOpenAtTheStartAndCloseAfterTheDisplayTail) {
    // Starts at kNow: 3 minutes of preview, 10 active, 5 of display tail.
    JCActivityData timed = Config(1, 1, kNow, 10, 5, "3200");
    timed.delayStartTime = 3;
    // Starts 1000 s from now with a preview of 20 minutes, 1200 s, so kNow lies inside the
    // preview. It is open at the same time because it has no time limit.
    JCActivityData untimed = Config(2, 0, kNow + 1000, 0, 0, "3200");
    untimed.delayStartTime = 20;
    const JCActivityData noTail = Config(3, 1, kNow, 10, 0, "3200");
    ASSERT_TRUE(mgr->InitConfigFromServer({timed, untimed, noTail}));

    // `end` is the number of seconds left, display tail included: 0 when the config is not open,
    // kNoEnd when it has no limit.
    struct Case {
        int64_t id;
        int64_t now;
        bool open, preview, tail;
        int64_t end;
    };
    // Config 1 is active for 600 s and shown for 300 s more, so it closes at 900. At 601 the tail
    // has begun and 900 - 601 = 299 s remain. Config 3 has no tail and is closed at 600 sharp. An
    // unknown id answers false and 0.
    for (const Case& c : {
             Case{1, kNow - 1, false, true, false, 0},
             Case{1, kNow - 180, false, false, false, 0},  // the preview is open at neither end
             Case{1, kNow, true, false, false, 900},
             Case{1, kNow + 600, true, false, false, 300},  // the active part's last second is no tail
             Case{1, kNow + 601, true, false, true, 299},
             Case{1, kNow + 899, true, false, true, 1},
             Case{1, kNow + 900, false, false, false, 0},
             Case{2, kNow, true, true, false, ActivityMgr::kNoEnd},  // no limit: open before its start
             Case{3, kNow + 599, true, false, false, 1},
             Case{3, kNow + 600, false, false, false, 0},
             Case{99, kNow, false, false, false, 0},
         }) {
        SCOPED_TRACE("config " + std::to_string(c.id) + " at " + std::to_string(c.now - kNow));
        // The configs are loaded once and only the clock moves, so each answer must be worked out
        // from the current time.
        Utility::SetServerTime(c.now);
        EXPECT_EQ(mgr->IsActivityOpen(c.id), c.open);
        EXPECT_EQ(mgr->IsPreShowTime(c.id), c.preview);
        EXPECT_EQ(mgr->IsShowTime(c.id), c.tail);
        EXPECT_EQ(mgr->GetEndTime(c.id), c.end);
    }
}

TEST_F(ActivityMgrTest, ConditionsReadThePlayersLevelAndCountAMissingBuildingAsLevelOne) {
    // The first number picks the rule: 1 compares the player's level, 2 a building type and its
    // level. An unknown rule such as 9 passes, as does an empty list, but a known rule with too
    // few arguments keeps the config closed.
    struct Case {
        std::vector<int32_t> condition;
        bool open;
    };
    // The scenario's player is level 7 and owns no building of type 31.
    for (const Case& c : {Case{{}, true}, Case{{1, 7}, true}, Case{{1, 8}, false}, Case{{2, 31, 1}, true},
                          Case{{2, 31, 2}, false}, Case{{9, 99}, true}, Case{{1}, false}, Case{{2, 31}, false}}) {
        // No time limit, so the condition alone decides whether it is open.
        JCActivityData config = Config(5, 0, kNow, 0, 0, "3200");
        config.conditionArgs = c.condition;
        ASSERT_TRUE(mgr->InitConfigFromServer({config}));
        EXPECT_EQ(mgr->IsActivityOpen(5), c.open) << ::testing::PrintToString(c.condition);
    }
}

TEST_F(ActivityMgrTest, LookUpsTakeTheFirstInTheServersOrderAndThePortAnswersFromThem) {
    // Config 30 began 7200 s ago and ran for 600 s, so it is over, yet it stands ahead of 32 of
    // the same kind. That tells look-ups that take the first match from those that also ask
    // whether it is open.
    ASSERT_TRUE(mgr->InitConfigFromServer({
        Config(30, 1, kNow - 7200, 10, 0, "3200", {1, 20100}),  // over
        Config(31, 1, kNow - 60, 10, 0, "4000", {0, 1}),        // the world-map season, open
        Config(32, 0, kNow, 0, 0, "3200", {2, 20100}),
        Config(33, 0, kNow, 0, 0, "3501", {9, 20401}),
        Config(34, 1, kNow - 7200, 10, 0, "3501", {13, 20402}),
        Config(35, 0, kNow, 0, 0, "10011", {2, 20150}),
    }));
    EXPECT_EQ(mgr->GetConfigFromType(3200)->id, 30);
    EXPECT_EQ(Ids(mgr->GetConfigsFromType(3200)), (std::vector<int64_t>{30, 32}));
    EXPECT_EQ(mgr->GetConfigFromType(77), nullptr);
    // The first argument is matched against the second number of `function`. A kind of 0 does not
    // narrow the search, whereas 3200 on the group of config 31, whose kind is 4000, finds
    // nothing.
    EXPECT_EQ(mgr->GetConfigFromServerType(20100, 0)->id, 30);
    EXPECT_EQ(mgr->GetConfigFromServerType(1, 4000)->id, 31);
    EXPECT_EQ(mgr->GetConfigFromServerType(1, 3200), nullptr);
    EXPECT_TRUE(mgr->IsActivityTypeOpen(3200)) << "one open config of the kind is enough";
    EXPECT_EQ(mgr->GetFestivalConfig(EActivityFestival::Shop)->id, 35);
    EXPECT_EQ(mgr->GetFestivalConfig(EActivityFestival::Tab0), nullptr);
    // The manager returns config 34 although it is over. The port, asked for the same tab at the
    // end of this test, applies the open rule and gives none.
    EXPECT_EQ(mgr->GetReturnConfig(EActivityReturningType::DailySign)->id, 34);

    const auto port = ActivityMgrPort::Current();
    const auto season = port->GetConfigFromServerType(1, 4000);
    ASSERT_TRUE(season);
    EXPECT_EQ(season->id, 31);
    EXPECT_EQ(season->startTime, kNow - 60);
    EXPECT_TRUE(port->IsActivityOpen(season->id));
    EXPECT_EQ(port->GetConfigsFromType(3501), (std::vector<int64_t>{33, 34}));
    // Taken from config 30, the first of its kind, even though it is over and 32 is open.
    EXPECT_EQ(port->GetStartTimeFromType(3200), kNow - 7200);
    EXPECT_TRUE(port->GetReturnConfig(static_cast<int32_t>(EActivityReturningType::BuffAdd)));
    EXPECT_FALSE(port->GetReturnConfig(static_cast<int32_t>(EActivityReturningType::DailySign)))
        << "a returning tab whose config is over is none";
}

TEST_F(ActivityMgrTest, CheckHaveActiveWalksTheStoreAndCheckAllConsumesTheKindsItMeets) {
    const JCActivityData openA = Config(40, 0, kNow, 0, 0, "2001");
    const JCActivityData closedB = Config(41, 1, kNow - 7200, 10, 0, "2002");
    const JCActivityData openB = Config(42, 0, kNow, 0, 0, "2002");

    ASSERT_TRUE(mgr->InitConfigFromServer({closedB, openA}));
    std::vector<int32_t> types{2002, 2001};
    // With false, the walk follows the store and returns the kind of the first open config that is
    // listed. The list itself is left alone.
    EXPECT_EQ(mgr->CheckHaveActive(types, false), 2001) << "the closed one is skipped";
    EXPECT_EQ(types, (std::vector<int32_t>{2002, 2001}));
    EXPECT_EQ(mgr->CheckHaveActive(types, true), -1) << "a closed one ends the walk";
    EXPECT_EQ(types, (std::vector<int32_t>{2002, 2001})) << "met first, nothing was consumed";

    ASSERT_TRUE(mgr->InitConfigFromServer({openA, closedB}));
    // With true, an open config strikes its kind from the caller's list and a closed one of a
    // listed kind ends the walk with -1. Here 2001 is struck before 2002 fails, so the caller must
    // not reuse the list as if untouched.
    EXPECT_EQ(mgr->CheckHaveActive(types, true), -1);
    EXPECT_EQ(types, (std::vector<int32_t>{2002})) << "the open kind met first left the list";

    ASSERT_TRUE(mgr->InitConfigFromServer({openA, openB}));
    types = {2001, 2002};
    // Both kinds are struck, and the emptied list is what turns the result into 1, a plain yes
    // rather than a kind.
    EXPECT_EQ(mgr->CheckHaveActive(types, true), 1);
    EXPECT_TRUE(types.empty());
    types.clear();
    EXPECT_EQ(mgr->CheckHaveActive(types, true), -1) << "an empty list is never all met";
    // 2003 has no config and is passed over, although it is listed first. Alone, it gives -1.
    EXPECT_EQ(ActivityMgrPort::Current()->CheckHaveActive({2003, 2002}, false), 2002);
    EXPECT_EQ(ActivityMgrPort::Current()->CheckHaveActive({2003}, false), -1);
}

}  // namespace
}  // namespace wendle::test
