// The current player against the local server: the player fixture's login through the connector,
// then pushes sent by the server reach the live model and the copy.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "engine/core/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// The connector's way up, as far as the player model goes.
class PlayerHost final : public GameConnectorHost {
public:
    // Passes the connector's login record to the same singleton that the test inspects, so what is
    // checked below came through the connection.
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { SelfPlayerInfo::Instance()->Login(login); }
    // The ban and deregistration answers come from the model as the login left it.
    bool IsBaned() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsBaned(); }
    bool IsUnregister() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsUnregister(); }
};

// Runs one connection from login to time-out: the login fills the live model and the copy, a push
// changes both, then account requests go out. The steps build on each other, as the server's
// planned answers are used up in order.
TEST(SelfPlayerInfoServerTest, TheFixturesLoginAndTheServersPushesReachBothModels) {
    eng::test::EngineHarness h;
    eng::test::ScopedTimeZone tz("UTC");
    auto fake = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), fake);
    // Logging in reports to the host through these two methods, so their answers are set up before
    // the connector starts.
    fake->Respond("sendMessage", eng::HostResult::Ok());
    fake->Respond("addCustomEvent", eng::HostResult::Ok());

    std::ifstream in(eng::test::SourceDir() + "/testdata/server/player.json", std::ios::binary);
    auto player = eng::json::JsonTree::Parse(std::string{std::istreambuf_iterator<char>(in), {}});
    // Without the parsed fixture there is no player to log in with, so the test stops here and
    // shows the parser's message.
    ASSERT_TRUE(player) << player.error();
    devserver::Scenario scenario;
    scenario.player = std::move(*player);
    // The first bind is answered, the second never: it ends at the connector's time-out.
    devserver::Step unanswered;
    unanswered.action = devserver::StepAction::Drop;
    // One plan is used per bind request, in order. The first has a default step and is answered;
    // the second drops the request.
    scenario.commands["game.guestBindAccount"].turns = {devserver::Plan{devserver::Step{}},
                                                        devserver::Plan{unanswered}};
    // Declared after the harness and so destroyed before it, which keeps the harness reference in
    // the timer clock valid for the server's whole life.
    devserver::DevServer server(std::move(scenario));
    server.SetTimerClock([&h] { return h.time().RealSeconds(); });  // its delays on the test's clock
    std::string why;
    ASSERT_TRUE(server.Start(0, &why)) << why;

    GameConnector& connector = *GameConnector::Instance();
    // The host has to be in place before Login, because the connector delivers the login record
    // through it.
    connector.SetHost(std::make_unique<PlayerHost>());
    // The address is asked from the running server, so this must follow a successful Start.
    connector.InitSvrAddrInfo(server.Url());
    bool done = false;
    // The callback ignores its argument and so only marks the end of the attempt. That the login
    // succeeded is shown by the player id further down.
    connector.Login(false, "", [&](auto&) { done = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return done; }, 1200));

    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    PlayerInfo& live = self.GetPlayerInfo();
    PlayerInfo& copy = self.PlayerInfoCache();
    ASSERT_EQ(live.PlayerId(), 10001);
    EXPECT_EQ(live.UserName(), "Tester");
    EXPECT_EQ(SelfPlayerInfo::LastLoginUserId(), "1_5001");
    EXPECT_EQ(ServerMgr::Instance()->CurServerId(), 1);
    ASSERT_NE(copy.PlayerData, nullptr) << "the copy is parsed again from the reply's own text";
    // Equal contents in separate records: a shared record would let changes to the live player
    // show through in the copy.
    EXPECT_NE(copy.PlayerData, live.PlayerData);
    EXPECT_EQ(copy.UserLv(), live.UserLv());
    EXPECT_EQ(fake->CallCount("sendMessage"), 1u) << "an old account reports one login";

    // Created after the login, so the events of the login itself are not counted.
    EventTap<CEvent::PlayerLvUpdate, CEvent::PlayerVarUpdateEnd> tap;
    devserver::Step push;
    push.action = devserver::StepAction::Push;
    push.command = "ntf.dirty";
    // The base2 section carries no user_id and is still applied to the current player.
    auto data = eng::json::JsonTree::Parse(
        R"({"data":{"base2":{"name":"Tester","level":8},"updateTimeVars":{"pass_progress":{"value":3}}}})");
    ASSERT_TRUE(data);
    push.data = std::move(*data);
    ASSERT_TRUE(server.Push(std::move(push)));
    // The variables' end event is the signal to wait for. The level event must have arrived by
    // then, as the next assertion runs without more pumping.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return tap.Count<CEvent::PlayerVarUpdateEnd>() == 1; }, 1200));
    ASSERT_EQ(tap.Of<CEvent::PlayerLvUpdate>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::PlayerLvUpdate>()[0].Level, 8);
    EXPECT_EQ(live.UserLv(), 8);
    EXPECT_EQ(copy.UserLv(), 8);
    // This compares pointers: both models hold the same variable object.
    EXPECT_EQ(live.GetVar("pass_progress"), copy.GetVar("pass_progress"));
    EXPECT_EQ(live.GetVarValue("pass_progress", 0), 3);

    // The account requests reach the server; the bind ticket is held only while its bind waits, and appears in no
    // log line.
    eng::test::LogCapture log;
    // Shared by both rounds of requests: three replies in the first, a fourth callback from the
    // time-out.
    int replies = 0;
    auto count = [&](const std::shared_ptr<CSTcpMsg>&) { ++replies; };
    self.ReqUnregister(count);
    self.ReqRate(count);
    // Takes no callback, which is why four requests lead to a wait for three replies.
    self.ReportGameEvent(4);
    // The flag is checked before the bind as well, so that the true value after it is known to
    // come from the bind.
    EXPECT_FALSE(self.HoldsGuestBindTicket());
    self.ReqGuestBindAccount("ticket-secret-1", count);
    EXPECT_TRUE(self.HoldsGuestBindTicket()) << "while the bind waits";
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return replies == 3; }, 1200));
    EXPECT_FALSE(self.HoldsGuestBindTicket()) << "after the reply";
    for (const char* command :
         {"auth.unregister", "game.iosSubmitScore", "game.reportOcean", "game.guestBindAccount"}) {
        // Also covers the report, which has no callback to prove its arrival. The check stands
        // before the second bind, which would raise the bind's count to two.
        EXPECT_EQ(server.FramesOf(devserver::Direction::In, command).size(), 1u) << command;
    }
    // Starts as a real object, so finding null afterwards proves that the callback ran and was
    // given null.
    std::shared_ptr<CSTcpMsg> timedOut = std::make_shared<CSTcpMsg>();
    self.ReqGuestBindAccount("ticket-secret-2", [&](const std::shared_ptr<CSTcpMsg>& reply) {
        timedOut = reply;
        ++replies;
    });
    EXPECT_TRUE(self.HoldsGuestBindTicket());
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return replies == 4; }, 1200));
    EXPECT_EQ(timedOut, nullptr) << "the connector's time-out, not a reply";
    EXPECT_FALSE(self.HoldsGuestBindTicket()) << "after the time-out";
    // The capture began before the first request, so it spans both binds, and the text searched
    // for is the part the two tickets have in common.
    for (const auto& [type, line] : log.Messages()) {
        (void)type;
        EXPECT_EQ(line.find("ticket-secret"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace wendle::test
