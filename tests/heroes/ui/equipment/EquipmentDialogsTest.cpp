// The equipment comparison, forge preview and suit choice: confirming closes the comparison before its answer and
// the mask answers nothing; both sides' secondary rows share one pool; the preview's colour tabs; the suit choice
// storing the picked index (or the old one on close) and reading a damaged setting as the first suit.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipCompare.h"
#include "heroes/ui/equipment/UIHeroEquipPreview.h"
#include "heroes/ui/equipment/UIHeroEquipSuitChoice.h"
#include "support/ButtonPress.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

// 3001 a part 1 worn by hero 501 with three secondary attributes, 3003 a free part 1 with two.
class EquipmentDialogsTest : public EquipmentUiTest {
protected:
    // The fixture's Record gives secondary values by position, so 3001 carries 10, 20, 30 and 3003
    // carries 10, 20. The first two rows read the same on both sides, so only their parent tells
    // the sides apart.
    EquipmentDialogsTest() {
        GivePieces({Record(3001, 911, 3, 2, 501, {{201, 3}, {202, 2}, {101, 1}}),
                    Record(3003, 933, 1, 1, 0, {{201, 3}, {202, 2}})});
    }
    // Opens the comparison with the worn 3001 as target and the free 3003 as current piece. An
    // empty `answer` is allowed for tests that never confirm.
    UIHeroEquipCompare* Compare(std::function<void(bool)> answer) {
        auto data = std::make_shared<HeroEquipCompareData>();
        data->targetEquip = Piece(3001);
        data->curEquip = Piece(3003);
        data->callback = std::move(answer);
        // The std::any holds the shared_ptr itself, and an any_cast matches only the exact stored
        // type, so passing the plain struct here would not be the same context.
        return Open<UIHeroEquipCompare>(std::make_shared<UIContex>(std::any(data)));
    }
};

TEST_F(EquipmentDialogsTest, ConfirmingClosesTheComparisonBeforeItsAnswerAndTheMaskAnswersNothing) {
    std::vector<bool> answers;
    // Starts as true so that the check for false can pass only if the answer ran and found the
    // dialog gone.
    bool openAtAnswer = true;
    UIHeroEquipCompare* dlg = Compare([&](bool ok) {
        answers.push_back(ok);
        // A missing dialog and one that exists but is hidden both count as closed.
        openAtAnswer = mgr->Get<UIHeroEquipCompare>() && mgr->Get<UIHeroEquipCompare>()->IsShow();
    });
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(openAtAnswer) << "the dialog was gone when the answer ran";
    h.Frame();

    // The vector is not emptied between the openings: it holds the one answer of the confirm, so a
    // size still at 1 means the mask added none.
    dlg = Compare([&](bool ok) { answers.push_back(ok); });
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("imgMask"));
    h.Frame();
    EXPECT_EQ(mgr->Get<UIHeroEquipCompare>(), nullptr);
    EXPECT_EQ(answers.size(), 1U) << "closing answers nothing";
}

TEST_F(EquipmentDialogsTest, BothSidesSecondaryRowsComeFromOnePoolWornSideFirst) {
    UIHeroEquipCompare* dlg = Compare({});
    ASSERT_NE(dlg, nullptr);
    // Three rows of 3001 plus two of 3003.
    ASSERT_EQ(dlg->Rows().size(), 5U);
    for (size_t i = 0; i < dlg->Rows().size(); ++i) {
        SCOPED_TRACE(i);
        UILink* row = dlg->Rows()[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row));
        // Rows 0 to 2 belong to the target side, rows 3 and 4 to the current side. Row 4, for
        // instance, must sit under _curAttrContent and show attribute 4 - 3 = 1 of piece 3003.
        const eng::SceneObject* side = i < 3 ? dlg->_targetAttrContent.get() : dlg->_curAttrContent.get();
        EXPECT_EQ(row->GameObject().parent(), side);
        const auto& attrs = (i < 3 ? Piece(3001) : Piece(3003))->UpAttrText();
        EXPECT_EQ(TextOf(row->Get<eng::Text>("txtAttrValue")), attrs[i < 3 ? i : i - 3].valueStr);
    }
    EXPECT_EQ(TextOf(dlg->_txtTargetSkill.get()).find("T:common_tip_null"), std::string::npos) << "suit 1's skill";
    EXPECT_EQ(TextOf(dlg->_txtCurSkill.get()), "T:common_tip_null") << "933 has no suit skill";

    // Shown again with no pieces on the worn side: its rows are hidden, the candidate's start at row 0.
    dlg->Dispose();
    h.Frame();
    auto data = std::make_shared<HeroEquipCompareData>();
    // targetEquip stays null. Row 0, which lay on the target side in the first opening, must now
    // lie under the current side, and the count must drop from 5 to 2.
    data->curEquip = Piece(3003);
    dlg = Open<UIHeroEquipCompare>(std::make_shared<UIContex>(std::any(data)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Rows().size(), 2U);
    EXPECT_EQ(dlg->Rows()[0]->GameObject().parent(), dlg->_curAttrContent.get());
}

TEST_F(EquipmentDialogsTest, AComparisonWithoutItsRecordClosesItself) {
    // The context carries no value at all, so the dialog has nothing to compare.
    mgr->OpenUI<UIHeroEquipCompare>(std::make_shared<UIContex>());
    // The result of this wait is not used. The expectation after it is what fails if the dialog is
    // still there when the wait gives up.
    h.RunUntil([this] { return mgr->Get<UIHeroEquipCompare>() == nullptr; }, 10);
    EXPECT_EQ(mgr->Get<UIHeroEquipCompare>(), nullptr);
}

TEST_F(EquipmentDialogsTest, ThePreviewOpensOnTheFirstTabAndEachTabShowsItsColoursSamples) {
    UIHeroEquipPreview* dlg = Open<UIHeroEquipPreview>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->_previewEquips.size(), 4U);
    EXPECT_EQ(dlg->Tab(), 0);
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 0);
    EXPECT_EQ(TextOf(dlg->_suitInfo.get()), "T:hero_equip_text_34");
    // One tab press and the configuration ids expected in the four cells. Samples are packed from
    // the first cell: on tab 3 the only piece is suit 2's part 2, yet it stands in cell 0, not
    // cell 1.
    struct Case {
        int32_t tab;
        std::vector<int32_t> cfgs;  ///< the cells' pieces, in order
    };
    // Part k of the k-th forge suit in the tab's colour: suit 1's Blue part 1 is 921, suit 2's Purple part 2 931.
    for (const Case& c : {Case{0, {}}, Case{2, {921}}, Case{3, {931}}, Case{1, {}}}) {
        SCOPED_TRACE(c.tab);
        // The order 0, 2, 3, 1 matters: tab 0 is pressed while already current, tab 3 must replace
        // the piece left by tab 2, and tab 1 must empty the cell that tab 3 filled.
        ASSERT_TRUE(PressTab(ui, dlg->_tabButtonGroup.get(), c.tab));
        EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), c.tab);
        // The tab index moves the last digit of the text key, so tab 0 gives 34 and tab 3 gives
        // 37.
        EXPECT_EQ(TextOf(dlg->_suitInfo.get()), "T:hero_equip_text_3" + std::to_string(4 + c.tab));
        for (size_t k = 0; k < 4; ++k) {
            HeroEquipItem* cell = dlg->_previewEquips[k].get();
            ASSERT_NE(cell, nullptr);
            // Exactly the first cfgs.size() cells may show. With one sample, cell 0 is shown and
            // cells 1 to 3 are hidden.
            ASSERT_EQ(Shown(cell), k < c.cfgs.size());
            if (k < c.cfgs.size()) {
                ASSERT_NE(cell->ShowData(), nullptr);
                EXPECT_EQ(cell->ShowData()->CfgID(), c.cfgs[k]);
                // A sample is a configured piece and not an owned one, so its cell has neither
                // level text nor star badge.
                EXPECT_EQ(TextOf(cell->_txtLevel.get()), "");
                EXPECT_FALSE(Shown(cell->_imgStarBg.get()));
            }
        }
    }
}

// Three forge suits, so a third row can be picked.
constexpr const char* kThreeSuits = R"({"equip_suit": {
    "1": {"id": 1, "extraData": {"name": "suit_name_1", "skillid": "8001"}},
    "2": {"id": 2, "extraData": {"name": "suit_name_2", "skillid": "8002"}},
    "3": {"id": 3, "extraData": {"name": "suit_name_3", "skillid": "8003"}}}})";

// Drives the suit choice with three suits and collects what it reports through its callback.
class SuitChoiceTest : public EquipmentUiTest {
protected:
    // The three-suit table goes in as `enterFirst` because the first table of a kind is kept;
    // entered after the shared rows it would be ignored. The lambda captures nothing, which lets
    // it convert to the plain function pointer the fixture takes.
    SuitChoiceTest() : EquipmentUiTest([] { AddRows<JCHeroEquipSuit>("equip_suit.json", kThreeSuits); }) {}
    UIHeroEquipSuitChoice* Choice() {
        // The lambda is wrapped in Callback before it enters the std::any. Stored bare, it would
        // keep its own closure type and an any_cast to Callback would not find it.
        return Open<UIHeroEquipSuitChoice>(std::make_shared<UIContex>(
            std::any(UIHeroEquipSuitChoice::Callback([this](int32_t i) { reported.push_back(i); }))));
    }
    static std::string Stored() { return Util::GetLocalPrefsData("77_suit_forge"); }

    // Indexes in the order reported, kept across several openings within one test.
    std::vector<int32_t> reported;
};

TEST_F(SuitChoiceTest, PickingTheThirdRowStoresAndReportsTwoAndClosingKeepsTheStoredIndex) {
    UIHeroEquipSuitChoice* dlg = Choice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Rows().size(), 3U);
    EXPECT_EQ(TextOf(dlg->Rows()[2]->Get<eng::Text>("txtSuitName")), "T:suit_name_3");
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 1) << "nothing stored: the first suit, tab 1";
    // The rows share one path, so the third row's own button is pressed.
    auto* third = dlg->Rows()[2]->GetComponent<eng::Button>();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(dlg->_tabButtonGroup->GetTabButton(3), dlg->Rows()[2]->GetComponent<TabButton>()) << "row i is tab i + 1";
    third->Press();
    h.Frame();
    // What is stored is the row index counted from 0, neither the tab number nor the suit id,
    // which are both 3 for this row.
    EXPECT_EQ(Stored(), "2");
    EXPECT_EQ(reported, std::vector<int32_t>{2});
    EXPECT_EQ(mgr->Get<UIHeroEquipSuitChoice>(), nullptr);

    dlg = Choice();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->_tabButtonGroup->CurIndex(), 3) << "the stored index's tab";
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    EXPECT_EQ(Stored(), "2");
    // Closing reports too, unlike in the comparison dialog: the second 2 comes from btnClose
    // handing back the stored index.
    EXPECT_EQ(reported, (std::vector<int32_t>{2, 2}));
}

TEST_F(SuitChoiceTest, ADamagedStoredIndexReadsAsTheFirstSuit) {
    // StoredIndex takes the number of suits, so with 3 the valid values are 0 to 2. "3" is one
    // past the end, and "1x" must not be read as 1 although it starts with a valid digit.
    for (const char* stored : {"abc", "-1", "3", "1x", ""}) {
        SCOPED_TRACE(stored);
        Util::SetLocalPrefsData("77_suit_forge", stored);
        EXPECT_EQ(UIHeroEquipSuitChoice::StoredIndex(3), 0);
    }
    // A valid value other than 0 shows that the reader does not simply answer 0 to everything.
    Util::SetLocalPrefsData("77_suit_forge", "1");
    EXPECT_EQ(UIHeroEquipSuitChoice::StoredIndex(3), 1);
    Util::SetLocalPrefsData("77_suit_forge", "abc");
    UIHeroEquipSuitChoice* dlg = Choice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("imgMask"));
    // Closing by the mask writes the index as it was read, so the damaged "abc" is replaced by
    // "0", and the same 0 is reported.
    EXPECT_EQ(Stored(), "0");
    EXPECT_EQ(reported, std::vector<int32_t>{0});
}

}  // namespace
}  // namespace wendle::test
