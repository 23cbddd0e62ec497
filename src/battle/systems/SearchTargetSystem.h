// The target search of the battle's action group: each unit whose request is due gets the
// nearest fitting enemy (a doctor: the nearest injured friend it heals) from the spatial index,
// and attackers busy with a wall are interrupted by an aggressive defender closer than it.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace eng::ecs {
class BlockView;
}  // namespace eng::ecs

namespace wendle {

class KDTreeProxy;

class SearchTargetSystem final : public BattleSystem, public IEnterBattleHandler {
public:
    SearchTargetSystem() : BattleSystem(false) {}
    void OnEnterBattle(int mode) override { (void)mode; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    /// Over one block of the attacker query: it reads its rows' columns instead of finding each entity.
    void AttackerSearchTargetJob(eng::ecs::EntityManager& em, KDTreeProxy& proxy, eng::ecs::BlockView& view);
    void AttackerSearchTargetWhenLockWallJob(eng::ecs::EntityManager& em, KDTreeProxy& proxy, eng::ecs::Entity e);
    void DefenderSearchTargetJob(eng::ecs::EntityManager& em, KDTreeProxy& proxy, eng::ecs::Entity e);
    void DoctorSearchTargetJob(eng::ecs::EntityManager& em, KDTreeProxy& proxy, eng::ecs::Entity e);
    void ArenaHeroSearchTargetJob(eng::ecs::EntityManager& em, KDTreeProxy& proxy, eng::ecs::Entity e);

    eng::ecs::Query* __attackerQuery = nullptr;
    eng::ecs::Query* __attackerOnlyUnitQuery = nullptr;
    eng::ecs::Query* __defenderQuery = nullptr;
    eng::ecs::Query* __doctoryQuery = nullptr;  // (sic)
    eng::ecs::Query* __arenaHeroQuery = nullptr;
};

}  // namespace wendle
