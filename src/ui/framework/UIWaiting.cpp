// The waiting indicator.
#include "ui/framework/UIWaiting.h"

#include "engine/core/GlobalState.h"
#include "engine/ui/Text.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/GameTimer.h"

namespace wendle {
namespace {

// `isShow` is the wish, kept apart from the instance: it can be set or withdrawn while the dialog
// is still loading.
struct WaitingState {
    eng::Ref<UIWaiting> instance;  ///< the live dialog
    UIWaiting::StaticContex ctx;   ///< the latest request
    bool isShow = false;           ///< the indicator is wanted
};

WaitingState& State() { return eng::Global<WaitingState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIWaiting::RegisterClass();
    return true;
}();

}  // namespace

// The indicator's one widget: the hint.
const BindTable<UIWaiting>& UIWaiting::Bindings() {
    static const BindTable<UIWaiting> table{Bind::Text("txtLabel", &UIWaiting::label)};
    return table;
}

void UIWaiting::RegisterClass() { DialogRegistry::RegisterBound<UIWaiting, CGameUI>(kResKey, true, Bindings()); }

void UIWaiting::Waiting(std::string hint, float maxWait) {
    WaitingState& s = State();
    // The request is stored before the dialog is touched, as `ShowUI` and `LateUpdate` read it
    // from here.
    s.isShow = true;
    s.ctx.hint = std::move(hint);
    s.ctx.maxWaitSec = maxWait;
    if (UIWaiting* w = s.instance.get()) {
        w->ShowUI();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIWaiting>();
    }
}

void UIWaiting::Waiting(int hint) {
    (void)hint;
    Waiting("测试，需要添加内容！", 2);
}

void UIWaiting::WaitingClose() {
    WaitingState& s = State();
    // Cleared even without an instance: one that is still loading then closes in its first
    // `LateUpdate`.
    s.isShow = false;
    if (UIWaiting* w = s.instance.get()) {
        w->Close();
    }
}

bool UIWaiting::isShow() { return State().isShow; }

UIWaiting* UIWaiting::instance() { return State().instance.get(); }

UIWaiting::StaticContex& UIWaiting::ctx() { return State().ctx; }

void UIWaiting::ShowUI() {
    if (label) {
        label->SetText(State().ctx.hint);
    }
    Show();
}

void UIWaiting::Awake() {
    CGameUI::Awake();
    isFullScreen = false;
    State().instance = this;
}

void UIWaiting::OnUIEnable() {
    // Set here and not in `ShowUI`, so a new `Waiting` on a visible indicator doesn't restart the
    // count.
    waitTime = GameTimer::time();
    ShowUI();
}

void UIWaiting::LateUpdate() {
    WaitingState& s = State();
    if (!s.isShow) {
        Close();
        return;
    }
    // Shown at time 10 with a maximum of 2, it closes once the time has passed 12; if a second
    // request raises the maximum to 5, that becomes 15.
    if (!GameTimer::Within(waitTime, s.ctx.maxWaitSec)) {
        s.isShow = false;
        Close();
    }
}

void UIWaiting::OnDestroy() {
    CGameUI::OnDestroy();
    WaitingState& s = State();
    // With a newer instance recorded neither field changes, so the old one's destruction doesn't
    // end the newer request.
    if (s.instance.get() == this || !s.instance) {
        s.instance = nullptr;
        s.isShow = false;
    }
}

}  // namespace wendle
