// A PvE level made straight from a stage row, for the screens that list a stage group's levels
// without chapters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/pve/ChapterLevelsData.h"

namespace wendle {

/// Every property comes from the stage row; complete once the current level is past the row's.
class GroupLevelsData : public ChapterLevelsData {
public:
    GroupLevelsData(std::shared_ptr<const PVEStageData> stageCfg, int32_t svrData);

    /// The row's `level`.
    [[nodiscard]] int32_t LevelsID() const override;
    /// The row's `level`.
    [[nodiscard]] int32_t StageLevel() const override;
    /// The row's `group`.
    [[nodiscard]] int32_t StageGroup() const override;
    /// The localized row name.
    [[nodiscard]] std::string Name() const override;
    /// The row's icon.
    [[nodiscard]] std::string Icon() const override;
    void SetSvrData(int32_t v) override;
};

}  // namespace wendle
