// Cameras: world points to screen pixels (perspective and orthographic), and the main camera.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Projects world points to pixels and back, and picks the main camera, on a screen fixed at 1600
// by 800. That size makes the aspect 2 and the centre (800, 400), which the expected numbers in
// the tests rest on. The constructor body runs after the harness member is built, so the size is
// set with the engine already up. Some tests set the size to zero, so it is set anew for each
// test.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Screen::Get().width = 1600;
        Screen::Get().height = 800;
    }
    // The default tag makes the camera a candidate for Camera::main(); pass "Untagged" to keep it
    // out of that choice.
    Camera* MakeCamera(const std::string& name, const char* tag = "MainCamera") {
        SceneObject* o = SceneObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<Camera>();
    }
    test::EngineHarness h_;
};

TEST_F(CameraTest, PerspectivePointsLandWhereTheViewAngleSays) {
    Camera* cam = MakeCamera("cam");
    cam->SetFieldOfView(90);  // half the view height equals the distance
    cam->transform().SetPosition({10, 0, 0});
    struct Case {
        const char* what;
        Vector3 world, screen;
    };
    // Screen z is the depth along the view axis in world units. For the lower left quarter the
    // offset from the camera is (-5, -2.5) at depth 5, where the view is 5 high and 10 wide to
    // each side of the centre: x = 800 - 5/10 * 800 = 400 and y = 400 - 2.5/5 * 400 = 200. At
    // depth 0 there is nothing to divide by, so the screen centre is expected although the point
    // lies off the axis.
    const std::vector<Case> cases = {
        {"straight ahead", {10, 0, 5}, {800, 400, 5}},
        {"top edge", {10, 5, 5}, {800, 800, 5}},
        {"right edge (twice as wide as high)", {20, 0, 5}, {1600, 400, 5}},
        {"lower left quarter", {5, -2.5f, 5}, {400, 200, 5}},
        {"behind the camera", {10, 0, -5}, {800, 400, -5}},
        {"in the camera's own plane", {12, 3, 0}, {800, 400, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f) << c.what;
        EXPECT_NEAR(s.y, c.screen.y, 0.05f) << c.what;
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f) << c.what;
    }
    // Turned a quarter about y, the camera looks along +x; its scale changes nothing.
    cam->transform().SetLocalEulerAngles({0, 90, 0});
    cam->transform().SetLocalScale({3, 3, 3});
    // Relative to the camera at (10, 0, 0) the point is 4 ahead and 2 up, so y = 400 + 2/4 * 400 =
    // 600.
    const Vector3 s = cam->WorldToScreenPoint({14, 2, 0});
    EXPECT_NEAR(s.x, 800, 0.05f);
    EXPECT_NEAR(s.y, 600, 0.05f);
    EXPECT_NEAR(s.z, 4, 1e-4f);
}

TEST_F(CameraTest, OrthographicPointsIgnoreTheirDistance) {
    Camera* cam = MakeCamera("ortho");
    cam->orthographic = true;
    // Half the view height in world units, so the half width is 8. The point (4, 2) lands at 800 +
    // 4/8 * 800 = 1200 and 400 + 2/4 * 400 = 600 whatever its z.
    cam->orthographicSize = 4;
    for (float z : {1.0f, 50.0f}) {
        const Vector3 s = cam->WorldToScreenPoint({4, 2, z});
        EXPECT_NEAR(s.x, 1200, 0.05f) << z;
        EXPECT_NEAR(s.y, 600, 0.05f) << z;
        EXPECT_NEAR(s.z, z, 1e-4f);
    }
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
    Camera* ortho = MakeCamera("ortho");
    ortho->orthographic = true;
    ortho->orthographicSize = 4;
    ortho->transform().SetPosition({1, 2, -10});
    Camera* persp = MakeCamera("persp");
    persp->SetFieldOfView(90);
    persp->transform().SetPosition({10, 0, 0});
    // The orthographic points lie in the camera's own plane, at depth 0, which still converts back
    // because no step divides by depth. The perspective points need a real depth (5 and 6 here),
    // since at depth 0 they would all fall on the screen centre and could not be told apart.
    const std::vector<std::pair<Camera*, Vector3>> cases = {
        {ortho, {5, 6, -10}}, {ortho, {-3, 0.5f, -10}}, {persp, {10, 0, 5}}, {persp, {13, -2, 6}}};
    for (const auto& [cam, world] : cases) {
        const Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f) << cam->GameObject().name();
        EXPECT_NEAR(back.y, world.y, 1e-3f) << cam->GameObject().name();
        EXPECT_NEAR(back.z, world.z, 1e-3f) << cam->GameObject().name();
    }
    // The screen centre at depth 0 of an orthographic camera is the camera's own position.
    const Vector3 centre = ortho->ScreenToWorldPoint({800, 400, 0});
    EXPECT_NEAR(centre.x, 1, 1e-4f);
    EXPECT_NEAR(centre.y, 2, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("plain", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr) << "only a tagged camera is the main one";
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Enabling again puts this camera behind the second one, although it was created earlier.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "order of enabling decides";
    // Deactivating the object takes its camera out of the choice just as disabling the component
    // does.
    second->GameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // The second camera's object is still inactive, so removing this one leaves no candidate. The
    // pointer must not be used after this line.
    DestroyImmediate(&first->GameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

TEST_F(CameraTest, TheFieldOfViewStaysAViewAngle) {
    Camera* cam = MakeCamera("cam");
    cam->SetFieldOfView(200);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 179);
    // NaN fails every ordered comparison, so a plain clamp could let it through. The earlier 179
    // must survive, which is why this step follows the call with 200.
    cam->SetFieldOfView(std::nanf(""));
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 179) << "a value that is no number is ignored";
    cam->SetFieldOfView(-5);
    // Only the sign is checked; the exact lower limit is left open.
    EXPECT_GT(cam->FieldOfView(), 0);
    Screen::Get().height = 0;
    EXPECT_FLOAT_EQ(cam->Aspect(), 1) << "no division by a zero height";
}

// A screen point's ray runs through every world point that shows at that point, from the near plane on;
// the viewport point is the screen point over the screen's size.
TEST_F(CameraTest, ScreenRaysRunThroughWhatShowsAtThePoint) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 world;
    };
    const std::vector<Case> cases = {
        {"orthographic, the centre", true, {2.04f, -0.75f, 0}},
        {"orthographic, off the centre", true, {5, 1.5f, 3}},
        {"perspective, the centre", false, {2.04f, -0.75f, 4}},
        {"perspective, off the centre", false, {4, 1, 6}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.what, "Untagged");
        cam->orthographic = c.orthographic;
        cam->orthographicSize = 4;
        cam->SetFieldOfView(90);
        cam->nearClipPlane = 0.5f;
        // Shares x and y with the two centre cases, so their rays run straight along z; the others
        // leave at an angle or from a shifted origin.
        cam->transform().SetPosition({2.04f, -0.75f, -10});
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        const Ray ray = cam->ScreenPointToRay(s);
        EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f) << c.what;
        // The distance at which the ray reaches the point's z plane. For the last case the origin
        // is (2.10125, y, -9.5), and 15.5 further in z adds 15.5 * 1.96/16 = 1.89875 to x, giving
        // 4.
        const float along = (c.world.z - ray.origin.z) / ray.direction.z;
        const Vector3 met = ray.GetPoint(along);
        EXPECT_NEAR(met.x, c.world.x, 1e-3f) << c.what;
        EXPECT_NEAR(met.y, c.world.y, 1e-3f) << c.what;
        // The camera's z of -10 plus the near distance of 0.5. This holds for perspective too: the
        // ray starts on the near plane, not at the camera's position.
        EXPECT_NEAR(ray.origin.z, -9.5f, 1e-4f) << c.what << ": starts on the near plane";
        // Orthographic rays are all parallel to the view axis, while a perspective ray is so only
        // at the centre.
        if (c.orthographic) {
            EXPECT_NEAR(ray.direction.z, 1, 1e-6f) << c.what << ": along the forward axis";
        }
        const Vector3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, s.x / 1600, 1e-6f) << c.what;
        EXPECT_NEAR(v.y, s.y / 800, 1e-6f) << c.what;
        EXPECT_FLOAT_EQ(v.z, s.z) << c.what;
    }
    Camera* cam = MakeCamera("corners", "Untagged");
    cam->orthographic = true;
    cam->orthographicSize = 4;
    // With a half height of 4 and a half width of 8, this point is exactly the view's top right
    // corner.
    const Vector3 corner = cam->WorldToViewportPoint({8, 4, 1});
    EXPECT_NEAR(corner.x, 1, 1e-6f) << "the right edge, twice as wide as high";
    EXPECT_NEAR(corner.y, 1, 1e-6f) << "the top edge";
    Screen::Get().width = 0;
    Screen::Get().height = 0;
    // Dividing by a zero size would give no finite number, so x and y are expected as 0 while the
    // depth of 1 is kept.
    EXPECT_EQ(cam->WorldToViewportPoint({8, 4, 1}), (Vector3{0, 0, 1})) << "a screen without pixels";
}

}  // namespace
}  // namespace eng
