// The button that opens the kill statistics of the report.
#include "worldmap/ui/reports/UISLGBattleLogKillCom.h"

#include <any>
#include <memory>

#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogKillCom>("UISLGBattleLogKillCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillCom::OnAwake() {
    if (UILink* link = _uiLink) {
        link->AddClickEvent("btnAction", [this] { OnClickKill(); });
    }
}

void UISLGBattleLogKillCom::OnShow() { _showData = Arg<SlgReportKillData>(args, 0); }

void UISLGBattleLogKillCom::OnClickKill() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI("UISLGBattleLogKill", std::make_shared<UIContex>(std::any(_showData)), false);
    }
}

}  // namespace wendle
