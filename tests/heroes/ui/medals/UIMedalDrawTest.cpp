// The medal draw: the draws left until the guaranteed drop, the last affordable item-priced row and the fallback to
// the first row of a kind, the draw request with its reward pop-up, again-buttons and base award tip, the item
// lines, and the rows a table may lack.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "heroes/ui/medals/MedalUiFixture.h"
#include "heroes/ui/medals/UIMedalDraw.h"
#include "heroes/ui/medals/UIMedalDrawCom.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test {
namespace {

constexpr const char* kNoMedals = R"({"medal": {}})";

/// Sets the draws done of the normal kind (none: no entry).
void NormalDrawsDone(std::optional<int32_t> done) {
    // The values map exists even when no count is given, so "no entry for this kind" differs from
    // an entry of 0. Key 1 is the normal kind, the same number as the group of its rows.
    auto var = std::make_shared<CJsonVar>();
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    if (done) {
        var->values->InsertOrAssign(1, *done);
    }
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(UIMedalDrawCom::kTrainTimesVar, var);
}

class UIMedalDrawComTest : public MedalUiTest {
protected:
    // Builds the panel on its own, without the dialog around it. A fatal failure in SetUp keeps
    // the test body from running, so the tests can use panel without a null check.
    void SetUp() override {
        texts.texts["medal_text_35"] = "{0} to go";
        panel = BuildOne<UIMedalDrawCom>("UIMedalDrawCom");
        ASSERT_NE(panel, nullptr);
    }
    UIMedalDrawCom* panel = nullptr;
};

TEST_F(UIMedalDrawComTest, TheDrawsLeftCountDownToEachGuaranteedDrop) {
    EnterTables(kNoMedals);
    struct Case {
        std::optional<int32_t> done;
        int32_t left;
    };
    // The count follows 10 - done % 10: 3 gives 7, 13 gives 7 again and 29 gives 1. At 10 draws a
    // new round begins, so the panel shows 10 and not 0. A missing entry counts as 0 draws.
    for (const Case& c : {Case{std::nullopt, 10}, Case{0, 10}, Case{3, 7}, Case{10, 10}, Case{13, 7}, Case{29, 1}}) {
        NormalDrawsDone(c.done);
        panel->Show(MedalTrainType::Normal);
        EXPECT_EQ(panel->GetEndCount(), c.left) << c.done.value_or(-1);
        EXPECT_EQ(TextOf(panel->_txtTip.get()), std::to_string(c.left) + " to go");
    }
}

// With twelve 16011, row 11 is out because its 16013 is not owned, row 12 costs one and row 13
// costs ten, so 12 and 13 are chosen.
TEST_F(UIMedalDrawComTest, TheLastAffordableItemRowIsChosenElseTheFirstRowOfItsKind) {
    EnterTables(kNoMedals);
    GiveItems({{16011, 12}});
    panel->Show(MedalTrainType::Normal);
    ASSERT_TRUE(panel->OneTrainCfg() && panel->TenTrainCfg());
    EXPECT_EQ(panel->OneTrainCfg()->id, 12);
    EXPECT_EQ(panel->TenTrainCfg()->id, 13);
    EXPECT_EQ(TextOf(panel->_txtName.get()), "T:medal_train_12");

    GiveItems({{16011, 0}});
    // UpdateInfo must choose the rows anew, not just redraw. Row 13 stays although ten 16011 are
    // no longer there, as it is the first multi-draw row of the kind.
    panel->UpdateInfo();
    EXPECT_EQ(panel->OneTrainCfg()->id, 11) << "nothing affordable: the first single-draw row";
    EXPECT_EQ(panel->TenTrainCfg()->id, 13);
    EXPECT_EQ(TextOf(panel->_txtName.get()), "T:medal_train_11");
}

// Row 31 has a guarantee count of 0 and row 32 has none. Four draws are done, so taking the
// remainder would divide by zero; the panel has to answer 0 before it gets there.
TEST_F(UIMedalDrawComTest, AGuaranteeCountBelowOneShowsNoneLeft) {
    EnterTables(kNoMedals, R"({"medaltrain": {
        "31": {"id": 31, "group": 1, "dropcount": 1, "mustcount": 0}, "32": {"id": 32, "group": 1, "dropcount": 10}}})");
    NormalDrawsDone(4);
    panel->Show(MedalTrainType::Normal);
    EXPECT_EQ(panel->GetEndCount(), 0);
    EXPECT_EQ(TextOf(panel->_txtTip.get()), "0 to go");
}

TEST_F(UIMedalDrawComTest, AKindWithoutAMultiDrawRowLeavesThatButtonInertAndLogsOnce) {
    EnterTables(kNoMedals, R"({"medaltrain": {"31": {"id": 31, "group": 1, "dropcount": 1, "mustcount": 10}}})");
    // Created before Show so that the first lookup is captured. Show and UpdateInfo both meet the
    // missing row, yet one error is expected in total.
    eng::test::LogCapture logs;
    panel->Show(MedalTrainType::Normal);
    panel->UpdateInfo();
    EXPECT_FALSE(panel->TenTrainCfg());
    EXPECT_EQ(logs.Count(eng::LogType::Error), 1U);
    ASSERT_TRUE(Press(ui, panel->_btnTen));
    EXPECT_FALSE(MedalMgr::Instance()->IsSending()) << "no request";
}

class UIMedalDrawTest : public MedalServerTest {
protected:
    // The two kinds get differently worded texts because both counts come out as 7 after login (13
    // and 3 draws done); the wording shows which panel uses which text.
    void SetUp() override {
        texts.texts["medal_text_32"] = "{0} to the best";
        texts.texts["medal_text_35"] = "{0} to go";
        StartServer(kNoMedals);
    }
};

TEST_F(UIMedalDrawTest, TheItemLinesAndPanelsShowTheirKinds) {
    UIMedalDraw* dlg = Open<UIMedalDraw>();
    ASSERT_NE(dlg, nullptr);
    // The orders cross: the first panel is the best kind, while the first item line belongs to the
    // normal kind.
    EXPECT_EQ(dlg->_firstDrawCom->CurType(), MedalTrainType::Best);
    EXPECT_EQ(dlg->_secondDrawCom->CurType(), MedalTrainType::Normal);
    EXPECT_EQ(TextOf(dlg->_firstRes->_txtNum.get()), "12") << "goAResItem: the normal draw item 16011";
    EXPECT_EQ(TextOf(dlg->_secondRes->_txtNum.get()), "1") << "goBResItem: the best draw item 16012";
    EXPECT_EQ(TextOf(dlg->_firstDrawCom->_txtTip.get()), "7 to the best") << "13 best draws done";
    EXPECT_EQ(TextOf(dlg->_secondDrawCom->_txtTip.get()), "7 to go") << "3 normal draws done";
    EXPECT_EQ(dlg->_secondDrawCom->OneTrainCfg()->id, 12);
}

TEST_F(UIMedalDrawTest, ADrawSendsItsRowAndShowsTheRewardsWithAgainButtonsAndTheBaseAward) {
    UIMedalDraw* dlg = Open<UIMedalDraw>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press(ui, dlg->_firstDrawCom->_btnTen));  // ten 16012 not owned: nothing sent
    ASSERT_TRUE(Press(ui, dlg->_firstDrawCom->_btnOne));
    ASSERT_TRUE(net.Pump([] { return UIPopupReward::ShownData() != nullptr; }));
    // One request for two presses: ten 16012 are needed for the multi draw and one is owned, so
    // only the single draw, row 21, goes out.
    EXPECT_EQ(net.Sent("game.medalTrain"), 1U);
    EXPECT_EQ(net.Body("game.medalTrain"), R"({"id":21})");
    const UIPopupRewardData* shown = UIPopupReward::ShownData();
    ASSERT_EQ(shown->rewards.size(), 1U);
    EXPECT_EQ(shown->rewards.front().id, 16001);
    EXPECT_EQ(shown->bgType, EUIPopupRewardBgType::Blue);
    EXPECT_EQ(shown->titleType, EUIPopupRewardType::None);
    // The first button repeats the single draw and the second offers the multi draw, whose cost of
    // ten comes from row 22.
    ASSERT_EQ(shown->btnInfo.size(), 2U);
    EXPECT_EQ(shown->btnInfo[0]->title, "T:medal_text_36");
    EXPECT_EQ(shown->btnInfo[0]->cost.id, 16012);
    EXPECT_EQ(shown->btnInfo[1]->title, "T:medal_text_37");
    EXPECT_EQ(shown->btnInfo[1]->cost.number, 10) << "the best kind's multi draw";
    ASSERT_TRUE(h.RunUntil([] { return !Tip().empty(); }, 10));
    // Row 21 awards one 16002 on top of the drawn reward, so the tip must end up with a count of
    // 1; the item's name is left out of the check.
    EXPECT_NE(Tip().find(" x1"), std::string::npos) << Tip();
    // The draw raises the best count from 13 to 14, which leaves 10 - 4 = 6, and it uses up the
    // single 16012.
    EXPECT_EQ(TextOf(dlg->_firstDrawCom->_txtTip.get()), "6 to the best") << "redrawn after the result";
    EXPECT_EQ(TextOf(dlg->_secondRes->_txtNum.get()), "0");
}

}  // namespace
}  // namespace wendle::test
