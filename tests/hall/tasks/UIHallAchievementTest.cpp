// The achievement dialog: its counters and their updates, the scroll to the first claimable achievement, the tabs
// and a reopening that shows the achievements again.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/AnyRef.h"
#include "hall/tasks/TasksFixture.h"
#include "hall/tasks/UIDailyTaskInfo.h"
#include "hall/tasks/UIDailyTaskTopAwardItem.h"
#include "hall/tasks/UIHallAchievement.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle::test {
namespace {

/// Stands in for the achievement cell, which a screen library above the hall registers: it only keeps the group it
/// shows.
class TestAchievementCell final : public eng::Component, public IScrollViewFillItem {
public:
    void SetFillParam(const AnyRef& param, int32_t index) override {
        (void)index;
        group = param.Shared<TaskGroupData>();
    }
    std::shared_ptr<TaskGroupData> group;
};

class UIHallAchievementTest : public TasksTest {
protected:
    UIHallAchievement* OpenDialog() {
        mgr->OpenUI("UIHallAchievement");
        // Dlg() may be null until the dialog exists, hence the test before IsShow().
        Until([this] { return Dlg() && Dlg()->IsShow(); });
        return Dlg();
    }
    UIHallAchievement* Dlg() { return mgr->Get<UIHallAchievement>(); }
    static void SetState(int32_t id, int32_t state) { TaskMgr::Instance()->GetTask(id)->CurState(state); }
    static void TaskUpdate() { CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate(false)); }
    static bool Shown(eng::SceneObject& o) { return o.ActiveSelf(); }
    static std::string RedText(UIHallMainRedItem& red) {
        return red.GameObject().Find("txtRed")->GetComponent<eng::Text>()->text();
    }
    // The content's y grows as the list scrolls down, so a larger value means a later row at the
    // top.
    float ListTop() { return Dlg()->Svf()->ScrollView->content()->LocalPosition().y; }
};

TEST_F(UIHallAchievementTest, TheCountersShowTheClaimableTasksHideAtZeroAndFollowTaskUpdates) {
    UIHallAchievement* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->Red0()->GameObject()));
    // Achievements 101 and 111, against 502 and 504 below. Milestone 902 is done as well but is
    // not part of the daily count.
    EXPECT_EQ(RedText(*dlg->Red0()), "2") << "two achievement groups are done";
    EXPECT_TRUE(Shown(dlg->Red1()->GameObject()));
    EXPECT_EQ(RedText(*dlg->Red1()), "2") << "two daily tasks are done";

    SetState(kAchieved1, 2);
    SetState(kAchieved2, 2);
    SetState(kDone, 2);
    TaskUpdate();
    // Hidden rather than showing "0"; the daily counter keeps 504 alone.
    EXPECT_FALSE(Shown(dlg->Red0()->GameObject())) << "no achievement left to claim";
    EXPECT_EQ(RedText(*dlg->Red1()), "1");
    EXPECT_EQ(TaskMgr::Instance()->firstAwardIndex, -1);
}

TEST_F(UIHallAchievementTest, TheListScrollsToTheFirstClaimableAchievementOnlyFromTheSecondRowOn) {
    struct Case {
        const char* what;
        bool firstDone, secondDone, sixthDone;
        int32_t index;
        bool scrolls;
    };
    // The list's rows need a cell to lay out: give the template a stand-in and refill through the tabs.
    UIHallAchievement* first = OpenDialog();
    ASSERT_NE(first, nullptr);
    // The component goes on the template, so cells made from it afterwards carry one. The list was
    // filled before that, which is why the tabs are switched away and back to fill it again.
    first->Item()->AddComponent<TestAchievementCell>();
    ASSERT_TRUE(ui.Click("UIHallAchievement/goTabs/Tab1"));
    ASSERT_TRUE(ui.Click("UIHallAchievement/goTabs/Tab0"));
    ASSERT_FALSE(first->Svf()->ActiveItems.empty());
    ASSERT_TRUE(ui.Click("UIHallAchievement/btnClose"));
    ASSERT_TRUE(Until([&] { return !first->IsShow(); }));
    // The index counts rows from 0: with the first and second done the first wins and gives 0, the
    // sixth alone gives 5, and -1 means nothing to claim. Neither 0 nor -1 may move the list.
    const Case cases[] = {
        {"the first row", true, true, false, 0, false},
        {"none", false, false, false, -1, false},
        {"the sixth row", false, false, true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetState(kAchieved1, c.firstDone ? 1 : 2);
        SetState(kAchieved2, c.secondDone ? 1 : 2);
        SetState(kSixth, c.sixthDone ? 1 : 0);
        (void)TaskMgr::Instance()->GetAchievementRedCnt();
        // The counter call above is made for its side effect, working out firstAwardIndex from the
        // new states; its result is dropped. The index has to be right before the dialog opens and
        // decides whether to scroll.
        ASSERT_EQ(TaskMgr::Instance()->firstAwardIndex, c.index);
        UIHallAchievement* dlg = OpenDialog();
        ASSERT_NE(dlg, nullptr);
        const float start = ListTop();
        Run(1);
        const float half = ListTop();
        // 1 + 1.1 seconds passes the end of the two-second move, so end is the resting place,
        // while half was taken on the way.
        Run(1.1);
        const float end = ListTop();
        if (c.scrolls) {
            EXPECT_GT(half, start);
            EXPECT_GT(end, half) << "the move takes two seconds";
            Run(1);
            EXPECT_EQ(ListTop(), end) << "and stops there";
        } else {
            EXPECT_EQ(half, start);
            EXPECT_EQ(end, start);
        }
        // Closed again so that the next case's opening starts its own scroll.
        ASSERT_TRUE(ui.Click("UIHallAchievement/btnClose"));
        ASSERT_TRUE(Until([&] { return !dlg->IsShow(); }));
    }
}

TEST_F(UIHallAchievementTest, TheTabsSwitchTheListAndThePanelAndAReopeningShowsTheAchievements) {
    UIHallAchievement* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Idx(), 0);
    EXPECT_TRUE(Shown(dlg->Svf()->GameObject()));
    EXPECT_FALSE(Shown(dlg->Daily()->GameObject()));
    // One row for each of the eight achievement groups; the daily tasks are not in this list.
    EXPECT_EQ(dlg->Svf()->ItemsParams().Count(), 8);

    ASSERT_TRUE(ui.Click("UIHallAchievement/goTabs/Tab1"));
    EXPECT_EQ(dlg->Idx(), 1);
    // The dialog and its tab group keep an index each, and both are checked here and after the
    // reopening.
    EXPECT_EQ(dlg->Tabs()->CurIndex(), 1);
    EXPECT_FALSE(Shown(dlg->Svf()->GameObject()));
    EXPECT_TRUE(Shown(dlg->Daily()->GameObject()));
    EXPECT_EQ(dlg->Daily()->TopAwdItems[0]->TxtCnt->text(), "x1000") << "the daily panel is filled";

    SetState(kRunning, 1);  // a new claimable task while the daily tab is shown
    ASSERT_TRUE(ui.Click("UIHallAchievement/btnClose"));
    ASSERT_TRUE(Until([&] { return !dlg->IsShow(); }));
    // The same object comes back with the daily tab still selected from before, so the opening
    // itself has to return to tab 0, switch the views and refill the list.
    ASSERT_EQ(OpenDialog(), dlg) << "closing only hid it";
    EXPECT_EQ(dlg->Idx(), 0);
    EXPECT_EQ(dlg->Tabs()->CurIndex(), 0);
    EXPECT_TRUE(Shown(dlg->Svf()->GameObject()));
    EXPECT_FALSE(Shown(dlg->Daily()->GameObject()));
    EXPECT_EQ(dlg->Svf()->ItemsParams().Count(), 8) << "refilled";
}

}  // namespace
}  // namespace wendle::test
