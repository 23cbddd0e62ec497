// Pathing: the legacy engine's blocking grid over the iso ground, with its conversions and line-of-sight queries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "legacy/NodePosition.h"

namespace wendle {

class AStarPathfinder;
class Building;
class PathingObj;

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

    /// Serves the path requests recorded since the last call; requests come with the path
    /// requests' own operations, so until then both lists stay empty and nothing is served.
    virtual void TickFast();

    std::vector<std::vector<std::shared_ptr<PathingObj>>> m_arrPathingGroups;  ///< request groups of this tick
    std::vector<std::shared_ptr<PathingObj>> m_arrFloods;                      ///< requests chosen for computation
    bool IsTarget = false;                                                     ///< read by nothing

private:
    std::unique_ptr<AStarPathfinder> pathfinder_;  ///< made at the first search, reused by every later one
};

}  // namespace wendle
