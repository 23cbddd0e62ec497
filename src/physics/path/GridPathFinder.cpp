// The grid search: the eight-neighbour expansion, the sorted open array and the waypoint list.
#include "physics/path/GridPathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "foundation/design/ObjectPool.h"

namespace wendle {

namespace {

using SearchNode = GridPathFinder::SearchNode;

// Neighbour steps: the four straight ones (left, down, right, up), then the four diagonals.
constexpr int16_t XOffset[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
constexpr int16_t YOffset[8] = {0, -1, 0, 1, -1, 1, -1, 1};
// An index d pairs XOffset[d] with YOffset[d], so d = 5 is the step (-1, 1). Entries below this
// split are tried as straight steps and the rest as diagonals, which have stricter bounds.
constexpr int32_t StraightSteps = 4;

// Positions are 16-bit, so a side longer than this has cells no position can name.
constexpr int32_t MaxCount = 32768;

// Ends a search on every way out, a checker's exception included.
template <class F>
struct ScopeExit {
    F f;
    ~ScopeExit() { f(); }
};
// Deduction guide that lets ScopeExit{lambda} work out F, since a lambda's type cannot be written
// by hand.
template <class F>
ScopeExit(F) -> ScopeExit<F>;

void LogError(const std::string& text) { eng::Logger::Write(eng::LogType::Error, "GridPathFinder: " + text); }

}  // namespace

void GridPathFinder::Initialize(int32_t countX, int32_t countY) {
    if (countX < 1 || countY < 1 || countX > MaxCount || countY > MaxCount) {
        LogError("refused the grid size " + std::to_string(countX) + " x " + std::to_string(countY));
        // A refused size becomes 0 x 0, so the start check in Search turns down every start before
        // a table or node is touched.
        countX = 0;
        countY = 0;
    }
    _countX = countX;
    _countY = countY;
    const size_t cells = static_cast<size_t>(countX) * static_cast<size_t>(countY);
    _openList.assign(cells, nullptr);
    _openNodeCnt = 0;
    _nodeTable.assign(cells, nullptr);
    _allocNodeIdx = 0;
    // Nodes are only added here, never dropped. An accepted size gives at least one, which Search
    // relies on when it takes entry 0 for the start; ProcessNode adds more on demand.
    while (_allocedNodes.size() < static_cast<size_t>(std::max(countX, countY))) {
        _allocedNodes.push_back(std::make_unique<SearchNode>());
    }
}

int32_t GridPathFinder::GetDistance(int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
    const int64_t dx = std::abs(static_cast<int64_t>(ex) - sx);
    const int64_t dy = std::abs(static_cast<int64_t>(ey) - sy);
    // From (0, 0) to (3, 1) this gives 10 * 3 + 4 * 1 = 34, the same as one diagonal at 14 and two
    // straight steps at 10.
    const int64_t distance = 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    return static_cast<int32_t>(std::min<int64_t>(distance, std::numeric_limits<int32_t>::max()));
}

GridPath* GridPathFinder::FindPath(const NodeChecker& nodeChecker, ShortVec2 startPos, ShortVec2 endPos, bool mergePath,
                                   int32_t maxIter) {
    return Search([&nodeChecker](int32_t x, int32_t y) { return nodeChecker(x, y); }, startPos, endPos, mergePath,
                  maxIter);
}

GridPath* GridPathFinder::FindPath(const std::vector<std::vector<bool>>& pathTable, ShortVec2 startPos,
                                   ShortVec2 endPos, bool mergePath, int32_t maxIter) {
    // The size test comes first so that begin() + _countX cannot pass the table's end. A larger
    // table is accepted and its extra cells are ignored.
    const bool fits = pathTable.size() >= static_cast<size_t>(_countX) &&
                      std::all_of(pathTable.begin(), pathTable.begin() + _countX, [this](const std::vector<bool>& row) {
                          return row.size() >= static_cast<size_t>(_countY);
                      });
    if (!fits) {
        LogError("refused a passability table smaller than the grid of " + std::to_string(_countX) + " x " +
                 std::to_string(_countY));
        return nullptr;
    }
    return Search(
        [&pathTable](int32_t x, int32_t y) {
            return static_cast<bool>(pathTable[static_cast<size_t>(x)][static_cast<size_t>(y)]);
        },
        startPos, endPos, mergePath, maxIter);
}

template <class Passable>
GridPath* GridPathFinder::Search(const Passable& passable, ShortVec2 startPos, ShortVec2 endPos, bool mergePath,
                                 int32_t maxIter) {
    // Only the bounds of the start are checked, not its passability, so a route can leave a
    // blocked cell. The goal is not checked at all, as the search can fall back to the nearest
    // visited cell.
    if (startPos.x < 0 || startPos.x >= _countX || startPos.y < 0 || startPos.y >= _countY) {
        LogError("found no route from " + startPos.ToString() + ", which lies outside the grid");
        return nullptr;
    }
    _openNodeCnt = 0;
    // Entry 0 is reserved for the start, so neighbours are handed nodes from entry 1 on.
    _allocNodeIdx = 1;
    ScopeExit done{[this] { EndSearch(); }};
    const int32_t endX = endPos.x;
    const int32_t endY = endPos.y;

    SearchNode* start = _allocedNodes[0].get();
    start->X = startPos.x;
    start->Y = startPos.y;
    start->LastNode = nullptr;
    start->AlreadyCost = 0;
    start->EstimiateTotalCost = GetDistance(start->X, start->Y, endX, endY);
    start->Closed = false;
    PushToOpenTable(start);

    SearchNode* best = nullptr;
    int32_t bestEstimate = std::numeric_limits<int32_t>::max();
    // Counting starts at 1 and rises before the budget test, so with maxIter = 3 two cells are
    // expanded. The third popped cell is still accepted if it is the goal, or compared as the best
    // fallback.
    int64_t iterations = 1;
    SearchNode* reached = nullptr;
    while (_openNodeCnt > 0) {
        SearchNode* c = _openList[static_cast<size_t>(--_openNodeCnt)];
        _openList[static_cast<size_t>(_openNodeCnt)] = nullptr;
        c->Closed = true;
        if (c->X == endX && c->Y == endY) {
            reached = c;
            break;
        }
        ++iterations;
        const int32_t estimate = GetDistance(c->X, c->Y, endX, endY);
        // The strict comparison keeps the earliest popped cell among those with equal estimates.
        if (estimate < bestEstimate) {
            best = c;
            bestEstimate = estimate;
        }
        if (iterations > maxIter) {
            break;
        }
        for (int32_t d = 0; d < StraightSteps; ++d) {
            const int32_t x = c->X + XOffset[d];
            const int32_t y = c->Y + YOffset[d];
            // The bounds are tested before passable, which indexes the table without checks of its
            // own. Answers are not cached, so one cell may be asked about several times in a
            // search.
            if (x >= 0 && x < _countX && y >= 0 && y < _countY && passable(x, y)) {
                ProcessNode(c, x, y, StraightCost, GetDistance(x, y, endX, endY));
            }
        }
        for (int32_t d = StraightSteps; d < 8; ++d) {
            const int32_t x = c->X + XOffset[d];
            const int32_t y = c->Y + YOffset[d];
            // Never onto the border diagonally, and never past a blocked corner.
            if (x >= 1 && x < _countX - 1 && y >= 1 && y < _countY - 1 && passable(x, y) && passable(c->X, y) &&
                passable(x, c->Y)) {
                ProcessNode(c, x, y, DiagonalCost, GetDistance(x, y, endX, endY));
            }
        }
    }
    const SearchNode* result = reached ? reached : best;
    // The route is built before `done` runs EndSearch, which matters because BuildPath reads
    // _allocNodeIdx. If the best cell is the start itself, BuildPath gives null.
    return result ? BuildPath(result, mergePath) : nullptr;
}

void GridPathFinder::ProcessNode(SearchNode* node, int32_t nextX, int32_t nextY, int32_t cost, int32_t estDist) {
    const int64_t already = node->AlreadyCost + cost;
    if (SearchNode* n = NodeAt(nextX, nextY)) {
        // An equal cost keeps the first predecessor. The start has cost 0, so it is never relinked
        // and its LastNode stays null.
        if (already >= n->AlreadyCost) {
            return;
        }
        n->LastNode = node;
        if (!n->Closed) {
            // The node's costs are left for UpdateOpenTable to write, because it needs the old
            // total to find the node.
            UpdateOpenTable(n, already, already + estDist);
        } else {
            // A closed cell can still get cheaper because the estimate counts 14 for a diagonal
            // that costs 10. It is reopened so that its neighbours see the lower cost.
            n->AlreadyCost = already;
            n->EstimiateTotalCost = already + estDist;
            n->Closed = false;
            PushToOpenTable(n);
        }
        return;
    }
    if (static_cast<size_t>(_allocNodeIdx) == _allocedNodes.size()) {
        // Growing the vector moves only the owning pointers, so the raw node pointers held in the
        // open list, the node table and LastNode stay valid.
        _allocedNodes.push_back(std::make_unique<SearchNode>());
    }
    SearchNode* n = _allocedNodes[static_cast<size_t>(_allocNodeIdx++)].get();
    // The node may hold values from an earlier search, so every field is set again.
    n->LastNode = node;
    n->X = nextX;
    n->Y = nextY;
    n->Closed = false;
    n->AlreadyCost = already;
    n->EstimiateTotalCost = already + estDist;
    PushToOpenTable(n);
}

int32_t GridPathFinder::GetOpenTableInsertIndex(int64_t cost, int32_t start, int32_t end) const {
    int32_t lo = start;
    int32_t hi = end;
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        // With totals 50, 40, 40, 30 and cost 40 the result is 3, behind the equal entries. Pops
        // come from the end, so the newest of equal totals leaves first.
        if (_openList[static_cast<size_t>(mid)]->EstimiateTotalCost < cost) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

void GridPathFinder::PushToOpenTable(SearchNode* node) {
    // A cell is open at most once, so the array of one entry per cell never fills.
    if (static_cast<size_t>(_openNodeCnt) >= _openList.size()) {
        LogError("dropped a node: the open list is full");
        return;
    }
    const int32_t i = GetOpenTableInsertIndex(node->EstimiateTotalCost, 0, _openNodeCnt);
    std::copy_backward(_openList.begin() + i, _openList.begin() + _openNodeCnt, _openList.begin() + _openNodeCnt + 1);
    _openList[static_cast<size_t>(i)] = node;
    ++_openNodeCnt;
    // From here on ProcessNode finds this node for the cell instead of taking a second one.
    NodeAt(node->X, node->Y) = node;
}

void GridPathFinder::UpdateOpenTable(SearchNode* node, int64_t cost, int64_t total) {
    // The total falls, so the node moves towards the end: it is found among the entries whose
    // total is at least its old one and put just before the first entry below the new one.
    const int32_t i = GetOpenTableInsertIndex(total, 0, _openNodeCnt);
    // Example: in 60, 50, 50, 40, 30 the node at index 1 falls from 50 to 35. Then i = 4 and j =
    // 3, and the walk back from index 2 through the equal totals finds it at 1.
    const int32_t j = GetOpenTableInsertIndex(node->EstimiateTotalCost, 0, i);
    int32_t p = j - 1;
    while (p >= 0 && _openList[static_cast<size_t>(p)] != node) {
        --p;
    }
    // Written only after both binary searches, which need the list still sorted by the old total.
    node->AlreadyCost = cost;
    node->EstimiateTotalCost = total;
    if (p < 0) {
        LogError("lost an open node at (" + std::to_string(node->X) + ", " + std::to_string(node->Y) + ")");
        return;
    }
    // Closes the gap by moving the entries between p and i one place down, which frees index i - 1
    // for the node.
    std::copy(_openList.begin() + p + 1, _openList.begin() + i, _openList.begin() + p);
    _openList[static_cast<size_t>(i - 1)] = node;
}

GridPath* GridPathFinder::BuildPath(const SearchNode* result, bool mergePath) const {
    const SearchNode* start = _allocedNodes[0].get();
    GridPath* first = nullptr;
    // No real step is (0, 0), so the last cell of the route always differs from this and is kept
    // when merging.
    int32_t dirX = 0;
    int32_t dirY = 0;
    // A route holds each used node at most once; the bound keeps a broken chain from looping.
    int32_t left = _allocNodeIdx;
    for (const SearchNode* m = result; m && m != start && left > 0; m = m->LastNode, --left) {
        if (mergePath && m->LastNode) {
            const int32_t stepX = m->X - m->LastNode->X;
            const int32_t stepY = m->Y - m->LastNode->Y;
            // The walk runs from the end to the start. For (0,0), (1,0), (2,0), (3,1), (4,2) it
            // keeps (4,2), drops (3,1), keeps (2,0) where the direction changes, and drops (1,0).
            if (stepX == dirX && stepY == dirY) {
                continue;
            }
            dirX = stepX;
            dirY = stepY;
        }
        GridPath* waypoint = ObjectPool<GridPath>::DefaultAlloc();
        waypoint->Prev = nullptr;
        waypoint->Next = nullptr;
        // The cast loses nothing, since a side of at most 32768 cells gives indexes up to 32767.
        waypoint->Pos = ShortVec2(static_cast<int16_t>(m->X), static_cast<int16_t>(m->Y));
        if (first) {
            LinkNodeExtension::LinkBefore(waypoint, first);
        }
        first = waypoint;
    }
    return first;
}

void GridPathFinder::EndSearch() {
    // Clears only the cells used by this search, found through the positions in their nodes, so
    // the cost follows the nodes used and not the grid size.
    for (int32_t k = 0; k < _allocNodeIdx; ++k) {
        const SearchNode* node = _allocedNodes[static_cast<size_t>(k)].get();
        NodeAt(node->X, node->Y) = nullptr;
    }
    // Popped entries were already set to null, so only those still open need clearing.
    std::fill(_openList.begin(), _openList.begin() + _openNodeCnt, nullptr);
    _openNodeCnt = 0;
    _allocNodeIdx = 0;
}

}  // namespace wendle
