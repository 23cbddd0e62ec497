// The base-editing road's choice of the building to move and of its cell, and the request text it
// prints.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "BaseEditRoad.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using app::BaseEditRoad;

// Runs the choice of a move against a real map filled with small square buildings, and the text
// clean-up against literal strings. The fixture expands the map and creates its grids before
// entering it on the map root, and a test then adds its buildings one by one. The choice is
// compared by building id and cell offset, and the positions are read again afterwards, because
// choosing must leave the map as it was.
class BaseEditRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = std::make_shared<BaseMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
    }

    // A building of two cells by two whose far corner is one short of cell (x, y); placed unless told not.
    void Add(int64_t id, int32_t x, int32_t y, bool place = true) {
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = r->LocalConfigID = 2;
        // Both fields state the same size: an edge of 40 over 2 cells makes 20 to a cell.
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        ASSERT_TRUE(map->AddBuilding(r, nullptr));
        // A building left unplaced is known to the map but stands on no cells, which the "not on
        // the grid" row needs.
        if (place) {
            ASSERT_TRUE(map->TryPlaceBuilding(r, false, true));
        }
    }

    eng::test::EngineHarness h;
    std::shared_ptr<BaseMap> map;
};

struct Placed {
    int64_t id;
    int32_t x;
    int32_t y;
    bool place = true;
};

TEST_F(BaseEditRoadTest, TheFirstBuildingWithAFreeCellBesideItMovesThere) {
    struct Case {
        const char* what;
        std::vector<Placed> buildings;
        std::optional<BaseEditRoad::Choice> want;
    };
    // Buildings are two cells wide, so a neighbour two cells away touches: 2 at (12, 10) blocks 1
    // at (10, 10) along +x, and 3 at (10, 12) blocks it along +y. With 4 and 5 on the remaining
    // sides building 1 cannot move, and building 2 takes its free step to the right.
    const Case cases[] = {
        {"alone: one cell along x", {{1, 10, 10}}, BaseEditRoad::Choice{1, {1, 0}}},
        {"a neighbour along x: along y", {{1, 10, 10}, {2, 12, 10}}, BaseEditRoad::Choice{1, {0, 1}}},
        {"neighbours along x and y: back along x",
         {{1, 10, 10}, {2, 12, 10}, {3, 10, 12}},
         BaseEditRoad::Choice{1, {-1, 0}}},
        {"in the far corner: back along x", {{1, 44, 54}}, BaseEditRoad::Choice{1, {-1, 0}}},
        {"boxed in: the next building",
         {{1, 10, 10}, {2, 12, 10}, {3, 10, 12}, {4, 8, 10}, {5, 10, 8}},
         BaseEditRoad::Choice{2, {1, 0}}},
        {"not on the grid: passed over", {{1, 10, 10, false}, {2, 20, 20}}, BaseEditRoad::Choice{2, {1, 0}}},
        {"no building", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The framework has already run this once; running it again gives each row an empty map,
        // so buildings of the row before cannot block a cell.
        SetUp();
        for (const Placed& b : c.buildings) {
            Add(b.id, b.x, b.y, b.place);
        }
        const std::optional<BaseEditRoad::Choice> got = BaseEditRoad::ChooseMove(*map);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(got->id, c.want->id) << c.what;
            EXPECT_EQ(got->offset, c.want->offset) << c.what;
        }
        for (const Placed& b : c.buildings) {
            EXPECT_EQ(map->GetMapBuildData(b.id)->SPosition(), MapBuildModel::MapXYToSPosition(b.x, b.y))
                << c.what << ": the choice moves nothing";
        }
    }
}

TEST(BaseEditRoadTextTest, TheRequestIsPrintedWithoutItsSequenceNumber) {
    struct Case {
        std::string json;
        std::string want;
    };
    // Only an object that carries the number changes; text that does not parse, and an array, come
    // back exactly as given.
    const Case cases[] = {
        {R"({"MsgSeqNum":12,"data":{"1":{"X":120,"Y":240}}})", R"({"data":{"1":{"X":120,"Y":240}}})"},
        {R"({"data":{}})", R"({"data":{}})"},
        {"not json", "not json"},
        {"[1,2]", "[1,2]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseEditRoad::WithoutSequence(c.json), c.want) << c.json;
    }
}

}  // namespace
}  // namespace wendle::test
