// Doctors: they turn straight to the unit they heal, count fire rate, clip and reload, and hand
// one cure piece per shot to the hit-point stage; a target at full health is let go.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class BattleHpUpdateSystem;

class DoctorCureSystem final : public BattleSystem {
public:
    DoctorCureSystem() : BattleSystem(false) {}

    /// One step of every doctor, in chunk order.
    struct LaunchJob {
        float deltaTime = 0;
        eng::ecs::EntityManager* em = nullptr;
        BattleHpUpdateSystem* hp = nullptr;

        void Execute(eng::ecs::Entity e) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __cureQuery = nullptr;
};

}  // namespace wendle
