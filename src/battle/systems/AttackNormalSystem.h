// Units with a normal attack: they face their target, count fire rate, clip and reload, and ask
// the bullet stage for one bullet per shot.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class BlockView;
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class BulletCreateSystem;
class HeroEnergyCollectSystem;

class AttackNormalSystem final : public BattleSystem {
public:
    AttackNormalSystem() : BattleSystem(false) {}

    /// One step of every normal attacker, in chunk order.
    struct LaunchJob {
        float deltaTime = 0;
        int32_t minTurnAngle = 0;  ///< smallest facing change, in degrees, that asks for a turn
        eng::ecs::EntityManager* em = nullptr;
        BulletCreateSystem* bullets = nullptr;
        HeroEnergyCollectSystem* energy = nullptr;

        /// The step of the attackers of one block, row by row.
        void Execute(eng::ecs::BlockView& view) const;
        /// A hero earns its energy per attack for each shot.
        void AddEnergyIfHero(eng::ecs::Entity e) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __attackQuery = nullptr;
};

}  // namespace wendle
