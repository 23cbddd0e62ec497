// The attacked dialog on its synthesised layout: the time left, the grey retry button, retry and close.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/UiDriver.h"
#include "ui/flow/UIAttackedDialog.h"
#include "ui/framework/FrameworkFixture.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Opens the dialog through its static entry point with a callback that counts in `calls`, so the
// tests can tell how often it was used.
class UIAttackedDialogTest : public FrameworkTest {
protected:
    UIAttackedDialogTest() {
        UIAttackedDialog::RegisterClass();
        // Texts come back as their key in angle brackets, which makes the fixed part of the time
        // line recognisable whatever the time after it.
        LocalizationBridge::Install([](std::string_view key, bool) { return "<" + std::string(key) + ">"; },
                                    [] { return std::string("en"); });
    }
    UIAttackedDialog* Show(int64_t endTime) {
        UIAttackedDialog::ShowAttacked(endTime, [this] { ++calls; });
        // Opening takes some frames, so the harness runs until the dialog is shown. If it doesn't
        // appear in time, the result may be null, which the callers assert against.
        h.RunUntil([this] { return mgr->Get<UIAttackedDialog>() && mgr->Get<UIAttackedDialog>()->IsShow(); }, 10);
        return mgr->Get<UIAttackedDialog>();
    }
    int calls = 0;
};

TEST_F(UIAttackedDialogTest, RetryStaysGreyUntilTheTenthRefreshAndSendsTheLoginAgain) {
    UIAttackedDialog* dlg = Show(Utility::GetServerTime() + 3600);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->_txtRemainTime, nullptr);
    EXPECT_EQ(dlg->_txtRemainTime->text().rfind("<attacked_timeremain> ", 0), 0u) << dlg->_txtRemainTime->text();
    EXPECT_TRUE(dlg->RetryGrey());
    // The opening counts as the first refresh and one follows each second, so 8.5 s give 1 + 8 =
    // 9. One more second passes the 9 s mark and brings the tenth, which frees the button.
    h.RunFor(8.5);
    EXPECT_TRUE(dlg->RetryGrey()) << "nine refreshes";
    h.RunFor(1.0);
    EXPECT_FALSE(dlg->RetryGrey()) << "the tenth";
    eng::test::UiDriver ui{h};
    ASSERT_TRUE(ui.Click("btnRetry"));
    // A retry uses the callback, and the button turns grey again while the dialog stays open.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dlg->RetryGrey()) << "grey again at once";
    EXPECT_TRUE(dlg->IsShow()) << "retry keeps the dialog";
}

TEST_F(UIAttackedDialogTest, AnEndNowShowsZeroTimeAndAPassedEndLeavesTheText) {
    UIAttackedDialog* dlg = Show(Utility::GetServerTime());
    // The end equals the current server time, so the remaining time is exactly zero, the smallest
    // value still displayed.
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->_txtRemainTime->text(), "<attacked_timeremain> " + Utility::ToAllDayHourMin(0));
    const std::string before = dlg->_txtRemainTime->text();
    UIAttackedDialog::ShowAttacked(Utility::GetServerTime() - 100, [] {});
    EXPECT_EQ(dlg->_txtRemainTime->text(), before) << "the open dialog refreshes; a passed end changes nothing";
    // The two extremes would overflow a plain subtraction from the current time. The smallest is a
    // passed end and the largest a far future one, so the text must have changed afterwards.
    UIAttackedDialog::ShowAttacked(INT64_MIN, [] {});
    UIAttackedDialog::ShowAttacked(INT64_MAX, [] {});
    EXPECT_NE(dlg->_txtRemainTime->text(), before) << "an end far out shows without wrapping";
}

TEST_F(UIAttackedDialogTest, CloseClosesAndUsesTheCallbackOnce) {
    UIAttackedDialog* dlg = Show(Utility::GetServerTime() + 60);
    ASSERT_NE(dlg, nullptr);
    dlg->_OnClickClose();
    // Closing uses the callback too, just as a retry does.
    EXPECT_EQ(calls, 1);
    h.RunFrames(5);
    EXPECT_FALSE(mgr->Get<UIAttackedDialog>() && mgr->Get<UIAttackedDialog>()->IsShow());
    // Calling this after the dialog has closed must be harmless and must not run the callback a
    // second time.
    UIAttackedDialog::CloseIfOpen();
    EXPECT_EQ(calls, 1) << "the callback was taken";
}

}  // namespace
}  // namespace wendle::test
