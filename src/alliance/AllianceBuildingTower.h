// The alliance's radio tower: its store and arms-dealer buttons and per-level functions.
#pragma once

#include <cstdint>

#include "base/buildings/AllianceBuildingData.h"

namespace wendle {

/// A radio tower (type 152).
class AllianceBuildingTower : public AllianceBuildingData {
public:
    using AllianceBuildingData::AllianceBuildingData;

    bool GetNormalFuns(FunList& result, bool isInBuilding) override;
    [[nodiscard]] const BuffList* GetBuildingBuffData() override;
};

}  // namespace wendle
