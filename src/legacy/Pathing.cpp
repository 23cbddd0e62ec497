// Pathing: grid conversions, terrain classes and the ray march of the line-of-sight queries.
#include "legacy/Pathing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Common.gen.h"
#include "config/legacy/Item.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "legacy/AStarPathfinder.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/GameWorld.h"
#include "legacy/PathingObj.h"
#include "legacy/Unit.h"
#include "util/log/DebugLogger.h"

namespace wendle::legacy {
namespace {

// The class-wide grid, all free when made.
struct PathingMap {
    // A cell holds the id of the building standing on it, or 0 when free. Rows lie one after
    // another, so cell (x, y) is at x + kWidth * y.
    std::array<int32_t, Pathing::kEntries> cells{};
};

// Written as a negated inside test so that a NaN coordinate counts as outside.
bool OutsideGrid(eng::Vector2 p) { return !(p.x >= 0 && p.x < Pathing::kWidth && p.y >= 0 && p.y < Pathing::kHeight); }

// How a march ended.
enum class MarchEnd {
    BothOutside,  // both ends outside the grid: not marched
    Clear,        // no occupied cell on the line
    Hit,          // stopped by the cell holding `id`, at the march point `at`
};

struct March {
    MarchEnd end = MarchEnd::Clear;
    // The id and the point carry meaning for a Hit alone; the other endings leave them zero.
    int32_t id = 0;
    eng::Vector2 at;
};

// True when coordinate `v`, moving by `step` each time, can never again fall into a cell of
// 0..limit-1: it lies beyond the grid on the side it moves to, or no longer moves at all.
bool GoneForGood(float v, float step, int32_t limit) {
    // The low bound is -1, not 0, because the cast to a cell truncates toward zero: -0.5 still
    // falls into cell 0.
    const bool outside = !(v > -1 && v < static_cast<float>(limit));
    if (!outside) {
        return false;
    }
    // The last test catches coordinates so large that a unit step is lost in float rounding, such
    // as 1e9 + 1 == 1e9, where the march would otherwise stand still until its count ran out.
    return (v >= static_cast<float>(limit) && step >= 0) || (v <= -1 && step <= 0) || v + step == v;
}

// Marches from grid point a towards b one unit at a time; the start cell is not tested.
March MarchLine(eng::Vector2 a, eng::Vector2 b) {
    // A line that crosses the grid with both ends outside it is not tested either, and the callers
    // treat it as having met nothing.
    if (OutsideGrid(a) && OutsideGrid(b)) {
        return {MarchEnd::BothOutside, 0, {}};
    }
    const float angle = std::atan2(b.y - a.y, b.x - a.x);
    const eng::Vector2 step{std::cos(angle), std::sin(angle)};
    const float len = std::sqrt(CommonUtil::DistanceSquared(a, b));
    // Catches a NaN length as well as zero. A point looking at itself is therefore clear, even
    // from an occupied cell.
    if (!(len > 0)) {
        return {MarchEnd::Clear, 0, {}};
    }
    const auto& map = Pathing::MAP();
    eng::Vector2 p = a;
    // The march takes the length rounded up in steps. From (0.5, 0.5) to (3.5, 0.5) it tests x =
    // 1.5, 2.5 and 3.5, so the end cell is included; a length of 2.5 also takes three steps, and
    // the last passes the end by half a cell.
    for (int64_t k = 1;; ++k) {
        p += step;
        // Keeps the index in range, with the same truncation rule as GoneForGood: values between
        // -1 and 0 belong to cell 0.
        if (p.x > -1 && p.x < Pathing::kWidth && p.y > -1 && p.y < Pathing::kHeight) {
            const auto cell =
                static_cast<size_t>(static_cast<int32_t>(p.x) + Pathing::kWidth * static_cast<int32_t>(p.y));
            if (map[cell] > 0) {
                return {MarchEnd::Hit, map[cell], p};
            }
        }
        // A line that has left the grid for good meets nothing more; stopping there keeps
        // every answer and bounds the work for far or endless ends.
        if (!(static_cast<float>(k) < len) || GoneForGood(p.x, step.x, Pathing::kWidth) ||
            GoneForGood(p.y, step.y, Pathing::kHeight)) {
            return {MarchEnd::Clear, 0, {}};
        }
    }
}

eng::Vector2 GridOfScreen(eng::Vector2 screen) { return Pathing::ToGrid(CommonUtil::Screen2Iso(screen)); }

eng::Vector2 ScreenOfGrid(eng::Vector2 grid) { return CommonUtil::Iso2Screen(Pathing::FromGrid(grid)); }

bool InGrid(int32_t x, int32_t y) { return x >= 0 && x < Pathing::kWidth && y >= 0 && y < Pathing::kHeight; }

// Does no range check, so the caller must have clamped the cell or tested it first.
int32_t CellAt(int32_t x, int32_t y) { return Pathing::MAP()[static_cast<size_t>(x + Pathing::kWidth * y)]; }

std::shared_ptr<Building> BuildingOf(int32_t id) {
    const EntityManager* manager = Game::EntityMgr();
    // A free cell and a game without an entity manager both give null, so callers need just one
    // check.
    return id > 0 && manager ? manager->GetBuilding(static_cast<uint32_t>(id)) : nullptr;
}

bool IsWall(const Building& b) { return b.Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL); }

int32_t BaseId() {
    const GameWorld* world = Game::World();
    // Without a world the id is 0, which FootprintMargin counts among the bases below 2000.
    return world ? world->BaseId() : 0;
}

// The margin left free inside a footprint of `size` cells.
int32_t FootprintMargin(const Building& b, int32_t size) {
    // Tested before the wall case, so size decides first. A footprint of 10 on such a base keeps
    // cells 2 to 7, one of 4 that is no wall keeps cells 1 and 2, and a wall of 2 keeps both its
    // cells.
    if (size >= 10 && BaseId() < 2000) {
        return 2;
    }
    return IsWall(b) ? 0 : 1;
}

// Tenths of a row size, truncated.
int32_t TenthOf(int32_t size) { return static_cast<int32_t>(static_cast<double>(size) * 0.1); }

// A cell of the request: truncated, and kept inside the grid.
NodePosition ClampedCell(eng::Vector2 p) {
    // Clamping comes before the conversion to int32_t, because casting a float outside the
    // integer's range is undefined.
    const float x = std::clamp(p.x, 0.0f, static_cast<float>(Pathing::kWidth - 1));
    const float y = std::clamp(p.y, 0.0f, static_cast<float>(Pathing::kHeight - 1));
    // std::clamp lets NaN through; x == x is false for NaN alone, which then becomes column or row
    // 0.
    return {x == x ? x : 0.0f, y == y ? y : 0.0f};
}

std::shared_ptr<Unit> Locked(const std::weak_ptr<Unit>& u) { return u.lock(); }

}  // namespace

Pathing::Pathing() = default;
Pathing::~Pathing() = default;

std::array<int32_t, Pathing::kEntries>& Pathing::MAP() { return eng::Global<PathingMap>().cells; }

// A cell spans 10 iso units and the iso origin lies at cell (64, 80): the iso point (-100, 50)
// becomes (54, 85), and FromGrid turns that back.
eng::Vector2 Pathing::ToGrid(eng::Vector2 pt) { return {pt.x * 0.1f + 64, pt.y * 0.1f + 80}; }

eng::Vector2 Pathing::FromGrid(eng::Vector2 pt) { return {(pt.x - 64) * 10, (pt.y - 80) * 10}; }

int32_t Pathing::GetMapData(int32_t x, int32_t y, bool isAttacker) const {
    // Cells beyond the grid count as free here, so a caller that must stay on the grid has to
    // check the bounds itself.
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
        return kFree;
    }
    const int32_t id = MAP()[static_cast<size_t>(x + kWidth * y)];
    if (id <= 0) {
        return kFree;
    }
    const EntityManager* manager = Game::EntityMgr();
    const std::shared_ptr<Building> building = manager ? manager->GetBuilding(static_cast<uint32_t>(id)) : nullptr;
    // An id whose building can no longer be found does not block.
    if (!building) {
        return kFree;
    }
    // Walls get a class of their own for attackers only; for other units they block like the rest
    // of the buildings.
    if (building->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL) && isAttacker) {
        return kWallForAttacker;
    }
    return kBlocked;
}

// Takes grid points, unlike IsInsight, which takes screen points.
bool Pathing::IsGridInsight(eng::Vector2 gridStart, eng::Vector2 gridEnd) const {
    return MarchLine(gridStart, gridEnd).end != MarchEnd::Hit;
}

// Three outcomes, all in screen coordinates: the end itself when nothing is in the way, the march
// point where the line meets the given building, or NULL_POINT when a different building is met
// first.
eng::Vector2 Pathing::GetInsightPoint(eng::Vector2 start, eng::Vector2 end, const Building* building) const {
    const March m = MarchLine(GridOfScreen(start), GridOfScreen(end));
    if (m.end != MarchEnd::Hit) {
        return end;
    }
    if (building && building->Id == static_cast<uint32_t>(m.id)) {
        return CommonUtil::Iso2Screen(FromGrid(m.at));
    }
    return Constants::NULL_POINT;
}

bool Pathing::IsInsight(eng::Vector2 start, eng::Vector2 end) const {
    // With no building given, a hit can only yield NULL_POINT, so a null point here means the line
    // is blocked.
    return !IsNullPoint(GetInsightPoint(start, end, nullptr));
}

std::shared_ptr<Building> Pathing::GetInsightBuild(eng::Vector2 start, eng::Vector2 end) const {
    const March m = MarchLine(GridOfScreen(start), GridOfScreen(end));
    // Null stands for a clear line as well as for a building that could not be looked up.
    if (m.end != MarchEnd::Hit) {
        return nullptr;
    }
    const EntityManager* manager = Game::EntityMgr();
    return manager ? manager->GetBuilding(static_cast<uint32_t>(m.id)) : nullptr;
}

void Pathing::Find(std::vector<eng::Vector2>& waypoints, NodePosition startPos, NodePosition goalPos, bool isAttacker) {
    // Made on the first search and then kept, so later searches reuse the same object.
    if (!pathfinder_) {
        pathfinder_ = std::make_unique<AStarPathfinder>(*this);
    }
    AStarPathfinder& search = *pathfinder_;
    search.InitiatePathfind();
    MapSearchNode* start = search.AllocateMapSearchNode(startPos, isAttacker);
    MapSearchNode* goal = search.AllocateMapSearchNode(goalPos, isAttacker);
    search.SetStartAndGoalStates(start, goal);
    AStarPathfinder::SearchState state = search.State();
    // Runs the search to its end within this call. The time limit in TickFast is checked between
    // requests, so one long search can overrun it.
    while (state == AStarPathfinder::SearchState::Searching) {
        state = search.SearchStep();
    }
    // A failed search leaves the waypoints as they were; TickFast passes in an empty list and
    // reads an empty result as no route.
    if (state == AStarPathfinder::SearchState::Failed) {
        DebugLogger::Log("Pathfind failed\n");
        return;
    }
    if (state != AStarPathfinder::SearchState::Succeeded) {
        return;
    }
    // Appends the low corner of each solution cell in screen coordinates. The nodes are read here,
    // so they must not be freed before the loop ends.
    for (const MapSearchNode* node = search.GetSolutionStart(); node; node = search.GetSolutionNext()) {
        waypoints.push_back(CommonUtil::Iso2Screen(FromGrid(node->position)));
    }
    search.FreeSolutionNodes();
}

void Pathing::ResetCosts() {
    // Pending requests go first: GetPath moved their ends according to the old cells, which are
    // about to change.
    Clear();
    auto& map = MAP();
    map.fill(0);
    EntityManager* manager = Game::EntityMgr();
    if (!manager) {
        return;
    }
    for (size_t n = 0; n < manager->GetBuildings().size(); ++n) {
        const std::shared_ptr<Building> b = manager->GetBuildings().At(n).second;
        if (!b || b->IsDestroyed || !b->IsPlaced || !b->ItemConfig) {
            continue;
        }
        // Mines and loot leave their cells free, so they block neither movement nor sight.
        if (b->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE) ||
            b->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_LOOT)) {
            continue;
        }
        // The row size serves for both axes here, so the marked area is square.
        const int32_t size = TenthOf(b->ItemConfig->sizeY);
        const int32_t margin = FootprintMargin(*b, size);
        // The building's position is the high corner of its footprint. With g = (70, 90), size 4
        // and margin 1, the marked cells are x 67 to 68 and y 87 to 88.
        const eng::Vector2 g = ToGrid(CommonUtil::Screen2Iso({b->X, b->Y}));
        for (int32_t i = margin; i < size - margin; ++i) {
            for (int32_t j = margin; j < size - margin; ++j) {
                const auto x = static_cast<int32_t>(g.x - static_cast<float>(size) + static_cast<float>(i));
                const auto y = static_cast<int32_t>(g.y - static_cast<float>(size) + static_cast<float>(j));
                // A footprint that reaches over the edge is cut off there, which also keeps the
                // index valid.
                if (InGrid(x, y)) {
                    // Where footprints overlap, the building later in the list owns the cell.
                    map[static_cast<size_t>(x + kWidth * y)] = static_cast<int32_t>(b->Id);
                }
            }
        }
    }
}

// Start and end are iso points, since they go to ToGrid without Screen2Iso. This only queues a
// request; the route is searched and handed to the unit in TickFast.
void Pathing::GetPath(eng::Vector2 start, eng::Vector2 end, Unit* pather, Entity* target) {
    eng::Vector2 a = ToGrid(start);
    eng::Vector2 b = ToGrid(end);
    auto request = std::make_shared<PathingObj>();
    const std::vector<eng::Vector2> crossings =
        CommonUtil::LineIntersectRect(a, b, eng::Rect(0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)));
    // With one crossing, the outer end is moved to the border. An outer goal is first recorded on
    // the request, while an outer start is simply replaced.
    if (crossings.size() == 1) {
        if (OutsideGrid(a)) {
            a = crossings[0];
        } else if (OutsideGrid(b)) {
            request->AppendTarget(b);
            b = crossings[0];
        }
    } else if (crossings.size() >= 2) {
        // With two crossings the path enters at the one nearer the start and leaves at the other:
        // nearest 1 makes crossings[0] the goal, nearest 0 makes it crossings[1].
        size_t nearest = crossings.size() - 1;
        float best = CommonUtil::DistanceSquared(a, crossings[nearest]);
        for (size_t i = crossings.size(); i-- > 0;) {
            const float d = CommonUtil::DistanceSquared(a, crossings[i]);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        a = crossings[nearest];
        // Has to come before b is overwritten, or the goal that was asked for would be lost.
        request->AppendTarget(b);
        b = crossings[nearest == 0 ? 1 : 0];
    }
    // A crossing may lie exactly on the far border, one past the last column or row; clamping
    // brings it back to a cell that CellAt can read.
    eng::Vector2 s = ClampedCell(a);
    eng::Vector2 t = ClampedCell(b);
    // A start inside a footprint is moved to a free cell of its row or column, if there is one,
    // since the search would otherwise begin on an occupied cell.
    if (const auto inStart = BuildingOf(CellAt(static_cast<int32_t>(s.x), static_cast<int32_t>(s.y)))) {
        s = AdjustEndPoint(*inStart, s);
    }
    if (const auto inGoal = BuildingOf(CellAt(static_cast<int32_t>(t.x), static_cast<int32_t>(t.y)))) {
        // The goal cell inside the building is recorded before it is moved out of the footprint.
        request->AppendTarget(t);
        t = AdjustEndPoint(*inGoal, t);
    }
    request->start = NodePosition(s);
    request->end = NodePosition(t);
    if (pather) {
        if (std::shared_ptr<Entity> self = pather->weak_from_this().lock()) {
            // Shares ownership with the entity's own pointer but points to the Unit, so no cast is
            // needed. A unit that no shared pointer owns leaves the pather empty.
            request->pather = std::shared_ptr<Unit>(self, pather);
        }
    }
    if (target) {
        // Held weakly, so a waiting request does not keep its target alive; TickFast passes null
        // if it is gone by then.
        request->target = target->weak_from_this();
    }
    for (auto& group : m_arrPathingGroups) {
        for (const auto& q : group) {
            // Both starts and both goals must be near and in sight of each other. Any member can
            // match, not just the first, so a group can stretch from neighbour to neighbour.
            if (IsGridInsight(q->start, s) && IsGridInsight(q->end, t) &&
                CommonUtil::InRange(CommonUtil::IsoDistanceSquared(q->start, s), 10) &&
                CommonUtil::InRange(CommonUtil::IsoDistanceSquared(q->end, t), 10)) {
                // The push may move the group's storage and invalidate the loop's iterators, so
                // the function must return straight after it.
                group.push_back(request);
                return;
            }
        }
    }
    m_arrPathingGroups.push_back({request});
}

// Finds the side line of the footprint nearest to the point, moves the point onto it along one
// axis, then walks along that axis to a free cell.
eng::Vector2 Pathing::AdjustEndPoint(const Building& building, eng::Vector2 endPoint) const {
    eng::Vector2 e = endPoint;
    const eng::Vector2 g = ToGrid(CommonUtil::Screen2Iso({building.X, building.Y}));
    const int32_t sx = building.ItemConfig ? TenthOf(building.ItemConfig->sizeX) : 0;
    const int32_t sy = building.ItemConfig ? TenthOf(building.ItemConfig->sizeY) : 0;
    const int32_t margin = FootprintMargin(building, sy);
    const float lowX = g.x - static_cast<float>(sx) + static_cast<float>(margin);
    const float lowY = g.y - static_cast<float>(sy) + static_cast<float>(margin);
    // The margin cancels out, so the high side is the building's own position. With g = (70, 90),
    // both sizes 4 and margin 1, the sides are x 67 and 70, y 87 and 90.
    const float highX = lowX + static_cast<float>(sx - margin);
    const float highY = lowY + static_cast<float>(sy - margin);
    const auto trunc = [](float v) { return static_cast<float>(static_cast<int64_t>(v)); };
    // The four corners as x, y pairs, so even entries are distances along x and odd ones along y;
    // the choice of axis below and the index into OFFSET rely on this order.
    const float d[8] = {trunc(lowX - e.x), trunc(lowY - e.y),  trunc(highX - e.x), trunc(lowY - e.y),
                        trunc(lowX - e.x), trunc(highY - e.y), trunc(highX - e.x), trunc(highY - e.y)};
    size_t k = 0;
    for (size_t i = 0; i < 8; ++i) {
        // A point already on a side line, to within a cell, needs no comparison. Otherwise the
        // smallest distance wins and the first one keeps a tie: for (68, 88) in the example above,
        // entry 0 with -1 is taken and the walk starts from x = 67.
        if (d[i] == 0) {
            k = i;
            break;
        }
        if (std::abs(d[i]) < std::abs(d[k])) {
            k = i;
        }
    }
    const bool onX = k % 2 == 0;
    const int32_t limit = onX ? kWidth : kHeight;
    float step = static_cast<float>(OFFSET[k]);
    float& along = onX ? e.x : e.y;
    // The walk keeps to the grid: a side line beyond it starts the walk at the grid's edge.
    along = std::clamp(along + d[k], 0.0f, static_cast<float>(limit - 1));
    eng::Vector2 first = e;
    const auto free = [&] { return CellAt(static_cast<int32_t>(e.x), static_cast<int32_t>(e.y)) == 0; };
    // Out to one edge and back to the other passes every cell of the row or column.
    for (int32_t n = 0; n < 2 * limit + 2; ++n) {
        along += step;
        // A step over the edge is taken back and the direction reversed, so the point is on the
        // grid whenever free() reads its cell.
        if (!(along >= 0 && along < static_cast<float>(limit))) {
            along -= step;
            step = -step;
        }
        if (n == 0) {
            // Kept as the answer for a row or column without a free cell, in which case the caller
            // gets an occupied one.
            first = e;
        }
        if (free()) {
            return e;
        }
    }
    eng::Logger::Write(eng::LogType::Warning, "Pathing.AdjustEndPoint: no free cell in the " +
                                                  std::string(onX ? "row " : "column ") +
                                                  std::to_string(static_cast<int32_t>(onX ? e.y : e.x)));
    return first;
}

void Pathing::TickFast() {
    // Taken before the grouping, so that work counts against the time limit too.
    const int64_t began = CommonUtil::MillSecondNow();
    for (auto& group : m_arrPathingGroups) {
        if (group.empty()) {
            continue;
        }
        // A copy of the pointer, because the group is cleared below and the request must outlive
        // it.
        std::shared_ptr<PathingObj> representative = group.front();
        if (group.size() > 1) {
            float minX = 999999999, minY = 999999999, maxX = -999999999, maxY = -999999999;
            for (const auto& m : group) {
                minX = std::min(minX, static_cast<float>(m->end.x));
                minY = std::min(minY, static_cast<float>(m->end.y));
                maxX = std::max(maxX, static_cast<float>(m->end.x));
                maxY = std::max(maxY, static_cast<float>(m->end.y));
            }
            // The middle of the box around the goals: goals (10, 10) and (14, 12) give (12, 11).
            // The member that starts nearest to it is searched for, and the others borrow its
            // route.
            const eng::Vector2 centre{minX + (maxX - minX) * 0.5f, minY + (maxY - minY) * 0.5f};
            float best = CommonUtil::DistanceSquared(representative->start, centre);
            for (const auto& m : group) {
                const float d = CommonUtil::DistanceSquared(m->start, centre);
                if (d < best) {
                    best = d;
                    representative = m;
                }
            }
            for (const auto& m : group) {
                if (m != representative) {
                    // Also keeps the other requests alive once the group is cleared.
                    representative->subPathes.push_back(m);
                }
            }
        }
        group.clear();
        m_arrFloods.push_back(representative);
    }
    m_arrPathingGroups.clear();

    size_t served = 0;
    // Goes by index and reads the size anew each round, because delivering waypoints can empty the
    // list through Clear.
    while (served < m_arrFloods.size()) {
        // Checked before a request is taken, never during one. What is left stays in the list and
        // is served first in the next tick.
        if (CommonUtil::MillSecondNow() - began >= 20) {
            break;
        }
        // Taken off the list before it is served: a representative is served exactly once,
        // whatever its delivery asks of the path grid.
        const std::shared_ptr<PathingObj> r = m_arrFloods[served++];
        // The search runs even if this unit is gone, since the other members still need the route.
        const std::shared_ptr<Unit> pather = Locked(r->pather);
        const bool isAttacker = pather && pather->IsAttacker;
        std::vector<eng::Vector2> waypoints;
        Find(waypoints, r->start, r->end, isAttacker);
        MakePathStraight(waypoints);
        if (!waypoints.empty()) {
            r->AmendTarget(waypoints);
        }
        // GetWallInPath may also remove a waypoint, so this call changes the route as well as
        // testing it.
        if (isAttacker && GetWallInPath(waypoints)) {
            MarchToWall(*r, waypoints);
        }
        for (const auto& m : r->subPathes) {
            std::vector<eng::Vector2> route;
            // Each member walks from its own start onto the shared route and from there to its own
            // end. Without a route it still receives an empty list.
            if (!waypoints.empty()) {
                route.push_back(ScreenOfGrid(m->start));
                route.insert(route.end(), waypoints.begin(), waypoints.end());
                route.push_back(ScreenOfGrid(m->end));
                m->AmendTarget(route);
            }
            if (const std::shared_ptr<Unit> u = Locked(m->pather)) {
                const std::shared_ptr<Entity> target = m->target.lock();
                u->SetWaypoints(route, target.get(), false);
            }
        }
        if (pather) {
            const std::shared_ptr<Entity> target = r->target.lock();
            pather->SetWaypoints(waypoints, target.get(), false);
        }
    }
    // A delivery may have dropped the requests (`Clear`) meanwhile.
    served = std::min(served, m_arrFloods.size());
    // Drops just the served requests from the front, which keeps the waiting ones in order.
    m_arrFloods.erase(m_arrFloods.begin(), m_arrFloods.begin() + static_cast<std::ptrdiff_t>(served));
}

void Pathing::MarchToWall(const PathingObj& r, std::vector<eng::Vector2>& waypoints) const {
    const eng::Vector2 a = r.start;
    // Aims one column short of the goal. From (10, 20) to (14, 20) the length is 3 and the cells
    // tested are x = 11, 12 and 13.
    const float dx = static_cast<float>(r.end.x - r.start.x - 1);
    const float dy = static_cast<float>(r.end.y - r.start.y);
    const float angle = std::atan2(dy, dx);
    const eng::Vector2 step{std::cos(angle), std::sin(angle)};
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) {
        return;
    }
    eng::Vector2 p = a;
    for (int64_t k = 1;; ++k) {
        p += step;
        if (p.x > -1 && p.x < kWidth && p.y > -1 && p.y < kHeight) {
            const auto b = BuildingOf(CellAt(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)));
            // Other buildings do not stop this march as they do in MarchLine; it passes over them
            // to the first wall.
            if (b && IsWall(*b)) {
                // Put at the front, so the unit heads for the wall before it follows the rest of
                // the route.
                waypoints.insert(waypoints.begin(), ScreenOfGrid(p));
                return;
            }
        }
        if (!(static_cast<float>(k) < len)) {
            return;
        }
    }
}

void Pathing::Clear() {
    if (!m_arrFloods.empty()) {
        // The units are collected first and told only after the list is empty, so a callback that
        // reaches this object finds no old requests.
        std::vector<std::shared_ptr<Unit>> pathers;
        for (const auto& r : m_arrFloods) {
            if (auto u = Locked(r->pather)) {
                pathers.push_back(u);
            }
            for (const auto& m : r->subPathes) {
                if (auto u = Locked(m->pather)) {
                    pathers.push_back(u);
                }
            }
        }
        m_arrFloods.clear();
        const std::vector<eng::Vector2> empty;
        for (const auto& u : pathers) {
            u->SetWaypoints(empty, nullptr, true);
        }
    }
    for (auto& group : m_arrPathingGroups) {
        // Groups are emptied but stay in the list, which is why TickFast skips empty ones. Units
        // with requests still in a group are not notified.
        group.clear();
    }
}

// Drops waypoints that the line of sight makes needless. If point 0 sees 2 but not 3, and 2 sees
// 4, the points 0, 2 and 4 remain. The first and last are always kept.
void Pathing::MakePathStraight(std::vector<eng::Vector2>& waypoints) const {
    if (waypoints.size() < 3) {
        return;
    }
    size_t anchor = 0;
    std::vector<bool> removed(waypoints.size(), false);
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (i >= 1 && i - 1 > anchor) {
            if (IsInsight(waypoints[anchor], waypoints[i])) {
                removed[i - 1] = true;
            } else {
                // The previous point was the last one in sight, so it stays and the next stretch
                // is measured from it.
                anchor = i - 1;
            }
        }
    }
    size_t out = 0;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (!removed[i]) {
            // Packs the list in place; out never runs ahead of i, so no unread point is
            // overwritten.
            waypoints[out++] = waypoints[i];
        }
    }
    waypoints.resize(out);
}

std::shared_ptr<Building> Pathing::GetWallInPath(std::vector<eng::Vector2>& waypoints) const {
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const eng::Vector2 c = GridOfScreen(waypoints[i]);
        // CellAt must not be asked about a point beyond the grid.
        if (OutsideGrid(c)) {
            continue;
        }
        const auto b = BuildingOf(CellAt(static_cast<int32_t>(c.x), static_cast<int32_t>(c.y)));
        if (b && IsWall(*b)) {
            // The waypoint after the wall is removed only if another follows it, so the final one
            // survives: with five points and the wall at index 2, index 3 goes and 4 stays.
            if (i + 2 < waypoints.size()) {
                waypoints.erase(waypoints.begin() + static_cast<std::ptrdiff_t>(i + 1));
            }
            return b;
        }
    }
    return nullptr;
}

}  // namespace wendle::legacy
