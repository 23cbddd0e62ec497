// One path node per grid cell, and the search state of a node.
#pragma once

#include <cstdint>

namespace wendle {

/// Search state of a node.
enum class PathfindingNodeState : uint8_t {
    Unused = 0,      ///< not reached by the current search
    WaitingUse = 1,  ///< in the open list
    Used = 2,        ///< expanded
};

/// A path node; the fields marked as search scratch belong to the search running on the grid.
struct Node {
    uint16_t x = 0;                                             ///< cell column
    uint16_t y = 0;                                             ///< cell row
    int32_t index = 0;                                          ///< y * width + x
    int32_t previousIndex = 0;                                  ///< node reached from (scratch); -1 none
    int64_t obstacle = 0;                                       ///< id of what stands on the cell; 0 free
    bool isObstacle = false;                                    ///< blocked for cost purposes
    float g = 0;                                                ///< cost from the start (scratch)
    int32_t h = 0;                                              ///< never maintained
    int32_t cost = 0;                                           ///< extra cost of entering the cell
    bool isWall = false;                                        ///< the obstacle is a wall in a fight
    PathfindingNodeState state = PathfindingNodeState::Unused;  ///< search state (scratch)
    float distanceNeighbor = 0;                                 ///< step length to it (neighbour copies only)
};

}  // namespace wendle
