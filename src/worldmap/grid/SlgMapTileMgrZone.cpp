// Zone loading and the own-state request of the map manager: the zone around the chunks that
// joined the camera's neighbourhood, the replies handed to the stores in their fixed order, and
// the player and alliance caches the replies fill.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SlgMapPort.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgEnemyVisualManager.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"

namespace wendle {

namespace {

// The shared road for every request here: no repeat, timeout checked, and no automatic error
// handling, so each reply handler has to test for a missing reply and a non-zero code itself.
void Send(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

void ShowIdle(const char* key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::IDLE); }

// False as long as no port is installed, so a caller can ask before the map exists.
bool MapEntered() {
    const auto port = SlgMapPort::Current();
    return port && port->IsEnterMap();
}

template <class Manager>
void ClearIfMade() {
    if (Manager::HasInstance()) {
        Manager::Instance()->ClearAll();
    }
}

/// The map's loader and managers behind the world-map state.
class WorldMapStatePort final : public SlgMapPort {
public:
    void InitMap() override { LoadSlgMapMgr::Instance()->InitMap(); }
    void EnterMap(bool enter) override { LoadSlgMapMgr::Instance()->EnterMap(enter); }
    bool IsLoadedMap() override { return LoadSlgMapMgr::Instance()->isLoadedMap; }
    // Checks for the loader first, unlike IsLoadedMap, so the question is answered with false when
    // no loader has been made.
    bool IsEnterMap() override { return LoadSlgMapMgr::HasInstance() && LoadSlgMapMgr::Instance()->isEnterMap; }
    void ClearPool(Pool pool) override {
        // Only managers that exist: leaving a map never shown has nothing to clear.
        switch (pool) {
            case Pool::Path:
                ClearIfMade<SlgPathVisualManager>();
                break;
            case Pool::City:
                ClearIfMade<SlgCityVisualManager>();
                break;
            case Pool::SystemCity:
                ClearIfMade<SlgSystemCityVisuaManger>();
                break;
            case Pool::Resource:
                ClearIfMade<SlgResourceVisualManager>();
                break;
            case Pool::Enemy:
                ClearIfMade<SlgEnemyVisualManager>();
                break;
        }
    }
    void SetPanning(bool panning) override { CameraController::SetIsPanning(panning); }
    void GetEarlyWarningPaths() override { (void)SlgPathInfoManager::Instance()->GetEarlyWarningPaths(); }
    void MsgReqSlgState() override { SlgMapTileMgr::Instance()->MsgReqSlgState(); }
};

}  // namespace

// Until a port is installed MapEntered stays false: MsgReqSlgLoadZoneMap returns without sending
// and ApplySlgState leaves the marches alone.
void SlgMapTileMgr::InstallPort() { SlgMapPort::Install(std::make_shared<WorldMapStatePort>()); }

// Merges the changed chunks into one bounding rectangle and requests that as a single zone. The
// rectangle may take in chunks that did not change: (2, 3) and (4, 3) also cover (3, 3), with x
// running from 2 * kChunkCells to 5 * kChunkCells - 1.
void SlgMapTileMgr::OnCamInChunkPosChange() {
    if (!_tilemap) {
        return;
    }
    const eng::Vector3Int size = _tilemap->cellBounds().size;
    // The bounds start inverted, so the first chunk replaces all four. With no chunk they stay
    // inverted and must not reach a zone; the empty check below sees to that.
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = minX;
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t maxY = maxX;
    std::string changed;
    for (const eng::Vector2Int chunk : _camChangeUpdateChunks) {
        // Widened before multiplying, because a chunk index times the chunk size may not fit 32
        // bits.
        const int64_t x0 = static_cast<int64_t>(chunk.x) * kChunkCells;
        const int64_t y0 = static_cast<int64_t>(chunk.y) * kChunkCells;
        // Brings a 64-bit cell back to 32 bits, at most the last cell of the map. Negative cells
        // pass through here and are raised to 0 only when the zone's start is built.
        const auto cut = [](int64_t v, int32_t last) {
            return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, last));
        };
        minX = std::min(minX, cut(x0, size.x - 1));
        minY = std::min(minY, cut(y0, size.y - 1));
        maxX = std::max(maxX, cut(x0 + kChunkCells - 1, size.x - 1));
        maxY = std::max(maxY, cut(y0 + kChunkCells - 1, size.y - 1));
        changed += text::Format("{0},{1},", chunk.x, chunk.y);
    }
    if (maxX >= size.x) {
        maxX = size.x - 1;
    }
    if (maxY >= size.y) {
        maxY = size.y - 1;
    }
    // Leaves before _zones is touched, so the zones of the previous change stay as they were.
    if (_camChangeUpdateChunks.empty()) {
        return;
    }
    Zone zone;
    zone.start = std::make_shared<Pos>(Pos{std::max(minX, 0), std::max(minY, 0)});
    zone.end = std::make_shared<Pos>(Pos{maxX, maxY});
    // MsgReqSlgLoadZoneMap takes its zones from this member, not from a parameter, so it has to be
    // filled before the call.
    _zones.clear();
    _zones.push_back(zone);
    // Kind 0 asks for marches and units together; ApplyZoneMap shows how the kinds differ.
    MsgReqSlgLoadZoneMap(0);
    DebugLogger::Log(text::Format("合并后的边界范围：X[{0}-{1}] Y[{2}-{3}]", zone.start->x, zone.end->x, zone.start->y,
                                  zone.end->y));
    DebugLogger::Log(text::Format("更新的区块:{0}", changed));
}

void SlgMapTileMgr::MsgReqSlgLoadZoneMap(int32_t dataType) {
    const auto activities = ActivityMgrPort::Current();
    const auto season = activities ? activities->GetConfigFromServerType(1, 4000) : std::nullopt;
    // The season is empty whenever the activity port is null, so testing it first is what allows
    // the port to be used in the last condition. When any of the three fails nothing is sent and
    // _dataType keeps its value.
    if (!MapEntered() || !season || !activities->IsActivityOpen(season->id)) {
        return;
    }
    _dataType = dataType;
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgLoadZoneMap>();
    // A copy: a later chunk change must not alter a request that is already queued.
    req->zones = std::make_shared<std::vector<std::shared_ptr<Zone>>>();
    for (const Zone& zone : _zones) {
        auto copy = std::make_shared<Zone>();
        // A new Pos for each corner: copying the zone alone would copy the pointers and leave the
        // queued request sharing its corners with _zones. A missing corner becomes a default Pos.
        copy->start = std::make_shared<Pos>(zone.start ? *zone.start : Pos{});
        copy->end = std::make_shared<Pos>(zone.end ? *zone.end : Pos{});
        req->zones->push_back(std::move(copy));
    }
    req->dataType = dataType;
    // The reply is read by the kind this request asks for, which the callback keeps: a later request
    // that the connection drops must not make a units-only reply wipe every march.
    Send(std::move(req),
         [this, dataType](const std::shared_ptr<CSTcpMsg>& reply) { OnRspLoadZoneMap(reply, dataType); });
}

// Adds or replaces by id and removes nothing, so alliances from earlier replies stay available to
// GetUnion. Null entries are skipped.
void SlgMapTileMgr::StoreUnions(const std::vector<std::shared_ptr<CJsonUnionBase>>& unions) {
    for (const auto& u : unions) {
        if (u) {
            _unionDic[u->id] = u;
        }
    }
}

// A missing reply, an error code and a reply of another type all show the same notice. A good
// reply without data is accepted silently and changes nothing.
void SlgMapTileMgr::OnRspLoadZoneMap(const std::shared_ptr<CSTcpMsg>& msg, int32_t dataType) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        ShowIdle("地图更新失败");
        return;
    }
    const auto rsp = msg->RspAs<MsgRspSlgLoadZoneMap>();
    if (!rsp) {
        ShowIdle("地图更新失败");
        return;
    }
    if (rsp->data) {
        ApplyZoneMap(*rsp->data, dataType);
    }
}

void SlgMapTileMgr::ApplyZoneMap(const SlgMapData& data, int32_t dataType) {
    // Alliances and players go in before the units. SlgCityInfoManager::GetCityInfo takes the
    // owner from the player cache while it builds a record, so a city handled earlier would be
    // stored at level 1 with its id as its name.
    StoreUnions(data.unions);
    for (const auto& player : data.players) {
        SetSlgPlayerInfo(player);
    }
    // Kind 0 carries both parts, 1 only units, 2 only marches. The march list is handed on even
    // when it is empty, so this must not run for a reply that was never asked for marches.
    if (dataType == 0 || dataType == 2) {
        SlgPathInfoManager::Instance()->UpdatePathInfo(data.marchingLines, true);
    }
    // An empty unit list leaves the three stores untouched. UpdateCityInfo starts by clearing its
    // batch lists, so passing an empty one would make IsCity answer false for every cell.
    if ((dataType == 0 || dataType == 1) && !data.units.empty()) {
        SlgCityInfoManager::Instance()->UpdateCityInfo(data.units);
        SlgResourceInfoManager::Instance()->UpdateResourceInfo(data.units);
        SlgEnemyInfoManager::Instance()->UpdateEnemyInfo(data.units);
    }
}

// Unlike the zone request, this one depends neither on the map being entered nor on the season
// being open.
void SlgMapTileMgr::MsgReqSlgState() {
    Send(CSTcpMsgReq::Create<::wendle::MsgReqSlgState>(),
         [this](const std::shared_ptr<CSTcpMsg>& reply) { OnRspSlgState(reply); });
}

void SlgMapTileMgr::OnRspSlgState(const std::shared_ptr<CSTcpMsg>& msg) {
    // One null covers a missing reply, an error code and a reply of the wrong type. A valid reply
    // that lacks a unit is no failure and passes without a notice.
    const auto rsp = msg && msg->Rsp && msg->Rsp->code == 0 ? msg->RspAs<MsgRspSlgState>() : nullptr;
    if (!rsp) {
        ShowIdle("请求自身信息失败");
        return;
    }
    if (rsp->data && rsp->data->unit) {
        ApplySlgState(*rsp->data);
    }
}

void SlgMapTileMgr::ApplySlgState(const SlgMyZoneData& data) {
    if (!data.unit) {
        return;
    }
    // The caches come first here too, since the own city's name, level and alliance are read from
    // the player cache a few lines below.
    StoreUnions(data.unions);
    for (const auto& player : data.roles) {
        SetSlgPlayerInfo(player);
    }
    SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
    // The flag true adds the assembles, occupys and garrisons sets, which zone units are stored
    // without.
    CityInfo own = cities->GetCityInfo(*data.unit, true);
    cities->SetSelfCityInfo(own);
    // Marches are handed on only while the map is entered; the march queue below is updated either
    // way.
    if (MapEntered() && data.unit->marchingLines) {
        // The reply keys its marches by id, while the store takes a plain list, so only the values
        // are kept.
        SlgPathInfoManager::LineList lines;
        lines.reserve(data.unit->marchingLines->size());
        for (const auto& [id, line] : *data.unit->marchingLines) {
            lines.push_back(line);
        }
        // Passes false where the zone reply passes true: this list holds the own unit's marches,
        // not those of a zone.
        SlgPathInfoManager::Instance()->UpdatePathInfo(lines, false);
    }
    MarchQueueMgr::Instance()->UpdateMarchQueue(&data.dataExt);
    // Fired last, so that listeners find the caches, the own city, the marches and the queue
    // already up to date.
    CEventManager::FireEvent(EventSender(this), CEvent::SlgStateSuccess(own));
}

void SlgMapTileMgr::MsgReqSlgMiniMap(int32_t type) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgMiniMap>();
    req->type = type;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& reply) { OnRspSlgMiniMap(reply); });
}

void SlgMapTileMgr::OnRspSlgMiniMap(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        ShowIdle("error_tips_");
        return;
    }
    if (msg->Rsp->code != 0) {
        // The code becomes part of the text key, so code 7 looks up "error_tips_7". The joined
        // string lives until the end of this statement, which keeps the pointer valid during the
        // call.
        ShowIdle(("error_tips_" + std::to_string(msg->Rsp->code)).c_str());
        return;
    }
    const auto rsp = msg->RspAs<MsgRspSlgMiniMap>();
    if (rsp && rsp->data) {
        // The result is not cached, so the event is the only way to it. Listeners get a list of
        // their own, but its entries are still shared with the reply.
        CEventManager::FireEvent(
            EventSender(this),
            CEvent::GetSlgMiniMapInfo(std::make_shared<std::vector<std::shared_ptr<SlgMiniMapData>>>(rsp->data->data)));
    }
}

void SlgMapTileMgr::MsgReqGetGarrisionData(int64_t id) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqGetGarrisionData>();
    req->target = id;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& reply) { OnRspGetGarrisionData(reply); });
}

void SlgMapTileMgr::OnRspGetGarrisionData(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        // Every failure gives this one notice, whatever the code; only the mini-map handler tells
        // codes apart.
        ShowIdle("求援失败");
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetGarrisionData>();
    // A reply without data fires no event, so whoever waits for the figures hears nothing in that
    // case.
    if (rsp && rsp->data) {
        const auto& d = *rsp->data;
        CEventManager::FireEvent(
            EventSender(this), CEvent::GetGarrisionDataSuccess(d.teamNum, d.teamMaxNum, d.unitCapNum, d.unitCapMaxNum));
    }
}

void SlgMapTileMgr::MsgReqSlgGetMarchTeamData(int64_t playerId, int64_t target) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgGetMarchTeamData>();
    req->playerId = playerId;
    req->target = target;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& reply) { OnRspSlgGetMarchTeamData(reply); });
}

void SlgMapTileMgr::OnRspSlgGetMarchTeamData(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        ShowIdle(kMarchTeamFailedKey);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspSlgGetMarchTeamData>();
    if (rsp && rsp->data) {
        // As with the mini-map, the list is copied for the listeners while the teams in it stay
        // shared with the reply.
        CEventManager::FireEvent(
            EventSender(this), CEvent::SlgGetMarchTeamDataSuccess(
                                   std::make_shared<std::vector<std::shared_ptr<SoldierTeamData>>>(rsp->data->teams)));
    }
}

// Null for an alliance that no reply has brought yet.
std::shared_ptr<CJsonUnionBase> SlgMapTileMgr::GetUnion(int64_t id) const {
    const auto it = _unionDic.find(id);
    return it == _unionDic.end() ? nullptr : it->second;
}

int32_t SlgMapTileMgr::GetTargetSubType(int64_t targetId) const {
    const auto it = _targetSubTypes.find(targetId);
    // -1 marks an unknown target, which keeps it apart from a sub type of 0.
    return it == _targetSubTypes.end() ? -1 : it->second;
}

}  // namespace wendle
