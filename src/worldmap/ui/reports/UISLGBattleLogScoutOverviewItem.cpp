// One player found by the scout: level, "[s{server}]{name}" and troops.
#include "worldmap/ui/reports/UISLGBattleLogScoutOverviewItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/reports/SlgReportSections.h"

namespace wendle {
namespace {

// Draws one player row of a scout report, and makes the cell type known to the UI type table along
// with the string name of each text reference. The table gets the registering function during
// static initialisation; Show can then be called with a record, which it reads once and does not
// keep.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using O = UISLGBattleLogScoutOverviewItem;
    table.Register<O>("UISLGBattleLogScoutOverviewItem",
                      {MemberComponentRef<eng::Text, &O::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &O::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &O::_txtNum>("_txtNum", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogScoutOverviewItem::Show(const ReportEnemyOverviewPlayerData& data) {
    const SlgPlayerInfo* player = data.playerInfo.get();
    // Level and name come from the player info when there is one, the level turned from number to
    // text, and otherwise from the record's own ready strings.
    widget_show::SetText(_txtLevel.get(), player ? std::to_string(player->lev) : data.lev);
    widget_show::SetText(_txtName.get(),
                         player ? text::Format("[s{0}]{1}", player->serverId, player->name) : data.name);
    widget_show::SetText(_txtNum.get(), text::Format("{0:N0}", data.unitNum));
}

}  // namespace wendle
