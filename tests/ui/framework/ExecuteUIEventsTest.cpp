// Pointer pass-through on pop-up masks, and the empty hit area.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/framework/ExecuteUIEvents.h"
#include "ui/framework/UIImageEmpty.h"

namespace wendle::test {
namespace {

// Both helpers put their objects on this one layer, so the canvases and everything under them
// share it.
constexpr int kUiLayer = 5;

/// A list under an item-detail pop-up: a scroll view with one button item on the base canvas,
/// and on a canvas above it a full-screen mask with the pop-up content.
class ExecuteUIEventsTest : public ::testing::Test {
protected:
    // Places everything around the screen centre of 800 x 600. The mask covers the whole screen.
    // The item spans x 250 to 550 and y 260 to 340, so it lies under the mask's centre, where the
    // taps go. The pop-up content spans x 675 to 725 and y 525 to 575, out of the way of those
    // taps.
    ExecuteUIEventsTest() {
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::Canvas* base = MakeCanvas("Base", 0);
        eng::RectTransform* view = MakeRect("List", &base->GameObject(), {400, 300}, {400, 300});
        view->GameObject().AddComponent<eng::Image>();
        eng::RectTransform* content = MakeRect("Content", &view->GameObject(), {400, 300}, {400, 1200});
        list = view->GameObject().AddComponent<eng::ScrollRect>();
        list->SetViewport(view);
        list->SetContent(content);
        // Without inertia, and with unrestricted movement, the content's position depends on the
        // drag alone: it does not glide on after the release and is not pulled back at an edge.
        list->horizontal = false;
        list->inertia = false;
        list->movementType = eng::ScrollRect::MovementType::Unrestricted;
        eng::RectTransform* item = MakeRect("Item", &content->GameObject(), {400, 300}, {300, 80});
        item->GameObject().AddComponent<eng::Image>();
        item->GameObject().AddComponent<eng::Button>()->onClick.AddListener([this] { ++itemClicks; });

        // The higher sorting order puts this canvas in front, so the mask gets the pointer before
        // the list does.
        eng::Canvas* top = MakeCanvas("Top", 10);
        mask = &MakeRect("Mask", &top->GameObject(), {400, 300}, {800, 600})->GameObject();
        mask->AddComponent<UIImageEmpty>();
        popup = &MakeRect("Popup", &top->GameObject(), {700, 550}, {50, 50})->GameObject();
        ExecuteUIEventHelp::AddExecuteEventsCom(mask, popup, [this] { ++ends; });
    }

    eng::Canvas* MakeCanvas(const std::string& name, int order) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->SetLayer(kUiLayer);
        auto* c = o->AddComponent<eng::Canvas>();
        c->SetSortingOrder(order);
        o->AddComponent<eng::GraphicRaycaster>();
        return c;
    }
    // The centre is an absolute position, not an offset from the parent: List, Content and Item
    // are nested and all pass {400, 300}, yet share one centre.
    eng::RectTransform* MakeRect(const std::string& name, eng::SceneObject* parent, eng::Vector2 centre,
                                 eng::Vector2 size) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent);
        o->SetLayer(kUiLayer);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }

    // Declared before ui, which takes it in its initialiser. Members are destroyed in reverse
    // order, so the driver goes before the engine it uses.
    eng::test::EngineHarness h;
    eng::test::UiDriver ui{h};
    eng::ScrollRect* list = nullptr;
    eng::SceneObject* mask = nullptr;
    eng::SceneObject* popup = nullptr;
    int ends = 0;
    int itemClicks = 0;
};

// The mask lies over the item and takes the tap, runs the end action and passes the click on to
// what lies below. Both counts must be exactly 1, so neither step may be repeated.
TEST_F(ExecuteUIEventsTest, ATapOnTheMaskEndsThePopUpOnceAndClicksTheItemBelow) {
    ASSERT_TRUE(ui.Click("Mask"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(itemClicks, 1);
    EXPECT_TRUE(popup->ActiveSelf()) << "a tap does not hide the content";
    EXPECT_FALSE(mask->GetComponent<ExecuteUIEvents>()->_currentExctuteObj) << "the gesture is over";
}

TEST_F(ExecuteUIEventsTest, ADragHidesTheContentScrollsTheListAndEndsThePopUpAtItsEnd) {
    const eng::Vector2 before = list->content()->AnchoredPosition();
    ASSERT_TRUE(ui.Press("Mask"));
    // Moves in six steps of 20, from 320 up to 420, with a frame after each one, so the drag can
    // begin and then go on for several frames before the release.
    for (int i = 1; i <= 6; ++i) {
        eng::Input::Get().InjectTouch(0, eng::TouchPhase::Moved, {400, 300.0f + 20.0f * i});
        h.Frame();
    }
    EXPECT_FALSE(popup->ActiveSelf()) << "hidden when the drag began";
    EXPECT_TRUE(mask->GetComponent<ExecuteUIEvents>()->_isInDrag);
    EXPECT_NE(list->content()->AnchoredPosition().y, before.y) << "the list scrolls with the drag";
    EXPECT_EQ(ends, 0) << "nothing ends while the drag goes on";
    ui.Release();
    // The release reaches the mask as a click and as the drag's end; both end the pop-up.
    EXPECT_GE(ends, 1);
    EXPECT_EQ(itemClicks, 0) << "a drag is no click for the item";
    EXPECT_FALSE(mask->GetComponent<ExecuteUIEvents>()->_isInDrag);
}

// The component acts only when the object hit by the pointer is its own. The handlers are called
// directly with the pop-up content as the hit, so neither the click nor the drag may end the
// pop-up, hide it or reach the item.
TEST_F(ExecuteUIEventsTest, ANoticeWhoseHitIsAnotherObjectIsNotHandled) {
    auto* com = mask->GetComponent<ExecuteUIEvents>();
    eng::PointerEventData e(eng::EventSystem::Current());
    e.position = {400, 300};
    e.pointerCurrentRaycast.gameObject = popup;
    com->OnPointerClick(e);
    com->OnBeginDrag(e);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(itemClicks, 0);
    EXPECT_TRUE(popup->ActiveSelf());

    // Installing again replaces the content and the end action only.
    int other = 0;
    // A second install on the same mask reuses the component already there. The old end action is
    // replaced and no longer runs, and a tap works without any content object.
    ExecuteUIEventHelp::AddExecuteEventsCom(mask, nullptr, [&other] { ++other; });
    EXPECT_EQ(mask->GetComponent<ExecuteUIEvents>(), com);
    ASSERT_TRUE(ui.Click("Mask"));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(ends, 0);
    // A null mask must be accepted; the call only has to return.
    ExecuteUIEventHelp::AddExecuteEventsCom(nullptr, nullptr, nullptr);
}

TEST_F(ExecuteUIEventsTest, AFullScreenEmptyImageBlocksTheButtonBelowAndDrawsNothing) {
    // With the pass-through component removed, the mask is nothing but an empty image. Its hit
    // area alone must now keep the tap from the button, although its mesh has no vertices.
    eng::DestroyImmediate(mask->GetComponent<ExecuteUIEvents>());
    auto* empty = mask->GetComponent<UIImageEmpty>();
    ASSERT_TRUE(ui.Press("Mask"));
    ui.Release();
    EXPECT_EQ(itemClicks, 0);
    EXPECT_EQ(empty->GetMesh().CurrentVertCount(), 0);
    empty->SetRaycastTarget(false);
    // The mask no longer takes hits, so the touch is injected by position. Its start and its end
    // get a frame each, so that they are processed as a press followed by a release.
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Began, {400, 300});
    h.Frame();
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Ended, {400, 300});
    h.Frame();
    EXPECT_EQ(itemClicks, 1) << "with its hit test off it lets taps through";
}

}  // namespace
}  // namespace wendle::test
