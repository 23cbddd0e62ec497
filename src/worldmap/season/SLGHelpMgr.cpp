// Season phases from the schedule, the unlocked area and the system-city look-ups.
#include "worldmap/season/SLGHelpMgr.h"

#include <algorithm>

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

namespace {

constexpr int32_t kSeasonActivityType = 1;
constexpr int32_t kSeasonServerType = 4000;
constexpr int32_t kScheduleGroup = 1;
constexpr int32_t kShowRowKey = 4;

bool IsOneOf(SLGHelpMgr::SlgState s, std::initializer_list<SLGHelpMgr::SlgState> list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

bool SLGHelpMgr::States::Contains(SlgState s) const { return std::find(begin(), end(), s) != end(); }

bool SLGHelpMgr::States::Add(SlgState s) {
    if (size_ == kCapacity) {
        return false;
    }
    items_[size_++] = s;
    return true;
}

void SLGHelpMgr::Initialize() { FetchTables(); }

void SLGHelpMgr::Uninitialize() {
    _systemCfg.reset();
    _timeCfg.reset();
}

void SLGHelpMgr::FetchTables() {
    if (!_systemCfg) {
        _systemCfg = JCManager::Instance()->GetConfig<JCSlgSystemCity>();
    }
    if (!_timeCfg) {
        _timeCfg = JCManager::Instance()->GetConfig<JCSlgTime>();
        _reportedNoGroup = false;
    }
}

std::optional<SLGHelpMgr::Season> SLGHelpMgr::OpenSeason() {
    const auto cfg = ActivityMgrPort::Current()->GetConfigFromServerType(kSeasonActivityType, kSeasonServerType);
    if (!cfg || !ActivityMgrPort::Current()->IsActivityOpen(cfg->id)) {
        return std::nullopt;
    }
    return Season{cfg->id, cfg->startTime};
}

bool SLGHelpMgr::IsSLGOpen() { return OpenSeason().has_value(); }

const eng::OrderedMap<int32_t, JCSlgTimeData>* SLGHelpMgr::Group1() {
    FetchTables();
    const auto* group = _timeCfg ? _timeCfg->slg_time.Find(kScheduleGroup) : nullptr;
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
        const int64_t start = seasonStart + static_cast<int64_t>(pair[0]) * 60;
        const int64_t stop = start + static_cast<int64_t>(pair[1]) * 60;
        if (start < now && now < stop) {
            end = stop;
            return true;
        }
    }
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
    for (const auto& [key, row] : *group) {
        if (row.type == static_cast<int32_t>(SlgState::unlockArea)) {
            continue;
        }
        int64_t end = 0;
        if (InTimeRange(row.open_time, season->startTime, Utility::GetServerTime(), end) &&
            !out.Add(static_cast<SlgState>(row.type))) {
            DebugLogger::LogError("SLGHelpMgr: more phases run at once than a season has");
            break;
        }
    }
    return out;
}

int64_t SLGHelpMgr::GetStateEndTime(SlgState state) {
    const auto season = OpenSeason();
    const auto* group = season ? Group1() : nullptr;
    if (!group) {
        return 0;
    }
    for (const auto& [key, row] : *group) {
        int64_t end = 0;
        if (row.type == static_cast<int32_t>(state) &&
            InTimeRange(row.open_time, season->startTime, Utility::GetServerTime(), end)) {
            return end;
        }
    }
    return 0;
}

SLGHelpMgr::SlgState SLGHelpMgr::NextState(std::initializer_list<SlgState> running,
                                           std::initializer_list<SlgState> candidates, int64_t& seconds) {
    seconds = -1;
    const auto season = OpenSeason();
    const auto* group = season ? Group1() : nullptr;
    if (!group) {
        return SlgState::none;
    }
    const States now = GetCurTimeState();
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
        if (d != -1 && (!kept || d < best)) {
            kept = &row;
            best = d;
        }
    }
    if (kept) {
        seconds = best;
        return static_cast<SlgState>(kept->type);
    }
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
    return NextState({SlgState::sysDeclare, SlgState::sysPrepare, SlgState::sysBattle, SlgState::sysGiveUp},
                     {SlgState::sysDeclare, SlgState::sysGiveUp, SlgState::sysBattle, SlgState::sysPrepare}, seconds);
}

SLGHelpMgr::SlgState SLGHelpMgr::GetKingTruceNextState(int64_t& seconds) {
    return NextState({SlgState::kingPrepare, SlgState::kingBattle}, {SlgState::kingPrepare, SlgState::kingBattle},
                     seconds);
}

bool SLGHelpMgr::InSysNoneState() {
    const States now = GetCurTimeState();
    return !(now.Contains(SlgState::sysDeclare) || now.Contains(SlgState::sysGiveUp) ||
             now.Contains(SlgState::sysBattle) || now.Contains(SlgState::sysPrepare));
}

bool SLGHelpMgr::InKingNoneState() {
    const States now = GetCurTimeState();
    return !(now.Contains(SlgState::kingPrepare) || now.Contains(SlgState::kingBattle));
}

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
            if (pair.size() >= 2 && season->startTime + static_cast<int64_t>(pair[0]) * 60 < Utility::GetServerTime()) {
                area = pair[1];
            }
        }
        best = std::max(best, area);
    }
    return best;
}

// ---- system cities ----

std::vector<const JCSlgSystemCityData*> SLGHelpMgr::GetSysCfgs() {
    FetchTables();
    std::vector<const JCSlgSystemCityData*> out;
    if (_systemCfg) {
        for (const auto& [id, row] : _systemCfg->slg_sys_city) {
            if (row.type != 2) {
                out.push_back(&row);
            }
        }
    }
    return out;
}

std::vector<const JCSlgSystemCityData*> SLGHelpMgr::GetAllSysCfgs() {
    FetchTables();
    std::vector<const JCSlgSystemCityData*> out;
    if (_systemCfg) {
        for (const auto& [id, row] : _systemCfg->slg_sys_city) {
            out.push_back(&row);
        }
    }
    return out;
}

const JCSlgSystemCityData* SLGHelpMgr::GetSysCfg(int32_t id) {
    FetchTables();
    if (!_systemCfg) {
        return nullptr;
    }
    for (const auto& [key, row] : _systemCfg->slg_sys_city) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

const JCSlgSystemCityData* SLGHelpMgr::GetSysCfgByPos(int32_t serverPos) {
    FetchTables();
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (!_systemCfg || !map) {
        return nullptr;
    }
    for (const auto& [key, row] : _systemCfg->slg_sys_city) {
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
    return "slg_cz1.png";
}

bool SLGHelpMgr::IsManager() {
    const int64_t leader = AlliancePort::Current()->GetR5MemberPlayerId();
    return leader != 0 && SelfPlayerInfo::HasInstance() &&
           leader == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
}

}  // namespace wendle
