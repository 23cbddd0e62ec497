// Season phases from the schedule, the unlocked area and the system-city look-ups.
#include "worldmap/season/SLGHelpMgr.h"

#include <algorithm>

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle {

namespace {

// Works out the season's phases from a schedule of minute offsets counted from the start of the
// season activity, and sends the city and war requests. Phase queries first need an open season
// and schedule group 1, and otherwise give an empty or default answer. GetCurTimeState reads a
// flattened copy of the schedule, while end times, next phases and the unlocked area read the rows
// directly. Replies pass through Send, which lifts the screen lock before results go out as
// callbacks, events or messages. City look-ups return pointers into _systemCfg, so they must not
// outlive that table.
constexpr int32_t kSeasonActivityType = 1;
constexpr int32_t kSeasonServerType = 4000;
constexpr int32_t kScheduleGroup = 1;
// Key of the schedule row that NextState falls back on when none of the wanted phases is still to
// come.
constexpr int32_t kShowRowKey = 4;

constexpr const char* kUnionSlgCity = "union.slgCity";
constexpr const char* kDeclareWar = "union.slgDeclareWar";
constexpr const char* kCancelDeclareWar = "union.slgCancelDeclareWar";
constexpr const char* kDeclareWarUnions = "game.slgDeclareWarUnions";
constexpr const char* kSysCity = "game.slgSysCity";
constexpr const char* kSysCityInfo = "game.slgSysCityInfo";
constexpr const char* kAbandonCity = "union.slgAbandonCity";
constexpr float kLockSeconds = 5;

/// Locks the screen under the command and sends; the reply handler first removes the lock.
void Send(const char* command, std::shared_ptr<CSTcpMsgReq> req,
          std::function<void(const std::shared_ptr<CSTcpMsg>&)> onReply) {
    // Added before sending, since a reply given inside SendMsg would otherwise try to remove a
    // lock that is not there yet.
    UIScreenLock::Add(command, kLockSeconds);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The handler keeps command as a bare pointer, so it must outlive the request; the callers
    // pass string constants.
    GameConnector::SendMsg(
        std::move(msg),
        [command, onReply = std::move(onReply)](const std::shared_ptr<CSTcpMsg>& reply) {
            UIScreenLock::Remove(command);
            onReply(reply);
        },
        /*canRepeat=*/false, /*checkTimeout=*/true, /*autoDiscernError=*/false);
}

/// The reply's code, none for a time-out or a lost connection (nothing to report then).
std::optional<int32_t> CodeOf(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return std::nullopt;
    }
    return msg->Rsp->code;
}

void LogCode(const std::string& pattern, int32_t code) {
    // Puts the code in place of the first "{0}", whose length is the 3 skipped below. "{0}" with
    // code 7 logs "7"; a pattern without the mark is logged whole with the code after it.
    const auto at = pattern.find("{0}");
    DebugLogger::LogError(pattern.substr(0, at) + std::to_string(code) +
                          (at == std::string::npos ? "" : pattern.substr(at + 3)));
}

/// The game flow's view of the season: the running phases by number.
class SeasonGate final : public SlgGatePort {
public:
    std::vector<int32_t> GetCurTimeState() override {
        std::vector<int32_t> out;
        // With no open season the set is empty, and so is the answer.
        for (SLGHelpMgr::SlgState s : SLGHelpMgr::Instance()->GetCurTimeState()) {
            out.push_back(static_cast<int32_t>(s));
        }
        return out;
    }
    void GoSlgMapCity() override { SLGMainMgr::Instance()->GoSlgMapCity(); }
    void CheckHuntingDot() override { SlgEnemyInfoManager::CheckHuntingDot(); }
    void CheckSlgOnRankRedDot() override { SlgOnRankMgr::Instance()->CheckRedDot(); }
};

bool IsOneOf(SLGHelpMgr::SlgState s, std::initializer_list<SLGHelpMgr::SlgState> list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

bool SLGHelpMgr::States::Contains(SlgState s) const { return std::find(begin(), end(), s) != end(); }

bool SLGHelpMgr::States::Add(SlgState s) {
    // A full set stays as it is and reports false, which the caller has to check. Repeats are not
    // filtered: two running rows of the same type take two places.
    if (size_ == kCapacity) {
        return false;
    }
    items_[size_++] = s;
    return true;
}

void SLGHelpMgr::InstallPort() { SlgGatePort::Install(std::make_shared<SeasonGate>()); }

void SLGHelpMgr::Initialize() { FetchTables(); }

void SLGHelpMgr::Uninitialize() {
    _systemCfg.reset();
    _timeCfg.reset();
    // This points into the schedule table released above. Clearing it also makes the next query
    // lay out the phases again.
    phaseGroup_ = nullptr;
    // Callers still waiting are dropped without being called.
    _unionSlgCallbacks.clear();
    _unionSlgWaiting = false;
}

void SLGHelpMgr::FetchTables() {
    FetchSystemTable();
    FetchTimeTable();
}

void SLGHelpMgr::FetchSystemTable() {
    if (!_systemCfg) {
        _systemCfg = JCManager::Instance()->GetConfig<JCSlgSystemCity>();
    }
}

void SLGHelpMgr::FetchTimeTable() {
    if (!_timeCfg) {
        _timeCfg = JCManager::Instance()->GetConfig<JCSlgTime>();
        // A newly fetched table may report a missing group once more.
        _reportedNoGroup = false;
        phaseGroup_ = nullptr;  // a new table may sit where the old one was
    }
}

std::optional<SLGHelpMgr::Season> SLGHelpMgr::OpenSeason() {
    const auto activities = ActivityMgrPort::Current();
    const auto cfg = activities->GetConfigFromServerType(kSeasonActivityType, kSeasonServerType);
    // Having a configuration is not enough, the activity must also be open. Its start time is the
    // zero point for every offset in the schedule.
    if (!cfg || !activities->IsActivityOpen(cfg->id)) {
        return std::nullopt;
    }
    return Season{cfg->id, cfg->startTime};
}

bool SLGHelpMgr::IsSLGOpen() { return OpenSeason().has_value(); }

const eng::OrderedMap<int32_t, JCSlgTimeData>* SLGHelpMgr::Group1() {
    FetchTimeTable();
    const auto* group = _timeCfg ? _timeCfg->slg_time.Find(kScheduleGroup) : nullptr;
    // Phase queries can come often, so the missing group is logged once per loaded table and not
    // on each call.
    if (!group && !_reportedNoGroup) {
        _reportedNoGroup = true;
        DebugLogger::LogError("SLGHelpMgr: the season schedule has no group 1; no phase runs");
    }
    return group;
}

bool SLGHelpMgr::InTimeRange(const std::vector<std::vector<int32_t>>& openTime, int64_t seasonStart, int64_t now,
                             int64_t& end) {
    for (const auto& pair : openTime) {
        if (pair.size() < 2) {
            continue;  // a pair cut short opens no window
        }
        // A pair holds the start in minutes after the season start and the length in minutes. With
        // a season start of 1000, {10, 5} runs from 1600 to 1900; both ends are outside, so 1601
        // to 1899 counts. The cast comes before the multiplication to keep large offsets from
        // overflowing 32 bits.
        const int64_t start = seasonStart + static_cast<int64_t>(pair[0]) * 60;
        const int64_t stop = start + static_cast<int64_t>(pair[1]) * 60;
        if (start < now && now < stop) {
            end = stop;
            return true;
        }
    }
    // Written on a miss too, so the caller never keeps an end from an earlier call.
    end = 0;
    return false;
}

int64_t SLGHelpMgr::_GetNearestSysTimeDistance(int64_t seasonStart, const std::vector<std::vector<int32_t>>& openTime,
                                               int64_t now) {
    for (const auto& pair : openTime) {
        if (pair.empty()) {
            continue;
        }
        const int64_t start = seasonStart + static_cast<int64_t>(pair[0]) * 60;
        // The first later start in list order wins, so pairs must be in ascending order for it to
        // be the nearest. With a season start of 1000 and now at 2000, {10, 5} and {30, 5} start
        // at 1600 and 2800, giving 800. A start equal to now is passed over, and −1 means none is
        // left.
        if (start > now) {
            return start - now;
        }
    }
    return -1;
}

SLGHelpMgr::States SLGHelpMgr::GetCurTimeState() {
    States out;
    const auto season = OpenSeason();
    if (!season) {
        return out;
    }
    const auto* group = Group1();
    if (!group) {
        return out;
    }
    // The flattened copy belongs to one group, known by its address; another address means it must
    // be rebuilt before use.
    if (group != phaseGroup_) {
        LayOutPhases(*group);
    }
    // One reading of the clock for the whole answer, so its phases all belong to the same second.
    const int64_t now = Utility::GetServerTime();
    const int64_t seasonStart = season->startTime;
    // Taken only after LayOutPhases, which may move the vector's storage.
    const PhaseWindow* windows = phaseWindows_.data();
    for (const PhaseRow& row : phaseRows_) {
        // As `InTimeRange`: strictly inside one of the row's windows.
        bool running = false;
        // Each row owns a slice of the shared window array, from first on for count windows,
        // already in seconds. One running window is enough, so a row is added at most once.
        for (const PhaseWindow *w = windows + row.first, *last = w + row.count; w != last; ++w) {
            const int64_t start = seasonStart + w->offset;
            if (start < now && now < start + w->length) {
                running = true;
                break;
            }
        }
        // Once the set is full the phases found so far are kept and the remaining rows are not
        // looked at.
        if (running && !out.Add(static_cast<SlgState>(row.type))) {
            DebugLogger::LogError("SLGHelpMgr: more phases run at once than a season has");
            break;
        }
    }
    return out;
}

void SLGHelpMgr::LayOutPhases(const eng::OrderedMap<int32_t, JCSlgTimeData>& group) {
    phaseRows_.clear();
    phaseWindows_.clear();
    for (const auto& [key, row] : group) {
        // The second number in these rows is an area and not a length, so reading them as windows
        // would give false phases. GetUnlockArea handles them.
        if (row.type == static_cast<int32_t>(SlgState::unlockArea)) {
            continue;
        }
        // Rows refer to their windows by index, as pointers would break when the array grows. A
        // first row with 2 windows and a second with 3 become slices {0, 2} and {2, 3}.
        const auto first = static_cast<uint32_t>(phaseWindows_.size());
        for (const auto& pair : row.open_time) {
            if (pair.size() >= 2) {  // a pair cut short opens no window
                phaseWindows_.push_back({static_cast<int64_t>(pair[0]) * 60, static_cast<int64_t>(pair[1]) * 60});
            }
        }
        // A row with no usable pair is kept with count 0 and never counts as running.
        phaseRows_.push_back({row.type, first, static_cast<uint32_t>(phaseWindows_.size()) - first});
    }
    // Set last, to mark the copy as belonging to this group.
    phaseGroup_ = &group;
}

int64_t SLGHelpMgr::GetStateEndTime(SlgState state) {
    const auto season = OpenSeason();
    const auto* group = season ? Group1() : nullptr;
    if (!group) {
        return 0;
    }
    for (const auto& [key, row] : *group) {
        int64_t end = 0;
        // Several rows may share a type, so the search goes on past a row of the right type that
        // is not running now. If none runs, the answer is 0.
        if (row.type == static_cast<int32_t>(state) &&
            InTimeRange(row.open_time, season->startTime, Utility::GetServerTime(), end)) {
            return end;
        }
    }
    return 0;
}

SLGHelpMgr::SlgState SLGHelpMgr::NextState(std::initializer_list<SlgState> running,
                                           std::initializer_list<SlgState> candidates, int64_t& seconds) {
    // Stays −1 on every path that returns none, so callers should test the returned state before
    // using the seconds.
    seconds = -1;
    const auto season = OpenSeason();
    const auto* group = season ? Group1() : nullptr;
    if (!group) {
        return SlgState::none;
    }
    const States now = GetCurTimeState();
    // Any of these phases still running means there is no truce, hence no next phase to count down
    // to.
    for (SlgState s : running) {
        if (now.Contains(s)) {
            return SlgState::none;
        }
    }
    const JCSlgTimeData* kept = nullptr;
    int64_t best = -1;
    for (const auto& [key, row] : *group) {
        if (!IsOneOf(static_cast<SlgState>(row.type), candidates)) {
            continue;
        }
        const int64_t d = _GetNearestSysTimeDistance(season->startTime, row.open_time, Utility::GetServerTime());
        // The strict comparison leaves a tie with the earlier row. If declaring starts in 600
        // seconds and battle in 300, the result is battle with 300.
        if (d != -1 && (!kept || d < best)) {
            kept = &row;
            best = d;
        }
    }
    if (kept) {
        seconds = best;
        return static_cast<SlgState>(kept->type);
    }
    // No wanted phase is left in the schedule, so the start of the show row is tried; it is
    // returned as show whatever type the row carries.
    const JCSlgTimeData* show = group->Find(kShowRowKey);
    if (!show) {
        DebugLogger::LogError("SLGHelpMgr: the season schedule has no show row; no next phase");
        return SlgState::none;
    }
    const int64_t d = _GetNearestSysTimeDistance(season->startTime, show->open_time, Utility::GetServerTime());
    if (d == -1) {
        return SlgState::none;
    }
    seconds = d;
    return SlgState::show;
}

SLGHelpMgr::SlgState SLGHelpMgr::GetTruceNextState(int64_t& seconds) {
    // The two lists hold the same four phases in different orders. The order has no effect:
    // candidates are only tested for membership, and ties follow the rows of the schedule.
    return NextState({SlgState::sysDeclare, SlgState::sysPrepare, SlgState::sysBattle, SlgState::sysGiveUp},
                     {SlgState::sysDeclare, SlgState::sysGiveUp, SlgState::sysBattle, SlgState::sysPrepare}, seconds);
}

SLGHelpMgr::SlgState SLGHelpMgr::GetKingTruceNextState(int64_t& seconds) {
    return NextState({SlgState::kingPrepare, SlgState::kingBattle}, {SlgState::kingPrepare, SlgState::kingBattle},
                     seconds);
}

bool SLGHelpMgr::InSysNoneState() {
    // With no open season the set is empty, so this answers true.
    const States now = GetCurTimeState();
    return !(now.Contains(SlgState::sysDeclare) || now.Contains(SlgState::sysGiveUp) ||
             now.Contains(SlgState::sysBattle) || now.Contains(SlgState::sysPrepare));
}

bool SLGHelpMgr::InKingNoneState() {
    // Also true when no season is open, as no phase runs then.
    const States now = GetCurTimeState();
    return !(now.Contains(SlgState::kingPrepare) || now.Contains(SlgState::kingBattle));
}

// True while the king's city is preparing or in battle, and false with no open season.
bool SLGHelpMgr::IsBossSysNoneState() { return !InKingNoneState(); }

int32_t SLGHelpMgr::GetUnlockArea() {
    const auto season = OpenSeason();
    const auto* group = season ? Group1() : nullptr;
    if (!group) {
        return 1;
    }
    int32_t best = 1;
    for (const auto& [key, row] : *group) {
        if (row.type != static_cast<int32_t>(SlgState::unlockArea)) {
            continue;
        }
        int32_t area = 1;
        for (const auto& pair : row.open_time) {
            // Here a pair holds the minutes after the season start and the area opened then.
            // Within a row the last pair already passed wins, so pairs must be in time order.
            if (pair.size() >= 2 && season->startTime + static_cast<int64_t>(pair[0]) * 60 < Utility::GetServerTime()) {
                area = pair[1];
            }
        }
        // Across rows the largest area counts. With {0, 1}, {1440, 2} and {2880, 3}, a day and a
        // half into the season gives 2; the result is never below 1.
        best = std::max(best, area);
    }
    return best;
}

// ---- requests ----

void SLGHelpMgr::ReqUnionSlgCity(UnionSlgCityCallback callback) {
    // An empty callback is not queued, but the request still goes out.
    if (callback) {
        _unionSlgCallbacks.push_back(std::move(callback));
    }
    // The connection drops a waiting command's duplicate, so a second send would never be answered:
    // the caller joins the request already out instead.
    if (_unionSlgWaiting && GameConnector::Instance()->Network().IsWaittingMsg(kUnionSlgCity)) {
        return;
    }
    // Set before sending, because a reply given inside the send clears it; set afterwards, it
    // would stay true with nothing under way.
    _unionSlgWaiting = true;
    Send(kUnionSlgCity, CSTcpMsgReq::Create<MsgReqUnionSlgCity>(), [](const std::shared_ptr<CSTcpMsg>& msg) {
        // A reply that arrives after the manager is gone is dropped here.
        if (SLGHelpMgr::HasInstance()) {
            SLGHelpMgr::Instance()->_OnUnionSlgCity(msg);
        }
    });
}

void SLGHelpMgr::_OnUnionSlgCity(const std::shared_ptr<CSTcpMsg>& msg) {
    // Taken before the calls, so a callback that asks again starts a request of its own.
    std::vector<UnionSlgCityCallback> callbacks = std::move(_unionSlgCallbacks);
    // A moved-from vector has no guaranteed content, so it is emptied before new callers are
    // queued.
    _unionSlgCallbacks.clear();
    _unionSlgWaiting = false;
    const auto code = CodeOf(msg);
    // Without a reply the queued callbacks are dropped uncalled, and likewise on an error code.
    // Callers must not leave their own clean-up to the callback.
    if (!code) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspUnionSlgCity>();
    if (*code != 0 || !rsp) {
        LogCode("{0}", *code);
        return;
    }
    for (const UnionSlgCityCallback& callback : callbacks) {
        callback(rsp);
    }
}

void SLGHelpMgr::ReqUnionDeclareWar(int32_t cityId, int32_t zoneId) {
    auto req = CSTcpMsgReq::Create<MsgReqUnionDeclareWar>();
    req->cityId = cityId;
    // The zone travels in the request's targetId field.
    req->targetId = zoneId;
    Send(kDeclareWar, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        const auto code = CodeOf(msg);
        if (!code) {
            return;
        }
        if (*code == 0) {
            UIPopupMessage::Show(Localization::GetText("slg_syscity_text_51"), EMessageTipsStyle::IDLE);
        } else {
            // A refused declaration is shown to the player, while the other requests here write
            // their error codes to the log.
            UIPopupTips::ShowNetMsgCode(*code);
        }
    });
}

void SLGHelpMgr::ReqUnionCancelDeclareWar(int32_t cityId, int32_t zoneId) {
    auto req = CSTcpMsgReq::Create<MsgReqUnionCancelDeclareWar>();
    req->cityId = cityId;
    req->targetId = zoneId;
    Send(kCancelDeclareWar, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        const auto code = CodeOf(msg);
        if (!code) {
            return;
        }
        if (*code != 0) {
            LogCode("{0}", *code);
            return;
        }
        UIPopupMessage::Show(Localization::GetText("slg_syscity_text_52"), EMessageTipsStyle::IDLE);
        // Fired only on success, so a listener needs no check of the code.
        CEventManager::FireEvent(EventSender{}, CEvent::CancelDeclareSuccess{});
    });
}

void SLGHelpMgr::ReqDeclareWarList(int32_t cityId, int32_t zoneId) {
    auto req = CSTcpMsgReq::Create<MsgReqDeclareWarUnions>();
    req->cityId = cityId;
    req->targetId = zoneId;
    Send(kDeclareWarUnions, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        const auto code = CodeOf(msg);
        if (!code) {
            return;
        }
        const auto rsp = msg->RspAs<MsgRspDeclareWarUnions>();
        if (*code != 0 || !rsp) {
            LogCode("获取宣战列表失败：{0}", *code);
            return;
        }
        CEvent::GetDeclareWarUnionsInfo e;
        // The event goes out even when the reply has no data, so listeners have to expect a null
        // list. The vector is copied for the event, but its elements are shared with the reply.
        if (rsp->data) {
            e.data = std::make_shared<std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>>(rsp->data->unions);
        }
        CEventManager::FireEvent(EventSender{}, e);
    });
}

void SLGHelpMgr::ReqAllSysCityInfo() {
    Send(kSysCity, CSTcpMsgReq::Create<MsgReqSlgSysCity>(), [](const std::shared_ptr<CSTcpMsg>& msg) {
        const auto code = CodeOf(msg);
        if (!code) {
            return;
        }
        const auto rsp = msg->RspAs<MsgRspSlgSysCity>();
        if (*code != 0 || !rsp) {
            LogCode("获取所有系统城市占领信息失败：{0}", *code);
            return;
        }
        CEvent::GetAllSysCityInfo e;
        // Hands over the reply object itself and not a copy of its parts, so listeners should
        // treat it as shared.
        e.info = rsp;
        CEventManager::FireEvent(EventSender{}, e);
    });
}

void SLGHelpMgr::ReqSysCityDetailInfo(int64_t uuid) {
    auto req = CSTcpMsgReq::Create<MsgReqSysCityInfo>();
    req->cityUuid = uuid;
    Send(kSysCityInfo, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        const auto code = CodeOf(msg);
        if (!code) {
            return;
        }
        const auto rsp = msg->RspAs<MsgRspSysCityInfo>();
        if (*code != 0 || !rsp) {
            LogCode("获取系统城市详细信息失败：{0}", *code);
            return;
        }
        CEvent::GetSysCityDetailInfo e;
        // Without data the event still goes out with roles, unit and unions at their defaults,
        // which tells listeners that an answer came.
        if (rsp->data) {
            e.roles = std::make_shared<std::vector<std::shared_ptr<SlgPlayerInfo>>>(rsp->data->roles);
            e.unit = rsp->data->unit;
            e.unions = std::make_shared<std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>>(rsp->data->unions);
        }
        CEventManager::FireEvent(EventSender{}, e);
    });
}

void SLGHelpMgr::ReqSysCityGiveUp(int64_t uuid) {
    auto req = CSTcpMsgReq::Create<MsgReqGiveUpCity>();
    req->cityUuid = uuid;
    Send(kAbandonCity, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        const auto code = CodeOf(msg);
        if (!code) {
            return;
        }
        if (*code != 0) {
            LogCode("放弃系统城市失败：{0}", *code);
            return;
        }
        // Success shows this message only; no event is fired, so a screen showing the city learns
        // nothing from here.
        UIPopupMessage::Show("放弃系统城市成功!", EMessageTipsStyle::IDLE);
    });
}

// ---- system cities ----

std::vector<const JCSlgSystemCityData*> SLGHelpMgr::GetSysCfgs() {
    FetchSystemTable();
    std::vector<const JCSlgSystemCityData*> out;
    if (_systemCfg) {
        for (const auto& [id, row] : _systemCfg->slg_sys_city) {
            // Rows of type 2 are left out here and kept by GetAllSysCfgs. The pointers refer to
            // rows inside the table and own nothing.
            if (row.type != 2) {
                out.push_back(&row);
            }
        }
    }
    return out;
}

std::vector<const JCSlgSystemCityData*> SLGHelpMgr::GetAllSysCfgs() {
    FetchSystemTable();
    std::vector<const JCSlgSystemCityData*> out;
    if (_systemCfg) {
        for (const auto& [id, row] : _systemCfg->slg_sys_city) {
            out.push_back(&row);
        }
    }
    return out;
}

const JCSlgSystemCityData* SLGHelpMgr::GetSysCfg(int32_t id) {
    FetchSystemTable();
    if (!_systemCfg) {
        return nullptr;
    }
    for (const auto& [key, row] : _systemCfg->slg_sys_city) {
        // Compares the row's own id field and not the map key, which is why it walks the table
        // instead of using a keyed look-up.
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

const JCSlgSystemCityData* SLGHelpMgr::GetSysCfgByPos(int32_t serverPos) {
    FetchSystemTable();
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (!_systemCfg || !map) {
        return nullptr;
    }
    for (const auto& [key, row] : _systemCfg->slg_sys_city) {
        // The table holds grid coordinates, so each row is converted to a server position before
        // comparing. Rows with fewer than two coordinates are skipped, as reading the second would
        // run past the end.
        if (row.coords.size() >= 2 && map->GridPos2ServerPos({row.coords[0], row.coords[1]}) == serverPos) {
            return &row;
        }
    }
    return nullptr;
}

std::string SLGHelpMgr::Icon(int32_t lv) {
    if (lv == 4) {
        return "slg_cz3.png";
    }
    if (lv == 2 || lv == 3) {
        return "slg_cz2.png";
    }
    // Level 1 and every level outside 2 to 4, including 0 and 5, get this icon.
    return "slg_cz1.png";
}

bool SLGHelpMgr::IsManager() {
    const int64_t leader = AlliancePort::Current()->GetR5MemberPlayerId();
    // A leader id of 0 counts as no leader; without this test it would match a player whose own id
    // is still 0.
    return leader != 0 && SelfPlayerInfo::HasInstance() &&
           leader == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
}

}  // namespace wendle
