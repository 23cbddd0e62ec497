// The campaign object: stage look-ups, progress, time left, red dots and unclaimed rewards.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RedDotPort.h"
#include "battle/campaign/CampaignData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Builds campaign objects from a hand-made config row and a hand-made server record, then checks
// what they answer. BaseRow() stands for the table side and Record() for the server side;
// FullStage() fills one stage with rewards to claim. Both sides are held through shared pointers,
// so many tests change the row or record after construction and expect the same object to see it.
// Badge writes leave through the installed red-dot port, where the recorder keeps them in call
// order for comparison.
class RecordedRedDots final : public RedDotPort {
public:
    void UpdateRedDotInfo(int32_t funcID, const std::string& key, int32_t count) override {
        written.emplace_back(funcID, key, count);
    }
    std::vector<std::tuple<int32_t, std::string, int32_t>> written;
};

// Makes a fresh row on each call, so a test may change its copy freely. The lists have different
// lengths on purpose of the cases below: three stages of points and durations, but five step
// names.
std::shared_ptr<JCCampaignBaseData> BaseRow() {
    auto row = std::make_shared<JCCampaignBaseData>();
    row->id = 2;
    row->durationTime = {100, 200, 300};
    row->points = {1000, 2000, 3000};
    // Each inner list belongs to one stage and pairs by position with games_group. Stage 1 lists
    // play 1 twice and has four plays for three groups, which gives a duplicate and a play without
    // a group.
    row->games = {{1, 2}, {1, 50, 1, 5}, {53}};
    row->games_group = {{7, 8}, {10, 20, 30}, {40}};
    row->shop_group = {4, 5, 6};
    row->extraData = std::make_shared<JCCampaignBaseDataEx>();
    row->extraData->stepname = std::make_shared<std::string>("n1,n2,n3,n4,n5");
    row->extraData->stepdes = std::make_shared<std::string>("d1,d2,d3");
    row->extraData->steplongdes = std::make_shared<std::string>("l1,l2,l3");
    return row;
}

// curStage is a zero-based index into the row's lists, and -1 means that no stage has begun.
// activityID 5 matches a row that the remaining-time test registers.
std::shared_ptr<CJsonCampain> Record(int32_t curStage) {
    auto record = std::make_shared<CJsonCampain>();
    record->id = 2;
    record->activityID = 5;
    record->stage = 3;
    record->curStage = curStage;
    return record;
}

// State 2 is a finished task and state 1 a running one, as FullStage() uses them.
std::shared_ptr<CJsonCampaignTaskItemData> Task(int32_t id, int32_t state) {
    auto task = std::make_shared<CJsonCampaignTaskItemData>();
    task->id = id;
    task->state = state;
    return task;
}

// A stage with a finished repair, two finished dispatch tasks and one running, and a mustering
// whose settlement time has come.
std::shared_ptr<CJsonCampaignStageData> FullStage(int64_t now) {
    auto stage = std::make_shared<CJsonCampaignStageData>();
    stage->repairTask = Task(7, 2);
    stage->tasks.InsertOrAssign(11, Task(11, 2));
    stage->tasks.InsertOrAssign(13, Task(13, 1));
    stage->tasks.InsertOrAssign(12, Task(12, 2));
    stage->gatheringUnitNum = 4;
    // A settlement time equal to the server time already counts as reached; the rewards test moves
    // it 60 seconds ahead to get the opposite.
    stage->gatheringUnitsSettlementTime = now;
    return stage;
}

class CampaignDataTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    // The stage-number text formats its argument; every other key answers "[key]".
    EchoTexts texts{"[", "]", {{"campaign_text_123", "Stage {0}"}}};
};

TEST_F(CampaignDataTest, BeforeTheFirstStageNothingIsCurrent) {
    auto record = Record(-1);
    // Stage 0 is stored so that the null stage record below comes from curStage -1 and not from an
    // empty map.
    record->campaignStage.InsertOrAssign(0, std::make_shared<CJsonCampaignStageData>());
    CampaignData data(BaseRow(), record);
    // The record holds -1 but the getter answers 0, so the raw index does not reach callers;
    // IsActive() tells that nothing has started.
    EXPECT_EQ(data.CurStage(), 0);
    EXPECT_FALSE(data.IsActive());
    EXPECT_EQ(data.StageDesc(), "");
    EXPECT_EQ(data.CurStageData(), nullptr);
    EXPECT_TRUE(data.StagePlay().empty());
    EXPECT_EQ(data.ShopGroup(), 0);
    EXPECT_EQ(data.MaxPoint(), 0);

    // Without any record the server-side values are all 0.
    CampaignData none(BaseRow(), nullptr);
    EXPECT_EQ(none.MaxStage(), 0);
    EXPECT_EQ(none.Energy(), 0);
    EXPECT_EQ(none.Point(), 0);
    // A play that cannot be found gives -1, unlike the other values here, which fall back to 0.
    EXPECT_EQ(none.GetPlayGroup(1), -1);
    EXPECT_EQ(none.ActivityID(), 0);
    EXPECT_EQ(none.GetRemainingTime(), 0);
    EXPECT_TRUE(none.GetUnCompleteTask().empty());
}

TEST_F(CampaignDataTest, CurrentStageRecordNeedsItsKeyWithinTheStoredCount) {
    auto record = Record(1);
    // Built while the record has no stages; the inserts that follow are seen without another
    // SetServerData().
    CampaignData data(BaseRow(), record);
    record->campaignStage.InsertOrAssign(0, std::make_shared<CJsonCampaignStageData>());
    EXPECT_EQ(data.CurStageData(), nullptr) << "index 1 is not below one stored record";
    auto second = std::make_shared<CJsonCampaignStageData>();
    second->score = 42;
    record->campaignStage.InsertOrAssign(1, second);
    EXPECT_EQ(data.CurStageData(), second);
    EXPECT_EQ(data.SelfPoint(), 42);
    EXPECT_TRUE(data.IsActive());
    // StageDesc() hands out the key for the caller to look up, while StageInfo() has gone through
    // the text table, which the brackets show.
    EXPECT_EQ(data.StageDesc(), "d2") << "the key itself, not its text";
    EXPECT_EQ(data.StageInfo(), "[l2]");
    EXPECT_EQ(data.ShopGroup(), 5);
}

TEST_F(CampaignDataTest, ScoreTargetPastTheListIsTheLast) {
    struct Case {
        int32_t curStage;
        int32_t target;
    };
    // Index 5 lies past the three targets and is held at the last one, 3000. An index below the
    // list is not held at the first: curStage -1 gives 0 in the first test.
    for (const Case& c : {Case{0, 1000}, Case{2, 3000}, Case{5, 3000}}) {
        CampaignData data(BaseRow(), Record(c.curStage));
        EXPECT_EQ(data.MaxPoint(), c.target) << c.curStage;
    }
}

TEST_F(CampaignDataTest, StageNamesOutsideTheListGiveTheCurrentStageNumber) {
    CampaignData data(BaseRow(), Record(2));
    // The fallback number is the current stage plus one, 2 + 1 = 3, and does not depend on the
    // index asked for; 7 and -1 give the same text.
    EXPECT_EQ(data.GetStageName(7), "Stage 3");
    EXPECT_EQ(data.GetStageName(-1), "Stage 3");
    EXPECT_EQ(data.GetStageName(4), "[n5]");
    EXPECT_EQ(data.StageName(), "[n3]");
}

TEST_F(CampaignDataTest, PlayGroupUsesTheLastListing) {
    CampaignData data(BaseRow(), Record(1));
    // Stage 1 lists plays {1, 50, 1, 5} with groups {10, 20, 30}. Play 1 sits at positions 0 and
    // 2, and the later one wins, so the answer is 30 and not 10.
    EXPECT_EQ(data.GetPlayGroup(1), 30) << "listed at 0 and 2";
    EXPECT_EQ(data.GetPlayGroup(50), 20);
    EXPECT_EQ(data.GetPlayGroup(5), -1) << "position 3 has no group entry";
    EXPECT_EQ(data.GetPlayGroup(99), -1);
    // Being active needs just a place in the current stage's play list, so play 5 is active
    // although it has no group. Play 53 belongs to stage 2.
    EXPECT_TRUE(data.IsPlayActive(5));
    EXPECT_FALSE(data.IsPlayActive(53));
}

TEST_F(CampaignDataTest, StageProcessRoundsToTwoDecimalsBeforeCutting) {
    struct Case {
        int32_t point;
        int32_t target;
        int32_t percent;
    };
    // The rounding applies to the percentage, not to the ratio: 2/3 is 66.67 and is cut to 66,
    // while 99996/100000 is 99.996, rounds to 100.00 and stays 100. Cutting goes toward zero, so
    // -33.3 gives -33, and a target of 0 gives 0 instead of a division.
    for (const Case& c : {Case{333, 1000, 33}, Case{1000, 1000, 100}, Case{2, 3, 66}, Case{99996, 100000, 100},
                          Case{0, 1000, 0}, Case{5, 0, 0}, Case{-333, 1000, -33}}) {
        auto row = BaseRow();
        row->points = {c.target};
        auto record = Record(0);
        record->Score = c.point;
        CampaignData data(row, record);
        EXPECT_EQ(data.StageProcess(), c.percent) << c.point << "/" << c.target;
    }
}

TEST_F(CampaignDataTest, UnclaimedRewardsComeFromEarlierStagesOnly) {
    const int64_t now = Utility::GetServerTime();
    auto record = Record(1);
    record->campaignStage.InsertOrAssign(0, FullStage(now));
    record->campaignStage.InsertOrAssign(1, FullStage(now));
    CampaignData data(BaseRow(), record);
    // Each entry holds the task id, the stage index and the kind of reward: 2 for the repair, 3
    // for a dispatch, 1 for the mustering, which has no task id. Running task 13 is left out, and
    // so is all of stage 1, because it is current.
    const std::vector<CampaignTaskRewardData> expected{{7, 0, 2}, {11, 0, 3}, {12, 0, 3}, {0, 0, 1}};
    EXPECT_EQ(data.GetUnCompleteTask(), expected);
    EXPECT_EQ(data.GetTaskRedDotCount(), 4);

    record->curStage = 0;
    EXPECT_TRUE(data.GetUnCompleteTask().empty()) << "the current stage is not earlier";

    // A mustering still running or without units brings nothing.
    record->curStage = 1;
    (*record->campaignStage.Find(0))->gatheringUnitsSettlementTime = now + 60;
    // The mustering drops out, leaving the repair and two dispatch tasks: 4 - 1 = 3.
    EXPECT_EQ(data.GetUnCompleteTask().size(), 3u);
    (*record->campaignStage.Find(0))->gatheringUnitsSettlementTime = now;
    (*record->campaignStage.Find(0))->gatheringUnitNum = 0;
    EXPECT_EQ(data.GetUnCompleteTask().size(), 3u);
}

TEST_F(CampaignDataTest, RedDotsOfTheCurrentStageInKeyOrder) {
    auto dots = std::make_shared<RecordedRedDots>();
    // The recorder has to be installed before UpdateRedDot(), which writes its badges through the
    // port.
    RedDotPort::Install(dots);
    const int64_t now = Utility::GetServerTime();
    auto record = Record(0);
    record->campaignStage.InsertOrAssign(0, FullStage(now));
    CampaignData data(BaseRow(), record);
    data.UpdateRedDot(11000);
    using Dot = std::tuple<int32_t, std::string, int32_t>;
    // The badge keys match the reward kinds: one repair, two finished dispatch tasks, one
    // mustering. Here the current stage counts, unlike in GetUnCompleteTask(), which covers
    // earlier ones.
    EXPECT_EQ(dots->written, (std::vector<Dot>{{11000, "2", 1}, {11000, "3", 2}, {11000, "1", 1}}));

    // Inactive, every badge is cleared.
    dots->written.clear();
    record->curStage = -1;
    data.UpdateRedDot(11000);
    // Zeros are written out for all three keys; skipping the writes would leave the old counts on
    // screen.
    EXPECT_EQ(dots->written, (std::vector<Dot>{{11000, "2", 0}, {11000, "3", 0}, {11000, "1", 0}}));
    // Takes the recorder out again, so that later badge writes do not land in this test's list.
    RedDotPort::Install(nullptr);
}

TEST_F(CampaignDataTest, DisplayTextsAndTheBombIndexDefault) {
    auto row = BaseRow();
    CampaignData data(row, nullptr);
    EXPECT_EQ(data.BombIndex(), "1");
    EXPECT_EQ(data.LoadingRoot, "Assets/ArtResources/Textures/FullTextures/Campaign/");
    EXPECT_EQ(data.ID, 2);
    row->extraData->bomb = "3";
    row->extraData->name = "camp_name";
    EXPECT_EQ(data.BombIndex(), "3");
    EXPECT_EQ(data.Name(), "[camp_name]");
    // With the whole extra block gone, each getter still has to answer: the bomb index keeps its
    // default and the texts are empty, not a bracketed empty key.
    row->extraData.reset();
    EXPECT_EQ(data.BombIndex(), "1");
    EXPECT_EQ(data.Name(), "");
    EXPECT_EQ(data.OpenIcon(), "");
}

TEST_F(CampaignDataTest, RemainingTimeCountsFromTheLocalStartThroughTheCurrentStage) {
    // POSIX zone strings count hours west of Greenwich, so "-8" lies eight hours east. The zone
    // must stay in force while the start time is parsed.
    eng::test::ScopedTimeZone zone("XYZ-8");  // UTC+8
    JCManager::Instance()->AddConfig<JCCampaignActivity>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "campaign_activity.json", JCManager::EncodeAsset(R"({"campaign_activity": {
            "5": {"id": 5, "startTime": "2026-01-02 10:00:00", "campaign_id": 2},
            "6": {"id": 6, "startTime": "2026-01-02 10:00", "campaign_id": 2}}})")));
    // 10:00 at UTC+8 is 02:00 UTC.
    const int64_t start = Utility::GetTimestamp(DateTime(2026, 1, 2, 2, 0, 0, DateTimeKind::Utc));
    Utility::SetServerTime(start + 50);

    auto record = Record(1);
    CampaignData data(BaseRow(), record);
    EXPECT_EQ(data.ActivityID(), 5);
    // Stages 0 and 1 last 100 + 200 seconds and 50 have passed, which leaves 250.
    EXPECT_EQ(data.GetRemainingTime(), 100 + 200 - 50);
    record->curStage = 9;  // durations past the list are skipped
    EXPECT_EQ(data.GetRemainingTime(), 600 - 50);
    record->curStage = -1;
    // No stage adds any duration, so the result is 0 - 50. It is not held at 0, and callers must
    // expect negative values.
    EXPECT_EQ(data.GetRemainingTime(), -50) << "over once the server time passes the end";

    // A start time in another form counts nothing.
    record->activityID = 6;
    // The activity row is kept inside the object, as the null record below shows, so the new
    // activityID is handed over with another SetServerData().
    data.SetServerData(record);
    EXPECT_EQ(data.ActivityID(), 6);
    EXPECT_EQ(data.GetRemainingTime(), 0);

    // Losing the record keeps the activity row; a reset drops it.
    data.SetServerData(nullptr);
    EXPECT_EQ(data.ActivityID(), 6);
    data.Reset();
    EXPECT_EQ(data.ActivityID(), 0);
    EXPECT_EQ(data.GetRemainingTime(), 0);
}

}  // namespace
}  // namespace wendle::test
