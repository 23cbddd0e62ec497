// The gathering battle against the local server: its totals, the settlement countdown from its first tick, the
// reward state with its red dot, the reward claim with its two cached scores, and the energy check of the gather
// button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignFixture.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/gather/GatherBattleMgr.h"
#include "battle/campaign/ui/gather/UIGatherBattle.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"
#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr const char* kStageData = "game.getCampaignStageData";
constexpr const char* kReward = "game.receiveCampaignReward";
// The gathering play (function 1) is in group 11 of every stage: 10 energy, rewards of group 3.
constexpr const char* kMustered = R"({"campaign_mustered": {
    "1": {"id": 1, "group": 11, "time": [60, 120], "reward_id": 3, "cost_strength": 10,
          "extraData": {"desc": "must_1_desc"}}}})";
// The muster row's reward_id of 3 picks this group, so the dialog's reward list is expected to
// hold exactly one row.
constexpr const char* kRankRewards = R"({"rank_reward": {
    "3": [{"groupId": 3, "rank": [100], "rewards": [{"type": 61, "id": 0, "number": 5}]}]}})";

// The constructor fills the tables, texts and ports first, then SetUp opens the dialog, so the
// dialog finds them in place as it shows. Tests then write straight into the stage record and
// redraw through Settle instead of waiting for a server reply.
class UIGatherBattleTest : public CampaignUiTest {
protected:
    UIGatherBattleTest() {
        AddTable<JCCampaignMustered>(kMustered);
        AddTable<JCRankReward>(kRankRewards);
        // Each text echoes its key and its argument, so an assertion checks both at once: a score
        // of 40 under campaign_text_65 reads "campaign_text_65(40)". A key without an entry here
        // reads as "T:" and the key, as must_1_desc does.
        for (const char* key :
             {"campaign_text_64", "campaign_text_65", "campaign_text_66", "campaign_text_67", "campaign_text_68"}) {
            texts.texts[key] = std::string(key) + "({0})";
        }
        texts.texts["campaign_text_186"] = "campaign_text_186({0},{1})";
        // The recorder is a member with its own initializer, so it already exists when the
        // constructor body hands it over.
        RedDotPort::Install(dots);
        GatherBattleMgr::InstallPort();
    }
    void SetUp() override {
        CampaignUiTest::SetUp();
        dlg = Open<UIGatherBattle>();
        ASSERT_NE(dlg, nullptr);
        // The dialog asks for the stage again when it shows: its answer would overwrite what a test sets.
        ASSERT_TRUE(Idle(kStageData));
        h.Frame();
    }
    /// The current stage's record.
    static CJsonCampaignStageData& Stage() { return *Campaign()->CurStageData(); }
    /// Sets the settlement `fromNow` seconds from the server's now, with `donated` own units, and refreshes.
    void Settle(int64_t fromNow, int32_t donated) {
        // A negative `fromNow` puts the settlement in the past. The sum is made in 64 bits because
        // `fromNow` is 64 bits wide.
        Stage().gatheringUnitsSettlementTime = Utility::GetServerTime() + fromNow;
        Stage().gatheringUnitNum = donated;
        // The fields are written behind the dialog's back, so it has to be told to redraw.
        dlg->RefreshUI();
    }
    // The tips are named from 3 while the array starts at 0, so Tip(5) is _txtTips[2]. An `n`
    // below 3 would turn into a huge index through the unsigned cast.
    eng::Text* Tip(int n) { return dlg->_txtTips[static_cast<size_t>(n - 3)].get(); }

    std::shared_ptr<RecordedCampaignRedDots> dots = std::make_shared<RecordedCampaignRedDots>();
    UIGatherBattle* dlg = nullptr;
};

TEST_F(UIGatherBattleTest, TheDialogShowsTheMusterAndTheStage) {
    Stage().gatheringScore = 40;
    Stage().gatheringPersonalScore = 7;
    // This comes after the scores because it is the call that redraws the dialog with them.
    Settle(600, 0);
    EXPECT_EQ(TextOf(Tip(5)), "campaign_text_64(" + std::to_string(Campaign()->GatherUnitNumber()) + ")");
    EXPECT_EQ(TextOf(Tip(6)), "campaign_text_65(40)");
    EXPECT_EQ(TextOf(Tip(7)), "campaign_text_66(0)");
    EXPECT_EQ(TextOf(Tip(8)), "campaign_text_67(7)");
    EXPECT_EQ(TextOf(Tip(3)), "T:must_1_desc");
    EXPECT_EQ(TextOf(dlg->_txtCnt.get()), "10");
    EXPECT_EQ(dlg->_txtCnt->color(), eng::Color(1, 1, 1, 1)) << "energy 10 pays 10";
    EXPECT_EQ(TextOf(dlg->_info->_txtStageName.get()), "T:stage_7_1");
    EXPECT_EQ(dlg->_rewardDisplay->_list->UsingItems().size(), 1u) << "group 3's one row";
}

TEST_F(UIGatherBattleTest, TheCountdownStartsAtItsFirstTickAndOneSecondLeftNeverShowsIt) {
    Settle(120, 0);
    EXPECT_EQ(TextOf(Tip(9)), "") << "not written before the first tick";
    h.Frame();
    // The first tick has already taken one second off, so 120 seconds are first shown as 119.
    EXPECT_EQ(TextOf(Tip(9)), "campaign_text_68(" + Utility::ToDHM(119) + ")");
    EXPECT_TRUE(Shown(dlg->_btnGather.get()));
    EXPECT_FALSE(Shown(dlg->_btnReward.get()));

    // The text of the first countdown is cleared, so that anything written during the frames below
    // stands out.
    widget_show::SetText(Tip(9), "");
    Settle(1, 3);
    // The text is checked after every frame, since a countdown that appeared only for a moment
    // would be missed by one check at the end.
    for (int i = 0; i < 70; ++i) {
        h.Frame();
        EXPECT_EQ(TextOf(Tip(9)), "") << "frame " << i;
    }
    EXPECT_FALSE(Shown(dlg->_btnGather.get()));
    EXPECT_TRUE(Shown(dlg->_btnReward.get())) << "the donor's reward state";
}

TEST_F(UIGatherBattleTest, AfterTheSettlementDonorsSeeTheRewardAndItsRedDot) {
    // With the settlement past and nothing donated, neither button shows: gathering is over and
    // there is nothing to claim.
    Settle(-5, 0);
    EXPECT_FALSE(Shown(dlg->_btnReward.get()));
    EXPECT_FALSE(Shown(dlg->_btnGather.get()));
    EXPECT_FALSE(GatherBattleMgr::Instance()->GatherReward()) << "no units donated";

    Settle(-5, 12);
    EXPECT_TRUE(Shown(dlg->_btnReward.get()));
    EXPECT_TRUE(GatherBattleMgr::Instance()->GatherReward());
    // Earlier writes are dropped, so the comparison below sees just the single 1 written by this
    // update.
    dots->written.clear();
    GatherBattleMgr::Instance()->UpdateRedDotCnt();
    EXPECT_EQ(dots->Of(kFunc, "1"), (std::vector<int32_t>{1}));

    // Zero is a smaller number than now, yet it must not count as a settlement that has passed.
    Stage().gatheringUnitsSettlementTime = 0;  // not set
    EXPECT_FALSE(GatherBattleMgr::Instance()->GatherReward());
    Stage().gatheringUnitsSettlementTime = Utility::GetServerTime() - 5;
    // Adding 2^32 leaves the low 32 bits as they were, so a value cut to 32 bits would still read
    // as five seconds ago, while the full value lies about 136 years ahead. The one is 64 bits
    // wide because shifting a 32-bit int by 32 is undefined.
    Stage().gatheringUnitsSettlementTime += int64_t{1} << 32;  // far ahead, not a past time cut to 32 bits
    EXPECT_FALSE(GatherBattleMgr::Instance()->GatherReward());
}

TEST_F(UIGatherBattleTest, TheRewardClaimSendsTheServerStageAndTipsTheCachedScores) {
    auto& record = *Campaign()->ServerData();
    for (int32_t s : {1, 2}) {
        // Each stage number gets an object of its own, copied before curStage moves on.
        auto stage = std::make_shared<CJsonCampaignStageData>(Stage());
        record.campaignStage.InsertOrAssign(s, stage);
    }
    // Stages count from 0, and the claim's body below is expected to carry this same 2.
    record.curStage = 2;  // the third stage
    Stage().gatheringScore = 321;
    Stage().gatheringPersonalScore = 45;
    Settle(-5, 12);
    ASSERT_TRUE(ui.Click("btnReward"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kReward) == 1u; }));
    EXPECT_EQ(net.Body(kReward), R"({"id":7,"stage":2,"type":1})");
    EXPECT_TRUE(TipShows("campaign_text_186(321,45)"));
}

TEST_F(UIGatherBattleTest, EnergyEqualToTheCostOpensTheDispatchAndOneLessRefuses) {
    Settle(600, 0);
    h.Frame();  // the first tick shows the gather button
    ASSERT_TRUE(ui.Click("btnGather"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIDispatch"}));
    EXPECT_TRUE(dialogs->calls.back().needwait);

    CampaignMgr::Instance()->SetEnergy(9, 0);
    // As in SetUp, a stage reply still under way could replace the values that Settle writes next.
    ASSERT_TRUE(Idle(kStageData));
    h.Frame();
    Settle(600, 0);
    h.Frame();
    EXPECT_EQ(dlg->_txtCnt->color(), eng::Color(1, 0, 0, 1));
    ASSERT_TRUE(ui.Click("btnGather"));
    ASSERT_EQ(dialogs->calls.back().kind, "message");
    EXPECT_EQ(dialogs->calls.back().texts, (std::vector<std::string>{"T:campaign_text_183"}));
    EXPECT_EQ(dialogs->calls.back().style, 1003);
    // The refusal is recorded among the calls but is no opened dialog, so the count stays at the
    // one dispatch from before.
    EXPECT_EQ(Opened().size(), 1u);

    // The energy suffices again, which leaves the four donated units as the only reason for the
    // button to do nothing.
    CampaignMgr::Instance()->SetEnergy(10, 0);
    ASSERT_TRUE(Idle(kStageData));
    h.Frame();
    Settle(600, 4);  // donated in this stage: the grey button does nothing
    h.Frame();
    // The click itself must succeed, so the unchanged count shows that the press had no effect and
    // not that it missed.
    const size_t calls = dialogs->calls.size();
    ASSERT_TRUE(ui.Click("btnGather"));
    EXPECT_EQ(dialogs->calls.size(), calls);
}

TEST_F(UIGatherBattleTest, AMusterGroupWithoutRowsCostsNothingAndShowsNoRewards) {
    // The first stage's gathering play in group 99, which no muster row has.
    JCCampaignBaseData* base = JCManager::Instance()->GetConfig<JCCampaignBase>()->campaign_base.Find(kCampaign);
    ASSERT_NE(base, nullptr);
    // The table row is changed in place after the dialog has opened, so the refresh in Settle is
    // what meets the unknown group.
    base->games_group[0][0] = 99;
    std::vector<std::string> errors;
    // The subscription is declared after `errors`, so it is destroyed first and the listener never
    // outlives the vector it refers to.
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    Settle(600, 0);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(TextOf(dlg->_txtCnt.get()), "0");
    EXPECT_TRUE(dlg->EnoughEnergy());
    EXPECT_EQ(TextOf(Tip(3)), "");
    EXPECT_TRUE(dlg->_rewardDisplay->_list->UsingItems().empty()) << "no reward rows";
}

}  // namespace
}  // namespace wendle::test
