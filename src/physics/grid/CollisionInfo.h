// CollisionInfo: a collider's entry for one contact pair in its intrusive pair list.
#pragma once

#include "foundation/datatype/LinkNode.h"

namespace wendle {

class CollisionPair;
class SimCollider;

/// One of the two entries a pair owns, one in each collider's CollisionList. The pair sets
/// and clears Other.
class CollisionInfo : public LinkNode<CollisionInfo> {
public:
    explicit CollisionInfo(CollisionPair* pair) : Pair(pair) {}
    CollisionInfo(const CollisionInfo&) = delete;
    CollisionInfo& operator=(const CollisionInfo&) = delete;

    CollisionPair* Pair = nullptr;  ///< the pair that owns this entry
    SimCollider* Other = nullptr;   ///< the other collider of the pair
};

}  // namespace wendle
