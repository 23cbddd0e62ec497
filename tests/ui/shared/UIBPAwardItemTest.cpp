// The activity centre's award cell: its number, the marks of each state, the hidden count, and the reward pop-up's
// again row making its cost cells from the cell registered under the layouts' name.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "player/items/ItemsTestSupport.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test {
namespace {

// Checks the award cell on its own and as the cost cell of the reward pop-up. InitItem decides the
// number and whether the picture or the hero card shows, while SetStatus switches the mask and the
// three tips and lets the ready mark's animation run or rest. The tests call both on one cell
// several times, because a cell is reused and each call has to undo what the one before left. No
// canvas is needed, since the cells are read and never clicked.
class UIBPAwardItemTest : public PopupTest {
protected:
    /// A cell built from a layout naming the registered type.
    UIBPAwardItem* Cell() {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Cells", {{"goCell", eng::WidgetKind::Registered, "UIBPAwardItem"}},
                                  UILink::SynthesisOptions()),
            nullptr, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        eng::SceneObject* cell = root ? root->FindChild("goCell") : nullptr;
        return cell ? cell->GetComponent<UIBPAwardItem>() : nullptr;
    }
    /// A cell whose template also holds the hero-card widget.
    UIBPAwardItem* CellWithCard() {
        eng::WidgetRow widgetRow{"goCell", eng::WidgetKind::Registered, "UIBPAwardItem"};
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Cells",
                                  {widgetRow, {"goCell/_heroCardItem", eng::WidgetKind::Registered, "HeroCardItem"}},
                                  UILink::SynthesisOptions()),
            nullptr, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        eng::SceneObject* cell = root ? root->FindChild("goCell") : nullptr;
        UIBPAwardItem* item = cell ? cell->GetComponent<UIBPAwardItem>() : nullptr;
        eng::SceneObject* card = cell ? cell->FindChild("_heroCardItem") : nullptr;
        if (item && card) {
            // Binds the card widget by hand, as it is made as a separate row under the cell.
            // Without it InitItem would have no card to show.
            item->_heroCardItem = card->GetComponent<HeroCardItem>();
        }
        return item;
    }
    // Reads the image's own flag, not that of its parents. A missing image counts as off.
    static bool On(const eng::Image* img) { return img && img->GameObject().ActiveSelf(); }
    /// The sprite name given to `img` ("" when none).
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
};

TEST_F(UIBPAwardItemTest, EachStateShowsItsMarksAndHidesTheOthers) {
    UIBPAwardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    using S = BPAwardCellView::AwardStatus;
    struct Case {
        S status;
        bool mask, got, get, lock;
    };
    // The columns are mask, got, get and lock. Rewarded and Locked share the mask and differ in
    // the tip; Unsigned shows nothing.
    const Case cases[] = {{S::Rewarded, true, true, false, false},
                          {S::Locked, true, false, false, true},
                          {S::Signed, false, false, true, false},
                          {S::Unsigned, false, false, false, false}};
    // One cell runs through all the states, so each step also proves that the marks of the
    // previous state go off: from Rewarded to Locked the got tip has to vanish while the mask
    // stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        cell->SetStatus(c.status);
        EXPECT_EQ(cell->Status(), c.status);
        EXPECT_EQ(On(cell->_imgMask.get()), c.mask);
        EXPECT_EQ(On(cell->_imgGotTip.get()), c.got);
        EXPECT_EQ(On(cell->_imgGetTip.get()), c.get);
        EXPECT_EQ(On(cell->_imgLockTip.get()), c.lock);
    }
}

TEST_F(UIBPAwardItemTest, TheNumberReadsEmptyForZeroAndTheCountCanBeHidden) {
    UIBPAwardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    JCItemData item;
    item.type = 2;
    item.number = 25;
    cell->InitItem(item);
    EXPECT_EQ(cell->_txtNumber->text(), "25");
    // The same cell again, so the "25" has to be cleared and not merely left unset.
    item.number = 0;
    cell->InitItem(item);
    EXPECT_EQ(cell->_txtNumber->text(), "");
    // Hides the number's object and leaves its text alone, so it can be shown again without
    // another InitItem.
    cell->SetCntVisible(false);
    EXPECT_FALSE(cell->_txtNumber->GameObject().ActiveSelf());
    cell->SetCntVisible(true);
    EXPECT_TRUE(cell->_txtNumber->GameObject().ActiveSelf());
}

TEST_F(UIBPAwardItemTest, TheRewardPopupsAgainRowMakesItsCostCellsOfTheRegisteredCell) {
    auto again = std::make_shared<UIPopupRewardAgainData>();
    again->btnName = "Again";
    JCItemData cost;
    cost.type = static_cast<int32_t>(EType::TYPE_CREDIT);
    cost.number = 30;
    again->costDisplay.push_back(cost);
    JCItemData reward;
    reward.type = static_cast<int32_t>(EType::TYPE_ITEM);
    reward.id = 100;
    reward.number = 1;
    UIPopupReward::Show({reward}, again, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0, nullptr, "");
    // Waits until the pop-up has finished its run before the cost cells are read.
    ASSERT_TRUE(Until([] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsEnd(); }));
    const auto& cells = UIPopupReward::Instance()->CostCells();
    ASSERT_EQ(cells.size(), 1u);
    // The pop-up holds its cost cells through a more general type; the cast shows which class was
    // really made.
    auto* cell = dynamic_cast<UIBPAwardItem*>(cells[0].get());
    ASSERT_NE(cell, nullptr) << "the cost cell is the registered award cell";
    EXPECT_EQ(cell->_txtNumber->text(), "30");
    // A price has no award state, so its cell stands at Unsigned with the marks off.
    EXPECT_EQ(cell->Status(), BPAwardCellView::AwardStatus::Unsigned);
    EXPECT_FALSE(On(cell->_imgMask.get()));
    EXPECT_FALSE(On(cell->_imgLockTip.get()));
}

TEST_F(UIBPAwardItemTest, AHeroCardShowsTheCardWidgetInsteadOfThePictureAndAnItemThePicture) {
    UIBPAwardItem* cell = CellWithCard();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->_heroCardItem.get(), nullptr);
    JCItemData card;
    card.type = static_cast<int32_t>(EType::TYPE_HERO_CARD);
    card.id = 7;
    card.number = 3;
    // A hero card swaps the two displays: picture off, card widget on.
    cell->InitItem(card);
    EXPECT_FALSE(cell->_imgIcon->GameObject().ActiveSelf());
    EXPECT_TRUE(cell->_heroCardItem->GameObject().ActiveSelf());
    JCItemData item;
    item.type = static_cast<int32_t>(EType::TYPE_ITEM);
    item.id = 100;
    item.number = 1;
    // The item goes into the cell that just showed a card, so InitItem has to switch the card off
    // as well as the picture on.
    cell->InitItem(item);
    EXPECT_TRUE(cell->_imgIcon->GameObject().ActiveSelf());
    EXPECT_FALSE(cell->_heroCardItem->GameObject().ActiveSelf());
}

TEST_F(UIBPAwardItemTest, TheReadyMarkTurnsAFrameAfterMoreThanATenthOfASecondShownAndStandsStillHidden) {
    UIBPAwardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    // The ready mark is visible only in the Signed state, and its animation runs only while it
    // shows.
    cell->SetStatus(BPAwardCellView::AwardStatus::Signed);
    std::vector<std::pair<int, std::string>> changes;  // frame number and the frame shown
    // The sprite before the first turn. It is not "huang_1.png", or the first turn would not count
    // as a change.
    std::string last = Sprite(cell->_imgGetTip.get());
    // Seven turns take 21 frames. The 22nd leaves 0.04 s on the clock, which the last check of
    // this test relies on.
    for (int frame = 1; frame <= 22; ++frame) {
        h.Frame(0.04);
        const std::string now = Sprite(cell->_imgGetTip.get());
        if (now != last) {
            changes.emplace_back(frame, now);
            last = now;
        }
    }
    ASSERT_EQ(changes.size(), 7u);
    for (size_t i = 0; i < changes.size(); ++i) {
        // The clock reads 0.04, 0.08, 0.12 and turns on the third frame, being past 0.1, then
        // starts from zero. If it kept the 0.02 left over, the third turn would come on frame 8
        // and not on 9.
        EXPECT_EQ(changes[i].first, static_cast<int>(3 * (i + 1))) << "every third frame of 0.04 s";
    }
    EXPECT_EQ(changes[0].second, "huang_1.png");
    EXPECT_EQ(changes[5].second, "huang_11.png");
    // Six sprites make a full round, so the seventh turn shows the first one again.
    EXPECT_EQ(changes[6].second, "huang_1.png") << "the seventh change starts the frames again";

    // Hidden, the clock stands still; a state change keeps the index.
    const int32_t index = cell->CurFrameIndex();
    cell->SetStatus(BPAwardCellView::AwardStatus::Rewarded);
    // Ten frames would be enough for several turns if the clock ran while the mark is hidden.
    h.RunFrames(10);
    EXPECT_EQ(cell->CurFrameIndex(), index);
    cell->SetStatus(BPAwardCellView::AwardStatus::Signed);
    // Brings the clock from the kept 0.04 to 0.08, still short of a turn.
    h.Frame(0.04);
    EXPECT_EQ(cell->CurFrameIndex(), index);
    h.Frame(0.04);
    // The second frame reaches 0.12 and turns the mark. A clock started afresh would have needed a
    // third. The remainder by 6 covers a turn from the last sprite to the first.
    EXPECT_EQ(cell->CurFrameIndex(), (index + 1) % 6) << "the clock went on from where it stood, not from zero";
}

TEST_F(UIBPAwardItemTest, SignInStatesMapToCellStatesAndAStateOutsideTheRangeIsKeptWithoutTouchingTheMarks) {
    using S = BPAwardCellView::AwardStatus;
    // 0 and 3 give Signed, 1 and 2 give Rewarded, and all the other values tried give Unsigned,
    // including 9 and -1, which lie outside the range.
    const std::vector<std::pair<int32_t, S>> cases = {{0, S::Signed},   {1, S::Rewarded}, {2, S::Rewarded},
                                                      {3, S::Signed},   {4, S::Unsigned}, {5, S::Unsigned},
                                                      {9, S::Unsigned}, {-1, S::Unsigned}};
    for (const auto& [sign, cellState] : cases) {
        EXPECT_EQ(UIBPAwardItem::ESignState2AwardStatus(sign), cellState) << sign;
    }
    UIBPAwardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    // Locked turns on the mask and the lock tip, so there are marks that the next call could
    // wrongly change.
    cell->SetStatus(S::Locked);
    cell->SetStatus(static_cast<S>(7));
    // The value is stored as it came. Code that reads Status() can therefore meet a number that
    // matches none of the named states.
    EXPECT_EQ(static_cast<int32_t>(cell->Status()), 7);
    EXPECT_TRUE(On(cell->_imgLockTip.get())) << "the marks of the last valid state stay";
    EXPECT_TRUE(On(cell->_imgMask.get()));
}

TEST_F(UIBPAwardItemTest, TheSameAwardAgainKeepsItsPictureAndAnotherSetsItAnew) {
    UIBPAwardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    JCItemData item;
    item.type = static_cast<int32_t>(EType::TYPE_ITEM);
    item.id = 100;
    item.number = 4;
    cell->InitItem(item);
    // As if the picture had loaded: setting a sprite hides the image until it has.
    eng::Color shown = cell->_imgIcon->color();
    shown.a = 1;
    // The alpha of 1 serves as a marker: it survives only if InitItem leaves the picture alone.
    cell->_imgIcon->SetColor(shown);
    cell->InitItem(item);
    EXPECT_EQ(cell->_imgIcon->color().a, 1.0F) << "the same award is not set again";
    // Type and id stay the same. A different number alone is enough to make it another award.
    item.number = 5;
    cell->InitItem(item);
    EXPECT_EQ(cell->_txtNumber->text(), "5");
    // Setting the sprite hides the image until it has loaded. No frame runs in between, so the
    // alpha is still 0 when it is read.
    EXPECT_EQ(cell->_imgIcon->color().a, 0.0F) << "another award loads its picture anew";
}

}  // namespace
}  // namespace wendle::test
