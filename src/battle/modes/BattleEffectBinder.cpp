// The installed bonus binder of the modes.
#include "battle/modes/BattleEffectBinder.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct BinderSlot {
    std::shared_ptr<BattleEffectBinder> installed;
    BattleEffectBinder fallback;
};

}  // namespace

BattleEffectBinder& BattleEffectBinder::Current() {
    BinderSlot& slot = eng::Global<BinderSlot>();
    return slot.installed ? *slot.installed : slot.fallback;
}

void BattleEffectBinder::Install(std::shared_ptr<BattleEffectBinder> binder) {
    eng::Global<BinderSlot>().installed = std::move(binder);
}

}  // namespace wendle
