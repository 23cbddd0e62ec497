// The hero packs store dialog: the summed and bundle prices, the bundle greyed by a used-up group, the bundle buy
// and its success against the local server, the hero choice, the midnight refresh and the task button.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/GameConnector.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "player/ui/PlayerDialogs.h"
#include "player/ui/UIHeroPacksStoreDialog.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/HeroPacksStoreFixture.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using namespace hero_packs_store;

// 28,800 seconds past a multiple of 86,400, so a test starts eight hours into the day and the
// midnight refresh stays far off unless the clock is moved.
constexpr int64_t kNow = 1'800'000'000;

// Each test sets its counters, credit or clock first and then calls Show, so the dialog reads them
// as it opens. What happens after that reaches it through events, replies or its own timer.
class UIHeroPacksStoreDialogTest : public PopupTest {
protected:
    UIHeroPacksStoreDialogTest() {
        RegisterPlayerDialogs();
        // These two texts get real patterns so that the numbers put into them can be checked;
        // other keys answer with their own name.
        texts.texts = {{"store_text_6", "{0}/{1}"}, {"store_text_22", "Buy all for {0}?"}};
    }
    void SetUp() override {
        // Three groups with one pack for each of two heroes. For either hero the packs cost 300 +
        // 500 + 800 = 1600, against the bundle's 1200 set below.
        world.Start(kNow, {Row(11301, 113, kHeroA, 300), Row(11302, 113, kHeroB, 300), Row(11401, 114, kHeroA, 500),
                           Row(11402, 114, kHeroB, 500), Row(11501, 115, kHeroA, 800), Row(11502, 115, kHeroB, 800)});
        Normal(R"({"normal":{"shopherogiftcost":[{"type":61,"number":1200}]}})");
    }

    UIHeroPacksStoreDialog* Show() {
        mgr->OpenUI("UIHeroPacksStoreDialog", nullptr, false);
        // Opening may take some frames, and the wait is bounded. If the dialog never comes, null
        // is returned, which is why the tests assert on Show().
        Until([this] { return Dlg() && Dlg()->IsShow(); });
        return Dlg();
    }
    // Looked up anew on every call instead of being kept, so it answers null after the dialog is
    // gone and the waits can test for that.
    UIHeroPacksStoreDialog* Dlg() { return mgr->Get<UIHeroPacksStoreDialog>(); }
    std::string TextOf(const char* name) { return hero_packs_store::TextOf(Dlg(), name); }
    bool Usable(const char* button) { return hero_packs_store::Usable(Dlg(), button); }
    // Dereferences the dialog, so it has to be open when this is called.
    UIHeroPacksStoreItem* Card(int32_t group) { return hero_packs_store::Card(*Dlg(), group); }
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("tips")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    // Declared before the three references below, which point into it; they are bound while the
    // fixture is constructed and need it to exist.
    StoreWorld world{h};
    LocalServerLogin& net = world.net;
    std::shared_ptr<FakeBagMgr>& bag = world.bag;
    std::shared_ptr<FakeDialogs>& dialogs = world.dialogs;
    eng::test::UiDriver ui{h};
};

TEST_F(UIHeroPacksStoreDialogTest, TheSummedPriceOfThePacksStandsBesideTheBundlePrice) {
    UIHeroPacksStoreDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    ASSERT_EQ(dlg->PacksDic().size(), 3u);
    // The sum for the chosen hero alone, 300 + 500 + 800 = 1600. Adding up all six rows would give
    // 3200.
    EXPECT_EQ(TextOf("txtOriPrice"), "1600");
    EXPECT_EQ(TextOf("txtSalePrice"), "1200");
    EXPECT_EQ(TextOf("txtHeroName"), "T:unit1101_name");
    EXPECT_TRUE(Usable("btnSale"));
    // With no hero chosen by the test the first one applies, so each group shows its row ending in
    // 01.
    for (auto [group, id] : std::vector<std::pair<int32_t, int32_t>>{{113, 11301}, {114, 11401}, {115, 11501}}) {
        SCOPED_TRACE(group);
        ASSERT_NE(Card(group), nullptr);
        ASSERT_NE(Card(group)->Config(), nullptr);
        EXPECT_EQ(Card(group)->Config()->id, id);
    }
}

TEST_F(UIHeroPacksStoreDialogTest, AUsedUpGroupQuotaGreysTheBundle) {
    // Both the group's counter and the pack's are set, as after a purchase. One of the three
    // groups being used up is enough to lock the bundle, though 113 and 115 are still open.
    SetVar("spgc_114", 1);
    SetVar("spc_11401", 1);
    ASSERT_NE(Show(), nullptr);
    EXPECT_FALSE(Usable("btnSale"));
    // The result is left unchecked because the button is greyed. The two frames after it give a
    // question or a request time to appear before the checks that there is none.
    ui.Click("btnSale");
    h.RunFrames(2);
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_EQ(net.Sent("game.packPurchase"), 0u);
}

TEST_F(UIHeroPacksStoreDialogTest, TheBundleAsksThenBuysTheChosenHerosPacksAndTheSuccessRefreshes) {
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnSale"));
    // The click only asks; nothing is bought until the first button of the question is pressed.
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts, (std::vector<std::string>{"T:limit_purchase_tip4", "Buy all for 1200?", "T:btn_ok"}));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.packPurchase") == 1; }));
    // The request names the hero and neither packs nor price: which rows belong to the bundle is
    // left to the server.
    EXPECT_EQ(net.Body("game.packPurchase"), R"({"heroId":1101})");
    // The tip and the greyed button depend on the reply, so it has to be handled before they are
    // checked.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.packPurchase"); }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T:continue_purchase_buy_success"}));
    EXPECT_FALSE(Usable("btnSale")) << "the pushed group counters used every quota up";
}

TEST_F(UIHeroPacksStoreDialogTest, ShortOfTheBundlePriceOpensTheRecommendedCharge) {
    // One below the bundle price of 1200, the closest amount that is still too little.
    bag->owned[EType::TYPE_CREDIT] = 1199;
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnSale"));
    const auto rec = dialogs->Of("recommend");
    ASSERT_EQ(rec.size(), 1u);
    // The recommendation is given the full price, not the 1 that is missing. No question was
    // asked, so the credit is checked before it.
    EXPECT_EQ(rec[0].item->number, 1200);
    EXPECT_TRUE(dialogs->Of("open1").empty());
}

TEST_F(UIHeroPacksStoreDialogTest, TheCloseButtonGoesBack) {
    // The close button's click is the dialog base's: its row still wires it.
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnClose"));
    // Either outcome counts as closed: the dialog no longer exists, or it is still there but
    // hidden.
    EXPECT_TRUE(Until([this] { return !Dlg() || !Dlg()->IsShow(); }));
}

TEST_F(UIHeroPacksStoreDialogTest, ChangeOpensTheChoiceOfThePackHeroesBehindTheWaitingScreen) {
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnChange"));
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at(0), "UIHeroChoiceDialog");
    EXPECT_TRUE(opened[0].needwait);
    ASSERT_TRUE(opened[0].context.has_value());
    // The cast needs the exact type: a context holding any other integer type would throw here
    // instead of comparing equal.
    EXPECT_EQ(std::any_cast<int32_t>(opened[0].context->customContex), 1);

    // The choice dialog stores another hero and tells the store.
    StoreMgr::Instance()->SetChoiceHeroID(kHeroB);
    // The new choice has to be stored before this, since the event carries no hero and the dialog
    // reads the choice when it hears it. The checks follow with no frame between, so the update
    // happens during the call.
    CEventManager::FireEvent(EventSender(), CEvent::UpdateHeroPreview{true});
    EXPECT_EQ(TextOf("txtHeroName"), "T:unit1102_name");
    EXPECT_EQ(Card(113)->Config()->id, 11302);
}

TEST_F(UIHeroPacksStoreDialogTest, OneSecondBeforeMidnightThePacksRefreshOnce) {
    // Rounds up to the next multiple of 86,400: 1,800,000,000 / 86,400 is 20,833 in whole days,
    // and 20,834 days make 1,800,057,600.
    const int64_t midnight = (kNow / 86'400 + 1) * 86'400;
    // Set before the dialog opens, so its timer starts with three seconds left.
    Utility::SetServerTime(midnight - 3);
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(TextOf("txtTimer"), Utility::ToDHM(3) + "T:store_text_11");
    SetVar("spc_11301", 1);  // bought behind the dialog's back: only the refresh shows it
    // About two and a half seconds remain, so the refresh is not due and the card still shows the
    // old count.
    Run(0.5);
    EXPECT_EQ(Card(113)->_txtLimit->text(), "0/1");
    ASSERT_TRUE(Until([this] { return Card(113)->_txtLimit->text() == "1/1"; }));
    EXPECT_LT(Utility::GetServerTime(), midnight) << "refreshed at the last second before midnight";
    // Past midnight the timer only rewrites the countdown.
    Run(1.5);
    // Set back to 0 so that a second refresh would give itself away by showing "0/1". The text
    // staying at "1/1" shows that none came.
    SetVar("spc_11301", 0);
    Run(2.0);
    EXPECT_EQ(Card(113)->_txtLimit->text(), "1/1");
    // The clock has passed midnight, so the countdown stands a few seconds below a full day of
    // 86,400.
    EXPECT_GT(Utility::ToNextDay(), 86'000);
}

TEST_F(UIHeroPacksStoreDialogTest, ACompletedTaskEnablesTheTaskButton) {
    PacksTask(0);
    ASSERT_NE(Show(), nullptr);
    EXPECT_FALSE(Usable("btnTask"));
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(103);
    // Checks each step down to the shown task, because the next line goes through all of them
    // without a test of its own.
    ASSERT_TRUE(groups && !groups->empty() && groups->front()->CurShowTask());
    // The state is changed on the task the manager holds, without the server. The dialog learns of
    // it through the event below, which therefore has to come second.
    groups->front()->CurShowTask()->CurState(1);
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate{});
    EXPECT_TRUE(Usable("btnTask"));
    ASSERT_TRUE(ui.Click("btnTask"));
    // The click sends a request, and the server sees it only after pumping; the body is read once
    // it has arrived.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":9301})");
}

}  // namespace
}  // namespace wendle::test
