// The handler registry: straight through with the hook off; five slots per widget, order,
// removal and the purges of destroyed widgets with it on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/common/widgets/ClickEventExtension.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Checks a static registry that stands between callers and the click or change events of buttons
// and toggles. With its hook off, handlers go to the widget's own event and no record is made;
// with it on, each widget gets a record of ordered slots, and the widget's handlers follow those
// slots. The tests press real widgets and compare the order in which tagged handlers ran, then
// check counts, refusals and the purge of records whose widget is gone. The text below is the
// logged prefix, followed by the widget's name, for toggles as well as buttons.
const char* const kLimit = "事件注册超过限制! Button = ";

class ClickEventExtensionTest : public test::WidgetTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"btnA", "toggleB"}));
        ASSERT_TRUE(root);
        button = root->FindChild("btnA")->GetComponent<eng::Button>();
        toggle = root->FindChild("toggleB")->GetComponent<eng::Toggle>();
    }
    /// A handler that records `tag` (each tag its own handler).
    ClickEventExtension::ButtonAction Tag(int tag) {
        // Removal has to match a handler with an equal one made later, which a lambda can't offer
        // since it has no equality. Two Tag(3) calls give equal objects because both members
        // match; a different tag makes a different handler.
        struct Rec {
            std::vector<int>* out;
            int tag;
            void operator()() const { out->push_back(tag); }
            bool operator==(const Rec&) const = default;
        };
        return Rec{&calls, tag};
    }

    eng::SceneObject* root = nullptr;
    eng::Button* button = nullptr;
    eng::Toggle* toggle = nullptr;
    std::vector<int> calls;
};

TEST_F(ClickEventExtensionTest, WithTheHookOffHandlersGoStraightToTheWidget) {
    // The hook setting is static and not part of the fixture, so the test first makes sure that it
    // starts off.
    ASSERT_FALSE(ClickEventExtension::OpenClickHook());
    // Seven handlers go past the five-slot limit on purpose: it doesn't apply while the hook is
    // off.
    for (int i = 0; i < 7; ++i) {
        ClickEventExtension::AddEvent(button, Tag(i));
    }
    // Without a record there are no slots to reorder, so "first" simply appends and 9 runs last.
    ClickEventExtension::AddEventToFirst(button, Tag(9));
    EXPECT_EQ(ClickEventExtension::ButtonRecordCount(), 0u);
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9}));
    EXPECT_TRUE(ClickEventExtension::RemoveEvent(button, Tag(3)));
    calls.clear();
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 4, 5, 6, 9}));

    std::vector<bool> states;
    ClickEventExtension::AddEvent(toggle, [&states](bool on) { states.push_back(on); });
    toggle->SetIsOn(false);
    EXPECT_EQ(states, (std::vector<bool>{false}));
    ClickEventExtension::AddEvent(static_cast<eng::Button*>(nullptr), Tag(1));  // nothing happens
}

TEST_F(ClickEventExtensionTest, TheSixthHandlerIsRefusedAndLoggedWhateverTheDebugSwitch) {
    // Debug mode is off so that the check below proves the refusal is logged regardless of it.
    SetDebugMode(false);
    ClickEventExtension::SetOpenClickHook(true);
    eng::test::LogCapture log;
    for (int i = 0; i < 6; ++i) {
        ClickEventExtension::AddEvent(button, Tag(i));
    }
    EXPECT_TRUE(log.Contains(std::string(kLimit) + "btnA"));
    ASSERT_TRUE(ClickEventExtension::Record(button));
    // Tags 0 to 4 fill the slots and tag 5 is refused, so it neither counts nor runs on the press.
    EXPECT_EQ(ClickEventExtension::Record(button)->count(), 5);
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));

    log.Clear();
    for (int i = 0; i < 6; ++i) {
        ClickEventExtension::AddEvent(toggle, [](bool) {});
    }
    EXPECT_TRUE(log.Contains(std::string(kLimit) + "toggleB"));
}

TEST_F(ClickEventExtensionTest, FirstPlacesAndRemovalKeepSlotOrder) {
    ClickEventExtension::SetOpenClickHook(true);
    ClickEventExtension::AddEvent(button, Tag(1));
    ClickEventExtension::AddEvent(button, Tag(2));
    ClickEventExtension::AddEventToFirst(button, Tag(0));
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));

    // A handler added to the button by other means: removal reports it unknown and still takes it off.
    button->onClick.AddListener(Tag(7));
    EXPECT_FALSE(ClickEventExtension::RemoveEvent(button, Tag(7)));
    EXPECT_TRUE(ClickEventExtension::RemoveEvent(button, Tag(1)));
    // The slots held 0, 1, 2; taking out 1 leaves two, and 0 still runs before 2. Tag 7 had no
    // slot, so it doesn't affect the count.
    EXPECT_EQ(ClickEventExtension::Record(button)->count(), 2);
    calls.clear();
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{0, 2}));

    // Putting one first rebuilds the run-time handlers from the slots: others are dropped.
    button->onClick.AddListener(Tag(8));
    // The slots become 5, 0, 2. Tag 8 was put on the event directly and has no slot, so the
    // rebuild loses it.
    ClickEventExtension::AddEventToFirst(button, Tag(5));
    calls.clear();
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{5, 0, 2}));

    // Toggles the same way, with the state.
    std::vector<std::string> seen;
    ClickEventExtension::AddEvent(toggle, [&seen](bool on) { seen.push_back(on ? "a+" : "a-"); });
    ClickEventExtension::AddEventToFirst(toggle, [&seen](bool on) { seen.push_back(on ? "b+" : "b-"); });
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"b-", "a-"}));
}

TEST_F(ClickEventExtensionTest, RecordsOfDestroyedWidgetsArePurgedAndNeverPassToANewWidget) {
    ClickEventExtension::SetOpenClickHook(true);
    ClickEventExtension::AddEvent(button, Tag(1));
    eng::DestroyImmediate(&button->GameObject());
    // The pointer now serves just as a key for a widget that is gone: lookup and removal report
    // nothing, though the stale record still counts.
    EXPECT_FALSE(ClickEventExtension::RemoveEvent(button, Tag(1)));  // gone: nothing touched
    EXPECT_EQ(ClickEventExtension::Record(button), nullptr);
    EXPECT_EQ(ClickEventExtension::ButtonRecordCount(), 1u);  // until a purge

    // 199 more records: the 200th made since the last purge runs it.
    std::vector<eng::Button*> made;
    // The destroyed button's record is the first, and these 199 bring the total to 200. The last
    // one triggers the purge, which drops the stale record and leaves 199.
    for (int i = 0; i < ClickEventExtension::kButtonPurgeCount - 1; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("b" + std::to_string(i), root);
        made.push_back(o->AddComponent<eng::Button>());
        ClickEventExtension::AddEvent(made.back(), Tag(i));
    }
    EXPECT_EQ(ClickEventExtension::ButtonRecordCount(),
              static_cast<size_t>(ClickEventExtension::kButtonPurgeCount - 1));
    // The button whose registration set off the purge must still get its handler, and get it once.
    EXPECT_TRUE(made.back()->onClick.ListenerCount() == 1);

    // Toggles purge from 100.
    ClickEventExtension::AddEvent(toggle, [](bool) {});
    eng::DestroyImmediate(&toggle->GameObject());
    // The same sum for toggles: 1 stale record plus 99 new ones reaches 100, and the purge leaves
    // 99.
    for (int i = 0; i < ClickEventExtension::kTogglePurgeCount - 1; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("t" + std::to_string(i), root);
        ClickEventExtension::AddEvent(o->AddComponent<eng::Toggle>(), [](bool) {});
    }
    EXPECT_EQ(ClickEventExtension::ToggleRecordCount(),
              static_cast<size_t>(ClickEventExtension::kTogglePurgeCount - 1));

    // ClearAll forgets the records; handlers stay on the widgets.
    ClickEventExtension::ClearAll();
    EXPECT_EQ(ClickEventExtension::ButtonRecordCount(), 0u);
    calls.clear();
    // The first button made carries tag 0, which still runs although its record has been
    // forgotten.
    made.front()->Press();
    EXPECT_EQ(calls, (std::vector<int>{0}));
}

}  // namespace
}  // namespace wendle
