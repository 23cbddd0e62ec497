// The bonus lines of both sides.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogBuffItem.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The bonus lines of both sides.
class UISLGBattleLogBuffCom : public UICommonBaseCom {
public:
    void InitBuff();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogBuffItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogBuffItem> _listItem;
    std::shared_ptr<SlgReportBuffData> _showData;
};

}  // namespace wendle
