// TrainingCamp: a building of the legacy engine that trains one unit group, with its power usage.
#pragma once

#include "config/legacy/GameEnums.gen.h"
#include "legacy/Building.h"

namespace wendle::legacy {

/// A training camp of one unit group.
class TrainingCamp : public Building {
public:
    /// The building's record, then not training.
    void PreInitialize(const Data* data);
    /// The building's tick, then `Update(0)` once more.
    void Tick(float time) override;
    void Update(int32_t identity) override;
    /// While upgrading (or with an upgrade countdown), 25 per level plus 50, halved unless
    /// producing; idle nothing; producing 25 per level, one level more, or two with a level-up.
    [[nodiscard]] int32_t PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const override;

    bool m_bTraining = false;                              ///< trains now
    UNIT_GROUP m_nUnitGroup = static_cast<UNIT_GROUP>(0);  ///< the group it trains; none until set
};

}  // namespace wendle::legacy
