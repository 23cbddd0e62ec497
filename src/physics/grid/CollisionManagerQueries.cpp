// CollisionManager: the segment walk over the cells and the searches that are not typed by the
// objects colliders carry - push-out, ray casts, circle and sector tests, cells and sight lines.
#include <algorithm>

#include "foundation/design/ObjectPool.h"
#include "foundation/math/WrappingInt.h"
#include "physics/grid/CollisionManager.h"
#include "physics/grid/CollisionTester.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Mul;
using wrapping::Sub;

namespace {

/// A walker lent from the shared pool for one walk, given back however the walk ends.
class RasterizerLease {
public:
    RasterizerLease(const Vector2d& start, const Vector2d& end, int32_t w, int32_t h)
        : r_(CollisionManager::Rasterizer::Alloc(start, end, w, h)) {}
    ~RasterizerLease() { r_->Recycle(); }
    // A copy would hold the same walker and recycle it a second time, so a lease can be neither
    // copied nor assigned.
    RasterizerLease(const RasterizerLease&) = delete;
    RasterizerLease& operator=(const RasterizerLease&) = delete;
    [[nodiscard]] int32_t GetNext() { return r_->GetNext(); }

private:
    CollisionManager::Rasterizer* r_;
};

}  // namespace

// ---- the segment walk ----

CollisionManager::Rasterizer* CollisionManager::Rasterizer::Alloc(const Vector2d& start, const Vector2d& end,
                                                                  int32_t gridCntX, int32_t gridCntY) {
    Rasterizer* r = ObjectPool<Rasterizer>::DefaultAlloc();
    // Init sets every field a walk reads, because a pooled walker may still carry the values of
    // its last walk.
    r->Init(start, end, gridCntX, gridCntY);
    return r;
}

void CollisionManager::Rasterizer::Recycle() { ObjectPool<Rasterizer>::DefaultRecycle(this); }

// Prepares a walk column by column, each column's rows being finished before the next column
// starts. In units of cells, from (0.5, 0.5) to (2.5, 1.5) on a grid three cells wide: the line
// leaves column 0 at height 0.75, column 1 at 1.25 and reaches column 2 in row 1, so GetNext gives
// the indices 0, 1, 4, 5 and then -1.
void CollisionManager::Rasterizer::Init(const Vector2d& start, const Vector2d& end, int32_t gridCntX,
                                        int32_t gridCntY) {
    _start = start;
    _gridCntX = gridCntX;
    _dx = Sub(end.x, start.x);
    _dy = Sub(end.y, start.y);
    _signX = _dx < 0 ? -1 : 1;
    _signY = _dy < 0 ? -1 : 1;
    // Picks the side on which the line leaves a column: the right border (col + 1) when it runs
    // right, the left border (col) when it runs left.
    _checkOffsetX = _dx >= 0 ? 1 : 0;
    // An empty grid has no valid cell to clamp to, so the walk ends before the first cell and
    // GetNext returns -1 at once.
    if (gridCntX <= 0 || gridCntY <= 0) {
        _finish = true;
        return;
    }
    // End points outside the grid are pulled to the border cells, so the walk still starts and
    // ends on existing cells.
    const int32_t x0 = ClampCell(start.x / GridSize, 0, gridCntX - 1);
    _ex = ClampCell(end.x / GridSize, 0, gridCntX - 1);
    const int32_t y0 = ClampCell(start.y / GridSize, 0, gridCntY - 1);
    const int32_t ye = ClampCell(end.y / GridSize, 0, gridCntY - 1);
    _minY = std::min(y0, ye);
    _maxY = std::max(y0, ye);
    _x = x0;
    _y = y0;
    // With a single column the walk goes straight to the end row. Otherwise the two ends differ in
    // x, so RowAt never divides by a zero _dx.
    _nextY = x0 != _ex ? RowAt(x0 + _checkOffsetX) : ye;
    _finish = false;
}

int32_t CollisionManager::Rasterizer::RowAt(int32_t col) const {
    // The row where the segment crosses the vertical line x = col units.
    const int64_t across = wrapping::Div(Mul(Sub(Mul(int64_t{col}, GridSize), _start.x), _dy), _dx);
    // The clamp keeps the row between the two end rows. In the last column the crossing can lie
    // past the end point, and this brings it back to the end row.
    return ClampCell(Add(_start.y, across) / GridSize, _minY, _maxY);
}

// Returns the current cell and then prepares the one after it, so _finish set here takes effect on
// the next call and the last cell is still delivered.
int32_t CollisionManager::Rasterizer::GetNext() {
    if (_finish) {
        return -1;
    }
    const int32_t cell = _x + _y * _gridCntX;
    if (_y != _nextY) {
        _y += _signY;
        // Only a segment whose ends overflow the arithmetic can step past its rows.
        _finish = _y < _minY || _y > _maxY;
    } else if (_x == _ex) {
        _finish = true;
    } else {
        _x += _signX;
        // Guards the columns as the row check above does: a walk heading away from _ex would
        // otherwise give indices that belong to other rows.
        _finish = _x < 0 || _x >= _gridCntX;
        _nextY = RowAt(_x + _checkOffsetX);
    }
    return cell;
}

// ---- helpers ----

bool CollisionManager::MakeRay(const Vector2d& start, const Vector2d& end, bool ignoreStart, RayCastInput& input) {
    Vector2d dir = end - start;
    const int64_t length = dir.Normalize();
    // A segment without length has no direction. The input is left unfilled, so callers must check
    // the result before using it.
    if (length == 0) {
        return false;
    }
    input.IgnoreStart = ignoreStart;
    input.StartPos = start;
    input.Direction = dir;
    // Direction has unit length and the limit is the segment's own length, so the ray covers the
    // segment and nothing behind its end.
    input.MaxDistance = length;
    return true;
}

// Opens the angle evenly to both sides of dir: 1,000,000 gives edges at -500,000 and +500,000.
// Division truncates toward zero, so an odd angle loses one unit but stays symmetric (3 gives -1
// and +1).
void CollisionManager::SectorDirs(const Vector2d& dir, int64_t angle, Vector2d& dirFrom, Vector2d& dirTo) {
    dirFrom = dir.Rotated(wrapping::Neg(angle) / 2).Normalized();
    dirTo = dir.Rotated(angle / 2).Normalized();
}

bool CollisionManager::IsBlocked(const Vector2d& pos, const SimCollider& c, uint32_t blockMask) {
    // Stamps go into SearchVersion2, so this walk leaves the SearchVersion marks of a surrounding
    // search as they are.
    const uint32_t stamp = NextSearchVersion2();
    const Vector2d center = c.Pos();
    const Vector2d r = center - pos;
    const AABB2d& box = c.Aabb();
    // The near side of the candidate's box (below it, its centre's height).
    const Vector2d aim(r.x > 0 ? box.Min.x : (r.x < 0 ? box.Max.x : center.x), r.y > 0 ? box.Min.y : center.y);
    RayCastInput input;
    if (!MakeRay(pos, aim, false, input)) {
        return false;  // nothing lies between a point and itself
    }
    RasterizerLease walk(pos, aim, _gridCountX, _gridCountY);
    for (int32_t i = walk.GetNext(); i >= 0; i = walk.GetNext()) {
        const GridInfo& cell = _grids[static_cast<size_t>(i)];
        if ((blockMask & cell.Mask) == 0) {
            continue;
        }
        const auto blocks = [&](SimCollider& other) {
            RayCastOutput output;
            return (other.Mask & blockMask) != 0 && other.Shape->RayCast(input, output);
        };
        // One blocking hit is enough, so the visitor's true ends the cell and the whole walk.
        if (VisitCell(cell, stamp, &SimCollider::SearchVersion2, blocks)) {
            return true;
        }
    }
    return false;
}

// ---- searches ----

void CollisionManager::TestCollision(const Vector2d& pos, int64_t radius, Vector2d& offsetMin, Vector2d& offsetMax,
                                     Vector2d& staticMin, Vector2d& staticMax, uint32_t campId, CampCheckType cct,
                                     uint32_t cmask, uint32_t targetCMask, const ColliderFilter& filter) {
    // The bounds start at zero and only widen, so a minimum never rises above 0 and a maximum
    // never falls below it. Zero on a side means no push that way.
    offsetMin = offsetMax = staticMin = staticMax = Vector2d::Zero;
    // The mask argument is 0 because CanCollision checks both masks itself and Passes is not used
    // in this search.
    const Frame f = MakeFrame(campId, cct, 0);
    WalkCircle(pos, radius, targetCMask, f.targetCampMask, [&](SimCollider& c) {
        if (!c.CanCollision(f.campMask, f.targetCampMask, cmask, targetCMask) || (filter && !filter(&c))) {
            return false;
        }
        CollisionTester::CollisionOutput output;
        if (!CollisionTester::TestCollision(pos, radius, *c.Shape, output)) {
            return false;
        }
        const Vector2d& off = output.CollisionOffset;
        // Static colliders count with their full offset and also feed the static bounds, which
        // lets the caller tell pushes from fixed things apart from the rest.
        if (HasFlag(c.Flag, ColliderFlag::Static)) {
            offsetMin = Vector2d::Min(offsetMin, off);
            offsetMax = Vector2d::Max(offsetMax, off);
            staticMin = Vector2d::Min(staticMin, off);
            staticMax = Vector2d::Max(staticMax, off);
        } else {
            // Movable colliders count with a third of the offset only: an overlap push of (9, -3)
            // widens the bounds by (3, -1).
            const Vector2d third = off / 3;
            offsetMin = Vector2d::Min(offsetMin, third);
            offsetMax = Vector2d::Max(offsetMax, third);
        }
        return false;
    });
    // The border of the grid acts like a static collider, but only for callers whose target mask
    // includes an edge bit.
    if ((targetCMask & _edgeMask) == 0) {
        return;
    }
    // Widened to 64 bits before the multiplication, so the extent is not computed in 32 bits.
    const int64_t w = int64_t{_gridCountX} * GridSize;
    const int64_t h = int64_t{_gridCountY} * GridSize;
    // One axis: a circle over the low edge is pushed up by its overlap, one over the high edge down.
    const auto edge = [radius](int64_t p, int64_t extent, int64_t& offMin, int64_t& offMax, int64_t& stMin,
                               int64_t& stMax) {
        // With radius 5 and extent 100, a centre at 2 gives +3 and a centre at 98 gives -3. A
        // circle over both edges takes the low edge's push only.
        if (Sub(p, radius) < 0) {
            const int64_t v = Sub(radius, p);
            offMax = F::Max(offMax, v);
            stMax = F::Max(stMax, v);
        } else if (Add(p, radius) >= extent) {
            const int64_t v = Sub(extent, Add(p, radius));
            offMin = F::Min(offMin, v);
            stMin = F::Min(stMin, v);
        }
    };
    edge(pos.x, w, offsetMin.x, offsetMax.x, staticMin.x, staticMax.x);
    edge(pos.y, h, offsetMin.y, offsetMax.y, staticMin.y, staticMax.y);
}

// Shared walk of the ray searches. A true from visit stops at once; cellDone is asked after a
// cell's colliders have been visited, so a search can finish the cell before it stops.
template <class Visit, class CellDone>
void CollisionManager::WalkRay(const Vector2d& start, const Vector2d& end, uint32_t mask, uint32_t targetCampMask,
                               Visit&& visit, CellDone&& cellDone) {
    // Stays open until the function returns, so visitors, filters and callbacks run while
    // searching_ is in use by this scope.
    SearchScope scope(searching_);
    const uint32_t stamp = NextSearchVersion();
    RasterizerLease walk(start, end, _gridCountX, _gridCountY);
    for (int32_t i = walk.GetNext(); i >= 0; i = walk.GetNext()) {
        const GridInfo& cell = _grids[static_cast<size_t>(i)];
        // A skipped cell also skips cellDone, which loses nothing because no collider was visited
        // there.
        if ((mask & cell.Mask) == 0 || (targetCampMask & cell.CampMask) == 0) {
            continue;
        }
        if (VisitCell(cell, stamp, &SimCollider::SearchVersion, visit)) {
            return;
        }
        if (cellDone()) {
            return;
        }
    }
}

bool CollisionManager::RayCast(const Vector2d& start, const Vector2d& end, bool ignoreStart, uint32_t campId,
                               CampCheckType cct, uint32_t mask, const ColliderFilter& filter) {
    const Frame f = MakeFrame(campId, cct, mask);
    RayCastInput input;
    if (!MakeRay(start, end, ignoreStart, input)) {
        return false;
    }
    bool hit = false;
    WalkRay(
        start, end, mask, f.targetCampMask,
        [&](SimCollider& c) {
            RayCastOutput output;
            // The cheap checks come before the shape test, and an empty filter must be ruled out
            // before the call, since calling an empty std::function throws. A true ends the walk,
            // so the value left in hit is the answer.
            hit = Passes(c, f) && (!filter || filter(&c)) && c.Shape->RayCast(input, output);
            return hit;
        },
        [] { return false; });
    return hit;
}

// Finds the nearest hit instead of just any. On a miss dist is the segment's length, or 0 when the
// segment has no length.
bool CollisionManager::RayCast(const Vector2d& start, const Vector2d& end, bool ignoreStart, uint32_t campId,
                               CampCheckType cct, uint32_t mask, const ColliderFilter& filter,
                               SimCollider*& hitCollider, int64_t& dist) {
    hitCollider = nullptr;
    dist = 0;
    const Frame f = MakeFrame(campId, cct, mask);
    RayCastInput input;
    if (!MakeRay(start, end, ignoreStart, input)) {
        return false;
    }
    dist = input.MaxDistance;
    WalkRay(
        start, end, mask, f.targetCampMask,
        [&](SimCollider& c) {
            if (!Passes(c, f) || (filter && !filter(&c))) {
                return false;
            }
            // The best distance so far becomes the limit of the next test. On a segment of 10, a
            // hit at 7 lets the next collider be tested up to 7 only, and a hit at 4 then replaces
            // it. No other comparison is made here, so the result relies on the shapes respecting
            // MaxDistance.
            input.MaxDistance = dist;
            RayCastOutput output;
            if (c.Shape->RayCast(input, output)) {
                hitCollider = &c;
                dist = output.Distance;
            }
            return false;
        },
        // The nearest hit among the colliders first met in the first cell with one.
        [&] { return hitCollider != nullptr; });
    return hitCollider != nullptr;
}

void CollisionManager::RayCastAll(const Vector2d& start, const Vector2d& end, bool ignoreStart, uint32_t campId,
                                  CampCheckType cct, uint32_t mask, const ColliderFilter& filter,
                                  const std::function<void(SimCollider*)>& callback) {
    const Frame f = MakeFrame(campId, cct, mask);
    RayCastInput input;
    if (!MakeRay(start, end, ignoreStart, input)) {
        return;
    }
    WalkRay(
        start, end, mask, f.targetCampMask,
        [&](SimCollider& c) {
            RayCastOutput output;
            // MaxDistance stays at the full length, so a hit does not hide colliders behind it.
            // Callbacks come in the order of the walk, not sorted by distance.
            if (Passes(c, f) && (!filter || filter(&c)) && c.Shape->RayCast(input, output) && callback) {
                callback(&c);
            }
            return false;
        },
        [] { return false; });
}

bool CollisionManager::CircleTest(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct,
                                  uint32_t mask, const ColliderFilter& filter) {
    const Frame f = MakeFrame(campId, cct, mask);
    bool found = false;
    WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
        // The last evaluated collider decides: a hit stops the walk with found true, and otherwise
        // every visited collider leaves it false.
        found = Passes(c, f) && (!filter || filter(&c)) && c.Shape->CircleTest(pos, radius);
        return found;
    });
    return found;
}

void CollisionManager::QueryCircle(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct,
                                   uint32_t mask, const ColliderFilter& filter,
                                   const std::function<bool(SimCollider*)>& callback) {
    const Frame f = MakeFrame(campId, cct, mask);
    WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
        if (Passes(c, f) && (!filter || filter(&c)) && c.Shape->CircleTest(pos, radius) && callback) {
            (void)callback(&c);  // false does not end the query
        }
        return false;
    });
}

SimCollider* CollisionManager::FindNearestInCircle(const Vector2d& pos, int64_t radius, uint32_t campId,
                                                   CampCheckType cct, uint32_t mask, const ColliderFilter& filter) {
    const Frame f = MakeFrame(campId, cct, mask);
    SimCollider* best = nullptr;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
        if (!Passes(c, f) || (filter && !filter(&c))) {
            return false;
        }
        // The distance is taken to the collider's position, not its outline, so a large collider
        // that overlaps more can lose to a small one with a closer centre. It is compared first to
        // spare the shape test, and on equal distances the collider met first stays.
        const int64_t d = c.Pos().FastDistance(pos);
        if (d < bestDistance && c.Shape->CircleTest(pos, radius)) {
            best = &c;
            bestDistance = d;
        }
        return false;
    });
    return best;
}

PooledList<SimCollider*> CollisionManager::GetCollidersIncircle(const Vector2d& pos, int64_t radius, uint32_t campId,
                                                                CampCheckType cct, uint32_t mask,
                                                                const ColliderFilter& filter) {
    const Frame f = MakeFrame(campId, cct, mask);
    PooledList<SimCollider*> list;
    WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
        // Compares bounding circles instead of calling the shape's CircleTest, so the result can
        // include colliders whose exact outline is not reached. With bound radius 2 and query
        // radius 3, a centre 4.9 away is listed and one exactly 5 away is not.
        if (Passes(c, f) && c.Pos().SqrDistance(pos) < F::FixSquare(Add(c.Shape->BoundRaidus(), radius)) &&
            (!filter || filter(&c))) {
            list->push_back(&c);
        }
        return false;
    });
    return list;
}

bool CollisionManager::SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dir, int64_t angle,
                                  uint32_t campId, CampCheckType cct, uint32_t mask, const ColliderFilter& filter) {
    const Frame f = MakeFrame(campId, cct, mask);
    Vector2d dirFrom;
    Vector2d dirTo;
    // The edge directions are the same for all colliders, so they are computed once before the
    // walk. The walk itself covers the full circle; the angle narrows the result only in the shape
    // test.
    SectorDirs(dir, angle, dirFrom, dirTo);
    bool found = false;
    WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
        found = Passes(c, f) && (!filter || filter(&c)) && c.Shape->SectorTest(pos, radius, dirFrom, dirTo);
        return found;
    });
    return found;
}

void CollisionManager::QuerySector(const Vector2d& pos, int64_t radius, const Vector2d& dir, int64_t angle,
                                   uint32_t campId, CampCheckType cct, uint32_t mask, const ColliderFilter& filter,
                                   const std::function<bool(SimCollider*)>& callback) {
    const Frame f = MakeFrame(campId, cct, mask);
    Vector2d dirFrom;
    Vector2d dirTo;
    SectorDirs(dir, angle, dirFrom, dirTo);
    WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
        if (Passes(c, f) && (!filter || filter(&c)) && c.Shape->SectorTest(pos, radius, dirFrom, dirTo) && callback) {
            (void)callback(&c);  // false does not end the query
        }
        return false;
    });
}

GridNode* CollisionManager::GetGridNode(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= _gridCountX || y >= _gridCountY) {
        return nullptr;
    }
    // Cells are stored row by row, the same index the segment walk computes.
    return _grids[static_cast<size_t>(y * _gridCountX + x)].Nodes;
}

GridNode* CollisionManager::GetGridNode(const Vector2d& pos) const {
    const int64_t x = pos.x / GridSize;
    const int64_t y = pos.y / GridSize;
    // The range is checked on the 64-bit values, because a far position narrowed to 32 bits first
    // could wrap round to a valid index.
    if (x < 0 || y < 0 || x >= _gridCountX || y >= _gridCountY) {
        return nullptr;
    }
    return GetGridNode(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

}  // namespace wendle
