// The labour-day ranking against the local server's three-member rank reply: twenty rows with placeholders and
// each rank's rewards, the own row ranked or not, the grand-prize line at and below its score, rank ranges past 50,
// the rebuild on a rank reply, and the title and buttons.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "activities/ui/events/labour_day/UILaborDayRankItem.h"
#include "app/ports/RankMgrPort.h"
#include "config/items/CItemData.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// Tiers count ranks from 1 and include both ends, while an entry's rank counts from 0: entry rank
// 3 is rank 4 and falls in [4, 50]. The amounts 900, 500, 100 and 10 differ, so a number alone
// tells the tier. Past rank 100 there is none.
constexpr const char* kRewards = R"({"rank_reward": {"20044": [
    {"groupId": 20044, "rank": [1, 1], "rewards": [{"type": 61, "id": 0, "number": 900}, {"type": 60, "id": 0, "number": 90}]},
    {"groupId": 20044, "rank": [2, 3], "rewards": [{"type": 61, "id": 0, "number": 500}]},
    {"groupId": 20044, "rank": [4, 50], "rewards": [{"type": 61, "id": 0, "number": 100}]},
    {"groupId": 20044, "rank": [51, 100], "rewards": [{"type": 61, "id": 0, "number": 10}]}]}})";

// A missing image or helper gives an empty name, so a search for a medal in it fails instead of
// crashing.
std::string Sprite(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

// Runs the ranking against a logged-in connection, so the entries come from a real reply: Ann with
// 600, Bo with 450 and Cy with 300, none of them the own player.
class LaborDayRankTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // 600 is also Ann's score, so by default the grand prize is just reached.
        SetRankMax(600);
        // This key gets a real pattern so that the filled-in score can be read in the result. The
        // title has no entry here and shows up as its key, "T:pk_t6".
        texts.texts = {{"labour_desc15", "reach {0} for {1}"}};
        // Ranks() looks the manager up through the current port, so the port has to be installed
        // before the next line uses it.
        RankMgr::InstallPort();
        Ranks()->ListenToReplies();  // as the hall does: the connection's rank replies reach the manager
        ASSERT_TRUE(net.Start("road-labour-day.json"));
        ASSERT_TRUE(net.LogIn());
    }

    /// The tables: the rewards and the grand prize at `max`.
    static void SetRankMax(int32_t max) {
        ASSERT_TRUE(Registered<JCRankReward>(kRewards));
        RankRewardMgr::Instance()->SetTableSource({});
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"labourRankMax":)" + std::to_string(max) +
                                         R"(,"labourRankMaxRewards":[{"type":61,"id":0,"number":1}]}})"));
    }
    // Null when no port is installed or when the port is not the real manager.
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

    /// Asks for the labour-day ranking as the rank page does and waits for the reply.
    void Request() {
        // Taken before asking, so that a second Request in the same test waits for its own message
        // and not for the earlier one.
        const size_t before = net.Sent("game.getRank");
        Ranks()->_ReqRankData(ERankType::RANK_TYPE_LABOR_DAY, nullptr, true);
        ASSERT_TRUE(net.Pump([&] {
            // Both halves are needed: the count alone would be met before the reply arrives, and
            // the waiting flag alone is also false before anything is sent.
            return net.Sent("game.getRank") == before + 1 &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank");
        }));
        // Leaves time after the reply for an open dialog to redraw, because one test reads the
        // rows straight after a second Request.
        Run(0.1);
    }
    UILaborDayRankDialog* Open() {
        mgr->OpenUI("UILaborDayRankDialog");
        // An EXPECT, since the ASSERT forms work only in functions that return void. On a timeout
        // the callers' own null check may still pass, but the failure is already recorded.
        EXPECT_TRUE(Until([this] { return Dialog() && Dialog()->IsShow(); }));
        return Dialog();
    }
    UILaborDayRankDialog* Dialog() { return dynamic_cast<UILaborDayRankDialog*>(mgr->Get("UILaborDayRankDialog")); }
    eng::Text* T(const char* name) {
        UILink* link = Dialog() ? Dialog()->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get<eng::Text>(name) : nullptr;
    }
    /// The rows the list shows now, by index.
    std::map<int32_t, UILaborDayRankItem*> Shown() {
        // Keyed by the row's own index, so the order in which the list keeps its views does not
        // matter.
        std::map<int32_t, UILaborDayRankItem*> out;
        for (const ScrollFillView& v : Dialog()->List()->AllItems()) {
            // Views that are switched off are left out, as their index may belong to an earlier
            // use.
            if (auto* row = dynamic_cast<UILaborDayRankItem*>(v.get()); row && row->GameObject().ActiveSelf()) {
                out[row->Idx()] = row;
            }
        }
        return out;
    }
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }

    // In POSIX notation the sign is reversed: "CST-8" lies eight hours ahead of UTC. Fixing the
    // zone keeps the tests independent of the machine's setting.
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
};

TEST_F(LaborDayRankTest, ThreeEntriesGiveTwentyRowsWithPlaceholdersAndEachRanksRewards) {
    Request();
    EXPECT_NE(net.Body("game.getRank").find(R"("type":22)"), std::string::npos) << net.Body("game.getRank");
    ASSERT_NE(Open(), nullptr);
    const auto& rows = Dialog()->Rows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0]->name, "Ann");
    EXPECT_EQ(rows[2]->name, "Cy");
    // Three entries came, so indices 3 to 19 are placeholders. They still carry their zero-based
    // rank, from which the row derives its number and reward.
    for (size_t i = 3; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->name, "") << i;
        EXPECT_EQ(rows[i]->score, 0) << i;
        EXPECT_EQ(rows[i]->rank, static_cast<int32_t>(i)) << i;
    }
    EXPECT_EQ(T("txtTitle")->text(), "T:pk_t6");

    const auto shown = Shown();
    // The list shows only the rows in view. Four are enough for the cases below: three real
    // entries and the first placeholder.
    ASSERT_GE(shown.size(), 4u);
    // A null medal means that the image is hidden. The last case is a placeholder, which shows its
    // rank and reward but an empty name and a score of 0.
    const struct {
        int32_t idx;
        const char* rank;
        const char* name;
        const char* point;
        size_t rewards;
        const char* medal;
        eng::Color colour;
    } cases[] = {
        {0, "1", "Ann", "600", 2, "rank_1", {1, 0, 0, 1}},
        {1, "2", "Bo", "450", 1, "rank_2", {1, 235.0F / 255.0F, 4.0F / 255.0F, 1}},
        {2, "3", "Cy", "300", 1, "rank_3", {0, 1, 0, 1}},
        {3, "4", "", "0", 1, nullptr, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        ASSERT_TRUE(shown.count(c.idx));
        UILaborDayRankItem* row = shown.at(c.idx);
        EXPECT_EQ(row->_txtRank->text(), c.rank);
        EXPECT_EQ(row->_txtPlayerName->text(), c.name);
        EXPECT_EQ(row->_txtPoint->text(), c.point);
        EXPECT_EQ(row->RewardsList().size(), c.rewards);
        EXPECT_EQ(On(row->_imgTop.get()), c.medal != nullptr);
        if (c.medal) {
            // Searched and not compared, so the name may carry more than the medal's own part.
            EXPECT_NE(Sprite(row->_imgTop.get()).find(c.medal), std::string::npos) << Sprite(row->_imgTop.get());
        }
        EXPECT_EQ(row->_txtRank->color(), c.colour);
        // These two nodes belong to the own row when it is unranked, so a listed row keeps them
        // hidden.
        EXPECT_FALSE(On(row->_txtCond.get()));
        EXPECT_FALSE(On(row->_txtEmptyRank.get()));
    }
    // Every placeholder, also those scrolled out of view, draws as its rank with that rank's reward.
    UILaborDayRankItem* probe = Dialog()->SelfRank();
    // The own row is of the same class as the list's rows, so it can draw any entry without
    // scrolling. Its former content is lost, which is why this comes last.
    for (size_t i = 3; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        probe->SetPlayer(rows[i]);
        EXPECT_EQ(probe->_txtRank->text(), std::to_string(i + 1));
        EXPECT_EQ(probe->_txtPlayerName->text(), "");
        EXPECT_EQ(probe->_txtPoint->text(), "0");
        ASSERT_EQ(probe->RewardsList().size(), 1u);
        EXPECT_EQ(probe->RewardsList()[0]->ItemData()->Number, 100) << "the tier [4, 50]";
    }
}

TEST_F(LaborDayRankTest, AnAbsentOwnEntryGivesAnEmptyRankWithTheOwnNameAndScore) {
    Request();
    ASSERT_NE(Open(), nullptr);
    UILaborDayRankItem* self = Dialog()->SelfRank();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->_txtRank->text(), "");
    EXPECT_FALSE(On(self->_imgTop.get()));
    // Name and score come from the player's own data here, since the ranking has no entry to take
    // them from.
    EXPECT_EQ(self->_txtPlayerName->text(), SelfPlayerInfo::Instance()->GetPlayerInfo().UserName());
    EXPECT_EQ(self->_txtPoint->text(), "120") << "the variable arena_rank_20044";
    EXPECT_TRUE(On(self->_txtCond.get()));
    EXPECT_TRUE(On(self->_txtEmptyRank.get()));
    EXPECT_TRUE(self->RewardsList().empty());

    // A listed own entry is drawn as its row.
    auto me = std::make_shared<CJsonPlayerBase>(*Dialog()->Rows()[1]);
    // The own entry is found by player id: the copy keeps Bo's name and rank, and the own row then
    // reads "2" and "Bo". Editing a copy leaves the entry that the dialog already holds unchanged.
    me->playerId = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    (*Ranks()->GetRankDatas(ERankType::RANK_TYPE_LABOR_DAY))[1] = me;
    // Stands in for a server reply. The expectations follow without a frame between, so the open
    // dialog has to redraw within the event.
    CEventManager::FireEvent(EventSender(), CEvent::RankSuccess(22));
    EXPECT_EQ(self->_txtRank->text(), "2");
    EXPECT_EQ(self->_txtPlayerName->text(), "Bo");
    EXPECT_FALSE(On(self->_txtCond.get()));

    // Past rank 50 the reward row's range is the rank.
    auto far = std::make_shared<CJsonPlayerBase>();
    // Zero-based 50 is rank 51, the first one in the tier [51, 100].
    far->rank = 50;
    self->SetPlayer(far);
    EXPECT_EQ(self->_txtRank->text(), "51 - 100");
    EXPECT_EQ(self->RewardsList().size(), 1u);
    // Without a reward row the number stays.
    far = std::make_shared<CJsonPlayerBase>();
    // Rank 201 lies past the last tier, so there is neither a range to print nor a reward.
    far->rank = 200;
    self->SetPlayer(far);
    EXPECT_EQ(self->_txtRank->text(), "201");
    EXPECT_TRUE(self->RewardsList().empty());
}

TEST_F(LaborDayRankTest, TheTopPlayerFillsOnlyAtTheGrandPrizeScore) {
    Request();
    ASSERT_NE(Open(), nullptr);
    // The prefix stops before the second slot, so the wording of the reward itself is left open.
    EXPECT_EQ(T("txtTopReward")->text().rfind("reach 600 for ", 0), 0u) << T("txtTopReward")->text();
    // The two scores lie on either side of the limit of 600, which itself counts as reached.
    const struct {
        int32_t score;
        const char* player;
        const char* point;
    } cases[] = {{599, "", ""}, {600, "Ann", "600"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        (*Ranks()->GetRankDatas(ERankType::RANK_TYPE_LABOR_DAY))[0]->score = c.score;
        // Opening with Ann's 600 points has already filled both texts. Without clearing them, the
        // case of 599 would find "Ann" left from before.
        T("txtTopPlayer")->SetText("");
        T("txtTopPoint")->SetText("");
        Dialog()->InitUI();
        EXPECT_EQ(T("txtTopPlayer")->text(), c.player);
        EXPECT_EQ(T("txtTopPoint")->text(), c.point);
    }
    ASSERT_TRUE(ui.Click("UILaborDayRankDialog/btnClose"));
    h.Frame();
    EXPECT_FALSE(Dialog()->IsShow());
}

// Every rank reply brings new entries, so the shown rows redraw; a row whose rank keeps its rewards keeps its icons
// (their pictures are not set again), and a row whose rank moves to another reward tier shows that tier's rewards.
TEST_F(LaborDayRankTest, ARedrawWithTheSameRewardsKeepsTheIconsAndAnotherTierReplacesThem) {
    Request();
    ASSERT_NE(Open(), nullptr);
    auto shown = Shown();
    ASSERT_TRUE(shown.count(0) && shown.count(1));
    UILaborDayRankItem* first = shown.at(0);
    // Holding the old entry keeps its address in use, so the new entry cannot land there by chance
    // and make the comparison below fail.
    const std::shared_ptr<CJsonPlayerBase> before = first->Player();
    // A copy of the list, so it still names the old icons after the row has redrawn.
    const std::vector<eng::Ref<UIPropItem>> icons = first->RewardsList();
    ASSERT_EQ(icons.size(), 2u);
    const std::shared_ptr<CItemData> shownItem = icons[0]->ItemData();

    Request();
    shown = Shown();
    ASSERT_TRUE(shown.count(0));
    EXPECT_NE(shown.at(0)->Player(), before) << "the reply's own entry";
    ASSERT_EQ(shown.at(0)->RewardsList().size(), 2u);
    // Compares the objects and not their contents: equal rewards on newly made icons would not
    // pass.
    EXPECT_EQ(shown.at(0)->RewardsList()[0].get(), icons[0].get());
    EXPECT_EQ(shown.at(0)->RewardsList()[1].get(), icons[1].get());
    EXPECT_EQ(shown.at(0)->RewardsList()[0]->ItemData(), shownItem) << "the same reward is not shown again";

    // Rank 1 drops to rank 5: one reward of the tier [4, 50], no medal, and back up to rank 2: its medal.
    const struct {
        // Zero-based, so 4 is rank 5 with 100 from the tier [4, 50], and 1 is rank 2 with 500 from
        // the tier [2, 3].
        int32_t rank;
        int64_t number;
        bool medal;
    } moves[] = {{4, 100, false}, {1, 500, true}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.rank);
        // A fresh copy for each move, since a row draws only when it is given an entry other than
        // the one it holds.
        auto moved = std::make_shared<CJsonPlayerBase>(*first->Player());
        moved->rank = m.rank;
        first->SetPlayer(moved);
        ASSERT_EQ(first->RewardsList().size(), 1u);
        ASSERT_NE(first->RewardsList()[0]->ItemData(), nullptr);
        EXPECT_EQ(first->RewardsList()[0]->ItemData()->Number, m.number);
        EXPECT_TRUE(On(first->RewardsList()[0].get()));
        EXPECT_EQ(On(first->_imgTop.get()), m.medal);
        EXPECT_EQ(first->_txtRank->text(), std::to_string(m.rank + 1));
    }
    EXPECT_NE(Sprite(first->_imgTop.get()).find("rank_2"), std::string::npos) << Sprite(first->_imgTop.get());
    int active = 0;
    // RewardsList already holds just the one reward, so the layout's nodes are counted to show
    // that the spare icon is really switched off.
    for (size_t i = 0; i < first->_goRewardLayout->transform().ChildCount(); ++i) {
        active += first->_goRewardLayout->transform().GetChild(i)->GameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1) << "the second icon of the first tier is hidden";
}

// A row's fill: null is ignored, the same entry again draws nothing, another entry draws; the hidden dialog follows
// no rank reply and rebuilds at its next showing.
TEST_F(LaborDayRankTest, ARowDrawsOnlyForANewEntryAndTheHiddenDialogFollowsNoReply) {
    Request();
    ASSERT_NE(Open(), nullptr);
    // `at` throws if row 1 is not in view, which fails the test at this point.
    UILaborDayRankItem* row = Shown().at(1);
    const std::shared_ptr<CJsonPlayerBase> entry = row->Player();
    // The index passed differs from the row's own, so the check shows that a null parameter leaves
    // the index alone too.
    row->SetFillParam(AnyRef(), 5);
    EXPECT_EQ(row->Idx(), 1) << "a null parameter is ignored";
    // The text serves as a marker: any redraw would write the entry's name over it.
    row->_txtPlayerName->SetText("scribbled");
    row->SetFillParam(AnyRef(entry), 1);
    EXPECT_EQ(row->_txtPlayerName->text(), "scribbled") << "the same entry draws nothing";
    auto other = std::make_shared<CJsonPlayerBase>(*entry);
    other->name = "Di";
    row->SetFillParam(AnyRef(other), 1);
    EXPECT_EQ(row->_txtPlayerName->text(), "Di");

    ASSERT_TRUE(ui.Click("UILaborDayRankDialog/btnClose"));
    h.Frame();
    ASSERT_FALSE(Dialog()->IsShow());
    // Replaced by a copy and not renamed in place, because the dialog's rows hold the old object
    // and would show the new name without any rebuild.
    auto renamed = std::make_shared<CJsonPlayerBase>(*Dialog()->Rows()[0]);
    renamed->name = "Eve";
    (*Ranks()->GetRankDatas(ERankType::RANK_TYPE_LABOR_DAY))[0] = renamed;
    CEventManager::FireEvent(EventSender(), CEvent::RankSuccess(22));
    EXPECT_EQ(Dialog()->Rows()[0]->name, "Ann") << "hidden, it follows no reply";
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Dialog()->Rows()[0]->name, "Eve");
}

// No request is made here, so the dialog has no reply to draw from and fills all twenty rows
// itself.
TEST_F(LaborDayRankTest, WithoutAListEveryRowIsAPlaceholderAndTheReturnButtonCloses) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Dialog()->Rows().size(), 20u);
    for (const auto& row : Dialog()->Rows()) {
        EXPECT_EQ(row->name, "");
    }
    // The own score does not depend on the ranking, so it is there even without a list.
    EXPECT_EQ(Dialog()->SelfRank()->_txtPoint->text(), "120");
    ASSERT_TRUE(ui.Click("UILaborDayRankDialog/btnReturn"));
    h.Frame();
    EXPECT_FALSE(Dialog()->IsShow());
}

}  // namespace
}  // namespace wendle::test
