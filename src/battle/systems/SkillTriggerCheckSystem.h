// When a hero's skill is ready: energy at its mark and cool-down run out raise the trigger; the
// step after a launch resets the skill (goals, energy, cool-down) and shows its trigger effect.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class Query;
}  // namespace eng::ecs

namespace wendle {

/// One trigger effect to show at the skill owner's centre.
struct SkillTriggerEftCreateInfo {
    eng::ecs::Entity entity;  ///< the skill owner
    int32_t resId = 0;        ///< art-effect id
};

/// Raises, drops and resets the skills' triggers, only while the battle is fighting. Every write
/// sets both trigger flags at once.
class SkillTriggerCheckSystem final : public BattleSystem {
public:
    SkillTriggerCheckSystem() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void CheckSkillTriggerJob();
    void EmitTriggerEffects();

    eng::ecs::Query* skillTriggerQuery = nullptr;
    std::vector<SkillTriggerEftCreateInfo> triggerEftCreateList;  // filled and emptied in one update
    std::vector<eng::ecs::Entity> skills_;                        // the step's skills, in block order
};

}  // namespace wendle
