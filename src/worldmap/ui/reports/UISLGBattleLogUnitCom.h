// Each troop type's share of strength as two bars, and both sides' troops by type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle {

class UISLGBattleLogUnitItem;

/// Each troop type's share of strength as two bars, and both sides' troops by type.
class UISLGBattleLogUnitCom : public BoundComponent<UISLGBattleLogUnitCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    static constexpr int32_t kProcessSize = 400;  ///< `_processSize`: the two bars' width together

    /// The own bar floor(`_processSize` × `perInfo`) wide, the enemy's the rest; both 10 high.
    void SetUnitPerInfo(float perInfo, eng::RectTransform* selfPro, eng::RectTransform* targetPro);

    /// The own and enemy bars of soldiers (0), tanks (1) and aircraft (2).
    [[nodiscard]] eng::RectTransform* Bar(size_t kind, bool self) const;
    [[nodiscard]] UISLGBattleLogUnitItem* SelfUnits() const { return _selfUnitInfo.get(); }

protected:
    void OnAwake() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogUnitCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogUnitCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::RectTransform> _imgSelfTankPer;
    eng::Ref<eng::RectTransform> _imgSelfSoldierPer;
    eng::Ref<eng::RectTransform> _imgSelfAirPlanePer;
    eng::Ref<eng::RectTransform> _imgTargetTankPer;
    eng::Ref<eng::RectTransform> _imgTargetSoldierPer;
    eng::Ref<eng::RectTransform> _imgTargetAirPlanePer;
    eng::Ref<UISLGBattleLogUnitItem> _selfUnitInfo;
    eng::Ref<UISLGBattleLogUnitItem> _targetUnitInfo;
    std::shared_ptr<SlgReportUnitData> _showData;
    int32_t _processSize = kProcessSize;
};

}  // namespace wendle
