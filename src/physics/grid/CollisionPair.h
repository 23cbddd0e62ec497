// CollisionPair: two colliders that share grid cells, with their contact state and the two
// entries it keeps in their pair lists.
#pragma once

#include <cstdint>

#include "foundation/datatype/LinkNode.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/CollisionInfo.h"
#include "physics/grid/CollisionStatus.h"

namespace wendle {

class SimCollider;

/// A pair of colliders (C1 found it). Its two CollisionInfo entries are made once with the
/// pair and reused; Initialize links them into the colliders' lists, Uninitialize unlinks them.
class CollisionPair : public SingleLinkNode<CollisionPair> {
public:
    CollisionPair() : _collision1(this), _collision2(this) {}
    CollisionPair(const CollisionPair&) = delete;
    CollisionPair& operator=(const CollisionPair&) = delete;

    uint32_t Key = 0;                                ///< GetKey of the two ids; 0 while unused
    SimCollider* C1 = nullptr;                       ///< the collider that found the pair
    SimCollider* C2 = nullptr;                       ///< the other collider
    CollisionStatus Status = CollisionStatus::None;  ///< contact state
    Vector2d CollisionPos;                           ///< contact point of the last positive test
    CollisionInfo _collision1;                       ///< the entry in C1's CollisionList
    CollisionInfo _collision2;                       ///< the entry in C2's CollisionList
    int32_t _collisionFactor1 = 0;                   ///< divisor of C1's separation share; 0: C1 is not moved
    int32_t _collisionFactor2 = 0;                   ///< divisor of C2's separation share; 0: C2 is not moved
    bool Dirty = false;                              ///< to be tested again in this step

    /// The smaller id × 65,536 + the larger id.
    [[nodiscard]] static constexpr uint32_t GetKey(uint32_t id1, uint32_t id2) {
        return id1 < id2 ? id1 * 65'536u + id2 : id2 * 65'536u + id1;
    }
    /// Whether the shapes touch now.
    [[nodiscard]] bool InCollision() const { return IsTouching(Status); }

    /// Joins c1 and c2: the key, the entries at the head of both pair lists, the separation
    /// factors (2 for the movable side when the other is static, 3 each when neither is), status
    /// None, dirty, contact point (0, 0).
    void Initialize(SimCollider* c1, SimCollider* c2);
    /// Key 0, both entries unlinked from their lists without their Other, C1 and C2 cleared.
    void Uninitialize();

    /// A pair from the shared pool of pairs, initialised for c1 and c2.
    [[nodiscard]] static CollisionPair* Create(SimCollider* c1, SimCollider* c2);
    /// Uninitialises the pair and gives it back to the shared pool; the caller drops it.
    void Recycle();
};

}  // namespace wendle
