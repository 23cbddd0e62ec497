// The gift-pay offer: its title, the buy button of the gift pack, the claim button of its quest group, hiding
// once the reward was taken, and the light that turns while the dialog is shown.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/ChargeMgr.h"
#include "activities/ui/offers/OffersFixture.h"
#include "activities/ui/offers/UISixPayDialog.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle::test {
namespace {

// The offer draws its state from quest group 10006 and the gift pack of the charge tables. The
// tests change one of them and then show the dialog or fire an update.
class UISixPayDialogTest : public OffersTest {
protected:
    UISixPayDialog* Show() { return Open<UISixPayDialog>(); }
    // Setting a quest state alone does not reach an open dialog; this event makes it look again.
    static void Updated() { CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate(false)); }
};

// The dialog must stay usable without a gift pack: the label loses its price and the click has no
// product to order.
TEST_F(UISixPayDialogTest, NotBoughtTheTitledOfferSellsTheGiftPackAndWithoutOneItsButtonSendsNothing) {
    const struct {
        const char* name;
        bool pack;
        const char* label;
        size_t orders;
    } cases[] = {
        {"gift pack", true, "T:fp_instant 9.99USD", 1},
        {"no gift pack", false, "T:fp_instant", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The group is removed and not put back, so the row without a pack has to come last.
        if (!c.pack) {
            WithoutGroup(EPayGroup::GiftPay);
        }
        UISixPayDialog* dlg = Show();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(TextOf(dlg, "txtTitle"), "T:act_title41");
        EXPECT_TRUE(Shown(dlg, "txtTitle"));
        EXPECT_EQ(TextOf(dlg, "txtPurchase"), c.label);
        EXPECT_TRUE(Shown(dlg, "btnPurchase"));
        EXPECT_FALSE(Shown(dlg, "btnReward"));
        // Requests add up over the rows. The earlier count serves as the index of the body this
        // row sends and as the base for the number of orders.
        const size_t before = net.Sent("game.createChargeOrder");
        ASSERT_TRUE(ui.Click("UISixPayDialog/btnPurchase"));
        if (c.orders) {
            ASSERT_TRUE(Settled("game.createChargeOrder"));
            EXPECT_EQ(net.Body("game.createChargeOrder", before), R"({"productId":2})");
        } else {
            h.RunFrames(3);
        }
        EXPECT_EQ(net.Sent("game.createChargeOrder"), before + c.orders);
        EXPECT_EQ(mgr->Get<UISixPayDialog>(), dlg);
        // Disposing makes the next row build a new dialog, which then reads the changed charge
        // groups.
        dlg->Dispose();
        h.RunFrames(2);
    }
}

// Quest state 0 offers the purchase, 1 the claim, and 2 means the reward was taken, which hides
// the dialog.
TEST_F(UISixPayDialogTest, AWaitingRewardShowsOnlyTheClaimAndTakingItHidesTheDialogWithoutRestoringTheOneBelow) {
    SetQuestState(10006, 1);
    UISixPayDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg, "btnPurchase"));
    EXPECT_TRUE(Shown(dlg, "btnReward"));
    ASSERT_TRUE(ui.Click("UISixPayDialog/btnReward"));
    ASSERT_TRUE(Settled("game.receiveQuestReward"));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":100601})");
    // The reply to the claim does not hide the dialog by itself. Only a changed quest state does.
    ASSERT_TRUE(dlg->IsShow()) << "the step of group 10006 is still completed";

    SetQuestState(10006, 2);
    Updated();
    h.RunFrames(2);
    EXPECT_FALSE(dlg->IsShow());
    // The flag keeps the closing from bringing back the dialog below.
    EXPECT_TRUE(dlg->CloseWithoutBack);
    EXPECT_EQ(mgr->Get<UISixPayDialog>(), dlg) << "hidden, not destroyed";

    // Shown again, it reads the state of that time.
    SetQuestState(10006, 0);
    ASSERT_EQ(Show(), dlg);
    EXPECT_TRUE(Shown(dlg, "btnPurchase"));
    EXPECT_FALSE(Shown(dlg, "btnReward"));
}

// A full turn takes three seconds, so 48 frames of 1/64 s, or 0.75 s, are a quarter turn.
TEST_F(UISixPayDialogTest, TheLightTurnsClockwiseOnceEveryThreeSecondsWhileShown) {
    UISixPayDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    eng::Transform& light = Node(dlg, "imgLight")->transform();
    // Opening may already have turned the light, so the angle is set to 0 to measure from a known
    // start.
    light.SetLocalRotation(eng::Quaternion::AngleAxis(0, eng::Vector3{0, 0, 1}));
    const struct {
        int frames;      ///< frames of 1/64 s since the last row
        eng::Vector3 x;  ///< where the light's x axis points then
    } rows[] = {{48, {0, -1, 0}}, {48, {-1, 0, 0}}};
    for (const auto& r : rows) {
        h.RunFrames(r.frames, kDt);
        // Rotating a vector compares the visible direction. A quaternion and its negative describe
        // the same rotation, so comparing their components could fail for equal angles.
        const eng::Vector3 x = light.LocalRotation() * eng::Vector3{1, 0, 0};
        EXPECT_NEAR(x.x, r.x.x, 1e-3);
        EXPECT_NEAR(x.y, r.x.y, 1e-3);
        EXPECT_NEAR(x.z, 0, 1e-3);
    }
    dlg->Close();
    // One frame lets the closing take effect before the resting angle is read.
    h.RunFrames(1, kDt);
    const eng::Quaternion stopped = light.LocalRotation();
    // Half a second would turn a running light by 60 degrees, far beyond the tolerance.
    h.RunFrames(32, kDt);
    const eng::Vector3 a = stopped * eng::Vector3{1, 0, 0};
    const eng::Vector3 b = light.LocalRotation() * eng::Vector3{1, 0, 0};
    EXPECT_NEAR(a.x, b.x, 1e-6) << "a hidden dialog's light stands still";
    EXPECT_NEAR(a.y, b.y, 1e-6);
}

}  // namespace
}  // namespace wendle::test
