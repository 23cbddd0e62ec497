// The super-weapon factory's production page and its batch dialog against the local server: the queue head's times,
// the batch's bounds, slider and totals, the local charge and refund, the refusals, and a refused list's undo.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SuperUnitsFixture.h"
#include "base/dialogs/UIMultiCreateDialog.h"
#include "base/dialogs/UISuperFactoryCreate.h"
#include "base/dialogs/UISuperUnitItem.h"
#include "base/dialogs/UIUnitQueueItem.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EventTap.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// A dialog that only hosts the production page on its "goCreate" child, as the factory dialog does.
class CreatePageHost final : public CGameUI {
public:
    // The one child binding ties "goCreate" to the widget class UISuperFactoryCreate. Awake() asks
    // for it under that same name, so the two strings must stay equal, and the registration must
    // run before a test opens the host.
    static void RegisterClass() {
        DialogRegistry::Register<CreatePageHost, CGameUI>(
            "Test/CreatePageHost", true, {{"goCreate", eng::WidgetKind::Registered, "UISuperFactoryCreate"}});
    }
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    // Hands the building in the dialog's context to the page. The cast accepts exactly a
    // std::shared_ptr<BuildingData>; a context holding another type would throw std::bad_any_cast,
    // while an empty context leaves the page unfilled.
    void OnUIEnable() override {
        if (page && uicontext && uicontext->customContex.has_value()) {
            page->RefreshContent(std::any_cast<std::shared_ptr<BuildingData>>(uicontext->customContex));
        }
    }
    // Found in Awake() and not owned here. It stays null when the link component or the child is
    // missing, which is why OnUIEnable() tests it and OpenPage() can return null.
    UISuperFactoryCreate* page = nullptr;

protected:
    // The base Awake() runs first, then the page is looked up and given this dialog as its parent,
    // so that OnUIEnable() finds it ready to take the building.
    void Awake() override {
        CGameUI::Awake();
        if (auto* link = GameObject().GetComponent<UILink>()) {
            page = link->Get<UISuperFactoryCreate>("goCreate");
        }
        if (page) {
            page->SetParent(this);
        }
    }
};

class UISuperFactoryCreateTest : public SuperUnitsTest {
protected:
    // Both dialogs are registered after the base fixture is set up. The batch dialog needs it as
    // well, because a click on a unit cell opens it by way of the production page and no test
    // opens it directly.
    void SetUp() override {
        SuperUnitsTest::SetUp();
        CreatePageHost::RegisterClass();
        UIMultiCreateDialog::RegisterClass();
    }

    // Opens the host on the factory and returns the page inside it, or null if the host did not
    // open. Tests assert on the result before they use it.
    UISuperFactoryCreate* OpenPage() {
        CreatePageHost* host = Open<CreatePageHost>(std::make_shared<UIContex>(0, std::any(Building(kFactory))));
        return host ? host->page : nullptr;
    }
    /// Sets the factory's queue to `slots` of {type, lev, number} started at `start`.
    static void SetQueue(const std::vector<std::array<int32_t, 3>>& slots, int64_t start) {
        // Writes straight into the factory's local record and fires no event. Call it before
        // OpenPage(), or follow it with RefreshContent(nullptr) when the page is already open;
        // otherwise the page keeps showing the earlier queue.
        auto record = Building(kFactory)->ServerData();
        auto list = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
        for (const auto& s : slots) {
            auto slot = std::make_shared<CJsonBuildingUnitData>();
            slot->type = s[0];
            slot->lev = s[1];
            slot->number = s[2];
            list->push_back(slot);
        }
        // The list is replaced as a whole, so an empty `slots` leaves an empty list and not a null
        // one.
        record->buildingUnitList = list;
        record->start_produce_time = start;
    }
    // Waits for the batch dialog to show and returns null if it does not. The second IsShow() test
    // matters because a closed dialog may still be registered with the manager.
    UIMultiCreateDialog* Batch() {
        Until([this] { return mgr->Get<UIMultiCreateDialog>() && mgr->Get<UIMultiCreateDialog>()->IsShow(); });
        UIMultiCreateDialog* dlg = mgr->Get<UIMultiCreateDialog>();
        return dlg && dlg->IsShow() ? dlg : nullptr;
    }
    // Waits for the popup tip and returns its text. With no tip instance or no text widget the
    // result is an empty string, so a comparison with an expected key fails and nothing is
    // dereferenced.
    std::string Tip() {
        Until([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); });
        return UIPopupTips::Instance() && UIPopupTips::Instance()->_txtTips ? UIPopupTips::Instance()->_txtTips->text()
                                                                            : "";
    }
    // A cost row is the parent of its count text, so both the text and that parent must be active
    // in the hierarchy. A null text or one without a parent counts as hidden.
    static bool RowShown(eng::Text* t) {
        return t && t->GameObject().ActiveInHierarchy() && t->transform().parent() &&
               t->transform().parent()->GameObject().ActiveInHierarchy();
    }
    /// Opens the batch dialog on unit 701 through a click on its cell.
    UIMultiCreateDialog* OpenBatch() {
        if (!ui.Click("UISuperUnitItem0")) {
            return nullptr;
        }
        return Batch();
    }

    // Records the wallet updates fired during a test, which lets the batch test prove that one
    // purchase raises one update.
    EventTap<CEvent::PlayerResUpdate> tap;
};

TEST_F(UISuperFactoryCreateTest, TheHeadCountsTheSpeedRateAndTheBuffSplitsTheElapsedTime) {
    SetQueue({{701, 1, 1}}, kServerTime - 30);
    UISuperFactoryCreate* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // 0.2 faster: the head takes 80 s; 30 s passed.
    EXPECT_EQ(page->_txtLastRemainTime->text(), Utility::ToDHM(50));
    // The bar is the elapsed share of the shortened time: 30 / 80 = 0.375.
    EXPECT_NEAR(page->_sliderLast->value(), 0.375f, 1e-5);
    EXPECT_TRUE(page->HeadTimerRunning());

    // 703: 1,000 s a unit (800 s at the rate), begun 60 s before the x2 buff; 60 s into it count as 180 s.
    SetQueue({{703, 1, 1}}, kServerTime + 940);
    // 120 s have passed since the start: 60 s at normal speed, then 60 s that count double, so 60
    // + 120 = 180 s of progress and 620 s remain.
    Utility::SetServerTime(kServerTime + 1060);
    // A null building keeps the one the page was opened with, and the queue and the clock are read
    // again.
    page->RefreshContent(nullptr);
    EXPECT_EQ(page->_txtLastRemainTime->text(), Utility::ToDHM(800 - 180));

    // An empty queue hides the head and stops its timer.
    SetQueue({}, 0);
    page->RefreshContent(nullptr);
    EXPECT_FALSE(page->HeadTimerRunning());
    EXPECT_FALSE(page->_txtLastRemainTime->GameObject().ActiveSelf());
    EXPECT_FALSE(page->_btnQuick->ActiveSelf());
}

TEST_F(UISuperFactoryCreateTest, ACreateCellReadsOwnedOverOwnedAndQueued) {
    SetQueue({{701, 1, 2}}, kServerTime);
    UISuperFactoryCreate* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->UnitItems().size(), 2u);
    // 3 owned and 2 queued read as "3/5": the second number is the sum of both, not the storage
    // limit.
    EXPECT_EQ(page->UnitItems()[0]->txtCnt->text(), "3/5");
    EXPECT_EQ(page->UnitItems()[1]->txtCnt->text(), "0");  // 702: none owned, none queued
    EXPECT_TRUE(page->UnitItems()[1]->Gray());
}

TEST_F(UISuperFactoryCreateTest, OnlyACompletedPressOpensTheBatchDialogAndAnUnresearchedUnitIsRefused) {
    UISuperFactoryCreate* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Press("UISuperUnitItem0"));
    Run(0.5);  // held: ticks of Down_Start and Press_Long
    // The manager must not even have created the dialog while the press is held, so this checks
    // for null and not for a hidden dialog.
    EXPECT_EQ(mgr->Get<UIMultiCreateDialog>(), nullptr);
    ui.Release();
    h.RunFrames(2);
    EXPECT_NE(Batch(), nullptr);
    // Closed before the next click, so that a dialog shown after it could only come from the
    // unresearched unit.
    Batch()->Close();
    h.RunFrames(2);

    ASSERT_TRUE(ui.Click("UISuperUnitItem1"));  // 702 at level 0
    h.RunFrames(2);
    // The dialog from the first half may still exist in a closed state, hence the check of
    // IsShow() and not of null alone.
    EXPECT_FALSE(mgr->Get<UIMultiCreateDialog>() && mgr->Get<UIMultiCreateDialog>()->IsShow());
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "T:error_tips_1036");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::ERROR);
}

TEST_F(UISuperFactoryCreateTest, TheBatchKeepsItsBoundsStepsTheSliderAndShowsOnlyTheCostsThereAre) {
    ASSERT_NE(OpenPage(), nullptr);
    UIMultiCreateDialog* dlg = OpenBatch();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->PayCount(), 0);
    EXPECT_EQ(dlg->txtBag->text(), "3");
    ASSERT_TRUE(ui.Click("btnSub"));
    EXPECT_EQ(dlg->PayCount(), 0);
    // The minus at 0 left the slider where it was; the next drag still counts.
    dlg->sliderCount->SetValue(0.1f);
    // The slider spans the whole batch limit of 20, so 0.1 gives 2 units.
    EXPECT_EQ(dlg->PayCount(), 2);
    ASSERT_TRUE(ui.Click("btnSub"));
    ASSERT_TRUE(ui.Click("btnSub"));
    EXPECT_EQ(dlg->PayCount(), 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ui.Click("btnAdd"));
    }
    EXPECT_EQ(dlg->txtNumber->text(), "3");
    // Three units at 100 each. The rows of the other three resources stay hidden because this unit
    // costs none of them.
    EXPECT_EQ(dlg->txtR1Cnt->text(), "300");
    EXPECT_TRUE(RowShown(dlg->txtR1Cnt));
    for (eng::Text* t : {dlg->txtR2Cnt, dlg->txtR5Cnt, dlg->txtR6Cnt}) {
        EXPECT_FALSE(RowShown(t));
    }
    // The buttons move the slider too: 3 / 20 = 0.15.
    EXPECT_NEAR(dlg->sliderCount->value(), 0.15f, 1e-5);
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(ui.Click("btnAdd"));
    }
    // 25 more clicks would lead from 3 to 28, but the count stops at the limit. Storage is not
    // what stops it, as 3 owned and 20 new units fit into the 30 places.
    EXPECT_EQ(dlg->PayCount(), UIMultiCreateDialog::kMaxBatch);

    dlg->sliderCount->SetValue(0.52f);
    // The product is cut down, not rounded up: 0.52 * 20 = 10.4 gives 10.
    EXPECT_EQ(dlg->PayCount(), 10);
    dlg->sliderCount->SetValue(0.04f);
    EXPECT_EQ(dlg->PayCount(), 0);
    // 0.04 * 20 = 0.8 is cut to 0, and the handle then snaps back to match the count.
    EXPECT_FLOAT_EQ(dlg->sliderCount->value(), 0.0f);
}

TEST_F(UISuperFactoryCreateTest, ABatchBeyondTheStorageSwapsTheConfirmButton) {
    SetQueue({{701, 1, 15}}, kServerTime);  // with the 3 owned, 18 of the 30 places are taken
    ASSERT_NE(OpenPage(), nullptr);
    UIMultiCreateDialog* dlg = OpenBatch();
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(ui.Click("btnAdd"));
    }
    // 18 + 12 = 30 fills the storage exactly and is still allowed; the thirteenth unit makes 31
    // and swaps the buttons.
    EXPECT_TRUE(dlg->btnPay->ActiveSelf());
    EXPECT_FALSE(dlg->btnNotEnough->ActiveSelf());
    ASSERT_TRUE(ui.Click("btnAdd"));
    EXPECT_FALSE(dlg->btnPay->ActiveSelf());
    ASSERT_TRUE(dlg->btnNotEnough->ActiveSelf());
    ASSERT_TRUE(ui.Click("btnNotEnough"));
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "T:sp_tips25");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::ERROR);
}

TEST_F(UISuperFactoryCreateTest, ConfirmAtZeroDoesNothingAndABatchIsChargedQueuedAndSent) {
    UISuperFactoryCreate* page = OpenPage();
    ASSERT_NE(page, nullptr);
    UIMultiCreateDialog* dlg = OpenBatch();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnPay"));
    // With a count of 0 the confirm button leaves the dialog open.
    EXPECT_TRUE(dlg->IsShow());
    const int64_t before = R1();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ui.Click("btnAdd"));
    }
    ASSERT_TRUE(ui.Click("btnPay"));
    h.RunFrames(2);
    EXPECT_FALSE(dlg->IsShow());
    // The wallet is checked before the test waits for the request, since the charge is made
    // locally and does not depend on the server's answer.
    EXPECT_EQ(R1(), before - 300);
    EXPECT_EQ(tap.Count<CEvent::PlayerResUpdate>(), 1u);
    ASSERT_TRUE(WaitSent("game.produceUnit", 1));
    const std::string body = net.Body("game.produceUnit");
    EXPECT_NE(body.find(R"("buildingId":80)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("unitQueue":[{"type":701,"lev":1,"number":3}])"), std::string::npos) << body;
    // The page already shows the new entry: 3 in the first queue cell, and 3 owned over 3 + 3 on
    // the unit cell.
    EXPECT_EQ(page->QueueItems()[0]->txtCnt->text(), "3");
    EXPECT_EQ(page->UnitItems()[0]->txtCnt->text(), "3/6");

    // A tap on the entry takes it off and refunds it.
    ASSERT_TRUE(ui.Click("_unitQueueItems0"));
    EXPECT_EQ(R1(), before);
    // The whole entry goes, not one unit of it, so the full 300 comes back and the cell's null
    // data marks it as empty.
    EXPECT_EQ(page->QueueItems()[0]->Data(), nullptr);
}

TEST_F(UISuperFactoryCreateTest, ASixthEntryIsRefusedWithTheWalletUnchanged) {
    SetQueue({{701, 1, 1}, {701, 1, 1}, {701, 1, 1}, {701, 1, 1}, {701, 1, 1}}, kServerTime);
    ASSERT_NE(OpenPage(), nullptr);
    const int64_t before = R1();
    // The event is fired by hand in place of the batch dialog's confirm button. The storage has
    // room for one more (3 + 5 + 1 = 9 of 30), so the full queue is the sole reason for the
    // refusal.
    CEventManager::FireEvent(EventSender(), CEvent::MultiCreateConfirm(Building(kFactory)->GetCanProduceUnits()[0], 1));
    EXPECT_EQ(Tip(), "T:weapon_factory_queue_full");
    EXPECT_EQ(R1(), before);
    EXPECT_EQ(Building(kFactory)->ServerData()->buildingUnitList->size(), 5u);
}

TEST_F(UISuperFactoryCreateTest, ABatchBeyondTheStorageIsRefused) {
    ASSERT_NE(OpenPage(), nullptr);
    const int64_t before = R1();
    CEventManager::FireEvent(EventSender(),
                             CEvent::MultiCreateConfirm(Building(kFactory)->GetCanProduceUnits()[0], 28));
    EXPECT_EQ(Tip(), "T:sp_tips22");
    EXPECT_EQ(R1(), before);
}

TEST_F(UISuperFactoryCreateTest, ARefusedListTakesOffAndRefundsTheEntryJustAppended) {
    UISuperFactoryCreate* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const std::shared_ptr<UnitData> unit = Building(kFactory)->GetCanProduceUnits()[0];
    const int64_t before = R1();
    CEventManager::FireEvent(EventSender(), CEvent::MultiCreateConfirm(unit, 2));
    // The first list must have gone out before the second batch is queued, so that the server gets
    // two requests and can refuse the later one alone.
    ASSERT_TRUE(WaitSent("game.produceUnit", 1));
    CEventManager::FireEvent(EventSender(), CEvent::MultiCreateConfirm(unit, 5));
    // Both batches are charged at once: 2 * 100 + 5 * 100 = 700.
    EXPECT_EQ(R1(), before - 700);
    ASSERT_TRUE(WaitSent("game.produceUnit", 2));  // the server refuses this list
    // The two batches of one unit type stay separate entries, so the refused one can be recognised
    // by the second cell becoming empty.
    ASSERT_TRUE(net.Pump([page] { return page->QueueItems()[1]->Data() == nullptr; }));
    // Only the 500 of the refused batch returns; the accepted 200 stays spent and its entry stays
    // in the first cell.
    EXPECT_EQ(R1(), before - 200);
    ASSERT_NE(page->QueueItems()[0]->Data(), nullptr);
    EXPECT_EQ(page->QueueItems()[0]->txtCnt->text(), "2");
}

}  // namespace
}  // namespace wendle::test
