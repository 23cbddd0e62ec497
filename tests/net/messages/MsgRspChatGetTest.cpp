// The chat history's filter of messages sent before the player joined, and the ranking request.
#include <gtest/gtest.h>

#include "net/messages/SocialMessages.gen.h"
#include "net/records/ChatRecords.gen.h"

namespace wendle::test {
namespace {

// Chat records built in memory are trimmed by CheckUnionMsg, which changes the reply's own list in
// place, and the surviving ids show what was kept and in which order. A separate test compares the
// ranking requests with their exact JSON text, which pins member order and default values too.
std::shared_ptr<CJsonChatMessage> Sent(int64_t id, int64_t sendTime) {
    auto msg = std::make_shared<CJsonChatMessage>();
    msg->id = id;
    msg->sendTime = sendTime;
    return msg;
}

TEST(MsgRspChatGetTest, CheckUnionMsgKeepsTheMessagesFromTheJoinOnInOrder) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<CJsonChatMessage>> msgs;
        int64_t joinTime;
        std::vector<int64_t> kept;
    } cases[] = {
        {"100, 200, 300 joined at 200", {Sent(1, 100), Sent(2, 200), Sent(3, 300)}, 200, {2, 3}},
        {"out of order", {Sent(1, 300), Sent(2, 100), Sent(3, 250), Sent(4, 50)}, 200, {1, 3}},
        {"all before", {Sent(1, 1), Sent(2, 2)}, 5, {}},
        {"all after", {Sent(1, 7), Sent(2, 8)}, 5, {1, 2}},
        {"a null entry goes", {Sent(1, 7), nullptr, Sent(2, 8)}, 5, {1, 2}},
        {"empty", {}, 5, {}},
    };
    for (const Case& c : cases) {
        MsgRspChatGet::Data data;
        data.msgs = c.msgs;
        // The bound is inclusive: joined at 200, the message sent at 200 stays and the one sent at
        // 100 goes. Times need not be sorted, since a message is judged by its own sendTime and
        // the rest keep their places.
        data.CheckUnionMsg(c.joinTime);
        std::vector<int64_t> ids;
        for (const auto& m : data.msgs) {
            // Reads every entry without a null check, so it depends on CheckUnionMsg having
            // removed the null ones.
            ids.push_back(m->id);
        }
        EXPECT_EQ(ids, c.kept) << c.what;
    }
}

TEST(MsgRspChatGetTest, RankingRequestsAskForTheOwnPlaceUnlessTold) {
    MsgReqRank rank;
    EXPECT_EQ(rank.ToJson(),
              R"({"MsgSeqNum":0,"type":0,"number":0,"selfRank":true,"suffixStr":null,"arg":0,"isActivity":false})");
    // An unset suffix is written as null, not as an empty string; once set it is written as quoted
    // text.
    rank.suffixStr = "s";
    rank.selfRank = false;
    EXPECT_EQ(rank.ToJson(),
              R"({"MsgSeqNum":0,"type":0,"number":0,"selfRank":false,"suffixStr":"s","arg":0,"isActivity":false})");
    // The union request shares the default of selfRank but has no suffixStr, arg or isActivity.
    EXPECT_EQ(MsgReqUnionRank().ToJson(), R"({"MsgSeqNum":0,"type":0,"number":0,"selfRank":true})");
}

}  // namespace
}  // namespace wendle::test
