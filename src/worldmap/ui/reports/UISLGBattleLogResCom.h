// One gathering trip of a gathering report: its resources, time and tile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ResItem;
class UICommonPos;

/// One gathering trip of a gathering report: its resources, time and tile.
class UISLGBattleLogResCom : public BoundComponent<UISLGBattleLogResCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table, the block of type `type` (this or a derived block): the block
    /// with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path, const std::string& type);
    /// One resource cell per item of `_showList`.
    void InitRes();

    [[nodiscard]] int32_t ShowResIndex() const { return _showResIndex; }
    [[nodiscard]] const std::vector<JCItemData>& ShowList() const { return _showList; }
    [[nodiscard]] const UISLGBattleLogCellList<ResItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override {}
    void OnBound() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}
    /// Hides the time line and the position widget (the sections with no trip of their own).
    void HideTimeAndPos();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::RectTransform> _goContent;
    eng::Ref<UICommonPos> _comPos;
    std::vector<JCItemData> _showList;

private:
    friend BoundComponent<UISLGBattleLogResCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogResCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<SlgReportResData> _showData;
    int32_t _showResIndex = -1;
    UISLGBattleLogCellList<ResItem> _listItem;
    std::shared_ptr<ReportResItemData> _resData;
};

}  // namespace wendle
