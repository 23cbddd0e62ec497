// The battle's fixed ids and capacities.
#pragma once

#include <cstdint>

namespace wendle {

/// Static values of the battle.
struct BattleConst {
    /// Instance id of the hero-arena building.
    static constexpr int64_t ArenaBuildingInstanceID = -9999;
    static constexpr int EffectTargetThreshold = 10000;
    /// The unit type id of the reinforcements card: choosing it places all reinforcements.
    static constexpr int ReinforceSelectType = 9999;
    static constexpr int MAX_UNIT_COUNT_PER_TEAM = 2048;
    /// Initial capacity of the unique-id map and of the per-unit random streams.
    static constexpr int MAX_UNIT_COUNT = 4096;
    /// Initial capacity of the global random-time table.
    static constexpr int MAX_GLOBAL_RANDOM_COUNT = 100;
};

}  // namespace wendle
