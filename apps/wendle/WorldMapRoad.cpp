// The world-map road: the hall's world-map button enters the map, whose state loads the template, binds it and asks
// for the own state; the march to the nearest creep goes out from the creep's pop-up and the march set-up it opens.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "HallRoad.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/records/WorldMapRecords.gen.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/tiles/UISlgCreep.h"
#include "worldmap/ui/tiles/UISlgHeadCity.h"
#include "worldmap/ui/tiles/UISlgHeadEnemy.h"
#include "worldmap/ui/tiles/UISlgHeadResource.h"
#include "worldmap/ui/tiles/UISlgHeadSystemCity.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgEnemyVisualManager.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

/// How long the map's load and the own state's answer may take.
constexpr double kEnterSeconds = 8;
/// How long the march's reply, its new line and then its arrival may each take.
constexpr double kMarchSeconds = 8;

/// Whether a command belongs to the world map ("game.slg…", "union.slg…").
bool IsWorldMapCommand(const std::string& command) {
    return command.rfind("game.slg", 0) == 0 || command.rfind("union.slg", 0) == 0;
}

// A request as sent, without its sequence number, its members in the order they went out.
std::string RequestText(const std::string& json) {
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsObject()) {
        return json;
    }
    tree->Root().EraseMember("MsgSeqNum");
    return tree->ToString();
}

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The world map's requests and replies as transcript lines, in the order they went by. Zone
// replies are told by what the stores took from them (the line after the change events); once
// the march is out, replies carry server times, so only the march's own reply is shown whole.
class MapFrames {
public:
    explicit MapFrames(std::vector<std::string>& out)
        : lines(out), net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent) {
                lastSent_ = std::chrono::steady_clock::now();
            }
            const std::string command(t.command);
            if (!t.msg || !IsWorldMapCommand(command)) {
                return;
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
                lines.push_back("-> " + command + " " + RequestText(t.msg->Req->ToJson()));
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
                const bool whole = command != "game.slgLoadZoneMap" && (!marchOut || command == "game.slgMarch");
                lines.push_back("<- " + command + " " +
                                (whole ? t.msg->Rsp->OrginJson() : "code " + std::to_string(t.msg->Rsp->code)));
            }
        };
    }
    ~MapFrames() { net_.FrameObserver = std::move(previous_); }

    /// Run after each frame: while a written request waits for its reply and none has come in,
    /// the next frame waits for it (at most kReplyHoldSeconds of wall clock). A reply is then
    /// taken in the first frame after it arrives however loaded the machine is, so the map's own
    /// frame timers (the chunk loader's first look) never race the server and the transcript keeps
    /// its order. A request the server leaves unanswered holds the frames once, not every frame.
    /// A request still queued holds the next frame until the connection's pace lets it leave:
    /// frames that catch up after a long one run back to back, and would otherwise let the map's
    /// timers overtake a request that waits its turn in real time.
    void HoldForReply() {
        HoldForWritten();
        HoldForQueued();
    }
    MapFrames(const MapFrames&) = delete;
    MapFrames& operator=(const MapFrames&) = delete;

    std::vector<std::string>& lines;
    bool marchOut = false;

private:
    static constexpr double kReplyHoldSeconds = 2;
    static constexpr double kPaceMargin = 0.002;  ///< seconds past the pace, for the two clocks' rounding

    void HoldForWritten() {
        const auto written = [this] { return net_.WaitingCount() - net_.QueuedCount(); };
        const auto state = std::make_pair(written(), net_.LastSeqId());
        if (state.first <= 0 || state == unanswered_) {
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kReplyHoldSeconds);
        while (net_.SocketPendingBytes() == 0 && net_.ReceivedCount() == 0 && written() > 0) {
            if (std::chrono::steady_clock::now() >= until) {
                unanswered_ = state;
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void HoldForQueued() {
        const int queued = net_.QueuedCount();
        if (queued == 0 || net_.WaitingCount() > queued || net_.State() != TcpNetwork::NetworkState::Active) {
            return;  // nothing queued, or the replies to the written ones first
        }
        if (VirtualFrames()) {
            return;  // the pace is the frames' own clock, which a real sleep would not move
        }
        // Written by the next frame's update, whose hold then waits for its reply.
        const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(TcpNetwork::MsgSendInterval + kPaceMargin));
        std::this_thread::sleep_until(std::min(lastSent_ + pace, std::chrono::steady_clock::now() + pace));
    }

    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
    std::pair<int, uint64_t> unanswered_{0, 0};         ///< the waiting count and last request of a hold that ran out
    std::chrono::steady_clock::time_point lastSent_{};  ///< when the connection last wrote a request
};

// The map's own announcements while the road runs.
class MapEvents : public CEventOwner {
public:
    explicit MapEvents(std::vector<std::string>& out) : lines(out) {
        CEventManager::RegEventHandler<CEvent::ChangeHallState>(
            this, [this](const EventSender&, const CEvent::ChangeHallState&) { statesAtShown = stateReplies; });
        CEventManager::RegEventHandler<CEvent::SlgStateSuccess>(
            this, [this](const EventSender&, const CEvent::SlgStateSuccess&) {
                ++stateReplies;
                lines.emplace_back("event SlgStateSuccess");
            });
        CEventManager::RegEventHandler<CEvent::CamInChunkPosChangeEvent>(
            this, [this](const EventSender&, const CEvent::CamInChunkPosChangeEvent&) {
                ++chunkChanges;
                lines.push_back("event CamInChunkPosChangeEvent; the camera leaves chunk " +
                                Cell(SlgMapTileMgr::Instance()->MCamInChunkPos()));
            });
        // A zone reply fills the stores in a fixed order; the creeps come last.
        CEventManager::RegEventHandler<CEvent::OnPathDataChanged>(
            this, [this](const EventSender&, const CEvent::OnPathDataChanged& e) {
                lines.push_back("event OnPathDataChanged: " + Count(Size(e.changedPaths), "march line", "march lines"));
            });
        CEventManager::RegEventHandler<CEvent::OnCityDataChanged>(
            this, [this](const EventSender&, const CEvent::OnCityDataChanged& e) { cities_ = Size(e.changedCities); });
        CEventManager::RegEventHandler<CEvent::OnSystemCityDataChanged>(
            this, [this](const EventSender&, const CEvent::OnSystemCityDataChanged& e) {
                systemCities_ = Size(e.changedCities);
            });
        CEventManager::RegEventHandler<CEvent::OnResourceDataChanged>(
            this, [this](const EventSender&, const CEvent::OnResourceDataChanged& e) {
                resources_ = Size(e.changedResources);
            });
        CEventManager::RegEventHandler<CEvent::OnEnemyDataChanged>(
            this, [this](const EventSender&, const CEvent::OnEnemyDataChanged& e) {
                if (e.changedEnemys) {
                    creeps.insert(e.changedEnemys->begin(), e.changedEnemys->end());
                }
                ++zoneReplies;
                lines.push_back("zone reply stored: " + Count(cities_, "city", "cities") + ", " +
                                Count(systemCities_, "system city", "system cities") + ", " +
                                Count(resources_, "resource point", "resource points") + ", " +
                                Count(Size(e.changedEnemys), "creep", "creeps"));
            });
        CEventManager::RegEventHandler<CEvent::SlgMarchSuccess>(
            this, [this](const EventSender&, const CEvent::SlgMarchSuccess&) {
                marched = true;
                lines.emplace_back("event SlgMarchSuccess");
            });
        CEventManager::RegEventHandler<CEvent::UpdateSlgSelfData>(
            this, [this](const EventSender&, const CEvent::UpdateSlgSelfData&) {
                lines.emplace_back("event UpdateSlgSelfData");
            });
    }
    ~MapEvents() { CEventManager::UnregEventHandler(this); }
    MapEvents(const MapEvents&) = delete;
    MapEvents& operator=(const MapEvents&) = delete;

    std::vector<std::string>& lines;
    int stateReplies = 0;
    /// The own-state replies counted when the map was shown (it then asks again); -1: not shown yet.
    int statesAtShown = -1;
    int zoneReplies = 0;
    int chunkChanges = 0;
    bool marched = false;
    /// Every creep cell the zone replies named.
    std::set<eng::Vector2Int, bool (*)(eng::Vector2Int, eng::Vector2Int)> creeps{CellBefore};

private:
    template <typename List>
    static size_t Size(const std::shared_ptr<List>& list) {
        return list ? list->size() : 0;
    }
    static std::string Count(size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    }
    static bool CellBefore(eng::Vector2Int a, eng::Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

    size_t cities_ = 0;
    size_t systemCities_ = 0;
    size_t resources_ = 0;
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

void PrintAll(RoadSteps& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        s.Say(line);
    }
}

// The first label a visual manager placed (in cell order) that is of kind `Label`, or null.
template <class Label, class Manager>
const Label* FirstHeadLabel(const Manager* manager) {
    if (!manager) {
        return nullptr;
    }
    for (const auto& entry : manager->UISlgHeadInstances()) {
        if (const Label* label = entry.second ? entry.second->template GetComponent<Label>() : nullptr) {
            return label;
        }
    }
    return nullptr;
}

// "march queue slots: 4 (1 open, 0 in use); VIP locked (...); pass locked (...)", or none.
std::string QueuesLine() {
    MarchQueueMgr* queues = MarchQueueMgr::Instance();
    const auto& slots = queues->AllMarchQueueDatas();
    if (slots.empty()) {
        return "march queue slots: none";
    }
    int open = 0;
    int used = 0;
    for (const auto& slot : slots) {
        open += slot && slot->IsUnlock() ? 1 : 0;
        used += slot && slot->IsUse() ? 1 : 0;
    }
    return "march queue slots: " + std::to_string(slots.size()) + " (" + std::to_string(open) + " open, " +
           std::to_string(used) + " in use); " + QueueLine("VIP", queues->VipQueue()) + "; " +
           QueueLine("pass", queues->PassQueue());
}

// One head label of each kind as the zone replies filled it: a city's or system city's cell and name, a creep's
// or resource point's name and level.
bool PrintHeadLabels(RoadSteps& s) {
    using Steps = RoadSteps;
    const auto line = [&s](const char* kind, const std::string& text) {
        s.Say(std::string("head label ") + kind + text);
    };
    if (const auto* city = FirstHeadLabel<UISlgHeadCity>(SlgCityVisualManager::Instance())) {
        line("city: ", Steps::TextOf(city->TxtPos()) + " " + Steps::TextOf(city->TxtName()) + ", level " +
                           Steps::TextOf(city->TxtLv()));
    } else {
        line("city: ", "none placed");
    }
    if (const auto* sys = FirstHeadLabel<UISlgHeadSystemCity>(SlgSystemCityVisuaManger::Instance())) {
        line("system city: ", Steps::TextOf(sys->TxtPos()) + " " + Steps::TextOf(sys->TxtName()));
    } else {
        line("system city: ", "none placed");
    }
    if (const auto* creep = FirstHeadLabel<UISlgHeadEnemy>(SlgEnemyVisualManager::Instance())) {
        line("creep: ", "name \"" + Steps::TextOf(creep->TxtName()) + "\", level " + Steps::TextOf(creep->TxtLv()));
    } else {
        line("creep: ", "none placed");
    }
    if (const auto* point = FirstHeadLabel<UISlgHeadResource>(SlgResourceVisualManager::Instance())) {
        line("resource point: ",
             "name \"" + Steps::TextOf(point->TxtName()) + "\", level " + Steps::TextOf(point->TxtLv()));
    } else {
        line("resource point: ", "none placed");
    }
    return true;
}

// Marches to the creep nearest the own city and follows the new line until it arrives.
bool March(RoadSteps& s, eng::Engine& engine, MapEvents& events, MapFrames& frames, std::vector<std::string>& log) {
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    const eng::Vector2Int home = mgr->GetMyPos();
    std::shared_ptr<SlgEnemyInfo> target;
    int64_t best = 0;
    for (const eng::Vector2Int cell : events.creeps) {
        const auto creep = SlgEnemyInfoManager::Instance()->GetSlgEnemyInfo(cell);
        const int64_t dx = cell.x - home.x;
        const int64_t dy = cell.y - home.y;
        if (creep && creep->cJzoneUnitData && (!target || dx * dx + dy * dy < best)) {
            target = creep;
            best = dx * dx + dy * dy;
        }
    }
    if (!target) {
        s.Say("no creep on the map to march to");
        return false;
    }
    const ZoneUnitData& unit = *target->cJzoneUnitData;
    const std::string name = "creep " + std::to_string(unit.uuid);
    s.Say("march to the nearest " + name + " at cell " + Cell(target->Pos));
    // The creep's pop-up offers the battle, whose button opens the march set-up filled with the troops to send.
    const eng::SceneObject* object = CreepObject(*target);
    if (!object) {
        s.Say(name + " is not shown on the map");
        return false;
    }
    log.clear();
    if (!s.TapCollider(*object, name) ||
        !s.Wait([] { return RoadSteps::Dialog<UISlgCreep>() != nullptr; }, "creep pop-up") ||
        !s.Press("UISlgCreep/btnBattle") ||
        !s.Wait(
            [] {
                const UISlgGoOutTo* setUp = RoadSteps::Dialog<UISlgGoOutTo>();
                return setUp && setUp->Model()->GoOutSoldierCnt() > 0;
            },
            "filled march set-up")) {
        return false;
    }
    PrintAll(s, log);
    log.clear();
    frames.marchOut = true;
    if (!s.Press("UISlgGoOutTo/goRight/_btnGoOut")) {
        return false;
    }
    // The reply, the notice that the own data changed, and the own state with the new line.
    const auto ownLine = [&] {
        for (const auto& [id, path] : SlgPathInfoManager::Instance()->m_pathInfoSelfDic()) {
            if (path.TargetId == unit.uuid && !path.IsGoHome) {
                return path;
            }
        }
        return PathInfo{};
    };
    const auto lineBack = [&] { return ownLine().Id != 0; };
    const int zonesBefore = events.zoneReplies;
    RunRealTimeFrames(
        engine, kMarchSeconds, [&] { return events.marched && lineBack() && events.zoneReplies > zonesBefore; },
        [&](int) { frames.HoldForReply(); });
    PrintAll(s, log);
    if (!events.marched) {
        s.Say("the march was not accepted within " + std::to_string(static_cast<int>(kMarchSeconds)) + " s");
        return false;
    }
    if (!lineBack()) {
        s.Say("no march line to the creep came back within " + std::to_string(static_cast<int>(kMarchSeconds)) + " s");
        return false;
    }
    const PathInfo line = ownLine();
    s.Say("new march line " + std::to_string(line.Id) + ": kind " + std::to_string(static_cast<int>(line.Style)) +
          " from " + Cell(line.StartGrid) + " to " + Cell(line.EndGrid) + ", " +
          std::to_string(line.ArrivalTime - line.StartTime) + " s on the way");
    s.Say("march queue slots in use: " + std::to_string(SLGMainMgr::Instance()->GetMarchQueueUseNum()));
    log.clear();
    // The line arrives when the server clock passes its arrival time; frames run until then.
    const int64_t arrival = line.ArrivalTime;
    RunRealTimeFrames(
        engine, kMarchSeconds, [&] { return Utility::GetServerTime() >= arrival; },
        [&](int) { frames.HoldForReply(); });
    PrintAll(s, log);
    if (Utility::GetServerTime() < arrival) {
        s.Say("the march did not arrive within " + std::to_string(static_cast<int>(kMarchSeconds)) + " s");
        return false;
    }
    s.Say("march line " + std::to_string(line.Id) + " arrived at " + Cell(line.EndGrid) + "; " +
          std::to_string(SlgPathInfoManager::Instance()->GetSelfPathInfo(line.Id).PathTime()) + " s left");
    return true;
}

}  // namespace

int WorldMapRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kEnterSeconds, "worldmap");
    std::vector<std::string> log;
    MapEvents events(log);
    std::optional<MapFrames> frames;  // from the entry on
    bool canMarch = false;
    const auto hold = [&frames](int) { frames->HoldForReply(); };
    return steps.Run({
        [](RoadSteps& s) {
            if (!SlgMapTileMgr::IsOwnMyPos()) {
                s.Say("the player has no city on the world map");
                return false;
            }
            return true;
        },
        // The hall screen asks for the activities when it is shown; the season of the map is one of them.
        [&](RoadSteps& s) {
            const auto received = [] { return ActivityMgr::Instance()->ConfigReplied(); };
            RunRealTimeFrames(engine, kEnterSeconds, received);
            s.Say(std::string("activities: ") + (received() ? "configs received" : "no reply") + "; world-map season " +
                  (SeasonOpen() ? "open" : "closed"));
            return true;
        },
        Say("enter the map at the own city"),
        // The own state is asked for when the map's manager starts and again once the map is shown; the zone once the
        // map is shown, and again for the camera's chunks when the chunk loader first looks (half a second later).
        // The entry ends with all of these replies, so the march that follows is not mixed with the map's own start.
        [&](RoadSteps& s) {
            log.clear();
            frames.emplace(log);
            if (!HallRoad::PressFunction(s, SLGMainMgr::kSlgFunc)) {
                return false;
            }
            LoadSlgMapMgr* loader = LoadSlgMapMgr::Instance();
            RunRealTimeFrames(
                engine, kEnterSeconds,
                [&] {
                    return loader->isLoadedMap && loader->isEnterMap && events.statesAtShown >= 0 &&
                           events.stateReplies > events.statesAtShown &&
                           (!SeasonOpen() || (events.chunkChanges > 0 && events.zoneReplies > events.chunkChanges));
                },
                hold);
            if (!loader->isEnterMap) {
                s.Say("the map was not entered");
                return false;
            }
            if (!loader->isLoadedMap) {
                s.Say("the map's template did not load within " + std::to_string(static_cast<int>(kEnterSeconds)) +
                      " s");
                return false;
            }
            return true;
        },
        [](RoadSteps& s) {
            SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
            const TileSelectionController* tiles = mgr->m_TileSelectionController();
            const eng::Tilemap* map = mgr->Tilemap();
            if (!tiles || !map) {
                s.Say("slg: map loaded without its tile selection or tile map");
                return false;
            }
            s.Say("slg: map loaded");
            const eng::BoundsInt& b = map->cellBounds();
            s.Say("tile map " + std::to_string(b.size.x) + " x " + std::to_string(b.size.y) + " cells from " +
                  Cell({b.xMin(), b.yMin()}) + ", chunk tracking " +
                  (tiles->tilemapDynamicLoader && tiles->tilemapDynamicLoader->isCheckCamposChanged ? "on" : "off"));
            s.Say("own city at cell " + Cell(mgr->GetMyPos()) + " (server position " +
                  std::to_string(mgr->GetMyServerPos()) + "), camera on cell " + Cell(mgr->CameraLookPos()));
            return true;
        },
        [&](RoadSteps& s) {
            PrintAll(s, log);
            if (events.stateReplies == 0) {
                s.Say("no own state within " + std::to_string(static_cast<int>(kEnterSeconds)) + " s");
                return false;
            }
            return true;
        },
        Line([] {
            const CityInfo own = SlgCityInfoManager::Instance()->GetSelfCityInfo();
            return "own city record: player " + std::to_string(own.playerId) + ", durability " + std::to_string(own.hp);
        }),
        Line([] {
            const auto gate = FunctionMgrPort::Current();
            return std::string("world-map feature ") + std::to_string(SLGMainMgr::kSlgFunc) +
                   (gate && gate->IsFuncUnlock(SLGMainMgr::kSlgFunc, false)
                        ? " unlocked"
                        : " locked: the login left the queues empty");
        }),
        Line(QueuesLine),
        [&canMarch](RoadSteps& s) {
            canMarch = SLGMainMgr::Instance()->CheckCanMarch();
            s.Say(std::string("marching: ") + (canMarch ? "a slot is free" : "no slot free"));
            return true;
        },
        // The zone around the camera and the march to a creep need the world-map season to run.
        [&](RoadSteps& s) {
            if (!SeasonOpen()) {
                s.Say("no world-map season is open: no zone is asked for and no march can go out");
                return true;
            }
            if (events.zoneReplies == 0) {
                s.Say("no zone reply within " + std::to_string(static_cast<int>(kEnterSeconds)) + " s");
                return false;
            }
            return PrintHeadLabels(s) && (!canMarch || March(s, engine, events, *frames, log));
        },
    });
}

}  // namespace wendle::app
