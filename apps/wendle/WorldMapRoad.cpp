// The world-map road: the entry goes through the same manager the hall's button calls, and the
// world-map state loads the template, binds it and asks for the own state, so what is printed is
// what the game itself does.
#include "WorldMapRoad.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/FeatureGatePorts.h"
#include "BaseEditRoad.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) {
    std::printf("road worldmap: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The world map's requests and replies as transcript lines, in the order they went by.
class MapFrames {
public:
    MapFrames() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            const std::string command(t.command);
            if (!t.msg || !WorldMapRoad::IsWorldMapCommand(command)) {
                return;
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
                lines.push_back("-> " + command + " " + BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
                lines.push_back("<- " + command + " " + t.msg->Rsp->OrginJson());
            }
        };
    }
    ~MapFrames() { net_.FrameObserver = std::move(previous_); }
    MapFrames(const MapFrames&) = delete;
    MapFrames& operator=(const MapFrames&) = delete;

    std::vector<std::string> lines;

private:
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

// The map's own announcements while the road runs.
class MapEvents : public CEventOwner {
public:
    MapEvents() {
        CEventManager::RegEventHandler<CEvent::SlgStateSuccess>(
            this, [this](const EventSender&, const CEvent::SlgStateSuccess&) {
                ++stateReplies;
                lines.emplace_back("event SlgStateSuccess");
            });
        CEventManager::RegEventHandler<CEvent::CamInChunkPosChangeEvent>(
            this, [this](const EventSender&, const CEvent::CamInChunkPosChangeEvent&) {
                lines.push_back("event CamInChunkPosChangeEvent; the camera leaves chunk " +
                                Cell(SlgMapTileMgr::Instance()->MCamInChunkPos()));
            });
        CEventManager::RegEventHandler<CEvent::ActiveCenter>(
            this, [this](const EventSender&, const CEvent::ActiveCenter&) { ++activityReplies; });
        CEventManager::RegEventHandler<CEvent::ActiveCenterFail>(
            this, [this](const EventSender&, const CEvent::ActiveCenterFail&) { ++activityReplies; });
    }
    ~MapEvents() { CEventManager::UnregEventHandler(this); }
    MapEvents(const MapEvents&) = delete;
    MapEvents& operator=(const MapEvents&) = delete;

    std::vector<std::string> lines;
    int stateReplies = 0;
    int activityReplies = 0;
};

// Whether the world-map season is open: the map asks for zones and lets marches go only then.
bool SeasonOpen() {
    const auto activities = ActivityMgrPort::Current();
    const auto season = activities->GetConfigFromServerType(1, 4000);
    return season && activities->IsActivityOpen(season->id);
}

std::string QueueLine(const char* name, const MarchQueueMgr::Slot& slot) {
    if (!slot) {
        return std::string(name) + " none";
    }
    return std::string(name) + (slot->IsUnlock() ? " open" : " locked (" + slot->LockTip + ")");
}

}  // namespace

bool WorldMapRoad::IsWorldMapCommand(const std::string& command) {
    return command.rfind("game.slg", 0) == 0 || command.rfind("union.slg", 0) == 0;
}

int WorldMapRoad::Run(eng::Engine& engine) {
    if (!SlgMapTileMgr::IsOwnMyPos()) {
        Print("the player has no city on the world map");
        return 1;
    }
    MapEvents events;
    // The hall screen asks for the activities when it is shown; the season of the map is one of them.
    ActivityMgrPort::Current()->ReqActivityConfig(false);
    RunRealTimeFrames(engine, kEnterSeconds, [&] { return events.activityReplies > 0; });
    Print(std::string("activities: ") + (events.activityReplies > 0 ? "configs received" : "no reply") +
          "; world-map season " + (SeasonOpen() ? "open" : "closed"));
    Print("enter the map at the own city");
    MapFrames frames;
    SLGMainMgr::Instance()->GoSlgMapCity();
    LoadSlgMapMgr* loader = LoadSlgMapMgr::Instance();
    RunRealTimeFrames(engine, kEnterSeconds,
                      [&] { return loader->isLoadedMap && loader->isEnterMap && events.stateReplies > 0; });
    if (!loader->isEnterMap) {
        Print("the map was not entered");
        return 1;
    }
    if (!loader->isLoadedMap) {
        Print("the map's template did not load within " + std::to_string(static_cast<int>(kEnterSeconds)) + " s");
        return 1;
    }
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    const TileSelectionController* tiles = mgr->m_TileSelectionController();
    const eng::Tilemap* map = mgr->Tilemap();
    if (!tiles || !map) {
        Print("slg: map loaded without its tile selection or tile map");
        return 1;
    }
    Print("slg: map loaded");
    const eng::BoundsInt& b = map->cellBounds();
    Print("tile map " + std::to_string(b.size.x) + " x " + std::to_string(b.size.y) + " cells from " +
          Cell({b.xMin(), b.yMin()}) + ", chunk tracking " +
          (tiles->tilemapDynamicLoader && tiles->tilemapDynamicLoader->isCheckCamposChanged ? "on" : "off"));
    Print("own city at cell " + Cell(mgr->GetMyPos()) + " (server position " + std::to_string(mgr->GetMyServerPos()) +
          "), camera on cell " + Cell(mgr->CameraLookPos()));
    for (const std::string& line : frames.lines) {
        Print(line);
    }
    for (const std::string& line : events.lines) {
        Print(line);
    }
    if (events.stateReplies == 0) {
        Print("no own state within " + std::to_string(static_cast<int>(kEnterSeconds)) + " s");
        return 1;
    }
    const CityInfo own = SlgCityInfoManager::Instance()->GetSelfCityInfo();
    Print("own city record: player " + std::to_string(own.playerId) + ", durability " + std::to_string(own.hp));

    const auto gate = FunctionMgrPort::Current();
    Print(std::string("world-map feature ") + std::to_string(SLGMainMgr::kSlgFunc) +
          (gate && gate->IsFuncUnlock(SLGMainMgr::kSlgFunc, false) ? " unlocked"
                                                                   : " locked: the login left the queues empty"));
    MarchQueueMgr* queues = MarchQueueMgr::Instance();
    const auto& slots = queues->AllMarchQueueDatas();
    if (slots.empty()) {
        Print("march queue slots: none");
    } else {
        int open = 0;
        int used = 0;
        for (const auto& slot : slots) {
            open += slot && slot->IsUnlock() ? 1 : 0;
            used += slot && slot->IsUse() ? 1 : 0;
        }
        Print("march queue slots: " + std::to_string(slots.size()) + " (" + std::to_string(open) + " open, " +
              std::to_string(used) + " in use); " + QueueLine("VIP", queues->VipQueue()) + "; " +
              QueueLine("pass", queues->PassQueue()));
    }
    Print(std::string("marching: ") + (SLGMainMgr::Instance()->CheckCanMarch() ? "a slot is free" : "no slot free"));

    // The zone around the camera and the march to a creep need the world-map season to run.
    if (!SeasonOpen()) {
        Print("no world-map season is open: no zone is asked for and no march can go out");
    }
    return 0;
}

}  // namespace wendle::app
