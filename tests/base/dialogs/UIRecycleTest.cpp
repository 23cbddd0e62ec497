// The scrap confirmation pop-up: its texts and plain amounts, the answers after closing, and a second opening that
// replaces the first's content and callback.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/UIRecycle.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

// Opens the scrap pop-up through the static UIRecycle::Open, clicks its buttons by name and
// records what the callback was given. The callback holds references to the test's answers vector
// and to the fixture, so both have to outlive a pop-up that can still answer. shownAtAnswer gets
// one entry per answer, whichever opening it came from, and has to be cleared between cases.
class UIRecycleTest : public PopupTest {
protected:
    void SetUp() override { UIRecycle::RegisterClass(); }

    /// Opens with amounts `a` and `b`; the answers land in `answers`, with whether the pop-up was still shown.
    UIRecycle* OpenWith(const std::string& title, int64_t a, int64_t b, std::vector<EButtonType>& answers) {
        UIRecycle::Open(title, "line 0", "line 1", a, b, [&answers, this](EButtonType bt) {
            answers.push_back(bt);
            shownAtAnswer.push_back(UIRecycle::Instance() && UIRecycle::Instance()->IsShow());
        });
        Until([] { return UIRecycle::Instance() && UIRecycle::Instance()->IsShow(); });
        return UIRecycle::Instance();
    }

    std::vector<bool> shownAtAnswer;
    eng::test::UiDriver ui{h};
};

TEST_F(UIRecycleTest, TheTextsAndPlainAmountsShowAsPassed) {
    std::vector<EButtonType> answers;
    UIRecycle* dlg = OpenWith("Scrap", 1234567, 1, answers);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtTitle->text(), "Scrap");
    EXPECT_EQ(dlg->txtContent->text(), "line 0");
    EXPECT_EQ(dlg->txtContent1->text(), "line 1");
    EXPECT_EQ(dlg->txtNum0->text(), "1234567");  // no digit grouping
    EXPECT_EQ(dlg->txtNum1->text(), "1");
    EXPECT_EQ(dlg->txt0->text(), "T:btn_cancel");
    EXPECT_EQ(dlg->txt1->text(), "T:btn_scrap_vehicles");
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::FREE_UI);
}

TEST_F(UIRecycleTest, EachButtonAnswersOnceAfterThePopUpClosed) {
    struct Case {
        const char* button;
        EButtonType answer;
    };
    for (const Case c : {Case{"btnCancel", EButtonType::Button1}, Case{"btnClose", EButtonType::Button1},
                         Case{"btnConfirm", EButtonType::Button2}}) {
        SCOPED_TRACE(c.button);
        std::vector<EButtonType> answers;
        shownAtAnswer.clear();
        ASSERT_NE(OpenWith("Scrap", 1, 2, answers), nullptr);
        ASSERT_TRUE(ui.Click(c.button));
        // Comparing the whole vector also fails on a second answer from the same click.
        EXPECT_EQ(answers, std::vector<EButtonType>{c.answer});
        // The flag was read inside the callback; checking IsShow after the click could not tell
        // whether closing or answering came first.
        EXPECT_EQ(shownAtAnswer, std::vector<bool>{false});
    }
}

TEST_F(UIRecycleTest, ASecondOpenReplacesTheContentAndDropsTheFirstCallback) {
    std::vector<EButtonType> first, second;
    UIRecycle* dlg = OpenWith("first", 1, 1, first);
    ASSERT_NE(dlg, nullptr);
    // The same pointer comes back, so a UIRecycle pointer kept from the first opening now shows
    // the second content.
    EXPECT_EQ(OpenWith("second", 7, 8, second), dlg);  // redrawn in place
    EXPECT_EQ(dlg->txtTitle->text(), "second");
    EXPECT_EQ(dlg->txtNum0->text(), "7");
    ASSERT_TRUE(ui.Click("btnConfirm"));
    // The confirmation belongs to the latest opening; the replaced callback gets no answer, not
    // even a cancel.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<EButtonType>{EButtonType::Button2});
}

}  // namespace
}  // namespace wendle::test
