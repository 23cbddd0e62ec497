//
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutOverviewItem.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISLGBattleLogEnemyOverviewCom : public UICommonBaseCom {
public:
    void InitPlayer();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutOverviewItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportEnemyOverviewData> _contentData;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutOverviewItem> _listItem;
};

}  // namespace wendle
