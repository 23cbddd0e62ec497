// CollisionManager: the world's set-up, the collider pool, the cells and the step with its pair
// states, soft separation and world-edge pushes.
#include "physics/grid/CollisionManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/design/ObjectPool.h"
#include "foundation/math/WrappingInt.h"
#include "physics/grid/CollisionTester.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Sub;

// Runs a grid-based collision world in which colliders live in one linked list, contact pairs in
// another, and each cell lists the colliders whose boxes touch it. A step first drops finished
// colliders and dead pairs, then re-places dirty colliders in the cells, searches those cells for
// new pairs, updates every pair's state and finally lets each collider apply its gathered movement
// and dispatch events. Pushes from contacts and world edges only add up in the colliders until
// that last stage. Initialize must set the grid before colliders can occupy cells, and removal
// takes effect at the next step.
CollisionManager::CollisionManager() : _freeColliders(4, nullptr) {}

CollisionManager::~CollisionManager() {
    // Pairs first: parting them reads both colliders' lists.
    for (CollisionPair* p = _pairList; p;) {
        // Next is read before Recycle, which gives the pair up.
        CollisionPair* next = p->Next;
        p->Recycle();
        p = next;
    }
    _pairList = nullptr;
    for (SimCollider* c = _colliderList; c;) {
        SimCollider* next = c->Next;
        delete c;
        c = next;
    }
    for (int32_t i = 0; i < _freeColliderCnt; ++i) {
        delete _freeColliders[static_cast<size_t>(i)];
    }
    for (GridNode* n : allGridNodes_) {
        delete n;
    }
}

// Can be called again with colliders registered: they stay in the list and are marked dirty, so
// the next step places them in the new grid.
void CollisionManager::Initialize(int32_t width, int32_t height, uint32_t edgeMask) {
    if (width < 0 || height < 0) {
        eng::Logger::Write(eng::LogType::Error, "CollisionManager: a grid of " + std::to_string(width) + " x " +
                                                    std::to_string(height) + " cells is empty instead");
        width = 0;
        height = 0;
    }
    _gridCountX = width;
    _gridCountY = height;
    _grids.assign(static_cast<size_t>(width) * static_cast<size_t>(height), GridInfo{});
    // The old grid's nodes are all free now.
    _freeGridNodes = nullptr;
    for (GridNode* n : allGridNodes_) {
        n->Collider = nullptr;
        LinkNodeExtension::AddToListS(n, _freeGridNodes);
    }
    // Registered colliders held cells of the old grid: they lose them and are placed again.
    for (SimCollider* c = _colliderList; c; c = c->Next) {
        // An empty range keeps UnfillGrid from indexing the new cells with positions from the old
        // grid.
        c->GridMinX = c->GridMinY = c->GridMaxX = c->GridMaxY = 0;
        c->Dirty = true;
    }
    _searchVersion = 0;
    _searchVersion2 = 0;
    _edgeMask = edgeMask;
    // Stacked colliders go to the shared pool, where a holder of one can still read its version.
    for (int32_t i = 0; i < _freeColliderCnt; ++i) {
        ObjectPool<SimCollider>::DefaultRecycle(std::exchange(_freeColliders[static_cast<size_t>(i)], nullptr));
    }
    _freeColliderCnt = 0;
}

// Clear runs first because it hands the colliders to the shared pool, which is emptied right
// after.
void CollisionManager::Uninitialize() {
    Clear();
    ObjectPool<SimCollider>::Default().Clear();
    _edgeMask = 0;
}

// Works in two passes: the first finishes every collider and takes it out of the cells while the
// list is whole, the second unlinks them and passes them to the shared pool.
void CollisionManager::Clear() {
    for (SimCollider* c = _colliderList; c; c = c->Next) {
        c->Finish();
        // Must come before Reset, as it finds the cells through the range stored in the collider.
        UnfillGrid(c);
        c->Reset();
    }
    for (SimCollider* c = _colliderList; c;) {
        SimCollider* next = LinkNodeExtension::UnlinkSelf(c);
        ObjectPool<SimCollider>::DefaultRecycle(c);
        c = next;
    }
    _colliderList = nullptr;
    _idGenerator.Reset();
    _colliderCount = 0;
}

// Reuses the collider stacked last, or makes a new one when the stack is empty. The manager keeps
// ownership; callers give it back through RemoveCollider.
SimCollider* CollisionManager::AddCollider() {
    SimCollider* c;
    if (_freeColliderCnt > 0) {
        --_freeColliderCnt;
        c = std::exchange(_freeColliders[static_cast<size_t>(_freeColliderCnt)], nullptr);
    } else {
        c = new SimCollider();
    }
    LinkNodeExtension::AddToList(c, _colliderList);
    ++_colliderCount;
    c->Prepare(_idGenerator.Get());
    return c;
}

// Only finishes the collider. It stays in the list until DelayRemoveColliders runs at the start of
// the next step, so this does not disturb a walk over the list. Null is ignored.
void CollisionManager::RemoveCollider(SimCollider* collider) {
    if (collider) {
        collider->Finish();
    }
}

void CollisionManager::UpdateFrame() {
    assert(!searching_ && "a collision step ran inside a search");
    DelayRemoveColliders();
    // Makes room for the case that every collider is dirty. The size at least doubles the need to
    // avoid frequent growth: 10 colliders give 64 slots, 65 give 130.
    if (static_cast<size_t>(_colliderCount) > _dirtyColliders.size()) {
        _dirtyColliders.assign(static_cast<size_t>(std::max(64, 2 * _colliderCount)), nullptr);
    }
    dirtyCount_ = 0;
    if (!_colliderList) {
        _searchVersion = 0;
        _searchVersion2 = 0;
    } else {
        for (SimCollider* c = _colliderList; c; c = c->Next) {
            if (c->Dirty) {
                c->Dirty = false;
                _dirtyColliders[static_cast<size_t>(dirtyCount_++)] = c;
                RefreshGrid(c);
                // A moved collider can change any contact it has, so its pairs are marked for a
                // fresh shape test in UpdateState.
                for (CollisionInfo* e = c->CollisionList; e; e = e->Next) {
                    e->Pair->Dirty = true;
                }
                ApplyEdgeCollision(c);
            }
            c->SearchVersion = 0;
            c->SearchVersion2 = 0;
        }
        // All colliders' stamps were just cleared, so the counters can restart and the first
        // search gets stamp 1, which no collider carries.
        _searchVersion = 0;
        _searchVersion2 = 0;
        // A separate loop, because each search needs the cells of all dirty colliders to be
        // current. Searching during the placing would miss colliders further down the list.
        for (int32_t i = 0; i < dirtyCount_; ++i) {
            SimCollider* c1 = _dirtyColliders[static_cast<size_t>(i)];
            if (!c1->IsEnable) {
                continue;
            }
            const uint32_t stamp = ++_searchVersion;
            // Stamping the searcher itself keeps it from being paired with itself.
            c1->SearchVersion = stamp;
            for (int32_t y = c1->GridMinY; y < c1->GridMaxY; ++y) {
                for (int32_t x = c1->GridMinX; x < c1->GridMaxX; ++x) {
                    const GridInfo& cell = _grids[static_cast<size_t>(y * _gridCountX + x)];
                    // The cell's combined masks rule out a whole cell before its colliders are
                    // looked at one by one.
                    if (!c1->NeedCheck(cell.CampMask, cell.TargetCampMask, cell.Mask, cell.TargetMask)) {
                        continue;
                    }
                    for (GridNode* n = cell.Nodes; n; n = n->Next) {
                        SimCollider* c2 = n->Collider;
                        if (c2->SearchVersion == stamp) {
                            continue;
                        }
                        // Stamped before the tests, so a collider spanning several cells is
                        // examined once per search, even if it is refused.
                        c2->SearchVersion = stamp;
                        if (!c2->IsEnable || !c1->NeedCheck(*c2)) {
                            continue;
                        }
                        // When both colliders are dirty, the second search meets the pair made by
                        // the first and must not add another.
                        const bool paired = LinkNodeExtension::FindFirst(c1->CollisionList, [c2](CollisionInfo* e) {
                                                return e->Other == c2;
                                            }) != nullptr;
                        if (!paired) {
                            LinkNodeExtension::AddToListS(CollisionPair::Create(c1, c2), _pairList);
                        }
                    }
                }
            }
        }
    }
    // All states and pushes are settled before the first event goes out, so handlers see the
    // result of the whole step.
    for (CollisionPair* p = _pairList; p; p = p->Next) {
        UpdateState(p);
    }
    for (SimCollider* c = _colliderList; c;) {
        // Read the next one first: a handler may add colliders at the head or finish others.
        SimCollider* next = c->Next;
        c->ApplyAndDispatchEvent();
        c = next;
    }
}

// Pairs go before colliders, because a pair still points to both of its colliders.
void CollisionManager::DelayRemoveColliders() {
    CollisionPair* prev = nullptr;
    for (CollisionPair* p = _pairList; p;) {
        CollisionPair* next = p->Next;
        // A pair outlives its contact while the two cell ranges overlap, which saves making it
        // again. Once they part, it stays only until its status is back to None.
        const bool keep =
            p->C1->IsValid && p->C2->IsValid && (p->Status != CollisionStatus::None || p->C1->TestGridOverlap(*p->C2));
        if (keep) {
            prev = p;
        } else {
            (prev ? prev->Next : _pairList) = next;
            p->Recycle();
        }
        p = next;
    }
    for (SimCollider* c = _colliderList; c;) {
        SimCollider* next = c->Next;
        if (!c->IsValid) {
            UnfillGrid(c);
            if (c->Id != 0) {
                _idGenerator.Return(c->Id);
            }
            c->Reset();
            LinkNodeExtension::RemoveFromList(c, _colliderList);
            // The changed version lets a holder that noted the old one tell that its collider was
            // given up, even after the object is reused.
            c->SetPoolVersion(c->PoolVersion() + 1u);
            if (static_cast<size_t>(_freeColliderCnt) == _freeColliders.size()) {
                // The stack grows fourfold when full: 4, 16, 64.
                _freeColliders.resize(std::max<size_t>(4, _freeColliders.size() * 4), nullptr);
            }
            _freeColliders[static_cast<size_t>(_freeColliderCnt++)] = c;
            --_colliderCount;
        }
        c = next;
    }
}

// Works out the half-open cell range under the collider's box and relinks the collider only if
// that range changed.
void CollisionManager::RefreshGrid(SimCollider* collider) {
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
    // A collider without a shape has no box: like a disabled one it covers no cell.
    if (collider->IsEnable && collider->Shape && !_grids.empty()) {
        const AABB2d& box = collider->Shape->Aabb;
        // The minimum rounds down and the maximum rounds up. If GridSize were 10, a box from 5 to
        // 25 would cover cells 0 to 2, stored as 0 and 3. The clamps leave at least one cell, so a
        // shape outside the grid is kept in a border cell.
        minX = ClampCell(box.Min.x / GridSize, 0, _gridCountX - 1);
        minY = ClampCell(box.Min.y / GridSize, 0, _gridCountY - 1);
        maxX = ClampCell(Add(box.Max.x, GridSize - 1) / GridSize, 1, _gridCountX);
        maxY = ClampCell(Add(box.Max.y, GridSize - 1) / GridSize, 1, _gridCountY);
    }
    if (minX == collider->GridMinX && minY == collider->GridMinY && maxX == collider->GridMaxX &&
        maxY == collider->GridMaxY) {
        return;
    }
    // Has to run while the collider still stores its old range, since that is where its nodes are.
    UnfillGrid(collider);
    for (int32_t y = minY; y < maxY; ++y) {
        for (int32_t x = minX; x < maxX; ++x) {
            GridInfo& cell = _grids[static_cast<size_t>(y * _gridCountX + x)];
            GridNode* node = AllocGridNode();
            node->Collider = collider;
            LinkNodeExtension::AddToListS(node, cell.Nodes);
            // Camp bits join a cell only along with a nonzero mask. RebuildMasks follows the same
            // rule, so the two must change together.
            if (collider->Mask != 0) {
                cell.Mask |= collider->Mask;
                cell.CampMask |= collider->CampMask;
            }
            if (collider->TargetMask != 0) {
                cell.TargetMask |= collider->TargetMask;
                cell.TargetCampMask |= collider->TargetCampMask;
            }
        }
    }
    collider->GridMinX = minX;
    collider->GridMinY = minY;
    collider->GridMaxX = maxX;
    collider->GridMaxY = maxY;
}

void CollisionManager::UnfillGrid(SimCollider* collider) {
    for (int32_t y = collider->GridMinY; y < collider->GridMaxY; ++y) {
        for (int32_t x = collider->GridMinX; x < collider->GridMaxX; ++x) {
            GridInfo& cell = _grids[static_cast<size_t>(y * _gridCountX + x)];
            GridNode* prev = nullptr;
            for (GridNode* n = cell.Nodes; n;) {
                GridNode* next = n->Next;
                if (n->Collider == collider) {
                    (prev ? prev->Next : cell.Nodes) = next;
                    n->Collider = nullptr;
                    LinkNodeExtension::AddToListS(n, _freeGridNodes);
                } else {
                    prev = n;
                }
                n = next;
            }
            // Combined bits cannot be taken out singly, as another collider may share them, so the
            // masks are built anew from the remaining nodes.
            RebuildMasks(cell);
        }
    }
    // The emptied range makes a second call do nothing.
    collider->GridMinX = collider->GridMinY = collider->GridMaxX = collider->GridMaxY = 0;
}

void CollisionManager::RebuildMasks(GridInfo& cell) const {
    cell.CampMask = cell.Mask = cell.TargetCampMask = cell.TargetMask = 0;
    for (const GridNode* n = cell.Nodes; n; n = n->Next) {
        const SimCollider& c = *n->Collider;
        if (c.Mask != 0) {
            cell.Mask |= c.Mask;
            cell.CampMask |= c.CampMask;
        }
        if (c.TargetMask != 0) {
            cell.TargetMask |= c.TargetMask;
            cell.TargetCampMask |= c.TargetCampMask;
        }
    }
}

// Takes a free node if there is one. Each new node is also recorded in allGridNodes_, which owns
// it wherever it is linked, so the destructor deletes it from there exactly once.
GridNode* CollisionManager::AllocGridNode() {
    if (GridNode* n = _freeGridNodes) {
        _freeGridNodes = n->Next;
        n->Next = nullptr;
        return n;
    }
    auto* n = new GridNode();
    allGridNodes_.push_back(n);
    return n;
}

// Adds the push that brings the box back inside the world, which runs from 0 to w and h. With w =
// 100, a box reaching from 95 to 105 is moved by -5, and one starting at -3 by +3. On each axis
// the lower edge is tested first and wins if the box sticks out on both sides.
void CollisionManager::ApplyEdgeCollision(SimCollider* collider) {
    if (!collider->IsEnable || !collider->Shape || HasFlag(collider->Flag, ColliderFlag::Static) ||
        (collider->TargetCMask & _edgeMask) == 0) {
        return;
    }
    const AABB2d& box = collider->Shape->Aabb;
    const int64_t w = int64_t{_gridCountX} * GridSize;
    const int64_t h = int64_t{_gridCountY} * GridSize;
    Vector2d& move = collider->TotalMove;
    if (box.Min.x < 0) {
        move.x = Sub(move.x, box.Min.x);
        collider->Moved = true;
    } else if (box.Max.x >= w) {
        move.x = Add(move.x, Sub(w, box.Max.x));
        collider->Moved = true;
    }
    if (box.Min.y < 0) {
        move.y = Sub(move.y, box.Min.y);
        collider->Moved = true;
    } else if (box.Max.y >= h) {
        move.y = Add(move.y, Sub(h, box.Max.y));
        collider->Moved = true;
    }
}

// A clean pair keeps its result without a shape test; a dirty one is tested again and may push its
// colliders.
void CollisionManager::UpdateState(CollisionPair* pair) {
    if (!pair->Dirty) {
        pair->Status = pair->InCollision() ? CollisionStatus::Stay : CollisionStatus::None;
        return;
    }
    pair->Dirty = false;
    // The status holds two steps: bit 2 is contact now, bit 1 contact before. The shift ages it
    // and a hit sets bit 2 again, so a contact runs 2 when it starts, 3 while it lasts, 1 when it
    // is lost and then 0.
    pair->Status = static_cast<CollisionStatus>(static_cast<int32_t>(pair->Status) >> 1);
    SimCollider* c1 = pair->C1;
    SimCollider* c2 = pair->C2;
    if (!c1->IsEnable || !c2->IsEnable || !c1->Shape || !c2->Shape || !c1->NeedCheck(*c2)) {
        return;
    }
    CollisionTester::CollisionOutput output;
    if (CollisionTester::GetCollisionOffset(*c1->Shape, *c2->Shape, output)) {
        pair->Status = static_cast<CollisionStatus>(static_cast<int32_t>(pair->Status) | 2);
        pair->CollisionPos = output.CollisionPos;
        SolveCollision(pair, output.CollisionOffset, output.CollisionPos);
    }
}

void CollisionManager::SolveCollision(CollisionPair* pair, const Vector2d& offset, const Vector2d& pos) {
    SimCollider* c1 = pair->C1;
    SimCollider* c2 = pair->C2;
    // Pushing has its own masks. A pair that fails here keeps the contact status already set, but
    // moves nobody.
    if ((c1->CMask & c2->TargetCMask) == 0 && (c2->CMask & c1->TargetCMask) == 0) {
        return;
    }
    // The factor divides the offset, so 0 stands for a collider that takes no share. The second
    // collider gets its share in the opposite direction.
    if (pair->_collisionFactor1 != 0) {
        c1->Moved = true;
        AddShare(c1, offset / pair->_collisionFactor1, pos);
    }
    if (pair->_collisionFactor2 != 0) {
        c2->Moved = true;
        AddShare(c2, (-offset) / pair->_collisionFactor2, pos);
    }
}

void CollisionManager::AddShare(SimCollider* c, const Vector2d& share, const Vector2d& pos) {
    if (!HasFlag(c->Flag, ColliderFlag::Rotatable)) {
        c->TotalMove = c->TotalMove + share;
        return;
    }
    // The radial part of the share moves the collider, the tangential part turns it about its
    // centre by tangential / lever length.
    Vector2d r = pos - c->Shape->Pos;
    // Normalize turns r into a unit vector and returns its former length, the lever. With hardly
    // any lever there is no direction to split along, so the whole share becomes movement.
    const int64_t length = r.Normalize();
    if (r.IsZero() || length < F::Epsilon) {
        c->TotalMove = c->TotalMove + share;
        return;
    }
    const int64_t d = r.Dot(share);
    // The tangential part comes from Pythagoras. With r = (1, 0), length 2 and share (3, 4), d is
    // 3, the tangential part is 4 and the turn 4 / 2 = 2. The cross product is positive, so the
    // turn is added, and the move is (3, 0).
    const int64_t f = F::FixDiv(F::FixSqrt(Sub(share.SqrMagnitude(), F::FixSquare(d))), length);
    const int64_t cross = r.Cross(share);
    c->TotalMove = c->TotalMove + r.FixMul(d);
    c->TotalRot = cross > 0 ? Add(c->TotalRot, f) : Sub(c->TotalRot, f);
}

// Stamp 0 is kept for colliders not yet seen. When the counter wraps, old stamps could match new
// searches, so all are cleared and counting restarts at 1.
uint32_t CollisionManager::NextSearchVersion() {
    if (++_searchVersion == 0) {
        for (SimCollider* c = _colliderList; c; c = c->Next) {
            c->SearchVersion = 0;
        }
        _searchVersion = 1;
    }
    return _searchVersion;
}

// A second, independent counter with its own stamp in each collider, so a search using it leaves
// the marks of the first one intact.
uint32_t CollisionManager::NextSearchVersion2() {
    if (++_searchVersion2 == 0) {
        for (SimCollider* c = _colliderList; c; c = c->Next) {
            c->SearchVersion2 = 0;
        }
        _searchVersion2 = 1;
    }
    return _searchVersion2;
}

}  // namespace wendle
