// The pay events against the local server, with the time zone pinned: the page's config from its function row on its
// first frame, its order, item states, claim tips, two instances and countdown; the dialog's type, title, date or
// top-up numbers, rows with their bars and whole-number cents, its claim, and its closing at the end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/PayEventMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/quests/UIActPayEvent.h"
#include "activities/ui/quests/UIPayEventDialog.h"
#include "activities/ui/quests/UIPayEventItem.h"
#include "activities/ui/quests/UIPayEventItem2.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/net/NetIo.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Checks two views of the pay events over one task manager: the page, which sorts by state and
// follows task updates, and the dialog, which lists one selected type by id. The shared fixture
// logs in, sets the server clock and waits for the activity configs, after which each view gets
// its quests through a request to the local server. Claims go back the same way. Both countdowns
// are tested by moving the server clock close to this end, which is 1800583200.
constexpr int64_t kEnd = 1799978400 + 10080 * 60;  ///< the events' end: seven days from 10:00 local

class PayEventTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(net.Start("quest-screens.json"));
        ASSERT_TRUE(net.LogIn());
        // This is 21600 seconds after the events' start, so it is 16:00 local time on the first
        // day, and 583200 seconds remain until the end: 6 days and 18 hours.
        Utility::SetServerTime(1800000000);
        PayEventMgr::Instance()->InitConfig();
        ActivityMgr::Instance()->ReqActivityConfig(false);
        // The countdown and the dialog's date come from these configs, so no test starts before
        // their reply has arrived.
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->ConfigReplied(); }));
    }
    /// Steps frames until `pred` holds, letting the local server's replies in before each frame: what the page shows
    /// comes over its socket, and a loaded machine must not run out of frames first.
    bool Until(const std::function<bool()>& pred, int frames = 320) {
        eng::test::NetSettler settler(h.GetEngine().Get<eng::NetIo>(), 0.05);
        // Hides the base's function of the same name, so the tests of this fixture wait through
        // this one. The condition is tried first and the network is given time only when it fails,
        // so a condition that already holds costs no waiting.
        return ActivitiesUiTest::Until(
            [&] {
                if (pred()) {
                    return true;
                }
                settler.Settle();
                return false;
            },
            frames);
    }
    bool Answered(const char* command, size_t n = 1) {
        return net.Pump([this, command, n] {
            // The count covers the whole session, so a second request to the same command has to
            // be awaited with n = 2. The waiting check alone would also pass before anything was
            // sent.
            return net.Sent(command) >= n && !GameConnector::Instance()->Network().IsWaittingMsg(command);
        });
    }
    /// The quest configs of the events, as the activity entries ask for them.
    void LoadQuests() {
        // One test may call this more than once. The count of one is then already reached, and the
        // wait rests on the request no longer being outstanding.
        PayEventMgr::Instance()->ReqGetQuestConfig(PayEventMgr::kPayEvent1);
        ASSERT_TRUE(Answered("game.getQuestConfig"));
    }
    // Needs a group with a current task, since the pointer is followed without a check.
    static int32_t ShownId(const std::shared_ptr<TaskGroupData>& g) { return g->CurShowTask()->id; }
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<TaskGroupData>>& groups) {
        std::vector<int32_t> ids;
        for (const auto& g : groups) {
            ids.push_back(ShownId(g));
        }
        return ids;
    }

    // In this notation the sign is reversed, so "CST-8" means eight hours ahead of UTC. As the
    // first member declared here it takes effect before the server login object is built, and it
    // lasts until after that object is destroyed.
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
};

class PayEventPageTest : public PayEventTest {
protected:
    UIActNewCenter* OpenCenter() {
        // Both pages use the same class and differ only in the function id and the event they stay
        // open for: 10028 belongs to event 10001 and 10029 to event 20111. That event is the only
        // thing telling a page which quests to ask for.
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1},
                      {10028, UIActNewCenter::kClassFL, 1, "UIActPayEvent", WhileOpen(10001)},
                      {10029, UIActNewCenter::kClassFL, 2, "UIActPayEvent", WhileOpen(20111)}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        // Waits for the first page alone, because the second is attached only after its tab has
        // been pressed.
        Until([this] { return Page(10028) != nullptr; });
        return mgr->Get<UIActNewCenter>();
    }
    UIActPayEvent* Page(int32_t fun) {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        // Null until the centre has attached the page, which lets the tests use this inside a
        // wait.
        if (!center || !center->FunAttachs().contains(fun)) {
            return nullptr;
        }
        return dynamic_cast<UIActPayEvent*>(center->FunAttachs().at(fun).get());
    }
    /// The shown item of group `id`, or null.
    static UIPayEventItem2* Item(UIActPayEvent* page, int32_t id) {
        for (const ScrollFillView& view : page->List()->ActiveItems) {
            auto* item = view.As<UIPayEventItem2>();
            // A hidden list item may still hold the config of an earlier row, so it has to be
            // active as well as match the id. An item without a config is passed over before its
            // id is read.
            if (item && view.GameObject()->ActiveSelf() && item->Config() && ShownId(item->Config()) == id) {
                return item;
            }
        }
        return nullptr;
    }
    static std::string Sprite(const eng::Ref<eng::Button>& button) {
        auto* helper = button ? button->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        // Gives an empty name when the button or its image helper is missing, which never equals
        // an expected sprite.
        return helper ? helper->ResName() : "";
    }
};

TEST_F(PayEventPageTest, TheFirstShowingOnlyLogsTheFirstFrameAsksAndTheReplyListsReadyRunningClaimed) {
    // The switch and the log capture both come before the centre opens, because the message is
    // written during the first showing and would otherwise be missed.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    OpenCenter();
    UIActPayEvent* page = Page(10028);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(log.Contains("UIActPayEvent: no activity config")) << "the first showing has no function row yet";
    ASSERT_TRUE(Answered("game.getQuestConfig"));
    // Although the page is first shown without a config and asks on a later frame, exactly one
    // request may go out.
    EXPECT_EQ(net.Sent("game.getQuestConfig"), 1u);
    EXPECT_EQ(net.Body("game.getQuestConfig"), R"({"group":10001})");
    ASSERT_TRUE(Until([page] { return page->Groups().size() == 3; })) << "the success event rebuilds the page";
    // The ready 100102 comes before the running 100101, and the claimed 100103 is last, so the
    // state outranks the id.
    EXPECT_EQ(Ids(page->Groups()), (std::vector<int32_t>{100102, 100101, 100103}));

    // The ready and the running task as the page draws them.
    UIPayEventItem2* ready = Item(page, 100102);
    UIPayEventItem2* running = Item(page, 100101);
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(ready->_txtClaim->text(), "T:continue_purchase_get");
    EXPECT_EQ(Sprite(ready->_btnClaim), "btn_02");
    EXPECT_TRUE(ready->_btnClaim->GameObject().ActiveSelf());
    EXPECT_FALSE(ready->_imgDone->GameObject().ActiveSelf());
    EXPECT_EQ(running->_txtClaim->text(), "T:nationalday_act_text_27");
    EXPECT_EQ(Sprite(running->_btnClaim), "btn_03");
    EXPECT_EQ(running->_txtProgress->text(), running->Config()->CurShowTask()->CurProgressTxt());
    EXPECT_EQ(running->PropItems().size(), 2u);
    // The row's reward cells stand side by side on the screen, each pressed for its details once the list shows it.
    for (const auto& cell : running->PropItems()) {
        const char* icon = "_itemIcon/_btnClick";
        // Scrolls only when a press could not reach the icon where it is, then asks again. A cell
        // that still cannot be reached fails with the reason.
        if (!eng::UiPresser::ReachPoint(cell->GameObject(), icon)) {
            ASSERT_TRUE(ui.ScrollTo(cell->GameObject(), icon));
        }
        const auto reach = eng::UiPresser::ReachPoint(cell->GameObject(), icon);
        // The error is read only when there is one, since the result holds either a point or an
        // error.
        EXPECT_TRUE(reach) << (reach ? std::string() : reach.error().Message());
    }

    // A running task's press sends nothing; the ready one claims with the reward tips.
    ASSERT_TRUE(PressIn(running->GameObject(), "_btnClaim"));
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    ASSERT_TRUE(PressIn(ready->GameObject(), "_btnClaim"));
    // The messages below are searched after the answer has arrived, because a search before it
    // could find no reward tip.
    ASSERT_TRUE(Answered("game.receiveQuestReward"));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":100102})");
    bool tipped = false;
    for (const auto& [text, style] : PopupMessages()) {
        tipped = tipped || style == EMessageTipsStyle::AWARD;
    }
    EXPECT_TRUE(tipped);
    // The claimed task goes after the running one at the task update, with its done mark.
    ASSERT_TRUE(Until([page] { return Ids(page->Groups()) == std::vector<int32_t>{100101, 100102, 100103}; }));
    // The item is looked up again because the list was redrawn in a new order, so the earlier
    // pointer may by now show another group.
    UIPayEventItem2* claimed = Item(page, 100102);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->_imgDone->GameObject().ActiveSelf());
    EXPECT_FALSE(claimed->_btnClaim->GameObject().ActiveSelf());
    (void)SetDebugSwitch(false);
}

TEST_F(PayEventPageTest, ATaskThatBecomesReadyMovesToTheTopAtTheNextTaskUpdate) {
    OpenCenter();
    UIActPayEvent* page = Page(10028);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Until([page] { return page->Groups().size() == 3; }));
    // Writes the states straight into the manager's tasks: 100101 becomes 1, ready, and the other
    // two become 2, claimed. The page's order is not touched by this, which the check before the
    // event confirms.
    for (const auto& g : *PayEventMgr::Instance()->GetSelfPayEventTasks(10001)) {
        g->CurShowTask()->state = ShownId(g) == 100101 ? 1 : 2;
    }
    EXPECT_EQ(ShownId(page->Groups().front()), 100102) << "nothing moves before the update";
    // The event is handled during the call, so the new order can be checked on the next line
    // without running a frame.
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate());
    EXPECT_EQ(ShownId(page->Groups().front()), 100101);
    UIPayEventItem2* item = Item(page, 100101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_txtClaim->text(), "T:continue_purchase_get") << "the shown items are drawn again";
}

TEST_F(PayEventPageTest, TwoFunctionRowsAreTwoPagesAndTheCentsEventShowsTwoDecimals) {
    UIActNewCenter* center = OpenCenter();
    ASSERT_NE(center, nullptr);
    // The first page's request is answered before the second page asks: one waiting is not sent twice.
    ASSERT_TRUE(Answered("game.getQuestConfig"));
    UILink* link = center->GameObject().GetComponent<UILink>();
    eng::SceneObject* bar = link ? link->Get("goContent") : nullptr;
    // Tabs count from 0, so 1 is the second page. A missing bar is passed on as null, and the
    // press is then expected to report failure.
    ASSERT_TRUE(PressTab(ui, bar ? bar->GetComponent<TabButtonGroup>() : nullptr, 1));
    ASSERT_TRUE(Until([this] { return Page(10029) != nullptr; }));
    UIActPayEvent* first = Page(10028);
    UIActPayEvent* second = Page(10029);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // Waits for the second request of the session, and index 1 below picks its body, since bodies
    // are also counted from 0.
    ASSERT_TRUE(Answered("game.getQuestConfig", 2));
    EXPECT_EQ(net.Body("game.getQuestConfig", 1), R"({"group":20111})");
    ASSERT_TRUE(Until([second] { return second->Groups().size() == 1; }));
    UIPayEventItem2* cents = Item(second, 201101);
    ASSERT_NE(cents, nullptr);
    EXPECT_EQ(cents->_txtProgress->text(), cents->Config()->CurShowTask()->CurProgressTxtPay());
    // The page keeps the cents in its progress text, where the dialog shows whole numbers only.
    EXPECT_NE(cents->_txtProgress->text().find("123.45"), std::string::npos) << cents->_txtProgress->text();
}

TEST_F(PayEventPageTest, TheCountdownShowsTheTimeLeftInBothTextsAndKeepsItsLastValueAtTheEnd) {
    OpenCenter();
    UIActPayEvent* page = Page(10028);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Until([page] { return page->Groups().size() == 3; }));
    Utility::SetServerTime(kEnd - 5);
    // Slightly more than one second lets the countdown tick at least once after the clock has
    // moved.
    Run(1.1);
    const std::string last = page->Time1()->text();
    const auto left = static_cast<int32_t>(kEnd - Utility::GetServerTime());
    // The text was written at the last tick, up to a second before the time is read here, so one
    // second more is accepted as well.
    EXPECT_TRUE(last == Utility::ToDHM(left) || last == Utility::ToDHM(left + 1)) << last;
    EXPECT_EQ(page->Time2()->text(), last);
    Utility::SetServerTime(kEnd + 10);
    // Two more ticks past the end have to leave both texts alone, so neither a zero nor a negative
    // time is ever written.
    Run(2.1);
    EXPECT_EQ(page->Time1()->text(), last);
    EXPECT_EQ(page->Time2()->text(), last);
}

class PayEventDialogTest : public PayEventTest {
protected:
    UIPayEventDialog* Show(int32_t type) {
        LoadQuests();
        // The type is selected before the dialog opens, because the dialog takes its rows, title
        // and layout from the type set at that moment. The quests have to be loaded by then too.
        PayEventMgr::Instance()->SetPayType(type);
        return Open<UIPayEventDialog>();
    }
    /// The dialog's widget at `path`, shown or not.
    eng::SceneObject* Node(const char* path) {
        UIPayEventDialog* d = mgr->Get<UIPayEventDialog>();
        eng::Transform* t = d ? d->GameObject().transform().Find(path) : nullptr;
        // A fatal assertion is only allowed in functions returning void, so this one reports the
        // missing path and goes on. The callers that use the result directly rely on the path
        // being there.
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->GameObject() : nullptr;
    }
    std::string TextOf(const char* path) {
        eng::SceneObject* o = Node(path);
        return o ? o->GetComponent<eng::Text>()->text() : "<none>";
    }
};

TEST_F(PayEventDialogTest, TheSelectedTypesRowsByIdWithTheirBarsStatesDateAndTitle) {
    UIPayEventDialog* d = Show(PayEventMgr::kPayEvent1);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsShow());
    EXPECT_EQ(TextOf("txtTitle"), "T:pay_event_10001");
    // The date is the local day of the start, written without leading zeros, which is why the time
    // zone has to be fixed.
    EXPECT_EQ(TextOf("txtSeverTime"), "T:server_time2027-1-15");
    EXPECT_FALSE(Node("goRecharge")->ActiveSelf());
    // The dialog keeps the order of the ids, 100101, 100102, 100103, whatever their states. The
    // page would put the ready one first.
    ASSERT_EQ(d->ItemList().size(), 3u);
    UIPayEventItem* running = d->ItemList()[0].get();
    UIPayEventItem* ready = d->ItemList()[1].get();
    UIPayEventItem* claimed = d->ItemList()[2].get();
    EXPECT_EQ(ShownId(running->TaskData()), 100101);
    EXPECT_EQ(running->_txtProgress->text(), "1/4");
    // Progress is drawn as the width of the bar's rectangle, so the size is read from there and
    // not from an image's fill.
    const eng::Vector2 bar = running->_imgProgress->GameObject().GetComponent<eng::RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(bar.x, 41);
    EXPECT_FLOAT_EQ(bar.y, 24);
    // The three states differ in two widgets: a running task shows its progress and no button, a
    // ready one shows an active button and no progress, and a claimed one keeps the button but
    // cannot be pressed.
    EXPECT_FALSE(running->_btnClaim->GameObject().ActiveSelf());
    EXPECT_TRUE(running->_imgProgressOb->ActiveSelf());
    EXPECT_TRUE(ready->_btnClaim->GameObject().ActiveSelf());
    EXPECT_TRUE(ready->_btnClaim->interactable());
    EXPECT_FALSE(ready->_imgProgressOb->ActiveSelf());
    EXPECT_TRUE(claimed->_btnClaim->GameObject().ActiveSelf());
    EXPECT_FALSE(claimed->_btnClaim->interactable());
    EXPECT_EQ(running->_txtDesc->text(), "T:pay_task_100101");

    ASSERT_TRUE(PressIn(ready->GameObject(), "_btnClaim"));
    ASSERT_TRUE(Answered("game.receiveQuestReward"));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":100102})");
    // Runs only after the claim has been answered, because an earlier look at the messages would
    // pass without proving anything.
    for (const auto& [text, style] : PopupMessages()) {
        EXPECT_NE(style, EMessageTipsStyle::AWARD) << "the dialog claims without the reward tips";
    }
}

TEST_F(PayEventDialogTest, TheCentsEventDividesWholeAndTheRechargeEventShowsItsTwoNumbers) {
    UIPayEventDialog* d = Show(PayEventMgr::kPayEvent5);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ItemList().size(), 1u);
    // The fraction is cut off, so an amount of 123.45 reads as 123.
    EXPECT_EQ(d->ItemList()[0]->_txtProgress->text(), "123/500");
    // The dialog is closed and given a moment before the next type is selected, so the recharge
    // event gets a showing of its own.
    d->Close();
    Run(0.1);

    d = Show(UIPayEventDialog::kRechargeType);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsShow());
    // This type swaps the date for its two numbers, and each number comes from a different
    // variable: 300 from the daily one and 120 from the event's.
    EXPECT_TRUE(Node("goRecharge")->ActiveSelf());
    EXPECT_FALSE(Node("txtSeverTime")->ActiveSelf());
    EXPECT_EQ(TextOf("goRecharge/txtTotalNumber"), "300") << "the daily variable";
    EXPECT_EQ(TextOf("goRecharge/txtTodayNumber"), "120") << "the event's own variable";
}

TEST_F(PayEventDialogTest, WithoutAConfigItHidesAtOnceAndAtTheEndItClosesWithoutTheDialogBelow) {
    UIPayEventDialog* d = Show(PayEventMgr::kPayEvent2);  // no config of 10004
    // Without a config the dialog may be gone or merely hidden, and both count as not shown.
    EXPECT_TRUE(!d || !d->IsShow());
    RegisterTestDialogs();
    // Another dialog is put underneath first, since only then can the close at the end show
    // whether it brings back what lies below.
    ASSERT_NE(Open<UIB>(), nullptr);
    d = Show(PayEventMgr::kPayEvent1);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsShow());
    // One second before the end plus a run of 1.05 seconds just crosses it, so the closing has to
    // come from the countdown and not from a press.
    Utility::SetServerTime(kEnd - 1);
    Run(1.05);
    EXPECT_FALSE(d->IsShow());
    UIB* below = mgr->Get<UIB>();
    // The dialog below passes when it is gone or hidden. Showing it again would mean the close had
    // gone through the usual way back.
    EXPECT_TRUE(!below || !below->IsShow()) << "closed without restoring the dialog below";
}

}  // namespace
}  // namespace wendle::test
