// The pop-up that asks the player to rate the game.
#include "ui/flow/UIPopupRate.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIPopupRateSlot {
    eng::Ref<UIPopupRate> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupRate::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupRate::RegisterClass() { DialogRegistry::Register<UIPopupRate, CGameUI>(kResKey, true, {}); }

UIPopupRate* UIPopupRate::Instance() {
    UIPopupRate* ui = eng::Global<UIPopupRateSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIPopupRate::Awake() {
    CGameUI::Awake();
    eng::Global<UIPopupRateSlot>()._instance = this;
}

void UIPopupRate::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIPopupRateSlot>()._instance.get() == this) {
        eng::Global<UIPopupRateSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
