// The season ranking against the local server: it opens on the alliances without asking, redraws on every ranking
// reply, pins the own alliance (found in the list or made from the player's own data) and the own player, and styles
// the ranks; the season rewards list a row per rank to 50 and one per range beyond.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "ui/shared/UIPropItem.h"
#include "worldmap/ui/season/SeasonRankFixture.h"
#include "worldmap/ui/season/UISystemGlobalRank.h"
#include "worldmap/ui/season/UISystemGlobalRankItem.h"
#include "worldmap/ui/season/UISystemGlobalReward.h"
#include "worldmap/ui/season/UISystemGlobalRewardItem.h"

namespace wendle::test {
namespace {

// Drives the season ranking and the season rewards through their real widgets. The ranking tests
// open the dialog by name, provoke replies with AskUnions and AskPlayers, and pump the network
// until a widget or the list shows that the redraw took place; reading earlier would see the
// previous state. One pinned row object serves both tabs, so a test keeps its pointer across
// replies and tab changes. The rewards test needs no server: a small reward table goes in before
// the dialog opens, and the rows are then compared with that table.
constexpr const char* kUnionRank = kUnionRankCommand;
constexpr const char* kRank = kRankCommand;

class UISystemGlobalRankTest : public SeasonRankTest {
protected:
    // OpenUI looks the dialog up by its name string, so the class has to be registered before a
    // test body calls Open.
    void SetUp() override {
        UISystemGlobalRank::RegisterClass();
        SeasonRankTest::SetUp();
    }
    // The result of Pump is not passed on: the caller gets whatever Instance() holds once waiting
    // ends, so the tests check the pointer for null before using it.
    UISystemGlobalRank* Open() {
        mgr->OpenUI("UISystemGlobalRank", nullptr, false);
        net.Pump([] { return UISystemGlobalRank::Instance() && UISystemGlobalRank::Instance()->IsShow(); });
        return UISystemGlobalRank::Instance();
    }
};

TEST_F(UISystemGlobalRankTest, OpensOnTheAlliancesWithoutAskingAndPinsTheOwnAlliance) {
    UISystemGlobalRank* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // A few frames give the dialog the chance to send something; a count of zero taken straight
    // after opening would prove less.
    h.RunFrames(5, kDt);
    EXPECT_EQ(net.Sent(kUnionRank) + net.Sent(kRank), 0u) << "the dialog asks for nothing";
    EXPECT_EQ(dlg->TabIndex(), UISystemGlobalRank::kUnionTab);
    // The tab that is open has its button switched off, so the pair of checks here also tells
    // which tab is selected.
    EXPECT_FALSE(dlg->GameObject().FindChild("btnGroup")->GetComponent<eng::Button>()->interactable());
    EXPECT_TRUE(dlg->GameObject().FindChild("btnPlayer")->GetComponent<eng::Button>()->interactable());
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtTitle")->GetComponent<eng::Text>()), "T:pk_t6");
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtPoint")->GetComponent<eng::Text>()), "T:slg_world_battle_text_66");
    UISystemGlobalRankItem* self = dlg->SelfRank();
    ASSERT_NE(self, nullptr);
    EXPECT_FALSE(Shown(self->_txtRank.get())) << "no rankings yet";
    EXPECT_TRUE(Shown(self->_txtEmpty.get()));

    // The first answer lists the own alliance first: the pinned row and the list's first row are rank 1.
    ASSERT_TRUE(AskUnions(1));
    // More than two entries means that the reply was drawn and that the rows 0 and 1 read below
    // have data behind them.
    ASSERT_TRUE(net.Pump([&] { return dlg->List()->ItemsParams().Count() > 2; }));
    EXPECT_TRUE(Shown(self->_txtRank.get()));
    EXPECT_EQ(TextOf(self->_txtRank.get()), "1");
    EXPECT_EQ(self->_txtRank->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Shown(self->_imgTop.get())) << "the live position's styling";
    EXPECT_EQ(Sprite(self->_imgTop.get()), "rank_1");
    EXPECT_FALSE(Shown(self->_txtEmpty.get()));
    auto* first = Row<UISystemGlobalRankItem>(dlg->List(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->_txtRank.get()), "1");
    EXPECT_EQ(first->_txtRank->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Shown(first->_imgTop.get()));
    EXPECT_EQ(Sprite(first->_imgTop.get()), "rank_1");
    EXPECT_EQ(SpriteRoot(first->_imgTop.get()), UISystemGlobalRankItem::kBadgeRoot);
    EXPECT_EQ(TextOf(first->_txtServer.get()), "[S12]");
    EXPECT_EQ(TextOf(first->_txtUnion1.get()), "North");
    EXPECT_FALSE(Shown(first->_txtPlayer.get()));
    // Rank 2 is yellow, given in 255ths: 235/255 is about 0.922 and 4/255 about 0.016.
    EXPECT_EQ(Row<UISystemGlobalRankItem>(dlg->List(), 1)->_txtRank->color(),
              (eng::Color{1, 235.0F / 255.0F, 4.0F / 255.0F, 1}));

    // The second answer is empty: the own alliance is outside the list.
    ASSERT_TRUE(AskUnions(2));
    // The rank text was visible after the first answer, so its disappearance marks the redraw for
    // the empty one. Waiting for the name or the server label would not work, as both read the
    // same before and after.
    ASSERT_TRUE(net.Pump([&] { return !Shown(self->_txtRank.get()); }));
    EXPECT_EQ(TextOf(self->_txtUnion1.get()), "North");
    EXPECT_EQ(TextOf(self->_txtLv.get()), "7") << "the player's own level";
    EXPECT_EQ(TextOf(self->_txtServer.get()), "[S12]");
    EXPECT_EQ(TextOf(self->_txtPoint.get()), "640") << "the own score of the last list";
    EXPECT_TRUE(Shown(self->_txtEmpty.get()));
    EXPECT_FALSE(Shown(self->_imgTop.get()));

    // A player ranking reply redraws the alliance tab too.
    self->_txtLv->SetText("stale");
    // The level text already read "7", so it was overwritten first; otherwise the wait below would
    // succeed at once, without any redraw.
    ASSERT_TRUE(AskPlayers(1));
    ASSERT_TRUE(net.Pump([&] { return TextOf(self->_txtLv.get()) == "7"; }));
}

TEST_F(UISystemGlobalRankTest, ThePlayerTabPinsTheOwnEntryAndStylesTheRanks) {
    UISystemGlobalRank* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISystemGlobalRank/btnPlayer"));
    EXPECT_EQ(dlg->TabIndex(), UISystemGlobalRank::kPlayerTab);
    UISystemGlobalRankItem* self = dlg->SelfRank();
    EXPECT_TRUE(self->PlayerInfo());
    EXPECT_FALSE(Shown(self->_txtRank.get())) << "rank -1 before any ranking";
    EXPECT_TRUE(Shown(self->_txtEmpty.get()));
    EXPECT_EQ(TextOf(self->_txtPlayer.get()), "Tester");
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtName")->GetComponent<eng::Text>()), "T:slg_world_battle_text_45");

    ASSERT_TRUE(AskPlayers(1));
    // The list must hold at least four entries before the row with index 3 can be read. The row
    // with index 59 needs 60 players in the reply, which the null check in the loop covers.
    ASSERT_TRUE(net.Pump([&] { return dlg->List()->ItemsParams().Count() > 3; }));
    struct Case {
        int32_t idx;
        const char* rank;
        eng::Color colour;
        const char* badge;  ///< null: hidden
    };
    // The row at index i shows rank i + 1. Index 3 is the first one past the badges, and index 59
    // shows that the plain white style goes on far down the list.
    const Case cases[] = {{0, "1", {1, 0, 0, 1}, "rank_1"},
                          {2, "3", {0, 1, 0, 1}, "rank_3"},
                          {3, "4", eng::Color::White(), nullptr},
                          {59, "60", eng::Color::White(), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        auto* row = Row<UISystemGlobalRankItem>(dlg->List(), c.idx);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->PlayerInfo());
        EXPECT_EQ(TextOf(row->_txtRank.get()), c.rank);
        EXPECT_EQ(row->_txtRank->color(), c.colour);
        EXPECT_EQ(Shown(row->_imgTop.get()), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(Sprite(row->_imgTop.get()), c.badge);
        }
        EXPECT_FALSE(Shown(row->_txtServer.get()));
        // In this scenario's reply the players at even positions belong to an alliance: the rows 0
        // and 2 show the flag, the rows 3 and 59 hide it.
        EXPECT_EQ(Shown(row->_imgFlag2.get()), c.idx % 2 == 0) << "only players in an alliance show its flag";
    }
    // The own entry is not among the ranked players: still the record made from the player's data.
    EXPECT_FALSE(Shown(self->_txtRank.get()));
    EXPECT_EQ(TextOf(self->_txtPoint.get()), "998");

    // Going back must turn the same pinned row into an alliance row again, which is why the
    // pointer taken on the player tab is checked and not fetched anew.
    ASSERT_TRUE(ui.Click("UISystemGlobalRank/btnGroup"));
    EXPECT_EQ(dlg->TabIndex(), UISystemGlobalRank::kUnionTab);
    EXPECT_FALSE(self->PlayerInfo());
}

// Both ends of a range count, and the four ranges cover the ranks 1 to 100 without a gap. The
// third ends at 50 and the fourth begins at 51, so the change from single ranks to whole ranges
// falls exactly between two table rows.
constexpr const char* kWorldBattleRewards = R"({"slg_worldbattle_rewards": {
    "1": {"id": 1, "rank": [1, 1], "all_rewards": [{"type": 31, "number": 100}, {"type": 30, "number": 5}]},
    "2": {"id": 2, "rank": [2, 3], "all_rewards": [{"type": 31, "number": 50}]},
    "3": {"id": 3, "rank": [4, 50], "all_rewards": [{"type": 31, "number": 20}]},
    "4": {"id": 4, "rank": [51, 100], "all_rewards": [{"type": 31, "number": 10}, {"type": 30, "number": 1}]}
}})";

class UISystemGlobalRewardTest : public WorldMapUiTest {
protected:
    // A key without an entry here shows as "T:" and the key, as the title check below does. This
    // one needs a real pattern so that the rank put in for {0} can be read back.
    UISystemGlobalRewardTest() { texts.texts["campaign_text_131"] = "Rank {0}"; }
};

TEST_F(UISystemGlobalRewardTest, FiftySingleRanksThenOneRowPerRangeBeyond) {
    AddTable<JCSlgWorldBattleRewards>(kWorldBattleRewards);
    // The manager is reached through Instance() and not made by the test, so its table source is
    // set explicitly before the dialog asks for rewards.
    RankRewardMgr::Instance()->SetTableSource({});
    UISystemGlobalReward::RegisterClass();
    mgr->OpenUI("UISystemGlobalReward", nullptr, false);
    ASSERT_TRUE(Until([] { return UISystemGlobalReward::Instance() && UISystemGlobalReward::Instance()->IsShow(); }));
    UISystemGlobalReward* dlg = UISystemGlobalReward::Instance();
    // Fifty rows for the ranks 1 to 50 and one for the range 51 to 100 make 51. The items hold
    // their own index, so item 49 is the row of rank 50 and item 50 the range row.
    ASSERT_EQ(dlg->Items().size(), 51u);
    EXPECT_EQ(*dlg->Items()[49], 49);
    EXPECT_EQ(*dlg->Items()[50], 50);
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtTitle")->GetComponent<eng::Text>()), "T:slg_world_battle_text_63");

    struct Case {
        int32_t idx;
        const char* title;
        std::vector<int64_t> numbers;  ///< of the reward icons
    };
    // The ranks 2 and 3 come from one table row, yet get a row each with the same reward; the
    // ranks 4 and 50 are the two ends of the third range. The last case is the one whose title has
    // two numbers.
    const Case cases[] = {{0, "Rank 1", {100, 5}}, {1, "Rank 2", {50}},   {2, "Rank 3", {50}},
                          {3, "Rank 4", {20}},     {49, "Rank 50", {20}}, {50, "Rank 51 - 100", {10, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        // A row is read right after the scroll that brings it up and is not kept for later, so the
        // checks hold even if the list reuses its row objects.
        auto* row = ScrollToIndex<UISystemGlobalRewardItem>(ui, dlg->List(), c.idx);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_txtRank.get()), c.title);
        std::vector<int64_t> numbers;
        for (const auto& icon : row->RewardsList()) {
            ASSERT_TRUE(icon && icon->GameObject().ActiveSelf());
            EXPECT_EQ(icon->GameObject().parent(), row->_goLayout.get());
            // An icon without item data adds -1, which no reward in the table has, so it shows up
            // as a difference in the comparison below and not as a null access.
            numbers.push_back(icon->ItemData() ? icon->ItemData()->Number : -1);
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

}  // namespace
}  // namespace wendle::test
