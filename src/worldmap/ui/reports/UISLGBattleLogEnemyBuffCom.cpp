//
#include "worldmap/ui/reports/UISLGBattleLogEnemyBuffCom.h"

#include <cstddef>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutBuffItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::BindList;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyBuffCom>("UISLGBattleLogEnemyBuffCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogEnemyBuffCom::OnAwake() {
    if (_uiLink) {
        _txtTitle = _uiLink->Get<eng::Text>("txtTitle");
    }
    BindList(_uiLink, "goAttrContent", _goContent, _goTemp);
}

void UISLGBattleLogEnemyBuffCom::OnShow() {
    _showData = Arg<SlgReportEnemyBuffData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    InitBuff();
}

void UISLGBattleLogEnemyBuffCom::InitBuff() {
    const size_t rows = _showData ? _showData->BuffData().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutBuffItem& cell, size_t i) {
        if (const auto& buff = _showData->BuffData()[i]) {
            cell.Show(*buff);
        }
    });
}

}  // namespace wendle
