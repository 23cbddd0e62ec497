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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupDialog.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

struct LoginScreenGlobals {
    UILoginSettings settings;
};

void SetActive(eng::SceneObject* o, bool on) {
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}

void Report(const std::string& name) { PlatformBridge::Instance()->SetEvent(name, std::vector<std::string>{}); }

}  // namespace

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

void UILogin::RegisterClass() {
    DialogRegistry::Register<UILogin, CGameUI>(kResKey, true,
                                               {{"txtVersion", eng::WidgetKind::Txt, {}},
                                                {"btnStart", eng::WidgetKind::Btn, {}},
                                                {"txtTip", eng::WidgetKind::Txt, {}},
                                                {"txtBH", eng::WidgetKind::Txt, {}},
                                                {"sliderProcess", eng::WidgetKind::Slider, {}},
                                                {"btnSelect", eng::WidgetKind::Btn, {}},
                                                {"imgSelect", eng::WidgetKind::Img, {}},
                                                {"goDropDown", eng::WidgetKind::Registered, "Dropdown"},
                                                {"btn12", eng::WidgetKind::Btn, {}},
                                                {"txtYS2", eng::WidgetKind::Txt, {}},
                                                {"txtYS4", eng::WidgetKind::Txt, {}},
                                                {"btnKF", eng::WidgetKind::Btn, {}}});
}

void UILogin::SetSettings(UILoginSettings settings) {
    eng::Global<LoginScreenGlobals>().settings = std::move(settings);
}
const UILoginSettings& UILogin::Settings() { return eng::Global<LoginScreenGlobals>().settings; }

void UILogin::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (link) {
        _txtVersion = link->Get<eng::Text>("txtVersion");
        _btnStart = link->Get("btnStart");
        _txtTip = link->Get<eng::Text>("txtTip");
        _txtTipObj = link->Get("txtTip");
        txtBH = link->Get<eng::Text>("txtBH");
        _sliderProcess = link->Get<eng::Slider>("sliderProcess");
        _goYSSel = link->Get("imgSelect");
        _goDropDown = link->Get<eng::Dropdown>("goDropDown");
    }
    if (_sliderProcess) {
        SetActive(&_sliderProcess->GameObject(), false);
    }
    if (_goDropDown) {
        SetActive(&_goDropDown->GameObject(), false);
        _goDropDown->onValueChanged.AddListener([this](int idx) { _OnDropDownChange(idx); });
    }
    _YSSelValue = eng::LocalSettings::Get().GetInt(kAgreeKey, -1);
    if (_YSSelValue == -1) {
        _YSSelValue = PlatformBridge::Instance()->IsSkipChannel() ? 1 : 0;
    }
    if (link) {
        link->AddClickEvent("btn12", eng::Delegate<void()>(this, &UILogin::_OnClick12));
        link->AddClickEvent("btnSelect", eng::Delegate<void()>(this, &UILogin::_OnClickYSTog));
        link->AddClickEvent("txtYS2", eng::Delegate<void()>(this, &UILogin::_OnClickYH));
        link->AddClickEvent("txtYS4", eng::Delegate<void()>(this, &UILogin::_OnClickYS));
        link->AddClickEvent("txtBH", eng::Delegate<void()>(this, &UILogin::_OnClickRecordNumber));
        link->AddClickEvent("btnKF", eng::Delegate<void()>(this, &UILogin::_OnClickKF));
        link->AddClickEvent("btnStart", eng::Delegate<void()>(this, &UILogin::OnStartGame));
    }
    SetActive(_txtTipObj, false);
    RegEventHandler<CEvent::BeforeLogin>(
        [this](const EventSender&, const CEvent::BeforeLogin&) { _OnBeforeLoginEvent(); });
    RegEventHandler<CEvent::LoginProcessEvent>(
        [this](const EventSender&, const CEvent::LoginProcessEvent& e) { _OnLoginProcess(e.ShowProc, e.ProcValue); });
}

void UILogin::Start() {
    SetActive(_btnStart, true);
    if (LoginState* state = LoginState::Instance(); state && state->Active() && state->TakeAutoStart()) {
        state->ProcessLogin();
    }
}

void UILogin::OnUIEnable() {
    if (eng::Scene* scene = eng::Scene::Current()) {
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

void UILogin::OnUIDisable() { CGameUI::Dispose(); }

void UILogin::Dispose(bool disposing) {
    (void)disposing;
    CEventManager::UnregEventHandler(this);
}

void UILogin::_Refresh() {
    if (_txtVersion) {
        _txtVersion->SetText("v" + AppUtil::GetAppVersionFull());
    }
    SetActive(_goYSSel, _YSSelValue != 0);
    if (txtBH) {
        const UILoginSettings& s = Settings();
        txtBH->SetText(LocalizationBridge::GetText("qualifications_desc") +
                       (PlatformBridge::Instance()->IsVostra() ? s.filingTextVostra : s.filingText));
    }
}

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
    _YSSelValue = _YSSelValue == 0 ? 1 : 0;
    SetActive(_goYSSel, _YSSelValue != 0);
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetInt(kAgreeKey, _YSSelValue);
    (void)settings.Save();
}

void UILogin::_OnClickYH() {
    std::string url = AppUtil::GetBaseConfigValueByKey("agreementUrl", "");
    if (url.empty()) {
        const bool global = PlatformBridge::Instance()->GetChannel() == "iosglobal";
        url = global ? Settings().agreementUrlGlobal : Settings().agreementUrl;
    }
    (void)OpenWebPage(url);
}

void UILogin::_OnClickYS() {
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
    if (_gateSvrs.size() <= 1 || !_goDropDown) {
        return;
    }
    SetActive(&_goDropDown->GameObject(), true);
    _goDropDown->SetValueWithoutNotify(0);
    _goDropDown->ClearOptions();
    std::vector<std::string> names;
    for (const auto& server : _gateSvrs) {
        names.push_back(server ? server->name : std::string());
    }
    _goDropDown->AddOptions(names);
    if (eng::Text* caption = _goDropDown->CaptionText()) {
        caption->SetText(names.front());
    }
}

void UILogin::_OnDropDownChange(int32_t idx) {
    if (idx >= 0 && static_cast<size_t>(idx) < _gateSvrs.size() && _gateSvrs[idx]) {
        NoticeMgr::Instance()->SetGateServer(_gateSvrs[idx]->url);
    }
}

void UILogin::_OnLoginProcess(bool showProc, float procValue) {
    if (!_sliderProcess) {
        return;
    }
    SetActive(&_sliderProcess->GameObject(), showProc);
    if (showProc) {
        _sliderProcess->SetValue(procValue);
    }
}

}  // namespace wendle
