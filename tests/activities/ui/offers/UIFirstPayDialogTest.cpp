// The first-purchase offer against the local server: the price label, the order handed to the host, the charge
// and quest pushes turning the buy button into the claim button, the claim that removes the dialog, and the ways
// out to the general charge dialog.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ChargeMgr.h"
#include "activities/ui/offers/OffersFixture.h"
#include "activities/ui/offers/UIFirstPayDialog.h"
#include "app/ports/FirstPayDialogPort.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

class UIFirstPayDialogTest : public OffersTest {
protected:
    /// Opens the offer the way the payment manager does; the dialog, or null.
    UIFirstPayDialog* Show() {
        FirstPayDialogPort::Current()->ShowFirstPay();
        Until([] { return UIFirstPayDialog::Instance() && UIFirstPayDialog::Instance()->IsShow(); });
        return UIFirstPayDialog::Instance();
    }
};

TEST_F(UIFirstPayDialogTest, TheBuyOrdersThePackAndThePushesTurnItIntoTheClaimThatRemovesTheDialog) {
    UIFirstPayDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(HostEvents(), std::vector<std::string>{"openFirst"}) << "reported once, on creation";
    EXPECT_EQ(TextOf(dlg, "txtPurchase1"), "T:fp_instant 4.99USD");
    EXPECT_TRUE(Shown(dlg, "btnPurchase2"));

    ASSERT_TRUE(ui.Click("UIFirstPayDialog/btnPurchase1"));
    ASSERT_TRUE(net.Pump([&] { return net.host->CallCount("doPay") == 1; }));
    EXPECT_EQ(net.Body("game.createChargeOrder"), R"({"productId":1})");
    EXPECT_TRUE(ChargeMgr::Instance()->IsPaying());

    // The charge push shows the open dialog again (the same one); the quest push turns the button.
    ASSERT_TRUE(net.Pump([&] { return TextOf(dlg, "txtPurchase1") == "T:btn_getres"; }));
    EXPECT_EQ(UIFirstPayDialog::Instance(), dlg);
    EXPECT_FALSE(Shown(dlg, "btnPurchase2"));

    // An update that leaves the step completed keeps the dialog in its claim state.
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate(false));
    h.RunFrames(2);
    ASSERT_EQ(UIFirstPayDialog::Instance(), dlg);
    EXPECT_EQ(TextOf(dlg, "txtPurchase1"), "T:btn_getres");

    ASSERT_TRUE(ui.Click("UIFirstPayDialog/btnPurchase1"));
    ASSERT_TRUE(net.Pump([] { return UIFirstPayDialog::Instance() == nullptr; }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":100501})");
    EXPECT_EQ(net.Sent("game.createChargeOrder"), 1u) << "the claim orders nothing";
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get<UIFirstPayDialog>(), nullptr) << "destroyed, not hidden";
    EXPECT_FALSE(ChargeMgr::Instance()->IsPaying());
    EXPECT_FALSE(ChargeMgr::Instance()->CanShowFirstPay()) << "no caller opens it again";
}

TEST_F(UIFirstPayDialogTest, ShowFirstPayRefreshesAHiddenDialogAndLeavesItHidden) {
    UIFirstPayDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    dlg->Close();
    h.RunFrames(1);
    SetQuestState(10005, 1);
    FirstPayDialogPort::Current()->ShowFirstPay();
    h.RunFrames(3);
    EXPECT_EQ(UIFirstPayDialog::Instance(), dlg);
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_EQ(TextOf(dlg, "txtPurchase1"), "T:btn_getres");
    EXPECT_FALSE(Node(dlg, "btnPurchase2")->ActiveSelf());
    EXPECT_EQ(HostEvents().size(), 1u) << "no second dialog was made";
}

TEST_F(UIFirstPayDialogTest, TheWaysOutStopTheHallFacesOpenTheChargeDialogOnItsFirstTabAndDestroyTheOffer) {
    const struct {
        const char* name;
        bool packs;
        const char* button;
        const char* label;
    } cases[] = {
        {"the second button", true, "btnPurchase2", "T:fp_instant 4.99USD"},
        {"no pack: the buy button", false, "btnPurchase1", "T:fp_instant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.packs) {
            WithoutGroup(EPayGroup::FirstPay);
        }
        UIFirstPayDialog* dlg = Show();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(TextOf(dlg, "txtPurchase1"), c.label);
        dialogs->calls.clear();
        EventTap<CEvent::StopHallFace> tap;
        ASSERT_TRUE(ui.Click(std::string("UIFirstPayDialog/") + c.button));
        EXPECT_EQ(tap.Count<CEvent::StopHallFace>(), 1u);
        const auto opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].texts[0], "UICharge");
        ASSERT_TRUE(opened[0].context);
        EXPECT_EQ(opened[0].context->tabIndex, 0);
        EXPECT_EQ(UIFirstPayDialog::Instance(), nullptr);
        EXPECT_EQ(net.Sent("game.createChargeOrder"), 0u);
        h.RunFrames(2);
    }
}

TEST_F(UIFirstPayDialogTest, TheDescriptionPreviewsHero6007AtItsMaximumLevelAndClosingClearsThePayingFlag) {
    UIFirstPayDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UIFirstPayDialog/btnDesc"));
    EXPECT_EQ(previews->shown, (std::vector<std::pair<int32_t, bool>>{{6007, true}}));

    ChargeMgr::Instance()->SetIsPaying(true);  // a purchase still waits for the host
    ASSERT_TRUE(ui.Click("UIFirstPayDialog/btnClose"));
    EXPECT_EQ(UIFirstPayDialog::Instance(), nullptr);
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get<UIFirstPayDialog>(), nullptr);
    EXPECT_FALSE(ChargeMgr::Instance()->IsPaying());
}

}  // namespace
}  // namespace wendle::test
