// The medal dialog: title rows by quality from high to low with rows of six ordered by their order, the filters and
// their hints, the scroll to the first row with a red dot on opening and to the top on a filter change, the cells
// of a row appearing one after another, the jumps, and an activation that lights its cell and redraws only its row.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "heroes/ui/medals/MedalUiFixture.h"
#include "heroes/ui/medals/UIMedal.h"
#include "heroes/ui/medals/UIMedalCom.h"
#include "heroes/ui/medals/UIMedalComData.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/ResItem.h"

namespace wendle::test {
namespace {

// Builds one table entry without a trailing comma. `id` is used both as the key and as a bare
// number, so it must be digits. The quality the dialog shows is the color minus one: color 2 gives
// "T1" and color 4 gives "T3". Order and tab type are written as strings, as extraData holds them.
std::string Row(std::string id, int color, int order, int tab, int activeItem = 16020) {
    return "\"" + id + R"(": {"id": )" + id + R"(, "color": )" + std::to_string(color) +
           R"(, "activecost": {"type": 1, "id": )" + std::to_string(activeItem) +
           R"(, "number": 1}, "extraData": {"order": ")" + std::to_string(order) + R"(", "tabType": ")" +
           std::to_string(tab) + "\"}}";
}

// Tab 1: 401..407 of quality 1 (402 first by its order, 407 activated with 16001), 408 and 409 of quality 2.
// Tab 2: 301 (the server's active medal), 302 (activated with 16001) of quality 1 and 303 of quality 3.
std::string Medals() {
    // A higher order comes first and equal orders run by id, so quality 1 of tab 1 reads 402
    // (order 5), 401 (order 1), then 403 to 407. That makes seven medals, one more than a row
    // holds, so 407 gets a row to itself.
    return R"({"medal": {)" + Row("401", 2, 1, 1) + "," + Row("402", 2, 5, 1) + "," + Row("403", 2, 0, 1) + "," +
           Row("404", 2, 0, 1) + "," + Row("405", 2, 0, 1) + "," + Row("406", 2, 0, 1) + "," +
           Row("407", 2, 0, 1, 16001) + "," + Row("408", 3, 0, 1) + "," + Row("409", 3, 0, 1) + "," +
           Row("301", 2, 0, 2) + "," + Row("302", 2, 0, 2, 16001) + "," + Row("303", 4, 0, 2) + "}}";
}

struct Jumps final : FunctionMgrPort {
    // Keeps just the function id, in the order of the jumps, and drops the arguments.
    void JumpFunc(int32_t funcID, const std::vector<std::any>&) override { ids.push_back(funcID); }
    std::vector<int32_t> ids;
};

/// The rows as "T<quality>" or the ids of a medal row.
std::vector<std::string> RowsOf(const UIMedal& dlg) {
    // Flattens the list data into strings a test can compare at once, for example "T2" for a title
    // and "408 409" for a medal row. It reads the data and not the components, so rows outside the
    // visible part are included.
    std::vector<std::string> out;
    for (const auto& row : dlg.ListData()) {
        if (row->type == UIMedalComData::kTitle) {
            out.push_back("T" + std::to_string(row->quality));
            continue;
        }
        std::string ids;
        for (const int32_t id : row->showID) {
            ids += (ids.empty() ? "" : " ") + std::to_string(id);
        }
        out.push_back(ids);
    }
    return out;
}

/// The row component showing medal `id`, or null.
UIMedalCom* RowShowing(const UIMedal& dlg, int32_t id) {
    // Looks only at row components that are switched on, so a medal whose row is not drawn at the
    // moment gives null even if the list data holds it.
    for (UIMedalCom* row : dlg.Rows()) {
        const auto& info = row->ShowInfo();
        // `info` is tested before its ids are read, because a component may have no row data.
        if (row->GameObject().ActiveSelf() && info && std::count(info->showID.begin(), info->showID.end(), id)) {
            return row;
        }
    }
    return nullptr;
}

// Counts the cells visible right now. Cells appear one after another, so the number grows over the
// frames after a row is drawn. Null cells count as not shown.
size_t ShownCells(const UIMedalCom& row) {
    return static_cast<size_t>(std::count_if(row.Cells().begin(), row.Cells().end(),
                                             [](const auto& c) { return c && c->GameObject().ActiveSelf(); }));
}

class UIMedalTest : public MedalUiTest {
protected:
    // The jump port is installed before the tables are entered, and so before a test opens the
    // dialog.
    void SetUp() override {
        FunctionMgrPort::Install(jumps);
        EnterTables(Medals());
    }
    void TearDown() override { FunctionMgrPort::Install(nullptr); }

    std::shared_ptr<Jumps> jumps = std::make_shared<Jumps>();
};

TEST_F(UIMedalTest, QualitiesRunHighToLowWithTitleRowsAndRowsOfSixByOrder) {
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    // Quality 2 comes before quality 1, each title stands directly above its medals, and the seven
    // medals of quality 1 break after the sixth.
    EXPECT_EQ(RowsOf(*dlg), (std::vector<std::string>{"T2", "408 409", "T1", "402 401 403 404 405 406", "407"}));
    // The table uses two tab types, 1 and 2, and each gets one tab.
    ASSERT_EQ(dlg->_listTabItem.size(), 2U);
    EXPECT_EQ(TextOf(dlg->_listTabItem[0]->Get<eng::Text>("txtTab")), "T:ui_medal_tab_1");
    EXPECT_EQ(TextOf(dlg->_txtNullTip.get()), "");

    // The tab objects count from 0, so tab1 is the second tab and shows tab type 2. It has no
    // medal of quality 2, and so no "T2" title either.
    ASSERT_TRUE(ui.Click("goTab/tab1"));
    EXPECT_EQ(RowsOf(*dlg), (std::vector<std::string>{"T3", "303", "T1", "301 302"}));
}

TEST_F(UIMedalTest, TheTabsCarryTheMedalRedDotsAndAReShowKeepsTheListAsItWas) {
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->_listTabItem.size(), 2U);
    for (size_t i = 0; i < 2; ++i) {
        const RedDotCom* red = dlg->_listTabItem[i]->Get<RedDotCom>("goRedDot");
        ASSERT_NE(red, nullptr);
        EXPECT_EQ(red->ID, 10046);
        // The keys count from 1 while the list counts from 0.
        EXPECT_EQ(red->RedDotKey, "tabRedDot" + std::to_string(i + 1));
    }
    // Both the tab and the filter are moved off their defaults, so that a reset on the second show
    // would be noticed.
    ASSERT_TRUE(PressTab(ui, dlg->_goTypeContent.get(), 1));
    dlg->_dropdown->SetValue(2);
    const std::vector<std::string> rows = RowsOf(*dlg);
    // The object is hidden and enabled again without being destroyed, with the dialog's own hooks
    // called by hand.
    dlg->GameObject().SetActive(false);
    dlg->OnUIDisable();
    dlg->GameObject().SetActive(true);
    dlg->OnUIEnable();
    EXPECT_EQ(RowsOf(*dlg), rows) << "built once per dialog object";
    // Options filled in a second time would make this eight.
    EXPECT_EQ(dlg->_dropdown->options.size(), 4U);
    EXPECT_EQ(dlg->_dropdown->value(), 2);
    EXPECT_EQ(dlg->_goTypeContent->CurIndex(), 1);
}

TEST_F(UIMedalTest, AFilterThatLeavesNothingShowsItsHint) {
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    // Option 3 keeps medals that can be raised or activated. The bag holds no activation item
    // here, so nothing is left.
    dlg->_dropdown->SetValue(3);  // nothing to raise or activate
    EXPECT_TRUE(dlg->ListData().empty());
    EXPECT_EQ(TextOf(dlg->_txtNullTip.get()), "T:medal_text_16");
    dlg->_dropdown->SetValue(1);  // none active
    EXPECT_EQ(TextOf(dlg->_txtNullTip.get()), "T:medal_text_14");
    // None of the medals on this tab is active, so the filter for inactive ones keeps the full
    // five rows and the hint goes away.
    dlg->_dropdown->SetValue(2);
    EXPECT_EQ(RowsOf(*dlg).size(), 5U);
    EXPECT_EQ(TextOf(dlg->_txtNullTip.get()), "");
}

TEST_F(UIMedalTest, OpeningScrollsToTheFirstRowWithARedDotAndAFilterChangeToTheTop) {
    // Must come before the dialog opens, because the scroll to a red dot belongs to the opening.
    GiveItems({{16001, 1}});  // 407, alone in the last row, can be activated
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(RowsOf(*dlg).back(), "407");
    ScrollViewEx* list = dlg->_scrollView.get();
    ASSERT_NE(list, nullptr);
    // Index 4 is the fifth row, "407". Row 0 being out of sight proves that the list really moved
    // and does not simply fit the view.
    EXPECT_TRUE(list->ShouldItemFullySeenAtIndex(4));
    EXPECT_FALSE(list->ShouldItemFullySeenAtIndex(0));
    EXPECT_FALSE(dlg->PendingRedDotScroll());

    // This filter leaves the same five rows, and 407 can still be activated. The red dot is still
    // at the bottom, yet a filter change goes to the top.
    dlg->_dropdown->SetValue(2);
    EXPECT_TRUE(list->ShouldItemFullySeenAtIndex(0));
    EXPECT_FALSE(list->ShouldItemFullySeenAtIndex(4));
}

TEST_F(UIMedalTest, TheCellsOfARowAppearOneEvery20Milliseconds) {
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    // The rows' first drawing may already have progressed, so the filter change restarts it and
    // the timing below begins with the first cell.
    dlg->_dropdown->SetValue(2);  // the row of six is drawn afresh
    UIMedalCom* row = RowShowing(*dlg, 402);
    ASSERT_NE(row, nullptr);
    std::vector<double> shownAt;
    double now = 0;
    // A fifth of the delay under test, so that a frame boundary can blur a gap by one small step
    // only.
    constexpr double kStep = 0.004;
    // Gives up after one second of simulated time, so cells that never appear fail the size check
    // and do not hang the test.
    while (shownAt.size() < 6 && now < 1) {
        h.Frame(kStep);
        now += kStep;
        // Cells that appear in the same frame all get the same time. If the whole row came at
        // once, the gaps would be 0 and the comparison below would fail.
        while (shownAt.size() < ShownCells(*row)) {
            shownAt.push_back(now);
        }
    }
    ASSERT_EQ(shownAt.size(), 6U);
    for (size_t i = 1; i < shownAt.size(); ++i) {
        // An appearance is noticed only at the end of a frame, so a gap of 20 ms may measure 16 to
        // 24. The tiny extra absorbs the rounding of the summed times.
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], UIMedalCom::kCellDelay, kStep + 1e-9) << i;
    }
    EXPECT_EQ(row->Cells()[0]->ShowData()->TypeID(), 402);
}

TEST_F(UIMedalTest, TheButtonsJumpAndACellOpensTheDialogOfItsState) {
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnMedalDraw"));
    ASSERT_TRUE(ui.Click("btnMedalShop"));
    // The draw button jumps to 10047 and the shop button to 10022, in the order they were pressed.
    EXPECT_EQ(jumps->ids, (std::vector<int32_t>{10047, 10022}));
    ASSERT_TRUE(ui.Click("btnAddValue"));
    // A medal's cell takes its press where its row shows it.
    UIMedalCom* row = RowShowing(*dlg, 408);
    ASSERT_NE(row, nullptr);
    // Both cells of the row "408 409" must have appeared first, since a hidden cell cannot be
    // pressed.
    ASSERT_TRUE(h.RunUntil([&] { return ShownCells(*row) == 2; }, 20));
    ASSERT_TRUE(ui.Click(row->Cells()[0]->GameObject(), "_btnClick"));
    // btnAddValue opened the first dialog. Medal 408 is not active, so its cell opens the
    // activation.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIMedalAttr", "UIMedalActive"}));
}

// Runs against the local server and does without the jump fake, as no test here presses a jump
// button.
class UIMedalServerTest : public MedalServerTest {};

TEST_F(UIMedalServerTest, AnActivationLightsItsCellAndRedrawsOnlyItsRowKeepingTheFilter) {
    StartServer(Medals());
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressTab(ui, dlg->_goTypeContent.get(), 1));
    // The filter hides 301, which the server reports as active, so 302 is alone in its row and is
    // cell 0.
    dlg->_dropdown->SetValue(2);  // not active: 302 and 303
    EXPECT_EQ(RowsOf(*dlg), (std::vector<std::string>{"T3", "303", "T1", "302"}));
    UIMedalCom* row302 = RowShowing(*dlg, 302);
    UIMedalCom* row303 = RowShowing(*dlg, 303);
    ASSERT_TRUE(row302 && row303);
    // Both rows must be fully drawn before the request. Otherwise the counts after it could still
    // come from the first drawing.
    ASSERT_TRUE(h.RunUntil([&] { return ShownCells(*row302) == 1 && ShownCells(*row303) == 1; }, 20));

    // The request goes through the manager and not through a click, so the dialog can react only
    // to the change of the medal itself.
    MedalMgr::Instance()->ReqMedalActive(302);
    ASSERT_TRUE(net.Pump([] { return Medal(302)->IsActive(); }));
    EXPECT_EQ(net.Body("game.activeMedal"), R"({"id":302})");
    // A redraw starts with its cells hidden and brings them back one by one. Zero cells therefore
    // means "just redrawn", and the one cell still showing in the other row means it was not
    // touched.
    EXPECT_EQ(ShownCells(*row302), 0U) << "its row is drawn again";
    EXPECT_EQ(ShownCells(*row303), 1U) << "the other row is left alone";
    const eng::Vector3 cell = row302->Cells()[0]->GameObject().transform().position();
    // The light's parent is what gets moved, so that is the object compared with the cell.
    const eng::Vector3 light = dlg->_effectLight->parent()->transform().position();
    EXPECT_FLOAT_EQ(light.x, cell.x);
    EXPECT_FLOAT_EQ(light.y, cell.y);
    ASSERT_TRUE(h.RunUntil([&] { return ShownCells(*row302) == 1; }, 20));
    EXPECT_EQ(TextOf(row302->Cells()[0]->_txtLevel.get()), "Lv.1");
    // 302 is active now and no longer matches the filter, yet it stays listed until the filter is
    // applied again.
    EXPECT_EQ(RowsOf(*dlg), (std::vector<std::string>{"T3", "303", "T1", "302"})) << "not filtered again";
}

TEST_F(UIMedalServerTest, AMedalChangeRedrawsTheShownRowsAndTheItemLines) {
    StartServer(Medals());
    UIMedal* dlg = Open<UIMedal>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressTab(ui, dlg->_goTypeContent.get(), 1));
    UIMedalCom* row = RowShowing(*dlg, 301);
    ASSERT_NE(row, nullptr);
    // With no filter set, the row holds both 301 and 302, and 301 is cell 0.
    ASSERT_TRUE(h.RunUntil([&] { return ShownCells(*row) == 2; }, 20));
    EXPECT_EQ(TextOf(row->Cells()[0]->_txtLevel.get()), "Lv.1");
    EXPECT_EQ(TextOf(dlg->_honorItem->_txtNum.get()), "5");

    MedalMgr::Instance()->ReqMedalUpgrade(301, MedalUpgradeType::Level);
    ASSERT_TRUE(net.Pump([] { return Medal(301)->Level() == 2; }));
    // The new level shows only once the row is drawn again, which takes some frames after the
    // record has changed.
    ASSERT_TRUE(h.RunUntil([&] { return TextOf(row->Cells()[0]->_txtLevel.get()) == "Lv.2"; }, 20));
    // A level upgrade travels as type 1.
    EXPECT_EQ(net.Body("game.upgradeMedal"), R"({"id":301,"type":1})");
}

}  // namespace
}  // namespace wendle::test
