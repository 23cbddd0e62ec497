// ApspTable: distances and next vertices after GeneratePath, ties, the dirty rules, invalid marks,
// the listed edges, refusals, and a check of every distance against a plain shortest-path search.
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "physics/path/ApspTable.h"

namespace wendle {
namespace {

// The largest int32_t, 2147483647, marks a missing edge as well as a missing route, so the longest
// route that can be told from none is 2147483646.
constexpr int32_t NoRoute = std::numeric_limits<int32_t>::max();

// The listener holds a pointer to this object, so a LogLines has to stay where it was built; a
// copied or moved one would still be written to at the old address.
struct LogLines {
    // Declared ahead of the subscription, so the vector exists before a line can arrive and is
    // destroyed after listening has stopped.
    std::vector<std::string> lines;
    eng::Subscription listen =
        eng::Logger::AddListener([this](eng::LogType, std::string_view text) { lines.emplace_back(text); });
};

// With twoSide set, SetEdge gives to -> from the same length as from -> to.
struct EdgeRow {
    int32_t from;
    int32_t to;
    int32_t length;
    bool twoSide;
};

// Init has to come first, because it clears the edges. GeneratePath at the end leaves the table
// not dirty, which the dirty tests take as their starting point.
void Build(ApspTable& table, int32_t n, const std::vector<EdgeRow>& edges) {
    table.Init(n);
    for (const EdgeRow& e : edges) {
        table.SetEdge(e.from, e.to, e.length, e.twoSide);
    }
    table.GeneratePath();
}

// The vertices from start to end by following GetNextVertex.
std::vector<int32_t> Route(const ApspTable& table, int32_t start, int32_t end) {
    std::vector<int32_t> route{start};
    // The size limit ends the walk when next vertices run in a circle: with 3 vertices it stops at
    // 4 entries, and the last one is then not `end`. An unreachable end gives {start, end}, since
    // GetNextVertex answers the end itself there, so callers have to look at the distance first.
    for (int32_t v = start; v != end && route.size() <= static_cast<size_t>(table.VertexCount());) {
        v = table.GetNextVertex(v, end);
        route.push_back(v);
    }
    return route;
}

TEST(ApspTableTest, GeneratedDistancesNextVerticesAndVertexCounts) {
    // vertexCount counts both ends: 1 for a vertex to itself, 3 for a route of two edges. Without
    // a route, next is the end itself and the count is 2, so neither of them tells that the end is
    // unreachable; the distance does.
    struct Case {
        const char* name;
        int32_t n;
        std::vector<EdgeRow> edges;
        int32_t start, end;
        int32_t distance, next, vertexCount;
    };
    // The last three rows work at the edge of int32_t. 2^30 + (2^30 - 2) is 2147483646, one below
    // NoRoute, and still a route. 2^30 + 2^30 is past the largest value and becomes NoRoute. Two
    // edges of 2147483646 would come to -4 if the sum wrapped in 32 bits, and a negative length
    // would beat every real route.
    const Case cases[] = {
        {"two steps", 3, {{0, 1, 4, true}, {1, 2, 6, false}}, 0, 2, 10, 1, 3},
        {"two steps, other lengths", 3, {{0, 1, 5, true}, {1, 2, 7, false}}, 0, 2, 12, 1, 3},
        {"one-way edge has no way back", 3, {{0, 1, 4, true}, {1, 2, 6, false}}, 2, 0, NoRoute, 0, 2},
        {"two-sided edge goes back", 3, {{0, 1, 4, true}, {1, 2, 6, false}}, 1, 0, 4, 0, 2},
        {"to itself", 3, {{0, 1, 4, true}}, 1, 1, 0, 1, 1},
        {"chain", 5, {{0, 1, 1, false}, {1, 2, 1, false}, {2, 3, 1, false}, {3, 4, 1, false}}, 0, 4, 4, 1, 5},
        {"detour beats the direct edge", 3, {{0, 2, 9, false}, {0, 1, 2, false}, {1, 2, 3, false}}, 0, 2, 5, 1, 3},
        {"through a higher vertex", 4, {{0, 3, 1, false}, {3, 1, 1, false}, {1, 2, 1, false}}, 0, 2, 3, 3, 4},
        {"sum just below no route", 3, {{0, 1, 1 << 30, false}, {1, 2, (1 << 30) - 2, false}}, 0, 2, NoRoute - 1, 1, 3},
        {"sum reaching no route is none", 3, {{0, 1, 1 << 30, false}, {1, 2, 1 << 30, false}}, 0, 2, NoRoute, 2, 2},
        {"huge edges do not wrap", 3, {{0, 1, NoRoute - 1, false}, {1, 2, NoRoute - 1, false}}, 0, 2, NoRoute, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApspTable table;
        Build(table, c.n, c.edges);
        EXPECT_FALSE(table.Dirty());
        EXPECT_EQ(table.GetDistance(c.start, c.end), c.distance);
        EXPECT_EQ(table.GetNextVertex(c.start, c.end), c.next);
        EXPECT_EQ(table.GetPathVertexCount(c.start, c.end), c.vertexCount);
    }
}

// Each case offers two routes from 0 to 3 of the same length, so only the tie rule decides. In the
// last one 0 -> 1 -> 2 costs 2, as much as the direct edge 0 -> 2, and the direct edge stays,
// which makes the route {0, 2, 3} and not {0, 1, 2, 3}.
TEST(ApspTableTest, OfEqualRoutesTheFirstInLoopOrderIsKept) {
    struct Case {
        const char* name;
        std::vector<EdgeRow> edges;
        std::vector<int32_t> route;
    };
    const Case cases[] = {
        {"direct edge before a route through 1", {{0, 3, 10, false}, {0, 1, 5, false}, {1, 3, 5, false}}, {0, 3}},
        {"through 1 before through 2",
         {{0, 2, 3, false}, {2, 3, 7, false}, {0, 1, 4, false}, {1, 3, 6, false}},
         {0, 1, 3}},
        {"through 1 before through 2, listed the other way",
         {{0, 1, 4, false}, {1, 3, 6, false}, {0, 2, 3, false}, {2, 3, 7, false}},
         {0, 1, 3}},
        {"the direct edge to 2 before the equal route to it through 1",
         {{0, 1, 1, false}, {1, 2, 1, false}, {2, 3, 1, false}, {0, 2, 2, false}},
         {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApspTable table;
        Build(table, 4, c.edges);
        EXPECT_EQ(Route(table, 0, 3), c.route);
        // The count has to describe the route that was kept: equal lengths can have different
        // counts, such as 2 vertices for the direct edge of 10 and 3 for 5 + 5.
        EXPECT_EQ(table.GetPathVertexCount(0, 3), static_cast<int32_t>(c.route.size()));
    }
}

// With 3 vertices the valid ids are 0 to 2, so 3 and -1 are the nearest ids outside on either
// side. The marker for a vertex count is 0, which an unreachable pair inside the range does not
// give: that one gives 2.
TEST(ApspTableTest, OutOfRangeQueriesGiveTheirMarkers) {
    ApspTable table;
    Build(table, 3, {{0, 1, 4, true}});
    EXPECT_EQ(table.GetNextVertex(0, 3), -1);
    EXPECT_EQ(table.GetNextVertex(-1, 0), -1);
    EXPECT_EQ(table.GetDistance(3, 0), NoRoute);
    EXPECT_EQ(table.GetDistance(0, -1), NoRoute);
    EXPECT_EQ(table.GetEdgeDistance(0, 3), NoRoute);
    EXPECT_EQ(table.GetEdgeDistance(0, 1), 4);
    // A missing edge between valid vertices reads the same as an id out of range, so the value
    // alone cannot tell the two apart.
    EXPECT_EQ(table.GetEdgeDistance(0, 2), NoRoute);
    EXPECT_EQ(table.GetPathVertexCount(-1, 2), 0);
    EXPECT_EQ(table.GetPathVertexCount(0, 3), 0);
}

TEST(ApspTableTest, DirtyFollowsTheChangesThatAffectRoutes) {
    struct Case {
        const char* name;
        // A change of several calls runs GeneratePath before its last one. That clears what the
        // setup calls did to the flag, so the result belongs to the last call alone.
        std::function<void(ApspTable&)> change;
        bool dirty;
    };
    // Each starts from a generated table of 3 vertices with 0 <-> 1 of 4 and no edge 1 -> 2.
    const Case cases[] = {
        {"same length", [](ApspTable& t) { t.SetEdge(0, 1, 4, true); }, false},
        {"new length", [](ApspTable& t) { t.SetEdge(0, 1, 5, false); }, true},
        {"new edge", [](ApspTable& t) { t.SetEdge(1, 2, 3, false); }, true},
        {"new length on a marked edge",
         [](ApspTable& t) {
             t.AddInvalidEdge(0, 1, false);
             t.GeneratePath();
             // The marked edge is left out of the routes, so its length can change without making
             // them out of date.
             t.SetEdge(0, 1, 9, false);
         },
         false},
        {"the other side of a marked edge",
         [](ApspTable& t) {
             t.AddInvalidEdge(0, 1, false);
             t.GeneratePath();
             // The two-sided call also takes 1 -> 0 from 4 to 9. The mark covers 0 -> 1 alone, so
             // a route in use changes and the table becomes dirty.
             t.SetEdge(0, 1, 9, true);
         },
         true},
        {"first mark on an edge", [](ApspTable& t) { t.AddInvalidEdge(0, 1, false); }, true},
        {"first mark on an absent edge", [](ApspTable& t) { t.AddInvalidEdge(1, 2, true); }, false},
        {"second mark",
         [](ApspTable& t) {
             t.AddInvalidEdge(0, 1, false);
             t.GeneratePath();
             // Marks are counted. Going from one to two leaves the edge out as before, so no route
             // changes.
             t.AddInvalidEdge(0, 1, false);
         },
         false},
        {"one of two marks removed",
         [](ApspTable& t) {
             t.AddInvalidEdge(0, 1, false);
             t.AddInvalidEdge(0, 1, false);
             t.GeneratePath();
             // Two marks less one leaves one, and the edge is still out of the routes.
             t.RemoveInvalidEdge(0, 1, false);
         },
         false},
        {"last mark removed",
         [](ApspTable& t) {
             t.AddInvalidEdge(0, 1, false);
             t.GeneratePath();
             // The count falls to 0 and the edge of 4 comes back into use, so the routes are out
             // of date.
             t.RemoveInvalidEdge(0, 1, false);
         },
         true},
        {"last mark removed from an absent edge",
         [](ApspTable& t) {
             t.AddInvalidEdge(1, 2, false);
             t.GeneratePath();
             // Without an edge 1 -> 2 there is nothing for the last mark to give back, so the
             // routes stay valid.
             t.RemoveInvalidEdge(1, 2, false);
         },
         false},
        {"a vertex marked", [](ApspTable& t) { t.AddInvalidVertex(2); }, true},
        {"Init", [](ApspTable& t) { t.Init(3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApspTable table;
        Build(table, 3, {{0, 1, 4, true}});
        // If the table were dirty before the change, the cases that expect true would pass without
        // testing anything.
        ASSERT_FALSE(table.Dirty());
        c.change(table);
        EXPECT_EQ(table.Dirty(), c.dirty);
    }
}

TEST(ApspTableTest, SetEdgeOnAMarkedEdgeStoresTheLength) {
    ApspTable table;
    Build(table, 3, {{0, 1, 4, true}});
    table.AddInvalidEdge(0, 1, false);
    table.GeneratePath();
    table.SetEdge(0, 1, 9, false);
    // GetEdgeDistance reads the stored length whether or not the edge is marked; marks act on the
    // generated routes.
    EXPECT_EQ(table.GetEdgeDistance(0, 1), 9);
    EXPECT_FALSE(table.Dirty());
}

TEST(ApspTableTest, MarkedEdgesAndVerticesAreLeftOutOfRoutes) {
    // 0 -> 1 -> 2 of 1 each, and 0 -> 2 of 5.
    const std::vector<EdgeRow> edges = {{0, 1, 1, false}, {1, 2, 1, false}, {0, 2, 5, false}};
    struct Case {
        const char* name;
        std::function<void(ApspTable&)> marks;
        // Distances 0 -> 2, 0 -> 1 and 1 -> 1. Unmarked, 0 -> 2 is 1 + 1 = 2 through vertex 1;
        // with vertex 1 or the edge 1 -> 2 out, the direct edge of 5 is left. A marked vertex
        // cannot be reached from 0 but keeps distance 0 to itself.
        int32_t toTwo, toOne, oneToOne;
        std::vector<int32_t> route;
    };
    const Case cases[] = {
        {"no marks", [](ApspTable&) {}, 2, 1, 0, {0, 1, 2}},
        {"edge 1 -> 2 marked", [](ApspTable& t) { t.AddInvalidEdge(1, 2, false); }, 5, 1, 0, {0, 2}},
        {"edge marked and unmarked",
         [](ApspTable& t) {
             t.AddInvalidEdge(1, 2, true);
             t.RemoveInvalidEdge(1, 2, true);
         },
         2,
         1,
         0,
         {0, 1, 2}},
        {"vertex 1 marked", [](ApspTable& t) { t.AddInvalidVertex(1); }, 5, NoRoute, 0, {0, 2}},
        {"vertex 1 marked twice, unmarked once",
         [](ApspTable& t) {
             t.AddInvalidVertex(1);
             t.AddInvalidVertex(1);
             // Vertex marks are counted as edge marks are: after two marks and one removal, vertex
             // 1 is still out.
             t.RemoveInvalidVertex(1);
         },
         5,
         NoRoute,
         0,
         {0, 2}},
        {"vertex 1 marked and unmarked",
         [](ApspTable& t) {
             t.AddInvalidVertex(1);
             t.RemoveInvalidVertex(1);
         },
         2,
         1,
         0,
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApspTable table;
        Build(table, 3, edges);
        c.marks(table);
        // Build has already generated routes without the marks, so this run also has to take old
        // results back, such as 0 -> 1 going from 1 to NoRoute.
        table.GeneratePath();
        EXPECT_EQ(table.GetDistance(0, 2), c.toTwo);
        EXPECT_EQ(table.GetDistance(0, 1), c.toOne);
        EXPECT_EQ(table.GetDistance(1, 1), c.oneToOne);
        EXPECT_EQ(Route(table, 0, 2), c.route);
        // The marks change routes only: the edges are still listed.
        std::vector<GraphEdge> listed;
        table.QueryEdges(0, listed);
        // The three are the loop 0 -> 0 and the edges to 1 and 2.
        EXPECT_EQ(listed.size(), 3U);
    }
}

// GeneratePath is not called here: the listing comes from the edges as set, not from generated
// routes.
TEST(ApspTableTest, QueryEdgesListsTheExistingEdgesWithTheLoop) {
    ApspTable table;
    table.Init(3);
    table.SetEdge(0, 2, 7, false);
    table.SetEdge(1, 0, 3, false);
    struct Case {
        int32_t id;
        std::vector<GraphEdge> edges;
    };
    // Edges are expected by rising end id, with the vertex's own loop of length 0 in its place
    // among them: vertex 1 lists 0 before its loop. Ids outside the table add nothing.
    const Case cases[] = {
        {0, {{0, 0, 0}, {0, 2, 7}}}, {1, {{1, 0, 3}, {1, 1, 0}}}, {2, {{2, 2, 0}}}, {3, {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<GraphEdge> listed{{9, 9, 9}};  // appended to, not replaced
        table.QueryEdges(c.id, listed);
        std::vector<GraphEdge> expected{{9, 9, 9}};
        expected.insert(expected.end(), c.edges.begin(), c.edges.end());
        EXPECT_EQ(listed, expected);
    }
    // QueryVertexs appends too, so the 7 stays in front.
    std::vector<int32_t> vertices{7};
    table.QueryVertexs(vertices);
    EXPECT_EQ(vertices, (std::vector<int32_t>{7, 0, 1, 2}));
}

TEST(ApspTableTest, InitGrowsToTwiceTheCountOnlyWhenTooSmallAndClearsTheEdges) {
    ApspTable table;
    EXPECT_EQ(table.VertexCount(), 0);
    EXPECT_FALSE(table.Dirty());
    struct Step {
        int32_t count;
        int32_t capacity;
    };
    // The capacity changes when the count exceeds it: 3 gives 6, then 5 and 6 fit, 7 gives 14, and
    // going down to 2 keeps 14.
    const Step steps[] = {{3, 6}, {5, 6}, {6, 6}, {7, 14}, {2, 14}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        // Leaves an edge behind for the next Init to clear. The first pass has no vertices yet,
        // and SetEdge would be refused there.
        if (table.VertexCount() >= 2) {
            table.SetEdge(0, 1, 4, true);
        }
        table.Init(s.count);
        EXPECT_EQ(table.VertexCount(), s.count);
        EXPECT_EQ(table.Capacity(), s.capacity);
        EXPECT_TRUE(table.Dirty());
        EXPECT_EQ(table.GetEdgeDistance(0, 1), NoRoute);
        EXPECT_EQ(table.GetEdgeDistance(1, 1), 0);
        table.GeneratePath();
        EXPECT_EQ(table.GetDistance(0, 1), NoRoute);
        // With no edge from 0 to 1, the next vertex is still the end itself, not -1.
        EXPECT_EQ(table.GetNextVertex(0, 1), 1);
    }
}

TEST(ApspTableTest, BadInputIsRefusedWithALogLine) {
    struct Case {
        const char* name;
        std::function<void(ApspTable&)> call;
    };
    const Case cases[] = {
        {"negative length", [](ApspTable& t) { t.SetEdge(0, 1, -1, true); }},
        {"edge out of range", [](ApspTable& t) { t.SetEdge(0, 3, 1, false); }},
        {"mark out of range", [](ApspTable& t) { t.AddInvalidEdge(-1, 0, false); }},
        {"unmark out of range", [](ApspTable& t) { t.RemoveInvalidEdge(0, 5, false); }},
        {"vertex out of range", [](ApspTable& t) { t.AddInvalidVertex(3); }},
        {"removing a mark never made", [](ApspTable& t) { t.RemoveInvalidEdge(0, 1, false); }},
        {"negative count", [](ApspTable& t) { t.Init(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApspTable table;
        Build(table, 3, {{0, 1, 4, true}});
        // Listening starts after Build, so the count covers the refused call alone.
        LogLines log;
        c.call(table);
        // One refused call gives one line, also for the two-sided SetEdge, which names two edges.
        EXPECT_EQ(log.lines.size(), 1U);
        EXPECT_FALSE(table.Dirty());
        EXPECT_EQ(table.VertexCount(), 3);
        EXPECT_EQ(table.GetEdgeDistance(0, 1), 4);
        EXPECT_EQ(table.GetEdgeDistance(1, 0), 4);
        // A refused removal leaves no debt: one mark still takes the edge out.
        table.AddInvalidEdge(0, 1, false);
        table.GeneratePath();
        // Had the refused removal taken the count to -1, this mark would bring it to 0 and the
        // distance would still be 4.
        EXPECT_EQ(table.GetDistance(0, 1), NoRoute);
    }
}

// Dijkstra from `start` over the table's edges: the plain reference for the generated distances.
std::vector<int64_t> Reference(const ApspTable& table, int32_t start) {
    const int32_t n = table.VertexCount();
    // 64-bit distances let a sum of int32_t lengths pass NoRoute without overflow. Starting at
    // NoRoute also means that a sum at or above it is not stored, in line with the table's own
    // limit.
    std::vector<int64_t> dist(static_cast<size_t>(n), NoRoute);
    using Item = std::pair<int64_t, int32_t>;
    // std::greater turns the queue into one that gives the smallest distance first.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    dist[static_cast<size_t>(start)] = 0;
    queue.emplace(0, start);
    while (!queue.empty()) {
        const auto [d, v] = queue.top();
        queue.pop();
        // An improved vertex is pushed again while its older entry stays in the queue. That entry
        // comes out later with a larger distance and is skipped here.
        if (d > dist[static_cast<size_t>(v)]) {
            continue;
        }
        // QueryEdges appends, so each vertex needs a fresh list.
        std::vector<GraphEdge> edges;
        table.QueryEdges(v, edges);
        for (const GraphEdge& e : edges) {
            const int64_t nd = d + e.Length;
            // The comparison is strict, so the listed loop of length 0 changes nothing and the
            // search ends even with edges of length 0.
            if (nd < dist[static_cast<size_t>(e.EndID)]) {
                dist[static_cast<size_t>(e.EndID)] = nd;
                queue.emplace(nd, e.EndID);
            }
        }
    }
    return dist;
}

TEST(ApspTableTest, EveryDistanceAndRouteMatchesAPlainSearch) {
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t bound) {
        // The unsigned product wraps modulo 2^32 by definition. The low bits of such a generator
        // repeat after short periods, so the result is taken from bit 8 upwards.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Gives 2 to 13 vertices.
        const int32_t n = 2 + static_cast<int32_t>(next(12));
        ApspTable table;
        table.Init(n);
        for (int32_t e = 0; e < 3 * n; ++e) {
            // Lengths include 0, so equal routes are common; the loops keep their 0.
            const auto from = static_cast<int32_t>(next(n));
            const auto to = static_cast<int32_t>(next(n));
            const auto length = static_cast<int32_t>(next(6));
            const bool twoSide = next(2) == 0;
            if (from != to) {
                table.SetEdge(from, to, length, twoSide);
            }
        }
        table.GeneratePath();
        for (int32_t s = 0; s < n; ++s) {
            const std::vector<int64_t> reference = Reference(table, s);
            for (int32_t t = 0; t < n; ++t) {
                ASSERT_EQ(table.GetDistance(s, t), reference[static_cast<size_t>(t)]) << s << " -> " << t;
                // For an unreachable t the walk would step straight to t over an edge that does
                // not exist.
                if (reference[static_cast<size_t>(t)] == NoRoute) {
                    continue;
                }
                const std::vector<int32_t> route = Route(table, s, t);
                // Edges of length 0 can form cycles that cost nothing, so right distances alone do
                // not prove that the next vertices lead anywhere. A walk that circles is cut off
                // by Route and ends short of t.
                ASSERT_EQ(route.back(), t);
                int64_t length = 0;
                for (size_t k = 1; k < route.size(); ++k) {
                    const int32_t edge = table.GetEdgeDistance(route[k - 1], route[k]);
                    // A missing edge would otherwise add 2147483647 to the sum and hide which step
                    // was wrong.
                    ASSERT_NE(edge, NoRoute) << "no edge " << route[k - 1] << " -> " << route[k];
                    length += edge;
                }
                EXPECT_EQ(length, reference[static_cast<size_t>(t)]);
                EXPECT_EQ(table.GetPathVertexCount(s, t), static_cast<int32_t>(route.size()));
            }
        }
    }
}

}  // namespace
}  // namespace wendle
