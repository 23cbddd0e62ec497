// The installed bonus binder of the modes.
#include "battle/modes/BattleEffectBinder.h"

#include "battle/systems/EffectAdditionSystem.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Routes the modes' bonus calls to an installed binder, or to a default that forwards them to the
// stat-bonus system. One slot in the engine's global state holds both, so Current has a binder to
// return even before the first Install.
struct BinderSlot {
    std::shared_ptr<BattleEffectBinder> installed;
    BattleEffectBinder fallback;
};

}  // namespace

void BattleEffectBinder::OnHeroBorn(eng::ecs::Entity hero) {
    // The system is looked up on each call, so one that appears later is picked up; until then the
    // call does nothing.
    if (EffectAdditionSystem* bonuses = EffectAdditionSystem::Instance()) {
        bonuses->OnHeroBorn(hero);
    }
}

void BattleEffectBinder::BindTalent(TalentFrom from, eng::ecs::Entity entity, int32_t talentId, int32_t talentLv) {
    if (EffectAdditionSystem* bonuses = EffectAdditionSystem::Instance()) {
        bonuses->BindTalent(from, entity, talentId, talentLv);
    }
}

void BattleEffectBinder::BindHeroEffectAddition(eng::ecs::Entity creater, eng::ecs::Entity target, bool isAttacker,
                                                int64_t instanceId, int32_t effectId, float addValue) {
    if (EffectAdditionSystem* bonuses = EffectAdditionSystem::Instance()) {
        bonuses->BindHeroEffectAddition(creater, target, isAttacker, instanceId, effectId, addValue);
    }
}

BattleEffectBinder& BattleEffectBinder::Current() {
    BinderSlot& slot = eng::Global<BinderSlot>();
    // The reference lives as long as the binder stays installed. Fetch it anew after Install
    // instead of keeping it.
    return slot.installed ? *slot.installed : slot.fallback;
}

void BattleEffectBinder::Install(std::shared_ptr<BattleEffectBinder> binder) {
    eng::Global<BinderSlot>().installed = std::move(binder);
}

}  // namespace wendle
