// Two-finger gestures: the quick tap that selects a rectangle, the pinch, the hold, the end of a
// contact, the sea view and the off switch, driven by touches injected into the engine input.
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallState.h"
#include "base/input/IMultiHandler.h"
#include "base/input/MultiRectSelect.h"
#include "base/input/MultiTouchHandler.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Phase = eng::TouchPhase;

// The owner's side: what the gesture handler told it.
class RecordingOwner : public IMultiHandler {
public:
    // Answers with whatever the handler set last, so a read by the handler sees its own earlier
    // write, as it would with a real owner.
    bool IsMultiTouchWorking() const override { return working; }
    void SetIsMultiTouchWorking(bool w) override {
        working = w;
        // Logged on each call, even when the value is unchanged, so a test can show that a whole
        // contact switches the flag exactly twice, on and then off.
        workingChanges.push_back(w);
    }
    void SetMultiTouchEnable(bool) override {}
    // The step is recorded but not applied to the camera. The view therefore keeps its size, and
    // pixel to world conversions stay the same through a pinch.
    void SetCameraViewSize(float offset) override { zoomSteps.push_back(offset); }
    MapMouseEventTrigger* GetTrigger() override { return trigger; }

    bool working = false;
    std::vector<bool> workingChanges;
    std::vector<float> zoomSteps;
    MapMouseEventTrigger* trigger = nullptr;
};

// Scene, camera and hall state are built in the constructor body, after the members, so the engine
// harness already exists. The handler is declared last and destroyed first, which keeps the owner
// it points to alive for its whole life.
class MultiTouchHandlerTest : public ::testing::Test {
protected:
    MultiTouchHandlerTest() {
        // A 1000 x 1000 screen over a view of 10 x 10 units makes 100 pixels one unit, with pixel
        // (500, 500) at the world origin.
        eng::Screen::Get().width = 1000;
        eng::Screen::Get().height = 1000;
        eng::SceneObject* cam = eng::SceneObject::Create("Cam");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographic = true;  // 5 units each way
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        // The nesting gives the path SceneObject/MapDefine/MultiRectSelect, which a later test
        // uses to find and deactivate this object.
        rect = eng::SceneObject::Create("MultiRectSelect", def)->AddComponent<MultiRectSelect>();
        owner.trigger = eng::SceneObject::Create("Input")->AddComponent<MapMouseEventTrigger>();
        HallState::CreateInstance();
        handler = std::make_unique<MultiTouchHandler>(&owner);
    }
    // The body runs before the members are destroyed, so the hall state goes while the handler
    // still exists.
    ~MultiTouchHandlerTest() override { HallState::DestroyInstance(); }

    // One frame of 0.1 s with the given finger events, then the handler's step.
    void Step(const std::vector<std::tuple<int, Phase, eng::Vector2>>& touches = {}) {
        // Touches go in ahead of the frame, so MobileHandle sees them in the same step. A finger
        // not listed gets no new event and keeps resting where it was.
        for (const auto& [id, phase, at] : touches) {
            eng::Input::Get().InjectTouch(id, phase, at);
        }
        h.Frame(0.1);
        handler->MobileHandle();
    }
    // Returns map mouse events of whatever type, so an empty result is stronger than "no long
    // press". The hold test checks the type itself.
    std::vector<CEvent::MapMouseEvent> LongPresses() const { return tap.Of<CEvent::MapMouseEvent>(); }

    eng::test::EngineHarness h;
    RecordingOwner owner;
    MultiRectSelect* rect = nullptr;
    EventTap<CEvent::MapMouseEvent, CEvent::SeaMapScale, CEvent::ReboundViewSize> tap;
    std::unique_ptr<MultiTouchHandler> handler;
};

TEST_F(MultiTouchHandlerTest, AQuickTwoFingerTapSelectsTheRectangleAndNeitherZoomsNorHolds) {
    Step({{1, Phase::Began, {100, 200}}, {2, Phase::Began, {600, 900}}});
    EXPECT_TRUE(owner.working);
    EXPECT_TRUE(owner.trigger->IsMultiTouched) << "the single pointer falls silent";
    Step();
    // The lift comes in the third step, about 0.3 s into the contact and well inside the select
    // window of about 0.5 s.
    Step({{1, Phase::Ended, {100, 200}}});
    ASSERT_EQ(rect->SelectCount(), 1);
    // With 100 pixels to a unit, (100, 200) becomes ((100 - 500) / 100, (200 - 500) / 100) = (-4,
    // -3), and (600, 900) becomes (1, 4).
    EXPECT_NEAR(rect->LastCornerA().x, -4, 1e-4f);  // world points of the fingers
    EXPECT_NEAR(rect->LastCornerA().y, -3, 1e-4f);
    EXPECT_NEAR(rect->LastCornerB().x, 1, 1e-4f);
    EXPECT_NEAR(rect->LastCornerB().y, 4, 1e-4f);
    // A lifted finger still counts in the frame of its Ended phase, so the contact ends one step
    // later.
    Step();  // one finger left: the contact is over
    EXPECT_TRUE(owner.zoomSteps.empty());
    EXPECT_TRUE(LongPresses().empty());
    EXPECT_FALSE(owner.working);
    EXPECT_EQ(owner.workingChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(tap.Count<CEvent::ReboundViewSize>(), 1u);
}

TEST_F(MultiTouchHandlerTest, BothFingersMovingPinchByThreeTenthsOfTheDistanceChange) {
    Step({{1, Phase::Began, {400, 500}}, {2, Phase::Began, {600, 500}}});
    Step({{1, Phase::Moved, {350, 500}}, {2, Phase::Moved, {650, 500}}});  // 200 -> 300
    ASSERT_EQ(owner.zoomSteps.size(), 1u);
    // The distance grows by 100 pixels, and 100 * 0.3 = 30.
    EXPECT_NEAR(owner.zoomSteps[0], 30, 1e-3f);
    // Once pinching, the pinch goes on past the select window, one finger moving or none.
    for (int i = 0; i < 8; ++i) {
        Step();
    }
    Step({{1, Phase::Moved, {400, 500}}});  // 300 -> 250
    // Finger 2 still rests at x = 650, so moving finger 1 from 350 to 400 shrinks the distance by
    // 50, and -50 * 0.3 = -15.
    EXPECT_NEAR(owner.zoomSteps.back(), -15, 1e-3f);
    // One step from the first move, eight from the idle frames and one from the last move: a
    // running pinch reports in frames without movement too.
    EXPECT_EQ(owner.zoomSteps.size(), 10u);
    EXPECT_TRUE(LongPresses().empty());
    EXPECT_GE(rect->SelectCount(), 10) << "the rectangle follows the fingers";
    EXPECT_EQ(handler->CurState(), MultiTouchHandler::WorkingState::SelectAndScale);
}

// The window is measured in frames of 0.1 s: the first touch and four idle steps reach 0.5 s, and
// the next step passes it.
TEST_F(MultiTouchHandlerTest, AHoldPastTheSelectWindowLongPressesAtEveryFingerEachFrame) {
    Step({{1, Phase::Began, {500, 500}}, {2, Phase::Began, {750, 500}}});
    for (int i = 0; i < 4; ++i) {
        Step();  // up to 0.5 s: still inside the select window
    }
    EXPECT_TRUE(LongPresses().empty());
    Step();  // the frame that leaves the window
    const size_t before = LongPresses().size();
    // The frame that crosses the limit may or may not press already. Both are accepted, and the
    // exact count starts from here.
    ASSERT_LE(before, 2u);
    Step();
    Step();
    const auto presses = LongPresses();
    ASSERT_EQ(presses.size(), before + 4) << "two frames, two fingers";
    for (size_t i = before; i < presses.size(); ++i) {
        EXPECT_EQ(presses[i].type, CEvent::MapMouseEvent::eType::LongPress);
        // The fingers of one frame form a batch, and patchOver marks its last press. With two
        // fingers that is every odd index counted from `before`.
        EXPECT_EQ(presses[i].patchOver, (i - before) % 2 == 1) << i;
        EXPECT_FALSE(presses[i].onlyBuilding);
    }
    // The last press belongs to finger 2 at pixel (750, 500), which is (2.5, 0) in world units.
    EXPECT_NEAR(presses.back().worldPosition.x, 2.5f, 1e-4f);
    EXPECT_NEAR(presses.back().worldPosition.y, 0, 1e-4f);
    // A third finger adds its own press to every frame, with the batch end moved to it.
    Step({{3, Phase::Began, {100, 100}}});
    const auto more = LongPresses();
    ASSERT_EQ(more.size(), presses.size() + 3);
    // Finger 2 closed the batch until now. With three fingers it is second to last and has to lose
    // the mark.
    EXPECT_FALSE(more[more.size() - 2].patchOver);
    EXPECT_TRUE(more.back().patchOver);
    EXPECT_NEAR(more.back().worldPosition.x, -4, 1e-4f);
    // Two fingers move here, which would start a pinch inside the window. Once the contact has
    // become a hold it stays one.
    Step({{3, Phase::Moved, {100, 300}}, {2, Phase::Moved, {900, 500}}});
    EXPECT_TRUE(owner.zoomSteps.empty()) << "a hold never zooms";
}

TEST_F(MultiTouchHandlerTest, TheSeaViewScalesTheSeaMapAndSelectsNothing) {
    // Set before the first touch, so the whole contact runs in the sea view.
    HallState::Instance()->CurState = EMainState::Sea;
    Step({{1, Phase::Began, {400, 500}}, {2, Phase::Began, {600, 500}}});
    Step({{1, Phase::Moved, {300, 500}}, {2, Phase::Moved, {700, 500}}});
    const auto scales = tap.Of<CEvent::SeaMapScale>();
    ASSERT_EQ(scales.size(), 1u);
    // The same factor as the camera pinch: 200 to 400 pixels is +200, and 200 * 0.3 = 60. It
    // leaves as an event instead of a call to the owner.
    EXPECT_NEAR(scales[0].distanceOffset, 60, 1e-3f);
    EXPECT_TRUE(owner.zoomSteps.empty());
    Step({{1, Phase::Ended, {300, 500}}});
    EXPECT_EQ(rect->SelectCount(), 0);

    // A quick tap in the sea view selects nothing either.
    Step({{2, Phase::Ended, {700, 500}}});
    // Both fingers were lifted before, so this is a fresh contact that did not pinch, the case
    // that would select a rectangle on the base.
    Step({{1, Phase::Began, {400, 500}}, {2, Phase::Began, {600, 500}}});
    Step({{1, Phase::Ended, {400, 500}}});
    EXPECT_EQ(rect->SelectCount(), 0);
}

TEST_F(MultiTouchHandlerTest, SwitchedOffItDoesNothingAtAll) {
    // Switched off before the first touch, so no contact is open that would still have to be
    // ended.
    handler->Enable = false;
    Step({{1, Phase::Began, {400, 500}}, {2, Phase::Began, {600, 500}}});
    Step({{1, Phase::Moved, {300, 500}}, {2, Phase::Moved, {700, 500}}});
    Step({{1, Phase::Ended, {300, 500}}});
    Step();
    EXPECT_TRUE(owner.workingChanges.empty());
    EXPECT_TRUE(owner.zoomSteps.empty());
    EXPECT_EQ(rect->SelectCount(), 0);
    EXPECT_TRUE(tap.All().empty()) << "not even the end of the contact";
    EXPECT_FALSE(owner.trigger->IsMultiTouched);
}

TEST_F(MultiTouchHandlerTest, WithoutARectangleSelectionAQuickTapSelectsNothingAndDoesNotFail) {
    // Deactivating leaves the component alive, so `rect` can still be asked for its count at the
    // end.
    eng::SceneObject::Find("SceneObject/MapDefine/MultiRectSelect")->SetActive(false);
    MultiTouchHandler lone(&owner);
    lone.Initialize();
    // Step would run the fixture's handler, so the touches and frames for `lone` are driven by
    // hand.
    eng::Input::Get().InjectTouch(1, Phase::Began, {100, 100});
    eng::Input::Get().InjectTouch(2, Phase::Began, {200, 200});
    h.Frame(0.1);
    lone.MobileHandle();
    eng::Input::Get().InjectTouch(1, Phase::Ended, {100, 100});
    h.Frame(0.1);
    lone.MobileHandle();
    EXPECT_EQ(rect->SelectCount(), 0);
}

TEST_F(MultiTouchHandlerTest, TheDesktopVariantHoldsWithTheSpaceKeyAndTheMouse) {
    eng::Input& in = eng::Input::Get();
    // The space key plays the first finger, resting at the screen centre, and the mouse button
    // plays the second at the pointer.
    in.InjectKey(eng::KeyCode::Space, true);
    in.InjectMouseMove({750, 500});
    in.InjectMouseButton(0, true);
    h.Frame(0.1);
    handler->PCHandle();
    EXPECT_EQ(handler->TouchCnt(), 2);
    EXPECT_EQ(handler->Touch1().fingerId, 1);
    // The pointer is at (750, 500), so this position comes from the key: half of the 1000 x 1000
    // screen.
    EXPECT_EQ(handler->Touch1().position, eng::Vector2(500, 500));
    EXPECT_EQ(handler->Touch1().phase, Phase::Began);
    EXPECT_EQ(handler->Touch2().phase, Phase::Began);
    // Held keys are moving touches, so within the window the contact turns into a pinch.
    h.Frame(0.1);
    handler->PCHandle();
    EXPECT_EQ(handler->Touch1().phase, Phase::Moved);
    EXPECT_EQ(handler->CurState(), MultiTouchHandler::WorkingState::SelectAndScale);
    in.InjectMouseButton(0, false);
    h.Frame(0.1);
    handler->PCHandle();
    // The released button shows as Ended for one frame and still counts as a touch. The count
    // drops to 1 in the frame after, and that ends the contact while space is still held.
    EXPECT_EQ(handler->Touch2().phase, Phase::Ended);
    h.Frame(0.1);
    handler->PCHandle();
    EXPECT_EQ(handler->TouchCnt(), 1);
    EXPECT_FALSE(owner.working);
    EXPECT_EQ(tap.Count<CEvent::ReboundViewSize>(), 1u);
}

}  // namespace
}  // namespace wendle::test
