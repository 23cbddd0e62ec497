// The game connector against the local game server on loopback, on a virtual clock.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LoopbackSockets.h"
#include "support/NetPump.h"

namespace wendle::test {
namespace {

using CState = GameConnector::ConnectionState;
using devserver::DevServer;
using devserver::Direction;

/// A host that answers what the test sets and records what the connector asked of it.
struct RecordingHost final : GameConnectorHost {
    // answers
    bool online = false, hall = false, hallMain = false, battle = false, banned = false, unregistered = false;
    // Returned by CurUseGuest(). It is read when a login is built, so a test has to set it before
    // calling LoginAndWait().
    bool guest = false;
    // records
    std::vector<std::pair<std::string, int>> messages;
    std::vector<std::string> dialog;  ///< title, content, button of the last dialog
    // The last dialog's callback, kept so that a test can press the button itself. It is empty
    // until a dialog has opened.
    std::function<void(int)> dialogButton;
    int forceExits = 0;
    // One entry per ProcessLogout call, with its four flags in argument order, so a test can
    // compare a whole call with one make_tuple.
    std::vector<std::tuple<bool, bool, bool, bool>> logouts;
    // Holds the pointers as received, so a test can check that the player gets the very object
    // from the reply envelope and not an equal copy.
    std::vector<std::shared_ptr<MsgRspLogin>> playerLogins;
    // A list and not a single flag, so that comparing it with {false} or {true} also proves that
    // the connector reported exactly once.
    std::vector<bool> lastUseGuest;

    std::string GetChannel() override { return "ch1"; }
    std::string GetDeviceID() override { return "dev-42"; }
    std::string GetPlatformStr() override { return "android"; }
    std::string GetOSStr() override { return "android"; }
    std::string GetCountryCode() override { return "DE"; }
    // Answers one key with a value of its own and hands the caller's default back for the others.
    // Seeing "oa-1" in the request therefore proves that the connector asked for "oaid".
    std::string GetChannelConfig(std::string_view key, std::string_view def) override {
        return key == "oaid" ? "oa-1" : std::string(def);
    }
    // The two known keys give different words, so a request that swapped model and brand would
    // show it.
    std::string GetBaseConfigValue(std::string_view key) override {
        return key == "device_model" ? "Pixel" : key == "device_brand" ? "Goo" : "";
    }
    bool CurUseGuest() override { return guest; }
    std::string GuestId() override { return "g-9"; }
    std::string LoginSuccessParamStr() override { return "ticket-text"; }
    std::string CurLanguageSimple() override { return "de"; }
    void SetLastUseGuest(bool g) override { lastUseGuest.push_back(g); }
    void ForceExit() override { ++forceExits; }
    bool IsOnlineStateActive() override { return online; }
    bool IsHallStateActive() override { return hall; }
    bool IsHallMainStateActive() override { return hallMain; }
    bool IsBattleStateActive() override { return battle; }
    void ProcessLogout(bool a, bool b, bool c, bool d) override { logouts.emplace_back(a, b, c, d); }
    // The prefix marks text that went through the lookup: system_tips_25 becomes
    // "T:system_tips_25". A raw key passed straight to a dialog or message would fail the
    // comparison.
    std::string GetText(std::string_view key) override { return "T:" + std::string(key); }
    void ShowMessage(const std::string& text, int style) override { messages.emplace_back(text, style); }
    void OpenDialog1(const std::string& title, const std::string& content, const std::string& button,
                     std::function<void(int)> callback) override {
        // Overwrites the previous dialog, so only the last one can be checked. An empty vector
        // means that no dialog was opened.
        dialog = {title, content, button};
        // Stored and not run, which lets a test check the state while the dialog is still open.
        dialogButton = std::move(callback);
    }
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { playerLogins.push_back(login); }
    bool IsBaned() override { return banned; }
    bool IsUnregister() override { return unregistered; }
};

// Builds a new envelope and a new request at each call. Two calls give distinct objects for the
// same command, so the duplicate tests below do not depend on one pointer being sent twice.
std::shared_ptr<CSTcpMsg> ServerListRequest() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqGetServerList>();
    return msg;
}

/// A manager made after the connector whose reply handler writes through the manager, as the
/// game's managers do; the handler also counts its calls where the test can read them after
/// the manager is gone.
class LateReplyMgr : public Singleton<LateReplyMgr> {
public:
    // Both pointers go into the handler and are written whenever it runs, so what they point to
    // must outlive the request and not just this call.
    void Ask(int* calls, bool* nullReply) {
        GameConnector::SendMsg(
            ServerListRequest(),
            [this, calls, nullReply](const std::shared_ptr<CSTcpMsg>& m) {
                // Counted through the caller's pointer and before the member is touched, so the
                // call is visible to the test even when the manager no longer exists.
                ++*calls;
                *nullReply = m == nullptr;
                // The write through `this` that makes a late call harmful: once the manager is
                // freed, replies_ is gone too.
                replies_.push_back(m);
            },
            /*canRepeat=*/true);
    }

private:
    std::vector<std::shared_ptr<CSTcpMsg>> replies_;
};

// Fixture that joins the harness, a local server and a connector with a recording host. Server and
// connector are made on demand, so a test can run without a server or replace either one between
// the passes of a loop.
class GameConnectorTest : public ::testing::Test {
protected:
    // Starts a server with the given scenario and points the connector at it. A second call
    // replaces the first server, and with it the recorded frames, so LoginNotes() and Count()
    // start again from nothing. A failed ASSERT here leaves only this function, not the test that
    // called it.
    void Serve(const std::string& scenario = "{}") {
        auto sc = devserver::ParseScenario(scenario);
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<DevServer>(std::move(*sc));
        server->SetTimerClock([this] { return h.time().RealSeconds(); });  // its delays on the test's clock
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        // Comes after Start(), since the address handed to the connector is that of the running
        // server. It also creates the connector if there is none yet.
        Connector().InitSvrAddrInfo(server->Url());
    }
    // Creates the connector on first use, and again after DestroyInstance() or Restart(), each
    // time with a new host whose flags are back at their defaults. Tests that set flags on `host`
    // call this first, because until then the pointer is null or belongs to a connector that is
    // gone.
    GameConnector& Connector() {
        if (!GameConnector::HasInstance()) {
            auto made = std::make_unique<RecordingHost>();
            // Taken before the move: afterwards the connector owns the host and `made` is empty.
            host = made.get();
            GameConnector::Instance()->SetHost(std::move(made));
            // Assigning drops the subscription to an earlier connector. `changes` is not cleared
            // here, so a test that loops over several connectors has to clear it itself.
            states = GameConnector::Instance()->ConnectionStateChangeCallback.Add(
                [this](CState from, CState to) { changes.emplace_back(from, to); });
        }
        return *GameConnector::Instance();
    }
    // Runs frames until the condition holds or the frame budget is used up, and returns whether it
    // held. Callers wrap it in ASSERT_TRUE where the rest of the test depends on the condition.
    bool Pump(const std::function<bool()>& pred, int frames = 1200) { return eng::test::PumpUntil(h, pred, frames); }
    /// Logs in and waits for the reply; the reply envelope (null on failure).
    std::shared_ptr<CSTcpMsg> LoginAndWait() {
        // Keeps the login request as it was written, so tests can check its fields and not just
        // what the server noted. This takes the observer slot, so a test that needs its own
        // observer starts its login by hand.
        Connector().Network().FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.command == "auth.Login" && t.msg) {
                sentLogin = t.msg->ReqAs<MsgReqLogin>();
            }
        };
        // Two levels of emptiness: no value means the callback has not run, while a value holding
        // null means it ran and reported a failure.
        std::optional<std::shared_ptr<CSTcpMsg>> got;
        Connector().Login(false, "", [&](const std::shared_ptr<CSTcpMsg>& m) { got = m; });
        EXPECT_TRUE(Pump([&] { return got.has_value(); }));
        // Null stands for both a failed login and a callback that did not come. Only the second
        // also fails the expectation above.
        return got.value_or(nullptr);
    }
    // One note for each login the current server received, in order of arrival. The server must
    // exist.
    std::vector<std::string> LoginNotes() const {
        std::vector<std::string> notes;
        for (const auto& r : server->FramesOf(Direction::In, "auth.Login")) {
            notes.push_back(r.note);
        }
        return notes;
    }
    // Counts what reached the current server, not what the connector tried to send. A request that
    // is still queued, or was dropped as a duplicate, does not show up.
    size_t Count(std::string_view command) const { return server->FramesOf(Direction::In, command).size(); }
    void SetReach(eng::NetworkReachability r) { h.GetEngine().Get<eng::Application>().SetInternetReachability(r); }
    static std::shared_ptr<CSTcpMsg> ServerList() { return ServerListRequest(); }
    double Now() { return h.GetEngine().GetClock().RealtimeSinceStartup(); }
    /// A fresh process: new global state, a new engine whose clock starts at 0, no server.
    void Restart() {
        // The old connector goes with the global state and takes its host along, hence the null
        // below. The next Connector() call builds both again.
        h.Restart();
        server.reset();
        host = nullptr;
        changes.clear();
    }

    // Declared first and therefore destroyed last: the server's timer clock reads the harness, so
    // the server has to go before it.
    eng::test::EngineHarness h;
    std::unique_ptr<DevServer> server;
    // Not owned: it belongs to the connector and is valid only while that connector lives.
    RecordingHost* host = nullptr;
    std::shared_ptr<MsgReqLogin> sentLogin;  ///< the last login request written
    eng::Subscription states;
    std::vector<std::pair<CState, CState>> changes;
};

// The whole path of a granted login: state changes, stored session, player, fan-out steps, events
// and the fields of the request, followed by a second login that carries the session of the first.
TEST_F(GameConnectorTest, ASuccessfulLoginGoesOnlineRunsTheStepsAndFiresItsEventsInOrder) {
    Serve();
    EventTap<CEvent::LoginSuccessEvent, CMessageEvent::MsgEventLogin> tap;
    std::vector<std::string> ran;
    LoginFanOut& steps = Connector().LoginSteps();
    std::vector<eng::Subscription> hooks;
    // Plugged in an order that differs from the expected one: SLGMainMgr goes in first and runs
    // last. The result can then come only from the order of the steps, not from the order of
    // plugging.
    for (const char* name : {"SLGMainMgr.InitByLogin", "GuideMgr.InitByLogin", "OnRankMgr.Init", "ChargeMgr.CanShowPay",
                             "StoreMgr.InitByLogin"}) {
        // The handle is kept in `hooks` because a hook is skipped once its handle is gone.
        hooks.push_back(steps.Plug(name, [&ran, name, this](const std::shared_ptr<MsgRspLogin>& login) {
            EXPECT_NE(login, nullptr);
            // The suffix records whether the heartbeat was already enabled when the step ran.
            // GuideMgr comes without it and the other four with it, which places the switch
            // between GuideMgr and StoreMgr.
            ran.push_back(std::string(name) + (Connector().Network().TagEnableHeartbeat ? "+hb" : ""));
        }));
        ASSERT_TRUE(hooks.back());
    }
    auto reply = LoginAndWait();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(Connector().State(), CState::Online);
    const std::vector<std::pair<CState, CState>> want{{CState::Offline, CState::Logining},
                                                      {CState::Logining, CState::Online}};
    EXPECT_EQ(changes, want);
    EXPECT_FALSE(Connector().LoginSessionId.empty());
    EXPECT_GT(Connector().LoginSessionExpire, 0);
    ASSERT_EQ(host->playerLogins.size(), 1u);
    // Compares pointers: the host gets the same reply object that the login callback got.
    EXPECT_EQ(host->playerLogins[0], reply->RspAs<MsgRspLogin>());
    EXPECT_EQ(ran,
              (std::vector<std::string>{"GuideMgr.InitByLogin", "StoreMgr.InitByLogin+hb", "ChargeMgr.CanShowPay+hb",
                                        "OnRankMgr.Init+hb", "SLGMainMgr.InitByLogin+hb"}));
    // The run list also holds the built-in heartbeat step, which has no hook, and leaves out the
    // steps that nothing was plugged into.
    EXPECT_EQ(steps.LastRun(),
              (std::vector<std::string_view>{"GuideMgr.InitByLogin", "TagEnableHeartbeat", "StoreMgr.InitByLogin",
                                             "ChargeMgr.CanShowPay", "OnRankMgr.Init", "SLGMainMgr.InitByLogin"}));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"LoginSuccessEvent", "MsgEventLogin"}));
    EXPECT_EQ(host->lastUseGuest, std::vector<bool>{false});

    // The request: compressed (flags 4), filled from the host, with an empty session first.
    auto frames = server->FramesOf(Direction::In, "auth.Login");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].flags, 4);
    EXPECT_EQ(LoginNotes(), std::vector<std::string>{"login session: empty"});
    auto req = sentLogin;
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->channel, "ch1");
    EXPECT_EQ(req->device_id, "dev-42");
    EXPECT_EQ(req->ticket, "ticket-text");
    // Differs from the "DE" of the host's GetCountryCode(), which is expected in
    // device_info->country below. The two fields must not be filled from the same source.
    EXPECT_EQ(req->country, "CN");
    EXPECT_EQ(req->device_info->device_id, "dev-42");
    EXPECT_EQ(req->device_info->country, "DE");
    EXPECT_EQ(req->device_info->model, "Pixel");
    EXPECT_EQ(req->device_info->brand, "Goo");
    EXPECT_EQ(req->device_info->oaid, "oa-1");
    EXPECT_EQ(req->device_info->language, "de");

    // The next login carries the session of this one.
    Connector().Disconnect(0);
    // The state is Offline as soon as Disconnect returns. The next login relies on that, since
    // Login does nothing in another state.
    EXPECT_EQ(Connector().State(), CState::Offline);
    ASSERT_NE(LoginAndWait(), nullptr);
    // The server was not replaced, so its list holds both logins, the first with no session and
    // the second with the one this server gave out.
    EXPECT_EQ(LoginNotes(), (std::vector<std::string>{"login session: empty", "login session: last"}));
    EXPECT_EQ(Connector().Network().TagEnableHeartbeat, true);
}

TEST_F(GameConnectorTest, TheServerLogsWhetherALoginsSessionWasEmptyItsLastOrAnother) {
    // A fixed session makes the value known to the test, so that the loop at the end can search
    // the log for it.
    Serve(R"({"account": {"session": "fixed-session"}})");
    ASSERT_NE(LoginAndWait(), nullptr);
    EXPECT_EQ(Connector().LoginSessionId, "fixed-session");
    Connector().Disconnect(0);
    // Replaces the stored session with one the server did not issue, which must give the note
    // "other". The granted login then stores the right session again, so the third login is noted
    // as "last".
    Connector().LoginSessionId = "made-up";
    ASSERT_NE(LoginAndWait(), nullptr);
    Connector().Disconnect(0);
    ASSERT_NE(LoginAndWait(), nullptr);
    EXPECT_EQ(LoginNotes(),
              (std::vector<std::string>{"login session: empty", "login session: other", "login session: last"}));
    // The notes may say how a session compares with the last one but must not contain its value.
    for (const auto& r : server->Frames()) {
        EXPECT_EQ(r.note.find("fixed-session"), std::string::npos);
    }
}

TEST_F(GameConnectorTest, AGuestLoginSetsGuestAndItsIdAndTellsTheHost) {
    Serve();
    // Called for its side effect: it makes sure the host exists before the next line writes to it.
    Connector();
    host->guest = true;
    auto reply = LoginAndWait();
    ASSERT_NE(reply, nullptr);
    auto req = sentLogin;
    ASSERT_NE(req, nullptr);
    EXPECT_TRUE(req->guest);
    EXPECT_EQ(req->guestId, "g-9");
    EXPECT_EQ(host->lastUseGuest, std::vector<bool>{true});
}

TEST_F(GameConnectorTest, ABannedOrDeregisteredPlayerGetsTheEventButNoStepAndNoHeartbeat) {
    // Pass 0 sets only `banned` and pass 1 only `unregistered`, so each flag has to block the
    // steps by itself.
    for (int which : {0, 1}) {
        SCOPED_TRACE(which ? "deregistered" : "banned");
        Serve();
        Connector();
        host->banned = which == 0;
        host->unregistered = which == 1;
        EventTap<CEvent::LoginSuccessEvent> tap;
        bool ran = false;
        auto hook = Connector().LoginSteps().Plug("GuideMgr.InitByLogin", [&](auto&) { ran = true; });
        ASSERT_NE(LoginAndWait(), nullptr);
        EXPECT_EQ(tap.Count<CEvent::LoginSuccessEvent>(), 1u);
        EXPECT_FALSE(ran);
        // The host is still told of the login. Only the steps and the heartbeat are held back.
        EXPECT_EQ(host->playerLogins.size(), 1u);
        // The next test sees at least two heartbeats after about the same time, so a count of zero
        // here means that they are off and not merely late.
        h.RunFor(40);
        EXPECT_EQ(Count("game.heartbeat"), 0u);
        EXPECT_FALSE(Connector().Network().TagEnableHeartbeat);
        // Each pass needs a new connector, since the flags, the plugged hook and the session would
        // otherwise carry over. The connector goes before the server, so it does not see that
        // server close.
        GameConnector::DestroyInstance();
        server.reset();
    }
}

TEST_F(GameConnectorTest, AGrantedLoginKeepsTheHeartbeatGoing) {
    Serve();
    ASSERT_NE(LoginAndWait(), nullptr);
    h.RunFor(41);
    // Gives beats that were sent but have not yet reached the server time to arrive before they
    // are counted.
    Pump([&] { return Count("game.heartbeat") >= 2; });
    EXPECT_GE(Count("game.heartbeat"), 2u);
    EXPECT_EQ(Connector().State(), CState::Online);
}

/// The states a login that the server refuses (or answers with no record) passes: straight back to Offline.
const std::vector<std::pair<CState, CState>> kRefusedLoginStates{{CState::Offline, CState::Logining},
                                                                 {CState::Logining, CState::Offline}};

TEST_F(GameConnectorTest, ARefusedLoginGoesOfflineAndReactsByCode) {
    struct Case {
        int code;
        bool hall;
        bool dialog;
        size_t logouts;
    };
    // 10002 opens the dialog. 3005 logs out, but only while the hall state is active, which is why
    // it appears twice. 3007 and 1030 do neither, even in the hall.
    for (const Case& c : {Case{10002, false, true, 0}, Case{3005, true, false, 1}, Case{3005, false, false, 0},
                          Case{3007, true, false, 0}, Case{1030, true, false, 0}}) {
        SCOPED_TRACE(c.code);
        // The code is spliced into the scenario text: 3005 gives {"commands": {"auth.Login":
        // {"code": 3005}}}. The three closing braces match the three opened before the number.
        Serve(R"({"commands": {"auth.Login": {"code": )" + std::to_string(c.code) + "}}}");
        Connector();
        // The vector belongs to the fixture and would still hold the states of the previous pass.
        changes.clear();
        host->hall = c.hall;
        EventTap<CEvent::LoginSuccessEvent, CMessageEvent::MsgEventLogin> tap;
        auto reply = LoginAndWait();
        // A refusal is still a reply, so the caller gets the envelope and can read the code. A
        // failed connect gives null instead.
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->Rsp->code, c.code);
        EXPECT_EQ(Connector().State(), CState::Offline);
        EXPECT_EQ(changes, kRefusedLoginStates) << "a refused login never shows Online";
        EXPECT_FALSE(Connector().Network().TagEnableHeartbeat);
        EXPECT_TRUE(Connector().LoginSessionId.empty());
        EXPECT_TRUE(host->playerLogins.empty());
        // A refusal fires the login event but not the success event.
        EXPECT_EQ(tap.Names(), std::vector<std::string>{"MsgEventLogin"});
        EXPECT_EQ(host->logouts.size(), c.logouts);
        if (c.logouts) {
            // Guarded by the condition above, because the list is empty in the cases that expect
            // no logout.
            EXPECT_EQ(host->logouts[0], std::make_tuple(true, true, false, false));
        }
        // An ASSERT and not an EXPECT: without a dialog, dialogButton would be empty and calling
        // it below would throw.
        ASSERT_EQ(host->dialog.empty(), !c.dialog);
        if (c.dialog) {
            EXPECT_EQ(host->dialog,
                      (std::vector<std::string>{"T:system_tips_10", "T:system_tips_6", "T:system_tips_4"}));
            EXPECT_EQ(host->forceExits, 0);
            // Pressing the button is what leads to the exit. The count is still 0 while the dialog
            // is open and becomes 1 after this call.
            host->dialogButton(0);
            EXPECT_EQ(host->forceExits, 1);
        }
        GameConnector::DestroyInstance();
        server.reset();
    }
}

TEST_F(GameConnectorTest, AFailedConnectEndsOfflineAndStillSendsTheLoginEvent) {
    Connector().InitSvrAddrInfo(eng::test::ClosedPortUrl());
    EventTap<CMessageEvent::MsgEventLogin> tap;
    std::optional<std::shared_ptr<CSTcpMsg>> got;
    Connector().Login(false, "", [&](const std::shared_ptr<CSTcpMsg>& m) { got = m; });
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    // The callback did run, as the wait above shows, and its argument was null.
    EXPECT_EQ(*got, nullptr);
    EXPECT_EQ(Connector().State(), CState::Offline);
    ASSERT_EQ(tap.Count<CMessageEvent::MsgEventLogin>(), 1u);
    // The event carries the same null as the callback, so a listener of MsgEventLogin must not
    // take the message for granted.
    EXPECT_EQ(tap.Of<CMessageEvent::MsgEventLogin>()[0].msg, nullptr);
}

TEST_F(GameConnectorTest, TheLoginCallbackRunsBeforeTheLoginEventWhateverTheOutcome) {
    for (const char* outcome : {"a reply", "a refused connect"}) {
        SCOPED_TRACE(outcome);
        if (std::string_view(outcome) == "a reply") {
            Serve();
        } else {
            Connector().InitSvrAddrInfo(eng::test::ClosedPortUrl());
        }
        EventTap<CMessageEvent::MsgEventLogin> tap;
        // Stays without a value if the callback does not run, which keeps "not called" apart from
        // "called and saw zero events".
        std::optional<size_t> eventsSeenByTheCallback;
        Connector().Login(false, "", [&](const std::shared_ptr<CSTcpMsg>&) {
            // Read inside the callback, so the number is how many login events had been fired at
            // that moment.
            eventsSeenByTheCallback = tap.Count<CMessageEvent::MsgEventLogin>();
        });
        // Waits for the event and not for the callback. Since the event is expected second, both
        // have happened by the time the order is checked.
        ASSERT_TRUE(Pump([&] { return tap.Count<CMessageEvent::MsgEventLogin>() == 1; }));
        ASSERT_TRUE(eventsSeenByTheCallback.has_value());
        EXPECT_EQ(*eventsSeenByTheCallback, 0u) << "the callback first, then the event";
        GameConnector::DestroyInstance();
        server.reset();
    }
}

TEST_F(GameConnectorTest, AGarbledOrMisdirectedLoginReplyNeverGoesOnline) {
    struct Case {
        const char* what;
        const char* plan;
        bool errorReply;  // the callback gets an error reply at once; else nothing at the time-out
    };
    // The first four replies answer the login but cannot be used, and must fail it on arrival. The
    // fifth carries the login's number under another command, so the login stays unanswered until
    // its time-out.
    for (const Case& c :
         {Case{"a code that is a text", R"({"members": {"code": "0"}})", true},
          Case{"a code that is null", R"({"members": {"code": null}})", true},
          Case{"a reply that inflates past the cap", R"({"action": "malformed", "shape": "gzipBomb"})", true},
          Case{"a reply that does not decipher", R"({"action": "malformed", "shape": "notBlocks"})", true},
          Case{"a heartbeat with the login's number", R"({"command": "game.heartbeat"})", false}}) {
        SCOPED_TRACE(c.what);
        Serve(std::string(R"({"commands": {"auth.Login": )") + c.plan + "}}");
        Connector();
        changes.clear();
        // In the heartbeat case the callback does not come with the reply, so this tap is what
        // tells the pump that the frame has arrived.
        EventTap<CMessageEvent::MsgEventHeartBeat> beats;
        std::optional<std::shared_ptr<CSTcpMsg>> got;
        auto now = [&] { return h.GetEngine().GetClock().RealtimeSinceStartup(); };
        std::optional<double> sent;
        // An observer of its own, since this test needs the time of sending. It refers to locals
        // of this pass, and the DestroyInstance() at the end of the pass removes it before they go
        // out of scope.
        Connector().Network().FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.command == "auth.Login") {
                sent = now();
            }
        };
        Connector().Login(false, "", [&](const std::shared_ptr<CSTcpMsg>& m) { got = m; });
        // The answer arrives; a login it did not answer then waits out its time-out.
        ASSERT_TRUE(Pump([&] { return got.has_value() || beats.Count<CMessageEvent::MsgEventHeartBeat>() > 0; }));
        // Up to 1,200 frames, twenty seconds at sixty a second, which has to cover the login's
        // time-out. When the callback has already run, the condition holds from the start.
        ASSERT_TRUE(h.RunUntil([&] { return got.has_value(); }, 60 * 20));
        if (c.errorReply) {
            // The failure comes as an envelope with a reply marked as an error, and with a code
            // other than 0, so a caller that checks only the code does not take it for a success.
            ASSERT_TRUE(*got && (*got)->Rsp);
            EXPECT_TRUE((*got)->Rsp->IsErrorReply());
            EXPECT_NE((*got)->Rsp->code, 0);
            ASSERT_TRUE(sent.has_value());
            EXPECT_LT(now() - *sent, 1.0) << "the login fails when its reply arrives, not at its time-out";
        } else {
            // A time-out has no reply to hand over, so the callback gets null.
            EXPECT_EQ(*got, nullptr);
        }
        EXPECT_EQ(Connector().State(), CState::Offline);
        EXPECT_EQ(changes, kRefusedLoginStates) << "a refused login never shows Online";
        EXPECT_TRUE(host->playerLogins.empty()) << "no account, no player";
        EXPECT_TRUE(Connector().LoginSessionId.empty());
        EXPECT_FALSE(Connector().Network().TagEnableHeartbeat);
        GameConnector::DestroyInstance();
        server.reset();
    }
}

TEST_F(GameConnectorTest, ARefusalAfterAGoodLoginLeavesNoSessionForTheNextLogin) {
    Serve();
    ASSERT_NE(LoginAndWait(), nullptr);
    ASSERT_FALSE(Connector().LoginSessionId.empty());
    Connector().Disconnect(0);
    // A new server that has not issued any session. The connector still offers the one from the
    // first server, so the note is "other" and not "last".
    Serve(R"({"commands": {"auth.Login": {"code": 3000}}})");
    auto refused = LoginAndWait();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->Rsp->code, 3000);
    EXPECT_EQ(LoginNotes(), std::vector<std::string>{"login session: other"}) << "it still offered the old one";
    // The refusal clears both the session and its expiry. If it did not, the next login would
    // offer the refused session again.
    EXPECT_TRUE(Connector().LoginSessionId.empty());
    EXPECT_EQ(Connector().LoginSessionExpire, 0);
    Connector().Disconnect(0);
    Serve();
    ASSERT_NE(LoginAndWait(), nullptr);
    EXPECT_EQ(LoginNotes(), std::vector<std::string>{"login session: empty"});
    // Checks the written request as well as the server's note. The null check comes first because
    // sentLogin is set only once a login has been written.
    EXPECT_TRUE(sentLogin && sentLogin->session.empty());
}

TEST_F(GameConnectorTest, LoginDoesNothingUnlessOffline) {
    Serve();
    Connector().Login(false);
    EXPECT_EQ(Connector().State(), CState::Logining);
    Connector().Login(false);
    // Two calls but a count of 1: the second call, made while logging in, does not count as an
    // attempt.
    EXPECT_EQ(Connector().LoginRetryCount(), 1);
    ASSERT_TRUE(Pump([&] { return Connector().State() == CState::Online; }));
    Connector().Login(false);
    // Gives a wrongly sent request time to reach the server, so that the count of 1 below means
    // something.
    h.RunFrames(30);
    EXPECT_EQ(Count("auth.Login"), 1u);
}

// ---- re-login

TEST_F(GameConnectorTest, InTheHallMainStateFailingReloginsBackOffAndTheMessageShowsAtMostOncePerInterval) {
    Serve();
    ASSERT_NE(LoginAndWait(), nullptr);
    h.RunFor(1.5);  // the first reachability check is behind us
    host->online = host->hallMain = true;
    // A server close: a re-login starts at once (the last attempt began long ago).
    Connector().Disconnect(0);
    ASSERT_TRUE(Pump([&] { return Count("auth.Login") == 2 && Connector().State() == CState::Online; }));
    EXPECT_TRUE(host->messages.empty());
    EXPECT_EQ(LoginNotes().back(), "login session: last");

    // Now the server is gone: every attempt is refused within a frame or two. Two minutes of
    // it, with the network waited for only while a connect is under way.
    Connector().InitSvrAddrInfo(eng::test::ClosedPortUrl());
    const GameConnectorSettings& settings = Connector().Settings();
    auto now = [&] { return h.GetEngine().GetClock().RealtimeSinceStartup(); };
    std::vector<double> starts, ends, shown;
    std::vector<size_t> shownBefore;  // messages shown before each attempt began
    auto watch = Connector().ConnectionStateChangeCallback.Add([&](CState from, CState to) {
        if (to == CState::Logining) {
            // The time and the number of messages are taken at the moment an attempt begins. This
            // later shows that a message came before its attempt and not after it.
            starts.push_back(now());
            shownBefore.push_back(host->messages.size());
        } else if (from == CState::Logining) {
            // Pairs with the start at the same index, since an attempt has to end before the next
            // can begin.
            ends.push_back(now());
        }
    });
    const double end = now() + 120;
    while (now() < end) {
        if (Connector().State() == CState::Logining) {
            ASSERT_TRUE(Pump([&] { return Connector().State() != CState::Logining; }, 600));
        } else {
            h.Frame();
        }
        // Gives new messages the time of the frame that has just run. An attempt begun in that
        // frame has the same time, which the exact comparison at the end depends on.
        while (shown.size() < host->messages.size()) {
            shown.push_back(now());
        }
    }
    // A storm would be an attempt and a message per frame: 7,200 of each.
    ASSERT_GE(starts.size(), 8u);
    // Five quick attempts, one for each full capped wait in the two minutes, and four to spare for
    // the shorter waits while the delay still grows. With a cap of 30 seconds the bound would be 5
    // + 4 + 4 = 13.
    EXPECT_LE(starts.size(), 5 + 120 / settings.reloginBackoffMax + 4);
    // The first five follow each other after more than the re-login interval.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_GT(starts[i] - starts[i - 1], settings.reloginInterval) << i;
    }
    // Then the wait doubles from that interval up to the cap, and stays there: each attempt
    // starts once its wait has passed since the one before began (or right after that one
    // failed, when the failure took longer).
    double wait = settings.reloginInterval;
    // Index 5 is the sixth attempt, the first one to back off. With an interval of 2 and a cap of
    // 15, the expected waits would be 2, 4, 8, 15, 15 and so on.
    for (size_t i = 5; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], wait) << i;
        // The later of two moments counts: the end of the wait, or the failure of the previous
        // attempt if that took longer than the wait. A tenth of a second is allowed on top for the
        // frame on which the check happens.
        EXPECT_LT(starts[i], std::max(starts[i - 1] + wait, ends[i - 1]) + 0.1) << i;
        wait = std::min(wait * 2, static_cast<double>(settings.reloginBackoffMax));
    }
    // The message comes before the sixth attempt and then at most once per interval, always
    // right before an attempt.
    ASSERT_GE(shown.size(), 2u);
    // Exactly one message had been shown when the sixth attempt began, so the first five attempts
    // went by without more than that one.
    EXPECT_EQ(shownBefore[5], 1u);
    EXPECT_EQ(host->messages[0], std::make_pair(std::string("T:system_tips_25"), 1003));
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i] - shown[i - 1], settings.battleTipsInterval) << i;
    }
    for (double at : shown) {
        // An exact match of times is intended: a message belongs to the frame in which its attempt
        // starts.
        EXPECT_NE(std::find(starts.begin(), starts.end(), at), starts.end()) << "shown at " << at;
    }
}

TEST_F(GameConnectorTest, InBattleNoLoginStartsAfterFiveFailuresAndTheMessageIsRateLimited) {
    Connector().InitSvrAddrInfo(eng::test::ClosedPortUrl());
    h.RunFor(1.5);
    host->online = host->battle = true;
    // Both conditions are needed. The count reaches 5 when the fifth attempt starts, and only the
    // return to Offline shows that it has failed.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return Connector().LoginRetryCount() == 5 && Connector().State() == CState::Offline; }, 6000, 0.002));
    const int attempts = Connector().LoginRetryCount();
    // Drops what was shown during the five attempts, so that only the messages of the next 12
    // seconds are counted.
    host->messages.clear();
    h.RunFor(12);
    EXPECT_EQ(Connector().LoginRetryCount(), attempts);
    EXPECT_EQ(Connector().State(), CState::Offline);
    // How many fit into 12 seconds depends on when the first one falls: at 1, 6 and 11 seconds
    // there are three, while at 3 and 8 there are two, with the next due at 13.
    EXPECT_GE(host->messages.size(), 2u);
    EXPECT_LE(host->messages.size(), 3u);  // once every 5 s, never per frame
}

TEST_F(GameConnectorTest, AReachabilityChangeReconnectsByThePreviousValue) {
    using R = eng::NetworkReachability;
    struct Case {
        R from, to;
        bool reconnects;
    };
    // Only the value before the change decides. Leaving the local network reconnects, while
    // leaving carrier data does not, whether it goes to the local network or to no network.
    for (const Case& c : {Case{R::ReachableViaLocalArea, R::NotReachable, true},
                          Case{R::ReachableViaCarrierData, R::ReachableViaLocalArea, false},
                          Case{R::ReachableViaCarrierData, R::NotReachable, false}}) {
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
        Serve();
        // Set before the login, so that the connector reads `from` as the starting value and `to`
        // is the only change it sees.
        SetReach(c.from);
        ASSERT_NE(LoginAndWait(), nullptr);
        h.RunFor(1.5);  // the connector has seen `from`
        host->online = true;
        // Taken before the change, so that only a login caused by it can raise the count.
        const size_t before = Count("auth.Login");
        SetReach(c.to);
        h.RunFor(1.2);
        // The case that reconnects gets a generous budget and ends as soon as the login arrives.
        // The others use up their whole budget, since nothing should come, so theirs is kept
        // short.
        Pump([&] { return Count("auth.Login") > before; }, c.reconnects ? 600 : 60);
        EXPECT_EQ(Count("auth.Login") > before, c.reconnects);
        EXPECT_EQ(Connector().LoginRetryCount() <= 1, true);
        GameConnector::DestroyInstance();
        server.reset();
    }
}

TEST_F(GameConnectorTest, ASessionOnlineBeforeTheFirstPeriodicReachabilityReadingStaysOnlineThroughIt) {
    // The first reading is the device's starting value, whatever it is: no reconnect follows it.
    using R = eng::NetworkReachability;
    for (R start : {R::ReachableViaLocalArea, R::ReachableViaCarrierData, R::NotReachable}) {
        SCOPED_TRACE(static_cast<int>(start));
        Serve();
        SetReach(start);
        ASSERT_NE(LoginAndWait(), nullptr);
        const double reading = Connector().Settings().reachabilityCheck;
        // The premise of the test: if the login finished after the first reading, the session
        // would not have been online through it and the checks below would prove nothing.
        ASSERT_LT(Now(), reading) << "the login must be in before the connector's periodic reading";
        host->online = true;
        changes.clear();
        // Long enough for the first reading and for later ones, so a reconnect that came one
        // reading late would be caught too.
        h.RunFor(3 * reading);
        EXPECT_EQ(Connector().State(), CState::Online);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(Count("auth.Login"), 1u);
        // Checks the connection under the login as well, since the login state alone would not
        // show that it had dropped.
        EXPECT_EQ(Connector().Network().State(), TcpNetwork::NetworkState::Active);
        // A full restart and not just a new connector: the clock has to begin at 0 again, or the
        // next login would come after the first reading was due.
        Restart();
    }
}

// ---- sending

TEST_F(GameConnectorTest, ADuplicateRequestIsDroppedWhileTheFirstWaitsUnlessItMayRepeat) {
    // The delay keeps the first request waiting while the second is sent. An instant answer could
    // end the wait and make the second call a legitimate new request.
    Serve(R"({"commands": {"auth.servers": {"delayMs": 300}}})");
    ASSERT_NE(LoginAndWait(), nullptr);
    int replies = 0, dropped = 0;
    GameConnector::SendMsg(ServerList(), [&](auto& m) { replies += m ? 1 : 0; });
    // The callback of a dropped duplicate does not run at all, not even with null, so a caller
    // cannot count on being called.
    GameConnector::SendMsg(ServerList(), [&](auto&) { ++dropped; });
    ASSERT_TRUE(Pump([&] { return replies == 1; }));
    h.RunFrames(30);
    EXPECT_EQ(Count("auth.servers"), 1u);
    EXPECT_EQ(dropped, 0);
    // Once answered, the same call goes again; with canRepeat two go at once.
    GameConnector::SendMsg(ServerList(), [&](auto& m) { replies += m ? 1 : 0; });
    GameConnector::SendMsg(
        ServerList(), [&](auto& m) { replies += m ? 1 : 0; }, /*canRepeat=*/true);
    ASSERT_TRUE(Pump([&] { return replies == 3; }));
    // One request from the first pair and both from the second, because canRepeat lets the last
    // one past the duplicate check.
    EXPECT_EQ(Count("auth.servers"), 3u);
}

TEST_F(GameConnectorTest, WithoutTimeOutADroppedReplyIsWaitedForUntilTheConnectionEnds) {
    Serve(R"({"commands": {"auth.servers": {"action": "drop"}}})");
    ASSERT_NE(LoginAndWait(), nullptr);
    struct Case {
        bool checkTimeout;
        bool failsWithin10s;
    };
    // The server swallows the request in both cases. With the time-out check the callback gets
    // null within ten seconds, and without it the request is still waiting then.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.checkTimeout);
        bool called = false;
        GameConnector::SendMsg(
            ServerList(), [&](auto& m) { called = !m; }, true, c.checkTimeout);
        h.RunFor(10);
        EXPECT_EQ(called, c.failsWithin10s);
        if (!c.checkTimeout) {
            // Ends the wait: the callback runs with null before Disconnect returns. This also has
            // to happen within the pass, because the callback refers to `called`.
            Connector().Disconnect(0);
            EXPECT_TRUE(called);
        }
    }
}

TEST_F(GameConnectorTest, SendingWhileDisconnectedOnlineLogsInFirstThenSends) {
    Serve();
    ASSERT_NE(LoginAndWait(), nullptr);
    h.RunFor(Connector().Settings().reloginInterval + 0.5);  // the re-login's pace allows one at once
    host->online = true;
    Connector().Disconnect(0);
    bool replied = false;
    GameConnector::SendMsg(ServerList(), [&](auto& m) { replied = m != nullptr; });
    EXPECT_EQ(Connector().State(), CState::Offline) << "the request waits for the timed re-login";
    // The request is held in the queue and not failed, although there is no connection when it is
    // sent.
    EXPECT_EQ(Connector().Network().QueuedCount(), 1);
    h.Frame();
    EXPECT_EQ(Connector().State(), CState::Logining) << "which starts on the next frame";
    ASSERT_TRUE(Pump([&] { return replied; }));
    std::vector<std::string> order;
    for (const auto& r : server->Frames()) {
        // Keeps what the server received on its second connection, the one made by the re-login.
        // Heartbeats are left out because their timing would shift the positions checked below.
        if (r.direction == Direction::In && r.session == 2 && !r.command.empty() && r.command != "game.heartbeat") {
            order.push_back(r.command);
        }
    }
    ASSERT_GE(order.size(), 3u);
    // Counted from index 1, because another frame comes before the login on a new connection. What
    // matters is that the login goes out ahead of the queued request.
    EXPECT_EQ(order[1], "auth.Login");
    EXPECT_EQ(order[2], "auth.servers");
}

TEST_F(GameConnectorTest, SendingEveryFrameWhileTheServerIsDownConnectsNoFasterThanTheReloginPace) {
    Connector().InitSvrAddrInfo(eng::test::ClosedPortUrl());
    const double interval = Connector().Settings().reloginInterval;
    // Without this pause the first connect might still be held back by the pace, and the lower
    // bound of one connect could fail.
    h.RunFor(interval + 0.5);  // the last attempt is long past: the pace allows one at once
    host->online = host->hallMain = true;
    // Counts moves into Connecting, so it measures the attempts themselves and not the requests
    // that ask for them.
    int connects = 0;
    auto watch = Connector().Network().StateChangeCallback.Add(
        [&](auto, TcpNetwork::NetworkState to) { connects += to == TcpNetwork::NetworkState::Connecting ? 1 : 0; });
    auto& net = h.GetEngine().Get<eng::NetIo>();
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) {
        GameConnector::SendMsg(ServerList());
        if (Connector().Network().State() != TcpNetwork::NetworkState::Disconnected) {
            net.WaitForActivity(0.05);  // the refusal of a connect under way comes within this frame
        }
        h.Frame();
    }
    // One attempt at once plus one for each full interval within the 60 frames, with the fraction
    // cut off. At 60 frames a second and an interval of 3 seconds that is 1 + 0 = 1.
    const int allowed = 1 + static_cast<int>(kFrames * eng::test::EngineHarness::kFrame / interval);
    EXPECT_GE(connects, 1) << "the timed re-login still reconnects";
    EXPECT_LE(connects, allowed);
    // Sixty equal requests were sent, but a waiting one counts for the duplicate check even with
    // no connection, so the queue does not grow with each frame.
    EXPECT_EQ(Connector().Network().WaitingCount(), 1) << "the requests wait, the duplicates dropped";
}

TEST_F(GameConnectorTest, APreLoginRequestConnectsFirstAndIsNeverDroppedAsADuplicate) {
    Serve(R"({"commands": {"auth.servers": {"delayMs": 200}}})");
    // Creates the connector with its host and the server's address before the static send function
    // is used.
    Connector();
    ASSERT_EQ(Connector().Network().State(), TcpNetwork::NetworkState::Disconnected);
    int replies = 0;
    GameConnector::SendPreLoginMsg(ServerList(), [&](auto& m) { replies += m && m->Rsp ? 1 : 0; });
    // Checked without running a frame in between: the call itself starts the connect, whereas
    // SendMsg leaves that to the timed re-login.
    EXPECT_NE(Connector().Network().State(), TcpNetwork::NetworkState::Disconnected) << "the request connects";
    // The same command again while the first still waits. SendMsg would drop it, but here both
    // must be answered.
    GameConnector::SendPreLoginMsg(ServerList(), [&](auto& m) { replies += m && m->Rsp ? 1 : 0; });
    ASSERT_TRUE(Pump([&] { return replies == 2; }));
    EXPECT_EQ(Count("auth.servers"), 2u) << "no duplicate check before login";
    EXPECT_EQ(Count("auth.Login"), 0u) << "and no login";
    EXPECT_EQ(Connector().State(), CState::Offline);
}

// ---- the fan-out

TEST_F(GameConnectorTest, WithEveryStepPluggedTheFanOutRunsThemAllInTheirOrder) {
    // The order the managers depend on, written out: a table that swapped two steps would
    // still hand every manager the reply, and only this comparison tells.
    const std::vector<std::string> order = {
        "GuideMgr.InitByLogin",
        "GuideSysMgr.InitByLogin",
        "TagEnableHeartbeat",
        "FunctionMgr.InitByLogin",
        "RedDotMgr.InitByLogin",
        "ChargeMgr.InitByLogin",
        "TurretsMgr.InitByLogin",
        "BuildingMgr.InitByLogin",
        "AcademyMgr.InitByLogin",
        "SlgAcademyMgr.InitByLogin",
        "UnitMgr.InitByLogin",
        "SlgUnitMgr.InitByLogin",
        "SuperWeaponMgr.InitByLogin",
        "SuperTrapMgr.InitByLogin",
        "PropMgr.InitByLogin",
        "HeroMgr.InitByLogin",
        "WeaponMgr.InitByLogin",
        "MedalMgr.InitByLogin",
        "StoreMgr.InitByLogin",
        "ChargeMgr.CanShowPay",
        "MapBuffMgr.InitByLogin",
        "BattlePlayerListMgr.InitByLogin",
        "TriggerGiftMgr.InitByLogin",
        "BattlePlayerMgr.InitByLogin",
        "OresWarMgr.InitByLogin",
        "CampaignMgr.InitByLogin",
        "OnRankMgr.Init",
        "SlgOnRankMgr.InitByLogin",
        "TriggerPlotMgr.InitByLogin",
        "ReturnMgr.InitByLogin",
        "AllianceMgr.InitByLogin",
        "SlgBuffMgr.InitByLogin",
        "SLGMainMgr.InitByLogin",
    };
    Serve();
    EventTap<CEvent::LoginSuccessEvent> tap;
    std::vector<std::string> ran;
    std::vector<eng::Subscription> hooks;
    for (const std::string& name : order) {
        // This step is built in and refuses a hook, so it is left out here. It still has to appear
        // at its place in the run list.
        if (name == "TagEnableHeartbeat") {
            continue;
        }
        // Takes the name by copy, and counts success events from inside the step, so a step that
        // ran after the event would be named in the failure.
        hooks.push_back(Connector().LoginSteps().Plug(name, [&ran, &tap, name, this](const auto& login) {
            EXPECT_NE(login, nullptr) << name;
            EXPECT_EQ(tap.Count<CEvent::LoginSuccessEvent>(), 0u) << name << ": before the success event";
            ran.push_back(name);
            // The built-in step leaves no entry in `ran`, so its place is checked through its
            // effect: the flag is still off in the step before it and on in the step after it.
            if (name == "GuideSysMgr.InitByLogin") {
                EXPECT_FALSE(Connector().Network().TagEnableHeartbeat) << "the heartbeat comes after this step";
            }
            if (name == "FunctionMgr.InitByLogin") {
                EXPECT_TRUE(Connector().Network().TagEnableHeartbeat) << "and before this one";
            }
        }));
        ASSERT_TRUE(hooks.back()) << name;
    }
    ASSERT_NE(LoginAndWait(), nullptr);
    std::vector<std::string> lastRun;
    for (std::string_view step : Connector().LoginSteps().LastRun()) {
        lastRun.emplace_back(step);
    }
    EXPECT_EQ(lastRun, order);
    // The hooks' own record has to match the expected order without the built-in step. This shows
    // that the steps really called their hooks and were not merely listed as run.
    std::vector<std::string> hooked = order;
    hooked.erase(std::find(hooked.begin(), hooked.end(), "TagEnableHeartbeat"));
    EXPECT_EQ(ran, hooked);
    EXPECT_EQ(tap.Count<CEvent::LoginSuccessEvent>(), 1u);
}

TEST_F(GameConnectorTest, TheFanOutRefusesUnknownBuiltInAndTakenStepsAndSurvivesAThrowingHook) {
    Serve();
    eng::test::LogCapture log;
    LoginFanOut& steps = Connector().LoginSteps();
    // A refused Plug returns an empty handle, which tests as false, and writes the reason to the
    // log. A caller that ignores the handle would not notice that its hook is missing.
    EXPECT_FALSE(steps.Plug("NoSuchMgr.InitByLogin", [](auto&) {}));
    EXPECT_FALSE(steps.Plug("TagEnableHeartbeat", [](auto&) {}));
    EXPECT_TRUE(log.Contains("no such step"));
    EXPECT_TRUE(log.Contains("built in"));
    bool later = false;
    // The exception must stay within its own step. The later MedalMgr hook and the success event
    // are checked to show that the login carries on after it.
    auto a = steps.Plug("HeroMgr.InitByLogin", [](auto&) { throw std::runtime_error("broken hero table"); });
    ASSERT_TRUE(a);
    // The step is taken for as long as `a` is held. The refusal leaves the first hook in place, as
    // the logged failure of that hook shows further down.
    EXPECT_FALSE(steps.Plug("HeroMgr.InitByLogin", [](auto&) {}));
    auto b = steps.Plug("MedalMgr.InitByLogin", [&](auto&) { later = true; });
    EventTap<CEvent::LoginSuccessEvent> tap;
    ASSERT_NE(LoginAndWait(), nullptr);
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.Contains("HeroMgr.InitByLogin failed: broken hero table"));
    EXPECT_EQ(tap.Count<CEvent::LoginSuccessEvent>(), 1u);
    // A hook whose handle went is skipped.
    b.Reset();
    EXPECT_FALSE(steps.HasHook("MedalMgr.InitByLogin"));
    EXPECT_EQ(LoginFanOut::kSteps.size(), 34u);
    // IndexOf gives an optional. A missing step on the left makes value() throw and one on the
    // right compares unequal, so a renamed step cannot pass unnoticed.
    EXPECT_EQ(LoginFanOut::IndexOf("GuideSysMgr.InitByLogin").value() + 1, LoginFanOut::IndexOf("TagEnableHeartbeat"));
    EXPECT_EQ(LoginFanOut::IndexOf("StoreMgr.InitByLogin").value() + 1, LoginFanOut::IndexOf("ChargeMgr.CanShowPay"));
}

// ---- teardown

TEST_F(GameConnectorTest, ATeardownDropsWaitingRequestsUncalledWhileADisconnectFailsThem) {
    // Singletons go newest first, so a manager made after the connector is freed before the
    // connector's teardown: its waiting handler must not run then. A disconnect while the
    // program runs still fails the request with a null reply.
    struct Case {
        const char* name;
        bool written;   ///< the request was written and waits for its reply; else still queued
        bool teardown;  ///< ended by the process's teardown; else by a disconnect
        int calls;
    };
    // The two ways of ending a request are crossed with the two places where it can wait. Only the
    // way of ending decides whether the handler runs.
    for (const Case& c : {Case{"queued, teardown", false, true, 0}, Case{"written, teardown", true, true, 0},
                          Case{"queued, disconnect", false, false, 1}, Case{"written, disconnect", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        if (c.written) {
            // The server takes the request and does not answer, so it stays in the written state
            // until the test ends it.
            Serve(R"({"commands": {"auth.servers": {"action": "drop"}}})");
            ASSERT_NE(LoginAndWait(), nullptr);
        } else {
            // With no server to reach, the request cannot be written and stays in the queue.
            Connector().InitSvrAddrInfo(eng::test::ClosedPortUrl());
        }
        int calls = 0;
        bool nullReply = false;
        // Must come after the connector exists, which both branches above ensure. Created earlier,
        // the manager would outlive the connector and the teardown cases would not test a handler
        // whose owner is gone.
        LateReplyMgr::CreateInstance()->Ask(&calls, &nullReply);
        if (c.written) {
            // Once the server has seen the request it has certainly been written, so the wait is
            // now for the reply.
            ASSERT_TRUE(Pump([&] { return Count("auth.servers") == 1; }));
        }
        ASSERT_EQ(Connector().Network().WaitingCount(), 1);
        // WaitingCount covers queued and written requests alike, and QueuedCount only the
        // unwritten ones. Together they confirm that the case begins in the state it names.
        ASSERT_EQ(Connector().Network().QueuedCount(), c.written ? 0 : 1);
        if (c.teardown) {
            eng::ResetGlobalState();
        } else {
            Connector().Disconnect(0);
        }
        EXPECT_EQ(calls, c.calls);
        // The flag becomes true only in a handler that was called with null, so in the teardown
        // cases it must still be false.
        EXPECT_EQ(nullReply, c.calls == 1);
        // Starts a new process state for the next pass. The counters outlive it, so the check
        // below would also see a handler that ran during the restart.
        Restart();
        EXPECT_EQ(calls, c.calls) << "nothing runs later either";
    }
}

}  // namespace
}  // namespace wendle::test
