// The campaign top-rank dialog against the local server: it opens on the last campaign's page, pages with its two
// arrows, asks for a campaign's top list once and then reads it from the manager, and shows at most its rows.
#include <string>

#include <gtest/gtest.h>

#include "battle/campaign/ui/rank/UICampaignTopRank.h"
#include "battle/campaign/ui/rank/UICampaignTopRankItem.h"
#include "battle/campaign/ui/rank/UICampaignTopRankPlayer.h"
#include "battle/campaign/ui/war/CampaignWarFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "ui/common/widgets/ScrollViewEx.h"

namespace wendle::test {
namespace {

// Request name for a single campaign's top players, used to count the calls and read their bodies.
constexpr const char* kTop = "game.getCampaignTop";

class UICampaignTopRankTest : public CampaignWarTest {
protected:
    UICampaignTopRankTest() { texts.texts["campaign_text_159"] = "campaign_text_159({0})"; }
    // The dialog's pages come from the manager's list, so each test starts once its three
    // campaigns have arrived. If they do not, the failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        CampaignWarTest::SetUp();
        ASSERT_TRUE(net.Pump([] { return CampaignMgr::Instance()->GetTopRankList().size() == 3; }));
    }
    UICampaignTopRank* OpenTop() { return Jump<UICampaignTopRank>(UICampaignTopRank::kFuncID, {std::any(kCampaign)}); }
    /// The page view of list index `index`, or null.
    static UICampaignTopRankItem* Page(UICampaignTopRank& dlg, int32_t index) {
        eng::RectTransform* view = dlg._scrollView ? dlg._scrollView->GetItem(index) : nullptr;
        return view ? view->GetComponent<UICampaignTopRankItem>() : nullptr;
    }
};

TEST_F(UICampaignTopRankTest, ItOpensOnTheLastCampaignsPageAndTheArrowsPage) {
    UICampaignTopRank* dlg = OpenTop();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:func_1004");
    // Three campaigns give the page indexes 0 to 2, so the last page has a left arrow and no right
    // one.
    EXPECT_EQ(dlg->CurTabIndex(), 2) << "campaign 7, the highest id";
    EXPECT_TRUE(Shown(dlg->_btnLeft.get()));
    EXPECT_FALSE(Shown(dlg->_btnRight.get()));

    // Two steps left pass through the middle page, where both arrows show, to the first page,
    // where the left one disappears.
    ASSERT_TRUE(ui.Click("btnLeft"));
    EXPECT_EQ(dlg->CurTabIndex(), 1);
    EXPECT_TRUE(Shown(dlg->_btnLeft.get()));
    EXPECT_TRUE(Shown(dlg->_btnRight.get()));
    ASSERT_TRUE(ui.Click("btnLeft"));
    EXPECT_EQ(dlg->CurTabIndex(), 0);
    EXPECT_FALSE(Shown(dlg->_btnLeft.get()));
    EXPECT_TRUE(Shown(dlg->_btnRight.get()));

    EXPECT_FALSE(eng::UiPresser::ReachPoint(*dlg->_btnLeft, "")) << "nothing before the first page";
}

TEST_F(UICampaignTopRankTest, ACampaignsTopListIsAskedForOnceAndThenReadFromTheManager) {
    UICampaignTopRank* dlg = OpenTop();
    ASSERT_NE(dlg, nullptr);
    // Waits on the manager and not on the page, because the manager's copy is what the second
    // opening is expected to use.
    ASSERT_TRUE(net.Pump([] { return CampaignMgr::Instance()->GetTopRankPlayer(7).size() == 5; }));
    ASSERT_TRUE(Idle(kTop));
    EXPECT_EQ(net.Sent(kTop), 1u);
    EXPECT_NE(net.Body(kTop).find("\"id\":7"), std::string::npos) << net.Body(kTop);

    dlg->Close();
    h.Frame();
    dlg = OpenTop();
    ASSERT_NE(dlg, nullptr);
    // The network is not pumped between reopening and this check, so the players on the page can
    // only come from the list already held.
    UICampaignTopRankItem* page = Page(*dlg, 2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->AllPlayer().size(), 5u) << "filled at once from the held list";
    // Leaves a frame for a repeated request to show up in the count.
    h.Frame();
    EXPECT_EQ(net.Sent(kTop), 1u);
}

TEST_F(UICampaignTopRankTest, APageShowsAsManyPlayersAsItHasRowsAndTheCampaignLine) {
    UICampaignTopRank* dlg = OpenTop();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] {
        // The page is looked up on every poll, since its view may not be built yet when the
        // waiting starts.
        const UICampaignTopRankItem* p = Page(*dlg, 2);
        return p && p->AllPlayer().size() == 5;
    }));
    UICampaignTopRankItem* page = Page(*dlg, 2);
    // The page holds five players but has three rows, so players 0 to 2 are shown and the other
    // two are left out.
    ASSERT_EQ(page->_allPlayerItem.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const UICampaignTopRankPlayer* row = page->_allPlayerItem[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row)) << i;
        // Places are shown counting from one, so row 0 reads campaign_text_159(1).
        EXPECT_EQ(TextOf(row->_txtRank.get()), "campaign_text_159(" + std::to_string(i + 1) + ")");
        EXPECT_EQ(TextOf(row->_txtSeverName.get()), "S4");
        EXPECT_EQ(TextOf(row->_txtName.get()), "top" + std::to_string(i));
    }
    EXPECT_EQ(TextOf(page->_allPlayerItem[0]->_txtUnion.get()), "U0");
    EXPECT_EQ(TextOf(page->_allPlayerItem[1]->_txtUnion.get()), "") << "no alliance";
    // The tip stays hidden on a page that has players.
    EXPECT_FALSE(Shown(page->_txtTip.get()));
    EXPECT_EQ(TextOf(page->_txtCampaignInfo.get()), "T:campaign_7 2026-02-01");
}

}  // namespace
}  // namespace wendle::test
