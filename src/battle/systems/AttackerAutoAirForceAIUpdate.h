// The attacking side's automatic air forces; in the hero arena they fly over the arena's area.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleTypes.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class Query;
}  // namespace eng::ecs

namespace wendle {

class AttackerAutoAirForceAIUpdate final : public BattleSystem, public IEnterBattleHandler {
public:
    AttackerAutoAirForceAIUpdate() : BattleSystem(false) {}

    /// Stores the battle's mode.
    void OnEnterBattle(int mode) override { __mode = static_cast<EBattleGroupType>(mode); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    EBattleGroupType __mode = EBattleGroupType::None;
    eng::ecs::Query* __airQuery = nullptr;
    std::vector<eng::ecs::Entity> __visibleList;
};

}  // namespace wendle
