// Shots become bullets here: the attack systems append one request per shot during the step, and
// the bullet stage takes them all at once.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// One bullet to make, as a launcher requested it.
struct BulletCreateInfo {
    uint16_t sourceUniqueId = 0;  ///< first sort key: the launching entity's unique id
    uint16_t targetUniqueId = 0;  ///< second sort key (a normal attack repeats the attacker's id)
    int32_t id = 0;               ///< bullet row; third sort key
    eng::ecs::Entity source;      ///< the unit that fires
    eng::ecs::Entity target;      ///< the unit aimed at
    bool isSkillBullet = false;
    eng::ecs::Entity skillEntity;  ///< the skill whose arguments apply (skill bullets only)

    /// Negative, 0 or positive: ascending by source id, then target id, then bullet row.
    [[nodiscard]] int32_t CompareTo(const BulletCreateInfo& other) const;
};

/// The bullet stage. The requests are kept for the battle and emptied at the end of every update.
class BulletCreateSystem final : public BattleSystem, public IExitBattleHandler {
public:
    BulletCreateSystem() : BattleSystem(true) {}
    void OnExitBattle() override;

    [[nodiscard]] std::vector<BulletCreateInfo>& CreateList() { return __createList; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    std::vector<BulletCreateInfo> __createList;
};

}  // namespace wendle
