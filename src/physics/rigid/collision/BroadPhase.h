// BroadPhase: sweep and prune over quantized boxes, reporting overlapping proxies as pairs.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "physics/rigid/collision/AABB.h"
#include "physics/rigid/collision/PairManager.h"
#include "physics/rigid/collision/Segment.h"

namespace wendle::FixPhy {

/// One end of a proxy's interval on one axis: lower bounds have even values, upper odd.
struct Bound {
    uint16_t Value = 0;          ///< quantized coordinate
    uint16_t ProxyId = 0;        ///< owner
    uint16_t StabbingCount = 0;  ///< intervals open just after this bound (a lower bound's own among them)

    [[nodiscard]] bool IsLower() const { return (Value & 1) == 0; }
    [[nodiscard]] bool IsUpper() const { return (Value & 1) == 1; }
};

/// A box in the broad phase: the indices of its bounds per axis.
struct Proxy {
    std::array<uint16_t, 2> LowerBounds{};  ///< index in each axis's bound array; [0] chains the free list
    std::array<uint16_t, 2> UpperBounds{};  ///< index in each axis's bound array
    uint16_t OverlapCount = 0;              ///< Invalid while free
    uint16_t TimeStamp = 0;                 ///< query stamp
    Fixture* UserData = nullptr;            ///< the fixture

    [[nodiscard]] uint16_t Next() const { return LowerBounds[0]; }
    void SetNext(uint16_t next) { LowerBounds[0] = next; }
    [[nodiscard]] bool IsValid() const;
};

/// Quantized bounds of a box.
struct BoundValues {
    std::array<uint16_t, 2> LowerValues{};  ///< per axis
    std::array<uint16_t, 2> UpperValues{};  ///< per axis
};

/// Sorted bound arrays per axis over a fixed world box; boxes are quantized to 16 bits. A moved
/// proxy's bounds travel through their neighbours, so a step costs what the bodies move past, and
/// only the overlaps that begin or end reach the pair manager.
class BroadPhase {
public:
    static constexpr int32_t BROADPHASE_MAX = 65535;
    static constexpr int64_t FixedBroadphaseMax = FixedMath::IntToFix(65535);
    static constexpr uint16_t Invalid = 65535;
    static constexpr uint16_t NullEdge = 65535;

    BroadPhase(const AABB& worldAABB, PairCallback* callback);

    /// A new proxy for the box (which must lie in the world box); Invalid when the pool is full.
    /// Its bounds go in by binary search; its overlaps are buffered for the next commit.
    uint16_t CreateProxy(const AABB& aabb, Fixture* userData);
    /// Removes a proxy, reporting its pairs as ended at once.
    void DestroyProxy(int32_t proxyId);
    /// Moves a proxy to a new box: each bound moves past its neighbours on both axes, and the
    /// overlaps that began or ended are buffered for the next commit.
    void MoveProxy(int32_t proxyId, const AABB& aabb);
    /// Hands the buffered overlap changes to the pair manager.
    void Commit();

    /// The two proxies' bounds overlap on both axes.
    [[nodiscard]] bool TestOverlap(const Proxy& p1, const Proxy& p2) const;
    /// The bound values overlap the proxy's bounds on both axes.
    [[nodiscard]] bool TestOverlap(const BoundValues& b, const Proxy& p) const;
    /// The box is a box (its upper corner not below its lower one) and lies inside the world box.
    [[nodiscard]] bool InRange(const AABB& aabb) const;
    /// The fixtures of up to maxCount proxies whose bounds overlap the box, in proxy-id order.
    int32_t Query(const AABB& aabb, Fixture** userData, int32_t maxCount);
    /// The fixtures of up to maxCount proxies whose boxes the segment crosses, nearest first
    /// (by the entry fraction along the segment, written to sortKey when given).
    int32_t QuerySegment(const Segment& segment, Fixture** userData, int32_t maxCount, int64_t* sortKey);

    [[nodiscard]] Fixture* GetUserData(int32_t proxyId) const;
    [[nodiscard]] const Proxy* GetProxy(int32_t proxyId) const;
    [[nodiscard]] int32_t GetProxyCount() const { return _proxyCount; }
    [[nodiscard]] int32_t GetPairCount() const { return _pairManager.GetPairCount(); }
    /// Overlap changes waiting for the next commit.
    [[nodiscard]] int32_t GetBufferedPairCount() const { return _pairManager.GetBufferedCount(); }
    [[nodiscard]] const AABB& GetWorldAABB() const { return _worldAABB; }
    /// The quantized bounds of a box.
    void ComputeBounds(BoundValues& bounds, const AABB& aabb) const;
    /// The first index of a bound array whose value is not below `value`.
    [[nodiscard]] static int32_t BinarySearch(const std::vector<Bound>& bounds, uint16_t value);
    /// The bound arrays are sorted, every proxy's indices name its own bounds, every stabbing
    /// count is what the intervals give, every overlapping pair of proxies is in the pair manager
    /// and every other pair there waits for the commit to remove it (a check for tests: it costs
    /// a look-up per pair of proxies, and it fails once the pair table is full).
    [[nodiscard]] bool Validate();

private:
    // Puts a proxy's bounds in at their sorted places (a block move each) and counts its interval
    // in the stabbing counts it spans.
    void InsertBounds(int32_t proxyId, const BoundValues& values);
    // Takes a proxy's bounds out (a block move each) and its interval out of the stabbing counts.
    void RemoveBounds(int32_t proxyId);
    // Re-points the proxies of the bounds from `first` on to their places in the array.
    void Reindex(size_t axis, size_t first);
    // Exchanges the neighbouring bounds i and i + 1 of an axis, with their proxies' indices and
    // the stabbing count of the gap between them.
    void SwapBounds(size_t axis, int32_t i);
    // The bound values a proxy has now.
    [[nodiscard]] BoundValues ValuesOf(const Proxy& proxy) const;
    void IncrementTimeStamp();
    // Every proxy but `exceptProxy` whose bounds overlap the given ones, in ascending ids: on
    // axis 0, the intervals that start within the bounds and, through the stabbing count below
    // them, those that started before and are still open; each checked on axis 1.
    void CollectOverlaps(const BoundValues& values, int32_t exceptProxy, std::vector<int32_t>& out) const;

    PairManager _pairManager;                   ///< the overlapping pairs
    std::vector<Proxy> _proxyPool;              ///< MaxProxies proxies
    uint16_t _freeProxy = Invalid;              ///< head of the free list
    std::array<std::vector<Bound>, 2> _bounds;  ///< per axis, sorted by value
    std::vector<uint16_t> _queryResults;        ///< scratch of queries
    std::vector<int64_t> _querySortKeys;        ///< scratch of segment queries
    int32_t _queryResultCount = 0;              ///< results of the last query
    AABB _worldAABB;                            ///< the world box
    Vector2d _quantizationFactor;               ///< bound units per world unit, per axis
    int32_t _proxyCount = 0;                    ///< proxies in use
    uint16_t _timeStamp = 1;                    ///< stamp of the current query
    std::vector<int32_t> overlaps_;             ///< scratch of CreateProxy, DestroyProxy and Query
};

}  // namespace wendle::FixPhy
