// The pass level rows, on the pass dialogs' own layouts: the track cells made and hidden by item count, the claim
// buttons by track state, the level labels, and what a claim puts in the claimed-rewards list and reports.
#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "player/ui/pass/OperationYRPassInfoItem.h"
#include "player/ui/pass/PassCommonInfoItem.h"
#include "player/ui/pass/PassCommonInfoItemCell.h"
#include "player/ui/pass/PassUiFixture.h"
#include "player/ui/pass/UIEquipPass.h"
#include "player/ui/pass/UIOperationYRPass.h"
#include "support/EventTap.h"
#include "ui/shared/UINewBpCamignAwardItem.h"

namespace wendle::test {
namespace {

using Status = OperationYRPassDataItemInfo::AwardStatus;
using Cell = BPAwardCellView::AwardStatus;

/// A level line with `counts[t]` items on track t (ids level x 10 + t, then 9001, 9002...).
std::shared_ptr<OperationYRPassDataItemInfo> Line(int32_t level, std::vector<size_t> counts,
                                                  std::array<Status, 3> status) {
    auto row = std::make_shared<JCCampaignBattlePassData>();
    row->level = level;
    for (size_t t = 0; t < counts.size(); ++t) {
        std::vector<JCItemData> items;
        for (size_t i = 0; i < counts[t]; ++i) {
            JCItemData item;
            item.type = 1;
            // The first item's id carries the level and the track, so a test can tell which track
            // a claim came from, while later items use ids shared by the tracks. Line(6, {1, 3,
            // 1}, ...) gives track 1 the ids 61, 9001 and 9002.
            item.id = i == 0 ? level * 10 + static_cast<int32_t>(t) : 9000 + static_cast<int32_t>(i);
            item.number = 1;
            items.push_back(item);
        }
        // A count of 0 still adds an empty list, so the track index here keeps matching the index
        // into statusList.
        row->pay_award.push_back(std::move(items));
    }
    auto line = std::make_shared<OperationYRPassDataItemInfo>();
    line->jCCampaignBattlePassData = row;
    line->statusList = status;
    return line;
}

// Counts cells by their own active flag, whatever the state of their parents. An empty slot in the
// list counts as not shown.
size_t ShownCells(const PassCommonInfoItemCell& cell) {
    size_t n = 0;
    for (const auto& c : cell.Cells()) {
        n += c && c->GameObject().ActiveSelf() ? 1 : 0;
    }
    return n;
}

class PassCommonInfoItemTest : public PassUiTest {
protected:
    // Opens group 20010, whose levels have three tracks, and hands out the dialog's fixed last
    // row, which the tests then refill with lines of their own. Null when the dialog did not open,
    // so callers assert on it first.
    PassCommonInfoItem* LastRow() {
        UIEquipPass* d = OpenPass<UIEquipPass>(20010);
        return d ? Link(d).Get<PassCommonInfoItem>("goPassCommonInfoItemLast") : nullptr;
    }
};

TEST_F(PassCommonInfoItemTest, ATrackKeepsItsCellsHidingTheSurplusAndCopiesTheTemplateForMore) {
    PassCommonInfoItem* row = LastRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->CellList().size(), 3u);
    PassCommonInfoItemCell& free = *row->CellList()[0];
    const eng::SceneObject* grid = free.GameObject().FindChild("goGrid");
    struct Step {
        size_t items;
        size_t made;
        size_t shown;
    };
    // The steps run on one row, so their order matters: each starts from the cells the one before
    // left behind. After three cells, one item leaves two hidden, four items bring those back and
    // add one copy, and no items hides all four without dropping them.
    for (const Step& s : {Step{3, 3, 3}, Step{1, 3, 1}, Step{4, 4, 4}, Step{0, 4, 0}}) {
        row->RefreshContent(Line(9, {s.items, 1, 1}, {Status::Signed, Status::Locked, Status::Locked}));
        EXPECT_EQ(free.Cells().size(), s.made) << s.items << " items";
        EXPECT_EQ(ShownCells(free), s.shown) << s.items << " items";
    }
    for (const auto& c : free.Cells()) {
        EXPECT_EQ(c->GameObject().transform().parent(), &grid->transform()) << "copies go under the grid";
    }
    // The fixture's "Lv.{0}" template filled with the line's level, still in place after the step
    // that had no items.
    EXPECT_EQ(TextOf(row->LevelText()), "Lv.9");
}

TEST_F(PassCommonInfoItemTest, TheClaimButtonShowsOnlyOnAClaimableTrackAndLockedTracksLookLocked) {
    PassCommonInfoItem* row = LastRow();
    ASSERT_NE(row, nullptr);
    row->RefreshContent(Line(4, {2, 2, 2}, {Status::Signed, Status::Locked, Status::Rewarded}));
    // Both arrays are indexed by track and follow the statuses given to the line above. The cells
    // have a status enum of their own, so the expected look is spelled out instead of compared
    // with the line's status.
    const std::array<bool, 3> claim = {true, false, false};
    const std::array<Cell, 3> look = {Cell::Signed, Cell::Locked, Cell::Rewarded};
    for (size_t t = 0; t < 3; ++t) {
        const PassCommonInfoItemCell& cell = *row->CellList()[t];
        EXPECT_EQ(Shown(cell.ClaimButton()), claim[t]) << "track " << t;
        for (const auto& c : cell.Cells()) {
            EXPECT_EQ(c->Status(), look[t]) << "every reward of track " << t << " shares its state";
        }
    }
}

TEST_F(PassCommonInfoItemTest, ACommonClaimTakesTheWholeTrackAndReportsItsLayoutIndexAndLevel) {
    PassCommonInfoItem* row = LastRow();
    ASSERT_NE(row, nullptr);
    // Track 1 alone is claimable, and it has three items against one on the others, so the size of
    // the claimed list shows that the whole track was taken.
    row->RefreshContent(Line(6, {1, 3, 1}, {Status::Rewarded, Status::Signed, Status::Locked}));
    EventTap<CEvent::GetJuDianZhanPassAward> tap;
    h.Frame();
    ASSERT_TRUE(ui.Click(row->CellList()[1]->ClaimButton()->GameObject(), ""));
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::GetJuDianZhanPassAward>()[0].passLevevl, 1) << "the cell's layout index";
    EXPECT_EQ(tap.Of<CEvent::GetJuDianZhanPassAward>()[0].rewardLevel, 6);
    // Common rows are checked against this manager's list, operation rows against
    // OperationYRPassMgr's. Id 61 is level 6 x 10 + track 1, and 9002 is the track's third item.
    const auto& claimed = BasePassMgr::Instance()->JCItemDatasAward;
    ASSERT_EQ(claimed.size(), 3u);
    EXPECT_EQ(claimed[0].id, 61);
    EXPECT_EQ(claimed[2].id, 9002);
}

TEST_F(PassCommonInfoItemTest, AnOperationRowShowsTheBareLevelAndClaimsOnlyTheFirstItemOfAClaimableTrack) {
    // The activity is in place before the dialog opens, with an hour left so that the countdown
    // does not close the dialog during the test.
    OperationActivity(3600);
    UIOperationYRPass* d = OpenPass<UIOperationYRPass>();
    ASSERT_NE(d, nullptr);
    auto* row = Link(d).Get<OperationYRPassInfoItem>("goHHInfoItemGet");
    ASSERT_NE(row, nullptr);
    // Two items on each track make a claim of the whole track distinguishable from a claim of its
    // first item.
    row->RefreshContent(Line(3, {2, 2, 2}, {Status::Rewarded, Status::Signed, Status::Locked}));
    EXPECT_EQ(TextOf(row->_txtItemLV.get()), "3");
    EXPECT_FALSE(Shown(row->_btnGetAwardList[0].get()));
    EXPECT_TRUE(Shown(row->_btnGetAwardList[1].get()));
    EXPECT_FALSE(Shown(row->_imgAtive.get())) << "the pass is at level 2";
    EXPECT_FALSE(Shown(row->_imgProgress.get()));
    EventTap<CEvent::GetJuDianZhanPassAward> tap;
    ASSERT_GE(row->_btnGetAwardList.size(), 3u);
    // A locked track's button is hidden: no press reaches it, and nothing is claimed.
    EXPECT_FALSE(Shown(row->_btnGetAwardList[2].get()));
    // Asks whether the hidden button has a point that can be pressed, rather than trying a click
    // that would have to fail.
    EXPECT_FALSE(eng::UiPresser::ReachPoint(row->_btnGetAwardList[2]->GameObject(), ""));
    EXPECT_EQ(tap.Size(), 0u) << "a locked track claims nothing";
    h.Frame();
    ASSERT_TRUE(ui.Click(row->_btnGetAwardList[1]->GameObject(), ""));
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::GetJuDianZhanPassAward>()[0].passLevevl, 1) << "the 0-based track";
    EXPECT_EQ(tap.Of<CEvent::GetJuDianZhanPassAward>()[0].rewardLevel, 3);
    const auto& claimed = OperationYRPassMgr::Instance()->JCItemDatasAward;
    ASSERT_EQ(claimed.size(), 1u);
    // Level 3 x 10 + track 1. The track's second item, 9001, stays out of the list, whereas a
    // common row puts the whole track in.
    EXPECT_EQ(claimed[0].id, 31);
}

}  // namespace
}  // namespace wendle::test
