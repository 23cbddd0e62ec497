// The path grid: conversions, terrain classes, and the line-of-sight queries on the unfilled grid and around buildings.
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "engine/core/GlobalState.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/Pathing.h"

namespace wendle::legacy::test {
namespace {

// Places buildings by hand on the shared path grid, then asks Pathing what a cell holds and what a
// straight line meets. A building counts only through two linked records, its id in the grid's
// cells and its entry in the entity manager; Place writes both, and some tests break the link on
// purpose. IsGridInsight takes grid points while the other line queries take screen points, so the
// tests convert between grid, iso and screen space. The grid is global state, set up by Game::Init
// in the constructor before a test body runs.
class PathingTest : public LegacyTest {
protected:
    PathingTest() { Game::Init(); }

    // A building of `type` under `id`, covering the cells of `cells`.
    std::shared_ptr<Building> Place(uint32_t id, int32_t type,
                                    std::initializer_list<std::pair<int32_t, int32_t>> cells) {
        auto b = std::make_shared<RecordingBuilding>("b", log);
        b->Id = id;
        b->Type = type;
        Game::EntityMgr()->m_dictBuildings[id] = b;
        // The grid is row-major with 128 cells to a row: cell (127, 159) is index 127 + 128 * 159
        // = 20479. Nothing checks the range here, so callers must keep x in 0..127 and y in
        // 0..159. An id of 0 would leave the cells looking free.
        for (const auto& [x, y] : cells) {
            Pathing::MAP()[static_cast<size_t>(x + 128 * y)] = static_cast<int32_t>(id);
        }
        return b;
    }

    // The screen point of the centre of grid cell (x, y).
    static eng::Vector2 ScreenOfCell(float x, float y) {
        // The half cell keeps the point away from cell borders, so rounding on the way through iso
        // and screen space does not push it into a neighbouring cell.
        return CommonUtil::Iso2Screen(Pathing::FromGrid({x + 0.5f, y + 0.5f}));
    }

    // Asks Game on each call instead of keeping a reference, because a test may reset the global
    // state and call Game::Init again.
    const Pathing& grid() const { return *Game::Pathing(); }
    CallLog log;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ToGrid shifts by (640, 800) and divides by 10: iso (100, -50) becomes (740 / 10, 750 / 10) =
// (74, 75). FromGrid is the inverse.
TEST_F(PathingTest, GridAndIsoPointsConvertBothWays) {
    struct Case {
        eng::Vector2 iso, grid;
    } cases[] = {
        {{0, 0}, {64, 80}},
        {{-640, -800}, {0, 0}},
        {{639, 799}, {127.9f, 159.9f}},
        {{100, -50}, {74, 75}},
    };
    for (const Case& c : cases) {
        const eng::Vector2 g = Pathing::ToGrid(c.iso);
        EXPECT_FLOAT_EQ(g.x, c.grid.x) << c.iso.x << "," << c.iso.y;
        EXPECT_FLOAT_EQ(g.y, c.grid.y) << c.iso.x << "," << c.iso.y;
        const eng::Vector2 back = Pathing::FromGrid(c.grid);
        EXPECT_NEAR(back.x, c.iso.x, 1e-3) << c.grid.x;
        EXPECT_NEAR(back.y, c.iso.y, 1e-3) << c.grid.y;
    }
    const eng::Vector2 corner = Pathing::ToGrid({639, 799});
    EXPECT_EQ(static_cast<int>(corner.x), 127);
    EXPECT_EQ(static_cast<int>(corner.y), 159);
}

TEST_F(PathingTest, TheGridStartsFreeAndCellsOutsideAreFree) {
    EXPECT_EQ(Pathing::MAP().size(), 21060u);
    for (int32_t v : Pathing::MAP()) {
        ASSERT_EQ(v, 0);
    }
    Place(5, 20, {{0, 0}, {127, 159}});
    // x and y need their own range checks before an index is formed: (0, 160) would be index
    // 20480, still inside the 21060 entries, and (128, 0) would land on cell (0, 1).
    struct Case {
        int32_t x, y;
        int32_t want;
    } cases[] = {{-1, 0, 0}, {128, 0, 0}, {0, 160, 0}, {0, -1, 0}, {0, 0, 9}, {127, 159, 9}, {1, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid().GetMapData(c.x, c.y, true), c.want) << c.x << "," << c.y;
        EXPECT_EQ(grid().GetMapData(c.x, c.y, false), c.want) << c.x << "," << c.y;
    }
    eng::ResetGlobalState();
    Game::Init();
    EXPECT_EQ(Pathing::MAP()[0], 0) << "a reset gives a free grid again";
}

TEST_F(PathingTest, WallsBlockAttackersLessThanOtherBuildings) {
    Place(1, 17, {{10, 10}});           // a wall
    Place(2, 20, {{11, 10}});           // any other building
    Pathing::MAP()[12 + 128 * 10] = 3;  // an id whose building is gone
    // Type 17 reads 6 for an attacker and 9 otherwise, type 20 reads 9 for both, and an id without
    // a building reads 0, like a free cell.
    struct Case {
        int32_t x;
        bool attacker;
        int32_t want;
    } cases[] = {{10, true, 6}, {10, false, 9}, {11, true, 9}, {11, false, 9}, {12, true, 0}, {12, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid().GetMapData(c.x, 10, c.attacker), c.want) << c.x << (c.attacker ? " attacker" : "");
    }
}

TEST_F(PathingTest, OnTheUnfilledGridEveryLineIsClear) {
    struct Case {
        const char* what;
        eng::Vector2 a, b;  // grid points
    } cases[] = {
        {"inside", {10, 10}, {100, 150}},
        {"inside to outside", {64, 80}, {500, -300}},
        {"outside to inside", {-50, -50}, {64, 80}},
        {"both ends outside", {-10, -10}, {200, 300}},
        {"one point", {20, 20}, {20, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(grid().IsGridInsight(c.a, c.b)) << c.what;
        const eng::Vector2 start = CommonUtil::Iso2Screen(Pathing::FromGrid(c.a));
        const eng::Vector2 end = CommonUtil::Iso2Screen(Pathing::FromGrid(c.b));
        // With nothing in the way the answer is the requested end, even where that end lies
        // outside the grid.
        EXPECT_EQ(grid().GetInsightPoint(start, end, nullptr), end) << c.what;
        EXPECT_TRUE(grid().IsInsight(start, end)) << c.what;
        EXPECT_EQ(grid().GetInsightBuild(start, end), nullptr) << c.what;
    }
}

TEST_F(PathingTest, ABuildingOnTheLineStopsItWhereTheLineEntersIt) {
    const auto wall = Place(7, 20, {{50, 20}, {51, 20}});
    const auto other = Place(8, 20, {{90, 90}});
    const eng::Vector2 start = ScreenOfCell(20, 20);
    const eng::Vector2 end = ScreenOfCell(80, 20);
    // The line runs along row 20 from cell 20 to cell 80 and meets the building first in cell 50.
    EXPECT_FALSE(grid().IsGridInsight({20.5f, 20.5f}, {80.5f, 20.5f}));
    EXPECT_FALSE(grid().IsInsight(start, end));
    EXPECT_EQ(grid().GetInsightBuild(start, end), wall);
    const eng::Vector2 entry = grid().GetInsightPoint(start, end, wall.get());
    const eng::Vector2 entryGrid = Pathing::ToGrid(CommonUtil::Screen2Iso(entry));
    EXPECT_NEAR(entryGrid.x, 50.5f, 0.6f) << "the march point in the first cell of the building";
    EXPECT_NEAR(entryGrid.y, 20.5f, 0.6f);
    // The line still stops at building 7, so asking for building 8 yields the null point and not
    // the place of the stop.
    EXPECT_EQ(grid().GetInsightPoint(start, end, other.get()), Constants::NULL_POINT)
        << "stopped by another building than the one asked for";

    EXPECT_TRUE(grid().IsGridInsight({50.5f, 20.5f}, {50.5f, 40.5f})) << "the start cell is not tested";
    // With y at -10 and 200 both ends lie outside the 160 rows, and the line counts as clear
    // although it crosses cell (50, 20).
    EXPECT_TRUE(grid().IsGridInsight({50.5f, -10}, {50.5f, 200})) << "both ends outside: clear though it crosses";
    EXPECT_TRUE(grid().IsInsight(ScreenOfCell(50, -10), ScreenOfCell(50, 200)));
    EXPECT_EQ(grid().GetInsightBuild(ScreenOfCell(50, -10), ScreenOfCell(50, 200)), nullptr);

    // Only the entity manager's entry goes; cells 50 and 51 still hold id 7, and the local pointer
    // still keeps the object alive. The queries must therefore look the id up each time.
    Game::EntityMgr()->m_dictBuildings.Remove(7);
    EXPECT_EQ(grid().GetInsightBuild(start, end), nullptr) << "the cell's building is gone";
    EXPECT_EQ(grid().GetMapData(50, 20, false), 0);
}

TEST_F(PathingTest, LinesToEndlessOrUndefinedEndsEndAndKeepTheirAnswers) {
    Place(4, 20, {{60, 10}});
    // The march has to finish for each of these ends. A float near 1e9 moves in steps of 64, so
    // adding a cell-sized step there changes nothing. The last case ends at 61.5, one cell short
    // of the building in cell 60, hence clear.
    struct Case {
        const char* what;
        eng::Vector2 a, b;
        bool clear;
    } cases[] = {
        {"towards an endless end through a building", {10.5f, 10.5f}, {kInf, 10.5f}, false},
        {"towards an endless end past it", {10.5f, 30.5f}, {kInf, 30.5f}, true},
        {"from an endless start", {-kInf, 10.5f}, {30.5f, 10.5f}, true},
        {"to an undefined end", {10.5f, 10.5f}, {kNaN, 10.5f}, true},
        {"far away and back", {10.5f, 10.5f}, {1e7f, 10.5f}, false},
        {"from far away", {1e9f, 10.5f}, {61.5f, 10.5f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid().IsGridInsight(c.a, c.b), c.clear) << c.what;
    }
}

TEST_F(PathingTest, FrameTickLeavesNoRequestsAndTheOffsetsPointOutwards) {
    Game::Pathing()->TickFast();
    EXPECT_TRUE(Game::Pathing()->m_arrPathingGroups.empty());
    EXPECT_TRUE(Game::Pathing()->m_arrFloods.empty());
    // Read as x, y pairs, these are the four diagonal steps: (-1, -1), (1, -1), (-1, 1) and (1,
    // 1).
    EXPECT_EQ(Pathing::OFFSET, (std::array<int32_t, 8>{-1, -1, 1, -1, -1, 1, 1, 1}));
}

}  // namespace
}  // namespace wendle::legacy::test
