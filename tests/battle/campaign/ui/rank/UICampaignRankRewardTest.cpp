// The campaign reward preview against the local server: the rank rewards with the overall tab last, the score
// rewards without it, the type switch, and the tier row's titles and item cells.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/rank/UICampaignRankReward.h"
#include "battle/campaign/ui/rank/UICampaignRankRewardItem.h"
#include "battle/campaign/ui/war/CampaignWarFixture.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"

namespace wendle::test {
namespace {

// Rank groups 1-3 by stage and 9 overall; score groups 3-5 by stage.
constexpr const char* kRankRewards = R"({"rank_reward": {
    "1": [{"groupId": 1, "rank": [1, 1], "rewards": [{"type": 61, "id": 0, "number": 50}]},
          {"groupId": 1, "rank": [4, 10], "rewards": [{"type": 61, "id": 0, "number": 5}]},
          {"groupId": 1, "rank": [11, 20], "rewards": []}],
    "3": [{"groupId": 3, "rank": [500, 900], "rewards": [{"type": 61, "id": 0, "number": 7}]},
          {"groupId": 3, "rank": [900, 2000], "rewards": [{"type": 61, "id": 0, "number": 9}]}],
    "9": [{"groupId": 9, "rank": [1, 5], "rewards": [{"type": 61, "id": 0, "number": 99}]}]}})";

// Fixture for the reward preview, both as a whole dialog reached by a jump and as a single tier
// row built from a small layout without the dialog.
class UICampaignRankRewardTest : public CampaignWarTest {
protected:
    UICampaignRankRewardTest() {
        // The same table serves both reward types: group 3 is the rank group of the third stage
        // and also the score group of the first, which is why its bounds look like scores.
        AddTable<JCRankReward>(kRankRewards);
        // The templates keep their key and show the argument, so an expected text such as
        // campaign_text_333(500) proves both which text was chosen and what was filled in.
        texts.texts["campaign_text_7"] = "campaign_text_7({0})";
        texts.texts["campaign_text_333"] = "campaign_text_333({0})";
    }
    // The arguments reach the dialog in order. With the campaign alone it opens on rank rewards;
    // with 1 and 0 added it opens on type index 1 and tab index 0.
    UICampaignRankReward* OpenPreview(const std::vector<std::any>& args) {
        return Jump<UICampaignRankReward>(UICampaignRankReward::kFuncID, args);
    }
    static UICampaignRankRewardItem* Row(const UICampaignRankReward& dlg, int32_t index) {
        eng::RectTransform* view = dlg._scrollView ? dlg._scrollView->GetItem(index) : nullptr;
        return view ? view->GetComponent<UICampaignRankRewardItem>() : nullptr;
    }
    // Counts visible tabs and not list entries, since a tab that is no longer needed is hidden and
    // stays in the list.
    static size_t ShownTabs(const UICampaignRankReward& dlg) {
        size_t n = 0;
        for (const auto& tab : dlg._listTabItem) {
            n += Shown(tab.get()) ? 1 : 0;
        }
        return n;
    }
    /// A tier row whose item cells hold a `UIPropItem` "goProp".
    UICampaignRankRewardItem* BuildRow() {
        eng::WidgetRow widgetRow{"goRow", eng::WidgetKind::Registered, "UICampaignRankRewardItem"};
        // The row finds its cell template and the parent of its cells by these paths, so they must
        // match the names of the widgets built below.
        widgetRow.values = {{"_goPropTemp", eng::LayoutValue::String("goRow/goPropTemp")},
                            {"_goPropContent", eng::LayoutValue::String("goRow/goPropContent")}};
        // The template starts inactive so that it does not show up as an extra cell beside the
        // real ones.
        eng::WidgetRow temp{"goRow/goPropTemp", eng::WidgetKind::Go, ""};
        temp.inactive = true;
        eng::SceneObject* root =
            Build("TierHost", {widgetRow,
                               temp,
                               {"goRow/goPropTemp/goProp", eng::WidgetKind::Registered, "UIPropItem"},
                               {"goRow/goPropContent", eng::WidgetKind::Go, ""}});
        return root ? root->FindChild("goRow")->GetComponent<UICampaignRankRewardItem>() : nullptr;
    }
    // Makes a tier whose items are numbered from 1, so two items carry the numbers 1 and 2. With
    // zero items the reward list stays empty.
    static JCRankRewardData Tier(std::vector<int32_t> rank, size_t items) {
        JCRankRewardData tier;
        tier.groupId = 1;
        tier.rank = std::move(rank);
        for (size_t i = 0; i < items; ++i) {
            JCItemData item;
            item.type = 61;
            item.number = static_cast<int32_t>(i + 1);
            tier.rewards.push_back(item);
        }
        return tier;
    }
};

TEST_F(UICampaignRankRewardTest, TheScorePanelsPreviewShowsScoreRewardsWithoutTheOverallTab) {
    UICampaignRankReward* dlg = OpenPreview({std::any(kCampaign), std::any(1), std::any(0)});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:func_1006");
    // The keys are stage indexes counted from zero. The overall key 999 is absent, as score
    // rewards exist per stage only.
    EXPECT_EQ(dlg->ShowInfoKey(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ShownTabs(*dlg), 3u);
    EXPECT_EQ(dlg->_taTypeGroup->CurIndex(), 1);
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 0);
    EXPECT_TRUE(Shown(dlg->_txtScoreTitle.get()));
    EXPECT_FALSE(Shown(dlg->_txtRankTitle.get()));
    EXPECT_EQ(dlg->_scrollView->dataCount(), 2) << "score group 3's two tiers";
    ASSERT_NE(Row(*dlg, 0), nullptr);
    // A score tier names just its lower bound: the tier from 500 to 900 reads 500.
    EXPECT_EQ(TextOf(Row(*dlg, 0)->_txtTitle.get()), "campaign_text_333(500)");
}

TEST_F(UICampaignRankRewardTest, RankRewardsPutTheOverallTabLastAndTheTypeTabSwitches) {
    UICampaignRankReward* dlg = OpenPreview({std::any(kCampaign)});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ShowInfoKey(), (std::vector<int32_t>{0, 1, 2, 999}));
    ASSERT_NE(dlg->TabData(999), nullptr);
    // Key 999 is a marker for the overall tab and no group number; its data leads to rank group 9.
    EXPECT_EQ(dlg->TabData(999)->rankRewardID, 9);
    EXPECT_EQ(TextOf(dlg->_listTabItem[3]->FindChild("txtName")->GetComponent<eng::Text>()), "T:campaign_text_21");
    // The name counts from one while the key counts from zero, so key 0 reads as stage 1.
    EXPECT_EQ(TextOf(dlg->_listTabItem[0]->FindChild("txtName")->GetComponent<eng::Text>()), "campaign_text_7(1)");
    EXPECT_TRUE(Shown(dlg->_txtRankTitle.get()));
    // Group 1 has three tiers, and the last of them has no rewards. It is still counted, so an
    // empty reward list does not drop a tier.
    EXPECT_EQ(dlg->_scrollView->dataCount(), 3) << "rank group 1 of the current stage";
    ASSERT_NE(Row(*dlg, 0), nullptr);
    EXPECT_EQ(TextOf(Row(*dlg, 0)->_txtTitle.get()), "1");

    ASSERT_TRUE(ui.Click("btnScore"));
    EXPECT_EQ(dlg->_taTypeGroup->CurIndex(), 1);
    EXPECT_EQ(dlg->ShowInfoKey(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ShownTabs(*dlg), 3u) << "the overall tab hides";
    // The key stays 0 but its group changes from rank group 1 to score group 3, so tab data has to
    // be read again after a type switch.
    EXPECT_EQ(dlg->TabData(0)->rankRewardID, 3);
    // The entry outlives the switch, so having data for a key does not mean its tab is shown; the
    // key list decides that.
    EXPECT_EQ(dlg->TabData(999)->rankRewardID, 9) << "kept for the dialog object";
    EXPECT_TRUE(Shown(dlg->_txtScoreTitle.get()));
    // Reads the row again after the switch, which proves that the list itself was refilled and not
    // just the headings.
    EXPECT_EQ(TextOf(Row(*dlg, 0)->_txtTitle.get()), "campaign_text_333(500)");
}

TEST_F(UICampaignRankRewardTest, ATierRowNamesItsPlacesOrItsScoreAndReusesItsCells) {
    UICampaignRankRewardItem* row = BuildRow();
    ASSERT_NE(row, nullptr);
    struct Case {
        std::vector<int32_t> rank;
        bool isStart;
        std::string title;
    };
    // Equal bounds collapse to one number, different bounds read as a range such as 4-10, and a
    // single number stands alone. With the score flag set, the first number is used whether or not
    // a second follows.
    const std::vector<Case> cases = {{{1, 1}, false, "1"},
                                     {{4, 10}, false, "4-10"},
                                     {{7}, false, "7"},
                                     {{500, 900}, true, "campaign_text_333(500)"},
                                     {{300}, true, "campaign_text_333(300)"}};
    for (const Case& c : cases) {
        const JCRankRewardData tier = Tier(c.rank, 1);
        row->Show(tier, c.isStart);
        EXPECT_EQ(TextOf(row->_txtTitle.get()), c.title) << ::testing::PrintToString(c.rank);
    }

    // The larger tier comes first on purpose: going from two items to one leaves a spare cell,
    // which must be hidden and kept in the list for later use.
    const JCRankRewardData two = Tier({1, 1}, 2);
    row->Show(two, false);
    ASSERT_EQ(row->ListItem().size(), 2u);
    EXPECT_TRUE(Shown(row->ListItem()[0].get()));
    EXPECT_TRUE(Shown(row->ListItem()[1].get()));
    const JCRankRewardData one = Tier({2, 2}, 1);
    row->Show(one, false);
    ASSERT_EQ(row->ListItem().size(), 2u) << "cells are reused";
    EXPECT_TRUE(Shown(row->ListItem()[0].get()));
    EXPECT_FALSE(Shown(row->ListItem()[1].get()));
}

TEST_F(UICampaignRankRewardTest, APlaceTierOfOneNumberIsLoggedOnce) {
    UICampaignRankRewardItem* row = BuildRow();
    ASSERT_NE(row, nullptr);
    // Capturing starts after the row is built, so messages from its construction stay out of the
    // count.
    eng::test::LogCapture log;
    // No items are given, so the row has no cells to fill and the test is about the title alone.
    const JCRankRewardData tier = Tier({7}, 0);
    row->Show(tier, false);
    size_t lines = 0;
    // Counts just the lines with the expected phrase, so an unrelated message cannot change the
    // result.
    for (const auto& [type, text] : log.Messages()) {
        lines += text.find("one number") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(TextOf(row->_txtTitle.get()), "7");
}

}  // namespace
}  // namespace wendle::test
