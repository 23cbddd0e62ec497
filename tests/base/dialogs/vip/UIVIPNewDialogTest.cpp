// The military rank dialog: browsing the levels, a level above the player's, the gift's price, the active time's
// expiry, the daily claim against the local server and the refresh on a rank change.
#include <gtest/gtest.h>

#include "base/dialogs/vip/UIVIPNewDialog.h"
#include "base/dialogs/vip/VipDialogFixture.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Checks the rank dialog through its texts, its shown and hidden objects and its grey states, with
// two levels kept apart: CurLv follows the player's experience and AttrLv is the level being
// browsed. The fixture's ranks start at 0, 100 and 300 experience, and the scenario's player opens
// at level 2. Most data is set before opening; the expiry and rank change tests alter it under an
// open dialog to see whether it follows. Tests that open the dialog repeatedly dispose of it
// between cases.
class UIVIPNewDialogTest : public VipDialogTest {
protected:
    UIVIPNewDialog* OpenRank() { return Open<UIVIPNewDialog>(); }
    static CJsonMilitaryRank& Military() { return *SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->military; }
};

TEST_F(UIVIPNewDialogTest, TheArrowsHideAtTheFirstAndTheHighestLevel) {
    UIVIPNewDialog* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->CurLv(), 2);
    EXPECT_EQ(dlg->AttrLv(), 2);
    EXPECT_TRUE(Shown("btnLeft"));
    EXPECT_TRUE(Shown("btnRight"));
    ASSERT_TRUE(ui.Click("btnLeft"));
    EXPECT_EQ(dlg->AttrLv(), 1);
    EXPECT_FALSE(Shown("btnLeft"));
    EXPECT_TRUE(Shown("goEmpty")) << "level 1 has no gift row";
    EXPECT_FALSE(Shown("goGift"));
    // The first click returns from level 1 to level 2 and the second reaches level 3, the last row
    // of the rank table, where the right arrow has to disappear.
    ASSERT_TRUE(ui.Click("btnRight"));
    ASSERT_TRUE(ui.Click("btnRight"));
    EXPECT_EQ(dlg->AttrLv(), 3);
    EXPECT_FALSE(Shown("btnRight"));
    EXPECT_TRUE(Shown("btnLeft"));
    EXPECT_EQ(dlg->CurLv(), 2) << "browsing leaves the player's level";
}

TEST_F(UIVIPNewDialogTest, ALevelAboveThePlayersShowsItsGiftWithoutPriceAndGreyButtons) {
    auto award = std::make_shared<CJsonVar>();
    award->value = 0;  // the day's award is left
    // A value of 0 means the day's award has not been taken. It is stored before opening so that
    // the own level starts with an active button and a dot; the grey state after browsing to level
    // 3 then comes from the level alone.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("military_daily_rewards", award);
    UIVIPNewDialog* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->DailyAwdGrey()) << "the own level's award is left";
    EXPECT_TRUE(Shown("imgDailyAwdGetDot"));
    ASSERT_TRUE(ui.Click("btnRight"));
    EXPECT_TRUE(Shown("goGift"));
    EXPECT_FALSE(Shown("goBuyFee"));
    EXPECT_TRUE(Shown("txtJXNot"));
    EXPECT_EQ(TextOf("txtJXNot"), "T:newvip_desc20");
    EXPECT_TRUE(dlg->BuyGiftGrey());
    EXPECT_TRUE(dlg->DailyAwdGrey());
    EXPECT_EQ(TextOf("txtDailyAwdState"), "T:newvip_desc12");
    EXPECT_FALSE(Shown("imgDailyAwdGetDot"));
    EXPECT_EQ(TextOf("txtLvTitle"), "level T:newvip_level3");
    EXPECT_EQ(TextOf("txtLvAttr"), "T:newvip_3");
}

TEST_F(UIVIPNewDialogTest, TheUndiscountedPriceShowsOnlyWhenItDiffers) {
    struct Case {
        int32_t discount;
        bool original;
        const char* fee;
    };
    // The row costs 500. A discount price of 300 is charged and 500 is shown as the original; 0
    // means no discount, so 500 is charged; a discount price equal to the cost also leaves the
    // original hidden.
    for (const Case c : {Case{300, true, "300"}, Case{0, false, "500"}, Case{500, false, "500"}}) {
        SCOPED_TRACE(c.discount);
        shop->shop.Find(kGiftShop)->discount_price = c.discount;
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, nullptr}; });
        UIVIPNewDialog* dlg = OpenRank();
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(Shown("goBuyFee"));
        EXPECT_FALSE(dlg->BuyGiftGrey());
        EXPECT_EQ(Shown("txtBuyFeeOri"), c.original);
        // When the original price is hidden, its text is compared with itself, so only the
        // visibility counts for those cases.
        EXPECT_EQ(TextOf("txtBuyFeeOri"), c.original ? "T:continue_purchase_original 500" : TextOf("txtBuyFeeOri"));
        EXPECT_EQ(TextOf("txtBuyFee"), c.fee);
        EXPECT_TRUE(Shown("imgCredits"));
        EXPECT_FALSE(Shown("imgTicket"));
        dlg->Dispose();
        h.RunFor(0.1);
    }
}

TEST_F(UIVIPNewDialogTest, AnExpiredActiveTimeTurnsRedAndStopsTheRefresh) {
    UIVIPNewDialog* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->RemainTimerRunning());
    eng::Text* remain = Named("txtRemain")->GetComponent<eng::Text>();
    EXPECT_EQ(remain->color(), eng::Color(1, 1, 1, 1));
    EXPECT_NE(remain->text(), "T:medal_text_9");
    // The end time is moved to the present while the dialog is open and no event is fired, so the
    // running timer itself has to notice the change, switch the text and colour, and then stop.
    Military().expire_time = Utility::GetServerTime();
    ASSERT_TRUE(h.RunUntil([&] { return !dlg->RemainTimerRunning(); }, 120));
    EXPECT_EQ(remain->text(), "T:medal_text_9");
    EXPECT_EQ(remain->color(), eng::Color(1, 0, 0, 1));
}

TEST_F(UIVIPNewDialogTest, TheDailyClaimSendsItsRequestAndTheReplyShowsTheCount) {
    UIVIPNewDialog* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->DailyGetGrey());
    EXPECT_TRUE(Shown("imgDailyGetDot"));
    EXPECT_EQ(TextOf("txtDailyGetTips"), "T:newvip_desc7");
    ASSERT_TRUE(ui.Click("btnDailyGet"));
    ASSERT_TRUE(Settle("game.receiveDailyExperience", 1));
    // Settle covers only the request and its reply; the floating message gets its own wait. Its
    // text is the fixture's "day {0}: {1}" filled with 1 and 80.
    ASSERT_TRUE(h.RunUntil([] { return !Messages().empty(); }, 60));
    EXPECT_EQ(Messages()[0], "day 1: 80");
}

TEST_F(UIVIPNewDialogTest, AClaimedDayGivesATipAndNoRequest) {
    // Any experience already received today marks the day as claimed; it is set before opening so
    // that the button starts grey.
    Military().daily_experience = 30;
    UIVIPNewDialog* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->DailyGetGrey());
    EXPECT_EQ(TextOf("txtDailyGetTips"), "T:newvip_desc8");
    // The grey button still accepts the click, so it is the dialog's own check that keeps the
    // request from being sent.
    ASSERT_TRUE(ui.Click("btnDailyGet"));
    h.RunFor(0.3);
    EXPECT_EQ(net.Sent("game.receiveDailyExperience"), 0u);
}

TEST_F(UIVIPNewDialogTest, ARankChangeRefreshesAndAsksForTheWorldMapStateOnlyOnTheMap) {
    UIVIPNewDialog* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnLeft"));
    // 300 is exactly the start of level 3, and the bound belongs to the higher level. The dialog
    // learns of the change only through the event, and the results are read directly after it is
    // fired.
    Military().experience = 300;  // level 3
    CEventManager::FireEvent(EventSender(), CEvent::VipInfoChange{});
    EXPECT_EQ(dlg->CurLv(), 3);
    EXPECT_EQ(dlg->AttrLv(), 1) << "the browsed level stays";
    EXPECT_EQ(TextOf("txtLv"), "T:newvip_level3");
    EXPECT_EQ(slg->stateAsked, 0);
    slg->onMap = true;
    CEventManager::FireEvent(EventSender(), CEvent::VipInfoChange{});
    EXPECT_EQ(slg->stateAsked, 1);
    dlg->Dispose();
    h.RunFor(0.1);
    // The map is still marked as shown, so a remaining listener would raise the count to 2.
    CEventManager::FireEvent(EventSender(), CEvent::VipInfoChange{});
    EXPECT_EQ(slg->stateAsked, 1) << "a closed dialog no longer listens";
}

TEST_F(UIVIPNewDialogTest, TheExperienceBarShowsTheStepOfTheLevel) {
    struct Case {
        int64_t exp;
        const char* text;
    };
    // The bar counts from the start of the level's step. At 150 the player is in level 2, from 100
    // to 300, which gives 50 of 200. Level 3 has no next row, so 350 keeps the last step and runs
    // past its end: 350 - 100 = 250 of 200. At 0 the first step is 0 of 100.
    for (const Case c : {Case{150, "50/200"}, Case{350, "250/200"}, Case{0, "0/100"}}) {
        SCOPED_TRACE(c.exp);
        Military().experience = c.exp;
        UIVIPNewDialog* dlg = OpenRank();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(TextOf("txtExp"), c.text);
        dlg->Dispose();
        h.RunFor(0.1);
    }
}

}  // namespace
}  // namespace wendle::test
