// The activity test panel's buttons, the requests they send and the replies that open their dialogs.
#include "activities/ui/daily/UIActivityTempDialog.h"

#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/OresWarMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/RankMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

/// The buttons that only open a dialog, by its registered name (`wait`: with the waiting indicator while it loads).
struct Opener {
    // The n of "btn{n}". The numbers absent from the table (1, 7, 8, 15, 16 and 17) need a request
    // and are handled by the switch in OnClickButton.
    int32_t button;
    const char* dialog;
    bool wait;
};
constexpr Opener kOpeners[] = {
    {2, "UIActivationCodeDialog", false},    {3, "UIMonthlyPassDialog", false}, {4, "UIDailySaleDialog", false},
    {5, "UIFirstPayDialog", true},           {6, "UILimitStoreDialog", false},  {9, "UIHeroAltarDialog", false},
    {10, "UILevelRewardDialog", false},      {11, "UIVIPDailyDialog", false},   {12, "UICycleSaleDialog", false},
    {13, "UINewbieProtectionDialog", false}, {14, "UIPayEventDialog", false},
};

void Open(const char* name, bool wait = false) {
    // Without a current UI manager the call does nothing.
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(std::string_view(name), nullptr, wait);
    }
}

// Null when no rank port is set or when it holds something other than a RankMgr, so callers must
// check the result.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

std::vector<eng::WidgetRow> UIActivityTempDialog::Widgets() {
    std::vector<std::string> names;
    // These names must match the ones Awake wires, "btn1" to "btn17" and "btnClose"; both loops
    // run to kButtons, so a changed count reaches both.
    for (int32_t n = 1; n <= kButtons; ++n) {
        names.push_back("btn" + std::to_string(n));
    }
    names.emplace_back("btnClose");
    return eng::WidgetTable(names);
}

void UIActivityTempDialog::RegisterClass() {
    DialogRegistry::Register<UIActivityTempDialog, CGameUI>(kResKey, true, Widgets());
}

void UIActivityTempDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    // Without a UILink no button is wired, the close button included.
    if (!link) {
        return;
    }
    for (int32_t n = 1; n <= kButtons; ++n) {
        // The number is captured by value, so each handler keeps its own n after the loop has
        // moved on.
        link->AddClickEvent("btn" + std::to_string(n), [this, n] { OnClickButton(n); });
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
}

void UIActivityTempDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // This reply answers the request sent by OnClickLimitLottery; when the lottery is already
    // loaded, the button opens the same dialog directly.
    RegEventHandler<CEvent::LimitLotterySuccess>(
        [](const EventSender&, const CEvent::LimitLotterySuccess&) { Open("UILimitLotteryHeroDialog"); });
    RegEventHandler<CEvent::GetBattlePlayerSuccess>(
        [this](const EventSender&, const CEvent::GetBattlePlayerSuccess& e) { OnBattlePlayerSuccess(e.battleType); });
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    RegEventHandler<CEvent::MineMapDataSuccess>(
        [](const EventSender&, const CEvent::MineMapDataSuccess&) { Open("UIOresWarDialog"); });
    // The pay event's reply is subscribed to and answered with nothing, as the panel always did.
    RegEventHandler<CEvent::PayEventSuccess>([](const EventSender&, const CEvent::PayEventSuccess&) {});
    // Buttons 1, 7 and 15 look up their activity in ActivityMgr and do nothing while it has no row
    // for it.
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

void UIActivityTempDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    // One call drops the five handlers registered in OnUIEnable, some of which capture this panel,
    // so replies arriving while it is hidden open nothing from here.
    CEventManager::UnregEventHandler(this);
}

void UIActivityTempDialog::OnClickButton(int32_t n) {
    // The table is searched first, so a number listed there never reaches the switch below.
    for (const Opener& o : kOpeners) {
        if (o.button == n) {
            Open(o.dialog, o.wait);
            return;
        }
    }
    switch (n) {
        case 1:
            OnClickLimitLottery();
            break;
        case 7:
            // The arena opens after two replies: the battle list arrives with type 20002,
            // OnBattlePlayerSuccess asks for rank type 5, and OnRankSuccess opens "UIArenaDialog"
            // when that rank arrives. Button 15 takes the same path with 20003 and 6.
            ReqBattleList(kArena);
            break;
        case 8:
            OnClickRevenge();
            break;
        case 15:
            ReqBattleList(kArenaGlobal);
            break;
        case 16:
            // This dialog opens at once, ahead of its list. The reply's type, 20004, matches
            // neither branch of OnBattlePlayerSuccess, so nothing more is opened for it.
            Open("UIDefenseDialog");
            BattlePlayerMgr::Instance()->ReqBattlePlayerList(kDefense);
            break;
        case 17:
            // Only the request is sent here; the MineMapDataSuccess handler opens
            // "UIOresWarDialog".
            OresWarMgr::Instance()->ReqMineMapData(0, kDefense);
            break;
        default:
            break;
    }
}

void UIActivityTempDialog::OnClickLimitLottery() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    if (lottery.LimitSuccess()) {
        Open("UILimitLotteryHeroDialog");
        return;
    }
    if (const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kLimitLottery)) {
        lottery.ReqGetLotteryConfig(config->ActivityType());
    }
}

void UIActivityTempDialog::ReqBattleList(int32_t activityType) {
    // The request goes out only if the activity has a configuration; otherwise the click has no
    // effect.
    if (const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(activityType)) {
        BattlePlayerMgr::Instance()->ReqBattlePlayerList(config->ActivityType());
    }
}

void UIActivityTempDialog::OnClickRevenge() {
    const PVEStageData* stage = BattlePlayerMgr::Instance()->GetPVEStageConfigNow(kRevenge);
    // With no current revenge stage there is no player to ask for.
    if (!stage) {
        return;
    }
    PlayerManager::Instance()->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_UNITS_HEROES, stage->player_id,
        [](const std::shared_ptr<CJsonPlayer>& player) {
            // The dialog opens only if the player's data came. The callback captures nothing of
            // the panel, so it still works if the panel has been closed meanwhile.
            if (player) {
                Open("UIRevengeWarDialog");
            }
        },
        true);
}

void UIActivityTempDialog::OnBattlePlayerSuccess(int32_t battleType) {
    RankMgr* ranks = Ranks();
    if (!ranks) {
        return;
    }
    // Translates a battle type into the rank type to refresh: 20002 gives 5 and 20003 gives 6.
    // Other types are ignored.
    if (battleType == kArena) {
        ranks->_CheckUpdate(static_cast<ERankType>(kArenaRank));
    } else if (battleType == kArenaGlobal) {
        ranks->_CheckUpdate(static_cast<ERankType>(kArenaGlobalRank));
    }
}

void UIActivityTempDialog::OnRankSuccess(int32_t rankType) {
    // Rank replies of other types, asked for by other screens, open nothing.
    if (rankType == kArenaRank) {
        Open("UIArenaDialog");
    } else if (rankType == kArenaGlobalRank) {
        Open("UIArenaGlobalDialog");
    }
}

}  // namespace wendle
