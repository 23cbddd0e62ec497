// The backpack dialog against the local server: its tabs, rows of five, the chosen entry across a
// use and a used-up stack, the filter area and the hook its boxes call.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BackpackServerFixture.h"
#include "base/dialogs/backpack/UIBackpack.h"
#include "base/dialogs/backpack/UIBackpackBoxItem.h"
#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "base/dialogs/backpack/UIBackpackSiftCom.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/TabButtonGroup.h"

namespace wendle::test {
namespace {

// Opens the dialog through the UI manager and reads its state from its members. The expected
// numbers rest on the stacks of the server fixture: the first tab starts with three entries, among
// them 101 of type 4106 and 102 of type 4107.
class UIBackpackTest : public BackpackServerTest {
protected:
    UIBackpack* OpenBackpack() {
        mgr->OpenUI("UIBackpack");
        // Opening may take several steps, so this waits until the dialog both exists and shows. If
        // the wait runs out, the result can be null, hence the assertion in the tests before the
        // first use.
        h.RunUntil([this] { return mgr->Get<UIBackpack>() && mgr->Get<UIBackpack>()->IsShow(); }, 60);
        return mgr->Get<UIBackpack>();
    }
    // Turns the list into entries per row, so one comparison checks both the split and the total:
    // six entries read as {5, 1}.
    static std::vector<size_t> RowSizes(const UIBackpack& b) {
        std::vector<size_t> out;
        for (const UIBackpackRowData& r : b.ListData()) {
            out.push_back(r.showData.size());
        }
        return out;
    }
};

TEST_F(UIBackpackTest, TheFirstShowingPicksTheFirstTabAndItsFirstBox) {
    UIBackpack* b = OpenBackpack();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PropMgr::Instance()->GetTabTypeList(), (std::vector<int32_t>{1, 2, 3, 81, 88}));
    EXPECT_EQ(b->CurSelectTabIdx(), 0);
    EXPECT_EQ(b->goTab->CurIndex(), 0);
    EXPECT_EQ(RowSizes(*b), std::vector<size_t>{3});
    EXPECT_EQ(b->SelectID(), 101) << "quality down, then item type up: 4106 first";
    EXPECT_EQ(b->goInfoCom->ItemData().ID(), 101);
    EXPECT_EQ(b->txtFreeNumber->text(), "1,200");
    EXPECT_EQ(b->txtChargeNumber->text(), "34");
    EXPECT_FALSE(b->goSiftContent->GameObject().ActiveSelf()) << "no filter on an item tab";
    // The argument is an index into the tab list, not a type: index 3 is type 81 in the list
    // checked above.
    b->OnSelectTab(3);  // the card tab, empty here
    EXPECT_TRUE(b->goEmpty->ActiveSelf());
    EXPECT_FALSE(b->goInfoCom->GameObject().ActiveSelf());
    EXPECT_FALSE(b->goSiftContent->GameObject().ActiveSelf()) << "no filter on an empty card tab";
    EXPECT_EQ(b->SelectID(), 0);
}

TEST_F(UIBackpackTest, SixEntriesMakeTwoRowsTheSecondWithOneEntry) {
    Own({{110, 17002, 1}});
    UIBackpack* b = OpenBackpack();
    ASSERT_NE(b, nullptr);
    b->OnSelectTab(1);
    EXPECT_EQ(RowSizes(*b), (std::vector<size_t>{5, 1}));
    // There are two rows here; a second press that appended its rows again would make four.
    const size_t before = b->ListData().size();
    b->OnSelectTab(1);  // the current tab again: nothing
    EXPECT_EQ(b->ListData().size(), before);
}

TEST_F(UIBackpackTest, AUsedStackStaysChosenAndAUsedUpOneGivesWayToTheFirstBox) {
    UIBackpack* b = OpenBackpack();
    ASSERT_NE(b, nullptr);
    b->ShowBoxInfo(*b->ListData()[0].showData[2], nullptr);  // stack 102
    ASSERT_EQ(b->SelectID(), 102);
    PropMgr::Instance()->ReqUseProp(4107, 1, false, nullptr, nullptr);
    // The use is answered later, so the test pumps until stack 101 stands at 2, then runs one more
    // step for the refresh.
    ASSERT_TRUE(Pump([&] { return PropMgr::Instance()->GetPropData(101)->Count() == 2; }));
    Run(kDt);
    EXPECT_EQ(b->SelectID(), 102) << "still listed: still chosen";
    EXPECT_EQ(b->goInfoCom->ItemData().ID(), 102);
    // A count of 0 takes the stack out of the list: three entries become two, and the chosen ID
    // has to move.
    Own({{102, 4107, 0}});
    Run(kDt);
    EXPECT_EQ(b->SelectID(), 101) << "used up: the first box";
    EXPECT_EQ(RowSizes(*b), std::vector<size_t>{2});
}

TEST_F(UIBackpackTest, AGoneBackpackLeavesNoHookForItsBoxes) {
    UIBackpack* b = OpenBackpack();
    ASSERT_NE(b, nullptr);
    // The hook is reached without a dialog, so it outlives one unless disposal empties it; a box
    // calling it afterwards would reach a dialog that is gone.
    EXPECT_TRUE(static_cast<bool>(BackpackBoxHooks().OnClickBox));
    b->Dispose();
    Run(kDt);
    EXPECT_FALSE(static_cast<bool>(BackpackBoxHooks().OnClickBox));
    UIBackpack* again = OpenBackpack();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurSelectTabIdx(), 0) << "a new dialog starts on the first tab";
}

TEST_F(UIBackpackTest, AFilterListStaysAcrossADataChangeAndANewBackpackStartsUnfiltered) {
    UIBackpack* b = OpenBackpack();
    ASSERT_NE(b, nullptr);
    auto list = std::make_shared<BackpackEntries>(BackpackEntries{Item(102)});
    CEventManager::FireEvent(EventSender(), CEvent::BackpackSift(list));
    EXPECT_EQ(RowSizes(*b), std::vector<size_t>{1});
    // Stack 101 is outside the filter. A refresh that dropped the filter would list three entries
    // again.
    Own({{101, 4106, 7}});  // a data change refreshes with the list as received
    Run(kDt);
    EXPECT_EQ(RowSizes(*b), std::vector<size_t>{1});
    EXPECT_EQ(b->SelectID(), 102);
    // An empty list and a null one differ: empty means that nothing matches, null (checked below)
    // means that no filter is set.
    CEventManager::FireEvent(EventSender(), CEvent::BackpackSift(std::make_shared<BackpackEntries>()));
    EXPECT_TRUE(b->goEmpty->ActiveSelf()) << "no match: the empty picture";
    b->Dispose();
    Run(kDt);
    UIBackpack* again = OpenBackpack();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SiftBackpackData(), nullptr);
    EXPECT_EQ(RowSizes(*again), std::vector<size_t>{3});
}

}  // namespace
}  // namespace wendle::test
