// The report's reward items and the claim button, greyed and hidden once claimed.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

class GrayGraphics;
class SlgBattleLogData;
class UIPropItem;

/// The report's reward items and the claim button, greyed and hidden once claimed.
class UISLGBattleLogRewardCom : public BoundComponent<UISLGBattleLogRewardCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    void InitProp();
    void SetBtnState();
    /// The reward event concerned the shown report: the button follows the claim.
    void Refresh() { SetBtnState(); }
    void OnClickGet();

    [[nodiscard]] const UISLGBattleLogCellList<UIPropItem>& Cells() const { return _listItem; }
    [[nodiscard]] GrayGraphics* Button() const { return _grayGraphics.get(); }

protected:
    void OnAwake() override {}
    void OnBound() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogRewardCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogRewardCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::RectTransform> _goContent;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<GrayGraphics> _grayGraphics;
    std::shared_ptr<SlgReportRewardData> _rewardData;
    std::shared_ptr<SlgBattleLogData> _tabData;
    UISLGBattleLogCellList<UIPropItem> _listItem;
};

}  // namespace wendle
