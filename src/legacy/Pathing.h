// Pathing: the legacy engine's blocking grid over the iso ground, with its conversions and line-of-sight queries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "legacy/NodePosition.h"

namespace wendle::legacy {

class AStarPathfinder;
class Building;
class Entity;
class PathingObj;
class Unit;

/// A grid of 128 x 160 cells of 10 iso units over the battle ground, each holding the id of the
/// building that covers it or 0. Grid points are iso points scaled by 1/10 and shifted so that
/// iso (0, 0) falls on grid (64, 80). The grid is class-wide (global state) and stays all free
/// until a caller fills it, so every line is clear and every cell free.
class Pathing {
public:
    static constexpr int32_t kWidth = 128;     ///< cells across
    static constexpr int32_t kHeight = 160;    ///< cells down
    static constexpr size_t kEntries = 21060;  ///< entries of MAP; only the first 128 x 160 are cells
    /// Terrain classes of GetMapData.
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kWallForAttacker = 6;
    static constexpr int32_t kBlocked = 9;
    /// For the four corners of a footprint, (low x, low y), (high x, low y), (low x, high y) and
    /// (high x, high y): the outward step on x, then on y.
    static constexpr std::array<int32_t, 8> OFFSET{-1, -1, 1, -1, -1, 1, 1, 1};

    Pathing();
    virtual ~Pathing();
    Pathing(const Pathing&) = delete;
    Pathing& operator=(const Pathing&) = delete;

    /// The blocking grid: cell (x, y) is entry x + 128 y; 0 free, else a building id.
    [[nodiscard]] static std::array<int32_t, kEntries>& MAP();

    /// An iso point as a grid point.
    [[nodiscard]] static eng::Vector2 ToGrid(eng::Vector2 pt);
    /// A grid point as an iso point.
    [[nodiscard]] static eng::Vector2 FromGrid(eng::Vector2 pt);
    /// The terrain class of cell (x, y): 0 outside the grid, for a free cell or for an id whose
    /// building is gone; 6 for a wall asked for an attacker; 9 for any other building.
    [[nodiscard]] int32_t GetMapData(int32_t x, int32_t y, bool isAttacker) const;
    /// Line of sight between two grid points: true unless an occupied cell stops the line
    /// (the start cell is not tested; two ends outside the grid always see each other).
    [[nodiscard]] bool IsGridInsight(eng::Vector2 gridStart, eng::Vector2 gridEnd) const;
    /// Where a line between two screen points is stopped: `end` when nothing stops it, the
    /// screen point where it enters `building` when that building stops it, else the null point.
    [[nodiscard]] eng::Vector2 GetInsightPoint(eng::Vector2 start, eng::Vector2 end, const Building* building) const;
    /// True when nothing stops the line between two screen points.
    [[nodiscard]] bool IsInsight(eng::Vector2 start, eng::Vector2 end) const;
    /// The first building met on the line between two screen points, or null.
    [[nodiscard]] std::shared_ptr<Building> GetInsightBuild(eng::Vector2 start, eng::Vector2 end) const;

    /// Runs one whole grid search from `startPos` to `goalPos` and, when it succeeds, appends one
    /// screen point per cell of the path (the cell's low corner), start and goal included. Any
    /// other end leaves `waypoints` as it was. Every search runs on the one pair of pools this
    /// object makes at its first search.
    void Find(std::vector<eng::Vector2>& waypoints, NodePosition startPos, NodePosition goalPos, bool isAttacker);
    /// The search object, null before the first `Find`.
    [[nodiscard]] const AStarPathfinder* Pathfinder() const { return pathfinder_.get(); }

    /// Rebuilds the grid from the placed buildings (mines, loot and destroyed ones left out),
    /// after dropping every request. A building's anchor is the high corner of its square
    /// footprint of sizeY / 10 cells, less a margin on every side.
    void ResetCosts();
    /// Records a request for a route between two iso points; it is served by a later
    /// `TickFast`. Ends outside the grid are brought to the border and ends inside a building
    /// beside it, with the points cut off appended after the route; cells left of or above the
    /// grid count as its first column or row. The request joins the first group whose member
    /// starts and ends close to it and in sight of its own ends.
    void GetPath(eng::Vector2 start, eng::Vector2 end, Unit* pather, Entity* target);
    /// Serves the recorded requests: one search per group, for the member starting nearest to the
    /// centre of the group's ends, while less than 20 ms of wall-clock time has passed since the
    /// call began. Each representative is served once; those left wait for the next call.
    virtual void TickFast();
    /// Drops every request: units waiting for a route are given an empty one, members of groups
    /// not yet served are not told.
    void Clear();
    /// Removes the waypoints that a straight line between their neighbours skips; routes of fewer
    /// than three waypoints stay as they are.
    void MakePathStraight(std::vector<eng::Vector2>& waypoints) const;
    /// The first wall under a waypoint, or null; the waypoint after the wall's goes unless the
    /// wall is under one of the last two.
    std::shared_ptr<Building> GetWallInPath(std::vector<eng::Vector2>& waypoints) const;
    /// A free cell beside the building's footprint for cell `endPoint`: one step beyond the
    /// nearest side line, then along the row or column away from the building, bouncing at the
    /// grid's edge. With no free cell in that row or column it answers the first cell of the
    /// walk, brought into the grid, and logs once.
    [[nodiscard]] eng::Vector2 AdjustEndPoint(const Building& building, eng::Vector2 endPoint) const;

    std::vector<std::vector<std::shared_ptr<PathingObj>>> m_arrPathingGroups;  ///< request groups of this tick
    std::vector<std::shared_ptr<PathingObj>> m_arrFloods;                      ///< requests chosen for computation
    bool IsTarget = false;                                                     ///< read by nothing

private:
    // Puts the first wall met from the request's start toward its end at the front of the route.
    void MarchToWall(const PathingObj& r, std::vector<eng::Vector2>& waypoints) const;

    std::unique_ptr<AStarPathfinder> pathfinder_;  ///< made at the first search, reused by every later one
};

}  // namespace wendle::legacy
