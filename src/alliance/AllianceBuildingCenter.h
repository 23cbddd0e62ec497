// The alliance's command centre: its donation and warship buttons, its per-level limits and contribution cap.
#pragma once

#include <cstdint>

#include "base/buildings/AllianceBuildingData.h"

namespace wendle {

/// The command centre (type 151).
class AllianceBuildingCenter : public AllianceBuildingData {
public:
    using AllianceBuildingData::AllianceBuildingData;

    bool GetNormalFuns(FunList& result, bool isInBuilding) override;
    [[nodiscard]] const BuffList* GetBuildingBuffData() override;
    /// The per-member limit of each donated alliance resource at the current level; 0 beyond the configured levels.
    [[nodiscard]] int32_t GetContribute();
};

}  // namespace wendle
