// The campaign records: the intelligence event flags, the stage's task map, and the replies.
#include <climits>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/records/CampaignRecords.gen.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// GetFlag reads the binary digits of completedFlag from the lowest one up. There are as many
// digits as the number needs or as there are events, whichever is more, and an index outside them
// gives -1. So 5 with four events reads 1, 0, 1, 0, and index 4 gives -1.
TEST(CampaignRecordsTest, GetFlagReadsTheBitsPaddedToTheEvents) {
    struct Case {
        const char* what;
        int64_t flag;
        int events;  // -1: no event list
        std::vector<int32_t> indexes;
        std::vector<int32_t> flags;
    } cases[] = {
        {"5 with four events", 5, 4, {0, 1, 2, 3, 4, -1}, {1, 0, 1, 0, -1, -1}},
        {"0 with no events: one digit", 0, 0, {0, 1}, {0, -1}},
        {"0 without an event list", 0, -1, {0, 1}, {0, -1}},
        {"5 with one event: the digits are longer", 5, 1, {2, 3}, {1, -1}},
        {"a negative flag is 64 digits", -1, 2, {0, 63, 64}, {1, 1, -1}},
        {"the top bit alone", LLONG_MIN, 0, {62, 63}, {0, 1}},
        {"far outside", 3, 2, {INT_MAX, INT_MIN}, {-1, -1}},
        {"more events than bits: padding digits", 1, 70, {0, 65, 69, 70}, {1, 0, 0, -1}},
    };
    for (const Case& c : cases) {
        CJsonCampaignIntelligenceData data;
        data.completedFlag = c.flag;
        // Keeps apart a null event list and an empty one. Both must leave the digit count to the
        // flag alone.
        if (c.events >= 0) {
            // All events have the value 1; the rows vary only how many there are.
            data.events = std::make_shared<std::vector<int32_t>>(static_cast<size_t>(c.events), 1);
        }
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            EXPECT_EQ(data.GetFlag(c.indexes[i]), c.flags[i]) << c.what << ", index " << c.indexes[i];
        }
    }
}

// An empty map is written as {} while an absent lotteryLimit is written as null, so the two
// members must keep different defaults. The second half fills the same stage and checks its deep
// clone.
TEST(CampaignRecordsTest, AFreshStageHasAnEmptyTaskMapThatIsWrittenAsSuch) {
    CJsonCampaignStageData stage;
    EXPECT_TRUE(stage.tasks.empty());
    EXPECT_NE(ToJson(stage).find(R"("tasks":{})"), std::string::npos);
    EXPECT_NE(ToJson(stage).find(R"("lotteryLimit":null)"), std::string::npos);

    ASSERT_TRUE(FromJson(R"({"score":3,"tasks":{"7":{"id":7,"heroIds":[1,2],"state":1}},
        "intelligence":{"completedFlag":5,"events":[1,2,3,4]},"lotteryLimit":{"2":{"times":4}}})",
                         stage));
    CJsonCampaignStageData copy = stage.DeepClone();
    // Find gives a pointer to the stored entry, and key 7 was just read. The push changes the task
    // object itself, so a clone sharing its tasks would show three heroes in the original.
    copy.tasks.Find(7)->get()->heroIds.push_back(3);
    copy.intelligence->events->clear();
    EXPECT_EQ(stage.tasks.Find(7)->get()->heroIds.size(), 2u);
    EXPECT_EQ(stage.intelligence->events->size(), 4u);
    // 5 is 101 in binary, so index 2 is set. The clone's cleared event list must not have touched
    // this record.
    EXPECT_EQ(stage.intelligence->GetFlag(2), 1);
}

// Three replies, each with its payload under data. The values chosen differ from the defaults, so
// a member that was not read would show.
TEST(CampaignRecordsTest, RepliesCarryTheirData) {
    MsgRspCampaignTopList top;
    ASSERT_TRUE(FromJson(R"({"data":{"members":[{"playerId":4,"name":"Di","rank":1}]}})", top));
    ASSERT_EQ(top.data->members.size(), 1u);
    EXPECT_EQ(top.data->members[0]->name, "Di");
    MsgNtfSwitchCampaignStage sw;
    ASSERT_TRUE(FromJson(R"({"data":{"stage":3}})", sw));
    EXPECT_EQ(sw.data->stage, 3);
    MsgRspCampaignStateData state;
    ASSERT_TRUE(FromJson(R"({"data":{"score":10,"stage":2,"gatheringUnitNum":5}})", state));
    // Compares the three numbers in one check, so a mix-up between score, stage and
    // gatheringUnitNum fails too.
    EXPECT_EQ(std::make_tuple(state.data->score, state.data->stage, state.data->gatheringUnitNum),
              std::make_tuple(10, 2, 5));
}

}  // namespace
}  // namespace wendle::test
