// The settings dialog: the toggles, the notch slider, the language change under its lock, the background switch
// and the two web pages.
#include "base/dialogs/account/UISettingDialog.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "app/Global.h"
#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "player/PlayerInfo.h"
#include "player/SceneMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/host/AppUtil.h"
#include "util/time/OperateCD.h"

namespace wendle {
namespace {

// Each widget change is written to GameSettings and passed on from there, while the Refresh
// methods bring the stored values back to the widgets without raising their change events. Awake
// connects the listeners and then fills the widgets. A language change runs as a routine owned by
// the dialog and holds a screen lock for as long as it lasts. The background button either
// requests the next map or offers the payment dialog, and both page links go through OpenPage,
// which decides on the address.
[[maybe_unused]] const bool kRegistered = [] {
    UISettingDialog::RegisterClass();
    return true;
}();

constexpr int32_t kButton1 = 1;  ///< `EButtonType.Button1`

GameSettings& Settings() { return *GameSettings::Instance(); }

}  // namespace

// Callers get a reference to the one shared object, and the link handlers read it at the moment of
// the press, so addresses set after the dialog was opened still count.
SettingPageAddresses& UISettingDialog::Pages() { return eng::Global<SettingPageAddresses>(); }

// The dialog's widgets, each named once: the two sound toggles, the notch slider with its group, the language group
// and its drop-down, the account, background and close buttons and the two page links.
const BindTable<UISettingDialog>& UISettingDialog::Bindings() {
    static const BindTable<UISettingDialog> table = [] {
        using U = UISettingDialog;
        // The name is captured by copy in the binder below, because the table outlives this
        // builder function.
        const std::string dropDown = "goDropDown";
        return BindTable<U>{
            Bind::Object("toggleMusic", &U::toggleMusic_),
            Bind::Object("toggleEffect", &U::toggleEffect_),
            Bind::Object("goAdjust", &U::goAdjust_),
            Bind::Object("sliderAdjust", &U::sliderAdjust_),
            Bind::Object("goLanguage", &U::goLanguage_),
            Bind::OnClick("btnAccount", &U::OnClickAccount),
            Bind::OnClick("btnBackground", &U::OnClickBackground),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("txtYS", &U::OnClickPrivacy),
            Bind::OnClick("txtYH", &U::OnClickAgreement),
            // A container by name, a drop-down: taken only where the layout made it one.
            {eng::WidgetRow{dropDown, eng::WidgetKind::Registered, "Dropdown"},
             [dropDown](U& u, UILink& link) {
                 if (eng::SceneObject* dd = link.Get(dropDown)) {
                     // If the object carries no Dropdown, the reference stays null, and Awake and
                     // RefreshLanguage pass over it.
                     u.goDropDown_ = dd->GetComponent<eng::Dropdown>();
                 }
             }},
        };
    }();
    return table;
}

void UISettingDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UISettingDialog, CGameUI>(kResKey, true, Bindings());
}

void UISettingDialog::Awake() {
    CGameUI::Awake();
    // Every widget is optional: a layout without one leaves its reference null, and only that
    // option goes unconnected.
    if (eng::Toggle* t = toggleMusic_.get()) {
        t->onValueChanged.AddListener(eng::Delegate<void(bool)>(this, &UISettingDialog::OnMusicToggle));
    }
    if (eng::Toggle* t = toggleEffect_.get()) {
        t->onValueChanged.AddListener(eng::Delegate<void(bool)>(this, &UISettingDialog::OnEffectToggle));
    }
    if (eng::Slider* s = sliderAdjust_.get()) {
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UISettingDialog::OnSliderChange));
    }
    if (eng::Dropdown* d = goDropDown_.get()) {
        d->onValueChanged.AddListener(eng::Delegate<void(int)>(this, &UISettingDialog::OnLanguageChange));
    }
    // The values are filled in silently, so opening the dialog neither rewrites the settings nor
    // starts a language change, although the listeners are already connected.
    RefreshToggles();
    RefreshSlider();
    RefreshLanguage();
}

void UISettingDialog::RefreshToggles() {
    if (eng::Toggle* t = toggleMusic_.get()) {
        // A notifying set would lead back through OnMusicToggle into SetMusic, which calls this
        // method.
        t->SetIsOnWithoutNotify(Settings().BgmOn());
    }
    if (eng::Toggle* t = toggleEffect_.get()) {
        t->SetIsOnWithoutNotify(Settings().AudioOn());
    }
}

void UISettingDialog::SetMusic(bool on) {
    // The setting is stored first because RefreshToggles reads it back; in the other order the
    // toggle would jump to the old value.
    Settings().SetBgmOn(on);
    RefreshToggles();
    AudioPort::Current()->BgmEnable(on);
}

void UISettingDialog::SetEffect(bool on) {
    // Follows the same order as SetMusic, with the setting stored before the toggles read it.
    Settings().SetAudioOn(on);
    RefreshToggles();
    AudioPort::Current()->AudioEnable(on);
}

void UISettingDialog::OnClickAccount() { DialogsPort::Current()->OpenUI("UIAccountDialog", nullptr, true); }

// These four handlers set a fixed state instead of flipping the current one, so a repeated press
// changes nothing further.
void UISettingDialog::OnClickMusic() { SetMusic(false); }
void UISettingDialog::OnClickMusicClose() { SetMusic(true); }
void UISettingDialog::OnClickEffect() { SetEffect(false); }
void UISettingDialog::OnClickEffectClose() { SetEffect(true); }
void UISettingDialog::OnMusicToggle(bool on) { SetMusic(on); }
void UISettingDialog::OnEffectToggle(bool on) { SetEffect(on); }

void UISettingDialog::RefreshSlider() {
    eng::Slider* s = sliderAdjust_.get();
    if (!s) {
        return;
    }
    const float limit = Settings().MaxNotchWidthLimit;
    // The setting holds a width, the slider a share of the limit: 20 of a limit of 80 puts it at
    // 0.25. A stored width above the limit shows as 1, and a limit of 0 gives 0 instead of a
    // division by zero.
    const float value = limit > 0 ? std::clamp(Settings().NotchAdjustValue() / limit, 0.0f, 1.0f) : 0.0f;
    s->SetValueWithoutNotify(value);
}

void UISettingDialog::OnSliderChange(float value) {
    // This is the reverse of RefreshSlider: 0.25 with a limit of 80 stores 20.
    Settings().SetNotchAdjustValue(Settings().MaxNotchWidthLimit * value);
}

void UISettingDialog::RefreshLanguage() {
    Localization* loc = Localization::Instance();
    // Without a Localization instance the list is empty, which hides the language group and makes
    // OnLanguageChange do nothing.
    _lags = loc ? loc->GetSupportLanguages() : std::vector<std::pair<LanguageType, std::string>>{};
    // With fewer than two languages there is nothing to choose, so the group is hidden.
    widget_show::SetShown(goLanguage_.get(), _lags.size() >= 2);
    eng::Dropdown* d = goDropDown_.get();
    if (!d) {
        return;
    }
    d->ClearOptions();
    std::vector<std::string> names;
    int selected = 0;
    for (size_t i = 0; i < _lags.size(); ++i) {
        // Options are added in the order of _lags, since OnLanguageChange uses the option's index
        // to look up the language there. If no entry matches the current language, the first one
        // is shown as selected.
        names.push_back(_lags[i].second);
        if (loc && _lags[i].first == loc->CurrentLanguageType()) {
            selected = static_cast<int>(i);
        }
    }
    d->AddOptions(names);
    // Set silently, as a notification here would start a language change just from filling the
    // list.
    d->SetValueWithoutNotify(selected);
    d->RefreshShownValue();
}

void UISettingDialog::OnLanguageChange(int value) {
    // The empty list has to be ruled out before the clamp, whose upper bound would otherwise be
    // -1, below its lower bound.
    if (_lags.empty()) {
        return;
    }
    // With three languages an index of 5 becomes 2 and one of -1 becomes 0.
    const int v = std::clamp(value, 0, static_cast<int>(_lags.size()) - 1);
    // The lock is keyed by this dialog's address, the same key that Unlock in ChangeLanguage
    // removes.
    UIScreenLock::Add(this, 0);
    // The routine belongs to the dialog, so closing the dialog ends it; the lock then goes with the routine's frame.
    StartRoutine(ChangeLanguage(_lags[static_cast<size_t>(v)].first));
}

// The id comes by value, so the routine's frame keeps its own copy across the wait even if _lags
// is read anew meanwhile.
eng::Routine UISettingDialog::ChangeLanguage(LanguageType id) {
    // The destructor frees the lock however the routine ends: after loading, when SetLanguage
    // declines, on an exception, or when the frame is destroyed while still waiting.
    struct Unlock {
        const void* key;
        ~Unlock() { UIScreenLock::Remove(key); }
    } unlock{this};
    Localization* loc = Localization::Instance();
    if (loc && loc->SetLanguage(id)) {
        co_await loc->LoadLanguage();
    }
}

void UISettingDialog::OnClickBackground() {
    // Presses refused by the cool-down end here, before any request or message box.
    if (!OperateCD::IsOperate(kBackgroundCd, kBackgroundCdMs)) {
        return;
    }
    PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (!p.PlayerData) {
        return;
    }
    // Once the first payment is complete the switch is requested directly. Otherwise the player is
    // offered the payment dialog, provided it can be shown.
    if (p.CompleteFirstPay()) {
        SceneMgr::Instance()->ReqSwitchBackground(p.NextMapId());
        return;
    }
    if (!ChargeMgrPort::Current()->CanShowPay(false)) {
        return;
    }
    eng::Ref<UISettingDialog> self(this);
    DialogsPort::Current()->Open1(Localization::GetText("tip"), Localization::GetText("system_tips_31"),
                                  Localization::GetText("system_tips_32"), [self](int32_t button) {
                                      if (button != kButton1) {
                                          return;
                                      }
                                      // The message box can outlast this dialog, so the dialog is
                                      // closed only if it still exists; the payment dialog opens
                                      // either way.
                                      if (UISettingDialog* dlg = self.get()) {
                                          dlg->Close();
                                      }
                                      Global::ShowPay(true, false);
                                  });
}

void UISettingDialog::OpenPage(const char* configKey, const std::string& fallback) {
    std::string url;
    // A failed read of the host configuration is only logged. The address then stays empty and the
    // fallback is used, just as for a key without a value.
    try {
        url = AppUtil::GetBaseConfigValueByKey(configKey, "");
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, std::string("settings page: no host configuration: ") + e.what());
    }
    if (url.empty()) {
        url = fallback;
    }
    // Only a secure page opens: an address of another scheme could lead the browser anywhere, and one in the clear
    // can be changed on its way.
    if (std::string_view(url).substr(0, 8) != "https://") {
        // An empty address means that none was set and is passed over without a warning. For a
        // refused one the log names the key, not the address.
        if (!url.empty()) {
            eng::Logger::Write(eng::LogType::Warning,
                               std::string("settings page: refused an address that is not https: ") + configKey);
        }
        return;
    }
    AppUtil::OpenUrl(url);
}

void UISettingDialog::OnClickPrivacy() { OpenPage("privacyUrl", Pages().privacyUrl); }

void UISettingDialog::OnClickAgreement() { OpenPage("agreementUrl", Pages().agreementUrl); }

}  // namespace wendle
