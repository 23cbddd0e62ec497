// The map camera: size limits, the wheel at the map edge, the pinch and its spring-back, narrow
// maps, the glide and the press that stops it, the sea view and the top-dialog freeze.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../map/GameCamera.h"
#include "app/Boot.h"
#include "app/HallState.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/IMapCommon.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "support/EngineHarness.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUILayer.h"

namespace wendle::test {
namespace {

// Reports a size and centre chosen by the test, so the camera's limits can be worked out by hand.
// It has no mouse trigger and ignores ActiveMapSize.
class FixedMap : public IMapCommon {
public:
    FixedMap(eng::Vector2 size, eng::Vector2 centre) : size_(size), centre_(centre) {}
    eng::Vector2 GetMapSize() override { return size_; }
    eng::Vector2 GetMapCenter() override { return centre_; }
    MapMouseEventTrigger* GetTrigger() override { return nullptr; }
    void ActiveMapSize(bool) override {}

private:
    eng::Vector2 size_, centre_;
};

// A dialog whose layer a test can switch between events. The pointer is not owned and may be null,
// which stands for a dialog without a layer.
class LayeredDialog : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return layer; }
    const CUILayer* layer = &CUILayer::MAIN_FACE;
};

class MapCameraCtrTest : public ::testing::Test {
protected:
    MapCameraCtrTest() {
        // Starts away from the origin so that the glide on creation has a distance to cover.
        camera = MakeGameCamera({3, 2, -10});
        MakeMapGround();
        HallState::CreateInstance();
        // With ETeachPhase::None the freeze event leaves the zoom alone, as the last test shows,
        // so the flag is moved off that value here.
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    }
    ~MapCameraCtrTest() override { HallState::DestroyInstance(); }

    // Replacing the map frees the previous one, to which an earlier controller still holds a raw
    // pointer. That controller must be gone before the next call; the tests keep it in a local
    // that ends first.
    std::unique_ptr<MapCameraCtr> Make(eng::Vector2 size = {40, 20}, eng::Vector2 centre = {0, 0}) {
        map = std::make_unique<FixedMap>(size, centre);
        return std::make_unique<MapCameraCtr>(map.get());
    }
    eng::Vector2 Pos() const { return {camera->transform().position().x, camera->transform().position().y}; }
    // Writes the transform directly and so gets round the controller's clamping, which lets a test
    // put the camera where MoveTo would not.
    void Place(float x, float y) { camera->transform().SetPosition({x, y, -10}); }
    // The scroll is injected before the frame so that it is current when Update, called by hand,
    // reads it. The frame also advances a running glide by 0.1 s, so tests that check positions
    // settle the camera first.
    void Wheel(std::unique_ptr<MapCameraCtr>& c, float axis) {
        eng::Input::Get().InjectScroll({0, axis});
        h.Frame(0.1);
        c->Update();
    }

    eng::test::EngineHarness h;
    eng::Camera* camera = nullptr;
    std::unique_ptr<FixedMap> map;
};

TEST_F(MapCameraCtrTest, CreationGlidesToTheOriginAtTheDefaultSize) {
    auto c = Make();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
    EXPECT_TRUE(c->IsMoving());
    // Samples the glide partway: the camera must have left x = 3 without having reached 0, which a
    // jump would fail.
    h.RunFor(0.75, 0.05);
    EXPECT_GT(Pos().x, 0.0f);
    EXPECT_LT(Pos().x, 3.0f);
    ASSERT_TRUE(h.RunUntil([&] { return !c->IsMoving(); }, 100, 0.05));
    EXPECT_NEAR(Pos().x, 0, 1e-4f);
    EXPECT_NEAR(Pos().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10) << "depth never changes";
    // The half height of 4.5 gives a view 9 high and, at two to one, 18 wide. On the 40 x 20 map
    // the centre may then go to x = 20 - 9 = 11 and down to y = -10 + 4.5 = -5.5.
    EXPECT_FLOAT_EQ(c->CameraSizeWidth(), 18);
    EXPECT_FLOAT_EQ(c->CameraMaxX(), 11);
    EXPECT_FLOAT_EQ(c->CameraMinY(), -5.5f);
}

TEST_F(MapCameraCtrTest, TheViewSizeIsClampedUnlessAskedNotTo) {
    auto c = Make();
    // Covers a value below, above and between the limits 2.7 and 6, and both limits themselves,
    // which pass unchanged.
    const struct { float asked, got; } cases[] = {{1.0f, 2.7f}, {9.0f, 6.0f}, {3.3f, 3.3f}, {2.7f, 2.7f}, {6.0f, 6.0f}};
    for (const auto& k : cases) {
        c->SetCameraViewSize(k.asked);
        EXPECT_FLOAT_EQ(camera->orthographicSize, k.got) << k.asked;
    }
    c->SetCameraViewSizeWithoutLimit(1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.0f);
}

TEST_F(MapCameraCtrTest, AWheelZoomOutAtTheEdgeShiftsInwardAndStopsAtTheLargestSize) {
    auto c = Make();
    c->MoveTo({11, 0}, false);  // the right edge of the view on the map's edge
    ASSERT_NEAR(Pos().x, 11, 1e-4f);
    // One notch outward adds 0.25 to the half height. At 4.75 the view is 19 wide and would reach
    // 11 + 9.5 = 20.5, so the camera first moves in by 0.5.
    Wheel(c, -1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.75f);
    EXPECT_NEAR(Pos().x, 10.5f, 1e-4f) << "shifted by the overhang first";
    // Five notches lead from 4.75 to 6, so the other five push against the limit. The edge is
    // checked after each notch, not just at the end.
    for (int i = 0; i < 10; ++i) {
        Wheel(c, -1);
        EXPECT_LE(camera->orthographicSize, 6.0f);
        EXPECT_LE(Pos().x + c->CameraSizeWidth() / 2, 20.0f + 1e-4f) << "the view stays on the map";
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);
}

TEST_F(MapCameraCtrTest, AWheelZoomInIsRefusedWhenTheSmallerViewWouldNotFit) {
    auto c = Make();
    c->MoveTo({0, 0}, false);
    Wheel(c, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.25f);
    // At 4.25 the view is 17 wide and would reach 19 + 8.5 = 27.5 on a map that ends at 20, so the
    // zoom is refused rather than the camera moved.
    Place(19, 0);  // far beyond where the clamp would allow
    Wheel(c, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.25f);
    // Back in the middle, where any smaller view fits, so that the next refusal can come from the
    // size limit alone.
    Place(0, 0);
    c->SetCameraViewSize(2.7f);
    Wheel(c, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.7f) << "the wheel never goes below the smallest size";
    Wheel(c, 0);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.7f);
}

TEST_F(MapCameraCtrTest, APinchReachesItsLimitAndSpringsBackWhenTheFingersLift) {
    auto c = Make();
    c->MoveTo({0, 0}, false);
    c->SetCameraViewSize(2.7f);
    c->SetViewSize(30);  // a step of 0.3
    EXPECT_NEAR(camera->orthographicSize, 2.4f, 1e-5f);
    // Continues from 2.4: the first of these would give 2.1 and is held at 2.2, the second changes
    // nothing. A pinch may thus go below the wheel's smallest size of 2.7, but no further than
    // 2.2.
    c->SetViewSize(30);
    c->SetViewSize(30);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.2f);
    EXPECT_TRUE(c->NeedRebound());
    // Lifting the fingers clears the flag at once, while the size itself returns over time: still
    // between the two sizes after 0.2 s, back at 2.7 by 0.45 s.
    CEventManager::FireEvent(nullptr, CEvent::ReboundViewSize{});
    EXPECT_FALSE(c->NeedRebound());
    h.RunFor(0.2, 0.05);
    EXPECT_GT(camera->orthographicSize, 2.2f);
    EXPECT_LT(camera->orthographicSize, 2.7f);
    h.RunFor(0.25, 0.05);
    EXPECT_NEAR(camera->orthographicSize, 2.7f, 1e-5f);

    // Fingers closing zoom out by the same step.
    c->SetViewSize(-50);
    EXPECT_NEAR(camera->orthographicSize, 3.2f, 1e-5f);
    // A pinch that stays at the smallest wheel size or above does not spring back.
    c->SetViewSize(20);
    EXPECT_NEAR(camera->orthographicSize, 3.0f, 1e-5f);
    CEventManager::FireEvent(nullptr, CEvent::ReboundViewSize{});
    h.RunFor(0.5, 0.05);
    EXPECT_NEAR(camera->orthographicSize, 3.0f, 1e-5f);
}

TEST_F(MapCameraCtrTest, OnAMapNarrowerThanTheViewTheCameraSitsAtTheMaximum) {
    // The 18 x 9 view is larger than this map, so the limits cross: the largest x is 1 + 5 - 9 =
    // -3 and the smallest is 1 - 5 + 9 = 5. The maximum wins on both axes, whichever way a drag
    // pulls.
    auto c = Make({10, 8}, {1, 1});
    c->MoveTo({0, 0}, false);
    EXPECT_FLOAT_EQ(Pos().x, c->CameraMaxX());
    EXPECT_FLOAT_EQ(Pos().y, c->CameraMaxY());
    c->SetBeforeMovePosition({0, 0});
    for (float x : {3.0f, -3.0f}) {
        c->Move({x, x});
        EXPECT_FLOAT_EQ(Pos().x, c->CameraMaxX()) << x;
        EXPECT_FLOAT_EQ(Pos().y, c->CameraMaxY()) << x;
    }
    EXPECT_FLOAT_EQ(c->CameraMaxX(), -3);
}

TEST_F(MapCameraCtrTest, AnAxisWithoutAKnownMapSizeHasNoEdge) {
    // A view of 18 x 9: on a 40 x 20 map the centre stays within (+-11, +-5.5).
    const struct {
        // A zero or negative extent lifts the limit on that axis alone; the other axis is still
        // clamped.
        eng::Vector2 size;
        eng::Vector2 reached;
    } cases[] = {
        {{0, 0}, {30, -25}},
        {{0, 20}, {30, -5.5f}},
        {{40, 0}, {11, -25}},
        {{-40, 20}, {30, -5.5f}},
    };
    for (const auto& k : cases) {
        // Creating the controller also puts the view back to 4.5, which is why each round can
        // expect 4.25 after one notch.
        auto c = Make(k.size);
        c->MoveTo({30, -25}, false);
        EXPECT_NEAR(Pos().x, k.reached.x, 1e-4f) << k.size.x << " x " << k.size.y;
        EXPECT_NEAR(Pos().y, k.reached.y, 1e-4f) << k.size.x << " x " << k.size.y;
        // The y of 0 lies within the map, so the far x alone decides the answer.
        EXPECT_EQ(c->IsPointerInMap(1e6f, 0), k.size.x <= 0) << "no edge to be outside of";
        Wheel(c, 1);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 4.25f) << "the smaller view fits where there is no edge";
    }
}

TEST_F(MapCameraCtrTest, ADragKeepsThePressedPointUnderTheFingerAndAPressStopsTheGlide) {
    auto c = Make();
    c->MoveTo({0, 0}, false);
    c->SetBeforeMovePosition({1, 1});
    // The camera moves by the pressed point minus the current one, here (1, 1) - (2, 1) = (-1, 0).
    c->Move({2, 1});  // the finger moved one unit right: the camera one unit left
    EXPECT_NEAR(Pos().x, -1, 1e-5f);
    EXPECT_NEAR(Pos().y, 0, 1e-5f);

    c->SetBeforeMovePosition({0, 0});
    // Time must pass between press and release, since the length of the glide depends on the speed
    // of the finger.
    h.RunFor(0.5, 0.05);
    c->SmoothMove({2, 0});  // 2 units in 0.5 s: a glide of 4 units to the left
    ASSERT_TRUE(c->IsMoving());
    h.RunFor(0.2, 0.05);
    const float during = Pos().x;
    EXPECT_LT(during, -1.0f);
    c->SetBeforeMovePosition({0, 0});
    EXPECT_FALSE(c->IsMoving());
    // A glide that had merely been marked as stopped would show itself during this second.
    h.RunFor(1.0, 0.05);
    EXPECT_FLOAT_EQ(Pos().x, during) << "the press stopped it";
}

TEST_F(MapCameraCtrTest, AGlideWithNoTimeSinceThePressStaysWhereItIs) {
    auto c = Make();
    c->MoveTo({2, 1}, false);
    c->SetBeforeMovePosition({0, 0});
    // No frame has run since the press, so the elapsed time is zero and a plain distance over time
    // would give an infinite speed.
    c->SmoothMove({3, 4});
    h.RunFor(1.0, 0.05);
    EXPECT_TRUE(std::isfinite(Pos().x));
    EXPECT_NEAR(Pos().x, 2, 1e-4f);
    EXPECT_NEAR(Pos().y, 1, 1e-4f);
}

TEST_F(MapCameraCtrTest, SwitchedOffPanningIgnoresDragsAndGlides) {
    auto c = Make();
    c->MoveTo({0, 0}, false);
    c->SetEnableMovePosition(false);
    c->SetBeforeMovePosition({0, 0});
    c->Move({3, 0});
    // Gives the release a real elapsed time, so that the glide is refused because of the switch
    // and not because of the zero-time case.
    h.RunFor(0.5, 0.05);
    c->SmoothMove({3, 0});
    EXPECT_FALSE(c->IsMoving());
    EXPECT_FLOAT_EQ(Pos().x, 0);
}

TEST_F(MapCameraCtrTest, TheSeaViewIgnoresTheWheel) {
    auto c = Make();
    HallState::Instance()->CurState = EMainState::Sea;
    Wheel(c, 1);
    Wheel(c, -1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
}

TEST_F(MapCameraCtrTest, ADialogueOrSubWindowOnTopFreezesTheZoom) {
    auto c = Make();
    LayeredDialog* dialog = eng::SceneObject::Create("Dialog")->AddComponent<LayeredDialog>();
    const struct {
        const CUILayer* layer;
        bool zoom;
    } cases[] = {{&CUILayer::DIALOGUE_WINDOW, false}, {&CUILayer::MAIN_WINDOW, true}, {&CUILayer::SUB_WINDOW, false},
                 {&CUILayer::SUB_CO_WINDOW, true},    {&CUILayer::MAIN_FACE, true},   {nullptr, true}};
    for (const auto& k : cases) {
        // Starts from the opposite of the expected value, so each row proves that the event itself
        // sets the switch, both on and off.
        c->SetEnableChangeViewSize(!k.zoom);
        dialog->layer = k.layer;
        CEventManager::FireEvent(nullptr, CEvent::FreezeSceneCamera{eng::Ref<CGameUI>(dialog)});
        EXPECT_EQ(c->EnableChangeViewSize(), k.zoom) << (k.layer ? k.layer->ToString() : "none");
    }
    CEventManager::FireEvent(nullptr, CEvent::FreezeSceneCamera{});
    EXPECT_TRUE(c->EnableChangeViewSize()) << "no top dialog";
    // The new-player tutorial keeps the zoom as it is.
    GuideMgr::Instance()->NewPlayerGuideFlag = ETeachPhase::None;
    // This layer froze the zoom in the table above; here the zoom must stay on because of the
    // tutorial flag.
    dialog->layer = &CUILayer::SUB_WINDOW;
    CEventManager::FireEvent(nullptr, CEvent::FreezeSceneCamera{eng::Ref<CGameUI>(dialog)});
    EXPECT_TRUE(c->EnableChangeViewSize());
    // Frozen, the wheel does nothing.
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    // The same dialog freezes the zoom once the flag is off None again; an unfrozen notch would
    // have given 4.25.
    CEventManager::FireEvent(nullptr, CEvent::FreezeSceneCamera{eng::Ref<CGameUI>(dialog)});
    c->MoveTo({0, 0}, false);
    Wheel(c, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
}

}  // namespace
}  // namespace wendle::test
