// The cross-server ore-war ranking: the request when shown, the rows on each rank reply and the timer text.
#include "battle/ui/modes/UIOresWarRankDialog.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/UIOresRankRewardItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr const char* kRow = "UIOresRankRewardItem";  ///< the reward row template

[[maybe_unused]] const bool kRegistered = [] {
    UIOresWarRankDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

/// The rank manager behind its port; null while another service fills it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

/// A row the dialog makes up: no alliance, server 0, no points.
std::shared_ptr<CJsonUnionBase> MadeUpRow() { return std::make_shared<CJsonUnionBase>(); }

}  // namespace

// The ranking's widgets, each named once: the title, the time to the period's end, the player's points, the list and
// its hidden row template, and the two ways out.
const BindTable<UIOresWarRankDialog>& UIOresWarRankDialog::Bindings() {
    static const BindTable<UIOresWarRankDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIOresWarRankDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Text("txtPoint", &U::_txtPoint),
            Bind::Widget(eng::WidgetRow{"svfScrollView", K::Registered, "ScrollViewFiller"}, &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIOresRankRewardItem"}, &U::_rankRewardItem),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward row template saved hidden.
const LayoutHintTable& UIOresWarRankDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row = HiddenHint(kRow);
        return LayoutHintTable{std::move(row)};
    }();
    return hints;
}

void UIOresWarRankDialog::RegisterClass() {
    RegisterBoundWithHints<UIOresWarRankDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOresWarRankDialog::Awake() {
    CGameUI::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    SetText(_txtTitle.get(), Localization::GetText("pk_t6"));
    SetShown(_txtTitle.get(), true);
}

void UIOresWarRankDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) { InitUI(); });
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(static_cast<ERankType>(kRankType), nullptr, false);
    }
    if (const JCActivityData* activity =
            ActivityMgr::Instance()->GetConfigFromType(OresWarMgr::kStraddleMiningWarfare)) {
        const int64_t end =
            activity->startTime + int64_t{activity->durationTime} * 60 + int64_t{activity->delayEndTime} * 60;
        // The end comes from the server's activity table: held to the text's 32-bit range instead of wrapping.
        const int64_t left = std::clamp<int64_t>(end - Utility::GetServerTime(), INT32_MIN, INT32_MAX);
        SetText(_txtTimer.get(), Localization::GetText("pk_t4", Utility::ToDHM(static_cast<int32_t>(left))));
    }
}

void UIOresWarRankDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    rows_.clear();
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(nullptr);
        svf->RefreshItems(false);
    }
}

void UIOresWarRankDialog::InitUI() {
    RankMgr* ranks = Ranks();
    if (!ranks) {
        return;
    }
    SetText(_txtPoint.get(), Localization::GetText("mine_myscore", ranks->OresWarPoint()));
    const RankMgr::UnionList& alliances = ranks->OresWarUnionData();
    std::vector<std::shared_ptr<CJsonUnionBase>> rows;
    for (size_t i = 0; i < static_cast<size_t>(UIOresRankRewardItem::kRankedRows); ++i) {
        rows.push_back(i < alliances.size() && alliances[i] ? alliances[i] : MadeUpRow());
    }
    for (size_t i = 0; i < RankRewardMgr::Instance()->GetLastReward(OresWarMgr::kStraddleMiningWarfare).size(); ++i) {
        rows.push_back(MadeUpRow());
    }
    rows_ = std::move(rows);
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetTemplate(_rankRewardItem.get());
        svf->SetItemsParams(ScrollItemList(rows_));
        svf->RefreshItems(false);
    }
}

}  // namespace wendle
