// The campaign ranking against the local server: the stage and overall tabs, the requests each sends (and those
// never sent), a reply that comes after a tab switch, the player's own row outside the list and the row colours.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/rank/UICampaignRank.h"
#include "battle/campaign/ui/rank/UICampaignRankItem.h"
#include "battle/campaign/ui/war/CampaignWarFixture.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"

namespace wendle::test {
namespace {

// Request name under which the network helper counts the calls sent and returns their bodies.
constexpr const char* kRank = "game.getRank";

// Fixture for the ranking dialog and for single rows. Dialog tests pump the network until a reply
// has filled a tab's data; the colour test builds rows directly and needs no reply.
class UICampaignRankTest : public CampaignWarTest {
protected:
    UICampaignRankTest() {
        texts.texts["campaign_text_7"] = "campaign_text_7({0})";
        RankMgr::InstallPort();
    }
    UICampaignRank* OpenRank() { return Jump<UICampaignRank>(UICampaignRank::kFuncID, {std::any(kCampaign)}); }
    /// The tab index of key `key` in `dlg`, or -1.
    static int32_t IndexOf(const UICampaignRank& dlg, int32_t key) {
        // Key and tab index differ for the overall tab: key 999 sits at index 3, behind the stage
        // keys 0, 1 and 2.
        const auto& keys = dlg.ShowInfoKey();
        const auto it = std::find(keys.begin(), keys.end(), key);
        return it == keys.end() ? -1 : static_cast<int32_t>(it - keys.begin());
    }
    /// The row view of list index `index`, or null.
    static UICampaignRankItem* Row(const UICampaignRank& dlg, int32_t index) {
        eng::RectTransform* view = dlg._scrollView ? dlg._scrollView->GetItem(index) : nullptr;
        return view ? view->GetComponent<UICampaignRankItem>() : nullptr;
    }
    /// A ranking row whose layout gives it `colours`.
    UICampaignRankItem* BuildRow(const std::vector<eng::Color>& colours) {
        std::vector<eng::LayoutValue> list;
        // The layout holds a colour as a list of four numbers, and their order red, green, blue,
        // alpha has to match what the row reads.
        for (const eng::Color& c : colours) {
            list.push_back(eng::LayoutValue::List({eng::LayoutValue::Number(c.r), eng::LayoutValue::Number(c.g),
                                                   eng::LayoutValue::Number(c.b), eng::LayoutValue::Number(c.a)}));
        }
        eng::WidgetRow widgetRow{"goRow", eng::WidgetKind::Registered, "UICampaignRankItem"};
        widgetRow.values = {{"colorsTxt", eng::LayoutValue::List(std::move(list))}};
        // The colour count is part of the host's name, so one test can build a row with four
        // colours and one with three without a name clash.
        eng::SceneObject* root = Build("RowHost" + std::to_string(colours.size()), {widgetRow});
        return root ? root->FindChild("goRow")->GetComponent<UICampaignRankItem>() : nullptr;
    }
    // Ranks count from zero, so Player(0) is first place. The id and name are derived from the
    // rank, giving 40002 and r2 for rank 2.
    static std::shared_ptr<CJsonPlayerBase> Player(int32_t rank) {
        auto p = std::make_shared<CJsonPlayerBase>();
        p->playerId = 40000 + rank;
        p->rank = rank;
        p->name = "r" + std::to_string(rank);
        return p;
    }
};

TEST_F(UICampaignRankTest, ItOpensOnTheCurrentStageAndLaterStagesAskForNothing) {
    UICampaignRank* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:func_1005");
    EXPECT_EQ(dlg->ShowInfoKey(), (std::vector<int32_t>{0, 1, 2, 999})) << "the overall tab last";
    ASSERT_EQ(dlg->_listTabItem.size(), 4u);
    EXPECT_EQ(TextOf(dlg->_listTabItem[1]->FindChild("txtName")->GetComponent<eng::Text>()), "campaign_text_7(2)");
    EXPECT_EQ(TextOf(dlg->_listTabItem[3]->FindChild("txtName")->GetComponent<eng::Text>()), "T:campaign_text_21");
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 0);
    // The checks above need no reply. From here on the players matter, so the test waits until the
    // stage tab holds all six.
    ASSERT_TRUE(net.Pump([&] { return dlg->TabData(0)->rankPlayer.size() == 6; }));
    EXPECT_EQ(net.Sent(kRank), 1u);
    const std::string body = net.Body(kRank);
    // A stage tab asks with type 25 and its stage key as the argument, here 0 for the first stage.
    // The overall tab uses type 24.
    EXPECT_NE(body.find("\"type\":25"), std::string::npos) << body;
    EXPECT_NE(body.find("\"arg\":0"), std::string::npos) << body;
    EXPECT_NE(body.find("\"number\":50"), std::string::npos) << body;
    EXPECT_FALSE(Shown(dlg->_txtNoRank.get()));
    ASSERT_NE(Row(*dlg, 0), nullptr);
    EXPECT_EQ(TextOf(Row(*dlg, 0)->txtUserName.get()), "p0");

    ASSERT_TRUE(ui.Click(dlg->_listTabItem[1]->name()));
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 1);
    EXPECT_TRUE(Shown(dlg->_txtNoRank.get()));
    // A wrongly sent request would have a frame to go out before the count is read.
    h.Frame();
    EXPECT_EQ(net.Sent(kRank), 1u) << "stage 2 is not reached yet";
}

TEST_F(UICampaignRankTest, TheOverallTabAsksForTheOverallRankingAndAReplyFillsTheTabItNames) {
    UICampaignRank* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    // The stage reply is still on its way when the player moves to the overall tab.
    ASSERT_TRUE(ui.Click(dlg->_listTabItem[3]->name()));
    // Waits for both tabs without assuming which reply comes first, as the stage request was
    // already out when the overall one was sent.
    ASSERT_TRUE(
        net.Pump([&] { return dlg->TabData(0)->rankPlayer.size() == 6 && dlg->TabData(999)->rankPlayer.size() == 6; }));
    EXPECT_EQ(IndexOf(*dlg, 999), 3);
    // The late stage reply fills its data but must not pull the player back to the stage tab.
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 3);
    ASSERT_EQ(net.Sent(kRank), 2u);
    // Index 1 is the second request, counted from zero; the first one was for the stage.
    const std::string overall = net.Body(kRank, 1);
    EXPECT_NE(overall.find("\"type\":24"), std::string::npos) << overall;
    // The two replies carry different own scores, -5 and -1, so a reply stored under the wrong tab
    // would show here even though both lists have six players.
    EXPECT_EQ(dlg->TabData(0)->selfScore, -5) << "the stage reply's own score went to the stage tab";
    EXPECT_EQ(dlg->TabData(999)->selfScore, -1);
    EXPECT_FALSE(Shown(dlg->_txtNoRank.get()));

    // Players stay while tabs are switched: no new request.
    ASSERT_TRUE(ui.Click(dlg->_listTabItem[0]->name()));
    h.Frame();
    EXPECT_EQ(net.Sent(kRank), 2u);
}

TEST_F(UICampaignRankTest, TheOwnRowOutsideTheListShowsThePlayerAndNoNegativeScore) {
    UICampaignRank* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] { return dlg->TabData(0)->rankPlayer.size() == 6; }));
    // The player's own row is a fixed item of the dialog and not a row of the list, so it is
    // filled even when the player is missing from the ranking.
    const UICampaignRankItem* self = dlg->_selfRankItem.get();
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(Shown(self->goNoRank.get()));
    // The rank text is cleared and the no-rank mark takes its place, so no number is shown for an
    // unranked player.
    EXPECT_EQ(TextOf(self->txtRank.get()), "");
    EXPECT_EQ(TextOf(self->txtUserLv.get()), "7");
    EXPECT_EQ(TextOf(self->txtUserName.get()), "Home");
    EXPECT_EQ(TextOf(self->txtScore.get()), "0") << "the reply's own score is -5";
    EXPECT_FALSE(Shown(self->imgUnion.get())) << "not in an alliance";
    EXPECT_FALSE(Shown(self->imgRank1.get()));

    // The first list row is the counterpart: ranked, in an alliance and with a medal. Its stored
    // rank is 0 and its text reads 1.
    const UICampaignRankItem* first = Row(*dlg, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Shown(first->goNoRank.get()));
    EXPECT_TRUE(Shown(first->imgRank1.get()));
    EXPECT_FALSE(Shown(first->imgRank2.get()));
    EXPECT_TRUE(Shown(first->imgUnion.get()));
    EXPECT_EQ(Sprite(first->imgUnion.get()), "u_f3");
    EXPECT_EQ(TextOf(first->txtUnionName.get()), "Clan");
    EXPECT_EQ(TextOf(first->txtRank.get()), "1");
    EXPECT_EQ(TextOf(first->txtUserLv.get()), "10");
    EXPECT_EQ(TextOf(first->txtScore.get()), "1000");
}

TEST_F(UICampaignRankTest, FourColoursPaintTheFirstThreePlacesOtherwiseEveryRowTakesTheFirst) {
    // The first colour is the default; the next three belong to first, second and third place. All
    // differ, so a wrong pick cannot pass unnoticed.
    const std::vector<eng::Color> four = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    UICampaignRankItem* row4 = BuildRow(four);
    // Three colours are one short of a default plus three places, so this row must use the first
    // one for every rank.
    UICampaignRankItem* row3 = BuildRow({four[0], four[1], four[2]});
    ASSERT_NE(row4, nullptr);
    ASSERT_NE(row3, nullptr);
    ASSERT_EQ(row4->colorsTxt.size(), 4u) << "read from the layout";
    // Pairs of rank and expected colour index: ranks 0, 1 and 2 take colours 1, 2 and 3, while
    // ranks 3 and 9 fall back to colour 0.
    const std::vector<std::pair<int32_t, size_t>> cases = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {9, 0}};
    for (const auto& [rank, colour] : cases) {
        // The same row is shown again for each rank, so ranks 3 and 9 also prove that a colour
        // left from an earlier place is replaced.
        row4->Show(Player(rank));
        EXPECT_EQ(row4->txtUserName->color(), four[colour]) << "rank " << rank;
        EXPECT_EQ(row4->txtRank->color(), four[colour]) << "rank " << rank;
        row3->Show(Player(rank));
        EXPECT_EQ(row3->txtScore->color(), four[0]) << "rank " << rank;
    }
}

}  // namespace
}  // namespace wendle::test
