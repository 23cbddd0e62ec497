// The scouted target's resources: both kinds always, 0 for a kind not found.
#pragma once

#include <memory>

#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"

namespace wendle {

/// The scouted target's resources: both kinds always, 0 for a kind not found.
class UISLGBattleLogScoutResCom : public UISLGBattleLogResCom {
protected:
    void OnShow() override;

private:
    std::shared_ptr<SlgReportScoutResData> _showData;
};

}  // namespace wendle
