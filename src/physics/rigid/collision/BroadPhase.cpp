// BroadPhase: quantizing boxes, keeping the sorted bound arrays and finding overlaps.
#include "physics/rigid/collision/BroadPhase.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "engine/core/Log.h"

namespace wendle::FixPhy {

using FM = FixedMath;

bool Proxy::IsValid() const { return OverlapCount != BroadPhase::Invalid; }

BroadPhase::BroadPhase(const AABB& worldAABB, PairCallback* callback) : _worldAABB(worldAABB) {
    _pairManager.Initialize(this, callback);
    const Vector2d d = worldAABB.UpperBound - worldAABB.LowerBound;
    _quantizationFactor = Vector2d(FM::FixDiv(FixedBroadphaseMax, d.x), FM::FixDiv(FixedBroadphaseMax, d.y));
    _proxyPool.assign(Settings::MaxProxies, Proxy{});
    for (int32_t i = 0; i < Settings::MaxProxies; ++i) {
        Proxy& p = _proxyPool[static_cast<size_t>(i)];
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

void BroadPhase::ComputeBounds(BoundValues& bounds, const AABB& aabb) const {
    const Vector2d minVertex = Vector2d::Clamp(aabb.LowerBound, _worldAABB.LowerBound, _worldAABB.UpperBound);
    const Vector2d maxVertex = Vector2d::Clamp(aabb.UpperBound, _worldAABB.LowerBound, _worldAABB.UpperBound);
    const auto quantize = [](int64_t factor, int64_t offset) {
        return FM::Clamp(FM::FixMul(factor, offset) / FM::One, 0, BROADPHASE_MAX);
    };
    // The offsets from the world's corner wrap like every sum of the fixed point: a world box wider
    // than the 64-bit range is the caller's, and its quantized bounds then mean little, but
    // nothing is undefined.
    const Vector2d lowerOffset = minVertex - _worldAABB.LowerBound;
    const Vector2d upperOffset = maxVertex - _worldAABB.LowerBound;
    for (int32_t axis = 0; axis < 2; ++axis) {
        const int64_t factor = axis == 0 ? _quantizationFactor.x : _quantizationFactor.y;
        // Lower values even, upper values odd: a lower and an upper bound never compare equal.
        const auto lower =
            static_cast<uint16_t>(quantize(factor, axis == 0 ? lowerOffset.x : lowerOffset.y) & (BROADPHASE_MAX - 1));
        const auto upper = static_cast<uint16_t>(quantize(factor, axis == 0 ? upperOffset.x : upperOffset.y) | 1);
        // The sorted arrays need every lower bound below its upper one; only the wrapped offsets of
        // such a world could turn them round.
        bounds.LowerValues[static_cast<size_t>(axis)] = lower;
        bounds.UpperValues[static_cast<size_t>(axis)] = lower < upper ? upper : static_cast<uint16_t>(lower | 1);
    }
}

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

bool BroadPhase::InRange(const AABB& aabb) const { return aabb.IsValid() && _worldAABB.Contains(aabb); }

Fixture* BroadPhase::GetUserData(int32_t proxyId) const {
    if (proxyId < 0 || proxyId >= Settings::MaxProxies) {
        return nullptr;
    }
    return _proxyPool[static_cast<size_t>(proxyId)].UserData;
}

const Proxy* BroadPhase::GetProxy(int32_t proxyId) const {
    if (proxyId < 0 || proxyId >= Settings::MaxProxies || !_proxyPool[static_cast<size_t>(proxyId)].IsValid()) {
        return nullptr;
    }
    return &_proxyPool[static_cast<size_t>(proxyId)];
}

BoundValues BroadPhase::ValuesOf(const Proxy& proxy) const {
    BoundValues values;
    for (size_t axis = 0; axis < 2; ++axis) {
        values.LowerValues[axis] = _bounds[axis][proxy.LowerBounds[axis]].Value;
        values.UpperValues[axis] = _bounds[axis][proxy.UpperBounds[axis]].Value;
    }
    return values;
}

void BroadPhase::Reindex(size_t axis, size_t first) {
    const std::vector<Bound>& bounds = _bounds[axis];
    for (size_t i = first; i < bounds.size(); ++i) {
        Proxy& p = _proxyPool[bounds[i].ProxyId];
        if (bounds[i].IsLower()) {
            p.LowerBounds[axis] = static_cast<uint16_t>(i);
        } else {
            p.UpperBounds[axis] = static_cast<uint16_t>(i);
        }
    }
}

void BroadPhase::InsertBounds(int32_t proxyId, const BoundValues& values) {
    const auto id = static_cast<uint16_t>(proxyId);
    for (size_t axis = 0; axis < 2; ++axis) {
        std::vector<Bound>& bounds = _bounds[axis];
        // Both places in the array as it is; the upper value lies above the lower one, so the
        // upper bound goes in first and the lower one's insertion moves it one on.
        const auto lowerIndex = static_cast<size_t>(BinarySearch(bounds, values.LowerValues[axis]));
        auto upperIndex = static_cast<size_t>(BinarySearch(bounds, values.UpperValues[axis]));
        bounds.insert(bounds.begin() + static_cast<std::ptrdiff_t>(upperIndex), Bound{values.UpperValues[axis], id, 0});
        bounds.insert(bounds.begin() + static_cast<std::ptrdiff_t>(lowerIndex), Bound{values.LowerValues[axis], id, 0});
        ++upperIndex;
        const uint16_t before = lowerIndex == 0 ? 0 : bounds[lowerIndex - 1].StabbingCount;
        bounds[lowerIndex].StabbingCount = static_cast<uint16_t>(before + 1);
        for (size_t i = lowerIndex + 1; i < upperIndex; ++i) {
            ++bounds[i].StabbingCount;
        }
        bounds[upperIndex].StabbingCount = static_cast<uint16_t>(bounds[upperIndex - 1].StabbingCount - 1);
        Reindex(axis, lowerIndex);
    }
}

void BroadPhase::RemoveBounds(int32_t proxyId) {
    const Proxy& proxy = _proxyPool[static_cast<size_t>(proxyId)];
    for (size_t axis = 0; axis < 2; ++axis) {
        std::vector<Bound>& bounds = _bounds[axis];
        const size_t lowerIndex = proxy.LowerBounds[axis];
        const size_t upperIndex = proxy.UpperBounds[axis];
        for (size_t i = lowerIndex + 1; i < upperIndex; ++i) {
            --bounds[i].StabbingCount;
        }
        bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(upperIndex));
        bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(lowerIndex));
        Reindex(axis, lowerIndex);
    }
}

void BroadPhase::SwapBounds(size_t axis, int32_t i) {
    std::vector<Bound>& bounds = _bounds[axis];
    Bound& first = bounds[static_cast<size_t>(i)];
    Bound& second = bounds[static_cast<size_t>(i) + 1];
    // The gap after the pair keeps its count; the gap between them loses what the first bound
    // opened or closed there and gains what the second one does.
    const int32_t firstStep = first.IsLower() ? 1 : -1;
    const int32_t secondStep = second.IsLower() ? 1 : -1;
    const auto between = static_cast<uint16_t>(first.StabbingCount - firstStep + secondStep);
    first.StabbingCount = second.StabbingCount;
    second.StabbingCount = between;
    std::swap(first, second);
    for (const int32_t at : {i, i + 1}) {
        const Bound& b = bounds[static_cast<size_t>(at)];
        Proxy& p = _proxyPool[b.ProxyId];
        (b.IsLower() ? p.LowerBounds : p.UpperBounds)[axis] = static_cast<uint16_t>(at);
    }
}

void BroadPhase::CollectOverlaps(const BoundValues& values, int32_t exceptProxy, std::vector<int32_t>& out) const {
    out.clear();
    const std::vector<Bound>& bounds = _bounds[0];
    const std::vector<Bound>& other = _bounds[1];
    const auto overlapsOnAxis1 = [&](const Proxy& p) {
        return values.LowerValues[1] <= other[p.UpperBounds[1]].Value &&
               other[p.LowerBounds[1]].Value <= values.UpperValues[1];
    };
    const int32_t lowerQuery = BinarySearch(bounds, values.LowerValues[0]);
    const int32_t upperQuery = BinarySearch(bounds, values.UpperValues[0]);
    // Intervals that start within the query's: their lower value is at most the query's upper
    // one (never equal: lower values are even, upper ones odd), their upper one above it.
    for (int32_t i = lowerQuery; i < upperQuery; ++i) {
        const Bound& b = bounds[static_cast<size_t>(i)];
        if (b.IsLower() && b.ProxyId != exceptProxy && overlapsOnAxis1(_proxyPool[b.ProxyId])) {
            out.push_back(b.ProxyId);
        }
    }
    // Intervals that started before it and are still open there: as many as the stabbing count
    // of the gap below the query's lower bound says, found by walking down from it.
    if (lowerQuery > 0) {
        int32_t open = bounds[static_cast<size_t>(lowerQuery - 1)].StabbingCount;
        for (int32_t i = lowerQuery - 1; open > 0 && i >= 0; --i) {
            const Bound& b = bounds[static_cast<size_t>(i)];
            if (!b.IsLower()) {
                continue;
            }
            const Proxy& p = _proxyPool[b.ProxyId];
            if (p.UpperBounds[0] < lowerQuery) {
                continue;  // closed before the query's lower bound
            }
            --open;
            if (b.ProxyId != exceptProxy && overlapsOnAxis1(p)) {
                out.push_back(b.ProxyId);
            }
        }
    }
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
    CollectOverlaps(values, -1, overlaps_);
    InsertBounds(proxyId, values);
    for (const int32_t other : overlaps_) {
        _pairManager.AddBufferedPair(proxyId, other);
    }
    ++_proxyCount;
    return proxyId;
}

void BroadPhase::DestroyProxy(int32_t proxyId) {
    const Proxy* existing = GetProxy(proxyId);
    if (existing == nullptr) {
        return;
    }
    CollectOverlaps(ValuesOf(*existing), proxyId, overlaps_);
    _pairManager.RemoveProxyPairs(proxyId, overlaps_);
    RemoveBounds(proxyId);
    Proxy& proxy = _proxyPool[static_cast<size_t>(proxyId)];
    proxy.UserData = nullptr;
    proxy.OverlapCount = Invalid;
    proxy.LowerBounds = {};
    proxy.UpperBounds = {};
    proxy.SetNext(_freeProxy);
    _freeProxy = static_cast<uint16_t>(proxyId);
    --_proxyCount;
}

void BroadPhase::MoveProxy(int32_t proxyId, const AABB& aabb) {
    if (GetProxy(proxyId) == nullptr || !aabb.IsValid()) {
        return;
    }
    Proxy& proxy = _proxyPool[static_cast<size_t>(proxyId)];
    const BoundValues oldValues = ValuesOf(proxy);
    BoundValues newValues;
    ComputeBounds(newValues, aabb);
    if (newValues.LowerValues == oldValues.LowerValues && newValues.UpperValues == oldValues.UpperValues) {
        return;
    }
    // A bound passing another proxy's bound of the other kind is where an overlap on this axis
    // begins (the interval grows over it) or ends (it shrinks off it); the pair changes when
    // the boxes overlap, or overlapped, on the other axis too. Bounds of the same kind pass
    // each other without a change, and lower values (even) never equal upper ones (odd), so a
    // bound stops at the first neighbour not strictly beyond its new value. Growing comes first
    // (lower bound down, upper bound up), so a lower bound never meets its own upper one.
    const auto begins = [&](uint16_t other) {
        if (TestOverlap(newValues, _proxyPool[other])) {
            _pairManager.AddBufferedPair(proxyId, other);
        }
    };
    const auto ends = [&](uint16_t other) {
        if (TestOverlap(oldValues, _proxyPool[other])) {
            _pairManager.RemoveBufferedPair(proxyId, other);
        }
    };
    for (size_t axis = 0; axis < 2; ++axis) {
        std::vector<Bound>& bounds = _bounds[axis];
        const auto last = static_cast<int32_t>(bounds.size()) - 1;
        const uint16_t newLower = newValues.LowerValues[axis];
        const uint16_t newUpper = newValues.UpperValues[axis];
        int32_t lowerIndex = proxy.LowerBounds[axis];
        int32_t upperIndex = proxy.UpperBounds[axis];
        bounds[static_cast<size_t>(lowerIndex)].Value = newLower;
        bounds[static_cast<size_t>(upperIndex)].Value = newUpper;
        const auto at = [&bounds](int32_t i) -> const Bound& { return bounds[static_cast<size_t>(i)]; };

        if (newLower < oldValues.LowerValues[axis]) {
            for (; lowerIndex > 0 && newLower < at(lowerIndex - 1).Value; --lowerIndex) {
                if (at(lowerIndex - 1).IsUpper()) {
                    begins(at(lowerIndex - 1).ProxyId);
                }
                SwapBounds(axis, lowerIndex - 1);
            }
        }
        if (newUpper > oldValues.UpperValues[axis]) {
            for (; upperIndex < last && at(upperIndex + 1).Value < newUpper; ++upperIndex) {
                if (at(upperIndex + 1).IsLower()) {
                    begins(at(upperIndex + 1).ProxyId);
                }
                SwapBounds(axis, upperIndex);
            }
        }
        if (newLower > oldValues.LowerValues[axis]) {
            for (; lowerIndex < last && at(lowerIndex + 1).Value < newLower; ++lowerIndex) {
                if (at(lowerIndex + 1).IsUpper()) {
                    ends(at(lowerIndex + 1).ProxyId);
                }
                SwapBounds(axis, lowerIndex);
            }
        }
        if (newUpper < oldValues.UpperValues[axis]) {
            for (; upperIndex > 0 && newUpper < at(upperIndex - 1).Value; --upperIndex) {
                if (at(upperIndex - 1).IsLower()) {
                    ends(at(upperIndex - 1).ProxyId);
                }
                SwapBounds(axis, upperIndex - 1);
            }
        }
    }
}

void BroadPhase::Commit() { _pairManager.Commit(); }

void BroadPhase::IncrementTimeStamp() { ++_timeStamp; }

int32_t BroadPhase::Query(const AABB& aabb, Fixture** userData, int32_t maxCount) {
    BoundValues values;
    ComputeBounds(values, aabb);
    CollectOverlaps(values, -1, overlaps_);
    int32_t count = 0;
    for (const int32_t id : overlaps_) {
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
            const int64_t hi =
                base + FM::FixDiv(FM::IntToFix(_bounds[axis][proxy.UpperBounds[axis]].Value + 1), factor);
            const int64_t p = axis == 0 ? segment.P1.x : segment.P1.y;
            const int64_t dir = axis == 0 ? d.x : d.y;
            if (dir == 0) {
                hit = lo <= p && p <= hi;
                continue;
            }
            int64_t t1 = FM::FixDiv(lo - p, dir);
            int64_t t2 = FM::FixDiv(hi - p, dir);
            if (t1 > t2) {
                std::swap(t1, t2);
            }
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
    std::vector<size_t> order(_queryResults.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return _querySortKeys[a] < _querySortKeys[b]; });
    int32_t count = 0;
    for (const size_t i : order) {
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

bool BroadPhase::Validate() {
    for (size_t axis = 0; axis < 2; ++axis) {
        const std::vector<Bound>& bounds = _bounds[axis];
        if (bounds.size() != 2 * static_cast<size_t>(_proxyCount)) {
            return false;
        }
        int32_t open = 0;
        for (size_t i = 0; i < bounds.size(); ++i) {
            const Bound& b = bounds[i];
            const Proxy& p = _proxyPool[b.ProxyId];
            if (!p.IsValid() || (i > 0 && bounds[i - 1].Value > b.Value) ||
                (b.IsLower() ? p.LowerBounds : p.UpperBounds)[axis] != i) {
                return false;
            }
            open += b.IsLower() ? 1 : -1;
            if (open != b.StabbingCount) {
                return false;
            }
        }
    }
    std::vector<int32_t> live;
    for (int32_t id = 0; id < Settings::MaxProxies; ++id) {
        if (_proxyPool[static_cast<size_t>(id)].IsValid()) {
            live.push_back(id);
        }
    }
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            // A pair that overlaps is kept; one that no longer does waits, marked, for the commit.
            const Pair* pair = _pairManager.Find(live[i], live[j]);
            if (TestOverlap(_proxyPool[static_cast<size_t>(live[i])], _proxyPool[static_cast<size_t>(live[j])])
                    ? (pair == nullptr || pair->IsRemoved())
                    : (pair != nullptr && !(pair->IsBuffered() && pair->IsRemoved()))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace wendle::FixPhy
