// The alliance war's window.
#include "hall/UIAllianceWar.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Registers the alliance war's window during static initialization and tracks the open one in a
// global slot that Awake fills, Instance reads and OnDestroy empties.
struct UIAllianceWarSlot {
    eng::Ref<UIAllianceWar> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIAllianceWar::RegisterClass();
    return true;
}();

}  // namespace

void UIAllianceWar::RegisterClass() { DialogRegistry::Register<UIAllianceWar, CGameUI>(kResKey, true, {}); }

UIAllianceWar* UIAllianceWar::Instance() {
    UIAllianceWar* ui = eng::Global<UIAllianceWarSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIAllianceWar::Awake() {
    CGameUI::Awake();
    eng::Global<UIAllianceWarSlot>()._instance = this;
}

void UIAllianceWar::OnDestroy() {
    CGameUI::OnDestroy();
    // A newer window may have taken the slot in its own Awake, and an older one's teardown must
    // not erase it.
    if (eng::Global<UIAllianceWarSlot>()._instance.get() == this) {
        eng::Global<UIAllianceWarSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
