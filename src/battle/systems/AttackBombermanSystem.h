// Bombers: an attacking bomber blows up on its target, hurting it and everything in its splash
// circle once, and kills itself with the blast.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class BattleHpUpdateSystem;
class KDTreeProxy;

class AttackBombermanSystem final : public BattleSystem {
public:
    AttackBombermanSystem() : BattleSystem(false) {}

    /// One step of every attacking bomber, in chunk order.
    struct LaunchJob {
        eng::ecs::EntityManager* em = nullptr;
        BattleHpUpdateSystem* hp = nullptr;
        KDTreeProxy* tree = nullptr;
        std::vector<eng::ecs::Entity>* found = nullptr;  ///< the splash search's results, reused

        void Execute(eng::ecs::Entity e) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __bombQuery = nullptr;
    std::vector<eng::ecs::Entity> found_;
};

}  // namespace wendle
