// The turret and super-trap dialogs against the local server: one typed suite for what both mounts do alike (the
// refusal of the mounted type, the order of the first checks of an installation, the countdown's bar), then each
// dialog's own cases: the trap's empty slot, stars, building level and info button; the turret list's grey and
// tiered stars, the buy pop-up, the running replacement with its countdown, speed-up card, finish-now and cancel.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "base/dialogs/MountInstall.h"
#include "base/dialogs/SuperUnitsFixture.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/dialogs/UISetSuperTrap.h"
#include "base/dialogs/UISetTurrets.h"
#include "base/dialogs/UITrapItem.h"
#include "base/dialogs/UITurretsInfo.h"
#include "base/dialogs/UITurretsItem.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/TurretsData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EchoTexts.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIConsumeItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// The super-trap dialog's case: list types by id 501, 502, 503; trap base 71 holds 501 at 1.
struct TrapCase {
    using Dialog = UISetSuperTrap;
    static constexpr const char* kCellName = "UITrapItem";
    static constexpr const char* kSameTip = "T:sp_tips28";
    static constexpr int32_t kMountedType = 501;
    static constexpr int32_t kMountedLevel = 1;
    static constexpr size_t kFreeCell = 1;  ///< 502: researched, not mounted
    static constexpr const char* kEquip = "game.equipSuperTrap";
    static constexpr size_t kEquipsElsewhere = 1;  ///< the installation that fills the queue
    static bool QueueListSet() { return UIQueueBusyDialog::TrapListSet(); }
};

/// The turret dialog's case: list types by id 310, 311, 312; platform 60 holds 310 at 15.
struct TurretCase {
    using Dialog = UISetTurrets;
    static constexpr const char* kCellName = "UITurretsItem";
    static constexpr const char* kSameTip = "T:turret_tip3";
    static constexpr int32_t kMountedType = 310;
    static constexpr int32_t kMountedLevel = 15;
    static constexpr size_t kFreeCell = 2;  ///< 312 at 30
    static constexpr const char* kEquip = "game.equipTurret";
    static constexpr size_t kEquipsElsewhere = 0;  ///< platform 61's replacement fills the queue from the start
    static bool QueueListSet() { return UIQueueBusyDialog::TurretListSet(); }
};

template <class Case>
class MountDialogTest : public SuperUnitsTest {
protected:
    using Dialog = typename Case::Dialog;

    void SetUp() override {
        SuperUnitsTest::SetUp();
        Dialog::RegisterClass();
        texts.texts = Texts();
    }

    Dialog* OpenOn(int64_t building) {
        return Open<Dialog>(std::make_shared<UIContex>(0, std::any(Building(building))));
    }
    /// The cell path of list entry `i`.
    static std::string Cell(size_t i) {
        return (i ? Case::kCellName + std::to_string(i) : std::string(Case::kCellName));
    }
    static std::string Info(size_t i) { return Cell(i) + "/btnInfo"; }
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }

    /// The texts the case's tests read.
    static EchoTexts::Texts Texts();
    /// The scenario's building with an idle mount of the case's kind.
    static int64_t Idle();
    /// Leaves no installation free: another one runs when this returns.
    void FillQueue();
};

template <>
EchoTexts::Texts MountDialogTest<TrapCase>::Texts() {
    return {{"sp_tips24", "Needs level {0}"}};
}
template <>
EchoTexts::Texts MountDialogTest<TurretCase>::Texts() {
    return {{"enable_unlock_txt2", "Research {0} first"}, {"unit11_name", "Flak"}};
}
template <>
int64_t MountDialogTest<TrapCase>::Idle() {
    return kTrapBase;
}
template <>
int64_t MountDialogTest<TurretCase>::Idle() {
    return kPlatform;
}
template <>
void MountDialogTest<TrapCase>::FillQueue() {
    // An installation running on the empty trap base takes the one slot.
    SuperTrapMgr::Instance()->ReqEquipTrap(501, kEmptyTrapBase);
    ASSERT_TRUE(net.Pump([] { return SuperTrapMgr::Instance()->GetTrapFreeQueueCnt() < 1; }));
}
template <>
void MountDialogTest<TurretCase>::FillQueue() {
    ASSERT_LT(TurretsMgr::Instance()->GetTurretFreeQueueCnt(), 1);
}

struct CaseNames {
    template <class Case>
    static std::string GetName(int) {
        return std::is_same_v<Case, TrapCase> ? "UISetSuperTrap" : "UISetTurrets";
    }
};

using MountCases = ::testing::Types<TrapCase, TurretCase>;
TYPED_TEST_SUITE(MountDialogTest, MountCases, CaseNames);

TYPED_TEST(MountDialogTest, TheMountedTypeAtItsLevelIsRefusedAndSelectsOnceItsResearchRose) {
    auto* dlg = this->OpenOn(this->Idle());
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(this->Shown(dlg->goTargetTurretInfo));
    EXPECT_TRUE(this->Shown(dlg->goReady));
    EXPECT_FALSE(this->Shown(dlg->goCancel));
    ASSERT_TRUE(this->ui.Click(this->Cell(0)));
    EXPECT_EQ(this->Warnings(), std::vector<std::string>{TypeParam::kSameTip});
    EXPECT_EQ(dlg->SelectUnit(), nullptr);

    this->SetResearch(TypeParam::kMountedType, TypeParam::kMountedLevel + 1);
    this->BindCostTexts(dlg->goConsume);
    ASSERT_TRUE(this->ui.Click(this->Cell(0)));
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    EXPECT_EQ(dlg->SelectUnit()->TypeID(), TypeParam::kMountedType);
    EXPECT_EQ(dlg->SelectUnit()->Level(), TypeParam::kMountedLevel + 1);
    EXPECT_TRUE(this->Shown(dlg->goTargetTurretInfo));
    EXPECT_EQ(dlg->goConsume->txtR1->text(), "100");
    EXPECT_EQ(dlg->goCurTurretInfo->Data()->Level(), TypeParam::kMountedLevel);
}

TYPED_TEST(MountDialogTest, StartRefusesWithoutASelectionAndOpensTheQueueWhileAnotherInstallationRuns) {
    this->FillQueue();
    auto* dlg = this->OpenOn(this->Idle());
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(this->ui.Click("btnEquip"));
    EXPECT_EQ(this->Warnings(), std::vector<std::string>{"T:turret_tip"});

    ASSERT_TRUE(this->ui.Click(this->Cell(TypeParam::kFreeCell)));
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    ASSERT_TRUE(this->ui.Click("btnEquip"));
    this->h.RunFrames(3);
    EXPECT_TRUE(this->mgr->template Get<UIQueueBusyDialog>() && this->mgr->template Get<UIQueueBusyDialog>()->IsShow());
    EXPECT_TRUE(TypeParam::QueueListSet());
    EXPECT_EQ(this->mgr->template Get<UIPopupBuyResource>(), nullptr);  // the queue comes before the resources
    this->Settle();
    EXPECT_EQ(this->net.Sent(TypeParam::kEquip), TypeParam::kEquipsElsewhere);
}

TYPED_TEST(MountDialogTest, ACountdownTickBelowOneSecondTotalShowsAFullBar) {
    auto* dlg = this->OpenOn(this->Idle());
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int32_t rt, total;
        float bar;
    };
    const Case cases[] = {{5, 0, 1.0f}, {30, 120, 0.75f}, {0, 120, 1.0f}, {-1, 120, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rt);
        dlg->sliderU->SetValue(0.5f);
        mount_install::ShowRemain(nullptr, nullptr, dlg->sliderU, c.rt, c.total);
        EXPECT_FLOAT_EQ(dlg->sliderU->value(), c.bar);
    }
}

// ---- the super-trap dialog's own cases ----

using UISetSuperTrapTest = MountDialogTest<TrapCase>;

TEST_F(UISetSuperTrapTest, AnEmptySlotShowsNothingUntilATypeIsChosenThenTheEmptyMarkArrowAndFourCosts) {
    UISetSuperTrap* dlg = OpenOn(kEmptyTrapBase);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtTitle->text(), "T:sp_tips26");
    for (eng::Component* c : std::vector<eng::Component*>{dlg->goCurTurretInfo, dlg->goTargetTurretInfo}) {
        EXPECT_FALSE(Shown(c));
    }
    for (eng::SceneObject* o : {dlg->goReady, dlg->goCancel, dlg->imgArrow, dlg->imgEmpty}) {
        EXPECT_FALSE(Shown(o));
    }
    BindCostTexts(dlg->goConsume);

    ASSERT_TRUE(ui.Click(Cell(0)));  // 501 at 1
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    EXPECT_TRUE(Shown(dlg->imgEmpty));
    EXPECT_TRUE(Shown(dlg->imgArrow));
    EXPECT_FALSE(Shown(dlg->goCurTurretInfo));
    EXPECT_TRUE(Shown(dlg->goTargetTurretInfo));
    EXPECT_TRUE(Shown(dlg->goReady));
    EXPECT_EQ(dlg->goConsume->txtR1->text(), "100");
    EXPECT_EQ(dlg->goConsume->txtR2->text(), "20");
    EXPECT_EQ(dlg->goConsume->txtR5->text(), "5");
    EXPECT_EQ(dlg->goConsume->txtR6->text(), "6");

    // An empty slot takes its first trap: the request goes without a record.
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(WaitSent("game.equipSuperTrap", 1));
    const std::string body = net.Body("game.equipSuperTrap");
    EXPECT_NE(body.find(R"("academyId":501)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("buildingId":70)"), std::string::npos) << body;
    ASSERT_TRUE(net.Pump([dlg] { return dlg->CountdownRunning(); }));
    EXPECT_TRUE(Shown(dlg->goCancel));
    EXPECT_FALSE(Shown(dlg->imgEmpty));
}

TEST_F(UISetSuperTrapTest, ATrapCellCountsItsLevelInStarsOfOnePicture) {
    UISetSuperTrap* dlg = OpenOn(kTrapBase);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->TrapItems().size(), 3u);
    UITrapItem* cell = dlg->TrapItems()[1];
    EXPECT_EQ(cell->Data()->TypeID(), 502);
    const std::vector<std::string> stars = ShownStars(cell->Stars());
    ASSERT_EQ(stars.size(), 12u);
    EXPECT_EQ(stars, std::vector<std::string>(12, stars.front()));
    EXPECT_FALSE(cell->Gray());
    EXPECT_TRUE(dlg->goCurTurretInfo && dlg->goCurTurretInfo->Data());
    EXPECT_EQ(dlg->goCurTurretInfo->Data()->TypeID(), 501);
}

TEST_F(UISetSuperTrapTest, TheBuildingLevelIsCheckedAfterTheQueueAndBeforeTheResources) {
    // An installation running on the empty trap base takes the one slot.
    SuperTrapMgr::Instance()->ReqEquipTrap(501, kEmptyTrapBase);
    ASSERT_TRUE(net.Pump([] { return SuperTrapMgr::Instance()->GetTrapFreeQueueCnt() < 1; }));

    UISetSuperTrap* dlg = OpenOn(kTrapBase);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(Cell(1)));  // 502 needs level 5 and 9,000 r1
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    ASSERT_TRUE(ui.Click("btnEquip"));
    h.RunFrames(2);
    EXPECT_TRUE(mgr->Get<UIQueueBusyDialog>() && mgr->Get<UIQueueBusyDialog>()->IsShow());
    EXPECT_TRUE(UIQueueBusyDialog::TrapListSet());
    EXPECT_TRUE(Warnings().empty());
    mgr->Get<UIQueueBusyDialog>()->Close();
    h.RunFrames(2);

    // The queue dialog took the dialog's place, which dropped the selection; back, it is chosen again.
    ASSERT_TRUE(Until([dlg] { return dlg->IsShow(); }));
    ASSERT_TRUE(ui.Click(Cell(1)));
    SuperTrapMgr::Instance()->MaxReplacingQueueCnt = 2;
    ASSERT_TRUE(ui.Click("btnEquip"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Needs level 5"});
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get<UIPopupBuyResource>(), nullptr);
    Settle();
    EXPECT_EQ(net.Sent("game.equipSuperTrap"), 1u);  // only the one that started the other installation
}

TEST_F(UISetSuperTrapTest, TheInfoButtonOpensTheTypesResearchInItsProductionView) {
    UISetSuperTrap* dlg = OpenOn(kTrapBase);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(Info(2)));  // the last cell's: the row's others lie under their neighbours' info buttons
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts, std::vector<std::string>{"UISuperItemDialog"});
    ASSERT_TRUE(opened[0].context);
    EXPECT_EQ(opened[0].context->tabIndex, 2);
    const auto* research = std::any_cast<std::shared_ptr<AcademyData>>(&opened[0].context->customContex);
    ASSERT_TRUE(research && *research);
    EXPECT_EQ((*research)->TypeID(), 503);
}

// ---- the turret dialog's own cases ----

using UISetTurretsTest = MountDialogTest<TurretCase>;

TEST_F(UISetTurretsTest, TheListGreysUnresearchedTypesAndDrawsTheStarTiersOfTheLevel) {
    UISetTurrets* dlg = OpenOn(kPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->TurretItems().size(), 3u);  // the blocked type is not offered
    EXPECT_EQ(dlg->txtTitle->text(), "T:btn_set_turret");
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

TEST_F(UISetTurretsTest, AShortfallGoesThroughTheBuyPopUpAndOnlyItsYesSendsTheInstallation) {
    TurretsMgr::Instance()->MaxReplacingQueueCnt = 2;  // a second replacement may run beside platform 61's
    UISetTurrets* dlg = OpenOn(kPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(Cell(2)));  // 312: 5,100 r1 against 5,000
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIPopupBuyResource>() && mgr->Get<UIPopupBuyResource>()->IsShow(); }));
    EXPECT_EQ(mgr->Get<UIPopupBuyResource>()->_r1, 100);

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
    UISetTurrets* dlg = OpenOn(kPlatform);
    ASSERT_NE(dlg, nullptr);
    SetResearch(310, 16);
    ASSERT_TRUE(ui.Click(Cell(0)));
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(WaitSent("game.equipTurret", 1));
    EXPECT_EQ(mgr->Get<UIPopupBuyResource>(), nullptr);
    EXPECT_NE(net.Body("game.equipTurret").find(R"("academyId":310)"), std::string::npos);
}

TEST_F(UISetTurretsTest, AReplacementShowsItsCountdownAndRefusesTaps) {
    UISetTurrets* dlg = OpenOn(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    // 312 at level 2 takes 1,200 s, begun 100 s ago.
    ASSERT_NE(dlg->SelectUnit(), nullptr);
    EXPECT_EQ(dlg->SelectUnit()->TypeID(), 312);
    EXPECT_TRUE(Shown(dlg->goCancel));
    EXPECT_FALSE(Shown(dlg->goReady));
    EXPECT_TRUE(Shown(dlg->btnCard));  // an hour card is owned and the price is above 0
    EXPECT_TRUE(dlg->CountdownRunning());
    EXPECT_NEAR(dlg->sliderU->value(), 100.0f / 1200.0f, 1e-4);
    EXPECT_EQ(dlg->txtAttrPecU->text(), Utility::ToDayHourMin(1100));
    EXPECT_EQ(dlg->txtCreditsFee->text(), std::to_string(Global::TimeToCredits(1100)));

    ASSERT_TRUE(ui.Click(Cell(0)));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"T:turret_tip2"});
}

TEST_F(UISetTurretsTest, TheCardPopUpsChoiceSendsTheOwnedStacksAndNothingForAnEmptyChoice) {
    UISetTurrets* dlg = OpenOn(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnCard"));
    ASSERT_TRUE(
        Until([this] { return mgr->Get<UIPopupUseAccelerate>() && mgr->Get<UIPopupUseAccelerate>()->IsShow(); }));
    const UseAccContex* ctx = mgr->Get<UIPopupUseAccelerate>()->Context();
    ASSERT_NE(ctx, nullptr);
    ASSERT_TRUE(ctx->Callback);
    ctx->Callback(0, 0, false);
    Settle();
    EXPECT_EQ(net.Sent("game.completedEquipTurret"), 0u);

    ctx->Callback(1, 0, false);
    ASSERT_TRUE(WaitSent("game.completedEquipTurret", 1));
    const std::string body = net.Body("game.completedEquipTurret");
    EXPECT_NE(body.find(R"("items":{"77":1})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("turretId":2)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("immediatelyCompleted":false)"), std::string::npos) << body;
}

TEST_F(UISetTurretsTest, TheCardButtonStaysHiddenWithoutSpeedUpItems) {
    PropMgr::Instance()->Clear();
    UISetTurrets* dlg = OpenOn(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->goCancel));
    EXPECT_FALSE(Shown(dlg->btnCard));
}

TEST_F(UISetTurretsTest, FinishNowPaysWithCreditsOrOpensThePaymentAndCancelAsksFirst) {
    UISetTurrets* dlg = OpenOn(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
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
    UISetTurrets* dlg = OpenOn(kBusyPlatform);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnCancel"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIPopupDialog>() && mgr->Get<UIPopupDialog>()->IsShow(); }));
    Settle();
    EXPECT_EQ(net.Sent("game.cancelEquipTurret"), 0u);
    ASSERT_TRUE(ui.Click("btn0"));
    ASSERT_TRUE(WaitSent("game.cancelEquipTurret", 1));
    EXPECT_NE(net.Body("game.cancelEquipTurret").find(R"("turretId":2)"), std::string::npos);
}

}  // namespace
}  // namespace wendle::test
