// The recharge hero shell: opened by type, its log line, its row's 40 % bar and its claim log, and the close and
// return buttons.
#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/quests/UIRechargeHeroDialog.h"
#include "activities/ui/quests/UIRechargeHeroItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Puts the recharge dialog over a second one, UIB, in both tests, so that closing it has something
// to bring back. Show registers the test dialogs before it opens either of them. The log capture
// is a fixture member, so it is already listening when the dialog writes its InitUI line. One test
// follows the row from its bar to its claim click; the other leaves through each exit button in
// turn.
class RechargeHeroTest : public ActivitiesUiTest {
protected:
    UIRechargeHeroDialog* Show() {
        RegisterTestDialogs();
        EXPECT_NE(Open<UIB>(), nullptr);
        return Open<UIRechargeHeroDialog>();
    }
    bool BelowShown() {
        UIB* below = mgr->Get<UIB>();
        return below && below->IsShow();
    }

    eng::test::LogCapture log;
};

TEST_F(RechargeHeroTest, OpensByTypeLogsAndItsRowDrawsItsBarFortyPercentFull) {
    UIRechargeHeroDialog* d = Show();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(log.Contains("UIRechargeHeroDialog InitUI."));
    eng::SceneObject* row = ui.Find("UIRechargeHeroDialog/UIRechargeHeroItem");
    ASSERT_NE(row, nullptr);
    UIRechargeHeroItem* item = row->GetComponent<UIRechargeHeroItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->_imgProgress.get(), nullptr);
    const eng::Vector2 size = item->_imgProgress->GameObject().GetComponent<eng::RectTransform>()->sizeDelta();
    // Progress is read from the bar's width: 65.6 is 40 % of a full width of 164.
    EXPECT_FLOAT_EQ(size.x, 65.6f);
    EXPECT_FLOAT_EQ(size.y, 24.0f);
    // Emptied so that the claim line can only come from the click below.
    log.Clear();
    ASSERT_TRUE(ui.Click(*row, "_btnClaim"));
    EXPECT_TRUE(log.Contains("OnBtnClaim."));
    EXPECT_TRUE(d->IsShow()) << "the claim only logs";
}

TEST_F(RechargeHeroTest, CloseAndReturnHideItAndBringBackTheDialogBelow) {
    for (const char* button : {"UIRechargeHeroDialog/btnClose", "UIRechargeHeroDialog/btnReturn"}) {
        SCOPED_TRACE(button);
        // Opens both again, since the pass before closed this dialog.
        UIRechargeHeroDialog* d = Show();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(ui.Click(button));
        Run(0.1);
        EXPECT_FALSE(d->IsShow());
        EXPECT_TRUE(BelowShown());
    }
}

}  // namespace
}  // namespace wendle::test
