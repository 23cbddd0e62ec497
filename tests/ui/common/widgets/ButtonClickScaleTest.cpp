// Press-and-spring click feedback: the scale animations, the late click, exits and siblings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/common/widgets/ButtonClickScale.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Drives a button through presses, releases and drags, and checks the scale it shows, when its
// click arrives and how it behaves among its siblings. The fixture builds three buttons and puts
// the component on the middle one, at a rest scale of 2 so that a factor can be told from an
// absolute scale. Time moves through the harness, so the checks between two runs sample the
// animation part-way. The click is reported by a listener that counts, after the release animation
// and not at the touch's end.
constexpr float kRest = 2;  // the rest scale the tests give their buttons

class ButtonClickScaleTest : public test::WidgetTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"btnA", "btnB", "btnC"}));
        ASSERT_TRUE(root);
        btn = root->FindChild("btnB");
        // The rest scale is in place before the component is added and the frame runs; SelfScale
        // is later expected to be this 2 and not 1.
        btn->transform().SetLocalScale({kRest, kRest, kRest});
        scale = btn->AddComponent<ButtonClickScale>();
        scale->onClick().AddListener([this] { ++clicks; });
        h.Frame();
    }
    [[nodiscard]] float ScaleNow() const { return btn->transform().localScale().x; }

    eng::SceneObject* root = nullptr;
    eng::SceneObject* btn = nullptr;
    ButtonClickScale* scale = nullptr;
    int clicks = 0;
};

TEST_F(ButtonClickScaleTest, ATapShrinksSpringsBackAndClicksOnceTheReleaseHasEnded) {
    EXPECT_FLOAT_EQ(scale->SelfScale().x, kRest);
    EXPECT_FLOAT_EQ(scale->DownScale().x, kRest * 0.9f);
    ASSERT_TRUE(ui.Press("btnB"));
    h.RunFor(0.05);
    // At 0.05 s the shrink is part-way, between 2 and 1.8; by 0.2 s it has settled at 2 * 0.9 =
    // 1.8.
    EXPECT_LT(ScaleNow(), kRest);
    EXPECT_GT(ScaleNow(), kRest * 0.9f);
    h.RunFor(0.15);
    EXPECT_FLOAT_EQ(ScaleNow(), kRest * 0.9f);
    ui.Release();
    EXPECT_EQ(clicks, 0);  // not at once
    h.RunFor(0.1);
    EXPECT_EQ(clicks, 0);
    h.RunFor(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ScaleNow(), kRest);
    h.RunFor(0.5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickScaleTest, LeavingWhilePressedGivesNoClickAndTheRestScale) {
    ASSERT_TRUE(ui.Press("btnB"));
    h.RunFor(0.2);
    // The touch slides off the button before it ends, so the release happens outside and must not
    // count as a click.
    Touch(eng::TouchPhase::Moved, {790, 590});
    Touch(eng::TouchPhase::Ended, {790, 590});
    h.RunFor(0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(ScaleNow(), kRest);

    // Disabling mid-press puts the start scale back.
    ASSERT_TRUE(ui.Press("btnB"));
    h.RunFor(0.2);
    scale->SetEnabled(false);
    EXPECT_FLOAT_EQ(ScaleNow(), kRest);
}

TEST_F(ButtonClickScaleTest, ThePressedScaleFactorIsClamped) {
    struct Case {
        float factor;
        float expected;  // of the rest scale
    };
    // Factors are held to 0.1 to 2: 5 gives 2 * 2 = 4, while 0 and -3 both give 2 * 0.1 = 0.2.
    // Values inside the range pass unchanged.
    for (const Case c : {Case{5, 2}, Case{0, 0.1f}, Case{-3, 0.1f}, Case{1.5f, 1.5f}, Case{0.1f, 0.1f}}) {
        scale->UpdateDownScale(c.factor);
        EXPECT_FLOAT_EQ(scale->DownScale().x, kRest * c.expected) << c.factor;
    }
    // The clamped value must also reach the animation: this press grows the button to 4 and not to
    // 10.
    scale->UpdateDownScale(5);
    ASSERT_TRUE(ui.Press("btnB"));
    h.RunFor(0.2);
    EXPECT_FLOAT_EQ(ScaleNow(), kRest * 2);
}

TEST_F(ButtonClickScaleTest, AsLastSiblingDrawsThePressedObjectLastUntilTheReleaseEnds) {
    scale->AsLastSibling = true;
    ASSERT_EQ(btn->GetSiblingIndex(), 1u);
    ASSERT_TRUE(ui.Press("btnB"));
    EXPECT_EQ(btn->GetSiblingIndex(), 2u);
    ui.Release();
    EXPECT_EQ(btn->GetSiblingIndex(), 2u);
    h.RunFor(0.2);
    EXPECT_EQ(btn->GetSiblingIndex(), 1u);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickScaleTest, AnotherRootIsScaledAndAlphaHitSetsTheImageThreshold) {
    eng::SceneObject* other = root->FindChild("btnC");
    auto* s = root->FindChild("btnA")->AddComponent<ButtonClickScale>();
    // The press on btnA is shown on btnC, which goes from 1 to 0.9, while btnA keeps its own
    // scale. Both fields are set before the frame that follows.
    s->Root = &other->transform();
    s->AlphaHit = true;
    h.Frame();
    EXPECT_FLOAT_EQ(root->FindChild("btnA")->GetComponent<eng::Image>()->AlphaHitTestMinimumThreshold(), 0.1f);
    ASSERT_TRUE(ui.Press("btnA"));
    h.RunFor(0.2);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(root->FindChild("btnA")->transform().localScale().x, 1);
}

TEST_F(ButtonClickScaleTest, AHandlerMayDestroyTheButtonItClicked) {
    scale->onClick().AddListener([this] { eng::DestroyImmediate(btn); });
    EXPECT_TRUE(ui.Click("btnB"));
    // The click comes late, so the button is destroyed during this run, inside its own handler.
    // From here btn and scale must not be used; the test looks the object up through root.
    h.RunFor(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(root->FindChild("btnB"), nullptr);
    h.RunFor(0.3);
}

}  // namespace
}  // namespace wendle
