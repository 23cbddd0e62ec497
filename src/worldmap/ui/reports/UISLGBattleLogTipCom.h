// The line shown when the scout found no player at the target.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// The line shown when the scout found no player at the target.
class UISLGBattleLogTipCom : public UICommonBaseCom {
protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportTipData> _showData;
    eng::Ref<eng::Text> _txtContent;
};

}  // namespace wendle
