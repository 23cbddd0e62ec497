// The staged login: the stage order, each stage's work and the answers that complete it.
#include "app/states/LoginState.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <string_view>

#include "app/AssetsLoader.h"
#include "app/BeforeLoginRequest.h"
#include "app/Boot.h"
#include "app/GameStates.h"
#include "app/Global.h"
#include "app/NoticeMgr.h"
#include "app/OnlineState.h"
#include "app/platform/GameSettings.h"
#include "app/platform/LangMgr.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/LocalFile.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/ResObject.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Runs the login as a chain of stages, each remembered as done in a set of flags. DoLogin starts
// the first stage in kOrder that is not done; its answer comes back through an event, a callback
// or a polled routine and marks it done through Complete or a like handler, which then normally
// calls DoLogin again. Clearing a flag sends the login back to that stage, which is how retries
// work. Outside effects go through the replaceable LoginServices held here with the reporter. Late
// service callbacks are mostly filtered by visit_, which changes on entry and on leaving.
struct LoginGlobals {
    std::shared_ptr<LoginServices> services;
    std::function<void(eLoginStage, float)> reporter;
    std::unique_ptr<BeforeLoginRequest> request;  ///< the default services' before-login request
};

LoginGlobals& G() { return eng::Global<LoginGlobals>(); }

// DoLogin walks this array, so its order is the login order. A stage added here also needs a case
// in DoLogin's switch; otherwise the default branch returns and the login stops at that stage.
constexpr eLoginStage kOrder[] = {
    eLoginStage::BeforeLogin, eLoginStage::BeforeNotice,    eLoginStage::SDKLogined,
    eLoginStage::PatchOver,   eLoginStage::NetConnected,    eLoginStage::AccountLogined,
    eLoginStage::BanCheck,    eLoginStage::UnregisterCheck, eLoginStage::LoadScene,
};

const char* SdkResultName(eSDKLoginResult r) {
    switch (r) {
        case eSDKLoginResult::Success:
            return "Success";
        case eSDKLoginResult::Failed:
            return "Failed";
        case eSDKLoginResult::Cancel:
            return "Cancel";
        case eSDKLoginResult::Switch:
            return "Switch";
    }
    return "?";
}

}  // namespace

// Names single stages; a combination of flags matches no case and gives "?".
const char* LoginStageName(eLoginStage stage) {
    switch (stage) {
        case eLoginStage::None:
            return "None";
        case eLoginStage::BeforeLogin:
            return "BeforeLogin";
        case eLoginStage::NetConnected:
            return "NetConnected";
        case eLoginStage::ApkUpdated:
            return "ApkUpdated";
        case eLoginStage::SDKLogined:
            return "SDKLogined";
        case eLoginStage::AccountLogined:
            return "AccountLogined";
        case eLoginStage::GetGateAddr:
            return "GetGateAddr";
        case eLoginStage::ReadyToMain:
            return "ReadyToMain";
        case eLoginStage::BanCheck:
            return "BanCheck";
        case eLoginStage::SelectBetterAddr:
            return "SelectBetterAddr";
        case eLoginStage::LoginSuccess:
            return "LoginSuccess";
        case eLoginStage::LoadScene:
            return "LoadScene";
        case eLoginStage::ConfigUpdated:
            return "ConfigUpdated";
        case eLoginStage::LoadWebNotice:
            return "LoadWebNotice";
        case eLoginStage::LoadWebPopupNotice:
            return "LoadWebPopupNotice";
        case eLoginStage::BeforeNotice:
            return "BeforeNotice";
        case eLoginStage::UnregisterCheck:
            return "UnregisterCheck";
        case eLoginStage::PatchOver:
            return "PatchOver";
    }
    return "?";
}

// ---- the real services ----

double LoginServices::Now() {
    // Without an engine the time stands at 0, so no running stage ever ages towards the stall
    // limit.
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->GetClock().RealtimeSinceStartup() : 0;
}
// The default recognises no screen as the login screen, so the patch starts from
// OnLoginScreenShown only with services that override this.
bool LoginServices::IsLoginScreen(const CGameUI* ui) {
    (void)ui;
    return false;
}
std::string LoginServices::Text(const std::string& key) { return LocalizationBridge::GetText(key); }
void LoginServices::SetEvent(const std::string& name, const Pairs& pairs) {
    PlatformBridge::Instance()->SetEvent(name, pairs);
}
void LoginServices::StartBeforeLogin(BeforeLoginCallbacks callbacks) {
    // A new request replaces the former one, which is destroyed by the assignment. It is kept in
    // the global slot because its callbacks arrive after this call has returned.
    G().request = std::make_unique<BeforeLoginRequest>(std::move(callbacks));
    G().request->Start();
}
void LoginServices::StopBeforeLogin() {
    if (G().request) {
        G().request->Stop();
    }
}
// Returns whether a dialog was opened. True means the stage has to wait for NoticeShowEnd; false
// lets _DoBeforeNotice end the stage at once, as with a missing or empty notice list.
bool LoginServices::ShowBeforeNotices() {
    PlatformBridge& bridge = *PlatformBridge::Instance();
    if (bridge.IsSkipChannel() && bridge.IsNewLaunch()) {
        return false;
    }
    std::shared_ptr<NoticeMgr::Notices> notices = NoticeMgr::Instance()->GetNotices(1);
    if (!notices || notices->empty()) {
        return false;
    }
    DialogContext ctx;
    ctx.customContex = notices;
    DialogsPort::Current()->OpenUI(NoticeMgr::kNoticeDialog, &ctx, false);
    return true;
}
bool LoginServices::TagSupportAutoLogin() { return PlatformBridge::Instance()->TagSupportAutoLogin(); }
bool LoginServices::CurUseGuest() { return PlatformBridge::Instance()->CurUseGuest(); }
bool LoginServices::IsLastUseGuest() { return PlatformBridge::Instance()->IsLastUseGuest(); }
void LoginServices::HostLogin() { PlatformBridge::Instance()->Login(false); }
void LoginServices::LoginByGoogleGame() { PlatformBridge::Instance()->LoginByGoogleGame(); }
void LoginServices::ClearAuthCache() { PlatformBridge::Instance()->ClearAuthCache(); }
void LoginServices::SupportLogin() {
    // Logs in with the player model's last user id, so the account login must have been answered
    // first; the user information follows the log-in.
    PlatformBridge& bridge = *PlatformBridge::Instance();
    bridge.SupportLogin(PlayerModelPort::Current()->LastLoginUserId());
    bridge.SupportUpdateUserInfo();
}
void LoginServices::ClearSession() { GameConnector::Instance()->ClearSession(); }
void LoginServices::Connect(std::function<void(bool)> result) {
    GameConnector& connector = *GameConnector::Instance();
    // The gate address has to be set before the connection result is awaited. The result callback
    // is handed on and may run long after this call.
    connector.InitSvrAddrInfo(NoticeMgr::Instance()->GetGateServer(), true);
    connector.Network().WaitConnectResult(std::move(result));
}
ReconnectPacing LoginServices::ConnectRetryPacing() {
    const GameConnectorSettings& settings = GameConnector::Instance()->Settings();
    return {settings.reloginInterval, settings.reloginBackoffMax};
}
void LoginServices::SendLogin() { GameConnector::Instance()->Login(false, "", {}); }
void LoginServices::ShowTips(const std::string& text) { DialogsPort::Current()->ShowTips(text); }
void LoginServices::ShowAttacked(int64_t expireTime, std::function<void()> onEnd) {
    DialogContext ctx;
    // The dialog gets the expiry time and the end callback as one pair, in this order; a reader of
    // the context must expect exactly that type.
    ctx.customContex = std::make_pair(expireTime, std::move(onEnd));
    DialogsPort::Current()->OpenUI("UIAttackedDialog", &ctx, false);
}
void LoginServices::CloseAttacked() {}
// The default opens no dialog and drops onButton; it just answers whether the player is banned.
// With true, the login stays at BanCheck.
bool LoginServices::ShowBanIfBanned(std::function<void(bool first)> onButton) {
    (void)onButton;
    return PlayerModelPort::Current()->IsBaned();
}
void LoginServices::ShowFeedback() {}
void LoginServices::OpenServerList() { DialogsPort::Current()->OpenUI("UIChangeServer", nullptr, false); }
bool LoginServices::IsUnregister() { return PlayerModelPort::Current()->IsUnregister(); }
void LoginServices::OpenLogout() { DialogsPort::Current()->OpenUI("UIPopupLogout", nullptr, false); }
void LoginServices::SwitchBackground() {}
void LoginServices::OpenLogin() { DialogsPort::Current()->OpenUI("UILogin", nullptr, false); }
void LoginServices::UpdateLangs() { LangMgr::Instance()->UpdateLangs(); }
void LoginServices::ReclaimMemory() {}
// PatchSteps runs as a member routine and uses this object after each wait, so it is stopped
// before the object goes.
LoginServices::~LoginServices() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(patch_);
    }
}
void LoginServices::StartPatch(std::function<void()> done) {
    Scheduler* scheduler = Scheduler::Instance();
    // A second start, for example when the login screen is shown again, ends the patch still under
    // way, so two runs never load side by side and the earlier done is not called.
    scheduler->StopCoroutine(patch_);
    scheduler->StartCoroutine(PatchSteps(std::move(done)), patch_);
}
void LoginServices::CreateSpriteSheetConfig() {}

namespace {

// The game property file of the default package through `Config.Setup`; a file that is missing or does not read is
// logged and loads nothing, and the login goes on.
eng::Routine LoadGameProp() {
    const std::string path = std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile);
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad(path, true) : ResLoadHandle::Nothing();
    {
        // An invalid handle would never report done, so it ends the wait as well; the null file
        // below then turns it into a logged error.
        eng::Until loaded{[handle] { return !handle.IsValid() || handle.IsDone(); }};
        co_await std::move(loaded);
    }
    const auto file = handle.ObjectAs<TextAsset>();
    if (!file) {
        eng::Logger::Write(eng::LogType::Error, "login: the game property file " + path + " did not load");
        co_return;
    }
    try {
        // Only GamePropError is caught here; a different exception from the parse leaves the
        // routine.
        Config::Setup(LocalFile::ByteToString(file->bytes()));
    } catch (const GamePropError& e) {
        eng::Logger::Write(eng::LogType::Error, "login: the game property file " + path + ": " + e.what());
    }
}

}  // namespace

// Loads in sequence: game properties, language, then the config tables. Settings and login music
// follow once the tables are in, and done comes last, so whoever waits for it finds everything
// loaded.
eng::Routine LoginServices::PatchSteps(std::function<void()> done) {
    CreateSpriteSheetConfig();
    co_await LoadGameProp();
    if (Localization* localization = Localization::Instance()) {
        co_await localization->LoadLanguage();
    }
    // The asset system is asked only when an engine exists; without one LoadAllConfig gets a null
    // package.
    eng::Package* package = eng::Engine::Current() ? eng::AssetSystem::Get().GetPackage(kConfigPackage) : nullptr;
    co_await JCManager::Instance()->LoadAllConfig(package);
    GameSettings::Instance()->ApplySettings();
    AudioPort::Current()->SetBgm(kLoginBgm);
    // Cleared before done runs, so a patch started from inside the callback does not stop the
    // routine that is still executing it.
    patch_ = {};
    if (done) {
        done();
    }
}

// ---- the state ----

void LoginState::SetServices(std::shared_ptr<LoginServices> services) { G().services = std::move(services); }
// Builds the default services on first use, and again after SetServices was given null. Use the
// returned reference briefly: replacing the services can destroy the object behind it.
LoginServices& LoginState::Services() {
    if (!G().services) {
        G().services = std::make_shared<LoginServices>();
    }
    return *G().services;
}
void LoginState::SetStageReporter(std::function<void(eLoginStage, float)> reporter) {
    G().reporter = std::move(reporter);
}

void LoginState::Initialize() { fsm_ = CreateLoginSubFsm(); }

void LoginState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    // Every callback that captured an earlier number now sees a different one and drops its
    // answer.
    ++visit_;
    CEventManager::RegEventHandler<CEvent::UIEnableEvent>(this,
                                                          [this](const EventSender&, const CEvent::UIEnableEvent& e) {
                                                              if (Services().IsLoginScreen(e.ui.get())) {
                                                                  OnLoginScreenShown();
                                                              }
                                                          });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventLogin>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventLogin& e) { _OnLoginMsgEvent(e.msg); });
    CEventManager::RegEventHandler<CEvent::SDKLogin>(
        this, [this](const EventSender&, const CEvent::SDKLogin& e) { OnSDKLogin(e.result, e.parm); });
    CEventManager::RegEventHandler<CEvent::SwitchSceneEnd>(
        this, [this](const EventSender&, const CEvent::SwitchSceneEnd&) { _OnMapLoadEnd(); });
    CEventManager::RegEventHandler<CEvent::NoticeShowEnd>(
        this, [this](const EventSender&, const CEvent::NoticeShowEnd&) { _BeforeNoticeEnd(); });
    CEventManager::RegEventHandler<CEvent::CancelUnregister>(
        this, [this](const EventSender&, const CEvent::CancelUnregister&) { _OnCancelUnregister(); });
    DebugLogger::Log("*******login state enter................");
    // No stage counts as done on entry, so a login after a log-out runs through the whole order
    // again.
    _loginStage = eLoginStage::None;
    _curLoginStage = eLoginStage::None;
    _sdkLoginDelay = 2;
    _patchOver = false;
    connectFailures_ = 0;
    LoginServices& s = Services();
    // Opened after the subscriptions above, because the screen's enable event is what starts the
    // patch; an event fired during this call would otherwise be missed.
    s.OpenLogin();
    s.SetEvent("enterLogin", {});
    s.UpdateLangs();
}

void LoginState::OnLeaveState() {
    CEventManager::UnregEventHandler(this);
    if (fsm_) {
        fsm_->LeaveCurrentState();
    }
    _loginStage = eLoginStage::None;
    StopRoutine();
    if (Scheduler::HasInstance()) {
        // A delayed retry still waiting in the scheduler would call into a state that has been
        // left.
        Scheduler::Instance()->RemoveTask(Action(this, &LoginState::DelayedDoLogin));
    }
    pendingLogin_ = false;
    // Counted up on leaving too, so answers arriving between two visits are already stale and not
    // just those arriving after the next entry.
    ++visit_;
    Services().ReclaimMemory();
}

// Ends whichever background work the current stage has: the polling routine, the before-login
// request or both. The running flag falls before the stop call, so a nested call does not stop the
// request twice.
void LoginState::StopRoutine() {
    if (routine_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(routine_);
    }
    routine_ = {};
    if (beforeLoginRunning_) {
        beforeLoginRunning_ = false;
        Services().StopBeforeLogin();
    }
}

// Marks the stage as running and notes its start; DoLogin measures the stall limit from this time.
void LoginState::_SetCurStateStage(eLoginStage stage) {
    _curLoginStage = stage;
    _curStateStartTime = Services().Now();
}

void LoginState::FireProgress(bool show, float value) {
    CEventManager::FireEvent(EventSender(this), CEvent::LoginProcessEvent(show, value));
}

// Marks the stage done and starts the next one within the same call. A negative progress leaves
// the bar alone but still reaches the reporter. Stages that finish at once nest: for a player
// neither banned nor unregistering, BanCheck leads through UnregisterCheck into LoadScene before
// the first Complete returns. Code placed after a Complete call therefore runs when later stages
// may already have begun.
void LoginState::Complete(eLoginStage stage, float progress) {
    Set(stage);
    if (progress >= 0) {
        FireProgress(true, progress);
    }
    if (G().reporter) {
        G().reporter(stage, progress);
    }
    // Must be reset before DoLogin, which would otherwise take the finished stage for a running
    // one and return.
    _curLoginStage = eLoginStage::None;
    DoLogin();
}

void LoginState::DoLogin() {
    if (!Active()) {
        return;
    }
    LoginServices& s = Services();
    // A stage begun at time t is left alone until t + kStallSeconds. A call from then on starts it
    // again, which frees a login whose answer never came; repeated calls before that have no
    // effect.
    if (_curLoginStage != eLoginStage::None && s.Now() - _curStateStartTime < kStallSeconds) {
        return;
    }
    // Searches from the front each time, so a cleared early flag is served before later stages. If
    // SDKLogined is cleared while NetConnected stays set, the sign-in runs again and the connect
    // stage is skipped.
    for (eLoginStage stage : kOrder) {
        if (Has(stage)) {
            continue;
        }
        switch (stage) {
            case eLoginStage::BeforeLogin:
                _DoGetBeforeLoginData();
                return;
            case eLoginStage::BeforeNotice:
                // While the attack dialog is up, the login holds here; _OnBeforeShowAttackEnd sets
                // the stage and moves on.
                if (_isShowAttack) {
                    return;
                }
                _DoBeforeNotice();
                return;
            case eLoginStage::SDKLogined:
                // Hides the progress bar while the player signs in; the next stage that completes
                // with a progress value shows it again.
                FireProgress(false, 0);
                _DoSdkLogin();
                return;
            case eLoginStage::PatchOver:
                _PatchOverCheck();
                return;
            case eLoginStage::NetConnected:
                _DoConnectToServer();
                return;
            case eLoginStage::AccountLogined:
                _DoLoginToServer();
                return;
            case eLoginStage::BanCheck:
                _DoBanCheck();
                return;
            case eLoginStage::UnregisterCheck:
                _DoUngisterCheck();
                return;
            case eLoginStage::LoadScene:
                _DoLoadSceneObj();
                return;
            default:
                return;
        }
    }
    // Reached only when each stage in kOrder is done.
    ParentFsm()->EnterState(OnlineState::Name());
}

void LoginState::_DoGetBeforeLoginData() {
    _SetCurStateStage(eLoginStage::BeforeLogin);
    // Stops a request still running from an earlier attempt, so a stalled stage that is restarted
    // does not have two requests answering.
    StopRoutine();
    LoginServices& s = Services();
    s.SetEvent("getBeforeNotice", {});
    const uint64_t visit = visit_;
    // Both tests are needed: the number rejects answers from an earlier visit, and Active rejects
    // those that come when this is not the current state.
    auto alive = [this, visit] { return visit == visit_ && Active(); };
    BeforeLoginCallbacks cb;
    cb.onUsable = [this, alive] {
        if (!alive()) {
            return;
        }
        beforeLoginRunning_ = false;
        // Done by hand instead of through Complete, because the BeforeLogin event has to go out
        // after the flag is set and before the next stage starts.
        Set(eLoginStage::BeforeLogin);
        CEventManager::FireEvent(EventSender(this), CEvent::BeforeLogin{});
        if (G().reporter) {
            G().reporter(eLoginStage::BeforeLogin, -1);
        }
        _curLoginStage = eLoginStage::None;
        DoLogin();
    };
    // Without data the stage is neither done nor running, so the login rests until the next
    // DoLogin call, which requests again at once instead of waiting for the stall limit.
    cb.onNoData = [this, alive] {
        if (alive()) {
            beforeLoginRunning_ = false;
            _curLoginStage = eLoginStage::None;
        }
    };
    cb.onUnparsable = cb.onNoData;
    cb.onRetry = [this, alive] {
        if (alive()) {
            _DoGetBeforeLoginData();
        }
    };
    beforeLoginRunning_ = true;
    s.StartBeforeLogin(std::move(cb));
}

void LoginState::_DoBeforeNotice() {
    _SetCurStateStage(eLoginStage::BeforeNotice);
    if (!Services().ShowBeforeNotices()) {
        _BeforeNoticeEnd();
    }
}

void LoginState::_BeforeNoticeEnd() {
    Set(eLoginStage::BeforeNotice);
    if (G().reporter) {
        G().reporter(eLoginStage::BeforeNotice, -1);
    }
    _curLoginStage = eLoginStage::None;
    // Where automatic login is not supported, the chain pauses here with no running stage, so
    // WaitsForPlayer turns true; the next DoLogin call begins the sign-in.
    if (Services().TagSupportAutoLogin()) {
        DoLogin();
    }
}

void LoginState::_DoSdkLogin() {
    _SetCurStateStage(eLoginStage::SDKLogined);
    LoginServices& s = Services();
    if (s.CurUseGuest()) {
        // The same guest signed in last time too, so no sign-in is launched and the stage
        // completes at once. AccountLogined is cleared first so the server login is sent again.
        if (s.IsLastUseGuest()) {
            Clear(eLoginStage::AccountLogined);
            Complete(eLoginStage::SDKLogined, -1);
            return;
        }
        s.SetEvent("sdkLoginLaunch", {});
        s.LoginByGoogleGame();
        return;
    }
    s.SetEvent("sdkLoginLaunch", {});
    s.HostLogin();
}

void LoginState::OnSDKLogin(eSDKLoginResult result, const std::string& parm) {
    LoginServices& s = Services();
    // The old session goes for every result, before a success can lead on to a new server login.
    s.ClearSession();
    DebugLogger::Log("-OnSDKLogin-:", SdkResultName(result));
    switch (result) {
        case eSDKLoginResult::Failed:
            // Both flags fall together, so the next DoLogin starts with the sign-in; nothing calls
            // it here, so a failed sign-in is not repeated by itself.
            Clear(eLoginStage::SDKLogined | eLoginStage::AccountLogined);
            _curLoginStage = eLoginStage::None;
            s.ClearAuthCache();
            s.ShowTips(parm.empty() ? s.Text("login_error") : parm);
            s.SetEvent("sdkLogin", {{"result", "failed"}});
            return;
        case eSDKLoginResult::Cancel:
            Clear(eLoginStage::SDKLogined | eLoginStage::AccountLogined);
            _curLoginStage = eLoginStage::None;
            s.ShowTips(s.Text("system_tips_27"));
            return;
        case eSDKLoginResult::Success:
        case eSDKLoginResult::Switch:
            // A switched account needs its own server login, so the old answer must not count as
            // done.
            Clear(eLoginStage::AccountLogined);
            Complete(eLoginStage::SDKLogined, -1);
            s.SetEvent("sdkLogin", {{"result", "true"}});
            return;
    }
    _curLoginStage = eLoginStage::None;
}

void LoginState::OnLoginScreenShown() {
    DebugLogger::Log("*****Start Patch");
    _patchOver = false;
    const uint64_t visit = visit_;
    // The patch runs beside the stages and may end before PatchOver is reached. It therefore only
    // raises _patchOver, and the stage's routine reads that; a callback from an earlier visit
    // raises nothing.
    Services().StartPatch([this, visit] {
        if (visit == visit_) {
            _patchOver = true;
        }
    });
}

void LoginState::_PatchOverCheck() {
    _SetCurStateStage(eLoginStage::PatchOver);
    StopRoutine();
    Scheduler::Instance()->StartCoroutine(PatchOverCheck(), routine_);
}

eng::Routine LoginState::PatchOverCheck() {
    while (!_patchOver) {
        co_await eng::NextFrame{};
    }
    // Dropped before Complete, since the stages it starts can reach StopRoutine, which would then
    // stop the very routine that is running this line.
    routine_ = {};
    Complete(eLoginStage::PatchOver, 0.15f);
}

void LoginState::_DoConnectToServer() {
    _SetCurStateStage(eLoginStage::NetConnected);
    const uint64_t visit = visit_;
    Services().Connect([this, visit](bool connected) {
        // The connection may be answered after the state was left; such an answer must neither
        // advance the stages nor plan a retry.
        if (visit != visit_ || !Active()) {
            return;
        }
        if (connected) {
            connectFailures_ = 0;
            Complete(eLoginStage::NetConnected, 0.25f);
            return;
        }
        // A refused gate answers at once, so connecting again at once asked a closed port dozens of
        // times a second: the next attempt waits, longer after each failure in a row up to a cap (as
        // the hall's re-login does), and the player sees the lost-connection tip once per wait.
        _curLoginStage = eLoginStage::None;
        ++connectFailures_;
        LoginServices& s = Services();
        s.ShowTips(s.Text(kConnectFailedTip));
        DoLoginLater(ReconnectWait(s.ConnectRetryPacing(), connectFailures_));
    });
}

// Doubles the first wait for each further failure, up to the cap. With first 2 and most 10,
// failures 1 to 4 wait 2, 4, 8 and 10 s. A negative first counts as 0, a cap below first is raised
// to first, and the doublings stop at 30 so the power stays bounded.
float LoginState::ReconnectWait(const ReconnectPacing& pacing, int failures) {
    const double first = std::max(0.0f, pacing.first);
    const double most = std::max(static_cast<double>(pacing.most), first);
    const int doublings = std::clamp(failures - 1, 0, 30);
    return static_cast<float>(std::min(first * std::ldexp(1.0, doublings), most));
}

void LoginState::_DoLoginToServer() {
    _SetCurStateStage(eLoginStage::AccountLogined);
    Services().SendLogin();
}

// A planned retry does not count as waiting for the player, although no stage is running during
// the delay.
bool LoginState::WaitsForPlayer() const { return Active() && _curLoginStage == eLoginStage::None && !pendingLogin_; }

void LoginState::DelayedDoLogin() {
    pendingLogin_ = false;
    DoLogin();
}

void LoginState::DoLoginLater(float delay) {
    Scheduler& scheduler = *Scheduler::Instance();
    const Action action(this, &LoginState::DelayedDoLogin);
    pendingLogin_ = true;
    // Removes a retry planned earlier, so at most one is pending and the latest delay counts.
    scheduler.RemoveTask(action);
    scheduler.AddSingleTask(action, delay);
}

void LoginState::Retry() {
    Clear(eLoginStage::SDKLogined);
    // Each retry waits one second longer: the delay starts at 2 on entry, so the waits are 3, 4, 5
    // and so on up to 10 s. It goes back to 2 only when the state is entered again.
    _sdkLoginDelay = std::clamp(_sdkLoginDelay + 1, 2.0f, 10.0f);
    DoLoginLater(_sdkLoginDelay);
}

void LoginState::_OnLoginMsgEvent(const std::shared_ptr<CSTcpMsg>& msg) {
    LoginServices& s = Services();
    // The answer ends the running stage whatever its code; left set, it would hold back the
    // delayed retries below until the stall limit.
    _curLoginStage = eLoginStage::None;
    s.SetEvent("loginGame", {});
    // A missing message or reply is treated like code 3000: sign in again after the growing delay.
    if (!msg || !msg->Rsp) {
        Retry();
        return;
    }
    const int32_t code = msg->Rsp->code;
    // Any other code means the attack notice no longer applies, so its dialog is closed before the
    // code is handled.
    if (_isShowAttack && code != 1030) {
        s.CloseAttacked();
        _isShowAttack = false;
    }
    switch (code) {
        case 0:
            Complete(eLoginStage::AccountLogined, 0.5f);
            // Runs after Complete has returned, so the ban check and perhaps later stages have
            // already started by then.
            s.SupportLogin();
            return;
        case 1030:
            _isShowAttack = true;
            // With this flag cleared and _isShowAttack set, DoLogin stops at BeforeNotice until
            // the dialog's end callback sets the flag again. The sign-in and connection flags
            // stay, so the login then resumes by sending the server login.
            Clear(eLoginStage::BeforeNotice);
            s.ShowAttacked(msg->Rsp->expire_time, [this] { _OnBeforeShowAttackEnd(); });
            return;
        case 3005:
            // Signs in again after a fixed half second, without lengthening the delay that Retry
            // keeps.
            Clear(eLoginStage::SDKLogined);
            DoLoginLater(0.5f);
            return;
        case 3007:
            Clear(eLoginStage::SDKLogined);
            s.ShowTips(s.Text("server_under_maintenance"));
            return;
        case 10002:
            // SDKLogined stays set and no retry is planned, so the next DoLogin call sends the
            // server login without a new sign-in.
            return;
        case 3000:
            Retry();
            return;
        default:
            Clear(eLoginStage::SDKLogined);
            // The code is appended in brackets, so an unlisted code 42 ends the tip with [42].
            s.ShowTips(s.Text("error_tips_2000") + "[" + std::to_string(code) + "]");
            return;
    }
}

void LoginState::_OnBeforeShowAttackEnd() {
    Set(eLoginStage::BeforeNotice);
    _curLoginStage = eLoginStage::None;
    DoLogin();
}

void LoginState::_DoBanCheck() {
    _SetCurStateStage(eLoginStage::BanCheck);
    LoginServices& s = Services();
    const uint64_t visit = visit_;
    // For a banned player the stage stays current until a button is pressed. The press ends it
    // without marking it done, so a later DoLogin call checks the ban again.
    const bool banned = s.ShowBanIfBanned([this, visit](bool first) {
        if (visit != visit_) {
            return;
        }
        _curLoginStage = eLoginStage::None;
        if (first) {
            Services().ShowFeedback();
        } else {
            Services().OpenServerList();
        }
    });
    if (!banned) {
        Complete(eLoginStage::BanCheck, 0.75f);
    }
}

void LoginState::_DoUngisterCheck() {
    _SetCurStateStage(eLoginStage::UnregisterCheck);
    LoginServices& s = Services();
    if (s.IsUnregister()) {
        s.OpenLogout();
        // Leaves the stage open behind the log-out dialog; the CancelUnregister event is what
        // takes the login further.
        return;
    }
    Complete(eLoginStage::UnregisterCheck, 0.85f);
}

void LoginState::_OnCancelUnregister() {
    // The unregister state comes with the account, so the server login is sent again. BanCheck is
    // already done and is passed over, and UnregisterCheck then looks at the player model afresh.
    Clear(eLoginStage::AccountLogined);
    _curLoginStage = eLoginStage::None;
    DoLogin();
}

void LoginState::_DoLoadSceneObj() {
    _SetCurStateStage(eLoginStage::LoadScene);
    // Starts the switch only; the stage completes when the SwitchSceneEnd event reaches
    // _OnMapLoadEnd.
    Services().SwitchBackground();
}

void LoginState::_OnMapLoadEnd() { Complete(eLoginStage::LoadScene, 0.95f); }

eng::Routine LoginState::_LoadSceneObject() {
    constexpr std::string_view kName = "SceneObject";
    if (eng::Scene* scene = eng::Scene::Current()) {
        // Removes every leftover object of this name, not just the first. The destruction must be
        // immediate, because Find would keep returning an object merely due to be destroyed and
        // the loop would not end.
        while (eng::SceneObject* stale = scene->Find(kName)) {
            eng::DestroyImmediate(stale);
        }
    }
    std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad(kSceneObjectLayout, true) : ResLoadHandle::Nothing();
    {
        // A load that could not start (no package) is never done: it counts as failed.
        eng::Until loaded{[handle] { return !handle.IsValid() || handle.IsDone(); }};
        co_await std::move(loaded);
    }
    // The cast gives null for a failed load, so that case and a layout without a root share the
    // error branch.
    const auto layout = handle.ObjectAs<TemplateObject>();
    if (layout && layout->root()) {
        eng::SceneObject* obj = eng::Instantiate(*layout->root());
        obj->SetName(std::string(kName));
        if (eng::SceneObject* child = obj->FindChild("SceneCamera")) {
            eng::Camera* camera = child->GetComponent<eng::Camera>();
            // Uses the layout's own camera if it has one and adds one otherwise, so Boot is not
            // handed a null camera.
            if (!camera) {
                camera = child->AddComponent<eng::Camera>();
            }
            if (Boot* boot = Boot::Instance()) {
                boot->SetGameCamera(camera);
            }
        }
    } else {
        eng::Logger::Write(eng::LogType::Error,
                           std::string("login: the home scene's layout ") + kSceneObjectLayout + " did not load");
    }
    handle = ResLoadHandle();  // the asset goes with its last handle
    co_await eng::NextFrame{};
}

}  // namespace wendle
