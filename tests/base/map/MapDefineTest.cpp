// The map root: mode entry order, teardown, the per-frame update and the entity layer's hooks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/MapDefine.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/pathfind/MapGrid.h"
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
    root.EnterMap(map, map, false, nullptr);
    ASSERT_EQ(root.Map(), map.get());
    EXPECT_EQ(root.MapCommon(), map.get());
    root.Dispose();
    EXPECT_EQ(root.Map(), nullptr);
    EXPECT_EQ(root.MapCommon(), nullptr);
    EXPECT_EQ(root.MapWorld(), nullptr);
    EXPECT_EQ(map->calls, (std::vector<std::string>{"dispose"}));
}

TEST_F(MapDefineTest, AModeEntryStoresTheMapAndItsFightModeBeforeItInitialises) {
    MapDefine& root = Root();
    auto first = std::make_shared<TestMap>();
    root.EnterMap(first, first, true, nullptr);
    auto second = std::make_shared<TestMap>();
    bool sawMap = false;
    bool sawFight = false;
    root.EnterMap(second, second, true, [&] {
        sawMap = MapDefine::CurrentMap() == second.get();
        sawFight = root.IsFightMode();
    });
    EXPECT_TRUE(sawMap);
    EXPECT_TRUE(sawFight);
    // The previous map was disposed first.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"dispose"}));
    EXPECT_TRUE(second->calls.empty());

    root.EnterMap(std::make_shared<TestMap>(), nullptr, false, nullptr);
    EXPECT_FALSE(root.IsFightMode());
}

TEST_F(MapDefineTest, EachFrameRunsTheMapsDataUpdate) {
    MapDefine& root = Root();
    auto map = std::make_shared<TestMap>();
    root.EnterMap(map, map, false, nullptr);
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
    map->PathGrid()->ObstacleWithIndex(0, true, 12);
    root.EnterMap(map, map, true, nullptr);

    ASSERT_NE(IMapObstacleCost::Current(), nullptr);
    EXPECT_TRUE(IMapObstacleCost::Current()->IsFight());
    EXPECT_EQ(IMapObstacleCost::Current()->ObstacleModel(12), 17);
    EXPECT_EQ(IMapObstacleCost::Current()->ObstacleModel(13), 0);
    ASSERT_NE(MapGridHook::Current(), nullptr);
    const eng::Vector2 corner = map->PathGrid()->Anchor() + eng::Vector2{0.1f, 0.1f};
    EXPECT_TRUE(MapGridHook::Current()->IsObstacle(corner.x, corner.y));
    EXPECT_FALSE(MapGridHook::Current()->IsObstacle(corner.x + 1.0f, corner.y + 1.0f));

    root.Dispose();
    EXPECT_EQ(IMapObstacleCost::Current(), nullptr);
    EXPECT_EQ(MapGridHook::Current(), nullptr);
}

}  // namespace
}  // namespace wendle::test
