//
#include "worldmap/ui/reports/UISLGBattleLogEnemyBuffCom.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutBuffItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Shows a titled list of bonuses for one side of a report. OnShow stores the data, writes the
// title and then calls InitBuff, which reads the stored data and hands the rows to the shared cell
// list. A later show replaces the data and refills the same cells.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyBuffCom>("UISLGBattleLogEnemyBuffCom", {});
}

// Initialising this constant runs the lambda during static initialisation, which is how the
// registration gets handed over without an explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the title, the cells' parent and the cell template.
const BindTable<UISLGBattleLogEnemyBuffCom>& UISLGBattleLogEnemyBuffCom::Bindings() {
    static const BindTable<UISLGBattleLogEnemyBuffCom> table = [] {
        using U = UISLGBattleLogEnemyBuffCom;
        BindTable<U> t{Bind::Text("txtTitle", &U::_txtTitle)};
        Append(t, battle_log_section_util::ListRows<U>(
                      "goAttrContent", &U::_goContent,
                      {{"goTemp", eng::WidgetKind::Registered, "UISLGBattleLogScoutBuffItem"}}, &U::_goTemp));
        return t;
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogEnemyBuffCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogEnemyBuffCom"});
}

void UISLGBattleLogEnemyBuffCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

// The title is written even when there is no data, so an earlier title is cleared along with the
// rows.
void UISLGBattleLogEnemyBuffCom::OnShow() {
    _showData = Arg<SlgReportEnemyBuffData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    InitBuff();
}

// Fill activates a cell before calling back, so a null entry still takes up its place in the list
// and the index i stays equal to the position in BuffData.
void UISLGBattleLogEnemyBuffCom::InitBuff() {
    const size_t rows = _showData ? _showData->BuffData().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutBuffItem& cell, size_t i) {
        if (const auto& buff = _showData->BuffData()[i]) {
            cell.Show(*buff);
        }
    });
}

}  // namespace wendle
