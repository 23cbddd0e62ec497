// The line shown when the scout found no player at the target.
#include "worldmap/ui/reports/UISLGBattleLogTipCom.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Shows a single line of text taken from the tip data that the host passes as the first argument.
// The binding table connects the text widget to its field and also yields the layout rows, so both
// follow one definition.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogTipCom>("UISLGBattleLogTipCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The line's widget, named once: its text.
const BindTable<UISLGBattleLogTipCom>& UISLGBattleLogTipCom::Bindings() {
    // Built on the first call and then reused, so the returned reference stays valid for later
    // callers.
    static const BindTable<UISLGBattleLogTipCom> table{Bind::Text("txtContent", &UISLGBattleLogTipCom::_txtContent)};
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogTipCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogTipCom"});
}

void UISLGBattleLogTipCom::OnShow() {
    _showData = Arg<SlgReportTipData>(args, 0);
    // Without data the line is emptied, so no text from an earlier showing remains.
    widget_show::SetText(_txtContent.get(), _showData ? _showData->Title() : std::string());
}

}  // namespace wendle
