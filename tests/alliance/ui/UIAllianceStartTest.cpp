// The start panel and the search page against the local server: the recommended list's request and order, the
// last list shown at once, the search text rules and results, the row menu's alliance button and the scroll that
// hides the menu; the list row's texts.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceListItem.h"
#include "alliance/ui/UIAllianceSearch.h"
#include "alliance/ui/UIAllianceStart.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "net/records/HeroRecords.gen.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopMenu.h"

namespace wendle::test {
namespace {

class UIAllianceStartTest : public AllianceUiTest {
protected:
    void SetUp() override {
        AllianceUiTest::SetUp();
        dialog = OpenShown<UIAlliance>("UIAlliance");
        ASSERT_NE(dialog, nullptr);
        start = dialog->StartPanel();
        ASSERT_NE(start, nullptr);
        search = start->_allianceSearch.get();
        ASSERT_NE(search, nullptr);
    }
    /// The alliances of the rows a list shows, in list order.
    static std::vector<int64_t> Rows(ScrollViewFiller& list) {
        std::vector<int64_t> ids;
        for (const ScrollFillView& v : list.ActiveItems) {
            auto* row = v.As<UIAllianceListItem>();
            if (row && v.GameObject()->ActiveSelf() && row->Union()) {
                ids.push_back(row->Union()->id);
            }
        }
        return ids;
    }
    /// The alliances of every row of a list, in list order, each row dragged into view to be read.
    std::vector<int64_t> AllRows(ScrollViewFiller& list) {
        return ReadRows<UIAllianceListItem>(
            presser, &list, [](const UIAllianceListItem& row) { return row.Union() ? row.Union()->id : int64_t{-1}; });
    }
    /// The view of row `i` of a list, the list first dragged until it shows.
    UIAllianceListItem* Row(ScrollViewFiller& list, size_t i) {
        return ScrollToIndex<UIAllianceListItem>(presser, &list, static_cast<int32_t>(i));
    }
    static bool MenuShown(UIPopMenu& menu) { return Shown(menu.GameObject().FindChild("imgBg")); }

    UIAlliance* dialog = nullptr;
    UIAllianceStart* start = nullptr;
    UIAllianceSearch* search = nullptr;
};

TEST_F(UIAllianceStartTest, TheRecommendedListComesWithItsReplySortedByLevelThenMembersAndShowsAtOnceLater) {
    // Nothing is listed before the reply.
    EXPECT_TRUE(Rows(*start->_objRecommend).empty());
    ASSERT_TRUE(Wait([&] { return !Rows(*start->_objRecommend).empty(); }));
    // Level, then members, both descending; the two of level 3 with 10 members keep the server's order.
    EXPECT_EQ(AllRows(*start->_objRecommend), (std::vector<int64_t>{13, 12, 11, 14, 0}));
    UIAllianceListItem* first = Row(*start->_objRecommend, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->_txtRank.get()), "1");
    EXPECT_EQ(TextOf(first->_txtName.get()), "High many");
    EXPECT_EQ(TextOf(first->_txtLevel.get()), "Lv.5");
    EXPECT_EQ(TextOf(first->_txtNum.get()), "9/30");
    EXPECT_EQ(TextOf(first->_txtCoin.get()), "100");
    EXPECT_TRUE(Shown(first->_imgIcon.get()));
    // An empty entry keeps its numbers but shows no flag and no name.
    UIAllianceListItem* empty = Row(*start->_objRecommend, 4);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(TextOf(empty->_txtRank.get()), "5");
    EXPECT_FALSE(Shown(empty->_imgIcon.get()));
    EXPECT_FALSE(Shown(empty->_txtName.get()));

    // The search tab starts with the recommended list; back on tab 0 the last list shows before its new reply.
    PressTab(presser, start->_tabBtns.get(), 2);
    EXPECT_EQ(AllRows(*search->_objRecommend), (std::vector<int64_t>{13, 12, 11, 14, 0}));
    PressTab(presser, start->_tabBtns.get(), 0);
    // What shows at once, before a frame could bring the new reply: rows of the last list, in its order.
    const std::vector<int64_t> last{13, 12, 11, 14, 0};
    const std::vector<int64_t> before = Rows(*start->_objRecommend);
    ASSERT_FALSE(before.empty());
    EXPECT_NE(std::search(last.begin(), last.end(), before.begin(), before.end()), last.end())
        << ::testing::PrintToString(before);
    ASSERT_TRUE(Wait([&] { return Rows(*start->_objRecommend) == std::vector<int64_t>{21}; }));
    EXPECT_EQ(net.Sent("union.Recommended"), 2u);
    // A reply without a list fires nothing: the last list stays.
    PressTab(presser, start->_tabBtns.get(), 1);
    PressTab(presser, start->_tabBtns.get(), 0);
    ASSERT_TRUE(Settled("union.Recommended"));
    EXPECT_EQ(net.Sent("union.Recommended"), 3u);
    EXPECT_EQ(Rows(*start->_objRecommend), (std::vector<int64_t>{21}));
}

TEST_F(UIAllianceStartTest, ASearchSendsAnyTextButAnEmptyOneAndShowsItsSortedResultOrNothing) {
    PressTab(presser, start->_tabBtns.get(), 2);
    search->_inputName->SetText("");
    Press(search->_btnSearch.get());
    EXPECT_FALSE(GameConnector::Instance()->Network().IsWaittingMsg("union.Search"));
    // Blanks count as text and go as typed.
    search->_inputName->SetText("   ");
    Press(search->_btnSearch.get());
    ASSERT_TRUE(Wait([&] { return Rows(*search->_objRecommend) == std::vector<int64_t>{901, 31}; }));
    EXPECT_EQ(net.Body("union.Search"), R"({"Name":"   "})");
    // An empty result: the hint and an empty list.
    search->_inputName->SetText("ab");
    Press(search->_btnSearch.get());
    ASSERT_TRUE(Wait([&] { return Rows(*search->_objRecommend).empty(); }));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_search_no");
    EXPECT_EQ(net.Body("union.Search", 1), R"({"Name":"ab"})");
    // The clear button empties the text.
    Press(search->_btnClear.get());
    EXPECT_EQ(search->_inputName->text(), "");
}

TEST_F(UIAllianceStartTest, TheRowMenuOffersTheAllianceButtonWhichShowsThatAllianceAndScrollingHidesIt) {
    ASSERT_TRUE(Wait([&] { return !Rows(*start->_objRecommend).empty(); }));
    UIAllianceListItem* row = Row(*start->_objRecommend, 1);
    ASSERT_NE(row, nullptr);
    Press(row->btnClick.get());
    ASSERT_TRUE(MenuShown(*start->_popMenu));
    EXPECT_EQ(start->ClickAllianceData()->id, 12);
    eng::SceneObject* bg = start->_popMenu->GameObject().FindChild("imgBg");
    EXPECT_TRUE(Shown(bg->FindChild("btnUnion")));
    EXPECT_FALSE(Shown(bg->FindChild("btnVisit")));
    EXPECT_FALSE(Shown(bg->FindChild("btnMore")));
    // A scroll of the list hides the menu.
    start->_objRecommend->ScrollView->onValueChanged.Invoke({0, 0.5f});
    EXPECT_FALSE(MenuShown(*start->_popMenu));
    EXPECT_EQ(start->ClickAllianceData(), nullptr);
    // The alliance button shows that alliance in the dialog, with the return.
    Press(row->btnClick.get());
    Press(bg->FindChild("btnUnion")->GetComponent<eng::Button>());
    EXPECT_FALSE(MenuShown(*start->_popMenu));
    ASSERT_TRUE(Wait([&] {
        const auto& p = dialog->InfoPanel()->Param();
        return p && p->baseData && p->baseData->union_id == 12;
    }));
    EXPECT_EQ(net.Body("union.GetUnionInfo"), R"({"union_id":12,"union_name":"High few"})");
    EXPECT_TRUE(dialog->IsShowOtherAlliance());
    EXPECT_EQ(dialog->InfoPanel()->CurShowTab().size(), 2u);
    EXPECT_TRUE(Shown(dialog->GameObject().GetComponent<UILink>()->Get("btnReturn")));
}

TEST_F(UIAllianceStartTest, ARowFilledAgainWithItsRecordAtAnotherPlaceShowsThatPlaceAndTheActionIsClearedWithThePage) {
    ASSERT_TRUE(Wait([&] { return !Rows(*start->_objRecommend).empty(); }));
    UIAllianceListItem* row = Row(*start->_objRecommend, 0);
    ASSERT_NE(row, nullptr);
    const std::string name = TextOf(row->_txtName.get());
    row->SetFillParam(AnyRef(row->Union()), 3);
    EXPECT_EQ(TextOf(row->_txtRank.get()), "4");
    EXPECT_EQ(TextOf(row->_txtName.get()), name);
    row->SetFillParam(AnyRef(row->Union()), 3);
    EXPECT_EQ(TextOf(row->_txtRank.get()), "4");
    row->SetFillParam(AnyRef(), -1);
    EXPECT_EQ(row->Idx(), 3);
    EXPECT_TRUE(static_cast<bool>(UIAllianceListItem::ClickCallback()));
    PressTab(presser, start->_tabBtns.get(), 1);
    EXPECT_FALSE(static_cast<bool>(UIAllianceListItem::ClickCallback()));
    dialog->Dispose();
    EXPECT_FALSE(static_cast<bool>(UIAllianceListItem::ClickCallback()));
}

}  // namespace
}  // namespace wendle::test
