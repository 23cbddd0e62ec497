// The long-pressing button, the fee button and the single toggle group, held and tapped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/common/widgets/WidgetFixture.h"
#include "ui/framework/widgets/KQButton.h"
#include "ui/framework/widgets/UIFeeButton.h"
#include "ui/framework/widgets/UISingleTogle.h"

namespace wendle {
namespace {

/// A `KQButton` on an image under the canvas, with counters on its three events.
class KQButtonTest : public test::WidgetTest {
protected:
    // Each listener stores the game time of its event, so tests can check the count, the order and
    // the spacing of events from the same lists.
    KQButtonTest() {
        root = Build(Layout("Dlg", std::vector<std::string>{"imgBtn", "imgOther"}));
        button = root->FindChild("imgBtn")->AddComponent<KQButton>();
        button->onClick().AddListener([this] { clicks.push_back(Now()); });
        button->onLongPress().AddListener([this] { longPresses.push_back(Now()); });
        button->onDoubleClick().AddListener([this] { doubles.push_back(Now()); });
    }
    static double Now() { return eng::Engine::Current()->GetClock().Time(); }

    eng::SceneObject* root = nullptr;
    KQButton* button = nullptr;
    std::vector<double> clicks;       ///< game times of the clicks
    std::vector<double> longPresses;  ///< game times of the long-press frames
    std::vector<double> doubles;      ///< game times of the double clicks
};

// Each case holds the button and compares the recorded frames with the hold time. A hold ends
// either in a click or in long presses, not in both.
TEST_F(KQButtonTest, AHoldRepeatsTheLongPressOnEveryFramePastTheHoldTime) {
    struct Case {
        float holdTime;    ///< the button's hold time; 0: the default
        double heldFor;    ///< seconds the finger stays down
        bool expectClick;  ///< the release clicks
    };
    // The default lies between the two holds of 0.5 s and 1.0 s. The case with its own hold time
    // comes last, because the value stays on the button and a later 0 would not bring the default
    // back.
    for (const Case c : {Case{0, 1.0, false}, Case{0, 0.5, true}, Case{0.1f, 0.5, false}}) {
        SCOPED_TRACE(testing::Message() << "hold time " << c.holdTime << ", held " << c.heldFor);
        clicks.clear();
        longPresses.clear();
        if (c.holdTime > 0) {
            button->Setmy_longPressTime(c.holdTime);
        }
        // Read back from the button, so that the default case is measured against the real value
        // as well.
        const float holdTime = button->my_longPressTime;
        ASSERT_TRUE(ui.Press("Dlg/imgBtn"));
        const double down = Now();
        h.RunFor(c.heldFor);
        const double up = Now();
        ui.Release();
        // At 60 frames per second, a hold of 0.5 s with a hold time of 0.1 s gives about 0.4 * 60
        // = 24 long presses. The check allows 2 either way, since press and release fall on frame
        // borders.
        const double expectFrames = std::max(0.0, (up - down - holdTime) * 60.0);
        if (c.expectClick) {
            EXPECT_TRUE(longPresses.empty());
            EXPECT_EQ(clicks.size(), 1u);
        } else {
            EXPECT_TRUE(clicks.empty());
            ASSERT_FALSE(longPresses.empty());
            // One per frame: none before the hold time, then consecutive frames until the release.
            EXPECT_GT(longPresses.front() - down, holdTime - 1e-4);
            // The first long press comes at most two frames after the hold time is reached.
            EXPECT_LT(longPresses.front() - down, holdTime + 2.0 / 60);
            EXPECT_NEAR(static_cast<double>(longPresses.size()), expectFrames, 2.0);
            // A gap of exactly one frame between neighbours rules out both skipped frames and two
            // events in one frame.
            for (size_t i = 1; i < longPresses.size(); ++i) {
                EXPECT_NEAR(longPresses[i] - longPresses[i - 1], 1.0 / 60, 1e-6);
            }
        }
        h.RunFor(0.5);  // no double tap with the next case
    }
}

TEST_F(KQButtonTest, SlidingOffStopsTheRepetition) {
    ASSERT_TRUE(ui.Press("Dlg/imgBtn"));
    // Longer than the default hold time, so the repetition is already running when the finger
    // leaves.
    h.RunFor(0.8);
    ASSERT_FALSE(longPresses.empty());
    Touch(eng::TouchPhase::Moved, eng::test::UiDriver::Centre(*root->FindChild("imgOther")));
    const size_t atExit = longPresses.size();
    h.RunFor(0.5);
    // One more event is allowed, for the frame in which the move is handled; after that the list
    // must stand still for half a second.
    EXPECT_LE(longPresses.size(), atExit + 1);
    EXPECT_FALSE(button->my_isStartPress);
    // The finger lifts over the other image, so the press that began on the button does not become
    // a click.
    Touch(eng::TouchPhase::Ended, eng::test::UiDriver::Centre(*root->FindChild("imgOther")));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KQButtonTest, ADoubleTapClicksThenDoubleClicks) {
    // The event system counts clicks in a row per pointer; a finger's pointer ends with its
    // touch, so the double tap comes from the mouse.
    const eng::Vector2 at = eng::test::UiDriver::Centre(*root->FindChild("imgBtn"));
    // Places the pointer over the button and lets a frame pass before the first press.
    eng::Input::Get().InjectMouseMove(at);
    h.Frame();
    // Down and up take a frame each, so the three taps follow closely enough to count as one row:
    // the first clicks, the second double-clicks, the third does nothing.
    for (int tap = 0; tap < 3; ++tap) {
        eng::Input::Get().InjectMouseButton(0, true);
        h.Frame();
        eng::Input::Get().InjectMouseButton(0, false);
        h.Frame();
    }
    // The third tap in a row is a third click: neither event.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(doubles.size(), 1u);
    EXPECT_TRUE(longPresses.empty());
    // The pause ends the row, so the next tap counts from one again.
    h.RunFor(0.5);
    eng::Input::Get().InjectMouseButton(0, true);
    h.Frame();
    eng::Input::Get().InjectMouseButton(0, false);
    h.Frame();
    EXPECT_EQ(clicks.size(), 2u) << "a tap after a pause is a single click again";
}

TEST_F(KQButtonTest, PressAndSubmitClickOnlyAnInteractableButton) {
    // Called directly, without a pointer. Press and submit each give one click, which makes the
    // two counted below.
    button->Press();
    eng::BaseEventData e(nullptr);
    button->OnSubmit(e);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(button->ShownState(), eng::Selectable::SelectionState::Pressed);
    // The pressed look lasts the fade, on the unscaled clock.
    eng::Engine::Current()->GetClock().SetTimeScale(0);
    // With the time scale at 0 the game clock stands still. The look holds after 5 frames and is
    // gone after 10, so the fade ends between about 0.08 s and 0.17 s of unscaled time.
    h.RunFrames(5);
    EXPECT_EQ(button->ShownState(), eng::Selectable::SelectionState::Pressed);
    h.RunFrames(5);
    EXPECT_NE(button->ShownState(), eng::Selectable::SelectionState::Pressed);
    // Restored so that the steps below run on a moving game clock again.
    eng::Engine::Current()->GetClock().SetTimeScale(1);

    button->SetInteractable(false);
    button->Press();
    button->OnSubmit(e);
    // The tap itself is delivered, which is what the assertion checks, but the button does not
    // turn it into a click. The count stays at 2 for all three ways of clicking.
    ASSERT_TRUE(ui.Click("Dlg/imgBtn"));
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(button->ShownState(), eng::Selectable::SelectionState::Disabled);
}

class UIFeeButtonTest : public test::WidgetTest {
protected:
    // The widget's two text fields are wired by hand to the built layout. The bag holds 1000 of
    // the first kind, the amount that the fees in the tests are compared with.
    UIFeeButtonTest() {
        root = Build(Layout("Dlg", std::vector<std::string>{"txtLabel", "txtFee"}));
        fee = root->AddComponent<UIFeeButton>();
        fee->txtBtnLabel = root->FindChild("txtLabel")->GetComponent<eng::Text>();
        fee->txtFeeCnt = root->FindChild("txtFee")->GetComponent<eng::Text>();
        bag->owned[EType::TYPE_R1] = 1000;
    }
    eng::Text* FeeText() { return fee->txtFeeCnt.get(); }

    // Installed while the members are initialized, so the constructor body can already fill it.
    std::shared_ptr<test::FakeBagMgr> bag = test::FakeBagMgr::Install();
    eng::SceneObject* root = nullptr;
    UIFeeButton* fee = nullptr;
};

TEST_F(UIFeeButtonTest, TheFeeIsRedOnlyWhenCheckedAndUnaffordable) {
    const eng::Color red(1, 0, 0, 1), white(1, 1, 1, 1), blue(0, 0, 1, 1);
    struct Case {
        int64_t fee;
        bool check;
        eng::Color expect;
    };
    // With 1000 owned, 1500 is too much and turns red, while exactly 1000 is still affordable and
    // turns white. Without the check the colour is left alone, so the blue set beforehand remains.
    for (const Case c : {Case{1500, true, red}, Case{1000, true, white}, Case{1500, false, blue}}) {
        SCOPED_TRACE(c.fee);
        // Blue is neither of the colours the button sets, which tells an untouched text from one
        // set to white.
        FeeText()->SetColor(blue);
        int calls = 0;
        fee->SetShowContent(
            "Buy", c.fee, [&calls] { ++calls; }, static_cast<int32_t>(EType::TYPE_R1), c.check);
        EXPECT_EQ(root->FindChild("txtLabel")->GetComponent<eng::Text>()->text(), "Buy");
        EXPECT_EQ(FeeText()->text(), c.fee == 1500 ? "1,500" : "1,000");
        EXPECT_EQ(FeeText()->color(), c.expect);
        // The callback runs even for the fee shown in red: the button shows that the price is too
        // high but does not block the click.
        fee->OnClick();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(UIFeeButtonTest, AnItemCostGivesItsAmountAndKindAndNullChangesNothing) {
    fee->SetShowContent("A", 7, nullptr, static_cast<int32_t>(EType::TYPE_R2), false);
    // A null cost keeps the amount 7 and the second kind from the call before, which the next two
    // checks read back.
    fee->SetShowContent("B", nullptr, nullptr, true);
    EXPECT_EQ(FeeText()->text(), "7");
    EXPECT_EQ(fee->CTp(), EType::TYPE_R2);
    fee->OnClick();  // no callback: nothing

    JCItemData cost;
    cost.type = static_cast<int32_t>(EType::TYPE_R1);
    cost.number = 2500;
    // The amount and the kind now come from the item. 2500 is more than the 1000 owned and the
    // check is on, so the fee turns red.
    fee->SetShowContent("C", &cost, nullptr, true);
    EXPECT_EQ(FeeText()->text(), "2,500");
    EXPECT_EQ(fee->CTp(), EType::TYPE_R1);
    EXPECT_EQ(FeeText()->color(), eng::Color(1, 0, 0, 1));
}

class UISingleTogleTest : public test::WidgetTest {};

TEST_F(UISingleTogleTest, GroupsTheVisibleTogglesAndSwitchesTheFirstOn) {
    eng::SceneObject* root = Build(Layout("Dlg", std::vector<std::string>{"toggleA", "toggleB", "toggleC"}));
    // Hidden before the grouping, so the first toggle of the layout is not the first visible one.
    root->FindChild("toggleA")->SetActive(false);
    std::vector<eng::Toggle*> all;
    for (const char* n : {"toggleA", "toggleB", "toggleC"}) {
        auto* t = root->FindChild(n)->GetComponent<eng::Toggle>();
        ASSERT_TRUE(t) << n;
        // All start off and without an event, so a toggle found on later was switched by the
        // grouping.
        t->SetIsOnWithoutNotify(false);
        all.push_back(t);
    }
    auto* single = root->AddComponent<UISingleTogle>();
    const std::vector<eng::Toggle*> grouped = single->SetGroupToggle();
    // Hidden toggles are left out and the rest keep the order of the layout.
    ASSERT_EQ(grouped, (std::vector<eng::Toggle*>{all[1], all[2]}));
    eng::ToggleGroup* group = single->_toggleGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group, root->GetComponent<eng::ToggleGroup>());
    // The skipped toggle is not put into the group, so it takes no part in the exclusive
    // switching.
    EXPECT_EQ(all[0]->group(), nullptr);
    EXPECT_EQ(all[1]->group(), group);
    EXPECT_EQ(all[2]->group(), group);
    EXPECT_FALSE(all[0]->isOn());
    // The first visible toggle is switched on, here the second of the layout.
    EXPECT_TRUE(all[1]->isOn());
    EXPECT_FALSE(all[2]->isOn());
    // Switching the other on turns the first off: they are exclusive.
    all[2]->SetIsOn(true);
    EXPECT_FALSE(all[1]->isOn());

    // With no visible toggle nothing is switched on.
    all[1]->GameObject().SetActive(false);
    all[2]->GameObject().SetActive(false);
    // With every toggle hidden the result is an empty list, the case in which there is no first
    // entry to switch on.
    EXPECT_TRUE(single->SetGroupToggle().empty());
}

}  // namespace
}  // namespace wendle
