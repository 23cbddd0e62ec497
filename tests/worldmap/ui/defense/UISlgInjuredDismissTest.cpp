// The hospital's dismiss panel and cure-cancel tip against the local server: which rows open the panel, the
// confirm page's question and the dismissal sent, the slider's end, and the cancel sent only while a cure runs.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "net/records/BaseRecords.gen.h"
#include "support/ButtonPress.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "worldmap/ui/defense/HospitalFixture.h"
#include "worldmap/ui/defense/UICureCancelTip.h"
#include "worldmap/ui/defense/UISlgInjuredDismiss.h"
#include "worldmap/ui/defense/UISlgInjuredDismissItem.h"
#include "worldmap/ui/defense/UISlgInjuredFunc.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredList.h"

namespace wendle::test {
namespace {

// Follows the dismissal of wounded soldiers and the stopping of a cure from the hospital dialog to
// the request sent. RowOf finds a soldier's row, whose cancel button opens the dismiss panel; the
// count chosen there appears in the confirm question and then in the request. The cancel tip opens
// from the dialog's function part and depends on the building's queue at the moment it is
// confirmed. Tests change that queue through the BuildingData they share with the dialog.
class UISlgInjuredDismissTest : public HospitalTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it assigns the whole text table and would wipe
        // an entry inserted earlier.
        HospitalTest::SetUp();
        texts.texts.insert({"slg_wound_16", "Dismiss {0}?"});
    }
    static UISlgInjuredItem* RowOf(UISlgInjured& dlg, int32_t type) {
        for (const auto& item : dlg.SoldierList().Items()) {
            // Only active rows match, so a hidden row of the same type is passed over; a type
            // without a row gives null, which callers assert on.
            if (item && item->GameObject().ActiveSelf() && item->Info()->unitData->ServerData()->type == type) {
                return item.get();
            }
        }
        return nullptr;
    }
    // Looks at the whole hierarchy, so a panel that is on under a parent that is off counts as
    // hidden.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
};

TEST_F(UISlgInjuredDismissTest, AKindWhoseWoundedAreAllInTheCureOpensNoPanel) {
    UISlgInjured* dlg = OpenOn(kCuring);
    ASSERT_NE(dlg, nullptr);
    UISlgInjuredItem* tank = RowOf(*dlg, 511);
    ASSERT_NE(tank, nullptr);
    // All 4 light tanks are in the cure and none wait beside them, so there is nothing to dismiss.
    ASSERT_TRUE(Press(ui, tank->_btnCancel));
    EXPECT_FALSE(Shown(dlg->Dismiss()));
}

TEST_F(UISlgInjuredDismissTest, ChoosingThreeAsksAboutThreeRiflemenAndDismissesThem) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    UISlgInjuredItem* rifle = RowOf(*dlg, 501);
    ASSERT_NE(rifle, nullptr);
    const std::string name = rifle->Info()->unitData->Name();  // the soldier's localized name
    ASSERT_TRUE(Press(ui, rifle->_btnCancel));
    UISlgInjuredDismiss* panel = dlg->Dismiss();
    ASSERT_TRUE(Shown(panel));
    UISlgInjuredDismissItem* row = panel->Item();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->_txtNumber.get()), "0/3");
    EXPECT_TRUE(panel->_btnDismissGray->IsGray());
    // The gray button is still pressed here; with 0 chosen it must not open the confirm page.
    ASSERT_TRUE(Press(ui, panel->_btnDismiss));
    EXPECT_FALSE(panel->_goDismissConfirm->ActiveSelf()) << "nothing chosen";
    ASSERT_TRUE(ui.Click(row->_btnAdd->GameObject(), ""));
    ASSERT_TRUE(Press(ui, panel->_btnDismiss));
    EXPECT_EQ(Text(panel->_txtConfirm.get()), "Dismiss 1" + name + "?");
    // Going back keeps the count at 1, which is why two more presses are enough for 3.
    ASSERT_TRUE(Press(ui, panel->_btnCancel));
    ASSERT_TRUE(Press(ui, row->_btnAdd));
    ASSERT_TRUE(Press(ui, row->_btnAdd));
    EXPECT_FALSE(panel->_btnDismissGray->IsGray());
    ASSERT_TRUE(Press(ui, panel->_btnDismiss));
    EXPECT_EQ(Text(panel->_txtConfirm.get()), "Dismiss 3" + name + "?");
    ASSERT_TRUE(Press(ui, panel->_btnConfirm));
    EXPECT_FALSE(Shown(panel));
    ASSERT_TRUE(WaitSent("game.slgSoldierDismiss", 1));
    // The entry gives the soldier type, then the number chosen, here 3 of type 501.
    EXPECT_EQ(net.Body("game.slgSoldierDismiss"), R"({"building_id":50,"queue":[[501,3,0]]})");
}

TEST_F(UISlgInjuredDismissTest, TheSliderAtItsEndChoosesEveryWoundedSoldierButNoneInCure) {
    auto& queue = Building(kCuring)->ServerData()->soldierQueue->queue;
    // This is a reference into the live building data, and it is replaced before the dialog opens
    // so that the rows are built from it.
    queue = {{501, 2, 0}};  // two riflemen in cure besides the three wounded
    UISlgInjured* dlg = OpenOn(kCuring);
    ASSERT_NE(dlg, nullptr);
    UISlgInjuredItem* rifle = RowOf(*dlg, 501);
    ASSERT_NE(rifle, nullptr);
    // The 2 in the cure out of 2 + 3 = 5 riflemen altogether.
    EXPECT_EQ(Text(rifle->_txtNumber.get()), "2/5");
    ASSERT_TRUE(Press(ui, rifle->_btnCancel));
    UISlgInjuredDismissItem* row = dlg->Dismiss()->Item();
    // 0.9995 of 3 is 2.9985, which would leave 2 if it were simply cut off; the end of the slider
    // has to give all 3.
    row->_slider->SetValue(0.9995F);
    EXPECT_EQ(row->ChooseCnt(), 3);
    // The limit is 3 and not 5, because the two riflemen in the cure are not offered.
    EXPECT_EQ(Text(row->_txtNumber.get()), "3/3");
    // Closing with 3 chosen must drop the choice, so the count of requests is checked only after
    // half a second.
    ASSERT_TRUE(Press(ui, dlg->Dismiss()->_btnClose));
    Run(0.5);
    EXPECT_EQ(net.Sent("game.slgSoldierDismiss"), 0u);
}

TEST_F(UISlgInjuredDismissTest, TheCancelGoesOutOnlyWhileACureRuns) {
    UISlgInjured* dlg = OpenOn(kCuring);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnCancelCure));
    ASSERT_TRUE(Shown(dlg->CancelTip()));
    ASSERT_TRUE(Press(ui, dlg->CancelTip()->_btnCancel));
    EXPECT_FALSE(Shown(dlg->CancelTip()));
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnCancelCure));
    // The cure takes 120 s, so a start 500 s ago puts its end 380 s in the past. The tip was
    // opened while the cure ran, so the queue has to be looked at again on confirming.
    Building(kCuring)->ServerData()->soldierQueue->begin_upgrade = kServerTime - 500;  // ended meanwhile
    ASSERT_TRUE(Press(ui, dlg->CancelTip()->_btnConfirm));
    Run(0.5);
    EXPECT_EQ(net.Sent("game.slgSoldierCancelQueue"), 0u);
    // A start 20 s ago leaves 100 of the 120 s, so the cure is running again and the same presses
    // now send the request.
    Building(kCuring)->ServerData()->soldierQueue->begin_upgrade = kServerTime - 20;
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnCancelCure));
    ASSERT_TRUE(Press(ui, dlg->CancelTip()->_btnConfirm));
    ASSERT_TRUE(WaitSent("game.slgSoldierCancelQueue", 1));
    EXPECT_EQ(net.Body("game.slgSoldierCancelQueue"), R"({"building_id":51})");
}

}  // namespace
}  // namespace wendle::test
