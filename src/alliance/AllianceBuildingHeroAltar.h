// The alliance's hero altar: its training button; it has no effect table.
#pragma once

#include <cstdint>

#include "base/buildings/AllianceBuildingData.h"

namespace wendle {

/// The hero altar (type 155).
class AllianceBuildingHeroAltar : public AllianceBuildingData {
public:
    using AllianceBuildingData::AllianceBuildingData;

    bool GetNormalFuns(FunList& result, bool isInBuilding) override;
};

}  // namespace wendle
