// The detail panel of a city's item package (first or regular occupation): its items with their counts.
#pragma once

#include <cstdint>

#include "config/tables/SlgPlaceTables.gen.h"
#include "worldmap/ui/season/SysPkgDetail.h"

namespace wendle {

/// Rows are copies of the template, each with "txtName", "txtCnt", "txtPercent" and the award cell "goAwardItem".
class UISysPkgDetail1 : public SysPkgDetail {
public:
    /// Package 1 or 3 of the city (first-occupation or regular items by `firstReward`); empty for any other index.
    void SetData(const JCSlgSystemCityData& data, int32_t packageIndex, bool firstReward);
};

}  // namespace wendle
