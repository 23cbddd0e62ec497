// The map root's control of its handlers: the frame order of handler and map, the switches of
// gestures and camera, the camera zoom, the hero arena held beside the home-base maps, and the
// home-base map object the variants show and the maintenance fix gives a click box.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/HallState.h"
#include "base/input/ArenaMapHandler.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/input/MultiTouchHandler.h"
#include "base/map/ArenaMap.h"
#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"
#include "base/ports/HomeMapPort.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "GameCamera.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "TestMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Fixture with a live map root in an engine harness. The constructor makes the camera before the
// MapDefine component, and moves the guide flag past the tutorial phases before a map is entered.
// The camera and root pointers are plain observers; of the three, only the handler is owned here.
class MapRootControlTest : public ::testing::Test {
protected:
    MapRootControlTest() {
        camera = MakeGameCamera();
        HallState::CreateInstance();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        root = eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
    }
    // The root lets go of its map in the destructor body, while the handler member is still alive,
    // because the shown map points to that handler without owning it. The hall state goes after
    // the root.
    ~MapRootControlTest() override {
        root->Dispose();
        HallState::DestroyInstance();
    }

    // A shown map of 40 × 20 world units with a handler of its own.
    std::shared_ptr<TestMap> ShowWithHandler() {
        auto map = std::make_shared<TestMap>();
        // TestMap's size is zero by default, so it is set before the handler and the root get the
        // map.
        map->mapSize = {40, 20};
        handler = std::make_unique<BaseMapHandler>(map.get());
        map->handler = handler.get();
        // TestMap implements both map interfaces, so the same object is passed for both roles;
        // false means no fight, and no entry callback is needed.
        root->EnterMap(map, map, false, nullptr);
        return map;
    }
    static std::shared_ptr<CJsonPlayer> Player() {
        auto p = std::make_shared<CJsonPlayer>();
        p->player_id = 8;
        return p;
    }
    // ASSERT_TRUE returns only from this helper: a failure marks the test as failed, but the test
    // body still runs on.
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }
    // Injects one wheel movement and runs a single frame of 0.1 s to deliver it. A negative axis
    // zooms out, so the orthographic size grows; a positive one zooms in.
    void Scroll(float axis) {
        eng::Input::Get().InjectScroll({0, axis});
        harness.Frame(0.1);
    }

    // Declared first so that the engine exists before the constructor body makes objects in it,
    // and is torn down after the handler.
    eng::test::EngineHarness harness;
    eng::Camera* camera = nullptr;
    MapDefine* root = nullptr;
    std::unique_ptr<BaseMapHandler> handler;
};

TEST_F(MapRootControlTest, InAFrameTheHandlerUpdatesBeforeTheMap) {
    auto map = ShowWithHandler();
    ASSERT_FLOAT_EQ(camera->orthographicSize, MapCameraCtr::DEFAULTVIEWSIZE);
    std::vector<float> seenByMap;
    // TestMap runs this callback at the start of its update, so it samples the camera at the
    // moment the map gets its turn. With the map updated first, the sample would still be the
    // default size.
    map->onUpdate = [&] { seenByMap.push_back(camera->orthographicSize); };
    Scroll(-1);  // one wheel step out
    ASSERT_EQ(seenByMap.size(), 1u);
    EXPECT_FLOAT_EQ(seenByMap[0], MapCameraCtr::DEFAULTVIEWSIZE + MapCameraCtr::WheelStep)
        << "the map's update already sees the handler's zoom of the same frame";
}

TEST_F(MapRootControlTest, MapControlSwitchesGesturesCameraPanningAndZoomTogether) {
    ShowWithHandler();
    MapCameraCtr* cam = handler->GetMapCameraCtr();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(handler->MultiTouchHandler, nullptr);
    root->EnableMapControl(false);
    EXPECT_FALSE(handler->MultiTouchHandler->Enable);
    EXPECT_FALSE(cam->Enable());
    EXPECT_FALSE(cam->EnableMovePosition());
    EXPECT_FALSE(cam->EnableChangeViewSize());
    // The flags alone would not show that input is ignored, so a real wheel step is sent while
    // everything is off.
    Scroll(-1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, MapCameraCtr::DEFAULTVIEWSIZE) << "no zoom while off";
    root->EnableMapControl(true);
    EXPECT_TRUE(handler->MultiTouchHandler->Enable);
    EXPECT_TRUE(cam->Enable());
    EXPECT_TRUE(cam->EnableMovePosition());
    EXPECT_TRUE(cam->EnableChangeViewSize());
}

TEST_F(MapRootControlTest, TheHomeMapPortTellsWhetherUnitsAreSelectedOnTheShownMap) {
    EXPECT_FALSE(HomeMapPort::Current()->IsSelectedUnit()) << "no map";
    auto bare = std::make_shared<TestMap>();
    root->EnterMap(bare, bare, false, nullptr);
    EXPECT_FALSE(HomeMapPort::Current()->IsSelectedUnit()) << "a map without handler";
    ShowWithHandler();
    EXPECT_FALSE(HomeMapPort::Current()->IsSelectedUnit());
    // The map holds no units with these ids; the port's answer follows the selection state kept by
    // the handler.
    handler->SetSelectMixUnitState(std::vector<int64_t>{4, 5});
    EXPECT_TRUE(HomeMapPort::Current()->IsSelectedUnit());
    handler->UnSelectUnits();
    EXPECT_FALSE(HomeMapPort::Current()->IsSelectedUnit());
}

TEST_F(MapRootControlTest, TheCameraViewSizeIsSetWithinTheCamerasLimits) {
    ShowWithHandler();
    struct Case {
        float asked, got;
    };
    // One value below the range, one above and one inside: 1.0 is raised to 2.7, 9.0 is lowered to
    // 6.0, and 4.5 passes unchanged. The cases share one camera, so each call has to replace the
    // size left by the one before.
    for (const Case c : {Case{1.0f, 2.7f}, Case{9.0f, 6.0f}, Case{4.5f, 4.5f}}) {
        root->SetMapCameraViewSize(c.asked);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.got) << c.asked;
    }
}

TEST_F(MapRootControlTest, AMapWithoutHandlerIsLeftAloneAndTheArenaHandlerIsReached) {
    auto map = std::make_shared<TestMap>();
    root->EnterMap(map, map, false, nullptr);
    root->EnableMapControl(false);  // nothing to switch
    root->SetMapCameraViewSize(3.0f);
    EXPECT_EQ(root->ArenaMapHandler(), nullptr);

    // The bare home map is released first, so that the handler found afterwards can only come from
    // the arena.
    root->Dispose();
    root->InitArenaMap(Player(), false);
    ArenaMapHandler* arena = root->ArenaMapHandler();
    ASSERT_NE(arena, nullptr);
    MapCameraCtr* cam = arena->GetMapCameraCtr();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f) << "the arena starts past the usual limits";
    EXPECT_FALSE(cam->Enable()) << "and with its camera off";
    root->EnableMapControl(true);
    EXPECT_TRUE(cam->Enable());
    EXPECT_TRUE(cam->EnableMovePosition());
    EXPECT_TRUE(cam->EnableChangeViewSize());
    // The starting size of 7.0 is not kept as a limit here: an explicit request goes through the
    // usual range, so 9.0 ends at 6.0, below where the arena began.
    root->SetMapCameraViewSize(9.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);
}

TEST_F(MapRootControlTest, TheArenaIsHeldBesideTheHomeMapsAndGoesWithTheNextEntry) {
    DebugOn();
    // A home map is shown and disposed first, so the null checks below prove that the arena does
    // not take over the home map's slots.
    auto map = std::make_shared<TestMap>();
    root->EnterMap(map, map, false, nullptr);
    root->Dispose();
    root->InitArenaMap(Player(), true);
    EXPECT_EQ(root->Map(), nullptr);
    EXPECT_EQ(root->MapCommon(), nullptr);
    ASSERT_NE(root->CurrentArenaMap(), nullptr);
    ASSERT_NE(root->ArenaMapHandler(), nullptr);
    EXPECT_TRUE(root->ArenaMapHandler()->InBattle());
    EXPECT_TRUE(root->IsFightMode()) << "an arena battle";
    ASSERT_TRUE(root->ArenaMap);
    EXPECT_TRUE(root->ArenaMap->ActiveSelf()) << "the arena object is shown";
    ArenaMap& arena = *root->CurrentArenaMap();
    EXPECT_FLOAT_EQ(arena.GetMapSize().x, 30.6f);
    EXPECT_FLOAT_EQ(arena.GetMapSize().y, 18.0f);
    ASSERT_NE(arena.player(), nullptr);
    EXPECT_EQ(arena.player()->player_id, 8);
    EXPECT_NE(arena.MapWorld(), nullptr);

    auto next = std::make_shared<TestMap>();
    root->EnterMap(next, next, false, nullptr);
    EXPECT_EQ(root->CurrentArenaMap(), nullptr) << "a mode entry drops the arena";
    EXPECT_EQ(root->ArenaMapHandler(), nullptr);
    // The scene object outlives the arena map and is only hidden, so it can be shown again by a
    // later arena.
    EXPECT_FALSE(root->ArenaMap->ActiveSelf());
    EXPECT_FALSE(root->IsFightMode());

    eng::test::LogCapture log;
    // The map entered above is still shown at this point, so this call covers two things: a null
    // player is logged without stopping the setup, and the earlier map is disposed on the way.
    root->InitArenaMap(nullptr, false);
    EXPECT_TRUE(log.Contains("地图初始化失败,竞技场数据为空"));
    ASSERT_NE(root->CurrentArenaMap(), nullptr);
    EXPECT_NE(root->ArenaMapHandler(), nullptr) << "the handler is made before the data";
    EXPECT_EQ(root->CurrentArenaMap()->player(), nullptr);
    EXPECT_EQ(root->Map(), nullptr) << "the previous map was disposed";
    EXPECT_EQ(next->calls.back(), "dispose");
}

TEST_F(MapRootControlTest, EachFrameUpdatesTheArenaHandler) {
    root->InitArenaMap(Player(), false);
    // The arena starts with its camera off, so without this call the scroll would have no effect.
    root->EnableMapControl(true);
    Scroll(1);  // one step in: 6.75 still fits the arena
    // The result lies above the 6.0 at which SetMapCameraViewSize stops, so the wheel in the arena
    // is not held to that range.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f - MapCameraCtr::WheelStep);
}

TEST_F(MapRootControlTest, TheDeployLimitTakesOnlyFiveToNine) {
    root->InitArenaMap(Player(), false);
    ArenaMap& arena = *root->CurrentArenaMap();
    EXPECT_EQ(arena.DeployHeroNumberLimit(), 5);
    // These are the nearest values outside the range on either side. A refused value leaves the
    // earlier limit in place; it is not moved to the nearest allowed one.
    for (int32_t refused : {4, 10}) {
        arena.SetDeployHeroNumberLimit(refused);
        EXPECT_EQ(arena.DeployHeroNumberLimit(), 5) << refused;
    }
    arena.SetDeployHeroNumberLimit(9);
    EXPECT_EQ(arena.DeployHeroNumberLimit(), 9);
    EXPECT_TRUE(arena.DeployEnable());
}

TEST_F(MapRootControlTest, TheHomeMapObjectIsShownByItsMapAndTheFixGivesItOneClickBox) {
    ASSERT_TRUE(root->BaseMap);
    auto map = std::make_shared<BaseMap>();
    // The callback runs during the entry, so the object is already active when EnterMap returns.
    root->EnterMap(map, map, false, [&] { map->ActiveMapSize(true); });
    EXPECT_TRUE(root->BaseMap->ActiveSelf());
    root->PrintMapInfo();  // no trigger: an empty line, no failure

    EXPECT_EQ(root->BaseMap->GetComponent<eng::BoxCollider>(), nullptr);
    root->FixError();
    auto* box = root->BaseMap->GetComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.x, 20.48f);
    EXPECT_FLOAT_EQ(box->size.y, 13.64f);
    EXPECT_FLOAT_EQ(box->size.z, 0.2f);
    EXPECT_FLOAT_EQ(box->center.x, 0.0f);
    // The size is changed by hand so that a second call which reset the existing box would show up
    // as well as one which added another.
    box->size = {1, 1, 1};
    root->FixError();
    EXPECT_EQ(root->BaseMap->GetComponent<eng::BoxCollider>(), box) << "a box already there is kept";
    EXPECT_FLOAT_EQ(box->size.x, 1.0f);

    root->Dispose();
    EXPECT_FALSE(root->BaseMap->ActiveSelf()) << "the disposed map hides its object";
}

}  // namespace
}  // namespace wendle::test
