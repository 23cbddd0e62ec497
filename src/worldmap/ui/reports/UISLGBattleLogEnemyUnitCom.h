//
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutUnitItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class UISLGBattleLogEnemyUnitCom : public BoundComponent<UISLGBattleLogEnemyUnitCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    void InitUnit();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutUnitItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override {}
    void OnBound() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogEnemyUnitCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogEnemyUnitCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<SlgReportEnemyUnitData> _showData;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutUnitItem> _listItem;
};

}  // namespace wendle
