// The small widgets of the campaign map: the speech bubbles of an authored three-child group (the engine's seeded
// draws, never the same child twice in a row and never child 0 first), the bubble's stay, and the chapter row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/map/UICampaignChapterItem.h"
#include "battle/campaign/ui/map/UIWarBubble.h"
#include "battle/campaign/ui/map/UIWarBubbleLayout.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/app/Files.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// The bubble tests work on a group built from a layout file, and the chapter test on a single row,
// so no map dialog is needed.
class CampaignMapWidgetsTest : public CampaignUiTest {
protected:
    /// The authored bubble group: "goBubbleSelf" with three hidden bubbles.
    UIWarBubbleLayout* LoadBubbles() {
        // Each step that can fail reports its own failure and returns null, because a function
        // with a return value cannot use gtest's ASSERT macros. Callers check the pointer.
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/campaign/UIWarBubbleLayout.json");
        if (!bytes) {
            ADD_FAILURE() << "no bubble layout fixture";
            return nullptr;
        }
        auto tree = eng::ParseLayout(*bytes);
        if (!tree) {
            ADD_FAILURE() << tree.error();
            return nullptr;
        }
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas);
        // Build can give no root, and a root may lack the component. Both end as null for the
        // caller.
        return root ? root->GetComponent<UIWarBubbleLayout>() : nullptr;
    }
    /// The index of the bubble shown now, -1 when none.
    static int Showing(const UIWarBubbleLayout* group) {
        // Gives the first active child, which identifies the bubble because the group shows one at
        // a time.
        for (size_t i = 0; i < group->GameObject().ChildCount(); ++i) {
            if (group->GameObject().GetChild(i)->ActiveSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(CampaignMapWidgetsTest, BubblesNeverRepeatAChildAndTheFirstIsNeverChildZero) {
    UIWarBubbleLayout* group = LoadBubbles();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GameObject().ChildCount(), 3u);
    // The first wait is already drawn when the group has been built, and it must lie within both
    // limits.
    EXPECT_GE(group->NextTime(), UIWarBubbleLayout::kMinWait);
    EXPECT_LE(group->NextTime(), UIWarBubbleLayout::kMaxWait);
    // Draws of 0 (the index before the first bubble) and of the last child are drawn again.
    eng::RandomSource::Current().Script({0, 0, 2, 2, 2, 1, 1, 0});
    std::vector<int> chosen;
    for (int turn = 0; turn < 3; ++turn) {
        // The index is noted before the wait because a change of it is the sign of a new bubble.
        const int before = group->BubbleIndex();
        ASSERT_TRUE(h.RunUntil([&] { return group->BubbleIndex() != before; }, 64 * 12, kDt)) << turn;
        chosen.push_back(group->BubbleIndex());
        EXPECT_EQ(Showing(group), chosen.back());
    }
    // The index starts at 0, so the two 0s are rejected and 2 is taken. Then two more 2s are
    // rejected and 1 is taken, and last one 1 is rejected and 0 is taken. Child 0 is barred only
    // as the first bubble.
    EXPECT_EQ(chosen, (std::vector<int>{2, 1, 0}));
    // All eight scripted draws must be used up: three taken and five rejected. A leftover would
    // mean that a repeat was not drawn again.
    EXPECT_EQ(eng::RandomSource::Current().ScriptedLeft(), 0u);
}

TEST_F(CampaignMapWidgetsTest, ABubbleStaysItsTimeAndAGroupOfOneNeverShowsOne) {
    UIWarBubbleLayout* group = LoadBubbles();
    ASSERT_NE(group, nullptr);
    auto* bubble = group->GameObject().GetChild(1)->GetComponent<UIWarBubble>();
    ASSERT_NE(bubble, nullptr);
    bubble->ShowDesc(true);
    EXPECT_TRUE(bubble->GameObject().ActiveSelf());
    // Stops half a second before the bubble would hide, so that the second call falls within its
    // stay.
    Run(bubble->_stayTime - 0.5);
    bubble->ShowDesc(false);  // restarts the wait
    // Altogether twice the stay less one second has passed since the first call. With a stay of
    // more than a second, the bubble is visible here only because the second call began the wait
    // anew.
    Run(bubble->_stayTime - 0.5);
    EXPECT_TRUE(bubble->GameObject().ActiveSelf());
    ASSERT_TRUE(Until([&] { return !bubble->GameObject().ActiveSelf(); }));

    // The higher index goes first, so removing it cannot shift the other child to be removed.
    eng::DestroyImmediate(group->GameObject().GetChild(2));
    eng::DestroyImmediate(group->GameObject().GetChild(0));
    ASSERT_EQ(group->GameObject().ChildCount(), 1u);
    // More than two of the longest waits pass, enough for a bubble to come up if one were going
    // to. A lone child can never differ from the one before, so the group must stay empty.
    Run(UIWarBubbleLayout::kMaxWait * 2 + 1);
    EXPECT_EQ(Showing(group), -1);
}

TEST_F(CampaignMapWidgetsTest, AChapterRowShowsItsChapterAndReportsItsIndex) {
    auto* row = BuildOne<UICampaignChapterItem>("UICampaignChapterItem");
    ASSERT_NE(row, nullptr);
    std::vector<int32_t> taps;
    // The action is static and shared by the rows, and this one refers to a local list. It has to
    // be cleared before the test ends.
    UICampaignChapterItem::ClickAction() = [&](int32_t index) { taps.push_back(index); };
    JCCampaignChapterData chapter;
    chapter.extraData = std::make_shared<JCCampaignChapterDataEx>();
    chapter.extraData->name = "chapter_1";
    // The index is handed in with the chapter and comes back unchanged in the click below.
    row->Show(&chapter, 3);
    EXPECT_EQ(TextOf(row->_txtTitle.get()), "T:chapter_1");
    EXPECT_EQ(TextOf(row->_txtProcess.get()), "");
    EXPECT_FALSE(Shown(row->_goComplete.get()));
    row->SetSelect(true);
    EXPECT_TRUE(Shown(row->_goSelect.get()));
    row->SetSelect(false);
    EXPECT_FALSE(Shown(row->_goSelect.get()));
    ASSERT_TRUE(ui.Click(row->_btnClick->GameObject(), ""));
    EXPECT_EQ(taps, (std::vector<int32_t>{3}));
    UICampaignChapterItem::ClickAction() = nullptr;
    // The click still reaches the row without an action set, so the row must check for one before
    // calling it.
    ASSERT_TRUE(ui.Click(row->_btnClick->GameObject(), ""));
    EXPECT_EQ(taps.size(), 1u) << "nobody listens";
}

}  // namespace
}  // namespace wendle::test
