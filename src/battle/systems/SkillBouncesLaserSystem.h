// The launch of the bouncing-laser skills: as the bouncing bullets, for the laser stage.
#pragma once

#include "battle/systems/BattleSystem.h"

namespace eng::ecs {
class Query;
}  // namespace eng::ecs

namespace wendle {

class SkillBouncesLaserSystem final : public BattleSystem {
public:
    SkillBouncesLaserSystem() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* skillTriggerQuery = nullptr;  // every bouncing-laser skill, each step
};

}  // namespace wendle
