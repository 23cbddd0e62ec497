// The VIP daily resources dialog: the sliders held at the storage room, the day's amounts, the timer, the bottom
// text by level, and the receive and draw requests against the local server.
#include <gtest/gtest.h>

#include "base/dialogs/vip/UIVIPDailyDialog.h"
#include "base/dialogs/vip/VipDialogFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Moves the dialog's sliders and buttons and checks the claim amounts it reports, the texts it
// shows and the requests that reach the local server. Tests that need other player data change it
// through Base() before opening the dialog, since they read the texts right after opening. A
// slider move takes effect at once and can be read back without running a frame. A click that
// sends a request needs Settle before its reply can be checked.
class UIVIPDailyDialogTest : public VipDialogTest {
protected:
    UIVIPDailyDialog* OpenDaily() { return Open<UIVIPDailyDialog>(); }
    static CJsonBase& Base() { return *SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2; }
    eng::Slider* Slider(const char* name) const { return Named(name)->GetComponent<eng::Slider>(); }
};

TEST_F(UIVIPDailyDialogTest, TheCoinSliderIsHeldAtTheFreeRoom) {
    UIVIPDailyDialog* dlg = OpenDaily();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf("txtCoinTotalCount"), "2000");
    Slider("sliderCoin")->SetValue(0.1f);
    EXPECT_EQ(dlg->ClaimCoin(), 200) << "within the room of 500";
    EXPECT_EQ(TextOf("txtCoinGetCount"), "200");
    EXPECT_TRUE(UIPopupTips::tips().empty());
    // Half of 2000 would be 1000, but the store has room for only 500, so the slider is pulled
    // back to 500 / 2000 = 0.25 and a tip appears. The earlier move to 0.1 asks for 200, fits, and
    // leaves the tips empty.
    Slider("sliderCoin")->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Slider("sliderCoin")->value(), 0.25f);
    EXPECT_EQ(dlg->ClaimCoin(), 500);
    EXPECT_EQ(TextOf("txtCoinGetCount"), "500");
    EXPECT_EQ(UIPopupTips::tips(), "T:not_enough_room");

    ASSERT_TRUE(ui.Click("btnClaim"));
    ASSERT_TRUE(Settle("game.drawVIPReward", 1));
    EXPECT_EQ(net.Body("game.drawVIPReward"), R"({"r1":500,"r2":0})");
    EXPECT_EQ(dlg->ClaimCoin(), 0) << "the reply with data refreshes and resets the sliders";
    EXPECT_FLOAT_EQ(Slider("sliderCoin")->value(), 0.0f);
}

TEST_F(UIVIPDailyDialogTest, AFullStoreReturnsTheSliderToZero) {
    Base().r1 = 2000;
    UIVIPDailyDialog* dlg = OpenDaily();
    ASSERT_NE(dlg, nullptr);
    // 0.3 of 2000 asks for 600 while the room is 0, so the hold puts the slider back to its start
    // instead of at a partial amount.
    Slider("sliderCoin")->SetValue(0.3f);
    EXPECT_FLOAT_EQ(Slider("sliderCoin")->value(), 0.0f);
    EXPECT_EQ(dlg->ClaimCoin(), 0);
    EXPECT_EQ(UIPopupTips::tips(), "T:not_enough_room");
    ASSERT_TRUE(ui.Click("btnClaim"));
    // No request is expected, so there is nothing for Settle to wait for; running 0.3 gives a
    // wrongly sent request time to show up in the count.
    h.RunFor(0.3);
    EXPECT_EQ(net.Sent("game.drawVIPReward"), 0u) << "nothing chosen, nothing sent";
}

TEST_F(UIVIPDailyDialogTest, TheReceiveReplyRefreshesOnlyWithData) {
    UIVIPDailyDialog* dlg = OpenDaily();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf("txtCoinDailyCount"), "30");
    EXPECT_EQ(TextOf("txtOilDailyCount"), "3");
    EXPECT_TRUE(Named("btnReward")->GetComponent<eng::Button>()->interactable());
    Slider("sliderOil")->SetValue(0.5f);
    ASSERT_EQ(dlg->ClaimOil(), 150);
    ASSERT_TRUE(ui.Click("btnReward"));
    ASSERT_TRUE(Settle("game.receiveVIPReward", 1));
    EXPECT_EQ(dlg->ClaimOil(), 150) << "a reply without data leaves the dialog";
    ASSERT_TRUE(ui.Click("btnReward"));
    // The count is the total since the login, so the second click waits for 2. The two replies
    // differ: only the second one resets the oil slider from 150 to 0.
    ASSERT_TRUE(Settle("game.receiveVIPReward", 2));
    EXPECT_EQ(dlg->ClaimOil(), 0);
}

TEST_F(UIVIPDailyDialogTest, TheBottomTextTheTimerAndAReceivedDay) {
    struct Case {
        int32_t level;
        int64_t day;      // the day's amounts were received at this time (0: never)
        int64_t timeOut;  // the VIP time's end, from now
        const char* bottom;
        const char* daily;
        bool interactable;
        bool timerZero;
    };
    // The daily amount comes from the level's own row and the bottom text from the next one: level
    // 6 shows 60 and announces 70 and 7. Level 7 is the last row of the fixture's table, so it
    // shows the maximum level text instead.
    const Case cases[] = {
        {6, 0, 86400, "T:wc_descriptin5T:res1_name 70 T:res2_name 7", "60", true, false},
        {7, 0, 86400, "T:vip_maxlevel", "70", true, false},
        {3, kNow, 86400, "T:wc_descriptin5T:res1_name 40 T:res2_name 4", "0", false, false},
        // An ended VIP has no daily reward to claim, whatever day it was last claimed.
        {3, 0, -10, "T:wc_descriptin5T:res1_name 40 T:res2_name 4", "0", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom + std::string(" ") + c.daily);
        CJsonVip& vip = *Base().vip2;
        vip.level = c.level;
        vip.day = static_cast<int32_t>(c.day);
        // Old entries are dropped so that the only end time is the one stored under the case's
        // level.
        vip.time.clear();
        vip.time.InsertOrAssign(c.level, Utility::GetServerTime() + c.timeOut);
        UIVIPDailyDialog* dlg = OpenDaily();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(TextOf("txtBottomLabel1"), c.bottom);
        EXPECT_EQ(TextOf("txtCoinDailyCount"), c.daily);
        EXPECT_EQ(Named("btnReward")->GetComponent<eng::Button>()->interactable(), c.interactable);
        EXPECT_EQ(Shown("txtRewardState"), !c.interactable);
        EXPECT_EQ(TextOf("txtTimer") == "0", c.timerZero) << TextOf("txtTimer");
        EXPECT_EQ(TextOf("txtLevelNumber"), std::to_string(c.level));
        // Named returns the first match below the UI root, so each case closes its dialog before
        // the next one opens; otherwise the texts of an earlier case could be read.
        dlg->Dispose();
        h.RunFor(0.1);
    }
}

}  // namespace
}  // namespace wendle::test
