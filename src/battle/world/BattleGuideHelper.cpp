// The tutorial's operations on a running battle.
#include "battle/world/BattleGuideHelper.h"

#include "battle/modes/BattleGuideLogicHandler.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/UnitState.gen.h"

namespace wendle {
namespace {

using eng::ecs::Entity;
using UCP = UnitCommandProcessor;

}  // namespace

// Lets a script act on single battle units: an instance id and a side are resolved to an entity,
// which then goes to the unit command processor or the entity manager. The per-unit operations all
// pass through this lookup first, and its true result vouches for the world, the entity manager
// and the entity at once. Pausing, the automatic-fight switch and clearing concern the whole
// battle and skip the lookup.
bool BattleGuideHelper::TryGet(int64_t instanceId, bool isAttacker, Entity& entity) {
    const BattleWorld* world = BattleWorld::Instance();
    const eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // The output is written on failure too: null without a world, or a handle whose entity is
    // already gone. Callers must go by the return value, not by the entity.
    entity = world ? world->GetEntity(instanceId, isAttacker) : Entity::Null();
    return !entity.IsNull() && em && em->Exists(entity);
}

void BattleGuideHelper::PauseGame(bool isPause) { BattleLogicHelper::SetPause(isPause); }

void BattleGuideHelper::SetUnitNotAsGoal(int64_t instanceId, bool isAttacker) {
    Entity unit;
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // The lookup has to stand first, since its true result is what proves `em` non-null. The
    // component test makes a repeated call do nothing.
    if (TryGet(instanceId, isAttacker, unit) && !em->HasComponent<NotAsGoal>(unit)) {
        em->AddComponent<NotAsGoal>(unit);
    }
}

void BattleGuideHelper::CancelUnitNotAsGoal(int64_t instanceId, bool isAttacker) {
    Entity unit;
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (TryGet(instanceId, isAttacker, unit) && em->HasComponent<NotAsGoal>(unit)) {
        em->RemoveComponent<NotAsGoal>(unit);
    }
}

void BattleGuideHelper::SetHp(int64_t instanceId, int hp, bool isAttacker) {
    Entity unit;
    if (TryGet(instanceId, isAttacker, unit)) {
        UCP::SetHp(unit, hp, false);
    }
}

bool BattleGuideHelper::IsAlive(int64_t instanceId, bool isAttacker) {
    Entity unit;
    if (!TryGet(instanceId, isAttacker, unit)) {
        return false;
    }
    // A unit without an HP component counts as not alive, the same answer as for a unit that is
    // not found.
    const HP* hp = ECSHelper::EntityManager()->TryGetComponent<HP>(unit);
    return hp && hp->value > 0;
}

void BattleGuideHelper::MoveTo(int64_t instanceId, eng::Vector2 position, bool isAttacker) {
    Entity unit;
    if (TryGet(instanceId, isAttacker, unit)) {
        UCP::SetAttckerCommandMoveTo(unit, position);
    }
}

NavAgentStatus::State BattleGuideHelper::GetMoveState(int64_t instanceId, bool isAttacker) {
    Entity unit;
    return TryGet(instanceId, isAttacker, unit) ? UCP::GetNavAgentState(unit) : NavAgentStatus::State::None;
}

void BattleGuideHelper::SelectUnit(int64_t instanceId, bool isAttacker) {
    Entity unit;
    if (!TryGet(instanceId, isAttacker, unit)) {
        return;
    }
    UCP::Select(unit);
    const BattleWorld* world = BattleWorld::Instance();
    // `world` needs no null check here because the lookup above fails without one. With any other
    // map handler the cast gives null, and the unit is selected without being handed to a handler.
    if (auto* guide = dynamic_cast<BattleGuideMapEventHandler*>(world->MapEventHandler())) {
        guide->SetSelectUnit(unit);
    }
}

void BattleGuideHelper::SetGoal(int64_t instanceId, int64_t goalInstanceId, bool isAttacker) {
    Entity unit;
    Entity goal;
    // Both lookups must succeed before an order is given, so a missing goal leaves the unit's
    // present command alone.
    if (TryGet(instanceId, isAttacker, unit) && TryGet(goalInstanceId, isAttacker, goal)) {
        UCP::SetAttckerCommandAtkTo(unit, goal);
    }
}

void BattleGuideHelper::SetAutoMode(bool isAuto) { UCP::SetFightAutoMode(isAuto); }

void BattleGuideHelper::Destroy(int64_t instanceId, bool isAttacker) {
    Entity unit;
    if (TryGet(instanceId, isAttacker, unit)) {
        ECSHelper::EntityManager()->DestroyEntity(unit);
    }
}

void BattleGuideHelper::ClearAll() {
    if (BattleClearSystem* clear = BattleClearSystem::Instance()) {
        clear->ClearAllImmediately();
    }
}

}  // namespace wendle
