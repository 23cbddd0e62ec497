// The login records as the connector writes and reads them.
#include <string>

#include <gtest/gtest.h>

#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/LoginMessages.gen.h"

namespace wendle::test {
namespace {

// Writes a fresh login request and parses the text back into a tree to look at its members, then
// maps a login reply straight onto MsgRspLogin with ParseRecord, without going through a command.
// Reading the request as a tree keeps member order out of the check. Unset texts come in two
// forms, the empty string and null, and the case table tells them apart by a null expected text.
TEST(LoginMessagesTest, AFreshLoginRequestWritesItsDefaultsAndNullsForUnsetTexts) {
    auto req = CSTcpMsgReq::Create<MsgReqLogin>();
    auto tree = eng::json::JsonTree::Parse(req->ToJson());
    ASSERT_TRUE(tree) << req->ToJson();
    const auto& root = tree->Root();
    struct Case {
        const char* member;
        const char* text;  ///< expected text; null: the member is JSON null
    };
    for (const Case& c : {Case{"ticket", ""}, Case{"session", ""}, Case{"country", "CN"}, Case{"channel", nullptr},
                          Case{"device_id", nullptr}, Case{"platform", nullptr}, Case{"guestId", nullptr}}) {
        SCOPED_TRACE(c.member);
        // Presence is asserted first, so that a missing member is not taken for one written as
        // null.
        ASSERT_TRUE(root.HasMember(c.member));
        if (c.text) {
            ASSERT_TRUE(root[c.member].IsString());
            EXPECT_EQ(std::string(root[c.member].GetString()), c.text);
        } else {
            EXPECT_TRUE(root[c.member].IsNull());
        }
    }
    ASSERT_TRUE(root.HasMember("guest"));
    EXPECT_TRUE(root["guest"].IsFalse());
    ASSERT_TRUE(root.HasMember("device_info"));
    EXPECT_TRUE(root["device_info"].IsObject());
    // The request object knows its own command, so a sender need not pass it separately.
    EXPECT_EQ(req->GetCommand(), "auth.Login");
}

TEST(LoginMessagesTest, TheLoginReplyMapsAccountPlayerAndServerTime) {
    const std::string json = R"({"code":0,"expire_time":0,"data":{"account":{"session":"s1","session_expires_at":99,
        "new_account":true,"played_servers":{"3":{"server_id":3,"block_expire":50}}},
        "player":{"player_id":7,"base2":{"level":4}},"serverTime":1700000000}})";
    auto read = eng::json::ParseRecord<MsgRspLogin>(json);
    ASSERT_TRUE(read) << read.error();
    // The first dereference opens the parse result and the second the record it holds. The
    // reference stays valid only as long as read does.
    const MsgRspLogin& rsp = **read;
    ASSERT_TRUE(rsp.data && rsp.data->account && rsp.data->player);
    EXPECT_EQ(rsp.data->account->session, "s1");
    EXPECT_EQ(rsp.data->account->session_expires_at, 99);
    EXPECT_TRUE(rsp.data->account->new_account);
    // Find returns a pointer to the stored value, which is itself a pointer to the server's
    // record, so both are tested before use.
    const auto* played = rsp.data->account->played_servers.Find(3);
    ASSERT_TRUE(played && *played);
    EXPECT_EQ((*played)->block_expire, 50);
    EXPECT_EQ(rsp.data->player->player_id, 7);
    // UserLv takes the level from the nested base2 record.
    EXPECT_EQ(rsp.data->player->UserLv(), 4);
    EXPECT_EQ(rsp.data->serverTime, 1700000000);
}

}  // namespace
}  // namespace wendle::test
