// One gathering trip of a gathering report: its resources, time and tile.
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogResCom>("UISLGBattleLogResCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogResCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtResTitle");
    _txtTime = link->Get<eng::Text>("txtTime");
    _goItem = link->Get("goRes");
    _goContent = RectOf(link->Get("goResContent"));
    _comPos = link->Get<UICommonPos>("txtPos");
    widget_show::SetShown(_goItem.get(), false);
}

void UISLGBattleLogResCom::OnShow() {
    const auto* index = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    _showResIndex = index ? *index : -1;
    _showData = Arg<SlgReportResData>(args, 1);
    _showList.clear();
    _resData = _showData ? _showData->ItemAllRes(_showResIndex) : nullptr;
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    if (_resData) {
        _showList = _resData->Res();
        widget_show::SetText(_txtTime.get(), Utility::UtcToAllDay(_resData->time, true));
        if (UICommonPos* pos = _comPos.get()) {
            pos->ShowPos(_resData->ResPosName(), _resData->pos);
        }
    }
    widget_show::SetShown(_txtTime.get(), true);
    widget_show::SetShown(_comPos.get(), true);
    InitRes();
}

void UISLGBattleLogResCom::HideTimeAndPos() {
    widget_show::SetShown(_txtTime.get(), false);
    widget_show::SetShown(_comPos.get(), false);
}

void UISLGBattleLogResCom::InitRes() {
    _listItem.Fill(_goItem.get(), _goContent.get(), _showList.size(),
                   [this](ResItem& cell, size_t i) { cell.SetData(_showList[i], false); });
}

}  // namespace wendle
