// Win or defeat and both sides' cards.
#include "worldmap/ui/reports/UISLGBattleLogOverviewCom.h"

#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogOverviewCom>("UISLGBattleLogOverviewCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogOverviewCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goWin = link->Get("goWin");
    _goFail = link->Get("goFail");
    _comSelf = link->Get<UISLGBattleLogOverviewItem>("goSelf");
    _comTarget = link->Get<UISLGBattleLogOverviewItem>("goTarget");
    for (UISLGBattleLogOverviewItem* card : {_comSelf.get(), _comTarget.get()}) {
        if (card) {
            card->InitBase();
        }
    }
}

void UISLGBattleLogOverviewCom::OnShow() {
    _showData = Arg<SlgReportOverviewData>(args, 0);
    if (!_showData) {
        return;
    }
    widget_show::SetShown(_goWin.get(), _showData->IsWin());
    widget_show::SetShown(_goFail.get(), !_showData->IsWin());
    if (UISLGBattleLogOverviewItem* card = _comSelf.get()) {
        card->Show(_showData->GetOverview(true));
    }
    if (UISLGBattleLogOverviewItem* card = _comTarget.get()) {
        card->Show(_showData->GetOverview(false));
    }
}

}  // namespace wendle
