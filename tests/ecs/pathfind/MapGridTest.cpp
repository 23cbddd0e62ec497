// The path grid: index and coordinate conversions, obstacle marks and their costs, and iso snaps.
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "ecs/pathfind/GridNative.h"
#include "ecs/pathfind/IsoWorld.h"
#include "ecs/pathfind/MapGrid.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Supplies the two inputs the grid asks for when it prices an obstacle, the fight flag and the
// model behind a tag, so a test can change either between marks.
class FakeMap final : public IMapObstacleCost {
public:
    bool fight = false;
    std::map<int64_t, int32_t> models;
    [[nodiscard]] bool IsFight() const override { return fight; }
    [[nodiscard]] int32_t ObstacleModel(int64_t tag) const override {
        const auto it = models.find(tag);
        // A tag without an entry reads as model 0. The lookup goes through find because the method
        // is const and must not insert.
        return it == models.end() ? 0 : it->second;
    }
};

TEST(MapGridTest, IndicesFollowRowsAndXIsNotCheckedOnItsOwn) {
    eng::test::EngineHarness h;
    MapGrid grid(3, 2, 1.0f, {0, 0});
    EXPECT_EQ(grid.Total(), 6);
    EXPECT_EQ(grid.XYToIndex(2, 1), 5);
    // x = 3 is one past the last column, yet 3 + 0 * 3 = 3 is within 0..5, so it comes back as the
    // index of cell (0, 1). On the next row 3 + 1 * 3 = 6 reaches the total and gives -1. Callers
    // that need a column check must make it themselves.
    EXPECT_EQ(grid.XYToIndex(3, 0), 3);
    EXPECT_EQ(grid.XYToIndex(3, 1), -1);
    EXPECT_EQ(grid.IndexToXY(5), eng::Vector2Int(2, 1));
    for (int32_t i = 0; i < grid.Total(); ++i) {
        const Node& n = grid.Item(i);
        EXPECT_EQ(n.index, i);
        EXPECT_EQ(n.x + n.y * 3, i);
        // 0 is also the index of the first cell, so previousIndex alone does not tell whether a
        // predecessor was set.
        EXPECT_EQ(n.previousIndex, 0);
        EXPECT_EQ(n.state, PathfindingNodeState::Unused);
    }
    EXPECT_EQ(grid.GridRect(), eng::Rect(0, 0, 3, 2));
    EXPECT_TRUE(grid.DrawLine);
    EXPECT_FALSE(grid.DrawNumber);
}

TEST(MapGridTest, PointsMapToCellsByFloorAndCentresRoundTrip) {
    eng::test::EngineHarness h;
    MapGrid grid(4, 3, 0.5f, {-1, -2});
    int32_t x = 0, y = 0, index = 0;
    // With anchor (-1, -2) and cell size 0.5, x is (-1.1 + 1) / 0.5 = -0.2, which floors to -1.
    // Truncation would give 0 and pull outside points into the first column. The coordinates are
    // written even when the point is off the grid.
    grid.IsoToIndex({-1.1f, -2.0f}, x, y, index);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 0);
    for (int32_t i = 0; i < grid.Total(); ++i) {
        // Cell 0 has its centre at (-0.75, -1.75), a quarter unit from each edge, so float
        // rounding on the way to screen space and back cannot tip the point into a neighbouring
        // cell.
        const eng::Vector2 world = IsoWorld::IsoToScreen(grid.IndexToIso(i, true));
        ASSERT_TRUE(grid.WorldPosToIndex(world, x, y, index)) << i;
        EXPECT_EQ(index, i);
    }
    EXPECT_EQ(grid.IndexToWorldPos(0), IsoWorld::IsoToScreen(eng::Vector2{-1, -2}));
    // The grid spans x from -1 to 1 and y from -2 to -0.5, so (5, 5) is well outside.
    EXPECT_FALSE(grid.WorldPosToIndex(IsoWorld::IsoToScreen(eng::Vector2{5, 5}), x, y, index));
    GridNative native{grid.GetPtr(), grid.Total(), grid.GridSize(), grid.MapSize(), grid.Anchor(), grid.GridRect()};
    int32_t nx = 0, ny = 0, ni = 0;
    // Both offsets from the anchor are 1.3, and 1.3 / 0.5 = 2.6 floors to 2, so the cell is (2, 2)
    // with index 2 + 2 * 4 = 10. The native view must agree with the grid it was built from.
    native.IsoToIndex({0.3f, -0.7f}, nx, ny, ni);
    grid.IsoToIndex({0.3f, -0.7f}, x, y, index);
    EXPECT_EQ(ni, index);
    EXPECT_EQ(native.IndexToIso(7, true), grid.IndexToIso(7, true));
}

TEST(MapGridTest, ObstacleCostsFollowTheMapsFightAndTheBuildingModel) {
    eng::test::EngineHarness h;
    MapGrid grid(4, 1, 1.0f, {0, 0});
    // No map hook: every obstacle costs the obstacle cost.
    grid.ObstacleWithIndex(0, true, 7);
    EXPECT_EQ(grid.Item(0).cost, 10000);
    FakeMap map;
    map.models = {{1, static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL)},
                  {2, static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE)},
                  {3, 5}};
    IMapObstacleCost::Install(&map);
    struct Case {
        bool fight;
        int64_t tag;
        bool isObstacle;
        int32_t cost;
        bool isWall;
    };
    // During a fight a wall costs 5, a mine 0 and another model 10000. Outside a fight the wall is
    // priced like any obstacle and loses isWall. Tag 0 costs nothing even when marked, and
    // isObstacle = false costs nothing though the tag is still stored.
    const Case cases[] = {
        {true, 1, true, 5, true},       {true, 2, true, 0, false}, {true, 3, true, 10000, false},
        {false, 1, true, 10000, false}, {true, 0, true, 0, false}, {true, 1, false, 0, false},
    };
    for (const Case& c : cases) {
        // The flag must be set before the mark, because cost and isWall are stored in the node.
        // Reusing cell 1 also shows that each mark replaces what the previous one left there.
        map.fight = c.fight;
        grid.ObstacleWithIndex(1, c.isObstacle, c.tag);
        EXPECT_EQ(grid.Item(1).cost, c.cost) << c.tag << " fight " << c.fight;
        EXPECT_EQ(grid.Item(1).isWall, c.isWall) << c.tag;
        EXPECT_EQ(grid.Item(1).obstacle, c.tag);
    }
    // The hook points at a local of this test, so it has to go before the local does. Tests that
    // expect no hook depend on this too.
    IMapObstacleCost::Install(nullptr);
}

TEST(MapGridTest, ObstacleMarksByIsoAndTheBorderRule) {
    eng::test::EngineHarness h;
    MapGrid grid(2, 2, 1.0f, {0, 0});
    // x = -0.5 floors to column -1, so nothing is marked and the call reports false.
    EXPECT_FALSE(grid.ObstacleWithIso({-0.5f, 0.5f}, 9));
    // The point lies in cell (1, 1), whose index 1 + 1 * 2 = 3 is the node inspected below.
    EXPECT_TRUE(grid.ObstacleWithIso({1.5f, 1.5f}, 9));
    EXPECT_TRUE(grid.IsObstacle({1.5f, 1.5f}));
    EXPECT_FALSE(grid.IsObstacle({2.0f, 1.5f}));  // right border
    EXPECT_FALSE(grid.IsObstacle({1.5f, 2.0f}));  // top border
    EXPECT_FALSE(grid.IsObstacle({0.5f, 0.5f}));
    // IsObstacle answers from the tag, so it turns false while the node keeps its isObstacle flag
    // and its cost.
    grid.ClearObstacles();
    EXPECT_FALSE(grid.IsObstacle({1.5f, 1.5f}));
    EXPECT_TRUE(grid.Item(3).isObstacle);  // only the tag is cleared
    EXPECT_EQ(grid.Item(3).cost, 10000);
}

TEST(MapGridTest, GizmoLinesCoverEveryBoundary) {
    eng::test::EngineHarness h;
    MapGrid grid(3, 2, 1.0f, {0, 0});
    const auto lines = grid.DrawGizmos();
    // Three columns have four boundaries and two rows have three. The lines of constant x come
    // first, so lines[4] is the first line of constant y.
    ASSERT_EQ(lines.size(), 4u + 3u);
    EXPECT_EQ(lines[0].from, IsoWorld::IsoToScreen(eng::Vector2{0, 0}));
    EXPECT_EQ(lines[0].to, IsoWorld::IsoToScreen(eng::Vector2{0, 2}));
    EXPECT_EQ(lines[4].to, IsoWorld::IsoToScreen(eng::Vector2{3, 0}));
    EXPECT_FLOAT_EQ(lines[0].color.a, 0.5f);
    grid.DrawLine = false;
    EXPECT_TRUE(grid.DrawGizmos().empty());
}

TEST(IsoWorldTest, ConversionsAndTheSnapToTwenty) {
    struct Snap {
        int32_t in, out;
    };
    // A remainder of up to 5 past a multiple of 20 is dropped, and a larger one goes on to the
    // next multiple away from zero: 25 gives 20, 26 gives 40 and -26 gives -40.
    for (const Snap s :
         {Snap{-26, -40}, Snap{5, 0}, Snap{6, 20}, Snap{25, 20}, Snap{26, 40}, Snap{0, 0}, Snap{-5, 0}}) {
        EXPECT_EQ(IsoWorld::IsoCorrect(s.in), s.out) << s.in;
    }
    // The integer overload halves with integer division, so (1 + 2) / 2 is 1, where the float
    // overload below gives 1.5.
    EXPECT_EQ(IsoWorld::IsoToScreen(eng::Vector2Int(1, 2)), eng::Vector2(-1, 1));
    // The exact inverse would be (2.5, -0.5). The integer overload rounds both halves away from
    // zero, so integer conversions do not round-trip in general.
    EXPECT_EQ(IsoWorld::ScreenToIso(eng::Vector2Int(3, 1)), eng::Vector2(3, -1));
    EXPECT_EQ(IsoWorld::IsoToScreen(eng::Vector2(1, 2)), eng::Vector2(-1, 1.5f));
    const eng::Vector2 p{0.7f, -1.3f};
    const eng::Vector2 back = IsoWorld::ScreenToIso(IsoWorld::IsoToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-6);
    EXPECT_NEAR(back.y, p.y, 1e-6);
}

}  // namespace
}  // namespace wendle::test
