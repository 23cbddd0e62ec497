/*
 * Keeps the activity configs the server sends and answers from them which activities are open,
 * announced or in their display tail, and how long they last. `ReqActivityConfig` asks for the
 * configs, `OnActivityCallback` takes the reply, `InitConfigFromServer` replaces the whole table,
 * and an event then tells the listeners. The look-ups hand out pointers into that table, so these
 * must not be kept across a reply. The battle events feed a small record of the last battle's mode
 * and outcome. Other modules come in through `ActivityGate`, which passes port calls on to the
 * managers.
 */
#include "activities/ActivityMgr.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityFundMgr.h"
#include "activities/ActivitySignMgr.h"
#include "activities/ActLinkGiftMgr.h"
#include "activities/ArenaGlobalMgr.h"
#include "activities/ArenaMgr.h"
#include "activities/BasePassMgr.h"
#include "activities/MonthlyMgr.h"
#include "activities/NewYearMgr.h"
#include "activities/SSPvPMgr.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/JCManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The server's sum and product of minutes are 32-bit: they wrap rather than widen.
int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// 35791394 minutes still fit, as 2147483640 seconds; one minute more makes 2147483700, which wraps
// to -2147483596.
int32_t MinutesAsSeconds(int32_t minutes) { return Wrap32(static_cast<int64_t>(minutes) * 60); }

/// Seconds from `now` to the end of the display tail, in the server's 32-bit arithmetic.
int32_t RemainingSeconds(const JCActivityData& c, int64_t now) {
    // Example: start 1000, duration 10 and tail 5 minutes, now 1300 gives 1000 + 900 - 1300 = 600.
    // The final difference is wrapped as well, so 2147483648 seconds left come out negative and
    // `IsActivityOpen` takes the activity as over.
    return Wrap32(c.startTime + MinutesAsSeconds(Wrap32(int64_t{c.durationTime} + c.delayEndTime)) - now);
}

/// The first config whose (function type, server type) is the tab's pair; null for a tab the
/// table does not hold.
template <class Tab>
const JCActivityData* FirstOfTab(const std::map<Tab, std::pair<int32_t, int32_t>>& tabs, Tab tab,
                                 const std::vector<const JCActivityData*>& configs, const char* what) {
    // A tab missing from the map is a programming error and is logged; a known tab without a
    // config from the server is ordinary and gives null silently.
    const auto pair = tabs.find(tab);
    if (pair == tabs.end()) {
        DebugLogger::LogError(std::string("no ") + what + " tab " + std::to_string(static_cast<int32_t>(tab)));
        return nullptr;
    }
    for (const JCActivityData* c : configs) {
        if (c->FunctionType() == pair->second.first && c->ActivityType() == pair->second.second) {
            return c;
        }
    }
    return nullptr;
}

// Turns the manager's config pointers into ids, times and small structs, so users of the port hold
// nothing that the next config reply would invalidate. It has no state and asks for the instance
// on each call.
class ActivityGate final : public ActivityMgrPort {
public:
    void Clear() override { ActivityMgr::Instance()->Clear(); }
    void SetLastBattleVictory(bool value) override { ActivityMgr::Instance()->SetLastBattleVictory(value); }
    bool IsActivityTypeOpen(int32_t activityType) override {
        return ActivityMgr::Instance()->IsActivityTypeOpen(activityType);
    }
    std::vector<int64_t> GetConfigsFromType(int32_t activityType) override {
        std::vector<int64_t> ids;
        for (const JCActivityData* c : ActivityMgr::Instance()->GetConfigsFromType(activityType)) {
            ids.push_back(c->id);
        }
        return ids;
    }
    std::optional<int64_t> GetStartTimeFromType(int32_t activityType) override {
        const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(activityType);
        // An empty optional keeps "no such config" apart from a start time of 0.
        return c ? std::optional<int64_t>(c->startTime) : std::nullopt;
    }
    std::optional<int64_t> GetEndTimeFromType(int32_t activityType) override {
        const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(activityType);
        return c ? std::optional<int64_t>(c->EndTime()) : std::nullopt;
    }
    bool IsPreShowTime(int64_t id) override { return ActivityMgr::Instance()->IsPreShowTime(id); }
    std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t activityType, int32_t serverType) override {
        const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromServerType(activityType, serverType);
        return c ? std::optional<ServerTypeConfig>(ServerTypeConfig{c->id, c->startTime}) : std::nullopt;
    }
    bool IsActivityOpen(int64_t id) override { return ActivityMgr::Instance()->IsActivityOpen(id); }
    int64_t GetEndTime(int64_t id) override { return ActivityMgr::Instance()->GetEndTime(id); }
    void ReqActivityConfig(bool showCenter) override { ActivityMgr::Instance()->ReqActivityConfig(showCenter); }
    bool AwaitsActivityConfig() override { return !ActivityMgr::Instance()->ConfigReplied(); }
    int32_t CheckHaveActive(const std::vector<int32_t>& activityTypes, bool checkAll) override {
        // `CheckHaveActive` erases the types it has ticked off, so it gets a copy and the caller's
        // list stays whole.
        std::vector<int32_t> types = activityTypes;
        return ActivityMgr::Instance()->CheckHaveActive(types, checkAll);
    }
    std::optional<ReturnTiming> GetReturnConfig(int32_t tab) override {
        ActivityMgr* mgr = ActivityMgr::Instance();
        const JCActivityData* c = mgr->GetReturnConfig(static_cast<EActivityReturningType>(tab));
        // A config that exists but is not open is reported like a missing one.
        if (!c || !mgr->IsActivityOpen(c->id)) {
            return std::nullopt;
        }
        return ReturnTiming{c->startTime, c->durationTime, c->delayEndTime};
    }
    void Dispatch(int32_t activityType) override { ActivityEventManager::Instance()->Dispatch(activityType); }
    bool CanShowQuibFace() override { return ActivityMgr::Instance()->CanShowQuibFace(); }
    int32_t CountReturnSignable() override { return ActivitySignMgr::Instance()->CountReturnSignable(); }
    bool IsShowTimeOfType(int32_t activityType) override {
        ActivityMgr* mgr = ActivityMgr::Instance();
        // Only the first config of the type is asked; a second one of the same type in its tail
        // does not count.
        const JCActivityData* c = mgr->GetConfigFromType(activityType);
        return c && mgr->IsShowTime(c->id);
    }
    int32_t UpdateOldPassRedDot() override { return BasePassMgr::Instance()->UpdateOldPassRedDot() ? 1 : 0; }
    void BasePassInitByLogin() override { BasePassMgr::Instance()->InitByLogin(); }
    void CheckNewYearDot() override { NewYearMgr::Instance()->CheckNewYearDot(); }
};

}  // namespace

void ActivityMgr::InstallPort() { ActivityMgrPort::Install(std::make_shared<ActivityGate>()); }

ActivityMgr::~ActivityMgr() { CEventManager::UnregEventHandler(this); }

void ActivityMgr::Initialize() {
    // Each tab maps to the function type and server type that `FirstOfTab` looks for. Both are
    // needed: Tab2 and Tab4 share server type 20100 and differ only in function type, 1 against 2.
    _festivalFunction = {{EActivityFestival::Tab0, {1, 20110}}, {EActivityFestival::Tab1, {9, 1}},
                         {EActivityFestival::Tab2, {1, 20100}}, {EActivityFestival::Tab3, {10, 1}},
                         {EActivityFestival::Tab4, {2, 20100}}, {EActivityFestival::Shop, {2, 20150}}};
    _returnFunction = {{EActivityReturningType::BuffAdd, {9, 20401}},
                       {EActivityReturningType::DailySign, {13, 20402}},
                       {EActivityReturningType::DailyTask, {1, 20403}},
                       {EActivityReturningType::DiscountShop, {2, 20404}},
                       {EActivityReturningType::Pass, {14, 20405}}};
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnSettlementEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnSettlementEvent& e) { OnSettlement(e.result); });
    CEventManager::RegEventHandler<CEvent::ExitBattleFromSelf>(
        this, [this](const EventSender&, const CEvent::ExitBattleFromSelf&) { OnExitBattleFromSelf(); });
    // The fund manager's start asks `IsActivityTypeOpen` from inside this call. As long as no
    // configs have arrived it finds nothing open and builds no entry.
    InitOtherActivityMgr();
    _InitConfig();
    InitEvent();
}

void ActivityMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void ActivityMgr::InitOtherActivityMgr() {
    ActivityFundMgr::Instance()->InitWithActivityMgr();
    ArenaGlobalMgr::Instance()->InitActivity();
    ArenaMgr::Instance()->InitActivity();
    SSPvPMgr::Instance()->InitActivity();
    MonthlyMgr::Instance()->InitActivity();
    ActLinkGiftMgr::Instance()->InitActivity();
}

void ActivityMgr::_InitConfig() {
    // Loaded once and then kept. `GetLocalData` calls this again, so a table that was not there at
    // start-up is asked for on the next look-up.
    if (!_locConfig) {
        _locConfig = JCManager::Instance()->GetConfig<JCActivity>();
    }
}

// ---- battle bookkeeping ----

namespace {

int32_t CurrentBattleMode() {
    const auto battles = BattleMgrPort::Current();
    // Mode 0 stands for both no battle port and a port without a mode.
    return battles ? battles->BattleMode().value_or(0) : 0;
}

}  // namespace

void ActivityMgr::OnSettlement(const std::shared_ptr<CJsonBattleResult>& result) {
    // Taken before the null test, so a settlement without a result still records its mode along
    // with the defeat.
    _lastBattleGroupType = CurrentBattleMode();
    if (!result) {
        _lastBattleVictory = false;
        return;
    }
    _lastBattleVictory = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(result->winner);
    // The defender's dead units and dead heroes count alike: 3 units and 1 hero give 4. A null
    // result leaves the former cost in place.
    CampaignMgr::Instance()->LastDefenseCost =
        static_cast<int32_t>(result->defenserDeadUnits.size() + result->defenserDeadHeroes.size());
}

void ActivityMgr::OnExitBattleFromSelf() {
    _lastBattleGroupType = CurrentBattleMode();
    // Leaving a battle counts as not won, whatever the previous settlement said.
    _lastBattleVictory = false;
}

// ---- the config store ----

void ActivityMgr::ReqActivityConfig(bool openDialog) {
    // Kept in the manager and not in the request, so the event fired for a reply carries the flag
    // of the latest call.
    _openDialog = openDialog;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqGetActivityConfig>();
    // The manager is process-wide and outlives its requests but not a reset: ask for it again.
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            // A reply arriving after a reset finds no instance and is dropped. Capturing `this` in
            // the lambda instead would leave a dangling pointer here.
            if (ActivityMgr::HasInstance()) {
                ActivityMgr::Instance()->OnActivityCallback(reply);
            }
        },
        false, true, false);
}

void ActivityMgr::OnActivityCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnActivityCallback Callback.");
    // A failed or timed-out request is an answer too: whoever waits for the configs goes on without them.
    configReplied_ = true;
    // No message, no response and a non-zero code are treated alike: the table keeps its former
    // configs and the failure event goes out.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        DebugLogger::Log("OnActivity Callback. Failed");
        CEventManager::FireEvent(EventSender(this), CEvent::ActiveCenterFail(_openDialog));
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetActivityConfig>();
    // A successful code without data changes nothing in the table and fires neither event.
    if (!rsp || !rsp->data) {
        return;
    }
    if (rsp->data->configs) {
        DebugLogger::Log("rsp.data.configs != null");
        // The event follows the filling of the table, so its listeners already read the new
        // configs.
        if (InitConfigFromServer(*rsp->data->configs)) {
            CEventManager::FireEvent(EventSender(this), CEvent::ActiveCenter(_openDialog));
        }
    }
    DebugLogger::Log("OnActivity Callback. Success");
}

bool ActivityMgr::InitConfigFromServer(const std::vector<JCActivityData>& configs) {
    // The reply replaces the table rather than adding to it, so activities the server no longer
    // lists vanish. Every config pointer handed out before is invalid from here on.
    _serverActivity.clear();
    for (const JCActivityData& c : configs) {
        // Ids 5, 7, 5, 9 stop at the second 5: the table keeps 5 and 7, the 9 is missing, and the
        // false result holds back the `ActiveCenter` event.
        if (_serverActivity.Find(c.id)) {
            DebugLogger::LogError("activity config " + std::to_string(c.id) +
                                  " comes twice in one reply; the later configs are left out");
            return false;
        }
        _serverActivity.InsertOrAssign(c.id, c);
    }
    return true;
}

JCActivityData* ActivityMgr::Find(int64_t id) { return _serverActivity.Find(id); }

const JCActivityData* ActivityMgr::GetConfigFromId(int64_t id) const { return _serverActivity.Find(id); }

// Several configs may share a type; this gives the first in the table's order, whether it is open
// or not. Use `IsActivityTypeOpen` to ask about all of them.
const JCActivityData* ActivityMgr::GetConfigFromType(int32_t type) {
    for (auto& [id, c] : _serverActivity) {
        if (c.ActivityID() == type) {
            return &c;
        }
    }
    return nullptr;
}

std::vector<const JCActivityData*> ActivityMgr::GetConfigsFromType(int32_t type) {
    std::vector<const JCActivityData*> out;
    for (auto& [id, c] : _serverActivity) {
        if (c.ActivityID() == type) {
            out.push_back(&c);
        }
    }
    return out;
}

const JCActivityData* ActivityMgr::GetConfigFromServerType(int32_t iType, int32_t type) {
    for (auto& [id, c] : _serverActivity) {
        // Mind the parameters: `iType` is compared with the server type, `type` with the activity
        // type, and a `type` of 0 accepts any.
        if (c.ActivityType() == iType && (type == 0 || c.ActivityID() == type)) {
            return &c;
        }
    }
    return nullptr;
}

const JCActivityData* ActivityMgr::GetFestivalConfig(EActivityFestival tab) {
    return FirstOfTab(_festivalFunction, tab, GetFestivalConfigs(), "festival");
}

const JCActivityData* ActivityMgr::GetReturnConfig(EActivityReturningType tab) {
    return FirstOfTab(_returnFunction, tab, GetReturnConfigs(), "returning-player");
}

const JCActivityDataLoc* ActivityMgr::GetLocalData(int32_t activityId) {
    _InitConfig();
    // Null both when the local table is not loaded and when it has no such row.
    return _locConfig ? _locConfig->activity.Find(activityId) : nullptr;
}

// ---- time windows ----

bool ActivityMgr::ConditionHolds(int32_t kind, const std::vector<int32_t>& args) {
    const auto arg = [&](size_t i, int32_t fallback) -> int32_t { return i < args.size() ? args[i] : fallback; };
    // Kind 1 asks for a player level, held in args[1]: with 12 there, level 12 passes and 11 does
    // not. Missing arguments are logged and fail the condition, which keeps the activity closed.
    if (kind == 1) {
        if (args.size() < 2) {
            DebugLogger::LogError("an activity's level condition has no level");
            return false;
        }
        return SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv() >= args[1];
    }
    // Kind 2 asks for a building's level: args[1] picks the building and args[2] is the least
    // level.
    if (kind == 2) {
        if (args.size() < 3) {
            DebugLogger::LogError("an activity's building condition has no level");
            return false;
        }
        const BuildingMgr::BuildingPtr building = BuildingMgr::Instance()->GetBuildingData(arg(1, 1));
        // A building the player does not have counts as level 1, so a required level of 1 passes
        // without it and 2 does not.
        return (building ? building->Level() : 1) >= args[2];
    }
    // Any other kind sets no condition, so a kind this client does not know leaves the activity
    // available.
    return true;
}

bool ActivityMgr::IsActivityOpen(int64_t id) {
    const JCActivityData* c = Find(id);
    if (!c || !ConditionHolds(c->ConditionType(), c->conditionArgs)) {
        return false;
    }
    // Time type 0 means no time window: once the condition holds, the start and duration are not
    // looked at.
    if (c->timeType == 0) {
        return true;
    }
    const int64_t now = Utility::GetServerTime();
    // The display tail belongs to the open time. With start 1000, duration 10 and tail 5 minutes
    // the end is 1900: open at 1899 with 1 second left, closed at 1900. The second test is needed
    // because at 999 there are 901 seconds left although the activity has not begun.
    return RemainingSeconds(*c, now) >= 1 && now >= c->startTime;
}

// Goes on past a closed config, so a type is open as soon as one of its configs is.
bool ActivityMgr::IsActivityTypeOpen(int32_t type) {
    for (auto& [id, c] : _serverActivity) {
        if (c.ActivityID() == type && IsActivityOpen(id)) {
            return true;
        }
    }
    return false;
}

bool ActivityMgr::IsActivityOpenLocal(int32_t id) {
    const JCActivityDataLoc* row = GetLocalData(id);
    // Only the condition is tested for a local row; no time window plays a part.
    return row && ConditionHolds(row->ConditionType(), row->conditionArgs);
}

bool ActivityMgr::IsPreShowTime(int64_t id) {
    const JCActivityData* c = Find(id);
    if (!c) {
        DebugLogger::LogError("config is null");
        return false;
    }
    const int64_t now = Utility::GetServerTime();
    // Both ends are excluded: a start of 10000 with 5 minutes of notice gives 9701 to 9999, and at
    // 10000 `IsActivityOpen` takes over. The player's level and buildings are not tested here.
    return c->startTime - MinutesAsSeconds(c->delayStartTime) < now && now < c->startTime;
}

bool ActivityMgr::IsShowTime(int64_t id) const {
    const JCActivityData* c = GetConfigFromId(id);
    if (!c || c->delayEndTime == 0) {
        return false;
    }
    const int64_t now = Utility::GetServerTime();
    const int64_t end = c->startTime + MinutesAsSeconds(c->durationTime);
    // True only inside the tail, both ends excluded: start 1000, duration 10 and tail 5 minutes
    // give 1601 to 1899. `IsActivityOpen` covers these seconds too, so ask this method to tell the
    // tail from the run itself.
    return end < now && now < end + MinutesAsSeconds(c->delayEndTime);
}

// Gives the seconds left, tail included, and not a point in time: 600 at time 1300 for start 1000,
// duration 10 and tail 5 minutes. 0 means not open, and `kNoEnd` an activity without a time
// window.
int64_t ActivityMgr::GetEndTime(int64_t id) {
    if (!IsActivityOpen(id)) {
        return 0;
    }
    // Cannot be null, since `IsActivityOpen` has just found this id.
    const JCActivityData* c = Find(id);
    if (c->timeType == 0) {
        return kNoEnd;
    }
    return RemainingSeconds(*c, Utility::GetServerTime());
}

// With `checkAll` false, gives the type of the first open config among `types`. With it true,
// gives 1 once every type has been ticked off. Otherwise the answer is -1, also for an empty list
// or a type that has no config.
int32_t ActivityMgr::CheckHaveActive(std::vector<int32_t>& types, bool checkAll) {
    for (auto& [id, c] : _serverActivity) {
        const auto kind = std::find(types.begin(), types.end(), c.ActivityID());
        if (kind == types.end()) {
            continue;
        }
        const bool open = IsActivityOpen(id);
        if (!checkAll) {
            if (open) {
                return *kind;
            }
            continue;
        }
        if (!open) {
            // When all are wanted, the first closed config of a type still in the list settles the
            // answer, even if another config of that type is open.
            return -1;
        }
        // A type ticked off leaves the caller's list, so its further configs are skipped. For {3,
        // 4}, an open 3 leaves {4} and an open 4 then empties it, which gives 1.
        types.erase(kind);
        if (types.empty()) {
            return 1;
        }
    }
    return -1;
}

bool ActivityMgr::CheckDeployGuide(int32_t acType) {
    const JCActivityData* c = GetConfigFromType(acType);
    if (!c) {
        return false;
    }
    // The deploy time is stored under the config's server type, not under the activity type passed
    // in.
    const int64_t deploy = SelfPlayerInfo::Instance()->GetPlayerInfo().GetDeployTime(c->ActivityType());
    if (deploy == 0) {
        return true;
    }
    const int64_t end =
        c->startTime + int64_t{MinutesAsSeconds(c->durationTime)} + int64_t{MinutesAsSeconds(c->delayEndTime)};
    // A deployment from outside the present run, tail included, does not count, so the guide is
    // due again. With start 1000 and end 1900, deploy times 950 and 1901 give true, 1000 and 1900
    // give false.
    return deploy < c->startTime || deploy > end;
}

}  // namespace wendle
