// BroadPhase: quantizing boxes, keeping the sorted bound arrays and finding overlaps.
#include "physics/rigid/BroadPhase.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"

namespace wendle::FixPhy {

using FM = FixedMath;

// Finds overlapping boxes by keeping, for each axis, one sorted array of the quantized lower and
// upper bounds of the live proxies. Creating, moving or destroying a proxy edits these arrays and
// reports gained or lost overlaps to the pair manager, which holds buffered pairs until Commit. A
// proxy stores indices into the arrays, not values, so each insertion or removal has to be
// followed by a reindex before bounds are read through a proxy. Pool slots are reused through a
// free list, and an OverlapCount of Invalid marks a slot as free.
bool Proxy::IsValid() const { return OverlapCount != BroadPhase::Invalid; }

// The world box needs a non-zero extent on both axes, since each extent is a divisor of the
// quantization factor.
BroadPhase::BroadPhase(const AABB& worldAABB, PairCallback* callback) : _worldAABB(worldAABB) {
    _pairManager.Initialize(this, callback);
    const Vector2d d = worldAABB.UpperBound - worldAABB.LowerBound;
    _quantizationFactor = Vector2d(FM::FixDiv(FixedBroadphaseMax, d.x), FM::FixDiv(FixedBroadphaseMax, d.y));
    _proxyPool.assign(Settings::MaxProxies, Proxy{});
    for (int32_t i = 0; i < Settings::MaxProxies; ++i) {
        Proxy& p = _proxyPool[static_cast<size_t>(i)];
        // Chains the slots in ascending order, with NullEdge ending the free list.
        p.SetNext(i + 1 < Settings::MaxProxies ? static_cast<uint16_t>(i + 1) : NullEdge);
        p.OverlapCount = Invalid;
        p.TimeStamp = 0;
        p.UserData = nullptr;
    }
    _freeProxy = 0;
    for (auto& axis : _bounds) {
        axis.reserve(64);
    }
}

// Clamps the box to the world first, so parts outside collapse onto the world's edge and still get
// valid bounds.
void BroadPhase::ComputeBounds(BoundValues& bounds, const AABB& aabb) const {
    const Vector2d minVertex = Vector2d::Clamp(aabb.LowerBound, _worldAABB.LowerBound, _worldAABB.UpperBound);
    const Vector2d maxVertex = Vector2d::Clamp(aabb.UpperBound, _worldAABB.LowerBound, _worldAABB.UpperBound);
    const auto quantize = [](int64_t factor, int64_t offset) {
        // Dividing by One drops the fraction, turning the fixed-point product into a whole grid
        // step; the clamp keeps it within 16 bits.
        return FM::Clamp(FM::FixMul(factor, offset) / FM::One, 0, BROADPHASE_MAX);
    };
    for (int32_t axis = 0; axis < 2; ++axis) {
        const int64_t factor = axis == 0 ? _quantizationFactor.x : _quantizationFactor.y;
        const int64_t lowerOffset =
            (axis == 0 ? minVertex.x - _worldAABB.LowerBound.x : minVertex.y - _worldAABB.LowerBound.y);
        const int64_t upperOffset =
            (axis == 0 ? maxVertex.x - _worldAABB.LowerBound.x : maxVertex.y - _worldAABB.LowerBound.y);
        // Lower values even, upper values odd: a lower and an upper bound never compare equal.
        bounds.LowerValues[static_cast<size_t>(axis)] =
            static_cast<uint16_t>(quantize(factor, lowerOffset) & (BROADPHASE_MAX - 1));
        // Both roundings go outward, so quantizing never shrinks a box: a 7 becomes 6 as a lower
        // bound, and an 8 becomes 9 as an upper bound.
        bounds.UpperValues[static_cast<size_t>(axis)] = static_cast<uint16_t>(quantize(factor, upperOffset) | 1);
    }
}

// Returns the first index whose value is not below `value`, or the size if there is none. In 2, 5,
// 8 a search for 5 gives 1, for 6 gives 2 and for 9 gives 3. The array must be sorted.
int32_t BroadPhase::BinarySearch(const std::vector<Bound>& bounds, uint16_t value) {
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(bounds.size());
    while (low < high) {
        const int32_t mid = (low + high) / 2;
        if (bounds[static_cast<size_t>(mid)].Value < value) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

bool BroadPhase::TestOverlap(const Proxy& p1, const Proxy& p2) const {
    for (size_t axis = 0; axis < 2; ++axis) {
        const std::vector<Bound>& b = _bounds[axis];
        if (b[p1.LowerBounds[axis]].Value > b[p2.UpperBounds[axis]].Value ||
            b[p1.UpperBounds[axis]].Value < b[p2.LowerBounds[axis]].Value) {
            return false;
        }
    }
    return true;
}

// Takes plain values for the first box, so a box can be tested while it has no bounds in the
// arrays.
bool BroadPhase::TestOverlap(const BoundValues& values, const Proxy& p) const {
    for (size_t axis = 0; axis < 2; ++axis) {
        const std::vector<Bound>& b = _bounds[axis];
        if (values.LowerValues[axis] > b[p.UpperBounds[axis]].Value ||
            values.UpperValues[axis] < b[p.LowerBounds[axis]].Value) {
            return false;
        }
    }
    return true;
}

bool BroadPhase::InRange(const AABB& aabb) const { return _worldAABB.Contains(aabb); }

Fixture* BroadPhase::GetUserData(int32_t proxyId) const {
    if (proxyId < 0 || proxyId >= Settings::MaxProxies) {
        return nullptr;
    }
    // A free slot yields null, because its user data is cleared when the slot is released.
    return _proxyPool[static_cast<size_t>(proxyId)].UserData;
}

// Also rejects free slots, which is why destroying and moving use it to check an id.
const Proxy* BroadPhase::GetProxy(int32_t proxyId) const {
    if (proxyId < 0 || proxyId >= Settings::MaxProxies || !_proxyPool[static_cast<size_t>(proxyId)].IsValid()) {
        return nullptr;
    }
    return &_proxyPool[static_cast<size_t>(proxyId)];
}

// Rewrites the proxies' indices and the stabbing counts in one pass. A count is the number of
// other boxes open at that bound: the order A lower, B lower, A upper, B upper gives 0, 1, 1, 0.
// Each lower bound must precede its upper one, or `open` would wrap below zero.
void BroadPhase::ReindexAxis(int32_t axis) {
    std::vector<Bound>& bounds = _bounds[static_cast<size_t>(axis)];
    uint16_t open = 0;
    for (size_t i = 0; i < bounds.size(); ++i) {
        Bound& b = bounds[i];
        Proxy& p = _proxyPool[b.ProxyId];
        if (b.IsLower()) {
            p.LowerBounds[static_cast<size_t>(axis)] = static_cast<uint16_t>(i);
            b.StabbingCount = open++;
        } else {
            p.UpperBounds[static_cast<size_t>(axis)] = static_cast<uint16_t>(i);
            b.StabbingCount = --open;
        }
    }
}

void BroadPhase::InsertBounds(int32_t proxyId, const BoundValues& values) {
    for (size_t axis = 0; axis < 2; ++axis) {
        std::vector<Bound>& bounds = _bounds[axis];
        const auto id = static_cast<uint16_t>(proxyId);
        const int32_t lowerIndex = BinarySearch(bounds, values.LowerValues[axis]);
        bounds.insert(bounds.begin() + lowerIndex, Bound{values.LowerValues[axis], id, 0});
        // Searched only after the lower bound is in, because that insertion shifts later indices.
        // The upper value is always greater, so it lands behind its lower bound.
        const int32_t upperIndex = BinarySearch(bounds, values.UpperValues[axis]);
        bounds.insert(bounds.begin() + upperIndex, Bound{values.UpperValues[axis], id, 0});
        ReindexAxis(static_cast<int32_t>(axis));
    }
}

// Erasing keeps the remaining bounds in order. The removed proxy's own indices are now stale and
// must not be read until InsertBounds sets them again.
void BroadPhase::RemoveBounds(int32_t proxyId) {
    for (size_t axis = 0; axis < 2; ++axis) {
        std::vector<Bound>& bounds = _bounds[axis];
        std::erase_if(bounds, [proxyId](const Bound& b) { return b.ProxyId == proxyId; });
        ReindexAxis(static_cast<int32_t>(axis));
    }
}

void BroadPhase::CollectOverlaps(const BoundValues& values, int32_t exceptProxy, std::vector<int32_t>& out) const {
    out.clear();
    // Sweep axis 0 in order up to the box's upper bound; each proxy is met once, at its lower bound.
    for (const Bound& b : _bounds[0]) {
        // The array is sorted, so boxes starting beyond this point cannot overlap on this axis.
        if (b.Value > values.UpperValues[0]) {
            break;
        }
        if (!b.IsLower() || b.ProxyId == exceptProxy) {
            continue;
        }
        if (TestOverlap(values, _proxyPool[b.ProxyId])) {
            out.push_back(b.ProxyId);
        }
    }
    // MoveProxy compares two such lists with set_difference, which requires sorted input. It also
    // makes the result independent of where the boxes lie.
    std::sort(out.begin(), out.end());
}

uint16_t BroadPhase::CreateProxy(const AABB& aabb, Fixture* userData) {
    if (_freeProxy == NullEdge) {
        eng::Logger::Write(eng::LogType::Warning, "BroadPhase: all proxies in use, fixture left out");
        return Invalid;
    }
    const uint16_t proxyId = _freeProxy;
    Proxy& proxy = _proxyPool[proxyId];
    _freeProxy = proxy.Next();
    proxy.OverlapCount = 0;
    proxy.TimeStamp = 0;
    proxy.UserData = userData;

    BoundValues values;
    ComputeBounds(values, aabb);
    std::vector<int32_t> overlaps;
    // Runs before the new bounds are inserted, so the proxy cannot find itself and -1, which
    // matches no id, is enough.
    CollectOverlaps(values, -1, overlaps);
    InsertBounds(proxyId, values);
    for (const int32_t other : overlaps) {
        _pairManager.AddBufferedPair(proxyId, other);
    }
    ++_proxyCount;
    return proxyId;
}

void BroadPhase::DestroyProxy(int32_t proxyId) {
    if (GetProxy(proxyId) == nullptr) {
        return;
    }
    // The pairs go first, while the slot still has its bounds and user data.
    _pairManager.RemoveProxyPairs(proxyId);
    RemoveBounds(proxyId);
    Proxy& proxy = _proxyPool[static_cast<size_t>(proxyId)];
    proxy.UserData = nullptr;
    proxy.OverlapCount = Invalid;
    proxy.LowerBounds = {};
    proxy.UpperBounds = {};
    // The slot becomes the head of the free list, so the next CreateProxy hands out this same id;
    // holders must forget it.
    proxy.SetNext(_freeProxy);
    _freeProxy = static_cast<uint16_t>(proxyId);
    --_proxyCount;
}

void BroadPhase::MoveProxy(int32_t proxyId, const AABB& aabb) {
    if (GetProxy(proxyId) == nullptr || !aabb.IsValid()) {
        return;
    }
    // The old values are copied out now because RemoveBounds makes the proxy's indices useless.
    BoundValues oldValues;
    for (size_t axis = 0; axis < 2; ++axis) {
        const Proxy& p = _proxyPool[static_cast<size_t>(proxyId)];
        oldValues.LowerValues[axis] = _bounds[axis][p.LowerBounds[axis]].Value;
        oldValues.UpperValues[axis] = _bounds[axis][p.UpperBounds[axis]].Value;
    }
    BoundValues newValues;
    ComputeBounds(newValues, aabb);
    // A move that stays within the same grid steps changes no bound and therefore no pair.
    if (newValues.LowerValues == oldValues.LowerValues && newValues.UpperValues == oldValues.UpperValues) {
        return;
    }
    std::vector<int32_t> before;
    std::vector<int32_t> after;
    CollectOverlaps(oldValues, proxyId, before);
    RemoveBounds(proxyId);
    CollectOverlaps(newValues, proxyId, after);
    InsertBounds(proxyId, newValues);
    std::vector<int32_t> changed;
    // Only differences reach the pair manager. With {2, 5} before and {5, 9} after, 9 is added, 2
    // is removed and 5 is left alone.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(changed));
    for (const int32_t other : changed) {
        _pairManager.AddBufferedPair(proxyId, other);
    }
    changed.clear();
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changed));
    for (const int32_t other : changed) {
        _pairManager.RemoveBufferedPair(proxyId, other);
    }
}

// Until this runs, pairs added or removed by creating and moving proxies are only buffered.
void BroadPhase::Commit() { _pairManager.Commit(); }

void BroadPhase::IncrementTimeStamp() { ++_timeStamp; }

// Results come in ascending proxy id and stop at `maxCount`, the room `userData` must have. The
// test uses quantized bounds, so a fixture slightly outside the box can be reported.
int32_t BroadPhase::Query(const AABB& aabb, Fixture** userData, int32_t maxCount) {
    BoundValues values;
    ComputeBounds(values, aabb);
    std::vector<int32_t> found;
    CollectOverlaps(values, -1, found);
    int32_t count = 0;
    for (const int32_t id : found) {
        if (count >= maxCount) {
            break;
        }
        userData[count++] = _proxyPool[static_cast<size_t>(id)].UserData;
    }
    _queryResultCount = count;
    return count;
}

int32_t BroadPhase::QuerySegment(const Segment& segment, Fixture** userData, int32_t maxCount, int64_t* sortKey) {
    IncrementTimeStamp();
    _queryResults.clear();
    _querySortKeys.clear();
    const Vector2d d = segment.P2 - segment.P1;
    for (int32_t id = 0; id < Settings::MaxProxies; ++id) {
        Proxy& proxy = _proxyPool[static_cast<size_t>(id)];
        if (!proxy.IsValid() || proxy.TimeStamp == _timeStamp) {
            continue;
        }
        // The proxy's box back in world units, then the slab test of the segment against it.
        int64_t enter = 0;
        int64_t leave = FM::One;
        bool hit = true;
        for (size_t axis = 0; axis < 2 && hit; ++axis) {
            const int64_t factor = axis == 0 ? _quantizationFactor.x : _quantizationFactor.y;
            const int64_t base = axis == 0 ? _worldAABB.LowerBound.x : _worldAABB.LowerBound.y;
            const int64_t lo = base + FM::FixDiv(FM::IntToFix(_bounds[axis][proxy.LowerBounds[axis]].Value), factor);
            // One step is added because quantizing dropped the fraction: the true edge may lie
            // anywhere up to the next step.
            const int64_t hi =
                base + FM::FixDiv(FM::IntToFix(_bounds[axis][proxy.UpperBounds[axis]].Value + 1), factor);
            const int64_t p = axis == 0 ? segment.P1.x : segment.P1.y;
            const int64_t dir = axis == 0 ? d.x : d.y;
            // A segment parallel to this slab either lies within it throughout or misses; the
            // division below would have a zero divisor.
            if (dir == 0) {
                hit = lo <= p && p <= hi;
                continue;
            }
            // Where the segment crosses the two sides, as fractions of its length. From 0 to 10, a
            // slab from 2 to 4 gives 0.2 and 0.4; travelling the other way they come out reversed,
            // hence the swap.
            int64_t t1 = FM::FixDiv(lo - p, dir);
            int64_t t2 = FM::FixDiv(hi - p, dir);
            if (t1 > t2) {
                std::swap(t1, t2);
            }
            // The segment is inside the box only while inside both slabs. Ranges 0.2 to 0.4 and
            // 0.5 to 0.7 give enter 0.5 and leave 0.4, a miss. A start inside the box keeps enter
            // at 0.
            enter = FM::Max(enter, t1);
            leave = FM::Min(leave, t2);
            hit = enter <= leave;
        }
        if (hit) {
            proxy.TimeStamp = _timeStamp;
            _queryResults.push_back(static_cast<uint16_t>(id));
            _querySortKeys.push_back(enter);
        }
    }
    // Sorts positions rather than the results, so ids and keys stay matched. The sort is stable,
    // leaving equal keys in id order.
    std::vector<size_t> order(_queryResults.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return _querySortKeys[a] < _querySortKeys[b]; });
    int32_t count = 0;
    for (const size_t i : order) {
        // The limit applies after sorting, so the boxes entered first are the ones kept.
        if (count >= maxCount) {
            break;
        }
        userData[count] = _proxyPool[_queryResults[i]].UserData;
        if (sortKey != nullptr) {
            sortKey[count] = _querySortKeys[i];
        }
        ++count;
    }
    _queryResultCount = count;
    return count;
}

}  // namespace wendle::FixPhy
