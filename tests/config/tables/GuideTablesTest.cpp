// The guide and plot tables from the test package, and the readers of their extra texts.
#include <gtest/gtest.h>

#include "config/ConfigFormatError.h"
#include "config/tables/GuideTables.gen.h"
#include "TablesTestSupport.h"

namespace wendle::test {
namespace {

class GuideTablesTest : public TablesTest {};

TEST_F(GuideTablesTest, StepNumbersAreReadFromTheirTextsAndZeroWhenAbsent) {
    auto steps = Table<JCGuidePath>();
    ASSERT_TRUE(steps);
    struct Case {
        int32_t id;
        int32_t current, next, building, dialogue;
        const char* currenticon;
    } cases[] = {
        {11, 1001, 1002, 3, 7, "func_1001"},
        {12, 0, 0, 0, 0, "func_2"},  // extraData without those members
        {13, 0, 0, 0, 0, ""},        // no extraData
    };
    for (const auto& c : cases) {
        const JCGuidePathData* step = steps->guidestep.Find(c.id);
        ASSERT_TRUE(step) << c.id;
        EXPECT_EQ(step->currentFunction(), c.current) << c.id;
        EXPECT_EQ(step->nextFunction(), c.next) << c.id;
        EXPECT_EQ(step->building(), c.building) << c.id;
        EXPECT_EQ(step->dialogue(), c.dialogue) << c.id;
        EXPECT_EQ(step->currenticon(), c.currenticon) << c.id;
    }
    EXPECT_EQ(steps->guidestep.Find(11)->finger, (std::vector<int32_t>{1, 90}));
    EXPECT_EQ(Table<JCGuide>()->guide.Find(1)->guide_id, 11);
}

TEST_F(GuideTablesTest, FeatureNamesAreLookedUpOnlyWithExtraData) {
    auto steps = Table<JCGuidePath>();
    ASSERT_TRUE(steps);
    const JCGuidePathData* bare = steps->guidestep.Find(13);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->curFuncName(), "");
    EXPECT_EQ(bare->nextFuncName(), "");
    EXPECT_TRUE(keys.empty()) << "no text look-up without extraData";
    const JCGuidePathData* full = steps->guidestep.Find(11);
    EXPECT_EQ(full->curFuncName(), "<func_name_1001>");
    EXPECT_EQ(full->nextFuncName(), "<func_name_1002>");
    EXPECT_EQ(full->nexticon(), "func_1002");
    EXPECT_EQ(shown, (std::vector<bool>{true, true}));
}

TEST_F(GuideTablesTest, DialogueLinesReadTheirTexts) {
    auto lines = Table<JCTriggerPlotGuide>();
    ASSERT_TRUE(lines);
    const JCTriggerPlotGuideData* first = lines->dialogue.Find(101);
    const JCTriggerPlotGuideData* last = lines->dialogue.Find(102);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->next(), 102);
    EXPECT_EQ(last->next(), 0) << "no member \"next\"";
    EXPECT_EQ(first->left_image(), "npc_a");
    EXPECT_EQ(first->right_image(), "npc_b");
    EXPECT_EQ(first->sound(), "voice_101");
    EXPECT_EQ(first->left_name(), "<npc_a_name>");
    EXPECT_EQ(first->right_name(), "<npc_b_name>");
    EXPECT_EQ(first->content(), "<plot_101>");
    JCTriggerPlotGuideData none;
    EXPECT_EQ(none.content(), "");
    EXPECT_EQ(none.next(), 0);
    EXPECT_EQ(Table<JCTriggerPlot>()->dialogue_trigger.Find(1)->dialogue_id, 101);
}

TEST_F(GuideTablesTest, NumberTextsThatAreNoIntegersRaiseNamingTableRowAndMember) {
    auto steps = FromJson<JCGuidePath>(R"({"guidestep":{"5":{"id":5,"extraData":{"building":"3x"}}}})");
    auto lines = FromJson<JCTriggerPlotGuide>(R"({"dialogue":{"8":{"id":8,"extraData":{"next":"next"}}}})");
    ASSERT_TRUE(steps && lines);
    try {
        (void)steps->guidestep.Find(5)->building();
        ADD_FAILURE() << "no error";
    } catch (const ConfigFormatError& e) {
        EXPECT_EQ(e.Table(), "guidestep");
        EXPECT_EQ(e.Row(), "5");
        EXPECT_EQ(e.Member(), "extraData.building");
    }
    try {
        (void)lines->dialogue.Find(8)->next();
        ADD_FAILURE() << "no error";
    } catch (const ConfigFormatError& e) {
        EXPECT_EQ(e.Table(), "dialogue");
        EXPECT_EQ(e.Row(), "8");
        EXPECT_EQ(e.Member(), "extraData.next");
    }
}

}  // namespace
}  // namespace wendle::test
