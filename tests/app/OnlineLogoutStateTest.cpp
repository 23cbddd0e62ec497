// The online and log-out states on the game state machine: arrival online, the close push, the
// background stays, the log-out's clearing order and its way back to the login, against the
// local game server on a virtual clock.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppConnectorHost.h"
#include "app/BattleState.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/LogoutState.h"
#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/RankMgrPort.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/SupportPort.h"
#include "app/ports/VipMgrPort.h"
#include "app/states/LoginState.h"
#include "devserver/server/DevServer.h"
#include "engine/core/Clock.h"
#include "engine/core/GlobalState.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/FsmBase.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/GameConnector.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerModel.h"

namespace wendle::test {
namespace {

using Log = std::vector<std::string>;

/// Every session manager's call, in one shared log; `failing` names a call that throws. Each
/// manager has a port of its own, so each gets a small recorder writing to the one log.
class SessionLog {
public:
    explicit SessionLog(Log& log) : log_(log) {}
    // The line goes in before the throw, so a failing step still appears in the log.
    void Add(const std::string& what) {
        log_.push_back(what);
        if (what == failing) {
            throw std::runtime_error("broken " + what);
        }
    }
    std::string failing;

private:
    Log& log_;
};

// This and the recorders below, down to LogActivities, go through SessionLog::Add, so naming a
// line in failing makes its port throw.
struct LogVip final : VipMgrPort {
    explicit LogVip(SessionLog& l) : log(l) {}
    void CreateVipMgr() override { log.Add("vip create"); }
    SessionLog& log;
};
struct LogRedDots final : RedDotPort {
    explicit LogRedDots(SessionLog& l) : log(l) {}
    void UpdateLoginBPRed() override { log.Add("login pass red"); }
    SessionLog& log;
};
struct LogDailySign final : DailySignMgrPort {
    explicit LogDailySign(SessionLog& l) : log(l) {}
    void UpdateRed() override { log.Add("sign-in red"); }
    SessionLog& log;
};
struct LogLottery final : LotteryMgrPort {
    explicit LogLottery(SessionLog& l) : log(l) {}
    void UpdateRedData() override { log.Add("lottery red"); }
    SessionLog& log;
};
struct LogMap final : MapDefinePort {
    explicit LogMap(SessionLog& l) : log(l) {}
    void Dispose() override { log.Add("map dispose"); }
    SessionLog& log;
};
struct LogResources final : ResProcessorPort {
    explicit LogResources(SessionLog& l) : log(l) {}
    void ClearAll() override { log.Add("resources clear"); }
    SessionLog& log;
};
struct LogTasks final : TaskMgrPort {
    explicit LogTasks(SessionLog& l) : log(l) {}
    void Clear() override { log.Add("quest clear"); }
    SessionLog& log;
};
struct LogChat final : ChatMgrPort {
    explicit LogChat(SessionLog& l) : log(l) {}
    void Clear() override { log.Add("chat clear"); }
    SessionLog& log;
};
struct LogPayEvents final : PayEventMgrPort {
    explicit LogPayEvents(SessionLog& l) : log(l) {}
    void Clear() override { log.Add("pay event clear"); }
    SessionLog& log;
};
struct LogActivities final : ActivityMgrPort {
    explicit LogActivities(SessionLog& l) : log(l) {}
    void Clear() override {
        // Writes the hall's view first, so the log shows what CurState was at the moment the
        // activities were cleared. -9 is logged when there is no hall instance.
        log.Add("hall view " +
                std::to_string(HallState::Instance() ? static_cast<int32_t>(HallState::Instance()->CurState) : -9));
        log.Add("activity clear");
    }
    SessionLog& log;
};

/// Installs a recorder on every session manager's port.
void InstallSessionLog(SessionLog& log) {
    VipMgrPort::Install(std::make_shared<LogVip>(log));
    RedDotPort::Install(std::make_shared<LogRedDots>(log));
    DailySignMgrPort::Install(std::make_shared<LogDailySign>(log));
    LotteryMgrPort::Install(std::make_shared<LogLottery>(log));
    MapDefinePort::Install(std::make_shared<LogMap>(log));
    ResProcessorPort::Install(std::make_shared<LogResources>(log));
    TaskMgrPort::Install(std::make_shared<LogTasks>(log));
    ChatMgrPort::Install(std::make_shared<LogChat>(log));
    PayEventMgrPort::Install(std::make_shared<LogPayEvents>(log));
    ActivityMgrPort::Install(std::make_shared<LogActivities>(log));
}

class LogAudio final : public AudioPort {
public:
    explicit LogAudio(Log& log) : log_(log) {}
    void Clear() override { log_.push_back("audio clear"); }

private:
    Log& log_;
};

class LogRank final : public RankMgrPort {
public:
    explicit LogRank(Log& log) : log_(log) {}
    void Clear() override { log_.push_back("rank clear"); }

private:
    Log& log_;
};

class LogDialogs final : public DialogsPort {
public:
    explicit LogDialogs(Log& log) : log_(log) {}
    void ShowTips(const std::string& text) override { log_.push_back("tips " + text); }
    void ClearUI() override {
        log_.push_back("ui clear");
        // Dialogs do not pass through SessionLog, so they carry a switch of their own for the
        // failing case. As there, the line is logged before the throw.
        if (fail) {
            throw std::runtime_error("broken dialogs");
        }
    }
    bool fail = false;

private:
    Log& log_;
};

class LogModel final : public PlayerModelPort {
public:
    explicit LogModel(Log& log) : log_(log) {}
    void SendUserInfo(int32_t scene) override { log_.push_back("user info " + std::to_string(scene)); }

private:
    Log& log_;
};

class LogSupport final : public SupportPort {
public:
    explicit LogSupport(Log& log) : log_(log) {}
    void SetInitListener(InitListener l) override { listener_ = std::move(l); }
    // Answers at once through the stored listener, so the support counts as ready when Init
    // returns. The listener must be set first; calling an empty std::function throws.
    void Init(const std::string&, const std::string&) override { listener_("true"); }
    void Logout() override { log_.push_back("support logout"); }

private:
    Log& log_;
    InitListener listener_;
};

class OnlineLogoutStateTest : public ::testing::Test {
protected:
    // Tests with several cases call this again after a global reset. It then installs the ports
    // anew and builds a fresh machine, but the fixture's members stay: unless a test clears them,
    // log, moves and the fakes' records run on from the case before.
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), fake);
        for (const char* m : {"forceExit", "doLogout", "refreshUserId"}) {
            fake->Respond(m, eng::HostResult::Ok());
        }
        fake->Respond("getImei", eng::HostResult::Ok(std::string("imei-1")));
        fake->Respond("getCountryCode", eng::HostResult::Ok(std::string("FR")));
        LocalizationBridge::Install([](std::string_view key, bool) { return "T:" + std::string(key); },
                                    [] { return std::string("English"); });
        AppConnectorHost::Install();
        DialogsPort::Install(dialogs);
        PlayerModelPort::Install(model);
        InstallSessionLog(*mgrs);
        ChargeMgrPort::Install(charge);
        fsm = CreateGameFsm();
        // The observer is not tied to one machine, so moves also holds those of the online
        // sub-machine, as the log-out test shows.
        observer = FsmBase::AddStateObserver([this](const IFsm&, const auto& from, const auto& to) {
            moves.push_back((from ? *from : "(none)") + " -> " + (to ? *to : "(none)"));
        });
    }
    void Serve(const std::string& scenario) {
        auto sc = devserver::ParseScenario(scenario);
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<devserver::DevServer>(std::move(*sc));
        server->SetTimerClock([this] { return h.time().RealSeconds(); });  // its timeline on the test's clock
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
    }
    bool Pump(const std::function<bool()>& pred, int frames = 1200) { return eng::test::PumpUntil(h, pred, frames); }
    // True means that the login call was answered, not that it succeeded; GoOnline checks the
    // connection state for that.
    bool LoginAndWait() {
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        return Pump([&] { return done; });
    }
    /// Logged in on the local server, past the connector's first reachability check, online.
    void GoOnline() {
        h.RunFor(1.5);
        Serve("{}");
        ASSERT_TRUE(LoginAndWait());
        ASSERT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Online);
        fsm->EnterState(OnlineState::Name());
        ASSERT_TRUE(OnlineState::IsInstanceActive());
    }
    void Pause(bool pause) {
        CEvent::ApplicationPause e;
        e.pause = pause;
        CEventManager::FireEvent(EventSender(this), e);
    }
    /// Real time moved on to `seconds` since start, between frames.
    void RealTimeTo(double seconds) {
        const double now = h.GetEngine().GetClock().RealtimeSinceStartup();
        ASSERT_LE(now, seconds);
        // No frame runs, so the next pause or resume event reads exactly this time.
        h.time().Advance(seconds - now);
    }

    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> fake = std::make_shared<eng::FakeHost>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakePlayerModel> model = std::make_shared<FakePlayerModel>();
    // Declared above mgrs, which keeps a reference to it, so it is built before and destroyed
    // after.
    Log log;
    std::shared_ptr<SessionLog> mgrs = std::make_shared<SessionLog>(log);
    std::shared_ptr<FakeChargeMgr> charge = std::make_shared<FakeChargeMgr>();
    std::unique_ptr<Fsm> fsm;
    std::unique_ptr<devserver::DevServer> server;
    Log moves;
    eng::Subscription observer;
};

TEST_F(OnlineLogoutStateTest, EnteringOnlineTellsTheHostEntersTheHallAndRefreshesTheSession) {
    model->serverId = 1;
    model->userId = 5001;
    fsm->EnterState(OnlineState::Name());
    EXPECT_EQ(model->userInfoScenes, std::vector<int32_t>{2});
    ASSERT_NE(OnlineState::Instance()->Fsm(), nullptr);
    EXPECT_TRUE(HallState::IsInstanceActive());
    EXPECT_EQ(OnlineState::Instance()->Fsm()->CurrentState(), HallState::Instance());
    EXPECT_EQ(model->serverListRequests, 1);
    EXPECT_EQ(log, (Log{"vip create", "login pass red", "sign-in red", "lottery red"}));
    ASSERT_EQ(fake->CallCount("refreshUserId"), 1u);
    // The host's id is server id, underscore, player id: server 1 and player 5001 give "1_5001".
    // back() is right because nothing calls the host after it.
    EXPECT_EQ(std::get<std::string>(fake->Calls().back().args.at(0)), "1_5001");

    // Without the player's server the host gets no user id.
    fsm->LeaveCurrentState();
    EXPECT_FALSE(HallState::IsInstanceActive()) << "leaving the state leaves its sub-machine's";
    model->serverId = 0;
    fsm->EnterState(OnlineState::Name());
    // The count spans both entries, so staying at 1 means that the second one made no call.
    EXPECT_EQ(fake->CallCount("refreshUserId"), 1u);
}

TEST_F(OnlineLogoutStateTest, BackgroundStaysLogOutFrom600WholeSecondsExceptAroundAPayment) {
    struct Case {
        const char* what;
        // Seconds are cut before they are subtracted. From 10.9 to 609.2 is 609 - 10 = 599, and
        // the session stays; from 10.9 to 610.0 is 610 - 10 = 600, which logs out although 599.1 s
        // have really passed.
        double pauseAt, resumeAt;  // real seconds since start; the stay counts whole seconds of each
        // Either flag alone is enough to keep the session, so the payment matters at both ends of
        // the stay.
        bool payingAtPause, payingAtResume;
        bool loggedOut;
    };
    for (const Case& c : {
             Case{"599 whole seconds (598.3 real)", 10.9, 609.2, false, false, false},
             Case{"600 whole seconds (599.1 real)", 10.9, 610.0, false, false, true},
             Case{"a long stay begun during a payment", 10.0, 5000.0, true, false, false},
             Case{"a long stay ended during a payment", 10.0, 5000.0, false, true, false},
         }) {
        SCOPED_TRACE(c.what);
        eng::ResetGlobalState();
        SetUp();
        fsm->EnterState(OnlineState::Name());
        // The clock runs on from the case before: the times count from the next whole second.
        const double base = std::ceil(h.GetEngine().GetClock().RealtimeSinceStartup());
        // A fractional base would shift the whole seconds. At 12.3 the second case would run from
        // 23.2 to 622.3, count 622 - 23 = 599 and stay online; at 13 it runs from 23.9 to 623.0
        // and counts 600.
        RealTimeTo(base + c.pauseAt);
        charge->paying = c.payingAtPause;
        Pause(true);
        RealTimeTo(base + c.resumeAt);
        charge->paying = c.payingAtResume;
        Pause(false);
        EXPECT_EQ(LoginState::IsInstanceActive(), c.loggedOut);
        EXPECT_EQ(OnlineState::IsInstanceActive(), !c.loggedOut);
        if (!c.loggedOut) {
            // -1 means that no pause is pending; the resume sets it back even when it does not log
            // out.
            EXPECT_EQ(OnlineState::Instance()->LastPauseTime(), -1);
            // A second resume without a pause does nothing, however late it comes.
            RealTimeTo(base + c.resumeAt + 10000);
            // Payment is ruled out here, so the missing pause is what keeps the session, not the
            // charge manager. Taken from -1, the stay would be far over 600.
            charge->paying = false;
            Pause(false);
            EXPECT_TRUE(OnlineState::IsInstanceActive());
        } else {
            // The tuple holds the four arguments of ProcessLogout: a long stay forces the log-out
            // and does not ask the host for one.
            EXPECT_EQ(OnlineState::Instance()->Logouts().back(), std::make_tuple(false, true, false, false));
            EXPECT_EQ(OnlineState::Instance()->LastPauseTime(), -1) << "leaving resets the pause time";
        }
    }
}

TEST_F(OnlineLogoutStateTest, LogoutClearsInOrderThenTellsTheHostAndReturnsToTheLogin) {
    auto dialogsLog = std::make_shared<LogDialogs>(log);
    DialogsPort::Install(dialogsLog);
    AudioPort::Install(std::make_shared<LogAudio>(log));
    RankMgrPort::Install(std::make_shared<LogRank>(log));
    SupportPort::Install(std::make_shared<LogSupport>(log));
    fake->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
    PlatformBridge::Instance()->InitSupport();
    ASSERT_TRUE(PlatformBridge::Instance()->SupportInited());
    GoOnline();
    // Swapped in after the login, since LogModel overrides just SendUserInfo, while coming online
    // uses more of the player model.
    PlayerModelPort::Install(std::make_shared<LogModel>(log));
    HallState::Instance()->CurState = EMainState::SlgMap;
    // The connection change is logged among the managers' calls, so the test also fixes when the
    // link is cut: after the UI, sound and resources, before quests, chat and the rest.
    auto disconnects = GameConnector::Instance()->ConnectionStateChangeCallback.Add(
        [this](GameConnector::ConnectionState, GameConnector::ConnectionState to) {
            if (to == GameConnector::ConnectionState::Offline) {
                log.push_back("disconnect");
            }
        });
    CEventOwner owner;
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        &owner, [this](const EventSender&, auto) { log.push_back("logout event"); });
    log.clear();
    moves.clear();

    // The whole way to the login happens inside this call; the test runs no frame before it checks
    // the log.
    OnlineState::ProcessLogout(false, false, false, false);
    // The hall's leave disposes the base map it built; the logout's own step disposes whatever map is left.
    EXPECT_EQ(log, (Log{"map dispose", "map dispose", "ui clear", "audio clear", "resources clear", "disconnect",
                        "quest clear", "chat clear", "pay event clear", "rank clear", "hall view 0", "activity clear",
                        "logout event", "support logout", "user info 4"}));
    EXPECT_TRUE(LoginState::IsInstanceActive());
    // The innermost machine leaves first: the hall's main view, the hall, then the online state.
    // The log-out state passes straight on to the login.
    EXPECT_EQ(moves, (Log{"HallMainState -> (none)", "HallState -> (none)", "OnlineState -> LogoutState",
                          "LogoutState -> LoginState"}));
    CEventManager::UnregEventHandler(&owner);
}

TEST_F(OnlineLogoutStateTest, AFailingClearingStepStillEndsTheSessionAndReachesTheLogin) {
    // Three breaks at different points: the map also breaks inside the hall's own leave, the UI in
    // the dialogs port, the quests in the managers after the disconnect.
    for (const char* broken : {"map dispose", "ui clear", "quest clear"}) {
        SCOPED_TRACE(broken);
        eng::ResetGlobalState();
        SetUp();
        auto dialogsLog = std::make_shared<LogDialogs>(log);
        DialogsPort::Install(dialogsLog);
        // For "ui clear" failing matches no manager's line, so the dialogs' own flag breaks the
        // step; for the other two it stays off.
        dialogsLog->fail = std::string(broken) == "ui clear";
        mgrs->failing = broken;
        GoOnline();
        CEventOwner owner;
        bool fired = false;
        CEventManager::RegEventHandler<CEvent::LogoutEvent>(&owner, [&](const EventSender&, auto) { fired = true; });
        log.clear();
        OnlineState::ProcessLogout(false, true, false, false);
        EXPECT_TRUE(fired);
        EXPECT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Offline);
        EXPECT_TRUE(LoginState::IsInstanceActive());
        // "activity clear" is the last line here because this test installs no logging support or
        // player model, unlike the one before.
        EXPECT_EQ(log.back(), "activity clear") << "the steps after the broken one ran";
        CEventManager::UnregEventHandler(&owner);
        server.reset();
    }
}

TEST_F(OnlineLogoutStateTest, ALogoutReachesTheLogoutStateOnlyFromOnlineOrWhenForced) {
    // A battle sub-state is active: the online state still is the active game state.
    fsm->EnterState(OnlineState::Name());
    // The battle replaces the hall inside the online state's sub-machine; the outer machine stays
    // in OnlineState, which is what the log-out looks at.
    OnlineState::Instance()->Fsm()->EnterState(BattleState::Name());
    ASSERT_TRUE(BattleState::IsInstanceActive());
    // The first argument asks the host to log out too, the second forces the state change from a
    // state other than online.
    OnlineState::ProcessLogout(true, false, false, false);
    EXPECT_EQ(fake->CallCount("doLogout"), 1u);
    EXPECT_TRUE(LoginState::IsInstanceActive());
    EXPECT_FALSE(BattleState::IsInstanceActive());

    // While the login is active only the host logs out.
    moves.clear();
    // Here the host is called a second time, but without force no state changes, so moves stays
    // empty.
    OnlineState::ProcessLogout(true, false, false, false);
    EXPECT_EQ(fake->CallCount("doLogout"), 2u);
    EXPECT_TRUE(LoginState::IsInstanceActive());
    EXPECT_TRUE(moves.empty());
    // Forced, it logs out from there too.
    OnlineState::ProcessLogout(false, true, false, false);
    // Forced from the login, the machine leaves it and comes back through the log-out state, so
    // the login is entered anew.
    EXPECT_EQ(moves, (Log{"LoginState -> LogoutState", "LogoutState -> LoginState"}));
}

TEST_F(OnlineLogoutStateTest, TheHostsLogoutResultLogsOutOnlyWhenTrueAndOnline) {
    fsm->EnterState(OnlineState::Name());
    // A failed result must change nothing, and the frames give a delayed handler the time to show
    // otherwise.
    PlatformBridge::Instance()->Dispatch("onLogoutFailed", "");
    h.RunFrames(3);
    EXPECT_TRUE(OnlineState::IsInstanceActive());
    PlatformBridge::Instance()->Dispatch("onLogoutSuccess", "");
    // The result is waited for over some frames, whereas ProcessLogout and the account switch
    // below act inside their call.
    ASSERT_TRUE(Pump([] { return LoginState::IsInstanceActive(); }, 10));
    // Off line the listener is gone.
    moves.clear();
    PlatformBridge::Instance()->Dispatch("onLogoutSuccess", "");
    h.RunFrames(3);
    EXPECT_TRUE(moves.empty());

    fsm->EnterState(OnlineState::Name());
    OnlineState::Instance()->OnPlatformSwitchAccount("ignored");
    EXPECT_TRUE(LoginState::IsInstanceActive());
}

TEST_F(OnlineLogoutStateTest, TheClosePushReconnectsFor1000AndLogsOutToTheLoginForAnyOtherCode) {
    struct Case {
        int code;
        bool relogin;
    };
    for (const Case& c : {Case{1000, true}, Case{2000, false}}) {
        SCOPED_TRACE(c.code);
        eng::ResetGlobalState();
        SetUp();
        h.RunFor(1.5);
        // The push comes 300 ms into the server's timeline, which runs on the virtual clock, so
        // the pumping below brings it on without real waiting.
        Serve(R"({"timeline": [{"afterMs": 300, "action": "ntfClose", "code": )" + std::to_string(c.code) + "}]}");
        ASSERT_TRUE(LoginAndWait());
        fsm->EnterState(OnlineState::Name());
        if (c.relogin) {
            // The first auth.Login is the one from LoginAndWait; a second proves the reconnect.
            // The session stays online and the player gets no tip.
            ASSERT_TRUE(
                Pump([&] { return server->FramesOf(devserver::Direction::In, "auth.Login").size() >= 2; }, 3000));
            EXPECT_TRUE(OnlineState::IsInstanceActive());
            EXPECT_TRUE(dialogs->Of("tips").empty());
        } else {
            ASSERT_TRUE(Pump([&] { return LoginState::IsInstanceActive(); }, 3000));
            ASSERT_EQ(dialogs->Of("tips").size(), 1u);
            // The text is the localized key with the code in brackets: 2000 gives "[2000]" after
            // the "T:" of the test's localization.
            EXPECT_EQ(dialogs->Of("tips")[0].texts, std::vector<std::string>{"T:connection_unavailable[2000]"});
            EXPECT_EQ(OnlineState::Instance()->Logouts().back(), std::make_tuple(true, true, false, false));
            // The host fake is shared by both rounds, so a count of 1 also shows that code 1000
            // did not call doLogout.
            EXPECT_EQ(fake->CallCount("doLogout"), 1u);
        }
        // The client leaves and disconnects before its server goes, so no session is still running
        // when the server is destroyed.
        fsm->LeaveCurrentState();
        GameConnector::Instance()->Disconnect();
        server.reset();
    }
}

}  // namespace
}  // namespace wendle::test
