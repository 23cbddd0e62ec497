// The floating tip.
#include "ui/framework/UIPopupTips.h"

#include "engine/core/GlobalState.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "net/MsgCode.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shared by the static calls and the loaded tip: each show overwrites it and `_ShowContent` reads
// it, so of several calls made while the tip loads just the last is shown.
struct TipsState {
    eng::Ref<UIPopupTips> _instance;                 ///< the loaded tip
    std::string _tips;                               ///< the text to show
    float _hideTime = UIPopupTips::HideTime;         ///< from the fade-in to the fade-out
    eng::Color _color = UIPopupTips::kDefaultColor;  ///< the text's colour
};

TipsState& State() { return eng::Global<TipsState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupTips::RegisterClass();
    return true;
}();

}  // namespace

// The tip's widgets, each named once: its root, faded by its group alpha, and its text.
const BindTable<UIPopupTips>& UIPopupTips::Bindings() {
    static const BindTable<UIPopupTips> table = [] {
        using U = UIPopupTips;
        // `_canvasGroup` is a component pointer, so the binder fetches the `CanvasGroup` of goRoot
        // rather than the object itself.
        return BindTable<U>{Bind::Object("goRoot", &U::_canvasGroup), Bind::Text("txtTips", &U::_txtTips)};
    }();
    return table;
}

void UIPopupTips::RegisterClass() { DialogRegistry::RegisterBound<UIPopupTips, CGameUI>(kResKey, true, Bindings()); }

void UIPopupTips::Show(const std::string& tips, float hideTime) { ShowColor(tips, kDefaultColor, hideTime); }

void UIPopupTips::ShowColor(const std::string& tips, eng::Color color, float hideTime) {
    TipsState& s = State();
    s._tips = tips;
    // A call with 0 or a negative time gets 2 s; 0.1 is kept as it is.
    s._hideTime = hideTime > 0 ? hideTime : HideTime;
    s._color = color;
    Popup();
}

void UIPopupTips::ShowLocalized(std::string_view tipsKey, float hideTime) {
    Show(Localization::GetText(tipsKey), hideTime);
}

void UIPopupTips::ShowRewardText(std::vector<JCItemData>* rewards, float hideTime, std::string_view after) {
    if (!rewards) {
        return;
    }
    // `after` leads the list: the rewards are appended to it.
    ShowColor(Util::GetRewardStr(rewards, after), kRewardColor, hideTime);
}

void UIPopupTips::ShowNetMsgCode(int32_t code) {
    std::optional<std::string_view> key = MsgCode::LocalKey(code);
    // A code without a key and a code with an empty key both fall back: 17 would then show the
    // text of "error_tips_17".
    if (!key || key->empty()) {
        ShowNetErrorCode(code);
        return;
    }
    ShowLocalized(*key, 0);
}

void UIPopupTips::ShowNetMsgCode(int32_t code, const std::string& param) {
    std::optional<std::string_view> key = MsgCode::LocalKey(code);
    // Unlike the overload without `param`, this has no fallback to the error text, and an empty
    // key is still looked up.
    if (!key) {
        return;
    }
    Show(Localization::GetText(*key, param), 0);
}

void UIPopupTips::ShowNetErrorCode(int32_t code) { ShowLocalized("error_tips_" + std::to_string(code), 0); }

void UIPopupTips::Popup() {
    // A loaded tip is refilled in place; otherwise the state waits until the opened tip's
    // `OnUIEnable` reads it. Without a current manager nothing is shown, though the state stays
    // set.
    if (UIPopupTips* tip = State()._instance.get(); tip && !tip->disposed()) {
        tip->_ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupTips>();
    }
}

UIPopupTips* UIPopupTips::Instance() { return State()._instance.get(); }
const std::string& UIPopupTips::tips() { return State()._tips; }
float UIPopupTips::hideTime() { return State()._hideTime; }
eng::Color UIPopupTips::color() { return State()._color; }

void UIPopupTips::Awake() {
    CGameUI::Awake();
    // The tip floats above every dialog while it fades; a tap where it shows belongs to what lies below.
    if (_txtTips) {
        _txtTips->SetRaycastTarget(false);
    }
    State()._instance = this;
}

void UIPopupTips::OnUIEnable() { _ShowContent(); }

void UIPopupTips::_ShowContent() {
    const TipsState& s = State();
    if (disposed()) {
        return;
    }
    // Activation runs OnUIEnable, which comes back here; the nested call does the work once.
    if (!IsShow()) {
        GameObject().SetActive(true);
        return;
    }
    if (_txtTips) {
        _txtTips->SetText(s._tips);
        _txtTips->SetColor(s._color);
    }
    // Both timers of an earlier tip must go before new ones start. A leftover `FadeOut` would dim
    // the new text early, and a leftover `DoClose` would close it.
    CancelInvoke(&UIPopupTips::DoClose);
    CancelInvoke(&UIPopupTips::FadeOut);
    // The running alpha tween is killed too, or it would go on writing the alpha against the new
    // fade-in.
    StopFade();
    FadeIn();
    // The hide time counts from the start of the fade-in: with 2 s the text is opaque from 0.2 s,
    // starts to fade at 2 s and closes at 2.5 s.
    Invoke(&UIPopupTips::FadeOut, s._hideTime);
}

void UIPopupTips::StopFade() {
    if (_canvasGroup) {
        eng::DOKill(_canvasGroup);
    }
}

void UIPopupTips::Fade(float destVal, float time) {
    if (_canvasGroup) {
        eng::DOFade(*_canvasGroup, destVal, time);
    }
}

void UIPopupTips::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void UIPopupTips::FadeIn() {
    SetAlpha(0);
    Fade(1, kFadeIn);
}

void UIPopupTips::FadeOut() {
    Fade(0, kFadeOut);
    // Timed to the length of the fade, so the tip closes as its alpha gets to 0; `_ShowContent`
    // cancels this when a new tip arrives in between.
    Invoke(&UIPopupTips::DoClose, kFadeOut);
}

void UIPopupTips::OnDestroy() {
    CGameUI::OnDestroy();
    TipsState& s = State();
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
