// The pop-up of a player level reached.
#include "hall/UIPopupLevelUp.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIPopupLevelUpSlot {
    eng::Ref<UIPopupLevelUp> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupLevelUp::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupLevelUp::RegisterClass() { DialogRegistry::Register<UIPopupLevelUp, CGameUI>(kResKey, true, {}); }

UIPopupLevelUp* UIPopupLevelUp::Instance() {
    UIPopupLevelUp* ui = eng::Global<UIPopupLevelUpSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIPopupLevelUp::Awake() {
    CGameUI::Awake();
    eng::Global<UIPopupLevelUpSlot>()._instance = this;
}

void UIPopupLevelUp::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIPopupLevelUpSlot>()._instance.get() == this) {
        eng::Global<UIPopupLevelUpSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
