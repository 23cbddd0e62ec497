// The defend target's arrival pop-up.
#include "hall/UIOperationDefendTarget.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Keeps track of the open defend target dialog in one global slot: Awake stores the dialog there,
// Instance hands it out unless it is disposed, and OnDestroy empties the slot.
struct UIOperationDefendTargetSlot {
    eng::Ref<UIOperationDefendTarget> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIOperationDefendTarget::RegisterClass();
    return true;
}();

}  // namespace

void UIOperationDefendTarget::RegisterClass() {
    DialogRegistry::Register<UIOperationDefendTarget, CGameUI>(kResKey, true, {});
}

UIOperationDefendTarget* UIOperationDefendTarget::Instance() {
    UIOperationDefendTarget* ui = eng::Global<UIOperationDefendTargetSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIOperationDefendTarget::Awake() {
    CGameUI::Awake();
    eng::Global<UIOperationDefendTargetSlot>()._instance = this;
}

void UIOperationDefendTarget::OnDestroy() {
    CGameUI::OnDestroy();
    // A newer dialog may have taken the slot in its own Awake before this one is destroyed; the
    // test keeps that newer entry in place.
    if (eng::Global<UIOperationDefendTargetSlot>()._instance.get() == this) {
        eng::Global<UIOperationDefendTargetSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
