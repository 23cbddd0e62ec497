// The hunting quests and ranking against the local server: the quest order by state, the rows' buttons and rewards,
// the claim; the ranking with the own row, the empty own row, the reward bands and tab switches without requests.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/TaskItemData.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "worldmap/ui/hunting/HuntingFixture.h"
#include "worldmap/ui/hunting/UISlgHuntingItem.h"
#include "worldmap/ui/hunting/UISlgHuntingQuest.h"
#include "worldmap/ui/hunting/UISlgHuntingQuestItem.h"
#include "worldmap/ui/hunting/UISlgHuntingRank.h"
#include "worldmap/ui/hunting/UISlgHuntingRankItem.h"
#include "worldmap/ui/hunting/UISlgHuntingRewardItem.h"
#include "worldmap/ui/season/SeasonRankFixture.h"

namespace wendle::test {
namespace {

// Opens the hunting quest and ranking dialogs on the fixture's logged-in player and compares their
// rows with the server's replies and the entered tables. Rows are reached by scrolling the list to
// an index, or by the quest id when a button is to be pressed. The quest test claims a reward and
// follows the list as it reorders. The ranking dialog sends no request of its own, so a test that
// wants data calls AskRanking before opening it. Counts of sent commands show that presses and tab
// switches send no more than they should.
class HuntingQuestRankTest : public HuntingTest {
protected:
    template <class T>
    T* Row(ScrollViewFiller* svf, int32_t idx) {
        // Views are recycled, so a row pointer may show another entry after the next scroll or
        // list update. Tests call Row again instead of keeping an old pointer.
        return ScrollToIndex<T>(ui, svf, idx);
    }
    /// Presses the button of the row showing quest `id` as a player would (see `PressListRow`).
    bool PressTake(UISlgHuntingQuest* dlg, int32_t id) {
        // The row is matched by its quest id and not by its place, because a claim moves quests
        // around.
        return PressListRow<UISlgHuntingQuestItem>(
            ui, dlg->List(), [id](UISlgHuntingQuestItem& r) { return ShownId(&r) == id; },
            [](UISlgHuntingQuestItem& r) { return r._btnTask.get(); });
    }
    // Gives 0 for a missing row, a row without a task and a task with nothing to show. No
    // configured quest has id 0, so such a row matches none of 1, 3, 5 and 9.
    static int32_t ShownId(UISlgHuntingQuestItem* row) {
        const TaskItemPtr task = row && row->Task() ? row->Task()->CurShowTask() : nullptr;
        return task ? task->id : 0;
    }
    /// Asks for the hunting ranking as the hunting dialog does and waits for the answer.
    bool AskRanking() {
        // The count is taken before the request. Waiting for Idle alone could succeed before the
        // request has gone out, so the pump also needs the count to have risen by one.
        const size_t before = net.Sent("game.getRank");
        Ranks()->_ReqRankData(ERankType::RANK_TYPE_SLG_HUNTING, nullptr, true);
        return net.Pump([&] { return net.Sent("game.getRank") == before + 1 && Idle("game.getRank"); });
    }
};

TEST_F(HuntingQuestRankTest, QuestsListByStateThenIdAndTheButtonFollowsTheState) {
    auto* dlg = OpenShown<UISlgHuntingQuest>("UISlgHuntingQuest");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::FREE_UI);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 4; ++i) {
        ids.push_back(ShownId(Row<UISlgHuntingQuestItem>(dlg->List(), i)));
    }
    // The state outweighs the id: completed quests lead, quest 5 with 1 of 10 follows and the
    // claimed quest 1 is last. Within a state the lower id comes first, which puts 3 before 9.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 9, 5, 1}));

    struct Case {
        int32_t idx;
        std::string label;
        bool clickable;
        std::string sprite;  ///< "": the row's draw leaves the sprite its view had
    };
    // Rows 0 and 2 carry the same label, so a completed quest and a running one differ just in the
    // sprite and in whether the button can be pressed.
    for (const Case& c : std::vector<Case>{{0, "T:continue_purchase_get", true, "btn_06"},
                                           {2, "T:continue_purchase_get", false, "btn_03"},
                                           {3, "T:levaward_awarded", false, ""}}) {
        SCOPED_TRACE(c.idx);
        auto* row = Row<UISlgHuntingQuestItem>(dlg->List(), c.idx);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_txtButton.get()), c.label);
        EXPECT_EQ(row->_btnTask->interactable(), c.clickable);
        eng::Image* button = row->_btnTask->GetComponent<eng::Image>();
        if (c.sprite.empty()) {
            // A recycled view carries the sprite of the row it showed before; drawing the claimed row keeps it.
            ImageRefHelperExt::SetSpriteDynamic(button, "btn_kept", UISlgHuntingQuestItem::kButtonRoot);
            row->Refresh();
            EXPECT_EQ(Sprite(button), "btn_kept") << "the claimed one keeps its sprite";
        } else {
            EXPECT_EQ(Sprite(button), c.sprite);
        }
        EXPECT_EQ(TextOf(row->_txtCount.get()), ShownId(row) == 5 ? "1/10" : "10/10");
    }
    auto* first = Row<UISlgHuntingQuestItem>(dlg->List(), 0);
    // The fixture's table gives two awards to quests 1 and 3 and none to 5 and 9, hence two cells
    // here and an empty list in the next row, quest 9.
    ASSERT_EQ(first->Rewards().size(), 2U);
    EXPECT_TRUE(Shown(&first->Rewards()[0]->GameObject()));
    EXPECT_TRUE(Row<UISlgHuntingQuestItem>(dlg->List(), 1)->Rewards().empty());

    // A claimed quest's button does nothing; a completed one claims and the list follows the update.
    ASSERT_TRUE(PressTake(dlg, 1));
    // Quest 5 is still running. PressTake reports that the press was made, not that the button
    // acted on it, so it returns true here too.
    ASSERT_TRUE(PressTake(dlg, 5));
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0U);
    ASSERT_TRUE(PressTake(dlg, 3));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1 && Idle("game.receiveQuestReward"); }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":3})");
    // The answer to the claim and the redrawn list need not come together. Reading the ids before
    // quest 9 has reached the top could still give the old order.
    ASSERT_TRUE(net.Pump([&] { return ShownId(Row<UISlgHuntingQuestItem>(dlg->List(), 0)) == 9; }));
    ids.clear();
    for (int32_t i = 0; i < 4; ++i) {
        ids.push_back(ShownId(Row<UISlgHuntingQuestItem>(dlg->List(), i)));
    }
    // Quest 3 is claimed now and falls behind quest 1, which has the same state and a lower id.
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 5, 1, 3}));
    auto* claimed = Row<UISlgHuntingQuestItem>(dlg->List(), 3);
    EXPECT_EQ(TextOf(claimed->_txtButton.get()), "T:levaward_awarded");
    EXPECT_EQ(claimed->Rewards().size(), 2U) << "the cells were remade, not added to";
    // Two more frames give a late second claim the time to show up in the count.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 1U);
}

TEST_F(HuntingQuestRankTest, TheRankingShowsTheOwnRowAndTheRewardBandsWithoutAsking) {
    // The ranking is fetched before the dialog opens, as the dialog just draws what the manager
    // already holds.
    ASSERT_TRUE(AskRanking());
    // This count is the baseline for the whole test; opening the dialog and both tab switches must
    // leave it unchanged.
    const size_t asked = net.Sent("game.getRank");
    auto* dlg = OpenShown<UISlgHuntingRank>("UISlgHuntingRank");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TabIndex(), UISlgHuntingRank::kRankTab);
    auto* top = Row<UISlgHuntingRankItem>(dlg->RankList(), 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->_txtRank.get()), "1");
    EXPECT_EQ(top->_txtRank->color(), HuntingRankStyle::kFirst);
    EXPECT_EQ(top->_txtPlayer->color(), eng::Color::White()) << "only the rank is coloured";
    EXPECT_EQ(Sprite(top->_imgFlag.get()), "u_f1") << "icon 0 in an alliance";
    EXPECT_EQ(top->Rewards().size(), 1U) << "the band of rank 1";
    // The own row is a separate item outside the list, filled with the player's own rank and
    // points.
    UISlgHuntingRankItem* self = dlg->SelfRank();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(TextOf(self->_txtRank.get()), "2");
    EXPECT_EQ(TextOf(self->_txtPoint.get()), "4321");
    EXPECT_FALSE(Shown(self->_imgFlag.get())) << "no alliance";
    EXPECT_TRUE(Shown(self->_goInfo.get()));
    EXPECT_FALSE(Shown(self->_txtEmpty.get()));

    eng::SceneObject* rankTab = dlg->GameObject().FindChild("goRank");
    eng::SceneObject* rewardTab = dlg->GameObject().FindChild("goPreview");
    EXPECT_TRUE(Shown(rankTab));
    EXPECT_FALSE(Shown(rewardTab));
    ASSERT_TRUE(ui.Click("UISlgHuntingRank/btnPreview"));
    EXPECT_FALSE(Shown(rankTab));
    EXPECT_TRUE(Shown(rewardTab));
    struct Band {
        std::string text;
        eng::Color colour;
        std::string badge;
        size_t rewards;
    };
    // The bands follow the table's rows [1,1], [2,2] and [4,10]. A band of one rank shows a single
    // number and a wider one its two ends. Rank 3 has no band, so the third row is "4-10" and gets
    // white and no badge: the style follows the rank, not the row's place in the list.
    const std::vector<Band> bands{{"1", HuntingRankStyle::kFirst, "rank_1", 1},
                                  {"2", HuntingRankStyle::kSecond, "rank_2", 1},
                                  {"4-10", eng::Color::White(), "", 2}};
    for (size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        auto* band = Row<UISlgHuntingRewardItem>(dlg->RewardList(), static_cast<int32_t>(i));
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(TextOf(band->_txtRank.get()), bands[i].text);
        EXPECT_EQ(band->_txtRank->color(), bands[i].colour);
        EXPECT_EQ(Shown(band->_imgTop.get()), !bands[i].badge.empty());
        if (!bands[i].badge.empty()) {
            EXPECT_EQ(Sprite(band->_imgTop.get()), bands[i].badge);
        }
        // The cells match the rewards of the band's table row: one for ranks 1 and 2, two for
        // ranks 4 to 10.
        EXPECT_EQ(band->Rewards().size(), bands[i].rewards);
    }
    ASSERT_TRUE(ui.Click("UISlgHuntingRank/btnRank"));
    EXPECT_TRUE(Shown(rankTab));
    // The list still has its rows after being hidden, drawn from the data already held.
    EXPECT_EQ(TextOf(Row<UISlgHuntingRankItem>(dlg->RankList(), 0)->_txtPlayer.get()), "Hunter");
    // A few frames run before the count is compared, so that a request sent with a delay would be
    // noticed.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.getRank"), asked) << "switching tabs asks for nothing";
}

TEST_F(HuntingQuestRankTest, WithoutTheOwnPlayerInTheRankingTheOwnRowShowsItsEmptyText) {
    // AskRanking is left out on purpose: no ranking is held, so the own player cannot be found in
    // it.
    auto* dlg = OpenShown<UISlgHuntingRank>("UISlgHuntingRank");
    ASSERT_NE(dlg, nullptr);
    UISlgHuntingRankItem* self = dlg->SelfRank();
    ASSERT_NE(self, nullptr);
    // The empty text and the info block exclude each other; the ranking test with data expects the
    // opposite pair.
    EXPECT_TRUE(Shown(self->_txtEmpty.get()));
    EXPECT_FALSE(Shown(self->_goInfo.get()));
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtTitle")->GetComponent<eng::Text>()), "T:slg_hunting_25");
}

}  // namespace
}  // namespace wendle::test
