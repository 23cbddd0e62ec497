// The first-pay offer's arrival pop-up.
#include "hall/UIFirstPayDialog.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIFirstPayDialogSlot {
    eng::Ref<UIFirstPayDialog> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIFirstPayDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIFirstPayDialog::RegisterClass() { DialogRegistry::Register<UIFirstPayDialog, CGameUI>(kResKey, true, {}); }

UIFirstPayDialog* UIFirstPayDialog::Instance() {
    UIFirstPayDialog* ui = eng::Global<UIFirstPayDialogSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIFirstPayDialog::Awake() {
    CGameUI::Awake();
    eng::Global<UIFirstPayDialogSlot>()._instance = this;
}

void UIFirstPayDialog::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIFirstPayDialogSlot>()._instance.get() == this) {
        eng::Global<UIFirstPayDialogSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
