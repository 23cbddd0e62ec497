// The game connector with the start-up's way up: states, platform bridge, and the dialogs and the
// player model through their ports, against the local game server on a virtual clock.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppConnectorHost.h"
#include "app/BattleState.h"
#include "app/HallState.h"
#include "app/LogoutState.h"
#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "devserver/server/DevServer.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Clock.h"
#include "engine/host/HostBridge.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerModel.h"

namespace wendle::test {
namespace {

using CState = GameConnector::ConnectionState;
using devserver::DevServer;
using devserver::Direction;

// Members are destroyed in reverse order of declaration: the server goes first and the harness
// last, which matters because the server's timer reads the harness clock.
class AppConnectorHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), fake);
        // The host's answers are set before a test logs in; the login asks for the device id and
        // the country code, and the exit and logout calls succeed without doing anything.
        fake->Respond("getImei", eng::HostResult::Ok(std::string("imei-1")));
        fake->Respond("getCountryCode", eng::HostResult::Ok(std::string("FR")));
        fake->Respond("forceExit", eng::HostResult::Ok());
        fake->Respond("doLogout", eng::HostResult::Ok());
        // Each text comes back as its key behind "T:", so the tests can check which key was asked
        // for without a language table.
        LocalizationBridge::Install([](std::string_view key, bool) { return "T:" + std::string(key); },
                                    [] { return std::string("English"); });
        AppConnectorHost::Install();
        // The casts give the list a single element type. The states are only registered here; a
        // test enters the one it starts from.
        for (auto state : {std::static_pointer_cast<IFsmState>(OnlineState::CreateSharedInstance()),
                           std::static_pointer_cast<IFsmState>(HallState::CreateSharedInstance()),
                           std::static_pointer_cast<IFsmState>(BattleState::CreateSharedInstance()),
                           std::static_pointer_cast<IFsmState>(LogoutState::CreateSharedInstance())}) {
            fsm.RegisterState(state);
        }
    }
    // Starts a fresh server for the scenario and points the connector at it. The address is read
    // after Start, since port 0 leaves the choice of port to the server. This has to come before
    // the login.
    void Serve(const std::string& scenario) {
        auto sc = devserver::ParseScenario(scenario);
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<DevServer>(std::move(*sc));
        server->SetTimerClock([this] { return h.time().RealSeconds(); });  // its timeline on the test's clock
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
    }
    // Runs frames until the condition holds, up to the given number, and returns false if it never
    // did.
    bool Pump(const std::function<bool()>& pred, int frames = 1200) { return eng::test::PumpUntil(h, pred, frames); }
    // True means that the login came to an end, not that it was accepted: the callback also runs
    // for a refusal, as the tests with codes 10002 and 3005 rely on.
    bool LoginAndWait() {
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        return Pump([&] { return done; });
    }
    // Counts what the current server received, so the number starts from zero with each Serve.
    size_t Logins() const { return server->FramesOf(Direction::In, "auth.Login").size(); }

    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> fake = std::make_shared<eng::FakeHost>();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakePlayerModel> model = FakePlayerModel::Install();
    Fsm fsm;
    std::unique_ptr<DevServer> server;
};

TEST_F(AppConnectorHostTest, TheLoginCarriesTheHostsDeviceAndTheModelTakesTheAccount) {
    Serve(R"({"account": {"server_id": 4, "player_id": 77}, "player": {"player_id": 77}})");
    ASSERT_TRUE(LoginAndWait());
    EXPECT_EQ(GameConnector::Instance()->State(), CState::Online);
    ASSERT_EQ(model->logins.size(), 1u) << "the reply reaches the player model through its port";
    // The reply is checked link by link, as the lines below go through all of its pointers.
    ASSERT_TRUE(model->logins[0] && model->logins[0]->data && model->logins[0]->data->account);
    EXPECT_EQ(model->logins[0]->data->account->server_id, 4);
    EXPECT_EQ(model->logins[0]->data->account->player_id, 77);
    EXPECT_EQ(fake->CallCount("getImei"), 1u);
    EXPECT_GE(fake->CallCount("getCountryCode"), 1u);
    // The fallback of -1 tells a key that was never written from the stored 0.
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(PlatformBridge::LastUseGuestKey, -1), 0);
    EXPECT_TRUE(GameConnector::Instance()->Network().TagEnableHeartbeat);
}

TEST_F(AppConnectorHostTest, ABanOrADeregistrationOfTheModelKeepsTheManagersAndTheHeartbeatOff) {
    struct Case {
        const char* what;
        bool baned, unregister;
        bool managersRun;
    };
    // The last case is the counterpart of the first two: with neither flag set, the same login has
    // to run the managers, which shows that the flags are what holds them back.
    for (const Case& c : {Case{"banned", true, false, false}, Case{"deregistered", false, true, false},
                          Case{"allowed in", false, false, true}}) {
        SCOPED_TRACE(c.what);
        // The flags are set before the login, because the model's answer is needed while the reply
        // is being handled.
        model->baned = c.baned;
        model->unregister = c.unregister;
        Serve(R"({"serverTime": 1700000000, "account": {"server_id": 1}})");
        bool ran = false;
        // The step plugged in here stands for the managers' part of the login; ran stays false if
        // the login stops before it.
        auto hook = GameConnector::Instance()->LoginSteps().Plug("GuideMgr.InitByLogin", [&](auto&) { ran = true; });
        ASSERT_TRUE(LoginAndWait());
        EXPECT_EQ(ran, c.managersRun);
        EXPECT_EQ(GameConnector::Instance()->Network().TagEnableHeartbeat, c.managersRun);
        // The client hangs up before its server goes away, so the next pass starts from a closed
        // connection and not from a lost one.
        GameConnector::Instance()->Disconnect();
        server.reset();
    }
}

TEST_F(AppConnectorHostTest, Code10002OpensTheExitDialogWhoseButtonAsksTheHostToExit) {
    Serve(R"({"commands": {"auth.Login": {"code": 10002}}})");
    ASSERT_TRUE(LoginAndWait());
    const std::vector<FakeDialogs::Call> opened = dialogs->Of("open1");
    ASSERT_EQ(opened.size(), 1u) << "the dialog opens through the dialogs' port";
    // The three texts are the keys the dialog asked for, each with the bridge's "T:" in front.
    EXPECT_EQ(opened[0].texts, (std::vector<std::string>{"T:system_tips_10", "T:system_tips_6", "T:system_tips_4"}));
    // Opening the dialog must not ask for the exit yet; the count goes from 0 to 1 only with the
    // press of the button.
    EXPECT_EQ(fake->CallCount("forceExit"), 0u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    EXPECT_EQ(fake->CallCount("forceExit"), 1u);
}

TEST_F(AppConnectorHostTest, Code3005InTheHallLogsOutThroughTheOnlineState) {
    Serve(R"({"commands": {"auth.Login": {"code": 3005}}})");
    // The hall has to be active before the reply arrives, as this is the handling of the code in
    // that state.
    fsm.EnterState(HallState::Name());
    ASSERT_TRUE(HallState::IsInstanceActive());
    ASSERT_TRUE(LoginAndWait());
    // A single logout is recorded, and the checks after it follow the same request on to the
    // logout state and the host.
    ASSERT_EQ(OnlineState::Instance()->Logouts().size(), 1u);
    EXPECT_EQ(OnlineState::Instance()->Logouts()[0], std::make_tuple(true, true, false, false));
    EXPECT_TRUE(LogoutState::IsInstanceActive());
    EXPECT_EQ(fake->CallCount("doLogout"), 1u);
}

TEST_F(AppConnectorHostTest, TheClosePushLogsInAgainFor1000AndLogsOutForAnyOtherCode) {
    struct Case {
        int code;
        bool relogin;
    };
    // The order of the cases matters: the dialogs' record is not emptied between passes, so the
    // case that expects no tips runs before the one that brings one.
    for (const Case& c : {Case{1000, true}, Case{3007, false}}) {
        SCOPED_TRACE(c.code);
        h.RunFor(1.5);  // the connector's first reachability check is behind it
        // The server pushes the close with the case's code 300 ms into its timeline, so the
        // connector meets it as a notice and not as the login's reply.
        Serve(R"({"timeline": [{"afterMs": 300, "action": "ntfClose", "code": )" + std::to_string(c.code) + "}]}");
        fsm.EnterState(OnlineState::Name());
        ASSERT_TRUE(OnlineState::IsInstanceActive());
        ASSERT_TRUE(LoginAndWait());
        if (c.relogin) {
            // The first login is the one awaited above, so a second one can only come from the
            // connector itself. The larger frame limit leaves time for the push and the new
            // connection.
            ASSERT_TRUE(Pump([&] { return Logins() >= 2; }, 3000));
            EXPECT_TRUE(dialogs->Of("tips").empty());
        } else {
            ASSERT_TRUE(Pump([&] { return LogoutState::IsInstanceActive(); }, 3000));
            ASSERT_FALSE(dialogs->Of("tips").empty());
            // The code is added to the text in brackets, here [3007]; the last tip is the one
            // compared.
            EXPECT_EQ(dialogs->Of("tips").back().texts, std::vector<std::string>{"T:connection_unavailable[3007]"});
            EXPECT_EQ(GameConnector::Instance()->Network().State(), TcpNetwork::NetworkState::Disconnected);
        }
        // Leaving the state lets the next pass enter the online state anew, even when this one
        // ended in the logout state.
        fsm.LeaveCurrentState();
        GameConnector::Instance()->Disconnect();
        server.reset();
    }
}

}  // namespace
}  // namespace wendle::test
