// The defending side's unit AI: by its standing order a defender waits and chases what it sees,
// chases without giving up, or fires from where it stands; without a target it walks back to
// its guard point, and hit by a flying unit while idle it steps away from it.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleTypes.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

/// A defender (or a defending doctor) that steps away from its attacker this step.
struct RetreatCreateInfo {
    eng::Vector2 attackerPoint;  ///< where the attacker hit from
    eng::ecs::Entity source;     ///< the defender
};

class DefenderAIUpdateSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    DefenderAIUpdateSystem() : BattleSystem(true) {}

    /// Stores the mode and whether the player deploys the defenders (51, 52).
    void OnEnterBattle(int mode) override;
    void OnExitBattle() override { isDefenseWithDeploy = false; }
    [[nodiscard]] EBattleGroupType Mode() const { return __mode; }
    /// Sends each listed unit still in the battle one unit of distance away from its attacker,
    /// from its centre, corrected for obstacles; then empties the list.
    static void Retreat(eng::ecs::EntityManager& em, std::vector<RetreatCreateInfo>& retreats);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void DefenderHeroRangeCheckJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);
    void DefenderAIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e, bool backToGuardPointIfIdle);
    void Reset(eng::ecs::EntityManager& em, eng::ecs::Entity e, bool backToGuardPointIfIdle);

    EBattleGroupType __mode = EBattleGroupType::None;
    bool isDefenseWithDeploy = false;
    eng::ecs::Query* __fsmQuery = nullptr;
    eng::ecs::Query* __orderQuery = nullptr;
    eng::ecs::Query* __heroQuery = nullptr;
    std::vector<RetreatCreateInfo> __retreatList;
};

}  // namespace wendle
