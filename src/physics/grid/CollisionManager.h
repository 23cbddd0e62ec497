// CollisionManager: the grid collision world - its colliders, cells, contact pairs and step - and
// the searches that read its cells between steps.
#pragma once

#include <any>
#include <cassert>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "foundation/design/IdGenerator.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/MathUtility.h"
#include "foundation/math/Vector2d.h"
#include "foundation/math/WrappingInt.h"
#include "physics/grid/CollisionPair.h"
#include "physics/grid/GridInfo.h"
#include "physics/grid/GridNode.h"
#include "physics/grid/PooledList.h"
#include "physics/grid/RayCastInput.h"
#include "physics/grid/SimCollider.h"

namespace wendle {

/// The colliders of one 2-D world of `_gridCountX` × `_gridCountY` units from the origin, on a
/// grid of one-unit cells. The owner moves the colliders' transforms and calls UpdateFrame once
/// per step; the step re-grids changed colliders, finds and tests their pairs, pushes touching
/// movable colliders apart and keeps them inside the edges, writes the moves back and dispatches
/// the contact events. The searches read the grid between steps; a search never starts from
/// another one's filter or callback (asserted in debug builds). The manager owns its colliders,
/// cells and grid nodes; pairs and result lists come from the shared pools. Single-threaded.
class CollisionManager {
public:
    static constexpr int32_t GridUnit = 1;          ///< cell side in units
    static constexpr int64_t GridSize = 1'000'000;  ///< cell side, raw

    /// A filter on colliders; an empty one accepts every collider.
    using ColliderFilter = std::function<bool(SimCollider*)>;
    /// A filter on the objects colliders carry; an empty one accepts every object.
    template <class T>
    using ObjectFilter = std::function<bool(T*)>;

    /// Walks the cells a segment crosses: every column from the start's to the end's, and in
    /// each column the rows from the one the segment enters by to the one it leaves by.
    class Rasterizer {
    public:
        /// A walker from the shared pool, set up for the segment; give it back with Recycle.
        [[nodiscard]] static Rasterizer* Alloc(const Vector2d& start, const Vector2d& end, int32_t gridCntX,
                                               int32_t gridCntY);
        /// Gives the walker back to the shared pool.
        void Recycle();
        /// Sets the walk up (the start and end cells clamped to the grid).
        void Init(const Vector2d& start, const Vector2d& end, int32_t gridCntX, int32_t gridCntY);
        /// The next cell's index (y × width + x), or -1 once the walk is over.
        [[nodiscard]] int32_t GetNext();

    private:
        [[nodiscard]] int32_t RowAt(int32_t col) const;

        Vector2d _start;
        int32_t _gridCntX = 0;
        int64_t _dx = 0;
        int64_t _dy = 0;
        int32_t _signX = 1;
        int32_t _signY = 1;
        int32_t _checkOffsetX = 1;  // 1 when the segment leaves a column by its right side
        int32_t _ex = 0;
        int32_t _minY = 0;
        int32_t _maxY = 0;
        int32_t _x = 0;
        int32_t _y = 0;
        int32_t _nextY = 0;  // the row in which the segment leaves the current column
        bool _finish = true;
    };

    CollisionManager();
    ~CollisionManager();
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;

    // ---- the world ----

    /// A new grid of width × height empty cells and the edge mask. Colliders already registered
    /// lose their cells and are placed in the new grid at the next step.
    void Initialize(int32_t width, int32_t height, uint32_t edgeMask);
    /// Clear, then empties the shared pool of colliders; the edge mask becomes 0.
    void Uninitialize();
    /// Every collider is finished, taken out of its cells, reset and given to the shared pool of
    /// colliders; the ids start again from 1. Pairs go at the next step.
    void Clear();
    /// A collider for the caller to configure and make Ready before the next step: the most
    /// recently stacked removed one, else a new one (PoolVersion 1). A collider removed since the
    /// last step is never handed out.
    [[nodiscard]] SimCollider* AddCollider();
    /// Finishes the collider; the next step takes it out. Null is ignored.
    void RemoveCollider(SimCollider* collider);
    /// One simulation step.
    void UpdateFrame();
    /// The current visit stamp.
    [[nodiscard]] uint32_t SearchVersion() const { return _searchVersion; }

    [[nodiscard]] int32_t ColliderCount() const { return _colliderCount; }
    [[nodiscard]] int32_t GridCountX() const { return _gridCountX; }
    [[nodiscard]] int32_t GridCountY() const { return _gridCountY; }
    /// The newest collider; the others follow through Next.
    [[nodiscard]] SimCollider* ColliderList() const { return _colliderList; }
    /// The newest live pair; the others follow through Next.
    [[nodiscard]] CollisionPair* PairList() const { return _pairList; }
    /// Cell (x, y); the caller keeps within the grid.
    [[nodiscard]] const GridInfo& GetGridInfo(int32_t x, int32_t y) const {
        return _grids[static_cast<size_t>(y * _gridCountX + x)];
    }

    // ---- searches ----

    /// How far a circle at pos would be pushed by the colliders it would physically collide
    /// with: the componentwise least and greatest offsets (a movable collider counts a third),
    /// the same of the static colliders alone, and the world edges when targetCMask meets the
    /// edge mask. All four start at (0, 0).
    void TestCollision(const Vector2d& pos, int64_t radius, Vector2d& offsetMin, Vector2d& offsetMax,
                       Vector2d& staticMin, Vector2d& staticMax, uint32_t campId, CampCheckType cct, uint32_t cmask,
                       uint32_t targetCMask, const ColliderFilter& filter = {});
    /// Whether the segment from start to end hits a collider, cells in walk order.
    [[nodiscard]] bool RayCast(const Vector2d& start, const Vector2d& end, bool ignoreStart, uint32_t campId,
                               CampCheckType cct, uint32_t mask, const ColliderFilter& filter = {});
    /// The same, with the nearest hit among the colliders first met in the first cell that has
    /// one and its distance; without a hit none and the ray's length (0 for a ray of length 0).
    [[nodiscard]] bool RayCast(const Vector2d& start, const Vector2d& end, bool ignoreStart, uint32_t campId,
                               CampCheckType cct, uint32_t mask, const ColliderFilter& filter,
                               SimCollider*& hitCollider, int64_t& dist);
    /// Calls `callback` for every collider the segment hits, each once.
    void RayCastAll(const Vector2d& start, const Vector2d& end, bool ignoreStart, uint32_t campId, CampCheckType cct,
                    uint32_t mask, const ColliderFilter& filter, const std::function<void(SimCollider*)>& callback);
    /// Whether some collider's shape overlaps the circle.
    [[nodiscard]] bool CircleTest(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct,
                                  uint32_t mask, const ColliderFilter& filter = {});
    /// Calls `callback` for every collider whose shape overlaps the circle; its result is not used.
    void QueryCircle(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct, uint32_t mask,
                     const ColliderFilter& filter, const std::function<bool(SimCollider*)>& callback);
    /// The collider with the nearest centre whose shape overlaps the circle, or none.
    [[nodiscard]] SimCollider* FindNearestInCircle(const Vector2d& pos, int64_t radius, uint32_t campId,
                                                   CampCheckType cct, uint32_t mask, const ColliderFilter& filter = {});
    /// The colliders whose bounding circle overlaps the circle (sic).
    [[nodiscard]] PooledList<SimCollider*> GetCollidersIncircle(const Vector2d& pos, int64_t radius, uint32_t campId,
                                                                CampCheckType cct, uint32_t mask,
                                                                const ColliderFilter& filter = {});
    /// Whether some collider's shape overlaps the sector of `angle` about dir.
    [[nodiscard]] bool SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dir, int64_t angle,
                                  uint32_t campId, CampCheckType cct, uint32_t mask, const ColliderFilter& filter = {});
    /// Calls `callback` for every collider whose shape overlaps the sector; its result is not used.
    void QuerySector(const Vector2d& pos, int64_t radius, const Vector2d& dir, int64_t angle, uint32_t campId,
                     CampCheckType cct, uint32_t mask, const ColliderFilter& filter,
                     const std::function<bool(SimCollider*)>& callback);
    /// The first node of cell (x, y), none outside the grid.
    [[nodiscard]] GridNode* GetGridNode(int32_t x, int32_t y) const;
    /// The first node of the cell holding pos (coordinates truncated toward zero), none outside.
    [[nodiscard]] GridNode* GetGridNode(const Vector2d& pos) const;
    /// facing - angle brought into [-Pi, Pi): how far an angle lies from a facing.
    [[nodiscard]] static int64_t FacingDifference(int64_t facing, int64_t angle) {
        return FixedMath::Repeat(wrapping::Sub(facing, angle), FixedMath::TwoPi, -FixedMath::Pi);
    }

    /// Whether some T lies with its centre strictly inside the circle (sic).
    template <class T>
    [[nodiscard]] bool CheckObjectsPosIncircle(  // (sic)
        const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct, uint32_t mask,
        const ObjectFilter<T>& filter = {}) {
        const Frame f = MakeFrame(campId, cct, mask);
        const int64_t r2 = FixedMath::FixSquare(radius);
        bool found = false;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            if (!Passes(c, f) || c.Pos().SqrDistance(pos) >= r2) {
                return false;
            }
            found = Filtered(c, filter) != nullptr;
            return found;
        });
        return found;
    }
    /// The T with the nearest centre (raw squared distance) whose shape overlaps the circle.
    template <class T>
    [[nodiscard]] T* FindNearestInCircle(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct,
                                         uint32_t mask, const ObjectFilter<T>& filter = {}) {
        const Frame f = MakeFrame(campId, cct, mask);
        T* best = nullptr;
        int64_t bestDistance = std::numeric_limits<int64_t>::max();
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            T* value = UserObject<T>(c);
            if (!value || !Passes(c, f)) {
                return false;
            }
            const int64_t d = c.Pos().FastDistance(pos);
            if (d < bestDistance && (!filter || filter(value)) && c.Shape->CircleTest(pos, radius)) {
                best = value;
                bestDistance = d;
            }
            return false;
        });
        return best;
    }
    /// The visible T with the highest priority within the circle, the nearest centre among equals.
    /// priorityChecker(value, best priority so far) gives a value's priority (the best so far
    /// when absent); blockMask not 0 leaves out a value whose line of sight it blocks (sic).
    template <class T>
    [[nodiscard]] T* FindNearestObjectIncircle(  // (sic)
        const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct, uint32_t mask,
        const std::function<int32_t(T*, int32_t)>& priorityChecker, uint32_t blockMask) {
        const Frame f = MakeFrame(campId, cct, mask);
        T* best = nullptr;
        int32_t bestPriority = 0;
        const int64_t r2 = FixedMath::FixSquare(radius);
        int64_t bestDistance = r2;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            if (!Passes(c, f)) {
                return false;
            }
            T* value = UserObject<T>(c);
            if (!value) {
                return false;
            }
            const int32_t priority = priorityChecker ? priorityChecker(value, bestPriority) : bestPriority;
            if (priority < bestPriority) {
                return false;
            }
            const int64_t q = c.Pos().SqrDistance(pos);
            if (!(q < bestDistance || (q < r2 && priority > bestPriority))) {
                return false;
            }
            if (blockMask != 0 && IsBlocked(pos, c, blockMask)) {
                return false;
            }
            best = value;
            bestPriority = priority;
            bestDistance = q;
            return false;
        });
        return best;
    }
    /// The first visible T whose bounding circle overlaps the circle.
    template <class T>
    [[nodiscard]] T* FindObjectInCircle(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct,
                                        uint32_t mask, const ObjectFilter<T>& filter, uint32_t blockMask) {
        const Frame f = MakeFrame(campId, cct, mask);
        T* found = nullptr;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            T* value = Candidate<T>(c, f, pos, radius, filter);
            if (value && (blockMask == 0 || !IsBlocked(pos, c, blockMask))) {
                found = value;
            }
            return found != nullptr;
        });
        return found;
    }
    /// One T whose bounding circle overlaps the circle: the first one when blockMask is 0; else,
    /// among the visible ones in order, the one at which randomSeed mod (k + 2) is 0 for the k
    /// visible ones before it, or the last visible one.
    template <class T>
    [[nodiscard]] T* FindRandomObjectInCircle(const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct,
                                              uint32_t mask, int64_t randomSeed, const ObjectFilter<T>& filter,
                                              uint32_t blockMask) {
        const Frame f = MakeFrame(campId, cct, mask);
        T* found = nullptr;
        T* fallback = nullptr;
        int64_t k = 0;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            T* value = Candidate<T>(c, f, pos, radius, filter);
            if (!value) {
                return false;
            }
            if (blockMask == 0) {
                found = value;
                return true;
            }
            if (IsBlocked(pos, c, blockMask)) {
                return false;
            }
            if (randomSeed % (k + 2) == 0) {
                found = value;
                return true;
            }
            ++k;
            fallback = value;
            return false;
        });
        return found ? found : fallback;
    }
    /// The T whose bounding circle overlaps the circle (sic).
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsIncircle(  // (sic)
        const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct, uint32_t mask,
        const ObjectFilter<T>& filter = {}) {
        const Frame f = MakeFrame(campId, cct, mask);
        PooledList<T*> list;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            if (T* value = Candidate<T>(c, f, pos, radius, filter)) {
                list->push_back(value);
            }
            return false;
        });
        return list;
    }
    /// The T whose centre lies strictly inside the circle (sic).
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsPosIncircle(  // (sic)
        const Vector2d& pos, int64_t radius, uint32_t campId, CampCheckType cct, uint32_t mask,
        const ObjectFilter<T>& filter = {}) {
        const Frame f = MakeFrame(campId, cct, mask);
        const int64_t r2 = FixedMath::FixSquare(radius);
        PooledList<T*> list;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            if (!Passes(c, f) || c.Pos().SqrDistance(pos) >= r2) {
                return false;
            }
            Take(list, c, filter);
            return false;
        });
        return list;
    }
    /// The T whose bounding circle meets the ring of mid radius `radius` and half width halfWidth
    /// (and whose bounding circle is not wider than the hole while its centre lies near the
    /// ring's centre). The cells are those of the ring's outer circle.
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsInAnnulus(const Vector2d& pos, int64_t radius, int64_t halfWidth,
                                                     uint32_t campId, CampCheckType cct, uint32_t mask,
                                                     const ObjectFilter<T>& filter = {}) {
        using wrapping::Add;
        using wrapping::Sub;
        const Frame f = MakeFrame(campId, cct, mask);
        PooledList<T*> list;
        WalkCircle(pos, Add(radius, halfWidth), mask, f.targetCampMask, [&](SimCollider& c) {
            if (!Passes(c, f)) {
                return false;
            }
            const int64_t q = c.Pos().SqrDistance(pos);
            const int64_t b = BoundOf(c);
            if (q < FixedMath::FixSquare(Sub(Sub(radius, halfWidth), b)) ||
                q > FixedMath::FixSquare(Add(Add(b, radius), halfWidth))) {
                return false;
            }
            Take(list, c, filter);
            return false;
        });
        return list;
    }
    /// The T whose centre lies in the rectangle of `size` about pos turned by `angle`.
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsInRect(const Vector2d& pos, const Vector2d& size, int64_t angle,
                                                  uint32_t campId, CampCheckType cct, uint32_t mask,
                                                  const ObjectFilter<T>& filter = {}) {
        using wrapping::Add;
        using wrapping::Sub;
        const Frame f = MakeFrame(campId, cct, mask);
        const int64_t d = FixedMath::FixSqrt(Add(FixedMath::FixSquare(size.x), FixedMath::FixSquare(size.y))) / 2;
        const Vector2d half = size / 2;
        PooledList<T*> list;
        WalkCircle(pos, d, mask, f.targetCampMask, [&](SimCollider& c) {
            if (!Passes(c, f) || c.Pos().SqrDistance(pos) >= FixedMath::FixSquare(Add(d, BoundOf(c)))) {
                return false;
            }
            const Vector2d p = MathUtility::RotatePointAtPoint(c.Pos(), pos, angle);
            if (p.x < Sub(pos.x, half.x) || p.x > Add(pos.x, half.x) || p.y < Sub(pos.y, half.y) ||
                p.y > Add(pos.y, half.y)) {
                return false;
            }
            Take(list, c, filter);
            return false;
        });
        return list;
    }
    /// The T whose shape overlaps the sector of `angle` about dir.
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsInSector(const Vector2d& pos, int64_t radius, const Vector2d& dir,
                                                    int64_t angle, uint32_t campId, CampCheckType cct, uint32_t mask) {
        const Frame f = MakeFrame(campId, cct, mask);
        Vector2d dirFrom;
        Vector2d dirTo;
        SectorDirs(dir, angle, dirFrom, dirTo);
        PooledList<T*> list;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            T* value = UserObject<T>(c);
            if (value && Passes(c, f) && c.Shape->SectorTest(pos, radius, dirFrom, dirTo)) {
                list->push_back(value);
            }
            return false;
        });
        return list;
    }
    /// The T whose bounding circle overlaps the circle and whose centre lies within rad / 2 of
    /// the facing angle `angel` (sic).
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsInSector(const Vector2d& pos, int64_t angel,  // (sic)
                                                    int64_t rad, int64_t radius, uint32_t campId, CampCheckType cct,
                                                    uint32_t mask, const ObjectFilter<T>& filter) {
        const Frame f = MakeFrame(campId, cct, mask);
        PooledList<T*> list;
        WalkCircle(pos, radius, mask, f.targetCampMask, [&](SimCollider& c) {
            if (!Passes(c, f) || c.Pos().SqrDistance(pos) >= FixedMath::FixSquare(wrapping::Add(BoundOf(c), radius))) {
                return false;
            }
            const int64_t diff = FacingDifference(angel, (c.Pos() - pos).ToAngle());  // (sic)
            if (FixedMath::Abs(diff) > rad / 2) {
                return false;
            }
            Take(list, c, filter);
            return false;
        });
        return list;
    }
    /// The T whose shape the segment hits, over the cells of the segment's bounding box.
    template <class T>
    [[nodiscard]] PooledList<T*> GetObjectsInRay(const Vector2d& start, const Vector2d& end, uint32_t campId,
                                                 CampCheckType cct, uint32_t mask) {
        const Frame f = MakeFrame(campId, cct, mask);
        PooledList<T*> list;
        RayCastInput input;
        if (!MakeRay(start, end, false, input)) {
            return list;
        }
        WalkBox(start, end, mask, f.targetCampMask, [&](SimCollider& c) {
            T* value = UserObject<T>(c);
            RayCastOutput output;
            if (value && Passes(c, f) && c.Shape->RayCast(input, output)) {
                list->push_back(value);
            }
            return false;
        });
        return list;
    }

protected:
    // The design's fields, protected so that a test can reach a stamp near its wrap.
    int32_t _colliderCount = 0;
    SimCollider* _colliderList = nullptr;
    CollisionPair* _pairList = nullptr;
    std::vector<SimCollider*> _dirtyColliders;
    uint32_t _searchVersion = 0;
    uint32_t _searchVersion2 = 0;
    uint32_t _edgeMask = 0;
    IdGenerator _idGenerator;
    std::vector<SimCollider*> _freeColliders;
    int32_t _freeColliderCnt = 0;
    int32_t _gridCountX = 0;
    int32_t _gridCountY = 0;
    std::vector<GridInfo> _grids;
    GridNode* _freeGridNodes = nullptr;

private:
    // What a search compares colliders with.
    struct Frame {
        uint32_t campMask;
        uint32_t targetCampMask;
        uint32_t mask;
    };

    // Marks a search as running; searches never nest.
    class SearchScope {
    public:
        explicit SearchScope(bool& flag) : flag_(flag) {
            assert(!flag_ && "a collision search started inside another one");
            flag_ = true;
        }
        ~SearchScope() { flag_ = false; }
        SearchScope(const SearchScope&) = delete;
        SearchScope& operator=(const SearchScope&) = delete;

    private:
        bool& flag_;
    };

    template <class T>
    [[nodiscard]] static T* UserObject(const SimCollider& c) {
        T* const* p = std::any_cast<T*>(&c.UserData);
        return p ? *p : nullptr;
    }
    [[nodiscard]] static Frame MakeFrame(uint32_t campId, CampCheckType cct, uint32_t mask) {
        const uint32_t campMask = 1u << (campId & 31u);
        return {campMask, SimColliderExtensions::GetTargetCampMask(cct, campMask), mask};
    }
    // The radius of the collider's bounding circle.
    [[nodiscard]] static int64_t BoundOf(const SimCollider& c) { return c.Shape->BoundRaidus(); }  // (sic)
    [[nodiscard]] static bool Passes(const SimCollider& c, const Frame& f) {
        return (f.mask & c.Mask) != 0 && (f.targetCampMask & c.CampMask) != 0;
    }
    // Masks, bounding circle overlapping the search circle, a T, the filter.
    template <class T>
    [[nodiscard]] static T* Candidate(const SimCollider& c, const Frame& f, const Vector2d& pos, int64_t radius,
                                      const ObjectFilter<T>& filter) {
        if (!Passes(c, f) || c.Pos().SqrDistance(pos) >= FixedMath::FixSquare(wrapping::Add(BoundOf(c), radius))) {
            return nullptr;
        }
        return Filtered(c, filter);
    }
    // The T of `c` when the filter (if any) takes it, else null.
    template <class T>
    [[nodiscard]] static T* Filtered(const SimCollider& c, const ObjectFilter<T>& filter) {
        T* value = UserObject<T>(c);
        return value && (!filter || filter(value)) ? value : nullptr;
    }
    // Adds the T of `c` to `list` when the filter (if any) takes it.
    template <class T>
    static void Take(PooledList<T*>& list, const SimCollider& c, const ObjectFilter<T>& filter) {
        if (T* value = Filtered(c, filter)) {
            list->push_back(value);
        }
    }

    // The next visit stamp; on a wrap every stored stamp is cleared first.
    uint32_t NextSearchVersion();
    uint32_t NextSearchVersion2();
    // Visits each collider of the cells a circle covers once (a stamp per call), cells whose Mask
    // meets cellMask and whose CampMask meets targetCampMask, until visit returns true.
    template <class Visit>
    void WalkCircle(const Vector2d& pos, int64_t radius, uint32_t cellMask, uint32_t targetCampMask, Visit&& visit) {
        using wrapping::Add;
        using wrapping::Sub;
        SearchScope scope(searching_);
        const int32_t minX = ClampCell(Sub(pos.x, radius) / GridSize, 0, _gridCountX);
        const int32_t maxX = ClampCell(Add(Add(pos.x, radius), GridSize - 1) / GridSize, 0, _gridCountX);
        const int32_t minY = ClampCell(Sub(pos.y, radius) / GridSize, 0, _gridCountY);
        const int32_t maxY = ClampCell(Add(Add(pos.y, radius), GridSize - 1) / GridSize, 0, _gridCountY);
        WalkCells(minX, minY, maxX, maxY, cellMask, targetCampMask, visit);
    }
    // The same over the cells of the bounding box of a segment.
    template <class Visit>
    void WalkBox(const Vector2d& start, const Vector2d& end, uint32_t cellMask, uint32_t targetCampMask,
                 Visit&& visit) {
        SearchScope scope(searching_);
        const Vector2d lo = Vector2d::Min(start, end);
        const Vector2d hi = Vector2d::Max(start, end);
        const int32_t minX = ClampCell(lo.x / GridSize, 0, _gridCountX);
        const int32_t maxX = ClampCell(wrapping::Add(hi.x, GridSize - 1) / GridSize, 0, _gridCountX);
        const int32_t minY = ClampCell(lo.y / GridSize, 0, _gridCountY);
        const int32_t maxY = ClampCell(wrapping::Add(hi.y, GridSize - 1) / GridSize, 0, _gridCountY);
        WalkCells(minX, minY, maxX, maxY, cellMask, targetCampMask, visit);
    }
    // Columns minX..maxX - 1 of rows minY..maxY - 1, lowest row first.
    template <class Visit>
    void WalkCells(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY, uint32_t cellMask, uint32_t targetCampMask,
                   Visit& visit) {
        const uint32_t stamp = NextSearchVersion();
        for (int32_t y = minY; y < maxY; ++y) {
            for (int32_t x = minX; x < maxX; ++x) {
                const GridInfo& cell = _grids[static_cast<size_t>(y * _gridCountX + x)];
                if ((cellMask & cell.Mask) != 0 && (targetCampMask & cell.CampMask) != 0 &&
                    VisitCell(cell, stamp, &SimCollider::SearchVersion, visit)) {
                    return;
                }
            }
        }
    }
    // Visits each collider of `cell` not stamped with `stamp` in its `version` yet (stamping it), until visit
    // returns true; whether it did. A collider whose shape went without a refresh has no box to test.
    template <class Visit>
    static bool VisitCell(const GridInfo& cell, uint32_t stamp, uint32_t SimCollider::*version, Visit& visit) {
        for (GridNode* n = cell.Nodes; n; n = n->Next) {
            SimCollider& c = *n->Collider;
            if (c.*version == stamp) {
                continue;
            }
            c.*version = stamp;
            if (c.Shape && visit(c)) {
                return true;
            }
        }
        return false;
    }
    // Visits each collider of the cells a segment crosses once, in walk order, over the cells
    // whose masks meet mask and targetCampMask, until visit returns true or, at the end of a
    // cell, cellDone does.
    template <class Visit, class CellDone>
    void WalkRay(const Vector2d& start, const Vector2d& end, uint32_t mask, uint32_t targetCampMask, Visit&& visit,
                 CellDone&& cellDone);
    // A quotient limited to lo..hi, as an int.
    [[nodiscard]] static int32_t ClampCell(int64_t v, int32_t lo, int32_t hi) {
        return static_cast<int32_t>(FixedMath::Clamp(v, lo, hi));
    }
    // The ray from start towards end with its length; false for a ray of length 0.
    [[nodiscard]] static bool MakeRay(const Vector2d& start, const Vector2d& end, bool ignoreStart,
                                      RayCastInput& input);
    static void SectorDirs(const Vector2d& dir, int64_t angle, Vector2d& dirFrom, Vector2d& dirTo);
    // Whether a collider whose Mask meets blockMask stands between pos and the near side of c.
    [[nodiscard]] bool IsBlocked(const Vector2d& pos, const SimCollider& c, uint32_t blockMask);

    // The step.
    void DelayRemoveColliders();
    void RefreshGrid(SimCollider* collider);
    void UnfillGrid(SimCollider* collider);
    void ApplyEdgeCollision(SimCollider* collider);
    void UpdateState(CollisionPair* pair);
    static void SolveCollision(CollisionPair* pair, const Vector2d& offset, const Vector2d& pos);
    static void AddShare(SimCollider* c, const Vector2d& share, const Vector2d& pos);
    [[nodiscard]] GridNode* AllocGridNode();
    void RebuildMasks(GridInfo& cell) const;

    std::vector<GridNode*> allGridNodes_;  // every node made, for deletion
    int32_t dirtyCount_ = 0;               // entries of _dirtyColliders filled in this step
    bool searching_ = false;               // a search is running
};

}  // namespace wendle
