// The returning player's task page: the day tabs unlocked up to the event day, the locked day's click, the type
// tab kept on the same day and reset on another, the list order by state and id, and the badge keys.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/returning/ReturningFixture.h"
#include "activities/ui/events/returning/UIRTDailyTask.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ReturnMgr.h"
#include "player/TaskItemData.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test::returning {
namespace {

// Works on the five tasks of the returning fixture, with ids from 2040301 in the order of its
// rows, and reads the page through the groups it lists and its tabs.
class UIRTDailyTaskTest : public ReturningTest {
protected:
    void SetUp() override {
        ReturningTest::SetUp();
        // The configs start two days and one hour before kNow, which makes this day 3. The lock
        // checks rest on it, so it is checked first.
        ASSERT_EQ(ReturnMgr::Instance()->CurUnlockDay(), 3) << "the scenario's event is on its third day";
        ASSERT_NO_FATAL_FAILURE(BuildLayout());
        page = W<UIRTDailyTask>("UIDailyTask");
        ASSERT_NE(page, nullptr);
    }
    // Accepts a null tab and returns null for a missing child, so a broken layout fails an
    // expectation without crashing.
    static eng::SceneObject* Child(const eng::Button* tab, const char* name) {
        eng::Transform* t = tab ? tab->GameObject().transform().Find(name) : nullptr;
        return t ? &t->GameObject() : nullptr;
    }
    static std::string DotKey(const eng::Button* tab) {
        eng::SceneObject* dot = Child(tab, "RedDot");
        RedDotCom* com = dot ? dot->GetComponent<RedDotCom>() : nullptr;
        return com ? com->RedDotKey : std::string("<none>");
    }
    // Keeps the order of the page's list, so a comparison checks the sorting as well as the
    // contents.
    std::vector<int32_t> ListedIds() const {
        std::vector<int32_t> ids;
        for (const auto& g : page->Listed()) {
            ids.push_back(g->CurShowTask()->id);
        }
        return ids;
    }
    /// A group of one task `id` in `state` of (day, type index).
    static TaskGroupPtr Group(int32_t id, int32_t state, int32_t day, int32_t index) {
        // Laid out like the rows of the quest table: the day is the second unlock argument and the
        // type index is text in the extra data. The group is made without touching the config
        // tables or the server.
        auto cfg = std::make_shared<JCQuestData>();
        cfg->id = id;
        cfg->groupId = 20403;
        cfg->unlockArgs = {0, day};
        cfg->extraData = std::make_shared<JCQuestExtraData>();
        cfg->extraData->index = std::to_string(index);
        auto task = std::make_shared<TaskItemData>();
        task->id = id;
        task->state = state;
        task->CfgData(cfg);
        return std::make_shared<TaskGroupData>(task);
    }

    UIRTDailyTask* page = nullptr;
};

TEST_F(UIRTDailyTaskTest, DayTabsUnlockUpToTheEventDayAndALockedDayChangesNothing) {
    // The configs name only days 1, 2, 3 and 5, yet day 4 is expected to have a tab as well.
    ASSERT_EQ(page->DayTabs().size(), 5u) << "one tab per day of the list's configs";
    for (size_t p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        // Tabs count from 0, so positions 3 and 4 are days 4 and 5, both after the current day 3.
        EXPECT_EQ(On(Child(page->DayTabs()[p].get(), "imgLock")), p >= 3);
    }
    EXPECT_EQ(DotKey(page->DayTabs()[1].get()), "DayTab_2");
    EXPECT_EQ(page->CurSelectDayCnt(), 1);
    // Moves off the initial day 1 first, so that a kept selection can be told from one that was
    // reset.
    ASSERT_TRUE(Press(ui, page->DayTabs()[2 - 1]));
    const std::vector<int32_t> before = ListedIds();
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    // Position 4 is day 5, the number at the end of the log line expected below.
    ASSERT_TRUE(Press(ui, page->DayTabs()[4]));
    EXPECT_EQ(page->CurSelectDayCnt(), 2);
    EXPECT_EQ(ListedIds(), before);
    bool logged = false;
    for (const auto& [type, text] : logs.Messages()) {
        logged = logged || text.find("当前天数的任务未解锁不展示该任务列表：5") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(UIRTDailyTaskTest, TheSameDayKeepsItsTypeTabAndAnotherDaySelectsTypeOne) {
    ASSERT_TRUE(Press(ui, page->DayTabs()[1 - 1]));
    // Day 1 has one task of type 1 and one of type 2, so it gets two type tabs.
    ASSERT_EQ(page->TypeTabs().size(), 2u);
    EXPECT_EQ(
        page->TypeTabs()[0]->GameObject().transform().Find("txtType")->GameObject().GetComponent<eng::Text>()->text(),
        "T:oldbie_goal_title_1");
    ASSERT_TRUE(Press(ui, page->TypeTabs()[1]));
    EXPECT_EQ(page->CurSelectTypeIndex(), 2);
    // The second row is day 1, type 2, and its id is 2040301 + 1.
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{2040302}));
    ASSERT_TRUE(Press(ui, page->DayTabs()[0]));
    EXPECT_EQ(page->CurSelectTypeIndex(), 2) << "re-clicking the selected day keeps its type";
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{2040302}));
    ASSERT_TRUE(Press(ui, page->DayTabs()[1]));
    EXPECT_EQ(page->CurSelectTypeIndex(), 1);
    // Only the third row is day 2, type 1. Had type 2 been carried over, this list would be empty.
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{2040303}));
    EXPECT_EQ(DotKey(page->TypeTabs()[0].get()), "Day_2_Index_1");
}

TEST_F(UIRTDailyTaskTest, TasksListWaitingRewardsFirstThenRunningThenRewardedEachById) {
    // The page's own list is replaced in place, and the press on day 2 then makes it filter and
    // sort the new groups.
    TaskGroupList* list = TaskMgr::Instance()->GetReturnStageTaskGroupList();
    ASSERT_NE(list, nullptr);
    *list = {Group(5, 1, 2, 1), Group(2, 2, 2, 1), Group(9, 0, 2, 1),
             Group(1, 1, 2, 1), Group(7, 1, 2, 2), Group(3, 1, 1, 1)};
    ASSERT_TRUE(Press(ui, page->DayTabs()[2 - 1]));
    // Task 7 drops out for its type and task 3 for its day. Of the rest, 1 and 5 are in state 1, 9
    // is in state 0 and 2 is in state 2, so the states rank 1, 0, 2 and not by their number.
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{1, 5, 9, 2}));
}

}  // namespace
}  // namespace wendle::test::returning
