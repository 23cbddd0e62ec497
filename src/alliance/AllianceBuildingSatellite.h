// The alliance's satellite: its sparring and help buttons, per-level help count and time saved.
#pragma once

#include <cstdint>

#include "base/buildings/AllianceBuildingData.h"

namespace wendle {

/// The satellite (type 153).
class AllianceBuildingSatellite : public AllianceBuildingData {
public:
    using AllianceBuildingData::AllianceBuildingData;

    bool GetNormalFuns(FunList& result, bool isInBuilding) override;
    [[nodiscard]] const BuffList* GetBuildingBuffData() override;
    /// How many members may help one request at the current level; 0 beyond the configured levels or for a cell
    /// without an integer.
    [[nodiscard]] int32_t GetHelpTimes();
};

}  // namespace wendle
