// The graph searches: the sorted open list, the vertex-to-node table and the three searches.
#include "physics/path/GraphTraverser.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "foundation/design/ObjectPool.h"

namespace wendle {

namespace {

using SearchNode = GraphTraverser::SearchNode;

// Ends a search on every way out, a callback's exception included, so no node stays taken.
template <class F>
struct ScopeExit {
    F f;
    ~ScopeExit() { f(); }
};
template <class F>
ScopeExit(F) -> ScopeExit<F>;

size_t SlotOf(int32_t id, size_t mask) {
    uint32_t h = static_cast<uint32_t>(id) * 0x9E3779B1u;
    h ^= h >> 16;
    return static_cast<size_t>(h) & mask;
}

// The cost of a route that goes on by `length` (never negative here): the largest 64-bit value,
// which stands for no route, where the sum would pass it.
int64_t RouteCost(int64_t cost, int64_t length) {
    return cost > std::numeric_limits<int64_t>::max() - length ? std::numeric_limits<int64_t>::max() : cost + length;
}

// A total of a cost and an estimate of any sign, held within the 64-bit range.
int64_t TotalCost(int64_t cost, int64_t estimate) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    if (estimate > 0 && cost > max - estimate) {
        return max;
    }
    if (estimate < 0 && cost < min - estimate) {
        return min;
    }
    return cost + estimate;
}

constexpr int64_t NoRoute = std::numeric_limits<int64_t>::max();

// Orders edges by length, keeping the listed order among equal lengths. An insertion sort: the
// lists are a vertex's edges, and it needs no buffer.
void SortByLength(std::vector<GraphEdge>& edges) {
    for (size_t i = 1; i < edges.size(); ++i) {
        const GraphEdge edge = edges[i];
        size_t j = i;
        for (; j > 0 && edge.CompareTo(edges[j - 1]) < 0; --j) {
            edges[j] = edges[j - 1];
        }
        edges[j] = edge;
    }
}

}  // namespace

GraphTraverser::~GraphTraverser() { ResetSearch(); }

GraphTraverser& GraphTraverser::Default() { return eng::Global<GraphTraverser>(); }

int32_t GraphTraverser::GetOpenTableInsertIndex(int64_t cost) const {
    int32_t lo = 0;
    int32_t hi = static_cast<int32_t>(_openList.size());
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (_openList[static_cast<size_t>(mid)]->EstimiateTotalCost < cost) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

void GraphTraverser::PushToOpenTable(SearchNode* node, bool newNode) {
    const int32_t index = GetOpenTableInsertIndex(node->EstimiateTotalCost);
    _openList.insert(_openList.begin() + index, node);
    if (newNode) {
        AddNode(node);
    }
    node->Closed = false;
}

SearchNode* GraphTraverser::PopFromOpenTable() {
    if (_openList.empty()) {
        return nullptr;
    }
    SearchNode* node = _openList.back();
    _openList.pop_back();
    node->Closed = true;
    return node;
}

void GraphTraverser::UpdateOpenTable(SearchNode* node, int64_t cost, int64_t total) {
    // The node's total falls, so it moves towards the end: to just before the first entry whose
    // total is below the new one, the entries between shifting one place towards the front.
    const int32_t a = GetOpenTableInsertIndex(total) - 1;
    int32_t p = a;
    while (p >= 0 && _openList[static_cast<size_t>(p)] != node) {
        --p;
    }
    node->AlreadyCost = cost;
    node->EstimiateTotalCost = total;
    if (p >= 0) {
        std::rotate(_openList.begin() + p, _openList.begin() + p + 1, _openList.begin() + a + 1);
        return;
    }
    // The total did not fall (an estimator that answers differently for the same vertex): keep
    // the list sorted all the same.
    std::erase(_openList, node);
    _openList.insert(_openList.begin() + GetOpenTableInsertIndex(total), node);
}

SearchNode* GraphTraverser::FindNode(int32_t id) const {
    if (_nodeTable.empty()) {
        return nullptr;
    }
    const size_t mask = _nodeTable.size() - 1;
    for (size_t slot = SlotOf(id, mask);; slot = (slot + 1) & mask) {
        const NodeSlot& entry = _nodeTable[slot];
        if (!entry.node) {
            return nullptr;
        }
        if (entry.id == id) {
            return entry.node;
        }
    }
}

void GraphTraverser::AddNode(SearchNode* node) {
    // At most half full, so every probe ends at a free slot soon.
    if (2 * (usedSlots_.size() + 1) > _nodeTable.size()) {
        GrowNodeTable();
    }
    const size_t mask = _nodeTable.size() - 1;
    size_t slot = SlotOf(node->Id, mask);
    while (_nodeTable[slot].node) {
        slot = (slot + 1) & mask;
    }
    _nodeTable[slot] = NodeSlot{node->Id, node};
    usedSlots_.push_back(slot);
}

void GraphTraverser::GrowNodeTable() {
    std::vector<SearchNode*> nodes;
    nodes.reserve(usedSlots_.size());
    for (const size_t slot : usedSlots_) {
        nodes.push_back(_nodeTable[slot].node);
    }
    _nodeTable.assign(std::max<size_t>(64, 2 * _nodeTable.size()), NodeSlot{});
    usedSlots_.clear();
    for (SearchNode* node : nodes) {
        AddNode(node);
    }
}

SearchNode* GraphTraverser::NewNode(int32_t id, SearchNode* lastNode, int64_t cost, int64_t total) {
    SearchNode* node = ObjectPool<SearchNode>::DefaultAlloc();
    node->Id = id;
    node->LastNode = lastNode;
    node->AlreadyCost = cost;
    node->EstimiateTotalCost = total;
    node->Closed = false;
    return node;
}

void GraphTraverser::ResetSearch() {
    for (const size_t slot : usedSlots_) {
        NodeSlot& entry = _nodeTable[slot];
        entry.node->LastNode = nullptr;
        ObjectPool<SearchNode>::DefaultRecycle(entry.node);
        entry = NodeSlot{};
    }
    usedSlots_.clear();
    _openList.clear();
    _directPaths.clear();
}

void GraphTraverser::AppendRoute(const SearchNode* goal, const SearchNode* start, std::vector<int32_t>& result,
                                 bool includeStart, bool includeEnd) const {
    const size_t first = result.size();
    // Each reached vertex has one node, so a route has at most that many; the bound keeps a
    // predecessor cycle, should an estimator that answers differently for one vertex make one,
    // from holding the walk.
    size_t left = usedSlots_.size();
    for (const SearchNode* node = includeEnd ? goal : goal->LastNode; node && left > 0; node = node->LastNode, --left) {
        if (node == start) {
            if (includeStart) {
                result.push_back(node->Id);
            }
            break;
        }
        result.push_back(node->Id);
    }
    ListReverse(result, static_cast<int32_t>(first), static_cast<int32_t>(result.size()));
}

bool GraphTraverser::ListEdges(const EdgeQuerier& edgeQuerier, int32_t id) {
    _directPaths.clear();
    edgeQuerier(id, _directPaths);
    for (const GraphEdge& edge : _directPaths) {
        if (edge.Length < 0) {
            eng::Logger::Write(eng::LogType::Error, "GraphTraverser: refused the negative length " +
                                                        std::to_string(edge.Length) + " of the edge " +
                                                        std::to_string(id) + " -> " + std::to_string(edge.EndID) +
                                                        "; the search found no route");
            return false;
        }
    }
    return true;
}

bool GraphTraverser::BeginSearch(const char* search) {
    if (searching_) {
        eng::Logger::Write(eng::LogType::Error, std::string("GraphTraverser: refused ") + search +
                                                    " started while another search runs on the same traverser");
        return false;
    }
    searching_ = true;
    return true;
}

bool GraphTraverser::FindPath(const EdgeQuerier& edgeQuerier, const Estimator& estimator, int32_t startIndex,
                              int32_t endIndex, std::vector<int32_t>& result, bool pathIncludeStart,
                              bool pathIncludeEnd) {
    if (!BeginSearch("a path search")) {
        return false;
    }
    ResetSearch();
    ScopeExit done{[this] {
        ResetSearch();
        searching_ = false;
    }};
    SearchNode* start = NewNode(startIndex, nullptr, 0, estimator(startIndex, endIndex));
    PushToOpenTable(start, true);
    while (SearchNode* c = PopFromOpenTable()) {
        if (c->Id == endIndex) {
            AppendRoute(c, start, result, pathIncludeStart, pathIncludeEnd);
            return true;
        }
        if (!ListEdges(edgeQuerier, c->Id)) {
            return false;
        }
        for (const GraphEdge& edge : _directPaths) {
            const int32_t v = edge.EndID;
            const int64_t cost = RouteCost(c->AlreadyCost, edge.Length);
            if (cost == NoRoute) {
                continue;
            }
            SearchNode* x = FindNode(v);
            if (!x) {
                PushToOpenTable(NewNode(v, c, cost, TotalCost(cost, estimator(v, endIndex))), true);
            } else if (cost < x->AlreadyCost) {
                x->LastNode = c;
                if (x->Closed) {
                    x->AlreadyCost = cost;
                    x->EstimiateTotalCost = TotalCost(cost, estimator(v, endIndex));
                    PushToOpenTable(x, false);
                } else {
                    UpdateOpenTable(x, cost, TotalCost(cost, estimator(v, endIndex)));
                }
            }
        }
    }
    return false;
}

void GraphTraverser::Traverse(const EdgeQuerier& edgeQuerier, int32_t startIndex, const TraverseCallback& callback) {
    if (!BeginSearch("a flood")) {
        return;
    }
    ResetSearch();
    ScopeExit done{[this] {
        ResetSearch();
        searching_ = false;
    }};
    PushToOpenTable(NewNode(startIndex, nullptr, 0, 0), true);
    while (SearchNode* c = PopFromOpenTable()) {
        const GraphTraverseState state = callback(c->Id, c->AlreadyCost);
        if (state == GraphTraverseState::Break) {
            continue;
        }
        if (state == GraphTraverseState::Success) {
            return;
        }
        if (!ListEdges(edgeQuerier, c->Id)) {
            return;
        }
        for (const GraphEdge& edge : _directPaths) {
            const int64_t cost = RouteCost(c->AlreadyCost, edge.Length);
            if (cost != NoRoute && !FindNode(edge.EndID)) {
                PushToOpenTable(NewNode(edge.EndID, c, cost, cost), true);
            }
        }
    }
}

bool GraphTraverser::FindValidPath(const EdgeQuerier& edgeQuerier, int32_t startIndex, std::vector<int32_t>& result,
                                   const Checker& checker, [[maybe_unused]] int64_t maxDistance,
                                   bool pathIncludeStart) {
    if (!BeginSearch("a search for the nearest valid vertex")) {
        return false;
    }
    ResetSearch();
    ScopeExit done{[this] {
        ResetSearch();
        searching_ = false;
    }};
    SearchNode* start = NewNode(startIndex, nullptr, 0, 0);
    PushToOpenTable(start, true);
    while (SearchNode* c = PopFromOpenTable()) {
        if (checker(c->Id)) {
            AppendRoute(c, start, result, pathIncludeStart, true);
            return true;
        }
        if (!ListEdges(edgeQuerier, c->Id)) {
            return false;
        }
        SortByLength(_directPaths);
        for (const GraphEdge& edge : _directPaths) {
            const int64_t cost = RouteCost(c->AlreadyCost, edge.Length);
            if (cost != NoRoute && !FindNode(edge.EndID)) {
                PushToOpenTable(NewNode(edge.EndID, c, cost, cost), true);
            }
        }
    }
    return false;
}

void GraphTraverser::ListReverse(std::vector<int32_t>& list, int32_t start, int32_t end) {
    if (start < 0 || end > static_cast<int32_t>(list.size())) {
        eng::Logger::Write(eng::LogType::Error, "GraphTraverser: refused to reverse items " + std::to_string(start) +
                                                    " to " + std::to_string(end) + " of a list of " +
                                                    std::to_string(list.size()));
        return;
    }
    if (end - start < 2) {
        return;
    }
    std::reverse(list.begin() + start, list.begin() + end);
}

}  // namespace wendle
