// The base-editing road: the move goes through the map's own input handler, as a player's taps
// and drag would send it, so what is printed is what the game itself sends and receives.
#include "BaseEditRoad.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "engine/core/Result.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/json/JsonTree.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

constexpr std::string_view kMove = "game.moveBuilding";

void Print(const std::string& line) {
    std::printf("road base-edit: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

/// A drag of the map's building held at screen point `from` by `offset` cells, through the engine's input. The drag
/// starts once the finger has moved past the event system's threshold, and the map counts the cells the building
/// moves from the cell under the finger then, which may be the next one already: the finger goes on until it is
/// `offset` cells past that cell, as a player's goes on until the building stands where it should. Why not, as a line.
std::optional<std::string> Drag(eng::Engine& engine, eng::Vector2 from, eng::Vector2Int offset) {
    constexpr int kSteps = 6;
    std::string why;
    const eng::Vector2Int start = RoadSteps::MapCellAt(from);
    const auto centreOf = [&](eng::Vector2Int c) {
        return RoadSteps::MapScreenPoint(
            MapBuildModel::MapXYToWorldPosition(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f), why);
    };
    const std::optional<eng::Vector2> toward = centreOf({start.x + offset.x, start.y + offset.y});
    if (!toward) {
        return why;
    }
    const eng::EventSystem* es = eng::EventSystem::Current();
    const float reach = static_cast<float>(es ? es->settings.pixelDragThreshold : 0) + 1;
    const eng::Vector2 way{toward->x - from.x, toward->y - from.y};
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    if (length <= 0) {
        return std::string("the next cell lies under the finger");
    }
    const eng::Vector2 lead{from.x + way.x / length * reach, from.y + way.y / length * reach};
    const eng::Vector2Int begun = RoadSteps::MapCellAt(lead);
    const std::optional<eng::Vector2> to = centreOf({begun.x + offset.x, begun.y + offset.y});
    if (!to) {
        return why;
    }
    RoadSteps::Touch(engine, eng::TouchPhase::Began, from);
    RoadSteps::Touch(engine, eng::TouchPhase::Moved, lead);
    for (int i = 1; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        RoadSteps::Touch(engine, eng::TouchPhase::Moved,
                         {lead.x + (to->x - lead.x) * f, lead.y + (to->y - lead.y) * f});
    }
    RoadSteps::Touch(engine, eng::TouchPhase::Ended, *to);
    return std::nullopt;
}

// Sees the move's frames go by while it lives, after whoever watched the frames before.
class MoveFrames {
public:
    MoveFrames() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            if (t.command != kMove || !t.msg) {
                return;
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
                requests.push_back(BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
                replies.push_back(t.msg->Rsp->OrginJson());
            }
        };
    }
    ~MoveFrames() { net_.FrameObserver = std::move(previous_); }
    MoveFrames(const MoveFrames&) = delete;
    MoveFrames& operator=(const MoveFrames&) = delete;

    std::vector<std::string> requests;  ///< the move requests sent, without their sequence numbers
    std::vector<std::string> replies;   ///< the replies received, as they came

private:
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

}  // namespace

std::optional<BaseEditRoad::Choice> BaseEditRoad::ChooseMove(IMapDataControl& map) {
    static constexpr eng::Vector2Int kOffsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const auto& [id, build] : map.MapBuildDic()) {
        if (!build || build->PlaceList.empty()) {
            continue;  // not on the grid: nothing to drag
        }
        for (const eng::Vector2Int offset : kOffsets) {
            // Tried on a stand-in of the same footprint, so the building itself stays where it is.
            BaseMapBuildData probe;
            probe.Id = build->Id;
            probe.ModelID = build->ModelID;
            probe.LocalConfigID = build->LocalConfigID;
            probe.GridNumber = build->GridNumber;
            probe.PixelEdge = build->PixelEdge;
            probe.SetSPosition(
                MapBuildModel::OffsetSPosition(*build, {static_cast<float>(offset.x), static_cast<float>(offset.y)}));
            if (MapBuildModel::BuildingCrossTest(probe, &map)) {
                return Choice{id, offset};
            }
        }
    }
    return std::nullopt;
}

std::string BaseEditRoad::WithoutSequence(const std::string& json) {
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsObject()) {
        return json;
    }
    tree->Root().RemoveMember("MsgSeqNum");
    return tree->ToString();
}

int BaseEditRoad::Run(eng::Engine& engine) {
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    if (!map || !handler) {
        Print("no own base on the map");
        return 1;
    }
    const std::optional<Choice> choice = ChooseMove(*map);
    const std::shared_ptr<BaseMapBuildData> build = choice ? map->GetMapBuildData(choice->id) : nullptr;
    if (!build) {
        Print("no building of the base has a free cell beside it");
        return 1;
    }
    const eng::Vector2Int from = build->XY;
    const eng::Vector2Int to{from.x + choice->offset.x, from.y + choice->offset.y};
    Print("building " + std::to_string(build->Id) + " of type " + std::to_string(build->LocalConfigID) + " from cell " +
          Cell(from) + " to " + Cell(to));

    MoveFrames frames;
    // A tap selects it, a press on it and a drag one cell over move it.
    const eng::Vector2 grip = build->ClickRectCenter();
    std::string why;
    const std::optional<eng::Vector2> gripAt = RoadSteps::MapScreenPoint(grip, why);
    if (!gripAt) {
        Print("a tap on building " + std::to_string(build->Id) + " is refused: " + why);
        return 1;
    }
    Print("tap building " + std::to_string(build->Id) + " on the map");
    RoadSteps::TapScreen(engine, *gripAt);
    if (handler->CurState() != MapHandleState::SelectingBuild || handler->SelectMapBuild() != build) {
        Print("the tap did not select the building");
        return 1;
    }
    const eng::Vector2Int gripCell = MapBuildModel::MapWorldPositionToXY(grip);
    const std::optional<eng::Vector2> holdAt =
        RoadSteps::MapScreenPoint(MapBuildModel::MapXYToWorldPosition(static_cast<float>(gripCell.x) + 0.5f,
                                                                      static_cast<float>(gripCell.y) + 0.5f),
                                  why);
    const std::optional<eng::Vector2> dropScreen = RoadSteps::MapScreenPoint(
        MapBuildModel::MapXYToWorldPosition(static_cast<float>(gripCell.x + choice->offset.x) + 0.5f,
                                            static_cast<float>(gripCell.y + choice->offset.y) + 0.5f),
        why);
    if (!holdAt || !dropScreen) {
        Print("a drag to cell " + Cell(to) + " is refused: " + why);
        return 1;
    }
    Print("drag building " + std::to_string(build->Id) + " on the map to cell " + Cell(to));
    if (const std::optional<std::string> refused = Drag(engine, *holdAt, choice->offset)) {
        Print("the drag is refused: " + *refused);
        return 1;
    }
    if (!handler->HaveMoveHandle() || build->XY != to) {
        Print("the drag did not move the building to " + Cell(to));
        return 1;
    }
    // A tap on the map leaves the selection and commits the move; the handler waits for the server's answer.
    Print("tap the map at cell " + Cell(to));
    RoadSteps::TapScreen(engine, *dropScreen);
    RunRealTimeFrames(engine, kReplySeconds, [&] {
        return !frames.replies.empty() && MapDefine::CurrentMap() == map && handler->CurState() == MapHandleState::Nono;
    });
    if (frames.requests.empty()) {
        Print("no move request was sent");
        return 1;
    }
    Print("-> " + std::string(kMove) + " " + frames.requests.front());
    if (frames.replies.empty()) {
        Print("no answer to the move within " + std::to_string(static_cast<int>(kReplySeconds)) + " s");
        return 1;
    }
    Print("<- " + std::string(kMove) + " " + frames.replies.front());
    if (MapDefine::CurrentMap() != map || handler->CurState() != MapHandleState::Nono || build->XY != to) {
        Print("the move did not end with the building at " + Cell(to));
        return 1;
    }
    Print("building " + std::to_string(build->Id) + " stands at cell " + Cell(build->XY));
    return 0;
}

}  // namespace wendle::app
