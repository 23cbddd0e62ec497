// The attacking side's doctors: outside the defense modes they take the player's move orders;
// then, by the battle-wide switch, the automatic machine walks to a wounded friend and heals it,
// or the manual one heals whoever is within reach.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class AttackerDoctorAIUpdateSystem final : public BattleSystem {
public:
    AttackerDoctorAIUpdateSystem() : BattleSystem(true) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    static void DoctorManualAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    static void DoctorAutoAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);

    eng::ecs::Query* __doctorQuery = nullptr;
    eng::ecs::Query* globalQuery_ = nullptr;
};

}  // namespace wendle
