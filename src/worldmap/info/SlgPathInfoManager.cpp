// The march store and the early warnings.
#include "worldmap/info/SlgPathInfoManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/ZoneUnitFilter.h"

namespace wendle {

// Builds march records from server lines and keeps them in a main map, a map of the player's own
// marches and an early-warning list. Both UpdatePathInfo forms end by firing the change event with
// every id of the main map, not only the changed ones. An own-state reply fills the own map first,
// and the main map takes troop lists from it, also on later zone replies. Warnings take a separate
// path: a demand or an event sends a request, and the reply rebuilds the list and raises the badge
// for ids not seen before.
int64_t PathInfo::PathTime() const {
    const int64_t left = ArrivalTime - SpeedUpAccTime - Utility::GetServerTime();
    return left < 1 ? 0 : left;
}

// The planned length of the whole march; speed-ups are not taken off.
int32_t PathInfo::AllPathTime() const { return static_cast<int32_t>(ArrivalTime - StartTime); }

void SlgPathInfoManager::Initialize() {
    // `this` is the owner key of the registration, which lets Uninitialize drop the handler with
    // one call.
    CEventManager::RegEventHandler<CEvent::UpdateSlgWarning>(
        this, [this](const EventSender&, const CEvent::UpdateSlgWarning&) { _OnNeedUpdateSlgWarning(); });
}

void SlgPathInfoManager::Uninitialize() { CEventManager::UnregEventHandler(this); }

// The line must not be null; callers filter with LineOnMap first. Lifetime, PassRatio and the two
// player records keep their defaults here and are filled only by UpdatePathInfo, so own marches
// and early warnings are without them.
PathInfo SlgPathInfoManager::CratePathInfo(const std::shared_ptr<const MarchingLineData>& unit) {
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    PathInfo info;
    info.Id = unit->id;
    info.Start = map->GetGridPosBySeversPos(unit->start);
    info.End = map->GetGridPosBySeversPos(unit->end);
    info.StartGrid = map->GetGridPos(unit->start);
    info.EndGrid = map->GetGridPos(unit->end);
    info.Waypoints = {info.Start, info.End};
    info.Style = static_cast<PathType>(unit->type);
    info.StartTime = unit->startTime;
    info.SpeedUpAccTime = unit->speedUpAccTime;
    info.ArrivalTime = unit->arrivalTime;
    info.SourceId = unit->source;
    info.TargetId = unit->target;
    info.Res = std::make_shared<const eng::OrderedMap<int32_t, int32_t>>(unit->res);
    info.SourceTeam = std::make_shared<const std::vector<std::shared_ptr<SoldierTeamData>>>(unit->sourceTeams);
    info.IsGoHome = unit->isGoHome;
    info.battleState = unit->battleState;
    info.SvrData = unit;
    return info;
}

void SlgPathInfoManager::UpdateSelfPathInfo(const LineList& units) {
    _pathInfoSelfDic.clear();
    for (const auto& line : units) {
        if (line && LineOnMap(*line)) {
            _pathInfoSelfDic.insert_or_assign(line->id, CratePathInfo(line));
        }
    }
}

void SlgPathInfoManager::UpdatePathInfo(const LineList& units, bool isClear) {
    if (isClear) {
        _pathDataDic.clear();
    } else {
        // Must run before the loop below, which looks up the own map for troop lists. A zone reply
        // skips it and leaves the own map as the last own-state reply set it.
        UpdateSelfPathInfo(units);
    }
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    for (const auto& line : units) {
        if (!line || !LineOnMap(*line)) {
            continue;
        }
        PathInfo info = CratePathInfo(line);
        info.Lifetime = static_cast<float>(GetPathTime(info));
        info.PassRatio = GetPathPassPer(info);
        // For a march going home both lookups use the target id, so both sides show the same
        // player.
        info.SourcePlayerInfo = map->GetSlgPlayerInfo(line->isGoHome ? line->target : line->source);
        info.TargetPlayerInfo = map->GetSlgPlayerInfo(line->target);
        if (const auto own = _pathInfoSelfDic.find(line->id); own != _pathInfoSelfDic.end()) {
            // For the player's own march the troop list of the own-state reply wins over the one
            // in this line.
            info.SourceTeam = own->second.SourceTeam;
        }
        _pathDataDic.insert_or_assign(info.Id, std::move(info));
    }
    auto ids = std::make_shared<std::vector<int64_t>>();
    ids->reserve(_pathDataDic.size());
    for (const auto& [id, path] : _pathDataDic) {
        ids->push_back(id);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::OnPathDataChanged(std::move(ids)));
}

// Only the main map is replaced; the own marches stay as they are. Ids are read back from the map,
// so a duplicate record is reported once.
void SlgPathInfoManager::UpdatePathInfo(const std::vector<PathInfo>& units) {
    _pathDataDic.clear();
    for (const PathInfo& info : units) {
        _pathDataDic.insert_or_assign(info.Id, info);
    }
    auto ids = std::make_shared<std::vector<int64_t>>();
    for (const auto& [id, path] : _pathDataDic) {
        ids->push_back(id);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::OnPathDataChanged(std::move(ids)));
}

// An unknown id gives a default record with Id 0, so callers have to check the id rather than
// expect a null.
PathInfo SlgPathInfoManager::GetPathInfo(int64_t id) const {
    const auto it = _pathDataDic.find(id);
    return it == _pathDataDic.end() ? PathInfo{} : it->second;
}

PathInfo SlgPathInfoManager::GetSelfPathInfo(int64_t id) const {
    const auto it = _pathInfoSelfDic.find(id);
    return it == _pathInfoSelfDic.end() ? PathInfo{} : it->second;
}

int32_t SlgPathInfoManager::GetPathTime(const PathInfo& pathInfo) {
    // Unlike PathTime this is not cut off at 0: with arrival 1000, a speed-up of 100 and server
    // time 950 it gives -50, where PathTime gives 0.
    const int64_t left = pathInfo.ArrivalTime - pathInfo.SpeedUpAccTime - Utility::GetServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

float SlgPathInfoManager::GetPathPassPer(const PathInfo& pathInfo) {
    const int64_t whole = pathInfo.ArrivalTime - pathInfo.StartTime;
    if (whole == 0) {
        return 1.0f;  // a march that arrives as it leaves is done
    }
    // A speed-up counts as time already travelled: start 100, arrival 300, speed-up 20 and server
    // time 180 give 100 of 200, so 0.5. The share reaches 1 just as GetPathTime reaches 0, and it
    // goes on above 1 after that.
    const int64_t done = Utility::GetServerTime() + pathInfo.SpeedUpAccTime - pathInfo.StartTime;
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(whole));
}

bool SlgPathInfoManager::GetIsOccupyUnit(int64_t targetID) const {
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    return std::any_of(_pathDataDic.begin(), _pathDataDic.end(), [&](const auto& entry) {
        const PathInfo& p = entry.second;
        // The main map holds other players' marches too, so the source must be compared with the
        // player's id. CheckResourcePath searches the own map and needs no such test.
        return !p.IsGoHome && p.TargetId == targetID && p.Style == PathType::Garrison && p.SourceId == self;
    });
}

bool SlgPathInfoManager::CheckResourcePath(int64_t targetID) const {
    return std::any_of(_pathInfoSelfDic.begin(), _pathInfoSelfDic.end(), [&](const auto& entry) {
        const PathInfo& p = entry.second;
        return !p.IsGoHome && p.Style == PathType::Collect && p.TargetId == targetID;
    });
}

std::vector<PathInfo>& SlgPathInfoManager::GetEarlyWarningPaths() {
    const double now = eng::Time::RealtimeSinceStartup();
    // A negative time means that no successful reply has come yet. The time is set by the reply,
    // not by the sending of the request.
    if (_earlyWarningLastTime < 0 || now - _earlyWarningLastTime >= _earlyWarningUpdateInterval) {
        ReqWarningPaths();
    }
    // This is the live list and not a copy: the caller's removals stay in it until the next
    // successful reply rebuilds it.
    return _earlyPaths;
}

void SlgPathInfoManager::ReqWarningPaths() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqSlgWarningMarch>();
    GameConnector::SendMsg(
        std::move(msg), [this](const std::shared_ptr<CSTcpMsg>& reply) { _OnRspGetWarningPaths(reply); },
        /*canRepeat=*/false, /*checkTimeout=*/true, /*autoDiscernError=*/false);
}

void SlgPathInfoManager::_OnNeedUpdateSlgWarning() { ReqWarningPaths(); }

void SlgPathInfoManager::_OnRspGetWarningPaths(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;  // the last time stays, so the next demand asks again
    }
    if (const auto rsp = msg->RspAs<MsgRspSlgWarningMarch>()) {
        // Cleared before the data is tested, so a successful reply without data empties the list.
        _earlyPaths.clear();
        if (rsp->data) {
            bool anyNew = false;
            for (const auto& line : rsp->data->marchingLines) {
                if (!line || !LineOnMap(*line)) {
                    continue;
                }
                // Ids stay in the set when the list is rebuilt, so a march raises the badge only
                // the first time it is reported, not on each refresh.
                anyNew |= _earlyWarningSets.insert(line->id).second;
                _earlyPaths.push_back(CratePathInfo(line));
            }
            SlgMapTileMgr* map = SlgMapTileMgr::Instance();
            // Players and target subtypes are handed to the map before the event below, so its
            // handlers can already look them up.
            for (const auto& player : rsp->data->players) {
                map->SetSlgPlayerInfo(player);
            }
            map->UpdateTargetSubTypes(rsp->data->resourcesSubTypes);
            if (anyNew) {
                SetEarlyWarningRed();
            }
        }
    }
    _earlyWarningLastTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
    CEventManager::FireEvent(EventSender(this), CEvent::SlgEarlyWarningSuccess());
}

void SlgPathInfoManager::SetWarningRed(int32_t count) {
    // The key formats to "SlgJJWarning_500002".
    RedDotMgr::Instance()->UpdateRedDotInfo(kWarningFunc, text::Format("SlgJJWarning_{0}", kWarningKey), count);
}

// The count works as a switch: 1 however many new marches were reported.
void SlgPathInfoManager::SetEarlyWarningRed() { SetWarningRed(1); }

void SlgPathInfoManager::ClearEarlyWarningRed() { SetWarningRed(0); }

}  // namespace wendle
