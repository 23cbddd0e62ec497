// The button that opens the kill statistics of the report.
#include "worldmap/ui/reports/UISLGBattleLogKillCom.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiTypeTable.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Keeps the kill record it was shown with and passes it on when its button is pressed. OnShow
// stores the record from the first argument, and OnClickKill wraps it in a context for the
// statistics dialog.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogKillCom>("UISLGBattleLogKillCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widget, named once: the button that opens the statistics.
const BindTable<UISLGBattleLogKillCom>& UISLGBattleLogKillCom::Bindings() {
    static const BindTable<UISLGBattleLogKillCom> table{
        Bind::OnClick("btnAction", &UISLGBattleLogKillCom::OnClickKill)};
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogKillCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogKillCom"});
}

void UISLGBattleLogKillCom::OnShow() { _showData = Arg<SlgReportKillData>(args, 0); }

void UISLGBattleLogKillCom::OnClickKill() {
    // With no current UI manager the press does nothing.
    if (CUIManager* ui = CUIManager::Current()) {
        // The dialog casts the context back to exactly this shared pointer type, so the field's
        // type has to stay in step with it. A null record is still passed, and the dialog then
        // opens with both parts hidden.
        ui->OpenUI("UISLGBattleLogKill", std::make_shared<UIContex>(std::any(_showData)), false);
    }
}

}  // namespace wendle
