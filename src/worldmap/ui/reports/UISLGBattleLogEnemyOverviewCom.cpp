//
#include "worldmap/ui/reports/UISLGBattleLogEnemyOverviewCom.h"

#include <cstddef>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutOverviewItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::BindList;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyOverviewCom>("UISLGBattleLogEnemyOverviewCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogEnemyOverviewCom::OnAwake() {
    if (_uiLink) {
        _txtTitle = _uiLink->Get<eng::Text>("txtTitle");
    }
    BindList(_uiLink, "goContent", _goContent, _goTemp);
}

void UISLGBattleLogEnemyOverviewCom::OnShow() {
    _contentData = Arg<SlgReportEnemyOverviewData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _contentData ? _contentData->Title() : std::string());
    InitPlayer();
}

void UISLGBattleLogEnemyOverviewCom::InitPlayer() {
    const size_t rows = _contentData ? _contentData->PlayerDatas().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutOverviewItem& cell, size_t i) {
        if (const auto& row = _contentData->PlayerDatas()[i]) {
            cell.Show(*row);
        }
    });
}

}  // namespace wendle
