// The system-city war requests against the local server: each locks the screen under its command
// until its reply, good replies fire their events or messages, refusals and dropped replies fire
// nothing, and the alliance-city callback runs at most once, also for callers that joined a waiting request.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/core/Clock.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/PopupMessages.h"
#include "support/TestPaths.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIScreenLock.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle::test {
namespace {

// Sends the manager's war requests through the real connector to a development server that runs
// inside the test and answers from a scenario file. SetUp starts the server and logs in, and Round
// then carries one request from sending to release. The scenario answers repeated sends of a
// command differently, so the order and number of rounds in a test decide which outcome each one
// meets. Results are read from callbacks, events or popup messages, because Round ends the same
// way for a good reply, a refusal and a time-out.
class WorldMapHost final : public GameConnectorHost {
public:
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { SelfPlayerInfo::Instance()->Login(login); }
};

// The server's clock reads the harness through this fixture. Members are destroyed in reverse
// order, so the harness has to stay declared before the server.
class SystemCityRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scenario = devserver::LoadScenario(eng::test::SourceDir() + "/testdata/server/syscity.json");
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a server or a login.
        ASSERT_TRUE(scenario) << scenario.error();
        server = std::make_unique<devserver::DevServer>(std::move(*scenario));
        server->SetTimerClock([this] { return h.time().RealSeconds(); });  // its delays on the test's clock
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        GameConnector& connector = *GameConnector::Instance();
        // The host is in place before Login is called, so that the login reply finds it and the
        // player's own data gets filled.
        connector.SetHost(std::make_unique<WorldMapHost>());
        connector.InitSvrAddrInfo(server->Url());
        bool done = false;
        connector.Login(false, "", [&](auto&) { done = true; });
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return done; }, 1200));
        mgr = SLGHelpMgr::Instance();
    }

    /// Sends with `send`, checks that the screen locks at once and that another command's release leaves
    /// it locked, then waits (bounded) until the reply or the time-out released it.
    void Round(const char* command, const std::function<void()>& send) {
        // The checks right after this call run before any pumping, so the request must mark itself
        // as waiting and lock the screen within the call itself.
        send();
        EXPECT_TRUE(GameConnector::Instance()->Network().IsWaittingMsg(command)) << command;
        EXPECT_TRUE(UIScreenLock::IsLocked()) << command;
        // Locks are held per command: a release under a different name must not open the screen
        // while this request still waits.
        UIScreenLock::Remove("game.someOtherCommand");
        EXPECT_TRUE(UIScreenLock::IsLocked()) << command;
        EXPECT_TRUE(eng::test::PumpUntil(
            h,
            [&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command) && !UIScreenLock::IsLocked(); },
            1200, 0.05))
            << command;
    }

    // Looks for an exact match among the popup messages, so other messages beside it do no harm.
    static bool Waiting(const std::string& text) {
        for (const auto& item : PopupMessages()) {
            if (item.first == text) {
                return true;
            }
        }
        return false;
    }

    eng::test::EngineHarness h;
    std::unique_ptr<devserver::DevServer> server;
    SLGHelpMgr* mgr = nullptr;
};

TEST_F(SystemCityRequestsTest, TheAllianceCityCallbackRunsOnceAndOnlyForAGoodReply) {
    std::vector<int32_t> seen;
    auto callback = [&](const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
        // A reply without data is recorded as -1 instead of being skipped, so a callback that ran
        // on a refusal or a time-out would show up in the comparison.
        seen.push_back(rsp && rsp->data ? rsp->data->pos : -1);
    };
    Round("union.slgCity", [&] { mgr->ReqUnionSlgCity(callback); });
    EXPECT_EQ(seen, std::vector<int32_t>{1234});
    Round("union.slgCity", [&] { mgr->ReqUnionSlgCity(callback); });  // refused
    Round("union.slgCity", [&] { mgr->ReqUnionSlgCity(callback); });  // dropped: ends with the time-out
    // Still the single entry from the first round: three requests, one callback.
    EXPECT_EQ(seen, std::vector<int32_t>{1234});
}

TEST_F(SystemCityRequestsTest, CallersWhileTheAllianceCityRequestWaitsJoinItAndAreAnsweredOnce) {
    using devserver::Direction;
    // Counts what the server received, which reveals a second frame that the client's waiting
    // state alone would not show.
    auto sent = [&] { return server->FramesOf(Direction::In, "union.slgCity").size(); };
    std::vector<std::string> seen;
    auto caller = [&](std::string name) {
        // The name is copied into the callback because it runs long after caller() has returned,
        // while the list is shared by reference.
        return [&seen, name](const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
            seen.push_back(name + ":" + std::to_string(rsp && rsp->data ? rsp->data->pos : -1));
        };
    };
    struct Case {
        const char* turn;
        std::vector<std::string> seen;  ///< what the two joined callers heard
    };
    const Case cases[] = {
        {"good reply", {"hub:1234", "list:1234"}},
        {"refused", {}},
        {"dropped: ends with the time-out", {}},
    };
    size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        seen.clear();
        Round("union.slgCity", [&] {
            mgr->ReqUnionSlgCity(caller("hub"));
            mgr->ReqUnionSlgCity(caller("list"));  // joins the waiting request
        });
        ++requests;  // each turn, after the last one ended, sends anew: exactly one frame
        // Waits for at least the expected number, then compares exactly, so a late frame is
        // allowed for and an extra one still fails. By the third turn the total is 3, although six
        // calls were made.
        EXPECT_TRUE(server->WaitFor([&] { return sent() >= requests; }));
        EXPECT_EQ(sent(), requests);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(SystemCityRequestsTest, ListsAndDetailsArriveAsEventsAndRefusalsFireNone) {
    EventTap<CEvent::GetDeclareWarUnionsInfo, CEvent::GetAllSysCityInfo, CEvent::GetSysCityDetailInfo,
             CEvent::CancelDeclareSuccess>
        tap;
    Round("game.slgDeclareWarUnions", [&] { mgr->ReqDeclareWarList(11, 3); });
    Round("game.slgSysCity", [&] { mgr->ReqAllSysCityInfo(); });
    Round("game.slgSysCityInfo", [&] { mgr->ReqSysCityDetailInfo(900); });
    Round("union.slgCancelDeclareWar", [&] { mgr->ReqUnionCancelDeclareWar(11, 3); });
    // Each round finishes before the next begins, so the events must come in the order of the
    // requests.
    ASSERT_EQ(tap.Names(), (std::vector<std::string>{"GetDeclareWarUnionsInfo", "GetAllSysCityInfo",
                                                     "GetSysCityDetailInfo", "CancelDeclareSuccess"}));
    const auto unions = tap.Of<CEvent::GetDeclareWarUnionsInfo>()[0].data;
    ASSERT_TRUE(unions);
    ASSERT_EQ(unions->size(), 2u);
    EXPECT_EQ((*unions)[1]->name, "South");
    const auto all = tap.Of<CEvent::GetAllSysCityInfo>()[0].info;
    // Every level is checked before it is dereferenced; a missing one ends the test instead of
    // crashing it.
    ASSERT_TRUE(all && all->data && all->data->citys);
    EXPECT_EQ(*all->data->citys->Find(11), 31);
    const auto detail = tap.Of<CEvent::GetSysCityDetailInfo>()[0];
    ASSERT_TRUE(detail.roles && detail.unit && detail.unions);
    EXPECT_EQ((*detail.roles)[0]->name, "Ann");
    EXPECT_EQ(detail.unit->uuid, 900);

    // The second turns refuse: nothing more is announced.
    Round("game.slgDeclareWarUnions", [&] { mgr->ReqDeclareWarList(11, 3); });
    Round("game.slgSysCity", [&] { mgr->ReqAllSysCityInfo(); });
    Round("game.slgSysCityInfo", [&] { mgr->ReqSysCityDetailInfo(900); });
    Round("union.slgCancelDeclareWar", [&] { mgr->ReqUnionCancelDeclareWar(11, 3); });
    // The total is still the four from the first turns, so none of the refusals added an event.
    EXPECT_EQ(tap.All().size(), 4u);
}

TEST_F(SystemCityRequestsTest, GivingUpACityShowsItsUntranslatedMessageOnlyOnSuccess) {
    UIPopupMessage::Clear(true);
    Round("union.slgAbandonCity", [&] { mgr->ReqSysCityGiveUp(900); });
    EXPECT_TRUE(Waiting("放弃系统城市成功!"));
    // Without this second clearing, the message from the successful round could still be listed
    // and would fail the check below.
    UIPopupMessage::Clear(true);
    Round("union.slgAbandonCity", [&] { mgr->ReqSysCityGiveUp(900); });
    EXPECT_FALSE(Waiting("放弃系统城市成功!"));
}

TEST_F(SystemCityRequestsTest, DeclaringWarLocksUnderItsCommandThroughEveryKindOfReply) {
    // Emptied first, so that a message found after the round must come from the round itself; its
    // text is not compared.
    UIPopupMessage::Clear(true);
    Round("union.slgDeclareWar", [&] { mgr->ReqUnionDeclareWar(11, 3); });
    EXPECT_FALSE(PopupMessages().empty());     // the success message
    for (int round = 0; round < 3; ++round) {  // refused twice (one code with its own text), then dropped
        // These rounds rely on the checks inside Round alone: the lock is taken at once and is
        // gone again after each kind of failure.
        Round("union.slgDeclareWar", [&] { mgr->ReqUnionDeclareWar(11, 3); });
    }
}

}  // namespace
}  // namespace wendle::test
