// The bonus lines of both sides.
#include "worldmap/ui/reports/UISLGBattleLogBuffCom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogBuffItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogBuffCom>("UISLGBattleLogBuffCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogBuffCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goContent = RectOf(link->Get("goAttrContent"));
    _goTemp = link->Get("goAttrTemp");
    widget_show::SetShown(_goTemp.get(), false);
}

void UISLGBattleLogBuffCom::OnShow() {
    _showData = Arg<SlgReportBuffData>(args, 0);
    InitBuff();
}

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
