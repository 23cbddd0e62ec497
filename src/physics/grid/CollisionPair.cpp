// CollisionPair: joining two colliders through the pair's two list entries, and parting them.
#include "physics/grid/CollisionPair.h"

#include "foundation/design/ObjectPool.h"
#include "physics/grid/SimCollider.h"

namespace wendle {

void CollisionPair::Initialize(SimCollider* c1, SimCollider* c2) {
    Key = GetKey(c1->Id, c2->Id);
    C1 = c1;
    C2 = c2;
    // Each entry names the opposite collider, so a walk over c1's list finds c2 and the other way
    // round.
    _collision1.Other = c2;
    LinkNodeExtension::AddToList(&_collision1, c1->CollisionList);
    _collision2.Other = c1;
    LinkNodeExtension::AddToList(&_collision2, c2->CollisionList);
    const bool static1 = HasFlag(c1->Flag, ColliderFlag::Static);
    const bool static2 = HasFlag(c2->Flag, ColliderFlag::Static);
    // Two static colliders both get 0, so neither is moved. A movable collider against a static
    // one takes half of the offset, since nothing else yields.
    if (static1 || static2) {
        _collisionFactor1 = static1 ? 0 : 2;
        _collisionFactor2 = static2 ? 0 : 2;
    } else {
        _collisionFactor1 = 3;
        _collisionFactor2 = 3;
    }
    Status = CollisionStatus::None;
    Dirty = true;
    CollisionPos = Vector2d::Zero;
}

void CollisionPair::Uninitialize() {
    Key = 0;
    // The lists are reached through C1 and C2, so unlinking has to come before the pointers are
    // cleared. The null checks let an unused pair pass through.
    if (C1) {
        LinkNodeExtension::RemoveFromList(&_collision1, C1->CollisionList);
    }
    if (C2) {
        LinkNodeExtension::RemoveFromList(&_collision2, C2->CollisionList);
    }
    _collision1.Other = nullptr;
    _collision2.Other = nullptr;
    C1 = nullptr;
    C2 = nullptr;
}

CollisionPair* CollisionPair::Create(SimCollider* c1, SimCollider* c2) {
    CollisionPair* pair = ObjectPool<CollisionPair>::DefaultAlloc();
    pair->Initialize(c1, c2);
    return pair;
}

void CollisionPair::Recycle() {
    // The entries must leave both lists before the pool can lend the pair again, because
    // Initialize links the same entries anew.
    Uninitialize();
    ObjectPool<CollisionPair>::DefaultRecycle(this);
}

}  // namespace wendle
