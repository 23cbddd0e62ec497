// The shrink animation: the ratio's steps towards its target at either speed, the nodes it places,
// real and game time, disabling and enabling, and its layout fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "ui/common/widgets/UIShrinkAnim.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle::test {
namespace {

// Steps the shrink animation with frames of a fixed length and checks its ratio and the positions
// of two nodes. SetState picks the target, 1 for shrunk or 0 for reverted, and takes a first step
// at once; later frames take the others. With the default times a frame adds 0.125 when shrinking
// and removes 0.25 when reverting. These are exact binary fractions, so sums of steps carry no
// rounding error. A node stands at its base position plus its offset times the ratio.
constexpr double kStep = 0.125;  // an eighth of a full shrink

class UIShrinkAnimTest : public WidgetTest {
protected:
    // Gives the nodes different base positions and offsets on different axes, so that a mixed-up
    // node or axis shows in ExpectPlaced.
    UIShrinkAnimTest() {
        holder = &MakeRect("holder", nullptr, {200, 200})->GameObject();
        a = MakeRect("a", holder, {10, 10});
        a->SetAnchoredPosition({10, 20});
        b = MakeRect("b", holder, {10, 10});
        b->SetAnchoredPosition({-5, 0});
        anim = holder->AddComponent<UIShrinkAnim>();
        // The entry without a node sits between the two real ones, so each test also shows that a
        // null node does not stop those after it. The base positions start at zero and are filled
        // in by the animation.
        anim->AnimNodes = {{a, {100, 0}, {}}, {nullptr, {1, 1}, {}}, {b, {0, -40}, {}}};
        h.Frame(kStep);  // the frame the first step of each test measures
    }
    /// Every node at its base position plus its offset times `t`.
    void ExpectPlaced(float t, const std::string& what) const {
        EXPECT_NEAR(a->AnchoredPosition().x, 10 + 100 * t, 1e-4) << what;
        EXPECT_NEAR(a->AnchoredPosition().y, 20, 1e-4) << what;
        EXPECT_NEAR(b->AnchoredPosition().x, -5, 1e-4) << what;
        EXPECT_NEAR(b->AnchoredPosition().y, -40 * t, 1e-4) << what;
    }

    eng::SceneObject* holder = nullptr;
    eng::RectTransform* a = nullptr;
    eng::RectTransform* b = nullptr;
    UIShrinkAnim* anim = nullptr;
};

TEST_F(UIShrinkAnimTest, AShrinkTakesItsTimeAndItsFirstStepComesAtOnce) {
    anim->SetState(true);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0.125f) << "the first step at once";
    ExpectPlaced(0.125f, "at once");
    // SetState has already taken step one, so after frame n the ratio is (n + 1) / 8, and frame 7
    // brings it to 1.
    for (int frame = 1; frame <= 7; ++frame) {
        h.Frame(kStep);
        EXPECT_FLOAT_EQ(anim->CurRatio(), 0.125f * static_cast<float>(frame + 1)) << "frame " << frame;
    }
    ExpectPlaced(1, "shrunk");
    // Position 1 holds the null node, hence the jump from 0 to 2. The recorded value is where the
    // node stood before the shrink, not where it stands now, which is x = 110 for the first node.
    EXPECT_FLOAT_EQ(anim->AnimNodes[0].BasePos.x, 10) << "recorded on first use";
    EXPECT_FLOAT_EQ(anim->AnimNodes[2].BasePos.x, -5);
    h.RunFrames(3, kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 1) << "at rest";
    ExpectPlaced(1, "at rest");
}

TEST_F(UIShrinkAnimTest, ARevertFromHalfwayTakesAQuarterSecond) {
    anim->SetState(true);
    // The step at once and three frames make four steps of 0.125, which is 0.5.
    h.RunFrames(3, kStep);
    ASSERT_FLOAT_EQ(anim->CurRatio(), 0.5f);
    anim->SetState(false);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0.25f) << "a revert steps by the frame over 0.5 s";
    h.Frame(kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0);
    ExpectPlaced(0, "reverted");
    h.Frame(kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0) << "at rest";
}

TEST_F(UIShrinkAnimTest, TheSameTargetAgainChangesNothing) {
    anim->SetState(true);
    anim->SetState(true);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0.125f) << "no second step";
    anim->SetState(false);
    // The revert's step of 0.25 is larger than the 0.125 left, so the ratio stops at 0 instead of
    // going negative.
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0) << "one animation: the revert alone runs";
    // Were the shrink still running beside the revert, the ratio would leave 0 during these
    // frames.
    h.RunFrames(3, kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0);
    anim->SetState(false);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0);
}

TEST_F(UIShrinkAnimTest, RealTimeMovesWhileTheGameClockStands) {
    struct Case {
        bool realTime;
        float after;  // the ratio after the first step and two frames at time scale 0
    };
    for (const Case c : {Case{true, 0.375f}, Case{false, 0}}) {
        anim->RealTime = c.realTime;
        h.GetEngine().GetClock().SetTimeScale(0);
        // A frame at time scale 0 has to pass before SetState, because the step at once uses the
        // length of the latest frame. Without it the game-time case would still take a step of
        // 0.125.
        h.Frame(kStep);
        anim->SetState(true);
        h.RunFrames(2, kStep);
        EXPECT_FLOAT_EQ(anim->CurRatio(), c.after) << "real time " << c.realTime;
        // The clock has to run again for the revert, and both cases must start from ratio 0 at
        // normal speed.
        h.GetEngine().GetClock().SetTimeScale(1);
        anim->SetState(false);
        h.RunFrames(8, kStep);
        ASSERT_FLOAT_EQ(anim->CurRatio(), 0) << "real time " << c.realTime;
    }
}

TEST_F(UIShrinkAnimTest, DisablingEndsTheAnimationAndEnablingOffTargetStartsItAgain) {
    anim->SetState(true);
    h.Frame(kStep);
    anim->SetEnabled(false);
    h.RunFrames(3, kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0.25f) << "cut off";
    anim->SetEnabled(true);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0.375f) << "starts again with a step at once";
    // From 0.375 the remaining 0.625 takes exactly five steps of 0.125.
    h.RunFrames(5, kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 1);

    holder->SetActive(false);
    // Only the target changes here. The step comes when the object is active again: 1 - 0.25 =
    // 0.75, then three more frames to 0.
    anim->SetState(false);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 1) << "nothing moves while inactive";
    h.RunFrames(2, kStep);
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0.75f) << "the change made while inactive runs";
    h.RunFrames(3, kStep);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0);
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0) << "on target: nothing starts";
}

TEST_F(UIShrinkAnimTest, TimesOfZeroReachTheTargetAtOnceAndGoneNodesAreSkipped) {
    anim->ShrinkAnimTime = 0;
    // A negative time behaves like zero: the whole way is covered in the first step, with no
    // division by the time.
    anim->RevertAnimTime = -1;
    anim->SetState(true);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 1);
    ExpectPlaced(1, "at once");
    // The list keeps its entry for the destroyed node. From here on only b may be checked, since
    // ExpectPlaced would read through the dangling a.
    eng::DestroyImmediate(&a->GameObject());
    anim->SetState(false);
    EXPECT_FLOAT_EQ(anim->CurRatio(), 0);
    EXPECT_NEAR(b->AnchoredPosition().y, 0, 1e-4);
}

TEST_F(UIShrinkAnimTest, TheLayoutSetsTheNodesOffsetsAndTimes) {
    auto ref = [](const char* path) { return eng::LayoutValue::Record({{"$ref", eng::LayoutValue::String(path)}}); };
    auto vec = [](float x, float y) {
        return eng::LayoutValue::List({eng::LayoutValue::Number(x), eng::LayoutValue::Number(y)});
    };
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"imgA", "imgB", "goHolder"});
    // The second record names no node and must still become an entry, so the list keeps its length
    // and order.
    eng::LayoutValue nodes = eng::LayoutValue::List(
        {eng::LayoutValue::Record({{"Node", ref("imgA")}, {"Offset", vec(30, 0)}}),
         eng::LayoutValue::Record({{"Offset", vec(1, 2)}}),
         eng::LayoutValue::Record({{"Node", ref("imgB")}, {"Offset", vec(0, 8)}, {"BasePos", vec(4, 4)}})});
    // Child 2 is goHolder, following the order of the names given to Layout. RevertAnimTime is
    // left out on purpose to show that an absent field keeps its default.
    tree.children[2].components.push_back({"UIShrinkAnim",
                                           {{"AnimNodes", nodes},
                                            {"ShrinkAnimTime", eng::LayoutValue::Number(2)},
                                            {"RealTime", eng::LayoutValue::Bool(false)}},
                                           {}});
    eng::SceneObject* root = Build(tree);
    ASSERT_TRUE(root);
    auto* s = root->FindChild("goHolder")->GetComponent<UIShrinkAnim>();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->AnimNodes.size(), 3u);
    EXPECT_EQ(s->AnimNodes[0].Node.get(), &root->FindChild("imgA")->transform());
    EXPECT_FALSE(s->AnimNodes[1].Node);
    EXPECT_EQ(s->AnimNodes[2].Node.get(), &root->FindChild("imgB")->transform());
    EXPECT_FLOAT_EQ(s->AnimNodes[0].Offset.x, 30);
    EXPECT_FLOAT_EQ(s->AnimNodes[2].Offset.y, 8);
    EXPECT_FLOAT_EQ(s->ShrinkAnimTime, 2);
    EXPECT_FLOAT_EQ(s->RevertAnimTime, 0.5f) << "left alone: the default";
    EXPECT_FALSE(s->RealTime);
}

}  // namespace
}  // namespace wendle::test
