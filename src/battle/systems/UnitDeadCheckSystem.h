// The death check: once per step the units whose hit points fell below 1 die (unless a death
// talent revives a hero), are reported and removed.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

/// An army unit that died.
struct ArmyDeadInfo {
    eng::ecs::Entity entity;
    int32_t configId = 0;
    int64_t instanceId = 0;
    bool isAttacker = false;
    eng::Vector2 position;  ///< its centre
};

/// A hero that died.
struct HeroDeadInfo {
    eng::ecs::Entity entity;
    int32_t configId = 0;
    int64_t instanceId = 0;
    bool isAttacker = false;
    eng::Vector2 position;  ///< its centre
};

/// A building that fell.
struct BuildingDestroyInfo {
    eng::ecs::Entity entity;
    int32_t configId = 0;
    int32_t itemId = 0;
    int64_t instanceId = 0;
    bool isDestroyedBorn = false;  ///< already a ruin when the battle began
    eng::Vector2 position;
    eng::Vector2 center;
};

/// Finds the dead of the step among the units whose hit points changed, tells the session and
/// removes them before the later systems of the step look.
class UnitDeadCheckSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    UnitDeadCheckSystem() : BattleSystem(false) {}
    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

    /// Where a unit leaves a bunker: a draw pair from the bunker's own stream around its centre.
    [[nodiscard]] static eng::Vector2 RandomPillboxUnitBornPoint(eng::Vector2 positionIso, int uid);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __allUnitHpChangeQuery = nullptr;
    std::vector<ArmyDeadInfo> __deadArmyList;
    std::vector<HeroDeadInfo> __deadHeroList;
    std::vector<BuildingDestroyInfo> __destroyBuildingList;
    std::vector<uint16_t> __deadUnitList;
    bool __logEnable = false;

    void CollectDeadJob(eng::ecs::Entity e);
    /// Lets the units out of a fallen bunker: in ascending id order, each still-valid one is
    /// reset to the first state of its state machine (or removed when it has none, as an
    /// automatic aircraft always is) and then placed, visible, at a draw pair around the bunker.
    void OnDestroyInfantryBunker(const BuildingDestroyInfo& info);
    /// Leaves the ruin sprite of the building's kind where it stood (none for a kind without one).
    void CreateRuin(const BuildingDestroyInfo& info);
};

}  // namespace wendle
