// GraphTraverser: A* routes and their ends, the reopening of closed vertices, the tie order, the
// flood's answers, the nearest accepted vertex, the list reversal, the pooled nodes, and the
// searches refused because they could not end (negative lengths, nesting, costs past 64 bits).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "foundation/design/ObjectPool.h"
#include "physics/path/ApspTable.h"
#include "physics/path/GraphTraverser.h"

namespace wendle {
namespace {

using Edges = std::vector<GraphEdge>;

// A graph given as each vertex's outgoing edges in listing order.
struct ListGraph {
    // A vertex without an entry has no outgoing edges. The order inside each list matters, because
    // it decides ties between equal totals.
    std::map<int32_t, Edges> out;

    // Adding the same pair twice keeps both edges, unlike a table, which holds one length for each
    // pair.
    void Add(int32_t from, int32_t to, int64_t length) { out[from].push_back(GraphEdge{from, to, length}); }
    [[nodiscard]] GraphTraverser::EdgeQuerier Querier() const {
        // The querier points at this graph, so the graph has to outlive it and stay in place.
        // Edges added later are seen, since `out` is read at each call. It appends to the list,
        // and adds nothing for a vertex without edges.
        return [this](int32_t id, Edges& list) {
            const auto it = out.find(id);
            if (it != out.end()) {
                list.insert(list.end(), it->second.begin(), it->second.end());
            }
        };
    }
};

// With a zero estimate a node's total is its cost, so FindPath takes vertices in order of their
// distance from the start.
const GraphTraverser::Estimator NoEstimate = [](int32_t, int32_t) { return int64_t{0}; };

// Reads the default pool, whose count depends on what ran before, so the tests compare it with an
// earlier reading and not with a fixed number.
int32_t FreeNodes() { return ObjectPool<GraphTraverser::SearchNode>::Default().FreeCount(); }

TEST(GraphTraverserTest, FindPathAppendsTheRouteWithTheEndsAsked) {
    // 0 -> 1 -> 2 of 1 each beats 0 -> 2 of 5.
    ListGraph graph;
    graph.Add(0, 2, 5);
    graph.Add(0, 1, 1);
    graph.Add(1, 2, 1);
    struct Case {
        int32_t start, goal;
        bool includeStart, includeEnd;
        std::vector<int32_t> appended;
    };
    // A start that is also the goal is a single vertex governed by both flags: it is appended when
    // both are set and left out when either is not. An empty addition can thus belong to a route
    // that was found, as for 0 -> 1 without its ends.
    const Case cases[] = {
        {0, 2, true, true, {0, 1, 2}}, {0, 2, false, true, {1, 2}}, {0, 2, true, false, {0, 1}},
        {0, 2, false, false, {1}},     {0, 1, false, false, {}},    {1, 1, true, true, {1}},
        {1, 1, true, false, {}},       {1, 1, false, true, {}},     {1, 1, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.goal) + " start " +
                     std::to_string(c.includeStart) + " end " + std::to_string(c.includeEnd));
        // The 42 shows that the route is appended after what the caller already had.
        std::vector<int32_t> result{42};
        EXPECT_TRUE(GraphTraverser::Default().FindPath(graph.Querier(), NoEstimate, c.start, c.goal, result,
                                                       c.includeStart, c.includeEnd));
        std::vector<int32_t> expected{42};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(result, expected);
    }
}

TEST(GraphTraverserTest, FindPathFailsWithoutARouteAndLeavesTheResult) {
    ListGraph graph;
    graph.Add(0, 1, 1);
    // This edge leads out of 2, not into it, so the goal is in the graph but cannot be reached
    // from 0.
    graph.Add(2, 0, 1);
    GraphTraverser traverser;
    std::vector<int32_t> result{7};
    EXPECT_FALSE(traverser.FindPath(graph.Querier(), NoEstimate, 0, 2, result, true, true));
    EXPECT_EQ(result, (std::vector<int32_t>{7}));
}

TEST(GraphTraverserTest, AnOverestimateReopensAClosedVertexAndTheRouteFollowsTheImprovement) {
    // 0 -> 2 of 4 closes 2 first, because vertex 1's estimate of 100 holds 1 back; 1 then finds
    // 2 at 2, reopens it, and the goal's open node is moved to the cheaper predecessor.
    ListGraph graph;
    graph.Add(0, 1, 1);
    graph.Add(0, 2, 4);
    graph.Add(1, 2, 1);
    // The long last edge puts the goal at a total of 4 + 200 = 204, above the 101 of vertex 1.
    // With a short one the goal would be taken before 1 was expanded, and nothing would be
    // reopened.
    graph.Add(2, 3, 200);
    // From 1 to 2 the estimate falls by 100 over an edge of length 1. A drop larger than the edge
    // is what lets a vertex be closed before its cheapest route is known.
    const GraphTraverser::Estimator over = [](int32_t v, int32_t) { return v == 1 ? int64_t{100} : int64_t{0}; };
    std::vector<int32_t> order;
    const auto querier = graph.Querier();
    const GraphTraverser::EdgeQuerier recording = [&](int32_t id, Edges& list) {
        order.push_back(id);
        querier(id, list);
    };
    GraphTraverser traverser;
    std::vector<int32_t> result;
    EXPECT_TRUE(traverser.FindPath(recording, over, 0, 3, result, true, true));
    EXPECT_EQ(result, (std::vector<int32_t>{0, 1, 2, 3}));
    // Totals after expanding 0 are 4 for vertex 2 and 101 for vertex 1. Expanding 2 puts 3 at 204,
    // expanding 1 brings 2 from 4 down to 2, and the second expansion of 2 brings 3 to 202. The
    // goal is missing from the order because taking it ends the search before its edges are asked
    // for.
    EXPECT_EQ(order, (std::vector<int32_t>{0, 2, 1, 2}));  // 2 expanded twice
}

TEST(GraphTraverserTest, AmongEqualTotalsTheMostRecentlyInsertedIsExpandedFirst) {
    struct Case {
        const char* name;
        std::vector<int32_t> firstEdges;  // the order 0 lists its edges to 1 and 2
        std::vector<int32_t> route;
    };
    // When 0 lists 1 and then 2, both are at 1 and the later one, 2, is expanded first and reaches
    // 3 at 2. Vertex 1 then offers 3 at 2 as well, which is no improvement, so 2 stays its
    // predecessor.
    const Case cases[] = {
        {"1 listed first", {1, 2}, {0, 2, 3}},
        {"2 listed first", {2, 1}, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListGraph graph;
        for (const int32_t v : c.firstEdges) {
            graph.Add(0, v, 1);
        }
        graph.Add(1, 3, 1);
        graph.Add(2, 3, 1);
        std::vector<int32_t> result;
        EXPECT_TRUE(GraphTraverser::Default().FindPath(graph.Querier(), NoEstimate, 0, 3, result, true, true));
        EXPECT_EQ(result, c.route);
    }
}

TEST(GraphTraverserTest, AnImprovedOpenVertexMovesToItsNewTotalAfterTheEqualOnes) {
    // 0 lists 1 at 1, 2 at 5 and 3 at 3; expanding 1 then finds 2 again at 1 + length.
    struct Case {
        // Through 1, vertex 2 costs 1 + oneToTwo, against 5 over its direct edge. The values 1 to
        // 4 give 2, 3, 4 and 5, on both sides of vertex 3's total of 3.
        int64_t oneToTwo;
        std::vector<int32_t> expanded;
    };
    const Case cases[] = {
        {1, {0, 1, 2, 3}},  // 2 falls to 2, below 3
        {2, {0, 1, 2, 3}},  // 2 falls to 3, equal to 3 and moved later, so first
        {3, {0, 1, 3, 2}},  // 2 falls to 4, still above 3
        {4, {0, 1, 3, 2}},  // no improvement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneToTwo);
        ListGraph graph;
        graph.Add(0, 1, 1);
        graph.Add(0, 2, 5);
        graph.Add(0, 3, 3);
        graph.Add(1, 2, c.oneToTwo);
        std::vector<int32_t> expanded;
        const auto querier = graph.Querier();
        std::vector<int32_t> result;
        // Vertex 9 is not in the graph, so the search runs until no open vertex is left and shows
        // the whole order of expansion.
        EXPECT_FALSE(GraphTraverser::Default().FindPath(
            [&](int32_t id, Edges& list) {
                expanded.push_back(id);
                querier(id, list);
            },
            NoEstimate, 0, 9, result, true, true));
        EXPECT_EQ(expanded, c.expanded);
    }
}

// Plain forms of the three searches, without the sorted list or the node table: the open node
// of lowest total is taken, of equal totals the one pushed last, and an improved node counts as
// pushed anew.
struct PlainSearch {
    // `last` is the predecessor, with -1 for the start, which is where RouteTo stops. `stamp`
    // grows with every push and so orders equal totals.
    struct Node {
        int64_t cost = 0, total = 0;
        int32_t last = -1;
        bool open = true;
        int64_t stamp = 0;
    };
    explicit PlainSearch(const ListGraph& searched) : graph(searched) {}

    const ListGraph& graph;
    // Nothing resets the nodes, the stamps or the expanded list, so each search needs a
    // PlainSearch of its own.
    std::map<int32_t, Node> nodes;
    int64_t stamp = 0;
    std::vector<int32_t> expanded;

    void Push(int32_t id, int64_t cost, int64_t total, int32_t last) {
        // Replacing the whole node opens it again if it was closed and gives it the newest stamp.
        // That one assignment covers both the reopening and the move behind equal totals.
        nodes[id] = Node{cost, total, last, true, stamp++};
    }
    // Looks through all nodes for the open one with the lowest total, and among equals the highest
    // stamp. Stamps differ, so there is one answer whatever the order of the map. It returns -1
    // when nothing is open, so vertex ids have to be 0 or more.
    int32_t Pop() {
        int32_t best = -1;
        for (const auto& [id, n] : nodes) {
            if (n.open && (best < 0 || n.total < nodes[best].total ||
                           (n.total == nodes[best].total && n.stamp > nodes[best].stamp))) {
                best = id;
            }
        }
        if (best >= 0) {
            // The node is closed but kept: its cost is still needed to judge later improvements,
            // and its predecessor to build the route.
            nodes[best].open = false;
        }
        return best;
    }
    // Records each expansion, repeats included, and returns a copy, which Flood can sort without
    // changing the graph.
    Edges EdgesOf(int32_t id) {
        expanded.push_back(id);
        const auto it = graph.out.find(id);
        return it == graph.out.end() ? Edges{} : it->second;
    }
    std::vector<int32_t> RouteTo(int32_t id) const {
        std::vector<int32_t> route;
        // Goes from the found vertex back to the start, so each vertex is put in at the front.
        for (int32_t v = id; v >= 0; v = nodes.at(v).last) {
            route.insert(route.begin(), v);
        }
        return route;
    }
    bool FindPath(const std::vector<int64_t>& estimate, int32_t start, int32_t goal, std::vector<int32_t>& route) {
        Push(start, 0, estimate[static_cast<size_t>(start)], -1);
        for (int32_t c = Pop(); c >= 0; c = Pop()) {
            // The goal is tested when it is taken, not when it is first seen, so a cheaper way
            // found in between still counts.
            if (c == goal) {
                route = RouteTo(c);
                return true;
            }
            const int64_t at = nodes[c].cost;
            for (const GraphEdge& e : EdgesOf(c)) {
                const int64_t cost = at + e.Length;
                const auto it = nodes.find(e.EndID);
                // The lookup finds closed nodes too, so a closed vertex is reopened when its cost
                // falls. An equal cost changes nothing and the first predecessor stays.
                if (it == nodes.end() || cost < it->second.cost) {
                    Push(e.EndID, cost, cost + estimate[static_cast<size_t>(e.EndID)], c);
                }
            }
        }
        return false;
    }
    // Serves as the reference for both Traverse and FindValidPath: `stop` is asked about each
    // vertex as it is taken, before its edges are listed. `sorted` orders the edges of one vertex
    // by length, as FindValidPath is expected to do.
    bool Flood(int32_t start, const std::function<bool(int32_t)>& stop, bool sorted, std::vector<int32_t>& route) {
        Push(start, 0, 0, -1);
        for (int32_t c = Pop(); c >= 0; c = Pop()) {
            if (stop(c)) {
                route = RouteTo(c);
                return true;
            }
            Edges edges = EdgesOf(c);
            if (sorted) {
                // The sort is stable because edges of equal length have to keep their listing
                // order: that order sets the stamps, and through them which vertex is taken first.
                std::stable_sort(edges.begin(), edges.end(),
                                 [](const GraphEdge& a, const GraphEdge& b) { return a.Length < b.Length; });
            }
            for (const GraphEdge& e : edges) {
                // A vertex keeps the cost and predecessor of its first discovery, even if a
                // cheaper way turns up later. This is the difference from FindPath above.
                if (!nodes.contains(e.EndID)) {
                    Push(e.EndID, nodes[c].cost + e.Length, nodes[c].cost + e.Length, c);
                }
            }
        }
        return false;
    }
};

TEST(GraphTraverserTest, RandomGraphsMatchThePlainSearches) {
    uint32_t seed = 4242;
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % bound);
    };
    // One traverser serves all rounds and all three searches, so anything a search left behind
    // would show up as a mismatch in a later one.
    GraphTraverser traverser;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int32_t n = 2 + next(30);
        ListGraph graph;
        for (int32_t e = 0; e < 3 * n; ++e) {
            // Loops, repeated pairs and edges of length 0 are all let in, which brings up many
            // ties and vertices reached more than once.
            graph.Add(next(n), next(n), next(10));
        }
        std::vector<int64_t> estimate(static_cast<size_t>(n));
        for (int64_t& h : estimate) {
            // Estimates run from 0 to 39 while an edge is at most 9, so closed vertices often have
            // to be reopened.
            h = next(4) == 0 ? 0 : next(40);  // often far above the true cost
        }
        const int32_t start = next(n);
        const int32_t goal = next(n);
        // This vertex may be the start or out of reach, so the floods are also compared when they
        // stop at once and when they run dry.
        const int32_t stopAt = next(n);

        std::vector<int32_t> expanded;
        const auto querier = graph.Querier();
        const GraphTraverser::EdgeQuerier recording = [&](int32_t id, Edges& list) {
            expanded.push_back(id);
            querier(id, list);
        };
        std::vector<int32_t> route;
        const bool found = traverser.FindPath(
            recording, [&estimate](int32_t v, int32_t) { return estimate[static_cast<size_t>(v)]; }, start, goal, route,
            true, true);
        PlainSearch plain{graph};
        std::vector<int32_t> plainRoute;
        ASSERT_EQ(found, plain.FindPath(estimate, start, goal, plainRoute));
        ASSERT_EQ(route, plainRoute);
        // The same order of expansion is a stricter demand than the same route: it covers the tie
        // order, the reopenings and the point at which the search stops.
        ASSERT_EQ(expanded, plain.expanded);

        std::vector<int32_t> visited;
        expanded.clear();
        // Success ends the flood at stopAt. The visits are compared as well as the expansions,
        // because the vertex that ends the flood is visited but not expanded.
        traverser.Traverse(recording, start, [&](int32_t id, int64_t) {
            visited.push_back(id);
            return id == stopAt ? GraphTraverseState::Success : GraphTraverseState::Continue;
        });
        PlainSearch plainFlood{graph};
        std::vector<int32_t> unused;
        std::vector<int32_t> plainVisited;
        plainFlood.Flood(
            start,
            [&](int32_t id) {
                plainVisited.push_back(id);
                return id == stopAt;
            },
            false, unused);
        ASSERT_EQ(visited, plainVisited);
        ASSERT_EQ(expanded, plainFlood.expanded);

        // The searches append to `route`, so what FindPath left has to go before the next
        // comparison.
        route.clear();
        expanded.clear();
        // The start is included because the reference route also begins with it.
        const bool valid = traverser.FindValidPath(
            recording, start, route, [&](int32_t id) { return id == stopAt; }, 0, true);
        PlainSearch plainValid{graph};
        plainRoute.clear();
        ASSERT_EQ(valid, plainValid.Flood(
                             start, [&](int32_t id) { return id == stopAt; }, true, plainRoute));
        ASSERT_EQ(route, plainRoute);
        ASSERT_EQ(expanded, plainValid.expanded);
    }
}

TEST(GraphTraverserTest, FindPathOverATableMatchesTheTableDistances) {
    uint32_t seed = 99;
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const int32_t n = 3 + static_cast<int32_t>(next(10));
        ApspTable table;
        table.Init(n);
        for (int32_t e = 0; e < 2 * n; ++e) {
            const auto from = static_cast<int32_t>(next(n));
            const auto to = static_cast<int32_t>(next(n));
            if (from != to) {
                // Lengths are 1 to 9, and a later draw of the same pair replaces the earlier
                // length in the table.
                table.SetEdge(from, to, static_cast<int32_t>(1 + next(9)), false);
            }
        }
        table.GeneratePath();
        const GraphTraverser::EdgeQuerier querier = [&table](int32_t id, Edges& list) { table.QueryEdges(id, list); };
        for (int32_t s = 0; s < n; ++s) {
            for (int32_t t = 0; t < n; ++t) {
                std::vector<int32_t> route;
                const bool found = GraphTraverser::Default().FindPath(querier, NoEstimate, s, t, route, true, true);
                const int32_t distance = table.GetDistance(s, t);
                // Both sides have to agree on what is reachable before their lengths can be
                // compared.
                ASSERT_EQ(found, distance != ApspTable::NoRoute) << s << " -> " << t;
                if (!found) {
                    continue;
                }
                int64_t length = 0;
                for (size_t k = 1; k < route.size(); ++k) {
                    length += table.GetEdgeDistance(route[k - 1], route[k]);
                }
                EXPECT_EQ(route.front(), s);
                EXPECT_EQ(route.back(), t);
                // Lengths are compared and not the vertices, since the table and the traverser
                // settle ties by different rules. For s equal to t the route is one vertex and
                // both lengths are 0.
                EXPECT_EQ(length, distance) << s << " -> " << t;
            }
        }
    }
}

TEST(GraphTraverserTest, TraverseFollowsTheCallbackAnswers) {
    // 0 -> 1 of 1, 0 -> 2 of 2, 1 -> 3 of 1, 2 -> 4 of 1.
    ListGraph graph;
    graph.Add(0, 1, 1);
    graph.Add(0, 2, 2);
    graph.Add(1, 3, 1);
    graph.Add(2, 4, 1);
    using Visit = std::pair<int32_t, int64_t>;
    struct Case {
        const char* name;
        // -1 matches no vertex and switches that answer off.
        int32_t breakAt, successAt;
        std::vector<Visit> visits;
    };
    // Break keeps the flood going but does not expand the vertex: with a break at 1, vertex 3 is
    // missing because it lies behind 1 alone. Success ends the whole flood, so 2 is not visited
    // although it was open at the same cost as 3.
    const Case cases[] = {
        // 3 and 2 both cost 2; 3 was inserted later and comes first.
        {"all continue", -1, -1, {{0, 0}, {1, 1}, {3, 2}, {2, 2}, {4, 3}}},
        {"break at 1", 1, -1, {{0, 0}, {1, 1}, {2, 2}, {4, 3}}},
        {"break at the start", 0, -1, {{0, 0}}},
        {"success at 3", -1, 3, {{0, 0}, {1, 1}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Visit> visits;
        GraphTraverser::Default().Traverse(graph.Querier(), 0, [&](int32_t id, int64_t cost) {
            // The visit is recorded before the answer is chosen, so the vertex that breaks or ends
            // the flood is in the list too.
            visits.emplace_back(id, cost);
            if (id == c.breakAt) {
                return GraphTraverseState::Break;
            }
            return id == c.successAt ? GraphTraverseState::Success : GraphTraverseState::Continue;
        });
        EXPECT_EQ(visits, c.visits);
    }
}

TEST(GraphTraverserTest, TraverseKeepsTheCostOfTheFirstRouteThatReachedAVertex) {
    ListGraph graph;
    graph.Add(0, 1, 10);
    graph.Add(0, 2, 1);
    graph.Add(2, 1, 1);
    std::vector<std::pair<int32_t, int64_t>> visits;
    GraphTraverser traverser;
    traverser.Traverse(graph.Querier(), 0, [&](int32_t id, int64_t cost) {
        visits.emplace_back(id, cost);
        return GraphTraverseState::Continue;
    });
    // Vertex 1 is first reached at 10 over the direct edge. The way through 2 costs 1 + 1 = 2 but
    // comes after it and is ignored, so the reported costs are not shortest distances in general.
    EXPECT_EQ(visits, (std::vector<std::pair<int32_t, int64_t>>{{0, 0}, {2, 1}, {1, 10}}));
}

TEST(GraphTraverserTest, FindValidPathFindsTheNearestAcceptedVertex) {
    // 0 -> 1 -> 2 of 1 each, 0 -> 3 of 5, 3 -> 4 of 1.
    ListGraph graph;
    graph.Add(0, 3, 5);
    graph.Add(0, 1, 1);
    graph.Add(1, 2, 1);
    graph.Add(3, 4, 1);
    struct Case {
        const char* name;
        std::vector<int32_t> accepted;
        bool includeStart;
        bool found;
        std::vector<int32_t> appended;
    };
    // From 0, vertex 2 lies at 2, vertex 3 at 5 and vertex 4 at 6, so 2 wins over 4 whatever their
    // order in the accepted list. An accepted start that is not included gives true with nothing
    // appended, so the return value has to be read, not the size of the result.
    const Case cases[] = {
        {"the start, included", {0}, true, true, {0}},
        {"the start, not included", {0}, false, true, {}},
        {"two steps away", {2}, true, true, {0, 1, 2}},
        {"two steps away, start left out", {2}, false, true, {1, 2}},
        {"the nearer of two", {4, 2}, true, true, {0, 1, 2}},
        {"far beyond the maximum distance", {4}, true, true, {0, 3, 4}},
        {"none", {}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> result{-5};
        const GraphTraverser::Checker checker = [&c](int32_t id) {
            return std::find(c.accepted.begin(), c.accepted.end(), id) != c.accepted.end();
        };
        // The maximum distance passed is 1, and the vertices at 2 and 6 are still found: in these
        // cases the argument does not cut the search short.
        EXPECT_EQ(GraphTraverser::Default().FindValidPath(graph.Querier(), 0, result, checker, 1, c.includeStart),
                  c.found);
        std::vector<int32_t> expected{-5};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(result, expected);
    }
}

TEST(GraphTraverserTest, FindValidPathReachesEachVertexByItsShortestListedEdgeFirst) {
    // Vertex 0 lists 1 at 5, 2 at 3 and 1 again at 2: sorted, 1 is reached at 2, before 2.
    ListGraph graph;
    graph.Add(0, 1, 5);
    graph.Add(0, 2, 3);
    graph.Add(0, 1, 2);
    std::vector<int32_t> asked;
    std::vector<int32_t> result;
    EXPECT_FALSE(GraphTraverser::Default().FindValidPath(
        graph.Querier(), 0, result,
        [&asked](int32_t id) {
            asked.push_back(id);
            return false;
        },
        0, true));
    // In listing order, 1 would be taken in at 5 and asked after 2. Sorted, its edge of 2 comes
    // first and the later one of 5 finds it already reached.
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(result.empty());
}

TEST(GraphTraverserTest, ListReverseReversesTheRangeInPlace) {
    struct Case {
        int32_t start, end;
        std::vector<int32_t> after;
        size_t logLines;
    };
    // The end is exclusive, so 1..3 swaps the entries at 1 and 2, and 4 is the largest valid end
    // for four entries. An empty or backward range such as 3..1 does nothing and logs nothing. A
    // bound outside the list logs one line and leaves the list alone.
    const Case cases[] = {
        {0, 4, {4, 3, 2, 1}, 0}, {1, 3, {1, 3, 2, 4}, 0}, {1, 4, {1, 4, 3, 2}, 0},  {2, 3, {1, 2, 3, 4}, 0},
        {3, 3, {1, 2, 3, 4}, 0}, {3, 1, {1, 2, 3, 4}, 0}, {-1, 2, {1, 2, 3, 4}, 1}, {0, 5, {1, 2, 3, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        std::vector<int32_t> list{1, 2, 3, 4};
        std::vector<std::string> lines;
        // Built anew for each case and after `lines`, so it stops listening before the vector it
        // writes to is destroyed.
        eng::Subscription listen =
            eng::Logger::AddListener([&lines](eng::LogType, std::string_view text) { lines.emplace_back(text); });
        GraphTraverser::ListReverse(list, c.start, c.end);
        EXPECT_EQ(list, c.after);
        EXPECT_EQ(lines.size(), c.logLines);
    }
}

TEST(GraphTraverserTest, EverySearchGivesItsNodesBackToThePool) {
    ListGraph graph;
    // Makes a chain over the vertices 0 to 21 with shortcuts of 3 that lose to two steps of 1, so
    // a search that goes to the far end takes a node for each of the 22 vertices.
    for (int32_t v = 0; v < 20; ++v) {
        graph.Add(v, v + 1, 1);
        graph.Add(v, v + 2, 3);
    }
    GraphTraverser traverser;
    std::vector<int32_t> result;
    // This first search fills the pool. The ones below need no more nodes than it did, so the free
    // count can be compared for equality and not merely for not having dropped.
    ASSERT_TRUE(traverser.FindPath(graph.Querier(), NoEstimate, 0, 21, result, true, true));
    const int32_t warm = FreeNodes();
    ASSERT_GT(warm, 20);

    struct Case {
        const char* name;
        std::function<void()> search;
    };
    const Case cases[] = {
        {"FindPath", [&] { (void)traverser.FindPath(graph.Querier(), NoEstimate, 0, 21, result, true, true); }},
        {"FindPath without a route",
         [&] { (void)traverser.FindPath(graph.Querier(), NoEstimate, 0, 99, result, true, true); }},
        {"Traverse",
         [&] {
             traverser.Traverse(graph.Querier(), 0, [](int32_t, int64_t) { return GraphTraverseState::Continue; });
         }},
        {"FindValidPath",
         [&] {
             (void)traverser.FindValidPath(
                 graph.Querier(), 0, result, [](int32_t) { return false; }, 0, true);
         }},
        {"a callback that throws",
         [&] {
             // The exception leaves the search in the middle with nodes in use. They have to come
             // back on that way out too, and the traverser has to accept the next search.
             EXPECT_THROW(traverser.Traverse(graph.Querier(), 0,
                                             [](int32_t id, int64_t) -> GraphTraverseState {
                                                 if (id == 10) {
                                                     throw std::runtime_error("stop");
                                                 }
                                                 return GraphTraverseState::Continue;
                                             }),
                          std::runtime_error);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.search();
        EXPECT_EQ(FreeNodes(), warm);
    }
    // Nodes are taken while a search runs.
    int32_t during = warm;
    // If the searches did not use this pool at all, every comparison above would pass as well. A
    // lower count in the middle of a search rules that out.
    traverser.Traverse(graph.Querier(), 0, [&during](int32_t id, int64_t) {
        if (id == 15) {
            during = FreeNodes();
        }
        return GraphTraverseState::Continue;
    });
    EXPECT_LT(during, warm);
}

// A querier of `graph` that fails the test, by throwing, once it is asked more than `limit` times:
// a search that would not end ends there.
GraphTraverser::EdgeQuerier Bounded(const ListGraph& graph, int& asked, int limit = 1000) {
    // `graph` and `asked` are held by reference and have to outlive the querier. The counter
    // belongs to the caller and keeps adding up over all searches that use the same one.
    return [&graph, &asked, limit](int32_t id, Edges& list) {
        if (++asked > limit) {
            throw std::runtime_error("the search did not end");
        }
        graph.Querier()(id, list);
    };
}

// Each of the three searches over a querier: true when it found what it looked for (a flood
// "finds" when its callback was asked about vertex `goal`).
struct Search {
    const char* name;
    std::function<bool(GraphTraverser&, const GraphTraverser::EdgeQuerier&, int32_t goal, std::vector<int32_t>&)> run;
};
// All of them start at vertex 0, so one table of graphs and goals fits the three. The Traverse
// entry leaves `result` untouched and goes on after the goal, so its flood covers everything that
// can be reached.
const Search kSearches[] = {
    {"FindPath", [](GraphTraverser& t, const GraphTraverser::EdgeQuerier& q, int32_t goal,
                    std::vector<int32_t>& result) { return t.FindPath(q, NoEstimate, 0, goal, result, true, true); }},
    {"Traverse",
     [](GraphTraverser& t, const GraphTraverser::EdgeQuerier& q, int32_t goal, std::vector<int32_t>&) {
         bool reached = false;
         t.Traverse(q, 0, [&](int32_t id, int64_t) {
             reached = reached || id == goal;
             return GraphTraverseState::Continue;
         });
         return reached;
     }},
    {"FindValidPath",
     [](GraphTraverser& t, const GraphTraverser::EdgeQuerier& q, int32_t goal, std::vector<int32_t>& result) {
         return t.FindValidPath(
             q, 0, result, [goal](int32_t id) { return id == goal; }, 0, true);
     }},
};

TEST(GraphTraverserTest, ANegativeLengthEndsTheSearchAtOnceWithOneLogLine) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* name;
        std::vector<GraphEdge> edges;
        int32_t goal;
    };
    const Case cases[] = {
        // Every pass round the cycle lowers the costs again.
        {"a negative cycle", {{0, 1, -1}, {1, 2, -1}, {2, 0, -1}}, 9},
        {"the goal behind a negative edge", {{0, 1, 1}, {1, 2, -5}, {2, 3, 1}}, 3},
        {"the smallest length", {{0, 1, kMin}, {1, 0, kMin}}, 9},
    };
    for (const Case& c : cases) {
        ListGraph graph;
        for (const GraphEdge& e : c.edges) {
            graph.Add(e.StartID, e.EndID, e.Length);
        }
        for (const Search& search : kSearches) {
            SCOPED_TRACE(std::string(c.name) + ", " + search.name);
            std::vector<std::string> lines;
            eng::Subscription listen =
                eng::Logger::AddListener([&lines](eng::LogType, std::string_view text) { lines.emplace_back(text); });
            GraphTraverser traverser;
            int asked = 0;
            std::vector<int32_t> result{7};
            const int32_t free = FreeNodes();
            EXPECT_FALSE(search.run(traverser, Bounded(graph, asked), c.goal, result));
            // A refused search reports failure and appends nothing, not even the part of the route
            // it had covered.
            EXPECT_EQ(result, (std::vector<int32_t>{7}));
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_NE(lines[0].find("negative length"), std::string::npos) << lines[0];
            // The search ends at the vertex that lists the negative edge: after one question when
            // it is 0, and after two for the edge 1 -> 2 of -5.
            EXPECT_LE(asked, 3);
            // Not compared for equality, because a search may have added new nodes to the pool,
            // and these are free afterwards as well.
            EXPECT_GE(FreeNodes(), free);  // every node back
        }
    }
}

TEST(GraphTraverserTest, ASearchStartedFromACallbackOnTheSameTraverserIsRefused) {
    // 0 -> 1 -> 2 -> 3; the inner search is started when the outer one is at vertex 1.
    ListGraph graph;
    graph.Add(0, 1, 1);
    graph.Add(1, 2, 1);
    graph.Add(2, 3, 1);
    // Every search is tried inside every other one, itself included, which makes nine pairs.
    for (const Search& outer : kSearches) {
        for (const Search& inner : kSearches) {
            SCOPED_TRACE(std::string(outer.name) + " running, " + inner.name + " started");
            GraphTraverser traverser;
            std::vector<std::string> lines;
            eng::Subscription listen =
                eng::Logger::AddListener([&lines](eng::LogType, std::string_view text) { lines.emplace_back(text); });
            int asked = 0;
            int innerRuns = 0;
            // Starts as true so that the check below fails if the inner search does not run.
            bool innerFound = true;
            std::vector<int32_t> innerResult{5};
            const GraphTraverser::EdgeQuerier bounded = Bounded(graph, asked);
            const GraphTraverser::EdgeQuerier nesting = [&](int32_t id, Edges& list) {
                // The counter moves when vertex 1 is asked about, and its first value lets the
                // inner search start once. The check for exactly 1 below also proves that the
                // outer search did not ask about vertex 1 a second time.
                if (id == 1 && innerRuns++ == 0) {
                    // The inner search gets the plain bounded querier, so it cannot start a
                    // further search from its own questions.
                    innerFound = inner.run(traverser, bounded, 3, innerResult);
                }
                bounded(id, list);
            };
            std::vector<int32_t> result;
            EXPECT_TRUE(outer.run(traverser, nesting, 3, result));
            // The Traverse entry does not write a route, so there is nothing to compare for it.
            if (std::string(outer.name) != "Traverse") {
                EXPECT_EQ(result, (std::vector<int32_t>{0, 1, 2, 3}));  // the running search went on unharmed
            }
            EXPECT_EQ(innerRuns, 1);
            EXPECT_FALSE(innerFound);
            EXPECT_EQ(innerResult, (std::vector<int32_t>{5}));
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_NE(lines[0].find("another search runs"), std::string::npos) << lines[0];
            // Once the outer search is over, the traverser searches again.
            EXPECT_TRUE(inner.run(traverser, bounded, 3, innerResult));
        }
    }
}

TEST(GraphTraverserTest, CostsPastTheLargest64BitValueAreNoRoute) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Twice 2^62 is 2^63, one more than the largest int64_t, so two such edges are the smallest
    // equal pair whose sum no longer fits.
    constexpr int64_t kHalf = int64_t{1} << 62;
    struct Case {
        const char* name;
        std::vector<GraphEdge> edges;
        bool reached;  // vertex 2
    };
    // The largest value itself already means no route, so the highest usable cost is kMax - 1. The
    // sum kMax - 1 + 1 is therefore refused, and kMax - 2 + 1 is accepted. In the last row the
    // direct edge of kMax is of no use, but 2^62 + 2^62 - 2 is kMax - 1 and reaches vertex 2.
    const Case cases[] = {
        {"two halves of 2^63", {{0, 1, kHalf}, {1, 2, kHalf}}, false},
        {"the largest length after one", {{0, 1, 1}, {1, 2, kMax}}, false},
        {"a sum of exactly the largest value", {{0, 1, kMax - 1}, {1, 2, 1}}, false},
        {"a sum just below it", {{0, 1, kMax - 2}, {1, 2, 1}}, true},
        {"a long edge beside a short route", {{0, 2, kMax}, {0, 1, kHalf}, {1, 2, kHalf - 2}}, true},
    };
    for (const Case& c : cases) {
        ListGraph graph;
        for (const GraphEdge& e : c.edges) {
            graph.Add(e.StartID, e.EndID, e.Length);
        }
        for (const Search& search : kSearches) {
            SCOPED_TRACE(std::string(c.name) + ", " + search.name);
            GraphTraverser traverser;
            int asked = 0;
            std::vector<int32_t> result;
            EXPECT_EQ(search.run(traverser, Bounded(graph, asked), 2, result), c.reached);
        }
    }
    // The cost a flood reports stays exact up to the limit.
    ListGraph graph;
    graph.Add(0, 1, kMax - 2);
    graph.Add(1, 2, 1);
    std::vector<int64_t> costs;
    GraphTraverser().Traverse(graph.Querier(), 0, [&costs](int32_t, int64_t cost) {
        costs.push_back(cost);
        return GraphTraverseState::Continue;
    });
    // At this size a floating-point cost would lose the last units, so equality here demands
    // whole-number sums.
    EXPECT_EQ(costs, (std::vector<int64_t>{0, kMax - 2, kMax - 1}));
    // An estimate past the limit leaves the total at the largest value, and the route is found.
    std::vector<int32_t> result;
    // Every vertex gets the estimate kMax, so the totals all stand at the largest value while the
    // costs stay below it. The limit on costs applies to the route alone, not to the estimate.
    EXPECT_TRUE(GraphTraverser().FindPath(
        graph.Querier(), [](int32_t, int32_t) { return kMax; }, 0, 2, result, true, true));
    EXPECT_EQ(result, (std::vector<int32_t>{0, 1, 2}));
}

TEST(GraphTraverserTest, DefaultIsOneSharedInstance) {
    // Callers of Default share one traverser, so the rule against a second search from inside a
    // callback holds between all of them.
    EXPECT_EQ(&GraphTraverser::Default(), &GraphTraverser::Default());
}

}  // namespace
}  // namespace wendle
