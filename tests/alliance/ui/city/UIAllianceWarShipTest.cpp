// The warship dialog against the local server, opened from a member row of the command centre's list: the three
// grade panels with their lock, reward and cost colour, the shortage pop-up before a paid grade the player cannot
// afford, and the reward tip of the grade sent.
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityServicesFixture.h"
#include "alliance/ui/city/UIAllianceWarShip.h"
#include "alliance/ui/city/UIAllianceWarshipCom.h"
#include "base/BagMgr.h"
#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupBuyResource.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// Opens the warship dialog from the leader's member row and checks its three grade panels and what
// a press on them sends. AddTables gives the player 5000 coin, and a test changes the coin or the
// centre's level before calling Open, so that the panels are built from the changed state. A press
// can then be ignored, lead to the shortage pop-up, or send union.Worship for the leader, player
// 5001.
class UIAllianceWarShipTest : public CityServicesTest {
protected:
    void AddTables() override {
        BagMgr::Instance()->SetR1Max(1000000);
        // Exactly the top grade's price, so both paid grades are affordable unless a test lowers
        // the amount.
        BagMgr::Instance()->SetR1(5000);
    }
    UIAllianceWarShip* Open() {
        if (!PressRow(F::Alliance_Warship, kLeader) ||
            !Until([this] { return ShownDialog("UIAllianceWarShip") != nullptr; })) {
            return nullptr;
        }
        return dynamic_cast<UIAllianceWarShip*>(ShownDialog("UIAllianceWarShip"));
    }
    // The pop-up's instance may be null, so it is tested before IsShow is asked.
    static bool BuyShown() { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }
};

TEST_F(UIAllianceWarShipTest, ALockedGradeShowsTheLockIsGreyAndIgnoresClicks) {
    // At centre level 4 the advanced grade is open and the top grade still locked, which gives
    // both states in one dialog.
    Building(kCentre)->SetLevel(4);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        UIAllianceWarshipCom* panel;
        bool locked;
        const char* tip;
        const char* reward;
    };
    const Case cases[] = {{dialog->FreePanel(), false, "T:union_worship3", "10"},
                          {dialog->AdvancePanel(), false, "1000", "20"},
                          {dialog->TopPanel(), true, "5000", "50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        ASSERT_NE(c.panel, nullptr);
        EXPECT_EQ(Shown(c.panel->_goLockIcon.get()), c.locked);
        EXPECT_EQ(Shown(c.panel->_goRewardIcon.get()), !c.locked);
        EXPECT_EQ(c.panel->_btnGray->IsGray(), c.locked);
        EXPECT_EQ(TextOf(c.panel->_txtTip.get()), c.tip);
        EXPECT_EQ(TextOf(c.panel->_txtNum1.get()), c.reward);
        EXPECT_EQ(TextOf(c.panel->_txtNum2.get()), "loyal_award_tip(" + std::string(c.reward) + ")");
    }
    // The 5000 coin would cover this grade, so the missing request and the missing pop-up come
    // from the lock and not from a shortage.
    Press(dialog->TopPanel()->_btnWarship.get());
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("union.Worship"), 0u);
    EXPECT_FALSE(BuyShown());
}

TEST_F(UIAllianceWarShipTest, AnAdvancedGradeWithoutItsCostIsRedAndSendsOnlyAfterTheShortageIsCovered) {
    // One coin short of the advanced grade's 1000, the smallest shortage that must turn the price
    // red. The credits are there to pay for the missing coin in the pop-up.
    BagMgr::Instance()->SetR1(999);
    BagMgr::Instance()->SetCredits(100000);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->AdvancePanel()->_txtTip->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(dialog->FreePanel()->_txtTip->color(), (eng::Color{1, 1, 1, 1}));

    Press(dialog->AdvancePanel()->_btnWarship.get());
    ASSERT_TRUE(Until([&] { return BuyShown(); }));
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("union.Worship"), 0u) << "not before the pop-up is confirmed";
    // Confirming the pop-up is enough: the worship request follows without a second press on the
    // panel.
    ASSERT_TRUE(ui.Click("UIPopupBuyResource/btnBuy"));
    ASSERT_TRUE(Settled("union.Worship"));
    EXPECT_EQ(net.Body("union.Worship"),
              R"({"union_id":901,"union_name":"Ab Wolves","worship_type":1,"target_player_id":5001})");
}

TEST_F(UIAllianceWarShipTest, TheTopGradesSuccessTipsTheTopPanelsRewardAndCloses) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TopPanel()->_txtTip->color(), (eng::Color{1, 1, 1, 1})) << "5000 coin owned: exactly enough";
    const eng::Ref<UIAllianceWarShip> ref(dialog);  // the answer closes and frees it
    Press(dialog->TopPanel()->_btnWarship.get());
    // The grade is recorded with the press, before the answer arrives, and the dialog must not be
    // read once the answer may have freed it.
    EXPECT_EQ(dialog->SendType(), 2);
    ASSERT_TRUE(Settled("union.Worship"));
    EXPECT_EQ(net.Body("union.Worship"),
              R"({"union_id":901,"union_name":"Ab Wolves","worship_type":2,"target_player_id":5001})");
    ASSERT_TRUE(Until([&] { return !ref || ref->disposed(); }));
    // The 50 is the top panel's reward; the advanced panel would give 20 and the free one 10, so
    // the number shows which grade the tip was taken from.
    EXPECT_EQ(UIPopupTips::tips(), "union_worship8(50)");
}

}  // namespace
}  // namespace wendle::test
