// The task model: the shown step, the progress forms, the award total and record updates.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCShop.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/TaskItemData.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Builds a config row by hand. The row is returned as a shared pointer, so a test that keeps it
// can change awards or unlock arguments later and the task it was given to sees the change.
std::shared_ptr<JCQuestData> Row(int32_t id, int32_t target, const std::string& index = "") {
    auto row = std::make_shared<JCQuestData>();
    row->id = id;
    row->progress = target;
    row->extraData = std::make_shared<JCQuestExtraData>();
    row->extraData->index = index;
    return row;
}

// The target is fixed at 10 and the index is passed as text, because the row stores it that way
// and Idx() parses it back to a number.
TaskItemPtr Task(int32_t id, int32_t index, int32_t state) {
    auto task = std::make_shared<TaskItemData>();
    task->id = id;
    task->state = state;
    task->CfgData(Row(id, 10, std::to_string(index)));
    return task;
}

std::vector<int32_t> Indexes(const TaskGroupData& group) {
    std::vector<int32_t> out;
    for (const auto& t : group.tasks) {
        out.push_back(t->Idx());
    }
    return out;
}

TEST(TaskGroupDataTest, ShowsTheLowestUnfinishedStepElseTheLast) {
    const struct {
        int32_t states[3];
        // Expected Idx() of the shown task. The states are given in construction order, which is
        // index 3, 1, 2, so {2, 2, 0} leaves only index 2 unfinished and that step is shown.
        int32_t shownIndex;
    } cases[] = {{{2, 2, 0}, 2}, {{2, 2, 2}, 3}, {{0, 0, 0}, 1}};
    for (const auto& c : cases) {
        TaskGroupData group({Task(13, 3, c.states[0]), Task(11, 1, c.states[1]), Task(12, 2, c.states[2])});
        ASSERT_TRUE(group.CurShowTask());
        EXPECT_EQ(group.CurShowTask()->Idx(), c.shownIndex);
        // The tasks went in as 3, 1, 2, so this holds only if the group sorts them by index.
        EXPECT_EQ(Indexes(group), (std::vector<int32_t>{1, 2, 3}));
    }
    TaskGroupData empty;
    EXPECT_EQ(empty.CurShowTask(), nullptr);
    // A group without tasks counts as finished, and its shown step is null, so callers have to
    // check the pointer.
    EXPECT_TRUE(empty.IsAllFinish());
}

TEST(TaskGroupDataTest, UpdateClearsTheShownStepOnlyForANonEmptyMap) {
    TaskGroupData group({Task(1, 1, 0), Task(2, 2, 0)});
    TaskItemPtr shown = group.CurShowTask();
    ASSERT_EQ(shown->id, 1);
    shown->state = 2;  // finished behind the cache's back: the cache still answers
    // An empty map leaves the cached step alone, so task 1 is still answered although its state is
    // now 2.
    group.Update({});
    EXPECT_EQ(group.CurShowTask()->id, 1);
    auto other = std::make_shared<CJsonQuest>();
    other->id = 99;
    group.Update({{99, other}});  // none of the group's ids, yet the cache is cleared
    EXPECT_EQ(group.CurShowTask()->id, 2);
    auto done = std::make_shared<CJsonQuest>();
    done->id = 2;
    done->state = 2;
    done->progress = 10;
    group.Update({{2, done}});
    EXPECT_EQ(group.tasks[1]->progress, 10);
    EXPECT_TRUE(group.IsAllFinish());
    // Both tasks are in state 2 by now, the first set by hand and the second through its record.
    EXPECT_EQ(group.StarCnt(), 2);
    // Were the argument kept, task 1 would be shown. The step is worked out again instead, and
    // with all finished that is the last one, task 2.
    group.CurShowTask(group.tasks[0]);  // assigning only clears
    EXPECT_EQ(group.CurShowTask()->id, 2);
}

// The fraction is cut down to whole percents: 1/1000 is 0.1% and gives 0, 10/1000 gives 0.01.
// Above the target it stops at 1, and a target of 0 gives 0 instead of a division. With 30,000,000
// a product by 100 would not fit in 32 bits, yet the result must be 0.5.
TEST(TaskItemDataTest, ProgressIsInWholePercentStepsUpToFull) {
    const struct {
        int32_t progress, target;
        float expect;
    } cases[] = {
        {1, 1000, 0.0f}, {10, 1000, 0.01f}, {5000, 1000, 1.0f}, {5, 0, 0.0f}, {30'000'000, 60'000'000, 0.5f},
    };
    for (const auto& c : cases) {
        TaskItemData task;
        task.progress = c.progress;
        task.CfgData(Row(1, c.target));
        EXPECT_FLOAT_EQ(task.CurProgress(), c.expect) << c.progress << "/" << c.target;
    }
    // Without a config row the progress is 0 too.
    EXPECT_EQ(TaskItemData().CurProgress(), 0.0f);
}

TEST(TaskItemDataTest, RowReadingsAndAwardTotal) {
    TaskItemData task;
    auto row = Row(5, 10, "x");
    row->unlockArgs = {4};
    row->extraData->subGroup = "7";
    task.CfgData(row);
    // One unlock argument is not enough: the value read is the second one, so {4} gives 0 and {4,
    // 3} gives 3 below.
    EXPECT_EQ(task.Unlock(), 0);
    // The index text "x" is not a number and reads as 0.
    EXPECT_EQ(task.Idx(), 0);
    EXPECT_EQ(task.SubGroup(), 7);
    // A total of 0 is not cached, which is why the awards added next are still counted.
    EXPECT_EQ(task.TotalAwardCnt(), 0);
    row->awards.resize(2);
    row->awards[0].number = 100;
    row->awards[1].number = 50;
    EXPECT_EQ(task.TotalAwardCnt(), 150);
    row->awards.clear();
    EXPECT_EQ(task.TotalAwardCnt(), 150);  // cached once non-zero
    row->unlockArgs = {4, 3};
    EXPECT_EQ(task.Unlock(), 3);
}

TEST(TaskItemDataTest, UpdateTakesOnlyItsOwnRecord) {
    TaskItemData task;
    task.id = 8;
    task.progress = 1;
    CJsonQuest q;
    q.id = 9;
    q.progress = 5;
    q.state = 1;
    EXPECT_FALSE(task.Update(q));
    EXPECT_EQ(task.progress, 1);
    EXPECT_EQ(task.state, 0);
    q.id = 8;
    EXPECT_TRUE(task.Update(q));
    EXPECT_EQ(task.progress, 5);
    EXPECT_EQ(task.state, 1);
}

// The rest is counted from the end of the previous stage and a boundary belongs to the lower
// stage: 20 is stage 1 with rest 20, while 30 is stage 2 with rest 10. By the same count 50 lies 5
// past 45, and 100 lies 30 past 70.
TEST(TaskItemDataTest, StagedTargetsGiveStageAndRest) {
    const struct {
        int32_t target, stage, rest;
    } cases[] = {{10, 1, 10}, {20, 1, 20}, {30, 2, 10}, {50, 3, 5}, {100, 4, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(TaskItemData::Stage(c.target), std::make_pair(c.stage, c.rest)) << c.target;
    }
}

TEST(TaskItemDataTest, ProgressTexts) {
    eng::test::EngineHarness h;
    TaskItemData task;
    EXPECT_EQ(task.CurProgressTxt(), "");
    EXPECT_EQ(task.CurProgressTxtPay(), "");
    task.progress = 1234;
    task.CfgData(Row(1, 5000));
    EXPECT_EQ(task.CurProgressTxt(), "1,234/5,000");
    // The pay form shows the same numbers in hundredths, so 1234 of 5000 becomes 12.34 of 50.00.
    EXPECT_EQ(task.CurProgressTxtPay(), "(12.34/50.00)");
}

}  // namespace
}  // namespace wendle::test
