// The bandit dialog against the local server's bandit scenario: the list's request, order and rows, the red dot,
// the row timer, the token tabs and the summon refusals, and the chest's sale, purchase and preview.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BanditFixture.h"
#include "battle/ui/modes/UIBanditCommon.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/RedDotMgr.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Runs the bandit dialog against a scenario of three bandits (the player's own at stage 1, others
// at stages 5 and 3) and reads back what its widgets show. Most tests start with OpenList, which
// waits for the first list, then look a row up by stage or click a tab. They then change state
// through an alliance push, a player variable or a press, and read the widgets again. Marks turns
// a row's twelve marks into pairs that compare directly with Expected. The ordering test needs no
// dialog, since it passes hand-made records straight to the static sort.
class UIBanditDialogTest : public BanditTest {
protected:
    /// Opens the dialog and waits for the first list.
    UIBanditDialog* OpenList() {
        UIBanditDialog* dlg = Open<UIBanditDialog>();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer. A null dialog is therefore handed
        // back, and each caller asserts on it before going on.
        EXPECT_NE(dlg, nullptr);
        if (dlg) {
            EXPECT_TRUE(Pump([&] { return dlg->Shown().size() == 3; }));
        }
        return dlg;
    }
    static std::vector<int32_t> Stages(const UIBanditDialog& dlg) {
        std::vector<int32_t> out;
        for (const auto& b : dlg.Shown()) {
            out.push_back(b->stage);
        }
        return out;
    }
    /// The row of `stage`, scrolled into view.
    UIBanditItem* RowOf(UIBanditDialog& dlg, int32_t stage) {
        // The predicate checks Bandit() before reading its stage, so a row that holds no bandit is
        // passed over. Matching by stage picks out a single row only while the listed stages
        // differ, as 1, 5 and 3 do here.
        return ScrollToRow<UIBanditItem>(dlg._svfScrollView.get(), [stage](const UIBanditItem& row) {
            return row.Bandit() && row.Bandit()->stage == stage;
        });
    }
    /// (shown, crossed) of each of a row's twelve marks.
    static std::vector<std::pair<bool, bool>> Marks(const UIBanditItem& row) {
        std::vector<std::pair<bool, bool>> out;
        for (const auto& hat : row.Hats()) {
            const bool shown = hat->GameObject().ActiveSelf();
            // A cross counts only on a shown mark, so a hidden one reads (false, false) whatever
            // cross state it still carries. Expected follows the same rule.
            out.emplace_back(shown, shown && bandit_ui::Crossed(*hat));
        }
        return out;
    }
    // Builds the twelve pairs that Marks should return. Expected(4, 1) gives one (true, true),
    // three (true, false) and eight (false, false).
    static std::vector<std::pair<bool, bool>> Expected(int shown, int crossed) {
        std::vector<std::pair<bool, bool>> out;
        for (int i = 0; i < 12; ++i) {
            out.emplace_back(i < shown, i < shown && i < crossed);
        }
        return out;
    }
    bool ClickTab(UIBanditDialog& dlg, size_t i) {
        // The bounds check comes first, so a missing tab gives false and fails the caller's
        // assertion instead of reading past the end.
        return i < dlg.Tabs().size() && ui.Click(dlg.Tabs()[i]->GameObject().Path());
    }
    /// Removes the player's own bandit, as the alliance's push would.
    void DropOwnBandit() { AlliancePush(R"({"deleteBandits": [10001]})"); }
};

TEST_F(UIBanditDialogTest, ShowingAsksForTheBanditsClearsTheRedDotAndListsTheOwnBanditFirst) {
    // The red dot is set and confirmed as 1 before the dialog opens, so the 0 read afterwards can
    // only come from the showing.
    RedDotMgr::Instance()->SetDayRedDot(UIBanditDialog::kBanditFunc);
    ASSERT_EQ(RedDotMgr::Instance()->GetCountFromType(UIBanditDialog::kBanditFunc, "base"), 1);
    UIBanditDialog* dlg = Open<UIBanditDialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(UIBanditDialog::kBanditFunc, "base"), 0);
    EXPECT_TRUE(dlg->Shown().empty()) << "the list waits for the bandits";
    EXPECT_EQ(dlg->_txtTitle->text(), "T:bandit_title");
    EXPECT_EQ(dlg->_txtChest->text(), "T:props17001_name");
    ASSERT_TRUE(Pump([&] { return dlg->Shown().size() == 3; }));
    EXPECT_EQ(net.Sent("union.getBandits"), 1U);
    // Stage 1 is the lowest of the three, so its first place comes from ownership and not from the
    // stage order.
    EXPECT_EQ(Stages(*dlg), (std::vector<int32_t>{1, 5, 3})) << "own, then the highest stage first";
}

TEST_F(UIBanditDialogTest, ARowShowsItsMarksNameCountPictureAndButton) {
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int32_t stage;
        int shown, crossed;
        const char *name, *count, *icon;
    };
    // Crosses and the count are separate figures: the stage 3 row has three of its six marks
    // crossed but reads 2/5.
    const Case cases[] = {
        {1, 4, 0, "T:bandit_name_1", "T:0/5", "bandit_icon_17101_EN"},
        {3, 6, 3, "T:bandit_name_3", "T:2/5", "bandit_icon_17102_EN"},
        {5, 12, 0, "T:bandit_name_5", "T:0/5", "bandit_icon_17103_EN"},  // 15 hit points: twelve marks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        UIBanditItem* row = RowOf(*dlg, c.stage);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->Hats().size(), 12U);
        EXPECT_EQ(Marks(*row), Expected(c.shown, c.crossed));
        EXPECT_EQ(row->_txtName->text(), c.name);
        EXPECT_EQ(row->_txtCount->text(), c.count);
        EXPECT_EQ(Sprite(row->_imgIcon.get()), c.icon);
        EXPECT_EQ(row->_txtTake->text(), "T:bandit_tips6");
        EXPECT_EQ(Sprite(row->_btnTake->GameObject().GetComponent<eng::Image>()), "btn_05");
    }
}

TEST_F(UIBanditDialogTest, TheSummonerSeesTheViewButtonOnceJoinedAndAPushRedraws) {
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    // The id 10001 stands for the bandit, its builder and its one participant alike. The player
    // has thus joined their own bandit with hp 1, which takes the row from no crosses and 0/5 to
    // one cross and 1/5, and changes the button's text and sprite.
    AlliancePush(R"({"updateBandits": {"10001": {"participants": {"10001": {"name": "Tester", "hp": 1}},
                     "expireTime": 1767600600, "stage": 1, "builderName": "Tester", "builder": 10001}}})");
    UIBanditItem* own = RowOf(*dlg, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->_txtTake->text(), "T:map_view_btn");
    EXPECT_EQ(Sprite(own->_btnTake->GameObject().GetComponent<eng::Image>()), "btn_01");
    EXPECT_EQ(Marks(*own), Expected(4, 1));
    EXPECT_EQ(own->_txtCount->text(), "T:1/5");

    // Bandit 2002 is the stage 5 one, so stages 1 and 3 remain. The list is read with no pumping
    // in between, so the push has to take effect before the call returns.
    AlliancePush(R"({"deleteBandits": [2002]})");
    EXPECT_EQ(Stages(*dlg), (std::vector<int32_t>{1, 3}));
}

TEST_F(UIBanditDialogTest, ARowOfAStageWithoutAConfigRowHidesItsMarksAndTexts) {
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    // The capture must exist before the push, or a line logged while the list redraws would be
    // missed.
    eng::test::LogCapture log;
    AlliancePush(R"({"updateBandits": {"2001": {"participants": {"5001": {"name": "Leader", "hp": 2}},
                     "expireTime": 1767601800, "stage": 7, "builderName": "Leader", "builder": 5001}}})");
    UIBanditItem* row = RowOf(*dlg, 7);
    ASSERT_NE(row, nullptr);
    // The pushed participant has hp 2, yet no mark is shown or crossed, since the stage has no
    // config row to draw from.
    EXPECT_EQ(Marks(*row), Expected(0, 0));
    EXPECT_EQ(row->_txtName->text(), "");
    EXPECT_EQ(row->_txtCount->text(), "");
    // Matching lines are counted, not just looked for, so a warning repeated on a redraw or while
    // scrolling to the row would fail the test.
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        lines += text.find("bandit stage 7 has no config row") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1U);
}

TEST_F(UIBanditDialogTest, TheRowTimerReadsTheTimeLeftEverySecond) {
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    UIBanditItem* own = RowOf(*dlg, 1);
    ASSERT_NE(own, nullptr);
    // A lambda and not a stored string, because server time moves on while the test waits and the
    // expected text must be worked out afresh at each comparison.
    const auto expected = [&] {
        return Utility::GetTimeString(static_cast<int32_t>(own->Bandit()->expireTime - Utility::GetServerTime()));
    };
    ASSERT_TRUE(Until([&] { return own->_txtTimer->text() == expected(); }, 64));
    // Taken as a copy, so the old text is still there to compare with once the label changes.
    const std::string before = own->_txtTimer->text();
    EXPECT_EQ(before.size(), 5U) << before;
    ASSERT_TRUE(Until([&] { return own->_txtTimer->text() != before; }, 96)) << "a second later it moved on";
    EXPECT_EQ(own->_txtTimer->text(), expected());
}

TEST_F(UIBanditDialogTest, TheListOrderIsStableWithinAStage) {
    const auto make = [](int32_t stage, int64_t expire, int64_t builder) {
        auto b = std::make_shared<CJsonBandit>();
        b->stage = stage;
        b->expireTime = expire;
        b->builder = builder;
        return b;
    };
    // The values set the sort keys against each other: d ends earliest of the first four but has
    // the highest stage, and own is last by both stage and end time, so only its builder, 9, can
    // bring it to the front.
    const auto a = make(3, 100, 1), b = make(3, 200, 2), c = make(3, 200, 3), d = make(5, 50, 4), own = make(1, 10, 9);
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<CJsonBandit>> in, out;
    };
    // In the first case d leads by stage, b and c tie on end time 200 and stay as b, c, and a with
    // 100 comes last. The second case feeds c before b, so the tie comes out as c, b.
    const Case cases[] = {
        {"latest end first within a stage, ties keep their order", {a, b, c, d}, {d, b, c, a}},
        {"the same bandits in another order", {c, a, d, b}, {d, c, b, a}},
        {"the own bandit moves to the front", {a, own, d}, {own, d, a}},
        {"no own bandit", {a}, {a}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        // The vectors hold shared pointers, so this compares identity: the sort must return the
        // same records, not equal copies.
        EXPECT_EQ(UIBanditDialog::SortedBandits(cs.in, 9), cs.out);
    }
    // A long list of one stage and two end times: the bandits of each end time keep the order they came in.
    std::vector<std::shared_ptr<CJsonBandit>> many, late, early;
    // An unstable sort may keep a few ties in order by chance, but hardly across 64 entries. Every
    // third one ends at 500, giving 22 late and 42 early, and the builders run from 100 to 163, so
    // none is the own bandit.
    for (int i = 0; i < 64; ++i) {
        many.push_back(make(2, i % 3 == 0 ? 500 : 400, 100 + i));
        (i % 3 == 0 ? late : early).push_back(many.back());
    }
    // Both groups were filled in input order, so late followed by early is exactly what a stable
    // sort returns.
    late.insert(late.end(), early.begin(), early.end());
    EXPECT_EQ(UIBanditDialog::SortedBandits(many, 9), late);
}

TEST_F(UIBanditDialogTest, TheTabsShowTheTokensAndTheirCountsAndMarkTheSelectedOne) {
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Tabs().size(), 3U);
    EXPECT_EQ(dlg->IndexClicking(), -1);
    const char* counts[] = {"x1", "x0", "x3"};
    const char* sprites[] = {"bandit_prop_17101_EN", "bandit_prop_17102_EN", "bandit_prop_17103_EN"};
    for (size_t i = 0; i < 3; ++i) {
        eng::SceneObject& tab = dlg->Tabs()[i]->GameObject();
        EXPECT_EQ(tab.FindChild("txtIconCount")->GetComponent<eng::Text>()->text(), counts[i]);
        EXPECT_EQ(Sprite(tab.FindChild("imgIcon")->GetComponent<eng::Image>()), sprites[i]);
    }
    ASSERT_TRUE(ClickTab(*dlg, 2));
    EXPECT_EQ(dlg->IndexClicking(), 2);
    for (size_t i = 0; i < 3; ++i) {
        // The selected tab is lit and stops taking presses, while the other two stay live.
        EXPECT_EQ(dlg->Tabs()[i]->interactable(), i != 2);
        EXPECT_EQ(dlg->Tabs()[i]->GameObject().FindChild("imgLight")->ActiveSelf(), i == 2);
    }
}

TEST_F(UIBanditDialogTest, SummonRefusalsComeInOrder) {
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    eng::Image* take = dlg->_btnTake->GameObject().GetComponent<eng::Image>();
    EXPECT_EQ(Sprite(take), "btn_03") << "the own bandit stands";
    // Tab 0 has a token (x1), so the refusal that follows is due to the standing bandit and not to
    // a missing selection or token.
    ASSERT_TRUE(ClickTab(*dlg, 0));
    ASSERT_TRUE(ui.Click("btnTake")) << "the spent-looking button still takes a press";
    EXPECT_EQ(Tip(), "T:bandit_tips23") << "whatever the counts";

    // The standing bandit is refused before anything else, so it must go before the other two
    // refusals can be reached.
    DropOwnBandit();
    EXPECT_EQ(Sprite(take), "btn_02");
    EXPECT_TRUE(dlg->_btnTake->interactable());
    // Tab 0 is still selected from the earlier click. Without this reset the press would not meet
    // the refusal for having no tab selected.
    dlg->OnUIEnable();  // a fresh showing: no tab selected
    ASSERT_EQ(dlg->IndexClicking(), -1);
    ASSERT_TRUE(ui.Click("btnTake"));
    EXPECT_EQ(Tip(), "T:bandit_tips1");
    ASSERT_TRUE(ClickTab(*dlg, 1));
    ASSERT_TRUE(ui.Click("btnTake"));
    EXPECT_EQ(Tip(), "T:bandit_tips2") << "no token 17102 owned";
}

TEST_F(UIBanditDialogTest, TheChestSaleFollowsTheActivityAndTheShopState) {
    struct Case {
        const char* what;
        bool open;
        int32_t bought;  ///< value of "spc_5201"; -1 for none
        bool buyShown, tipShown, interactable, gray;
        const char* label;
    };
    // The two inputs act separately: the activity decides whether the button or the tip shows, and
    // the purchase count decides interactable, gray and label, even while the button is hidden.
    const Case cases[] = {
        {"open, below the limit", true, -1, true, false, true, false, "T:btn_buy"},
        {"open, the limit reached", true, 1, true, false, false, true, "T:continue_purchase_already_buy"},
        {"closed, below the limit", false, -1, false, true, true, false, "T:btn_buy"},
        {"closed, the limit reached", false, 1, false, true, false, true, "T:continue_purchase_already_buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChestSale(c.open);
        auto var = std::make_shared<CJsonVar>();
        // A case with -1 still writes a 0, which overwrites the 1 left by the case before it.
        var->value = c.bought < 0 ? 0 : c.bought;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_5201", var);
        UIBanditDialog* dlg = Open<UIBanditDialog>();
        ASSERT_NE(dlg, nullptr);
        // Called directly so that the widgets follow the state just set, whatever the opening has
        // already drawn.
        dlg->CheckShopButton();
        EXPECT_EQ(dlg->_btnBuy->GameObject().ActiveSelf(), c.buyShown);
        EXPECT_EQ(dlg->_txtTip3->GameObject().ActiveSelf(), c.tipShown);
        EXPECT_EQ(dlg->_btnBuy->interactable(), c.interactable);
        EXPECT_EQ(dlg->_btnBuy->GameObject().GetComponent<GrayGraphics>()->IsGray(), c.gray);
        EXPECT_EQ(dlg->_txtBuy->text(), c.label);
        EXPECT_EQ(dlg->_txtGoldCount->text(), "300");
        EXPECT_EQ(dlg->_txtGoldCount->color(), eng::Color(1, 1, 1, 1)) << "1200 credits pay 300";
    }
}

TEST_F(UIBanditDialogTest, BuyingTheChestConfirmsSendsAndAnyPurchaseTips) {
    ChestSale(true);
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnBuy"));
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    Settle();
    const std::string& content = UIPopupDialog::_showCtx().Content;
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the price.
    EXPECT_EQ(content.rfind("T:300 ", 0), 0U) << content;
    EXPECT_NE(content.find(" for T:props17001_name"), std::string::npos) << content;
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0U) << "nothing before the confirmation";
    ASSERT_TRUE(ui.Click("btn0"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":5201,"num":1})");
    // The waits follow the purchase in order: the request is sent, the store reports state 1, then
    // the label changes.
    ASSERT_TRUE(Pump([&] { return StoreMgr::Instance()->GetShopState(5201) == 1; }));
    // The redraw follows the server's push after the reply, which a loaded machine delivers later.
    ASSERT_TRUE(Pump([&] { return dlg->_txtBuy->text() == "T:continue_purchase_already_buy"; }));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");
}

TEST_F(UIBanditDialogTest, TheChestButtonOpensTheBagOnceTheChestIsBought) {
    // Set up before the press, so that the bag function leads to a dialog the final wait can look
    // for.
    JumpTable(UIBanditDialog::kBagFunc, "UIB");
    UIBanditDialog* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    auto var = std::make_shared<CJsonVar>();
    // A value of 1 reaches the purchase limit. Below it, the same button opens the chest's reward
    // preview instead.
    var->value = 1;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_5201", var);
    ASSERT_TRUE(ui.Click("btnChest"));
    ASSERT_TRUE(Until([&] { return mgr->Get<UIB>() != nullptr; })) << "sold out: the bag";
}

TEST_F(UIBanditDialogTest, TheInfoButtonExplainsTheEvent) {
    ASSERT_NE(OpenList(), nullptr);
    ASSERT_TRUE(ui.Click("btnInfo"));
    ASSERT_TRUE(Until([&] { return mgr->Get<UINoticeDialog>() != nullptr; }));
    // The parameter is an optional, so it is checked before the title and text are read through
    // it.
    ASSERT_TRUE(mgr->Get<UINoticeDialog>()->_showParam.has_value());
    EXPECT_EQ(mgr->Get<UINoticeDialog>()->_showParam->title, "T:bandit_title");
    EXPECT_EQ(mgr->Get<UINoticeDialog>()->_showParam->desc, "T:bandit_tips8");
}

}  // namespace
}  // namespace wendle::test
