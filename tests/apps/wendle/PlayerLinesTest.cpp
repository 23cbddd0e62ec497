// The own player's console lines: a server list as its count and first entries, and the per-record lines of a push
// held back past the first few.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/OrderedMap.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/ServerMgr.h"
#include "PlayerLines.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

/// An "auth.servers" reply listing servers 1 to `count`, each "sN.Alpha".
std::shared_ptr<CSTcpMsg> ServerList(size_t count) {
    std::string json = R"({"code":0,"data":{"server":[)";
    for (size_t i = 1; i <= count; ++i) {
        const std::string id = std::to_string(i);
        // The comma goes before every entry but the first, so a count of 0 leaves a valid empty
        // array. Entry 2 reads ,{"id":2,"code":"s2","name":"Alpha"}.
        json += (i == 1 ? "{" : ",{") + std::string(R"("id":)") + id + R"(,"code":"s)" + id + R"(","name":"Alpha"})";
    }
    json += "]}}";
    auto rsp = eng::json::ParseRecord<MsgRspGetServerList>(json);
    // An ASSERT cannot be used in a function that returns a value, so a failed parse is only
    // recorded here and the check below keeps the result from being dereferenced.
    EXPECT_TRUE(rsp) << rsp.error();
    auto msg = std::make_shared<CSTcpMsg>();
    if (rsp) {
        msg->Rsp = *rsp;
    }
    return msg;
}

// Member order matters: the player is declared last, so it is destroyed first, while the harness
// and the lines its callback appends to still exist. Its destruction can itself print a line.
class PlayerLinesTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    std::unique_ptr<app::PlayerLines> player =
        std::make_unique<app::PlayerLines>([this](const std::string& line) { lines.push_back(line); });
};

// The reply lists ids upwards but the line shows them from the highest down, so with 11 servers it
// is id 1 that falls under "and 1 more". Only the remainder has its digits grouped: 200000 less 10
// shown reads 199,990.
TEST_F(PlayerLinesTest, AServerListPrintsItsCountAndItsFirstTenEntriesOnOneShortLine) {
    const struct {
        size_t count;
        std::string line;
    } cases[] = {
        {0, "servers: none"},
        {1, "servers: 1: 1 s1.Alpha"},
        {3, "servers: 3: 3 s3.Alpha, 2 s2.Alpha, 1 s1.Alpha"},
        {10,
         "servers: 10: 10 s10.Alpha, 9 s9.Alpha, 8 s8.Alpha, 7 s7.Alpha, 6 s6.Alpha, 5 s5.Alpha, 4 s4.Alpha, "
         "3 s3.Alpha, 2 s2.Alpha, 1 s1.Alpha"},
        {11,
         "servers: 11: 11 s11.Alpha, 10 s10.Alpha, 9 s9.Alpha, 8 s8.Alpha, 7 s7.Alpha, 6 s6.Alpha, 5 s5.Alpha, "
         "4 s4.Alpha, 3 s3.Alpha, 2 s2.Alpha and 1 more"},
        {200000,
         "servers: 200000: 200000 s200000.Alpha, 199999 s199999.Alpha, 199998 s199998.Alpha, 199997 s199997.Alpha, "
         "199996 s199996.Alpha, 199995 s199995.Alpha, 199994 s199994.Alpha, 199993 s199993.Alpha, "
         "199992 s199992.Alpha, 199991 s199991.Alpha and 199,990 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // One player serves all the cases, so lines of the case before must go first.
        lines.clear();
        ServerMgr::Instance()->_OnServerList(ServerList(c.count));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST_F(PlayerLinesTest, APushOfManyVariablesPrintsTheFirstTenAndCountsTheRestAtTheEnd) {
    // The expected lines follow the order of insertion: kappa is the tenth key put in, whereas
    // sorted keys would put mu tenth.
    auto update = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    for (const char* key : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa",
                            "lambda", "mu", "nu", "xi", "omicron"}) {
        auto var = std::make_shared<CJsonVar>();
        var->value = 7;
        (*update)[key] = var;
    }
    CEventManager::FireEvent(EventSender{}, CEvent::PlayerVarUpdateEnd(update));
    // Must hold before front and back are read, which is undefined on an empty vector.
    ASSERT_EQ(lines.size(), 10u) << "letters, not digits, tell these keys apart: one kind all the same";
    EXPECT_EQ(lines.front(), "player variable alpha = 7");
    EXPECT_EQ(lines.back(), "player variable kappa = 7");
    // Destroying the player brings out the summary of what was held back: 15 variables less 10
    // printed leaves 5, with the first of them, lambda, as the sample.
    player.reset();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.back(), "held back 5 more lines like: player variable lambda = 7");
}

}  // namespace
}  // namespace wendle::test
