// MapSearchNode: neighbours, step costs and the goal estimate on the path grid.
#include "legacy/MapSearchNode.h"

#include <algorithm>
#include <cstdlib>

#include "legacy/AStarPathfinder.h"
#include "legacy/Pathing.h"

namespace wendle::legacy {

// Gives the A* search its view of the grid: goal estimates, neighbours and step costs.
// GetSuccessors expands a cell through AddNeighbourNode, which checks the terrain with
// ValidNeigbour before it takes a node from the pathfinder's pool and hands it to the search.
// ValidNeigbour and GetCost read the same grid values, one as a barrier and the other as a price.
float MapSearchNode::GoalDistanceEstimate(const MapSearchNode& nodeGoal) const {
    const auto dx = static_cast<float>(std::abs(position.x - nodeGoal.position.x));
    const auto dy = static_cast<float>(std::abs(position.y - nodeGoal.position.y));
    // For dx 5 and dy 3 this is 8 - 1.8 = 6.2.
    return dx + dy - 0.6f * std::min(dx, dy);
}

bool MapSearchNode::ValidNeigbour(int32_t xOffset, int32_t yOffset, bool attacker) const {
    return pathfinder->Grid().GetMapData(position.x + xOffset, position.y + yOffset, attacker) < Pathing::kBlocked;
}

bool MapSearchNode::AddNeighbourNode(int32_t xOffset, int32_t yOffset, bool attacker, NodePosition parentPos,
                                     AStarPathfinder& aStartSearch) const {
    const NodePosition cell{position.x + xOffset, position.y + yOffset};
    // A skipped neighbour counts as success, since false would stop GetSuccessors from offering
    // the remaining directions.
    if (!ValidNeigbour(xOffset, yOffset, attacker) || cell == parentPos) {
        return true;
    }
    MapSearchNode* state = pathfinder->AllocateMapSearchNode(cell, attacker);
    return state && aStartSearch.AddSuccessor(state);
}

bool MapSearchNode::GetSuccessors(AStarPathfinder& aStarSearch, const MapSearchNode* parentNode) const {
    const NodePosition parentPos = parentNode ? parentNode->position : NodePosition{-1, -1};
    // A neighbour that found no pool node ends the expansion: the search has run out.
    return AddNeighbourNode(-1, 0, isAttacker, parentPos, aStarSearch) &&
           AddNeighbourNode(0, -1, isAttacker, parentPos, aStarSearch) &&
           AddNeighbourNode(1, 0, isAttacker, parentPos, aStarSearch) &&
           AddNeighbourNode(0, 1, isAttacker, parentPos, aStarSearch);
}

float MapSearchNode::GetCost(const MapSearchNode& successor) const {
    // The cell being left is charged, so the goal's own terrain adds nothing to a path.
    return static_cast<float>(pathfinder->Grid().GetMapData(position.x, position.y, successor.isAttacker));
}

}  // namespace wendle::legacy
