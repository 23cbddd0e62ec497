// The launch of the skills that cast buffs: while its hero is hit or firing, a ready skill with
// goals asks the buff stage for its buffs on every goal and is marked fired.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

struct SkillBuffCreateInfo;

class SkillApplyBuffSystem final : public BattleSystem {
public:
    SkillApplyBuffSystem() : BattleSystem(false) {}

    /// The cast of one skill. A skill that is not ready, has no goals, or whose hero is neither
    /// hit nor firing (a hero without runtime data counts as neither) is left ready with its
    /// goals. Otherwise, per goal in goal order, one request per buff id of 1 or more in the
    /// order x, y, z; then the skill is marked fired and its goals cleared.
    struct ApplyBuffJob {
        eng::ecs::EntityManager* em = nullptr;
        std::vector<SkillBuffCreateInfo>* createList = nullptr;

        void Execute(eng::ecs::Entity skill) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* skillTriggerQuery = nullptr;  // every skill, each step (see the bullet skills)
};

}  // namespace wendle
