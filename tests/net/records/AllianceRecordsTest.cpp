// The alliance records: members by rank and id, the leader, buildings by kind and id, the
// resources a member gave and got, help requests carried as received, and the war replies.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// Alliance parses an alliance from a short JSON text, and the tests then ask it for members,
// leader and buildings. Its maps keep the order of the text, not of the ids, and ties and "first"
// matches are settled by that order. The other tests add up resources at the 64-bit limits, write
// loosely shaped members back unchanged, and create war replies by command name.
CJsonAllianceInfo Alliance(const char* json) {
    CJsonAllianceInfo info;
    EXPECT_TRUE(FromJson(json, info)) << json;
    return info;
}

TEST(AllianceRecordsTest, MembersAreListedByRankHighestFirstWithEqualRanksInMapOrder) {
    struct Case {
        const char* what;
        const char* json;
        // The ids GetMemberMap should give, including those whose record is null. Even a rank of
        // -3 comes before them.
        std::vector<int64_t> order;
    };
    const Case cases[] = {
        {"ranks 5, 1 and 3", R"({"member":{"10":{"u_rank":1},"20":{"u_rank":5},"30":{"u_rank":3}}})", {20, 30, 10}},
        {"equal ranks keep the map's order",
         R"({"member":{"4":{"u_rank":2},"1":{"u_rank":2},"9":{"u_rank":4},"2":{"u_rank":2}}})",
         {9, 4, 1, 2}},
        {"ids without a record come last",
         R"({"member":{"7":null,"8":{"u_rank":1},"6":null,"5":{"u_rank":-3}}})",
         {8, 5, 7, 6}},
        {"no members", R"({"member":{}})", {}},
        {"member absent", R"({})", {}},
    };
    for (const Case& c : cases) {
        const CJsonAllianceInfo info = Alliance(c.json);
        EXPECT_EQ(info.GetMemberMap(), c.order) << c.what;
        std::vector<int64_t> records;
        for (const auto& m : info.GetMember()) {
            ASSERT_NE(m, nullptr) << c.what;
            records.push_back(m->player_id);
        }
        std::vector<int64_t> withRecords;
        for (const int64_t id : c.order) {
            if (info.GetMemberData(id)) {
                withRecords.push_back(id);
            }
        }
        // GetMember leaves out ids without a record. Only the counts are compared, because these
        // texts give no player_id to match against the expected order.
        EXPECT_EQ(records.size(), withRecords.size()) << c.what;
    }
    // Many members of few ranks: the order stays total and stable.
    CJsonAllianceInfo many;
    // Ids go in from 1 to 200, so map order equals id order and a tie can be checked below by
    // comparing ids.
    for (int64_t id = 1; id <= 200; ++id) {
        auto m = std::make_shared<CJsonAllianceMember>();
        m->player_id = id;
        // Gives the ranks 0, 1 and 2, so about a third of the members tie on each rank.
        m->u_rank = static_cast<int16_t>(id % 3);
        // The eleven multiples of 17 up to 187 have no record. Id 17 would have rank 2, so the
        // list starts 2, 5, 8, 11, 14, 20, and 17 waits until the end.
        many.member[id] = id % 17 == 0 ? nullptr : m;
    }
    const std::vector<int64_t> order = many.GetMemberMap();
    ASSERT_EQ(order.size(), 200u);
    // Comparing neighbours is enough: if every adjacent pair is in order, so is the whole list.
    for (size_t i = 1; i < order.size(); ++i) {
        const auto a = many.GetMemberData(order[i - 1]);
        const auto b = many.GetMemberData(order[i]);
        if (!a) {
            EXPECT_EQ(b, nullptr) << "a member without a record is followed only by such members";
            continue;
        }
        // A null b after a real a is the one allowed step from members with records to those
        // without, so there is no rank to compare.
        if (b) {
            EXPECT_TRUE(a->u_rank > b->u_rank || (a->u_rank == b->u_rank && order[i - 1] < order[i])) << i;
        }
    }
}

TEST(AllianceRecordsTest, MemberSortComparesRanksAndIsZeroForAnIdWithoutAMember) {
    const CJsonAllianceInfo info = Alliance(R"({"member":{"1":{"u_rank":5},"2":{"u_rank":1},"3":null}})");
    // The result is the second rank minus the first, 1 - 5 = -4, and a negative value puts the
    // first id, the higher rank, in front.
    EXPECT_EQ(info.MemberSort(1, 2), -4);
    EXPECT_EQ(info.MemberSort(2, 1), 4);
    // A null record and an unknown id both give 0. That says nothing about which goes first, so
    // GetMemberMap cannot place such ids last by this result alone.
    EXPECT_EQ(info.MemberSort(1, 3), 0);
    EXPECT_EQ(info.MemberSort(1, 99), 0);
    ASSERT_NE(info.GetMemberData(2), nullptr);
    EXPECT_EQ(info.GetMemberData(2)->u_rank, 1);
    EXPECT_EQ(info.GetMemberData(3), nullptr);
    EXPECT_EQ(info.GetMemberData(99), nullptr);
}

TEST(AllianceRecordsTest, TheLeaderIsTheFirstMemberOfRankFive) {
    struct Case {
        const char* json;
        int64_t leader;  // 0: none
    };
    const Case cases[] = {
        {R"({"member":{"1":{"player_id":1,"u_rank":4},"2":{"player_id":2,"u_rank":5},"3":{"player_id":3,"u_rank":5}}})",
         2},
        {R"({"member":{"1":{"player_id":1,"u_rank":4},"2":null}})", 0},
        {R"({})", 0},
    };
    for (const Case& c : cases) {
        // In the first case ids 2 and 3 both have rank 5 and the earlier one wins. Rank 4 is not
        // enough, and a null record is passed over.
        const auto leader = Alliance(c.json).GetR5MemberData();
        EXPECT_EQ(leader ? leader->player_id : 0, c.leader) << c.json;
    }
}

TEST(AllianceRecordsTest, BuildingsAreFoundByKindInMapOrderAndById) {
    const CJsonAllianceInfo info =
        Alliance(R"({"building":{"30":{"id":30,"type":7},"10":{"id":10,"type":9},"20":{"id":20,"type":7},"40":null}})");
    // The argument's type picks the lookup: int16_t searches by kind, int64_t by id. A plain int
    // would fit both equally and not compile, so the type has to be spelled out.
    ASSERT_NE(info.GetBuildingData(int16_t{7}), nullptr);
    EXPECT_EQ(info.GetBuildingData(int16_t{7})->id, 30) << "the first of the kind in the map's order";
    // No building has kind 8, so this search goes through the whole map, past the null record of
    // id 40.
    EXPECT_EQ(info.GetBuildingData(int16_t{8}), nullptr);
    ASSERT_NE(info.GetBuildingData(int64_t{10}), nullptr);
    EXPECT_EQ(info.GetBuildingData(int64_t{10})->type, 9);
    EXPECT_EQ(info.GetBuildingData(int64_t{11}), nullptr);
    EXPECT_EQ(info.GetBuildingData(int64_t{40}), nullptr);
    // Id 40 is listed although its lookup gives null, so whoever walks these ids must expect
    // missing records.
    EXPECT_EQ(info.GetAllBuildingIds(), (std::vector<int64_t>{30, 10, 20, 40}));

    // A null building map behaves like an empty one in all three readers.
    const CJsonAllianceInfo none = Alliance(R"({"building":null})");
    EXPECT_EQ(none.GetBuildingData(int16_t{7}), nullptr);
    EXPECT_EQ(none.GetBuildingData(int64_t{30}), nullptr);
    EXPECT_TRUE(none.GetAllBuildingIds().empty());
}

TEST(AllianceRecordsTest, AMembersResourcesGivenAndGotAddUpAndHoldAtTheBounds) {
    struct Case {
        // Only the final sum is held at the limits, not each step: INT64_MAX + 1 - 5 gives
        // INT64_MAX - 4, where clamping after the first addition would give INT64_MAX - 5.
        // Likewise INT64_MAX + INT64_MAX + INT64_MIN is INT64_MAX - 1, not -1.
        int64_t metal, oil, uranium, expected;
    };
    const Case cases[] = {
        {10, 20, 5, 35},
        {0, 0, 0, 0},
        {INT64_MAX, 1, 0, INT64_MAX},
        {INT64_MIN, -1, 0, INT64_MIN},
        {INT64_MAX, 1, -5, INT64_MAX - 4},
        {INT64_MAX, INT64_MAX, INT64_MIN, INT64_MAX - 1},
    };
    for (const Case& c : cases) {
        CJsonAllianceMember m;
        m.metal_to = c.metal;
        m.oil_to = c.oil;
        m.uranium_to = c.uranium;
        m.metal_from = c.uranium;  // the same amounts in another order
        m.oil_from = c.metal;
        m.uranium_from = c.oil;
        EXPECT_EQ(m.GetResGiveNum(), c.expected) << c.metal << " " << c.oil << " " << c.uranium;
        EXPECT_EQ(m.GetResGotNum(), c.expected);
    }
}

TEST(AllianceRecordsTest, HelpersAndJoinStatusesSurviveAWriteAsReceived) {
    // The helpers' values are a number, an object, a null and a string, and key 9 stands before 8.
    // All of it must come back as it was, so neither the value types nor the key order may be
    // normalised.
    const char* helpJson =
        R"({"player_id":4,"help_type":3,"entity_id":77,"helpd":{"5":1,"6":{"t":[1,"x"]},"9":null,"8":"y"},)"
        R"("finish_time":100})";
    AllianceHelpData help;
    ASSERT_TRUE(FromJson(helpJson, help));
    EXPECT_EQ(static_cast<EAllianceHelpType>(help.help_type), EAllianceHelpType::Building);
    ASSERT_EQ(help.helpd.size(), 4u);
    // Compares the whole text, so the order in which the record writes its members is pinned as
    // well.
    EXPECT_EQ(ToJson(help), helpJson);

    CJsonAllianceWarBase war;
    const char* warJson = R"({"stage":-2,"joinStatus":{"11":true,"12":[0,2]},"requestJoin":[13]})";
    ASSERT_TRUE(FromJson(warJson, war));
    EXPECT_EQ(static_cast<EAllianceWarState>(war.stage), EAllianceWarState::UnJoin);
    const std::string written = ToJson(war);
    // Only the joinStatus part is compared here; its values, a flag and an array, must keep their
    // different shapes.
    EXPECT_NE(written.find(R"("joinStatus":{"11":true,"12":[0,2]})"), std::string::npos) << written;
}

TEST(AllianceRecordsTest, TheWarRepliesCarryLogsAndResults) {
    eng::test::EngineHarness h;
    auto stats = std::dynamic_pointer_cast<MsgRspAllianceWarCampaignStats>(CSTcpMsgRsp::Create(
        "union.warCampaignStats", R"({"code":0,"data":{"uncertain":true,"battle_logs":[{"id":"L1","attacker_id":3}],)"
                                  R"("campaignResult":[{"unionId":8,"union_name":"Eight","flag":2,"win":true}]}})"));
    ASSERT_TRUE(stats && stats->data);
    EXPECT_TRUE(stats->data->uncertain);
    ASSERT_EQ(stats->data->battle_logs.size(), 1u);
    // The entry counts as an attack for player 3 because its attacker_id is 3.
    EXPECT_TRUE(stats->data->battle_logs[0]->IsAttack(3));
    ASSERT_EQ(stats->data->campaignResult.size(), 1u);
    EXPECT_EQ(stats->data->campaignResult[0]->union_name, "Eight");

    // A reply without data must still be created as the class that belongs to its command.
    auto help = CSTcpMsgRsp::Create("union.AlliesHelp", R"({"code":0})");
    EXPECT_NE(std::dynamic_pointer_cast<MsgRspAllianceHelp>(help), nullptr);
}

TEST(AllianceRecordsTest, TheStateLogEntryIsAChatMessage) {
    AllianceStateMsg entry;
    ASSERT_TRUE(FromJson(R"({"content":"union_log_3","args":["a","b"],"contentType":7})", entry));
    // Binding to the base reference compiles only while the log entry derives from the chat
    // message, and the reads below go through that base.
    const CJsonChatMessage& message = entry;
    EXPECT_EQ(message.content, "union_log_3");
    EXPECT_EQ(message.args, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace wendle::test
