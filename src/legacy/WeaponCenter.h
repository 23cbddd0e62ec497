// WeaponCenter: the legacy engine's weapon centre, with its slot limit by level and its power usage.
#pragma once

#include <cstdint>

#include "legacy/Building.h"

namespace wendle::legacy {

/// The weapon centre.
class WeaponCenter : public Building {
public:
    /// The building's record, then the centre's own type.
    void PreInitialize(const Data* data);
    /// The building's properties, then the slot limit: the row's "capacity" of the level.
    void SetProps() override;
    /// As a training camp's.
    [[nodiscard]] int32_t PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const override;

    int32_t m_pSlotLimit = 0;    ///< weapon slots of the level
    int32_t m_nRdFreeCD = 0;     ///< kept as data
    bool m_bComposeAll = false;  ///< kept as data
};

}  // namespace wendle::legacy
