// The dismantle panel against the local server: the empty list, part tabs clearing the marks, select-all up to
// the stored quality and back, the drop-down changing only the label, the questions before a worn or valuable
// piece goes, the merged preview, the request and its tip, and the cell pop-up's OK and Cancel.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroEquipResolveData.h"
#include "heroes/ui/equipment/UIHeroEquipForge.h"
#include "heroes/ui/equipment/UIHeroEquipResolveItem.h"
#include "heroes/ui/equipment/UIHeroEquipResolvePanel.h"
#include "support/ButtonPress.h"
#include "support/ListRows.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPopHeroEquip.h"

namespace wendle::test {
namespace {

// Besides the scenario's free pieces (Blue 2101 and 2105 of part 1, Purple 2102 of part 2, Gold 2103 of part 3,
// Gold 2004 and 2104 of part 4), free White 3951 (part 1) and Green 3952 (part 2).
class UIHeroEquipResolvePanelTest : public EquipmentServerTest {
protected:
    // The White and Green rows must be entered before the shared tables, since only the first
    // table of a kind is kept.
    UIHeroEquipResolvePanelTest() : EquipmentServerTest(&EnterLowQualityPieces) {}
    void SetUp() override {
        EquipmentServerTest::SetUp();
        // The base set-up has logged in by now. Both pieces are pushed before the workshop opens
        // so that the panel's first list already contains them.
        Push(Record(3951, 951, 1, 0, 0));
        Push(Record(3952, 952, 1, 0, 0));
        // The workshop opened on its dismantle tab, as a player reaches the panel.
        UIHeroEquipForge* forge = Open<UIHeroEquipForge>(std::make_shared<UIContex>(std::any(int32_t{1})));
        ASSERT_NE(forge, nullptr);
        // The panel belongs to the workshop dialog and is only borrowed here, so the pointer is
        // good only while that dialog lives.
        panel = forge->_panelResolve.get();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Shown(panel));
    }
    // Ids of the pieces in the panel's list, in list order, whether or not a cell is on screen for
    // them.
    std::vector<int64_t> ShownIds() const {
        std::vector<int64_t> out;
        for (const auto& e : panel->Shown()) {
            out.push_back(e->ID());
        }
        return out;
    }
    // The marks are read from the pieces' data and not from the cells, so a marked piece scrolled
    // out of view still counts. A piece left out by the current part tab does not.
    std::vector<int64_t> Marked() const {
        std::vector<int64_t> out;
        for (const auto& e : panel->Shown()) {
            if (e->isSelect) {
                out.push_back(e->ID());
            }
        }
        return out;
    }
    /// The list's cell showing piece `id`, the list dragged until it shows; null (a failure) when none does.
    UIHeroEquipResolveItem* Cell(int64_t id) {
        ScrollViewEx* list = panel->_scrollView.get();
        // The search runs again as the list is dragged, so it reads each cell's current data
        // instead of remembering cells. The return type is spelled out because the lambda returns
        // both a cell pointer and nullptr.
        return DragToRow<UIHeroEquipResolveItem>(ui, list, [&]() -> UIHeroEquipResolveItem* {
            const eng::SceneObject& content = list->content()->GameObject();
            for (size_t i = 0; i < content.ChildCount(); ++i) {
                const auto* row = dynamic_cast<const eng::RectTransform*>(&content.GetChild(i)->transform());
                // One list row holds several cells, so the row's transform is first turned into
                // its cells.
                for (UIHeroEquipResolveItem* cell : panel->CellsOf(row)) {
                    if (Shown(cell) && cell->ShowData() && cell->ShowData()->ID() == id) {
                        return cell;
                    }
                }
            }
            return nullptr;
        });
    }
    /// Presses the cell of piece `id`, then the pop-up's OK (`ok`) or Cancel.
    void Choose(int64_t id, bool ok) {
        UIHeroEquipResolveItem* cell = Cell(id);
        ASSERT_NE(cell, nullptr) << "not shown: " << id;
        ASSERT_NE(cell->_equipItem.get(), nullptr);
        ASSERT_TRUE(Press(ui, cell->_equipItem->_btnClick));
        // The pop-up may not be up directly after the press, so the test waits for it before
        // pressing its button.
        ASSERT_TRUE(Until([] { return UIPopHeroEquip::Instance() && UIPopHeroEquip::Instance()->IsShow(); }));
        ASSERT_TRUE(ui.Click(UIPopHeroEquip::Instance()->GameObject(), ok ? "btnOk" : "btnCancel"));
        h.Frame();
    }
    /// Marks piece `id`, or unmarks it when marked, through its cell's pop-up.
    void Mark(int64_t id) {
        // The marks are read before the pop-up opens to decide the button: OK for an unmarked
        // piece, Cancel for a marked one. Calling Mark(2102) twice therefore leaves 2102 unmarked.
        const std::vector<int64_t> marked = Marked();
        Choose(id, std::find(marked.begin(), marked.end(), id) == marked.end());
    }
    std::string Label() const { return TextOf(panel->_txtAllBtn.get()); }

    UIHeroEquipResolvePanel* panel = nullptr;
};

TEST_F(UIHeroEquipResolvePanelTest, FreePiecesAreListedByQualityAndTabsShowOnePartAndClearTheMarks) {
    // Higher quality comes first, then the higher part: Gold part 4 (2004, 2104), Gold part 3
    // (2103), Purple 2102, the two Blues, Green 3952 and White 3951.
    EXPECT_EQ(ShownIds(), (std::vector<int64_t>{2004, 2104, 2103, 2102, 2105, 2101, 3952, 3951}))
        << "quality, part, score, suit ... then id";
    EXPECT_FALSE(Shown(panel->_txtNullTip.get()));
    Mark(2101);
    // Tab 3 lists part 3 alone and tab 0 lists all parts. Going back to 0 is needed for the check
    // below, because Marked sees listed pieces only and 2101 is of part 1.
    ASSERT_TRUE(PressTab(ui, panel->_tabEquipPartGroup.get(), 3));
    EXPECT_EQ(ShownIds(), std::vector<int64_t>{2103});
    ASSERT_TRUE(PressTab(ui, panel->_tabEquipPartGroup.get(), 0));
    EXPECT_TRUE(Marked().empty()) << "a tab change clears every mark";
}

TEST_F(UIHeroEquipResolvePanelTest, SelectAllMarksUpToTheOptionAndAgainClearsAndTheDropDownOnlyRelabels) {
    EXPECT_EQ(Label(), "T:hero_equip_text_14");
    ASSERT_TRUE(ChooseOption(ui, panel->_dropdown.get(), 1));
    EXPECT_EQ(Util::GetLocalPrefsData("10001_resolve_quality"), "1");
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnAll"));
    EXPECT_EQ(Marked(), (std::vector<int64_t>{3952, 3951})) << "qualities 0 and 1";
    EXPECT_EQ(Label(), "T:hero_equip_text_62");
    // Option 2 lets in quality 2, so the unmarked Blue 2101 and 2105 become eligible. Not
    // everything eligible is marked any more, and the label returns to the select-all text.
    ASSERT_TRUE(ChooseOption(ui, panel->_dropdown.get(), 2));
    EXPECT_EQ(Marked(), (std::vector<int64_t>{3952, 3951})) << "marks stay";
    EXPECT_EQ(Label(), "T:hero_equip_text_14") << "Blue pieces are now eligible";
    // Back to option 1 first, where both eligible pieces are marked and the button therefore
    // clears. Under option 2 the same press would mark the Blue pieces as well.
    ASSERT_TRUE(ChooseOption(ui, panel->_dropdown.get(), 1));
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnAll"));
    EXPECT_TRUE(Marked().empty());

    // A later showing reads the stored option without writing it.
    panel->Show();
    EXPECT_EQ(panel->ResolveQuality(), 1);
    EXPECT_EQ(panel->_dropdown->value(), 1);
}

TEST_F(UIHeroEquipResolvePanelTest, TwoMarksReturningOneItemPreviewOneRowWithTheSum) {
    Mark(3951);
    Mark(3952);
    // Quality q returns q + 1 of item 17300.
    ASSERT_EQ(panel->Preview().size(), 1U);
    EXPECT_EQ(panel->Preview()[0].id, 17300);
    // White 3951 has quality 0 and returns 1, Green 3952 has quality 1 and returns 2, so the
    // merged row shows 1 + 2 = 3.
    EXPECT_EQ(panel->Preview()[0].number, 3);
    // Only visible rows are counted, so hidden spare rows in the preview do not matter.
    size_t shown = 0;
    for (const auto& row : panel->PreviewRows()) {
        shown += Shown(row.get()) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1U);
}

TEST_F(UIHeroEquipResolvePanelTest, ValuableOrWornMarksAskFirstAndLowOnesGoWithTheirTip) {
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnResolve"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.dismantleEquip"), 0U) << "nothing marked";

    Mark(2102);  // Purple
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnResolve"));
    ASSERT_NE(Last("open2"), nullptr);
    EXPECT_EQ(Last("open2")->texts[1], "T:hero_equip_text_76");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    // A second Mark takes the mark off again, so the next part starts with nothing marked.
    Mark(2102);

    // 3951 has to be marked while it is still free; only then is it pushed as worn by hero 1001.
    // With Purple 2102 marked too, both questions apply, and the text shows which one is asked
    // first.
    Mark(3951);
    Push(Record(3951, 951, 1, 0, 1001));  // worn since the list was built
    Mark(2102);
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnResolve"));
    EXPECT_EQ(Last("open2")->texts[1], "T:hero_equip_text_20") << "the worn question comes first";
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    h.Frame();
    EXPECT_EQ(net.Sent("game.dismantleEquip"), 0U);

    Push(Record(3951, 951, 1, 0, 0));
    // Showing the panel again rebuilds the list without marks. That is why the next Mark sets 3951
    // instead of clearing it, and why 2102 is missing from the request.
    panel->Show();
    Mark(3951);
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnResolve"));
    // Only the start of the tip is compared, as more text may follow the key. A free White piece
    // raises no question, so the request goes out directly.
    ASSERT_TRUE(net.Pump([&] { return Tip().rfind("T:hero_equip_text_61", 0) == 0; }));
    EXPECT_EQ(net.Body("game.dismantleEquip"), R"({"ids":[3951]})");
    const std::vector<int64_t> after = ShownIds();
    EXPECT_EQ(std::count(after.begin(), after.end(), 3951), 0) << "the reply rebuilt the list";
}

TEST_F(UIHeroEquipResolvePanelTest, NoFreePieceShowsTheNoteAndDismantlesNothing) {
    // These are all eight free pieces. The worn 2001, 2002 and 2003 remain with the player, so the
    // list is empty because worn pieces are not listed.
    auto del =
        std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{2004, 2101, 2102, 2103, 2104, 2105, 3951, 3952});
    HeroEquipMgr::Instance()->OnHeroEquipUpdate(nullptr, del);
    panel->Show();
    EXPECT_TRUE(panel->Shown().empty());
    EXPECT_TRUE(Shown(panel->_txtNullTip.get()));
    EXPECT_EQ(Label(), "T:hero_equip_text_62");
    ASSERT_TRUE(ui.Click(panel->GameObject(), "btnResolve"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.dismantleEquip"), 0U);
    EXPECT_EQ(Last("open2"), nullptr);
}

TEST_F(UIHeroEquipResolvePanelTest, ACellsPopUpOkMarksAndCancelUnmarks) {
    h.Frame();
    ScrollViewEx* list = panel->_scrollView.get();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->content(), nullptr);
    UIHeroEquipResolveItem* cell = nullptr;
    // Takes the first cell of the first child that has cells; children without any are passed
    // over.
    for (size_t i = 0; i < list->content()->GameObject().ChildCount() && !cell; ++i) {
        const auto* row =
            dynamic_cast<const eng::RectTransform*>(&list->content()->GameObject().GetChild(i)->transform());
        const auto cells = panel->CellsOf(row);
        cell = cells.empty() ? nullptr : cells.front();
    }
    ASSERT_NE(cell, nullptr) << "the list made its rows";
    ASSERT_NE(cell->ShowData(), nullptr);
    // The id is kept instead of the cell, because Choose looks the cell up anew each time.
    const int64_t id = cell->ShowData()->ID();
    // Choose is used here instead of Mark, which would press Cancel on a marked piece and so could
    // never test OK twice in a row.
    Choose(id, true);
    EXPECT_EQ(Marked(), std::vector<int64_t>{id});
    Choose(id, true);
    EXPECT_EQ(Marked(), std::vector<int64_t>{id}) << "OK on a marked piece changes nothing";
    Choose(id, false);
    EXPECT_TRUE(Marked().empty());
}

}  // namespace
}  // namespace wendle::test
