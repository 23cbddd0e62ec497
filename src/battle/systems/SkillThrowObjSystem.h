// The launch of the skills that throw a skill object: while its hero is hit or firing, a ready
// skill with goals asks the skill-object stage for its object and is marked fired.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

struct SkillObjCreateInfo;

class SkillThrowObjSystem final : public BattleSystem {
public:
    SkillThrowObjSystem() : BattleSystem(false) {}

    /// The throw of one skill. A skill that is not ready, has no goals, or whose hero is neither
    /// hit nor firing is left ready with its goals. Otherwise one request carrying the hero's
    /// side, bonuses, runtime attack and arena lane (the object's place is left to the object
    /// stage), then the skill is marked fired and its goals cleared.
    struct ThrowSkillObjJob {
        eng::ecs::EntityManager* em = nullptr;
        std::vector<SkillObjCreateInfo>* createList = nullptr;

        void Execute(eng::ecs::Entity skill) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* skillTriggerQuery = nullptr;  // every throw skill, each step
};

}  // namespace wendle
