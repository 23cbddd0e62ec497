// Input state from injected events, and the event system's dispatch of pointer events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ui/UiTestSupport.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Button.h"

namespace eng {
namespace {

TEST(InputTest, DownAndUpLastOneFrameAndTapsAreNeverLost) {
    test::EngineHarness h;
    Input& in = Input::Get();
    in.InjectKey(KeyCode::Escape, true);
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));  // applied in the next Input phase
    h.Frame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    EXPECT_TRUE(in.AnyKey());
    h.Frame();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    in.InjectKey(KeyCode::Escape, false);
    h.Frame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.AnyKey());

    // A finger that lands and lifts between two frames shows its landing first.
    in.InjectTouch(3, TouchPhase::Began, {10, 20});
    in.InjectTouch(3, TouchPhase::Ended, {12, 20});
    h.Frame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    h.Frame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{2, 0}));
    h.Frame();
    EXPECT_EQ(in.TouchCount(), 0);

    test::LogCapture log;
    in.InjectTouch(9, TouchPhase::Moved, {1, 1});  // never went down: dropped
    in.InjectMouseButton(7, true);
    h.Frame();
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_EQ(in.GetTouch(5).fingerId, 0);  // out of range: an empty touch
}

/// Records every kind of event it gets, and may destroy its object on one kind.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::string destroyOn;
    void Note(const char* kind) {
        log->push_back(name() + ":" + kind);
        if (destroyOn == kind) {
            DestroyImmediate(&GameObject());
        }
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Note("click");
        clickCount = e.clickCount;
    }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
    int clickCount = 0;
};

class EventSystemTest : public ::testing::Test, public test::UiFixture {
protected:
    Recorder* MakeRecorder(const std::string& name, SceneObject* parent, Vector2 centre) {
        Image* img = MakeImage(name, parent, centre, {100, 100});
        auto* r = img->GameObject().AddComponent<Recorder>();
        r->log = &log_;
        return r;
    }
    std::vector<std::string> log_;
};

TEST(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    test::EngineHarness h;
    Input& in = Input::Get();
    in.InjectTouch(1, TouchPhase::Began, {10, 20});
    in.InjectTouch(2, TouchPhase::Began, {30, 40});
    h.Frame();
    EXPECT_EQ(in.TouchCount(), 2);
    in.multiTouchEnabled = false;
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

// As on a phone, the first finger on the screen is the pointer: asking where the pointer is gives where that finger
// is, while a second finger leaves it alone.
TEST(InputTest, TheFirstFingerMovesThePointer) {
    test::EngineHarness h;
    Input& in = Input::Get();
    in.InjectTouch(1, TouchPhase::Began, {10, 20});
    h.Frame();
    EXPECT_EQ(in.mousePosition(), (Vector2{10, 20}));
    in.InjectTouch(2, TouchPhase::Began, {30, 40});
    in.InjectTouch(1, TouchPhase::Moved, {12, 22});
    h.Frame();
    EXPECT_EQ(in.mousePosition(), (Vector2{12, 22}));
    in.InjectTouch(2, TouchPhase::Moved, {35, 45});
    h.Frame();
    EXPECT_EQ(in.mousePosition(), (Vector2{12, 22})) << "the second finger";
    EXPECT_FALSE(in.MousePresent()) << "fingers are no mouse";
}

TEST_F(EventSystemTest, EventsFollowThePointerInOrder) {
    MakeRecorder("a", nullptr, {200, 300});
    MakeRecorder("b", nullptr, {600, 300});
    Down({200, 300});
    Move({230, 300});  // past the 10-pixel threshold: a drag of a
    Move({600, 300});  // over b
    Up({600, 300});
    EXPECT_EQ(log_, (std::vector<std::string>{"a:enter", "a:down", "a:begin", "a:drag", "a:exit", "b:enter", "a:drag",
                                              "a:up", "b:drop", "a:end", "b:exit"}));
    // The mouse keeps its pointer between presses, so a second click soon after counts on;
    // a finger's pointer goes when it lifts.
    Recorder* b = SceneObject::Find("b")->GetComponent<Recorder>();
    Input& in = Input::Get();
    in.InjectMouseMove({600, 300});
    for (int i = 0; i < 2; ++i) {
        in.InjectMouseButton(0, true);
        h.Frame();
        in.InjectMouseButton(0, false);
        h.Frame();
    }
    EXPECT_EQ(b->clickCount, 2);
    h.RunFor(0.5);
    in.InjectMouseButton(0, true);
    in.InjectMouseButton(0, false);  // down and up within one frame: a click all the same
    h.Frame();
    EXPECT_EQ(b->clickCount, 1);
    Tap({600, 300});
    Tap({600, 300});
    EXPECT_EQ(b->clickCount, 1);
}

TEST_F(EventSystemTest, TheDragThresholdIsASetting) {
    MakeRecorder("a", nullptr, {200, 300});
    EventSystem::Current()->settings.pixelDragThreshold = 50;
    Down({200, 300});
    Move({230, 300});
    Up({230, 300});
    EXPECT_EQ(log_, (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsOwnObjectDuringDispatch) {
    for (const char* kind : {"enter", "down", "up", "click", "begin", "drag"}) {
        log_.clear();
        Recorder* r = MakeRecorder(std::string("victim_") + kind, nullptr, {400, 300});
        r->destroyOn = kind;
        Down({400, 300});
        Move({420, 300});
        Move({440, 300});
        Up({440, 300});
        ASSERT_FALSE(log_.empty()) << kind;
        EXPECT_EQ(log_.back(), std::string("victim_") + kind + ":" + kind)
            << kind << " " << ::testing::PrintToString(log_);
        h.Frame();
    }
}

TEST_F(EventSystemTest, PointerOverUiAndDispatchToAChosenObject) {
    Recorder* a = MakeRecorder("a", nullptr, {200, 300});
    EventSystem* es = EventSystem::Current();
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    Down({200, 300});
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_EQ(es->GetPointer(0)->pointerPress.get(), &a->GameObject());
    EXPECT_EQ(es->GetPointer(0)->pressPosition, (Vector2{200, 300}));
    Up({200, 300});
    EXPECT_FALSE(es->IsPointerOverGameObject(0));

    // Dispatch to a chosen object reaches only that object; the hierarchy form walks up.
    SceneObject* child = SceneObject::Create("plain", &a->GameObject());
    log_.clear();
    PointerEventData data(es);
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(
        child, [&](IPointerClickHandler& hd) { hd.OnPointerClick(data); }));
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
                  child, [&](IPointerClickHandler& hd) { hd.OnPointerClick(data); }),
              &a->GameObject());
    EXPECT_EQ(log_, (std::vector<std::string>{"a:click"}));

    // The mouse is a pointer of its own, with wheel events to the nearest scroll handler.
    log_.clear();
    Input::Get().InjectMouseMove({200, 300});
    Input::Get().InjectScroll({0, 1});
    h.Frame();
    EXPECT_TRUE(es->IsPointerOverGameObject(-1));
    EXPECT_EQ(log_, (std::vector<std::string>{"a:enter", "a:scroll"}));
}

TEST_F(EventSystemTest, AnEventTriggerForwardsByKind) {
    Image* img = MakeImage("trigger", nullptr, {400, 300}, {100, 100});
    auto* trig = img->GameObject().AddComponent<EventTrigger>();
    std::vector<std::string> got;
    trig->EntryFor(EventTriggerType::PointerDown).callback.AddListener([&got](BaseEventData&) {
        got.push_back("down");
    });
    trig->EntryFor(EventTriggerType::BeginDrag).callback.AddListener([&got](BaseEventData&) {
        got.push_back("begin");
    });
    trig->EntryFor(EventTriggerType::PointerClick).callback.AddLayoutListener([&got](BaseEventData&) {
        got.push_back("click");
    });
    Tap({400, 300});
    Down({400, 300});
    Move({460, 300});  // a drag that ends outside: no click
    Up({460, 300});
    EXPECT_EQ(got, (std::vector<std::string>{"down", "click", "down", "begin"}));
}

}  // namespace
}  // namespace eng
