// Near the end of every step, references to entities that died or were destroyed are let go, so
// that the next step's systems start from valid targets.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

/// Clears locked targets and pursuit targets that are dead (`DeathState`) or gone (no `HP`), and
/// marks a bullet-style bounce whose goal has no `HP` any more.
class BattleEntityValidCheckSystem final : public BattleSystem {
public:
    BattleEntityValidCheckSystem() : BattleSystem(true) {}

    /// True when `target` is dead or no longer has hit points (a destroyed entity has neither).
    [[nodiscard]] static bool IsInvalidTarget(const eng::ecs::EntityManager& em, eng::ecs::Entity target);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __lockTargetCheckQuery = nullptr;
    eng::ecs::Query* __pursueTargetCheckQuery = nullptr;
    eng::ecs::Query* __bocuncesCheckQuery = nullptr;
};

}  // namespace wendle
