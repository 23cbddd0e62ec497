// MapSearchNode: one grid state of the legacy A* search: its cell, neighbours, step cost and goal estimate.
#pragma once

#include "legacy/NodePosition.h"

namespace wendle::legacy {

class AStarPathfinder;

/// The grid knowledge of one visited cell: which neighbours may be entered, what a step out of
/// the cell costs and how far the goal seems. The nodes live in their search's pool.
class MapSearchNode {
public:
    /// A pool node of `owner`, at (0, 0).
    explicit MapSearchNode(AStarPathfinder* owner) : pathfinder(owner) {}

    /// True when both nodes stand on the same cell.
    [[nodiscard]] bool IsSameState(const MapSearchNode& rhs) const { return position == rhs.position; }
    [[nodiscard]] bool IsGoal(const MapSearchNode& nodeGoal) const { return IsSameState(nodeGoal); }
    /// dx + dy - 0.6 min(dx, dy): a diagonal pair of cells weighs 1.4.
    [[nodiscard]] float GoalDistanceEstimate(const MapSearchNode& nodeGoal) const;
    /// True when the neighbour at the offset is below the blocking class (cells outside the grid
    /// are free) (sic).
    [[nodiscard]] bool ValidNeigbour(int32_t xOffset, int32_t yOffset, bool attacker) const;
    /// Offers the neighbour at the offset to `aStartSearch` unless it is blocked or the parent's
    /// cell; false when a pool ran out.
    bool AddNeighbourNode(int32_t xOffset, int32_t yOffset, bool attacker, NodePosition parentPos,
                          AStarPathfinder& aStartSearch) const;
    /// Offers the four neighbours, (-1, 0), (0, -1), (+1, 0), (0, +1) in this order; false when a
    /// pool ran out on the way.
    bool GetSuccessors(AStarPathfinder& aStarSearch, const MapSearchNode* parentNode) const;
    /// The cost of stepping out of this cell: its terrain class for the successor's side.
    [[nodiscard]] float GetCost(const MapSearchNode& successor) const;

    NodePosition position;                  ///< the cell
    bool isAttacker = false;                ///< walls can be crossed
    AStarPathfinder* pathfinder = nullptr;  ///< the search owning the node's pool
};

}  // namespace wendle::legacy
