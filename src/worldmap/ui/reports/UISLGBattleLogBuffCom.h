// The bonus lines of both sides.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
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
class UISLGBattleLogBuffCom : public BoundComponent<UISLGBattleLogBuffCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    void InitBuff();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogBuffItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override {}
    void OnBound() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogBuffCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogBuffCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogBuffItem> _listItem;
    std::shared_ptr<SlgReportBuffData> _showData;
};

}  // namespace wendle
