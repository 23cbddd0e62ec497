// The level break-through dialog against the local server: grouped red amounts, the break request under its lock,
// the success refresh to the next level's cost, the refused break, the rank-up state at a break star's cap, the
// last cap's tip and the selectable hero cell.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"
#include "heroes/ui/breakthrough/UIHeroBreakDialog.h"
#include "heroes/ui/breakthrough/UIHeroBreakItem.h"
#include "heroes/ui/details/HeroDetailsFixture.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

// Opens the dialog for one hero at a time and follows a click on its button to one of three ends:
// a tip without a request, a request to the local server, or another dialog. The count of sent
// game.heroBreak messages tells a local refusal from the server's. The set-up logs in first, then
// each test gives the items it needs before it opens the dialog, since the amounts and colours are
// checked right after opening.
class UIHeroBreakDialogTest : public HeroDetailsTest {
protected:
    void SetUp() override {
        texts.texts["newvip_desc22"] = "have {0}";
        ASSERT_TRUE(net.Start("hero-details.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        // The base fixture has given these two already; giving them again after the login makes
        // sure the cap test finds them whatever roster the login delivers.
        GiveHeroes({{5008, 1001, 210, 11, 0}, {5009, 1001, 220, 12, 0}});
    }
    // Disposes of a dialog still on show and runs a frame before opening the next, so a second
    // call in one test gets a dialog filled from the current items and hero.
    UIHeroBreakDialog* Show(int64_t hero) {
        if (UIHeroBreakDialog* open = mgr->Get<UIHeroBreakDialog>(); open && open->IsShow()) {
            open->Dispose();
            h.Frame();
        }
        return Open<UIHeroBreakDialog>(std::make_shared<UIContex>(std::any(Own(hero))));
    }

    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

TEST_F(UIHeroBreakDialogTest, ShortCostsReadGroupedInRedAndTheClickSendsNothing) {
    UIHeroBreakDialog* dlg = Show(5003);
    ASSERT_NE(dlg, nullptr);
    // Hero 5003 is at level 205, shown as 205 - 200 = 5. The costs below come from the row of the
    // level it would reach, 206, which is the one with fragments.
    EXPECT_EQ(TextOf(dlg->txtLevelCur.get()), "Break 5");
    EXPECT_EQ(TextOf(dlg->txtLevelNext.get()), "Break 6");
    EXPECT_EQ(TextOf(dlg->txtRes1.get()), "1,234,567");
    EXPECT_EQ(dlg->txtRes1->color(), eng::Color(1, 0, 0, 1));
    EXPECT_EQ(TextOf(dlg->txtHasRes1.get()), "have 0");
    EXPECT_TRUE(Shown(dlg->goRes2.get())) << "level 206 costs five fragments";
    EXPECT_EQ(TextOf(dlg->txtRes2.get()), "5");
    EXPECT_FALSE(Shown(dlg->txtCostTip.get()));
    EXPECT_EQ(TextOf(dlg->txtBreak.get()), "T:hero_training_37");
    ASSERT_TRUE(ui.Click("btnBreak"));
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:error_tips_1037"; }, 10));
    // One more frame after the tip gives a late request the chance to show up in the count.
    h.Frame();
    EXPECT_EQ(net.Sent("game.heroBreak"), 0U);

    // Enough of the first item but not of the second: the click checks the whole list.
    GiveItems({{16002, 2000000}, {11001, 5}});
    // Item 16002 is now covered, 2,000,000 against 1,234,567, so its amount turns white. Item
    // 16003 has no widget checked here and is still missing, which is why the click is refused all
    // the same.
    dlg = Show(5003);
    EXPECT_EQ(dlg->txtRes1->color(), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(TextOf(dlg->txtHasRes1.get()), "have 2,000,000");
    HideTip();
    ASSERT_TRUE(ui.Click("btnBreak"));
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:error_tips_1037"; }, 10));
    EXPECT_EQ(net.Sent("game.heroBreak"), 0U);
}

TEST_F(UIHeroBreakDialogTest, ABreakSendsTheHeroUnderItsLockAndTheSuccessShowsTheNextCost) {
    GiveItems({{16002, 2000000}, {16003, 3}, {11001, 5}});
    UIHeroBreakDialog* dlg = Show(5003);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnBreak"));
    // Checked before the network is pumped, so the lock has to be taken by the click itself and
    // not by the answer.
    ASSERT_FALSE(locks->added.empty());
    EXPECT_EQ(locks->added.back().first, "game.heroBreak");
    ASSERT_TRUE(net.Pump([] { return Tip() == "T:hero_training_38"; }));
    EXPECT_EQ(net.Body("game.heroBreak"), R"({"id":5003})");
    // The success tip and the new hero record are awaited separately. Refreshing before the record
    // says 206 would show the old level and its cost.
    ASSERT_TRUE(net.Pump([] { return HeroMgr::Instance()->GetHeroData(5003)->Level() == 206; }));
    dlg->ShowContent();  // a record update after the success event shows on the next refresh
    EXPECT_EQ(TextOf(dlg->txtLevelCur.get()), "Break 6");
    EXPECT_EQ(TextOf(dlg->txtLevelNext.get()), "Break 7");
    EXPECT_FALSE(Shown(dlg->goRes2.get())) << "level 207 costs no fragments";

    HideTip();
    ASSERT_TRUE(ui.Click("btnBreak"));
    // The text is the same as that of the local check, so the count below decides who refused: 2
    // means that the second click did go out, where a local refusal would have left it at 1.
    EXPECT_TRUE(net.Pump([&] {
        const FakeDialogs::Call* tip = Last("tips");
        return tip && tip->texts == std::vector<std::string>{"T:error_tips_1037"};
    })) << "the server's refusal";
    EXPECT_EQ(net.Sent("game.heroBreak"), 2U);
    EXPECT_EQ(HeroMgr::Instance()->GetHeroData(5003)->Level(), 206);
}

TEST_F(UIHeroBreakDialogTest, AtABreakStarsCapTheButtonLeadsToTheRankUpBreak) {
    // Star 11 is break star 1, whose cap is 210, the level of hero 5008. Break star 2 still
    // exists, so the way on is the rank-up and no level cost is shown.
    UIHeroBreakDialog* dlg = Show(5008);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->txtCostTip.get()));
    EXPECT_EQ(TextOf(dlg->txtCostTip.get()), "T:hero_breaklevel_04");
    EXPECT_EQ(TextOf(dlg->txtBreak.get()), "T:hero_breaklevel_06");
    EXPECT_EQ(TextOf(dlg->txtLevelNext.get()), "");
    EXPECT_FALSE(Shown(dlg->goRes1.get()) || Shown(dlg->goRes2.get()) || Shown(dlg->imgArrow.get()));
    ASSERT_NE(dlg->attrItems[0].get(), nullptr);
    EXPECT_EQ(TextOf(dlg->attrItems[0]->txtNextValue.get()), "") << "current values only";
    // Drops the record of this dialog's own opening, so the list below holds just what the click
    // opens.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnBreak"));
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroRankUpBreak"});

    // Hero 5009 is at 220 with star 12, the last break star in the table, so the button has
    // nowhere to lead and repeats the tip.
    dlg = Show(5009);
    EXPECT_EQ(TextOf(dlg->txtCostTip.get()), "T:hero_breaklevel_05");
    HideTip();
    // The search starts at this dialog's object, so a btnBreak elsewhere in the scene cannot take
    // the click.
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnBreak"));
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:hero_breaklevel_05"; }, 10));
    EXPECT_EQ(net.Sent("game.heroBreak"), 0U);
}

TEST_F(UIHeroBreakDialogTest, TheHeroCellShowsAtMostTenStarsAndFlipsItsSelection) {
    auto* cell = BuildOne<UIHeroBreakItem>("UIHeroBreakItem");
    ASSERT_NE(cell, nullptr);
    std::vector<int64_t> clicked;
    // The callback is set before the hero. It must survive SetConfig and report the configured id
    // once for one click.
    cell->SetCallback([&](int64_t id) { clicked.push_back(id); });
    EXPECT_EQ(cell->ID(), 0);
    cell->SetConfig(Own(5009));
    // Hero 5009 has star 12, and the cell caps the number at 10.
    EXPECT_EQ(TextOf(cell->txtStarTop.get()), "10");
    EXPECT_FALSE(Shown(cell->imgSelect.get()));
    cell->SetSelect();
    EXPECT_TRUE(cell->Select());
    EXPECT_TRUE(Shown(cell->imgSelect.get()));
    cell->SetSelect();
    EXPECT_FALSE(Shown(cell->imgSelect.get()));
    ASSERT_TRUE(ui.Click("RootUIHeroBreakItem/UIHeroBreakItem"));
    EXPECT_EQ(clicked, std::vector<int64_t>{5009});
}

}  // namespace
}  // namespace wendle::test
