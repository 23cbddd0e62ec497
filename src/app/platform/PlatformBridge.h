// The game's only door to the host application: accounts, channel, device, payment, exit, the
// back key, analytics events, milestone reports and customer support.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

/// The host account login's outcome; the bridge produces the first three.
enum class eSDKLoginResult : int32_t { Success = 0, Failed = 1, Cancel = 2, Switch = 3 };
/// The host store's payment outcome; the bridge produces the first three.
enum class PayResult : int32_t { Success = 0, Fail = 1, Cancel = 2, Unknown = 3 };

/// Lives on the scene object "PlatformBridge" under "Boot" for the whole process. Calls go to
/// methods of the host's current activity; the host answers with named callbacks (one text
/// each) that arrive between frames and are dispatched through a fixed table. Nothing the host
/// hands over about the account (login content, auth parameters, tokens, pay orders) is ever
/// logged or written to the settings.
class PlatformBridge : public MonoSingleton<PlatformBridge>, public AutoCreateSingletonAttribute {
public:
    /// A back-key handler.
    using EscapeCallback = std::function<void()>;

    static constexpr std::string_view LastUseGuestKey = "_lastUseGuest_";    ///< local setting of the last login kind
    static constexpr std::string_view WebDeviceIdKey = "__Web_device_id__";  ///< the persistent random device id
    static constexpr std::string_view FirstLaunchKey = "___first__lau__";    ///< 1 once the first launch was seen
    /// The language list of the international channels.
    static constexpr std::string_view GlobalLanguages =
        "English,Chinese,ChineseTraditional,Russian,Thai,German,Vietnamese,Spanish,Korean,Indonesian";

    // ---- host callbacks ----

    /// Runs the callback `name` with its argument; a name outside the table is dropped with
    /// one log line. Never throws.
    void Dispatch(const std::string& name, const std::string& arg);
    void OnXHToken(const std::string& token) { _xhToken = token; }
    void OnFXToken(const std::string& token) { _fxToken = token; }
    /// {"msg", "content"}: "success" logs in with the content, "cancel" cancels, else fails.
    void OnLogin(const std::string& json);
    void OnLoginSuccess(const std::string& content);
    void OnLoginFailed(const std::string& msg);
    void OnLoginCancel(const std::string& msg);
    void onLogoutSuccess(const std::string&);
    void onLogoutFailed(const std::string&);
    /// {"msg"}: "success", "cancel", else failed.
    void OnPay(const std::string& json);
    void OnPaySuccess(const std::string& msg);
    void OnPayFailed(const std::string& msg);
    void OnPayCancel(const std::string& msg);
    /// {"funcName", "result"}: "_WebdoDevicePlatform" sets `ExtFunDevicePlatform()`.
    void OnExtensionFunc(const std::string& json);

    // ---- accounts ----

    [[nodiscard]] const std::string& XHToken() const { return _xhToken; }
    [[nodiscard]] const std::string& FXToken() const { return _fxToken; }
    /// The content of the last successful host login; the server login's ticket.
    [[nodiscard]] const std::string& LoginSuccessParamStr() const { return _loginSuccessParamStr; }
    /// The auth parameters of the last successful login.
    [[nodiscard]] const std::map<std::string, std::string>& AuthInfoDict() const { return _authInfoDict; }
    /// Told of a successful host login before the event fires.
    std::function<void(eSDKLoginResult, const std::string&)> LoginCallBack;

    /// Clears the auth cache and asks the host to log in (kind 0). Throws HostCallError.
    void Login(bool bBind);
    /// The host's guest-play login (kind 888). Throws HostCallError.
    void LoginByGoogleGame();
    /// After the server accepted a guest binding (kind 999). Throws HostCallError.
    void BindScccess();
    /// Empties the auth parameters and the connection's login session.
    void ClearAuthCache();
    /// The members of a JSON object as texts; empty for no text, as far as it got for bad JSON.
    [[nodiscard]] static std::map<std::string, std::string> ParaseAuthParam(std::string_view text);
    void UpdateAuthDict(const std::map<std::string, std::string>* dict);
    /// Clears the auth cache and asks the host to log out; the result comes by callback.
    /// Throws HostCallError.
    void Logout(bool needSdkLogout);
    [[nodiscard]] bool TagNeedLogout() const { return _tagNeedLogout; }
    void SetTagNeedLogout(bool v) { _tagNeedLogout = v; }
    [[nodiscard]] bool HasUserCenter();
    void ShowUserCenter();
    void GoRatingGame();

    /// Adds a logout-result listener; returns its id for removal.
    int AddLogoutCallback(std::function<void(bool)> cb);
    void RemoveLogoutCallback(int id);

    // ---- channel ----

    /// The channel id, cached per bridge.
    [[nodiscard]] std::string GetChannel();
    /// The host's channel id, resolved once per process; "tov" when the host cannot answer.
    [[nodiscard]] static std::string GetDownloadChannel();
    [[nodiscard]] static std::string ADChannel();
    [[nodiscard]] static bool TagNewBattle();
    /// A value of the host's channel configuration; `def` when absent.
    [[nodiscard]] std::string GetChannelConfig(std::string_view key, std::string_view def);
    void ClearChannelConfig();
    [[nodiscard]] bool TagSupportGuest();
    /// Whether the next server login is a guest login.
    [[nodiscard]] bool CurUseGuest();
    [[nodiscard]] std::string GuestId() { return GetChannelConfig("anid", ""); }
    /// Stores whether the last login was a guest login and saves the settings.
    void SetLastUseGuest(bool bGuest);
    [[nodiscard]] bool IsLastUseGuest() const;
    void SetGuestForceAccountLogin() { _bUseAccountLogin = true; }
    /// Whether the staged login goes on by itself after the before-login notices.
    [[nodiscard]] bool TagSupportAutoLogin();

    // ---- device ----

    /// The cached device id; otherwise the host's "getImei" (throws HostCallError).
    [[nodiscard]] std::string GetDeviceID();
    /// The persistent random device id.
    [[nodiscard]] std::string _GetWebDeviceId();
    /// `length` characters drawn uniformly from a secure random source.
    [[nodiscard]] static std::string _RandomWebDeviceId(int length);
    [[nodiscard]] std::string GetPlatformStr() const { return "android"; }
    [[nodiscard]] std::string GetOSStr() const { return "android"; }
    /// The host's "getCountryCode", on every call. Throws HostCallError.
    [[nodiscard]] std::string GetCountryCode();
    [[nodiscard]] std::string GetSupportLanguages();
    /// True on the very first call on this installation.
    [[nodiscard]] bool IsNewLaunch();
    [[nodiscard]] bool IsVostra();
    [[nodiscard]] bool IsSkipChannel();
    void InitTovSDK() {}

    // ---- payment and exit ----

    /// Hands the order to the host store; the result comes through `OnPay`. Throws HostCallError.
    void Pay(const std::string& payJson);
    /// The host's exit, else the game's own exit dialog.
    void TryExit();
    void OpenExitDialog();
    /// `Button2` exits the application.
    void OnConfirmQuit(int32_t button);
    /// Adds a back-key handler unless the same `id` is already registered.
    void AddEscapeKeyCB(const void* id, EscapeCallback cb);
    void RemoveEscapeKeyCB(const void* id);

    // ---- events ----

    /// "addCustomEvent" with the texts unchanged. Never fails its caller: a refusal is logged once per event name.
    void SetEvent(const std::string& name, const std::vector<std::string>& datas);
    /// The even-length head of `datas`, then the player id and the user id.
    void SetEventWithIdentity(const std::string& name, const std::vector<std::string>& datas);
    /// As SetEventWithIdentity, with the puid as well.
    void SetEventP(const std::string& name, const std::vector<std::string>& datas);
    /// Flattened pairs plus "accountId" when none was given; nothing for no pairs.
    void SetEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& dict);
    /// "addColCustomEvent", refused as quietly as SetEvent.
    void SetColEvent(const std::string& name, const std::vector<std::string>& datas);
    /// Identity as SetEventP, sent with "addColCustomEvent".
    void SetColEventWithIdentity(const std::string& name, const std::vector<std::string>& datas);
    void SendPlatformMessage(const std::string& jsonMsg);
    void RefreshUserId(const std::string& userId);
    [[nodiscard]] static std::string ExtFunDevicePlatform();

    // ---- milestones ----

    [[nodiscard]] bool _CheckCanKEReport(std::string_view key);
    void SetMaxUserLv(int lv);
    void SetBuyHeroCnt(int cnt);
    void SetMaxBaseLv(int lv);
    void SetMaxHeroAlterLv(int lv);
    void SetFinishChapter();
    void SetOpenFirstCnt(int cnt);
    void SetOpenChargeCnt(int cnt);
    [[nodiscard]] bool CheckReportPay();

    // ---- customer support ----

    void InitSupport() { _InitSupport(); }
    void _InitSupport();
    void _OnSupportInit(const std::string& json);
    void SupportLogin(const std::string& userId);
    void SupportUpdateUserInfo();
    void SupportLogout();
    void SupportShow();
    [[nodiscard]] bool SupportInited() const { return _supportInited; }

    /// Forgets the process-wide channel answers (for a restart in one process).
    static void ResetStatics();

protected:
    void Initialize() override;
    void Uninitialize() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::string _xhToken;
    std::string _fxToken;
    std::string _loginSuccessParamStr;
    std::map<std::string, std::string> _authInfoDict;
    bool _bUseAccountLogin = false;
    bool _bBindSuccess = false;
    bool _tagNeedLogout = false;
    std::vector<std::pair<int, std::function<void(bool)>>> _logoutCallbacks;
    int _nextLogoutId = 1;
    bool _tagLogout = false;
    bool _logoutSuccess = false;
    std::string _deviceId;
    std::string _channel;

    std::vector<std::pair<const void*, EscapeCallback>> _keyEscapeCBs;
    bool _supportInited = false;

    /// The even-length head of `datas` followed by the identity pairs.
    [[nodiscard]] static std::vector<std::string> WithIdentity(const std::vector<std::string>& datas, bool puid);
    void LevelMilestone(std::string_view key, std::string_view counterKey, int lv, std::string_view event,
                        const std::function<bool(int prev, int lv)>& sends);
    void CountMilestone(std::string_view key, std::string_view counterKey, int cnt, std::string_view event,
                        const std::function<bool(int prev, int now)>& sends);
};

}  // namespace wendle
