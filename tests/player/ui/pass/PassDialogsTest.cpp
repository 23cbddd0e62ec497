// The three pass dialogs against the local server: what each host shows and sends (one case table), the
// equipment pass's list move, full level and two-track group, the purchases with their confirmation, top-up and
// replies, the claims with their replies and rebuild, the operation pass's countdown and battle button, and the
// hero-arena pass's point line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "player/ui/pass/PassCommonInfoItem.h"
#include "player/ui/pass/PassCommonInfoItemCell.h"
#include "player/ui/pass/PassUiFixture.h"
#include "player/ui/pass/UIEquipPass.h"
#include "player/ui/pass/UIHeroBattlePass.h"
#include "player/ui/pass/UIOperationYRPass.h"
#include "support/EventTap.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::test {
namespace {

using Status = OperationYRPassDataItemInfo::AwardStatus;

class PassDialogsTest : public PassUiTest {
protected:
    /// Gives the player pass `id` as `var` and lets the managers announce it, as a push does.
    static void Push(int32_t id, std::shared_ptr<CJsonVar> var) {
        // The variable is stored before the event is fired: the event carries no data, so whoever
        // handles it has to find the new values already in place.
        HoldPass(id, std::move(var));
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
    }
    /// The status of `level` in the dialog's lines.
    static std::array<Status, 3> StatusOf(const PassDialogBase& d, int32_t level) {
        // Searches by level rather than by index, and reads the dialog's current lines at each
        // call, so it can be polled while a push replaces them.
        for (const auto& row : d.Rows()) {
            if (row->jCCampaignBattlePassData->level == level) {
                return row->statusList;
            }
        }
        // A missing level is recorded as a failure without ending the test, because a function
        // that returns a value cannot use a fatal assertion. The caller then gets zero-valued
        // statuses.
        ADD_FAILURE() << "no line of level " << level;
        return {};
    }
};

TEST_F(PassDialogsTest, EachHostShowsItsTextsAndPurchaseLookAndClaimsAllUnderItsPassNumber) {
    OperationActivity(3600);
    // One row of expectations per dialog. The opener is a function returning the base type, since
    // OpenPass needs the concrete dialog type at compile time.
    struct Case {
        std::string name;
        std::function<PassDialogBase*()> open;
        std::string title;
        std::string battle;
        std::string tip;
        std::string claimAll;
        size_t rows;
    };
    // The expected values follow from the fixture's tables. The tips are the givepoint of each
    // group's Lev 1 sale row: 50, 30 and 70. The row counts are the groups' level counts: 15, 5
    // and 10. Claim-all sends 0 for both track and level, and the operation pass goes out under
    // its type 2, not under its group 20009.
    const std::vector<Case> cases = {
        {"UIEquipPass", [this] { return OpenPass<UIEquipPass>(20010); }, "T:forge_pass_name1", "T:forge_pass_desc4",
         "+50", R"({"passType":20010,"passLevel":0,"rewardLevel":0})", 15},
        {"UIHeroBattlePass", [this] { return OpenPass<UIHeroBattlePass>(); }, "T:newheroarea_tips8", "T:oldbie_pass_2",
         "+30", R"({"passType":30001,"passLevel":0,"rewardLevel":0})", 5},
        {"UIOperationYRPass", [this] { return OpenPass<UIOperationYRPass>(); }, "T:sspvp_desc_2", "T:sspvp_desc_3",
         "+70", R"({"passType":2,"passLevel":0,"rewardLevel":0})", 10},
    };
    // The server's record of claims grows over the whole loop. This holds the number already
    // checked, which is also the 0-based index of the next claim's body.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(DialogRegistry::Find(c.name.c_str()), nullptr) << "opened by name elsewhere";
        PassDialogBase* d = c.open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
        EXPECT_EQ(Text(d, "txtTitle"), c.title);
        EXPECT_EQ(Text(d, "txtBattle"), c.battle);
        EXPECT_EQ(Text(d, "txtLavish"), "T:sspvp_desc_5");
        EXPECT_EQ(Text(d, "txtGetAward"), "T:great_value_gift_8");
        EXPECT_EQ(Text(d, "txtTip"), c.tip) << "the points the first track's purchase grants";
        EXPECT_EQ(d->Rows().size(), c.rows);
        EXPECT_TRUE(On(d, "btnBuy1"));
        EXPECT_TRUE(On(d, "goSuo1")) << "the first paid track is not bought";
        EXPECT_FALSE(Gray(d, "btnGetAward")) << "each pass has a claimable level";
        ASSERT_TRUE(ui.Click(c.name + "/btnGetAward"));
        ASSERT_TRUE(net.Pump([&] { return net.Sent(kClaim) > sent; }));
        EXPECT_EQ(net.Body(kClaim, sent), c.claimAll);
        ++sent;
        // The claim must no longer be pending before the dialog goes away and the next case sends
        // the same command.
        ASSERT_TRUE(Idle(kClaim));
        d->Dispose();
        h.Frame();
    }
    // The operation pass labels the bought mask under each purchase button.
    PassDialogBase* d = OpenPass<UIOperationYRPass>();
    ASSERT_NE(d, nullptr);
    // The two masks carry different texts, so a label written under the wrong button would show
    // here.
    EXPECT_EQ(TextOf(widget_show::ChildComponent<eng::Text>(d->GameObject(), "btnBuy1/goMask/txtDes")),
              "T:sspvp_desc_11");
    EXPECT_EQ(TextOf(widget_show::ChildComponent<eng::Text>(d->GameObject(), "btnBuy2/goMask/txtDes")),
              "T:sspvp_desc_12");
}

TEST_F(PassDialogsTest, TheEquipmentPassMovesToItsFirstClaimableLevelAndReadsFullAtTheTop) {
    UIEquipPass* d = OpenPass<UIEquipPass>(20010);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->EquipPassType(), 20010);
    // The scenario leaves level 7's free reward unclaimed, and that is the level the list skips
    // to, although the pass itself is at level 12.
    EXPECT_EQ(d->curSkipLv, 7);
    EXPECT_EQ(d->MovedToIndex(), 6) << "level 7 sits at index 6";
    EXPECT_EQ(Text(d, "txtLV"), "12");
    EXPECT_EQ(Text(d, "txtScore"), "50/100") << "1250 points: 50 of level 13's 100";
    EXPECT_FLOAT_EQ(Fill(d, "imgScore"), 0.5F);
    EXPECT_EQ(Text(d, "txtScore1"), "T:forge_pass_desc2");
    EXPECT_TRUE(On(d, "imgHero1"));
    EXPECT_FALSE(On(d, "imgHero2"));
    EXPECT_FALSE(On(d, "goNewImage"));
    EXPECT_EQ(Sprite(Link(d).Get<eng::Image>("imgBG")), "ui_zb_bg_001");
    auto* last = Link(d).Get<PassCommonInfoItem>("goPassCommonInfoItemLast");
    ASSERT_NE(last->ItemData(), nullptr);
    EXPECT_EQ(last->ItemData()->jCCampaignBattlePassData->level, 15) << "the fixed row shows the top level";

    // Everything claimed: the list goes to the current level.
    Push(20010, PassVar(1, {{0, 12}, {2, 1250}, {100, Bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}}));
    // With levels 1 to 12 marked as claimed there is no claimable level left to move to, so the
    // list falls back to level 12, at index 11.
    EXPECT_EQ(d->MovedToIndex(), 11);
    EXPECT_TRUE(Gray(d, "btnGetAward"));
    // The click below still reaches the greyed button, so the check compares the number of claims
    // sent before and after instead of expecting the press to fail.
    const size_t before = net.Sent(kClaim);
    ASSERT_TRUE(ui.Click("UIEquipPass/btnGetAward"));
    h.Frame();
    EXPECT_EQ(net.Sent(kClaim), before) << "a greyed claim-all sends nothing";

    // At the top: the bar is full and the score line says so.
    Push(20010, PassVar(1, {{0, 15}, {2, 1500}}));
    // 1500 points are exactly the 15 x 100 that the top level takes. There is no next level to
    // count towards, so a fixed text replaces the "points/needed" form.
    EXPECT_EQ(Text(d, "txtScore"), "T:base_uperr_fully");
    EXPECT_FLOAT_EQ(Fill(d, "imgScore"), 1.0F);
}

TEST_F(PassDialogsTest, TheSecondEquipmentPassHasTwoTracksAndNoSecondPurchase) {
    UIEquipPass* d = OpenPass<UIEquipPass>(20011);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(d, "txtTitle"), "T:forge_pass_name2");
    EXPECT_EQ(Text(d, "txtScore1"), "T:forge_pass_desc3");
    // Group 20011 has one paid track and a single sale row, Lev 1, so there is nothing for a
    // second button to sell.
    EXPECT_FALSE(On(d, "btnBuy2"));
    EXPECT_TRUE(On(d, "imgHero2"));
    EXPECT_TRUE(On(d, "goNewImage"));
    EXPECT_EQ(Sprite(Link(d).Get<eng::Image>("imgBG")), "ui_zb_bg_002");
    // The two-track layout has a fixed last row of its own under another name. It shows level 8,
    // the top of this group.
    auto* last = Link(d).Get<PassCommonInfoItem>("goPassCommonInfoItemLast1");
    ASSERT_NE(last->ItemData(), nullptr);
    EXPECT_EQ(last->ItemData()->jCCampaignBattlePassData->level, 8);
}

TEST_F(PassDialogsTest, AGroupWithoutAVariableShowsAZeroModelNotThePreviousGroups) {
    // Opening 20010 first gives the manager a filled model. Without this step the zeros below
    // could not tell a reset model from one that was never filled.
    ASSERT_NE(OpenPass<UIEquipPass>(20010), nullptr);
    mgr->Get<UIEquipPass>()->Dispose();
    h.Frame();
    // The variable is removed after the first dialog is gone and before the second opens, so the
    // second group has nothing to read from the start.
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->time_vars.Remove("pass_20011");
    UIEquipPass* d = OpenPass<UIEquipPass>(20011);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(d, "txtLV"), "0");
    EXPECT_EQ(Text(d, "txtScore"), "0/0");
    EXPECT_FLOAT_EQ(Fill(d, "imgScore"), 0.0F) << "no points to gather reads as an empty bar";
    EXPECT_TRUE(Gray(d, "btnGetAward"));
    // With no claimable level and a current level of 0, the list stays at its first row instead of
    // going to index -1.
    EXPECT_EQ(d->MovedToIndex(), 0);
}

TEST_F(PassDialogsTest, BuyingConfirmsWithThePassTitleAndSendsOnlyOnTheFirstButton) {
    UIEquipPass* d = OpenPass<UIEquipPass>(20010);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("UIEquipPass/btnBuy1"));
    ASSERT_EQ(Confirmations().size(), 1u);
    // The text comes from the fixture's "{0} of {1} for {2}": the price of sale row 2001 is in
    // front and the pass title at the end. The middle part is left unchecked.
    EXPECT_NE(Confirmations()[0].find("100 of "), std::string::npos);
    EXPECT_NE(Confirmations()[0].find(" for T:forge_pass_name1"), std::string::npos) << Confirmations()[0];
    // The same recorded callback is answered twice, first with 2 and then with the first button. A
    // frame runs in between, so a purchase sent for the wrong answer would already be counted.
    dialogs->Of("open1")[0].callback(2);
    h.Frame();
    EXPECT_EQ(net.Sent(kBuy), 0u) << "any other answer sends nothing";
    dialogs->Of("open1")[0].callback(DialogsPort::Button1);
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 1; }));
    // The request names the sale row, not the pass: 2001 is the Lev 1 row of group 20010.
    EXPECT_EQ(net.Body(kBuy), R"({"id":2001})");
    ASSERT_TRUE(Idle(kBuy));
    ASSERT_TRUE(net.Pump([] { return !PopupMessages().empty(); }));
    EXPECT_EQ(PopupMessages().front().first, "T:continue_purchase_buy_success");
    // The pushed variable has the first track bought: its button and lock go.
    ASSERT_TRUE(net.Pump([&] { return !On(d, "btnBuy1"); }));
    EXPECT_FALSE(On(d, "goSuo1"));
    // Track 0 is the free one, so index 1 is the track just bought. Level 7 lies below the pass's
    // level 12 and therefore turns from locked to claimable.
    EXPECT_EQ(StatusOf(*d, 7)[1], Status::Signed) << "the bought track's reached levels are claimable";
}

TEST_F(PassDialogsTest, TooFewCreditsOfferTheTopUpFirstAndItsSuccessLeadsToTheConfirmation) {
    // The second purchase costs 300, which the fixture's default of 500 would cover. With 200 the
    // top-up has to come first.
    bag->owned[EType::TYPE_CREDIT] = 200;
    ASSERT_NE(OpenPass<UIEquipPass>(20010), nullptr);
    ASSERT_TRUE(ui.Click("UIEquipPass/btnBuy2"));
    EXPECT_TRUE(Confirmations().empty());
    const auto offers = dialogs->Of("recommend");
    ASSERT_EQ(offers.size(), 1u);
    // The offer is made for the full price of 300, not for the 100 that are short.
    EXPECT_EQ(offers[0].item->number, 300);
    // Stands in for a successful top-up. The test does not raise the owned credits, so the
    // confirmation follows from this callback alone.
    offers[0].done();
    ASSERT_EQ(Confirmations().size(), 1u);
    EXPECT_NE(Confirmations()[0].find("300 of "), std::string::npos);
}

TEST_F(PassDialogsTest, ASingleClaimSendsTheCellsTrackAndTheRowsLevelAndThePushRebuildsTheRows) {
    UIEquipPass* d = OpenPass<UIEquipPass>(20010);
    ASSERT_NE(d, nullptr);
    // The claim of a row's cell (layout index 0) at level 7, as the row reports it.
    CEventManager::FireEvent(EventSender(), CEvent::GetJuDianZhanPassAward(0, 7));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kClaim) == 1; }));
    // The event's two numbers go out unchanged, the track as passLevel and the level as
    // rewardLevel. A claim-all would have 0 in both.
    EXPECT_EQ(net.Body(kClaim), R"({"passType":20010,"passLevel":0,"rewardLevel":7})");
    ASSERT_TRUE(net.Pump([] { return !PopupMessages().empty(); }));
    EXPECT_EQ(PopupMessages().front().first, "T:jihuoma_succeed");
    // The popup and the new status are awaited separately, and the status is looked up again on
    // each poll because the push rebuilds the lines. A line kept from before the claim could go on
    // showing the old status.
    ASSERT_TRUE(net.Pump([&] { return StatusOf(*d, 7)[0] == Status::Rewarded; }));
    // Level 7's free reward was the last one open, so claiming it also greys the claim-all button.
    EXPECT_TRUE(Gray(d, "btnGetAward"));
}

TEST_F(PassDialogsTest, TheOperationPassCountsDownThenClosesAndItsBattleButtonGoesBackToTheHall) {
    OperationActivity(3600);
    UIOperationYRPass* d = OpenPass<UIOperationYRPass>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(On(d, "btnBuy2")) << "both purchases show whatever the track count";
    EXPECT_EQ(Text(d, "txtScore1"), "T:sspvp_desc_9");
    EXPECT_EQ(Text(d, "txtShowlv"), "T:base_level");
    EXPECT_FLOAT_EQ(Fill(d, "imgProgress"), 0.2F) << "level 2 of 10";
    // Compares the prefix alone, since the remaining time after it changes while the test runs.
    // The text is polled for because the countdown may not have written it when the dialog opens.
    ASSERT_TRUE(Until([&] { return Text(d, "txtTime").starts_with("T:defense_title_10 "); })) << Text(d, "txtTime");
    EventTap<CEvent::BackHomeEvent> tap;
    ASSERT_TRUE(ui.Click("UIOperationYRPass/btnBattle"));
    const auto home = tap.Of<CEvent::BackHomeEvent>();
    ASSERT_EQ(home.size(), 1u);
    EXPECT_FALSE(home[0].TargetHome);
    // The running dialog is closed before the activity is replaced by one that has ended, so the
    // second half starts with a freshly opened dialog. The pointer d must not be used from here
    // on.
    mgr->Get<UIOperationYRPass>()->Dispose();
    h.Frame();

    // Over: the time line says so, and the next tick disposes the dialog.
    OperationActivity(-5);
    ASSERT_NE(OpenPass<UIOperationYRPass>(), nullptr);
    // Looks the dialog up again on each call, because it can be disposed between two polls. The
    // placeholder text keeps a vanished dialog from matching the expected line and shows up in the
    // failure message.
    const auto time = [this] {
        UIOperationYRPass* live = mgr->Get<UIOperationYRPass>();
        return live ? Text(live, "txtTime") : std::string("<gone>");
    };
    // The closing text has to be seen before the disposal is awaited, since afterwards there is no
    // label left to read.
    ASSERT_TRUE(Until([&] { return time() == "T:pk2_t3"; })) << time();
    ASSERT_TRUE(Until([this] { return mgr->Get<UIOperationYRPass>() == nullptr; })) << "disposed at the next tick";
}

TEST_F(PassDialogsTest, TheOperationClaimAllTakesTheFirstItemOfEachClaimableTrack) {
    OperationActivity(3600);
    UIOperationYRPass* d = OpenPass<UIOperationYRPass>();
    ASSERT_NE(d, nullptr);
    // Called directly, without pressing the button, so the check covers the collected list and not
    // the request.
    d->CheckCanGetAwardData();
    const auto& claimed = OperationYRPassMgr::Instance()->JCItemDatasAward;
    ASSERT_EQ(claimed.size(), 1u) << "level 1 is claimed, level 2's free track is not";
    // Level 2 x 10 + 1: in the fixture's table the free track has number 1, while the enum of
    // statuses and the claim events count tracks from 0. The track's other item, 9999, is not
    // collected.
    EXPECT_EQ(claimed[0].id, 21);
}

TEST_F(PassDialogsTest, TheHeroArenaPassReadsTheSeasonsPassAndItsPoints) {
    UIHeroBattlePass* d = OpenPass<UIHeroBattlePass>();
    ASSERT_NE(d, nullptr);
    // The dialog is opened without a tab, so the group has to come from the season row's
    // battlePassId.
    EXPECT_EQ(d->GROUP, 30001);
    // The season's two point values, 3 and 7, in the fixture's "win {0}, lose {1}" template.
    EXPECT_EQ(Text(d, "txtScore1"), "win 3, lose 7");
    EXPECT_EQ(Text(d, "txtScore"), "50/100");
    ASSERT_TRUE(ui.Click("UIHeroBattlePass/btnBattle"));
    // The battle button also closes this dialog. The lookup is polled because the disposal need
    // not have happened when the click returns, and d is not used after it.
    EXPECT_TRUE(Until([this] { return mgr->Get<UIHeroBattlePass>() == nullptr; }));
}

}  // namespace
}  // namespace wendle::test
