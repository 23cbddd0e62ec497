// Aggressive buildings: they turn straight to their target, count fire rate, clip and reload,
// and ask the bullet stage for one bullet per shot.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class BulletCreateSystem;

class BuildingAttackSystem final : public BattleSystem {
public:
    BuildingAttackSystem() : BattleSystem(false) {}

    /// One step of every attacking building, in chunk order.
    struct LaunchJob {
        float deltaTime = 0;
        eng::ecs::EntityManager* em = nullptr;
        BulletCreateSystem* bullets = nullptr;

        void Execute(eng::ecs::Entity e) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __attackQuery = nullptr;
};

}  // namespace wendle
