// The floating tip: its fades and hide timer, replacement by a later tip, and the texts of its
// entry points.
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// The tests call the tip's static entry points, step time with Run, and read text, colour and
// alpha back from the single instance. With the default hide time a tip fades in until 0.2 s,
// starts fading out at 2 s and is hidden at 2.5 s. The timing tests call Loaded() first, because a
// call made during loading shows nothing yet and would shift those times. Alpha() and Text()
// dereference the instance directly, so they need a loaded tip, while Shown() may be called
// earlier.
class UIPopupTipsTest : public PopupTest {
protected:
    /// Loads the tip with a first tip and waits until that has gone, so later calls show at once.
    UIPopupTips* Loaded() {
        UIPopupTips::Show("warm-up", 0.1f);
        if (!Until([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); })) {
            // Null makes the caller's ASSERT_TRUE(Loaded()) stop the test before a helper
            // dereferences a missing instance.
            return nullptr;
        }
        Until([] { return !UIPopupTips::Instance()->IsShow(); });
        return UIPopupTips::Instance();
    }
    static float Alpha() { return UIPopupTips::Instance()->_canvasGroup->alpha(); }
    static const std::string& Text() { return UIPopupTips::Instance()->_txtTips->text(); }
    static bool Shown() { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); }
};

// Channels are given as 0 to 255 and compared as fractions, so 62 is checked against 62 / 255. The
// alpha channel is not compared.
void ExpectColor(eng::Color got, int r, int g, int b) {
    EXPECT_FLOAT_EQ(got.r, r / 255.0f);
    EXPECT_FLOAT_EQ(got.g, g / 255.0f);
    EXPECT_FLOAT_EQ(got.b, b / 255.0f);
}

TEST_F(UIPopupTipsTest, ATipFadesInForAFifthOfASecondStaysTwoSecondsAndIsHiddenHalfASecondLater) {
    // Zero and a negative hide time both select the default duration, so the same timeline must
    // hold for each.
    for (float hideTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(hideTime);
        ASSERT_TRUE(Loaded());
        UIPopupTips::Show("x", hideTime);
        ASSERT_TRUE(Shown());
        EXPECT_FLOAT_EQ(Alpha(), 0) << "the fade-in starts from nothing";
        EXPECT_EQ(Text(), "x");
        ExpectColor(UIPopupTips::Instance()->_txtTips->color(), 209, 62, 62);
        // Halfway through the 0.2 s fade-in, so alpha lies strictly between 0 and 1.
        Run(0.1);
        EXPECT_GT(Alpha(), 0);
        EXPECT_LT(Alpha(), 1);
        // Total 0.225 s: the checks sit about 0.025 s either side of a boundary so that frame
        // rounding cannot decide them.
        Run(0.125);
        EXPECT_FLOAT_EQ(Alpha(), 1) << "fully visible from 0.2 s";
        Run(1.75);  // 1.975 s
        EXPECT_FLOAT_EQ(Alpha(), 1) << "until the hide time";
        Run(0.25);  // 2.225 s
        EXPECT_LT(Alpha(), 1) << "fading out from 2 s";
        EXPECT_TRUE(Shown());
        Run(0.25);  // 2.475 s
        EXPECT_TRUE(Shown());
        Run(0.05);  // 2.525 s
        EXPECT_FALSE(Shown()) << "hidden at 2.5 s";
    }
}

TEST_F(UIPopupTipsTest, ASecondTipReplacesTheFirstAndRestartsItsFadeAndTimer) {
    ASSERT_TRUE(Loaded());
    UIPopupTips::Show("first", 0);
    // One second is past the fade-in and before the fade-out, so the first tip is steady at alpha
    // 1 with its timers pending.
    Run(1);
    ASSERT_FLOAT_EQ(Alpha(), 1);
    const eng::Color blue{0, 0, 1, 1};
    UIPopupTips::ShowColor("second", blue, 0);
    EXPECT_EQ(Text(), "second");
    ExpectColor(UIPopupTips::Instance()->_txtTips->color(), 0, 0, 255);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "the fade-in restarts from 0";
    Run(1.6);  // 2.6 s after the first: its close would have run
    EXPECT_TRUE(Shown()) << "the first tip's fade-out and close never run";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // Counted from the second tip this is 1.6 + 0.875 = 2.475 s, just short of its own 2.5 s end.
    Run(0.875);  // 3.475 s
    EXPECT_TRUE(Shown());
    Run(0.05);  // 3.525 s
    EXPECT_FALSE(Shown()) << "hidden at 3.5 s, 2.5 s after the second";
}

TEST_F(UIPopupTipsTest, ACallWhileTheTipLoadsShowsTheLatestTextOnceLoaded) {
    UIPopupTips::Show("early", 0);
    // No frame runs between the two calls, so both land during the load; the later text replaces
    // the earlier one instead of queueing behind it.
    UIPopupTips::Show("late", 0);
    ASSERT_TRUE(Until([] { return Shown(); }));
    EXPECT_EQ(Text(), "late");
    EXPECT_EQ(mgr->Registered().size(), 1u) << "one tip, loaded once";
}

JCItemData Reward(int32_t type, int64_t number) {
    JCItemData item;
    item.type = type;
    item.id = 1;
    item.number = number;
    return item;
}

TEST_F(UIPopupTipsTest, TheEntryPointsShowTheirTexts) {
    // The {0} placeholder takes the extra argument of a formatted call, so "n" gives "name n is
    // taken". A key absent from this table comes back as "T:" plus the key.
    texts.texts = {{"tiger_limit", "limit reached"},
                   {"name_already_exists", "name {0} is taken"},
                   {"r1_label", "Gold"},
                   {"r2_label", "Oil"}};
    std::vector<JCItemData> two = {Reward(static_cast<int32_t>(EType::TYPE_R1), 5),
                                   Reward(static_cast<int32_t>(EType::TYPE_R2), 200)};
    std::vector<JCItemData> none;
    struct Case {
        const char* what;
        // The call is stored rather than made here, so that each tip starts after the previous one
        // has gone. The reward lambdas capture the lists by reference, so the lists must outlive
        // the table.
        std::function<void()> call;
        std::string text;  ///< empty: nothing shown
        eng::Color color;
    };
    const eng::Color red = UIPopupTips::kDefaultColor;
    const eng::Color green{94 / 255.0f, 250 / 255.0f, 52 / 255.0f, 1};
    // An empty reward list still shows the prefix, while a null list shows nothing. A plain code
    // without a key falls back to "error_tips_" and the number, but a formatted code without a key
    // shows nothing.
    const Case cases[] = {
        {"localized", [] { UIPopupTips::ShowLocalized("tiger_limit"); }, "limit reached", red},
        {"rewards", [&] { UIPopupTips::ShowRewardText(&two, 0, "P "); }, "P Gold x5, Oil x200", green},
        {"no rewards", [&] { UIPopupTips::ShowRewardText(&none, 0, "P "); }, "P ", green},
        {"null rewards", [] { UIPopupTips::ShowRewardText(nullptr, 0, "P "); }, "", red},
        {"a code with a key", [] { UIPopupTips::ShowNetMsgCode(1006); }, "limit reached", red},
        {"a code without a key", [] { UIPopupTips::ShowNetMsgCode(1234); }, "T:error_tips_1234", red},
        {"an error code", [] { UIPopupTips::ShowNetErrorCode(1234); }, "T:error_tips_1234", red},
        {"a formatted code without a key", [] { UIPopupTips::ShowNetMsgCode(9999, "p"); }, "", red},
        {"a formatted code", [] { UIPopupTips::ShowNetMsgCode(4020, "n"); }, "name n is taken", red},
    };
    ASSERT_TRUE(Loaded());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous tip must be gone first, or a case that shows nothing would find the old tip
        // still up.
        Until([] { return !Shown(); });
        c.call();
        if (c.text.empty()) {
            EXPECT_FALSE(Shown()) << "nothing is shown";
            continue;
        }
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Text(), c.text);
        // Adding 0.5 before the cast rounds to the nearest byte; without it 94 / 255 * 255 could
        // come out just under 94 and be cut to 93.
        ExpectColor(UIPopupTips::Instance()->_txtTips->color(), static_cast<int>(c.color.r * 255 + 0.5f),
                    static_cast<int>(c.color.g * 255 + 0.5f), static_cast<int>(c.color.b * 255 + 0.5f));
    }
}

}  // namespace
}  // namespace wendle::test
