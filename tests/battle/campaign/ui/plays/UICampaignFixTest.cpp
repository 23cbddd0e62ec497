// The repair play against the local server, opened through the campaign's function jump: the untouched missions
// with their costs, the start and its record pushes, the other rows greyed while a repair runs, the speed-up's
// single-precision price and its confirmation, the collect, the completion message, a collected record, the three
// reward cells, and the dialog's ends.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/plays/CampaignPlaysFixture.h"
#include "battle/campaign/ui/plays/UICampaignFix.h"
#include "battle/campaign/ui/plays/UICampaignFixItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/CampaignRecords.gen.h"
#include "support/ListRows.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// The repair group 12: mission 201 with four rewards at half a credit a second, 202 at one credit a second, 203
// that the player cannot pay and that speeds up for nothing; 301 belongs to another group.
constexpr const char* kMissions = R"({"campaign_fix": {
    "1": {"id": 201, "group": 12, "points": 30, "personal_points": 5, "time": 600, "cost_strength": 5,
          "cost_speedup": 0.5, "cost": [{"type": 61, "id": 0, "number": 10}],
          "rewards": [{"type": 61, "id": 0, "number": 1}, {"type": 61, "id": 0, "number": 2},
                      {"type": 61, "id": 0, "number": 3}, {"type": 61, "id": 0, "number": 4}],
          "extraData": {"name": "fix_201", "icon": "fix_icon", "background": "fix_bg"}},
    "2": {"id": 202, "group": 12, "points": 20, "personal_points": 4, "time": 300, "cost_strength": 5,
          "cost_speedup": 1, "cost": [{"type": 61, "id": 0, "number": 10}],
          "rewards": [{"type": 61, "id": 0, "number": 6}], "extraData": {"name": "fix_202"}},
    "3": {"id": 203, "group": 12, "points": 10, "personal_points": 2, "time": 60, "cost_strength": 5,
          "cost_speedup": 0, "cost": [{"type": 61, "id": 0, "number": 500}], "rewards": []},
    "4": {"id": 301, "group": 13, "time": 60}}})";
constexpr const char* kRepair = "game.repairCampaignBuilding";
constexpr const char* kAcc = "game.speedUpCampaignBuilding";
constexpr const char* kReward = "game.receiveCampaignReward";

class UICampaignFixTest : public CampaignPlaysTest {
protected:
    UICampaignFixTest() { AddTable<JCCampaignFix>(kMissions); }
    void SetUp() override {
        CampaignPlaysTest::SetUp();
        dlg = Jump<UICampaignFix>(UICampaignFix::kFixPlay, {std::any(kCampaign)});
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->Rows().size(), 3u);
    }
    UICampaignFixItem* Row(size_t i) { return i < dlg->Rows().size() ? dlg->Rows()[i].get() : nullptr; }
    /// Presses `button` of row `i`, the rows' list dragged until it shows.
    bool Press(size_t i, eng::Component* button) {
        UICampaignFixItem* row = Row(i);
        if (!row || !button) {
            return false;
        }
        const std::string path = button->GameObject().Path();
        return ui.ScrollTo(path) && ui.Click(path);
    }
    /// Presses the fight button of row `i` through the presser, the list first dragged until it shows.
    bool Fight(size_t i) {
        UICampaignFixItem* row = Row(i);
        if (!row || !row->_fightBtnItem || !row->_fightBtnItem->_btnDispatch) {
            return false;
        }
        return PressShown(ui, row->_fightBtnItem->_btnDispatch->GameObject());
    }
    /// The stage's repair record: mission `id` in `state`, started so that `left` seconds remain.
    void Record(int32_t id, int32_t state, int64_t left) {
        auto record = std::make_shared<CJsonCampaignTaskItemData>();
        record->id = id;
        record->state = state;
        const int32_t time = id == 201 ? 600 : id == 202 ? 300 : 60;
        record->startTime = Utility::GetServerTime() + left - time;
        Campaign()->CurStageData()->repairTask = record;
        dlg->ShowContent();
    }
    static eng::SceneObject* ProgressArea(UICampaignFixItem* row) {
        return row->_imgProcess->GameObject().parent()->parent();
    }
    static eng::SceneObject* DurationRow(UICampaignFixItem* row) { return row->_txtTime->GameObject().parent(); }
    static bool Gray(UICampaignFixItem* row) { return row->_fightBtnItem->_grayFight->IsGray(); }

    UICampaignFix* dlg = nullptr;
};

TEST_F(UICampaignFixTest, UntouchedMissionsShowTheirCostsDurationAndAtMostThreeRewards) {
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:cf_2");
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), "T:campaign_text_30");
    struct Case {
        int32_t id;
        std::string points, score;
        int32_t time;
        size_t rewards;
    };
    const std::vector<Case> cases = {{201, "campaign_text_34(30)", "campaign_text_35(5)", 600, 3},
                                     {202, "campaign_text_34(20)", "campaign_text_35(4)", 300, 1},
                                     {203, "campaign_text_34(10)", "campaign_text_35(2)", 60, 0}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        UICampaignFixItem* row = Row(i);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(row->MissionCfg()->id, cases[i].id);
        EXPECT_EQ(row->MissionData(), nullptr);
        EXPECT_EQ(TextOf(row->_txtSvrProcess.get()), cases[i].points);
        EXPECT_EQ(TextOf(row->_txtScore.get()), cases[i].score);
        EXPECT_EQ(TextOf(row->_txtTime.get()), Utility::ToDHM(cases[i].time));
        EXPECT_TRUE(Shown(row->_costContent.get()));
        EXPECT_TRUE(Shown(DurationRow(row)));
        EXPECT_FALSE(Shown(ProgressArea(row)));
        ASSERT_EQ(row->CostItems().size(), 1u);
        EXPECT_TRUE(Shown(row->CostItems()[0].get()));
        for (size_t cell = 0; cell < 3; ++cell) {
            EXPECT_EQ(Shown(row->_rewardContent->FindChild("prop" + std::to_string(cell))), cell < cases[i].rewards)
                << "cell " << cell;
        }
        for (eng::Button* button : {row->_btnStart.get(), row->_btnAcc.get(), row->_btnComplete.get()}) {
            EXPECT_FALSE(Shown(button));
        }
        EXPECT_FALSE(Gray(row));
        EXPECT_EQ(row->_fightBtnItem->NeedEnergy(), 5);
    }
    EXPECT_EQ(TextOf(Row(0)->_txtTitle.get()), "T:fix_201");
    EXPECT_EQ(Sprite(Row(0)->_imgIcon.get()), "fix_icon");
}

TEST_F(UICampaignFixTest, TheStartSendsTheRepairAndItsRecordTakesTheStage) {
    ASSERT_TRUE(Fight(0));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRepair) == 1u; }));
    EXPECT_EQ(net.Body(kRepair), R"({"id":201})");
    // The state-1 push: the row counts down, the others are grey and refuse.
    ASSERT_TRUE(net.Pump([&] { return Row(0)->MissionData() && Row(0)->MissionData()->state == 1; }));
    UICampaignFixItem* row = Row(0);
    EXPECT_FALSE(Shown(row->_costContent.get()));
    EXPECT_FALSE(Shown(DurationRow(row)));
    EXPECT_TRUE(Shown(ProgressArea(row)));
    EXPECT_TRUE(Shown(row->_imgProcess->GameObject().parent()));
    EXPECT_EQ(TextOf(row->_txtInfo.get()), "T:campaign_text_40");
    EXPECT_TRUE(Shown(row->_btnAcc.get()));
    EXPECT_FALSE(Shown(row->_btnComplete.get()));
    EXPECT_TRUE(Shown(row->_txtProcessTime.get()));
    EXPECT_TRUE(row->Ticking());
    EXPECT_FALSE(Gray(row));
    EXPECT_TRUE(Gray(Row(1)));
    EXPECT_TRUE(Gray(Row(2)));
    ASSERT_TRUE(Fight(1));
    EXPECT_TRUE(TipShows("T:campaign_text_182"));
    EXPECT_EQ(net.Sent(kRepair), 1u);

    // The state-2 push: the reward waits, and collecting it names the server's stage and the repair type.
    ASSERT_TRUE(net.Pump([&] { return Row(0)->MissionData() && Row(0)->MissionData()->state == 2; }));
    EXPECT_FALSE(Shown(row->_imgProcess->GameObject().parent())) << "the bar hides";
    EXPECT_TRUE(Shown(ProgressArea(row)));
    EXPECT_EQ(TextOf(row->_txtInfo.get()), "T:campaign_text_141");
    EXPECT_FALSE(Shown(row->_btnAcc.get()));
    ASSERT_TRUE(Shown(row->_btnComplete.get()));
    ASSERT_TRUE(Press(0, row->_btnComplete.get()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kReward) == 1u; }));
    EXPECT_EQ(net.Body(kReward), R"({"id":201,"stage":2,"type":2})");
    ASSERT_TRUE(net.Pump([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"campaign_text_181(30,5)|1000"}));
}

TEST_F(UICampaignFixTest, TheSpeedUpPriceIsRoundedUpInSinglePrecision) {
    struct Case {
        float left;
        double rate;
        int32_t price;
    };
    for (const Case& c : std::vector<Case>{{7, 0.5, 4}, {101, 0.5, 51}, {0.4F, 1, 1}, {0, 1, 0}, {60, 0, 0}}) {
        EXPECT_EQ(UICampaignFixItem::AccPrice(c.left, c.rate), c.price) << c.left << " x " << c.rate;
    }
    // Where the two precisions part: 50 x 1.1 is 55 in float and just above it in double, 50 x 0.3 the reverse.
    EXPECT_EQ(UICampaignFixItem::AccPrice(50, 1.1), 55);
    EXPECT_EQ(UICampaignFixItem::AccPrice(50, 0.3), 16);

    // 8 s on the server: the first tick leaves 7, which at half a credit a second costs 4.
    Record(201, 1, 8);
    UICampaignFixItem* row = Row(0);
    EXPECT_EQ(row->RemainTime(), 7.0F);
    ASSERT_TRUE(Press(0, row->_btnAcc.get()));
    const auto asks = dialogs->Of("open2");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].texts, (std::vector<std::string>{"T:tip", "campaign_text_41(4)", "T:btn_ok", "T:btn_cancel"}));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kAcc) == 1u; }));
    EXPECT_EQ(net.Body(kAcc), R"({"id":201})");
    ASSERT_TRUE(net.Pump([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"campaign_text_181(30,5)|1000"}));

    // A mission that speeds up for nothing asks nothing.
    Record(203, 1, 30);
    ASSERT_TRUE(Shown(Row(2)->_btnAcc.get()));
    ASSERT_TRUE(Press(2, Row(2)->_btnAcc.get()));
    EXPECT_EQ(dialogs->Of("open2").size(), 1u);
    EXPECT_EQ(net.Sent(kAcc), 1u);
}

TEST_F(UICampaignFixTest, ACollectedRecordShowsLikeAnUntouchedMissionAndAnOverdueOneHasNoCountdown) {
    Record(201, 3, 100);
    EXPECT_EQ(Row(0)->MissionData(), nullptr);
    EXPECT_TRUE(Shown(Row(0)->_costContent.get()));
    EXPECT_TRUE(Shown(DurationRow(Row(0))));
    EXPECT_FALSE(Shown(ProgressArea(Row(0))));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Gray(Row(i))) << i;
    }

    Record(202, 1, -40);
    UICampaignFixItem* row = Row(1);
    EXPECT_TRUE(Shown(ProgressArea(row)));
    EXPECT_FALSE(Shown(row->_txtProcessTime.get()));
    EXPECT_FALSE(row->Ticking());
    EXPECT_TRUE(Gray(Row(0)));
    EXPECT_FALSE(Gray(row)) << "its own repair";
}

TEST_F(UICampaignFixTest, AStartThatCannotBePaidStopsBeforeAnyRequest) {
    ASSERT_TRUE(Fight(2));  // 500 credits
    EXPECT_TRUE(TipShows("T:not_enough_resource_tip"));
    CampaignMgr::Instance()->SetEnergy(4, 0);
    Row(0)->OnStart();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_183|1000"}));
    EXPECT_EQ(net.Sent(kRepair), 0u);
}

TEST_F(UICampaignFixTest, TheCloseButtonTheMaskAndAStageChangeDestroyTheDialog) {
    for (const char* how : {"btnClose", "imgMask", "stage"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "stage") {
            CampaignMgr::Instance()->SetCurStage(kStage - 1);
        } else {
            ASSERT_TRUE(ui.Click(how));
        }
        h.Frame();
        EXPECT_EQ(mgr->Get<UICampaignFix>(), nullptr);
        CampaignMgr::Instance()->SetCurStage(kStage);
        dlg = Jump<UICampaignFix>(UICampaignFix::kFixPlay, {std::any(kCampaign)});
        ASSERT_NE(dlg, nullptr);
    }
}

}  // namespace
}  // namespace wendle::test
