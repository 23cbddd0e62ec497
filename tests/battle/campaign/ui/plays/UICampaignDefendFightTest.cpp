// The defence fight against the local server, opened through the campaign's function jump: every row at the first
// battle's cost, the defence mode whatever the row's own, the energy purchase through the fight button, the missing
// play destroying the dialog while the close button only hides it, an empty group, and the refill of a row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/plays/CampaignPlaysFixture.h"
#include "battle/campaign/ui/plays/UICampaignDefendFight.h"
#include "battle/campaign/ui/plays/UICampaignDefendFightItem.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/DebugSwitch.h"
#include "support/ListRows.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::test {
namespace {

// The defence group 15: the first battle costs 5 energy, the second (of another mode) 50 on its own; a battle of
// group 16 is not listed.
constexpr const char* kBattles = R"({"campaign_battle": {
    "1": {"id": 1501, "group": 15, "mode": 3, "points": [40], "personal_points": [6], "cost_strength": 5,
          "rewards_win": [{"type": 61, "id": 0, "number": 7}, {"type": 61, "id": 0, "number": 8}],
          "extraData": {"name": "def_1501", "icon": "bandit_1", "bcakground": "bg_1"}},
    "2": {"id": 1502, "group": 15, "mode": 7, "points": [90], "personal_points": [12], "cost_strength": 50,
          "rewards_win": [{"type": 61, "id": 0, "number": 9}],
          "extraData": {"name": "def_1502", "icon": "bandit_2", "bcakground": "bg_2"}},
    "3": {"id": 1601, "group": 16, "mode": 51, "cost_strength": 1}}})";
constexpr const char* kEnter = "game.enterBattle";

class UICampaignDefendFightTest : public CampaignPlaysTest {
protected:
    UICampaignDefendFightTest() { AddTable<JCCampaignBattle>(kBattles); }
    void SetUp() override {
        CampaignPlaysTest::SetUp();
        dlg = Jump<UICampaignDefendFight>(UICampaignDefendFightItem::kDefendPlay);
        ASSERT_NE(dlg, nullptr);
    }
    /// The row showing battle `index` of the list, the list first dragged until it shows; null (a failure) when none
    /// does.
    UICampaignDefendFightItem* Row(size_t index) {
        if (index >= dlg->Rows().size()) {
            ADD_FAILURE() << "no battle " << index;
            return nullptr;
        }
        return ScrollToRow<UICampaignDefendFightItem>(
            ui, dlg->_svfScrollview.get(),
            [&](UICampaignDefendFightItem& row) { return row.ListItemData() == dlg->Rows()[index]; });
    }
    /// Presses the fight button of the row of battle `index` through the presser.
    bool Fight(size_t index) {
        UICampaignDefendFightItem* row = Row(index);
        return row && PressShown(ui, row->_fightBtnItem->_btnDispatch->GameObject());
    }

    UICampaignDefendFight* dlg = nullptr;
};

TEST_F(UICampaignDefendFightTest, EveryRowShowsAndChecksTheFirstBattlesCost) {
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:cf_51");
    EXPECT_EQ(TextOf(dlg->_txtTips.get()), "T:campaign_text_42");
    ASSERT_EQ(dlg->Rows().size(), 2u) << "group 15 only";
    struct Case {
        std::string title, level, score;
        size_t rewards;
    };
    const std::vector<Case> cases = {{"T:def_1501", "campaign_text_49(40)", "campaign_text_50(6)", 2},
                                     {"T:def_1502", "campaign_text_49(90)", "campaign_text_50(12)", 1}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        UICampaignDefendFightItem* row = Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_txtTitle.get()), cases[i].title);
        EXPECT_EQ(TextOf(row->_txtLevel.get()), cases[i].level);
        EXPECT_EQ(TextOf(row->_txtScore.get()), cases[i].score);
        EXPECT_EQ(Sprite(row->_imgIcon.get()), "bandit_" + std::to_string(i + 1));
        EXPECT_EQ(row->costEnergy, 5);
        EXPECT_EQ(row->_fightBtnItem->NeedEnergy(), 5);
        EXPECT_EQ(TextOf(row->_fightBtnItem->_textCost.get()), "5");
        EXPECT_FALSE(row->_fightBtnItem->_grayFight->IsGray()) << "energy 10 covers 5";
        EXPECT_FALSE(Shown(row->_giftAwdItem.get())) << "the template stays hidden";
        ASSERT_EQ(row->AwardCells().size(), cases[i].rewards);
        for (const auto& cell : row->AwardCells()) {
            EXPECT_TRUE(Shown(cell.get()));
        }
    }

    CampaignMgr::Instance()->SetEnergy(4, 0);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Row(i)->_fightBtnItem->_grayFight->IsGray()) << i;
        EXPECT_FALSE(Row(i)->IsEnergyEnough());
    }
}

TEST_F(UICampaignDefendFightTest, TheFightIsADefenceBattleWhateverTheRowsMode) {
    ASSERT_TRUE(Fight(1));  // the battle of mode 7, whose own cost of 50 the energy would not cover
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kEnter) == 1u; }));
    EXPECT_EQ(Sent(kEnter, "group"), (std::vector<std::string>{"51"}));
    EXPECT_EQ(Sent(kEnter, "arg"), (std::vector<std::string>{"1502"}));
    EXPECT_TRUE(Idle(kEnter));

    ASSERT_TRUE(Fight(0));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kEnter) == 2u; }));
    EXPECT_EQ(Sent(kEnter, "group"), (std::vector<std::string>{"51", "51"}));
    EXPECT_EQ(Sent(kEnter, "arg"), (std::vector<std::string>{"1502", "1501"}));
}

TEST_F(UICampaignDefendFightTest, ShortEnergyOpensThePurchaseThroughTheFightButton) {
    CampaignMgr::Instance()->SetEnergy(4, 0);
    ASSERT_TRUE(Fight(0));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UICampaignBuyEnergy"}));
    EXPECT_EQ(net.Sent(kEnter), 0u);

    // Reached past the button, the row itself refuses with a message.
    Row(0)->OnFightClick();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_183|1000"}));
    EXPECT_EQ(net.Sent(kEnter), 0u);
}

TEST_F(UICampaignDefendFightTest, CloseOnlyHidesAndTheMissingPlayDestroysTheDialog) {
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_FALSE(dlg->IsShow());
    ASSERT_EQ(mgr->Get<UICampaignDefendFight>(), dlg) << "hidden, still cached";

    // Still listening while hidden.
    widget_show::SetText(dlg->_txtTips.get(), "old");
    CEventManager::FireEvent(EventSender(), CEvent::CampaignTaskUpdateView());
    EXPECT_EQ(TextOf(dlg->_txtTips.get()), "T:campaign_text_42");

    SetPlays({1, 2, 3}, {11, kRepairGroup, 17});
    CEventManager::FireEvent(EventSender(), CEvent::CampaignTaskUpdateView());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:error_no_message|1003"}));
    h.Frame();
    EXPECT_EQ(mgr->Get<UICampaignDefendFight>(), nullptr) << "destroyed";
}

TEST_F(UICampaignDefendFightTest, AnEmptyGroupLogsAndLeavesTheTips) {
    ASSERT_TRUE(SetDebugSwitch(true));  // the design's log line is written in debug mode
    std::vector<std::string> errors;
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    SetPlays({1, 2, 51, 3}, {11, kRepairGroup, 99, 17});
    widget_show::SetText(dlg->_txtTips.get(), "old");
    dlg->SetView();
    EXPECT_EQ(errors, (std::vector<std::string>{"据点战防御战配置没配好"}));
    EXPECT_EQ(TextOf(dlg->_txtTips.get()), "old");
    EXPECT_TRUE(dlg->Rows().empty());
    EXPECT_EQ(dlg->_svfScrollview->ItemsParams().Count(), 0);
    EXPECT_TRUE(dlg->IsShow());
}

TEST_F(UICampaignDefendFightTest, RefillingARowWithItsBattleKeepsItAndAnotherBattleReusesItsCells) {
    UICampaignDefendFightItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    const std::vector<eng::Ref<UIAwardItem>> cells = row->AwardCells();
    ASSERT_EQ(cells.size(), 2u);
    widget_show::SetText(row->_txtTitle.get(), "kept");
    row->SetFillParam(AnyRef(dlg->Rows()[0]), 0);
    row->SetFillParam(AnyRef(), 0);
    EXPECT_EQ(TextOf(row->_txtTitle.get()), "kept") << "the same battle row is not drawn again";

    row->SetFillParam(AnyRef(dlg->Rows()[1]), 0);
    EXPECT_EQ(TextOf(row->_txtTitle.get()), "T:def_1502");
    ASSERT_EQ(row->AwardCells().size(), 2u) << "no new cell for fewer rewards";
    EXPECT_EQ(row->AwardCells()[0].get(), cells[0].get());
    EXPECT_TRUE(Shown(row->AwardCells()[0].get()));
    EXPECT_FALSE(Shown(row->AwardCells()[1].get())) << "the surplus cell is hidden";
    EXPECT_EQ(row->AwardCells()[0]->Data()->number, 9);
}

}  // namespace
}  // namespace wendle::test
