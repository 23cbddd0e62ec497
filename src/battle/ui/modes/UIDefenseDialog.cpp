// The PvE defence screen: the level, its rewards and units, the defence ranking, the fight, the quick clear, the help
// and the countdown to the activity's end.
#include "battle/ui/modes/UIDefenseDialog.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/MonthlyMgr.h"
#include "app/ports/RankMgrPort.h"
#include "base/buildings/BuildingMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/PveLadderWidgets.h"
#include "battle/ui/modes/UIArenaDialogBase.h"
#include "battle/ui/modes/UIRevengeWarItem.h"
#include "battle/world/BattleTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Each enable copies the current level and activity rows into members, draws the icons and texts
// from those copies, requests the ranking and starts a one-second countdown that closes the dialog
// when the activity ends. Rank replies redraw the ranking list, while quick-clear replies go
// through RefreshContent. Disabling undoes all of this: handlers, routines and icon copies go, so
// the next enable starts from empty lists. The widgets come from a binding table that is
// registered while the program loads, before anything can open the dialog.
[[maybe_unused]] const bool kRegistered = [] {
    UIDefenseDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kRedDot = 10009;  // `FuncID.OresDefense`

// The cast gives null both when no port is installed and when the installed one is not a RankMgr,
// so callers have to check the result.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

// Nothing here empties `out`. A caller that draws again must destroy the earlier copies first, as
// InitUnit does itself and Clear does ahead of InitReward.
void PlaceAll(UICommonRewardIcon* tmpl, eng::SceneObject* parent, const std::vector<JCItemData>& items, bool sizeChange,
              std::vector<eng::Ref<UICommonRewardIcon>>& out) {
    for (const JCItemData& item : items) {
        UICommonRewardIcon::AddCopy(tmpl, parent, item, sizeChange, out);
    }
}

// Takes seconds. RefreshContent and the timer both go through it, so the label keeps one form
// whichever of them wrote it last.
std::string Countdown(int32_t left) {
    return Localization::GetText("defense_title_10") + " " + Utility::ToDayHourMin(left);
}

}  // namespace

// The dialog's widgets, each named once: the labels, the countdown, the title and the revenge count, the revenge and
// quick-clear buttons, the reward and unit rows, the ways out and the help, then what it shares with the revenge war.
const BindTable<UIDefenseDialog>& UIDefenseDialog::Bindings() {
    // Built on the first call and kept for the life of the program. Being local to the function,
    // it is ready even though RegisterClass runs during static initialisation.
    static const BindTable<UIDefenseDialog> table = [] {
        using U = UIDefenseDialog;
        BindTable<U> rows{
            Bind::Text("txtLabel1", &U::_txtLabel1),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtRevenge", &U::_txtRevenge),
            Bind::Button("btnRevenge", &U::_btnRevenge, &U::OnClickRevenge),
            Bind::Button("btnQuickClean", &U::_btnQuickClean, &U::OnCLickQuickClean),
            Bind::Object(PveLadderWidgets::kRewards, &U::_goSortReward),
            Bind::Object(PveLadderWidgets::kUnits, &U::_goUnitContent),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
            Bind::OnClick("btnHelp", &U::OnClickHelp),
        };
        // The ranking list, its row template and the two icon templates have no row above; this
        // shared call adds them.
        PveLadderWidgets::Declare(rows);
        return rows;
    }();
    return table;
}

void UIDefenseDialog::RegisterClass() {
    // Static like the binding table, so the hints outlive this call.
    static const LayoutHintTable hints = PveLadderWidgets::LayoutHints();
    RegisterBoundWithHints<UIDefenseDialog, CGameUI>(kResKey, true, Bindings(), hints);
}

void UIDefenseDialog::Awake() {
    SingleInstanceUI::Awake();
    SetText(_txtTitle, Localization::GetText("act_title10"));
    SetShown(_txtTitle, true);
    // Both icons are templates for PlaceAll; they are hidden so that only their copies appear in
    // the rows.
    SetShown(_rewardIcon.get(), false);
    SetShown(_unitIcon.get(), false);
}

void UIDefenseDialog::OnUIEnable() {
    SingleInstanceUI::OnUIEnable();
    // The handler captures `this`, so OnUIDisable has to unregister it; left behind, it would
    // still call into a closed dialog.
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    // InitReward only appends, so the lists must be empty before InitUI fills them.
    Clear();
    InitConfig();
    // Sound form: the activity's entry opens the dialog without checking the row, and the countdown reads it; the
    // dialog closes at once instead.
    if (!_config) {
        eng::Logger::Write(eng::LogType::Error, "UIDefenseDialog: no activity row, the dialog closes");
        CloseAbsolute();
        return;
    }
    InitUI();
    // The answer arrives as RankSuccess, whose handler is already in place. Without a RankMgr the
    // ranking is not requested and the rest of the dialog carries on.
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(static_cast<ERankType>(kRankType), nullptr, false);
    }
    // Stops a countdown still held by the handle, so that two never run side by side.
    StopRoutine(timer_);
    timer_ = StartRoutine(OnTimer());
    RedDotMgr::Instance()->ClickRedDot(kRedDot);
}

void UIDefenseDialog::OnUIDisable() {
    SingleInstanceUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
    // The handle is emptied too, so the next enable does not try to stop a routine that is already
    // gone.
    timer_ = {};
    Clear();
}

void UIDefenseDialog::Clear() {
    UICommonRewardIcon::DestroyCopies(_rewardList);
    UICommonRewardIcon::DestroyCopies(_unitList);
}

// A lookup that finds nothing becomes an empty optional. The two cases differ: no activity row
// makes OnUIEnable close the dialog, while no level row only leaves the rewards and units undrawn.
void UIDefenseDialog::InitConfig() {
    const JCPVEDefenseData* level = BattlePlayerMgr::Instance()->GetPVEDefenseConfigNow(kDefense);
    const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromType(kDefense);
    _pveConfig = level ? std::optional<JCPVEDefenseData>(*level) : std::nullopt;
    _config = row ? std::optional<JCActivityData>(*row) : std::nullopt;
}

int64_t UIDefenseDialog::ActivityEnd() const {
    // The duration is in minutes and the start in seconds. Widening before the multiplication
    // keeps the product out of 32-bit range trouble: a start of 1000000 with a duration of 1440
    // ends at 1000000 + 86400 = 1086400.
    return _config ? _config->startTime + int64_t{_config->durationTime} * 60 : 0;
}

void UIDefenseDialog::InitUI() {
    InitReward();
    RefreshContent();
}

void UIDefenseDialog::InitReward() {
    if (_pveConfig) {
        PlaceAll(_rewardIcon.get(), _goSortReward.get(), _pveConfig->awards, true, _rewardList);
    }
}

void UIDefenseDialog::InitUnit() {
    if (!_pveConfig) {
        return;
    }
    // RefreshContent comes here on every redraw, so the old copies go first or the units would
    // pile up.
    UICommonRewardIcon::DestroyCopies(_unitList);
    PlaceAll(_unitIcon.get(), _goUnitContent.get(), _pveConfig->npc, false, _unitList);
}

void UIDefenseDialog::RefreshContent() {
    InitUnit();
    const BattlePlayerMgr& battles = *BattlePlayerMgr::Instance();
    SetText(_txtLabel1, Localization::GetText("defense_title_17") + battles.GetPVEDefenseLevel(kDefense));
    SetText(_txtTimer, Countdown(UIArenaDialogBase::SecondsUntil(ActivityEnd())));
    const bool passed = battles.CheckDefensePass(kDefense);
    if (eng::Button* b = _btnRevenge.get()) {
        // Written in both directions on each refresh, so a button locked by one draw is released
        // by a later one that finds the ladder not passed.
        b->SetInteractable(!passed);
    }
    if (passed) {
        SetText(_txtRevenge, Localization::GetText("finish_all_label"));
        SetText(_txtTimer, Localization::GetText("defense_title_8"));
    } else {
        SetText(_txtRevenge, Localization::GetText("defense_title_12"));
    }
}

eng::Routine UIDefenseDialog::OnTimer() {
    while (true) {
        // Worked out afresh from the end time on each turn instead of counting down a variable, so
        // late wake-ups do not add up to a drift.
        const int32_t left = UIArenaDialogBase::SecondsUntil(ActivityEnd());
        if (left <= 0) {
            CloseAbsolute();
            co_return;
        }
        SetText(_txtTimer, Countdown(left));
        co_await eng::WaitSeconds{1};
    }
}

void UIDefenseDialog::OnRankSuccess(int32_t rankType) {
    (void)rankType;  // the defence ranking is redrawn from the cache on every rank reply
    // The ranking rows are shared with the revenge war, so the ladder is set in the manager before
    // the rows are filled.
    BattlePlayerMgr::Instance()->SetRevengeTypeRank(kDefense);
    PveLadderWidgets::ShowRanking(_svfScrollView.get(), _warItem.get(), kRankType, _itemList);
}

void UIDefenseDialog::OnClickRevenge() {
    if (BuildingMgr::Instance()->IsBuildingRepairing()) {
        UIPopupTips::ShowLocalized("defense_title_7");
        return;
    }
    // The same number names the activity and the battle group, which is why a plain cast is
    // enough.
    BattleMgr::Instance()->ReqEnterBattle(0, static_cast<EBattleGroupType>(kDefense), true, "", 0, 0);
}

void UIDefenseDialog::OnCLickQuickClean() {
    BattlePlayerMgr* battles = BattlePlayerMgr::Instance();
    // The last argument is one below the current level number: with 8 as the current level, 7 is
    // passed.
    if (!PveLadderWidgets::QuickCleanAllowed("UIDefenseDialog", kDefense, battles->GetPVEDefenseNow(kDefense) - 1)) {
        return;
    }
    // The reply may come after the dialog has closed or been destroyed. The callback therefore
    // holds a Ref instead of `this`, and redraws only if the dialog still exists and is showing.
    eng::Ref<UIDefenseDialog> self(this);
    battles->ReqSweepPve(kDefense, [self](const std::shared_ptr<CSTcpMsg>&) {
        if (UIDefenseDialog* d = self.get(); d && d->IsShow()) {
            d->OnRspSweepPve();
        }
    });
}

void UIDefenseDialog::OnRspSweepPve() { RefreshContent(); }

void UIDefenseDialog::OnClickHelp() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UINoticeDialog",
                    std::make_shared<UIContex>(NoticeDialogData(Localization::GetText("defense_title_13"),
                                                                Localization::GetText("defense_help"))));
    }
}

}  // namespace wendle
