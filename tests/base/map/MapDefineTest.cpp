// The map root: mode entry order, teardown, the per-frame update and the entity layer's hooks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SessionMgrPorts.h"
#include "base/map/MapDefine.h"
#include "base/ports/HomeMapPort.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/pathfind/MapGrid.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "TestMap.h"

namespace wendle::test {
namespace {

class MapDefineTest : public ::testing::Test {
protected:
    MapDefine& Root() {
        if (!MapDefine::HasInstance()) {
            eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        }
        return *MapDefine::Instance();
    }

    eng::test::EngineHarness harness;
};

TEST_F(MapDefineTest, DisposeWithoutAMapIsHarmlessAndDropsBothFaces) {
    MapDefine& root = Root();
    root.Dispose();
    EXPECT_EQ(root.Map(), nullptr);
    auto map = std::make_shared<TestMap>();
    // One object serves as both faces, the map and its common part, so both getters must return it
    // and both must be null after Dispose.
    root.EnterMap(map, map, false, nullptr);
    ASSERT_EQ(root.Map(), map.get());
    EXPECT_EQ(root.MapCommon(), map.get());
    root.Dispose();
    EXPECT_EQ(root.Map(), nullptr);
    EXPECT_EQ(root.MapCommon(), nullptr);
    EXPECT_EQ(root.MapWorld(), nullptr);
    // The exact list shows a single dispose: the earlier call without a map could not reach it,
    // and no frame has run that would add an update.
    EXPECT_EQ(map->calls, (std::vector<std::string>{"dispose"}));
}

TEST_F(MapDefineTest, AModeEntryStoresTheMapAndItsFightModeBeforeItInitialises) {
    MapDefine& root = Root();
    auto first = std::make_shared<TestMap>();
    root.EnterMap(first, first, true, nullptr);
    auto second = std::make_shared<TestMap>();
    bool sawMap = false;
    bool sawFight = false;
    // The action runs inside EnterMap, so the flags record what a map can already see of the root
    // while it initialises.
    root.EnterMap(second, second, true, [&] {
        sawMap = MapDefine::CurrentMap() == second.get();
        sawFight = root.IsFightMode();
    });
    EXPECT_TRUE(sawMap);
    EXPECT_TRUE(sawFight);
    // The previous map was disposed first.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"dispose"}));
    EXPECT_TRUE(second->calls.empty());

    // A missing common face is accepted, and the fight mode follows the newest entry from true
    // back to false.
    root.EnterMap(std::make_shared<TestMap>(), nullptr, false, nullptr);
    EXPECT_FALSE(root.IsFightMode());
}

TEST_F(MapDefineTest, EachFrameRunsTheMapsDataUpdate) {
    MapDefine& root = Root();
    auto map = std::make_shared<TestMap>();
    root.EnterMap(map, map, false, nullptr);
    // Three frames give three entries; the dispose adds the fourth, and the two frames after it
    // must add none since the root has let go of the map.
    harness.RunFrames(3);
    EXPECT_EQ(map->calls.size(), 3u);
    root.Dispose();
    harness.RunFrames(2);
    EXPECT_EQ(map->calls.size(), 4u);  // three updates and the dispose
}

TEST_F(MapDefineTest, TheEntityLayerSeesTheMapsFightModeBuildingsAndPathGrid) {
    MapDefine& root = Root();
    auto map = std::make_shared<TestMap>();
    auto wall = std::make_shared<BaseMapBuildData>();
    wall->Id = 12;
    wall->ModelID = 17;
    map->MapBuildDic()[12] = wall;
    // Cell 0 is blocked in the name of building 12, the same id that the cost hook later resolves
    // to model 17; the unknown id 13 resolves to 0.
    map->PathGrid()->ObstacleWithIndex(0, true, 12);
    root.EnterMap(map, map, true, nullptr);

    ASSERT_NE(IMapObstacleCost::Current(), nullptr);
    EXPECT_TRUE(IMapObstacleCost::Current()->IsFight());
    EXPECT_EQ(IMapObstacleCost::Current()->ObstacleModel(12), 17);
    EXPECT_EQ(IMapObstacleCost::Current()->ObstacleModel(13), 0);
    ASSERT_NE(MapGridHook::Current(), nullptr);
    // Cell 0 begins at the grid's anchor, so a step of 0.1 lands inside it instead of on its
    // border; one unit further along both axes is a free cell.
    const eng::Vector2 corner = map->PathGrid()->Anchor() + eng::Vector2{0.1f, 0.1f};
    EXPECT_TRUE(MapGridHook::Current()->IsObstacle(corner.x, corner.y));
    EXPECT_FALSE(MapGridHook::Current()->IsObstacle(corner.x + 1.0f, corner.y + 1.0f));
    // The home-base managers reach the same records.
    EXPECT_EQ(HomeMapPort::Current()->GetMapBuildData(12), wall);
    EXPECT_EQ(HomeMapPort::Current()->GetMapBuildData(13), nullptr);

    root.Dispose();
    EXPECT_EQ(IMapObstacleCost::Current(), nullptr);
    EXPECT_EQ(MapGridHook::Current(), nullptr);
    // The two hooks go back to null, but the home map service stays installed and answers null for
    // a building it found before.
    EXPECT_EQ(HomeMapPort::Current()->GetMapBuildData(12), nullptr);
}

TEST_F(MapDefineTest, AnotherHomeMapServiceIsLeftInPlaceWhenTheMapGoes) {
    MapDefine& root = Root();
    auto map = std::make_shared<TestMap>();
    root.EnterMap(map, map, false, nullptr);
    // Installed after the map was entered, this service takes the place of the root's own. Dispose
    // has to compare before it clears, or it would remove a service it did not install.
    auto other = std::make_shared<HomeMapPort>();
    HomeMapPort::Install(other);
    root.Dispose();
    EXPECT_EQ(HomeMapPort::Current(), other);
    HomeMapPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test

namespace wendle::test {
namespace {

class RecordingScene final : public SceneMgrPort {
public:
    std::vector<std::string>* log = nullptr;
    void SwitchBackground(int32_t scene, int32_t mapId) override {
        log->push_back("switch " + std::to_string(scene) + " " + std::to_string(mapId));
    }
};

class MapModesTest : public MapDefineTest {
protected:
    void SetUp() override {
        // The scene service and the map makers write to the same log, so one comparison covers
        // what happened and in which order.
        auto scene = std::make_shared<RecordingScene>();
        scene->log = &log;
        SceneMgrPort::Install(scene);
        MapVariantMakers& v = MapDefine::Variants();
        auto make = [this](const char* name) {
            // The outer call fixes the name, the inner one builds a map when a mode is entered.
            // The returned action reads the fight mode as late as it runs, so the word fight
            // appears in the log if the root set the mode first.
            return [this, name] {
                auto map = std::make_shared<TestMap>();
                made.push_back(map);
                return MapVariant{map, map, [this, name] {
                                      log.push_back(std::string("init ") + name +
                                                    (MapDefine::Instance()->IsFightMode() ? " fight" : ""));
                                  }};
            };
        };
        v.Host = [make](const std::shared_ptr<CJsonPlayer>&, HostMapMode) { return make("host")(); };
        v.Battle = [make](const std::shared_ptr<CJsonPlayer>&, int32_t) { return make("battle")(); };
        v.Boss = [make](const std::shared_ptr<CJsonPlayer>&, int32_t, int32_t) { return make("boss")(); };
        v.Guide = [make](const std::shared_ptr<CJsonPlayer>&) { return make("guide")(); };
    }
    void TearDown() override { SceneMgrPort::Install(nullptr); }

    std::vector<std::string> log;
    std::vector<std::shared_ptr<TestMap>> made;
};

TEST_F(MapModesTest, EachModeSetsItsFightModeBeforeTheVariantInitialises) {
    MapDefine& root = Root();
    root.InitHostMap(nullptr, HostMapMode::hostMap);
    root.InitBattleMap(nullptr, 1);
    root.InitGuideMap(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"init host", "init battle fight", "init guide fight"}));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(root.Map(), made[2].get());
    EXPECT_EQ(made[0]->calls, (std::vector<std::string>{"dispose"}));
}

TEST_F(MapModesTest, TheBossMapSwitchesTheBackgroundAfterItIsBuiltForTwoModesOnly) {
    // Background 7 comes from the player's base2 and appears for mode 53; mode 20012 logs 100
    // regardless of it, and mode 54 logs no switch at all.
    auto player = std::make_shared<CJsonPlayer>();
    player->base2 = std::make_shared<CJsonBase>();
    player->base2->bgPic = 7;
    const std::pair<int32_t, std::vector<std::string>> cases[] = {
        {20012, {"init boss fight", "switch 0 100"}},
        {53, {"init boss fight", "switch 0 7"}},
        {54, {"init boss fight"}},
    };
    MapDefine& root = Root();
    for (const auto& [mode, expected] : cases) {
        log.clear();
        root.InitBossMap(player, mode, 5);
        EXPECT_EQ(log, expected) << mode;
    }
}

TEST_F(MapModesTest, AModeWithoutAVariantLeavesNoMap) {
    MapDefine& root = Root();
    // A host map is entered first, so the null after the next call shows that the old map was
    // dropped and not just that none was ever there.
    root.InitHostMap(nullptr, HostMapMode::observer);
    ASSERT_NE(root.Map(), nullptr);
    eng::test::LogCapture capture;
    root.InitLevelEditingMap(nullptr);
    EXPECT_EQ(root.Map(), nullptr);
    EXPECT_EQ(capture.Count(eng::LogType::Error), 1u);
}

}  // namespace
}  // namespace wendle::test
