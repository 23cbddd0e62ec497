// The alliance's window.
#include "hall/UIAlliance.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIAllianceSlot {
    eng::Ref<UIAlliance> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIAlliance::RegisterClass();
    return true;
}();

}  // namespace

void UIAlliance::RegisterClass() { DialogRegistry::Register<UIAlliance, CGameUI>(kResKey, true, {}); }

UIAlliance* UIAlliance::Instance() {
    UIAlliance* ui = eng::Global<UIAllianceSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIAlliance::Awake() {
    CGameUI::Awake();
    eng::Global<UIAllianceSlot>()._instance = this;
}

void UIAlliance::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIAllianceSlot>()._instance.get() == this) {
        eng::Global<UIAllianceSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
