// Runtime speeds, intervals and ranges.
#include "battle/systems/BuffEffectMergeSystem.h"

#include <span>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

float BuffEffectMergeSystem::MoveFactor(const BuffOut& buffs, const EffectOut& effects) {
    float m = buffs.moveSpeedPercent + effects.moveSpeedPercent;
    // Only sums at or past ±1 are pulled in: -0.4 passes as it is and gives 0.6, while -1.2
    // becomes -0.9 and gives about 0.1. The factor therefore stays above zero, so a slowed mover
    // never stops or turns round through it.
    if (m <= -1) {
        m = -0.9f;
    } else if (m >= 1) {
        m = 0.9f;
    }
    return 1 + m;
}

float BuffEffectMergeSystem::AtkSpeedFactor(const BuffOut& buffs, const EffectOut& effects) {
    const float a = buffs.atkSpeedPercent + effects.atkSpeedPercent;
    // The result must stay above zero because MergeFight and the animation rates divide by it.
    // There is no upper limit, and a NaN sum fails the comparison and takes the floor too.
    return a > -1 ? 1 + a : kMinAtkSpeedFactor;
}

void BuffEffectMergeSystem::MergeTranslate(float moveFactor, TranslateVariable& translate) {
    translate.runtime.acceleration = moveFactor * translate.original.acceleration;
    translate.runtime.maxSpeed = moveFactor * translate.original.maxSpeed;
}

void BuffEffectMergeSystem::MergeFight(float atkSpeedFactor, const EffectOut& effects, FightVariable& fight) {
    // These two are times between actions, so a faster attacker divides them: at a factor of 1.5,
    // an original 3 becomes 2.
    fight.runtime.fireRate = fight.original.fireRate / atkSpeedFactor;
    fight.runtime.reloadTime = fight.original.reloadTime / atkSpeedFactor;
    // The fixed bonus is added after the percentage and is not scaled by it: an original 10 with
    // 0.2 and a fixed 1 gives 13.
    fight.runtime.atkRange = effects.atkRangeFixed + (1 + effects.atkRangePercent) * fight.original.atkRange;
    // The square is stored beside the range, so whatever changes one must change the other.
    fight.runtime.atkRangeSq = fight.runtime.atkRange * fight.runtime.atkRange;
    fight.runtime.viewRange = (1 + effects.viewRangePercent) * fight.original.viewRange;
    fight.runtime.viewRangeSq = fight.runtime.viewRange * fight.runtime.viewRange;
}

void BuffEffectMergeSystem::OnCreate() {
    BattleSystem::OnCreate();
    __unitQuery =
        &GetQuery(eng::ecs::QueryDesc().With<TranslateVariable, FightVariable>().Changed<EffectOut, BuffOut>());
    // Without a change filter, these rows are recomputed at every step.
    __buildingQuery = &GetQuery(eng::ecs::QueryDesc().With<FightVariable, EffectOut, BuffOut, UnitBuildingType>());
}

void BuffEffectMergeSystem::Step() {
    // Block by block, so a block's animation rates are found once; they are written for every
    // row of a block that has them, as entity by entity.
    __unitQuery->ForEachBlock([](eng::ecs::BlockView& view) {
        const auto translates = view.Write<TranslateVariable>();
        const auto fights = view.Write<FightVariable>();
        const auto effects = view.Read<EffectOut>();
        const auto buffs = view.Read<BuffOut>();
        // An empty span marks a block without animation rates, which the row loop tests before
        // indexing.
        const std::span<AnimationFpsVariable> rates = view.Has<AnimationFpsVariable>() && view.Count() > 0
                                                          ? view.Write<AnimationFpsVariable>()
                                                          : std::span<AnimationFpsVariable>{};
        for (uint32_t i = 0; i < view.Count(); ++i) {
            MergeTranslate(MoveFactor(buffs[i], effects[i]), translates[i]);
            const float s = AtkSpeedFactor(buffs[i], effects[i]);
            if (!rates.empty()) {
                // The same factor divides the animation rate and the firing times, which keeps the
                // two in proportion.
                rates[i].runtime = rates[i].original / s;
            }
            MergeFight(s, effects[i], fights[i]);
        }
    });
    __buildingQuery->ForEach<FightVariable, const EffectOut, const BuffOut>(
        [](Entity, FightVariable& fight, const EffectOut& effects, const BuffOut& buffs) {
            MergeFight(AtkSpeedFactor(buffs, effects), effects, fight);
        });
}

}  // namespace wendle
