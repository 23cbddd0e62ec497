// Flat colliders seen through a given camera: the ray queries (nearest first, within the distance, in front
// of the origin only), and the raycaster that lets the event system hand a collider's object its drags.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

/// Records the drags that reach its object, with the screen points.
class DragLog final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // One entry per call, in the order of arrival, such as "begin 1000".
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }

private:
    void Add(const char* what, const PointerEventData& e) {
        // Only x is kept, cut to a whole number, because the tests drag sideways. Expected texts
        // have to cut the start point the same way before adding their offsets.
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)));
    }
};

class Physics2DRaycasterTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the size is set with the harness already up. It
    // must be fixed before any test turns world points into screen points.
    Physics2DRaycasterTest() {
        Screen::Get().width = 1920;
        Screen::Get().height = 1080;
    }
    // The z of the position matters: it places the plane in which a ray has to meet the flat box.
    BoxCollider2D* MakeBox(const std::string& name, Vector3 pos, Vector2 size) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(pos);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    /// An orthographic camera of size 4 over (2, -1), not the main one.
    Camera* MakeCamera() {
        SceneObject* o = SceneObject::Create("SeaMapCamera");
        o->transform().SetPosition({2, -1, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 4;
        return cam;
    }
    // Goes through the camera it is given, since the fixture's camera is not the main one, and
    // drops the depth.
    static Vector2 Screen2(const Camera& cam, Vector3 world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Each phase gets a frame of its own, so the event system handles it before the next one
    // arrives. All calls use finger 0, so a gesture must end before another begins.
    void Finger(TouchPhase phase, Vector2 p) {
        Input::Get().InjectTouch(0, phase, p);
        h_.Frame();
    }
    test::EngineHarness h_;
};

TEST_F(Physics2DRaycasterTest, ARayMeetsTheCollidersWhereItCrossesTheirPlanesNearestFirst) {
    BoxCollider2D* back = MakeBox("back", {0, 0, 5}, {10, 10});
    BoxCollider2D* front = MakeBox("front", {1, 1, 2}, {2, 2});
    // Starts at z -10 and runs along +z, so it meets the front box at distance 12 and the back one
    // at 15.
    const Ray down({1, 1, -10}, {0, 0, 1});
    std::vector<RaycastHit2D> hits;
    Physics2D::GetRayIntersectionAll(down, 100, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, front);
    EXPECT_FLOAT_EQ(hits[0].distance, 12);
    EXPECT_EQ(hits[0].point, (Vector3{1, 1, 2}));
    EXPECT_EQ(hits[1].collider, back);

    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        BoxCollider2D* hit;
    };
    // The front box spans 0 to 2 in x and y, the back one -5 to 5. The slanted ray passes z 2 at
    // (0.4, -3), below the front box, and z 5 at (1, -3), inside the back one. A limit of 12
    // equals the distance to the front box and still counts. A ray with no z part never crosses a
    // plane, even when it starts within the box.
    const Case cases[] = {
        {"the nearest", down, 100, front},
        {"the far one beside the near one", Ray({4, 4, -10}, {0, 0, 1}), 100, back},
        {"short of both", down, 11, nullptr},
        {"reaching the near one only", down, 12, front},
        {"a slanted ray crossing the far plane inside", Ray({0, -3, 0}, {0.2f, 0, 1}), 100, back},
        {"from between the planes, the near one is behind", Ray({1, 1, 3}, {0, 0, 1}), 100, back},
        {"away from both", Ray({1, 1, -10}, {0, 0, -1}), 100, nullptr},
        {"along the planes", Ray({1, 1, 2}, {1, 0, 0}), 100, nullptr},
        {"outside both", Ray({20, 0, -10}, {0, 0, 1}), 100, nullptr},
    };
    for (const Case& c : cases) {
        // A miss is a hit whose collider is null, so the same comparison serves both outcomes.
        EXPECT_EQ(Physics2D::GetRayIntersection(c.ray, c.maxDistance).collider, c.hit) << c.what;
    }
    front->SetEnabled(false);
    EXPECT_EQ(Physics2D::GetRayIntersection(down, 100).collider, back) << "a disabled collider is not met";
}

TEST_F(Physics2DRaycasterTest, TheCollidersObjectTakesTheDragsSeenThroughTheCameraOnTheRaycastersObject) {
    Camera* cam = MakeCamera();
    // The raycaster shares the camera's object, and that is the camera it sees through.
    cam->GameObject().AddComponent<Physics2DRaycaster>();
    // Centred on the origin it spans x -15.36 to 15.36, so the camera's centre at (2, -1) falls on
    // it.
    BoxCollider2D* map = MakeBox("map", {0, 0, 0}, {30.72f, 20.48f});
    auto* log = map->GameObject().AddComponent<DragLog>();

    const Vector2 a = Screen2(*cam, {2, -1, 0});
    // The press alone logs nothing. The first move of 40 pixels is enough to start the drag and
    // yields both a begin and a drag at that same point; the release reports the last position.
    Finger(TouchPhase::Began, a);
    Finger(TouchPhase::Moved, {a.x + 40, a.y});
    Finger(TouchPhase::Moved, {a.x + 80, a.y});
    Finger(TouchPhase::Ended, {a.x + 80, a.y});
    const int x = static_cast<int>(a.x);
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"begin " + std::to_string(x + 40), "drag " + std::to_string(x + 40),
                                        "drag " + std::to_string(x + 80), "end " + std::to_string(x + 80)}));

    // Outside the collider nothing takes the drag; nor on a layer the raycaster does not see.
    log->events.clear();
    // The map moves to x 30 and then spans 14.64 to 45.36, so x -14, which it covered before, is
    // now off it.
    const Vector2 off = Screen2(*cam, {-14, -1, 0});
    map->transform().SetPosition({30, 0, 0});
    Finger(TouchPhase::Began, off);
    Finger(TouchPhase::Moved, {off.x + 60, off.y});
    Finger(TouchPhase::Ended, {off.x + 60, off.y});
    EXPECT_TRUE(log->events.empty());

    // Back under the finger, so only the layer can keep the drag away.
    map->transform().SetPosition({0, 0, 0});
    map->GameObject().SetLayer(5);
    // Clears bit 5 and keeps every other layer visible.
    cam->GameObject().GetComponent<Physics2DRaycaster>()->eventMask = ~(1 << 5);
    Finger(TouchPhase::Began, a);
    Finger(TouchPhase::Moved, {a.x + 60, a.y});
    Finger(TouchPhase::Ended, {a.x + 60, a.y});
    EXPECT_TRUE(log->events.empty()) << "a layer outside the mask";

    // All bits set, so layer 5 is seen again and the disabled camera is the only thing left to
    // stop the drag.
    cam->GameObject().GetComponent<Physics2DRaycaster>()->eventMask = -1;
    cam->SetEnabled(false);
    Finger(TouchPhase::Began, a);
    Finger(TouchPhase::Moved, {a.x + 60, a.y});
    Finger(TouchPhase::Ended, {a.x + 60, a.y});
    EXPECT_TRUE(log->events.empty()) << "without an enabled camera";
}

}  // namespace
}  // namespace eng
