// The home-base map's data control: sizing by expansion level, the unit report, adding and
// removing records, the end of a map, and placement with its collision and bounds rules.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/units/UnitData.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "TestMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// The ordinary building of these tests, which has to lie wholly inside the map. The number also
// appears in the expected log texts, such as "type 17".
constexpr int32_t kWall = 17;
// The building that may stand partly off the grid.
constexpr int32_t kMine = 24;

// The harness is declared first and so destroyed last, after the factory. Maps belong to the tests
// themselves, held by shared pointers or on the stack.
class BaseMapTest : public ::testing::Test {
protected:
    // A map of `level` with both grids and an entity world, shown by the map root.
    std::shared_ptr<BaseMap> Show(int32_t level = 0) {
        auto map = std::make_shared<BaseMap>();
        // The size has to be set before CreateGrids, which sizes both grids from it.
        map->MapExpand(level, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        // A test may call Show several times. The map root is then kept, and EnterMap just changes
        // the map it shows.
        if (!MapDefine::HasInstance()) {
            eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        }
        // Makes this the current map, which the MapBuildModel functions that take no map argument
        // work on.
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);  // no buildings yet: sets the bounds
        return map;
    }
    // A building of side n whose packed position is that of cell (x, y).
    static std::shared_ptr<BaseMapBuildData> Build(int64_t id, int32_t model, int32_t n, int32_t x, int32_t y) {
        // The building is not added to a map here. Tests can therefore try a position against the
        // map without the building standing on it.
        auto b = std::make_shared<BaseMapBuildData>();
        b->Id = id;
        b->ModelID = model;
        b->LocalConfigID = model;
        b->GridNumber = n;
        // A cell is 20 pixels wide, so a building of side 2 has an edge of 40.
        b->PixelEdge = n * 20;
        b->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        return b;
    }
    // Error logs are written only in debug mode.
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }
    // The id goes into both the server record and the map's unit data, because pushes carry the id
    // in the record and the map looks units up by Id.
    static std::shared_ptr<BaseMapUnitData> Unit(int64_t id) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        auto unit = std::make_shared<BaseMapUnitData>(record, nullptr);
        unit->Id = id;
        return unit;
    }

    eng::test::EngineHarness harness;
    // Shared with each map world that Show makes, so a test can inspect the views created through
    // it.
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
};

TEST_F(BaseMapTest, ConstructionGivesTheLevelZeroSize) {
    BaseMap map;
    EXPECT_EQ(map.XNumber(), 44);
    EXPECT_EQ(map.YNumber(), 54);
    // Cells are 0.2 units wide and the map is centred on the origin, so the anchor is minus half
    // the extent: 44 * 0.2 / 2 = 4.4 and 54 * 0.2 / 2 = 5.4.
    EXPECT_FLOAT_EQ(map.Anchor().x, -4.4f);
    EXPECT_FLOAT_EQ(map.Anchor().y, -5.4f);
    EXPECT_FLOAT_EQ(map.unitsSyncInterval, 10.0f);
    EXPECT_FALSE(map.HasMapGrid());
    // Asking for the rectangle of a map without a grid is allowed and gives an empty one.
    EXPECT_EQ(map.GridRect().width, 0.0f);
    // Asked of a bare map that holds no buildings, so this is the answer for an id it does not
    // know.
    EXPECT_EQ(map.GetTurretUnitIdByBuildingId(5), (std::pair<int32_t, int32_t>{350, 1}));
}

// The last two rows hold levels outside the range: -1 behaves as 0 and 7 as 5. ExpandNumber
// returns the clamped level, not the requested one.
TEST_F(BaseMapTest, ExpansionLevelsGiveTheirSizesAndAnchorsClampedToZeroToFive) {
    struct Case {
        int32_t level;
        uint16_t x, y;
        float ax, ay;
        int32_t expand;
    };
    const Case cases[] = {
        {0, 44, 54, -4.4f, -5.4f, 0},  {1, 46, 58, -4.6f, -5.8f, 1}, {2, 50, 64, -5.0f, -6.4f, 2},
        {3, 54, 68, -5.4f, -6.8f, 3},  {4, 58, 74, -5.8f, -7.4f, 4}, {5, 64, 80, -6.4f, -8.0f, 5},
        {-1, 44, 54, -4.4f, -5.4f, 0}, {7, 64, 80, -6.4f, -8.0f, 5},
    };
    for (const Case& c : cases) {
        BaseMap map;
        map.MapExpand(c.level, false);
        EXPECT_EQ(map.XNumber(), c.x) << c.level;
        EXPECT_EQ(map.YNumber(), c.y) << c.level;
        // The anchor follows from the size, since half of n cells of 0.2 is n / 10. At level 2, 50
        // x 64 cells give (-5.0, -6.4).
        EXPECT_NEAR(map.Anchor().x, c.ax, 1e-5) << c.level;
        EXPECT_NEAR(map.Anchor().y, c.ay, 1e-5) << c.level;
        EXPECT_EQ(map.ExpandNumber(), c.expand) << c.level;
    }
}

TEST_F(BaseMapTest, ResettingAMapThatIsNotTheOwnBaseOnlyLogs) {
    DebugOn();
    auto map = Show(0);
    // Changed after Show, so the map already has grids and a world that the refused expansion must
    // leave standing.
    map->SetSelfMapType(MapType::BattleMap);
    MapGrid* grid = map->Grid();
    eng::test::LogCapture log;
    // The second argument asks for a reset of the running map, unlike the plain sizing with false
    // in Show.
    map->MapExpand(2, true);
    EXPECT_TRUE(log.Contains("扩容数据异常:不是在HostMap的HostMap模式下进行"));
    EXPECT_EQ(map->Grid(), grid);  // the grids are kept, and the size that matches them
    EXPECT_EQ(map->XNumber(), 44);
    EXPECT_EQ(map->YNumber(), 54);
    EXPECT_EQ(map->ExpandNumber(), 0);
    EXPECT_NE(map->MapWorld(), nullptr);
}

// An own base that records its rebuilds.
class RebuildingMap final : public BaseMap {
public:
    std::vector<std::string> calls;

protected:
    // Allows the in-place path that a plain BaseMap showing another kind of map refuses.
    bool CanRebuildInPlace() const override { return true; }
    void RebuildInPlace(int32_t level) override {
        // Notes whether a grid still exists at this moment, which proves that the old grids are
        // freed before the rebuild starts.
        calls.push_back("rebuild " + std::to_string(level) + (Grid() ? " with grid" : " without grid"));
        // New grids are made here because the caller has freed the old ones. Without this the map
        // would come out of the expansion with no grid.
        CreateGrids();
    }
    // Records the switch and does not call the base class, so nothing is really started or
    // stopped.
    void ActiveBehaviour(bool active) override { calls.push_back(active ? "start" : "stop"); }
};

TEST_F(BaseMapTest, TheOwnBaseIsRebuiltInPlaceAtTheNewLevel) {
    RebuildingMap map;
    map.CreateGrids();
    map.MapExpand(7, true);
    // The order matters: behaviour stops first, then the old grids go, then the rebuild runs with
    // level 7 already clamped to 5, and behaviour starts again on the new grids.
    EXPECT_EQ(map.calls, (std::vector<std::string>{"stop", "rebuild 5 without grid", "start"}));
    EXPECT_EQ(map.ExpandNumber(), 5);
    ASSERT_NE(map.Grid(), nullptr);
    EXPECT_EQ(map.Grid()->MapSize(), (eng::Vector2Int{64, 80}));
}

TEST_F(BaseMapTest, TheNavigationAgentsLetGoOfAFreedPathGridAndTakeTheRebuiltOne) {
    (void)CreateDefaultEntityWorld();
    UnitNavAgentUpdateSystem* nav = UnitNavAgentUpdateSystem::Instance();
    ASSERT_NE(nav, nullptr);
    RebuildingMap map;
    map.CreateGrids();
    // The navigation system holds a plain pointer to a grid that the map owns, so it has to be
    // told when that grid is freed.
    nav->SetGrid(map.PathGrid());
    map.MapExpand(2, true);
    ASSERT_NE(map.PathGrid(), nullptr);
    // The freed grid was replaced by the new one without a second SetGrid from the test.
    EXPECT_EQ(nav->Grid(), static_cast<IGrid*>(map.PathGrid()));
    // Disposal frees the path grid for good, so the system must be left with null, not with a
    // pointer to freed memory.
    map.Dispose();
    EXPECT_EQ(nav->Grid(), nullptr);

    // Another map's grid in use is left alone.
    BaseMap other;
    other.CreateGrids();
    // Stands for the grid of the map now on show. Disposing of `other` may clear the navigation
    // grid only if it is its own.
    auto shown = std::make_unique<MapGrid>(10, 10, 0.2f, eng::Vector2{});
    nav->SetGrid(shown.get());
    other.Dispose();
    EXPECT_EQ(nav->Grid(), static_cast<IGrid*>(shown.get()));
    // `shown` is freed at the end of the test, so the navigation system has to let go of it first.
    nav->SetGrid(nullptr);
}

TEST_F(BaseMapTest, TheGridsAreSizedForTheMapWithAPathBorderOfOneCell) {
    auto map = Show(1);
    ASSERT_NE(map->Grid(), nullptr);
    ASSERT_NE(map->PathGrid(), nullptr);
    EXPECT_EQ(map->Grid()->MapSize(), (eng::Vector2Int{46, 58}));
    // One extra cell on both sides of each axis: 46 + 2 = 48 and 58 + 2 = 60. Cell (x, y) of the
    // map is therefore cell (x + 1, y + 1) of the path grid.
    EXPECT_EQ(map->PathGrid()->MapSize(), (eng::Vector2Int{48, 60}));
    // The anchor moves out by one cell of 0.2, so equal cells of both grids lie at the same world
    // point.
    EXPECT_NEAR(map->PathGrid()->Anchor().x, map->Anchor().x - 0.2f, 1e-5);
    EXPECT_NEAR(map->PathGrid()->Anchor().y, map->Anchor().y - 0.2f, 1e-5);
    // Corners in pixels around the centre, starting at the lowest x and y: 46 * 20 / 2 = 460 and
    // 58 * 20 / 2 = 580.
    EXPECT_EQ(map->MapBoundPoints(),
              (std::vector<eng::Vector2Int>{{-460, -580}, {460, -580}, {460, 580}, {-460, 580}}));
}

TEST_F(BaseMapTest, TheMapSizeIsItsBackgroundsOrElseTheWorldRectangleAroundItsGrid) {
    auto gridless = std::make_shared<BaseMap>();
    gridless->MapExpand(0, false);
    EXPECT_EQ(gridless->GetMapSize(), (eng::Vector2{0, 0})) << "no grid and no background: no size";

    // A diamond of x by y cells of 0.2 spans (x + y) * 0.2 across and half that high.
    const struct {
        int32_t level;
        eng::Vector2 size;
    } grids[] = {{0, {19.6f, 9.8f}}, {1, {20.8f, 10.4f}}, {5, {28.8f, 14.4f}}};
    for (const auto& g : grids) {
        auto map = Show(g.level);
        const eng::Vector2 size = map->GetMapSize();
        // At level 0 this is (44 + 54) * 0.2 = 19.6 across and 9.8 high.
        EXPECT_NEAR(size.x, g.size.x, 1e-4f) << "level " << g.level;
        EXPECT_NEAR(size.y, g.size.y, 1e-4f) << "level " << g.level;
        EXPECT_EQ(map->GetMapCenter(), (eng::Vector2{0, 0})) << "the grid lies around the centre";
    }

    auto map = Show(0);
    // This BaseMap is the map root's background object, not an object of the class BaseMap.
    eng::SceneObject* background = MapDefine::Instance()->BaseMap.get();
    ASSERT_NE(background, nullptr);
    auto* renderer = background->AddComponent<eng::SpriteRenderer>();
    // With a renderer but no sprite the size still comes from the grid, 19.6 across as before.
    EXPECT_NEAR(map->GetMapSize().x, 19.6f, 1e-4f) << "a background without a picture is not measured";
    // The picture is measured at 100 pixels to a unit, so 2048 x 1364 gives 20.48 x 13.64.
    renderer->sprite = eng::Sprite::Create("map_1", nullptr, eng::Rect{0, 0, 2048, 1364});
    const struct {
        eng::Vector3 scale;
        eng::Vector2 size;
    } backgrounds[] = {{{1, 1, 1}, {20.48f, 13.64f}}, {{2, 0.5f, 1}, {40.96f, 6.82f}}};
    for (const auto& b : backgrounds) {
        // The object's scale counts on each axis by itself: 20.48 * 2 = 40.96 and 13.64 * 0.5 =
        // 6.82.
        background->transform().SetLocalScale(b.scale);
        const eng::Vector2 size = map->GetMapSize();
        EXPECT_NEAR(size.x, b.size.x, 1e-4f) << b.scale.x;
        EXPECT_NEAR(size.y, b.size.y, 1e-4f) << b.scale.y;
    }
}

TEST_F(BaseMapTest, BoundPointsHalveTheGridTowardZero) {
    EXPECT_EQ(MapDefine::BoundPointsOf(40, 30, 20),
              (std::vector<eng::Vector2Int>{{-400, -300}, {400, -300}, {400, 300}, {-400, 300}}));
    // The full pixel width is halved, not the cell count: 41 * 20 = 820 gives 410, while halving
    // 41 cells first would give 400.
    EXPECT_EQ(MapDefine::BoundPointsOf(41, 30, 20)[1], (eng::Vector2Int{410, -300}));
    // With one pixel to a cell the remainder shows: 15 / 2 is cut to 7 and 1 / 2 to 0.
    EXPECT_EQ(MapDefine::BoundPointsOf(15, 1, 1)[2], (eng::Vector2Int{7, 0}));
}

TEST_F(BaseMapTest, UnitPositionsAreReportedEveryTenSecondsAndAtOnceOnASyncRequest) {
    auto map = Show(0);
    // Without this the map would not hear the UnitSync request fired further down.
    map->RegisterEvents();
    std::vector<size_t> reports;  // frame of each report
    size_t frame = 0;
    // The reporter is shared by all maps, and this one captures locals of the test by reference.
    // It is cleared at the end, before those locals go.
    BaseMap::UnitsReporter() = [&](const MapUnitDictionary& units) {
        EXPECT_EQ(units.size(), 1u);
        reports.push_back(frame);
    };
    ASSERT_TRUE(map->AddUnit(Unit(1), nullptr));
    // The map root runs the map's update each frame.
    for (frame = 1; frame <= 19; ++frame) {
        // Nineteen frames of 0.5 s make 9.5 s, just short of the interval of 10 s.
        harness.Frame(0.5);
    }
    EXPECT_TRUE(reports.empty());
    frame = 20;
    harness.Frame(0.5);
    // The twentieth frame brings the total to exactly 10 s, and reaching the interval is enough.
    ASSERT_EQ(reports, (std::vector<size_t>{20}));
    // A request reports at once and the count starts again.
    for (frame = 21; frame <= 25; ++frame) {
        harness.Frame(0.5);
    }
    // The loop leaves the counter at 26, though 25 frames have run. Setting it back makes the
    // requested report carry the last real frame.
    frame = 25;
    CEventManager::FireEvent(EventSender(this), CEvent::UnitSync());
    EXPECT_EQ(reports, (std::vector<size_t>{20, 25}));
    EXPECT_FLOAT_EQ(map->curUnitsSyncInterval, 0.0f);
    for (frame = 26; frame <= 45; ++frame) {
        harness.Frame(0.5);
    }
    // Twenty frames after the request. Had the count not started again, the second timed report
    // would have come at frame 40.
    EXPECT_EQ(reports, (std::vector<size_t>{20, 25, 45}));
    BaseMap::UnitsReporter() = nullptr;
}

TEST_F(BaseMapTest, UnitsThatWentIntoABuildingAreRemovedAfterTheUpdate) {
    auto map = Show(0);
    auto view = std::make_shared<RecordingView>(3);
    auto unit = Unit(4);
    ASSERT_TRUE(map->AddUnit(unit, view));
    // The flag alone removes nothing. The map acts on it in its next update, dropping the data and
    // destroying the view.
    unit->Ready2Destroy = true;
    harness.Frame(0.5);
    EXPECT_EQ(map->GetMapUnitData(4), nullptr);
    EXPECT_TRUE(view->destroyed);
}

TEST_F(BaseMapTest, ARepeatedBuildingOrUnitIsLoggedAndIgnored) {
    auto map = Show(0);
    auto first = Build(9, kWall, 1, 10, 10);
    ASSERT_TRUE(map->AddBuilding(first, nullptr));
    eng::test::LogCapture log;
    EXPECT_FALSE(map->AddBuilding(Build(9, kWall, 1, 12, 12), nullptr));
    // The first building stays, so the repeated one neither replaces it nor changes its position.
    EXPECT_EQ(map->GetMapBuildData(9), first);
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    auto unit = Unit(3);
    ASSERT_TRUE(map->AddUnit(unit, nullptr));
    EXPECT_FALSE(map->AddUnit(Unit(3), nullptr));
    EXPECT_EQ(map->GetMapUnitData(3), unit);
    // The same capture runs on, so 2 means one error for the building and one for the unit.
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u);
}

TEST_F(BaseMapTest, RemovingAnAbsentBuildingStillDestroysItsViewAndDropsItsRecord) {
    auto map = Show(0);
    auto player = std::make_shared<CJsonPlayer>();
    // Building 5 has a player record and, below, a view, but no map data. It shows that removal
    // cleans up all three places without needing the first.
    player->building[5] = std::make_shared<CJsonBuilding>();
    player->building[6] = std::make_shared<CJsonBuilding>();
    map->SetPlayer(player);
    auto view = std::make_shared<RecordingView>(2);
    // The view is put straight into the world, since AddBuilding would create the map data that
    // has to be absent here.
    map->MapWorld()->Buildings()[5] = view;
    EventTap<CEvent::UpdatePowerInBattle> tap;
    map->RemoveBuilding(5, true);
    EXPECT_TRUE(view->destroyed);
    EXPECT_FALSE(player->building.Contains(5));
    // The neighbouring record stays, so the removal goes by id and does not clear the whole list.
    EXPECT_TRUE(player->building.Contains(6));
    // The power update is announced once although the map held no data for the building.
    EXPECT_EQ(tap.Count<CEvent::UpdatePowerInBattle>(), 1u);
}

TEST_F(BaseMapTest, RemovingAPlacedBuildingFreesItsCells) {
    auto map = Show(0);
    auto b = Build(8, kWall, 2, 10, 10);
    ASSERT_TRUE(map->AddBuilding(b, nullptr));
    // AddBuilding only registers the building. Its cells are tagged by this call, which also fills
    // PlaceList.
    ASSERT_TRUE(map->TryPlaceBuilding(b, false, true));
    ASSERT_FALSE(b->PlaceList.empty());
    // Copied by value, so the cell can still be checked once the building is gone.
    const eng::Vector2Int cell = b->PlaceList.front().first;
    EXPECT_TRUE(map->HaveObstacle(cell.x, cell.y));
    map->RemoveBuilding(8, false);
    EXPECT_FALSE(map->HaveObstacle(cell.x, cell.y));
    EXPECT_EQ(map->GetMapBuildData(8), nullptr);
}

TEST_F(BaseMapTest, ASecondDisposeDoesNothing) {
    auto map = std::make_shared<BaseMap>();
    map->CreateGrids();
    map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
    // Sets the active flag that the first Dispose has to clear, so the check of MapActive below
    // means something.
    map->ActiveMapSize(true);
    map->Dispose();
    EXPECT_TRUE(map->Disposed());
    EXPECT_FALSE(map->MapActive());
    EXPECT_EQ(map->Grid(), nullptr);
    EXPECT_EQ(map->MapWorld(), nullptr);
    // Raised again on the disposed map as a marker: a second run of the disposal would clear it.
    map->ActiveMapSize(true);
    map->Dispose();
    EXPECT_TRUE(map->MapActive());  // nothing ran the second time
}

TEST_F(BaseMapTest, AMinePartlyOffTheGridPassesWhileOtherBuildingsFailWithABoundsLog) {
    DebugOn();
    auto map = Show(0);
    auto mine = Build(1, kMine, 2, 1, 1);
    // In column 1 a footprint of side 2 crosses the edge, while column 4 further down leaves it
    // enough room.
    auto wall = Build(2, kWall, 2, 1, 30);
    ASSERT_TRUE(map->AddBuilding(mine, nullptr));
    ASSERT_TRUE(map->AddBuilding(wall, nullptr));
    eng::test::LogCapture log;
    EXPECT_TRUE(map->TryPlaceBuilding(mine, true, true));
    // Checked before the wall is tried, because the capture keeps collecting and the wall logs
    // this very text.
    EXPECT_FALSE(log.Contains("建筑和地图边界相交"));
    EXPECT_FALSE(map->TryPlaceBuilding(wall, false, true));
    EXPECT_TRUE(log.Contains("建筑和地图边界相交,Id2:2"));
    EXPECT_TRUE(wall->PlaceList.empty());  // a failed placement tags nothing
    // Inside the bounds the same wall passes.
    wall->SetSPosition(MapBuildModel::MapXYToSPosition(4, 30));
    EXPECT_TRUE(map->TryPlaceBuilding(wall, false, true));
}

// A base the map cannot show whole says so whatever the debug switch: one warning per building left off, with the
// building it overlaps or the edge it crosses; the placed ones are not mentioned.
TEST_F(BaseMapTest, EachBuildingLeftOffTheMapIsWarnedWithItsReason) {
    auto map = Show(0);
    auto a = Build(1, kWall, 2, 10, 10);
    // One column beside building 1 while both are two cells wide, so they share a strip one cell
    // wide.
    auto overlapping = Build(2, kWall, 2, 11, 10);
    auto outside = Build(3, kWall, 2, 1, 30);
    auto placed = Build(4, kWall, 2, 20, 20);
    for (const auto& b : {a, overlapping, outside, placed}) {
        ASSERT_TRUE(map->AddBuilding(b, nullptr));
    }
    EXPECT_EQ(MapBuildModel::PlacementFault(*placed, map.get()), "");
    // The fault names the other building, so the answer depends on which of the two is asked.
    EXPECT_EQ(MapBuildModel::PlacementFault(*overlapping, map.get()), "it overlaps building 1");
    // Only the start of the text is compared. What follows in the bracket is left open.
    EXPECT_EQ(MapBuildModel::PlacementFault(*outside, map.get()).rfind("it crosses the map's edge (", 0), 0u);
    eng::test::LogCapture log;
    map->PlaceBuilding(true);
    std::vector<std::string> warnings;
    for (const auto& [type, text] : log.Messages()) {
        // Other kinds of message may be logged on the same load, so the warnings are picked out
        // before counting.
        if (type == eng::LogType::Warning) {
            warnings.push_back(text);
        }
    }
    ASSERT_EQ(warnings.size(), 3u);  // 1 and 2 overlap each other; 3 is off the map
    const auto warned = [&](const std::string& head, const std::string& why) {
        for (const std::string& w : warnings) {
            // The head must open the message and the reason may stand anywhere after it, since the
            // position printed between them is not fixed by this test.
            if (w.rfind(head, 0) == 0 && w.find(why) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Both partners of an overlap are left off, each naming the other. Neither wins by being added
    // first.
    EXPECT_TRUE(warned("BaseMap: building 1 (type 17) at ", "is not placed: it overlaps building 2"));
    EXPECT_TRUE(warned("BaseMap: building 2 (type 17) at ", "is not placed: it overlaps building 1"));
    EXPECT_TRUE(warned("BaseMap: building 3 (type 17) at ", "is not placed: it crosses the map's edge"));
    EXPECT_FALSE(placed->PlaceList.empty());
}

TEST_F(BaseMapTest, FootprintsThatOnlyTouchDoNotOverlap) {
    auto map = Show(0);
    auto a = Build(1, kWall, 2, 10, 10);
    ASSERT_TRUE(map->AddBuilding(a, nullptr));
    struct Case {
        int32_t x, y;
        bool passes;
    };
    // Both footprints have side 2. A distance of 2 on one axis is enough to pass, as with (12,
    // 10); a distance of 1 on one or both axes overlaps. (12, 12) meets at a corner alone.
    const Case cases[] = {{12, 10, true},  {10, 12, true},  {8, 10, true},   {11, 10, false},
                          {10, 11, false}, {10, 10, false}, {11, 11, false}, {12, 12, true}};
    for (const Case& c : cases) {
        // Not added to the map, so each case is tested against building 1 and not against the
        // cases before it.
        auto b = Build(2, kWall, 2, c.x, c.y);
        EXPECT_EQ(MapBuildModel::BuildingCrossTest(*b, map.get()), c.passes) << c.x << "," << c.y;
    }
    // With the collision switch off every place passes.
    MapDefine::Instance()->collision = false;
    EXPECT_TRUE(MapBuildModel::BuildingCrossTest(*Build(2, kWall, 2, 10, 10), map.get()));
    // The switch belongs to the map root, not to this map, so it is put back on.
    MapDefine::Instance()->collision = true;
}

TEST_F(BaseMapTest, AFreedFootprintKeepsACellRetaggedByAnotherBuilding) {
    auto map = Show(0);
    auto a = Build(1, kWall, 2, 10, 10);
    ASSERT_TRUE(map->AddBuilding(a, nullptr));
    ASSERT_TRUE(map->TryPlaceBuilding(a, false, true));
    ASSERT_GE(a->PlaceList.size(), 2u);
    const eng::Vector2Int taken = a->PlaceList[0].first;
    const eng::Vector2Int freed = a->PlaceList[1].first;
    // Overwrites the tag of one cell that building 1 still lists, as if building 77 had taken it
    // in the meantime.
    map->AddObstacleTag(taken.x, taken.y, 77, true);
    // Frees only those listed cells that still carry tag 1. Clearing the list blindly would open a
    // cell that now belongs to 77.
    map->RemoveObstacleTag(a->PlaceList, 1);
    const int32_t takenIndex = map->Grid()->XYToIndex(taken.x, taken.y);
    EXPECT_EQ(map->GetGridObstacleId(takenIndex), 77);
    // Tags are kept in both grids, and the path grid is shifted by its border of one cell, hence
    // the + 1.
    EXPECT_EQ(map->PathGrid()->GetNode(taken.x + 1, taken.y + 1).obstacle, 77);
    // A tag of 0 means the cell is free.
    EXPECT_EQ(map->GetGridObstacleId(map->Grid()->XYToIndex(freed.x, freed.y)), 0);
    EXPECT_EQ(map->PathGrid()->GetNode(freed.x + 1, freed.y + 1).obstacle, 0);
}

TEST_F(BaseMapTest, LoadingPlacesEveryBuildingAndTheCheckMarksOverlaps) {
    DebugOn();
    auto map = Show(0);
    auto a = Build(1, kWall, 2, 10, 10);
    auto b = Build(2, kWall, 2, 11, 10);  // overlaps a: both fail
    auto c = Build(3, kWall, 1, 20, 20);
    for (auto& x : {a, b, c}) {
        ASSERT_TRUE(map->AddBuilding(x, nullptr));
    }
    eng::test::LogCapture log;
    // Unlike the call in Show, this one runs with buildings registered. It works out cells from
    // the packed positions and places those that pass.
    map->PlaceBuilding(true);
    EXPECT_TRUE(a->PlaceList.empty());
    EXPECT_TRUE(b->PlaceList.empty());
    EXPECT_FALSE(c->PlaceList.empty());
    // XY was not set by Build, so loading has filled it from the packed position.
    EXPECT_EQ(c->XY, (eng::Vector2Int{20, 20}));
    EXPECT_TRUE(log.Contains("+++++原始建筑数据不兼容[建筑相交或者出地图了]ID:1"));
    EXPECT_TRUE(log.Contains("+++++原始建筑数据不兼容[建筑相交或者出地图了]ID:2"));
    // Loading has already named the overlapping buildings, so the log is emptied to see what the
    // check reports by itself.
    log.Clear();
    map->PlaceBuildingCheck();
    EXPECT_TRUE(log.Contains("ID:2, localconfigID:17"));
    // The comma belongs to the pattern, so the text matches the check's own format for id 3.
    EXPECT_FALSE(log.Contains("ID:3,"));
}

TEST_F(BaseMapTest, TheFirstFreeBlockIsFoundRowByRow) {
    auto map = Show(0);
    // The block lists its cells column by column, x in the outer loop, although the search itself
    // moves along x first.
    EXPECT_EQ(map->FindEmptyGrid(2), (std::vector<eng::Vector2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    map->AddObstacleTag(1, 1, 5, true);
    // Cell (1, 1) lies in the blocks starting at (0, 0) and (1, 0), so the next start in the same
    // row, (2, 0), is the first free one.
    EXPECT_EQ(map->FindEmptyGrid(2), (std::vector<eng::Vector2Int>{{2, 0}, {2, 1}, {3, 0}, {3, 1}}));
    // A full grid has no block.
    for (int32_t y = 0; y < map->YNumber(); ++y) {
        for (int32_t x = 0; x < map->XNumber(); ++x) {
            map->AddObstacleTag(x, y, 5, true);
        }
    }
    // Even a block of one cell finds nothing, and the failure shows as an empty list.
    EXPECT_TRUE(map->FindEmptyGrid(1).empty());
}

TEST_F(BaseMapTest, TheClickTestPrefersTheSelectedBuildingAndIsOffWithoutBuildingClicks) {
    auto map = Show(0);
    auto a = Build(1, kWall, 2, 10, 10);
    // Placed exactly on building 1, so a touch hits both and the selection has to decide.
    auto b = Build(2, kWall, 2, 10, 10);
    auto far = Build(3, kWall, 2, 30, 30);
    for (auto& x : {a, b, far}) {
        ASSERT_TRUE(map->AddBuilding(x, nullptr));
    }
    const eng::Vector2 touch = a->ClickRectCenter();
    ASSERT_TRUE(a->PositionOnBuilding(touch));
    // The second argument is the id of the selected building, and -1 stands for no selection. The
    // result is the id that was hit, or -1.
    EXPECT_EQ(MapBuildModel::BuildingsClickAreaTest(touch, 1), 1);
    EXPECT_EQ(MapBuildModel::BuildingsClickAreaTest(touch, 2), 2);
    EXPECT_EQ(MapBuildModel::BuildingsClickAreaTest(touch, -1), 2);  // equal positions: the later one
    EXPECT_EQ(MapBuildModel::BuildingsClickAreaTest({100.0f, 100.0f}, -1), -1);
    MapBuildModel::Static().BuildingClick = false;
    EXPECT_EQ(MapBuildModel::BuildingsClickAreaTest(touch, 1), -1);
    // The switch is static and would stay off for later tests.
    MapBuildModel::Static().BuildingClick = true;
}

TEST_F(BaseMapTest, TheDragDirectionIsKeptAsOneStepAlongTheLongerAxis) {
    struct Case {
        eng::Vector2Int in, out;
    };
    // On a tie the y axis wins, so (3, -3) becomes (0, -1). The sign is kept, and no movement
    // gives no direction.
    const Case cases[] = {{{3, -3}, {0, -1}}, {{-4, 1}, {-1, 0}}, {{0, 0}, {0, 0}}, {{5, 0}, {1, 0}}, {{0, 2}, {0, 1}}};
    for (const Case& c : cases) {
        MapBuildModel::SetPreBuildMoveOffset(c.in);
        EXPECT_EQ(MapBuildModel::PreBuildMoveOffset(), c.out) << c.in.x << "," << c.in.y;
    }
}

TEST_F(BaseMapTest, TheRingAroundACellHasEightCellsPerStepAndIsRefusedOutsideTheMap) {
    std::vector<eng::Vector2Int> ring;
    ASSERT_TRUE(MapBuildModel::FindCenterSurroundIndex(false, {5, 5}, 44, 54, 2, ring));
    // Step 2 is the border of a 5 x 5 square: 25 - 9 = 16 cells, or 8 * 2.
    EXPECT_EQ(ring.size(), 16u);
    EXPECT_EQ(ring.front(), (eng::Vector2Int{3, 3}));
    // The ring starts at centre minus step, (5 - 2, 5 - 2), and the second cell is the opposite
    // one in the same column, so the order is not a walk around the square.
    EXPECT_EQ(ring[1], (eng::Vector2Int{3, 7}));
    // At step 20 around (5, 5) the ring cells have an x or y of -15 or 25, so none lies in a map
    // of 10 x 10.
    EXPECT_FALSE(MapBuildModel::FindCenterSurroundIndex(false, {5, 5}, 10, 10, 20, ring));
    // The list still held the 16 cells of the first call, so a refusal empties it.
    EXPECT_TRUE(ring.empty());
    // The first argument lifts the map test. The full ring of 8 * 20 = 160 cells is returned,
    // although they lie outside.
    EXPECT_TRUE(MapBuildModel::FindCenterSurroundIndex(true, {5, 5}, 10, 10, 20, ring));
    EXPECT_EQ(ring.size(), 160u);
}

TEST_F(BaseMapTest, AFreePlaceIsSearchedInRingsAroundTheStartCell) {
    DebugOn();
    auto map = Show(0);
    auto a = Build(1, kWall, 2, 10, 10);
    ASSERT_TRUE(map->AddBuilding(a, nullptr));
    // Not added to the map, so the search moves its packed position without meeting the ghost
    // itself as an obstacle.
    auto ghost = Build(BaseMapBuildData::PlacingId, kWall, 2, 0, 0);
    // The start cell is taken: the first ring cell that passes wins.
    ASSERT_TRUE(MapBuildModel::FindEmptyRectAround(*ghost, {10, 10}));
    // The place is checked by its properties and not by a fixed cell, so the order inside a ring
    // may change without breaking this test.
    EXPECT_TRUE(MapBuildModel::BuildingCrossTest(*ghost, map.get()));
    EXPECT_FALSE(ghost->RectCrossTest(*a));
    // A free start cell is kept.
    ASSERT_TRUE(MapBuildModel::FindEmptyRectAround(*ghost, {20, 20}));
    EXPECT_EQ(ghost->SPosition(), MapBuildModel::MapXYToSPosition(20, 20));
    // A footprint larger than the map fits nowhere.
    auto huge = Build(BaseMapBuildData::PlacingId, kWall, 60, 0, 0);
    eng::test::LogCapture log;
    EXPECT_FALSE(MapBuildModel::FindEmptyRectAround(*huge, {20, 20}));
    EXPECT_TRUE(log.Contains("不能找到一个可以放置的位置"));
}

TEST_F(BaseMapTest, ADeployedUnitOffTheMapLandsOnThatCellsCorner) {
    auto map = Show(0);
    const eng::Vector2 off{40.0f, 40.0f};
    // The landing point is worked out from a spot 0.75 above the given one, so the expected cell
    // needs the same shift.
    const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(off + eng::Vector2{0, 0.75f});
    ASSERT_FALSE(MapBuildModel::XYInMap(cell));
    const eng::Vector2 landed = MapBuildModel::DeployLandingPoint(off);
    // Whole cell numbers give a cell's corner, and adding 0.5 gives its middle, as used for the
    // second point below.
    const eng::Vector2 corner =
        MapBuildModel::MapXYToWorldPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
    EXPECT_FLOAT_EQ(landed.x, corner.x);
    EXPECT_FLOAT_EQ(landed.y, corner.y);
    // On the map it lands on the corner of one of the untagged cells of the 5 x 5 around the point.
    const eng::Vector2 at = MapBuildModel::MapXYToWorldPosition(20.5f, 20.5f) - eng::Vector2{0, 0.75f};
    const eng::Vector2Int base = MapBuildModel::MapWorldPositionToXY(at + eng::Vector2{0, 0.75f});
    // Tagging the middle cell leaves 24 of the 25 candidates, so landing on the cell under the
    // point would be noticed.
    map->AddObstacleTag(base.x, base.y, 9, true);
    // Repeated because more than one cell is a right answer and the choice may differ from call to
    // call.
    for (int i = 0; i < 20; ++i) {
        const eng::Vector2 p = MapBuildModel::DeployLandingPoint(at);
        bool found = false;
        for (int32_t dx = -2; dx <= 2 && !found; ++dx) {
            for (int32_t dy = -2; dy <= 2 && !found; ++dy) {
                const eng::Vector2 c = MapBuildModel::MapXYToWorldPosition(static_cast<float>(base.x + dx),
                                                                           static_cast<float>(base.y + dy));
                // Exact comparison of floats is intended: the landing point has to be what this
                // conversion gives for a cell, not merely close to it.
                found = c.x == p.x && c.y == p.y && !map->HaveObstacle(base.x + dx, base.y + dy);
            }
        }
        EXPECT_TRUE(found) << p.x << "," << p.y;
    }
}

TEST_F(BaseMapTest, TheRetreatRadiiFollowTheEdgeCorners) {
    const std::vector<eng::Vector3> edge{{0, 0, 0}, {10, 5, 0}, {0, 13, 0}, {-10, 5, 0}, {0, 0, 0}};
    // The corners span 20 across and 13 high, so the halves are 10 and 6.5. Both radii come out
    // somewhat larger, and the closing repeat of the first corner does not disturb them.
    const auto [rx, ry] = MapDefine::EllipseRadii(edge);
    EXPECT_FLOAT_EQ(rx, 11.0f);
    EXPECT_FLOAT_EQ(ry, 7.0f);
}

TEST_F(BaseMapTest, TheEdgeLineClosesAroundTheGridAndSetsAClosedRetreatEllipse) {
    auto map = Show(0);
    MapDefine* root = MapDefine::Instance();
    // Fills the edge line of the shown map and, from it, the ellipse, so it has to run before
    // either is read.
    root->InitEdgeLinePoint();
    const auto& edge = map->EdgeLinePoint();
    // Four corners and the first one again, which closes the line.
    ASSERT_EQ(edge.size(), 5u);
    EXPECT_EQ(edge.front().x, edge.back().x);
    EXPECT_EQ(edge.front().y, edge.back().y);
    // Cells run from 0 to 43 and 0 to 53, so (44, 54) is the outer corner of the last cell,
    // opposite the start.
    const eng::Vector2 far = MapBuildModel::MapXYToWorldPosition(44, 54);
    EXPECT_FLOAT_EQ(edge[2].x, far.x);
    EXPECT_FLOAT_EQ(edge[2].y, far.y);
    // The map and its root must agree on the ellipse, as both hold the radii.
    EXPECT_FLOAT_EQ(map->RetreatArea().radiusX, root->EllipseRadiusX());
    EXPECT_FLOAT_EQ(map->RetreatArea().radiusY, root->EllipseRadiusY());
    EXPECT_GT(root->EllipseRadiusX(), 0.0f);
    const auto points = root->RetreatAreaPoints();
    // A hundred segments need 101 points. The first and the last both lie at angle 0, at (radiusX,
    // 0), so the outline closes.
    ASSERT_EQ(points.size(), 101u);
    for (const auto& p : {points.front(), points.back()}) {
        EXPECT_NEAR(p.x, root->EllipseRadiusX(), 1e-4);
        EXPECT_NEAR(p.y, 0.0f, 1e-4);
    }
    // Inside is strict: the centre is in, a corner of the edge is out.
    EXPECT_TRUE(root->PositionInEdge({0, 0}));
    EXPECT_FALSE(root->PositionInEdge({edge[0].x, edge[0].y}));
    EXPECT_FALSE(root->PositionInEdge({edge[1].x + 1.0f, edge[1].y}));
}

TEST_F(BaseMapTest, AChangedBuildingIsCopiedIntoTheMapAndItsPlayerCopy) {
    auto map = Show(0);
    map->RegisterEvents();
    auto player = std::make_shared<CJsonPlayer>();
    auto old = std::make_shared<CJsonBuilding>();
    old->id = 4;
    old->level = 1;
    player->building[4] = old;
    map->SetPlayer(player);
    // The id 4 ties together the map's building, the player's record and the pushed change.
    auto b = Build(4, kWall, 1, 10, 10);
    b->buildingData = std::make_shared<BuildingData>(4, nullptr, old);
    ASSERT_TRUE(map->AddBuilding(b, nullptr));
    // A copy of the old record, so raising its level does not already change what the map and the
    // player hold.
    auto record = std::make_shared<CJsonBuilding>(*old);
    record->level = 3;
    auto changed = std::make_shared<BuildingData>(4, nullptr, record);
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingChange(changed));
    ASSERT_NE(b->buildingData->ServerData(), nullptr);
    EXPECT_EQ(b->buildingData->ServerData()->level, 3);
    EXPECT_NE(b->buildingData->ServerData(), record);  // a copy, not the manager's record
    EXPECT_EQ((*player->building.Find(4))->level, 3);
    EXPECT_NE(*player->building.Find(4), record);
    // Changes the pushed record after the event. The map keeps level 3, which shows that it shares
    // nothing with the sender.
    record->level = 5;
    EXPECT_EQ(b->buildingData->ServerData()->level, 3);
}

TEST_F(BaseMapTest, TheMapsCopiesOfAChangedBuildingShareNoNestedRecordWithTheManager) {
    auto map = Show(0);
    map->RegisterEvents();
    auto player = std::make_shared<CJsonPlayer>();
    auto old = std::make_shared<CJsonBuilding>();
    old->id = 4;
    player->building[4] = old;
    map->SetPlayer(player);
    auto b = Build(4, kWall, 1, 10, 10);
    b->buildingData = std::make_shared<BuildingData>(4, nullptr, old);
    ASSERT_TRUE(map->AddBuilding(b, nullptr));
    auto record = std::make_shared<CJsonBuilding>(*old);
    // Held by a shared pointer, so copying the record member by member would copy the pointer and
    // leave the queue shared. The old record has no queue, so this one can only come from the
    // push.
    record->soldierQueue = std::make_shared<CJsonSoldierQueue>();
    CEventManager::FireEvent(EventSender(this),
                             CEvent::BuildingChange(std::make_shared<BuildingData>(4, nullptr, record)));
    ASSERT_NE(b->buildingData->ServerData()->soldierQueue, nullptr);
    // The queue must exist and be a different object, in the map's copy here and in the player's
    // copy below.
    EXPECT_NE(b->buildingData->ServerData()->soldierQueue, record->soldierQueue);
    ASSERT_NE((*player->building.Find(4))->soldierQueue, nullptr);
    EXPECT_NE((*player->building.Find(4))->soldierQueue, record->soldierQueue);
}

TEST_F(BaseMapTest, UnitPushesKeepThePlayerCopyAndTheMapsUnitsInStep) {
    auto map = Show(0);
    map->RegisterEvents();
    auto player = std::make_shared<CJsonPlayer>();
    map->SetPlayer(player);
    auto onMap = Unit(5);
    // The view comes from the recording factory, which keeps it in `views`, so its removal can be
    // checked at the end.
    ASSERT_TRUE(map->AddUnit(onMap, factory->CreateUnitViewEntity(301, "static", CSortingLayer::Default, 5)));
    // Each push is a new object with its own record, so the map can match it to its unit by id
    // alone.
    const auto push = [](int64_t id, int16_t status) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        record->status = status;
        return std::make_shared<UnitData>(id, nullptr, record);
    };

    // An added unit joins the player copy once, as a copy.
    auto added = push(5, 1);
    CEventManager::FireEvent(EventSender(this), CEvent::UnitAdd(added));
    ASSERT_TRUE(player->units.Contains(5));
    EXPECT_NE(*player->units.Find(5), added->ServerData());
    auto again = push(5, 2);
    CEventManager::FireEvent(EventSender(this), CEvent::UnitAdd(again));
    // The second add carries status 2 and is ignored for a known id. New values have to come
    // through UnitChange.
    EXPECT_EQ((*player->units.Find(5))->status, 1);

    // A change reaches the map's unit and the player copy; an unknown unit joins neither.
    CEventManager::FireEvent(EventSender(this), CEvent::UnitChange(push(5, 2)));
    // The map's unit and the player copy are updated separately, so both are checked.
    EXPECT_EQ(onMap->ServerRecord()->status, 2);
    EXPECT_EQ((*player->units.Find(5))->status, 2);
    CEventManager::FireEvent(EventSender(this), CEvent::UnitChange(push(6, 2)));
    // A change does not create a unit, so a push for an unknown id leaves no half-made entry
    // behind.
    EXPECT_FALSE(player->units.Contains(6));
    EXPECT_EQ(map->GetMapUnitData(6), nullptr);

    // A removed unit leaves both, and its view is taken down.
    CEventManager::FireEvent(EventSender(this), CEvent::UnitDelete(push(5, 0)));
    EXPECT_EQ(map->GetMapUnitData(5), nullptr);
    EXPECT_FALSE(player->units.Contains(5));
    // The factory created one view in this test, so the last in its list is that of unit 5.
    EXPECT_TRUE(factory->views.back()->destroyed);
}

}  // namespace
}  // namespace wendle::test
