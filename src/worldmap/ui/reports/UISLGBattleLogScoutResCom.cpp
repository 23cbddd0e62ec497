// The scouted target's resources: both kinds always, 0 for a kind not found.
#include "worldmap/ui/reports/UISLGBattleLogScoutResCom.h"

#include <string>
#include <vector>

#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Draws the scouted resources by filling the list and title members of its base class and letting
// the base's InitRes build the cells. The list has to be set before InitRes, and a missing record
// leaves it empty, so no cells are asked for.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogScoutResCom>("UISLGBattleLogScoutResCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogScoutResCom::OnShow() {
    _showData = Arg<SlgReportScoutResData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    _showList = _showData ? _showData->Res() : std::vector<JCItemData>{};
    // Neither widget is written here, so both are hidden.
    HideTimeAndPos();
    InitRes();
}

}  // namespace wendle
