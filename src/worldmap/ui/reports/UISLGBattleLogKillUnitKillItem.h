// One soldier type and level of a participant; its widgets are set in the row's layout.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// One soldier type and level of a participant; its widgets are set in the row's layout.
class UISLGBattleLogKillUnitKillItem : public eng::Component {
public:
    /// Icon, type icon, "Lv.{0}" and the five figures with group separators.
    void Show(const ReportUnitKillNum& killInfo);

    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtKill;
    eng::Ref<eng::Text> _txtDead;
    eng::Ref<eng::Text> _txtHospital;
    eng::Ref<eng::Text> _txtMinor;
    eng::Ref<eng::Text> _txtAlive;
};

}  // namespace wendle
