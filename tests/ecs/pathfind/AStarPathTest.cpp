// The grid searches: cell paths, the first discovery rule, walls crossed, and requests cut at the grid border.
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "ecs/pathfind/AStarPath2D.h"
#include "ecs/pathfind/AStarPath2DNative.h"
#include "ecs/pathfind/AStartPathProxy.h"
#include "ecs/pathfind/MapGrid.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using V = eng::Vector2;

// Tells walls from other buildings by tag alone: 100 and up is a wall, anything below is model 5.
// Tests choose the tags of their obstacles accordingly. `IsFight` is true throughout, so the costs
// of a fight map apply.
class WallMap final : public IMapObstacleCost {
public:
    [[nodiscard]] bool IsFight() const override { return true; }
    [[nodiscard]] int32_t ObstacleModel(int64_t tag) const override {
        return tag >= 100 ? static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL) : 5;
    }
};

// The result takes the address of the grid's cells from `GetPtr()`, so `g` has to outlive it.
GridNative Snapshot(MapGrid& g) { return {g.GetPtr(), g.Total(), g.GridSize(), g.MapSize(), g.Anchor(), g.GridRect()}; }

// Cells are numbered row by row: (1, 2) on a map 4 wide is index 9.
V Centre(const MapGrid& g, int32_t x, int32_t y) { return g.IndexToIso(x + y * g.MapSize().x, true); }

class AStarPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        native.Initialize();
        proxy.Initialize();
    }
    // Tests install a `WallMap` of their own that ends with the test body; clearing the pointer
    // keeps the next test from using it.
    void TearDown() override { IMapObstacleCost::Install(nullptr); }

    // Runs both searches and checks that they agree on the cells.
    PathFindOut Both(MapGrid& g, V a, V b, std::vector<V>& out, PathFindOut* shared = nullptr) {
        const PathFindOut r = native.FindPath(Snapshot(g), a, b, out, false);
        std::vector<V> other;
        const PathFindOut s = second.FindPath(g, a, b, other, false);
        EXPECT_EQ(other, out);
        // The first walls are not compared, since the two searches may report different ones;
        // `shared` hands out the second result for tests that look at it.
        EXPECT_EQ(s.result, r.result);
        if (shared) {
            *shared = s;
        }
        return r;
    }

    eng::test::EngineHarness h;
    AStarPath2DNative native;
    AStarPath2D second;
    AStartPathProxy proxy;
};

TEST_F(AStarPathTest, OneCellIsStartIsEndAndFillsTheExactStartOnlyWhenAsked) {
    MapGrid g(3, 3, 1.0f, {0, 0});
    std::vector<V> out;
    // Both points fall in cell (0, 0), so there is nothing to search. The last argument decides
    // whether the list stays empty or gets the exact start point, not the centre of the cell.
    EXPECT_EQ(native.FindPath(Snapshot(g), {0.2f, 0.3f}, {0.8f, 0.9f}, out, false).result, FindResult::StartIsEnd);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(native.FindPath(Snapshot(g), {0.2f, 0.3f}, {0.8f, 0.9f}, out, true).result, FindResult::StartIsEnd);
    EXPECT_EQ(out, std::vector<V>({V{0.2f, 0.3f}}));
}

TEST_F(AStarPathTest, FreeGridTakesTheDiagonalAndACorridorListsEveryCellEndFirst) {
    MapGrid g(3, 3, 1.0f, {0, 0});
    std::vector<V> out;
    EXPECT_EQ(Both(g, {0.5f, 0.5f}, {2.5f, 2.5f}, out).result, FindResult::Find);
    EXPECT_EQ(out, std::vector<V>({Centre(g, 2, 2), Centre(g, 1, 1), Centre(g, 0, 0)}));
    MapGrid corridor(5, 1, 0.5f, {-1, 0});
    out.clear();
    EXPECT_EQ(Both(corridor, Centre(corridor, 0, 0), Centre(corridor, 4, 0), out).result, FindResult::Find);
    ASSERT_EQ(out.size(), 5u);
    // Straight runs are not shortened to their ends: all five cells are listed, and entry `i` is
    // cell `4 - i`.
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(out[static_cast<size_t>(i)], Centre(corridor, 4 - i, 0));
    }
}

TEST_F(AStarPathTest, TheDiagonalStepCostDecidesBetweenEquallyShortCells) {
    // Fight maps whose walls ('#', cost 5) and other buildings ('X', cost 10000) make the path
    // turn on the length of a diagonal step: with 1.44 the search takes these cells, with 1.40 or
    // 1.41 others (and these again with 1.43 or 1.45, so no tie decides them).
    struct Case {
        const char* what;
        std::vector<const char*> rows;
        V start, end;         // cells
        std::vector<V> path;  // cells, end first
    };
    // The first path has one straight and eight diagonal steps, 1 + 8 * 1.44 = 12.52 cells, and
    // crosses no wall. The second has six straight and three diagonal ones, 10.32 cells, and goes
    // through the walls at (2, 2) and (1, 6).
    const Case cases[] = {
        {"a long map with walls on both sides of the way",
         {"..#.", "....", "....", ".#..", "..#.", ".#.#", "....", ".##.", "....", "....", "..#.", "...."},
         {3, 10},
         {1, 1},
         {{1, 1}, {1, 2}, {2, 3}, {1, 4}, {2, 5}, {1, 6}, {0, 7}, {1, 8}, {2, 9}, {3, 10}}},
        {"a narrow map: the way goes right of the blocks at the top, through two walls",
         {"X.X", ".X.", ".X#", "##.", "..#", "...", "###", "#.X", "#..", "..."},
         {0, 9},
         {1, 0},
         {{1, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {0, 9}}},
    };
    WallMap map;
    IMapObstacleCost::Install(&map);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t w = static_cast<int32_t>(std::string_view(c.rows[0]).size());
        const int32_t hgt = static_cast<int32_t>(c.rows.size());
        MapGrid g(w, hgt, 1.0f, {0, 0});
        for (int32_t y = 0; y < hgt; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const char cell = c.rows[static_cast<size_t>(y)][x];
                if (cell == '#') {
                    // The tag carries the kind. Walls start at 100; the other tags run from 1 and
                    // have to stay below 100, which holds as the larger map has 48 cells.
                    g.ObstacleWithIndex(x + y * w, true, 100 + x + y * w);  // a wall
                } else if (cell == 'X') {
                    g.ObstacleWithIndex(x + y * w, true, 1 + x + y * w);  // any other building
                }
            }
        }
        const auto cell = [&](V v) { return Centre(g, static_cast<int32_t>(v.x), static_cast<int32_t>(v.y)); };
        std::vector<V> out;
        EXPECT_EQ(Both(g, cell(c.start), cell(c.end), out).result, FindResult::Find);
        std::vector<V> want;
        for (V v : c.path) {
            want.push_back(cell(v));
        }
        EXPECT_EQ(out, want);
    }
}

TEST_F(AStarPathTest, TheNativeSearchReportsTheWallNearestTheStartTheSharedOneNearestTheEnd) {
    WallMap map;
    IMapObstacleCost::Install(&map);
    MapGrid g(6, 1, 1.0f, {0, 0});
    g.ObstacleWithIndex(0, true, 100);  // on the start: never reported
    g.ObstacleWithIndex(2, true, 102);
    g.ObstacleWithIndex(3, true, 103);
    g.ObstacleWithIndex(5, true, 105);  // on the end: never reported
    std::vector<V> out;
    PathFindOut shared;
    // One row leaves no way around, so the path runs through the walls. Between start and end the
    // native search meets 102 as the nearer to the start, the other 103 as the nearer to the end.
    const PathFindOut r = Both(g, Centre(g, 0, 0), Centre(g, 5, 0), out, &shared);
    EXPECT_EQ(r.result, FindResult::Find);
    EXPECT_EQ(r.firstWall, 102);
    EXPECT_EQ(shared.firstWall, 103);
    EXPECT_EQ(out.size(), 6u);
}

TEST_F(AStarPathTest, AnEnclosedGoalIsReachedThroughTheObstaclesAtTheirCost) {
    MapGrid g(5, 5, 1.0f, {0, 0});
    // Obstacles fill the eight cells around (2, 2). Their tag 7 is not a wall's, and this test
    // installs no cost map, so the first wall stays 0, which stands for none.
    for (int32_t y = 1; y <= 3; ++y) {
        for (int32_t x = 1; x <= 3; ++x) {
            if (x != 2 || y != 2) {
                g.ObstacleWithIndex(x + y * 5, true, 7);
            }
        }
    }
    std::vector<V> out;
    const PathFindOut r = Both(g, Centre(g, 0, 0), Centre(g, 2, 2), out);
    EXPECT_EQ(r.result, FindResult::Find);
    EXPECT_EQ(r.firstWall, 0);
    EXPECT_EQ(out.front(), Centre(g, 2, 2));
    EXPECT_EQ(out.back(), Centre(g, 0, 0));
}

TEST_F(AStarPathTest, TheProxyCutsRequestsAtTheGridBorder) {
    MapGrid g(4, 4, 1.0f, {0, 0});
    proxy.grid = Snapshot(g);
    proxy.gridAvailable = true;
    std::vector<V> out;

    // Start outside, end inside: [end cell ... entry cell, start point].
    PathFindOut r = proxy.FindPath2D({-2, 0.5f}, {2.5f, 0.5f}, out);
    EXPECT_EQ(r.result, FindResult::Find);
    // Outside the grid the exact point is kept, inside it cell centres are used: the line enters
    // at x = 0, in cell (0, 0).
    EXPECT_EQ(out, std::vector<V>({Centre(g, 2, 0), Centre(g, 1, 0), Centre(g, 0, 0), V{-2, 0.5f}}));

    // Start inside, end outside: [end point, exit cell ... start cell].
    r = proxy.FindPath2D({0.5f, 0.5f}, {0.5f, 7}, out);
    EXPECT_EQ(r.result, FindResult::Find);
    EXPECT_EQ(out, std::vector<V>({V{0.5f, 7}, Centre(g, 0, 3), Centre(g, 0, 2), Centre(g, 0, 1), Centre(g, 0, 0)}));

    // Both outside, crossing: [end point, exit ... entry cells, start point].
    r = proxy.FindPath2D({-1, 1.5f}, {6, 1.5f}, out);
    EXPECT_EQ(r.result, FindResult::Find);
    EXPECT_EQ(out, std::vector<V>(
                       {V{6, 1.5f}, Centre(g, 3, 1), Centre(g, 2, 1), Centre(g, 1, 1), Centre(g, 0, 1), V{-1, 1.5f}}));

    // Both outside, missing: [end, start].
    r = proxy.FindPath2D({-1, -1}, {-1, 6}, out);
    // The line runs along x = -1 and does not meet the grid, so it is answered as a straight way
    // with `Find`, not `NoPath`.
    EXPECT_EQ(r.result, FindResult::Find);
    EXPECT_EQ(out, std::vector<V>({V{-1, 6}, V{-1, -1}}));

    // Exactly through two corners: each corner counts once, so the line crosses the grid.
    r = proxy.FindPath2D({-1, -1}, {5, 5}, out);
    EXPECT_EQ(r.result, FindResult::Find);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out.front(), V(5, 5));
    EXPECT_EQ(out[1], Centre(g, 3, 3));
    EXPECT_EQ(out.back(), V(-1, -1));

    // Off the grid on one side within a single cell of the border: the cut points share a cell.
    r = proxy.FindPath2D({-1, 0.5f}, {0.05f, 0.5f}, out);
    EXPECT_EQ(r.result, FindResult::Find);
    // Entry point and end both lie in cell (0, 0), so no cell centre is put between them, and the
    // result is `Find`, not `StartIsEnd`.
    EXPECT_EQ(out, std::vector<V>({V{0.05f, 0.5f}, V{-1, 0.5f}}));
}

TEST_F(AStarPathTest, WithoutAGridTheProxyAnswersNoPathAndTheStraightSearchUsesItsThreshold) {
    // Filled beforehand to show that a search without a path empties the list it is given.
    std::vector<V> out{V{9, 9}};
    AStartPathProxy bare;
    EXPECT_EQ(bare.FindPath2D({0, 0}, {1, 1}, out).result, FindResult::NoPath);
    EXPECT_TRUE(out.empty());
    // The threshold of 0.2 applies to each axis on its own: 0.19 by 0.19 is about 0.27 long and
    // still counts as the same place, while 0.2 on one axis does not. Both points are listed even
    // then.
    EXPECT_EQ(AStartPathProxy::FindPathWithNoGrid({0, 0}, {0.19f, -0.19f}, out).result, FindResult::StartIsEnd);
    EXPECT_EQ(out, std::vector<V>({V{0.19f, -0.19f}, V{0, 0}}));
    EXPECT_EQ(AStartPathProxy::FindPathWithNoGrid({0, 0}, {0.2f, 0}, out).result, FindResult::Find);
    PathFindOut r;
    const std::vector<V>& shared = AStarPathUtil::FindPath2D({0, 0}, {3, 0}, r);
    EXPECT_EQ(r.result, FindResult::Find);
    EXPECT_EQ(shared, std::vector<V>({V{3, 0}, V{0, 0}}));
    // Equal points give no direction to move in; the point comes back unchanged.
    EXPECT_EQ(AStarPathUtil::OffsetLittle({1, 1}, {1, 1}), V(1, 1));
    const V moved = AStartPathProxy::OffsetLittle({0, 0}, {3, 4});
    // A tenth of a unit towards the target: (3, 4) is 5 long, so 0.1 * 3 / 5 is 0.06 and 0.1 * 4 /
    // 5 is 0.08.
    EXPECT_FLOAT_EQ(moved.x, 0.06f);
    EXPECT_FLOAT_EQ(moved.y, 0.08f);
}

TEST_F(AStarPathTest, TheSharedListFrontCutsLikeTheProxy) {
    MapGrid g(4, 4, 1.0f, {0, 0});
    PathFindOut r;
    // Copied into a list of its own, so the proxy's search below cannot change it.
    const std::vector<V> list = AStarPathUtil::FindPath2D(g, {-1, 1.5f}, {6, 1.5f}, false, r);
    proxy.grid = Snapshot(g);
    proxy.gridAvailable = true;
    std::vector<V> out;
    const PathFindOut p = proxy.FindPath2D({-1, 1.5f}, {6, 1.5f}, out);
    EXPECT_EQ(r.result, p.result);
    EXPECT_EQ(list, out);
}

}  // namespace
}  // namespace wendle::test
