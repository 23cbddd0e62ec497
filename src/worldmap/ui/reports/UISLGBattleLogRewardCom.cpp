// The report's reward items and the claim button, greyed and hidden once claimed.
#include "worldmap/ui/reports/UISLGBattleLogRewardCom.h"

#include <any>
#include <cstddef>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogRewardCom>("UISLGBattleLogRewardCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogRewardCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goItem = link->Get("goPropItem");
    _goContent = RectOf(link->Get("goContent"));
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _grayGraphics = link->Get<GrayGraphics>("btnAction");
    link->AddClickEvent("btnAction", [this] { OnClickGet(); });
    widget_show::SetShown(_goItem.get(), false);
}

void UISLGBattleLogRewardCom::OnShow() {
    _rewardData = Arg<SlgReportRewardData>(args, 0);
    const auto* tab = args.size() > 1 ? std::any_cast<std::shared_ptr<SlgBattleLogData>>(&args[1]) : nullptr;
    _tabData = tab ? *tab : nullptr;
    widget_show::SetText(_txtTitle.get(), Localization::GetText("nationalday_act_text_39"));
    InitProp();
    SetBtnState();
}

void UISLGBattleLogRewardCom::InitProp() {
    static const std::vector<JCItemData> kNone;
    const std::vector<JCItemData>& rewards = _rewardData ? _rewardData->Rewards() : kNone;
    _listItem.Fill(_goItem.get(), _goContent.get(), rewards.size(), [&rewards](UIPropItem& cell, size_t i) {
        JCItemData item = rewards[i];
        item.ResetQuality();
        cell.Show(item);
        cell.SetDescEnable(true);
    });
}

void UISLGBattleLogRewardCom::SetBtnState() {
    const bool claimed = _tabData && _tabData->IsGotReward();
    if (GrayGraphics* button = _grayGraphics.get()) {
        button->SetGray(claimed);
        widget_show::SetShown(button, !claimed);
    }
}

void UISLGBattleLogRewardCom::OnClickGet() {
    if (!_tabData || _tabData->IsGotReward()) {
        return;
    }
    SlgBattleLogMgr::Instance()->ReqGetRewardLog(_tabData->UUID());
}

}  // namespace wendle
