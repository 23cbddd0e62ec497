// The defence wheel against the local server: its points and fights left, the reward display's score, the fight
// with its refusals, the energy purchase instead of the fight, and the closing on a stage change or without a battle.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"
#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"
#include "battle/campaign/ui/war/CampaignWarFixture.h"
#include "battle/campaign/ui/war/UIWarDefenseWheel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/CampaignRecords.gen.h"

namespace wendle::test {
namespace {

// Opens the wheel dialog through its campaign function and compares its texts with the battle row
// that the current stage's group selects. Fights already made today are written straight into the
// stage record, followed by a refresh, so no server push is needed. Two buttons can start the
// fight, the plain one and the energy item's, and the refusals are tried on both. Requests are
// counted to show that a refused click sends nothing. Stage changes are made through the campaign
// manager, and the dialog has to be opened again to show the new battle.
constexpr const char* kEnter = "game.enterBattle";
// Battle 5201 of group 21 (stage 1) and 5202 of group 22 (stage 2): 3 fights a day for 5 energy each.
constexpr const char* kBattles = R"({"campaign_battle": {
    "5201": {"id": 5201, "group": 21, "mode": 52, "points": [30], "personal_points": [12], "cost_strength": 5,
             "reward_id": 3, "attack_count": 3, "extraData": {"uiname": "wheel_name", "uidesc": "wheel_desc"}},
    "5202": {"id": 5202, "group": 22, "mode": 52, "points": [60], "personal_points": [24], "cost_strength": 5,
             "reward_id": 3, "attack_count": 4}}})";
// The battles' `reward_id` 3 picks this list, and both of its entries become rows of the reward
// display.
constexpr const char* kRankRewards = R"({"rank_reward": {
    "3": [{"groupId": 3, "rank": [100], "rewards": [{"type": 61, "id": 0, "number": 5}]},
          {"groupId": 3, "rank": [200], "rewards": [{"type": 61, "id": 0, "number": 9}]}]}})";

class UIWarDefenseWheelTest : public CampaignWarTest {
protected:
    UIWarDefenseWheelTest() {
        AddTable<JCCampaignBattle>(kBattles);
        AddTable<JCRankReward>(kRankRewards);
        // One argument each: the count is passed as a finished string such as "2/3".
        for (const char* key : {"campaign_text_102", "campaign_text_103", "campaign_text_293"}) {
            texts.texts[key] = std::string(key) + "({0})";
        }
    }
    UIWarDefenseWheel* OpenWheel() { return Jump<UIWarDefenseWheel>(UIWarDefenseWheel::kPlay, {std::any(kCampaign)}); }
    /// Sets today's fights of the wheel (none: no entry) and refreshes as a campaign update would.
    static void FoughtToday(UIWarDefenseWheel& dlg, int32_t fights) {
        // Clearing first makes the negative case a true "no entry", which differs from an entry of
        // 0 although both must show all fights left.
        Stage().dailyBattleLimit.clear();
        if (fights >= 0) {
            Stage().dailyBattleLimit.InsertOrAssign(UIWarDefenseWheel::kPlay, fights);
        }
        // Writing to the record tells the dialog nothing, so the refresh is called by hand.
        dlg.UpdateUI();
    }
    /// The energy fight button.
    static eng::Button* EnergyButton(UIWarDefenseWheel& dlg) {
        // Null when the dialog has no energy item; tests check this before they use the button's
        // name.
        return dlg._fightBtnItem ? dlg._fightBtnItem->_btnDispatch.get() : nullptr;
    }
};

TEST_F(UIWarDefenseWheelTest, TheDialogShowsTheBattleItsPointsAndTheRewardsAgainstThePersonalScore) {
    // Set before the opening, so the dialog picks it up without a refresh.
    Stage().gatheringPersonalScore = 77;
    UIWarDefenseWheel* dlg = OpenWheel();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:campaign_text_98");
    EXPECT_EQ(TextOf(dlg->_txtTip2.get()), "T:campaign_text_99");
    EXPECT_EQ(TextOf(dlg->_txtPoint1.get()), "campaign_text_102(30)");
    EXPECT_EQ(TextOf(dlg->_txtPoint2.get()), "campaign_text_103(12)");
    EXPECT_EQ(TextOf(dlg->_txtLevel2.get()), "T:wheel_name");
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), "T:wheel_desc");
    ASSERT_NE(dlg->_rewardDisplay.get(), nullptr);
    // The display runs on the personal score of the record, not on the battle's 30 or 12 points.
    EXPECT_EQ(dlg->_rewardDisplay->CurScore(), 77);
    EXPECT_EQ(dlg->_rewardDisplay->_list->UsingItems().size(), 2u) << "group 3's two rows";
    EXPECT_EQ(TextOf(dlg->_fightBtnItem->_textCost.get()), "5");
}

TEST_F(UIWarDefenseWheelTest, TheCountShowsTheFightsLeftNeverBelowZero) {
    UIWarDefenseWheel* dlg = OpenWheel();
    ASSERT_NE(dlg, nullptr);
    // The number left is 3 minus the fights, held at 0: 5 fights would give -2 and must show
    // "0/3".
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {-1, "3/3"}, {0, "3/3"}, {1, "2/3"}, {3, "0/3"}, {5, "0/3"}};
    for (const auto& [fights, shown] : cases) {
        FoughtToday(*dlg, fights);
        EXPECT_EQ(TextOf(dlg->_txtCount.get()), "campaign_text_293(" + shown + ")") << "fights " << fights;
    }
}

TEST_F(UIWarDefenseWheelTest, NoFightLeftTipsAndSendsNothing) {
    UIWarDefenseWheel* dlg = OpenWheel();
    ASSERT_NE(dlg, nullptr);
    // More fights than the 3 allowed, so the check has to hold beyond the limit and not just at
    // it.
    FoughtToday(*dlg, 5);
    ASSERT_TRUE(ui.Click("btnFight"));
    EXPECT_TRUE(TipShows("T:campaign_text_294"));
    ASSERT_NE(EnergyButton(*dlg), nullptr);
    // The second way into the fight must refuse as well. The presser finds buttons by name, which
    // is taken from the item's own button.
    ASSERT_TRUE(ui.Click(EnergyButton(*dlg)->GameObject().name()));
    h.Frame();
    EXPECT_EQ(net.Sent(kEnter), 0u);
}

TEST_F(UIWarDefenseWheelTest, AFightSendsTheWheelBattleAndShortEnergyOpensThePurchaseInstead) {
    UIWarDefenseWheel* dlg = OpenWheel();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(EnergyButton(*dlg), nullptr);
    const std::string energyButton = EnergyButton(*dlg)->GameObject().name();
    ASSERT_TRUE(ui.Click(energyButton));
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kEnter) == 1; }));
    const std::string body = net.Body(kEnter);
    // "group" carries the play number 52, not the battle's group 21; the battle itself goes in
    // "arg".
    EXPECT_NE(body.find("\"group\":52"), std::string::npos) << body;
    EXPECT_NE(body.find("\"arg\":5201"), std::string::npos) << body;
    ASSERT_TRUE(Idle(kEnter));

    // One less than the fight's cost of 5. The number of purchases is passed back unchanged, so
    // energy is the one thing that differs from the first click.
    CampaignMgr::Instance()->SetEnergy(4, Campaign()->BuyTimes());
    ASSERT_TRUE(ui.Click(energyButton));
    const auto opened = Opened();
    // Read before the plain button is pressed, so the purchase dialog comes from the energy
    // button.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "UICampaignBuyEnergy"), 1);
    ASSERT_TRUE(ui.Click("btnFight"));
    bool message = false;
    // Searches all recorded calls, since the message need not be the only one.
    for (const FakeDialogs::Call& c : dialogs->calls) {
        message = message || (c.kind == "message" && !c.texts.empty() && c.texts.front() == "T:campaign_text_183");
    }
    EXPECT_TRUE(message) << "the plain fight button tells of the short energy";
    h.Frame();
    // Still the one request from the first click: neither button sent a fight with 4 energy.
    EXPECT_EQ(net.Sent(kEnter), 1u);
}

TEST_F(UIWarDefenseWheelTest, AStageChangeClosesTheDialogWithoutGoingBack) {
    UIWarDefenseWheel* dlg = OpenWheel();
    ASSERT_NE(dlg, nullptr);
    // Index 1 is the second stage, whose group 22 holds battle 5202.
    CampaignMgr::Instance()->SetCurStage(1);
    h.Frame();
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_TRUE(dlg->CloseWithoutBack);

    // The next opening reads the new stage's battle.
    dlg = OpenWheel();
    ASSERT_NE(dlg, nullptr);
    // Battle 5202 differs from 5201 in points (60 against 30) and fights (4 against 3), so values
    // left from the first stage would show here.
    EXPECT_EQ(TextOf(dlg->_txtPoint1.get()), "campaign_text_102(60)");
    EXPECT_EQ(TextOf(dlg->_txtCount.get()), "campaign_text_293(4/4)");
}

TEST_F(UIWarDefenseWheelTest, WithoutACampaignOrABattleRowTheDialogCloses) {
    EXPECT_EQ(Jump<UIWarDefenseWheel>(UIWarDefenseWheel::kPlay, {}), nullptr) << "no campaign id";

    // Index 2 is the last stage, whose plays are 4, 1 and 53. The campaign id is valid this time,
    // so the missing battle is what closes the dialog.
    CampaignMgr::Instance()->SetCurStage(2);  // the last stage has no wheel
    eng::test::LogCapture log;
    EXPECT_EQ(OpenWheel(), nullptr);
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        lines += text.find("defence wheel") != std::string::npos ? 1 : 0;
    }
    // Exactly one line: Jump keeps stepping frames while it waits, so a message repeated per frame
    // would be counted too.
    EXPECT_EQ(lines, 1u);
}

}  // namespace
}  // namespace wendle::test
