// The button that opens the kill statistics of the report.
#pragma once

#include <memory>

#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace wendle {

/// The button that opens the kill statistics of the report.
class UISLGBattleLogKillCom : public UICommonBaseCom {
public:
    void OnClickKill();

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportKillData> _showData;
};

}  // namespace wendle
