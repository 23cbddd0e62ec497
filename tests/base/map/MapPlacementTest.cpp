// Placing a new building's ghost, the jump of a dragged building to the finger, the free point
// for a unit near a crowded spot and a target pulled out of a building.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/Placement.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "TestMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// One number serves a kind as building row id, model id and item id, so a new kind needs both a
// row in kBuildingRows and an Item in SetUp before a ghost of it can be made.
constexpr int32_t kPlatform = 10;
constexpr int32_t kWall = 17;
constexpr int32_t kMine = 24;
constexpr int32_t kHuge = 30;  // a kind whose footprint is larger than any map

// Building kinds: each is its own model.
constexpr const char* kBuildingRows = R"({"building": {
    "10": {"id": 10, "model": 10}, "17": {"id": 17, "model": 17},
    "24": {"id": 24, "model": 24}, "30": {"id": 30, "model": 30}
}})";

// Each test shows a map through Show() and checks the outcome on two sides: the map's own records
// and tags, and the views kept by the recording factory. The factory is shared by all maps of one
// test, so views pile up; loops clear them or look at the last one.
class MapPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is registered before Show() calls InitLocalConfig(), the step that loads the
        // building rows into the map.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(kBuildingRows)));
        for (const auto& [id, side] : {std::pair{kPlatform, 3}, {kWall, 1}, {kMine, 2}, {kHuge, 70}}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            // Sizes are in pixels, 20 to a cell: the wall's 20 becomes a GridNumber of 1, and a
            // side of 70 becomes 1400.
            item->sizeX = side * 20;
            Config::AddItem(id, item);
        }
        // A fatal failure in SetUp makes gtest skip the test body, so no log check runs with the
        // switch off.
        ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    }

    // A level-0 map with its grids, tables and entity world, shown by the map root.
    std::shared_ptr<BaseMap> Show() {
        // Grids, tables and entity world are in place before EnterMap() shows the map.
        // PlaceBuilding() comes last, once the map is the one shown.
        auto map = std::make_shared<BaseMap>();
        map->CreateGrids();
        map->InitLocalConfig();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        // Tests call Show() in loops, while the root is a single instance: the first call creates
        // it and later calls only enter their new map.
        if (!MapDefine::HasInstance()) {
            eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        }
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        return map;
    }
    // Makes the bare record: no view, no entry in the map, no tagged cell. That lets a search use
    // it as a loose candidate, while Place() adds the rest.
    static std::shared_ptr<BaseMapBuildData> Build(int64_t id, int32_t model, int32_t n, int32_t x, int32_t y) {
        auto b = std::make_shared<BaseMapBuildData>();
        b->Id = id;
        b->ModelID = model;
        b->LocalConfigID = model;
        b->GridNumber = n;
        b->PixelEdge = n * 20;
        b->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        return b;
    }
    // Places a building of side n with its far corner at (x, y), tagging its cells.
    std::shared_ptr<BaseMapBuildData> Place(BaseMap& map, int64_t id, int32_t n, int32_t x, int32_t y) {
        // The kind is a wall whatever the side. The footprint reaches back from (x, y): side 3 at
        // (12, 12) covers 9 to 12 on both axes.
        auto b = Build(id, kWall, n, x, y);
        // The view is made here, so right after this call factory->views.back() is the view of
        // this building. Several tests rely on that.
        EXPECT_TRUE(map.AddBuilding(b, factory->CreateUnitViewEntity(kWall, "static", CSortingLayer::Default, id)));
        EXPECT_TRUE(map.TryPlaceBuilding(b, false, false));
        return b;
    }
    // Tags cells without any building record behind them, which is enough to leave a point search
    // with no free cell.
    static void TagAll(BaseMap& map) {
        for (int32_t y = 0; y < map.YNumber(); ++y) {
            for (int32_t x = 0; x < map.XNumber(); ++x) {
                map.AddObstacleTag(x, y, 5, true);
            }
        }
    }

    // Members are destroyed in reverse order, so the harness, declared first, outlives the
    // factory.
    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
};

TEST_F(MapPlacementTest, AGhostIsPlacedAtAFreeCellAndTaggedWithThePlacingId) {
    auto map = Show();
    auto ghost = MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kWall, 0, false, {}));
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->Id, BaseMapBuildData::PlacingId);
    EXPECT_EQ(ghost->LocalConfigID, kWall);
    EXPECT_EQ(ghost->GridNumber, 1);
    EXPECT_EQ(ghost->CacheLevel, 0);
    ASSERT_NE(ghost->buildingData, nullptr);
    EXPECT_EQ(map->GetMapBuildData(BaseMapBuildData::PlacingId), ghost);
    EXPECT_NE(map->MapWorld()->Buildings().Find(BaseMapBuildData::PlacingId), nullptr);
    ASSERT_EQ(ghost->PlaceList.size(), 1u);
    // The cell is read from the ghost instead of being assumed. The test fixes that the cell is
    // tagged with the placing id, not where the search ends up.
    const eng::Vector2Int cell = ghost->PlaceList.front().first;
    EXPECT_TRUE(map->HaveObstacle(cell.x, cell.y));
    EXPECT_EQ(map->Grid()->GetNode(cell.x, cell.y).obstacle, BaseMapBuildData::PlacingId);
    ASSERT_EQ(factory->made.size(), 1u);
    EXPECT_EQ(factory->made[0].configId, kWall);
}

TEST_F(MapPlacementTest, AMineGhostIsFrozenAtItsFirstFrameAndAPlatformShowsItsTurretTurned) {
    struct Case {
        int32_t type;
        std::string state;
        int32_t frame;
        int32_t rotation;
    };
    const Case cases[] = {{kMine, "static", 0, 0}, {kPlatform, "level_state_350", -1, 315}, {kWall, "", -1, 0}};
    for (const Case& c : cases) {
        // Each case needs a map of its own: the ghost of the previous case still holds PlacingId,
        // and a second ghost would be refused.
        auto map = Show();
        // The factory outlives the map of each case, so it is emptied to make views[0] the view of
        // this case.
        factory->views.clear();
        ASSERT_NE(MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(c.type, 0, false, {})), nullptr) << c.type;
        ASSERT_EQ(factory->views.size(), 1u);
        EXPECT_EQ(factory->views[0]->state, c.state) << c.type;
        EXPECT_EQ(factory->views[0]->frame, c.frame) << c.type;
        EXPECT_EQ(factory->views[0]->rotation, c.rotation) << c.type;
    }
}

TEST_F(MapPlacementTest, AContinuousGhostStandsOneDragStepOnUntaggedAndMarkedWhenItOverlaps) {
    auto map = Show();
    // The offset gives a direction, not a distance: (0, 2) takes the ghost from (10, 10) by one
    // cell to (10, 11). It has to be set before the ghost is made.
    MapBuildModel::SetPreBuildMoveOffset({0, 2});
    auto ghost = MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kWall, 3, true, {10, 10}));
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->XY, (eng::Vector2Int{10, 11}));
    EXPECT_EQ(ghost->SPosition(), MapBuildModel::MapXYToSPosition(10, 11));
    // A continuous ghost claims no cells, unlike one placed by the search, so its overlap shows up
    // only as the mark on its view.
    EXPECT_TRUE(ghost->PlaceList.empty());
    EXPECT_EQ(factory->views.back()->position.x, ghost->VPosition().x);
    EXPECT_EQ(factory->views.back()->position.y, ghost->VPosition().y);
    EXPECT_FALSE(factory->views.back()->overlap);
    // Frees PlacingId; otherwise the second ghost below would be refused instead of marked.
    map->RemoveBuilding(BaseMapBuildData::PlacingId, true);

    // On top of a placed building the ghost is marked.
    Place(*map, 1, 1, 12, 11);
    MapBuildModel::SetPreBuildMoveOffset({1, 0});
    // (11, 11) plus the step (1, 0) is (12, 11), exactly the place of the wall.
    ASSERT_NE(MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kWall, 3, true, {11, 11})), nullptr);
    EXPECT_TRUE(factory->views.back()->overlap);
}

TEST_F(MapPlacementTest, AGhostThatCannotBeMadeOrPlacedLeavesNoRecordAndNoDrawnView) {
    auto map = Show();
    eng::test::LogCapture log;
    // Kind 99 has neither an Item nor a building row and is turned down before a view exists, so
    // the next ghost's view is at index 0.
    EXPECT_EQ(MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(99, 0, false, {})), nullptr);
    EXPECT_TRUE(log.Contains("预创建建筑失败，配置找不到Type:99"));
    EXPECT_TRUE(factory->views.empty());

    // No place within the rings: the view made for it is taken down.
    EXPECT_EQ(MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kHuge, 0, false, {})), nullptr);
    EXPECT_TRUE(log.Contains("不能找到一个可以放置的位置"));
    ASSERT_EQ(factory->views.size(), 1u);
    EXPECT_TRUE(factory->views[0]->destroyed);
    // This failure comes after the view was made, so the record and the world's entry must both be
    // gone, or PlacingId would stay taken for the next ghost.
    EXPECT_EQ(map->GetMapBuildData(BaseMapBuildData::PlacingId), nullptr);
    EXPECT_EQ(map->MapWorld()->Buildings().Find(BaseMapBuildData::PlacingId), nullptr);

    // A second ghost while the first waits is refused; the first stays as it was.
    auto first = MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kWall, 0, false, {}));
    ASSERT_NE(first, nullptr);
    // The views are now 0 for the huge ghost, 1 for the first wall and 2 for this refused one, so
    // back() and views[1] below are different ghosts.
    EXPECT_EQ(MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kWall, 0, true, {5, 5})), nullptr);
    EXPECT_TRUE(factory->views.back()->destroyed);
    EXPECT_EQ(map->GetMapBuildData(BaseMapBuildData::PlacingId), first);
    EXPECT_FALSE(factory->views[1]->destroyed);
}

TEST_F(MapPlacementTest, AGhostWithoutItsBuildingRowIsRefusedBeforeAnyViewIsMade) {
    auto map = std::make_shared<BaseMap>();  // its tables never loaded
    // InitLocalConfig() is left out on purpose. The wall's Item still exists from SetUp, so the
    // lookup that fails is the one for the building row.
    map->CreateGrids();
    map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
    eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
    MapDefine::Instance()->EnterMap(map, map, false, nullptr);
    eng::test::LogCapture log;
    EXPECT_EQ(MapBuildModel::PreBuildMapBuilding(CEvent::Prebuild(kWall, 0, false, {})), nullptr);
    EXPECT_TRUE(log.Contains("预建建筑时，获取本地配置表失败:17"));
    EXPECT_TRUE(factory->made.empty());
}

// The same search testing every candidate against every building, as the reference.
bool ReferenceSearch(BaseMapBuildData& data, eng::Vector2Int cell) {
    data.SetSPosition(MapBuildModel::MapXYToSPosition(cell.x, cell.y));
    // True means here that the place can be taken, so the start cell wins before any ring is
    // looked at.
    if (MapBuildModel::BuildingCrossTest(data)) {
        return true;
    }
    std::vector<eng::Vector2Int> ring;
    // Rings are walked from the nearest outwards, and the first one with a free cell decides.
    // Radius 0 was the start cell tested above.
    for (int32_t r = 1; r <= 200; ++r) {
        if (!MapBuildModel::FindCenterSurroundIndex(data.ModelID == kMine, cell, MapBuildModel::XNumber(),
                                                    MapBuildModel::YNumber(), r, ring)) {
            break;
        }
        if (MapBuildModel::BuildingCrossTestWithIndex(data, ring)) {
            return true;
        }
    }
    return false;
}

TEST_F(MapPlacementTest, TheFreePlaceSearchFindsTheCellTheWalkOverEveryBuildingFinds) {
    uint32_t seed = 12345;
    const auto next = [&](int32_t n) {
        // Unsigned arithmetic wraps without undefined behaviour, and the fixed seed makes a
        // failing layout come back on the next run. The shift drops the low bits, which repeat
        // quickly in such a generator.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int layout = 0; layout < 12; ++layout) {
        auto map = Show();
        // Crowded layouts of walls and mines of sides 1 to 4, some of them partly off the grid.
        const int count = 40 + next(200);
        for (int i = 0; i < count; ++i) {
            const int32_t n = 1 + next(4);
            // Far corners run from -2 to 47 and from -2 to 57, so some footprints hang over the
            // edge. About one building in five is a mine.
            auto b = Build(100 + i, next(5) == 0 ? kMine : kWall, n, next(50) - 2, next(60) - 2);
            // Added without TryPlaceBuilding(), so the buildings of a layout may overlap one
            // another.
            ASSERT_TRUE(map->AddBuilding(b, nullptr));
        }
        for (int32_t side : {1, 2, 3, 5}) {
            const eng::Vector2Int start{next(44), next(54)};
            for (int32_t model : {kWall, kMine}) {
                // Both searches write the position into their record, so each gets its own; a
                // shared one would let the second search hide the result of the first.
                auto a = Build(BaseMapBuildData::PlacingId, model, side, 0, 0);
                auto b = Build(BaseMapBuildData::PlacingId, model, side, 0, 0);
                const bool found = MapBuildModel::FindEmptyRectAround(*a, start);
                EXPECT_EQ(found, ReferenceSearch(*b, start)) << layout << " " << side;
                // Compared after a failed search too: both walks must then leave the record at the
                // same last position.
                EXPECT_EQ(a->SPosition(), b->SPosition()) << layout << " " << side;
            }
        }
    }
}

TEST_F(MapPlacementTest, ADragStartsWithTheBuildingUnderTheFingerAndEveryBuildingSelectable) {
    struct Case {
        int32_t side;
        eng::Vector2Int drag, target;
    };
    // The jump from finger to building grows with the side: (0, 2) for side 1, (1, 2) for side 2
    // and (1, 3) for side 3.
    const Case cases[] = {{1, {5, 5}, {5, 7}}, {2, {5, 5}, {6, 7}}, {3, {8, 4}, {9, 7}}};
    for (const Case& c : cases) {
        auto map = Show();
        auto other = Place(*map, 1, 2, 30, 30);
        auto moved = Place(*map, 2, c.side, 20, 20);
        MapBuildModel::SetBuildingBeginDragPosition(*moved, c.drag);
        EXPECT_EQ(moved->XY, c.target) << c.side;
        EXPECT_EQ(moved->SPosition(), MapBuildModel::MapXYToSPosition(c.target.x, c.target.y)) << c.side;
        // The moved building was placed last, so its view is at the back. This is a reference into
        // the vector, so views.clear() must stay after its last use.
        const auto& view = factory->views.back();
        EXPECT_EQ(view->position.x, moved->VPosition().x);
        EXPECT_EQ(view->position.y, moved->VPosition().y);
        EXPECT_FALSE(view->overlap) << c.side;
        for (const auto& v : factory->views) {
            EXPECT_TRUE(v->selected);
        }
        // Dragged onto the other building it is marked.
        MapBuildModel::SetBuildingBeginDragPosition(*moved, {29, 28});
        // The finger at (29, 28) gives the targets (29, 30), (30, 30) and (30, 31). Each footprint
        // overlaps the other building, which covers 28 to 30 on both axes.
        EXPECT_TRUE(view->overlap) << c.side;
        factory->views.clear();
    }
}

TEST_F(MapPlacementTest, AFreeOrOffGridPointMovesByAtMostHalfAUnitPerAxis) {
    auto map = Show();
    const eng::Vector2 points[] = {MapBuildModel::MapXYToWorldPosition(10.5f, 10.5f), {50.0f, 50.0f}};
    for (const eng::Vector2& p : points) {
        // The shift is only bounded, not fixed, so repeated calls check the range 0 to 0.5 instead
        // of one value.
        for (int i = 0; i < 20; ++i) {
            const eng::Vector2 q = MapBuildModel::FindEmptyPosition(p);
            EXPECT_GE(q.x - p.x, 0.0f);
            EXPECT_LE(q.x - p.x, 0.5f + 1e-5f);
            EXPECT_GE(q.y - p.y, 0.0f);
            EXPECT_LE(q.y - p.y, 0.5f + 1e-5f);
        }
    }
}

TEST_F(MapPlacementTest, APointOnABuildingGoesToAFreeCellCornerOfTheNearestRingWithOne) {
    auto map = Show();
    MapGrid* grid = map->Grid();
    // A 3 x 3 block tagged around cell (10, 10): ring 1 is taken, ring 2 has the free cells.
    for (int32_t x = 9; x <= 11; ++x) {
        for (int32_t y = 9; y <= 11; ++y) {
            map->AddObstacleTag(x, y, 7, true);
        }
    }
    const eng::Vector2 on = MapBuildModel::MapXYToWorldPosition(10.5f, 10.5f);
    for (int i = 0; i < 20; ++i) {
        const eng::Vector2 q = MapBuildModel::FindEmptyPosition(on);
        bool ring2 = false;
        for (int32_t x = 8; x <= 12; ++x) {
            for (int32_t y = 8; y <= 12; ++y) {
                // Ring 2 is the border of the 5 x 5 block from 8 to 12: 25 - 9 = 16 cells.
                const bool border = x == 8 || x == 12 || y == 8 || y == 12;
                const eng::Vector2 c = grid->XYToWorldPos(x, y);
                // Exact float comparison works because the result is the cell's corner itself,
                // with no shift added as for a free point.
                ring2 = ring2 || (border && c.x == q.x && c.y == q.y);
            }
        }
        EXPECT_TRUE(ring2) << q.x << "," << q.y;
    }
    // No free cell anywhere: the corner of cell (-1, -1), logged.
    TagAll(*map);
    eng::test::LogCapture log;
    const eng::Vector2 none = MapBuildModel::FindEmptyPosition(on);
    const eng::Vector2 corner = MapBuildModel::MapXYToWorldPosition(-1, -1);
    EXPECT_FLOAT_EQ(none.x, corner.x);
    EXPECT_FLOAT_EQ(none.y, corner.y);
    EXPECT_TRUE(log.Contains("找不到一个空位点"));
}

TEST_F(MapPlacementTest, ATargetInsideABuildingIsPulledToTheSideFacingTheMover) {
    (void)CreateDefaultEntityWorld();
    auto map = Show();
    eng::ecs::EntityManager& em = *ECSHelper::EntityManager();
    auto b = Place(*map, 4, 3, 12, 12);
    const eng::ecs::Entity e = em.CreateEntity();
    // The middle of the footprint: 12 - 3 / 2 = 10.5 on both axes.
    const eng::Vector2 centre = MapBuildModel::MapXYToWorldPosition(10.5f, 10.5f);
    // The inverse of the world lambda below: world (2, 3) gives iso (4, 2), and back (4 - 2, (4 +
    // 2) / 2) = (2, 3).
    const eng::Vector2 iso{centre.y + centre.x / 2, centre.y - centre.x / 2};
    Position position{};
    position.position = centre;
    position.positionIso = iso;
    em.AddComponent(e, position);
    Size size{};
    // Unequal sizes show which one is used: half of sizeX, 0.3, appears in the iso y shifts and
    // half of sizeY, 0.2, in the iso x shifts.
    size.sizeX = 0.6f;
    size.sizeY = 0.4f;
    em.AddComponent(e, size);
    // Ties the building's recorded view to the entity that carries the Position and Size set
    // above.
    factory->views.back()->entity_ = e;

    const auto world = [](eng::Vector2 i) { return eng::Vector2{i.x - i.y, (i.x + i.y) / 2}; };
    struct Case {
        eng::Vector2 fromIso;  // mover's iso offset from the building
        eng::Vector2 shift;    // expected iso shift of the target
    };
    // The angles run from mover to building. The last two cases pin the switch between the axes:
    // exactly 45 degrees still belongs to x, while atan(5.5 / 5), about 47.7, belongs to y.
    const Case cases[] = {
        {{0, -5}, {0, 0.3f - 0.15f}},     // building at 90°: y grows
        {{5, 0}, {-0.2f + 0.15f, 0}},     // 180°: x shrinks
        {{0, 5}, {0, -0.3f + 0.15f}},     // 270°: y shrinks
        {{-5, 0}, {0.2f - 0.15f, 0}},     // 0°: x grows
        {{-5, -5}, {0.2f - 0.15f, 0}},    // 45°: still the x side
        {{-5, -5.5f}, {0, 0.3f - 0.15f}}  // 47°: the y side
    };
    for (const Case& c : cases) {
        const eng::Vector2 got = MapBuildModel::RectifyPointIfObstacle(centre, world(iso + c.fromIso));
        // For the first case the iso shift (0, 0.15) becomes (-0.15, 0.075) in world units.
        const eng::Vector2 want = world(iso + c.shift);
        EXPECT_NEAR(got.x, want.x, 1e-4) << c.fromIso.x << "," << c.fromIso.y;
        EXPECT_NEAR(got.y, want.y, 1e-4) << c.fromIso.x << "," << c.fromIso.y;
    }
    // A free target, and a target off the grid, stay where they are.
    for (const eng::Vector2& p : {MapBuildModel::MapXYToWorldPosition(30.5f, 30.5f), eng::Vector2{60.0f, 60.0f}}) {
        const eng::Vector2 got = MapBuildModel::RectifyPointIfObstacle(p, centre);
        EXPECT_EQ(got.x, p.x);
        EXPECT_EQ(got.y, p.y);
    }
    (void)b;
}

}  // namespace
}  // namespace wendle::test
