// The report inbox: the list request and order, the opening index used once, the selection, the read-all button
// and its red-dot rule, the detail fetch rule, the read-all marks and claim, and the jump of function 10078.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/ui/reports/ReportDialogFixture.h"

namespace wendle::test {
namespace {

// Drives the report inbox against a scripted local server. A test calls Start for the scenario,
// opens the dialog, then compares net.Sent counts taken before and after a step. The baseline
// matters because the login has already asked for the report list, so an absolute count would mix
// its request with the inbox's own.
class UISLGBattleLogTest : public ReportDialogTest {
protected:
    /// Whether the dialog's named widget is shown.
    static bool Shown(UISLGBattleLog& ui, const char* name) {
        // A widget that the link does not return counts as not shown. The UILink itself is not
        // checked for null, so the dialog's root object must carry one.
        eng::SceneObject* o = ui.GameObject().GetComponent<UILink>()->Get(name);
        return o && o->ActiveSelf();
    }
    /// Clicks tab `index` as a player would.
    void ClickTab(int32_t index) {
        eng::test::UiDriver driver(h);
        // ASSERT_TRUE in a helper ends only the helper: after a failed click the calling test is
        // marked failed but still runs its next lines.
        ASSERT_TRUE(driver.Click("goTypeTabs/Tab" + std::to_string(index)));
    }
};

TEST_F(UISLGBattleLogTest, OpeningAsksForTheListAndShowsItHighestIdFirstWithTheFirstSelected) {
    Start();
    const size_t asked = net.Sent("game.slgReports");
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(net.Sent("game.slgReports"), asked + 1);
    EXPECT_EQ(ui->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    EXPECT_EQ(ui->Tabs()->CurIndex(), 0);
    // Tab 0 holds ids 101 to 107, highest first. The positions used in the other tests come from
    // this order: 107 is at 0, 104 at 3, 103 at 4 and 101 at 6.
    EXPECT_EQ(Ids(ui->AllLogData()), (std::vector<int64_t>{107, 106, 105, 104, 103, 102, 101}));
    EXPECT_EQ(ui->TabIdx(), 0);
    UISLGBattleLogTab* first = ui->CellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LogUuid(), 107);
    // A cell's object is named after the report's index, not its id. Tests that click a cell
    // through the driver rely on that name.
    EXPECT_EQ(first->GameObject().name(), std::to_string(kScouted107));
    EXPECT_TRUE(Shown(*ui, "goLogInfo"));
    EXPECT_FALSE(Shown(*ui, "goEmpty"));

    ClickTab(1);
    EXPECT_EQ(Ids(ui->AllLogData()), (std::vector<int64_t>{111, 110}));
    // A gathering report's cell has no time line.
    ASSERT_NE(ui->CellAt(0), nullptr);
    EXPECT_EQ(ui->CellAt(0)->_txtTime->text(), "");
}

TEST_F(UISLGBattleLogTest, TheOpeningIndexSelectsItsPositionWhenTheListArrivesAndIsUsedOnce) {
    Start();
    auto ctx = std::make_shared<UIContex>();
    ctx->args = {std::any(kScout103)};
    const size_t asked = net.Sent("game.slgReports");
    // Opened through the manager so that the test keeps its own pointer to the context and can see
    // the argument being taken out of it.
    mgr->OpenUI("UISLGBattleLog", ctx, false);
    h.RunUntil([] { return UISLGBattleLog::Instance() && UISLGBattleLog::Instance()->IsShow(); }, 20);
    UISLGBattleLog* ui = UISLGBattleLog::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ctx->args.empty()) << "the index is used once";
    ASSERT_TRUE(Settle("game.slgReports", asked + 1));
    // Once the reply has been handled the waiting index is back at -1, the value for none. The
    // index was turned into a position in the sorted list: 107, 106, 105, 104, 103 puts report 103
    // at 4.
    EXPECT_EQ(ui->CtxIdx(), -1);
    EXPECT_EQ(ui->TabIdx(), 4);
    ASSERT_NE(ui->CellAt(4), nullptr) << "the list scrolled to the selected cell";
    EXPECT_EQ(ui->CellAt(4)->LogUuid(), 103);
    ASSERT_NE(ui->Panel()->LogData(), nullptr);
    EXPECT_EQ(ui->Panel()->LogData()->UUID(), 103);

    ui->Dispose();
    // The wait for a null Instance makes sure that the second opening builds a new dialog. That
    // one gets no index and so selects position 0, report 107.
    h.RunUntil([] { return UISLGBattleLog::Instance() == nullptr; }, 10);
    UISLGBattleLog* again = OpenListed();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TabIdx(), 0);
    ASSERT_NE(again->Panel()->LogData(), nullptr);
    EXPECT_EQ(again->Panel()->LogData()->UUID(), 107);
}

TEST_F(UISLGBattleLogTest, WithAnOpeningIndexTheListWaitsForAListReplyAndWithoutOneShowsWhatIsHeld) {
    // The login's list arrives; the inbox's own requests are dropped.
    Start(R"({"game.slgReports": {"turns": [)" + std::string(inbox::kListTurn) + R"(, {"action": "drop"}]}})");
    UISLGBattleLog* ui = Open(kScout103);
    ASSERT_NE(ui, nullptr);
    h.RunFor(1);
    // The reports from the login are already held, yet the list stays empty and the index stays
    // unused, because only a reply to the inbox's own request may resolve it.
    EXPECT_TRUE(ui->AllLogData().empty()) << "no list while the index waits";
    EXPECT_EQ(ui->CtxIdx(), kScout103);
    EXPECT_EQ(ui->Panel()->LogData(), nullptr);

    ui->Dispose();
    h.RunUntil([] { return UISLGBattleLog::Instance() == nullptr; }, 10);
    // This opening has no index to resolve, so the held reports fill the list at once, without any
    // reply to wait for.
    ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Ids(ui->AllLogData()), (std::vector<int64_t>{107, 106, 105, 104, 103, 102, 101}));
}

TEST_F(UISLGBattleLogTest, ClickingTheSelectedCellDoesNothingAndAnotherRecoloursTheCells) {
    Start();
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    // Opening selects report 107 and fetches its detail. Waiting for that here keeps it out of the
    // count taken below.
    ASSERT_TRUE(Settle("game.slgReport", 1));
    UISLGBattleLogTab* first = ui->CellAt(0);
    ASSERT_NE(first, nullptr);
    // Two separate sprite objects are needed because the checks compare pointers: with one shared
    // or null sprite, a selected and an unselected cell would look the same.
    auto active = std::make_shared<eng::Sprite>();
    auto inactive = std::make_shared<eng::Sprite>();
    first->ActiveSprite = active;
    first->DeactiveSprite = inactive;
    first->SetSelect(ui->TabIdx());
    EXPECT_EQ(first->_imgSelect->sprite(), active);

    const size_t fetched = net.Sent("game.slgReport");
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click(first->GameObject().name()));
    // The pause gives a wrongly sent request time to show up in the count.
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("game.slgReport"), fetched) << "the selected cell's click does nothing";
    EXPECT_EQ(ui->TabIdx(), 0);

    // Another position: the cells recolour and the panel shows that report.
    ASSERT_TRUE(PressCell(*ui, 3));
    EXPECT_EQ(ui->TabIdx(), 3);
    // The click went to position 3, but the cell at 0 must change as well, so a new selection has
    // to repaint the cells that lose it.
    EXPECT_EQ(first->_imgSelect->sprite(), inactive);
    ASSERT_NE(ui->Panel()->LogData(), nullptr);
    EXPECT_EQ(ui->Panel()->LogData()->UUID(), 104);
    EXPECT_TRUE(ui->Panel()->ListItem().empty()) << "nothing before the detail arrives";
    ASSERT_TRUE(Settle("game.slgReport", fetched + 1));
    // Body takes a position from 0. With `fetched` requests sent earlier, the new one sits at
    // position `fetched`: after one request, the second is Body(name, 1).
    EXPECT_NE(net.Body("game.slgReport", fetched).find("\"id\":104"), std::string::npos)
        << net.Body("game.slgReport", fetched);
}

TEST_F(UISLGBattleLogTest, TheReadButtonFollowsTheBattleAndScoutDotsOnBothTabs) {
    Start();
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    // Something must be unread or unclaimed at the start, otherwise the button being shown would
    // say nothing about the dots.
    EXPECT_GT(Dot("Battle") + Dot("Scout"), 0);
    EXPECT_TRUE(Shown(*ui, "btnRead"));
    ClickTab(1);
    EXPECT_TRUE(Shown(*ui, "btnRead"));

    // Every battle and scout report read and the battle's reward claimed: only gathering reports are left to look
    // at.
    SlgBattleLogMgr::Instance()->GetReport(kBattle101)->SetRewardState();
    // The bound leaves kGather110 itself and the indexes above it untouched, which is what keeps
    // the gathering dot lit.
    for (int32_t idx = 0; idx < kGather110; ++idx) {
        SlgBattleLogMgr::Instance()->SetReadFlag(idx);
    }
    // Both conditions must hold before the button is checked: no battle or scout dot, and still a
    // gathering dot. Only then does a hidden button show that gathering reports are ignored.
    ASSERT_EQ(Dot("Battle") + Dot("Scout"), 0);
    ASSERT_GT(Dot("Collect"), 0);
    // The reports were changed through the manager, not through the dialog, so the dialog is told
    // to work out the button again.
    ui->RefreshReadBtnState();
    EXPECT_FALSE(Shown(*ui, "btnRead")) << "hidden on tab 1 with only gathering reports unread";
    ClickTab(0);
    EXPECT_FALSE(Shown(*ui, "btnRead"));
}

TEST_F(UISLGBattleLogTest, TheFirstGatheringReportOfAnOpeningIsFetchedAgainAndTheSecondUsesItsCache) {
    Start(R"({"game.slgReport": )" +
          inbox::Turns({inbox::kScoutedCopy, inbox::Gathering(111, 1), inbox::Gathering(110, 3), inbox::kScoutedCopy,
                        inbox::Gathering(111, 1)}) +
          "}");
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Settle("game.slgReport", 1));
    ClickTab(1);
    ASSERT_TRUE(Settle("game.slgReport", 2)) << "report 111, not yet held";
    ASSERT_TRUE(PressCell(*ui, 1));
    ASSERT_TRUE(Settle("game.slgReport", 3)) << "report 110, not yet held";
    ASSERT_TRUE(PressCell(*ui, 0));
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("game.slgReport"), 3u) << "the second gathering report shown uses its cache";
    // This panel has now recorded its gathering fetch. The first gathering report shown sets that
    // off, so returning to 111 finds both the record and a cached detail, and the count stays at
    // 3.
    EXPECT_TRUE(ui->Panel()->IsSendCollect());

    ui->Dispose();
    h.RunUntil([] { return UISLGBattleLog::Instance() == nullptr; }, 10);
    ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(net.Sent("game.slgReport"), 3u) << "report 107 is held";
    // The new dialog starts without that record. Report 111 is held from the first opening and is
    // fetched all the same, which makes request 4; report 110, shown next, comes from its cache.
    ClickTab(1);
    ASSERT_TRUE(Settle("game.slgReport", 4)) << "the first gathering report of an opening is fetched again";
    EXPECT_NE(net.Body("game.slgReport", 3).find("\"id\":111"), std::string::npos) << net.Body("game.slgReport", 3);
    ASSERT_TRUE(PressCell(*ui, 1));
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("game.slgReport"), 4u);
}

TEST_F(UISLGBattleLogTest, ReadAllOnTheGatheringTabMarksOnlyGatheringReportsAndClaimsEveryReward) {
    Start();
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    ClickTab(1);
    ASSERT_TRUE(Settle("game.slgReport", 2));
    const std::string collect = SlgBattleLogData::CollectKeyPrefix();
    const std::string report = SlgBattleLogData::ReportKeyPrefix();
    // A read mark is a settings key made of the prefix and the report id, so report 110 is marked
    // by "Slg_Collect_Read_1001_110".
    EXPECT_EQ(collect, "Slg_Collect_Read_1001_");
    ASSERT_TRUE(PressNamed("btnRead"));
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    EXPECT_TRUE(settings.HasKey(collect + "110"));
    EXPECT_TRUE(settings.HasKey(collect + "111"));
    // Report 107 is left out: the opening already selected and fetched it, so its key would not
    // tell what the button did.
    for (const char* id : {"101", "102", "103", "104", "105", "106"}) {
        EXPECT_FALSE(settings.HasKey(report + id)) << id;
    }
    // Gathering reports carry no reward, so their claimed flag is false: the claim of every reward goes out.
    ASSERT_TRUE(Settle("game.slgReceiveReport", 1));
    EXPECT_NE(net.Body("game.slgReceiveReport").find("\"id\":0"), std::string::npos)
        << net.Body("game.slgReceiveReport");
}

TEST_F(UISLGBattleLogTest, TheRewardReplyGreysTheClaimedReportsMarker) {
    Start();
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    // Report 101 is last, at position 6. Cells exist only around the visible part of the list, so
    // it must be scrolled into view before CellAt can return it.
    ui->List()->ScrollTo(6);
    UISLGBattleLogTab* battle = ui->CellAt(6);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->LogUuid(), 101);
    ASSERT_TRUE(battle->_grayReward);
    EXPECT_TRUE(battle->_grayReward->GameObject().ActiveSelf());
    // The marker has to start out shown and not grey, or the wait for grey below would be met
    // without any reply.
    EXPECT_FALSE(battle->_grayReward->IsGray());
    ASSERT_TRUE(PressNamed("btnRead"));
    // The scenario answers the claim for report 101.
    ASSERT_TRUE(net.Pump([&] { return battle->_grayReward->IsGray(); }));
    EXPECT_TRUE(SlgBattleLogMgr::Instance()->GetReport(kBattle101)->IsGotReward());
}

TEST_F(UISLGBattleLogTest, FunctionTenThousandSeventyEightJumpsToTheInboxWithItsIndex) {
    Start();
    // The function table the client's package is packed from: its row of function 10078 names the inbox.
    auto text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/config/function.json");
    ASSERT_TRUE(text);
    auto table = eng::json::ParseRecord<JCFunction>(*text);
    ASSERT_TRUE(table) << table.error();
    ASSERT_NE((*table)->function.Find(SlgBattleLogMgr::kReportFuncId), nullptr);
    // The lambda captures this pointer by value, so the parsed table lives as long as the
    // installed source, even after the test body ends.
    std::shared_ptr<JCFunction> shared = *table;
    FunctionMgr::Instance()->SetTableSource([shared] { return shared; });
    (void)FunctionMgr::Instance()->GetFunctionCfg(0);  // builds the table, as the login does
    const size_t asked = net.Sent("game.slgReports");
    // The argument travels through the function jump and arrives as the inbox's opening index, so
    // the result is the same as opening it directly: position 4, report 103.
    FunctionMgr::Instance()->JumpFunc(SlgBattleLogMgr::kReportFuncId, {std::any(kScout103)});
    h.RunUntil([] { return UISLGBattleLog::Instance() && UISLGBattleLog::Instance()->IsShow(); }, 20);
    UISLGBattleLog* ui = UISLGBattleLog::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Settle("game.slgReports", asked + 1));
    EXPECT_EQ(ui->TabIdx(), 4);
}

TEST_F(UISLGBattleLogTest, AListOfFiveHundredReportsMakesCellsOnlyForTheVisibleOnes) {
    std::string reports;
    // Ids run from 1000 to 1499. The comma goes before each entry except the first, which keeps
    // the array valid JSON.
    for (int i = 0; i < 500; ++i) {
        reports += std::string(i ? "," : "") + R"({"id": )" + std::to_string(1000 + i) +
                   R"(, "type": 2, "isAtker": true, "targetId": 500, "createTime": )" + std::to_string(2000 + i) + "}";
    }
    const std::string list = R"({"code": 0, "data": {"reports": [)" + reports + "]}}";
    Start(R"({"game.slgReports": {"turns": [)" + list + "]}}", 500);
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->AllLogData().size(), 500u);
    EXPECT_EQ(Ids({ui->AllLogData().front()}), (std::vector<int64_t>{1499}));
    // As many cells as the list's viewport shows reports, and one to spare, whatever the screen's size.
    const auto seen = [&] {
        int32_t n = 0;
        for (int32_t i = 0; i < 500; ++i) {
            n += ui->List()->ShouldItemSeenAtIndex(i) ? 1 : 0;
        }
        return n;
    };
    const int32_t shown = seen();
    ASSERT_GE(shown, 1);
    // Without this upper limit the checks on the cell count could pass for a list that simply
    // shows everything.
    ASSERT_LT(shown, 50) << "the viewport shows a screen's worth of reports";
    EXPECT_GE(ui->CellsMade(), shown);
    EXPECT_LE(ui->CellsMade(), shown + 1) << "cells only for the reports in the viewport";
    ui->List()->ScrollTo(250);
    EXPECT_NE(ui->CellAt(250), nullptr);
    // If 8 reports are visible, 8 or 9 cells may exist before the scroll and at most 10 after it.
    // A list that made new cells for the new position would need about twice as many.
    EXPECT_LE(ui->CellsMade(), shown + 2) << "scrolled-out cells are reused";
}

TEST_F(UISLGBattleLogTest, ACellOfAClosedInboxReachesNothing) {
    Start();
    UISLGBattleLog* ui = OpenListed();
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogTab* cell = ui->CellAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(UISLGBattleLogTab::TabLogClick(), ui);
    // Keeps a reference that can be tested after the dialog is gone. The cell may or may not
    // outlive Dispose, and the test accepts both: a cell still there must take the click without
    // reaching a dialog.
    eng::Ref<UISLGBattleLogTab> kept = cell;
    ui->Dispose();
    // Checked with no frame run since Dispose, so the cells' link to the dialog has to be cleared
    // inside Dispose itself and not when the dialog is finally removed.
    EXPECT_EQ(UISLGBattleLogTab::TabLogClick(), nullptr);
    if (UISLGBattleLogTab* left = kept.get()) {
        left->OnClickLog();  // its dialog is gone: nothing to reach
    }
    h.RunUntil([] { return UISLGBattleLog::Instance() == nullptr; }, 10);
    EXPECT_EQ(UISLGBattleLog::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
