// The PvE defence screen against the local server: what showing fills, asks for and clears, the ranking redrawn on
// any rank reply, the fight refused while a building is repaired and sent without units otherwise, the cleared ladder,
// the quick clear, the help and the end of the activity.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/buildings/BuildingMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/ui/modes/ArenaDialogsFixture.h"
#include "battle/ui/modes/UIDefenseDialog.h"
#include "battle/ui/modes/UIRevengeWarItem.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/ui/Button.h"
#include "player/RedDotMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle::test {
namespace {

// Opens the defence dialog against a local server and follows each button from the click to the
// request, tip or dialog it leads to. Open shows the dialog and waits until the rank request sent
// by the show is settled, so a test goes on with a filled screen. Variables, red dots and activity
// rows that the first drawing should see must therefore be set before Open. Time-driven behaviour
// is reached by moving the server time or running a little more than one step.
class UIDefenseDialogTest : public ArenaDialogsTest {
protected:
    // The 1800 is also the `repairTime` in the row loaded by SetUp, so the two values belong
    // together.
    static constexpr int64_t kRepairEnd = kNow + 1800;  // building 21's repair

    // The building row is added ahead of the base set-up, so it is already there for whatever that
    // set-up reads.
    void SetUp() override {
        AddRows<JCBuilding>("building.json", R"({"building": {
            "2": {"id": 2, "model": 2, "repairTime": [1800], "costs": [{"time": 10}]}}})");
        ArenaDialogsTest::SetUp();
    }
    void PlugManagers() override { net.Plug<BuildingMgr>(); }

    // The incremented counter is the total of rank requests expected so far, not the number for
    // this call. A test that asks for a ranking itself has to raise the same counter, or the next
    // Settle waits for the wrong total. The expectation does not stop the test, so the result can
    // be null and callers assert it.
    UIDefenseDialog* Open() {
        mgr->OpenUI("UIDefenseDialog");
        EXPECT_TRUE(Until([] { return UIDefenseDialog::Instance() && UIDefenseDialog::Instance()->IsShow(); }));
        Settle("game.getRank", ++rankRequests);
        return UIDefenseDialog::Instance();
    }

    size_t rankRequests = 0;
};

TEST_F(UIDefenseDialogTest, ShowingFillsTheLevelAndAsksForTheDefenceRanking) {
    // One dot is set before the opening so that the count of 0 checked below proves that showing
    // the dialog cleared it.
    RedDotMgr::Instance()->UpdateRedDotInfo(10009, "base", 1);
    UIDefenseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtTitle), "T:act_title10");
    EXPECT_NE(net.Body("game.getRank").find(R"("type":10)"), std::string::npos) << net.Body("game.getRank");
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10009, "base"), 0);
    // The key defense_title_17 is followed directly by the progress 1/3; a cleared ladder reads
    // 3/3 in the same place.
    EXPECT_EQ(TextOf(d->_txtLabel1), "T:defense_title_171/3");
    EXPECT_EQ(TextOf(d->_txtRevenge), "T:defense_title_12");
    EXPECT_TRUE(d->_btnRevenge->interactable());
    // `rfind` with position 0 tests the beginning of the text; the time after the key changes and
    // is left open.
    EXPECT_EQ(TextOf(d->_txtTimer).rfind("T:defense_title_10 ", 0), 0u) << TextOf(d->_txtTimer);
    ASSERT_EQ(d->Rewards().size(), 1u);
    EXPECT_EQ(TextOf(d->Rewards()[0]->_txtCount.get()), "15");
    ASSERT_EQ(d->Units().size(), 2u);
    EXPECT_EQ(TextOf(d->Units()[0]->_txtCount.get()), "30");

    // The ranking counts defence levels.
    ASSERT_EQ(d->Listed().size(), 2u);
    EXPECT_EQ(BattlePlayerMgr::Instance()->RevengeTypeRank(), 20005);
    const ScrollViewFiller* svf = d->_svfScrollView.get();
    ASSERT_NE(svf, nullptr);
    ASSERT_FALSE(svf->AllItems().empty());
    const auto* row = dynamic_cast<const UIRevengeWarItem*>(svf->AllItems()[0].get());
    ASSERT_NE(row, nullptr);
    // A row shows the player's score over the same three levels as the label above, for example
    // 2/3 for a score of 2.
    EXPECT_EQ(TextOf(row->_txtNumber.get()), std::to_string(row->Player()->score) + "/3");

    // A rank reply of any other type redraws it from the cached defence ranking.
    BattlePlayerMgr::Instance()->SetRevengeTypeRank(20007);
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA, nullptr, false);
    Settle("game.getRank", ++rankRequests);
    // The value was moved to 20007 by hand before the request. Finding 20005 again shows that the
    // reply really caused a redraw and that the list is not just the old one left alone.
    EXPECT_EQ(BattlePlayerMgr::Instance()->RevengeTypeRank(), 20005);
    EXPECT_EQ(d->Listed().size(), 2u) << "the defence ranking, not the twelve of the arena's reply";
}

TEST_F(UIDefenseDialogTest, TheFightWaitsForRepairsAndThenStartsWithoutUnits) {
    UIDefenseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(BuildingMgr::Instance()->IsBuildingRepairing());
    ASSERT_TRUE(ui.Click("btnRevenge"));
    EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:defense_title_7"; })) << UIPopupTips::tips();
    // Gives a wrongly sent request half a second to arrive before the count is taken.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);

    // One second past the end of the repair, so the same button now gets through.
    Utility::SetServerTime(kRepairEnd + 1);
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    ASSERT_NE(cache.PlayerData, nullptr);
    // Units and heroes are both emptied, since the point is that the fight is sent with neither
    // and without a further question.
    cache.PlayerData->units.clear();
    cache.PlayerData->hero.clear();
    ASSERT_TRUE(ui.Click("btnRevenge"));
    Settle("game.enterBattle", 1);
    EXPECT_EQ(net.Body("game.enterBattle").rfind(R"({"arg":0,"group":20005)", 0), 0u) << net.Body("game.enterBattle");
}

TEST_F(UIDefenseDialogTest, AClearedLadderDisablesTheFightAndTheCountdownReturnsAtTheNextStep) {
    // Level 4 on a ladder of three means that every step is done. The label still stops at 3/3
    // instead of running on to 4/3.
    SetVar("pve_lev_20005_0", 4, 0);
    UIDefenseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->_btnRevenge->interactable());
    EXPECT_EQ(TextOf(d->_txtRevenge), "T:finish_all_label");
    EXPECT_EQ(TextOf(d->_txtLabel1), "T:defense_title_173/3");
    // A refresh writes the plain text into the timer field, and the next one-second step puts the
    // countdown back; the two checks below stand on either side of that step.
    d->RefreshContent();
    EXPECT_EQ(TextOf(d->_txtTimer), "T:defense_title_8");
    Run(1.05);
    EXPECT_EQ(TextOf(d->_txtTimer).rfind("T:defense_title_10 ", 0), 0u) << TextOf(d->_txtTimer);
}

TEST_F(UIDefenseDialogTest, TwoQuickClearsLeaveOneUnitIconPerNpcItem) {
    UIDefenseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnQuickClean"));
    ASSERT_TRUE(ui.Click("btnQuickClean"));  // within 2 s: ignored
    Settle("game.sweepPve", 1);
    // The label moves from 1/3 to 3/3 once the reply has been handled, so this waits for the
    // effect and not just for the request.
    EXPECT_TRUE(Until([&] { return TextOf(d->_txtLabel1) == "T:defense_title_173/3"; })) << TextOf(d->_txtLabel1);
    EXPECT_EQ(net.Body("game.sweepPve"), R"({"group":20005})");
    // The button ignores clicks for 2 s, so 2.1 s is enough for the next one to count.
    Run(2.1);
    ASSERT_TRUE(ui.Click("btnQuickClean"));
    Settle("game.sweepPve", 2);
    Run(0.5);
    // Drawn on show and again after the clears: icons added without removing the earlier ones
    // would make this number grow.
    EXPECT_EQ(d->Units().size(), 2u) << "the row read when shown, drawn once";
    EXPECT_EQ(d->Rewards().size(), 1u);
}

TEST_F(UIDefenseDialogTest, WithoutTheMonthCardTheQuickClearOffersIt) {
    // Removed before the opening; the click must then end in the offer, with no sweep request
    // sent.
    RemoveVar("month_card_1");
    UIDefenseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnQuickClean"));
    EXPECT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(net.Sent("game.sweepPve"), 0u);
}

TEST_F(UIDefenseDialogTest, HelpOpensTheNotice) {
    UINoticeDialog::RegisterClass();  // the program registers it at start-up
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(ui.Click("btnHelp"));
    EXPECT_TRUE(Until([&] { return mgr->Get("UINoticeDialog") != nullptr; }));
}

TEST_F(UIDefenseDialogTest, TheEndOfTheActivityClosesItWithinASecond) {
    UIDefenseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // The end itself already counts as over. The dialog looks at the time in one-second steps, so
    // 1.05 s covers the next look.
    Utility::SetServerTime(kActivityEnd);
    Run(1.05);
    EXPECT_FALSE(UIDefenseDialog::Instance() && UIDefenseDialog::Instance()->IsShow());
}

TEST_F(UIDefenseDialogTest, WithoutItsActivityRowItClosesAtOnceAndAsksForNothing) {
    ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({}));
    // Open is not used, because it expects the dialog to show and a rank request to follow, and
    // neither may happen here.
    mgr->OpenUI("UIDefenseDialog");
    Run(0.5);
    EXPECT_FALSE(UIDefenseDialog::Instance() && UIDefenseDialog::Instance()->IsShow());
    EXPECT_EQ(net.Sent("game.getRank"), 0u);
}

}  // namespace
}  // namespace wendle::test
