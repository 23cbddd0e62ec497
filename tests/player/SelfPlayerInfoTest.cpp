// The own player's model taking the login reply: server time, account, ban and deregistration.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

TEST(SelfPlayerInfoTest, TheLoginKeepsThePlayerDataUnlessTheCurrentServersCharacterIsBannedOrDeregistered) {
    struct Case {
        const char* what;
        const char* played;  ///< the played_servers member
        bool banned, unregistered;
    };
    const Case cases[] = {
        {"no entry", "{}", false, false},
        {"ban ahead", R"({"5":{"server_id":5,"block_expire":1700000100}})", true, false},
        {"ban over", R"({"5":{"server_id":5,"block_expire":1699999999}})", false, false},
        {"ban on another server", R"({"6":{"server_id":6,"block_expire":1800000000}})", false, false},
        {"deregistration pending", R"({"5":{"server_id":5,"unregister_at":1690000000}})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;
        const std::string json = std::string(R"({"code":0,"data":{"serverTime":1700000000,"account":{"server_id":5,)") +
                                 R"("player_id":9,"played_servers":)" + c.played + R"(},"player":{"player_id":9}}})";
        auto login = eng::json::ParseRecord<MsgRspLogin>(json);
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
        const PlayerInfo& info = SelfPlayerInfo::Instance()->GetPlayerInfo();
        EXPECT_EQ(Utility::GetServerTime(), 1700000000);
        EXPECT_EQ(info.IsBaned(), c.banned);
        EXPECT_EQ(info.IsUnregister(), c.unregistered);
        EXPECT_EQ(info.PlayerData != nullptr, !c.banned && !c.unregistered);
        // A refused account attaches only its account: the player id is the record's.
        EXPECT_EQ(info.PlayerId(), c.banned || c.unregistered ? 0 : 9);
    }
}

TEST(SelfPlayerInfoTest, AnEmptyRecordChangesNothing) {
    eng::test::EngineHarness h;
    SelfPlayerInfo::Instance()->Login(nullptr);
    SelfPlayerInfo::Instance()->Login(std::make_shared<MsgRspLogin>());
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().AccountData, nullptr);
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), 0);
}

}  // namespace
}  // namespace wendle::test
