// ApspTableBase: the all-pairs shortest-path table shared by ApspTable and IndexedApspTable,
// which differ only in the width of their entries and in how they treat an absent edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "physics/path/IGraph.h"

namespace wendle {

/// Entry types of ApspTable: 32-bit lengths, an absent edge is no edge at all.
struct ApspTableTraits {
    using Edge = int32_t;                                                ///< an edge length
    using Path = int32_t;                                                ///< a next-vertex entry
    using Count = int32_t;                                               ///< the vertex count
    static constexpr Edge NoEdge = std::numeric_limits<int32_t>::max();  ///< stored for "no edge"
    static constexpr bool AbsentIsEdge = false;                          ///< absent edges take no part in routes
    static constexpr int32_t MaxVertexCount = std::numeric_limits<int32_t>::max() / 2;  ///< twice it is a capacity
    static constexpr const char* Name = "ApspTable";
};

/// Entry types of IndexedApspTable: byte lengths and 16-bit vertex numbers; an absent edge is
/// stored as 255 and counts everywhere as an edge of that length.
struct IndexedApspTableTraits {
    using Edge = uint8_t;                       ///< an edge length
    using Path = uint16_t;                      ///< a next-vertex entry
    using Count = uint16_t;                     ///< the vertex count
    static constexpr Edge NoEdge = 255;         ///< stored for "no edge"
    static constexpr bool AbsentIsEdge = true;  ///< an absent edge is an edge of length 255
    static constexpr int32_t MaxVertexCount = std::numeric_limits<uint16_t>::max();  ///< the count is 16-bit
    static constexpr const char* Name = "IndexedApspTable";
};

/// Edge lengths between numbered vertices and, after GeneratePath, the shortest distance and the
/// next vertex for every ordered pair, so a route query costs constant time. Invalid marks count,
/// per edge, how many callers declared it unusable; a marked edge takes no part in routes.
/// Single-threaded.
template <class Traits>
class ApspTableBase : public IGraph {
public:
    using Edge = typename Traits::Edge;
    using Path = typename Traits::Path;
    using Count = typename Traits::Count;

    static constexpr int32_t NoRoute = std::numeric_limits<int32_t>::max();  ///< distance of an unreachable pair
    static constexpr int32_t MaxVertexCount = Traits::MaxVertexCount;        ///< largest count Init takes

    /// Sets the vertex count to `vertexCount`: every edge absent but the loops i -> i of 0, no
    /// invalid marks, dirty. The tables grow (to twice the count) only when they are too small.
    /// A negative count or one above MaxVertexCount is refused with a log line.
    void Init(int32_t vertexCount);

    /// Stores `length` for start -> end (and end -> start with `twoSide`); a changed length of an
    /// edge without invalid marks makes the table dirty. Storing NoEdge removes the edge (in
    /// IndexedApspTable it is then an edge of 255 again). A vertex out of range or a negative
    /// length (the next-hop walk could cycle) is refused with a log line.
    void SetEdge(int32_t startIndex, int32_t endIndex, Edge length, bool twoSide);
    /// Adds one invalid mark to start -> end (and end -> start with `twoSide`).
    void AddInvalidEdge(int32_t startIndex, int32_t endIndex, bool twoSide);
    /// Removes one invalid mark from start -> end (and end -> start with `twoSide`); an edge
    /// without marks is left as it is, with a log line.
    void RemoveInvalidEdge(int32_t startIndex, int32_t endIndex, bool twoSide);
    /// Marks every edge into and out of `index` (its loop twice).
    void AddInvalidVertex(int32_t index);
    /// Takes back one AddInvalidVertex.
    void RemoveInvalidVertex(int32_t index);

    /// Recomputes every distance and next vertex from the edges without invalid marks (a vertex
    /// keeps its way to itself) and clears Dirty. Of equal routes the first found stays: direct
    /// edges before routes through lower-numbered vertices.
    void GeneratePath();

    /// The first vertex after `start` on the route to `end`; -1 when either is out of range.
    /// For an unreachable pair it is `end` itself: check GetDistance first.
    [[nodiscard]] int32_t GetNextVertex(int32_t start, int32_t end) const;
    /// The stored length of the edge start -> end; NoRoute when either is out of range.
    [[nodiscard]] int32_t GetEdgeDistance(int32_t start, int32_t end) const;
    /// The shortest distance from start to end; NoRoute when unreachable or out of range.
    [[nodiscard]] int32_t GetDistance(int32_t start, int32_t end) const;
    /// The number of vertices on the route from start to end, both included: 1 when they are
    /// equal, 2 for an unreachable pair, 0 when either is out of range.
    [[nodiscard]] int32_t GetPathVertexCount(int32_t start, int32_t end) const;

    /// Appends 0 ... VertexCount - 1 (sic).
    void QueryVertexs(std::vector<int32_t>& list) const override;
    /// Appends id -> j for j = 0 ... VertexCount - 1 in order; ApspTable lists only the existing
    /// edges (the loop of 0 among them), IndexedApspTable every j. An id out of range appends nothing.
    void QueryEdges(int32_t id, std::vector<GraphEdge>& list) const override;

    [[nodiscard]] int32_t VertexCount() const { return static_cast<int32_t>(_vertexCount); }
    /// The distances and next vertices are out of date.
    [[nodiscard]] bool Dirty() const { return _dirty; }
    /// Rows (and columns) the tables hold.
    [[nodiscard]] int32_t Capacity() const { return capacity_; }

protected:
    ApspTableBase() = default;
    ~ApspTableBase() override = default;

private:
    [[nodiscard]] bool InRange(int32_t index) const { return index >= 0 && index < VertexCount(); }
    [[nodiscard]] size_t At(int32_t i, int32_t j) const {
        return static_cast<size_t>(i) * static_cast<size_t>(capacity_) + static_cast<size_t>(j);
    }
    // An edge that routes could use, marks aside.
    [[nodiscard]] static bool Exists(Edge length) { return Traits::AbsentIsEdge || length != Traits::NoEdge; }
    void StoreEdge(int32_t start, int32_t end, Edge length);
    void AddMark(int32_t start, int32_t end);
    void RemoveMark(int32_t start, int32_t end);
    // Rewrites row i of the path table so that each entry names the first vertex after i.
    void NormaliseNextHops(int32_t i);

    std::vector<Edge> _edgeTable;        // [i, j]: length of i -> j, NoEdge when absent; [i, i] = 0
    std::vector<Path> _pathTable;        // [i, j]: next vertex after i towards j
    std::vector<int32_t> _distTable;     // [i, j]: shortest distance, NoRoute when unreachable
    std::vector<int32_t> _invalidTable;  // [i, j]: invalid marks on i -> j
    Count _vertexCount = 0;              // vertices in use
    bool _dirty = false;                 // distances and next vertices out of date
    int32_t capacity_ = 0;               // rows and columns of each table
};

extern template class ApspTableBase<ApspTableTraits>;
extern template class ApspTableBase<IndexedApspTableTraits>;

}  // namespace wendle
