// The mine factory dialog against the local server: the 18 slots, the filled fields, the three slot actions, the
// total time and its instant finish, the mine research's upgrade view, the grey upgrade button and the closing on
// a mine field being laid.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "base/dialogs/ResearchUiFixture.h"
#include "base/dialogs/UIMineFactory.h"
#include "base/dialogs/UIMineInfo.h"
#include "base/dialogs/UIMineItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Cases share one dialog pointer and drive the dialog with real clicks, sent requests and direct
// writes to the building records. A case opens the dialog through OpenMines first, because
// PressSlot and the checks use `dlg` without testing it.
class UIMineFactoryTest : public ResearchUiTest {
protected:
    void SetUp() override {
        ResearchUiTest::SetUp();
        UIMineFactory::RegisterClass();
        // Just this key gets a real text, since the clear question is checked with its argument
        // filled in. Other keys come out as "T:" plus the key, which is the form the expectations
        // compare with.
        texts.texts = {{"system_tips_43", "Clear {0}?"}};
    }

    // The context asks for tab 1 on purpose: the first case checks that the dialog still starts on
    // its base view. The result may be null, so callers assert it before going on.
    UIMineFactory* OpenMines() {
        dlg = Open<UIMineFactory>(std::make_shared<UIContex>(1, std::any()));
        return dlg;
    }
    // Keeps the list's order, so comparing with a literal checks the sorting as well as the
    // contents.
    static std::vector<int64_t> Ids(const std::vector<std::shared_ptr<BuildingData>>& list) {
        std::vector<int64_t> out;
        for (const auto& b : list) {
            out.push_back(b->BuildingId());
        }
        return out;
    }
    // A null pointer counts as not shown. A missing widget therefore fails an expectation that it
    // shows instead of crashing, but it also satisfies one that it is hidden.
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    /// Presses slot `i`, the other slots put away (they lie over each other).
    bool PressSlot(size_t i) {
        // The other slots stay inactive after the press; the next PressSlot makes its own slot
        // active again. The index is not checked, so `i` must be below the number of slots.
        const auto& items = dlg->MineItems();
        for (size_t k = 0; k < items.size(); ++k) {
            items[k]->GameObject().SetActive(k == i);
        }
        return ui.Click(items[i]->GameObject().name() + "/btnBg");
    }
    // Writing a field of a record raises no event, so cases that change records by hand call this
    // to make the dialog read them again. The two frames let the redraw settle before the checks.
    void Redraw() {
        CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
        h.RunFrames(2);
    }
    // The result of the wait is ignored: if no tip appears in time, the comparison in the caller
    // reports it, normally with an empty text.
    std::string Tip() {
        Until([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); });
        return UIPopupTips::Instance() && UIPopupTips::Instance()->_txtTips ? UIPopupTips::Instance()->_txtTips->text()
                                                                            : "";
    }
    // Returns null when no question appears within the wait. This lets a case prove that nothing
    // was asked, at the price of the whole waiting time.
    UIPopupDialog* Confirmation() {
        Until([&] { return mgr->Get<UIPopupDialog>() && mgr->Get<UIPopupDialog>()->IsShow(); });
        UIPopupDialog* d = mgr->Get<UIPopupDialog>();
        return d && d->IsShow() ? d : nullptr;
    }
    // The count runs over the whole case and is not reset by a wait, so a second request of the
    // same command is awaited with `n` = 2.
    bool WaitSent(const char* command, size_t n) {
        return net.Pump([&] { return net.Sent(command) >= n; });
    }
    // Hands out the building's own shared record and no copy, so a write through it is what the
    // dialog reads at its next redraw.
    static std::shared_ptr<CJsonBuilding> Field(int64_t id) { return Building(id)->ServerData(); }

    UIMineFactory* dlg = nullptr;
};

TEST_F(UIMineFactoryTest, SlotsShowTheFieldsByIdThenTheOpenSlotsUpToTheCapacityThenLocks) {
    ASSERT_NE(OpenMines(), nullptr);
    EXPECT_FALSE(dlg->ShowUpgrade()) << "the context's tab is ignored";
    EXPECT_EQ(dlg->txtTitle->text(), Building(kMineFactory)->GetSelfNameLv());
    EXPECT_EQ(Ids(dlg->MineDatas()), (std::vector<int64_t>{71, 72, 73}));
    const auto& items = dlg->MineItems();
    ASSERT_EQ(items.size(), 18u);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        UIMineItem& slot = *items[i];
        if (i < 3) {
            ASSERT_NE(slot.Data(), nullptr);
            EXPECT_EQ(slot.Data()->BuildingId(), 71 + static_cast<int64_t>(i));
            EXPECT_EQ(Shown(slot.goCancel.get()), i < 2) << "filled";
            EXPECT_EQ(Shown(slot.goFree.get()), i == 2) << "empty";
        } else {
            EXPECT_EQ(slot.Data(), nullptr);
            // Three fields are laid and the capacity is five, so slots 3 and 4 offer to lay a
            // field and slots 5 to 17 are locked.
            EXPECT_EQ(Shown(slot.goSet.get()), i < 5);
            EXPECT_EQ(Shown(slot.goLock.get()), i >= 5);
        }
    }
    // The counter compares filled fields with laid ones: 71 and 72 out of three. The capacity of
    // five plays no part in it.
    EXPECT_EQ(dlg->txtAttrPec->text(), "2/3T:mine_produced_txt");
    // 2/3 is cut, not rounded, to two decimals: 0.666 becomes 0.66. The float comparison allows a
    // few units in the last place, so an uncut 2/3 would fail here.
    EXPECT_FLOAT_EQ(dlg->sliderP->value(), 0.66f);
    EXPECT_FALSE(Shown(dlg->btnQuick)) << "nothing is being produced";
    EXPECT_EQ(dlg->imgMine->txtMineName->text(), "T:mine1_name");
}

class UIMineFactoryManyTest : public UIMineFactoryTest {
protected:
    void SetUp() override {
        // Chosen before the base set-up runs, so that it already sees this scenario.
        scenario = "mine-fields.json";  // the factory and 20 filled fields, 101 to 120 in no order
        UIMineFactoryTest::SetUp();
    }
};

TEST_F(UIMineFactoryManyTest, OnlyTheEighteenLowestIdsShow) {
    ASSERT_NE(OpenMines(), nullptr);
    // The dialog keeps all 20 fields in its data and limits just the slots. Fields 119 and 120 get
    // no slot but still count in the text and the bar below.
    ASSERT_EQ(dlg->MineDatas().size(), 20u);
    for (size_t i = 0; i < dlg->MineItems().size(); ++i) {
        ASSERT_NE(dlg->MineItems()[i]->Data(), nullptr) << i;
        EXPECT_EQ(dlg->MineItems()[i]->Data()->BuildingId(), 101 + static_cast<int64_t>(i));
    }
    EXPECT_EQ(dlg->txtAttrPec->text(), "20/20T:mine_produced_txt");
    EXPECT_FLOAT_EQ(dlg->sliderP->value(), 1.0f);
}

TEST_F(UIMineFactoryTest, AnEmptyFieldProducesAProducingOneCancelsAtOnceAFilledOneAfterAsking) {
    ASSERT_NE(OpenMines(), nullptr);
    // Empty: 9,999 r6 of 200 is short, but a mine only measures r1, r2 and r5.
    ASSERT_TRUE(PressSlot(2));
    ASSERT_TRUE(WaitSent("game.produceMine", 1));
    EXPECT_EQ(net.Body("game.produceMine"), R"({"buildingId":73})");
    // The push starts its production; the building update redraws the slot.
    ASSERT_TRUE(net.Pump([&] { return Shown(dlg->MineItems()[2]->txtRemainTime.get()); }));
    EXPECT_TRUE(dlg->MineItems()[2]->Ticking());
    // The same button now has another meaning: the field is producing, so the press cancels where
    // it started production before.
    ASSERT_TRUE(PressSlot(2));
    ASSERT_TRUE(WaitSent("game.cancelProduceMine", 1));
    EXPECT_EQ(net.Body("game.cancelProduceMine"), R"({"buildingId":73})");
    EXPECT_EQ(Confirmation(), nullptr) << "a producing field is cancelled without asking";

    ASSERT_TRUE(PressSlot(0));  // filled
    UIPopupDialog* ask = Confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->txtDesc->text(), "Clear " + Building(71)->Name() + "?");
    // Gives a request sent too early time to show up. The count must still be 1, from the
    // cancelled field 73, until the question is answered.
    Run(0.3);
    EXPECT_EQ(net.Sent("game.cancelProduceMine"), 1u);
    ASSERT_TRUE(ui.Click("btn0"));
    ASSERT_TRUE(WaitSent("game.cancelProduceMine", 2));
    // The index 1 picks the second request of this command; the first one was for field 73.
    EXPECT_EQ(net.Body("game.cancelProduceMine", 1), R"({"buildingId":71})");
}

TEST_F(UIMineFactoryTest, ALockedSlotTipsAndAnOpenOneLaysAFieldWhichClosesTheDialog) {
    ASSERT_NE(OpenMines(), nullptr);
    ASSERT_TRUE(PressSlot(5));
    EXPECT_EQ(Tip(), "T:mine_locked_tip");
    EXPECT_TRUE(dlg->IsShow());
    // The dialog listens to Prebuild in general, so the case first fires one with kind 17 to show
    // that the kind is looked at.
    CEventManager::FireEvent(EventSender(), CEvent::Prebuild(17, 0, false, {}));  // another kind: stays
    h.RunFrames(2);
    EXPECT_TRUE(dlg->IsShow());
    // Slot 3 is the first one behind the three laid fields, so it is open and lays a new field.
    ASSERT_TRUE(PressSlot(3));
    ASSERT_TRUE(Until([&] { return !dlg->IsShow(); })) << "Prebuild of kind 24 closes the dialog";
}

TEST_F(UIMineFactoryTest, AStartAheadShowsItsTimeOnceAndTheTotalCountsDownLocally) {
    Field(73)->start_produce_time = kServerTime + 10;  // queued: more than 5 s ahead
    ASSERT_NE(OpenMines(), nullptr);
    UIMineItem& queued = *dlg->MineItems()[2];
    EXPECT_TRUE(Shown(queued.txtRemainTime.get()));
    // A production takes 20 s. The queued field shows this full length, not the 30 s until its
    // end, and it does not tick.
    EXPECT_EQ(queued.txtRemainTime->text(), Utility::ToDayHourMin(20));
    EXPECT_FALSE(queued.Ticking());

    Field(73)->start_produce_time = kServerTime - 5;  // started 5 s ago: 15 s left
    Redraw();
    EXPECT_TRUE(queued.Ticking());
    // 20 s of production less the 5 s gone by leave 15 s. Fields 71 and 72 are filled and add
    // nothing.
    EXPECT_EQ(dlg->TotalRemainTime(), 15);
    EXPECT_TRUE(Shown(dlg->btnQuick));
    EXPECT_EQ(dlg->txtTotalTime->text(), Utility::ToDayHourMin(15));
    EXPECT_EQ(dlg->txtQuickFee->text(), std::to_string(Global::TimeToCredits(15)));
    // Three whole seconds take the total from 15 to 12. The extra 0.1 s keeps the check off the
    // edge of a tick.
    Run(3.1);
    EXPECT_EQ(dlg->txtTotalTime->text(), Utility::ToDayHourMin(12));
    ASSERT_TRUE(ui.Click("btnQuick"));
    ASSERT_TRUE(WaitSent("game.completedProduceMine", 1));
    // Past zero the row and the button go, until the next refresh.
    Run(16);
    // Together the two runs last 19.1 s, more than the 15 s that were left, and no redraw is fired
    // in between.
    EXPECT_FALSE(Shown(dlg->btnQuick));
    EXPECT_FALSE(dlg->TotalTicking());
}

TEST_F(UIMineFactoryTest, TheUpgradeViewResearchesTheNextMineUntilTheTop) {
    ASSERT_NE(OpenMines(), nullptr);
    ASSERT_TRUE(Shown(dlg->btnMineUpgrade));
    ASSERT_TRUE(ui.Click("btnMineUpgrade"));
    ASSERT_TRUE(dlg->ShowUpgrade());
    EXPECT_TRUE(Shown(dlg->goUpgrade));
    EXPECT_FALSE(Shown(dlg->goBase));
    EXPECT_EQ(dlg->txtTitle->text(), "T:upgrade_mine_btn");
    ASSERT_NE(dlg->UpgradeCur(), nullptr);
    ASSERT_NE(dlg->UpgradeNext(), nullptr);
    EXPECT_EQ(dlg->UpgradeCur()->Data()->Level(), 1);
    EXPECT_EQ(dlg->UpgradeNext()->Data()->Level(), 2);
    EXPECT_TRUE(Shown(dlg->goUUpgrade));
    EXPECT_FALSE(Shown(dlg->goUpdrading));
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(WaitSent("game.upgradeAcademy", 1));
    // 10000 is the type of the mine research, the same one whose level is raised by hand below.
    EXPECT_EQ(net.Body("game.upgradeAcademy"), R"({"Type":10000})");

    // At the top: the same level twice and the tip instead of a request.
    Owned(10000)->ServerData()->level = 3;
    Redraw();
    EXPECT_EQ(dlg->UpgradeCur()->Data()->Level(), 3);
    EXPECT_EQ(dlg->UpgradeNext()->Data()->Level(), 3);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    EXPECT_EQ(Tip(), "T:base_uperr_fully");
    // Leaves time for a wrongly sent request to arrive; the count stays at the one from level 1.
    Run(0.3);
    EXPECT_EQ(net.Sent("game.upgradeAcademy"), 1u);

    // Back to the base view, which has no upgrade button now.
    ASSERT_TRUE(ui.Click("btnClose"));
    // Closing from the upgrade view goes one step back and leaves the dialog open.
    EXPECT_FALSE(dlg->ShowUpgrade());
    EXPECT_TRUE(dlg->IsShow());
    EXPECT_FALSE(Shown(dlg->btnMineUpgrade));
}

TEST_F(UIMineFactoryTest, WhileTheFactoryUpgradesTheUpgradeButtonIsGreyAndDoesNothing) {
    // The upgrade starts at the server's present time and lasts 60 s, so it is still running when
    // the dialog opens. The assertion on IsUpgrading guards this set-up, without which the grey
    // check would mean nothing.
    Building(kMineFactory)->ServerData()->upgrade_cd = 60;
    Building(kMineFactory)->ServerData()->begin_upgrade = kServerTime;
    Building(kMineFactory)->ServerData()->realBeginUpgrade = kServerTime;
    ASSERT_TRUE(Building(kMineFactory)->IsUpgrading());
    ASSERT_NE(OpenMines(), nullptr);
    ASSERT_TRUE(Shown(dlg->btnMineUpgrade));
    EXPECT_TRUE(dlg->btnMineUpgrade->GetComponent<GrayGraphics>()->IsGray());
    // The click itself reports success although the button is grey, so the proof is that the view
    // does not change.
    ASSERT_TRUE(ui.Click("btnMineUpgrade"));
    EXPECT_FALSE(dlg->ShowUpgrade());
}

}  // namespace
}  // namespace wendle::test
