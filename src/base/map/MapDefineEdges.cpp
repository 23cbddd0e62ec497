// The outline of the current map: its edge line, its placement bounds, its retreat ellipse,
// the battle edge around a defender's buildings, their line renderers and the inside test.
#include <cmath>
#include <string>

#include "app/ports/BattleMgrPort.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "foundation/schedule/Scheduler.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Works out the outline of the current map in world coordinates, stores the points on the map
// object and draws them through two line renderers. Drawing, the ellipse and the inside test read
// what the point-building steps stored, so those steps have to run first. An edge is held as four
// corners plus a repeat of the first, in a fixed order that the radii and the inside test rely on.
// One shared check decides whether a battle edge may replace the map's own edge, both for drawing
// and for testing a position.
std::string IsoPair(eng::Vector3 p) {
    return "(" + std::to_string(p.y + p.x / 2) + "," + std::to_string(p.y - p.x / 2) + ")";
}

std::string WorldPair(eng::Vector3 p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

constexpr int32_t kMine = 24;
constexpr int32_t kGroupDungeons = 7;  // BattleGroupDungeons_1
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// The line starts disabled, so nothing is drawn until a render method has given it colours and
// positions.
eng::LineRenderer* MakeLine(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    auto* line = object->AddComponent<eng::LineRenderer>();
    line->SetEnabled(false);
    return line;
}

// The first four points of a closed line; false when it has fewer.
bool Corners(const std::vector<eng::Vector3>& line, eng::Vector3 (&p)[4]) {
    if (line.size() < 4) {
        return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        p[i] = line[i];
    }
    return true;
}

}  // namespace

// Each object is made only when its reference is empty, so a repeated call keeps the existing
// lines and map objects instead of adding second ones.
void MapDefine::Initialize() {
    if (!lineRenderer) {
        lineRenderer = MakeLine(GameObject(), "EdgeLine");
    }
    if (!RetreatArea) {
        RetreatArea = MakeLine(GameObject(), "RetreatArea");
    }
    // The map objects the variants show and hide; the arena's waits hidden for its map.
    if (!BaseMap) {
        BaseMap = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BaseMap", &GameObject()));
    }
    if (!ArenaMap) {
        ArenaMap = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("ArenaMap", &GameObject()));
        ArenaMap->SetActive(false);
    }
}

// InitEdgeLinePoint has to come before InitMapArea, which draws the points it stores.
void MapDefine::InitDefine() {
    InitDebug();
    InitEdgeLinePoint();
    InitMapBoundPoints();
    InitGridGameObject();
    InitMapArea();
    PrintMapInfo();
}

void MapDefine::InitMapBoundPoints() {
    if (IMapDataControl* map = _map.get()) {
        map->SetMapBoundPoints(BoundPointsOf(map->XNumber(), map->YNumber(), map->GridPixelSize()));
    }
}

// Showing and then hiding leaves the line off but already loaded with the map's edge points and
// colour.
void MapDefine::InitMapArea() {
    RenderEdgeLine(true);
    RenderMapArea(false);
}

// True only in fight mode, with battle mode 7 and a defender id from 3101 to 3109; both bounds are
// exclusive, so 3100 and 3110 fail.
bool MapDefine::IsRenderBattleEdge() const {
    if (!_isFightMode) {
        return false;
    }
    std::shared_ptr<BattleMgrPort> battle = BattleMgrPort::Current();
    if (!battle || battle->BattleMode() != kGroupDungeons) {
        return false;
    }
    const int64_t defender = battle->PlayerDefenderId();
    return defender > 3100 && defender < 3110;
}

// Replaces the stored battle edge with a diamond around the buildings. When the battle edge does
// not apply, the stored points are left untouched, which is harmless to readers because they ask
// IsRenderBattleEdge first.
void MapDefine::InitBattleEdgeLinePoint() {
    IMapDataControl* map = _map.get();
    if (!map || !IsRenderBattleEdge()) {
        return;
    }
    std::vector<eng::Vector3>& edge = map->BattleEdgeLinePoint();
    // Cleared before the check for buildings, so an early return leaves an empty edge, which
    // RenderEdgeLine and PositionInEdge take as the sign to use the map's edge.
    edge.clear();
    MapBuildDictionary& buildings = map->MapBuildDic();
    // A dungeon without buildings keeps no battle edge; the map's edge stands in for it.
    if (buildings.empty() || !buildings.begin()->second) {
        return;
    }
    const ClickRect first = buildings.begin()->second->SelfRectSize;
    // The whole rectangle is kept for each side, not just its extreme value, because each corner
    // also needs the middle of that building on the other axis.
    ClickRect left = first;
    ClickRect right = first;
    ClickRect bottom = first;
    ClickRect top = first;
    for (const auto& [id, build] : buildings) {
        if (!build || build->ModelID == kMine) {
            continue;
        }
        const ClickRect& r = build->SelfRectSize;
        if (r.minX < left.minX) {
            left = r;
        }
        if (r.maxX > right.maxX) {
            right = r;
        }
        if (r.minY < bottom.minY) {
            bottom = r;
        }
        if (r.maxY > top.maxY) {
            top = r;
        }
    }
    // Corner order here is left, bottom, right, top, unlike the map's edge, and PositionInEdge
    // depends on it. The margin is 0.4 sideways and 0.2 up or down: a leftmost building with minX
    // -3 and y from 1 to 2 gives the corner (-3.4, 1.5).
    edge.push_back({left.minX - 0.4f, (left.minY + left.maxY) / 2, 0});
    edge.push_back({(bottom.minX + bottom.maxX) / 2, bottom.minY - 0.2f, 0});
    edge.push_back({right.maxX + 0.4f, (right.minY + right.maxY) / 2, 0});
    edge.push_back({(top.minX + top.maxX) / 2, top.maxY + 0.2f, 0});
    edge.push_back(edge.front());
}

void MapDefine::RenderEdgeLine(bool render) {
    eng::LineRenderer* line = lineRenderer.get();
    if (!line) {
        return;
    }
    IMapDataControl* map = _map.get();
    if (!render || !map) {
        line->SetEnabled(false);
        return;
    }
    line->startColor = _isFightMode ? kRed : kWhite;
    line->endColor = line->startColor;
    line->SetEnabled(true);
    // An empty battle edge falls back to the map's edge, so the line is never given an empty
    // battle list.
    const bool battle = IsRenderBattleEdge() && !map->BattleEdgeLinePoint().empty();
    const std::vector<eng::Vector3>& points = battle ? map->BattleEdgeLinePoint() : map->EdgeLinePoint();
    line->SetPositions(points);
}

// Acts only when the line's enabled state differs from the request. A line that is already showing
// therefore keeps its old points and colour; call RenderEdgeLine(true) to refresh them.
void MapDefine::RenderMapArea(bool render) {
    eng::LineRenderer* line = lineRenderer.get();
    if (!line || line->enabled() != render) {
        RenderEdgeLine(render);
    }
}

void MapDefine::RenderMapAreaByLifeTime(bool render, float lifeTime) {
    if (!render) {
        RenderEdgeLine(false);
        return;
    }
    RenderEdgeLine(true);
    Scheduler* scheduler = Scheduler::Instance();
    const Action hide(this, &MapDefine::HideMapArea);
    // A hide still pending from an earlier call is removed first, so it cannot cut the new period
    // short. With a lifeTime of 3 and a second call 2 later, the line goes out at 5, not at 3.
    scheduler->RemoveTask(hide);
    scheduler->AddSingleTask(hide, lifeTime);
}

void MapDefine::HideMapArea() { RenderEdgeLine(false); }

// Draws with the radii that InitEdgeLinePoint stored, so the edge points must have been built for
// the current map before this is called.
void MapDefine::RenderRetreatArea(bool render) {
    eng::LineRenderer* line = RetreatArea.get();
    if (!line) {
        return;
    }
    if (!render) {
        line->SetEnabled(false);
        return;
    }
    line->startColor = kYellow;
    line->endColor = kYellow;
    line->SetEnabled(true);
    line->SetPositions(RetreatAreaPoints());
}

// Expects the map edge's order of bottom, right, top, left, and takes half the width plus 1 and
// half the height plus 0.5. Corners (0,-2), (4,0), (0,2), (-4,0) give radii 5 and 2.5. Fewer than
// four points give zero radii.
std::pair<float, float> MapDefine::EllipseRadii(const std::vector<eng::Vector3>& edge) {
    if (edge.size() < 4) {
        return {0.0f, 0.0f};
    }
    return {(edge[1].x - edge[3].x) * 0.5f + 1.0f, (edge[2].y - edge[0].y) * 0.5f + 0.5f};
}

void MapDefine::InitEdgeLinePoint() {
    IMapDataControl* map = _map.get();
    if (!map) {
        return;
    }
    const float x = static_cast<float>(map->XNumber());
    const float y = static_cast<float>(map->YNumber());
    const eng::Vector2 corners[] = {
        MapBuildModel::MapXYToWorldPosition(0, 0), MapBuildModel::MapXYToWorldPosition(x, 0),
        MapBuildModel::MapXYToWorldPosition(x, y), MapBuildModel::MapXYToWorldPosition(0, y)};
    std::vector<eng::Vector3>& edge = map->EdgeLinePoint();
    edge.clear();
    for (const eng::Vector2& c : corners) {
        edge.push_back({c.x, c.y, 0});
    }
    // The first corner is repeated so that the drawn line closes; the four-corner readers ignore
    // this fifth point.
    edge.push_back(edge.front());
    const auto [rx, ry] = EllipseRadii(edge);
    _ellipseRadiusX = rx;
    _ellipseRadiusY = ry;
    // The map gets the same radii and origin centre that RetreatAreaPoints draws with, so the
    // stored area and the visible line agree. CenterPosition below is used for the log alone.
    map->SetRetreatArea(Ellipse{{0, 0}, rx, ry});
    const eng::Vector3 center{map->CenterPosition().x, map->CenterPosition().y, 0};
    DebugLogger::Log("+++logic edg Iso   : " + IsoPair(center) + "," + IsoPair(edge[0]) + "," + IsoPair(edge[1]) + "," +
                     IsoPair(edge[2]) + "," + IsoPair(edge[3]));
    DebugLogger::Log("+++logic edg world : " + WorldPair(center) + "," + WorldPair(edge[0]) + "," + WorldPair(edge[1]) +
                     "," + WorldPair(edge[2]) + "," + WorldPair(edge[3]));
}

// Steps round the ellipse by 3.6 degrees, converted to radians. Index 25 is 90 degrees, the top
// point, and index 100 is 360 degrees, which meets index 0 again and closes the line; hence 101
// points.
std::vector<eng::Vector3> MapDefine::RetreatAreaPoints() const {
    std::vector<eng::Vector3> points;
    points.reserve(101);
    for (int32_t i = 0; i <= 100; ++i) {
        const float theta = static_cast<float>(i) * 3.6f * 0.017453292f;
        points.push_back({std::cos(theta) * _ellipseRadiusX, std::sin(theta) * _ellipseRadiusY, 0});
    }
    return points;
}

// Tests the position against the four slanted sides of the diamond. Comparisons are strict, so a
// point exactly on a side is outside, and without a map or a usable edge the answer is false.
bool MapDefine::PositionInEdge(eng::Vector2 position) const {
    if (!_map) {
        return false;
    }
    // Along a side that rises by 1 for every 2 across, y - x/2 stays constant, and along one that
    // falls so, y + x/2 does. Each side thus becomes a single limit on one of these values.
    const auto b = [](eng::Vector3 p) { return p.y - p.x / 2; };
    const auto s = [](eng::Vector3 p) { return p.y + p.x / 2; };
    const float pb = position.y - position.x / 2;
    const float ps = position.y + position.x / 2;
    eng::Vector3 e[4];
    // The battle corners are checked in their own order: left and top limit b from above, bottom
    // and right from below. Both ends of each side are compared because building corners need not
    // lie on an exact 2:1 slope, so the tighter end decides.
    if (IsRenderBattleEdge() && Corners(_map->BattleEdgeLinePoint(), e)) {
        return pb > b(e[1]) && pb > b(e[2]) && pb < b(e[0]) && pb < b(e[3]) && ps > s(e[0]) && ps > s(e[1]) &&
               ps < s(e[2]) && ps < s(e[3]);
    }
    if (!Corners(_map->EdgeLinePoint(), e)) {
        return false;
    }
    // With corners (0,-2), (4,0), (0,2), (-4,0) both values must lie between -2 and 2. Position
    // (1,1) gives 0.5 and 1.5 and is inside; (3,1) gives s = 2.5 and is outside.
    return pb > b(e[0]) && pb > b(e[1]) && pb < b(e[2]) && pb < b(e[3]) && ps > s(e[0]) && ps > s(e[3]) &&
           ps < s(e[1]) && ps < s(e[2]);
}

}  // namespace wendle
