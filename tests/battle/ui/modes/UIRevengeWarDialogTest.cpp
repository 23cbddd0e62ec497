// The revenge war screen against the local server: the mode read from a text context, the title and ranking request
// of each mode, the rows' score over the stage count of the ranking's mode, the tabs and their one request at a time,
// the opponent's line-up, the cleared ladder, the fight, the quick clear with and without the month card, the rank
// failures and the end of the activity.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/pve/BattlePlayerMgr.h"
#include "battle/ui/modes/ArenaDialogsFixture.h"
#include "battle/ui/modes/UIRevengeWarDialog.h"
#include "battle/ui/modes/UIRevengeWarItem.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle::test {
namespace {

std::map<int32_t, UIRevengeWarItem*> RowsOf(const ScrollViewFiller* svf) {
    std::map<int32_t, UIRevengeWarItem*> out;
    if (svf) {
        for (const ScrollFillView& v : svf->AllItems()) {
            if (auto* row = dynamic_cast<UIRevengeWarItem*>(v.get())) {
                out[row->Index()] = row;
            }
        }
    }
    return out;
}

class UIRevengeWarDialogTest : public ArenaDialogsTest {
protected:
    void SetUp() override {
        ArenaDialogsTest::SetUp();
        texts.texts["world_boss"] = "V {0}";
        texts.texts["world_boss2"] = "X {0}";
        texts.texts["world_boss3"] = "Z {0}";
    }

    /// Opens the screen (with `mode` as its text context when given) and waits for the opponent's view and the first
    /// ranking.
    UIRevengeWarDialog* Open(const char* mode = nullptr) {
        mgr->OpenUI("UIRevengeWarDialog", std::make_shared<UIContex>(mode ? std::any(std::string(mode)) : std::any()));
        EXPECT_TRUE(
            net.Pump([] { return UIRevengeWarDialog::Instance() && UIRevengeWarDialog::Instance()->IsShow(); }));
        Settle("game.getPlayerData", ++viewRequests);
        Settle("game.getRank", ++rankRequests);
        return UIRevengeWarDialog::Instance();
    }

    size_t viewRequests = 0;
    size_t rankRequests = 0;
};

TEST_F(UIRevengeWarDialogTest, ATextContextPicksTheModeItsTitleAndItsRanking) {
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(BattlePlayerMgr::Instance()->RevengeType(), 20007);
    EXPECT_EQ(net.Body("game.getPlayerData"), R"({"player_id":9072,"type":7})");
    EXPECT_NE(net.Body("game.getRank").find(R"("type":8)"), std::string::npos) << net.Body("game.getRank");
    EXPECT_EQ(TextOf(d->_txtTitle), "V 2");
    EXPECT_EQ(TextOf(d->_txtLabel1), "T:defense_title_172/3");
    EXPECT_EQ(TextOf(d->_txtRevenge), "T:btn_revenge");
    EXPECT_TRUE(d->_btnRevenge->interactable());
    EXPECT_EQ(TextOf(d->_txtTip), "T:group_limitT:group_name_2,T:group_name_5");
    EXPECT_TRUE(Shown(&d->_txtTip->GameObject()));
    ASSERT_EQ(d->Rewards().size(), 2u);
    EXPECT_EQ(TextOf(d->Rewards()[1]->_txtCount.get()), "71");

    // The ranking of mode 20007 selects its tab; each row is the score over 20007's three stages.
    EXPECT_FALSE(d->_btnV->interactable());
    EXPECT_TRUE(d->_btnX->interactable());
    EXPECT_TRUE(d->_btnZ->interactable());
    EXPECT_FALSE(d->Requesting());
    const auto rows = RowsOf(d->_svfScrollView.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows.at(0)->_txtName.get()), "Top");
    EXPECT_EQ(TextOf(rows.at(0)->_txtNumber.get()), "0/3");
    EXPECT_EQ(TextOf(rows.at(1)->_txtNumber.get()), "1/3");
}

TEST_F(UIRevengeWarDialogTest, AnotherTabListsItsModesRankingWhileTheFightStaysOnTheModePlayed) {
    BattlePlayerMgr::Instance()->SetRevengeType(20006);
    UIRevengeWarDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtTitle), "X 1");
    EXPECT_NE(net.Body("game.getRank").find(R"("type":7)"), std::string::npos);
    ASSERT_TRUE(ui.Click("btnZ"));
    Settle("game.getRank", ++rankRequests);
    EXPECT_NE(net.Body("game.getRank", 1).find(R"("type":9)"), std::string::npos);
    EXPECT_FALSE(d->_btnZ->interactable());
    EXPECT_EQ(BattlePlayerMgr::Instance()->RevengeTypeRank(), 20008);
    const auto rows = RowsOf(d->_svfScrollView.get());
    EXPECT_EQ(d->Listed().size(), 12u) << "the second reply lists twelve";
    ASSERT_EQ(rows.count(0), 1u);
    EXPECT_EQ(TextOf(rows.at(0)->_txtNumber.get()), "12/4") << "over 20008's four stages";

    ASSERT_TRUE(ui.Click("btnRevenge"));
    Settle("game.enterBattle", 1);
    EXPECT_NE(net.Body("game.enterBattle").find(R"("group":20006)"), std::string::npos) << net.Body("game.enterBattle");
    EXPECT_EQ(BattlePlayerMgr::Instance()->RevengeType(), 20006);
}

TEST_F(UIRevengeWarDialogTest, TwoFastTabPressesSendOneRequest) {
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    // Called, not pressed: two presses take four frames, within which the local server's answer can land.
    d->OnClickBtnX();
    d->OnClickBtnZ();
    EXPECT_TRUE(d->Requesting());
    EXPECT_TRUE(Shown(d->_imgLoading.get()));
    Settle("game.getRank", ++rankRequests);
    EXPECT_NE(net.Body("game.getRank", 1).find(R"("type":7)"), std::string::npos);
    EXPECT_FALSE(d->Requesting());
    EXPECT_FALSE(Shown(d->_imgLoading.get()));
}

TEST_F(UIRevengeWarDialogTest, ARankRequestWithoutAnAnswerFreesTheTabsWhenItTimesOut) {
    UIRevengeWarDialog* d = Open("20007");  // the first reply
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnX"));
    Settle("game.getRank", ++rankRequests);  // the second
    ASSERT_TRUE(ui.Click("btnZ"));
    Settle("game.getRank", ++rankRequests);  // the third
    ASSERT_TRUE(ui.Click("btnV"));           // the fourth is never answered
    ASSERT_TRUE(d->Requesting());
    // The client gives the request up after its time-out (5 s).
    EXPECT_TRUE(h.RunUntil([&] { return !d->Requesting(); }, 400, 0.05)) << "the tabs stay dead";
    ASSERT_TRUE(ui.Click("btnX"));
    EXPECT_TRUE(net.Pump([&] { return net.Sent("game.getRank") == rankRequests + 2; })) << "a tab asks again";
}

TEST_F(UIRevengeWarDialogTest, TheOpponentsUnitsAndHeroesGiveOneIconPerTypeInAscendingOrder) {
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    // Units 305, 303, 305 and hero 7002: 303 once, 305 twice, 7002 once.
    ASSERT_EQ(d->Units().size(), 3u);
    const char* counts[] = {"1", "2", "1"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(d->Units()[i].get()));
        EXPECT_EQ(TextOf(d->Units()[i]->_txtCount.get()), counts[i]) << i;
    }
    EXPECT_FALSE(Shown(d->_unitIcon.get())) << "the template stays hidden";
}

TEST_F(UIRevengeWarDialogTest, ACleanedLadderDisablesTheFight) {
    SetVar("pve_lev_20007_0", 4, 0);
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->_btnRevenge->interactable());
    EXPECT_EQ(TextOf(d->_txtRevenge), "T:finish_all_label");
    EXPECT_EQ(TextOf(d->_txtLabel1), "T:defense_title_173/3");
}

TEST_F(UIRevengeWarDialogTest, QuickClearOffersTheMonthCardWithoutItAndSweepsOnceInTwoSeconds) {
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    RemoveVar("month_card_1");
    ASSERT_TRUE(ui.Click("btnQuickClean"));
    EXPECT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(net.Sent("game.sweepPve"), 0u);
    UIPopupDialog::ClosePop();
    Run(2.1);

    SetVar("month_card_1", 0, kNow + 86400);
    ASSERT_TRUE(ui.Click("btnQuickClean"));
    ASSERT_TRUE(ui.Click("btnQuickClean"));
    Settle("game.sweepPve", 1);
    Run(0.5);
    EXPECT_EQ(net.Sent("game.sweepPve"), 1u);
    EXPECT_EQ(net.Body("game.sweepPve"), R"({"group":20007})");
    EXPECT_TRUE(Until([&] { return TextOf(d->_txtLabel1) == "T:defense_title_173/3"; })) << TextOf(d->_txtLabel1);
}

TEST_F(UIRevengeWarDialogTest, ARankFailureShowsItsTipAndFreesTheTabs) {
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    struct Case {
        int32_t code;
        const char* tip;
    };
    for (const Case c : {Case{0, "T:link_to_deviece_req_fail"}, Case{7, "T:error_tips_7"}}) {
        SCOPED_TRACE(c.code);
        // Called, not pressed: the local server's answer can land within a press's two frames, before the failure.
        d->OnClickBtnX();
        ASSERT_TRUE(d->Requesting());
        CEventManager::FireEvent(EventSender(), CEvent::RankFail(c.code));
        EXPECT_FALSE(d->Requesting());
        EXPECT_TRUE(Until([&] { return UIPopupTips::tips() == c.tip; })) << UIPopupTips::tips();
        Settle("game.getRank", ++rankRequests);
    }
}

TEST_F(UIRevengeWarDialogTest, TheEndOfTheActivityClosesTheScreenWithinASecond) {
    UIRevengeWarDialog* d = Open("20007");
    ASSERT_NE(d, nullptr);
    Utility::SetServerTime(kActivityEnd);
    Run(1.05);
    EXPECT_FALSE(UIRevengeWarDialog::Instance() && UIRevengeWarDialog::Instance()->IsShow());
}

}  // namespace
}  // namespace wendle::test
