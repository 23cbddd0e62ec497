// The Christmas rank reward dialog against the local server: 50 places filled from the rank reply and blank after
// it, one row per later reward tier, the rebuild on every rank reply and the title by the arena rank type.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/christmas/UIChristmasDialog.h"
#include "activities/ui/events/christmas/UIChristmasRankDialog.h"
#include "activities/ui/events/christmas/UIXmasRank.h"
#include "activities/ui/events/christmas/UIXmasRankRewardItem.h"
#include "activities/ui/events/common/UIXmasRankItem.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

// Checks the rank reward dialog and the ranking page against a ranking the local server returns.
// SetUp installs the rank port, logs in, supplies a small reward table and makes the rank manager
// listen, in that order. RankReply then sends a request and waits for its answer, after which the
// tests compare the dialog's row data first and the drawn views second. The list draws only part
// of its rows at a time, so a view is reached by scrolling to its index.
class ChristmasRankTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // The port has to be filled before Ranks is used, because Ranks reads the manager back
        // from it.
        RankMgr::InstallPort();
        ASSERT_TRUE(net.Start("christmas.json"));
        ASSERT_TRUE(net.LogIn());
        auto table = std::make_shared<JCRankReward>();
        // Each pair is the first and last place of a tier, counted from 1 and inclusive. The first
        // three tiers cover places 1 to 50, and only the last one lies beyond them.
        const std::vector<std::vector<int32_t>> tiers = {{1, 1}, {2, 3}, {4, 50}, {51, 100}};
        std::vector<JCRankRewardData> group;
        for (size_t i = 0; i < tiers.size(); ++i) {
            JCRankRewardData row;
            row.groupId = 20022;
            row.rank = tiers[i];
            JCItemData reward;
            reward.type = 21;
            // The amounts fall by ten from tier to tier: 100, 90, 80 and 70. Each tier lists its
            // reward twice, which gives the two reward icons the tests count.
            reward.number = static_cast<int32_t>(100 - i * 10);
            row.rewards = {reward, reward};
            group.push_back(row);
        }
        table->rank_reward.InsertOrAssign(20022, group);
        RankRewardMgr::Instance()->SetTableSource([table] { return RankRewardMgr::Tables{table, nullptr}; });
        RankMgr* ranks = Ranks();
        ASSERT_NE(ranks, nullptr);
        ranks->ListenToReplies();
    }
    void TearDown() override { RankMgrPort::Install(nullptr); }
    // Gives null when the port is empty or holds something other than the RankMgr, so SetUp
    // asserts on it once before the tests use it.
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    // Returns after the answer has arrived and one more frame has run, so the dialog has had the
    // chance to rebuild. A failed ASSERT in here ends only this helper, and the calling test goes
    // on.
    void RankReply() {
        Ranks()->_ReqRankData(ERankType::RANK_TYPE_CHRISTMAS, nullptr, false);
        ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank"); }));
        h.RunFrames(1);
    }
    static ScrollViewFiller* List(UIChristmasRankDialog* dlg) {
        return dlg->GameObject().GetComponent<UILink>()->Get<ScrollViewFiller>("svfScrollView");
    }
    /// The view of row `idx`, the list first dragged until it shows; null (a failure) when none does.
    UIXmasRankRewardItem* Row(UIChristmasRankDialog* dlg, int32_t idx) {
        return ScrollToIndex<UIXmasRankRewardItem>(ui, List(dlg), idx);
    }

    LocalServerLogin net{h};
};

// The row count is 50 places plus the tiers that start after place 50. Of the four tiers only [51,
// 100] does, which gives 51 rows both before and after the ranking arrives.
TEST_F(ChristmasRankTest, FiftyPlacesThenTheLaterTiersRebuiltOnEveryRankReply) {
    UIChristmasRankDialog* dlg = Open<UIChristmasRankDialog>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->ListRows(), nullptr);
    EXPECT_EQ(dlg->ListRows()->size(), 51u) << "no ranking yet: 50 blank places and one tier";
    EXPECT_EQ(net.Sent("game.getRank"), 0u) << "the dialog sends no request of its own";

    RankReply();
    EXPECT_NE(net.Body("game.getRank").find(R"("type":20)"), std::string::npos);
    // Taken after the reply, because each reply replaces the list; a reference from before it
    // would belong to the old one.
    const auto& rows = *dlg->ListRows();
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[0]->name, "Elf1");
    EXPECT_EQ(rows[29]->name, "Elf30");
    EXPECT_EQ(rows[30]->name, "") << "blank after the 30 players";
    // The rank in the row data counts from 0 and the drawn text from 1: index 40 is shown as 41,
    // and the tier row with rank 50 is shown from place 51.
    EXPECT_EQ(rows[30]->rank, 30);
    EXPECT_EQ(rows[50]->rank, 50) << "the tier [51, 100] starts at place 51";

    // The rows drawn: a medal for the first places, the tier's places on the last row, rewards by place.
    ASSERT_EQ(List(dlg)->ItemsParams().Count(), 51);
    // Each view is checked before the next Row call, since scrolling on may hand the same view to
    // another row.
    const UIXmasRankRewardItem* first = Row(dlg, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_txtRank->text(), "1");
    EXPECT_EQ(first->_txtPlayerName->text(), "Elf1");
    EXPECT_TRUE(first->_imgTop->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(first->_txtRank->color().g, 0);
    const UIXmasRankRewardItem* third = Row(dlg, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->RewardsList().size(), 2u);
    const UIXmasRankRewardItem* fourth = Row(dlg, 3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(fourth->_imgTop->GameObject().ActiveSelf());
    const UIXmasRankRewardItem* blank = Row(dlg, 40);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->_txtRank->text(), "41");
    EXPECT_EQ(blank->_txtPlayerName->text(), "");
    EXPECT_EQ(blank->RewardsList().size(), 2u) << "a blank place shows its place's rewards";
    const UIXmasRankRewardItem* tier = Row(dlg, 50);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->_txtRank->text(), "51 - 100");

    // Any rank reply rebuilds the list.
    const auto before = dlg->ListRows();
    // The event carries 3, not the 20 of the request above, and brings no new ranking. The
    // comparison is between the list objects, so a rebuild with the same contents counts too.
    CEventManager::FireEvent(EventSender(), CEvent::RankSuccess(3));
    EXPECT_NE(dlg->ListRows(), before);
}

// The rank type is set before the dialog opens, since the title is chosen when the dialog is
// created. Changing the type under an open dialog is not covered here.
TEST_F(ChristmasRankTest, TheTitleFollowsTheArenaRankTypeOnCreation) {
    const struct {
        ERankType type;
        const char* title;
    } cases[] = {{ERankType::RANK_TYPE_BATTLE_ZONE_ARENA, "T:pk_t6"}, {ERankType::RANK_TYPE_CHRISTMAS, "T:pk2_t5"}};
    for (const auto& c : cases) {
        Ranks()->ArenaRankType(c.type);
        UIChristmasRankDialog* dlg = Open<UIChristmasRankDialog>();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GameObject().GetComponent<UILink>()->Get<eng::Text>("txtTitle")->text(), c.title);
        // Created once per test: the next case starts from a new dialog.
        dlg->Dispose();
        h.RunFrames(1);
    }
}

TEST_F(ChristmasRankTest, TheRankPageAsksForTheRankingAndCountsTodaysDrops) {
    // With this pattern the drop text shows both of its numbers, the count and the maximum.
    texts.texts = {{"newvip_desc5", "{0}/{1}"}};
    JCActivityData rank = Config(6, 3301, 600, "rank");
    // Kind 20026 is the ranking page. It is the only config, so its tab is selected on opening and
    // the page sends its request without a press.
    rank.function = {0, 20026};
    SetConfigs({rank});
    mgr->OpenUI<UIChristmasDialog>(nullptr);
    h.RunFrames(2);
    UIChristmasDialog* dlg = mgr->Get<UIChristmasDialog>();
    ASSERT_NE(dlg, nullptr);
    eng::SceneObject* pageObject = dlg->Page(EActivityXmas::Rank);
    ASSERT_NE(pageObject, nullptr);
    auto* page = pageObject->GetComponent<UIXmasRank>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(pageObject->ActiveSelf());
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank"); }));
    h.RunFrames(1);
    const std::string body = net.Body("game.getRank");
    // Each member is searched for on its own, so the order of the members in the request body does
    // not matter.
    for (const char* member : {R"("type":20)", R"("number":50)", R"("selfRank":true)", R"("isActivity":false)"}) {
        EXPECT_NE(body.find(member), std::string::npos) << member << " in " << body;
    }
    EXPECT_EQ(page->_txtPoint->text(), "777");
    EXPECT_EQ(page->_txtDropCount->text(), "0/0") << "no drop constants";
    // Every place of the ranking is drawn as a ranking row, each looked at where the list shows it.
    const std::vector<bool> drawn =
        ReadRows<UIXmasRankItem>(ui, page->_svfScrollView.get(), [](const UIXmasRankItem&) { return true; });
    // The server's ranking has 30 players. Unlike the reward dialog, this page adds no blank
    // places up to 50.
    EXPECT_EQ(drawn.size(), 30u);

    // Two drop items with maxima 10 and 5; today's variable holds 3 of the first.
    JCManager::Instance()->AddConfig<JCNormal>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(JCNormal::kConfigKey) + ".json",
        JCManager::EncodeAsset(R"({"normal":{"Christmasdrop":[[501,10],[502,5]]}})")));
    // The constants were added after the page was filled, so it has to be refreshed by hand. The
    // maxima add up to 10 + 5 = 15, and the 3 drops of the first item give 3/15.
    page->UpdateUI();
    EXPECT_EQ(page->_txtDropCount->text(), "3/15");

    // The reward button opens the rank reward dialog.
    ASSERT_TRUE(PressShown(ui, page->_btnReward->GameObject()));
    h.RunFrames(3);
    ASSERT_NE(mgr->Get<UIChristmasRankDialog>(), nullptr);
    EXPECT_TRUE(mgr->Get<UIChristmasRankDialog>()->IsShow());
}

}  // namespace
}  // namespace wendle::test
