// A PvE chapter and its levels: stage order, completion against the ladder's current level,
// the process count and the look-ups, and the levels made straight from stage rows.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/pve/ChapterData.h"
#include "battle/pve/ChapterLevelsData.h"
#include "battle/pve/GroupLevelsData.h"
#include "config/tables/JCStageLevel.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Makes chapter, level and stage rows in memory and checks what ChapterData and GroupLevelsData
// derive from them. Rows enter through the constructors together with the ladder's current level;
// SetSvrData later replaces that level, and the counts and completion are read again. A level is
// complete when its stage level is below the current one, so the current level itself is still
// open. Level rows reach their stage rows through the group number, which is why the helpers and
// tests agree on group 40.
std::shared_ptr<const JCPVEChapterLevelsData> LevelRow(int id, int group, int level) {
    auto row = std::make_shared<JCPVEChapterLevelsData>();
    row->ID = id;
    row->ChapterID = 7001;
    row->pve_stage_group = group;
    row->pve_stage_level = level;
    return row;
}

// No small icon is set, so SmallIcon has to fall back to "big"; `type` is text that GroupID turns
// into a number.
std::shared_ptr<const JCPVEChapterData> ChapterRow(int id, const char* type) {
    auto row = std::make_shared<JCPVEChapterData>();
    row->id = id;
    row->extraData = std::make_shared<JCPVEChapterDataEx>();
    row->extraData->type = type;
    row->extraData->icon = "big";
    return row;
}

// Stage group 40 with `count` rows of levels 1 to count.
std::shared_ptr<const JCPVEStage> Stages(int count) {
    auto table = std::make_shared<JCPVEStage>();
    std::vector<PVEStageData> rows;
    for (int level = 1; level <= count; ++level) {
        PVEStageData row;
        row.level = level;
        row.group = 40;
        row.icon = "s" + std::to_string(level);
        rows.push_back(row);
    }
    // The key repeats the rows' group, and a level finds its row at index level - 1, so the rows
    // must start at level 1 and have no gaps.
    table->pve_stage.InsertOrAssign(40, rows);
    return table;
}

class ChapterDataTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
};

TEST_F(ChapterDataTest, LevelsBelowTheCurrentLevelAreCompleteInStageOrder) {
    // Levels 1 to 10 listed out of order; 100 and 101 share stage level 5 and keep their order.
    ChapterData::LevelRows rows;
    // Ids follow the listing, not the stage level: id 1 is level 6 and id 4 is level 1.
    int id = 1;
    for (int level : {6, 2, 9, 1, 10, 3, 7, 4, 8}) {
        rows.push_back(LevelRow(id++, 40, level));
    }
    rows.push_back(LevelRow(100, 40, 5));
    // Group 41 has no entry in the stage table, yet this row still counts among the eleven levels.
    rows.push_back(LevelRow(101, 41, 5));
    ChapterData chapter(ChapterRow(7001, "7"), rows, Stages(10), 4);

    ASSERT_EQ(chapter.LevelsCount(), 11);
    std::vector<int> order;
    for (const auto& level : chapter.Levels()) {
        order.push_back(level->StageLevel());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(chapter.Levels()[4]->LevelsID(), 100) << "equal stage levels keep their table order";
    EXPECT_EQ(chapter.Levels()[5]->LevelsID(), 101);
    EXPECT_EQ(chapter.StageGroup, 40) << "the first row's stage group, before sorting";
    EXPECT_EQ(chapter.Process, 3);
    // A one-based position in the sorted list: at current level 4, three levels are done and the
    // fourth is open.
    EXPECT_EQ(chapter.GetUnCompleteLevels(), 4);
    EXPECT_FALSE(chapter.IsComplete());
    EXPECT_EQ(chapter.GroupID(), 7);
    EXPECT_EQ(chapter.ChapterID(), 7001);
    EXPECT_EQ(chapter.chapterIndex(), 1);
    EXPECT_EQ(chapter.SmallIcon(), "big") << "without a small icon the icon is shown";

    struct Case {
        int current;
        int process;
        int firstOpen;
        bool complete;
    };
    // At 6 the levels 1, 2, 3, 4, 5 and 5 are done, so Process is 6 and the first open position is
    // 7, which holds stage level 6. At 11 everything is done and the position stays at the count,
    // 11, instead of going to 12.
    for (const Case c : {Case{1, 0, 1, false}, Case{6, 6, 7, false}, Case{11, 11, 11, true}, Case{99, 11, 11, true},
                         Case{0, 0, 1, false}}) {
        // One chapter takes all the values in turn and drops from 99 to 0 at the end, so Process
        // must be counted afresh on each call.
        chapter.SetSvrData(c.current);
        EXPECT_EQ(chapter.Process, c.process) << "at " << c.current;
        EXPECT_EQ(chapter.GetUnCompleteLevels(), c.firstOpen) << "at " << c.current;
        EXPECT_EQ(chapter.IsComplete(), c.complete) << "at " << c.current;
    }
}

TEST_F(ChapterDataTest, LevelLookUpsAndStageRows) {
    ChapterData::LevelRows rows = {LevelRow(11, 40, 2), LevelRow(12, 40, 9), LevelRow(13, 40, 0)};
    ChapterData chapter(ChapterRow(7002, ""), rows, Stages(3), 1);
    EXPECT_EQ(chapter.GroupID(), 1) << "an empty type is group 1";
    // The look-up goes by level id, not by stage level: id 11 is the row of stage level 2.
    ASSERT_NE(chapter.GetLevelsData(11), nullptr);
    EXPECT_EQ(chapter.GetLevelsData(11)->StageLevel(), 2);
    EXPECT_EQ(chapter.GetLevelsData(99), nullptr);
    ASSERT_NE(chapter.GetLevelsData(11)->StageCfg(), nullptr);
    EXPECT_EQ(chapter.GetLevelsData(11)->StageCfg()->icon, "s2") << "row level - 1 of the stage group";
    EXPECT_EQ(chapter.GetLevelsData(12)->StageCfg(), nullptr) << "a stage level past the group's rows";
    EXPECT_EQ(chapter.GetLevelsData(13)->StageCfg(), nullptr) << "stage level 0 has no row";

    ChapterData noStages(ChapterRow(7003, ""), rows, nullptr, 1);
    EXPECT_EQ(noStages.GetLevelsData(11)->StageCfg(), nullptr) << "without the stage table";
}

TEST_F(ChapterDataTest, AChapterWithoutLevelsIsComplete) {
    // With no levels the open position is 0, while a chapter with levels gives at least 1 in the
    // cases above.
    ChapterData empty(ChapterRow(7004, "7"), {}, Stages(3), 1);
    EXPECT_TRUE(empty.IsComplete());
    EXPECT_EQ(empty.StageGroup, 0);
    EXPECT_EQ(empty.LevelsCount(), 0);
    EXPECT_EQ(empty.GetUnCompleteLevels(), 0);
}

TEST_F(ChapterDataTest, AGroupLevelTakesEverythingFromItsStageRow) {
    auto row = std::make_shared<PVEStageData>();
    row->level = 3;
    row->group = 302;
    row->icon = "n3";
    struct Case {
        int current;
        bool complete;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{4, true}}) {
        GroupLevelsData level(row, c.current);
        EXPECT_EQ(level.IsComplete(), c.complete) << "at " << c.current;
        // Starting from 3, level 3 is open; the update to 4 completes it. Starting from 1, the
        // update to 2 leaves it open.
        level.SetSvrData(c.current + 1);
        EXPECT_EQ(level.IsComplete(), c.current + 1 > 3) << "after " << c.current + 1;
    }
    GroupLevelsData level(row, 1);
    const ChapterLevelsData& base = level;  // the overrides answer through the base
    EXPECT_EQ(base.LevelsID(), 3);
    EXPECT_EQ(base.StageLevel(), 3);
    EXPECT_EQ(base.StageGroup(), 302);
    EXPECT_EQ(base.Icon(), "n3");
    // The same address is expected, so the level hands out the row it was given and not a copy.
    EXPECT_EQ(base.StageCfg(), row.get());

    // The stage level reads 0 here and 5 is above 0, so the comparison alone would call it
    // complete; the absent row has to be tested separately.
    GroupLevelsData none(nullptr, 5);
    EXPECT_FALSE(none.IsComplete()) << "without its row a level is never complete";
    EXPECT_EQ(none.StageLevel(), 0);
}

}  // namespace
}  // namespace wendle::test
