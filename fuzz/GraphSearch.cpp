// Fuzz target: the graph searches and all-pairs tables under any graph. Bytes are read as up to 48
// vertices, up to 255 edges of any 64-bit length (negative, near the limits) and an estimate per
// vertex, then a path search, a flood whose callback answers from the input and tries a nested
// search, and a search for the nearest accepted vertex, on one traverser; then both tables over
// the same edges cut to their widths. Every search ends (libFuzzer's time-out catches one that
// does not) and gives its nodes back to the pool; a nested search finds nothing; a route is a walk
// along listed edges from the start; with no negative length and no estimate the route's cost is
// the plain shortest distance; a table's route runs along its next vertices in its vertex count.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "foundation/design/ObjectPool.h"
#include "physics/path/ApspTable.h"
#include "physics/path/GraphTraverser.h"
#include "physics/path/IndexedApspTable.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

/// The input's values as this target reads them.
class Reader : public fuzz::ByteReader {
public:
    using ByteReader::ByteReader;

    /// A length: mostly small, sometimes negative, near the 64-bit limits or any value.
    int64_t Length() {
        switch (Take<uint8_t>() % 8) {
            case 0:
                return -int64_t{Take<uint8_t>()};
            case 1:
                return kMax - Take<uint8_t>();
            case 2:
                return Take<int64_t>();
            case 3:
                return int64_t{1} << (Take<uint8_t>() % 63);
            default:
                return Take<uint8_t>();
        }
    }
};

int32_t FreeNodes() { return ObjectPool<GraphTraverser::SearchNode>::Default().FreeCount(); }

// The cost of a route, the largest value when it passes it; false when a step is no listed edge.
bool RouteCost(const std::map<int32_t, std::vector<GraphEdge>>& out, const std::vector<int32_t>& route, int64_t& cost) {
    cost = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        const auto it = out.find(route[i - 1]);
        if (it == out.end()) {
            return false;
        }
        int64_t best = -1;
        for (const GraphEdge& e : it->second) {
            if (e.EndID == route[i] && (best < 0 || e.Length < best)) {
                best = e.Length;
            }
        }
        if (best < 0) {
            return false;
        }
        cost = cost > kMax - best ? kMax : cost + best;
    }
    return true;
}

// Plain shortest distances from `start` by relaxing every edge n times (lengths not negative);
// kMax for an unreachable vertex and for a cost at or past it.
std::vector<int64_t> Shortest(const std::map<int32_t, std::vector<GraphEdge>>& out, int32_t n, int32_t start) {
    std::vector<int64_t> d(static_cast<size_t>(n), kMax);
    d[static_cast<size_t>(start)] = 0;
    for (int32_t round = 0; round < n; ++round) {
        for (const auto& [from, edges] : out) {
            if (d[static_cast<size_t>(from)] == kMax) {
                continue;
            }
            for (const GraphEdge& e : edges) {
                const int64_t c =
                    d[static_cast<size_t>(from)] > kMax - e.Length ? kMax : d[static_cast<size_t>(from)] + e.Length;
                d[static_cast<size_t>(e.EndID)] = std::min(d[static_cast<size_t>(e.EndID)], c);
            }
        }
    }
    return d;
}

template <class Table>
void CheckTable(const std::vector<GraphEdge>& edges, int32_t n) {
    Table table;
    table.Init(n);
    for (const GraphEdge& e : edges) {
        using Edge = typename Table::Edge;
        const int64_t top = std::numeric_limits<Edge>::max();
        const int64_t low = std::numeric_limits<Edge>::min();
        table.SetEdge(e.StartID, e.EndID, static_cast<Edge>(std::clamp(e.Length, low, top)), false);
    }
    table.GeneratePath();
    fuzz::Check(!table.Dirty(), "a generated table is not dirty");
    for (int32_t s = 0; s < n; ++s) {
        for (int32_t t = 0; t < n; ++t) {
            const int32_t count = table.GetPathVertexCount(s, t);
            fuzz::Check(count >= 1 && count <= n, "a table's route has at most its vertex count of vertices");
            if (table.GetDistance(s, t) == Table::NoRoute) {
                continue;
            }
            int32_t at = s;
            for (int32_t hops = 0; at != t; ++hops) {
                fuzz::Check(hops < n, "a table's next vertices reach the end");
                at = table.GetNextVertex(at, t);
                fuzz::Check(at >= 0 && at < n, "a next vertex is a vertex");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    Reader in(data, size);
    const int32_t n = 1 + in.Take<uint8_t>() % 48;
    std::map<int32_t, std::vector<GraphEdge>> out;
    std::vector<GraphEdge> edges;
    bool negative = false;
    const int count = in.Take<uint8_t>();
    for (int i = 0; i < count; ++i) {
        const int32_t from = in.Take<uint8_t>() % n;
        const int32_t to = in.Take<uint8_t>() % n;
        const GraphEdge e{from, to, in.Length()};
        negative = negative || e.Length < 0;
        out[from].push_back(e);
        edges.push_back(e);
    }
    std::vector<int64_t> estimate(static_cast<size_t>(n));
    const bool estimates = in.Take<uint8_t>() % 2 == 0;
    for (int64_t& e : estimate) {
        e = estimates ? in.Length() : 0;
    }
    const int32_t start = in.Take<uint8_t>() % n;
    const int32_t goal = in.Take<uint8_t>() % n;
    const GraphTraverser::EdgeQuerier querier = [&out](int32_t id, std::vector<GraphEdge>& list) {
        const auto it = out.find(id);
        if (it != out.end()) {
            list.insert(list.end(), it->second.begin(), it->second.end());
        }
    };
    const GraphTraverser::Estimator estimator = [&estimate](int32_t id, int32_t) {
        return estimate[static_cast<size_t>(id)];
    };

    // A search takes one node per vertex it reaches; with that many free, it takes none anew,
    // and the free count after it tells whether it gave every one back.
    {
        std::vector<GraphTraverser::SearchNode*> nodes;
        for (int32_t i = 0; i <= n; ++i) {
            nodes.push_back(ObjectPool<GraphTraverser::SearchNode>::DefaultAlloc());
        }
        for (GraphTraverser::SearchNode* node : nodes) {
            ObjectPool<GraphTraverser::SearchNode>::DefaultRecycle(node);
        }
    }
    const int32_t free = FreeNodes();
    GraphTraverser traverser;
    std::vector<int32_t> route;
    const bool found = traverser.FindPath(querier, estimator, start, goal, route, true, true);
    fuzz::Check(FreeNodes() == free, "a path search gives its nodes back");
    if (found) {
        int64_t cost = 0;
        fuzz::Check(!route.empty() && route.front() == start && route.back() == goal, "a route runs start to goal");
        fuzz::Check(RouteCost(out, route, cost), "a route walks along listed edges");
        fuzz::Check(cost < kMax, "a route costs less than the largest value");
        if (!negative && !estimates) {
            fuzz::Check(cost == Shortest(out, n, start)[static_cast<size_t>(goal)], "a route is a shortest one");
        }
    } else {
        fuzz::Check(route.empty(), "a search without a route appends nothing");
        if (!negative) {
            fuzz::Check(Shortest(out, n, start)[static_cast<size_t>(goal)] == kMax, "no route only when none is");
        }
    }

    std::vector<uint8_t> answers(static_cast<size_t>(n));
    for (uint8_t& a : answers) {
        a = in.Take<uint8_t>();
    }
    bool nestedFound = false;
    traverser.Traverse(querier, start, [&](int32_t id, int64_t cost) {
        fuzz::Check(id >= 0 && id < n && cost >= 0 && cost < kMax,
                    "a flood reports a vertex at a cost below the limit");
        const uint8_t a = answers[static_cast<size_t>(id)];
        if (a % 16 == 0) {
            std::vector<int32_t> nested;
            nestedFound = nestedFound || traverser.FindPath(querier, estimator, id, goal, nested, true, true);
        }
        return static_cast<GraphTraverseState>(a % 3);
    });
    fuzz::Check(!nestedFound, "a search nested in a flood finds nothing");
    fuzz::Check(FreeNodes() == free, "a flood gives its nodes back");

    route.clear();
    const bool valid = traverser.FindValidPath(
        querier, start, route, [&answers](int32_t id) { return answers[static_cast<size_t>(id)] % 5 == 0; }, 0, true);
    fuzz::Check(FreeNodes() == free, "a search for a valid vertex gives its nodes back");
    if (valid) {
        int64_t cost = 0;
        fuzz::Check(!route.empty() && route.front() == start && answers[static_cast<size_t>(route.back())] % 5 == 0,
                    "the route ends at an accepted vertex");
        fuzz::Check(RouteCost(out, route, cost), "the route walks along listed edges");
    }

    CheckTable<ApspTable>(edges, n);
    CheckTable<IndexedApspTable>(edges, n);
    return 0;
}
