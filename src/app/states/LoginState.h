// The game state "LoginState": the staged login, from the end of the splash to the online state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

class CSTcpMsg;
class CGameUI;
struct BeforeLoginCallbacks;
enum class eSDKLoginResult : int32_t;

/// The login's stages as bits; a stage is done when its bit is set.
enum class eLoginStage : int32_t {
    None = 0,
    BeforeLogin = 1,
    NetConnected = 2,
    ApkUpdated = 4,  ///< no stage sets or tests it
    SDKLogined = 8,
    AccountLogined = 16,
    GetGateAddr = 64,   ///< no stage sets or tests it
    ReadyToMain = 128,  ///< no stage sets or tests it
    BanCheck = 256,
    SelectBetterAddr = 512,  ///< no stage sets or tests it
    LoginSuccess = 1024,     ///< no stage sets or tests it
    LoadScene = 2048,
    ConfigUpdated = 4096,        ///< no stage sets or tests it
    LoadWebNotice = 8192,        ///< no stage sets or tests it
    LoadWebPopupNotice = 16384,  ///< no stage sets or tests it
    BeforeNotice = 32768,
    UnregisterCheck = 65536,
    PatchOver = 131072,
};

[[nodiscard]] constexpr eLoginStage operator|(eLoginStage a, eLoginStage b) {
    return static_cast<eLoginStage>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
[[nodiscard]] constexpr eLoginStage operator&(eLoginStage a, eLoginStage b) {
    return static_cast<eLoginStage>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
[[nodiscard]] constexpr eLoginStage operator~(eLoginStage a) {
    return static_cast<eLoginStage>(~static_cast<int32_t>(a));
}
/// The stage's name ("BeforeLogin"), "None" for none, "?" for a mix of bits.
[[nodiscard]] const char* LoginStageName(eLoginStage stage);

/// How the login waits after a connect to the gate server failed: `first` after the first failure, doubled
/// after each further one up to `most`, seconds.
struct ReconnectPacing {
    float first = 2;
    float most = 30;
};

/// What the staged login asks of the services around it: the host application, the
/// before-login request, the notices, the connection, the dialogs and the player model. The
/// default reaches those of this library and below; what sits above it (the screens, the
/// player model, the scenes) the start-up fills in a subclass, and a test installs its own.
class LoginServices {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    LoginServices() = default;
    LoginServices(const LoginServices&) = delete;
    LoginServices& operator=(const LoginServices&) = delete;
    /// Stops a config loading still running.
    virtual ~LoginServices();

    /// Seconds of real time since the application started.
    [[nodiscard]] virtual double Now();
    /// Whether `ui` is the login screen `UILogin` (default: never).
    [[nodiscard]] virtual bool IsLoginScreen(const CGameUI* ui);
    /// The text of `key` in the player's language.
    [[nodiscard]] virtual std::string Text(const std::string& key);
    /// `PlatformBridge.SetEvent(name, pairs)`: an analytics event for the host.
    virtual void SetEvent(const std::string& name, const Pairs& pairs);

    /// Starts (or starts again) the before-login request with the stage's callbacks.
    virtual void StartBeforeLogin(BeforeLoginCallbacks callbacks);
    /// Stops a running before-login request.
    virtual void StopBeforeLogin();
    /// Opens the notice dialog with the before-login notices valid now, when the channel shows
    /// them on this launch and there is one; false when nothing was opened.
    virtual bool ShowBeforeNotices();

    [[nodiscard]] virtual bool TagSupportAutoLogin();  ///< `PlatformBridge.TagSupportAutoLogin`
    [[nodiscard]] virtual bool CurUseGuest();          ///< `PlatformBridge.CurUseGuest`
    [[nodiscard]] virtual bool IsLastUseGuest();       ///< `PlatformBridge.IsLastUseGuest`
    virtual void HostLogin();                          ///< `PlatformBridge.Login(false)`
    virtual void LoginByGoogleGame();                  ///< `PlatformBridge.LoginByGoogleGame`
    virtual void ClearAuthCache();                     ///< `PlatformBridge.ClearAuthCache`
    virtual void SupportLogin();                       ///< `SupportLogin(last user id)`, then `SupportUpdateUserInfo`

    virtual void ClearSession();  ///< `GameConnector.ClearSession`
    /// Gives the connection the gate server and asks for the connect result.
    virtual void Connect(std::function<void(bool)> result);
    /// The waits between failed connects (default: the connector's re-login interval and its cap).
    [[nodiscard]] virtual ReconnectPacing ConnectRetryPacing();
    /// `GameConnector.Login(false, "", {})`; the reply comes as `MsgEventLogin`.
    virtual void SendLogin();

    virtual void ShowTips(const std::string& text);  ///< a tip (`UIPopupTips`)
    /// Opens the attacked dialog until `expireTime` (server seconds); `onEnd` for its buttons.
    virtual void ShowAttacked(int64_t expireTime, std::function<void()> onEnd);
    virtual void CloseAttacked();  ///< closes the attacked dialog when it is open
    /// The ban check: true when the character on the current server is banned now; then the
    /// ban dialog is open and `onButton(first)` comes with the player's choice.
    virtual bool ShowBanIfBanned(std::function<void(bool first)> onButton);
    virtual void ShowFeedback();                ///< `UIPopupDialog.ShowFB`
    virtual void OpenServerList();              ///< `UIChangeServer`
    [[nodiscard]] virtual bool IsUnregister();  ///< `PlayerInfo.IsUnregister`
    virtual void OpenLogout();                  ///< `UIPopupLogout`
    /// `SceneMgr.SwitchBackground(Normal, PlayerInfo.BaseMapId)`; its end comes as
    /// `CEvent.SwitchSceneEnd` (default: none, so the stage waits).
    virtual void SwitchBackground();
    virtual void OpenLogin();      ///< `CUIManager.OpenUI<UILogin>` without context, not waiting
    virtual void UpdateLangs();    ///< `LangMgr.UpdateLangs`
    virtual void ReclaimMemory();  ///< a full memory-reclamation pass
    /// Runs the config loading that starts with the login screen (`StartPatch`, a routine on the `Scheduler`;
    /// a second start replaces a running one); `done` when it is over.
    virtual void StartPatch(std::function<void()> done);
    /// Creates the sprite-sheet configuration singleton (`PListAssetEmbedded`), which sits above the game flow
    /// (default: none).
    virtual void CreateSpriteSheetConfig();

    /// The music the login plays once its config is loaded.
    static constexpr const char* kLoginBgm = "background_music_3";
    /// The asset package whose config tables the login loads.
    static constexpr const char* kConfigPackage = "DefaultPackage";

protected:
    /// The config loading's steps, each after the previous: the sprite-sheet singleton, the game property file
    /// through `Config.Setup`, the player's language, the tables of "DefaultPackage", the stored settings and the
    /// login music; then `done`.
    [[nodiscard]] eng::Routine PatchSteps(std::function<void()> done);

private:
    eng::RoutineHandle patch_;  ///< the running config loading, if any
};

/// The staged login: each stage is a bit of `_loginStage`; `DoLogin` starts the first missing
/// one, and each stage that completes calls it again.
class LoginState : public GameStateSingleton<LoginState>, public CEventOwner {
public:
    static constexpr float kStallSeconds = 20;  ///< a stage running this long may start again
    /// The tip shown once per wait after a failed connect: the connection is lost.
    static constexpr const char* kConnectFailedTip = "system_tips_25";

    /// Builds the login sub-machine (no state carries its kind, so it stays empty).
    void Initialize() override;
    void OnEnterState(const AnyRef& arg) override;
    void OnLeaveState() override;

    /// `Fsm`: the login sub-machine; null before `Initialize`.
    [[nodiscard]] StackFsm* Fsm() const { return fsm_.get(); }
    /// `LoginStage`: the bits of the stages done in this visit.
    [[nodiscard]] eLoginStage LoginStage() const { return _loginStage; }
    [[nodiscard]] eLoginStage CurLoginStage() const { return _curLoginStage; }
    [[nodiscard]] float SdkLoginDelay() const { return _sdkLoginDelay; }
    [[nodiscard]] bool PatchOver() const { return _patchOver; }
    [[nodiscard]] bool IsShowAttack() const { return _isShowAttack; }
    /// How many connects to the gate server failed in a row in this visit.
    [[nodiscard]] int ConnectFailures() const { return connectFailures_; }
    /// The wait after the `failures`-th failed connect in a row: `pacing.first`, doubled per further
    /// failure, at most `pacing.most` (never less than `first`), seconds.
    [[nodiscard]] static float ReconnectWait(const ReconnectPacing& pacing, int failures);

    /// True while the state is active and nothing runs or is due: the login waits for the
    /// start button (or for a dialog's buttons).
    [[nodiscard]] bool WaitsForPlayer() const;

    /// After a deregistration logout the player starts the next login: the login screen that logout leads to leaves
    /// out its first-frame start and waits for its start button. Otherwise a cooling period already over logs out on
    /// the pop-up's first refresh and every fresh login screen logs in again, without end. Kept across the log-out.
    void HoldNextAutoStart() { autoStartHeld_ = true; }
    /// Whether a login screen's first frame starts the login: false once after `HoldNextAutoStart`.
    [[nodiscard]] bool TakeAutoStart() { return !std::exchange(autoStartHeld_, false); }

    /// Public entry of the login screen: `DoLogin`.
    void ProcessLogin() { DoLogin(); }
    void DoLogin();

    /// Replaces the services (null: the real ones). Global state.
    static void SetServices(std::shared_ptr<LoginServices> services);
    [[nodiscard]] static LoginServices& Services();
    /// Called with each stage that completes and its progress (negative: none); for the program's lines.
    static void SetStageReporter(std::function<void(eLoginStage, float)> reporter);

    // Handlers, public so the screens and tests reach them as the events do.
    void OnSDKLogin(eSDKLoginResult result, const std::string& parm);
    void _OnLoginMsgEvent(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnBeforeShowAttackEnd();
    void _OnMapLoadEnd();
    void _OnCancelUnregister();
    void _BeforeNoticeEnd();
    /// A `UILogin` became visible: starts the config loading.
    void OnLoginScreenShown();
    /// `_LoadSceneObject`: makes the home scene's object "SceneObject" afresh from its layout and its camera the game
    /// camera, ending a frame after the copy. No stage runs it: the login's scene switch makes the object itself.
    [[nodiscard]] static eng::Routine _LoadSceneObject();
    /// The home scene's layout asset.
    static constexpr const char* kSceneObjectLayout = "Assets/ArtResources/Scene/SceneObject.layout";

private:
    void _SetCurStateStage(eLoginStage stage);
    void Set(eLoginStage s) { _loginStage = _loginStage | s; }
    void Clear(eLoginStage s) { _loginStage = _loginStage & ~s; }
    [[nodiscard]] bool Has(eLoginStage s) const { return (_loginStage & s) == s; }
    /// Sets `stage`, fires the progress (shown, `progress`), clears the running stage, `DoLogin`.
    void Complete(eLoginStage stage, float progress);
    void FireProgress(bool show, float value);
    void StopRoutine();

    void _DoGetBeforeLoginData();
    void _DoBeforeNotice();
    void _DoSdkLogin();
    void _PatchOverCheck();
    eng::Routine PatchOverCheck();
    void _DoConnectToServer();
    void _DoLoginToServer();
    void _DoBanCheck();
    void _DoUngisterCheck();  ///< (sic)
    void _DoLoadSceneObj();
    void Retry();
    /// Calls `DoLogin` `delay` seconds of game time from now, as one task (a later one replaces it).
    void DoLoginLater(float delay);
    /// The delayed `DoLogin`.
    void DelayedDoLogin();

    std::unique_ptr<StackFsm> fsm_;  ///< `Fsm`
    eLoginStage _loginStage = eLoginStage::None;
    eLoginStage _curLoginStage = eLoginStage::None;
    double _curStateStartTime = 0;
    float _sdkLoginDelay = 2;
    bool _patchOver = false;
    bool _isShowAttack = false;
    bool pendingLogin_ = false;        ///< a delayed `DoLogin` is due
    int connectFailures_ = 0;          ///< failed connects in a row in this visit
    bool beforeLoginRunning_ = false;  ///< the before-login request is the running routine
    bool autoStartHeld_ = false;       ///< the next login screen waits for its start button
    eng::RoutineHandle routine_;       ///< the `PatchOverCheck` routine, if any
    uint64_t visit_ = 0;               ///< counts the visits, so a late callback of a past one does nothing
};

}  // namespace wendle
