// Pathing: grid conversions, terrain classes and the ray march of the line-of-sight queries.
#include "legacy/Pathing.h"

#include <cmath>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Common.gen.h"
#include "engine/core/GlobalState.h"
#include "legacy/AStarPathfinder.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// The class-wide grid, all free when made.
struct PathingMap {
    std::array<int32_t, Pathing::kEntries> cells{};
};

bool OutsideGrid(eng::Vector2 p) { return !(p.x >= 0 && p.x < Pathing::kWidth && p.y >= 0 && p.y < Pathing::kHeight); }

// How a march ended.
enum class MarchEnd {
    BothOutside,  // both ends outside the grid: not marched
    Clear,        // no occupied cell on the line
    Hit,          // stopped by the cell holding `id`, at the march point `at`
};

struct March {
    MarchEnd end = MarchEnd::Clear;
    int32_t id = 0;
    eng::Vector2 at;
};

// True when coordinate `v`, moving by `step` each time, can never again fall into a cell of
// 0..limit-1: it lies beyond the grid on the side it moves to, or no longer moves at all.
bool GoneForGood(float v, float step, int32_t limit) {
    const bool outside = !(v > -1 && v < static_cast<float>(limit));
    if (!outside) {
        return false;
    }
    return (v >= static_cast<float>(limit) && step >= 0) || (v <= -1 && step <= 0) || v + step == v;
}

// Marches from grid point a towards b one unit at a time; the start cell is not tested.
March MarchLine(eng::Vector2 a, eng::Vector2 b) {
    if (OutsideGrid(a) && OutsideGrid(b)) {
        return {MarchEnd::BothOutside, 0, {}};
    }
    const float angle = std::atan2(b.y - a.y, b.x - a.x);
    const eng::Vector2 step{std::cos(angle), std::sin(angle)};
    const float len = std::sqrt(CommonUtil::DistanceSquared(a, b));
    if (!(len > 0)) {
        return {MarchEnd::Clear, 0, {}};
    }
    const auto& map = Pathing::MAP();
    eng::Vector2 p = a;
    for (int64_t k = 1;; ++k) {
        p += step;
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

}  // namespace

Pathing::Pathing() = default;
Pathing::~Pathing() = default;

std::array<int32_t, Pathing::kEntries>& Pathing::MAP() { return eng::Global<PathingMap>().cells; }

eng::Vector2 Pathing::ToGrid(eng::Vector2 pt) { return {pt.x * 0.1f + 64, pt.y * 0.1f + 80}; }

eng::Vector2 Pathing::FromGrid(eng::Vector2 pt) { return {(pt.x - 64) * 10, (pt.y - 80) * 10}; }

int32_t Pathing::GetMapData(int32_t x, int32_t y, bool isAttacker) const {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
        return kFree;
    }
    const int32_t id = MAP()[static_cast<size_t>(x + kWidth * y)];
    if (id <= 0) {
        return kFree;
    }
    const EntityManager* manager = Game::EntityMgr();
    const std::shared_ptr<Building> building = manager ? manager->GetBuilding(static_cast<uint32_t>(id)) : nullptr;
    if (!building) {
        return kFree;
    }
    if (building->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL) && isAttacker) {
        return kWallForAttacker;
    }
    return kBlocked;
}

bool Pathing::IsGridInsight(eng::Vector2 gridStart, eng::Vector2 gridEnd) const {
    return MarchLine(gridStart, gridEnd).end != MarchEnd::Hit;
}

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
    return !IsNullPoint(GetInsightPoint(start, end, nullptr));
}

std::shared_ptr<Building> Pathing::GetInsightBuild(eng::Vector2 start, eng::Vector2 end) const {
    const March m = MarchLine(GridOfScreen(start), GridOfScreen(end));
    if (m.end != MarchEnd::Hit) {
        return nullptr;
    }
    const EntityManager* manager = Game::EntityMgr();
    return manager ? manager->GetBuilding(static_cast<uint32_t>(m.id)) : nullptr;
}

void Pathing::Find(std::vector<eng::Vector2>& waypoints, NodePosition startPos, NodePosition goalPos, bool isAttacker) {
    if (!pathfinder_) {
        pathfinder_ = std::make_unique<AStarPathfinder>(*this);
    }
    AStarPathfinder& search = *pathfinder_;
    search.InitiatePathfind();
    MapSearchNode* start = search.AllocateMapSearchNode(startPos, isAttacker);
    MapSearchNode* goal = search.AllocateMapSearchNode(goalPos, isAttacker);
    search.SetStartAndGoalStates(start, goal);
    AStarPathfinder::SearchState state = search.State();
    while (state == AStarPathfinder::SearchState::Searching) {
        state = search.SearchStep();
    }
    if (state == AStarPathfinder::SearchState::Failed) {
        DebugLogger::Log("Pathfind failed\n");
        return;
    }
    if (state != AStarPathfinder::SearchState::Succeeded) {
        return;
    }
    for (const MapSearchNode* node = search.GetSolutionStart(); node; node = search.GetSolutionNext()) {
        waypoints.push_back(CommonUtil::Iso2Screen(FromGrid(node->position)));
    }
    search.FreeSolutionNodes();
}

void Pathing::TickFast() {
    // Every group formed since the last call is served and the groups start again; the
    // requests themselves come with the path-request operations, so the groups are empty yet.
    m_arrPathingGroups.clear();
}

}  // namespace wendle
