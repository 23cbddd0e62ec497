// The bandit chest's reward dialog against the local server's bandit scenario: the preview from the bandit dialog,
// an owned chest's received days, the claim once a day, and the closes after the last day.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BanditFixture.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditRewardDialog.h"
#include "battle/ui/modes/UIBanditRewardItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/BanditRewardData.h"
#include "ui/shared/UICommonReward.h"

namespace wendle::test {
namespace {

constexpr int64_t kChest = 207;  ///< the owned chest's stack, 3 of 7 days received, the last two days ago

class UIBanditRewardTest : public BanditTest {
protected:
    UIBanditRewardDialog* OpenChest(std::any payload) {
        mgr->OpenUI("UIBanditRewardDialog", std::make_shared<UIContex>(std::move(payload)), true);
        Until([&] { return Shown(); });
        return mgr->Get<UIBanditRewardDialog>();
    }
    bool Shown() const { return mgr->Get<UIBanditRewardDialog>() && mgr->Get<UIBanditRewardDialog>()->IsShow(); }
    /// The days marked received, from 1.
    static std::vector<int32_t> DoneDays(const UIBanditRewardDialog& dlg) {
        std::vector<int32_t> out;
        for (const auto& cell : dlg.Items()) {
            if (cell->Done()) {
                out.push_back(cell->Index() + 1);
            }
        }
        return out;
    }
    /// Sets the owned chest's received days (and its last receive time), as a push would.
    static void SetChest(int32_t received, int64_t lastReceive) {
        auto stack = PropMgr::Instance()->GetPropData(kChest);
        ASSERT_NE(stack, nullptr);
        auto record = std::make_shared<CJsonProps>(*stack->SvrData());
        record->receiveTimes = received;
        record->lastReceiveTime = lastReceive;
        stack->SetServerData(record);
    }
};

TEST_F(UIBanditRewardTest, TheBanditDialogsChestButtonOpensAPreviewWithoutClaimOrMarks) {
    UIBanditDialog* list = Open<UIBanditDialog>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ui.Click("btnChest"));
    ASSERT_TRUE(Until([&] { return Shown(); }));
    UIBanditRewardDialog* dlg = mgr->Get<UIBanditRewardDialog>();
    ASSERT_NE(dlg->Param(), nullptr);
    EXPECT_FALSE(dlg->Param()->showBtn);
    EXPECT_EQ(dlg->Param()->propID, 0);
    EXPECT_FALSE(dlg->_btnClaim->GameObject().ActiveSelf());
    ASSERT_EQ(dlg->Items().size(), 7U);
    EXPECT_TRUE(DoneDays(*dlg).empty()) << "whatever chests the player owns";
    EXPECT_EQ(dlg->Items()[0]->_txtDay->text(), "T:day 1");
    EXPECT_EQ(dlg->Items()[6]->_txtDay->text(), "T:day 7");
    EXPECT_EQ(dlg->Items()[3]->Reward().id, 4101);
    EXPECT_EQ(dlg->Items()[3]->Reward().number, 2);
    EXPECT_EQ(dlg->_txtChest->text(), "T:props17001_name");
    EXPECT_EQ(dlg->_txtTip->text(), "T:props17001_des");
}

TEST_F(UIBanditRewardTest, AnOwnedChestMarksItsReceivedDaysAndClaimsOnceADay) {
    UIBanditRewardDialog* dlg = OpenChest(BanditRewardData(true, kChest));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->_btnClaim->GameObject().ActiveSelf());
    EXPECT_TRUE(dlg->_btnClaim->interactable()) << "the last receive was on another day";
    EXPECT_EQ(DoneDays(*dlg), (std::vector<int32_t>{1, 2, 3}));
    ASSERT_TRUE(ui.Click("btnClaim"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.openDailyGift") == 1; }));
    EXPECT_EQ(net.Body("game.openDailyGift"), R"({"id":207})");
    ASSERT_TRUE(Pump([&] { return DoneDays(*dlg).size() == 4; })) << "the reply redraws";
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(dlg->_btnClaim->interactable()) << "claimed today";
    dlg->OnClickClaim();  // what a press would do, were the button still live
    EXPECT_EQ(Tip(), "T:bandit_tips17");
    Settle();
    EXPECT_EQ(net.Sent("game.openDailyGift"), 1U);
}

TEST_F(UIBanditRewardTest, ClaimingTheLastDayClosesTheDialogOnTheReply) {
    // The first turn of the scenario's claims, then the last day's.
    PropMgr::Instance()->ReqOpenDailyGift(kChest);
    // Its push comes before its reply, and a claim sent while the reply is still awaited would be dropped.
    ASSERT_TRUE(Pump([&] {
        return PropMgr::Instance()->GetPropData(kChest)->ReceiveTimes() == 4 &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.openDailyGift");
    }));
    SetChest(6, 1000);
    UIBanditRewardDialog* dlg = OpenChest(BanditRewardData(true, kChest));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(DoneDays(*dlg), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(ui.Click("btnClaim"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.openDailyGift") == 2 && !Shown(); }));
    EXPECT_EQ(PropMgr::Instance()->GetPropData(kChest), nullptr) << "the last day used the chest up";
}

TEST_F(UIBanditRewardTest, AChestWithEveryDayReceivedClosesAtOnce) {
    SetChest(7, 1000);
    mgr->OpenUI("UIBanditRewardDialog", std::make_shared<UIContex>(std::any(BanditRewardData(true, kChest))), true);
    Run(0.5);
    EXPECT_FALSE(Shown());
}

TEST_F(UIBanditRewardTest, WithoutTheOpenersDataTheDialogIsAPreview) {
    UIBanditRewardDialog* dlg = OpenChest({});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Param(), nullptr);
    EXPECT_FALSE(dlg->_btnClaim->GameObject().ActiveSelf());
    EXPECT_EQ(dlg->Items().size(), 7U);
    EXPECT_TRUE(DoneDays(*dlg).empty());
    EXPECT_FALSE(eng::UiPresser::ReachPoint("btnClaim")) << "a preview has no claim to press";
    Settle();
    EXPECT_EQ(net.Sent("game.openDailyGift"), 0U);
}

/// A chest of three days, the second without items.
class UIBanditRewardEmptyDayTest : public UIBanditRewardTest {
protected:
    std::string PropRows() const override {
        return R"({"prop": {"17001": {"id": 17001, "type": 1, "daily_reward": [
            [{"type": 1, "id": 4101, "number": 1}], [], [{"type": 1, "id": 4103, "number": 1}]]}}})";
    }
};

TEST_F(UIBanditRewardEmptyDayTest, ADayWithoutItemsShowsAnEmptyCell) {
    UIBanditRewardDialog* dlg = OpenChest(BanditRewardData(false, 0));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Items().size(), 3U);
    EXPECT_TRUE(dlg->Items()[0]->_rewardIcon->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->Items()[1]->_rewardIcon->GameObject().ActiveSelf());
    EXPECT_EQ(dlg->Items()[1]->_txtDay->text(), "T:day 2");
    EXPECT_EQ(dlg->Items()[2]->Reward().id, 4103);
}

}  // namespace
}  // namespace wendle::test
