// The activity messages: lists of lists, members at the reply's top level, server activity rows.
#include <gtest/gtest.h>

#include "net/messages/ActivityMessages.gen.h"

namespace wendle::test {
namespace {

// Feeds literal reply texts to CSTcpMsgRsp::Create under a command name and casts the result to
// the expected class, so a test covers both the binding of command to class and the mapping of
// JSON onto members. Pointers are asserted before they are followed, because a failed cast or an
// absent data object gives null. The tests share no state and can run in any order.
TEST(ActivityMessagesTest, StrongholdListsOfListsKeepEmptyInnerLists) {
    auto rsp = std::dynamic_pointer_cast<MsgRspOccupyStronghold>(
        CSTcpMsgRsp::Create("game.occupyStronghold",
                            R"({"code":0,"data":{"id":5,"strongholds":[[1,2],[]],
            "targetRewards":[[{"id":7,"number":1}],[]],"commonRewards":[]}})"));
    ASSERT_NE(rsp, nullptr);
    ASSERT_NE(rsp->data, nullptr);
    EXPECT_EQ(rsp->data->strongholds, (std::vector<std::vector<int32_t>>{{1, 2}, {}}));
    ASSERT_EQ(rsp->data->targetRewards.size(), 2u);
    ASSERT_EQ(rsp->data->targetRewards[0].size(), 1u);
    EXPECT_EQ(rsp->data->targetRewards[0][0].id, 7);
    // The empty inner list keeps its place: two entries arrive and two stay, so an index into the
    // outer list still means what it meant in the text.
    EXPECT_TRUE(rsp->data->targetRewards[1].empty());
    EXPECT_TRUE(rsp->data->commonRewards.empty());
}

TEST(ActivityMessagesTest, PassRepliesReadTheirMembersFromTheTopLevel) {
    auto day = std::dynamic_pointer_cast<MsgRspReceivePassRewards>(
        CSTcpMsgRsp::Create("game.receivePassRewards", R"({"code":0,"day":3})"));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->day, 3);
    // The same value one level deeper does not fail the reply; day just keeps its default.
    auto nested = std::dynamic_pointer_cast<MsgRspReceivePassRewards>(
        CSTcpMsgRsp::Create("game.receivePassRewards", R"({"code":0,"data":{"day":3}})"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->day, 0) << "the day is no member of a data object";
    auto levels = std::dynamic_pointer_cast<MsgRspRecieveBattlePassRewards>(
        CSTcpMsgRsp::Create("game.receiveBattlePassRewards", R"({"code":0,"passType":2,"rewardLevel":9})"));
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->passType, 2);
    EXPECT_EQ(levels->rewardLevel, 9);
}

TEST(ActivityMessagesTest, TheActivityConfigurationArrivesAsServerActivityRows) {
    auto rsp = std::dynamic_pointer_cast<MsgRspGetActivityConfig>(CSTcpMsgRsp::Create(
        "game.getActivityConfig",
        R"({"code":0,"data":{"configs":[{"id":12,"startTime":1700000000,"durationTime":90,"function":[3,4],
            "extraData":{"type":"27"}},{"id":13}]}})"));
    ASSERT_NE(rsp, nullptr);
    ASSERT_NE(rsp->data, nullptr);
    ASSERT_NE(rsp->data->configs, nullptr);
    ASSERT_EQ(rsp->data->configs->size(), 2u);
    JCActivityData& first = (*rsp->data->configs)[0];
    EXPECT_EQ(first.startTime, 1700000000);
    // durationTime counts minutes while startTime counts seconds: 90 * 60 = 5400, which gives
    // 1700005400.
    EXPECT_EQ(first.EndTime(), 1700000000 + 90 * 60);
    // The type is 4, the second entry of function, not the 3 in front of it.
    EXPECT_EQ(first.ActivityType(), 4);
    // The id comes from the type inside extraData, where it is a text that has to be turned into a
    // number.
    EXPECT_EQ(first.ActivityID(), 27);
    // A row without extraData has no id to read and answers 0.
    EXPECT_EQ((*rsp->data->configs)[1].ActivityID(), 0);
}

}  // namespace
}  // namespace wendle::test
