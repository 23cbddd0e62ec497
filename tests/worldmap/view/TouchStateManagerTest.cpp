// The world map's touch state on injected touches: clicks, drags and hold-drags, the 15-pixel rule,
// the 0.3 s rule, touches that start on the interface and two fingers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "worldmap/view/TouchStateManager.h"

namespace wendle::test {
namespace {

using eng::TouchPhase;
using eng::Vector2;
using Tap = EventTap<CEvent::OnScreenClick, CEvent::OnScreenDrag, CEvent::OnScreenHoldDrag>;
using Names = std::vector<std::string>;

// A frame length that no 0.3 s boundary falls on, so which frames hold-drag does not hang on rounding.
constexpr double kFrame = 0.035;

// Drives the touch state through injected input and checks both its flags and the events it fires.
// Each test gets a fresh harness and manager. Finger() feeds one touch event and then runs one
// frame, so the number of calls is also the clock: the nth call after Began happens n × 0.035 s
// into the touch. A Tap declared before the gesture collects the click, drag and hold-drag events
// for comparison by name, count or content. Tests that reuse the manager run one extra frame after
// Ended before the next touch begins.
class TouchStateManagerTest : public ::testing::Test {
protected:
    // The manager is made before any touch is injected and has to be the one Instance() returns.
    // The frame afterwards runs with no input.
    void SetUp() override {
        touch = eng::SceneObject::Create("TouchState")->AddComponent<TouchStateManager>();
        ASSERT_EQ(TouchStateManager::Instance(), touch);
        h.Frame();
    }
    /// One finger event, then one frame.
    void Finger(TouchPhase phase, Vector2 at, int finger = 0) {
        eng::Input::Get().InjectTouch(finger, phase, at);
        h.Frame(kFrame);
    }
    /// A button under the pointer at `at`, which the interface's ray cast hits.
    void ButtonAt(Vector2 at) {
        // The canvas carries the ray caster and the child image gives it something to hit. The
        // pointer is moved onto the button and a frame is run, so all of this is in place before a
        // test injects its first touch.
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        eng::SceneObject* button = eng::SceneObject::Create("btn", canvas);
        auto* rt = button->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({100, 100});
        rt->SetPosition({at.x, at.y, 0});
        button->AddComponent<eng::Image>();
        eng::Input::Get().InjectMouseMove(at);
        h.Frame(kFrame);
    }

    eng::test::EngineHarness h;
    TouchStateManager* touch = nullptr;
};

// The limit is exclusive: 15 px is still a click and 15.01 px is a drag. Distance is measured in a
// straight line, so moving 12 px on both axes counts as about 16.97 px and drags. The third case
// shows that a drag stays a drag: the finger is back at its start when lifted, yet no click
// follows.
TEST_F(TouchStateManagerTest, TheFifteenPixelRuleTellsAClickFromADrag) {
    struct Case {
        const char* what;
        std::vector<Vector2> moves;  ///< positions of the moved frames, from a start at (100, 100)
        Vector2 end;
        Names fired;
    };
    const Case cases[] = {
        {"lifted after exactly 15 px", {{115, 100}}, {115, 100}, {"OnScreenClick"}},
        {"held still and lifted", {}, {100, 100}, {"OnScreenClick"}},
        {"15.01 px once, then back at the start", {{115.01F, 100}, {100, 100}}, {100, 100}, {"OnScreenDrag"}},
        {"a diagonal beyond 15 px", {{112, 112}}, {112, 112}, {"OnScreenDrag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tap for each case keeps the names of earlier cases out of the comparison, while
        // the manager itself carries over.
        Tap tap;
        Finger(TouchPhase::Began, {100, 100});
        EXPECT_TRUE(touch->IsClicking());
        for (const Vector2 m : c.moves) {
            Finger(TouchPhase::Moved, m);
        }
        Finger(TouchPhase::Ended, c.end);
        EXPECT_EQ(tap.Names(), c.fired);
        // All three flags must be down after the lift, because the next case starts on the same
        // manager.
        EXPECT_FALSE(touch->IsClicking());
        EXPECT_FALSE(touch->IsDragging());
        EXPECT_FALSE(touch->_isPotentialClick);
        h.Frame(kFrame);  // the finger is gone
    }
}

TEST_F(TouchStateManagerTest, ADragReportsItsDirectionDistanceAndDurationAndNothingWhenItEndsAtItsStart) {
    Tap tap;
    Finger(TouchPhase::Began, {200, 200});
    // The move is (30, 40), a 3-4-5 triangle: length 50, direction (0.6, 0.8).
    Finger(TouchPhase::Moved, {230, 240});
    EXPECT_TRUE(touch->IsDragging());
    EXPECT_NEAR(touch->DragDirection().x, 0.6F, 1e-5);
    EXPECT_NEAR(touch->DragDirection().y, 0.8F, 1e-5);
    Finger(TouchPhase::Ended, {230, 240});
    ASSERT_EQ(tap.Count<CEvent::OnScreenDrag>(), 1u);
    const auto drag = tap.Of<CEvent::OnScreenDrag>()[0];
    EXPECT_NEAR(drag.DragDirection.x, 0.6F, 1e-5);
    EXPECT_NEAR(drag.NormalizedDistance, 50.0F, 1e-4) << "pixels, not scaled";
    // Began starts the clock, then the Moved and Ended frames add 0.035 s each, which makes 0.07
    // s.
    EXPECT_NEAR(drag.Duration, 2 * kFrame, 1e-4);
    h.Frame(kFrame);

    // The 20 px move makes this a drag, and the lift at the start leaves no distance. The event
    // still fires, with a zero vector for the direction and a distance of 0.
    Finger(TouchPhase::Began, {200, 200});
    Finger(TouchPhase::Moved, {220, 200});
    Finger(TouchPhase::Ended, {200, 200});
    ASSERT_EQ(tap.Count<CEvent::OnScreenDrag>(), 2u);
    const auto back = tap.Of<CEvent::OnScreenDrag>()[1];
    EXPECT_EQ(back.DragDirection, (Vector2{0, 0}));
    EXPECT_EQ(back.NormalizedDistance, 0.0F);
}

// Two conditions must both hold: more than 15 px and more than 0.3 s. At 2 px a frame the distance
// passes at frame 8 (16 px), but only 0.28 s have gone by. Frame 9 is at 0.315 s, so frames 9 to
// 20 count, 12 in all.
TEST_F(TouchStateManagerTest, HoldDragsComeOncePerMovedFrameAfterTheFirstThreeTenthsOfASecond) {
    Tap tap;
    Finger(TouchPhase::Began, {100, 100});
    float x = 100;
    int movedAfter = 0;
    for (int frame = 1; frame <= 20; ++frame) {  // 0.7 s of moving frames
        x += 2;
        Finger(TouchPhase::Moved, {x, 100});
        const double held = frame * kFrame;
        if (x - 100 > 15 && held > 0.3 + 1e-6) {
            ++movedAfter;
        }
    }
    Finger(TouchPhase::Stationary, {x, 100});  // a still frame adds none
    EXPECT_EQ(tap.Count<CEvent::OnScreenHoldDrag>(), static_cast<size_t>(movedAfter));
    // Guards the comparison above against passing with zero on both sides.
    EXPECT_GE(movedAfter, 10);
    const auto holds = tap.Of<CEvent::OnScreenHoldDrag>();
    for (const auto& e : holds) {
        EXPECT_GT(e.Duration, 0.3F);
        // The finger moves along x alone, so the direction can be compared exactly.
        EXPECT_EQ(e.DragDirection, (Vector2{1, 0}));
        EXPECT_NEAR(e.Distance, e.CurrentPosition.x - 100, 1e-3);
    }
    // Lifting still fires the ordinary drag, after the hold-drags.
    Finger(TouchPhase::Ended, {x, 100});
    EXPECT_EQ(tap.Names().back(), "OnScreenDrag");

    // Seven moves reach 70 px at 0.245 s and the lift comes at 0.28 s, so distance is met but time
    // is not.
    Tap shortTap;  // a quick flick of a quarter of a second has none
    h.Frame(kFrame);
    Finger(TouchPhase::Began, {100, 100});
    for (int frame = 1; frame <= 7; ++frame) {
        Finger(TouchPhase::Moved, {100.0F + 10 * frame, 100});
    }
    Finger(TouchPhase::Ended, {170, 100});
    EXPECT_EQ(shortTap.Names(), (Names{"OnScreenDrag"}));
}

TEST_F(TouchStateManagerTest, ATouchStartingOnTheInterfaceIsNoClickButMayStillDrag) {
    ButtonAt({400, 300});
    Tap tap;
    Finger(TouchPhase::Began, {400, 300});
    EXPECT_FALSE(touch->IsClicking());
    Finger(TouchPhase::Ended, {400, 300});
    EXPECT_TRUE(tap.Names().empty()) << "a press on a button fires nothing";
    h.Frame(kFrame);

    // The same start on the button, now moved 20 px: starting there rules out the click but not
    // the drag.
    Finger(TouchPhase::Began, {400, 300});
    Finger(TouchPhase::Moved, {420, 300});
    Finger(TouchPhase::Ended, {420, 300});
    EXPECT_EQ(tap.Names(), (Names{"OnScreenDrag"}));
}

TEST_F(TouchStateManagerTest, TwoFingersProcessNothingAndKeepTheInteractionOpen) {
    Tap tap;
    Finger(TouchPhase::Began, {100, 100});
    Finger(TouchPhase::Began, {300, 300}, 1);
    // This is 80 px from the start. If it were processed, the drag would stick and the lift at the
    // end could not be a click.
    Finger(TouchPhase::Moved, {180, 100});  // would be a drag with one finger
    EXPECT_TRUE(touch->IsClicking());
    EXPECT_FALSE(touch->IsDragging());
    // The second finger's lift is still a frame with two touches, so nothing fires.
    Finger(TouchPhase::Ended, {300, 300}, 1);
    EXPECT_TRUE(tap.Names().empty());
    h.Frame(kFrame);
    // Only 5 px from the first finger's start at (100, 100), so within the click limit.
    Finger(TouchPhase::Ended, {105, 100});  // one finger again: the open interaction ends as a click
    EXPECT_EQ(tap.Names(), (Names{"OnScreenClick"}));
    EXPECT_EQ(tap.Of<CEvent::OnScreenClick>()[0].endPosition, (Vector2{105, 100}));
}

// HandleMouse() is called by hand after each frame, once the injected state is in. The press at 50
// and the move to 90 make a 40 px drag, and the event comes with the release.
TEST_F(TouchStateManagerTest, TheMouseFormTakesTheSameSteps) {
    Tap tap;
    eng::Input& input = eng::Input::Get();
    input.InjectMouseMove({50, 50});
    input.InjectMouseButton(0, true);
    h.Frame(kFrame);
    touch->HandleMouse();
    input.InjectMouseMove({90, 50});
    h.Frame(kFrame);
    touch->HandleMouse();
    EXPECT_TRUE(touch->IsDragging());
    input.InjectMouseButton(0, false);
    h.Frame(kFrame);
    touch->HandleMouse();
    EXPECT_EQ(tap.Names(), (Names{"OnScreenDrag"})) << "once: the frame step reads only the touch screen";
}

}  // namespace
}  // namespace wendle::test
