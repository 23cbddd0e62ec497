// Newbie protection, dialog and page alike: the time left to the activity's end, computed once per showing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/newbie/UIActNewbieProtection.h"
#include "activities/ui/newbie/UINewbieProtectionDialog.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

// Runs the same countdown checks on the newbie protection dialog and on its page in the activity
// center, with this parameter choosing the form. A test first sets a config that ends a given
// number of seconds from the fixed kNow, then shows the form and reads the timer label. The label
// is computed when the form is shown, so a changed config or a later time becomes visible only
// after ShowAgain. A separate test covers the dialog's title and its two ways of closing.
enum class Form { Dialog, Page };

class NewbieProtectionTest : public ActivitiesUiTest, public ::testing::WithParamInterface<Form> {
protected:
    NewbieProtectionTest() {
        // One-letter units keep the expected texts short, as in "1d1h".
        texts.texts = {{"global_day", "d"},
                       {"global_hours_short", "h"},
                       {"global_minutes_short", "m"},
                       {"global_seconds_short", "s"}};
    }

    /// Shows the form of the test's parameter; its timer label, or null.
    eng::Text* Show() {
        if (GetParam() == Form::Dialog) {
            UINewbieProtectionDialog* dlg = Open<UINewbieProtectionDialog>();
            return dlg ? dlg->Core()._txtTimer.get() : nullptr;
        }
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActNewbieProtection"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        // The outcome of the wait is not checked here; a page that never came yields null, which
        // the callers assert on.
        Until([this] { return Page() != nullptr; });
        return Page() ? Page()->Core()._txtTimer.get() : nullptr;
    }
    /// Hides the form and shows it again.
    void ShowAgain() {
        if (GetParam() == Form::Dialog) {
            mgr->Get<UINewbieProtectionDialog>()->Close();
            // Lets the close finish before the dialog is opened again.
            h.RunFrames(2);
            Open<UINewbieProtectionDialog>();
            return;
        }
        // Toggles the page's own object, so the activity center stays open and the same page
        // instance is shown again.
        Page()->GameObject().SetActive(false);
        Page()->GameObject().SetActive(true);
    }
    // Null until the center is there and has attached function 20001, and also when what is
    // attached has another type.
    UIActNewbieProtection* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActNewbieProtection*>(center->FunAttachs().at(20001).get());
    }
    /// A newbie protection config that ends `left` seconds from now.
    static void EndsIn(int64_t left) {
        JCActivityData c = Config(3, 1006, 24 * 60);
        // The config lasts 24 * 60 minutes, so starting it that much before the wanted end puts
        // the end at kNow + left. With 59 it started 86341 seconds ago; with 90061 it starts 3661
        // seconds from now, and the time left is still shown.
        c.startTime = kNow + left - int64_t{24} * 60 * 60;
        SetConfigs({c});
    }
};

TEST_P(NewbieProtectionTest, TheTimeLeftShowsInTwoUnitsOrSecondsAloneAndZeroWithoutAConfigOrPastTheEnd) {
    struct Case {
        bool config;
        int64_t left;
        std::string shown;
    };
    // 90061 is one day, one hour, one minute and one second, of which the two largest units
    // remain. An end 30 seconds ago stops at zero instead of going negative.
    const std::vector<Case> cases = {{true, 90'061, "1d1h"}, {true, 59, "59s"}, {true, -30, "0s"}, {false, 0, "0s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + " for " + std::to_string(c.left));
        if (c.config) {
            EndsIn(c.left);
        } else {
            SetConfigs({});
        }
        // The first case creates the form; the later ones reuse it and must show it again, or the
        // label would keep the previous case's text.
        if (!mgr->Get<UINewbieProtectionDialog>() && !Page()) {
            ASSERT_NE(Show(), nullptr);
        } else {
            ShowAgain();
        }
        eng::Text* timer = GetParam() == Form::Dialog ? mgr->Get<UINewbieProtectionDialog>()->Core()._txtTimer.get()
                                                      : Page()->Core()._txtTimer.get();
        EXPECT_EQ(timer->text(), c.shown);
    }
}

TEST_P(NewbieProtectionTest, TheTextDoesNotTickWhileShownAndAFreshShowingComputesItAgain) {
    EndsIn(3600);
    eng::Text* timer = Show();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->text(), "1h0m");
    Run(61);
    EXPECT_EQ(timer->text(), "1h0m") << "frozen while shown";
    ShowAgain();
    // 3600 minus the 61 seconds that passed is 3539, or 58 minutes and 59 seconds.
    EXPECT_EQ(timer->text(), "58m59s");
}

INSTANTIATE_TEST_SUITE_P(BothForms, NewbieProtectionTest, ::testing::Values(Form::Dialog, Form::Page),
                         [](const auto& info) { return info.param == Form::Dialog ? "Dialog" : "Page"; });

using NewbieProtectionDialogTest = ActivitiesUiTest;

// Both buttons hide the dialog; they differ in CloseWithoutBack, which stays false for the return
// button and is true after the close button.
TEST_F(NewbieProtectionDialogTest, ShowsItsTitleAndItsReturnButtonGoesBackWhileItsCloseButtonDoesNot) {
    UINewbieProtectionDialog* dlg = Open<UINewbieProtectionDialog>();
    ASSERT_NE(dlg, nullptr);
    UILink* link = dlg->GameObject().GetComponent<UILink>();
    EXPECT_EQ(link->Get<eng::Text>("txtTitle")->text(), "T:act_title19");
    ASSERT_TRUE(ui.Click("btnReturn"));
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_FALSE(dlg->CloseWithoutBack);
    dlg = Open<UINewbieProtectionDialog>();
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_TRUE(dlg->CloseWithoutBack);
}

}  // namespace
}  // namespace wendle::test
