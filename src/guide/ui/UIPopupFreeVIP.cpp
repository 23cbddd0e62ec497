// The pop-up of the free VIP reward at the tutorial's end.
#include "guide/ui/UIPopupFreeVIP.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIPopupFreeVIPSlot {
    eng::Ref<UIPopupFreeVIP> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupFreeVIP::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupFreeVIP::RegisterClass() { DialogRegistry::Register<UIPopupFreeVIP, CGameUI>(kResKey, true, {}); }

UIPopupFreeVIP* UIPopupFreeVIP::Instance() {
    UIPopupFreeVIP* ui = eng::Global<UIPopupFreeVIPSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIPopupFreeVIP::Awake() {
    CGameUI::Awake();
    eng::Global<UIPopupFreeVIPSlot>()._instance = this;
}

void UIPopupFreeVIP::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIPopupFreeVIPSlot>()._instance.get() == this) {
        eng::Global<UIPopupFreeVIPSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
