// The festival dialog opened by name: its five tabs with labels, colours, dots and page switch, hiding and showing
// again, and the sign-in and activity-task pages over the quest data of the local server.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/festival/ActivationTaslItem.h"
#include "activities/ui/events/festival/FestivalFixture.h"
#include "activities/ui/events/festival/UIActivationEvent.h"
#include "activities/ui/events/festival/UISignEvent.h"
#include "activities/ui/events/festival/UISignItem.h"
#include "activities/ui/events/festival/UISignLastItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FuncID.h"
#include "player/RedDotMgr.h"
#include "player/TaskItemData.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

// Tests the festival dialog's tab bar, its sign-in calendar and its task list, with progress and
// claims coming from the local server. A tab press switches the page. A claim locks the screen and
// sends a request, and the push that follows redraws the day or reorders the list. The helpers
// read the current dialog on each call, so Open() has to succeed first. They compare quest ids,
// because items and list views can be given other tasks at a refresh.
bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
// Tab parts come as scene objects and not as components, hence the second overload. A missing part
// counts as not shown.
bool On(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Adds readers for the tab bar, the task list and the calendar. The list is read in two ways:
// RowIds takes the data given to it, while Rows and First take the views that currently exist.
class UIFestivalDialogTest : public FestivalTest {
protected:
    std::string Label(size_t i) {
        eng::SceneObject* o = Dialog()->Tabs().Part(i, "txtTab");
        return o ? o->GetComponent<eng::Text>()->text() : "<none>";
    }
    bool Dot(size_t i) { return On(Dialog()->Tabs().Part(i, "imgDot")); }
    bool PressTab(size_t i) {
        eng::Button* b = Dialog()->Tabs().Tabs().at(i).get();
        return b && ui.Click(b->GameObject(), "");
    }
    // Collects the views that hold a task item and skips those that As cannot convert. A task
    // outside the viewport may have no view, so the size of the result is not the number of tasks.
    std::vector<ActivationTaslItem*> Rows() {
        std::vector<ActivationTaslItem*> rows;
        for (const ScrollFillView& v : Dialog()->ActivationEvent()->_itemContent->ActiveItems) {
            if (auto* r = v.As<ActivationTaslItem>()) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    /// The task ids the list was given, in its order (its views show only what the viewport holds).
    std::vector<int32_t> RowIds() {
        std::vector<int32_t> ids;
        const ScrollItemList& items = Dialog()->ActivationEvent()->_itemContent->ItemsParams();
        for (int32_t i = 0; i < items.Count(); ++i) {
            // Each list entry carries a task group, and the id comes from the task that the group
            // currently shows.
            ids.push_back(items.At(i).Shared<TaskGroupData>()->CurShowTask()->id);
        }
        return ids;
    }
    /// The view of the list's first row.
    ActivationTaslItem* First() {
        for (ActivationTaslItem* r : Rows()) {
            // Matches the view by its group pointer, because the position of a view among the
            // active ones need not be its position in the list.
            if (r->GameObject().ActiveSelf() && r->Data() &&
                r->Data() == Dialog()->ActivationEvent()->_itemContent->ItemsParams().At(0).Shared<TaskGroupData>()) {
                return r;
            }
        }
        return nullptr;
    }
    /// The task id of each sign-in item: the six normal ones, then the last day's.
    std::vector<int32_t> DayIds() {
        std::vector<int32_t> ids;
        UISignEvent* page = Dialog()->SignEvent();
        for (const auto& item : page->_normalTask) {
            // An empty item yields 0, so the result keeps its length and each id stays at its
            // day's position.
            ids.push_back(item && item->Group() ? item->Group()->CurShowTask()->id : 0);
        }
        UISignLastItem* last = page->_lastTask.get();
        ids.push_back(last && last->Group() ? last->Group()->CurShowTask()->id : 0);
        return ids;
    }
};

TEST_F(UIFestivalDialogTest, FiveTabsLabelledByTheirRowsSwitchThePagesAndColourTheLabels) {
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabs().Tabs().size(), 5u);
    EXPECT_EQ(Label(0), ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Tab0)->ActName());
    // "tab0" is the label without a config row, in the same form as "tab3" below, so this shows
    // that the name really came from the activity.
    EXPECT_NE(Label(0), "tab0");
    EXPECT_EQ(Label(3), "tab3") << "no sea row";
    EXPECT_EQ(d->IndexClicking(), 0);
    EXPECT_TRUE(On(d->Page(EActivityFestival::Tab0)));
    // The selected tab's button is disabled. The check after the switch shows that it becomes
    // pressable again.
    EXPECT_FALSE(d->Tabs().Tabs()[0]->interactable());
    EXPECT_TRUE(On(d->Tabs().Part(0, "imgTab")));
    EXPECT_FALSE(On(d->Tabs().Part(1, "imgTab")));

    ASSERT_TRUE(PressTab(3));
    EXPECT_EQ(d->IndexClicking(), 3);
    // Goes through all five pages, so a page left visible under the new one would fail as well.
    for (int32_t t = 0; t < 5; ++t) {
        EXPECT_EQ(On(d->Page(static_cast<EActivityFestival>(t))), t == 3) << t;
    }
    const eng::Color selected = d->Tabs().Part(3, "txtTab")->GetComponent<eng::Text>()->color();
    const eng::Color normal = d->Tabs().Part(0, "txtTab")->GetComponent<eng::Text>()->color();
    // Colour channels run from 0 to 1, so they are scaled to 255 for comparison, with a small
    // tolerance for the floating-point rounding.
    EXPECT_NEAR(selected.r * 255, 46, 0.01);
    EXPECT_NEAR(selected.g * 255, 15, 0.01);
    EXPECT_NEAR(selected.b * 255, 7, 0.01);
    EXPECT_NEAR(normal.r * 255, 254, 0.01);
    EXPECT_NEAR(normal.g * 255, 247, 0.01);
    EXPECT_NEAR(normal.b * 255, 177, 0.01);
    EXPECT_TRUE(d->Tabs().Tabs()[0]->interactable());
    EXPECT_FALSE(d->Tabs().Tabs()[3]->interactable());

    // Hidden and shown again: five new tabs, back on the first.
    d->CloseAbsolute();
    Run(0.1);
    // Compares with d, so showing the dialog again must reuse the same object and not create
    // another.
    ASSERT_EQ(Open(), d);
    // Five and not ten: the tabs of the first showing are gone before new ones are made.
    EXPECT_EQ(d->Tabs().Tabs().size(), 5u);
    EXPECT_EQ(d->IndexClicking(), 0);
    EXPECT_TRUE(On(d->Page(EActivityFestival::Tab0)));
    EXPECT_FALSE(On(d->Page(EActivityFestival::Tab3)));
}

TEST_F(UIFestivalDialogTest, DotsFollowTheCountsAndTheGiftTabNeverShowsOne) {
    RedDotMgr* dots = RedDotMgr::Instance();
    const auto set = [dots](FuncID type, int32_t n) { dots->UpdateRedDotInfo(static_cast<int32_t>(type), "k", n); };
    // The task counts come from the claimable days and tasks; the buff and sea counts are set here.
    set(FuncID::Festival_Buff, 0);
    set(FuncID::Festival_Sea, 2);
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // Tabs 0 and 2 get their dots from the server's quest data, as the test sets no count for
    // them.
    EXPECT_TRUE(Dot(0));
    EXPECT_FALSE(Dot(1));
    EXPECT_TRUE(Dot(2));
    EXPECT_TRUE(Dot(3));
    EXPECT_FALSE(Dot(4));

    // Clears the two types as a whole. Setting "k" to 0 would not be enough, because these counts
    // were not made under the key that set uses.
    dots->ClearRedDotInfo(static_cast<int32_t>(FuncID::Festival_Sign));
    dots->ClearRedDotInfo(static_cast<int32_t>(FuncID::Festival_Activation));
    set(FuncID::Festival_Buff, 1);
    set(FuncID::Festival_Sea, 0);
    // The event asks the open dialog to read the counts again. It is fired after all four changes,
    // so one refresh covers them.
    CEventManager::FireEvent(EventSender(), CEvent::RefershFestivalDot());
    EXPECT_FALSE(Dot(0));
    EXPECT_TRUE(Dot(1));
    EXPECT_FALSE(Dot(2));
    EXPECT_FALSE(Dot(3));
    EXPECT_FALSE(Dot(4)) << "the gift tab has no badge";

    // Hidden, the dialog has no tabs and follows no refresh.
    d->CloseAbsolute();
    Run(0.1);
    CEventManager::FireEvent(EventSender(), CEvent::RefershFestivalDot());
    // The refresh was fired at a hidden dialog, and the tab list must still be empty afterwards.
    EXPECT_TRUE(d->Tabs().Tabs().empty());
}

TEST_F(UIFestivalDialogTest, SevenDaysInAnyOrderFillTheCalendarAndSixChangeNothing) {
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISignEvent* page = d->SignEvent();
    ASSERT_NE(page, nullptr);
    // Six items stand for days 1 to 6; the seventh day has an item of its own in _lastTask.
    ASSERT_EQ(page->_normalTask.size(), 6u);
    // Days 1 to 7 are quests 2011003, 2011002, 2011005, 2011001, 2011007, 2011006 and 2011004.
    EXPECT_EQ(DayIds(), (std::vector<int32_t>{2011003, 2011002, 2011005, 2011001, 2011007, 2011006, 2011004}));
    EXPECT_EQ(page->_txtTime->text().rfind("T:nationalday_act_text_9", 0), 0u);

    // Day 1 claimed, day 2 claimable, day 4 running.
    UISignItem* day1 = page->_normalTask[0].get();
    UISignItem* day2 = page->_normalTask[1].get();
    UISignItem* day4 = page->_normalTask[3].get();
    // A claimed day disables its button and replaces the day label with the claimed text.
    EXPECT_FALSE(day1->gotButton_->interactable());
    EXPECT_FALSE(On(day1->_txtDay.get()));
    EXPECT_TRUE(On(day1->_txtGot.get()));
    // A claimable day is the one state here with an enabled button, together with the highlight
    // and without the lock.
    EXPECT_TRUE(day2->gotButton_->interactable());
    EXPECT_TRUE(On(day2->_selectEffect.get()));
    EXPECT_FALSE(On(day2->_imgLock.get()));
    EXPECT_EQ(day2->_txtDay->text().rfind("T:nationalday_act_text_10", 0), 0u);
    // A running day keeps its lock and has neither highlight nor enabled button.
    EXPECT_FALSE(day4->gotButton_->interactable());
    EXPECT_TRUE(On(day4->_imgLock.get()));
    EXPECT_FALSE(On(day4->_selectEffect.get()));
    UISignLastItem* last = page->_lastTask.get();
    EXPECT_FALSE(last->_btnGotBtn->interactable());
    EXPECT_EQ(last->_txtGetting->text(), "T:nationalday_act_text_27");
    // Day 7 is quest 2011004, whose award number is 40, so the name has to contain "*40".
    EXPECT_NE(last->_txtName->text().find("*40"), std::string::npos) << last->_txtName->text();

    // Six groups: no item changes (the error line shows only with the debug switch on).
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(20110);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 7u);
    // The list belongs to the TaskMgr singleton and is changed in place, so the removed group is
    // kept and put back at the end.
    const TaskGroupPtr kept = groups->back();
    groups->pop_back();
    page->RefreshTask();
    // The same seven ids as before: with six groups the page leaves its items alone and neither
    // clears nor partly refills them.
    EXPECT_EQ(DayIds(), (std::vector<int32_t>{2011003, 2011002, 2011005, 2011001, 2011007, 2011006, 2011004}));
    groups->push_back(kept);
}

TEST_F(UIFestivalDialogTest, AClaimLocksTheScreenUntilThePushTheRefusalOrFiveSecondsWithoutReply) {
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISignEvent* page = d->SignEvent();
    UISignItem* day2 = page->_normalTask[1].get();
    UISignItem* day3 = page->_normalTask[2].get();

    // A running day claims nothing.
    page->_normalTask[3]->GetAward();
    // GetAward was called directly because a running day's button is disabled, so the method
    // itself has to refuse the claim.
    EXPECT_FALSE(UIScreenLock::IsLocked());

    // The first claim: the push rewards day 2 and frees the screen.
    ASSERT_TRUE(ui.Click(day2->gotButton_->GameObject(), ""));
    // The lock is checked before the network is pumped, so it comes from the click and not from a
    // reply.
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find(R"("questId":2011002)"), std::string::npos);
    // The release of the lock and the redrawn day are waited for separately, so the test does not
    // depend on which comes first.
    ASSERT_TRUE(net.Pump([&] { return !UIScreenLock::IsLocked(); }));
    ASSERT_TRUE(net.Pump([&] { return On(page->_normalTask[1]->_txtGot.get()); }));
    EXPECT_FALSE(page->_normalTask[1]->gotButton_->interactable());

    // Day 3 through its icon: refused with 1234, the reply frees the screen.
    ASSERT_TRUE(day3->itenicon);
    // Pressing the reward icon of a claimable day claims it, just as its button does.
    ASSERT_TRUE(Press(ui, day3->itenicon->_btnClick));
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 2; }));
    ASSERT_TRUE(net.Pump([&] { return !UIScreenLock::IsLocked(); }));
    // A refusal changes no task state, so the day can be claimed again, which the next step uses.
    EXPECT_TRUE(day3->gotButton_->interactable()) << "still claimable";

    // Again: no reply at all; the lock goes after five seconds.
    ASSERT_TRUE(ui.Click(day3->gotButton_->GameObject(), ""));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 3; }));
    // 4.5 seconds stay below the limit and the further 1.0 goes past it, so a lock that ends too
    // early fails as well as one that never ends.
    Run(4.5);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    Run(1.0);
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

TEST_F(UIFestivalDialogTest, ActivityRowsListClaimableFirstAndAClaimedRowMovesBehindTheRunningOnes) {
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(PressTab(2));
    ASSERT_TRUE(On(d->ActivationEvent()));
    // Quest 2010002 leads although its id is higher than 2010001, because it is claimable. The two
    // running tasks follow in id order.
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{2010002, 2010001, 2010003}));
    ActivationTaslItem* claimable = First();
    ASSERT_NE(claimable, nullptr);
    ASSERT_EQ(claimable->Data()->CurShowTask()->id, 2010002);
    EXPECT_TRUE(claimable->_btnGot->interactable());
    EXPECT_FALSE(On(claimable->_txtGotted.get()));
    // Quest 2010002 has two awards in kFestivalQuests, and each gets an icon.
    EXPECT_EQ(claimable->IconCount(), 2);
    EXPECT_EQ(claimable->_txtProgress->text(), "3/3");

    ASSERT_TRUE(On(claimable->_btnGot.get()));
    ASSERT_TRUE(ui.Click(claimable->GameObject(), "_btnGot"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find(R"("questId":2010002)"), std::string::npos);
    // Waits for the new order and not just for the request, since the row moves once the server's
    // push has arrived. On failure the order actually reached is printed.
    ASSERT_TRUE(net.Pump([&] {
        return RowIds() == std::vector<int32_t>{2010001, 2010003, 2010002};
    })) << ::testing::PrintToString(RowIds());
    // The first row now shows the running task: its button stays, disabled.
    ActivationTaslItem* running = First();
    // Looked up again, because the first place now belongs to another group and the earlier
    // pointer may show a different task.
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->Data()->CurShowTask()->id, 2010001);
    EXPECT_TRUE(On(running->_btnGot.get()));
    EXPECT_FALSE(running->_btnGot->interactable());
    EXPECT_FALSE(On(running->_txtGotted.get()));
}

TEST_F(UIFestivalDialogTest, ABackgroundTapJumpsUntilTheRewardIsClaimed) {
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(PressTab(2));
    // Created after the dialog has opened and the tab has been pressed, so it counts just the
    // events from the taps on the row.
    EventTap<CEvent::GotoEvent> tap;
    ActivationTaslItem* row = First();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Press(ui, row->_imgBg));
    ASSERT_EQ(tap.Count<CEvent::GotoEvent>(), 1u);
    // The target is the quest's gotoFunc, stored as the string "10030" and sent as a number.
    EXPECT_EQ(static_cast<int32_t>(tap.Of<CEvent::GotoEvent>()[0].gotoType), 10030);

    // Sets the claimed state on the shared task without asking the server, so the view has to be
    // refreshed by hand before the second tap.
    row->Data()->CurShowTask()->CurState(2);
    row->RefreshState();
    ASSERT_TRUE(Press(ui, row->_imgBg));
    // Still the one event of the first tap: the second tap on the same background sent none.
    EXPECT_EQ(tap.Count<CEvent::GotoEvent>(), 1u) << "claimed";
}

}  // namespace
}  // namespace wendle::test
