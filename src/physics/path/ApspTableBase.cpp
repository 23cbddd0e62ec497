// The all-pairs shortest-path table: sizing, edges and marks, Floyd-Warshall and the queries.
#include "physics/path/ApspTableBase.h"

#include <string>

#include "engine/core/Log.h"

namespace wendle {

namespace {

void LogRefusal(const char* table, const std::string& what) {
    eng::Logger::Write(eng::LogType::Error, std::string(table) + ": " + what);
}

std::string PairText(int32_t start, int32_t end) { return std::to_string(start) + " -> " + std::to_string(end); }

}  // namespace

template <class Traits>
void ApspTableBase<Traits>::Init(int32_t vertexCount) {
    if (vertexCount < 0 || vertexCount > MaxVertexCount) {
        LogRefusal(Traits::Name, "refused the vertex count " + std::to_string(vertexCount));
        return;
    }
    _vertexCount = static_cast<Count>(vertexCount);
    const size_t needed = static_cast<size_t>(vertexCount) * static_cast<size_t>(vertexCount);
    if (_pathTable.size() < needed) {
        capacity_ = 2 * vertexCount;
        const size_t entries = static_cast<size_t>(capacity_) * static_cast<size_t>(capacity_);
        _edgeTable.assign(entries, Traits::NoEdge);
        _pathTable.assign(entries, Path{0});
        _distTable.assign(entries, NoRoute);
        _invalidTable.assign(entries, 0);
    }
    for (int32_t i = 0; i < vertexCount; ++i) {
        for (int32_t j = 0; j < vertexCount; ++j) {
            _edgeTable[At(i, j)] = i == j ? Edge{0} : Traits::NoEdge;
            _invalidTable[At(i, j)] = 0;
        }
    }
    _dirty = true;
}

template <class Traits>
void ApspTableBase<Traits>::SetEdge(int32_t startIndex, int32_t endIndex, Edge length, bool twoSide) {
    if (!InRange(startIndex) || !InRange(endIndex)) {
        LogRefusal(Traits::Name, "refused the edge " + PairText(startIndex, endIndex) + " (vertex out of range)");
        return;
    }
    if constexpr (std::numeric_limits<Edge>::is_signed) {
        if (length < 0) {
            LogRefusal(Traits::Name, "refused the negative length " + std::to_string(length) + " of " +
                                         PairText(startIndex, endIndex));
            return;
        }
    }
    StoreEdge(startIndex, endIndex, length);
    if (twoSide) {
        StoreEdge(endIndex, startIndex, length);
    }
}

template <class Traits>
void ApspTableBase<Traits>::StoreEdge(int32_t start, int32_t end, Edge length) {
    Edge& stored = _edgeTable[At(start, end)];
    if (stored == length) {
        return;
    }
    stored = length;
    // A marked edge takes no part in routes, so its length does not change them.
    if (_invalidTable[At(start, end)] == 0) {
        _dirty = true;
    }
}

template <class Traits>
void ApspTableBase<Traits>::AddInvalidEdge(int32_t startIndex, int32_t endIndex, bool twoSide) {
    if (!InRange(startIndex) || !InRange(endIndex)) {
        LogRefusal(Traits::Name, "refused a mark on " + PairText(startIndex, endIndex) + " (vertex out of range)");
        return;
    }
    AddMark(startIndex, endIndex);
    if (twoSide) {
        AddMark(endIndex, startIndex);
    }
}

template <class Traits>
void ApspTableBase<Traits>::AddMark(int32_t start, int32_t end) {
    int32_t& marks = _invalidTable[At(start, end)];
    if (marks == 0 && Exists(_edgeTable[At(start, end)])) {
        _dirty = true;
    }
    ++marks;
}

template <class Traits>
void ApspTableBase<Traits>::RemoveInvalidEdge(int32_t startIndex, int32_t endIndex, bool twoSide) {
    if (!InRange(startIndex) || !InRange(endIndex)) {
        LogRefusal(Traits::Name, "refused to unmark " + PairText(startIndex, endIndex) + " (vertex out of range)");
        return;
    }
    RemoveMark(startIndex, endIndex);
    if (twoSide) {
        RemoveMark(endIndex, startIndex);
    }
}

template <class Traits>
void ApspTableBase<Traits>::RemoveMark(int32_t start, int32_t end) {
    int32_t& marks = _invalidTable[At(start, end)];
    if (marks == 0) {
        // A count below zero would hide the next mark.
        LogRefusal(Traits::Name, "ignored the removal of a mark " + PairText(start, end) + " never made");
        return;
    }
    --marks;
    if (marks == 0 && Exists(_edgeTable[At(start, end)])) {
        _dirty = true;
    }
}

template <class Traits>
void ApspTableBase<Traits>::AddInvalidVertex(int32_t index) {
    if (!InRange(index)) {
        LogRefusal(Traits::Name, "refused to mark the vertex " + std::to_string(index) + " (out of range)");
        return;
    }
    for (int32_t s = 0; s < VertexCount(); ++s) {
        AddInvalidEdge(s, index, true);
    }
}

template <class Traits>
void ApspTableBase<Traits>::RemoveInvalidVertex(int32_t index) {
    if (!InRange(index)) {
        LogRefusal(Traits::Name, "refused to unmark the vertex " + std::to_string(index) + " (out of range)");
        return;
    }
    for (int32_t s = 0; s < VertexCount(); ++s) {
        RemoveInvalidEdge(s, index, true);
    }
}

template <class Traits>
void ApspTableBase<Traits>::GeneratePath() {
    const int32_t n = VertexCount();
    // Direct edges first. A marked edge is left out; a vertex's way to itself uses no edge.
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            const Edge edge = _edgeTable[At(i, j)];
            const bool usable = Exists(edge) && (i == j || _invalidTable[At(i, j)] == 0);
            _distTable[At(i, j)] = usable ? static_cast<int32_t>(edge) : NoRoute;
            _pathTable[At(i, j)] = static_cast<Path>(j);
        }
    }
    // Floyd-Warshall, intermediate vertex outermost. Only a strictly shorter route replaces the
    // stored one, so of equal routes the first found stays; sums are taken in 64 bits, and one
    // that reaches NoRoute never beats a stored distance.
    for (int32_t k = 0; k < n; ++k) {
        for (int32_t i = 0; i < n; ++i) {
            if (i == k) {
                continue;
            }
            const int32_t toK = _distTable[At(i, k)];
            if (toK >= NoRoute) {
                continue;
            }
            for (int32_t j = 0; j < n; ++j) {
                if (j == i || j == k) {
                    continue;
                }
                const int32_t fromK = _distTable[At(k, j)];
                if (fromK >= NoRoute) {
                    continue;
                }
                const int64_t sum = static_cast<int64_t>(toK) + static_cast<int64_t>(fromK);
                if (sum < _distTable[At(i, j)]) {
                    _distTable[At(i, j)] = static_cast<int32_t>(sum);
                    _pathTable[At(i, j)] = _pathTable[At(i, k)];
                }
            }
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        NormaliseNextHops(i);
    }
    _dirty = false;
}

template <class Traits>
void ApspTableBase<Traits>::NormaliseNextHops(int32_t i) {
    const int32_t n = VertexCount();
    const auto next = [&](int32_t v) { return static_cast<int32_t>(_pathTable[At(i, v)]); };
    for (int32_t j = 0; j < n; ++j) {
        if (j == i || next(j) == j) {
            continue;
        }
        // Follow the entries to a vertex that i reaches directly. Every walk is bounded by the
        // vertex count, so a malformed row cannot hold the loop.
        int32_t m = next(j);
        int32_t steps = 0;
        while (next(m) != m && steps < n) {
            m = next(m);
            ++steps;
        }
        if (m == j || next(m) != m) {
            continue;
        }
        int32_t v = j;
        for (int32_t guard = 0; guard <= n; ++guard) {
            const int32_t held = next(v);
            _pathTable[At(i, v)] = static_cast<Path>(m);
            if (held == m) {
                break;
            }
            v = held;
        }
    }
}

template <class Traits>
int32_t ApspTableBase<Traits>::GetNextVertex(int32_t start, int32_t end) const {
    if (!InRange(start) || !InRange(end)) {
        return -1;
    }
    return static_cast<int32_t>(_pathTable[At(start, end)]);
}

template <class Traits>
int32_t ApspTableBase<Traits>::GetEdgeDistance(int32_t start, int32_t end) const {
    if (!InRange(start) || !InRange(end)) {
        return NoRoute;
    }
    return static_cast<int32_t>(_edgeTable[At(start, end)]);
}

template <class Traits>
int32_t ApspTableBase<Traits>::GetDistance(int32_t start, int32_t end) const {
    if (!InRange(start) || !InRange(end)) {
        return NoRoute;
    }
    return _distTable[At(start, end)];
}

template <class Traits>
int32_t ApspTableBase<Traits>::GetPathVertexCount(int32_t start, int32_t end) const {
    if (!InRange(start) || !InRange(end)) {
        return 0;
    }
    int32_t count = 1;
    for (int32_t v = start; v != end; ++count) {
        if (count > VertexCount()) {
            // A route visits each vertex once; more steps mean the table was not generated.
            LogRefusal(Traits::Name, "found no route " + PairText(start, end) + " in the path table");
            return 0;
        }
        v = static_cast<int32_t>(_pathTable[At(v, end)]);
    }
    return count;
}

template <class Traits>
void ApspTableBase<Traits>::QueryVertexs(std::vector<int32_t>& list) const {
    for (int32_t i = 0; i < VertexCount(); ++i) {
        list.push_back(i);
    }
}

template <class Traits>
void ApspTableBase<Traits>::QueryEdges(int32_t id, std::vector<GraphEdge>& list) const {
    if (!InRange(id)) {
        return;
    }
    for (int32_t j = 0; j < VertexCount(); ++j) {
        const Edge length = _edgeTable[At(id, j)];
        if (Exists(length)) {
            list.push_back(GraphEdge{id, j, static_cast<int64_t>(length)});
        }
    }
}

template class ApspTableBase<ApspTableTraits>;
template class ApspTableBase<IndexedApspTableTraits>;

}  // namespace wendle
