// BuildingTower: a defence tower of the legacy engine, with its targeting and firing fields.
#pragma once

#include <cstdint>
#include <memory>

#include "legacy/Building.h"

namespace wendle::legacy {

class MilitaryUnit;

/// A tower. It keeps the fields of a targeting tower, but in this engine it neither searches
/// nor fires: its per-frame step is the entity's, taken only while attacking.
class BuildingTower : public Building {
public:
    /// Zeroes the target search and fire counters.
    void ResetTick() override;
    /// The entity's per-frame step while attacking.
    void TickFast() override;

    std::shared_ptr<MilitaryUnit> m_TargetUnit;  ///< kept as data
    int32_t m_Damage = 0;                        ///< kept as data
    int32_t m_Range = 0;                         ///< kept as data
    int32_t m_Rate = 0;                          ///< kept as data
    bool m_bCanTargetAir = false;                ///< kept as data
    bool m_bCanTargetLand = false;               ///< kept as data
    int32_t m_nFireTick = 0;                     ///< steps counted towards the next shot
    int32_t m_nFindTargetTick = 0;               ///< steps counted towards the next target search
    int32_t m_PowerProductivity = 0;             ///< kept as data
};

}  // namespace wendle::legacy
