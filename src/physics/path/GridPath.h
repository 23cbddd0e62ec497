// GridPath: one waypoint of a route found on a grid, linked to the next and previous ones.
#pragma once

#include "foundation/datatype/LinkNode.h"
#include "foundation/datatype/PackedVec2.h"

namespace wendle {

/// A waypoint cell. Waypoints come from the shared pool of GridPath; whoever receives a route
/// owns it and gives its nodes back there (LinkNodeExtension::UnlinkAndRecycleList).
class GridPath : public LinkNode<GridPath> {
public:
    ShortVec2 Pos;  ///< the cell
};

}  // namespace wendle
