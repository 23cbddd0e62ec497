// The resources a battle plundered (lost, for the defender).
#pragma once

#include <memory>

#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"

namespace wendle {

/// The resources a battle plundered (lost, for the defender).
class UISLGBattleLogPlunderResCom : public UISLGBattleLogResCom {
protected:
    void OnShow() override;

private:
    std::shared_ptr<SlgReportPlunderResData> _showData;
};

}  // namespace wendle
