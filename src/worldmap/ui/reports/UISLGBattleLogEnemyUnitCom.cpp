//
#include "worldmap/ui/reports/UISLGBattleLogEnemyUnitCom.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiTypeTable.h"
#include "ui/framework/LayoutHints.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutUnitItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Fills a report block with one cell per entry of the record's unit list. Showing the block keeps
// the record from the first argument in _showData, then hands the cell template, the parent and
// the entry count to the cell list, which gets its data through a callback. The template and
// parent handles come from the binding table, so binding has to precede the first fill.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyUnitCom>("UISLGBattleLogEnemyUnitCom", {});
}

// Initialised for its side effect: the lambda ships RegisterTypes during static initialisation,
// and the value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the cells' parent and the cell template.
const BindTable<UISLGBattleLogEnemyUnitCom>& UISLGBattleLogEnemyUnitCom::Bindings() {
    static const BindTable<UISLGBattleLogEnemyUnitCom> table =
        battle_log_section_util::ListBindings<UISLGBattleLogEnemyUnitCom>(
            "goContent", &UISLGBattleLogEnemyUnitCom::_goContent, "goTemp", "UISLGBattleLogScoutUnitItem",
            &UISLGBattleLogEnemyUnitCom::_goTemp);
    return table;
}

// How the widgets are laid out: the cell template saved hidden.
const LayoutHintTable& UISLGBattleLogEnemyUnitCom::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint("goTemp")};
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogEnemyUnitCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogEnemyUnitCom"});
}

// The template is only a pattern for cells, so it is hidden as soon as its handle is bound.
void UISLGBattleLogEnemyUnitCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

void UISLGBattleLogEnemyUnitCom::OnShow() {
    _showData = Arg<SlgReportEnemyUnitData>(args, 0);
    InitUnit();
}

void UISLGBattleLogEnemyUnitCom::InitUnit() {
    // Without a record the count is 0, which also clears what an earlier showing left to the list.
    const size_t rows = _showData ? _showData->Units().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutUnitItem& cell, size_t i) {
        // A null entry still counts as a row, so indices stay aligned: with three units and the
        // second null, cells 0 and 2 get data and cell 1 is not shown any.
        if (const auto& unit = _showData->Units()[i]) {
            cell.Show(*unit);
        }
    });
}

}  // namespace wendle
