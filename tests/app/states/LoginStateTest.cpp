// The staged login against fake services: the stage order, the replies, the host's answers and the pacing.
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/BeforeLoginRequest.h"
#include "app/CObjectManager.h"
#include "app/GameStates.h"
#include "app/Global.h"
#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/states/LoginState.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "foundation/design/Fsm.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

/// Records every call; each answer is what the test sets.
class FakeLoginServices final : public LoginServices {
public:
    // Seconds on a clock that tests move by hand. Running frames doesn't advance it, so the 20 s
    // stage limit stays out of tests that let engine time pass for their delays.
    double now = 0;
    bool autoLogin = true;
    bool guest = false;
    bool lastGuest = false;
    bool notices = false;
    bool banned = false;
    bool unregister = false;
    // When true, the config loading reports its end inside StartPatch itself. When false, the
    // callback is parked in patchDone until the test calls it, which keeps the login from passing
    // that stage.
    bool patchAtOnce = true;
    std::vector<std::string> calls;  // events reported and services called, in order
    std::vector<std::string> tips;
    // The callbacks from here on are those the login handed over. A test plays the service's
    // answer by calling one, so it must first bring the login to the stage that sets it.
    BeforeLoginCallbacks before;
    std::function<void(bool)> connect;
    std::function<void()> attackEnd;
    std::function<void(bool)> banButton;
    std::function<void()> patchDone;
    int64_t attackExpire = 0;
    // First wait 2 s, longest wait 8 s: failed connects in a row then wait 2, 4, 8, 8 and so on.
    ReconnectPacing pacing{2, 8};

    double Now() override { return now; }
    // The brackets mark a text that was looked up by key. A tip without them, such as a message
    // passed on from the host, is told apart from a looked-up one.
    std::string Text(const std::string& key) override { return "<" + key + ">"; }
    // Flattens an event to one line, for instance "sdkLogin result=true", so that events and
    // service calls share one list and their order can be compared.
    void SetEvent(const std::string& name, const Pairs& pairs) override {
        std::string line = name;
        for (const auto& [k, v] : pairs) {
            line += " " + k + "=" + v;
        }
        calls.push_back(line);
    }
    void StartBeforeLogin(BeforeLoginCallbacks cb) override {
        calls.push_back("before-login request");
        before = std::move(cb);
    }
    void StopBeforeLogin() override {}
    // The return value tells the login whether notices stand on the screen. False lets it go
    // straight on; true makes it wait for NoticeShowEnd. A call that shows nothing leaves no entry
    // in the list.
    bool ShowBeforeNotices() override {
        if (notices) {
            calls.push_back("notices");
        }
        return notices;
    }
    bool TagSupportAutoLogin() override { return autoLogin; }
    bool CurUseGuest() override { return guest; }
    bool IsLastUseGuest() override { return lastGuest; }
    void HostLogin() override { calls.push_back("host login"); }
    void LoginByGoogleGame() override { calls.push_back("google login"); }
    void ClearAuthCache() override { calls.push_back("clear auth"); }
    void SupportLogin() override { calls.push_back("support login"); }
    void ClearSession() override {}
    // Each attempt replaces the callback of the one before, so calling connect answers the latest
    // attempt. The caller must leave time for the next attempt before it answers again.
    void Connect(std::function<void(bool)> result) override {
        calls.push_back("connect");
        connect = std::move(result);
    }
    ReconnectPacing ConnectRetryPacing() override { return pacing; }
    void SendLogin() override { calls.push_back("send login"); }
    void ShowTips(const std::string& text) override { tips.push_back(text); }
    void ShowAttacked(int64_t expireTime, std::function<void()> onEnd) override {
        calls.push_back("attacked");
        attackExpire = expireTime;
        attackEnd = std::move(onEnd);
    }
    void CloseAttacked() override { calls.push_back("close attacked"); }
    // The callback is stored even when the answer is "not banned", and the call isn't recorded.
    // Tests tell the ban stage by CurLoginStage instead.
    bool ShowBanIfBanned(std::function<void(bool)> onButton) override {
        banButton = std::move(onButton);
        return banned;
    }
    void ShowFeedback() override { calls.push_back("feedback"); }
    void OpenServerList() override { calls.push_back("server list"); }
    bool IsUnregister() override { return unregister; }
    void OpenLogout() override { calls.push_back("logout dialog"); }
    void SwitchBackground() override { calls.push_back("switch scene"); }
    void OpenLogin() override { calls.push_back("open login"); }
    void UpdateLangs() override {}
    void ReclaimMemory() override { calls.push_back("reclaim"); }
    void StartPatch(std::function<void()> done) override {
        if (patchAtOnce) {
            done();
        } else {
            patchDone = std::move(done);
        }
    }
    // Counts whole lines that are equal, so an event with pairs is found by its full text and not
    // by its name alone.
    [[nodiscard]] int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// Builds the smallest reply the login reads: a code and, for an attack, an expiry time. A reply
// that never came is played by passing nullptr to LoginReply instead.
std::shared_ptr<CSTcpMsg> Reply(int32_t code, int64_t expire = 0) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = std::make_shared<CSTcpMsgRsp>();
    msg->Rsp->code = code;
    msg->Rsp->expire_time = expire;
    return msg;
}

// Collects the progress events sent during its lifetime. The handler captures this, so the
// destructor must take it off the event manager before the object goes.
struct Progress : CEventOwner {
    std::vector<std::pair<bool, float>> values;
    Progress() {
        CEventManager::RegEventHandler<CEvent::LoginProcessEvent>(
            this, [this](const EventSender&, const CEvent::LoginProcessEvent& e) {
                values.emplace_back(e.ShowProc, e.ProcValue);
            });
    }
    ~Progress() { CEventManager::UnregEventHandler(this); }
};

class LoginStateTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the dialogs, services and state machine below and
    // destroyed after them.
    eng::test::EngineHarness h;
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeLoginServices> s = std::make_shared<FakeLoginServices>();
    std::unique_ptr<Fsm> fsm;
    LoginState* state = nullptr;

    void SetUp() override {
        // The services must be in place before the state is entered: by the end of SetUp the login
        // has already called them and stands in the BeforeLogin stage, waiting for its callback.
        LoginState::SetServices(s);
        fsm = CreateGameFsm();
        fsm->EnterState(LoginState::Name());
        state = LoginState::Instance();
        // The screen shows (config loading starts) and calls ProcessLogin on its first frame.
        state->OnLoginScreenShown();
        state->ProcessLogin();
    }
    // True when every bit of st is set. These bits are the stages already passed; the stage now
    // running is a separate value, CurLoginStage.
    bool Has(eLoginStage st) const { return (state->LoginStage() & st) == st; }
    /// From the start to the login request sent.
    void UpToLoginRequest() {
        // A failed ASSERT returns from this helper alone, so the calling test still runs its next
        // lines.
        ASSERT_TRUE(s->before.onUsable);
        s->before.onUsable();
        CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Success, ""));
        // The connect is asked for by the end of this frame, not within the host's answer, so the
        // callback can't be expected before it.
        h.Frame();
        ASSERT_TRUE(s->connect);
        s->connect(true);
        ASSERT_EQ(s->calls.back(), "send login");
    }
    void LoginReply(std::shared_ptr<CSTcpMsg> msg) {
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventLogin(std::move(msg)));
    }
};

TEST_F(LoginStateTest, TheRoadRunsEveryStageInOrderToTheOnlineState) {
    Progress progress;
    UpToLoginRequest();
    LoginReply(Reply(0));
    EXPECT_FALSE(OnlineState::IsInstanceActive()) << "the scene switch is under way";
    // 2 is the value before any failure. The first failed login request raises it to 3, so an
    // unchanged 2 shows that no retry was set up.
    EXPECT_EQ(state->SdkLoginDelay(), 2) << "no retry on the way";
    EXPECT_FALSE(state->WaitsForPlayer()) << "the scene stage runs; no delayed login is due";
    CEventManager::FireEvent(EventSender(), CEvent::SwitchSceneEnd{});
    EXPECT_TRUE(OnlineState::IsInstanceActive());
    // The whole list is compared, so an added, repeated or moved call fails the test. The entries
    // up to "before-login request" were already made during SetUp.
    EXPECT_EQ(s->calls,
              (std::vector<std::string>{"open login", "enterLogin", "getBeforeNotice", "before-login request",
                                        "sdkLoginLaunch", "host login", "connect", "sdkLogin result=true", "send login",
                                        "loginGame", "switch scene", "support login", "reclaim"}));
    // Progress was created after SetUp, so the list begins with the events that follow the
    // before-login answer. The leading false entry shows no bar; the later ones show it with a
    // rising value.
    EXPECT_EQ(
        progress.values,
        (std::vector<std::pair<bool, float>>{
            {false, 0}, {true, 0.15f}, {true, 0.25f}, {true, 0.5f}, {true, 0.75f}, {true, 0.85f}, {true, 0.95f}}));
    EXPECT_EQ(state->LoginStage(), eLoginStage::None) << "leaving clears the bits";
    EXPECT_TRUE(s->tips.empty());
}

// SetUp started the stage with the clock at 0, so the clock's value is also the stage's running
// time. At 19.9 the second call is dropped and the count stays 1; at exactly 20.0 the stage starts
// again, so the limit itself counts as over.
TEST_F(LoginStateTest, AStageRunningUnder20sIgnoresTheStartButtonAndAfterItStartsAgain) {
    EXPECT_EQ(state->CurLoginStage(), eLoginStage::BeforeLogin);
    s->now = 19.9;
    state->ProcessLogin();
    EXPECT_EQ(s->Count("before-login request"), 1);
    s->now = 20.0;
    state->ProcessLogin();
    EXPECT_EQ(s->Count("before-login request"), 2);
}

TEST_F(LoginStateTest, MissingReplyOr3000RetriesWithGrowingDelaysFrom3To10s) {
    UpToLoginRequest();
    // One second more per failure, starting at 3 and held at 10: attempt 0 waits 3 s, attempt 7
    // waits 10 s, and attempts 8 and 9 stay there.
    const std::vector<float> expected = {3, 4, 5, 6, 7, 8, 9, 10, 10, 10};
    for (size_t i = 0; i < expected.size(); ++i) {
        // Even attempts get no reply and odd ones get code 3000. Mixing them shows that both raise
        // the same delay instead of each keeping its own.
        LoginReply(i % 2 ? Reply(3000) : nullptr);
        EXPECT_EQ(state->SdkLoginDelay(), expected[i]) << "attempt " << i;
        EXPECT_FALSE(Has(eLoginStage::SDKLogined));
        const int hostLogins = s->Count("host login");
        // The two runs close in on the moment from both sides. For a delay of 3 s, nothing may
        // happen by 2.9 s and the host login must have come by 3.1 s.
        h.RunFor(expected[i] - 0.1);
        EXPECT_EQ(s->Count("host login"), hostLogins) << "not before the delay, attempt " << i;
        h.RunFor(0.2);
        ASSERT_EQ(s->Count("host login"), hostLogins + 1) << "attempt " << i;
        CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Success, ""));
        // One request came from UpToLoginRequest and one from each attempt so far, which gives 2
        // at i = 0. No frame and no connect answer are needed here, unlike on the first round.
        ASSERT_EQ(s->Count("send login"), static_cast<int>(i) + 2) << "connected already: the request goes again";
    }
}

TEST_F(LoginStateTest, ReplyCodesThatStopOrRepeatTheLogin) {
    struct Case {
        int32_t code;
        std::vector<std::string> tips;
        bool hostLoginAfterHalfSecond;
    };
    // 3005 shows no tip but asks the host again soon after; 3007 and 2001 show a tip and stop;
    // 10002 does neither and alone keeps the SDKLogined bit. For 2001 the code itself is appended
    // to a general text.
    const std::vector<Case> cases = {
        {3005, {}, true},
        {3007, {"<server_under_maintenance>"}, false},
        {2001, {"<error_tips_2000>[2001]"}, false},
        {10002, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s->calls.clear();
        s->tips.clear();
        fsm->EnterState(LoginState::Name());
        // Leaving clears the stage bits, so each case runs from the first stage and doesn't
        // inherit bits from the one before.
        fsm->LeaveCurrentState();
        fsm->EnterState(LoginState::Name());
        state->OnLoginScreenShown();
        state->ProcessLogin();
        UpToLoginRequest();
        LoginReply(Reply(c.code));
        EXPECT_EQ(s->tips, c.tips);
        EXPECT_EQ(Has(eLoginStage::SDKLogined), c.code == 10002);
        const int hostLogins = s->Count("host login");
        // Slightly more than the half second after which 3005 asks the host again. The other codes
        // must still show no new host login by then.
        h.RunFor(0.6);
        EXPECT_EQ(s->Count("host login"), hostLogins + (c.hostLoginAfterHalfSecond ? 1 : 0));
    }
}

TEST_F(LoginStateTest, TheHostsAnswers) {
    s->before.onUsable();
    ASSERT_EQ(s->calls.back(), "host login");
    // With an empty message the login shows its own text, while the later failure with "x" shows
    // that message unchanged.
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Failed, ""));
    EXPECT_EQ(s->tips, std::vector<std::string>{"<login_error>"});
    EXPECT_EQ(s->Count("clear auth"), 1);
    EXPECT_EQ(s->calls.back(), "sdkLogin result=failed");
    EXPECT_EQ(state->CurLoginStage(), eLoginStage::None);
    // A failed answer leaves no stage running, so the start button works at once, without the 20 s
    // limit of a running stage.
    state->ProcessLogin();
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Failed, "x"));
    EXPECT_EQ(s->tips.back(), "x");
    state->ProcessLogin();
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Cancel, ""));
    EXPECT_EQ(s->tips.back(), "<system_tips_27>");
    EXPECT_EQ(s->Count("clear auth"), 2) << "a cancel keeps the cache";
    EXPECT_FALSE(Has(eLoginStage::SDKLogined));
    state->ProcessLogin();
    // A switch of account counts as a success: it sets the same bit and reports the same result as
    // Success.
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Switch, ""));
    EXPECT_TRUE(Has(eLoginStage::SDKLogined));
    EXPECT_EQ(s->calls.back(), "sdkLogin result=true");
}

// Both flags are set, the current guest choice and the last login's. The stage then passes within
// onUsable, with neither a launch event nor an SDKLogin answer.
TEST_F(LoginStateTest, AGuestWhoseLastLoginWasAGuestSkipsTheHost) {
    s->guest = true;
    s->lastGuest = true;
    s->before.onUsable();
    EXPECT_TRUE(Has(eLoginStage::SDKLogined));
    EXPECT_EQ(s->Count("sdkLoginLaunch"), 0);
    EXPECT_EQ(s->Count("host login") + s->Count("google login"), 0);
}

TEST_F(LoginStateTest, AnAttackHoldsTheLoginUntilTheDialogsButtonsAndAFollowing0ClosesIt) {
    UpToLoginRequest();
    // The expiry time must reach the dialog unchanged, so a value easy to recognise is used. This
    // reply also takes back the BeforeNotice bit, a stage passed long before the request.
    LoginReply(Reply(1030, 12345));
    EXPECT_TRUE(state->IsShowAttack());
    EXPECT_EQ(s->attackExpire, 12345);
    EXPECT_FALSE(Has(eLoginStage::BeforeNotice));
    state->ProcessLogin();
    EXPECT_EQ(state->CurLoginStage(), eLoginStage::None) << "nothing starts while the dialog stands";
    EXPECT_EQ(s->Count("send login"), 1);
    // The end of the dialog leads straight to a new login request; the test answers no host login
    // or connect in between.
    s->attackEnd();
    EXPECT_EQ(s->Count("send login"), 2) << "retry sends the login request again";
    // The 0 reply must both close the dialog and count as a normal account login, so the count of
    // closings and the stage bit are checked together.
    LoginReply(Reply(0));
    EXPECT_FALSE(state->IsShowAttack());
    EXPECT_EQ(s->Count("close attacked"), 1);
    EXPECT_TRUE(Has(eLoginStage::AccountLogined));
}

TEST_F(LoginStateTest, BanAndDeregistrationHoldThePlayer) {
    s->banned = true;
    UpToLoginRequest();
    LoginReply(Reply(0));
    // The reply was a success, yet the login stops at the ban check until a button of the ban
    // dialog is pressed.
    EXPECT_EQ(state->CurLoginStage(), eLoginStage::BanCheck);
    s->banButton(true);
    EXPECT_EQ(s->calls.back(), "feedback");
    EXPECT_EQ(state->CurLoginStage(), eLoginStage::None);
    // Pressing a button ended the stage but didn't lift the ban, so starting again runs the check
    // anew and hands over a new callback. True leads to the feedback, false to the server list.
    state->ProcessLogin();
    s->banButton(false);
    EXPECT_EQ(s->calls.back(), "server list");

    s->banned = false;
    s->unregister = true;
    // With the ban gone, the same start passes the ban check and stops at the next one, the
    // deregistration.
    state->ProcessLogin();
    EXPECT_EQ(s->calls.back(), "logout dialog");
    EXPECT_EQ(state->CurLoginStage(), eLoginStage::UnregisterCheck);
    // Cancelling the deregistration takes back the AccountLogined bit and sends a new login
    // request, so the account is logged in afresh instead of going on with the earlier reply.
    CEventManager::FireEvent(EventSender(), CEvent::CancelUnregister{});
    EXPECT_EQ(s->calls.back(), "send login");
    EXPECT_FALSE(Has(eLoginStage::AccountLogined));
}

TEST_F(LoginStateTest, AFailedConnectWaitsLongerAfterEachFailureUpToTheCapWithOneTipPerWait) {
    s->before.onUsable();
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Success, ""));
    h.Frame();
    ASSERT_EQ(s->Count("connect"), 1);
    // Doubling gives 2, 4 and 8; the next step would be 16 and is cut to 8. The last two entries
    // show that the wait stays at the cap.
    const std::vector<float> waits = {2, 4, 8, 8, 8};  // the fake's pacing: from 2 s, at most 8 s
    for (size_t i = 0; i < waits.size(); ++i) {
        SCOPED_TRACE(i);
        // Answers the latest attempt. The last line of the loop makes sure that the next attempt
        // was made, so each round has a fresh callback to fail.
        s->connect(false);
        EXPECT_EQ(state->ConnectFailures(), static_cast<int>(i) + 1);
        ASSERT_EQ(s->tips.size(), i + 1) << "one tip per wait";
        EXPECT_EQ(s->tips.back(), "<system_tips_25>");
        EXPECT_FALSE(state->WaitsForPlayer()) << "the next connect is due by itself";
        // For the first wait this runs to 1.9 s, where the count must still be 1; the 0.2 s
        // further on pass the 2 s mark and bring the second connect.
        h.RunFor(waits[i] - 0.1);
        EXPECT_EQ(s->Count("connect"), static_cast<int>(i) + 1) << "not before the wait";
        EXPECT_EQ(s->tips.size(), i + 1) << "no tip while it waits";
        h.RunFor(0.2);
        ASSERT_EQ(s->Count("connect"), static_cast<int>(i) + 2);
    }
    s->connect(true);
    EXPECT_TRUE(Has(eLoginStage::NetConnected));
    // A success sets the count back to 0, so a later loss of the connection isn't charged with
    // these failures.
    EXPECT_EQ(state->ConnectFailures(), 0);

    // A new visit starts from the first wait again.
    fsm->LeaveCurrentState();
    fsm->EnterState(LoginState::Name());
    state->OnLoginScreenShown();
    state->ProcessLogin();
    s->before.onUsable();
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Success, ""));
    h.Frame();
    // The calls of the first visit are still in the list, so the check compares with this count
    // instead of a fixed number.
    const int connects = s->Count("connect");
    s->connect(false);
    // 2.1 s is enough for the first wait but not for the 4 s or 8 s ones, so a connect by now
    // shows that the pacing began anew.
    h.RunFor(waits[0] + 0.1);
    EXPECT_EQ(s->Count("connect"), connects + 1);
}

TEST(LoginStateReconnectWaitTest, DoublesFromTheFirstWaitUpToTheCap) {
    struct Case {
        ReconnectPacing pacing;
        int failures;
        float wait;
    };
    // The wait is the first one doubled for each failure after the first, then capped: {2, 30}
    // gives 2 * 8 = 16 after 4 failures, and 32 cut to 30 after 5. Zero failures give the first
    // wait, a million must still give the cap, and a cap below the first wait doesn't shorten it.
    const Case cases[] = {
        {{2, 30}, 1, 2},   {{2, 30}, 2, 4},        {{2, 30}, 4, 16}, {{2, 30}, 5, 30},
        {{2, 30}, 6, 30},  {{2, 30}, 1000000, 30}, {{2, 30}, 0, 2},  {{2, 1}, 3, 2},  // a cap below the first wait
        {{0.5f, 3}, 3, 2}, {{0.5f, 3}, 4, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoginState::ReconnectWait(c.pacing, c.failures), c.wait)
            << c.pacing.first << " " << c.pacing.most << " " << c.failures;
    }
}

TEST_F(LoginStateTest, NoticesEndTheirStageOnCloseAndWithoutAutoLoginTheStartButtonGoesOn) {
    // SetUp has already run a visit with the default answers. It is left here so that the new
    // answers below hold from the start of the next visit; patchAtOnce in particular must be off
    // before the screen shows, since the loading starts there.
    fsm->LeaveCurrentState();
    s->calls.clear();
    s->notices = true;
    s->autoLogin = false;
    s->patchAtOnce = false;
    fsm->EnterState(LoginState::Name());
    state->OnLoginScreenShown();
    state->ProcessLogin();
    s->before.onUsable();
    EXPECT_EQ(s->calls.back(), "notices");
    CEventManager::FireEvent(EventSender(), CEvent::NoticeShowEnd{});
    EXPECT_TRUE(Has(eLoginStage::BeforeNotice));
    EXPECT_EQ(s->Count("host login"), 0) << "waits for the start button";
    // This is the press of the start button. With auto login off, the end of the notices alone
    // brought no host login.
    state->ProcessLogin();
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin(eSDKLoginResult::Success, ""));
    h.RunFrames(5);
    EXPECT_FALSE(Has(eLoginStage::PatchOver)) << "the config loading has not finished";
    // The callback reports the end of the loading, and the frame after it lets the waiting login
    // notice. Several frames without it left the PatchOver bit unset.
    s->patchDone();
    h.Frame();
    EXPECT_TRUE(Has(eLoginStage::PatchOver));
}

TEST(LoginSceneObjectTest, TheHomeSceneObjectIsMadeAfreshFromItsLayoutWithACameraAndTheRoutineEndsAFrameLater) {
    eng::test::EngineHarness h;
    CObjectManager objs;
    const auto count = [] { return eng::test::LiveRootsNamed("SceneObject"); };
    // Without the layout the stale objects still go and the routine ends, with an error line.
    eng::test::LogCapture logs;
    // Two stale objects, so that a load which removes just the first match would leave a count of
    // 1 and fail.
    for (int i = 0; i < 2; ++i) {
        eng::Scene::Current()->CreateObject("SceneObject");
    }
    Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
    bool done = false;
    // The flag is passed as a parameter, not captured: the lambda object is gone after this
    // statement, while the coroutine keeps its parameters. The flag itself must outlive the
    // routine.
    h.GetEngine().Get<eng::RoutineRunner>().Start([](bool& flag) -> eng::Routine {
        co_await LoginState::_LoadSceneObject();
        flag = true;
    }(done));
    ASSERT_TRUE(h.RunUntil([&] { return done; }, 100));
    EXPECT_EQ(count(), 0u) << "every stale object named SceneObject is destroyed";
    EXPECT_TRUE(logs.Contains(std::string("login: the home scene's layout ") + LoginState::kSceneObjectLayout +
                              " did not load"));

    std::ifstream in(eng::test::SourceDir() + "/testdata/scene/SceneObject.layout", std::ios::binary);
    auto pkg = std::make_unique<eng::MemoryPackage>("scene");
    // The file's bytes go into the package under the path the login asks for, so the load finds
    // the layout without a full asset folder.
    pkg->Add("scene", LoginState::kSceneObjectLayout, std::string{std::istreambuf_iterator<char>(in), {}});
    h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(pkg));
    // The second pass starts with the object of the first still in the scene, so a count of 1 at
    // its end shows a replacement and not an addition.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        done = false;
        h.GetEngine().Get<eng::RoutineRunner>().Start([](bool& flag) -> eng::Routine {
            co_await LoginState::_LoadSceneObject();
            flag = true;
        }(done));
        ASSERT_TRUE(h.RunUntil([&] { return count() == 1; }, 100));
        EXPECT_FALSE(done) << "the routine ends one frame after the copy";
        h.Frame();
        h.Frame();
        EXPECT_TRUE(done);
        EXPECT_EQ(count(), 1u) << "a second load replaces the first object";
        eng::SceneObject* obj = eng::Scene::Current()->Find("SceneObject");
        ASSERT_NE(obj, nullptr);
        eng::SceneObject* camera = obj->FindChild("SceneCamera");
        ASSERT_NE(camera, nullptr);
        EXPECT_NE(camera->GetComponent<eng::Camera>(), nullptr) << "the scene camera carries a camera";
    }
    // The loader sits in a global and would otherwise outlast objs and the harness, which are
    // destroyed at the end of this test.
    Global::asset_loader_plus().reset();
}

// Uses the real LoginServices, where the other login tests use the fake, so StartPatch runs the
// actual loading and its callback arrives after some frames.
TEST(LoginPatchTest, TheConfigLoadingLoadsTheGamePropertiesAndTablesThenPlaysTheLoginMusicAndSaysDone) {
    struct Music final : AudioPort {
        std::vector<std::string> bgms;
        void SetBgm(const std::string& key) override { bgms.push_back(key); }
    };
    eng::test::EngineHarness h;
    CObjectManager objs;
    Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
    auto music = std::make_shared<Music>();
    AudioPort::Install(music);
    LoginServices services;

    // Without a package nothing loads, and the loading still ends, with its reasons logged.
    {
        eng::test::LogCapture logs;
        int done = 0;
        // A missing package must not hold up the login: the callback still comes once and the
        // music still starts, with the failure left in the log.
        services.StartPatch([&done] { ++done; });
        ASSERT_TRUE(h.RunUntil([&done] { return done > 0; }, 100));
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(
            logs.Contains("login: the game property file Assets/ArtResources/Configs/battle/game.bytes did "
                          "not load"));
        EXPECT_EQ(music->bgms, std::vector<std::string>{LoginServices::kLoginBgm});
    }

    auto dir = eng::DirectoryPackage::Open(eng::test::BuildDir() + "/testdata/config");
    ASSERT_TRUE(dir) << dir.error();
    h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
    // Drops the entry of the run without a package, so the last music check covers just the two
    // loadings below.
    music->bgms.clear();
    int first = 0;
    int second = 0;
    services.StartPatch([&first] { ++first; });
    h.Frame();
    // The login screen shown again starts the loading again: the first one never reports.
    services.StartPatch([&second] { ++second; });
    ASSERT_TRUE(h.RunUntil([&second] { return second > 0; }, 600));
    // Extra frames after the second loading is done, so that a late report of the first, or a
    // second call of either callback, would show in the counts.
    h.RunFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(JCManager::Instance()->LoadCompleted);
    EXPECT_GT(JCManager::Instance()->ParsedCount(), 0u) << "the tables of the package are in";
    EXPECT_GT(Config::Items().size(), 0u) << "the game property file's records are in";
    EXPECT_EQ(music->bgms, std::vector<std::string>{LoginServices::kLoginBgm}) << "once, at the end";
    // The audio port and the loader are both held globally, so the test takes them out again and
    // later tests don't meet its recorder.
    AudioPort::Install(nullptr);
    Global::asset_loader_plus().reset();
}

}  // namespace
}  // namespace wendle::test
