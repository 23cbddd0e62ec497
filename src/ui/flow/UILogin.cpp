// The login screen: agreement state, clicks, the first frame's login, the drop-down and the progress.
#include "ui/flow/UILogin.h"

#include "app/NoticeMgr.h"
#include "app/platform/PlatformBridge.h"
#include "app/states/LoginState.h"
#include "engine/app/Application.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/Url.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "launcher/UIPopupBaseDialog.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

struct LoginScreenGlobals {
    UILoginSettings settings;
};

// Null objects and objects already in the wanted state are left alone, so callers can pass
// optional widgets directly.
void SetActive(eng::SceneObject* o, bool on) {
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}

void Report(const std::string& name) { PlatformBridge::Instance()->SetEvent(name, std::vector<std::string>{}); }

}  // namespace

// The address is parsed first, and one that does not parse, an empty one included, is refused and
// logged like one with another scheme. The link handlers of the login screen ignore the result, so
// for them a refused click has no visible effect.
bool OpenWebPage(const std::string& url) {
    auto parsed = eng::ParseUrl(url);
    if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
        eng::Logger::Write(eng::LogType::Warning, "login screen: not opening '" + eng::PeerText(url, 120) +
                                                      "': only http and https pages open");
        return false;
    }
    eng::Application::Get().OpenURL(url);
    return true;
}

// The dialog's widgets, each named once: the version, the start button, the tip, the filing-number line (pressed as a
// link), the progress slider, the agreement tick's button and mark, the server chooser, the age button, the two
// agreement links and the support button.
const BindTable<UILogin>& UILogin::Bindings() {
    // Built once on the first call; the rows hold member pointers, so one table serves every
    // instance.
    static const BindTable<UILogin> table = [] {
        using K = eng::WidgetKind;
        using U = UILogin;
        return BindTable<U>{
            Bind::Text("txtVersion", &U::_txtVersion),
            Bind::Button("btnStart", &U::_btnStart, &U::OnStartGame),
            Bind::Text("txtTip", &U::_txtTip),
            Bind::Widget(eng::WidgetRow{"txtBH", K::Txt, {}}, &U::txtBH, &U::_OnClickRecordNumber),
            Bind::Object("sliderProcess", &U::_sliderProcess),
            Bind::OnClick("btnSelect", &U::_OnClickYSTog),
            Bind::Image("imgSelect", &U::_goYSSel),
            Bind::Widget(eng::WidgetRow{"goDropDown", K::Registered, "Dropdown"}, &U::_goDropDown),
            Bind::OnClick("btn12", &U::_OnClick12),
            Bind::OnClick(eng::WidgetRow{"txtYS2", K::Txt, {}}, &U::_OnClickYH),
            Bind::OnClick(eng::WidgetRow{"txtYS4", K::Txt, {}}, &U::_OnClickYS),
            Bind::OnClick("btnKF", &U::_OnClickKF),
        };
    }();
    return table;
}

void UILogin::RegisterClass() { DialogRegistry::RegisterBound<UILogin, CGameUI>(kResKey, true, Bindings()); }

// Replaces all settings at once. They are global state and are read at the moment of use, so the
// links follow a change at once, but the filing text only at the next _Refresh.
void UILogin::SetSettings(UILoginSettings settings) {
    eng::Global<LoginScreenGlobals>().settings = std::move(settings);
}
const UILoginSettings& UILogin::Settings() { return eng::Global<LoginScreenGlobals>().settings; }

void UILogin::Awake() {
    CGameUI::Awake();
    // The tip's object is kept separately, because ShowErrorMsg has to activate it before its text
    // can be seen.
    _txtTipObj = _txtTip ? &_txtTip->GameObject() : nullptr;
    if (_sliderProcess) {
        SetActive(&_sliderProcess->GameObject(), false);
    }
    if (_goDropDown) {
        // Hidden until _OnBeforeLoginEvent finds more than one server to choose from.
        SetActive(&_goDropDown->GameObject(), false);
        _goDropDown->onValueChanged.AddListener([this](int idx) { _OnDropDownChange(idx); });
    }
    // -1 means that nothing is stored yet, since the toggle writes only 0 or 1.
    _YSSelValue = eng::LocalSettings::Get().GetInt(kAgreeKey, -1);
    if (_YSSelValue == -1) {
        // This default is not saved, so it is worked out again at each opening until the player
        // first uses the tick. A stored 0 is kept even on a skip channel.
        _YSSelValue = PlatformBridge::Instance()->IsSkipChannel() ? 1 : 0;
    }
    SetActive(_txtTipObj, false);
    // Both handlers capture this dialog, so Dispose has to unregister them before it goes away.
    RegEventHandler<CEvent::BeforeLogin>(
        [this](const EventSender&, const CEvent::BeforeLogin&) { _OnBeforeLoginEvent(); });
    RegEventHandler<CEvent::LoginProcessEvent>(
        [this](const EventSender&, const CEvent::LoginProcessEvent& e) { _OnLoginProcess(e.ShowProc, e.ProcValue); });
}

void UILogin::Start() {
    SetActive(_btnStart, true);
    // TakeAutoStart comes last in the condition, so it is called only when an active login state
    // is there to use the answer.
    if (LoginState* state = LoginState::Instance(); state && state->Active() && state->TakeAutoStart()) {
        state->ProcessLogin();
    }
}

void UILogin::OnUIEnable() {
    if (eng::Scene* scene = eng::Scene::Current()) {
        // The launcher's object is looked up by name in the current scene; when it is already
        // gone, nothing happens.
        if (eng::SceneObject* launch = scene->Find("UILaunch")) {
            eng::Destroy(launch);
        }
    }
    // The launcher's screen and its base dialog stay after the hand-over until the login screen is up.
    if (UIPopupBaseDialog* dialog = UIPopupBaseDialog::Instance()) {
        eng::Destroy(&dialog->GameObject());
    }
    _Refresh();
}

// Disabling the screen ends it instead of merely hiding it.
void UILogin::OnUIDisable() { CGameUI::Dispose(); }

void UILogin::Dispose(bool disposing) {
    (void)disposing;
    // Removes the handlers registered in Awake, which are tied to this object as their owner.
    CEventManager::UnregEventHandler(this);
}

void UILogin::_Refresh() {
    if (_txtVersion) {
        _txtVersion->SetText("v" + AppUtil::GetAppVersionFull());
    }
    // The mark follows the value loaded in Awake; any value but 0 counts as agreed.
    SetActive(_goYSSel, _YSSelValue != 0);
    if (txtBH) {
        const UILoginSettings& s = Settings();
        txtBH->SetText(LocalizationBridge::GetText("qualifications_desc") +
                       (PlatformBridge::Instance()->IsVostra() ? s.filingTextVostra : s.filingText));
    }
}

// The message is both shown on the screen and logged as an error, so it is recorded even if the
// layout has no tip text.
void UILogin::ShowErrorMsg(const std::string& content) {
    SetActive(_txtTipObj, true);
    if (_txtTip) {
        _txtTip->SetText(content);
    }
    DebugLogger::LogError("*************" + content);
}

void UILogin::_ShowYSDialog() {
    UIPopupDialog::Open1(LocalizationBridge::GetText("tip"), LocalizationBridge::GetText("system_tips_42"),
                         LocalizationBridge::GetText("btn_ok"), nullptr);
}

// The first event counts every press, the second only presses with the agreement ticked. Without
// the tick a dialog explains the refusal and login does not begin; with it, login still needs an
// active login state.
void UILogin::OnStartGame() {
    Report("clickStarGame");
    if (_YSSelValue == 0) {
        _ShowYSDialog();
        return;
    }
    Report("clickStarGameAgree");
    DebugLogger::Log("*******准备开始游戏................");
    if (LoginState* state = LoginState::Instance(); state && state->Active()) {
        state->ProcessLogin();
    }
}

void UILogin::_OnClickYSTog() {
    Report("clickAgree");
    // Any value but 0 turns into 0, and 0 into 1, so after a click the value is one of these two.
    _YSSelValue = _YSSelValue == 0 ? 1 : 0;
    SetActive(_goYSSel, _YSSelValue != 0);
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // Stored and saved at each click, so the next Awake finds the player's choice instead of the
    // channel's default.
    settings.SetInt(kAgreeKey, _YSSelValue);
    (void)settings.Save();
}

void UILogin::_OnClickYH() {
    // The address in the base configuration has precedence; only when it is empty does the channel
    // pick one of the two built-in settings.
    std::string url = AppUtil::GetBaseConfigValueByKey("agreementUrl", "");
    if (url.empty()) {
        const bool global = PlatformBridge::Instance()->GetChannel() == "iosglobal";
        url = global ? Settings().agreementUrlGlobal : Settings().agreementUrl;
    }
    (void)OpenWebPage(url);
}

void UILogin::_OnClickYS() {
    // The same order as for the user agreement: base configuration first, then the setting for the
    // channel.
    std::string url = AppUtil::GetBaseConfigValueByKey("privacyUrl", "");
    if (url.empty()) {
        const bool global = PlatformBridge::Instance()->GetChannel() == "iosglobal";
        url = global ? Settings().privacyUrlGlobal : Settings().privacyUrl;
    }
    (void)OpenWebPage(url);
}

void UILogin::_OnClickRecordNumber() { (void)OpenWebPage(Settings().filingRegistryUrl); }

void UILogin::_OnClickKF() { UIPopupDialog::ShowFB(); }

void UILogin::_OnClick12() {
    UIPopupDialog::Open1(LocalizationBridge::GetText("age_tip_title"), LocalizationBridge::GetText("age_tip_content"),
                         LocalizationBridge::GetText("btn_ok"), nullptr);
}

void UILogin::_OnBeforeLoginEvent() {
    _gateSvrs = NoticeMgr::Instance()->GetGateServerInfos();
    // With no server or a single one there is nothing to choose, so the drop-down is not opened.
    // Past this point the list has at least two entries.
    if (_gateSvrs.size() <= 1 || !_goDropDown) {
        return;
    }
    SetActive(&_goDropDown->GameObject(), true);
    // Selects the first row without calling _OnDropDownChange, so filling the list does not count
    // as a choice by the player.
    _goDropDown->SetValueWithoutNotify(0);
    _goDropDown->ClearOptions();
    std::vector<std::string> names;
    for (const auto& server : _gateSvrs) {
        // A null entry still gets an empty row, which keeps row numbers equal to indices in
        // _gateSvrs. With servers A, null, C, the rows are A, blank, C, and row 2 leads to C.
        names.push_back(server ? server->name : std::string());
    }
    _goDropDown->AddOptions(names);
    if (eng::Text* caption = _goDropDown->CaptionText()) {
        // The caption is written directly to match row 0; front() is valid because of the size
        // check above.
        caption->SetText(names.front());
    }
}

void UILogin::_OnDropDownChange(int32_t idx) {
    // The index comes from the widget, so it is checked against the current server list; a
    // negative or too large index, or a row for a null server, leaves the chosen server as it was.
    if (idx >= 0 && static_cast<size_t>(idx) < _gateSvrs.size() && _gateSvrs[idx]) {
        NoticeMgr::Instance()->SetGateServer(_gateSvrs[idx]->url);
    }
}

void UILogin::_OnLoginProcess(bool showProc, float procValue) {
    if (!_sliderProcess) {
        return;
    }
    SetActive(&_sliderProcess->GameObject(), showProc);
    // The value is written only while the bar is shown; hiding it leaves the last value in place.
    if (showProc) {
        _sliderProcess->SetValue(procValue);
    }
}

}  // namespace wendle
