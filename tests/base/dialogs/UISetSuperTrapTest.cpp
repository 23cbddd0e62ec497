// The super-trap dialog against the local server: the empty slot, the list's uncapped stars, the tap refusals,
// the installation's order of checks with the building-level requirement, and the info button's research look-up.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SuperUnitsFixture.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/dialogs/UISetSuperTrap.h"
#include "base/dialogs/UITrapItem.h"
#include "base/dialogs/UITurretsInfo.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperTrapData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/shared/UIConsumeItem.h"
#include "ui/shared/UIPopupBuyResource.h"

namespace wendle::test {
namespace {

class UISetSuperTrapTest : public SuperUnitsTest {
protected:
    void SetUp() override {
        SuperUnitsTest::SetUp();
        UISetSuperTrap::RegisterClass();
        texts.texts = {{"sp_tips24", "Needs level {0}"}};
    }

    UISetSuperTrap* OpenTrap(int64_t building) {
        return Open<UISetSuperTrap>(std::make_shared<UIContex>(0, std::any(Building(building))));
    }
    /// The cell path of list entry `i` (types by id: 501, 502, 503).
    static std::string Cell(size_t i) { return (i ? "UITrapItem" + std::to_string(i) : "UITrapItem"); }
    static std::string Info(size_t i) { return (i ? "UITrapItem" + std::to_string(i) : "UITrapItem") + "/btnInfo"; }
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
};

TEST_F(UISetSuperTrapTest, AnEmptySlotShowsNothingUntilATypeIsChosenThenTheEmptyMarkArrowAndFourCosts) {
    UISetSuperTrap* dlg = OpenTrap(kEmptyTrapBase);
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
    UISetSuperTrap* dlg = OpenTrap(kTrapBase);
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

TEST_F(UISetSuperTrapTest, TheMountedTrapAtItsLevelIsRefused) {
    UISetSuperTrap* dlg = OpenTrap(kTrapBase);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(Cell(0)));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"T:sp_tips28"});
    EXPECT_EQ(dlg->SelectUnit(), nullptr);
}

TEST_F(UISetSuperTrapTest, TheBuildingLevelIsCheckedAfterTheQueueAndBeforeTheResources) {
    // An installation running on the empty trap base takes the one slot.
    SuperTrapMgr::Instance()->ReqEquipTrap(501, kEmptyTrapBase);
    ASSERT_TRUE(net.Pump([] { return SuperTrapMgr::Instance()->GetTrapFreeQueueCnt() < 1; }));

    UISetSuperTrap* dlg = OpenTrap(kTrapBase);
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
    UISetSuperTrap* dlg = OpenTrap(kTrapBase);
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

}  // namespace
}  // namespace wendle::test
