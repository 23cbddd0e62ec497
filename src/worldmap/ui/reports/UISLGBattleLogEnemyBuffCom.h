//
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutBuffItem.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISLGBattleLogEnemyBuffCom : public UICommonBaseCom {
public:
    void InitBuff();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutBuffItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutBuffItem> _listItem;
    std::shared_ptr<SlgReportEnemyBuffData> _showData;
};

}  // namespace wendle
