// The revenge war screen: the stage, the opponent's line-up, the rankings of the three modes, the fight, the quick
// clear and the countdown to the activity's end.
#include "battle/ui/modes/UIRevengeWarDialog.h"

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/MonthlyMgr.h"
#include "app/ports/RankMgrPort.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows the stage of the mode held by BattlePlayerMgr, with its rewards, the opponent's units, a
// ranking and a countdown. On enable it settles the mode, copies the stage and activity rows and
// asks for the opponent's data; the reply fills the widgets and starts the countdown routine.
// Filling also requests the played mode's ranking along the same path as a tab press, and the
// result arrives as a rank event. BattlePlayerMgr keeps two modes apart: RevengeType is the one
// fought, RevengeTypeRank the one listed.
[[maybe_unused]] const bool kRegistered = [] {
    UIRevengeWarDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kRevengeX = 20006;  // `EBattleGroupType.BattleGroupRevengeX`
constexpr int32_t kRevengeV = 20007;  // `EBattleGroupType.BattleGroupRevengeV`
constexpr int32_t kRevengeZ = 20008;  // `EBattleGroupType.BattleGroupRevengeZ`
// Rank types are numbered apart from the modes above: 20006 pairs with 7, 20007 with 8 and 20008
// with 9. RefreshContent follows this pairing when it requests a ranking and OnRankSuccess when
// one arrives, so both switches must agree.
constexpr int32_t kRankX = 7;         // `ERankType.RANK_TYPE_BATTLE_X`
constexpr int32_t kRankV = 8;         // `ERankType.RANK_TYPE_BATTLE_V`
constexpr int32_t kRankZ = 9;         // `ERankType.RANK_TYPE_BATTLE_Z`
constexpr int32_t kTypeItem = 1;      // `EType.TYPE_ITEM`
constexpr int32_t kTypeUnit = 3;      // `EType.TYPE_UNIT`

// Null when the port is empty or holds something other than a RankMgr; RequestRank checks for that
// before it marks a request as out.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

// The dialog's widgets, each named once: the allowed unit groups, the labels, the countdown, the title and the revenge
// count, the reward and unit rows, the revenge and quick-clear buttons, the three difficulty tabs, the loading mark
// and the ways out, then what it shares with the base defence.
const BindTable<UIRevengeWarDialog>& UIRevengeWarDialog::Bindings() {
    // Local to the function because kRegistered reaches it during static initialization; a
    // namespace-scope table defined below kRegistered would not be constructed yet.
    static const BindTable<UIRevengeWarDialog> table = [] {
        using U = UIRevengeWarDialog;
        BindTable<U> rows{
            Bind::Text("txtTip", &U::_txtTip),
            Bind::Text("txtLabel1", &U::_txtLabel1),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtRevenge", &U::_txtRevenge),
            Bind::Object(PveLadderWidgets::kRewards, &U::_goSortReward),
            Bind::Object(PveLadderWidgets::kUnits, &U::_goUnitContent),
            Bind::Button("btnRevenge", &U::_btnRevenge, &U::OnClickRevenge),
            Bind::Button("btnQuickClean", &U::_btnQuickClean, &U::OnCLickQuickClean),
            Bind::Button("btnV", &U::_btnV, &U::OnClickBtnV),
            Bind::Button("btnX", &U::_btnX, &U::OnClickBtnX),
            Bind::Button("btnZ", &U::_btnZ, &U::OnClickBtnZ),
            Bind::Image("imgLoading", &U::_imgLoading),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
        PveLadderWidgets::Declare(rows);
        return rows;
    }();
    return table;
}

void UIRevengeWarDialog::RegisterClass() {
    static const LayoutHintTable hints = PveLadderWidgets::LayoutHints();
    RegisterBoundWithHints<UIRevengeWarDialog, CGameUI>(kResKey, true, Bindings(), hints);
}

void UIRevengeWarDialog::Awake() {
    SingleInstanceUI::Awake();
    SetShown(_txtTitle, true);
    // These two icons are the templates that InitReward and InitUnit copy, so they stay hidden and
    // only their copies are seen.
    SetShown(_rewardIcon.get(), false);
    SetShown(_unitIcon.get(), false);
    SetShown(_imgLoading.get(), false);
    _tabList = {_btnV, _btnX, _btnZ};
    for (int32_t func : {10006, 10007, 10008}) {
        RedDotMgr::Instance()->ClickRedDot(func);
    }
}

void UIRevengeWarDialog::OnUIEnable() {
    SingleInstanceUI::OnUIEnable();
    BattlePlayerMgr* battles = BattlePlayerMgr::Instance();
    if (uicontext) {
        if (const auto* text = std::any_cast<std::string>(&uicontext->customContex)) {
            int32_t mode = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), mode);
            if (ec == std::errc() && end == text->data() + text->size()) {
                // The whole text has to be a number: "20007" selects that mode, while "20007x"
                // stops before the end and is only logged. Without a usable context the manager
                // keeps the mode it had.
                battles->SetRevengeType(mode);
            } else {
                eng::Logger::Write(eng::LogType::Warning, "UIRevengeWarDialog: a mode that is no number is ignored");
            }
        }
    }
    // Sound form: a rank request whose reply never came would leave the tabs dead for good; each showing starts
    // with none out.
    OnReqSign(false);
    // The handlers go in before the player request, because its reply leads to RefreshContent,
    // which sends a rank request answered through these events.
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    RegEventHandler<CEvent::RankFail>([this](const EventSender&, const CEvent::RankFail& e) { OnRankFail(e.code); });
    if (!InitConfig()) {
        Close();
        return;
    }
    // The reply may come after the dialog is gone or hidden. The Ref covers the first case and
    // IsShow the second, so no icons are made and no countdown is started for a screen nobody
    // sees.
    eng::Ref<UIRevengeWarDialog> self(this);
    PlayerManager::Instance()->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_UNITS_HEROES, _pveConfig->player_id,
        [self](const std::shared_ptr<CJsonPlayer>& p) {
            if (UIRevengeWarDialog* d = self.get(); d && d->IsShow()) {
                d->ShowContent(p);
            }
        },
        true);
}

// Undoes what a showing set up: event handlers, routines and icon copies. The timer handle is
// reset too, so the next ShowContent does not try to stop a routine from an earlier showing.
void UIRevengeWarDialog::OnUIDisable() {
    SingleInstanceUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
    timer_ = {};
    Clear();
}

// Looks up both rows by the played mode and copies them. A missing row empties its optional, so
// nothing from an earlier showing survives, and the result is true only when both were found.
bool UIRevengeWarDialog::InitConfig() {
    const int32_t mode = BattlePlayerMgr::Instance()->RevengeType();
    const PVEStageData* stage = BattlePlayerMgr::Instance()->GetPVEStageConfigNow(mode);
    const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromType(mode);
    _pveConfig = stage ? std::optional<PVEStageData>(*stage) : std::nullopt;
    _config = row ? std::optional<JCActivityData>(*row) : std::nullopt;
    return _pveConfig && _config;
}

// The start is in seconds and the duration in minutes, so a duration of 1440 adds 86400. The
// product is formed in 64 bits so that a long duration cannot overflow.
int64_t UIRevengeWarDialog::ActivityEnd() const {
    return _config ? _config->startTime + int64_t{_config->durationTime} * 60 : 0;
}

void UIRevengeWarDialog::ShowContent(const std::shared_ptr<CJsonPlayer>& pInfo) {
    (void)pInfo;  // the view is read from the player manager's cache
    RefreshContent();
    // Stops a countdown that may still be running, so that a second call does not leave two
    // routines writing the timer and closing the dialog.
    StopRoutine(timer_);
    timer_ = StartRoutine(OnTimer());
}

// Clears first because InitReward and InitUnit append to their lists; without that a second
// refresh would double the icons. The mode then picks the tab to request and the title key. An
// unknown mode requests no ranking and leaves the title as it was.
void UIRevengeWarDialog::RefreshContent() {
    Clear();
    InitUI();
    const int32_t mode = BattlePlayerMgr::Instance()->RevengeType();
    const char* title = nullptr;
    switch (mode) {
        case kRevengeX:
            OnClickBtnX();
            title = "world_boss2";
            break;
        case kRevengeZ:
            OnClickBtnZ();
            title = "world_boss3";
            break;
        case kRevengeV:
            OnClickBtnV();
            title = "world_boss";
            break;
        default:
            return;
    }
    SetText(_txtTitle, Localization::GetText(title, BattlePlayerMgr::Instance()->GetPVELevelTitle(mode)));
}

void UIRevengeWarDialog::InitReward() {
    if (!_pveConfig) {
        return;
    }
    for (const JCItemData& item : _pveConfig->rewards) {
        UICommonRewardIcon::AddCopy(_rewardIcon.get(), _goSortReward.get(), item, true, _rewardList);
    }
}

void UIRevengeWarDialog::InitUnit() {
    if (!_pveConfig) {
        return;
    }
    // Reads the view from the opponent's cached player data, which the request in OnUIEnable asks
    // for under the same id and data type.
    PlayerInfo* opponent = PlayerManager::Instance()->GetPlayerInfo(_pveConfig->player_id);
    const std::shared_ptr<CJsonPlayer> view =
        opponent ? opponent->GetPlayerTypeData(EPlayerDataType::PLAYER_DATA_UNITS_HEROES) : nullptr;
    if (!view) {
        return;  // no view cached: no unit icons
    }
    // Units and heroes are tallied together by type: two units of type 5 and one hero of type 9
    // give 5 -> 2 and 9 -> 1, hence two icons.
    std::map<int32_t, int32_t> counts;  // type id -> count, ascending
    for (const auto& [id, unit] : view->units) {
        (void)id;
        if (unit) {
            ++counts[unit->type];
        }
    }
    for (const auto& [id, hero] : view->hero) {
        (void)id;
        if (hero) {
            ++counts[hero->hero_type];
        }
    }
    for (const auto& [type, count] : unitKinds_.First(counts)) {
        JCItemData item;
        item.id = type;
        item.number = count;
        // The merged tally no longer tells which list a type came from, so the icon's kind is
        // worked out again from the id.
        item.type = Util::IsUnit(type) ? kTypeUnit : kTypeItem;
        UICommonRewardIcon::AddCopy(_unitIcon.get(), _goUnitContent.get(), item, false, _unitList);
    }
}

void UIRevengeWarDialog::InitUI() {
    InitReward();
    InitUnit();
    const BattlePlayerMgr& battles = *BattlePlayerMgr::Instance();
    const int32_t mode = battles.RevengeType();
    SetText(_txtLabel1, Localization::GetText("defense_title_17") + battles.GetPVELevel(mode));
    // Written here as well as in OnTimer, so the label is already filled before the routine's
    // first pass.
    SetText(_txtTimer, Localization::GetText("defense_title_10") + " " +
                           Utility::ToDayHourMin(UIArenaDialogBase::SecondsUntil(ActivityEnd())));
    // A mode already passed keeps its button visible but disabled, with the finished caption in
    // place of the revenge one.
    const bool passed = battles.CheckRevengePass(mode);
    if (eng::Button* b = _btnRevenge.get()) {
        b->SetInteractable(!passed);
    }
    SetText(_txtRevenge, Localization::GetText(passed ? "finish_all_label" : "btn_revenge"));
    if (!_pveConfig) {
        return;
    }
    std::string tip = Localization::GetText("group_limit");
    // Joins the group names with commas: limits 1 and 3 give the texts of group_name_1 and
    // group_name_3 with one comma between. With no limits the label is hidden, since the prefix
    // alone would say nothing.
    for (size_t i = 0; i < _pveConfig->limit.size(); ++i) {
        tip += (i ? "," : "") + Localization::GetText("group_name_" + std::to_string(_pveConfig->limit[i]));
    }
    SetText(_txtTip, std::move(tip));
    SetShown(_txtTip, !_pveConfig->limit.empty());
}

void UIRevengeWarDialog::Clear() {
    UICommonRewardIcon::DestroyCopies(_rewardList);
    UICommonRewardIcon::DestroyCopies(_unitList);
}

// The flag and the loading mark change only together here, so the mark always tells whether tab
// presses are being ignored.
void UIRevengeWarDialog::OnReqSign(bool requesting) {
    _requesting = requesting;
    SetShown(_imgLoading.get(), requesting);
}

// Lets one request out at a time; a press while one is pending is dropped, not queued. The flag is
// raised before the call so that a callback run inside it can still lower it. A reply that carries
// a Rsp leaves the flag to the rank events.
void UIRevengeWarDialog::RequestRank(int32_t rankType) {
    if (_requesting) {
        return;
    }
    RankMgr* ranks = Ranks();
    if (!ranks) {
        return;
    }
    OnReqSign(true);
    eng::Ref<UIRevengeWarDialog> self(this);
    ranks->_ReqRankData(
        static_cast<ERankType>(rankType),
        [self](const std::shared_ptr<CSTcpMsg>& reply) {
            // Sound form: a request given up without a reply fires no rank event; it frees the tabs here.
            if (UIRevengeWarDialog* d = self.get(); d && (!reply || !reply->Rsp)) {
                d->OnReqSign(false);
            }
        },
        false);
}

// A press only asks for data. The listed mode and the tab states change in OnRankSuccess, so after
// a failure the previous ranking and its tab stay as they were.
void UIRevengeWarDialog::OnClickBtnV() { RequestRank(kRankV); }
void UIRevengeWarDialog::OnClickBtnX() { RequestRank(kRankX); }
void UIRevengeWarDialog::OnClickBtnZ() { RequestRank(kRankZ); }

// The listed mode is set before OnShow because each row reads RevengeTypeRank for its stage count
// while it is filled; in the other order rows would show the previous mode's count. Other rank
// types lower the flag and change nothing else.
void UIRevengeWarDialog::OnRankSuccess(int32_t rankType) {
    OnReqSign(false);
    BattlePlayerMgr* battles = BattlePlayerMgr::Instance();
    switch (rankType) {
        case kRankZ:
            battles->SetRevengeTypeRank(kRevengeZ);
            OnShow(kRankZ, _btnZ.get());
            break;
        case kRankV:
            battles->SetRevengeTypeRank(kRevengeV);
            OnShow(kRankV, _btnV.get());
            break;
        case kRankX:
            battles->SetRevengeTypeRank(kRevengeX);
            OnShow(kRankX, _btnX.get());
            break;
        default:
            break;
    }
}

// Disables the tab whose ranking is shown, so it cannot be requested again, and enables the
// others.
void UIRevengeWarDialog::OnShow(int32_t rankType, eng::Button* selected) {
    for (const eng::Ref<eng::Button>& tab : _tabList) {
        if (eng::Button* b = tab.get()) {
            b->SetInteractable(b != selected);
        }
    }
    PveLadderWidgets::ShowRanking(_svfScrollView.get(), _warItem.get(), rankType, _itemList);
}

void UIRevengeWarDialog::OnRankFail(int32_t code) {
    OnReqSign(false);
    // Code 0 carries no network error to look up, so a general failure text is shown for it.
    if (code != 0) {
        UIPopupTips::ShowNetErrorCode(code);
    } else {
        UIPopupTips::ShowLocalized("link_to_deviece_req_fail");
    }
}

void UIRevengeWarDialog::OnClickRevenge() {
    // With no usable units of the player's own, the press ends in a message and no battle is
    // requested.
    if (SelfPlayerInfo::Instance()->PlayerInfoCache().GetBattleUInitsCountRevenge() == 0) {
        UIPopupMessage::Show(Localization::GetText("no_available_units_to_attack"), EMessageTipsStyle::ERROR);
        return;
    }
    BattleMgr::Instance()->ReqEnterBattle(0, static_cast<EBattleGroupType>(BattlePlayerMgr::Instance()->RevengeType()),
                                          false, "", 0, 0);
}

void UIRevengeWarDialog::OnCLickQuickClean() {
    BattlePlayerMgr* battles = BattlePlayerMgr::Instance();
    const int32_t mode = battles->RevengeType();
    // Passes the level before the current one, so a player now at level 5 is checked with 4. A
    // refusal ends here and nothing is sent.
    if (!PveLadderWidgets::QuickCleanAllowed("UIRevengeWarDialog", mode, battles->GetPVELevelNow(mode) - 1)) {
        return;
    }
    eng::Ref<UIRevengeWarDialog> self(this);
    battles->ReqSweepPve(mode, [self](const std::shared_ptr<CSTcpMsg>&) {
        if (UIRevengeWarDialog* d = self.get(); d && d->IsShow()) {
            d->OnRspSweepPve();
        }
    });
}

// The full refresh also requests the played mode's ranking again, so a player browsing another tab
// is brought back to it. The countdown is not restarted.
void UIRevengeWarDialog::OnRspSweepPve() { RefreshContent(); }

// Checks the time before each write, so an activity already over closes the dialog on the first
// pass and no zero or negative time is shown. Otherwise it runs once a second until OnUIDisable
// stops it.
eng::Routine UIRevengeWarDialog::OnTimer() {
    while (true) {
        const int32_t left = UIArenaDialogBase::SecondsUntil(ActivityEnd());
        if (left <= 0) {
            CloseAbsolute();
            co_return;
        }
        SetText(_txtTimer, Localization::GetText("defense_title_10") + " " + Utility::ToDayHourMin(left));
        co_await eng::WaitSeconds{1};
    }
}

}  // namespace wendle
