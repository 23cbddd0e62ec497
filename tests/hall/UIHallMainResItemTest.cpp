// The hall's resource counter: jumps, count-ups, the fill, the pulse and the capacity rules.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMainResItem.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Tests one resource counter widget built alone from a synthesized one-widget layout, without the
// hall screen around it. SetUp builds the layout and keeps the widget in `item`; each test then
// calls SetShowData with an amount, a capacity and an animate flag, and runs frames through the
// harness `h`. The helpers read results back from the texts and transforms, so the checks cover
// what is displayed as well as the stored count. Time passes only when a test runs frames, so a
// check right after SetShowData sees the state before any animation step.
class UIHallMainResItemTest : public FrameworkTest {
protected:
    void SetUp() override {
        const std::vector<eng::WidgetRow> widgets = {{"goR1", eng::WidgetKind::Registered, "UIHallMainResItem"}};
        std::vector<std::string> problems;
        root = eng::LayoutBuilder::Build(eng::SynthesizeLayout("Bar", widgets), nullptr, &problems);
        ASSERT_TRUE(root);
        ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        ASSERT_TRUE(eng::CheckLayout(*root, widgets).empty());
        item = root->FindChild("goR1")->GetComponent<UIHallMainResItem>();
        ASSERT_TRUE(item);
        // The helpers below dereference these parts unchecked; a fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(item->TxtCnt && item->TxtMaxCnt && item->TraProc && item->TraIcon);
    }
    void TearDown() override {
        // SetUp can stop before the layout exists, and TearDown still runs.
        if (root) {
            eng::Destroy(root);
        }
    }

    std::string Cnt() const { return item->TxtCnt->text(); }
    std::string Max() const { return item->TxtMaxCnt->text(); }
    float Fill() const { return item->TraProc->localScale().x; }
    float Icon() const { return item->TraIcon->localScale().x; }
    /// The largest icon scale seen while running `seconds`.
    float MaxIconOver(double seconds) {
        // Starts from the current scale, so a peak already present before the first frame counts.
        float most = Icon();
        for (int i = 0; i < static_cast<int>(seconds / eng::test::EngineHarness::kFrame); ++i) {
            h.Frame();
            most = std::max(most, Icon());
        }
        return most;
    }

    eng::SceneObject* root = nullptr;
    UIHallMainResItem* item = nullptr;
};

TEST_F(UIHallMainResItemTest, AJumpShowsBothTextsAtOnceAndMovesTheFillWithoutAPulse) {
    item->SetShowData(5000, 10000, false);
    EXPECT_EQ(Cnt(), "5000");
    EXPECT_EQ(Max(), "10K");
    EXPECT_EQ(item->CurCnt(), 5000u);
    EXPECT_EQ(item->Tweener(), nullptr);
    EXPECT_NE(Fill(), 0.5f) << "the fill moves there over time";
    // These 1.6 s also give the fill time to arrive, which the next check relies on.
    EXPECT_FLOAT_EQ(MaxIconOver(1.6), 1.0f) << "no pulse";
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FLOAT_EQ(item->TraProc->localScale().y, 1.0f) << "the other axes stay";
}

TEST_F(UIHallMainResItemTest, ARiseCountsUpWithTheFillFollowingAndPulses) {
    item->SetShowData(5000, 10000, false);
    // Lets the first fill movement finish, so that later fill values come from the count-up alone.
    h.RunFor(1.6);
    item->SetShowData(7500, 20000, true);
    ASSERT_NE(item->Tweener(), nullptr);
    EXPECT_EQ(Max(), "10K") << "the capacity text stays during a count-up";
    h.RunFor(0.25);
    EXPECT_GT(Icon(), 1.0f) << "the icon pulses";
    const uint64_t midway = item->CurCnt();
    EXPECT_GT(midway, 5000u);
    EXPECT_LT(midway, 7500u);
    EXPECT_EQ(Cnt(), std::to_string(midway));
    EXPECT_FLOAT_EQ(Fill(), item->FillOf(midway)) << "the fill follows each step";
    EXPECT_TRUE(h.RunUntil([&] { return item->Tweener() == nullptr; }, 200));
    EXPECT_EQ(item->CurCnt(), 7500u);
    EXPECT_EQ(Cnt(), "7500");
    EXPECT_EQ(Max(), "10K");
    // 7500 of 20000 is 37.5 %, and the fill keeps whole percents: 0.37. The new capacity therefore
    // already counts, though its text still reads 10K.
    EXPECT_FLOAT_EQ(Fill(), 0.37f);
    EXPECT_FLOAT_EQ(Icon(), 1.0f) << "the pulse ends at its size";
}

TEST_F(UIHallMainResItemTest, AFallJumpsAndPulsesAndANewChangeRestartsFromTheAmountReached) {
    item->SetShowData(7500, 10000, false);
    h.RunFor(1.6);
    item->SetShowData(2000, 10000, true);
    EXPECT_EQ(Cnt(), "2000");
    EXPECT_EQ(item->Tweener(), nullptr);
    EXPECT_GT(MaxIconOver(0.5), 1.0f);
    h.RunFor(1.2);
    EXPECT_FLOAT_EQ(Fill(), 0.2f);

    item->SetShowData(9000, 10000, true);
    h.RunFor(0.5);
    const uint64_t reached = item->CurCnt();
    ASSERT_GT(reached, 2000u);
    ASSERT_LT(reached, 9000u);
    item->SetShowData(9500, 10000, true);
    // Completing the interrupted count-up would have left 9000 here.
    EXPECT_EQ(item->CurCnt(), reached) << "stopped where it was, not at its end";
    h.Frame();
    EXPECT_GE(item->CurCnt(), reached);
    EXPECT_TRUE(h.RunUntil([&] { return item->Tweener() == nullptr; }, 200));
    EXPECT_EQ(item->CurCnt(), 9500u);
}

TEST_F(UIHallMainResItemTest, CapacityZeroActsAsOneAndAFullOrHugeAmountFillsExactly) {
    // Capacity 0 is raised to 1, so the fill has a divisor: 0 of 1 is empty, and 5 of 1 is capped
    // at full.
    item->SetShowData(0, 0, false);
    EXPECT_EQ(item->MaxCnt(), 1u);
    EXPECT_EQ(Max(), "1");
    h.RunFor(1.6);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    item->SetShowData(5, 0, false);
    h.RunFor(1.6);
    EXPECT_FLOAT_EQ(Fill(), 1.0f) << "above capacity fills the bar fully";

    // Past 1.8e17 the percent product needs more than 64 bits.
    const uint64_t cap = 400'000'000'000'000'000ull;
    item->SetShowData(cap / 2, cap, false);
    // 2e17 * 100 is 2e19, above the 64-bit limit of about 1.84e19; a wrapped product would give 3
    // % instead of 50 %.
    EXPECT_FLOAT_EQ(item->FillOf(cap / 2), 0.5f);
    h.RunFor(1.6);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    // A huge rise steps in whole amounts and ends exactly on the target.
    const uint64_t from = 18'000'000'000'000'000'001ull, to = 18'000'000'000'000'000'977ull;
    // The two amounts lie 976 apart, while doubles of this size are 2048 apart, so stepping in
    // floating point could not land on the amounts between them.
    item->SetShowData(from, UINT64_MAX, false);
    item->SetShowData(to, UINT64_MAX, true);
    h.RunFor(0.75);
    EXPECT_GT(item->CurCnt(), from);
    EXPECT_LT(item->CurCnt(), to);
    EXPECT_TRUE(h.RunUntil([&] { return item->Tweener() == nullptr; }, 200));
    EXPECT_EQ(item->CurCnt(), to);
}

}  // namespace
}  // namespace wendle::test
