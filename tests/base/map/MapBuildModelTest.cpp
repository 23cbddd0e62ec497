// The home-base grid: cell, packed and server positions, the snap, footprints, rings, random
// picks and the bounds of the map.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/MapBuildModel.h"
#include "ecs/pathfind/IsoWorld.h"
#include "engine/core/RandomSource.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "TestMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Checks the grid arithmetic of MapBuildModel against fixed numbers: a cell goes to a packed
// position and a world point and back, and the same cells make up footprints, rings and random
// picks. The conversions take no map argument and follow the map last given to ShowMap, so the
// fixture shows a 44 by 54 map before each test, and one test shows another size to see the
// results change. Some random picks are made repeatable by scripting the current RandomSource.
class MapBuildModelTest : public ::testing::Test {
protected:
    void SetUp() override { ShowMap(map); }

    // Declared before the map, so the harness is built first and outlives the fixture's hold on
    // the map.
    eng::test::EngineHarness harness;
    std::shared_ptr<TestMap> map = std::make_shared<TestMap>(0);
};

// XY lies one past the footprint's highest cell on both axes: side 3 at {10, 10} covers 7 to 9.
BaseMapBuildData Building(int32_t side, eng::Vector2Int xy) {
    BaseMapBuildData b;
    b.GridNumber = side;
    b.XY = xy;
    return b;
}

// With dx and dy counted from the centre cell {22, 27}, packed x is 20 * (dx - dy) and packed y is
// 10 * (dx + dy). For the corner cell, dx = -22 and dy = -27 give 20 * 5 = 100 and 10 * -49 =
// -490. The world point is the same pair times 0.01.
TEST_F(MapBuildModelTest, CellsPackToWorldHundredthsAndBack) {
    struct Case {
        eng::Vector2Int cell;
        eng::Vector2Int packed;
        eng::Vector2 world;
    };
    const Case cases[] = {
        {{0, 0}, {100, -490}, {1.0f, -4.9f}},    // the corner cell
        {{22, 27}, {0, 0}, {0.0f, 0.0f}},        // the centre
        {{1, 0}, {120, -480}, {1.2f, -4.8f}},    // one cell along x
        {{43, 53}, {-100, 470}, {-1.0f, 4.7f}},  // the far corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell.x << "," << c.cell.y);
        const eng::Vector2Int packed = MapBuildModel::MapXYToSPosition(c.cell.x, c.cell.y);
        EXPECT_EQ(packed, c.packed);
        // The server keeps the packed position with y negated.
        EXPECT_EQ((eng::Vector2Int{packed.x, -packed.y}), (eng::Vector2Int{c.packed.x, -c.packed.y}));
        const eng::Vector2 world =
            MapBuildModel::MapXYToWorldPosition(static_cast<float>(c.cell.x), static_cast<float>(c.cell.y));
        EXPECT_NEAR(world.x, c.world.x, 1e-4);
        EXPECT_NEAR(world.y, c.world.y, 1e-4);
        // None of the expected values is -1, so an output left unwritten fails the checks below.
        int32_t x = -1, y = -1, index = -1;
        MapBuildModel::SPositionToIndex(packed, x, y, index);
        EXPECT_EQ(x, c.cell.x);
        EXPECT_EQ(y, c.cell.y);
        // A row holds 44 cells: the far corner {43, 53} has index 43 + 44 * 53 = 2375, the last of
        // the grid.
        EXPECT_EQ(index, c.cell.x + 44 * c.cell.y);
        // Adding 0.05 to y is 5 packed units, which raises dx and dy by 0.25 each. That keeps the
        // point off the exact cell value, where a float error could tip it into a neighbour.
        EXPECT_EQ(MapBuildModel::MapWorldPositionToXY(world + eng::Vector2{0.0f, 0.05f}), c.cell);
    }
}

TEST_F(MapBuildModelTest, ServerPositionOfTheCornerCellIsItsPackedXWithYNegated) {
    const eng::Vector2Int packed = MapBuildModel::MapXYToSPosition(0, 0);
    EXPECT_EQ((eng::Vector2Int{packed.x, -packed.y}), (eng::Vector2Int{100, 490}));
}

TEST_F(MapBuildModelTest, TheSnapRoundsRemaindersAboveFiveAwayFromZero) {
    // The step is 20: 105 leaves 5 and drops to 100, 106 leaves 6 and goes up to 120, and -379
    // leaves -19 and goes out to -380.
    const std::pair<int32_t, int32_t> cases[] = {{-379, -380}, {105, 100}, {106, 120}, {0, 0}, {-105, -100}, {20, 20}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(IsoWorld::IsoCorrect(in), out) << in;
    }
}

TEST_F(MapBuildModelTest, OffsetMovesAPackedPositionByWholeCells) {
    BaseMapBuildData b;
    b.SetSPosition(MapBuildModel::MapXYToSPosition(5, 5));
    EXPECT_EQ(MapBuildModel::OffsetSPosition(b, {1, 0}), MapBuildModel::MapXYToSPosition(6, 5));
    // Two cells back along y moves the packed position by {40, -20}, here from {100, -390} to
    // {140, -410}.
    EXPECT_EQ(MapBuildModel::OffsetSPosition(b, {0, -2}), MapBuildModel::MapXYToSPosition(5, 3));
    EXPECT_EQ(MapBuildModel::OffsetSPosition(b, {0, 0}), b.SPosition());
}

TEST_F(MapBuildModelTest, FootprintsBlockOnlyTheirInnerBlock) {
    struct Case {
        int32_t side;
        size_t cells;
        std::vector<eng::Vector2Int> blocking;
    };
    // The outer border of a footprint stays walkable: side 4 blocks its middle 2 by 2, side 3 its
    // middle cell, and side 2 has no middle at all. Side 1 is the exception, as its single cell
    // blocks. Zero and negative sides give an empty list.
    const Case cases[] = {
        {3, 9, {{8, 8}}}, {2, 4, {}},  {1, 1, {{9, 9}}}, {4, 16, {{8, 8}, {8, 7}, {7, 8}, {7, 7}}},
        {0, 0, {}},       {-1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const PlaceList list = MapBuildModel::GetPlaceList(c.side, 10, 10);
        ASSERT_EQ(list.size(), c.cells);
        std::vector<eng::Vector2Int> blocking;
        for (const auto& [cell, obstacle] : list) {
            EXPECT_GE(cell.x, 10 - c.side);
            EXPECT_LE(cell.x, 9);
            EXPECT_GE(cell.y, 10 - c.side);
            EXPECT_LE(cell.y, 9);
            if (obstacle) {
                blocking.push_back(cell);
            }
        }
        // The vectors compare element by element, so this fixes the order of the cells as well as
        // the set.
        EXPECT_EQ(blocking, c.blocking);
        EXPECT_EQ(MapBuildModel::GetPlaceListByAnchor(c.side, 10, 10).size(), c.cells);
    }
    // i outer, j inner.
    const PlaceList two = MapBuildModel::GetPlaceList(2, 10, 10);
    // Both axes count down from 9, so the list runs {9, 9}, {9, 8}, {8, 9}, {8, 8}.
    EXPECT_EQ(two[1].first, (eng::Vector2Int{9, 8}));
    EXPECT_EQ(two[2].first, (eng::Vector2Int{8, 9}));
}

TEST_F(MapBuildModelTest, AnEmptyFootprintLogsTheError) {
    // The switch goes on before the call, and the test stops here if it cannot be set.
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    eng::test::LogCapture log;
    EXPECT_TRUE(MapBuildModel::GetPlaceList(0, 10, 10).empty());
    EXPECT_TRUE(log.Contains("获取建筑所占index异常"));
}

TEST_F(MapBuildModelTest, TheRingWalksTheBorderAndRepeatsItsFirstCell) {
    // A ring of side n has 4 * (n - 1) + 1 entries, the last one closing the loop: 9 for side 3,
    // 13 for side 4 and 1 for side 1.
    const std::vector<eng::Vector2Int> three = {{9, 9}, {8, 9}, {7, 9}, {7, 8}, {7, 7}, {8, 7}, {9, 7}, {9, 8}, {9, 9}};
    EXPECT_EQ(MapBuildModel::GetPlaceAroundList(Building(3, {10, 10})), three);
    EXPECT_EQ(MapBuildModel::GetPlaceAroundList(Building(1, {10, 10})), (std::vector<eng::Vector2Int>{{9, 9}}));
    EXPECT_EQ(MapBuildModel::GetPlaceAroundList(Building(4, {10, 10})).size(), 13u);
}

TEST_F(MapBuildModelTest, TheRandomRingPickNeverTakesTheRepeatedLastEntry) {
    const BaseMapBuildData b = Building(3, {10, 10});
    // Scripted draws wrap into the drawn range [0, 8): 8 wraps to 0, never to the repeat.
    eng::RandomSource::Current().Script({7, 8, 0});
    const eng::Vector2 last = MapBuildModel::GetRandomAroundPosition(b);
    const eng::Vector2 wrapped = MapBuildModel::GetRandomAroundPosition(b);
    const eng::Vector2 first = MapBuildModel::GetRandomAroundPosition(b);
    // Draw 7 is the highest index allowed and picks {9, 8}, the entry just before the repeated {9,
    // 9}.
    EXPECT_EQ(last, MapBuildModel::MapXYToWorldPosition(9, 8));
    EXPECT_EQ(wrapped, first);
    EXPECT_EQ(first, MapBuildModel::MapXYToWorldPosition(9, 9));
    for (int i = 0; i < 200; ++i) {
        const eng::Vector2Int cell =
            MapBuildModel::MapWorldPositionToXY(MapBuildModel::GetRandomAroundPosition(b) + eng::Vector2{0.0f, 0.05f});
        // Within the 3 by 3 block only the middle cell {8, 8} has neither coordinate at 7 or 9.
        EXPECT_TRUE(cell.x == 7 || cell.x == 9 || cell.y == 7 || cell.y == 9);
    }
    // A one-cell ring draws nothing to choose.
    EXPECT_EQ(MapBuildModel::GetRandomAroundPosition(Building(1, {10, 10})), MapBuildModel::MapXYToWorldPosition(9, 9));
}

TEST_F(MapBuildModelTest, TheRandomEmptyPickEndsOnAFullGrid) {
    MapGrid& grid = *map->Grid();
    // Only the last cell of the grid is free: the draws never reach it, the scan does.
    for (int32_t i = 0; i < grid.Total() - 1; ++i) {
        // A non-zero obstacle marks a cell as taken.
        grid.Item(i).obstacle = 7;
    }
    const eng::Vector2Int lastPacked = MapBuildModel::MapXYToSPosition(43, 53);
    const eng::Vector2 found = MapBuildModel::GetRandomEmptyPosition();
    EXPECT_NEAR(found.x, static_cast<float>(lastPacked.x) * 0.01f, 1e-5);
    EXPECT_NEAR(found.y, static_cast<float>(lastPacked.y) * 0.01f, 1e-5);

    grid.Item(grid.Total() - 1).obstacle = 7;
    eng::test::LogCapture log;
    // With no free cell the result is the zero vector, which is also the position of the centre
    // cell. The error in the log tells the two apart.
    EXPECT_EQ(MapBuildModel::GetRandomEmptyPosition(), (eng::Vector2{}));
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
}

TEST_F(MapBuildModelTest, TheRandomEmptyPickTakesAFreeDrawnCell) {
    map->Grid()->Item(5).obstacle = 3;
    // Draw 5 hits the taken cell, so the pick draws again and gets index 6, which is cell {6, 0}
    // at packed {220, -430}.
    eng::RandomSource::Current().Script({5, 6});
    const eng::Vector2Int packed = MapBuildModel::MapXYToSPosition(6, 0);
    const eng::Vector2 found = MapBuildModel::GetRandomEmptyPosition();
    EXPECT_NEAR(found.x, static_cast<float>(packed.x) * 0.01f, 1e-5);
    EXPECT_NEAR(found.y, static_cast<float>(packed.y) * 0.01f, 1e-5);
}

TEST_F(MapBuildModelTest, CellsOutsideTheCountsAreNotInTheMap) {
    // The upper bounds are exclusive: x runs from 0 to 43 and y from 0 to 53.
    const std::pair<eng::Vector2Int, bool> cases[] = {
        {{0, 0}, true}, {{43, 53}, true}, {{44, 0}, false}, {{0, 54}, false}, {{-1, 0}, false}, {{0, -1}, false},
    };
    for (const auto& [cell, in] : cases) {
        EXPECT_EQ(MapBuildModel::XYInMap(cell), in) << cell.x << "," << cell.y;
    }
}

TEST_F(MapBuildModelTest, ConversionsFollowTheCurrentMapsSize) {
    // Replaces the map shown by SetUp. The centre moves to {23, 29}, and that cell now packs to
    // {0, 0}.
    ShowMap(std::make_shared<TestMap>(1));
    EXPECT_EQ(MapBuildModel::XNumber(), 46);
    EXPECT_EQ(MapBuildModel::MapXYToSPosition(23, 29), (eng::Vector2Int{0, 0}));
    EXPECT_TRUE(MapBuildModel::XYInMap({45, 57}));
    int32_t x = 0, y = 0, index = 0;
    MapBuildModel::SPositionToIndex(MapBuildModel::MapXYToSPosition(0, 0), x, y, index);
    EXPECT_EQ(index, 0);
}

TEST_F(MapBuildModelTest, TheStaticStateStartsAtItsDefaults) {
    // Nothing in this test writes the state first, so the values must also survive the fixture's
    // ShowMap.
    EXPECT_EQ(MapBuildModel::Static().PreBuildMoveOffset, (eng::Vector2Int{1, 0}));
    EXPECT_TRUE(MapBuildModel::Static().BuildingClick);
}

}  // namespace
}  // namespace wendle::test
