// GraphTraverser: best-first searches over any graph that can list a vertex's outgoing edges (A*,
// a cost-ordered flood, the nearest vertex meeting a condition), and the answers of a flood.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "physics/path/GraphEdge.h"

namespace wendle {

/// What a flood's callback answers for the vertex it was given.
enum class GraphTraverseState : int32_t {
    Break = 0,     ///< do not expand this vertex
    Continue = 1,  ///< expand it
    Success = 2,   ///< stop the flood
};

/// A reusable searcher. The open list is kept sorted by total cost from highest to lowest and
/// the next vertex is taken from its end, so among equal costs the most recently inserted goes
/// first. Search nodes come from the shared pool and all go back when a search ends, so a search
/// allocates nothing once warm. It holds no state between searches and runs one at a time: a
/// search started while one runs on the same traverser (from a callback) is refused with a log
/// line and finds nothing, leaving the running one as it was. Every search ends: an edge of
/// negative length ends it with a log line and no route (such edges could lower a cost without
/// end), and a route whose cost would reach the largest 64-bit value is no route.
class GraphTraverser {
public:
    /// A vertex reached in the current search.
    class SearchNode {
    public:
        int32_t Id = 0;                  ///< the vertex
        int64_t AlreadyCost = 0;         ///< cost of the best known route from the start
        int64_t EstimiateTotalCost = 0;  ///< (sic) AlreadyCost plus the estimate to the goal
        SearchNode* LastNode = nullptr;  ///< predecessor on that route; none for the start
        bool Closed = false;             ///< taken from the open list
    };

    /// Appends the outgoing edges of a vertex to the list; only EndID and Length are read. An
    /// IGraph's QueryEdges serves as one.
    using EdgeQuerier = std::function<void(int32_t, std::vector<GraphEdge>&)>;
    /// Estimated cost from a vertex to the goal: (vertex, goal).
    using Estimator = std::function<int64_t(int32_t, int32_t)>;
    /// A flood's question about a popped vertex: (vertex, cost from the start).
    using TraverseCallback = std::function<GraphTraverseState(int32_t, int64_t)>;
    /// Whether a vertex is the one searched for.
    using Checker = std::function<bool(int32_t)>;

    GraphTraverser() = default;
    ~GraphTraverser();
    GraphTraverser(const GraphTraverser&) = delete;
    GraphTraverser& operator=(const GraphTraverser&) = delete;

    /// The shared instance, for callers that keep none of their own.
    [[nodiscard]] static GraphTraverser& Default();

    /// A* from startIndex to endIndex. On success the route is appended to `result` from the
    /// start side to the goal side, with its ends as asked (start = goal gives [start] when both
    /// are included, nothing when the goal is not), and true is returned; otherwise `result` is
    /// unchanged. An estimate above the true cost may reopen closed vertices; the route then
    /// follows the improved predecessors.
    bool FindPath(const EdgeQuerier& edgeQuerier, const Estimator& estimator, int32_t startIndex, int32_t endIndex,
                  std::vector<int32_t>& result, bool pathIncludeStart, bool pathIncludeEnd);
    /// Floods from startIndex in order of cost, asking `callback` about every vertex it pops; a
    /// vertex keeps the cost of the first route that reached it.
    void Traverse(const EdgeQuerier& edgeQuerier, int32_t startIndex, const TraverseCallback& callback);
    /// Floods from startIndex, cheapest edges first, until `checker` accepts a popped vertex (the
    /// start is asked first); appends the route to it (that vertex included, the start only with
    /// pathIncludeStart) and returns true, or returns false when none is accepted. `maxDistance`
    /// is not consulted: the flood goes as far as the graph does.
    bool FindValidPath(const EdgeQuerier& edgeQuerier, int32_t startIndex, std::vector<int32_t>& result,
                       const Checker& checker, int64_t maxDistance, bool pathIncludeStart);

    /// Reverses list[start] ... list[end - 1] in place; nothing when fewer than two, or (with a
    /// log line) when the range does not lie within the list.
    static void ListReverse(std::vector<int32_t>& list, int32_t start, int32_t end);

private:
    struct NodeSlot {
        int32_t id = 0;
        SearchNode* node = nullptr;  // null: a free slot
    };

    // Binary search: the index after every open entry whose total cost is at least `cost`.
    [[nodiscard]] int32_t GetOpenTableInsertIndex(int64_t cost) const;
    void PushToOpenTable(SearchNode* node, bool newNode);
    [[nodiscard]] SearchNode* PopFromOpenTable();
    void UpdateOpenTable(SearchNode* node, int64_t cost, int64_t total);

    [[nodiscard]] SearchNode* FindNode(int32_t id) const;
    void AddNode(SearchNode* node);
    void GrowNodeTable();
    [[nodiscard]] SearchNode* NewNode(int32_t id, SearchNode* lastNode, int64_t cost, int64_t total);
    // Gives every node back to the pool and empties the three collections.
    void ResetSearch();
    // Appends the route ending at `goal` as FindPath and FindValidPath give it.
    void AppendRoute(const SearchNode* goal, const SearchNode* start, std::vector<int32_t>& result, bool includeStart,
                     bool includeEnd) const;
    // Lists the edges of a vertex into _directPaths; false, with a log line, when one of them has
    // a negative length.
    [[nodiscard]] bool ListEdges(const EdgeQuerier& edgeQuerier, int32_t id);
    // Starts a search: false, with a log line, while another one runs on this traverser.
    [[nodiscard]] bool BeginSearch(const char* search);

    std::vector<SearchNode*> _openList;   // open nodes, total cost from highest to lowest
    std::vector<NodeSlot> _nodeTable;     // vertex id -> node, open addressing over a power of two
    std::vector<size_t> usedSlots_;       // the _nodeTable slots filled in this search, in order
    std::vector<GraphEdge> _directPaths;  // edges of the vertex being expanded
    bool searching_ = false;              // a search runs
};

}  // namespace wendle
