// The world-map camera on the painted 500 × 500 map: jumps onto cells, the look point kept on the
// map, hold-drag pan, glide, wheel and pinch zoom, the pop-up flag, the weather and the move notice.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SlgMapPort.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;

constexpr float kSize = 50;  // orthographic size the tests start from
constexpr float kZ = -10;    // the camera's height above the map

// Paints the map, then wires a main camera with a mini-map camera as its child and a tile
// selection controller to the map manager. The camera controller is left out on purpose: jumps and
// the look point work without it, and tests that need it call `AddController` when their scene is
// ready.
class CameraControllerTest : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        mgr = SlgMapTileMgr::Instance();
        ASSERT_NE(mgr, nullptr);
        map = PaintMap();
        mgr->SetTilemap(map);

        camObj = eng::SceneObject::Create("SlgCamera");
        camera = camObj->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = kSize;
        eng::SceneObject* mini = eng::SceneObject::Create("MiniMapCamera");
        mini->transform().SetParent(&camObj->transform(), false);
        miniCam = mini->AddComponent<eng::Camera>();
        // The centre of tile cell (0, 0), which is grid cell (250, 250); many tests use this place
        // to show that the camera has not moved.
        camObj->transform().SetPosition({0.5F, 0.5F, kZ});

        tiles = eng::SceneObject::Create("TileSelection")->AddComponent<TileSelectionController>();
        tiles->tilemap = map;
        // The chunk loader sits on the tile map's own object, from which a jump can recover the
        // map when the controller has none.
        tiles->tilemapDynamicLoader = map->GameObject().AddComponent<TilemapDynamicLoader>();
        tiles->mapBounds = map->cellBounds();
        tiles->mainCamera = camera;
        mgr->SetTileSelectionController(tiles);
    }
    void TearDown() override {
        // The shared flags outlive the controller, as they do across map visits.
        CameraController::isShowUI = false;
        CameraController::SetIsPanning(false);
        WorldMapFixture::TearDown();
    }

    CameraController* AddController() {
        auto* c = camObj->AddComponent<CameraController>();
        h.Frame();  // its first frame: Start takes the starting place
        return c;
    }
    [[nodiscard]] Vector3 CamPos() const { return camObj->transform().position(); }
    /// Where a jump onto the grid cell puts the camera.
    [[nodiscard]] Vector3 JumpTarget(Vector2Int grid) const {
        // Grid cells count from 0 at the map's corner, tile cells from its middle, hence the 250.
        // Grid (30, 120) is tile (-220, -130) with its centre at (-219.5, -129.5), so the camera
        // goes to (-219, -129.25).
        const Vector3 c = map->GetCellCenterWorld({grid.x - 250, grid.y - 250, 0});
        return {c.x + 0.5F, c.y + 0.25F, kZ};
    }
    // Only the finger's position varies; direction, distance and duration are fixed fillers, since
    // the pan is worked out from successive positions.
    static void HoldDrag(Vector2 at) {
        CEventManager::FireEvent(EventSender{}, CEvent::OnScreenHoldDrag({1, 0}, 0, 0, at));
    }
    // The swipe's speed is `distance` over `duration`; the camera glides against `dir`.
    static void Swipe(Vector2 dir, float distance, float duration) {
        CEventManager::FireEvent(EventSender{}, CEvent::OnScreenDrag(dir, distance, duration));
    }
    // Counts the messages so far, so callers compare it with an earlier count.
    static size_t Shown(const std::string& msg) {
        size_t n = 0;
        for (const auto& item : PopupMessages()) {
            n += item.first == msg ? 1 : 0;
        }
        return n;
    }

    SlgMapTileMgr* mgr = nullptr;
    eng::Tilemap* map = nullptr;
    eng::SceneObject* camObj = nullptr;
    eng::Camera* camera = nullptr;
    eng::Camera* miniCam = nullptr;
    TileSelectionController* tiles = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(CameraControllerTest, JumpsCentreTheCameraOnCellsAndRefuseCellsOffTheMap) {
    // Grid cell (250, 250) is tile cell (0, 0), whose centre is (0.5, 0.5).
    struct Case {
        Vector2Int grid;
        Vector3 camera;
    };
    // Grid (246, 246) is a special case: by its own centre the camera would go to (-3, -3.25), but
    // it lands where (250, 250) does. Its neighbour (245, 246) is treated normally: tile (-5, -4),
    // centre (-4.5, -3.5), camera (-4, -3.25).
    for (const Case& c : {Case{{250, 250}, {1.0F, 0.75F, kZ}}, Case{{246, 246}, {1.0F, 0.75F, kZ}},
                          Case{{245, 246}, {-4.0F, -3.25F, kZ}}, Case{{0, 499}, {-249.0F, 249.75F, kZ}}}) {
        // Moved away before each jump, because the first two cases share a target and a jump that
        // did nothing would otherwise pass.
        camObj->transform().SetPosition({7, 7, kZ});
        mgr->JumpPos(c.grid);
        ExpectNear(CamPos(), c.camera);
    }
    camObj->transform().SetPosition({7, 7, kZ});
    // The three-part overload takes tile cells, not grid cells: (-245, -244) has its centre at
    // (-244.5, -243.5).
    mgr->JumpPos(Vector3Int{-245, -244, 0});
    ExpectNear(CamPos(), {-244.0F, -243.25F, kZ});

    // Valid grid indices run from 0 to 499, so 500 is the first one off on either axis. A refusal
    // leaves the camera alone and shows exactly one message.
    for (const Vector2Int off : {Vector2Int{500, 0}, Vector2Int{0, 500}, Vector2Int{-1, 3}}) {
        const size_t before = Shown("目标位置无效");
        mgr->JumpPos(off);
        ExpectNear(CamPos(), {-244.0F, -243.25F, kZ});
        EXPECT_EQ(Shown("目标位置无效"), before + 1);
    }
    mgr->JumpPos(Vector3Int{0, 0, 1});  // another layer is off the map as well
    ExpectNear(CamPos(), {-244.0F, -243.25F, kZ});
}

TEST_F(CameraControllerTest, JumpsNeedATileMapAndAController) {
    mgr->SetTileSelectionController(nullptr);
    mgr->JumpPos(Vector2Int{10, 10});
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    mgr->SetTileSelectionController(tiles);
    // Kept as a plain pointer because the field is cleared next; the component itself lives on
    // with the map's object.
    auto* loader = tiles->tilemapDynamicLoader.get();
    tiles->tilemap = nullptr;  // a controller not set up yet refuses
    tiles->tilemapDynamicLoader = nullptr;
    mgr->JumpPos(Vector2Int{10, 10});
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    tiles->tilemap = map;  // and so it does without the chunk loader, which tells the map's bounds
    mgr->JumpPos(Vector2Int{10, 10});
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    tiles->tilemap = nullptr;  // with the loader it takes the loader's tile map
    tiles->tilemapDynamicLoader = loader;
    mgr->JumpPos(Vector2Int{250, 250});
    ExpectNear(CamPos(), {1.0F, 0.75F, kZ});
    EXPECT_EQ(tiles->tilemap.get(), map);
}

TEST_F(CameraControllerTest, GoingBackToTheOwnCityJumpsToItsCell) {
    mgr->GoBackCity();  // no city: stays
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    // The city's cell is stored as row × 500 + column: 60030 is column 30, row 120.
    SetVar("SLG_Point", 120 * 500 + 30);
    mgr->GoBackCity();
    ExpectNear(CamPos(), JumpTarget({30, 120}));
    // The jump puts the camera half a cell right of the cell's centre, on the next cell's edge.
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{31, 120}));
}

TEST_F(CameraControllerTest, TheLookPointIsTheGridCellUnderTheCamera) {
    struct Case {
        Vector3 at;
        Vector2Int grid;
    };
    // The cell is found by rounding down, not towards zero: x = -250.5 falls in tile -251 and so
    // gives grid -1. Nothing is clamped either, as x = 250 gives 500, so callers can tell from the
    // result that the camera has left the map.
    for (const Case& c : {Case{{0.2F, 0.9F, kZ}, {250, 250}}, Case{{-250.0F, -250.0F, kZ}, {0, 0}},
                          Case{{-250.5F, 10.0F, kZ}, {-1, 260}}, Case{{250.0F, 249.9F, kZ}, {500, 499}}}) {
        camObj->transform().SetPosition(c.at);
        EXPECT_EQ(mgr->CameraLookPos(), c.grid) << c.at.x << "," << c.at.y;
    }
    // Without a tile map the answer is (0, 0), which is also a real grid cell.
    mgr->SetTilemap(nullptr);
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{0, 0}));
}

TEST_F(CameraControllerTest, CreationTakesTheCamerasPicksOneWeatherAndMirrorsTheMiniMap) {
    std::vector<eng::SceneObject*> weather;
    for (int i = 0; i < 3; ++i) {
        weather.push_back(eng::SceneObject::Create("Weather" + std::to_string(i)));
    }
    // Fixes the random draw at 2, so the third weather object is the one that stays on.
    eng::RandomSource::Current().Script({2});
    // The object is inactive while the component is added, which holds back its waking until the
    // weather list is filled; activating it below then runs the set-up with all three entries.
    camObj->SetActive(false);
    auto* c = camObj->AddComponent<CameraController>();
    for (auto* w : weather) {
        c->weatherList.emplace_back(w);
    }
    camObj->SetActive(true);
    EXPECT_EQ(c->cam.get(), camera);
    EXPECT_EQ(CameraController::miniMapCamera.get(), miniCam);
    EXPECT_FALSE(weather[0]->ActiveSelf());
    EXPECT_FALSE(weather[1]->ActiveSelf());
    EXPECT_TRUE(weather[2]->ActiveSelf());
    EXPECT_FLOAT_EQ(miniCam->orthographicSize, 2 * kSize);
    // The numbers in the zoom and glide tests rest on these defaults, so changing one means
    // reworking those cases.
    EXPECT_FLOAT_EQ(c->zoomSpeed, 2);
    EXPECT_FLOAT_EQ(c->inertiaMultiplier, 1.5F);
    EXPECT_EQ(c->easeType, eng::Ease::OutExpo);
}

TEST_F(CameraControllerTest, TheWheelZoomsWithinItsLimitsAndTheMiniMapFollows) {
    AddController();
    struct Step {
        float wheel;
        float size;
    };
    // Each notch moves the size by 2: out to 60 and no farther, in to 40 and no closer.
    for (const Step& s :
         {Step{-3, 56}, Step{-3, 60}, Step{-1, 60}, Step{5, 50}, Step{4, 42}, Step{1, 40}, Step{3, 40}}) {
        eng::Input::Get().InjectScroll({0, s.wheel});
        h.Frame();
        EXPECT_FLOAT_EQ(camera->orthographicSize, s.size) << s.wheel;
        EXPECT_FLOAT_EQ(miniCam->orthographicSize, 2 * s.size);
    }
}

TEST_F(CameraControllerTest, APinchZoomsByItsSpreadSinceItBeganAndOnlyWhileAFingerMoves) {
    AddController();
    eng::Input& in = eng::Input::Get();
    in.InjectTouch(0, eng::TouchPhase::Began, {100, 100});
    in.InjectTouch(1, eng::TouchPhase::Began, {200, 100});
    h.Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, kSize);
    // Spread by 20 px: step −0.4 per moved frame, measured from where the pinch began.
    in.InjectTouch(1, eng::TouchPhase::Moved, {220, 100});
    h.Frame();
    // The spread grew from 100 to 120 px, and 20 px are worth 0.4.
    EXPECT_NEAR(camera->orthographicSize, kSize - 0.4F, 1e-4);
    // The finger reports a move without changing place. The same 0.4 is taken off again, because
    // the spread is compared with the pinch's beginning and not with the last frame.
    in.InjectTouch(1, eng::TouchPhase::Moved, {220, 100});
    h.Frame();
    EXPECT_NEAR(camera->orthographicSize, kSize - 0.8F, 1e-4);
    // Fingers held still, however far apart: no zoom.
    in.InjectTouch(0, eng::TouchPhase::Stationary, {100, 100});
    in.InjectTouch(1, eng::TouchPhase::Stationary, {220, 100});
    h.RunFrames(3);
    EXPECT_NEAR(camera->orthographicSize, kSize - 0.8F, 1e-4);
    EXPECT_NEAR(miniCam->orthographicSize, 2 * (kSize - 0.8F), 1e-4);
    // A far pinch is cut to one unit per frame.
    in.InjectTouch(1, eng::TouchPhase::Moved, {100, 100});
    // Both fingers now meet, 100 px closer than at the start. That would be worth 2 units but is
    // cut to 1, taking the size from 49.2 to 50.2.
    h.Frame();
    EXPECT_NEAR(camera->orthographicSize, kSize + 0.2F, 1e-4);
}

TEST_F(CameraControllerTest, AHoldDragPansByTheFingerStepScaledByTheSize) {
    AddController();
    HoldDrag({300, 300});  // the first step only remembers the finger
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    EXPECT_FALSE(CameraController::IsPanning());
    HoldDrag({300, 300});  // no movement
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    EXPECT_FALSE(CameraController::IsPanning());
    HoldDrag({310, 280});
    // The map follows the finger, so the camera moves against it: 10 px right and 20 px up or down
    // are worth 1.5 and 3 units at size 50, ending at (-1, 3.5).
    ExpectNear(CamPos(), {0.5F - 10 * kSize * 0.003F, 0.5F + 20 * kSize * 0.003F, kZ});
    EXPECT_TRUE(CameraController::IsPanning());
}

TEST_F(CameraControllerTest, APanPastTheEdgeJumpsBackToTheEdgeCellWithoutTakingTheNextStep) {
    AddController();
    camObj->transform().SetPosition({249.6F, 0.5F, kZ});  // grid x 499
    HoldDrag({300, 300});
    // The edge is checked before a step is applied, so this one still goes through and carries x
    // from 249.6 to 251.1.
    HoldDrag({290, 300});  // +1.5 in x: the look point is now at grid x 501
    EXPECT_EQ(mgr->CameraLookPos().x, 501);
    // Now the look point is off the map: the camera is put on cell 499 of the same row, and this
    // step's own 1.5 units are dropped.
    HoldDrag({280, 300});
    ExpectNear(CamPos(), JumpTarget({499, 250}));
}

TEST_F(CameraControllerTest, AnOpenPopUpStopsDragsButNotTheZoom) {
    AddController();
    CEventManager::FireEvent(EventSender{}, CEvent::OnShowOrCloseUI(true));
    EXPECT_TRUE(CameraController::isShowUI);
    HoldDrag({300, 300});
    HoldDrag({200, 300});
    Swipe({1, 0}, 500, 0.2F);
    // A glide would move the camera over several frames, so a few are run to show that the swipe
    // started none.
    h.RunFrames(5);
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    EXPECT_FALSE(CameraController::IsPanning());
    eng::Input::Get().InjectScroll({0, 1});
    h.Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, kSize - 2);

    CEventManager::FireEvent(EventSender{}, CEvent::OnShowOrCloseUI(false));
    tiles->_isMoveCity = true;  // moving the own city stops drags too
    HoldDrag({300, 300});
    HoldDrag({200, 300});
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    tiles->_isMoveCity = false;
    HoldDrag({300, 300});
    HoldDrag({200, 300});
    // The wheel left the size at 48, so the 100 px step is worth 14.4 units; only its direction is
    // checked.
    EXPECT_GT(CamPos().x, 0.5F);
}

TEST_F(CameraControllerTest, ASwipeWithoutSpeedLeavesTheCameraStill) {
    AddController();
    // No distance, no duration and a negative duration: none of them gives a usable speed, and the
    // zero must not end up as a divisor.
    for (const auto& [dir, distance, duration] :
         {std::tuple{Vector2{0, 0}, 0.0F, 0.5F}, std::tuple{Vector2{1, 0}, 40.0F, 0.0F},
          std::tuple{Vector2{1, 0}, 40.0F, -1.0F}}) {
        HoldDrag({300, 300});
        // One pixel is enough to raise the panning flag, so the swipe has something to clear.
        HoldDrag({301, 300});
        ASSERT_TRUE(CameraController::IsPanning());
        const Vector3 at = CamPos();
        Swipe(dir, distance, duration);
        EXPECT_FALSE(CameraController::IsPanning());
        h.RunFrames(3);
        ExpectNear(CamPos(), at);
    }
}

TEST_F(CameraControllerTest, AGlideLastsItsDistanceTimesAFactorWithinItsLimits) {
    auto* c = AddController();
    // With size 50, a frame of 1/60 s and smooth 0.8, the glide covers 2/3 of the swipe speed,
    // which is the distance × 1.5 over one second.
    const float perSpeed = kSize * static_cast<float>(eng::test::EngineHarness::kFrame) * c->smooth;
    struct Case {
        float glide;     // world units
        double seconds;  // expected length
    };
    // The length is 0.04 s per unit, held between 0.6 and 2.5 s: 10 units would take 0.4 s and get
    // 0.6, 30 take 1.2, and 100 would take 4 s and get 2.5.
    for (const Case& k : {Case{10, 0.6}, Case{15, 0.6}, Case{30, 1.2}, Case{62.5F, 2.5}, Case{100, 2.5}}) {
        camObj->transform().SetPosition({0.5F, 0.5F, kZ});
        // Works back from the wanted glide to the swipe: 10 units need a speed of 15, which is a
        // swipe of 10 in one second times the multiplier 1.5.
        const float speed = k.glide / perSpeed;
        const double start = eng::Time::time();
        Swipe({-1, 0}, speed / c->inertiaMultiplier, 1.0F);
        EXPECT_TRUE(CameraController::IsPanning());
        EXPECT_FLOAT_EQ(c->dragVelocity.x, 0);  // cleared as soon as the glide starts
        ASSERT_TRUE(h.RunUntil([] { return !CameraController::IsPanning(); }, 400));
        // The end is noticed only on a frame, so the measured time may be off by about one.
        EXPECT_NEAR(eng::Time::time() - start, k.seconds, 1.5 * eng::test::EngineHarness::kFrame) << k.glide;
        ExpectNear(CamPos(), {0.5F + k.glide, 0.5F, kZ});
    }
}

TEST_F(CameraControllerTest, AGlidePastTheEdgeStopsAtTheEdgeCell) {
    AddController();
    camObj->transform().SetPosition({240.5F, 0.5F, kZ});
    // At this speed the glide would run thousands of units, so it must be cut off on the way and
    // not merely end near the edge.
    Swipe({-1, 0}, 1000, 0.1F);
    ASSERT_TRUE(h.RunUntil([] { return !CameraController::IsPanning(); }, 400));
    ExpectNear(CamPos(), JumpTarget({499, 250}));
    h.RunFrames(5);  // the glide is gone
    ExpectNear(CamPos(), JumpTarget({499, 250}));
}

TEST_F(CameraControllerTest, EveryMoveIsAnnouncedOnceWithTheNewPosition) {
    // Listening starts before the controller exists, so an announcement of the starting place
    // would be caught.
    EventTap<CEvent::CamPosChangeEvent> tap;
    AddController();
    h.RunFrames(2);
    EXPECT_EQ(tap.Size(), 0U);  // not for the starting place
    // The transform is moved directly, without a drag or a jump, so the controller has to notice
    // the change by itself. Three frames then show that it is not announced again.
    camObj->transform().SetPosition({3, 4, kZ});
    h.RunFrames(3);
    ASSERT_EQ(tap.Size(), 1U);
    ExpectNear(tap.Of<CEvent::CamPosChangeEvent>()[0].lastPosition, {3, 4, kZ});
}

TEST_F(CameraControllerTest, ADisabledControllerHearsNothing) {
    auto* c = AddController();
    c->SetEnabled(false);
    HoldDrag({300, 300});
    HoldDrag({200, 300});
    ExpectNear(CamPos(), {0.5F, 0.5F, kZ});
    // Disabling removes the controller's handlers altogether; it does not merely ignore the
    // events.
    EXPECT_EQ(CEventManager::RegisteredCount(c), 0U);
}

TEST_F(CameraControllerTest, TheWorldMapStateResetsThePanningFlagAndTheCityMoveEnds) {
    SlgMapTileMgr::InstallPort();
    // No controller is created here: the flag is static, so the port can reset it without one.
    CameraController::SetIsPanning(true);
    SlgMapPort::Current()->SetPanning(false);
    EXPECT_FALSE(CameraController::IsPanning());
    // The installed port is shared as well, so it is removed before other tests run.
    SlgMapPort::Install(nullptr);

    tiles->_isMoveCity = true;
    mgr->ClearMoveCityInfo();
    EXPECT_FALSE(tiles->isMoveCity());
}

}  // namespace
}  // namespace wendle::test
