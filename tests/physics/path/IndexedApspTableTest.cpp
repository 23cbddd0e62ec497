// IndexedApspTable: byte lengths where an absent edge counts 255, its listed edges, its dirty
// rules for absent edges and its vertex-count limit.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "physics/path/IndexedApspTable.h"

namespace wendle {
namespace {

// Expected as the distance when no route exists and when a vertex is out of range, as with vertex
// 3 in a table of three.
constexpr int32_t NoRoute = std::numeric_limits<int32_t>::max();

TEST(IndexedApspTableTest, AnAbsentEdgeCountsAsALengthOf255) {
    struct Case {
        const char* name;
        int32_t start, end;
        int32_t distance, next;
    };
    IndexedApspTable table;
    table.Init(3);
    table.SetEdge(0, 1, 4, false);
    table.SetEdge(1, 2, 100, false);
    table.GeneratePath();
    // Each absent edge competes as a direct step: 2 to 1 costs 255, against 255 + 4 = 259 through
    // 0. The edges were set with false, for one direction, so 1 to 0 is still absent.
    const Case cases[] = {
        {"edge", 0, 1, 4, 1},
        {"absent edge beats a route of 104", 0, 2, 104, 1},
        {"absent edge back", 1, 0, 255, 0},
        {"absent edge from 2", 2, 1, 255, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.GetDistance(c.start, c.end), c.distance);
        EXPECT_EQ(table.GetNextVertex(c.start, c.end), c.next);
    }

    IndexedApspTable single;
    single.Init(3);
    single.SetEdge(0, 1, 4, false);
    single.GeneratePath();
    // The detour through 1 would cost 4 + 255 = 259, so the direct absent edge wins and the path
    // has just its two end vertices.
    EXPECT_EQ(single.GetDistance(0, 2), 255);
    EXPECT_EQ(single.GetNextVertex(0, 2), 2);
    EXPECT_EQ(single.GetPathVertexCount(0, 2), 2);
    EXPECT_EQ(single.GetEdgeDistance(0, 2), 255);
    EXPECT_EQ(single.GetEdgeDistance(0, 3), NoRoute);
    std::vector<GraphEdge> listed;
    single.QueryEdges(0, listed);
    // The listing holds the vertex itself at length 0 and the absent edge at 255, not just the
    // edge that was set.
    EXPECT_EQ(listed, (std::vector<GraphEdge>{{0, 0, 0}, {0, 1, 4}, {0, 2, 255}}));
}

TEST(IndexedApspTableTest, RoutesTakeTheCheaperOfAbsentEdgesAndDetours) {
    IndexedApspTable table;
    table.Init(4);
    table.SetEdge(0, 1, 200, true);
    table.SetEdge(1, 2, 200, true);
    table.SetEdge(0, 3, 10, true);
    table.SetEdge(3, 2, 10, true);
    table.GeneratePath();
    // 10 + 10 through 3 beats both the absent edge at 255 and 200 + 200 through 1.
    EXPECT_EQ(table.GetDistance(0, 2), 20);
    EXPECT_EQ(table.GetNextVertex(0, 2), 3);
    EXPECT_EQ(table.GetPathVertexCount(0, 2), 3);
    EXPECT_EQ(table.GetDistance(1, 3), 210);  // 1 -> 0 -> 3, below the absent 1 -> 3
    // Going through 2 also costs 200 + 10 = 210, so this pins the tie to vertex 0.
    EXPECT_EQ(table.GetNextVertex(1, 3), 0);
}

TEST(IndexedApspTableTest, MarksCutAbsentEdgesTooAndEveryFirstMarkMakesItDirty) {
    IndexedApspTable table;
    table.Init(3);
    table.SetEdge(0, 1, 4, false);
    table.GeneratePath();
    table.AddInvalidEdge(0, 2, false);  // absent, yet an edge of 255 here
    EXPECT_TRUE(table.Dirty());
    table.GeneratePath();
    EXPECT_EQ(table.GetDistance(0, 2), 259);  // 0 -> 1 -> 2 over the absent 1 -> 2
    table.AddInvalidVertex(2);
    table.GeneratePath();
    EXPECT_EQ(table.GetDistance(0, 2), NoRoute);
    // The next vertex is still 2 although there is no route, so the distance is what tells whether
    // one exists.
    EXPECT_EQ(table.GetNextVertex(0, 2), 2);
    table.RemoveInvalidVertex(2);
    table.RemoveInvalidEdge(0, 2, false);
    EXPECT_TRUE(table.Dirty());
    table.GeneratePath();
    // Both marks had to go before the plain 255 came back.
    EXPECT_EQ(table.GetDistance(0, 2), 255);
    table.SetEdge(0, 1, 4, true);  // 0 -> 1 unchanged; 1 -> 0 was absent (255)
    EXPECT_TRUE(table.Dirty());
}

TEST(IndexedApspTableTest, VertexCountIsLimitedTo16Bits) {
    IndexedApspTable table;
    table.Init(3);
    std::vector<std::string> lines;
    {
        // The inner scope limits listening to the one Init call below; lines lives outside it so
        // that it can be read afterwards.
        eng::Subscription listen =
            eng::Logger::AddListener([&lines](eng::LogType, std::string_view text) { lines.emplace_back(text); });
        table.Init(65536);
    }
    EXPECT_EQ(lines.size(), 1U);
    // The refused Init leaves the earlier table of three vertices in place.
    EXPECT_EQ(table.VertexCount(), 3);
    EXPECT_EQ(IndexedApspTable::MaxVertexCount, 65535);
}

}  // namespace
}  // namespace wendle
