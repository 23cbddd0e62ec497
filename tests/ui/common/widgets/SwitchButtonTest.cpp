// The cycling multi-state button.
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "ui/common/widgets/SwitchButton.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Puts a SwitchButton over a row of real buttons and checks that pressing the shown one moves on
// to the next state, shows that state's button alone and reports the new state. Make fills Btns
// and the callback before it activates the object, because the buttons are hooked up when the
// widget wakes. Tests then press buttons directly and read the outcome from Shown and calls.
class SwitchButtonTest : public test::WidgetTest {
protected:
    void Make(int n) {
        eng::SceneObject* o = &MakeRect("switch", nullptr, {100, 50})->GameObject();
        o->SetActive(false);
        sw = o->AddComponent<SwitchButton>();
        for (int i = 0; i < n; ++i) {
            auto* b = MakeRect("state" + std::to_string(i), o, {100, 50})->GameObject().AddComponent<eng::Button>();
            buttons.push_back(b);
            sw->Btns.emplace_back(b);
        }
        sw->StateChangeCallback = [this](int32_t s) { calls.push_back(s); };
        o->SetActive(true);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> on;
        for (auto* b : buttons) {
            on.push_back(b->GameObject().ActiveSelf());
        }
        return on;
    }

    SwitchButton* sw = nullptr;
    std::vector<eng::Button*> buttons;
    std::vector<int32_t> calls;
};

TEST_F(SwitchButtonTest, ClicksCycleThroughTheStatesAndCallBack) {
    Make(3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "only the first after creation";
    std::vector<int32_t> states;
    for (int i = 0; i < 3; ++i) {
        // CurState is read again on each pass, since a press hides one button and shows the next.
        // From 0 the states run 1, 2 and back to 0.
        buttons[static_cast<size_t>(sw->CurState())]->Press();  // the one shown
        states.push_back(sw->CurState());
    }
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(calls, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    sw->SetCurState(0);
    EXPECT_EQ(calls.size(), 3u) << "an equal state changes nothing";
    // The state is not limited to the number of buttons: 7 is stored and reported although there
    // are three.
    sw->SetCurState(7);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "a state of no button hides all";
    EXPECT_EQ(calls.back(), 7);
}

TEST_F(SwitchButtonTest, WithoutButtonsAClickIsIgnored) {
    eng::test::LogCapture log;
    Make(2);
    sw->Btns.clear();
    // The press still reaches the widget, which finds no state to move to: it logs, stays at 0 and
    // makes no callback.
    buttons[0]->Press();  // still wired from creation
    EXPECT_EQ(sw->CurState(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("has no buttons"));
}

TEST_F(SwitchButtonTest, DestructionUnhooksTheButtons) {
    Make(2);
    // Destroys the component alone; the buttons live on and must not keep listeners that lead to
    // it.
    eng::DestroyImmediate(sw);
    EXPECT_EQ(buttons[0]->onClick.ListenerCount(), 0u);
    EXPECT_EQ(buttons[1]->onClick.ListenerCount(), 0u);
}

TEST_F(SwitchButtonTest, ACopyCyclesItsOwnButtons) {
    Make(2);
    eng::SceneObject* copy = eng::Instantiate(sw->GameObject(), &canvas->transform());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<SwitchButton>();
    ASSERT_EQ(c->Btns.size(), 2u);
    // The copied list has to point at the copy's own children, or a press there would switch the
    // original's buttons.
    EXPECT_EQ(c->Btns[1].get(), copy->FindChild("state1")->GetComponent<eng::Button>());
    c->Btns[0]->Press();
    EXPECT_EQ(c->CurState(), 1);
    EXPECT_EQ(sw->CurState(), 0) << "the original is left alone";
    EXPECT_TRUE(copy->FindChild("state1")->ActiveSelf());
    EXPECT_FALSE(copy->FindChild("state0")->ActiveSelf());
}

}  // namespace
}  // namespace wendle
