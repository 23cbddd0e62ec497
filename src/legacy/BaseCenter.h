// BaseCenter: the base centre building of the legacy engine.
#pragma once

#include "legacy/Building.h"

namespace wendle::legacy {

/// The base centre: the building whose row gives the base's housing and attack capacities.
class BaseCenter : public Building {
public:
    /// The building's record, then marks the first damage to come.
    void PreInitialize(const Data* data);
    /// 25 per level, one level more while upgrading or for a level-up, halved while upgrading.
    [[nodiscard]] int32_t PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const override;

    bool m_bFirstDamage = false;  ///< set by PreInitialize; read by nothing
};

}  // namespace wendle::legacy
