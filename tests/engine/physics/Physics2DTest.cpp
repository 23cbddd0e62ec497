// Flat box colliders: which world points a turned, scaled, offset box holds, and the taps the main
// camera sends: press and release on one collider, the nearest of overlapping ones, no tap for a
// release elsewhere, a cancelled touch, a disabled collider, or without a main camera.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Checks flat boxes first by asking them about world points, then by real input. A click or touch
// is injected at a screen point worked out through the main camera, a frame is run for each phase,
// and the counter on the box's object shows whether a tap arrived. The press and the release must
// each have their own frame, and a main camera must exist before world points are turned into
// screen points.
class TapCounter final : public Component, public IColliderTapHandler {
public:
    int taps = 0;
    void OnColliderTap() override { ++taps; }
};

class Physics2DTest : public ::testing::Test {
protected:
    // Every box gets a counter on its own object, so a tap can be traced to the collider that took
    // it. Offset and size are in the object's local units, before its turn and scale.
    BoxCollider2D* MakeBox(const std::string& name, Vector3 pos, Vector2 offset, Vector2 size) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(pos);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->offset = offset;
        box->size = size;
        o->AddComponent<TapCounter>();
        return box;
    }
    // Only for boxes from MakeBox: the counter is used without a null check.
    static int Taps(const BoxCollider2D* box) { return box->GetComponent<TapCounter>()->taps; }
    Camera* MakeCamera() {
        SceneObject* o = SceneObject::Create("cam");
        // The tag is what makes Camera::main() find this camera, though the object has another
        // name.
        o->SetTag("MainCamera");
        o->transform().SetPosition({0, 0, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 10;
        return cam;
    }
    /// The screen point of a world point, through the main camera.
    static Vector2 Screen(Vector3 world) {
        // Needs MakeCamera to have run, as the main camera is used without a null check.
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The move goes in before the button in both halves, so the press and the release count at
    // their own points. The frame between them lets the press be handled before the release
    // arrives.
    void Click(Vector2 press, Vector2 release) {
        Input& in = Input::Get();
        in.InjectMouseMove(press);
        in.InjectMouseButton(0, true);
        h_.Frame();
        in.InjectMouseMove(release);
        in.InjectMouseButton(0, false);
        h_.Frame();
    }
    test::EngineHarness h_;
};

TEST_F(Physics2DTest, ABoxHoldsThePointsOfItsTurnedScaledAndOffsetRectangle) {
    struct Case {
        const char* what;
        float turn;  ///< degrees about z
        Vector3 scale;
        Vector2 point;
        bool inside;
    };
    // A box at (10, 0) with offset (1, 1.5) and size 4.5 × 3: x 8.75 … 13.25, y 0 … 3 unturned.
    const std::vector<Case> cases = {
        {"the centre", 0, {1, 1, 1}, {11, 1.5F}, true},
        {"the lower-left corner, edges belong", 0, {1, 1, 1}, {8.75F, 0}, true},
        {"just left of the box", 0, {1, 1, 1}, {8.7F, 1}, false},
        {"just above the box", 0, {1, 1, 1}, {11, 3.05F}, false},
        {"the object's own position lies on the lower edge", 0, {1, 1, 1}, {10, 0}, true},
        // Turned a quarter left about the object: the offset goes to (−1.5, 1) and the box stands upright.
        {"turned: the new centre", 90, {1, 1, 1}, {8.5F, 1}, true},
        {"turned: far along the old width", 90, {1, 1, 1}, {8.5F, 3.2F}, true},
        {"turned: the old centre is outside", 90, {1, 1, 1}, {11, 1.5F}, false},
        // Scaled by 2: offset (2, 3), size 9 × 6.
        {"scaled: a point only the larger box holds", 0, {2, 2, 1}, {14, 5.5F}, true},
        {"scaled: beyond the larger box", 0, {2, 2, 1}, {16.6F, 3}, false},
    };
    BoxCollider2D* box = MakeBox("box", {10, 0, 0}, {1, 1.5F}, {4.5F, 3});
    // Turn and scale are both set for every row, so none inherits from the one before. Turned, the
    // box is centred at (8.5, 1) and reaches 2.25 up, to y 3.25, which still holds 3.2. Scaled, it
    // is centred at (12, 3) and spans x 7.5 to 16.5, which leaves out 16.6.
    for (const Case& c : cases) {
        box->transform().SetEulerAngles({0, 0, c.turn});
        box->transform().SetLocalScale(c.scale);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.what;
    }
    // Undoes the last row's scale, so (11, 1.5) is the box's centre again for the scene-wide
    // query.
    box->transform().SetEulerAngles({});
    box->transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({11, 1.5F}), box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({11, 1.5F}), nullptr) << "a disabled box is not seen";
}

TEST_F(Physics2DTest, AReleaseOnTheColliderThatTookThePressIsATapForItsObject) {
    MakeCamera();
    BoxCollider2D* a = MakeBox("a", {0, 0, 0}, {}, {2, 2});
    BoxCollider2D* b = MakeBox("b", {5, 0, 0}, {}, {2, 2});
    struct Case {
        const char* what;
        Vector3 press;
        Vector3 release;
        int tapsA;
        int tapsB;
    };
    // Box a spans x -1 to 1 and b 4 to 6, so 2.5 lies on neither. The last row lets go at y 0.9,
    // just under b's upper edge at 1: the pointer may move between press and release as long as it
    // stays on the collider.
    const std::vector<Case> cases = {
        {"press and release on a", {0, 0, 0}, {0.5F, 0.5F, 0}, 1, 0},
        {"press on a, release on b", {0, 0, 0}, {5, 0, 0}, 0, 0},
        {"press on a, release on the empty map", {0, 0, 0}, {2.5F, 0, 0}, 0, 0},
        {"press on the empty map, release on b", {2.5F, 0, 0}, {5, 0, 0}, 0, 0},
        {"press and release on b", {5, 0, 0}, {5, 0.9F, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        // The counters run on across the rows, so each row compares the difference it made.
        const int a0 = Taps(a);
        const int b0 = Taps(b);
        Click(Screen(c.press), Screen(c.release));
        EXPECT_EQ(Taps(a) - a0, c.tapsA) << c.what;
        EXPECT_EQ(Taps(b) - b0, c.tapsB) << c.what;
    }
}

TEST_F(Physics2DTest, FingersTapTooButACancelledTouchOrADisabledColliderDoesNot) {
    MakeCamera();
    BoxCollider2D* box = MakeBox("box", {0, 0, 0}, {}, {2, 2});
    Input& in = Input::Get();
    const Vector2 at = Screen({0, 0, 0});
    in.InjectTouch(4, TouchPhase::Began, at);
    h_.Frame();
    in.InjectTouch(4, TouchPhase::Ended, at);
    h_.Frame();
    EXPECT_EQ(Taps(box), 1);

    in.InjectTouch(5, TouchPhase::Began, at);
    h_.Frame();
    // Same finger and same point as the press, so only the phase can be what prevents the tap.
    in.InjectTouch(5, TouchPhase::Canceled, at);
    h_.Frame();
    EXPECT_EQ(Taps(box), 1) << "the system took the touch away";

    in.InjectTouch(6, TouchPhase::Began, at);
    h_.Frame();
    // The press was taken while the box was still enabled; being disabled by the time of the
    // release is enough to lose the tap.
    box->SetEnabled(false);
    in.InjectTouch(6, TouchPhase::Ended, at);
    h_.Frame();
    EXPECT_EQ(Taps(box), 1) << "disabled between press and release";

    // With the collider back on, the disabled handler is the only thing that can stop the count.
    box->SetEnabled(true);
    box->GetComponent<TapCounter>()->SetEnabled(false);
    Click(at, at);
    EXPECT_EQ(Taps(box), 1) << "a disabled handler hears nothing";
}

TEST_F(Physics2DTest, OfOverlappingCollidersTheNearestToTheCameraTakesTheTap) {
    MakeCamera();
    // Seen from the camera at z -10, the front box is 11 away and the back one 15. The third, at z
    // -20, lies behind the camera and is wide enough to cover both clicks, so it goes untapped
    // because of its depth and not because the clicks miss it.
    BoxCollider2D* back = MakeBox("back", {0, 0, 5}, {}, {4, 4});
    BoxCollider2D* front = MakeBox("front", {0, 0, 1}, {}, {1, 1});
    BoxCollider2D* behind = MakeBox("behindCamera", {0, 0, -20}, {}, {40, 40});
    Click(Screen({0, 0, 0}), Screen({0, 0, 0}));
    EXPECT_EQ(Taps(front), 1);
    EXPECT_EQ(Taps(back), 0);
    EXPECT_EQ(Taps(behind), 0) << "a collider behind the camera is not seen";
    // The front box ends at 0.5 and the back one at 2, so 1.5 is over the back one alone.
    Click(Screen({1.5F, 1.5F, 0}), Screen({1.5F, 1.5F, 0}));
    EXPECT_EQ(Taps(back), 1) << "beside the front box the back one is hit";
}

TEST_F(Physics2DTest, WithoutAMainCameraNothingIsTapped) {
    // Reaches 1000 each way, so even the raw pixel point (960, 540) taken as a world point would
    // be inside. Only the lack of a main camera can explain the miss.
    BoxCollider2D* box = MakeBox("box", {0, 0, 0}, {}, {2000, 2000});
    Click({960, 540}, {960, 540});
    EXPECT_EQ(Taps(box), 0);
    // Asks the picker directly as well, so the missing tap is shown to come from finding no
    // collider.
    EXPECT_EQ(h_.GetEngine().Get<Physics2D>().PickAtScreen({960, 540}), nullptr);
}

}  // namespace
}  // namespace eng
