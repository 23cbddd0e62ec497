// Whom a ready skill aims at: its goals are searched again in every step while it waits to be
// launched, around its owner or its owner's target.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleTypes.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityManager.h"

namespace eng::ecs {
class Query;
}  // namespace eng::ecs

namespace wendle {

class KDTreeProxy;
struct ConfigID;
struct SkillGoal;

/// The goal search of one step over the ready skills, reading any entity's position, config,
/// locked target, runtime data and hit points.
struct GoalSearchJob {
    eng::ecs::EntityManager* em = nullptr;
    KDTreeProxy* proxy = nullptr;  ///< the units' index; null: no unit is ever found
    EBattleGroupType mode = EBattleGroupType::None;
    /// Skills whose search cannot be made, each logged once; they get no goals.
    std::set<eng::ecs::Entity>* refused = nullptr;

    /// Searches the goals of one ready skill entity.
    void Execute(eng::ecs::Entity skill);
    /// Fills one skill's goals by a radius search around its owner or its owner's target; `args`
    /// is the skill's own copy, which the search may change. False when the search cannot be
    /// made (a class it has no search for, or a centre without position); `goals` is then as the
    /// search left it.
    bool FillSkillGoal(eng::ecs::ListRef<SkillGoal> goals, SkillGoalArgs args, eng::ecs::Entity source,
                       eng::ecs::Entity atkTarget, const ConfigID& config, int32_t uid);

private:
    void Refuse(const std::string& message);
    eng::ecs::Entity current_;  // the skill being searched
    std::vector<eng::ecs::Entity> candidates_;
};

/// Runs the goal search every step, in every phase.
class SkillGoalSearchSystem final : public BattleSystem, public IEnterBattleHandler {
public:
    SkillGoalSearchSystem() : BattleSystem(false) {}
    void OnEnterBattle(int mode) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    eng::ecs::Query* skillGoalSearchQuery = nullptr;
    EBattleGroupType battleMode = EBattleGroupType::None;
    std::vector<eng::ecs::Entity> skills_;
    std::set<eng::ecs::Entity> refused_;  // skills already logged in this battle
    GoalSearchJob job_;
};

}  // namespace wendle
