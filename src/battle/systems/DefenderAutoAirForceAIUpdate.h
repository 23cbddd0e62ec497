// The defending side's automatic air forces; one that finds nothing left to fly over leaves the
// battle.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class Query;
}  // namespace eng::ecs

namespace wendle {

class DefenderAutoAirForceAIUpdate final : public BattleSystem {
public:
    DefenderAutoAirForceAIUpdate() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    eng::ecs::Query* __airQuery = nullptr;
    std::vector<eng::ecs::Entity> __visibleList;
    std::vector<eng::ecs::Entity> __destroyList;
};

}  // namespace wendle
