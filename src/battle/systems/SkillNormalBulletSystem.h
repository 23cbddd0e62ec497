// The launch of the skills that fire bullets: a ready skill with goals asks the bullet stage for
// one skill bullet per goal and is marked fired.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

struct BulletCreateInfo;

class SkillNormalBulletSystem final : public BattleSystem {
public:
    SkillNormalBulletSystem() : BattleSystem(false) {}

    /// The launch of one skill: a skill that is not ready or has no goals is left as it is (it
    /// stays ready); otherwise one request per goal in goal order, then the goals are cleared and
    /// the skill is marked fired.
    struct LaunchJob {
        eng::ecs::EntityManager* em = nullptr;
        std::vector<BulletCreateInfo>* createList = nullptr;

        void Execute(eng::ecs::Entity skill) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    // Both its components are written by the trigger check and the goal search in every step,
    // so a change filter would let every skill through: all are visited.
    eng::ecs::Query* normalBulletSkillQuery = nullptr;
};

}  // namespace wendle
