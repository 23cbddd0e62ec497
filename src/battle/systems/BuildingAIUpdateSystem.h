// The unit AI of the defending side's attacking buildings (turrets and the like): search within
// attack range, fire at what is found, search again when the target is lost or replaced.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class BuildingAIUpdateSystem final : public BattleSystem {
public:
    BuildingAIUpdateSystem() : BattleSystem(true) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    void DefenderAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);

    eng::ecs::Query* query_ = nullptr;
};
}  // namespace wendle
