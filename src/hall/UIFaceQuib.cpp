// The promotion's arrival pop-up.
#include "hall/UIFaceQuib.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIFaceQuibSlot {
    eng::Ref<UIFaceQuib> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIFaceQuib::RegisterClass();
    return true;
}();

}  // namespace

void UIFaceQuib::RegisterClass() { DialogRegistry::Register<UIFaceQuib, CGameUI>(kResKey, true, {}); }

UIFaceQuib* UIFaceQuib::Instance() {
    UIFaceQuib* ui = eng::Global<UIFaceQuibSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIFaceQuib::Awake() {
    CGameUI::Awake();
    eng::Global<UIFaceQuibSlot>()._instance = this;
}

void UIFaceQuib::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIFaceQuibSlot>()._instance.get() == this) {
        eng::Global<UIFaceQuibSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
