// The six-pay offer's arrival pop-up.
#include "hall/UISixPayDialogNew.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UISixPayDialogNewSlot {
    eng::Ref<UISixPayDialogNew> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UISixPayDialogNew::RegisterClass();
    return true;
}();

}  // namespace

void UISixPayDialogNew::RegisterClass() { DialogRegistry::Register<UISixPayDialogNew, CGameUI>(kResKey, true, {}); }

UISixPayDialogNew* UISixPayDialogNew::Instance() {
    UISixPayDialogNew* ui = eng::Global<UISixPayDialogNewSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UISixPayDialogNew::Awake() {
    CGameUI::Awake();
    eng::Global<UISixPayDialogNewSlot>()._instance = this;
}

void UISixPayDialogNew::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UISixPayDialogNewSlot>()._instance.get() == this) {
        eng::Global<UISixPayDialogNewSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
