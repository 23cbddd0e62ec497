// The launch of the bouncing skills: a ready skill with goals starts one chain at its first goal
// and is marked fired. The bullet and the laser launcher share the job.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

struct BouncesCreateInfo;

/// The launch of one bouncing skill. A skill that is not ready or has no goals is left as it is;
/// otherwise one chain at the first goal (the others are not used) and the skill is marked
/// fired. Its goals stay: the trigger check clears them in the next step.
struct BouncesJob {
    eng::ecs::EntityManager* em = nullptr;
    std::vector<BouncesCreateInfo>* createList = nullptr;

    void Execute(eng::ecs::Entity skill) const;
};

class SkillBouncesBulletSystem final : public BattleSystem {
public:
    SkillBouncesBulletSystem() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* skillTriggerQuery = nullptr;  // every bouncing-bullet skill, each step
};

}  // namespace wendle
