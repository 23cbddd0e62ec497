// The soldier promotion dialog against the local server: the start count against the batch limit, the level-step
// costs and times with the map buffs, the one-entry queue it sends both ways, and the refusals.
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UIPromote.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/shared/UIPopupBuyResource.h"

namespace wendle::test {
namespace {

// Opens the promotion dialog with a source soldier, a target soldier and a building, works it by
// button names and the slider, and compares its count, costs and time with worked numbers.
// OpenPromote packs the three values into the context by position, and Open hands back the dialog
// that the tests read. What reaches the server is read from net by request name, so a refusal
// shows as a count of zero. A closed dialog is given two frames before it is opened again.
class UIPromoteTest : public SoldierUiTest {
protected:
    void SetUp() override {
        SoldierUiTest::SetUp();
        UIPromote::RegisterClass();
    }

    UIPromote* OpenPromote(std::shared_ptr<SlgUnitData> source, std::shared_ptr<SlgUnitData> target,
                           int64_t building = kInfantry) {
        auto ctx = std::make_shared<UIContex>();
        // std::any_cast does not convert, so the building has to go in as an int64_t; the
        // hand-built context further down spells out int64_t{kInfantry} for the same reason.
        ctx->args = {std::any(std::move(source)), std::any(std::move(target)), std::any(building)};
        return Open<UIPromote>(ctx);
    }
    static std::vector<int32_t> Cost(const UIPromote& dlg) { return {dlg.Cost().begin(), dlg.Cost().end()}; }
};

TEST_F(UIPromoteTest, TheDialogStartsAtTheSmallerOfTheStockAndTheBatchLimit) {
    struct Case {
        int32_t owned;
        int32_t start;
    };
    // 12 owned stay below the batch limit of 30, 50 are cut to 30, and 0 leaves a limit of 0,
    // where the slider's share has no divisor.
    for (const Case c : {Case{12, 12}, Case{50, 30}, Case{0, 0}}) {
        SCOPED_TRACE(c.owned);
        UIPromote* dlg = OpenPromote(Owned(501, c.owned), Template(502));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->CntLimit(), c.start);
        EXPECT_EQ(dlg->CntSelect(), c.start);
        EXPECT_EQ(dlg->txtNumber->text(), std::to_string(c.start));
        EXPECT_FLOAT_EQ(dlg->sliderCount->value(), c.start > 0 ? 1.0f : 0.0f) << "no division by a limit of 0";
        dlg->Close();
        h.RunFrames(2);
    }
}

TEST_F(UIPromoteTest, TheCostSumsTheLevelStepsFromTheSourceUpToTheTarget) {
    // Levels 2 to 5: the steps of 2 (100 r1, 10 s), 3 (200 r1 and 50 r2, 20 s) and 4 (a time but no cost: nothing);
    // the credit item of step 2 is no resource. Four soldiers, half the cost and half the time.
    UIPromote* dlg = OpenPromote(Owned(502, 4), Template(505));
    ASSERT_NE(dlg, nullptr);
    // One soldier's steps add up to 100 + 200 = 300 r1 and 50 r2; times 4 and halved that is 600
    // and 100. The time is (10 + 20) x 4 / 2 = 60 s.
    EXPECT_EQ(Cost(*dlg), (std::vector<int32_t>{600, 100, 0, 0}));
    EXPECT_EQ(dlg->CostTime(), 60);
    EXPECT_EQ(dlg->txtNeedTime->text(), "00:01:00");
    ASSERT_NE(dlg->costRows.texts[0], nullptr);
    EXPECT_TRUE(dlg->costRows.texts[0]->GameObject().parent()->ActiveSelf());
    EXPECT_TRUE(dlg->costRows.texts[1]->GameObject().parent()->ActiveSelf());
    EXPECT_FALSE(dlg->costRows.texts[2]->GameObject().parent()->ActiveSelf()) << "no r5 in the steps";
    EXPECT_FALSE(dlg->costRows.texts[3]->GameObject().parent()->ActiveSelf());
    EXPECT_EQ(dlg->txtName1->text(), "Veteran") << "localized once";
    EXPECT_EQ(dlg->txtName2->text(), "Hero");
    ASSERT_NE(dlg->goCurItem, nullptr);
    EXPECT_EQ(dlg->goCurItem->Data()->TypeId(), 502);
    EXPECT_FALSE(dlg->goCurItem->_btnInfo->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->goCurItem->_txtName->GameObject().ActiveSelf());
    EXPECT_EQ(dlg->goMaxItem->Data()->TypeId(), 505);

    ASSERT_TRUE(ui.Click("btnSub"));
    EXPECT_EQ(dlg->txtNumber->text(), "3");
    // Three soldiers: 300 x 3 / 2 = 450 r1, 50 x 3 / 2 = 75 r2 and 30 x 3 / 2 = 45 s, so one click
    // recomputes count, costs and time together.
    EXPECT_EQ(Cost(*dlg), (std::vector<int32_t>{450, 75, 0, 0}));
    EXPECT_EQ(dlg->CostTime(), 45);
}

TEST_F(UIPromoteTest, AReopeningForAnotherClassUsesThatClassesRows) {
    UIPromote* dlg = OpenPromote(Owned(501, 12), Template(502));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Cost(*dlg), (std::vector<int32_t>{60, 0, 0, 0}));
    dlg->Close();
    h.RunFrames(2);
    // 30 of 50 tanks, 3 + 4 r5 a soldier and 10 s, halved.
    dlg = OpenPromote(Owned(511, 50), Template(513), kTanks);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->CntSelect(), 30);
    EXPECT_EQ(Cost(*dlg), (std::vector<int32_t>{0, 0, 105, 0}));
    EXPECT_EQ(dlg->CostTime(), 150);
    EXPECT_EQ(dlg->txtName1->text(), "Light");
    EXPECT_EQ(dlg->txtName2->text(), "Heavy");
}

TEST_F(UIPromoteTest, TheSliderPicksTheTruncatedShareOfTheLimit) {
    UIPromote* dlg = OpenPromote(Owned(501, 10), Template(502));
    ASSERT_NE(dlg, nullptr);
    // 0.49 x 10 = 4.9 is cut to 4, not rounded to 5; below, 0.05 x 10 = 0.5 gives 0 and the handle
    // is put back to 0.
    dlg->sliderCount->SetValue(0.49f);
    EXPECT_EQ(dlg->CntSelect(), 4);
    EXPECT_EQ(dlg->txtNumber->text(), "4");
    dlg->sliderCount->SetValue(0.05f);
    EXPECT_EQ(dlg->CntSelect(), 0);
    EXPECT_FLOAT_EQ(dlg->sliderCount->value(), 0.0f);
    // A button at the limit leaves the slider where it is; the next drag still counts.
    dlg->sliderCount->SetValue(1.0f);
    // The count is already 10, so the click has no change to pass to the slider. A dialog that
    // ignored the next slider event as an echo of its own write would then miss the drag to 0.5.
    ASSERT_TRUE(ui.Click("btnAdd"));
    EXPECT_EQ(dlg->CntSelect(), 10);
    dlg->sliderCount->SetValue(0.5f);
    EXPECT_EQ(dlg->CntSelect(), 5);
}

TEST_F(UIPromoteTest, PromotingQueuesTargetNumberAndSourceAndCloses) {
    UIPromote* dlg = OpenPromote(Owned(501, 12), Template(502));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnPromote"));
    ASSERT_TRUE(WaitSent("game.slgSoldierAddQueue", 1));
    EXPECT_EQ(net.Body("game.slgSoldierAddQueue"), R"({"building_id":30,"queue":[[502,12,501]]})");
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(UIPromoteTest, PromotingAtOnceSendsTheUpgradeWhenTheCreditsSuffice) {
    UIPromote* dlg = OpenPromote(Owned(501, 12), Template(502));
    ASSERT_NE(dlg, nullptr);
    // Both bounds are asserted before the click, so a change in the scenario's prices or credits
    // fails here and not as a request that never comes.
    ASSERT_GT(dlg->NeedCredits(), 24) << "54 s cost 24 credits, the r1 some more";
    ASSERT_LE(dlg->NeedCredits(), 40) << "the scenario's wallet";
    ASSERT_TRUE(ui.Click("btnQuickPromote"));
    ASSERT_TRUE(WaitSent("game.slgSoldierUpgrade", 1));
    EXPECT_EQ(net.Body("game.slgSoldierUpgrade"), R"({"building_id":30,"queue":[[502,12,501]]})");
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue"), 0u);
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(UIPromoteTest, ACountOfZeroMakesBothButtonsDoNothing) {
    UIPromote* dlg = OpenPromote(Owned(501, 2), Template(502));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnSub"));
    ASSERT_TRUE(ui.Click("btnSub"));
    ASSERT_EQ(dlg->CntSelect(), 0);
    ASSERT_TRUE(ui.Click("btnSub"));
    EXPECT_EQ(dlg->CntSelect(), 0) << "never below 0";
    ASSERT_TRUE(ui.Click("btnPromote"));
    ASSERT_TRUE(ui.Click("btnQuickPromote"));
    // Half a second for a request to reach the server, so that the zeros below do not just mean it
    // was still under way.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue"), 0u);
    EXPECT_EQ(net.Sent("game.slgSoldierUpgrade"), 0u);
    EXPECT_TRUE(dlg->IsShow());
}

TEST_F(UIPromoteTest, MissingResourcesAskToBuyThemFirst) {
    // Twelve soldiers cost 60 r1, as the reopening test shows, so a stock of 10 is 50 short.
    BagMgr::Instance()->SetR1(10);
    UIPromote* dlg = OpenPromote(Owned(501, 12), Template(502));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnPromote"));
    ASSERT_TRUE(Until([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }));
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue"), 0u);
    EXPECT_TRUE(dlg->IsShow());
}

TEST_F(UIPromoteTest, ADialogWithoutItsSoldiersCloses) {
    auto ctx = std::make_shared<UIContex>();
    // An int stands where the source soldier belongs, which OpenPromote's parameter types would
    // not allow, so the context is built by hand.
    ctx->args = {std::any(42), std::any(Template(502)), std::any(int64_t{kInfantry})};
    mgr->OpenUI<UIPromote>(ctx);
    Run(0.2);
    UIPromote* dlg = mgr->Get<UIPromote>();
    EXPECT_TRUE(dlg == nullptr || !dlg->IsShow());
}

TEST(SlgCostRowsTest, BatchProductsSaturateInsteadOfWrapping) {
    struct Case {
        int64_t a, b;
        int32_t out;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // 2^30 x 2 = 2^31 is one above the largest int32_t, and -2^30 x 3 lies below the smallest. The
    // cases with the largest int64_t would overflow a 64-bit product too, so multiplying first and
    // clamping afterwards is not enough.
    for (const Case c : {Case{28, 55, 1540}, Case{int64_t{1} << 30, 2, kMax}, Case{-(int64_t{1} << 30), 3, kMin},
                         Case{std::numeric_limits<int64_t>::max(), 2, kMax},
                         Case{std::numeric_limits<int64_t>::max(), -2, kMin}, Case{0, kMax, 0}}) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(SlgCostRows::Times(c.a, c.b), c.out);
    }
}

}  // namespace
}  // namespace wendle::test
