// The alliance boss's damage rewards: the collection time after the window, the countdown past zero, the tiers
// offered against the boss's hp with the own damage's status, the tier row's status rule, and the placeholder rows
// the reward lists remove.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/boss/BossDamageAwardDialog.h"
#include "alliance/ui/boss/BossDamageAwardItem.h"
#include "alliance/ui/boss/BossDamageAwardList.h"
#include "alliance/ui/boss/BossUiFixture.h"
#include "alliance/ui/boss/CommonAwardList.h"
#include "alliance/ui/boss/UIAllianceVictoryAwardList.h"
#include "config/JCManager.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Drives the boss's damage reward dialog, its tier rows and two reward lists through the fixture's
// local server scenario. Most tests go through Open, which hands the dialog a boss record whose
// end time is counted back from server time, so the seconds passed in decide the remaining
// collection time: 10 gives 1790, 1801 gives a closed collection. The fixture's tier table and
// boss row then decide which rows appear, and the row test refills one of those rows directly. The
// last test needs no dialog, as it builds the lists from a synthesized layout.
class BossDamageAwardDialogTest : public BossUiTest {
protected:
    /// The dialog opened as the card opens it, with a boss of group 1 whose window ended `endedAgo` seconds ago.
    BossDamageAwardDialog* Open(int64_t endedAgo) {
        UIAllianceBossInfo::BossInfo info;
        info.group = 1;
        info.endTime = static_cast<int32_t>(Now() - endedAgo);
        return OpenShown<BossDamageAwardDialog>("BossDamageAwardDialog", std::any(info));
    }
    // The scheduler is asked with an Action made anew from the same dialog and method, so the
    // lookup goes by what the Action refers to and the dialog need not expose its task.
    static bool Counting(BossDamageAwardDialog* d) {
        return Scheduler::Instance()->HasTask(Action(d, &BossDamageAwardDialog::UpdateAwardTime));
    }
    static BossDamageAwardItem* Tier(eng::SceneObject* row) { return row->GetComponent<BossDamageAwardItem>(); }
};

TEST_F(BossDamageAwardDialogTest, TheCollectionTimeEndsHalfAnHourAfterTheWindow) {
    texts.texts["union_boss_tips14"] = "left {0}";
    // One second past the 1800 s collection time, so the fixed closing text shows and no countdown
    // task is registered.
    BossDamageAwardDialog* late = Open(1801);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(TextOf(late->AwardTimeText()), "T:union_boss_tips15");
    EXPECT_FALSE(Counting(late));
    // The first dialog has to be gone before the next opening, since both are looked up under the
    // same name.
    ASSERT_TRUE(ui.Click("BossDamageAwardDialog/btnClose"));
    ASSERT_TRUE(Until([&] { return ShownDialog("BossDamageAwardDialog") == nullptr; }));

    BossDamageAwardDialog* open = Open(10);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->RemainAwardTime(), 1790);
    ASSERT_TRUE(Counting(open));
    // A run writes the text from the current value and then takes one off. After the first run the
    // counter is therefore 1789 while the text still reads 1790, and the text stays one second
    // behind the counter from then on.
    ASSERT_TRUE(Until([&] { return open->RemainAwardTime() == 1789; })) << "the first run at the next frame";
    EXPECT_EQ(TextOf(open->AwardTimeText()), "left " + Utility::ToDHM(1790));
    ASSERT_TRUE(Until([&] { return open->RemainAwardTime() == 1788; }));
    EXPECT_EQ(TextOf(open->AwardTimeText()), "left " + Utility::ToDHM(1789));
    // Built while the dialog is still open, so the same task can be looked up after the disposal.
    const Action tick(open, &BossDamageAwardDialog::UpdateAwardTime);
    open->Dispose();
    h.Frame();
    EXPECT_FALSE(Scheduler::Instance()->HasTask(tick)) << "removed when hidden";
}

TEST_F(BossDamageAwardDialogTest, TheCountdownPastZeroKeepsFormattingTheRemainingSeconds) {
    texts.texts["union_boss_tips14"] = "left {0}";
    // 1800 - 1799 leaves one second. The runs format 1, 0 and -1 in turn and leave the counter at
    // 0, -1 and -2, which is why the text for 0 is expected at -1.
    BossDamageAwardDialog* d = Open(1799);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->RemainAwardTime(), 1);
    ASSERT_TRUE(Until([&] { return d->RemainAwardTime() == -1; }));
    EXPECT_EQ(TextOf(d->AwardTimeText()), "left " + Utility::ToDHM(0));
    ASSERT_TRUE(Until([&] { return d->RemainAwardTime() == -2; }));
    EXPECT_EQ(TextOf(d->AwardTimeText()), "left ") << "a negative time formats empty until a new opening";
}

TEST_F(BossDamageAwardDialogTest, TiersAboveTheBossesHpAreLeftOutAndEachShowsTheOwnDamagesStatus) {
    texts.texts["union_boss_tips4"] = "damage {0}";
    BossDamageAwardDialog* d = Open(10);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->DamageText()), "damage 0") << "no ranking answer yet";
    // The limit is the boss row's hp of 1000, not its total_hp of 800: the tier 500 to 1000
    // reaches exactly 1000 and is still offered.
    const auto& rows = d->AwardList()->UsingItems();
    ASSERT_EQ(rows.size(), 3u) << "the tier up to 5000 lies above the boss's 1000";
    std::vector<std::string> lows;
    std::vector<std::string> states;
    std::vector<size_t> cells;
    for (eng::SceneObject* row : rows) {
        EXPECT_TRUE(Shown(row));
        lows.push_back(TextOf(Tier(row)->_txtDamage.get()));
        states.push_back(TextOf(Tier(row)->_txtStatus.get()));
        cells.push_back(Tier(row)->UsingItems().size());
        for (eng::SceneObject* cell : Tier(row)->UsingItems()) {
            EXPECT_EQ(cell->GetComponent<UIBPAwardItem>()->Status(), BPAwardCellView::AwardStatus::Unsigned);
        }
    }
    // With an own damage of 0 the tier 0 to 499 is reached, while the tiers starting at 1 and 500
    // are not. The tier without rewards keeps its row and has no cells.
    EXPECT_EQ(lows, (std::vector<std::string>{"0", "1", "500"}));
    EXPECT_EQ(states, (std::vector<std::string>{"T:activity_20009_14", "T:activity_20009_13", "T:activity_20009_13"}));
    EXPECT_EQ(cells, (std::vector<size_t>{1, 2, 0}));
    // Leaving out a tier must not remove it from the shared config, or later openings would offer
    // too few.
    EXPECT_EQ(JCManager::Instance()->GetConfig<JCRankReward>()->GetRewardCfg(1).size(), 4u) << "the table is unchanged";
    d->Dispose();
    h.Frame();

    // Without a current boss config no tier can be measured against its hp: all are offered.
    AllianceMgr::Instance()->GetAllianceInfo()->boss_state = nullptr;
    d = Open(10);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->AwardList()->UsingItems().size(), 4u);
}

TEST_F(BossDamageAwardDialogTest, ATierIsRedBelowItsLowGreenWithinItAndEmptyAbove) {
    BossDamageAwardDialog* d = Open(10);
    ASSERT_NE(d, nullptr);
    // Opening filled this row from the first tier, which has one reward cell. The cases below
    // reuse the row, so each refresh also has to clear what the previous fill left.
    BossDamageAwardItem* row = Tier(d->AwardList()->UsingItems().front());
    const eng::Color red(1, 0, 0, 1);
    const eng::Color green(0, 1, 0, 1);
    const eng::Color blue(0, 0, 1, 1);
    struct Case {
        std::vector<int32_t> rank;
        int64_t damage;
        const char* status;
        eng::Color color;
    };
    // Both bounds belong to the tier: 9 is below 10 to 20, 10 and 20 are inside, 21 is above. A
    // damage of -1 gets no status although it is below the low bound. A tier with a single number
    // has no upper bound to be within, so 5 is red and 10 is already empty.
    const Case cases[] = {{{10, 20}, 0, "T:activity_20009_13", red},
                          {{10, 20}, 9, "T:activity_20009_13", red},
                          {{10, 20}, 10, "T:activity_20009_14", green},
                          {{10, 20}, 20, "T:activity_20009_14", green},
                          {{10, 20}, 21, "", blue},
                          {{10, 20}, -1, "", blue},
                          {{10}, 5, "T:activity_20009_13", red},
                          {{10}, 10, "", blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rank) + " damage " + std::to_string(c.damage));
        // Blue is neither status colour, so finding it afterwards proves that the refresh left the
        // colour alone. Without this reset the colour of the previous case would carry over.
        row->_txtStatus->SetColor(blue);
        JCRankRewardData tier;
        tier.rank = c.rank;
        row->RefreshInfo(tier, c.damage);
        EXPECT_EQ(TextOf(row->_txtDamage.get()), "10");
        EXPECT_EQ(TextOf(row->_txtStatus.get()), c.status);
        EXPECT_EQ(row->_txtStatus->color(), c.color) << "an empty status keeps its colour";
        EXPECT_TRUE(row->UsingItems().empty());
    }
}

TEST_F(BossDamageAwardDialogTest, TheRewardListsRemoveTheirOwnKindOfPlaceholders) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // Builds the same tree for either list type; only the names of the two reference fields
    // differ. The content node holds the inactive template cell plus one ranking row and one award
    // cell as placeholders, so each list shows which kind it removes and when.
    auto build = [](const char* type, const char* prefab, const char* content) {
        eng::WidgetRow list{"goList", K::Registered, type};
        list.values = {{prefab, V::String("goList/goContent/goCell")}, {content, V::String("goList/goContent")}};
        eng::WidgetRow cell{"goList/goContent/goCell", K::Registered, "UIBPAwardItem"};
        cell.inactive = true;
        return eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Lists",
                                  {list,
                                   {"goList/goContent", K::Go, {}},
                                   cell,
                                   {"goList/goContent/goRankRow", K::Registered, "UIAllianceBossRankListItem"},
                                   {"goList/goContent/goAwardCell", K::Registered, "UIBPAwardItem"}},
                                  UILink::SynthesisOptions()),
            nullptr, nullptr);
    };
    JCItemData reward;
    reward.type = 2;
    reward.id = 1;
    reward.number = 3;

    eng::SceneObject* common = build("CommonAwardList", "_goItemPrefab", "_goContent");
    ASSERT_NE(common, nullptr);
    eng::SceneObject* content = common->FindChild("goList")->FindChild("goContent");
    // This list clears its placeholders while the layout is built, before any fill, and takes only
    // the ranking rows.
    EXPECT_EQ(content->FindChild("goRankRow"), nullptr) << "its layouts hold ranking rows as placeholders";
    EXPECT_NE(content->FindChild("goAwardCell"), nullptr);
    auto* commonList = common->FindChild("goList")->GetComponent<CommonAwardList>();
    // The same reward twice gives two cells; equal entries are not merged.
    commonList->UpdateList({reward, reward});
    EXPECT_EQ(commonList->UsingItems().size(), 2u);
    EXPECT_EQ(commonList->UsingItems().front()->GetComponent<UIBPAwardItem>()->Item().number, 3);

    eng::SceneObject* victory = build("UIAllianceVictoryAwardList", "_awardItem", "_awardContent");
    ASSERT_NE(victory, nullptr);
    content = victory->FindChild("goList")->FindChild("goContent");
    EXPECT_NE(content->FindChild("goAwardCell"), nullptr) << "nothing goes on creation";
    // Here the removal waits for the first fill and takes the award cells instead, so the content
    // node is checked both before and after this call.
    victory->FindChild("goList")->GetComponent<UIAllianceVictoryAwardList>()->UpdateList({reward});
    EXPECT_EQ(content->FindChild("goAwardCell"), nullptr) << "the first fill removes the placeholder cells";
    EXPECT_NE(content->FindChild("goRankRow"), nullptr);
}

}  // namespace
}  // namespace wendle::test
