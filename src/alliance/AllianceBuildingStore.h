// The alliance's resource store: its supply button and per-level funding limits.
#pragma once

#include <cstdint>

#include "base/buildings/AllianceBuildingData.h"

namespace wendle {

/// The resource store (type 154).
class AllianceBuildingStore : public AllianceBuildingData {
public:
    using AllianceBuildingData::AllianceBuildingData;

    bool GetNormalFuns(FunList& result, bool isInBuilding) override;
    [[nodiscard]] const BuffList* GetBuildingBuffData() override;
};

}  // namespace wendle
