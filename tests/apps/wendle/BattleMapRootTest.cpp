// The battle's view of the map root: installed once a battle map is entered, and every answer,
// the power balance first, following the battle map shown at the moment; the ground of a battle without a shown map.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/map/BaseMapBuildData.h"
#include "base/map/BattleMapRoot.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "BaseMapStartup.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/assets/Asset.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

constexpr int32_t kMetalFactory = 1;  // uses 5 power
constexpr int32_t kPowerStation = 6;  // makes 3 at level 1, 10 at level 2

// The shared ground of these tests: a small building table, art for its two models and a fresh map
// root in the scene. Each test then enters maps itself, so what is installed or shown at a given
// moment comes from the test's own steps.
class BattleMapRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lists hold one value per level, first entry for level 1: a station of level 1 makes
        // 3, one of level 2 makes 10. The factory has a single entry, so its record must stay at
        // level 1 for its cost of 5.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(R"({"building": {
                "1": {"id": 1, "model": 1, "costPower": [5]},
                "6": {"id": 6, "model": 6, "produce": [3, 10]}}})")));
        // The table above gives both buildings a model equal to their id, so the same two
        // constants serve as building types and as art ids. A building added with a different
        // model would need its art filed under that model.
        for (int32_t model : {kMetalFactory, kPowerStation}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            art->sizeX = 40;  // two cells
            Config::AddItem(model, art);
        }
        app::BaseMapStartup::Install();
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
    }

    // The id names this one building, the type picks its row in the table. Since y is fixed, two
    // buildings must be kept apart by x.
    static std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t level, int32_t x) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id;
        b->type = type;
        b->level = level;
        b->x = x;
        b->y = 100;
        return b;
    }
    // A defender with a factory and a power station of `stationLevel`.
    static std::shared_ptr<CJsonPlayer> Defender(int32_t stationLevel) {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        // The key repeats the building's own id. At x 100 and 300, and 40 wide, the two stand
        // clear of each other, so a cell under the station can't belong to the factory.
        p->building.InsertOrAssign(1, Building(1, kMetalFactory, 1, 100));
        p->building.InsertOrAssign(2, Building(2, kPowerStation, stationLevel, 300));
        return p;
    }

    // Being a member, the engine is up before SetUp creates scene objects and goes down after the
    // test body has finished.
    eng::test::EngineHarness harness;
};

// The host map has to come first: a port stays installed once a battle map has put it there, so
// the null check would mean nothing after InitBattleMap.
TEST_F(BattleMapRootTest, TheBattleReadsTheMapOnlyOnceABattleMapWasEntered) {
    MapDefine::Instance()->InitHostMap(Defender(2), HostMapMode::hostMap);
    EXPECT_EQ(BattleMapPort::Current(), nullptr) << "the own base is no battle map";
    MapDefine::Instance()->InitBattleMap(Defender(2), 0);
    ASSERT_NE(BattleMapPort::Current(), nullptr);
}

TEST_F(BattleMapRootTest, ThePowerCheckFollowsTheBattleMapShown) {
    MapDefine& root = *MapDefine::Instance();
    root.InitBattleMap(Defender(2), 0);
    // The pointer is taken once and kept through the map changes below; comparing it with
    // Current() later shows that entering another battle map does not replace the port.
    BattleMapPort* port = BattleMapPort::Current();
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->IsPowerEnough()) << "10 made for 5 used";
    root.InitBattleMap(Defender(1), 0);
    EXPECT_EQ(BattleMapPort::Current(), port) << "installed once";
    EXPECT_FALSE(port->IsPowerEnough()) << "3 made for 5 used";
    root.InitBattleMap(Defender(2), 0);
    EXPECT_TRUE(port->IsPowerEnough());
    // Once the map is gone (a battle on the bare ground), the count left from it is no base's.
    root.InitBattleMap(Defender(1), 0);
    // A shortage is established right before the map goes. Otherwise the true answer after Dispose
    // could be a leftover of the level 2 station's surplus.
    ASSERT_FALSE(port->IsPowerEnough());
    root.Dispose();
    ASSERT_EQ(MapDefine::CurrentMap(), nullptr);
    EXPECT_TRUE(port->IsPowerEnough());
}

TEST_F(BattleMapRootTest, TheGridAndTheBuildingsAreTheShownMapsAndNoneWithoutAMap) {
    MapDefine& root = *MapDefine::Instance();
    root.InitBattleMap(Defender(2), 0);
    BattleMapPort* port = BattleMapPort::Current();
    ASSERT_NE(port, nullptr);
    IMapDataControl* map = MapDefine::CurrentMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(port->HasGrid());
    EXPECT_EQ(port->GridRectIso().width, map->GridRect().width);
    EXPECT_EQ(port->GetMapBuildData(2), map->GetMapBuildData(2));
    // The comparison above would also hold for two nulls, so the record itself must be shown to
    // exist before it is used.
    ASSERT_NE(port->GetMapBuildData(2), nullptr);
    // A cell under the station carries its id.
    std::shared_ptr<BaseMapBuildData> station = port->GetMapBuildData(2);
    ASSERT_FALSE(station->PlaceList.empty());
    const eng::Vector2Int cell = station->PlaceList.front().first;
    // The half cell aims at the middle: cell (5, 7) gives (5.5, 7.5). A point on a corner could
    // fall into a neighbouring cell through rounding.
    const eng::Vector2 centre = MapBuildModel::MapXYToWorldPosition(cell.x + 0.5f, cell.y + 0.5f);
    int index = -1;
    ASSERT_TRUE(port->WorldPositionToGridIndex(centre, index));
    // 2 is the station's id in the defender's record; its type would be 6.
    EXPECT_EQ(port->GetGridObstacleId(index), 2);
    Ellipse area;
    EXPECT_TRUE(port->TryGetRetreatArea(area));

    root.Dispose();
    EXPECT_FALSE(port->HasGrid());
    EXPECT_EQ(port->GetMapBuildData(2), nullptr);
    // The same point resolved to a cell a moment ago, so the refusal comes from the missing map
    // and not from the point.
    EXPECT_FALSE(port->WorldPositionToGridIndex(centre, index));
    EXPECT_FALSE(port->TryGetRetreatArea(area));
    EXPECT_FALSE(port->CameraIsDragMoving());
}

// The sea view's battle: no map shown, the map root's surface hidden. Its ground takes taps while it is open, a point
// passing the placement check only then, and its close takes down exactly what its opening set up.
TEST_F(BattleMapRootTest, ABattleWithoutAShownMapTakesTapsOnItsGroundUntilItIsOver) {
    MapDefine& root = *MapDefine::Instance();
    ASSERT_NE(root.BaseMap.get(), nullptr);
    eng::SceneObject& surface = *root.BaseMap;
    surface.AddComponent<MapMouseEventTrigger>();
    // Hidden beforehand, so that opening the ground has a surface to show and closing it has one
    // to hide again.
    surface.SetActive(false);
    const eng::Vector2 ground{4, 2.5f};
    ASSERT_EQ(MapDefine::CurrentMap(), nullptr);
    // The same call with the same arguments is made before, during and after the ground is open;
    // the ground's state is what turns the answer.
    EXPECT_FALSE(BattleLogicHelper::CheckPlacePositionValid(ground, false, false)) << "no map to check against";

    // The result records which parts this opening set up, the port and the surface separately. It
    // has to be handed back to CloseBattleGround, which undoes the parts marked true.
    const app::BaseMapStartup::BattleGround opened = app::BaseMapStartup::OpenBattleGround();
    EXPECT_TRUE(opened.port);
    EXPECT_TRUE(opened.surface);
    ASSERT_NE(BattleMapPort::Current(), nullptr);
    EXPECT_TRUE(surface.ActiveSelf());
    EXPECT_TRUE(BattleLogicHelper::CheckPlacePositionValid(ground, false, false));

    app::BaseMapStartup::CloseBattleGround(opened);
    EXPECT_EQ(BattleMapPort::Current(), nullptr);
    EXPECT_FALSE(surface.ActiveSelf());
    EXPECT_FALSE(BattleLogicHelper::CheckPlacePositionValid(ground, false, false));
}

// A shown battle map keeps its own port and surface; a port a battle map installed earlier outlives the ground.
TEST_F(BattleMapRootTest, TheGroundLeavesAShownMapAndAnEarlierPortAlone) {
    MapDefine& root = *MapDefine::Instance();
    ASSERT_NE(root.BaseMap.get(), nullptr);
    eng::SceneObject& surface = *root.BaseMap;
    surface.AddComponent<MapMouseEventTrigger>();
    root.InitBattleMap(Defender(2), 0);
    BattleMapPort* port = BattleMapPort::Current();
    ASSERT_NE(port, nullptr);
    ASSERT_NE(MapDefine::CurrentMap(), nullptr);
    // Port and surface are both in place already, so neither flag is set and the close that
    // follows has nothing to take down.
    const app::BaseMapStartup::BattleGround onMap = app::BaseMapStartup::OpenBattleGround();
    EXPECT_FALSE(onMap.port);
    EXPECT_FALSE(onMap.surface);
    app::BaseMapStartup::CloseBattleGround(onMap);
    EXPECT_EQ(BattleMapPort::Current(), port);

    root.Dispose();
    // Now the mixed case: the port outlives Dispose while the surface is hidden, so the opening
    // claims the surface alone and its close must leave the port installed.
    surface.SetActive(false);
    const app::BaseMapStartup::BattleGround opened = app::BaseMapStartup::OpenBattleGround();
    EXPECT_FALSE(opened.port) << "the battle map's port was there already";
    EXPECT_TRUE(opened.surface);
    app::BaseMapStartup::CloseBattleGround(opened);
    EXPECT_EQ(BattleMapPort::Current(), port);
    EXPECT_FALSE(surface.ActiveSelf());
}

}  // namespace
}  // namespace wendle::test

namespace wendle::test {
namespace {

// Needs neither the building table nor the startup's installation: the test makes its own map root
// and its own port.
class BattleMapRootArenaTest : public ::testing::Test {
protected:
    eng::test::EngineHarness harness;
};

TEST_F(BattleMapRootArenaTest, TheArenaPointsLanesAndTowerPlacesAreTheShownArenasAndNoneWithout) {
    MapDefine* root = eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
    // Made before an arena exists, so one port object answers without an arena, with one, and
    // again after it is gone.
    std::shared_ptr<BattleMapPort> port = BattleMapRoot::Make();
    EXPECT_TRUE(port->LeftDeployPoints().empty());
    EXPECT_TRUE(port->WayPoints(0).empty());
    EXPECT_EQ(port->ArenaBasePoint(true), (eng::Vector2{}));

    std::ifstream in(eng::test::SourceDir() + "/testdata/scene/ArenaMap.layout", std::ios::binary);
    auto layout = eng::ParseLayout(std::string{std::istreambuf_iterator<char>(in), {}});
    ASSERT_TRUE(layout);
    // The arena scene is built from its layout under the map root and assigned by hand before
    // InitArenaMap runs.
    root->ArenaMap = eng::Ref<eng::SceneObject>(eng::LayoutBuilder::Build(*layout, &root->GameObject()));
    root->InitArenaMap(std::make_shared<CJsonPlayer>(), true);

    const auto left = port->LeftDeployPoints();
    // The size is asserted first, since indexing a shorter list would be undefined.
    ASSERT_EQ(left.size(), 9u);
    EXPECT_EQ(left[4], (eng::Vector2{-7, 0}));
    const auto right = port->RightDeployPoints();
    ASSERT_EQ(right.size(), 9u);
    EXPECT_EQ(right[0], (eng::Vector2{9, 5}));
    // This can hold because the call returns a view: a list returned by value would bring storage
    // of its own each time.
    EXPECT_EQ(port->LeftDeployPoints().data(), left.data()) << "an unchanged list keeps its storage";
    // The flag picks the side, true for the negative x: the same index gives (-5, -5) and (5, -5),
    // mirrored across x = 0.
    EXPECT_EQ(port->GetStancePoint(8, true), (eng::Vector2{-5, -5}));
    EXPECT_EQ(port->GetStancePoint(8, false), (eng::Vector2{5, -5}));
    ASSERT_EQ(port->WayPoints(2).size(), 12u);
    EXPECT_EQ(port->WayPoints(2)[0], (eng::Vector2{-11, -6}));
    // A lane index the arena has no points for yields an empty list, just as a missing arena does.
    EXPECT_TRUE(port->WayPoints(3).empty());
    EXPECT_EQ(port->ArenaBasePoint(true), (eng::Vector2{-12, 0}));
    EXPECT_EQ(port->ArenaBasePoint(false), (eng::Vector2{12, 0}));

    // The views taken above are not touched after this; the port is asked anew.
    root->Dispose();
    EXPECT_TRUE(port->RightDeployPoints().empty());
}

}  // namespace
}  // namespace wendle::test
