// The campaign tables from the test package: look-ups, the lazy stage lists and the display readers.
#include <gtest/gtest.h>

#include "config/tables/CampaignTables.gen.h"
#include "TablesTestSupport.h"

namespace wendle::test {
namespace {

class CampaignTablesTest : public TablesTest {};

TEST_F(CampaignTablesTest, LookUpsByKeyAndByGroup) {
    auto activity = Table<JCCampaignActivity>();
    auto base = Table<JCCampaignBase>();
    auto events = Table<JCCampaignIntelligenceEvent>();
    ASSERT_TRUE(activity && base && events);
    ASSERT_TRUE(activity->GetCfg(5));
    EXPECT_EQ(activity->GetCfg(5)->campaign_id, 2);
    EXPECT_EQ(activity->GetCfg(6), nullptr);
    ASSERT_TRUE(base->GetCampaignCfg(2));
    EXPECT_EQ(base->GetCampaignCfg(2)->games_group.at(2), (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(base->GetCampaignCfg(3), nullptr);
    ASSERT_TRUE(events->GetIntelligenceEvent(1));
    EXPECT_EQ(events->GetIntelligenceEvent(1)->dispatch, (std::vector<int32_t>{3}));
    EXPECT_EQ(events->GetIntelligenceEvent(2), nullptr);

    auto ids = [](const auto& rows) {
        std::vector<int32_t> out;
        for (const auto* row : rows) {
            out.push_back(row->id);
        }
        return out;
    };
    // Chapters 7, 3 and 5 of group 2 (and 4 of group 9) in the file.
    auto chapters = Table<JCCampaignChapter>();
    EXPECT_EQ(ids(chapters->GetCampaignChapter(2)), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(ids(chapters->GetCampaignChapter(9)), (std::vector<int32_t>{4}));
    EXPECT_TRUE(chapters->GetCampaignChapter(1).empty());
    // Equal ids keep their file order.
    auto same = FromJson<JCCampaignChapter>(
        R"({"campaign_chapter":{"1":{"id":4,"group":1,"extraData":{"name":"a"}},"2":{"id":2,"group":1},"3":{"id":4,"group":1,"extraData":{"name":"b"}}}})");
    ASSERT_TRUE(same);
    auto sorted = same->GetCampaignChapter(1);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[1]->name(), "a");
    EXPECT_EQ(sorted[2]->name(), "b");

    EXPECT_EQ(ids(Table<JCCampaignFix>()->GetMission(12)), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(Table<JCCampaignFix>()->GetMission(5).empty());
    EXPECT_EQ(ids(Table<JCCampaignIntelligence>()->GetIntelligence(13)), (std::vector<int32_t>{1, 2}));
}

TEST_F(CampaignTablesTest, StageListsAreSplitOnceOnFirstRead) {
    JCCampaignBaseData* row = Table<JCCampaignBase>()->GetCampaignCfg(2);
    ASSERT_TRUE(row);
    const auto& names = row->stepname();
    EXPECT_EQ(names, (std::vector<std::string>{"A", "", "C"}));
    EXPECT_EQ(row->stepdes(), (std::vector<std::string>{"d1", "d2", "d3"}));
    EXPECT_EQ(row->steplongdes(), (std::vector<std::string>{""})) << "a present empty text is one empty entry";
    *row->extraData->stepname = "X,Y";
    EXPECT_EQ(&row->stepname(), &names);
    EXPECT_EQ(row->stepname().size(), 3u) << "never split again";

    const auto& focus = row->stageFocus();
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0], eng::Vector3(10, 20, 0));
    EXPECT_EQ(focus[1], eng::Vector3(35, 5, 0));

    JCCampaignBaseData bare;
    EXPECT_TRUE(bare.stepname().empty());
    EXPECT_TRUE(bare.stageFocus().empty());
}

TEST_F(CampaignTablesTest, FocusPartsThatAreNoIntegersCountZeroAndAreLogged) {
    auto table = FromJson<JCCampaignBase>(R"({"campaign_base":{"1":{"id":1,"extraData":{"focus":"4:x,7,:9"}}}})");
    ASSERT_TRUE(table);
    eng::test::LogCapture log;
    const auto& focus = table->GetCampaignCfg(1)->stageFocus();
    ASSERT_EQ(focus.size(), 3u);
    EXPECT_EQ(focus[0], eng::Vector3(4, 0, 0));
    EXPECT_EQ(focus[1], eng::Vector3(7, 0, 0));
    EXPECT_EQ(focus[2], eng::Vector3(0, 9, 0));
    EXPECT_EQ(log.Count(eng::LogType::Warning), 3u);
    EXPECT_TRUE(log.Contains("campaign_base")) << "names the table";
}

TEST_F(CampaignTablesTest, ChapterAndSubGameDisplayTexts) {
    auto chapters = Table<JCCampaignChapter>();
    const JCCampaignChapterData* seven = chapters->campaign_chapter.Find(7);
    const JCCampaignChapterData* three = chapters->campaign_chapter.Find(3);
    const JCCampaignChapterData* five = chapters->campaign_chapter.Find(5);
    EXPECT_EQ(seven->name(), "ch7");
    EXPECT_EQ(seven->desc(), "ch7_des");
    EXPECT_EQ(seven->smallIcon(), "ch7_small");
    EXPECT_EQ(three->smallIcon(), "ch3_icon") << "the icon stands in for an absent small icon";
    EXPECT_EQ(five->icon(), "");
    EXPECT_EQ(five->smallIcon(), "");

    auto fix = Table<JCCampaignFix>();
    EXPECT_EQ(fix->campaign_fix.Find(1)->background(), "fix_bg");
    EXPECT_DOUBLE_EQ(fix->campaign_fix.Find(1)->cost_speedup, 0.5);
    EXPECT_EQ(fix->campaign_fix.Find(2)->name(), "");

    auto intel = Table<JCCampaignIntelligence>();
    const JCCampaignIntelligenceData* shown4 = intel->campaign_intelligence.Find(1);
    const JCCampaignIntelligenceData* bare = intel->campaign_intelligence.Find(2);
    EXPECT_EQ(shown4->quality(), 4);
    EXPECT_EQ(shown4->name(), "<intel_1>");
    EXPECT_EQ(shown4->icon(), "intel_icon");
    EXPECT_EQ(bare->quality(), 1);
    EXPECT_EQ(bare->name(), "");
    EXPECT_EQ(bare->icon(), "");
    EXPECT_EQ(bare->background(), "");

    const JCCampaignIntelligenceEventData* event = Table<JCCampaignIntelligenceEvent>()->GetIntelligenceEvent(1);
    EXPECT_EQ(event->name(), "<ev_1>");
    EXPECT_EQ(event->des1(), "<ev_d1>");
    EXPECT_EQ(event->des2(), "<ev_d2>");
    EXPECT_EQ(event->banner(), "ev_banner");
    EXPECT_EQ(event->distance(), 25);
    EXPECT_EQ(JCCampaignIntelligenceEventData().distance(), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"intel_1", "ev_1", "ev_d1", "ev_d2"}));
    EXPECT_EQ(shown, std::vector<bool>(4, true));
}

TEST_F(CampaignTablesTest, FunctionButtons) {
    auto table = Table<JCCampaignFunction>();
    ASSERT_TRUE(table);
    const JCCampaignFunctionData* shop = table->campaign_function.Find(1);
    const JCCampaignFunctionData* other = table->campaign_function.Find(2);
    EXPECT_TRUE(shop->IsBaseFunction());
    EXPECT_EQ(shop->funcID(), 5001);
    EXPECT_EQ(shop->baseFuncID(), 0);
    EXPECT_TRUE(shop->isShowMain());
    EXPECT_FALSE(shop->isLockShow()) << "lockshow \"0\"";
    EXPECT_EQ(shop->order(), 2);
    EXPECT_EQ(shop->param(), 4);
    EXPECT_EQ(shop->uiName(), "UIWarStore");
    EXPECT_EQ(shop->name(), "<cf_5001>");
    EXPECT_FALSE(other->IsBaseFunction());
    EXPECT_TRUE(other->isLockShow());
    EXPECT_FALSE(other->isShowMain());
    EXPECT_EQ(other->name(), "");

    // Number texts that are no integers count 0 and are logged.
    auto bad = FromJson<JCCampaignFunction>(
        R"({"campaign_function":{"1":{"extraData":{"functype":"base","funcID":"","order":"2nd"}}}})");
    ASSERT_TRUE(bad);
    eng::test::LogCapture log;
    const JCCampaignFunctionData* row = bad->campaign_function.Find(1);
    EXPECT_EQ(row->funcType(), 0);
    EXPECT_FALSE(row->IsBaseFunction());
    EXPECT_EQ(row->funcID(), 0);
    EXPECT_EQ(row->order(), 0);
    EXPECT_EQ(log.Count(eng::LogType::Warning), 4u);
    EXPECT_TRUE(log.Contains("extraData.functype"));
    EXPECT_EQ(JCCampaignFunctionData().funcType(), 0);
}

TEST_F(CampaignTablesTest, TasksFillTheirMemberAndReadTheHeroCondition) {
    auto tasks = Table<JCCampaignTask>();
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->campaign_Task.size(), 2u) << "the document's \"campaign_task\" fills campaign_Task";
    const JCCampaignTaskData* two = tasks->campaign_Task.Find(1);
    const JCCampaignTaskData* one = tasks->campaign_Task.Find(2);
    EXPECT_EQ(two->GetConditionToHeroCount(), 2);
    EXPECT_EQ(two->GetConditionToHeroLv(), 30);
    EXPECT_EQ(two->cost_refresh.number, 20);
    EXPECT_EQ(one->GetConditionToHeroCount(), 1);
    EXPECT_EQ(one->GetConditionToHeroLv(), 0) << "a short list reads no further";
    EXPECT_EQ(JCCampaignTaskData().GetConditionToHeroCount(), 0);

    EXPECT_EQ(Table<JCCampaignBattle>()->campaign_battle.Find(1)->extraData->bcakground, "cb_bg");
    EXPECT_EQ(Table<JCCampaignLottery>()->campaign_lottery.Find(1)->count_max, 10);
    EXPECT_EQ(Table<JCCampaignMustered>()->campaign_mustered.Find(1)->time, (std::vector<int32_t>{60, 120}));
    EXPECT_EQ(Table<JCCampaignShout>()->campaign_shout.Find(1)->mine_shout,
              (std::vector<std::string>{"shout_a", "shout_b"}));
}

}  // namespace
}  // namespace wendle::test
