// The trophy fly effect's dialog: its instance and the hall's lock and unlock.
#include "hall/UITrophyEffect.h"

#include "app/ports/DialogsPort.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct TrophyEffectState {
    eng::Ref<UITrophyEffect> instance;  ///< the effect dialog made last
};

TrophyEffectState& State() { return eng::Global<TrophyEffectState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UITrophyEffect::RegisterClass();
    return true;
}();

}  // namespace

void UITrophyEffect::RegisterClass() {
    DialogRegistry::Register<UITrophyEffect, CGameUI>(
        kResKey, true, {{"imgTrophy", eng::WidgetKind::Img, {}}, {"goTarget", eng::WidgetKind::Go, {}}});
}

UITrophyEffect* UITrophyEffect::instance() {
    UITrophyEffect* effect = State().instance.get();
    return effect && !effect->disposed() ? effect : nullptr;
}

void UITrophyEffect::Awake() {
    CGameUI::Awake();
    State().instance = this;
}

void UITrophyEffect::OnDestroy() {
    CGameUI::OnDestroy();
    TrophyEffectState& s = State();
    if (s.instance.get() == this) {
        s.instance = nullptr;
    }
}

void UITrophyEffect::EffectLocked() { Close(); }

void UITrophyEffect::EffectUnlock() { DialogsPort::Current()->OpenUI("UITrophyEffect", nullptr, false); }

}  // namespace wendle
