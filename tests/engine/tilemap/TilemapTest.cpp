// The tile grid: painting grows the bounds, compressing shrinks them to the painted cells, and the
// world-to-cell conversions of a rectangular layout with a moved origin and non-unit cells.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

class TilemapTest : public ::testing::Test {
protected:
    // Each map sits on its own root object, with no parent whose transform could shift its cells.
    Tilemap* Make() { return SceneObject::Create("map")->AddComponent<Tilemap>(); }
    test::EngineHarness h_;
};

TEST_F(TilemapTest, PaintingGrowsTheBoundsAndCompressingFitsThemToThePaintedCells) {
    Tilemap* map = Make();
    EXPECT_FALSE(map->HasTile({0, 0, 0}));
    map->SetTile({-250, -250, 0});
    map->SetTile({249, 249, 0});
    // Bounds are a lowest cell and a size in cells. From -250 to 249 inclusive is 249 + 250 + 1 =
    // 500, and a flat map still has a depth of 1.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{-250, -250, 0}, {500, 500, 1}}));
    EXPECT_TRUE(map->HasTile({249, 249, 0}));
    EXPECT_FALSE(map->HasTile({249, 249, 1}));  // z is part of the cell

    // Bounds set wider than the paint shrink back on compressing, and a cleared cell no longer counts.
    map->SetCellBounds(BoundsInt{{-300, -300, 0}, {700, 700, 1}});
    map->SetTile({249, 249, 0}, false);
    map->SetTile({10, 20, 0});
    map->CompressBounds();
    // The cells left are (-250, -250) and (10, 20), so the size is 10 + 250 + 1 = 261 by 20 + 250
    // + 1 = 271.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{-250, -250, 0}, {261, 271, 1}}));
    EXPECT_EQ(map->TileCount(), 2u);

    map->SetTile({-250, -250, 0}, false);
    map->SetTile({10, 20, 0}, false);
    map->CompressBounds();
    // With nothing painted there is no cell to fit, and the bounds go back to the default value
    // and not to a box around the last cell.
    EXPECT_EQ(map->cellBounds(), BoundsInt{});
}

// A cell is the floor of (world - origin) / cell size on each axis. For (9.99, -1.01) that is
// floor(-0.005) = -1 and floor(-0.02) = -1.
TEST_F(TilemapTest, WorldPositionsFallIntoCellsByFloorFromTheObjectsOrigin) {
    Tilemap* map = Make();
    // The depth of 0 must not be used as a divisor. The row with a world z of 5 checks that the
    // cell's z is still 0.
    map->cellSize = {2, 0.5f, 0};
    map->transform().SetPosition({10, -1, 0});
    struct Case {
        Vector3 world;
        Vector3Int cell;
    };
    const Case cases[] = {
        {{10, -1, 0}, {0, 0, 0}},  // the origin is the lowest corner of cell (0, 0)
        {{11.99f, -0.51f, 0}, {0, 0, 0}},  {{12, -0.5f, 0}, {1, 1, 0}},  // the far edge belongs to the next cell
        {{9.99f, -1.01f, 5}, {-1, -1, 0}},  // below the origin: negative cells, not truncated to 0
        {{-10, -3, 0}, {-10, -4, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    }
    // The centre lies half a cell past the lowest corner: 10 + 0.5 * 2 = 11 and -1 + 0.5 * 0.5 =
    // -0.75. These values are exact in binary, so they are compared without tolerance.
    EXPECT_EQ(map->GetCellCenterWorld({0, 0, 0}), (Vector3{11, -0.75f, 0}));
    EXPECT_EQ(map->GetCellCenterWorld({-1, 2, 0}), (Vector3{9, 0.25f, 0}));
    // A cell's centre converts back to the cell.
    for (Vector3Int cell : {Vector3Int{3, -7, 0}, Vector3Int{-250, 249, 0}}) {
        // A centre is half a cell away from every edge, so rounding on the way there and back does
        // not push it into a neighbour.
        EXPECT_EQ(map->WorldToCell(map->GetCellCenterWorld(cell)), cell);
    }
}

// Converting a float that does not fit into an int is undefined in C++, so the value has to be
// limited before the conversion.
TEST_F(TilemapTest, PositionsOutsideTheIntegerRangePinToItsEnds) {
    Tilemap* map = Make();
    EXPECT_EQ(map->WorldToCell({1e12f, -1e12f, 0}).x, INT32_MAX);
    EXPECT_EQ(map->WorldToCell({1e12f, -1e12f, 0}).y, INT32_MIN);
    // NaN compares false with everything and slips through a plain pair of limit checks, so its
    // result is fixed here as the lower end.
    EXPECT_EQ(map->WorldToCell({NAN, 0, 0}).x, INT32_MIN);
}

// A layout paints boxes of cells; a copy of the object keeps every cell; a box list that is
// malformed or would paint past the cap is refused whole.
TEST_F(TilemapTest, LayoutsPaintBoxesAndCopiesKeepTheCells) {
    struct Case {
        const char* what;
        std::string painted;
        size_t cells;
        BoundsInt bounds;
        // Whether the build reports something. A box with no area is legal and paints nothing,
        // while a negative size or a missing number is reported.
        bool problem;
    };
    // The first row paints 3 * 2 + 1 = 7 cells, and its bounds run from (-2, -1) to (5, 5), which
    // is 8 by 7. The last row asks for 1024 * 1024 + 1 = 1048577 cells and ends with none, so the
    // valid first box is not painted either.
    const Case cases[] = {
        {"two boxes", "[[-2, -1, 3, 2], [5, 5, 1, 1]]", 7, {{-2, -1, 0}, {8, 7, 1}}, false},
        {"an empty box", "[[0, 0, 0, 4]]", 0, {}, false},
        {"a negative size", "[[0, 0, -1, 4]]", 0, {}, true},
        {"a box of three numbers", "[[0, 0, 4]]", 0, {}, true},
        {"past the cap", "[[0, 0, 1024, 1024], [0, 2000, 1, 1]]", 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tree = ParseLayout(R"({"name":"Map","tag":"Ground","components":[{"type":"Tilemap","fields":)"
                                R"({"cellSize":[2,1,0],"painted":)" +
                                c.painted + "}}]}");
        ASSERT_TRUE(tree) << tree.error();
        EXPECT_EQ(tree->tag, "Ground");
        std::vector<std::string> problems;
        // A refused box list does not fail the build: the object and its map still come back, with
        // the tag and the cell size from the layout, and the reason goes into problems.
        SceneObject* o = LayoutBuilder::Build(*tree, nullptr, &problems);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag(), "Ground");
        EXPECT_EQ(!problems.empty(), c.problem);
        const Tilemap* map = o->GetComponent<Tilemap>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->TileCount(), c.cells);
        EXPECT_EQ(map->cellBounds(), c.bounds);
        EXPECT_EQ(map->cellSize.x, 2);
        const SceneObject* copy = Instantiate(*o);
        const Tilemap* copied = copy->GetComponent<Tilemap>();
        ASSERT_NE(copied, nullptr);
        // Compares the cells themselves, as equal counts and bounds could hide a different set.
        EXPECT_EQ(copied->PaintedCells(), map->PaintedCells());
        EXPECT_EQ(copied->cellBounds(), map->cellBounds());
        EXPECT_EQ(copied->cellSize.x, 2);
        EXPECT_EQ(copy->tag(), "Ground");
    }
}

// A cell's tint is stored apart from the map's colour and the two are multiplied for drawing. No
// tile is painted at these cells before they are tinted, so a tint does not depend on a tile.
TEST_F(TilemapTest, CellsCarryTheirOwnTintTimesTheMapsColourAndCopiesKeepBoth) {
    auto tree = ParseLayout(R"({"name":"Map","components":[{"type":"Tilemap","fields":{"color":[1,0.5,1,1]}}]})");
    ASSERT_TRUE(tree) << tree.error();
    // The list of problems is optional; null is passed when the caller does not want it.
    SceneObject* o = LayoutBuilder::Build(*tree, nullptr, nullptr);
    ASSERT_NE(o, nullptr);
    Tilemap* map = o->GetComponent<Tilemap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->color, (Color{1, 0.5F, 1, 1}));
    const Vector3Int cell{3, -2, 0};
    // White is the factor that changes nothing, so an untinted cell draws in the map's own colour.
    EXPECT_EQ(map->GetColor(cell), (Color{1, 1, 1, 1})) << "never tinted";
    map->SetColor(cell, {1, 0, 0, 1});
    map->SetColor({4, 4, 0}, {0, 1, 0, 1});
    EXPECT_EQ(map->GetColor(cell), (Color{1, 0, 0, 1}));
    // Per channel: (0, 1, 0) times (1, 0.5, 1) is (0, 0.5, 0).
    EXPECT_EQ(map->DrawnColor({4, 4, 0}), (Color{0, 0.5F, 0, 1}));
    const Tilemap* copied = Instantiate(*o)->GetComponent<Tilemap>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetColor(cell), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copied->color, map->color);
    // Done after the copy was taken and checked, so clearing here does not affect what the copy
    // was compared with.
    map->SetColor(cell, {1, 1, 1, 1});
    EXPECT_EQ(map->GetColor(cell), (Color{1, 1, 1, 1})) << "white clears the tint";

    // Tints leave the revision alone; painting, clearing and bounds move it on.
    uint64_t seen = map->Revision();
    map->SetColor(cell, {0, 0, 1, 1});
    EXPECT_EQ(map->Revision(), seen);
    // The order gives every step something to change: the second clears the tile the first
    // painted, and the last shrinks the 9 by 9 bounds of the third when no painted cell is left.
    for (const auto& change : std::vector<std::function<void()>>{[&] {
                                                                     map->SetTile({1, 1, 0});
                                                                 },
                                                                 [&] {
                                                                     map->SetTile({1, 1, 0}, false);
                                                                 },
                                                                 [&] {
                                                                     map->SetCellBounds({{0, 0, 0}, {9, 9, 1}});
                                                                 },
                                                                 [&] { map->CompressBounds(); }}) {
        change();
        EXPECT_GT(map->Revision(), seen);
        // Moves the mark up, so that each step has to raise the revision itself and cannot pass on
        // an earlier one's rise.
        seen = map->Revision();
    }
}

}  // namespace
}  // namespace eng
