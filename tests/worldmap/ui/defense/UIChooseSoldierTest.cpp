// The soldier choice: a row per owned soldier type, the request's list following the rows (a type set back to 0
// leaves it at once), the confirm callback and the close a moment later.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitData.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/ListRows.h"
#include "worldmap/ui/defense/DefenseFixture.h"
#include "worldmap/ui/march/ChooseSoldierItem.h"
#include "worldmap/ui/march/MarchContext.h"

namespace wendle::test {
namespace {

using Picks = std::vector<std::pair<int32_t, int32_t>>;

// Presses the soldier choice's own buttons and checks the request object that the test and the
// dialog share. OpenChoice gives the dialog the request and a callback, PressRow changes a row's
// count, and Listed reads back what the request holds afterwards. The callback stores each request
// it gets in calls, so a test can tell a confirm from a mere change of rows. A test that opens the
// dialog without OpenChoice installs no callback, and calls then has to stay empty.
class UIChooseSoldierTest : public DefenseTest {
protected:
    /// The dialog on `request`, calling back into `calls`.
    UIChooseSoldier* OpenChoice(const std::shared_ptr<SlgReqMarchData>& request) {
        auto ctx = MarchContext(request);
        // A std::any gives back only the exact type put in, so the lambda is wrapped in
        // SureAction; stored bare, it would have the lambda's own type.
        ctx->args.emplace_back(UIChooseSoldier::SureAction([this](const std::shared_ptr<SlgReqMarchData>& r) {
            calls.push_back(r);
            // Looked up during the callback, the one moment that shows whether the dialog was
            // still open when it called back.
            closedAtCall = mgr->Get<UIChooseSoldier>() == nullptr;
        }));
        return Open<UIChooseSoldier>(std::move(ctx));
    }
    // Keeps the request's own order and does not sort, so a comparison also checks the order in
    // which types were chosen.
    static Picks Listed(const SlgReqMarchData& r) {
        Picks out;
        for (const auto& s : r.soldier) {
            out.emplace_back(s->type, s->number);
        }
        return out;
    }
    /// Row `i` (the types ascending: 501, 502, 511).
    static ChooseSoldierItem* Row(const UIChooseSoldier& dlg, size_t i) { return dlg.Rows().at(i).get(); }
    /// Presses `button` ("btnAdd", "btnSub") of row `i` through the presser, the list dragged to it first.
    bool PressRow(const UIChooseSoldier& dlg, size_t i, const char* button) {
        // A missing button gives false, while a row index past the end throws from at().
        const eng::SceneObject* o = ui.FindIn(Row(dlg, i)->GameObject(), button);
        return o && PressShown(ui, *o);
    }

    std::vector<std::shared_ptr<SlgReqMarchData>> calls;
    bool closedAtCall = false;
};

TEST_F(UIChooseSoldierTest, TheRequestFollowsTheRowsAndATypeSetBackToZeroLeavesItAtOnce) {
    auto request = std::make_shared<SlgReqMarchData>();
    UIChooseSoldier* dlg = OpenChoice(request);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::SUB_WINDOW);
    ASSERT_EQ(dlg->Rows().size(), 3u) << "one row per owned type";
    EXPECT_EQ(dlg->Request(), request);
    EXPECT_TRUE(request->soldier.empty()) << "the rows' first counts of 0 choose nothing";

    // Row 1 (502) is pressed before row 0 (501), so the order of choosing differs from the order
    // of the rows; the other way round, both would read 501, 502 and the check could not tell them
    // apart.
    ASSERT_TRUE(PressRow(*dlg, 1, "btnAdd"));
    ASSERT_TRUE(PressRow(*dlg, 1, "btnAdd"));
    ASSERT_TRUE(PressRow(*dlg, 0, "btnAdd"));
    EXPECT_EQ(Listed(*request), (Picks{{502, 2}, {501, 1}})) << "in the order chosen";
    ASSERT_TRUE(PressRow(*dlg, 1, "btnSub"));
    ASSERT_TRUE(PressRow(*dlg, 1, "btnSub"));
    EXPECT_EQ(Listed(*request), (Picks{{501, 1}})) << "502 left the request at once";
    ASSERT_TRUE(PressRow(*dlg, 2, "btnAdd"));
    EXPECT_EQ(Listed(*request), (Picks{{501, 1}, {511, 1}}));
    // 502 stood first before it dropped to 0. It is now appended after 511, so its old place is
    // not remembered.
    ASSERT_TRUE(PressRow(*dlg, 1, "btnAdd"));
    EXPECT_EQ(Listed(*request), (Picks{{501, 1}, {511, 1}, {502, 1}})) << "chosen anew, it comes last";
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIChooseSoldierTest, ConfirmCallsBackWithTheRequestThenClosesAMomentLater) {
    auto request = std::make_shared<SlgReqMarchData>();
    UIChooseSoldier* dlg = OpenChoice(request);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressRow(*dlg, 2, "btnAdd"));
    ASSERT_TRUE(ui.Click("UIChooseSoldier/btnSure"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], request);
    // The flag starts out false, so this means something only because one call was asserted above.
    EXPECT_FALSE(closedAtCall);
    Run(0.05);
    EXPECT_NE(mgr->Get<UIChooseSoldier>(), nullptr) << "still open within the 0.1 s";
    EXPECT_TRUE(Until([&] { return mgr->Get<UIChooseSoldier>() == nullptr; }));
    // Counted after the close, so that a request sent while closing would show up too.
    EXPECT_EQ(net.Sent("game.slgMarch"), 0u) << "the dialog sends nothing";
}

TEST_F(UIChooseSoldierTest, WithoutARequestTheListStaysEmptyAndConfirmOnlyCloses) {
    // No context is passed, so there is neither a request to fill nor a callback to run; confirm
    // has to cope with both being absent.
    UIChooseSoldier* dlg = Open<UIChooseSoldier>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Rows().empty());
    ASSERT_TRUE(ui.Click("UIChooseSoldier/btnSure"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Until([&] { return mgr->Get<UIChooseSoldier>() == nullptr; }));
}

}  // namespace
}  // namespace wendle::test
