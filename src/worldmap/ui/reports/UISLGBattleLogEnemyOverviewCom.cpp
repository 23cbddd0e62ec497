//
#include "worldmap/ui/reports/UISLGBattleLogEnemyOverviewCom.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutOverviewItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Shows a titled overview with one cell per player entry of the scouted side. Control runs from
// OnShow, which stores the data and sets the title, to InitPlayer, which sizes the list from that
// data and lets each cell draw its entry.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyOverviewCom>("UISLGBattleLogEnemyOverviewCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the title, the cells' parent and the cell template.
const BindTable<UISLGBattleLogEnemyOverviewCom>& UISLGBattleLogEnemyOverviewCom::Bindings() {
    // The table is built on the first call and shared by every instance afterwards, which works
    // because it holds member pointers and not the widgets of one object. The title's row comes
    // first and the list's rows are appended after it.
    static const BindTable<UISLGBattleLogEnemyOverviewCom> table = [] {
        using U = UISLGBattleLogEnemyOverviewCom;
        BindTable<U> t{Bind::Text("txtTitle", &U::_txtTitle)};
        Append(t, battle_log_section_util::ListRows<U>(
                      "goContent", &U::_goContent,
                      {{"goTemp", eng::WidgetKind::Registered, "UISLGBattleLogScoutOverviewItem"}}, &U::_goTemp));
        return t;
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogEnemyOverviewCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogEnemyOverviewCom"});
}

void UISLGBattleLogEnemyOverviewCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

// The shared pointer is held in a member, so the data outlives this call and InitPlayer can be run
// again on it.
void UISLGBattleLogEnemyOverviewCom::OnShow() {
    _contentData = Arg<SlgReportEnemyOverviewData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _contentData ? _contentData->Title() : std::string());
    InitPlayer();
}

// The row count and the callback read the same _contentData, and Fill calls back before it
// returns, so i stays below the size taken here.
void UISLGBattleLogEnemyOverviewCom::InitPlayer() {
    const size_t rows = _contentData ? _contentData->PlayerDatas().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutOverviewItem& cell, size_t i) {
        if (const auto& row = _contentData->PlayerDatas()[i]) {
            cell.Show(*row);
        }
    });
}

}  // namespace wendle
