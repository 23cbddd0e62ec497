// The event rank page against the local server: the request of its ranking, the list refilled from its own cache on
// any rank reply, the empty text, the own score panel and its score, the reward button and the escaped names.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonRank.h"
#include "activities/ui/events/common/UIXmasRankItem.h"
#include "app/ports/RankMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventSender.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "support/ButtonPress.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

constexpr auto kLabourRank = static_cast<ERankType>(22);
constexpr int32_t kLabourFight = 20044;

// Hosts one rank page, hidden at first, with the real RankMgr behind the port. Requests go to the
// local server, replies fill the manager's cache, and a shown page refills its list from there.
class RankPageTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // Must come before Ranks(), which takes the manager back out of the port; ListenToReplies
        // then lets the answers reach its cache.
        RankMgr::InstallPort();
        ASSERT_TRUE(net.Start("events-common.json"));
        ASSERT_TRUE(net.LogIn());
        RankMgr* ranks = Ranks();
        ASSERT_NE(ranks, nullptr);
        ranks->ListenToReplies();
        page = host.Get<UICommonRank>("goRank");
        ASSERT_NE(page, nullptr);
        // The own-score panel and the score icon are optional: give the page both.
        eng::SceneObject* panel = eng::SceneObject::Create("goScore", &page->GameObject());
        page->_goScore = panel;
        page->_txtScore = eng::SceneObject::Create("txtScore", panel)->AddComponent<eng::Text>();
        page->_svfScrollView->CellSize = 8;
    }
    // The port is global, so it is emptied to keep this manager out of later tests.
    void TearDown() override { RankMgrPort::Install(nullptr); }

    // Null when nothing is installed or when the port holds another implementation; SetUp checks
    // for that.
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    // Both conditions are needed. Before the request goes out nothing is waiting either, so the
    // second one alone could hold too early.
    bool Answered(size_t n) {
        return net.Pump([this, n] {
            return net.Sent("game.getRank") >= n && !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank");
        });
    }
    // Collects the list's active rows that have a player bound, in the list's order; cells without
    // one are skipped.
    std::vector<UIXmasRankItem*> Rows() const {
        std::vector<UIXmasRankItem*> out;
        for (const ScrollFillView& v : page->_svfScrollView->ActiveItems) {
            if (auto* r = v.As<UIXmasRankItem>(); r && r->Config()) {
                out.push_back(r);
            }
        }
        return out;
    }
    // Looks at the object's own flag, not at its parents, and counts null as off.
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool On(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

    LocalServerLogin net{h};
    EventPageHost host{{{"goRank", "UICommonRank"}}, false};
    UICommonRank* page = nullptr;
};

TEST_F(RankPageTest, ItRequestsItsRankingAndShowsTheRowsTheOwnScoreAndRefillsFromItsOwnCache) {
    page->SetSelfScore(true, 9101);
    page->SetRankType(kLabourRank, kLabourFight);  // set while hidden: it asks at once
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(net.Body("game.getRank"),
              R"({"type":22,"number":50,"selfRank":true,"suffixStr":null,"arg":0,"isActivity":false})");
    EXPECT_TRUE(Rows().empty()) << "a hidden page does not listen";
    host.SetShown("goRank", true);  // shown: it asks again, and the answer is of ranking 40
    EXPECT_FALSE(On(page->_goScore.get())) << "hidden until an answer";
    ASSERT_TRUE(Answered(2));
    // The reply that triggers the refill carries another ranking, so these two rows can come only
    // from what the first answer left in the cache.
    ASSERT_TRUE(net.Pump([this] { return Rows().size() == 2; })) << "refilled from the cache of ranking 22";
    const std::vector<UIXmasRankItem*> rows = Rows();
    // A zero-width space after each "<" keeps the tag from being read as rich text while the name
    // looks the same.
    EXPECT_EQ(rows[0]->_txtName->text(), "<\u200Bcolor=red>Ann<\u200B/color>") << "a name is never markup";
    EXPECT_EQ(rows[0]->_txtPoint->text(), "300");
    EXPECT_EQ(rows[1]->_txtName->text(), "Me");
    EXPECT_FALSE(On(page->_txtEmpty.get()));
    EXPECT_TRUE(On(page->_goScore.get()));
    // The score belongs to the battle group given to SetRankType; the next test uses a group
    // without one and reads 0.
    EXPECT_EQ(page->_txtScore->text(), "1234");
}

TEST_F(RankPageTest, AnEmptyRankingShowsTheEmptyTextAndWithoutTheOwnScoreThePanelStaysHidden) {
    page->SetRankType(kLabourRank, kLabourFight + 1);  // a battle group without a score
    // Waiting after each step ties the counts to their causes: request 1 comes from SetRankType, 2
    // from the showing and 3 from UpdateUI.
    ASSERT_TRUE(Answered(1));
    page->SetSelfScore(false, 0);
    host.SetShown("goRank", true);
    ASSERT_TRUE(Answered(2));
    page->UpdateUI();
    ASSERT_TRUE(Answered(3));
    ASSERT_TRUE(net.Pump([this] { return On(page->_txtEmpty.get()); }));
    EXPECT_TRUE(Rows().empty());
    // SetSelfScore(false, 0) keeps the panel hidden even after an answer, yet its score text is
    // still written.
    EXPECT_FALSE(On(page->_goScore.get()));
    EXPECT_EQ(page->_txtScore->text(), "0");
}

TEST_F(RankPageTest, TheRewardButtonCallsTheHostsHandlerWhenSet) {
    host.SetShown("goRank", true);
    ASSERT_TRUE(Press(ui, page->_btnReward));  // no handler: nothing
    int calls = 0;
    // The handler holds a reference to a local, so the button must not be pressed once this test's
    // body has ended.
    page->SetRewardClick([&calls] { ++calls; });
    ASSERT_TRUE(Press(ui, page->_btnReward));
    EXPECT_EQ(calls, 1);
}

TEST_F(RankPageTest, ARowBindsOnlyANewPlayer) {
    host.SetShown("goRank", true);
    auto player = std::make_shared<CJsonPlayerBase>();
    player->name = "Kit";
    player->score = 5;
    // The template row is used directly, so no list or server reply is involved.
    UIXmasRankItem* row = page->_rankItem.get();
    row->SetFillParam(AnyRef(player), 3);
    EXPECT_EQ(row->_txtName->text(), "Kit");
    // A marker text: a redraw would put "Kit" back, so its survival shows that nothing was drawn.
    row->_txtName->SetText("kept");
    // The same player object again updates the index but not the texts.
    row->SetFillParam(AnyRef(player), 4);
    EXPECT_EQ(row->_txtName->text(), "kept");
    EXPECT_EQ(row->Index(), 4);
    // An empty reference is ignored altogether, so the index stays 4 and does not become 6.
    row->SetFillParam(AnyRef(), 6);
    EXPECT_EQ(row->Index(), 4);
}

}  // namespace
}  // namespace wendle::test
