// Buffs that ended: a buff entity destroyed at the end of its life keeps only its status, until
// this system takes it out of its carrier's list and removes the status, which finishes it.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

/// One element taken out of a carrier's buff list, for diagnostics; ordered by `uniqueId`.
struct TimeoutBuffDebugInfo {
    BuffElement_From from = BuffElement_From::Skill;
    uint16_t uniqueId = 0;  ///< the carrier's unique id
    int32_t type = 0;       ///< the low 32 bits of the element's kind

    [[nodiscard]] int CompareTo(const TimeoutBuffDebugInfo& other) const {
        return uniqueId < other.uniqueId ? -1 : (uniqueId > other.uniqueId ? 1 : 0);
    }
};

class TimeoutCheckSystem final : public BattleSystem {
public:
    TimeoutCheckSystem() : BattleSystem(false) {}

    /// Takes every ended buff of `ended` (buff statuses without the buff tag) out of its carrier's
    /// list, keeping the order of the others, appends what it took to `debugCollect`, and then
    /// removes the statuses. `buffs` is room for the pass (emptied).
    static void Run(eng::ecs::EntityManager& em, eng::ecs::Query& ended, std::vector<eng::ecs::Entity>& buffs,
                    std::vector<TimeoutBuffDebugInfo>& debugCollect);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __endedBuffQuery = nullptr;
    std::vector<eng::ecs::Entity> __endedBuffs;
    std::vector<TimeoutBuffDebugInfo> debugCollect;
};

}  // namespace wendle
