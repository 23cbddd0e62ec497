// The turret dialog against the local server: the list with its grey and tiered stars, the tap refusals, the
// installation's order of checks and its request, the countdown, and the speed-up card and finish-now requests.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "base/dialogs/MountInstall.h"
#include "base/dialogs/SuperUnitsFixture.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/dialogs/UISetTurrets.h"
#include "base/dialogs/UITurretsInfo.h"
#include "base/dialogs/UITurretsItem.h"
#include "base/units/UnitData.h"
#include "base/weapons/TurretsData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIConsumeItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Opens the turret dialog on a building that is either idle or already replacing its turret, taps
// list cells and buttons, and checks the warnings, the cards shown and the requests sent. A tap on
// a cell sets the selection unless it is refused, and the start button then checks selection,
// queue and resources in that order before game.equipTurret goes out. The server's pushes, pumped
// through net, start and end the countdown. The limit on replacements and the item stock live in
// singletons that the tests change directly.
class UISetTurretsTest : public SuperUnitsTest {
protected:
    void SetUp() override {
        SuperUnitsTest::SetUp();
        UISetTurrets::RegisterClass();
        // Keys without an entry here come back as T: and the key, which is the form the other
        // expected warnings have.
        texts.texts = {{"enable_unlock_txt2", "Research {0} first"}, {"unit11_name", "Flak"}};
    }

    UISetTurrets* OpenTurrets(int64_t building) {
        return Open<UISetTurrets>(std::make_shared<UIContex>(0, std::any(Building(building))));
    }
    /// The cell path of list entry `i` (types by id: 310, 311, 312).
    static std::string Cell(size_t i) { return (i ? "UITurretsItem" + std::to_string(i) : "UITurretsItem"); }
    // ActiveInHierarchy also counts hidden parents, so an object inside a hidden group is not
    // shown; a null reference counts as not shown too.
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
};

TEST_F(UISetTurretsTest, TheListGreysUnresearchedTypesAndDrawsTheStarTiersOfTheLevel) {
    UISetTurrets* dlg = OpenTurrets(kPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->TurretItems().size(), 3u);  // the blocked type is not offered
    EXPECT_EQ(dlg->txtTitle->text(), "T:btn_set_turret");
    // The cells were first drawn when the dialog opened, before they had these pictures, so the
    // level changes below are needed to draw them again.
    for (UITurretsItem* cell : dlg->TurretItems()) {
        cell->sprStars = StarSprites();
    }
    // Redrawn with the pictures: 310 from 15 to 14 and back, 312 from 30 to 29 and back.
    SetResearch(310, 14);
    SetResearch(312, 29);
    SetResearch(310, 15);
    SetResearch(312, 30);
    const std::vector<UITurretsItem*>& cells = dlg->TurretItems();
    EXPECT_EQ(cells[0]->Data()->TypeID(), 310);
    // Level 15 gives ten stars: the 15 - 10 = 5 levels above ten turn the first five into star2,
    // and the other five stay star1. At level 30 all ten have become star3.
    EXPECT_EQ(ShownStars(cells[0]->Stars()), (std::vector<std::string>{"star2", "star2", "star2", "star2", "star2",
                                                                       "star1", "star1", "star1", "star1", "star1"}));
    EXPECT_FALSE(cells[0]->Gray());
    EXPECT_EQ(ShownStars(cells[2]->Stars()), std::vector<std::string>(10, "star3"));
    EXPECT_TRUE(cells[1]->Gray());
    EXPECT_TRUE(ShownStars(cells[1]->Stars()).empty());

    // Level 4 shows four stars with the laid-out picture they already had.
    SetResearch(310, 4);
    EXPECT_EQ(ShownStars(cells[0]->Stars()).size(), 4u);

    ASSERT_TRUE(ui.Click(Cell(1)));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Research Flak first"});
    EXPECT_EQ(dlg->SelectUnit(), nullptr);
}

TEST_F(UISetTurretsTest, TheMountedTypeAtItsLevelIsRefusedAndSelectsOnceItsResearchRose) {
    UISetTurrets* dlg = OpenTurrets(kPlatform);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg->goTargetTurretInfo));
    EXPECT_TRUE(Shown(dlg->goReady));
    EXPECT_FALSE(Shown(dlg->goCancel));
    ASSERT_TRUE(ui.Click(Cell(0)));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"T:turret_tip3"});
    EXPECT_EQ(dlg->SelectUnit(), nullptr);

    // The mounted 310 is at 15, so with the research at 15 there is nothing to install; at 16 the
    // same tap selects it as a target of level 16.
    SetResearch(310, 16);
    BindCostTexts(dlg->goConsume);
    ASSERT_TRUE(ui.Click(Cell(0)));
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    EXPECT_EQ(dlg->SelectUnit()->TypeID(), 310);
    EXPECT_EQ(dlg->SelectUnit()->Level(), 16);
    EXPECT_TRUE(Shown(dlg->goTargetTurretInfo));
    EXPECT_EQ(dlg->goConsume->txtR1->text(), "100");
    EXPECT_EQ(dlg->goCurTurretInfo->Data()->Level(), 15);
}

TEST_F(UISetTurretsTest, StartRefusesWithoutASelectionAndOpensTheQueueWhileAnotherReplacementRuns) {
    UISetTurrets* dlg = OpenTurrets(kPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnEquip"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"T:turret_tip"});

    // 312 is also too dear at 5,100 r1 against 5,000, so both refusals apply and the one that
    // opens shows the order of the checks.
    ASSERT_TRUE(ui.Click(Cell(2)));  // 312 at 30
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    ASSERT_TRUE(ui.Click("btnEquip"));
    h.RunFrames(3);
    EXPECT_TRUE(mgr->Get<UIQueueBusyDialog>() && mgr->Get<UIQueueBusyDialog>()->IsShow());
    EXPECT_TRUE(UIQueueBusyDialog::TurretListSet());
    EXPECT_EQ(mgr->Get<UIPopupBuyResource>(), nullptr);  // the queue comes before the resources
    Settle();
    EXPECT_EQ(net.Sent("game.equipTurret"), 0u);
}

TEST_F(UISetTurretsTest, AShortfallGoesThroughTheBuyPopUpAndOnlyItsYesSendsTheInstallation) {
    TurretsMgr::Instance()->MaxReplacingQueueCnt = 2;  // a second replacement may run beside platform 61's
    UISetTurrets* dlg = OpenTurrets(kPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(Cell(2)));  // 312: 5,100 r1 against 5,000
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIPopupBuyResource>() && mgr->Get<UIPopupBuyResource>()->IsShow(); }));
    // The pop-up is given the shortfall, 5,100 - 5,000 = 100, not the full price.
    EXPECT_EQ(mgr->Get<UIPopupBuyResource>()->_r1, 100);

    // The refusal is passed straight to the handler, which leaves the pop-up open for the click on
    // btnBuy below.
    dlg->OnBuyResourceAnswer(false);
    Settle();
    EXPECT_EQ(net.Sent("game.equipTurret"), 0u);

    ASSERT_TRUE(ui.Click("btnBuy"));  // enough credits: the pop-up answers yes
    ASSERT_TRUE(WaitSent("game.equipTurret", 1));
    const std::string body = net.Body("game.equipTurret");
    EXPECT_NE(body.find(R"("academyId":312)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("buildingId":60)"), std::string::npos) << body;

    // The push starts the replacement: the target is the type being installed and the countdown runs; the timed
    // push that ends it clears the selection.
    ASSERT_TRUE(net.Pump([dlg] { return dlg->CountdownRunning(); }));
    EXPECT_TRUE(Shown(dlg->goCancel));
    EXPECT_FALSE(Shown(dlg->goReady));
    ASSERT_TRUE(net.Pump([dlg] { return dlg->SelectUnit() == nullptr; }));
    EXPECT_FALSE(dlg->CountdownRunning());
    EXPECT_EQ(dlg->goCurTurretInfo->Data()->TypeID(), 312);
    EXPECT_FALSE(Shown(dlg->goTargetTurretInfo));
}

TEST_F(UISetTurretsTest, WithoutAShortfallTheInstallationGoesAtOnce) {
    TurretsMgr::Instance()->MaxReplacingQueueCnt = 2;
    UISetTurrets* dlg = OpenTurrets(kPlatform);
    ASSERT_NE(dlg, nullptr);
    // 310 at 16 costs 100 r1, well within the 5,000, so no purchase stands between the click and
    // the request.
    SetResearch(310, 16);
    ASSERT_TRUE(ui.Click(Cell(0)));
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(WaitSent("game.equipTurret", 1));
    EXPECT_EQ(mgr->Get<UIPopupBuyResource>(), nullptr);
    EXPECT_NE(net.Body("game.equipTurret").find(R"("academyId":310)"), std::string::npos);
}

TEST_F(UISetTurretsTest, AReplacementShowsItsCountdownAndRefusesTaps) {
    UISetTurrets* dlg = OpenTurrets(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    // 312 at level 2 takes 1,200 s, begun 100 s ago.
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    EXPECT_EQ(dlg->SelectUnit()->TypeID(), 312);
    EXPECT_TRUE(Shown(dlg->goCancel));
    EXPECT_FALSE(Shown(dlg->goReady));
    EXPECT_TRUE(Shown(dlg->btnCard));  // an hour card is owned and the price is above 0
    EXPECT_TRUE(dlg->CountdownRunning());
    // 100 s of 1,200 have passed, about 0.083 of the bar; the text and the fee below use the
    // remaining 1,200 - 100 = 1,100 s.
    EXPECT_NEAR(dlg->sliderU->value(), 100.0f / 1200.0f, 1e-4);
    EXPECT_EQ(dlg->txtAttrPecU->text(), Utility::ToDayHourMin(1100));
    EXPECT_EQ(dlg->txtCreditsFee->text(), std::to_string(Global::TimeToCredits(1100)));

    ASSERT_TRUE(ui.Click(Cell(0)));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"T:turret_tip2"});
}

TEST_F(UISetTurretsTest, TheCardPopUpsChoiceSendsTheOwnedStacksAndNothingForAnEmptyChoice) {
    UISetTurrets* dlg = OpenTurrets(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnCard"));
    ASSERT_TRUE(
        Until([this] { return mgr->Get<UIPopupUseAccelerate>() && mgr->Get<UIPopupUseAccelerate>()->IsShow(); }));
    const UseAccContex* ctx = mgr->Get<UIPopupUseAccelerate>()->Context();
    ASSERT_NE(ctx, nullptr);
    ASSERT_TRUE(ctx->Callback);
    // The callback is called directly in place of a choice made in the pop-up; an empty choice
    // must not turn into a request with an empty item list.
    ctx->Callback(0, 0, false);
    Settle();
    EXPECT_EQ(net.Sent("game.completedEquipTurret"), 0u);

    ctx->Callback(1, 0, false);
    ASSERT_TRUE(WaitSent("game.completedEquipTurret", 1));
    const std::string body = net.Body("game.completedEquipTurret");
    EXPECT_NE(body.find(R"("items":{"77":1})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("turretId":2)"), std::string::npos) << body;
    // Cards and finish-now share one request name, and this flag tells them apart: false here,
    // true when credits pay.
    EXPECT_NE(body.find(R"("immediatelyCompleted":false)"), std::string::npos) << body;
}

TEST_F(UISetTurretsTest, TheCardButtonStaysHiddenWithoutSpeedUpItems) {
    PropMgr::Instance()->Clear();
    UISetTurrets* dlg = OpenTurrets(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    // goCancel being shown proves that the running face is up, so the missing card button comes
    // from the empty item stock and not from an idle dialog.
    EXPECT_TRUE(Shown(dlg->goCancel));
    EXPECT_FALSE(Shown(dlg->btnCard));
}

TEST_F(UISetTurretsTest, FinishNowPaysWithCreditsOrOpensThePaymentAndCancelAsksFirst) {
    UISetTurrets* dlg = OpenTurrets(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    // With too few credits the click would lead to the payment instead, so the price is checked
    // first.
    ASSERT_LE(Global::TimeToCredits(1100), 120);  // the scenario's credits cover the price
    ASSERT_TRUE(ui.Click("btnCredits"));
    ASSERT_TRUE(WaitSent("game.completedEquipTurret", 1));
    const std::string body = net.Body("game.completedEquipTurret");
    EXPECT_NE(body.find(R"("turretId":2)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("immediatelyCompleted":true)"), std::string::npos) << body;
    ASSERT_TRUE(net.Pump([dlg] { return !dlg->CountdownRunning(); }));
    EXPECT_EQ(dlg->SelectUnit(), nullptr);  // the installed type matches the selection
}

TEST_F(UISetTurretsTest, CancelAsksAndSendsTheTurretsCancel) {
    UISetTurrets* dlg = OpenTurrets(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnCancel"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIPopupDialog>() && mgr->Get<UIPopupDialog>()->IsShow(); }));
    // Settling first shows that the click alone sends nothing; btn0 is the answer that confirms.
    Settle();
    EXPECT_EQ(net.Sent("game.cancelEquipTurret"), 0u);
    ASSERT_TRUE(ui.Click("btn0"));
    ASSERT_TRUE(WaitSent("game.cancelEquipTurret", 1));
    EXPECT_NE(net.Body("game.cancelEquipTurret").find(R"("turretId":2)"), std::string::npos);
}

TEST_F(UISetTurretsTest, ACountdownTickBelowOneSecondTotalShowsAFullBar) {
    UISetTurrets* dlg = OpenTurrets(kPlatform);
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int32_t rt, total;
        float bar;
    };
    // The bar shows the elapsed share: 1 - 30 / 120 = 0.75. A total of 0 cannot be divided by and
    // gives a full bar, and -1 s left, which would come to about 1.008, stays at 1.
    const Case cases[] = {{5, 0, 1.0f}, {30, 120, 0.75f}, {0, 120, 1.0f}, {-1, 120, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rt);
        // 0.5 is none of the expected values, so a call that leaves the bar alone fails.
        dlg->sliderU->SetValue(0.5f);
        // The first two arguments are null, so the call has to manage with the slider alone.
        mount_install::ShowRemain(nullptr, nullptr, dlg->sliderU, c.rt, c.total);
        EXPECT_FLOAT_EQ(dlg->sliderU->value(), c.bar);
    }
}

}  // namespace
}  // namespace wendle::test
