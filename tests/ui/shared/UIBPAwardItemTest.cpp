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
#include "ui/framework/PopupFixture.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test {
namespace {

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
    static bool On(const eng::Image* img) { return img && img->GameObject().ActiveSelf(); }
};

TEST_F(UIBPAwardItemTest, EachStateShowsItsMarksAndHidesTheOthers) {
    UIBPAwardItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    using S = BPAwardCellView::AwardStatus;
    struct Case {
        S status;
        bool mask, got, get, lock;
    };
    const Case cases[] = {{S::Rewarded, true, true, false, false},
                          {S::Locked, true, false, false, true},
                          {S::Signed, false, false, true, false},
                          {S::Unsigned, false, false, false, false}};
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
    item.number = 0;
    cell->InitItem(item);
    EXPECT_EQ(cell->_txtNumber->text(), "");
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
    ASSERT_TRUE(Until([] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsEnd(); }));
    const auto& cells = UIPopupReward::Instance()->CostCells();
    ASSERT_EQ(cells.size(), 1u);
    auto* cell = dynamic_cast<UIBPAwardItem*>(cells[0].get());
    ASSERT_NE(cell, nullptr) << "the cost cell is the registered award cell";
    EXPECT_EQ(cell->_txtNumber->text(), "30");
    EXPECT_EQ(cell->Status(), BPAwardCellView::AwardStatus::Unsigned);
    EXPECT_FALSE(On(cell->_imgMask.get()));
    EXPECT_FALSE(On(cell->_imgLockTip.get()));
}

}  // namespace
}  // namespace wendle::test
