// Where skill objects (areas and traps left on the map) are asked for: requests are appended
// during the step and taken by the next update of the skill-object system.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One skill object to make.
struct SkillObjCreateInfo {
    eng::Vector2 position;          ///< world point
    int32_t skillObj = 0;           ///< skill-object row
    bool isAttacker = false;        ///< side of the creator
    ATKAddition sourceAtkAddition;  ///< the creating hero's bonuses
    int32_t sourceAtk = 0;          ///< the hero's runtime attack
    int8_t arenaPathNum = 0;        ///< the hero's arena lane
    eng::ecs::Entity hero;          ///< the creating hero, or null
    int32_t superTrapId = 0;
    int32_t superTrapLv = 0;
    int32_t superWeaponFilter = 0;  ///< packed group filter of a super weapon
};

/// Makes the requested skill objects. Its list is kept for the battle and emptied at the end of
/// every update, so requests made after it in a step are taken in the next step.
class SkillObjectCreateSystem final : public BattleSystem {
public:
    SkillObjectCreateSystem() : BattleSystem(true) {}

    [[nodiscard]] std::vector<SkillObjCreateInfo>& SkillObjCreateList() { return createList; }

protected:
    void OnCreate() override {
        BattleSystem::OnCreate();
        createList.reserve(16);
    }
    void Step() override { createList.clear(); }

private:
    std::vector<SkillObjCreateInfo> createList;
};

}  // namespace wendle
