// Runtime speeds, intervals and ranges.
#include "battle/systems/BuffEffectMergeSystem.h"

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
    if (m <= -1) {
        m = -0.9f;
    } else if (m >= 1) {
        m = 0.9f;
    }
    return 1 + m;
}

float BuffEffectMergeSystem::AtkSpeedFactor(const BuffOut& buffs, const EffectOut& effects) {
    const float a = buffs.atkSpeedPercent + effects.atkSpeedPercent;
    return a > -1 ? 1 + a : kMinAtkSpeedFactor;
}

void BuffEffectMergeSystem::MergeTranslate(float moveFactor, TranslateVariable& translate) {
    translate.runtime.acceleration = moveFactor * translate.original.acceleration;
    translate.runtime.maxSpeed = moveFactor * translate.original.maxSpeed;
}

void BuffEffectMergeSystem::MergeFight(float atkSpeedFactor, const EffectOut& effects, FightVariable& fight) {
    fight.runtime.fireRate = fight.original.fireRate / atkSpeedFactor;
    fight.runtime.reloadTime = fight.original.reloadTime / atkSpeedFactor;
    fight.runtime.atkRange = effects.atkRangeFixed + (1 + effects.atkRangePercent) * fight.original.atkRange;
    fight.runtime.atkRangeSq = fight.runtime.atkRange * fight.runtime.atkRange;
    fight.runtime.viewRange = (1 + effects.viewRangePercent) * fight.original.viewRange;
    fight.runtime.viewRangeSq = fight.runtime.viewRange * fight.runtime.viewRange;
}

void BuffEffectMergeSystem::OnCreate() {
    BattleSystem::OnCreate();
    __unitQuery =
        &GetQuery(eng::ecs::QueryDesc().With<TranslateVariable, FightVariable>().Changed<EffectOut, BuffOut>());
    __buildingQuery = &GetQuery(eng::ecs::QueryDesc().With<FightVariable, EffectOut, BuffOut, UnitBuildingType>());
}

void BuffEffectMergeSystem::Step() {
    eng::ecs::EntityManager& em = Entities();
    __unitQuery->ForEach<TranslateVariable, FightVariable, const EffectOut, const BuffOut>(
        [&](Entity e, TranslateVariable& translate, FightVariable& fight, const EffectOut& effects,
            const BuffOut& buffs) {
            MergeTranslate(MoveFactor(buffs, effects), translate);
            const float s = AtkSpeedFactor(buffs, effects);
            if (em.HasComponent<AnimationFpsVariable>(e)) {
                AnimationFpsVariable& fps = em.WriteComponent<AnimationFpsVariable>(e);
                fps.runtime = fps.original / s;
            }
            MergeFight(s, effects, fight);
        });
    __buildingQuery->ForEach<FightVariable, const EffectOut, const BuffOut>(
        [](Entity, FightVariable& fight, const EffectOut& effects, const BuffOut& buffs) {
            MergeFight(AtkSpeedFactor(buffs, effects), effects, fight);
        });
}

}  // namespace wendle
