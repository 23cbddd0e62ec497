// The base-editing road: the move goes through the map's own input handler, as a player's taps
// and drag would send it, so what is printed is what the game itself sends and receives; and so
// does the two-finger selection of the base's units.
#include "BaseEditRoad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

// Moves one building by a cell and then selects the base's units with two fingers, checking the
// map handler's state between gestures. ChooseMove and FreeStep find a building with room beside
// it, and Run turns its cells into screen points, taps to select it, drags it and taps again to
// commit. The move's request and reply are read from the recorded frames, while the selection is
// caught through an event. The selection comes last because it needs the handler idle again. Drag
// and FreeStep work on any building handed to them, including one that is still being placed.
constexpr const char* kMove = "game.moveBuilding";

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

/// The ids of `ids`, joined by ", ".
std::string IdList(const std::vector<int64_t>& ids) {
    std::string out;
    for (const int64_t id : ids) {
        // The separator goes in front of each id but the first, so 4 and 7 give "4, 7".
        out += (out.empty() ? "" : ", ") + std::to_string(id);
    }
    return out.empty() ? std::string("none") : out;
}

/// The selections the map's handler makes, in order.
class Selections : public CEventOwner {
public:
    Selections() {
        // The handler captures this, so the registration must not outlive the object. The
        // destructor removes it, and copying is forbidden because a copy would not be registered.
        CEventManager::RegEventHandler<CEvent::SelectUnit>(this,
                                                           [this](const EventSender&, const CEvent::SelectUnit& e) {
                                                               // An event without an id list is stored as an empty
                                                               // selection, so it still counts as an event
                                                               // received.
                                                               lines.push_back(e.ids ? *e.ids : std::vector<int64_t>{});
                                                           });
    }
    ~Selections() { CEventManager::UnregEventHandler(this); }
    Selections(const Selections&) = delete;
    Selections& operator=(const Selections&) = delete;

    std::vector<std::vector<int64_t>> lines;
};

/// The screen points where two fingers span a rectangle over every unit of `map`, half a world unit around them, as
/// the main camera shows it; none (with why) when the base has no unit, no main camera shows it or a finger there
/// would not reach the map.
std::optional<std::pair<eng::Vector2, eng::Vector2>> UnitsRectangle(IMapDataControl& map, std::string& why) {
    if (map.MapUnitDic().empty()) {
        why = "the base has no unit";
        return std::nullopt;
    }
    const eng::Camera* camera = eng::Camera::main();
    // The map's input surface, against which both finger positions are tested below.
    eng::SceneObject* surface = MapDefine::HasInstance() ? MapDefine::Instance()->BaseMap.get() : nullptr;
    if (!camera || !surface) {
        why = "no main camera shows the map";
        return std::nullopt;
    }
    constexpr float kMargin = 0.5f;
    // The corners start inverted, at the largest and lowest floats, so the first unit sets both.
    // Units at (2, 3) and (5, 1) with the margin of 0.5 give lo (1.5, 0.5) and hi (5.5, 3.5). The
    // margin also keeps the rectangle from having no area when there is a single unit.
    eng::Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    eng::Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& [id, unit] : map.MapUnitDic()) {
        (void)id;
        const eng::Vector2 p = unit->VPosition();
        lo = {std::min(lo.x, p.x - kMargin), std::min(lo.y, p.y - kMargin)};
        hi = {std::max(hi.x, p.x + kMargin), std::max(hi.y, p.y + kMargin)};
    }
    const auto toScreen = [camera](eng::Vector2 w) {
        const eng::Vector3 p = camera->WorldToScreenPoint({w.x, w.y, 0});
        return eng::Vector2{p.x, p.y};
    };
    const eng::Vector2 a = toScreen(lo);
    const eng::Vector2 b = toScreen(hi);
    // Both corners are tested before any finger goes down, since a corner off the screen or under
    // a widget would never reach the map. Only the corners matter, because the fingers do not
    // travel between them.
    for (const eng::Vector2 at : {a, b}) {
        if (!RoadSteps::Reaches(at, *surface)) {
            const eng::SceneObject* hit = eng::UiPresser::HitAt(at);
            why = "a finger there would reach " + (hit ? hit->Path() : std::string("nothing"));
            return std::nullopt;
        }
    }
    return std::make_pair(a, b);
}

/// One finger's touch of `phase` at `at` through the engine's input, and one frame.
void Finger(eng::Engine& engine, int finger, eng::TouchPhase phase, eng::Vector2 at) {
    // Each phase gets a frame of its own, so the game handles one touch change before the next is
    // injected.
    eng::Input::Get().InjectTouch(finger, phase, at);
    engine.Frame(kFrameStep);
}

}  // namespace

// Performs the whole gesture before returning. An empty result means it was carried out, and a
// text says why it was refused, in which case no finger was moved. It does not look at the
// building, so the caller has to check where that ended up.
std::optional<std::string> BaseEditRoad::Drag(eng::Engine& engine, eng::Vector2 from, eng::Vector2Int offset) {
    constexpr int kSteps = 6;
    std::string why;
    const eng::Vector2Int start = RoadSteps::MapCellAt(from);
    const auto centreOf = [&](eng::Vector2Int c) {
        return RoadSteps::MapScreenPoint(
            MapBuildModel::MapXYToWorldPosition(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f), why);
    };
    // This first target serves only to give the direction of the drag; the point where the finger
    // is lifted is worked out further down.
    const std::optional<eng::Vector2> toward = centreOf({start.x + offset.x, start.y + offset.y});
    if (!toward) {
        return why;
    }
    const eng::EventSystem* es = eng::EventSystem::Current();
    // One pixel more than the event system's threshold, so the first move is sure to count as a
    // drag and not as a tap. With a threshold of 10 the reach is 11.
    const float reach = static_cast<float>(es ? es->settings.pixelDragThreshold : 0) + 1;
    const eng::Vector2 way{toward->x - from.x, toward->y - from.y};
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // The direction is divided by this length below, so a zero must be turned away here.
    if (length <= 0) {
        return std::string("the next cell lies under the finger");
    }
    // The point just past the threshold on the way to the target. From (100, 100) toward (160,
    // 180) the length is 100, and a reach of 11 gives (106.6, 108.8).
    const eng::Vector2 lead{from.x + way.x / length * reach, from.y + way.y / length * reach};
    // The drop is counted from the cell under the lead point, not from the one first pressed. If
    // the finger starts in (4, 4) and the lead already lies in (5, 4), an offset of (1, 0) ends in
    // (6, 4), so the finger still crosses the full offset after the drag has begun.
    const eng::Vector2Int begun = RoadSteps::MapCellAt(lead);
    const std::optional<eng::Vector2> to = centreOf({begun.x + offset.x, begun.y + offset.y});
    if (!to) {
        return why;
    }
    // The finger goes down through the presser, on the map's input surface, so a point off the screen or under a
    // widget is refused as on a device; then past the threshold in one frame and on in even steps.
    eng::UiPresser presser = RoadPresser(engine);
    if (const eng::PressResult pressed = presser.Press(from, *MapDefine::Instance()->BaseMap); !pressed) {
        return pressed.error().Message();
    }
    presser.Move(lead, 1);
    presser.Move(*to, kSteps);
    presser.Release();
    return std::nullopt;
}

std::optional<eng::Vector2Int> BaseEditRoad::FreeStep(IMapDataControl& map, const BaseMapBuildData& build) {
    // Tried in this order, so a building free on several sides goes toward larger x first.
    static constexpr eng::Vector2Int kOffsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const eng::Vector2Int offset : kOffsets) {
        // Tried on a stand-in of the same footprint, so the building itself stays where it is.
        BaseMapBuildData probe;
        probe.Id = build.Id;
        probe.ModelID = build.ModelID;
        probe.LocalConfigID = build.LocalConfigID;
        probe.GridNumber = build.GridNumber;
        probe.PixelEdge = build.PixelEdge;
        probe.SetSPosition(
            MapBuildModel::OffsetSPosition(build, {static_cast<float>(offset.x), static_cast<float>(offset.y)}));
        // True means the probe fits at the shifted place; the first offset that passes is returned
        // and the rest are not tried.
        if (MapBuildModel::BuildingCrossTest(probe, &map)) {
            return offset;
        }
    }
    return std::nullopt;
}

std::optional<BaseEditRoad::Choice> BaseEditRoad::ChooseMove(IMapDataControl& map) {
    for (const auto& [id, build] : map.MapBuildDic()) {
        if (!build || build->PlaceList.empty()) {
            continue;  // not on the grid: nothing to drag
        }
        // The first building in the dictionary's order that can move is taken, and buildings
        // hemmed in on all four sides are passed over.
        if (const std::optional<eng::Vector2Int> offset = FreeStep(map, *build)) {
            return Choice{id, *offset};
        }
    }
    return std::nullopt;
}

std::string BaseEditRoad::WithoutSequence(const std::string& json) {
    auto tree = eng::json::JsonTree::Parse(json);
    // Text that does not parse, or whose root is not an object, comes back unchanged.
    if (!tree || !tree->Root().IsObject()) {
        return json;
    }
    // Only the member at the top level is dropped, so {"a":1,"MsgSeqNum":7} keeps just a. The rest
    // is written out again from the tree, so its spacing may differ from the input; two messages
    // should both pass through here before they are compared.
    tree->Root().RemoveMember("MsgSeqNum");
    return tree->ToString();
}

int BaseEditRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kReplySeconds, "base-edit");
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    if (!map || !handler) {
        return steps.Fail("no own base on the map");
    }
    const std::optional<Choice> choice = ChooseMove(*map);
    // Held as a shared pointer for the whole run, so the later checks on its XY have an object to
    // read even if the map lets go of it.
    const std::shared_ptr<BaseMapBuildData> build = choice ? map->GetMapBuildData(choice->id) : nullptr;
    if (!build) {
        return steps.Fail("no building of the base has a free cell beside it");
    }
    const std::string id = std::to_string(build->Id);
    // Copied now, because the drag changes build->XY and the target has to be counted from the
    // starting cell.
    const eng::Vector2Int from = build->XY;
    const eng::Vector2Int to{from.x + choice->offset.x, from.y + choice->offset.y};
    // Bound before anything is sent. The steps read messages recorded later through these
    // references, and an empty list means that none has come yet.
    const std::vector<std::string>& requests = steps.frames.requests[kMove];
    const std::vector<std::string>& replies = steps.frames.replies[kMove];

    // A tap selects it, a press on it and a drag one cell over move it.
    const eng::Vector2 grip = build->ClickRectCenter();
    // The cell under the building's click centre, which can differ from its XY. The tap uses the
    // exact centre, while the drag and the committing tap use the middle of a cell counted from
    // here.
    const eng::Vector2Int gripCell = MapBuildModel::MapWorldPositionToXY(grip);
    const auto cellCentre = [](int32_t x, int32_t y) {
        return MapBuildModel::MapXYToWorldPosition(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    };
    std::optional<eng::Vector2> gripAt;
    std::optional<eng::Vector2> holdAt;
    std::optional<eng::Vector2> dropScreen;
    std::optional<std::pair<eng::Vector2, eng::Vector2>> fingers;
    // Created before the steps run, so it is already listening when the fingers touch the map.
    Selections selections;
    size_t boxLines = 0;
    return steps.Run({
        Say("building " + id + " of type " + std::to_string(build->LocalConfigID) + " from cell " + Cell(from) +
            " to " + Cell(to)),
        [&](RoadSteps& s) {
            std::string why;
            gripAt = RoadSteps::MapScreenPoint(grip, why);
            if (gripAt) {
                return true;
            }
            s.Say("a tap on building " + id + " is refused: " + why);
            return false;
        },
        Say("tap building " + id + " on the map"),
        Do([&] { RoadSteps::TapScreen(engine, *gripAt); }),
        Check(
            [&] { return handler->CurState() == MapHandleState::SelectingBuild && handler->SelectMapBuild() == build; },
            "the tap did not select the building"),
        [&](RoadSteps& s) {
            std::string why;
            holdAt = RoadSteps::MapScreenPoint(cellCentre(gripCell.x, gripCell.y), why);
            // Where the later tap lands, found before the drag so that an unreachable point ends
            // the road with nothing moved. It is the grip cell plus the offset: a grip in (8, 8)
            // and an offset of (0, 1) give (8, 9). Drag works out its own end point and does not
            // use this one.
            dropScreen = RoadSteps::MapScreenPoint(
                cellCentre(gripCell.x + choice->offset.x, gripCell.y + choice->offset.y), why);
            if (holdAt && dropScreen) {
                return true;
            }
            s.Say("a drag to cell " + Cell(to) + " is refused: " + why);
            return false;
        },
        Say("drag building " + id + " on the map to cell " + Cell(to)),
        [&](RoadSteps& s) {
            const std::optional<std::string> refused = Drag(engine, *holdAt, choice->offset);
            if (!refused) {
                return true;
            }
            s.Say("the drag is refused: " + *refused);
            return false;
        },
        Check([&] { return handler->HaveMoveHandle() && build->XY == to; },
              "the drag did not move the building to " + Cell(to)),
        // A tap on the map leaves the selection and commits the move; the handler waits for the server's answer.
        Say("tap the map at cell " + Cell(to)),
        Do([&] { RoadSteps::TapScreen(engine, *dropScreen); }),
        [&](RoadSteps& s) {
            (void)s.Wait([&] {
                // The outcome of this wait is dropped on purpose: the checks that follow tell a
                // missing request, a missing answer and a wrong end state apart. The current map
                // is compared before the handler is asked, because the handler was taken from that
                // map.
                return !replies.empty() && MapDefine::CurrentMap() == map &&
                       handler->CurState() == MapHandleState::Nono;
            });
            return true;
        },
        Check([&] { return !requests.empty(); }, "no move request was sent"),
        Line([&] { return "-> " + std::string(kMove) + " " + requests.front(); }),
        Check([&] { return !replies.empty(); },
              "no answer to the move within " + std::to_string(static_cast<int>(kReplySeconds)) + " s"),
        Line([&] { return "<- " + std::string(kMove) + " " + replies.front(); }),
        Check(
            [&] {
                // A reply alone does not prove the move was accepted, so the same map, an idle
                // handler and the target cell are all required.
                return MapDefine::CurrentMap() == map && handler->CurState() == MapHandleState::Nono && build->XY == to;
            },
            "the move did not end with the building at " + Cell(to)),
        Line([&] { return "building " + id + " stands at cell " + Cell(build->XY); }),

        // Two fingers on the map, the second lifted at once, select the units inside the rectangle they span.
        [&](RoadSteps& s) {
            std::string why;
            // Worked out only after the move has ended, so the points match the camera and units
            // as they stand now.
            fingers = UnitsRectangle(*map, why);
            if (fingers) {
                return true;
            }
            s.Say("a two-finger selection is refused: " + why);
            return false;
        },
        Line([&] {
            std::vector<int64_t> ids;
            for (const auto& [unit, data] : map->MapUnitDic()) {
                (void)data;
                ids.push_back(unit);
            }
            return "two fingers on the map around units " + IdList(ids);
        }),
        Do([&] {
            // The order makes the gesture: both fingers down, the second up, then the first.
            Finger(engine, 0, eng::TouchPhase::Began, fingers->first);
            Finger(engine, 1, eng::TouchPhase::Began, fingers->second);
            Finger(engine, 1, eng::TouchPhase::Ended, fingers->second);
            // The drawn lines are counted while the first finger is still down, before the touch
            // that ends the gesture.
            boxLines = eng::UiSnapshot::Capture().lines.size();
            Finger(engine, 0, eng::TouchPhase::Ended, fingers->first);
        }),
        Check([&] { return !selections.lines.empty(); }, "the fingers selected nothing"),
        Line([&] {
            // The latest selection is the one reported; an empty one is printed as "none".
            return "selected units " + IdList(selections.lines.back()) + ", the box drawn with " +
                   std::to_string(boxLines) + " lines";
        }),
    });
}

}  // namespace wendle::app
