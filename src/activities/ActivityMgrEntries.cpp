// The activity manager's entry actions: what each activity id opens or asks for first, the events
// that finish an entry, and the return to the last battle's mode.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/OresWarMgr.h"
#include "activities/PayEventMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/RankMgrPort.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UICommonTextDialog.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using Entry = void (ActivityMgr::*)();

// Pairs an activity id with the member function that enters it. InitEvent and EntryIds both walk
// the same table, so a new row is registered and listed without touching either.
struct EntryRow {
    int64_t id;
    Entry action;
};

// The registration order; the relay calls an id's actions in the order they were added.
constexpr EntryRow kEntries[] = {
    {10002, &ActivityMgr::OnLimitHero},       {1001, &ActivityMgr::OnLevelReward},
    {1003, &ActivityMgr::OnMonthlyPass},      {1002, &ActivityMgr::OnVIPDaily},
    {1005, &ActivityMgr::OnDailySale},        {1004, &ActivityMgr::OnCycleSale},
    {10001, &ActivityMgr::OnPayEvent1},       {10004, &ActivityMgr::OnPayEvent2},
    {10008, &ActivityMgr::OnPayEvent3},       {10009, &ActivityMgr::OnPayEvent4},
    {20111, &ActivityMgr::OnPayEvent5},       {10010, &ActivityMgr::OnLimitStore},
    {1006, &ActivityMgr::OnNewbieProtection}, {1008, &ActivityMgr::OnCDKCode},
    {10005, &ActivityMgr::OnFirstPay},        {10006, &ActivityMgr::OnSixPay},
    {20002, &ActivityMgr::OnArena},           {20003, &ActivityMgr::OnArenaGlobal},
    {20006, &ActivityMgr::OnRevengeWarX},     {20007, &ActivityMgr::OnRevengeWarV},
    {20008, &ActivityMgr::OnRevengeWarZ},     {20005, &ActivityMgr::OnDefense},
    {20004, &ActivityMgr::OnOresWar},         {20010, &ActivityMgr::OnOresWarGlobal},
    {20009, &ActivityMgr::OnSVSPVP},          {2004, &ActivityMgr::OnFund},
    {1011, &ActivityMgr::OnPassLogin},        {3305, &ActivityMgr::OnDailySign},
    {20040, &ActivityMgr::OnNewYearSign},     {20042, &ActivityMgr::OnNewYearDraw},
    {20041, &ActivityMgr::OnNewYearFight},    {20301, &ActivityMgr::OnNewYearCollect},
    {20305, &ActivityMgr::OnNewYearBandit},   {20308, &ActivityMgr::OnNewYearBackBuff},
    {20303, &ActivityMgr::OnTimeCommander},   {20304, &ActivityMgr::OnNian},
};

// These values are used in both directions: ArenaEntry casts them to ERankType for the request,
// and OnRankSuccess compares them with the type in the reply. They must agree with both.
constexpr int32_t kRankArena = 5;        // `RANK_TYPE_BATTLE_ZONE_ARENA`
constexpr int32_t kRankArenaGlobal = 6;  // `RANK_TYPE_BATTLE_ARENA`

// Does nothing when no dialogs port is installed, so the entries can call it without a check of
// their own.
void Open(std::string_view name, const DialogContext* context = nullptr, bool needwait = false) {
    if (const auto dialogs = DialogsPort::Current()) {
        dialogs->OpenUI(name, context, needwait);
    }
}

// Null when no port is installed or when the port is some other class than RankMgr; ArenaEntry
// handles that case.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void JumpFunc(int32_t funcId) {
    if (const auto functions = FunctionMgrPort::Current()) {
        functions->JumpFunc(funcId, {});
    }
}

}  // namespace

std::vector<int64_t> ActivityMgr::EntryIds() {
    std::vector<int64_t> ids;
    for (const EntryRow& row : kEntries) {
        ids.push_back(row.id);
    }
    return ids;
}

// Makes two kinds of registration. Relay actions look the manager up when they run, while the
// event handlers below are registered with `this` as owner, which is what lets them be dropped
// with the manager. AddEvent adds to what an id already has, so a second call would run each entry
// twice.
void ActivityMgr::InitEvent() {
    ActivityEventManager* relay = ActivityEventManager::Instance();
    for (const EntryRow& row : kEntries) {
        // The manager lives for the process, but a reset of it makes a new one: reach it afresh.
        relay->AddEvent(row.id, [action = row.action] {
            if (ActivityMgr::HasInstance()) {
                (ActivityMgr::Instance()->*action)();
            }
        });
    }
    CEventManager::RegEventHandler<CEvent::LimitLotterySuccess>(
        this, [](const EventSender&, const CEvent::LimitLotterySuccess&) { Open("UIHeroRecruitDialog"); });
    // ArenaEntry opens no arena screen itself; this handler does, choosing it by the battle type
    // in the event. Any other type opens nothing.
    CEventManager::RegEventHandler<CEvent::GetBattlePlayerSuccess>(
        this, [](const EventSender&, const CEvent::GetBattlePlayerSuccess& e) {
            if (e.battleType == 20003) {
                Open("UIArenaGlobalDialog");
            } else if (e.battleType == 20002) {
                Open("UIArenaDialog");
            }
        });
    // OnOresWar and OnOresWarGlobal only request the mine map, so the mine screen is opened from
    // here.
    CEventManager::RegEventHandler<CEvent::MineSuccessOpenDialog>(
        this, [](const EventSender&, const CEvent::MineSuccessOpenDialog&) { Open("UIOresWarDialog"); });
    // Captures `this`, unlike the relay actions, and so depends on the subscription ending before
    // the manager does. The configs are asked for again at each change of day, with no dialog
    // wanted.
    CEventManager::RegEventHandler<CEvent::CrossDaysEvent>(
        this, [this](const EventSender&, const CEvent::CrossDaysEvent&) { ReqActivityConfig(false); });
}

// Modes such as 20002 or 20041 share their number with an entry id and reuse that entry's action,
// with its own window and guide checks. Modes 9, 50 to 53, 20022 and 20044 have no row in the
// table and are handled directly.
void ActivityMgr::CheckLastBattleMode() {
    switch (_lastBattleGroupType) {
        case 9:
            Open("UINewHeroBattle");
            break;
        case 50:
        case 51:
        case 52:
        case 53:
            // The campaign screen comes first and the victory window after it, on a win only. This
            // is the one branch that reads the victory flag.
            JumpFunc(CampaignMgr::Instance()->GetCurCampaignFuncID());
            if (_lastBattleVictory) {
                Open("UIWarVictoryOver");
            }
            break;
        case 20002:
            OnArena();
            break;
        case 20003:
            OnArenaGlobal();
            break;
        case 20004:
            OnOresWar();
            break;
        case 20010:
            OnOresWarGlobal();
            break;
        case 20006:
            OnRevengeWarX();
            break;
        case 20007:
            OnRevengeWarV();
            break;
        case 20008:
            OnRevengeWarZ();
            break;
        case 20022:
            JumpFunc(10043);
            break;
        case 20041:
            OnNewYearFight();
            break;
        case 20044:
            JumpFunc(10076);
            break;
        default:
            break;
    }
    // Cleared for unlisted modes too, so a second call does nothing until a mode is set again. It
    // comes last, so an entry run above still finds the old mode; the victory flag is left as it
    // is.
    _lastBattleGroupType = 0;
}

// ---- the entry actions ----

void ActivityMgr::OnLimitHero() {
    DebugLogger::Log("OnLimitHero");
    // Until the hero altar guide is over the player gets a tip instead of the screen, and the
    // clicking type stays unchanged.
    if (!GuideMgr::Instance()->IsHeroAltarGuideOver()) {
        if (const auto dialogs = DialogsPort::Current()) {
            dialogs->ShowTips(Localization::GetText("gacha_text_19"));
        }
        return;
    }
    // Set before the screen opens, as the dialog is given no context that would tell it which
    // lottery was clicked. An open activity of kind 3100 selects CHOICE, otherwise LIMIT.
    LotteryMgr::Instance()->SetClickingType(IsActivityTypeOpen(3100) ? LotteryMgr::ELotteryClicking::CHOICE
                                                                     : LotteryMgr::ELotteryClicking::LIMIT);
    Open("UIHeroRecruitDialog");
}

void ActivityMgr::OnLevelReward() {
    DebugLogger::Log("OnLevelReward");
    Open("UILevelRewardDialog");
}

void ActivityMgr::OnMonthlyPass() {
    DebugLogger::Log("OnMonthlyPass");
    Open("UIMonthlyPassDialog");
}

void ActivityMgr::OnVIPDaily() {
    DebugLogger::Log("OnVIPDaily");
    Open("UIVIPDailyDialog");
}

void ActivityMgr::OnDailySale() {
    DebugLogger::Log("OnDailySale");
    Open("UIDailySaleDialog");
}

void ActivityMgr::OnCycleSale() {
    DebugLogger::Log("OnCycleSale");
    Open("UICycleSaleDialog");
}

// `type` is the client kind and is stored in PayEventMgr first; the request then carries the
// config's own activity type, which is a different number. With no config of that kind the stored
// pay type still changes, but nothing is requested. No screen is opened from here.
void ActivityMgr::PayEventEntry(const char* log, int32_t type) {
    DebugLogger::Log(log);
    PayEventMgr* pay = PayEventMgr::Instance();
    pay->SetPayType(type);
    if (const JCActivityData* config = GetConfigFromType(type)) {
        pay->ReqGetQuestConfig(config->ActivityType());
    }
}

void ActivityMgr::OnPayEvent1() { PayEventEntry("OnPayEvent1", PayEventMgr::kPayEvent1); }
void ActivityMgr::OnPayEvent2() { PayEventEntry("OnPayEvent2", PayEventMgr::kPayEvent2); }
void ActivityMgr::OnPayEvent3() { PayEventEntry("OnPayEvent3", PayEventMgr::kPayEvent3); }
void ActivityMgr::OnPayEvent4() { PayEventEntry("OnPayEvent4", PayEventMgr::kPayEvent4); }
void ActivityMgr::OnPayEvent5() { PayEventEntry("OnPayEvent5", PayEventMgr::kPayEvent5); }

void ActivityMgr::OnLimitStore() {
    DebugLogger::Log("OnLimitStore");
    Open("UILimitStoreDialog");
}

void ActivityMgr::OnNewbieProtection() {
    DebugLogger::Log("OnNewbieProtection");
    Open("UINewbieProtectionDialog");
}

void ActivityMgr::OnCDKCode() {
    DebugLogger::Log("OnCDKCode");
    Open("UIActivationCodeDialog");
}

void ActivityMgr::OnFirstPay() {
    DebugLogger::Log("OnFirstPay");
    Open("UIFirstPayDialog", nullptr, true);
}

void ActivityMgr::OnSixPay() {
    DebugLogger::Log("OnSixPay");
    Open("UISixPayDialog");
}

// Shared by both arenas. The time window decides the path: in the display tail the ranking is
// requested and OnRankSuccess opens it; otherwise the list of opponents is requested and the
// GetBattlePlayerSuccess handler opens the arena.
void ActivityMgr::ArenaEntry(const char* log, int32_t kind, int32_t rankType, int32_t funcId) {
    DebugLogger::Log(log);
    const JCActivityData* config = GetConfigFromType(kind);
    RankMgr* ranks = Ranks();
    if (ranks) {
        // Set ahead of the config check, so the ranking type follows the arena last entered even
        // when that arena has no config.
        ranks->ArenaRankType(static_cast<ERankType>(rankType));
    }
    if (!config) {
        return;
    }
    // Reached only with a config, so entering an arena the server has not configured leaves its
    // red dot alone.
    RedDotMgr::Instance()->ClickRedDot(funcId);
    if (IsShowTime(config->id)) {
        if (ranks) {
            ranks->_ReqRankData(
                static_cast<ERankType>(rankType),
                [](const std::shared_ptr<CSTcpMsg>& reply) {
                    if (ActivityMgr::HasInstance()) {
                        ActivityMgr::Instance()->OnRankSuccess(reply);
                    }
                },
                false);
        }
        // Returns even when there was no RankMgr to ask: in the display tail opponents are never
        // requested.
        return;
    }
    BattlePlayerMgr::Instance()->ReqBattlePlayerList(config->ActivityType());
}

// For this arena, kind 20002 finds the config, rank type 5 goes into the ranking request and
// function 10012 names the red dot to clear. The three must be kept in step, as OnRankSuccess maps
// 5 back to 20002.
void ActivityMgr::OnArena() { ArenaEntry("OnArena.", 20002, kRankArena, 10012); }

void ActivityMgr::OnArenaGlobal() { ArenaEntry("OnArenaGlobal.", 20003, kRankArenaGlobal, 10013); }

// The reply does not say which entry asked for it, so the kind is derived from its ranking type: 5
// gives 20002, 6 gives 20003, and any other type is ignored.
void ActivityMgr::OnRankSuccess(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspRank>();
    if (!rsp || !rsp->data) {
        return;
    }
    int32_t kind = 0;
    if (rsp->data->type == kRankArena) {
        kind = 20002;
    } else if (rsp->data->type == kRankArenaGlobal) {
        kind = 20003;
    } else {
        return;
    }
    const JCActivityData* config = GetConfigFromType(kind);
    // Looked up and tested again because time passes between request and reply: the tail may have
    // ended or the store been refilled, and the ranking should not open then.
    if (config && IsShowTime(config->id)) {
        Open("UIArenaRankDialog");
    }
}

// The revenge type is stored before the stage lookup, so it changes even when no stage is found.
// The dialog waits for the units and heroes of the stage's player and opens from the reply
// callback, not from here.
void ActivityMgr::RevengeEntry(const char* log, int32_t type) {
    DebugLogger::Log(log);
    BattlePlayerMgr* battles = BattlePlayerMgr::Instance();
    battles->SetRevengeType(type);
    const PVEStageData* stage = battles->GetPVEStageConfigNow(type);
    if (!stage) {
        DebugLogger::LogError("pveConfig is null.");
        return;
    }
    PlayerManager::Instance()->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_UNITS_HEROES, stage->player_id,
        [](const std::shared_ptr<CJsonPlayer>&) { Open("UIRevengeWarDialog"); }, true);
}

void ActivityMgr::OnRevengeWarX() { RevengeEntry("OnRevengeWarX.", 20006); }
void ActivityMgr::OnRevengeWarV() { RevengeEntry("OnRevengeWarV.", 20007); }
void ActivityMgr::OnRevengeWarZ() { RevengeEntry("OnRevengeWarZ.", 20008); }

void ActivityMgr::OnDefense() {
    DebugLogger::Log("OnDefense.");
    Open("UIDefenseDialog");
}

void ActivityMgr::OnOresWar() {
    OresWarMgr* ores = OresWarMgr::Instance();
    // One OresWarMgr serves both mine wars and the map request takes no argument, so the group
    // type has to be set before it. Left out, the request would run under whichever war was
    // entered last.
    ores->SetGroupType(OresWarMgr::kMiningWarfare);
    ores->ReqMineMapDataOpen();
}

// The group type switches even without a config, while the rest needs one. In the display tail the
// ranking screen opens at once, with no ranking request first as in ArenaEntry; otherwise the map
// is requested as in OnOresWar.
void ActivityMgr::OnOresWarGlobal() {
    const JCActivityData* config = GetConfigFromType(OresWarMgr::kStraddleMiningWarfare);
    OresWarMgr* ores = OresWarMgr::Instance();
    ores->SetGroupType(OresWarMgr::kStraddleMiningWarfare);
    if (!config) {
        return;
    }
    if (IsShowTime(config->id)) {
        Open("UIOresWarRankDialog");
        return;
    }
    ores->ReqMineMapDataOpen();
}

void ActivityMgr::OnSVSPVP() { Open("UActivitySSPVP"); }

void ActivityMgr::OnFund() {
    DialogContext context;
    // Spelled as int32_t because a std::any is read back only by its exact type; a plain long or
    // an enum here would make a matching any_cast fail. The value equals this entry's id in the
    // table.
    context.customContex = int32_t{2004};
    Open("UIActivityFund", &context);
}

// This entry and the single-line ones after it look at neither config nor time window, so whoever
// triggers the id decides whether the activity may be entered.
void ActivityMgr::OnPassLogin() { Open("UIBPDialog"); }
void ActivityMgr::OnDailySign() { Open("UIDailySignDialog"); }
void ActivityMgr::OnNewYearSign() { Open("UINewYearSign"); }
void ActivityMgr::OnNewYearDraw() { Open("UINewYearDraw"); }
void ActivityMgr::OnNewYearFight() { Open("UINewYearFight"); }
void ActivityMgr::OnNewYearCollect() { Open("UICollectSymbol", nullptr, true); }

void ActivityMgr::OnNewYearBandit() {
    // The bandit screen needs a union. A player without one is asked first, and only Button1 leads
    // on to the alliance screen; any other answer closes the matter.
    if (SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        Open("UIBanditDialog");
        return;
    }
    const auto dialogs = DialogsPort::Current();
    if (!dialogs) {
        return;
    }
    dialogs->Open1(Localization::GetText("tip"), Localization::GetText("oreswar_no_union"),
                   Localization::GetText("btn_open"), [](int32_t button) {
                       if (button == DialogsPort::Button1) {
                           Open("UIAlliance", nullptr, true);
                       }
                   });
}

void ActivityMgr::OnNewYearBackBuff() {
    DialogContext context;
    // The std::any holds the dialog data itself, not a shared pointer to it as in the purchase
    // dialog of the arena code. Changing one form to the other breaks the reader's any_cast.
    context.customContex = CommonTextDialogData(Localization::GetText("activity_title_desc_3340"),
                                                Localization::GetText("newyear_text_20308"));
    Open("UICommonTextDialog", &context, true);
}

void ActivityMgr::OnTimeCommander() { Open("UITimedCommanderStoreDialog"); }
void ActivityMgr::OnNian() { Open("UINianMainDialog"); }

}  // namespace wendle
