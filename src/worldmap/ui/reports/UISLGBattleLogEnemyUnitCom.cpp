//
#include "worldmap/ui/reports/UISLGBattleLogEnemyUnitCom.h"

#include <cstddef>

#include "engine/ui/UiTypeTable.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutUnitItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::BindList;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyUnitCom>("UISLGBattleLogEnemyUnitCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogEnemyUnitCom::OnAwake() { BindList(_uiLink, "goContent", _goContent, _goTemp); }

void UISLGBattleLogEnemyUnitCom::OnShow() {
    _showData = Arg<SlgReportEnemyUnitData>(args, 0);
    InitUnit();
}

void UISLGBattleLogEnemyUnitCom::InitUnit() {
    const size_t rows = _showData ? _showData->Units().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutUnitItem& cell, size_t i) {
        if (const auto& unit = _showData->Units()[i]) {
            cell.Show(*unit);
        }
    });
}

}  // namespace wendle
