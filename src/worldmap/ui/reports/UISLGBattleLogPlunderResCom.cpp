// The resources a battle plundered (lost, for the defender).
#include "worldmap/ui/reports/UISLGBattleLogPlunderResCom.h"

#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Shows a plunder record in the inherited resource block: the record comes in as the first
// argument, and the base class's title, cell template and cell list are reused while its time and
// position widgets stay hidden.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogPlunderResCom>("UISLGBattleLogPlunderResCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogPlunderResCom::OnShow() {
    _showData = Arg<SlgReportPlunderResData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    _showList = _showData ? _showData->Res() : std::vector<JCItemData>{};
    HideTimeAndPos();
    // Must come after the assignment to _showList, which InitRes reads; without a record the list
    // is empty and zero cells are asked for.
    InitRes();
}

}  // namespace wendle
