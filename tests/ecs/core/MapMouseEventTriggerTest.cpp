// The map pointer trigger's gestures (press, click, long press, drag, two fingers), its map point
// from the scene camera, and the timed self-destruction.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/core/AutoDestroyByTime.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;

// Feeds pointer calls straight into the trigger and collects the map events it raises. The fixture
// sets up a 1000 x 1000 screen, an orthographic camera looking at a box tagged as the map, and a
// handler that appends each event to a list. Tests turn map points into screen points, call the
// pointer methods in the order the event system would, let frames pass for timed gestures, and
// then compare event types and positions.
class MapMouseEventTriggerTest : public ::testing::Test {
protected:
    MapMouseEventTriggerTest() : pointer(nullptr) {
        eng::Screen::Get().width = 1000;
        eng::Screen::Get().height = 1000;
        eng::SceneObject* cam = eng::SceneObject::Create("Cam");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographic = true;  // 5 units above and below the centre, 5 to each side
        eng::SceneObject* map = eng::SceneObject::Create("Map");
        map->SetTag("Map");
        // The box spans -3 to 3 on both axes while the camera shows -5 to 5, which leaves a
        // visible border where a press misses the map.
        map->AddComponent<eng::BoxCollider>()->size = {6, 6, 1};
        trigger = eng::SceneObject::Create("Input")->AddComponent<MapMouseEventTrigger>();
        trigger->SceneCamera = camera;
        CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
            &owner, [this](const EventSender&, CEvent::MapMouseEvent e) { events.push_back(e); });
    }
    // Screen point of map point (x, y).
    eng::PointerEventData& At(float x, float y, eng::Vector2 delta = {}) {
        // Inverts the camera's projection: map point (1, 2) becomes (1.2 * 500, 1.4 * 500) = (600,
        // 700). The one pointer object is reused, so each call overwrites the position of the
        // last, and the delta too.
        pointer.position = {(x / 5 + 1) * 500, (y / 5 + 1) * 500};
        pointer.delta = delta;
        return pointer;
    }
    std::vector<Type> Types() const {
        std::vector<Type> out;
        for (const auto& e : events) {
            out.push_back(e.type);
        }
        return out;
    }
    // Runs ten frames a second. The 0.5 rounds before the cast truncates, so a product just under
    // a whole number does not lose a frame; 3 seconds give 30 frames.
    void Hold(double seconds) { h.RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    // Declared first, so the engine is up before the constructor body creates scene objects and
    // goes down after the other members.
    eng::test::EngineHarness h;
    eng::PointerEventData pointer;
    eng::Camera* camera = nullptr;
    MapMouseEventTrigger* trigger = nullptr;
    CEventOwner owner;
    std::vector<CEvent::MapMouseEvent> events;
};

TEST_F(MapMouseEventTriggerTest, AShortPressClicksWhereItIsReleased) {
    trigger->OnPointerDown(At(1, 2));
    Hold(0.5);
    trigger->OnPointerUp(At(2, 1));
    // The click is raised before the release that causes it is reported.
    ASSERT_EQ(Types(), (std::vector<Type>{Type::MouseDown, Type::MouseClick, Type::MouseUp}));
    EXPECT_NEAR(events[0].worldPosition.x, 1, 1e-4);
    EXPECT_NEAR(events[0].worldPosition.y, 2, 1e-4);
    EXPECT_NEAR(events[1].worldPosition.x, 2, 1e-4);
    // A release carries no map point, even though the pointer was over (2, 1).
    EXPECT_EQ(events[2].worldPosition, eng::Vector2(0, 0));
}

TEST_F(MapMouseEventTriggerTest, AHeldPressLongPressesEveryFrameAfterASecondAndDoesNotClick) {
    trigger->OnPointerDown(At(1, 1));
    Hold(3);
    trigger->OnPointerUp(At(1, 1));
    const std::vector<Type> types = Types();
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ(types.front(), Type::MouseDown);
    EXPECT_EQ(types.back(), Type::MouseUp);
    size_t longPresses = 0;
    // Skips the first and last events, the press and the release already checked above.
    for (size_t i = 1; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i].type, Type::LongPress);
        EXPECT_TRUE(events[i].patchOver);
        ++longPresses;
    }
    // Of 30 frames about the first ten fall within the one-second threshold, leaving around 20;
    // the range allows for summed 0.1 s steps landing on either side of it.
    EXPECT_GE(longPresses, 18u);  // the frames of the last two seconds
    EXPECT_LE(longPresses, 21u);
}

TEST_F(MapMouseEventTriggerTest, ADragDoesNotClick) {
    trigger->OnPointerDown(At(0, 0));
    // Once a drag has begun, the later release gives MouseUp without MouseClick, however short the
    // press was.
    trigger->OnBeginDrag(At(0.5f, 0));
    trigger->OnDrag(At(1, 0, {50, 0}));
    // The event system releases the pointer before it ends the drag.
    trigger->OnPointerUp(At(1.5f, 0));
    trigger->OnEndDrag(At(1.5f, 0));
    ASSERT_EQ(Types(), (std::vector<Type>{Type::MouseDown, Type::BeginDrag, Type::Drag, Type::MouseUp, Type::EndDrag}));
    // The delta is passed on in screen pixels, not converted to map units like the position.
    EXPECT_EQ(events[2].delta, eng::Vector2(50, 0));
    EXPECT_NEAR(events[4].worldPosition.x, 1.5f, 1e-4);
}

TEST_F(MapMouseEventTriggerTest, AMissReportsTheOriginAndTwoFingersFireNothing) {
    trigger->OnPointerDown(At(4.5f, 4.5f));  // beside the map
    EXPECT_EQ(events.at(0).worldPosition, eng::Vector2(0, 0));
    // Set after the press, so the press is the only event. Without the flag, the two-second hold
    // would raise long presses, and the drag and the release would be reported too.
    trigger->IsMultiTouched = true;
    Hold(2);
    trigger->OnDrag(At(1, 1));
    trigger->OnPointerUp(At(1, 1));
    EXPECT_EQ(Types(), (std::vector<Type>{Type::MouseDown}));
}

TEST_F(MapMouseEventTriggerTest, AutoDestroyByTimeOfNoLifeEndsAfterFiveSeconds) {
    eng::SceneObject* object = eng::SceneObject::Create("Effect");
    object->AddComponent<AutoDestroyByTime>();
    eng::SceneObject* kept = eng::SceneObject::Create("Kept");
    kept->AddComponent<AutoDestroyByTime>()->life = 10;
    // Looks the object up by name, because its pointer must not be used once it has been
    // destroyed.
    const auto alive = [](const char* name) { return eng::SceneObject::Find(name) != nullptr; };
    // 4.9 s, then 5.1 s after the next two frames: both checks stay clear of 5.0, where summed
    // steps could round either way.
    h.RunFrames(49, 0.1);
    EXPECT_TRUE(alive("Effect"));
    h.RunFrames(2, 0.1);
    EXPECT_FALSE(alive("Effect"));
    EXPECT_TRUE(alive("Kept"));
}

}  // namespace
}  // namespace wendle::test
