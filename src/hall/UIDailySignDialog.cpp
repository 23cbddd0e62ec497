// The daily sign-in's arrival pop-up.
#include "hall/UIDailySignDialog.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIDailySignDialogSlot {
    eng::Ref<UIDailySignDialog> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIDailySignDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIDailySignDialog::RegisterClass() { DialogRegistry::Register<UIDailySignDialog, CGameUI>(kResKey, true, {}); }

UIDailySignDialog* UIDailySignDialog::Instance() {
    UIDailySignDialog* ui = eng::Global<UIDailySignDialogSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIDailySignDialog::Awake() {
    CGameUI::Awake();
    eng::Global<UIDailySignDialogSlot>()._instance = this;
}

void UIDailySignDialog::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIDailySignDialogSlot>()._instance.get() == this) {
        eng::Global<UIDailySignDialogSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
