// One side's card of the overview.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonPos;

/// One side's card of the overview.
class UISLGBattleLogOverviewItem : public BoundComponent<UISLGBattleLogOverviewItem> {
public:
    /// The card's rows at `path` of its host's table: the card with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// Binds the card's widgets now when it has not woken yet (its host fills it first).
    void InitBase() { BindOnce(); }
    void Show(const BattleLogOverviewData& viewData);

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtPower;
    eng::Ref<eng::Text> _txtAllUnit;
    eng::Ref<eng::Text> _txtUnitDead;
    eng::Ref<eng::Text> _txtUnitHospital;
    eng::Ref<eng::Text> _txtUnitDamage;
    eng::Ref<eng::Text> _txtUnitLive;
    eng::Ref<eng::Image> _imgUnion;
    eng::Ref<UICommonPos> _comPos;

private:
    friend BoundComponent<UISLGBattleLogOverviewItem>;
    /// The card's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogOverviewItem>& Bindings();
};

}  // namespace wendle
