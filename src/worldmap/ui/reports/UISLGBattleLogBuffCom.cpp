// The bonus lines of both sides.
#include "worldmap/ui/reports/UISLGBattleLogBuffCom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiTypeTable.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogBuffItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Shows a two-sided bonus block: OnShow takes the block's data from the first argument and
// InitBuff turns it into one cell per line, reusing the cells of earlier shows. The template must
// be bound before a fill, because new cells are copied from it. With no data the same path runs
// with zero rows, which hides the cells left from the last show.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogBuffCom>("UISLGBattleLogBuffCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the lines' parent and the line template.
const BindTable<UISLGBattleLogBuffCom>& UISLGBattleLogBuffCom::Bindings() {
    static const BindTable<UISLGBattleLogBuffCom> table = battle_log_section_util::ListBindings<UISLGBattleLogBuffCom>(
        "goAttrContent", &UISLGBattleLogBuffCom::_goContent, "goAttrTemp", "UISLGBattleLogBuffItem",
        &UISLGBattleLogBuffCom::_goTemp);
    return table;
}

// How the widgets are laid out: the line template saved hidden.
const LayoutHintTable& UISLGBattleLogBuffCom::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint("goAttrTemp")};
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogBuffCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogBuffCom"});
}

// The template itself stays hidden; its copies become visible because Fill activates each cell it
// uses.
void UISLGBattleLogBuffCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

void UISLGBattleLogBuffCom::OnShow() {
    _showData = Arg<SlgReportBuffData>(args, 0);
    InitBuff();
}

// The count is clamped before the cast to size_t, since a negative int32_t such as -1 would become
// the largest size_t and Fill would copy cells without end. With zero rows the callback does not
// run, so it can dereference _showData unchecked.
void UISLGBattleLogBuffCom::InitBuff() {
    const int32_t rows = _showData ? std::max(0, _showData->BuffCount()) : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), static_cast<size_t>(rows),
                   [this](UISLGBattleLogBuffItem& cell, size_t i) {
                       if (auto line = _showData->GetBuffData(static_cast<int32_t>(i))) {
                           cell.Show(*line);
                       }
                   });
}

}  // namespace wendle
