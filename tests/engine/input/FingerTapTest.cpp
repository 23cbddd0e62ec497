// The tap source: which touches are taps, where they are reported, and its listener handles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Subscription.h"
#include "engine/input/FingerTap.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "support/ScriptedFingerTap.h"

namespace eng {
namespace {

// One frame of a script: the touch events injected before it, and its length.
struct Step {
    std::vector<std::pair<TouchPhase, Vector2>> events;  // of finger 1
    double dt = 0.05;
};

// A tap is a short touch that stays near where it landed and lifts normally. Each script runs
// frame by frame, and the positions the listener got are compared with the expected ones in order,
// so an empty list means no tap at all.
TEST(FingerTapTest, ShortStillTouchesAreTapsAtWhereTheFingerLifted) {
    // Hold time runs from the landing frame to the lifting frame, so the landing frame's own
    // length does not count: 0.2 + 0.1 = 0.3 s is too long, while 0.15 + 0.05 = 0.2 s is still a
    // tap. For travel, (10, 20) to (22, 36) is 20 units and passes; 30 units does not.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Vector2> taps;  // reported positions, in order
    } cases[] = {
        {"down and up in two frames",
         {{{{TouchPhase::Began, {10, 20}}}}, {{{TouchPhase::Ended, {12, 21}}}}},
         {{12, 21}}},
        {"down and up between two frames",
         {{{{TouchPhase::Began, {10, 20}}, {TouchPhase::Ended, {10, 20}}}}, {{}}},
         {{10, 20}}},
        {"held too long: 0.3 s",
         {{{{TouchPhase::Began, {10, 20}}}}, {{}, 0.2}, {{{TouchPhase::Ended, {10, 20}}}, 0.1}},
         {}},
        {"held 0.2 s", {{{{TouchPhase::Began, {10, 20}}}}, {{}, 0.15}, {{{TouchPhase::Ended, {10, 20}}}}}, {{10, 20}}},
        {"moved too far",
         {{{{TouchPhase::Began, {10, 20}}}}, {{{TouchPhase::Moved, {40, 20}}}}, {{{TouchPhase::Ended, {40, 20}}}}},
         {}},
        {"moved a little",
         {{{{TouchPhase::Began, {10, 20}}}}, {{{TouchPhase::Moved, {22, 36}}}}, {{{TouchPhase::Ended, {22, 36}}}}},
         {{22, 36}}},
        {"cancelled", {{{{TouchPhase::Began, {10, 20}}}}, {{{TouchPhase::Canceled, {10, 20}}}}}, {}},
        {"two taps in a row",
         {{{{TouchPhase::Began, {1, 2}}}},
          {{{TouchPhase::Ended, {1, 2}}}},
          {{{TouchPhase::Began, {5, 6}}}},
          {{{TouchPhase::Ended, {5, 6}}}}},
         {{1, 2}, {5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness and source for each case keep a finger left over from one script out of
        // the next.
        test::EngineHarness h;
        auto* tap = SceneObject::Create("Taps")->AddComponent<FingerTap>();
        std::vector<Vector2> seen;
        Subscription sub = tap->AddTapListener([&](const Finger& f) {
            EXPECT_EQ(f.fingerId, 1);
            seen.push_back(f.ScreenPosition);
        });
        for (const Step& s : c.steps) {
            // All events of a step go in before its single frame, which is how a landing and a
            // lift can share one frame.
            for (const auto& [phase, at] : s.events) {
                Input::Get().InjectTouch(1, phase, at);
            }
            h.Frame(s.dt);
        }
        // One more frame without input lets a late or repeated report show up in the comparison.
        h.Frame();
        EXPECT_EQ(seen, c.taps);
    }
}

TEST(FingerTapTest, AFingerThatLandedBeforeTheSourceWatchedIsNoTap) {
    test::EngineHarness h;
    auto* tap = SceneObject::Create("Taps")->AddComponent<FingerTap>();
    int taps = 0;
    Subscription sub = tap->AddTapListener([&](const Finger&) { ++taps; });
    Input::Get().InjectTouch(1, TouchPhase::Began, {10, 20});
    // The source is disabled before the frame that carries the landing, so it later sees only the
    // lift.
    tap->SetEnabled(false);
    h.Frame();
    tap->SetEnabled(true);
    Input::Get().InjectTouch(1, TouchPhase::Ended, {10, 20});
    h.RunFrames(2);
    EXPECT_EQ(taps, 0);

    // Landing while watched and lifting after a pause of the source is no tap either.
    Input::Get().InjectTouch(2, TouchPhase::Began, {10, 20});
    // This frame runs while the source is enabled, so here the landing is seen and the lift is
    // missed. The frame after enabling it again must not complete a tap from the remembered
    // landing.
    h.Frame();
    tap->SetEnabled(false);
    Input::Get().InjectTouch(2, TouchPhase::Ended, {10, 20});
    h.Frame();
    tap->SetEnabled(true);
    h.Frame();
    EXPECT_EQ(taps, 0);
}

TEST(FingerTapTest, ListenersAreToldInOrderUntilTheirHandleGoes) {
    test::EngineHarness h;
    auto* tap = SceneObject::Create("Taps")->AddComponent<test::ScriptedFingerTap>();
    std::vector<std::string> calls;
    Subscription a = tap->AddTapListener([&](const Finger& f) { calls.push_back("a " + std::to_string(f.fingerId)); });
    // Declared before it is assigned because the listener captures it by reference to reset its
    // own handle.
    Subscription b;
    b = tap->AddTapListener([&](const Finger& f) {
        calls.push_back("b " + std::to_string(f.fingerId));
        b.Reset();  // a listener may leave while it is told
    });
    EXPECT_EQ(tap->ListenerCount(), 2u);
    tap->Tap({3, 4}, 7);
    tap->Tap({3, 4}, 8);
    // Finger 7 reaches both listeners in the order they were added; b left during that call, so
    // finger 8 reaches only a.
    EXPECT_EQ(calls, (std::vector<std::string>{"a 7", "b 7", "a 8"}));
    EXPECT_FALSE(b.Active());
    a.Reset();
    EXPECT_EQ(tap->ListenerCount(), 0u);
}

TEST(FingerTapTest, AHandleOutlivingItsSourceDoesNothing) {
    test::EngineHarness h;
    SceneObject* obj = SceneObject::Create("Taps");
    Subscription sub = obj->AddComponent<FingerTap>()->AddTapListener([](const Finger&) {});
    EXPECT_TRUE(sub.Active());
    DestroyImmediate(obj);
    EXPECT_FALSE(sub.Active());
    // Resetting a handle whose source is already destroyed must be harmless.
    sub.Reset();
}

}  // namespace
}  // namespace eng
