// A world-space canvas: it keeps its own rectangle and place, and its buttons are hit where its camera's
// ray through the pointer crosses them; without a camera nothing on it is hit.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiPresser.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Clicks a button on a world-space canvas through injected touches and checks that it answers only
// where the canvas's camera shows it. GoogleTest makes a new fixture for each test, so the
// constructor builds a fresh camera, canvas and button, whose listener raises the click counter.
// TapAt turns a world point into a screen point through that camera, and the tests then compare
// the counter. The later tests use the same link between canvas and camera by other ways: a press
// by object path, and a layout text that names the camera.
class WorldCanvasTest : public ::testing::Test {
protected:
    WorldCanvasTest() {
        Screen::Get().width = 1920;
        Screen::Get().height = 1080;
        SceneObject* camObj = SceneObject::Create("SeaMapCamera");
        camObj->transform().SetPosition({2, -1, -10});
        cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 4;

        // A canvas at (1, 0) scaled to 0.01 a pixel, with a 100 x 40 button at (120, 50) pixels on it:
        // the button covers x 1.7 .. 2.7 and y 0.3 .. 0.7 of the world.
        SceneObject* root = SceneObject::Create("Markers");
        canvasRect = root->AddComponent<RectTransform>();
        canvas = root->AddComponent<Canvas>();
        canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
        canvas->SetWorldCamera(cam);
        root->AddComponent<GraphicRaycaster>();
        canvasRect->SetSizeDelta({300, 200});
        canvasRect->SetLocalScale({0.01f, 0.01f, 0.01f});
        canvasRect->SetPosition({1, 0, 0});
        SceneObject* btnObj = SceneObject::Create("btn", root);
        auto* rt = btnObj->AddComponent<RectTransform>();
        rt->SetSizeDelta({100, 40});
        // The canvas scale turns pixels into world units: the centre lies at x = 1 + 120 * 0.01 =
        // 2.2 and y = 50 * 0.01 = 0.5, with half extents of 0.5 and 0.2.
        rt->SetLocalPosition({120, 50, 0});
        btnObj->AddComponent<Image>();
        btnObj->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    // Projects through the fixture's own camera, not the one set on the canvas, so it still aims
    // at the same spot after the canvas has lost its camera. Began and Ended get a frame each, so
    // the press is processed before the release arrives.
    void TapAt(Vector3 world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        Input::Get().InjectTouch(0, TouchPhase::Began, {s.x, s.y});
        h.Frame();
        Input::Get().InjectTouch(0, TouchPhase::Ended, {s.x, s.y});
        h.Frame();
    }

    test::EngineHarness h;
    Camera* cam = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
    int clicks = 0;
};

TEST_F(WorldCanvasTest, AButtonIsHitThroughTheCanvasCamera) {
    // The canvas gets one frame to update itself; its rectangle must still hold the constructor's
    // values afterwards.
    h.Frame();
    EXPECT_EQ(canvasRect->position(), (Vector3{1, 0, 0})) << "not moved to the screen's centre";
    EXPECT_EQ(canvasRect->sizeDelta(), (Vector2{300, 200})) << "not sized to the screen";

    struct Case {
        const char* what;
        Vector3 world;
        int clicks;
    };
    // The near points lie 0.05 inside the left and bottom edges (1.7 and 0.3); the misses lie 0.1
    // beyond the left and top edges (1.7 and 0.7).
    const Case cases[] = {
        {"the button's centre", {2.2f, 0.5f, 0}, 1},
        {"near its left edge", {1.75f, 0.35f, 0}, 1},
        {"left of it", {1.6f, 0.5f, 0}, 0},
        {"above it", {2.2f, 0.8f, 0}, 0},
        {"the screen point of its pixels were the canvas an overlay", {120, 50, 0}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        TapAt(c.world);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    // The camera moved: the button follows it on the screen.
    cam->transform().SetPosition({-1, 2, -10});
    clicks = 0;
    // The world point is unchanged but now projects to another pixel, so a hit shows that the ray
    // is taken from the camera's present position.
    TapAt({2.2f, 0.5f, 0});
    EXPECT_EQ(clicks, 1) << "after the camera moved";

    canvas->SetWorldCamera(nullptr);
    clicks = 0;
    TapAt({2.2f, 0.5f, 0});
    EXPECT_EQ(clicks, 0) << "a world canvas without a camera";
}

TEST_F(WorldCanvasTest, ThePresserPressesAWorldButtonWhereTheCameraShowsIt) {
    h.Frame();
    UiPresser presser([this] { h.Frame(); }, nullptr);
    const Vector3 shown = cam->WorldToScreenPoint({2.2f, 0.5f, 0});
    // The presser's idea of the centre must be the projected pixel, not the canvas-local (120,
    // 50); the 0.01 leaves room for float rounding.
    EXPECT_NEAR(UiPresser::Centre(*SceneObject::Find("Markers/btn")).x, shown.x, 0.01);
    EXPECT_NEAR(UiPresser::Centre(*SceneObject::Find("Markers/btn")).y, shown.y, 0.01);
    ASSERT_TRUE(presser.Click("Markers/btn"));
    EXPECT_EQ(clicks, 1);

    // Seen by no camera, it cannot be reached: the press is refused and nothing is sent.
    canvas->SetWorldCamera(nullptr);
    EXPECT_FALSE(presser.Click("Markers/btn"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldCanvasTest, ALayoutNamesTheCameraAWorldCanvasIsSeenThrough) {
    const auto tree = ParseLayout(R"({"name":"Board","children":[
      {"name":"Eye","components":[{"type":"Camera","fields":{"orthographic":true}}]},
      {"name":"Panel","components":[{"type":"RectTransform"},
        {"type":"Canvas","fields":{"renderMode":"WorldSpace","worldCamera":"Eye"}}]},
      {"name":"Overlay","components":[{"type":"RectTransform"},{"type":"Canvas"}]}]})");
    ASSERT_TRUE(tree);
    SceneObject* board = LayoutBuilder::Build(*tree, nullptr);
    ASSERT_NE(board, nullptr);
    // The text gives the camera by object name, and the built canvas must point at the very
    // component on that sibling, not at an equal one.
    EXPECT_EQ(board->FindChild("Panel")->GetComponent<Canvas>()->WorldCamera(),
              board->FindChild("Eye")->GetComponent<Camera>());
    EXPECT_EQ(board->FindChild("Overlay")->GetComponent<Canvas>()->WorldCamera(), nullptr);
}

}  // namespace
}  // namespace eng
