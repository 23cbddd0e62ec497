// The detail panel of a city's ranking package: one rank bracket per row.
#pragma once

#include <cstdint>

#include "config/tables/SlgPlaceTables.gen.h"
#include "worldmap/ui/season/SysPkgDetail.h"

namespace wendle {

/// Rows are copies of the template, each a `UIDetail2Reward`.
class UISysPkgDetail2 : public SysPkgDetail {
public:
    /// Package 2: the brackets of the city's `first_rank_reward` group (none when the table lacks it); empty for any
    /// other index.
    void SetData(const JCSlgSystemCityData& data, int32_t packageIndex, bool firstReward);
};

}  // namespace wendle
