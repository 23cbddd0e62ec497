// Win or defeat and both sides' cards.
#include "worldmap/ui/reports/UISLGBattleLogOverviewCom.h"

#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Shows the outcome banner and the two sides' cards of a battle report. The binding table supplies
// both the layout rows and the links to the widgets; once these are bound, both cards are bound
// too, and each showing then passes them their side's figures.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogOverviewCom>("UISLGBattleLogOverviewCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the win and defeat banners and the two sides' cards with their own rows.
const BindTable<UISLGBattleLogOverviewCom>& UISLGBattleLogOverviewCom::Bindings() {
    static const BindTable<UISLGBattleLogOverviewCom> table = [] {
        using U = UISLGBattleLogOverviewCom;
        // The two cards bring rows of their own, so their tables are appended under "goSelf" and
        // "goTarget"; the same names link the card members.
        BindTable<U> t{Bind::Object("goWin", &U::_goWin), Bind::Object("goFail", &U::_goFail)};
        Append(t, Bind::PartRows(UISLGBattleLogOverviewItem::Widgets("goSelf"), "goSelf", &U::_comSelf));
        Append(t, Bind::PartRows(UISLGBattleLogOverviewItem::Widgets("goTarget"), "goTarget", &U::_comTarget));
        return t;
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogOverviewCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogOverviewCom"});
}

void UISLGBattleLogOverviewCom::OnBound() {
    // The host fills the cards, possibly before they have woken, so their widgets are bound here
    // first. A card that was not found is skipped.
    for (UISLGBattleLogOverviewItem* card : {_comSelf.get(), _comTarget.get()}) {
        if (card) {
            card->InitBase();
        }
    }
}

void UISLGBattleLogOverviewCom::OnShow() {
    // The panel passes the section's record as argument 0 and the whole report as argument 1; just
    // the record is used here. Without it the block keeps its previous content.
    _showData = Arg<SlgReportOverviewData>(args, 0);
    if (!_showData) {
        return;
    }
    // Both banners are set from the same answer, so one shows and the other hides even when the
    // block is reused for another report.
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
