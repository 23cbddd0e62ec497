// The month card's arrival pop-up.
#include "hall/UIFaceMonthCard.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UIFaceMonthCardSlot {
    eng::Ref<UIFaceMonthCard> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UIFaceMonthCard::RegisterClass();
    return true;
}();

}  // namespace

void UIFaceMonthCard::RegisterClass() { DialogRegistry::Register<UIFaceMonthCard, CGameUI>(kResKey, true, {}); }

UIFaceMonthCard* UIFaceMonthCard::Instance() {
    UIFaceMonthCard* ui = eng::Global<UIFaceMonthCardSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIFaceMonthCard::Awake() {
    CGameUI::Awake();
    eng::Global<UIFaceMonthCardSlot>()._instance = this;
}

void UIFaceMonthCard::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UIFaceMonthCardSlot>()._instance.get() == this) {
        eng::Global<UIFaceMonthCardSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
