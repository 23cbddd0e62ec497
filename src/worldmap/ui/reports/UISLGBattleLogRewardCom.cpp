// The report's reward items and the claim button, greyed and hidden once claimed.
#include "worldmap/ui/reports/UISLGBattleLogRewardCom.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

// Shows a report's rewards as item cells, with a claim button that follows the report's state.
// OnShow takes the reward record and the report from args, fills the cells and then sets the
// button. A click only sends the claim request; nothing here marks the report as claimed. The
// button changes when Refresh reads the state again from the SlgBattleLogData that this block
// shares with its owner.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogRewardCom>("UISLGBattleLogRewardCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the cells' parent, the title, the cell template and the claim button.
const BindTable<UISLGBattleLogRewardCom>& UISLGBattleLogRewardCom::Bindings() {
    static const BindTable<UISLGBattleLogRewardCom> table = [] {
        using K = eng::WidgetKind;
        using U = UISLGBattleLogRewardCom;
        return BindTable<U>{Bind::Object("goContent", &U::_goContent), Bind::Text("txtTitle", &U::_txtTitle),
                            Bind::Widget(eng::WidgetRow{"goPropItem", K::Registered, "UIPropItem"}, &U::_goItem),
                            Bind::Widget(eng::WidgetRow{"btnAction", K::Btn, ""}, &U::_grayGraphics, &U::OnClickGet)};
    }();
    return table;
}

// How the widgets are laid out: the cell template saved hidden, and the claim button, which greys out once claimed.
const LayoutHintTable& UISLGBattleLogRewardCom::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint("goPropItem"), GreyHint("btnAction")};
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogRewardCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogRewardCom"});
}

void UISLGBattleLogRewardCom::OnBound() { widget_show::SetShown(_goItem.get(), false); }

void UISLGBattleLogRewardCom::OnShow() {
    _rewardData = Arg<SlgReportRewardData>(args, 0);
    // The argument must have been stored as exactly this shared_ptr type, since any_cast does not
    // convert; a raw pointer or a pointer to const would give null here and leave the block
    // without a report.
    const auto* tab = args.size() > 1 ? std::any_cast<std::shared_ptr<SlgBattleLogData>>(&args[1]) : nullptr;
    _tabData = tab ? *tab : nullptr;
    widget_show::SetText(_txtTitle.get(), Localization::GetText("nationalday_act_text_39"));
    InitProp();
    SetBtnState();
}

void UISLGBattleLogRewardCom::InitProp() {
    // Stands in for the list of a missing record, so that Fill is asked for zero cells and no cell
    // of an earlier report stays in use.
    static const std::vector<JCItemData> kNone;
    const std::vector<JCItemData>& rewards = _rewardData ? _rewardData->Rewards() : kNone;
    _listItem.Fill(_goItem.get(), _goContent.get(), rewards.size(), [&rewards](UIPropItem& cell, size_t i) {
        // Works on a copy because ResetQuality changes the item, while the record's own list is
        // only borrowed through a const reference.
        JCItemData item = rewards[i];
        item.ResetQuality();
        cell.Show(item);
        cell.SetDescEnable(true);
    });
}

void UISLGBattleLogRewardCom::SetBtnState() {
    // Without a report the button counts as unclaimed, so it is visible and not grey, but
    // OnClickGet ignores its clicks.
    const bool claimed = _tabData && _tabData->IsGotReward();
    if (GrayGraphics* button = _grayGraphics.get()) {
        // Both grey and visibility are set in either direction, because a recycled block may go
        // from a claimed report to an unclaimed one.
        button->SetGray(claimed);
        widget_show::SetShown(button, !claimed);
    }
}

void UISLGBattleLogRewardCom::OnClickGet() {
    // The claim is tested again at the click, as the report may have changed since SetBtnState
    // last ran.
    if (!_tabData || _tabData->IsGotReward()) {
        return;
    }
    SlgBattleLogMgr::Instance()->ReqGetRewardLog(_tabData->UUID());
}

}  // namespace wendle
