// One player found by the scout: level, "[s{server}]{name}" and troops.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgReportSections.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// One player found by the scout: level, "[s{server}]{name}" and troops.
class UISLGBattleLogScoutOverviewItem : public eng::Component {
public:
    void Show(const ReportEnemyOverviewPlayerData& data);

    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNum;
};

}  // namespace wendle
