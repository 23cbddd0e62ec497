// Super traps: squares on the defender's side, made when the battle map is set up, that vanish
// and fire their super weapon when an attacking unit steps on them.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/UnitFactory.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// One trap to make: row id, level and world point. The factory's list is the system's list, so
/// the traps the factory queues while the map is set up are the ones made here.
using SuperTrapCreateInfo = UnitFactory::SuperTrapRequest;

/// An attacking unit on a trap in this step.
struct CollisionTrapResult {
    eng::ecs::Entity skillObj;  ///< the trap
};

/// Runs after `SuperWeaponSystem`, so the shot of a trap triggered in a step is fired in the next.
class SuperTrapSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    SuperTrapSystem() : BattleSystem(false) {}
    ~SuperTrapSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static SuperTrapSystem* Instance();
    void OnEnterBattle(int mode) override { (void)mode; }
    void OnExitBattle() override;

    /// The traps to make.
    [[nodiscard]] std::vector<SuperTrapCreateInfo>& CreateList() { return UnitFactory::PendingSuperTraps(); }
    /// The traps stepped on in this step, filled by the collision check.
    [[nodiscard]] std::vector<CollisionTrapResult>& CollisionResults() { return triggerList; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void MakeTraps();
    void Trigger();

    std::vector<CollisionTrapResult> triggerList;
    EntityArchetype trapArchetype;
    std::set<eng::ecs::Entity> uniquenessDict;
    eng::ecs::detail::RecorderLists recorderLists_;  // kept for their room
};

}  // namespace wendle
