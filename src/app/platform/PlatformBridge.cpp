// The host bridge: calls to the host's activity, the callback table and the account, channel,
// payment, exit, event, milestone and support rules.
#include "app/platform/PlatformBridge.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include "app/NoticeMgr.h"
#include "app/platform/PlatformBuildSettings.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SupportPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/GameConnector.h"
#include "util/host/AppUtil.h"
#include "util/host/WebDeviceId.h"

namespace wendle {
namespace {

/// The process-wide channel answers.
struct PlatformStatics {
    std::optional<std::string> downloadChannelId;  ///< unset until the host was asked
    // The part after the comma in the host's channel answer. GetDownloadChannel fills it, and it
    // stays empty when the answer has no comma or more than one.
    std::string adChannel;
    std::optional<std::string> channelJson;  ///< unset until loaded
    // The members parsed from channelJson. The two belong together: GetChannelConfig parses the
    // text only while this map is empty, so whoever drops one must drop the other.
    std::map<std::string, std::string> channelCfg;
    std::string extFunDevicePlatform = "android";
    std::set<std::string> refusedEvents;  ///< "method/name" of the analytics events a host refused this run
};

PlatformStatics& Statics() { return eng::Global<PlatformStatics>(); }

/// Calls `method` of the host's activity; a failure (or no host) comes back as a failed result.
eng::HostResult CallHost(std::string_view method, const std::vector<eng::HostValue>& args = {}) {
    // A missing host and a std::exception from the call both end up as a result whose `ok` is
    // false, so callers need one test instead of a null check and a try block.
    eng::HostBridge* host = AppUtil::JavaClass1();
    if (!host) {
        return eng::HostResult::Fail("no host");
    }
    try {
        return host->CallStatic(AppUtil::ActivityClassName, method, args);
    } catch (const std::exception& e) {
        return eng::HostResult::Fail(e.what());
    }
}

/// As CallHost, but a failure reaches the caller.
eng::HostResult CallHostOrThrow(std::string_view method, const std::vector<eng::HostValue>& args = {}) {
    eng::HostResult r = CallHost(method, args);
    if (!r.ok) {
        // The message carries the method name and the host's error but not the arguments, which
        // can hold a pay order or a user id.
        throw HostCallError("host call " + std::string(method) + " failed: " + r.error);
    }
    return r;
}

/// Hands an analytics event to the host. A report is never worth the step it describes: the callers sit just
/// before a battle, a login or a purchase, so a host that refuses the event gets one warning per event name
/// and the caller goes on as if it had been taken.
void NoteUnreported(std::string_view method, const std::string& name, const std::string& why) {
    // insert().second is true only the first time a key goes in, which is what limits the log to
    // one line. The key includes the method, so the same event refused through "addCustomEvent"
    // and through "addColCustomEvent" warns once for each.
    if (Statics().refusedEvents.insert(std::string(method) + "/" + name).second) {
        eng::Logger::Write(eng::LogType::Warning, "analytics event " + name + " not reported (" + why +
                                                      "); later refusals of it are not logged");
    }
}

void ReportAnalytics(std::string_view method, const std::string& name, const std::vector<std::string>& datas) {
    // The texts travel as one list argument after the name; they are not spread into separate
    // arguments.
    eng::HostResult r = CallHost(method, {eng::HostValue(name), eng::HostValue(datas)});
    if (!r.ok) {
        NoteUnreported(method, name, "host call " + std::string(method) + " failed: " + r.error);
    }
}

/// The members of a parsed object, each value as text.
std::map<std::string, std::string> MembersAsText(const eng::json::JsonTree& tree) {
    // The root must already be known to be an object, which the callers check first. When a member
    // name occurs twice, the later value replaces the earlier one.
    std::map<std::string, std::string> out;
    for (const auto& m : tree.Root().GetObject()) {
        out[std::string(m.name.GetString(), m.name.GetStringLength())] = eng::json::JsonTree::Text(m.value);
    }
    return out;
}

/// A callback's JSON text as an object; nothing when it does not parse or is not an object.
std::optional<eng::json::JsonTree> ParseObject(const std::string& json) {
    auto tree = eng::json::JsonTree::Parse(json);
    // Requiring an object here is what lets TextMember and OnExtensionFunc call FindMember on the
    // root without a check of their own.
    if (!tree || !tree->Root().IsObject()) {
        return std::nullopt;
    }
    return std::move(*tree);
}

/// The text member `name` of a parsed object; nothing when there is no object or the member is
/// missing or not a text.
std::optional<std::string> TextMember(const std::optional<eng::json::JsonTree>& object, const char* name) {
    if (!object) {
        return std::nullopt;
    }
    auto it = object->Root().FindMember(name);
    if (it == object->Root().MemberEnd() || !it->value.IsString()) {
        return std::nullopt;
    }
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

// Guards the stored guest flag when no engine is running: SetLastUseGuest then does nothing and
// IsLastUseGuest answers false.
bool HasSettings() { return eng::Engine::Current() != nullptr; }

bool ListContains(std::string_view list, std::string_view id) {
    // Compares whole items, so "google" is not found in a list that holds only "googleru". For
    // "a,b" the items start at 0 and 2, then start becomes 4, past the size of 3, and the loop
    // ends. The `<=` also visits an empty last item, which means an empty id matches an empty
    // list.
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string_view::npos) {
            end = list.size();
        }
        if (list.substr(start, end - start) == id) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

/// The distributor's builds: one of its channel ids, or its prefix (an unset prefix matches nothing).
bool IsDistributorChannel(std::string_view channel) {
    std::string_view prefix = PlatformBuildSettings::DistributorChannelPrefix;
    // The test for an empty channel is needed because ListContains finds an empty id in an empty
    // list. The prefix needs its own test because every text starts with an empty prefix.
    return (!channel.empty() && ListContains(PlatformBuildSettings::DistributorChannelIds, channel)) ||
           (!prefix.empty() && channel.starts_with(prefix));
}

using Handler = void (PlatformBridge::*)(const std::string&);

/// The callbacks the host may send, by name.
const std::unordered_map<std::string_view, Handler>& CallbackTable() {
    // A null handler marks a name that is known but needs no work here, so Dispatch accepts it
    // without the "unknown name" warning. Names match by exact case, and "OnLogout" and
    // "onLogoutSuccess" share one handler. The string_view keys are sound because they point at
    // literals.
    static const std::unordered_map<std::string_view, Handler> table = {
        {"OnInitSuccess", nullptr},
        {"OnInitFailed", nullptr},
        {"OnXHToken", &PlatformBridge::OnXHToken},
        {"OnFXToken", &PlatformBridge::OnFXToken},
        {"OnLogin", &PlatformBridge::OnLogin},
        {"OnLoginSuccess", &PlatformBridge::OnLoginSuccess},
        {"OnLoginFailed", &PlatformBridge::OnLoginFailed},
        {"OnLoginCancel", &PlatformBridge::OnLoginCancel},
        {"OnLogout", &PlatformBridge::onLogoutSuccess},
        {"onLogoutSuccess", &PlatformBridge::onLogoutSuccess},
        {"onLogoutFailed", &PlatformBridge::onLogoutFailed},
        {"OnPay", &PlatformBridge::OnPay},
        {"OnPaySuccess", &PlatformBridge::OnPaySuccess},
        {"OnPayFailed", &PlatformBridge::OnPayFailed},
        {"OnPayCancel", &PlatformBridge::OnPayCancel},
        {"onExitSuccess", nullptr},  // handled in Dispatch: exits at once
        {"onExitFailed", nullptr},
        {"OnExtensionFunc", &PlatformBridge::OnExtensionFunc},
    };
    return table;
}

}  // namespace

// ---- lifecycle and callbacks ----

void PlatformBridge::Initialize() {
    if (eng::HostBridge* host = AppUtil::JavaClass1()) {
        // A late answer after the bridge is gone makes no new bridge.
        host->SetReceiver([](const std::string& method, const std::string& payload) {
            if (PlatformBridge* bridge = PlatformBridge::HasInstance() ? PlatformBridge::Instance() : nullptr) {
                bridge->Dispatch(method, payload);
            }
        });
    }
}

void PlatformBridge::Uninitialize() {
    if (eng::HostBridge* host = AppUtil::JavaClass1()) {
        // Takes the receiver off the host so that answers arriving after this point no longer
        // reach the lambda set in Initialize.
        host->SetReceiver(nullptr);
    }
}

void PlatformBridge::Dispatch(const std::string& name, const std::string& arg) {
    const auto& table = CallbackTable();
    auto it = table.find(name);
    if (it == table.end()) {
        eng::Logger::Write(eng::LogType::Warning, "host callback dropped: unknown name " + name);
        return;
    }
    try {
        // Must be tested before the handler: the table entry for this name is null, so it would
        // otherwise be taken as a name with nothing to do.
        if (name == "onExitSuccess") {
            AppUtil::ForceExit();
        } else if (it->second) {
            (this->*(it->second))(arg);
        }
    } catch (const std::exception& e) {
        // Logs the name and the error but leaves out the argument, which may be a token or login
        // content. Catching here keeps a failing handler from throwing into the host's receiver
        // call.
        eng::Logger::Write(eng::LogType::Error, "host callback " + name + " failed: " + e.what());
    }
}

void PlatformBridge::OnLogin(const std::string& json) {
    // Text that does not parse gives no object, then no "msg". An empty optional equals neither
    // "success" nor "cancel", so bad input ends as a failed login.
    const std::optional<eng::json::JsonTree> object = ParseObject(json);
    std::optional<std::string> msg = TextMember(object, "msg");
    if (msg == "success") {
        // A success without a text "content" still counts as a success, with empty content.
        std::optional<std::string> content = TextMember(object, "content");
        OnLoginSuccess(content.value_or(std::string()));
    } else if (msg == "cancel") {
        OnLoginCancel("");
    } else {
        OnLoginFailed("");
    }
}

void PlatformBridge::OnLoginSuccess(const std::string& content) {
    // Content without a '{' cannot be an object, so parsing is skipped. When the content is not a
    // JSON object, the auth parameters stay as they were; Login has emptied them beforehand, while
    // LoginByGoogleGame and BindScccess do not.
    if (!content.empty() && content.find('{') != std::string::npos) {
        auto tree = eng::json::JsonTree::Parse(content);
        if (tree && tree->Root().IsObject()) {
            std::map<std::string, std::string> dict = MembersAsText(*tree);
            UpdateAuthDict(&dict);
        }
    }
    // Runs before the content is stored below, so the callback must use the content it is handed;
    // LoginSuccessParamStr() still returns the previous login's value at this point.
    if (LoginCallBack) {
        LoginCallBack(eSDKLoginResult::Success, content);
    }
    // Stored before the event fires so that listeners of the event can already read it through
    // LoginSuccessParamStr().
    _loginSuccessParamStr = content;
    CEventManager::FireEvent(EventSender(this), CEvent::SDKLogin(eSDKLoginResult::Success, content));
}

void PlatformBridge::OnLoginFailed(const std::string& msg) {
    // A failure is announced by the event alone: LoginCallBack is not called, and the content of
    // an earlier successful login stays in place.
    CEventManager::FireEvent(EventSender(this), CEvent::SDKLogin(eSDKLoginResult::Failed, msg));
}

void PlatformBridge::OnLoginCancel(const std::string& msg) {
    CEventManager::FireEvent(EventSender(this), CEvent::SDKLogin(eSDKLoginResult::Cancel, msg));
}

void PlatformBridge::onLogoutSuccess(const std::string&) {
    // Only records the result; the listeners hear of it in the next Update. If two results arrive
    // before that, the later one wins and the listeners are called once.
    _tagLogout = true;
    _logoutSuccess = true;
}

void PlatformBridge::onLogoutFailed(const std::string&) {
    _tagLogout = true;
    _logoutSuccess = false;
}

void PlatformBridge::Update() {
    if (!_tagLogout) {
        return;
    }
    // Cleared before the listeners run, so a logout result that arrives during one of them is kept
    // for the next Update instead of being wiped.
    _tagLogout = false;
    // Because the loop walks a copy, a listener removed during the round is still called in it,
    // and one added during the round waits for the next result.
    auto listeners = _logoutCallbacks;  // a listener may remove itself
    for (auto& [id, cb] : listeners) {
        cb(_logoutSuccess);
    }
}

// ---- accounts ----

void PlatformBridge::Login(bool bBind) {
    // Done before the host is asked, so the old parameters and session are gone even when the call
    // throws.
    ClearAuthCache();
    CallHostOrThrow("doLogin", {eng::HostValue(int64_t{0}), eng::HostValue(bBind)});
}

void PlatformBridge::LoginByGoogleGame() {
    CallHostOrThrow("doLogin", {eng::HostValue(int64_t{888}), eng::HostValue(false)});
}

void PlatformBridge::BindScccess() {
    // Both guest marks are set before the host call and remain if it throws. From here on
    // CurUseGuest answers false for this bridge, since _bBindSuccess is not set back.
    SetLastUseGuest(false);
    _bBindSuccess = true;
    CallHostOrThrow("doLogin", {eng::HostValue(int64_t{999}), eng::HostValue(true)});
}

void PlatformBridge::ClearAuthCache() {
    _authInfoDict.clear();
    GameConnector::Instance()->ClearSession();
}

std::map<std::string, std::string> PlatformBridge::ParaseAuthParam(std::string_view text) {
    std::map<std::string, std::string> out;
    if (text.empty()) {
        return out;
    }
    auto tree = eng::json::JsonTree::Parse(text);
    // Empty text, text that does not parse and JSON whose root is not an object all give an empty
    // map, so a caller cannot tell them apart.
    if (!tree || !tree->Root().IsObject()) {
        return out;
    }
    return MembersAsText(*tree);
}

void PlatformBridge::UpdateAuthDict(const std::map<std::string, std::string>* dict) {
    _authInfoDict.clear();
    // A null pointer means "no parameters": the old ones are dropped and nothing takes their
    // place.
    if (dict) {
        _authInfoDict = *dict;
    }
}

void PlatformBridge::Logout(bool needSdkLogout) {
    ClearAuthCache();
    CallHostOrThrow("doLogout", {eng::HostValue(needSdkLogout)});
}

bool PlatformBridge::HasUserCenter() {
    eng::HostResult r = CallHost("hasUserCenter");
    // A failed call, including one with no host, reads as "no user center" rather than as an
    // error.
    return r.ok && r.Bool(false);
}

void PlatformBridge::ShowUserCenter() { (void)CallHost("showUserCenter"); }

void PlatformBridge::GoRatingGame() { (void)CallHost("ReviewsSdkOpen"); }

int PlatformBridge::AddLogoutCallback(std::function<void(bool)> cb) {
    // Ids start at 1 and are not reused, so a stale id cannot remove a listener added later.
    // Removing an unknown id does nothing.
    int id = _nextLogoutId++;
    _logoutCallbacks.emplace_back(id, std::move(cb));
    return id;
}

void PlatformBridge::RemoveLogoutCallback(int id) {
    std::erase_if(_logoutCallbacks, [id](const auto& e) { return e.first == id; });
}

// ---- channel ----

std::string PlatformBridge::GetChannel() {
    // The copy belongs to this bridge, so ResetStatics does not clear it. While the channel is
    // empty the lookup runs again, but GetDownloadChannel answers from its stored value without
    // asking the host.
    if (_channel.empty()) {
        _channel = GetDownloadChannel();
    }
    return _channel;
}

std::string PlatformBridge::GetDownloadChannel() {
    PlatformStatics& s = Statics();
    if (s.downloadChannelId) {
        return *s.downloadChannelId;
    }
    eng::HostResult r = CallHost("doGetDownloadChannelId");
    if (!r.ok || !std::holds_alternative<std::string>(r.value)) {
        // The fallback is stored like a real answer, so after one failure the host is not asked
        // again until ResetStatics.
        s.downloadChannelId = "tov";
        return *s.downloadChannelId;
    }
    std::string answer = r.Text();
    s.downloadChannelId = answer;
    size_t comma = answer.find(',');
    // Only an answer with exactly one comma is split: "google,KE13" gives the channel "google" and
    // the ad channel "KE13". "a,b,c" has a second comma, so it stays whole as the channel id and
    // the ad channel remains empty.
    if (comma != std::string::npos && answer.find(',', comma + 1) == std::string::npos) {
        s.downloadChannelId = answer.substr(0, comma);
        s.adChannel = answer.substr(comma + 1);
    }
    return *s.downloadChannelId;
}

// The call to GetDownloadChannel is made for its side effect of filling adChannel; without it the
// first reader would see an empty text.
std::string PlatformBridge::ADChannel() {
    (void)GetDownloadChannel();
    return Statics().adChannel;
}

bool PlatformBridge::TagNewBattle() { return ADChannel().find("nb") != std::string::npos; }

std::string PlatformBridge::GetChannelConfig(std::string_view key, std::string_view def) {
    PlatformStatics& s = Statics();
    if (!s.channelJson) {
        eng::HostResult r = CallHost("doGetChannelConfig");
        // A failed call is remembered as empty text, so later lookups return their default without
        // asking again until ClearChannelConfig.
        s.channelJson = r.ok ? r.Text() : std::string();
    }
    if (!s.channelJson->empty() && s.channelCfg.empty()) {
        s.channelCfg = ParaseAuthParam(*s.channelJson);
    }
    auto it = s.channelCfg.find(std::string(key));
    return it != s.channelCfg.end() ? it->second : std::string(def);
}

void PlatformBridge::ClearChannelConfig() {
    // Both have to go. If only the text were reset, the filled map would keep GetChannelConfig
    // from parsing the new answer and old values would live on.
    Statics().channelJson.reset();
    Statics().channelCfg.clear();
}

bool PlatformBridge::TagSupportGuest() { return GetChannel() == "google"; }

bool PlatformBridge::CurUseGuest() {
    if (!TagSupportGuest() || _bBindSuccess || _bUseAccountLogin) {
        return false;
    }
    // Forces a fresh question to the host, because the answer must reflect its configuration now
    // and not at the first lookup.
    ClearChannelConfig();
    // Guest play is on unless the host says "0". A missing "login" member or a failed call yields
    // the empty default, which differs from "0" and so also means guest.
    return GetChannelConfig("login", "") != "0";
}

void PlatformBridge::SetLastUseGuest(bool bGuest) {
    if (!HasSettings()) {
        return;
    }
    auto& settings = eng::LocalSettings::Get();
    settings.SetInt(LastUseGuestKey, bGuest ? 1 : 0);
    (void)settings.Save();
}

bool PlatformBridge::IsLastUseGuest() const {
    return HasSettings() && eng::LocalSettings::Get().GetInt(LastUseGuestKey, 0) > 0;
}

bool PlatformBridge::TagSupportAutoLogin() {
    // Several gate servers rule out automatic login whatever the channel is; with none or one, the
    // channel decides.
    if (NoticeMgr::Instance()->GetGateServerInfos().size() > 1) {
        return false;
    }
    std::string channel = GetChannel();
    return channel == "google" || channel == "googleru";
}

// ---- device ----

std::string PlatformBridge::GetDeviceID() {
    // A throwing call leaves the cache empty, so the next caller asks the host again. An empty
    // answer is not held as final either.
    if (_deviceId.empty()) {
        _deviceId = CallHostOrThrow("getImei").Text();
    }
    return _deviceId;
}

// The one stored id, whichever bridge asks first.
static_assert(PlatformBridge::WebDeviceIdKey == WebDeviceId::Key);

std::string PlatformBridge::_GetWebDeviceId() { return WebDeviceId::Get(); }

std::string PlatformBridge::_RandomWebDeviceId(int length) { return WebDeviceId::Random(length); }

std::string PlatformBridge::GetCountryCode() { return CallHostOrThrow("getCountryCode").Text(); }

std::string PlatformBridge::GetSupportLanguages() {
    std::string channel = GetChannel();
    if (channel == "google" || channel == "googleru" || channel == "iosglobal") {
        return std::string(GlobalLanguages);
    }
    return "Chinese";
}

bool PlatformBridge::IsNewLaunch() {
    auto& settings = eng::LocalSettings::Get();
    // The default of -1 stands for "never stored". The first call writes 1, so a second call gives
    // false even within the same run.
    if (settings.GetInt(FirstLaunchKey, -1) != -1) {
        return false;
    }
    settings.SetInt(FirstLaunchKey, 1);
    (void)settings.Save();
    return true;
}

bool PlatformBridge::IsVostra() { return IsDistributorChannel(GetChannel()); }

bool PlatformBridge::IsSkipChannel() {
    std::string channel = GetChannel();
    return ListContains("google,googleru,bdys,huichuan,txgdt2,toutiao2", channel) || IsDistributorChannel(channel);
}

// Assigning a fresh object brings back the defaults, including the "android" device platform, and
// empties the refused events so their warnings can appear again. The channel and device id cached
// in a bridge are not touched.
void PlatformBridge::ResetStatics() { Statics() = PlatformStatics(); }

// ---- payment and exit ----

void PlatformBridge::Pay(const std::string& payJson) { CallHostOrThrow("doPay", {eng::HostValue(payJson)}); }

void PlatformBridge::OnPay(const std::string& json) {
    // The parsed object is a temporary that lives until the end of this statement; TextMember
    // returns its own copy of the text, so nothing points into it afterwards. Unreadable JSON
    // leaves msg empty and is treated as a failed payment.
    std::optional<std::string> msg = TextMember(ParseObject(json), "msg");
    if (msg == "success") {
        OnPaySuccess("");
    } else if (msg == "cancel") {
        OnPayCancel("");
    } else {
        OnPayFailed("");
    }
}

void PlatformBridge::OnPaySuccess(const std::string& msg) {
    CEventManager::FireEvent(EventSender(this), CEvent::ChargeResult(PayResult::Success, msg));
}

void PlatformBridge::OnPayFailed(const std::string& msg) {
    CEventManager::FireEvent(EventSender(this), CEvent::ChargeResult(PayResult::Fail, msg));
}

void PlatformBridge::OnPayCancel(const std::string& msg) {
    CEventManager::FireEvent(EventSender(this), CEvent::ChargeResult(PayResult::Cancel, msg));
}

void PlatformBridge::OnExtensionFunc(const std::string& json) {
    const std::optional<eng::json::JsonTree> object = ParseObject(json);
    // This test also covers JSON that did not parse: a missing text never equals the name, so past
    // this point the object is known to exist and may be dereferenced below.
    if (TextMember(object, "funcName") != "_WebdoDevicePlatform") {
        return;
    }
    auto it = object->Root().FindMember("result");
    // A callback without "result" sets an empty platform; it does not go back to the initial
    // "android".
    Statics().extFunDevicePlatform =
        it != object->Root().MemberEnd() ? eng::json::JsonTree::Text(it->value) : std::string();
}

std::string PlatformBridge::ExtFunDevicePlatform() { return Statics().extFunDevicePlatform; }

void PlatformBridge::TryExit() {
    eng::HostResult r = CallHost("doExit", {eng::HostValue(std::string())});
    // When the host cannot be reached or does not answer true, the player still gets a way out
    // through the game's own dialog.
    if (r.ok && r.Bool(false)) {
        return;  // the host owns the exit and answers onExitSuccess or onExitFailed
    }
    OpenExitDialog();
}

void PlatformBridge::OpenExitDialog() {
    // The button handler looks the bridge up when it is pressed instead of capturing `this`, since
    // the dialog may outlive the bridge.
    DialogsPort::Current()->Open2(
        LocalizationBridge::GetText("tip"), LocalizationBridge::GetText("msg_exit_app"),
        LocalizationBridge::GetText("btn_cancel"), LocalizationBridge::GetText("btn_ok"), [](int32_t button) {
            if (PlatformBridge* b = PlatformBridge::HasInstance() ? PlatformBridge::Instance() : nullptr) {
                b->OnConfirmQuit(button);
            }
        });
}

void PlatformBridge::OnConfirmQuit(int32_t button) {
    if (button != DialogsPort::Button2) {
        return;
    }
    try {
        AppUtil::ForceExit();
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("exit failed: ") + e.what());
    }
}

void PlatformBridge::AddEscapeKeyCB(const void* id, EscapeCallback cb) {
    // The first registration wins: a repeated id keeps the old callback and its place in the
    // order. To replace a handler or move it to the front, remove the id first.
    if (std::ranges::any_of(_keyEscapeCBs, [id](const auto& e) { return e.first == id; })) {
        return;
    }
    _keyEscapeCBs.emplace_back(id, std::move(cb));
}

void PlatformBridge::RemoveEscapeKeyCB(const void* id) {
    std::erase_if(_keyEscapeCBs, [id](const auto& e) { return e.first == id; });
}

void PlatformBridge::LateUpdate() {
    if (!eng::Input::Get().GetKeyDown(eng::KeyCode::Escape)) {
        return;
    }
    if (!_keyEscapeCBs.empty()) {
        // Only the most recently added handler gets the key press; older ones wait until it is
        // removed. The copy matters because a handler that removes itself would otherwise destroy
        // the function while it runs.
        EscapeCallback cb = _keyEscapeCBs.back().second;  // the handler may remove itself
        cb();
        return;
    }
    // Exit is offered only when no handler is registered and no dialog is open, so the back key
    // does not stack the exit dialog on another one.
    if (!DialogsPort::Current()->IsDialogShown()) {
        TryExit();
    }
}

// ---- events ----

void PlatformBridge::SetEvent(const std::string& name, const std::vector<std::string>& datas) {
    ReportAnalytics("addCustomEvent", name, datas);
}

std::vector<std::string> PlatformBridge::WithIdentity(const std::vector<std::string>& datas, bool puid) {
    auto model = PlayerModelPort::Current();
    // The list is read as key, value, key, value. Clearing the lowest bit of the size rounds it
    // down to even: 5 texts become 4, dropping a key without a value. Otherwise "playerId" would
    // be taken as that key's value and the later pairs would shift.
    std::vector<std::string> out(datas.begin(), datas.begin() + static_cast<std::ptrdiff_t>(datas.size() & ~size_t{1}));
    std::string playerId = std::to_string(model->PlayerId());
    if (!playerId.empty()) {
        out.insert(out.end(), {"playerId", playerId});
    }
    if (puid) {
        out.insert(out.end(), {"puid", model->Puid()});
    }
    out.insert(out.end(), {"accountId", std::to_string(model->UserId())});
    return out;
}

void PlatformBridge::SetEventWithIdentity(const std::string& name, const std::vector<std::string>& datas) {
    SetEvent(name, WithIdentity(datas, false));
}

void PlatformBridge::SetEventP(const std::string& name, const std::vector<std::string>& datas) {
    SetEvent(name, WithIdentity(datas, true));
}

void PlatformBridge::SetEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& dict) {
    if (dict.empty()) {
        return;
    }
    std::vector<std::string> out;
    bool hasAccount = false;
    for (const auto& [k, v] : dict) {
        // An "accountId" from the caller is kept even if its value is empty; the lookup below runs
        // only when the key is absent.
        hasAccount = hasAccount || k == "accountId";
        out.push_back(k);
        out.push_back(v);
    }
    if (!hasAccount) {
        // Events sent before a login may have no current user, so the account is the last
        // logged-in user or, failing that, the device id.
        std::string last = PlayerModelPort::Current()->LastLoginUserId();
        if (last.empty()) {
            try {
                last = GetDeviceID();
            } catch (const HostCallError& e) {
                // The device id is asked of the host too; without it the event goes unreported, the caller on.
                NoteUnreported("addCustomEvent", name, e.what());
                // The refusal was noted under the same method and name that ReportAnalytics uses,
                // so a missing device id and a refused call share a single warning for this event.
                return;
            }
        }
        out.push_back("accountId");
        out.push_back(last);
    }
    SetEvent(name, out);
}

void PlatformBridge::SetColEvent(const std::string& name, const std::vector<std::string>& datas) {
    ReportAnalytics("addColCustomEvent", name, datas);
}

void PlatformBridge::SetColEventWithIdentity(const std::string& name, const std::vector<std::string>& datas) {
    SetColEvent(name, WithIdentity(datas, true));
}

void PlatformBridge::SendPlatformMessage(const std::string& jsonMsg) {
    // Unlike the analytics events, a refused message throws HostCallError to the caller; the same
    // holds for RefreshUserId.
    CallHostOrThrow("sendMessage", {eng::HostValue(jsonMsg)});
}

void PlatformBridge::RefreshUserId(const std::string& userId) {
    CallHostOrThrow("refreshUserId", {eng::HostValue(userId)});
}

// ---- milestones ----

bool PlatformBridge::_CheckCanKEReport(std::string_view key) {
    if (GetChannel() == "toutiao2") {
        return true;
    }
    std::string ad = ADChannel();
    // After "KE" the ad channel lists the milestones it wants: "KE13" allows keys "1" and "3" but
    // not "2". The search starts at index 2 to skip the prefix. The channel "toutiao2" gets past
    // this with every key.
    return ad.starts_with("KE") && ad.find(key, 2) != std::string::npos;
}

void PlatformBridge::LevelMilestone(std::string_view key, std::string_view counterKey, int lv, std::string_view event,
                                    const std::function<bool(int, int)>& sends) {
    if (!_CheckCanKEReport(key)) {
        return;
    }
    auto& settings = eng::LocalSettings::Get();
    // The setting holds the highest level seen, with 0 for none; an equal or lower level changes
    // nothing. Levels reached while the channel may not report are not recorded, because the check
    // above returns first.
    int prev = settings.GetInt(counterKey, 0);
    if (prev >= lv) {
        return;
    }
    // Saved before the event is decided, so the next call starts from this level and the same
    // crossing is not reported again.
    settings.SetInt(counterKey, lv);
    (void)settings.Save();
    if (sends(prev, lv)) {
        SetEventWithIdentity(std::string(event), {});
    }
}

void PlatformBridge::CountMilestone(std::string_view key, std::string_view counterKey, int cnt, std::string_view event,
                                    const std::function<bool(int, int)>& sends) {
    if (!_CheckCanKEReport(key)) {
        return;
    }
    auto& settings = eng::LocalSettings::Get();
    int prev = settings.GetInt(counterKey, 0);
    // Here `cnt` is an amount to add, not a new total: a stored 2 and a cnt of 1 give 3. A sum
    // below 1 is neither stored nor reported.
    int now = prev + cnt;
    if (now < 1) {
        return;
    }
    settings.SetInt(counterKey, now);
    (void)settings.Save();
    if (sends(prev, now)) {
        SetEventWithIdentity(std::string(event), {});
    }
}

void PlatformBridge::SetMaxUserLv(int lv) {
    // Sends when the level goes from 1..11 to 12 or more, so 10 to 12 reports. A first record
    // straight at 12 has prev 0: it is stored but not reported, and later levels then start above
    // the range.
    LevelMilestone("1", "_uMaxLv_", lv, "KE1", [](int prev, int l) { return l >= 12 && prev >= 1 && prev <= 11; });
}

void PlatformBridge::SetBuyHeroCnt(int cnt) {
    CountMilestone("2", "_bHeroCnt_", cnt, "KE2",
                   [](int prev, int now) { return now > 2 && (prev == 1 || prev == 2); });
}

void PlatformBridge::SetMaxBaseLv(int lv) {
    LevelMilestone("3", "_uBMaxLv_", lv, "KE3", [](int prev, int l) { return l > 2 && (prev == 1 || prev == 2); });
}

void PlatformBridge::SetMaxHeroAlterLv(int lv) {
    // With 0 meaning nothing recorded, this reports the first level above 0 and no later one.
    LevelMilestone("4", "_uHAMaxLv_", lv, "KE4", [](int prev, int l) { return l > 0 && prev == 0; });
}

void PlatformBridge::SetFinishChapter() {
    if (!_CheckCanKEReport("5")) {
        return;
    }
    auto& settings = eng::LocalSettings::Get();
    if (settings.GetInt("_fChapter_", 0) != 0) {
        return;
    }
    // The flag is written before the event goes out, so finishing further chapters reports nothing
    // even if the host refused this event.
    settings.SetInt("_fChapter_", 1);
    (void)settings.Save();
    SetEventWithIdentity("KE5", {});
}

void PlatformBridge::SetOpenFirstCnt(int cnt) {
    // Sends when the total leaves 1: the first call with 1 gives 0 to 1 and stays silent, the
    // second gives 1 to 2 and reports. Starting with 2 skips the event for good, unless the total
    // comes back to 1.
    CountMilestone("6", "_oFirstCnt_", cnt, "KE6", [](int prev, int now) { return prev == 1 && now != 1; });
}

void PlatformBridge::SetOpenChargeCnt(int cnt) {
    CountMilestone("7", "_oChargeCnt_", cnt, "KE7", [](int prev, int now) { return prev == 1 && now != 1; });
}

bool PlatformBridge::CheckReportPay() {
    std::string ad = ADChannel();
    // "ZR" must match exactly, while "KE" is matched as a prefix, so "KE13" turns payment
    // reporting off and "ZR1" does not.
    return !(ad == "ZR" || ad.starts_with("KE"));
}

// ---- customer support ----

void PlatformBridge::_InitSupport() {
    std::string channel = GetChannel();
    if (channel != "google" && channel != "googleru") {
        return;
    }
    auto service = SupportPort::Current();
    // The listener is set before Init so that an answer given during Init is not missed. It looks
    // the bridge up when called, as the service may answer after the bridge is gone.
    service->SetInitListener([](const std::string& json) {
        if (PlatformBridge* b = PlatformBridge::HasInstance() ? PlatformBridge::Instance() : nullptr) {
            b->_OnSupportInit(json);
        }
    });
    service->Init(std::string(PlatformBuildSettings::SupportDomain), std::string(PlatformBuildSettings::SupportAppId));
}

void PlatformBridge::_OnSupportInit(const std::string& json) {
    if (json.empty()) {
        return;
    }
    // Looks for "true" anywhere in the text instead of parsing it. An empty answer has already
    // returned, leaving the earlier state as it was.
    _supportInited = json.find("true") != std::string::npos;
    std::string user = PlayerModelPort::Current()->LastLoginUserId();
    if (user.empty()) {
        try {
            // If the host gives no device id, the failure is only logged and the login below goes
            // ahead with an empty user.
            user = GetDeviceID();
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Warning, std::string("support: no device id: ") + e.what());
        }
    }
    SupportPort::Current()->Login(user);
}

void PlatformBridge::SupportLogin(const std::string& userId) {
    // The support calls from here on do nothing until _OnSupportInit has seen a positive answer.
    // On channels other than "google" and "googleru" _InitSupport does not start the service, so
    // callers need no channel check of their own.
    if (_supportInited) {
        SupportPort::Current()->Login(userId);
    }
}

void PlatformBridge::SupportUpdateUserInfo() {
    if (_supportInited) {
        auto model = PlayerModelPort::Current();
        SupportPort::Current()->UpdateUserInfo(model->PlayerName(), std::to_string(model->ServerId()));
    }
}

void PlatformBridge::SupportLogout() {
    if (_supportInited) {
        SupportPort::Current()->Logout();
    }
}

void PlatformBridge::SupportShow() {
    if (_supportInited) {
        SupportPort::Current()->Show("E001");
    }
}

}  // namespace wendle
