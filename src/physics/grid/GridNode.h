// GridNode: one collider's entry in the list of one grid cell of the collision world.
#pragma once

#include "foundation/datatype/LinkNode.h"

namespace wendle {

class SimCollider;

/// A collider has one node in every cell of its cell range; the manager recycles nodes through
/// its own free list.
class GridNode : public SingleLinkNode<GridNode> {
public:
    SimCollider* Collider = nullptr;  ///< the collider the node stands for
};

}  // namespace wendle
