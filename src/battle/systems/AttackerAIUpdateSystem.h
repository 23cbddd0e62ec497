// The attacking side's unit AI: the player's orders first, then each attacker's machine by the
// automatic AI (view-range search, chase, attack) or the manual one (attack what is in range,
// else wait for orders), as the battle-wide switch says.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleTypes.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class AttackerAIUpdateSystem final : public BattleSystem, public IEnterBattleHandler {
public:
    AttackerAIUpdateSystem() : BattleSystem(true) {}
    ~AttackerAIUpdateSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static AttackerAIUpdateSystem* Instance();

    /// Stores the battle's mode.
    void OnEnterBattle(int mode) override { __mode = static_cast<EBattleGroupType>(mode); }
    [[nodiscard]] EBattleGroupType Mode() const { return __mode; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    void AttackerExecuteCmdJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    void AttackerCmdClearSwitchManual(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    void AttackerManualAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    void AttackerAutoAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    void ManualReset(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    void AutoReset(eng::ecs::EntityManager& em, eng::ecs::Entity e);

    eng::ecs::Query* __attackerQuery = nullptr;
    eng::ecs::Query* globalQuery_ = nullptr;
    EBattleGroupType __mode = EBattleGroupType::None;
};

}  // namespace wendle
