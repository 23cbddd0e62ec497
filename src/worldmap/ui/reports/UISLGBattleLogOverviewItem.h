// One side's card of the overview.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonPos;

/// One side's card of the overview.
class UISLGBattleLogOverviewItem : public eng::Component {
public:
    void InitBase();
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
};

}  // namespace wendle
