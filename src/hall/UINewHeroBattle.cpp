// The hero battle ground's window.
#include "hall/UINewHeroBattle.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UINewHeroBattleSlot {
    eng::Ref<UINewHeroBattle> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UINewHeroBattle::RegisterClass();
    return true;
}();

}  // namespace

void UINewHeroBattle::RegisterClass() { DialogRegistry::Register<UINewHeroBattle, CGameUI>(kResKey, true, {}); }

UINewHeroBattle* UINewHeroBattle::Instance() {
    UINewHeroBattle* ui = eng::Global<UINewHeroBattleSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UINewHeroBattle::Awake() {
    CGameUI::Awake();
    eng::Global<UINewHeroBattleSlot>()._instance = this;
}

void UINewHeroBattle::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UINewHeroBattleSlot>()._instance.get() == this) {
        eng::Global<UINewHeroBattleSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
