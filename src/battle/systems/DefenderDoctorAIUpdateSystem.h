// The defending side's doctors: inside the defense modes they take the player's move orders;
// they walk to a wounded friend and heal it, step away from any hit while they have no patient,
// and go back to their guard point when reset.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/DefenderAIUpdateSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class DefenderDoctorAIUpdateSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    DefenderDoctorAIUpdateSystem() : BattleSystem(true) {}

    /// Stores whether the battle is one of the defense modes.
    void OnEnterBattle(int mode) override;
    void OnExitBattle() override { isDefenseMode = false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void DoctorAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);

    bool isDefenseMode = false;
    eng::ecs::Query* __doctorQuery = nullptr;
    std::vector<RetreatCreateInfo> __retreatList;
};

}  // namespace wendle
