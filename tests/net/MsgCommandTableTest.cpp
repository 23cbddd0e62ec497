// Command tables, the envelope's records and the result codes.
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "NetTestRecords.h"
#include "WireTestFrames.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgProc.h"
#include "net/MsgCode.h"
#include "net/MsgCommandTable.h"
#include "net/messages/ConnectionMessages.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

std::vector<uint8_t> RawFrameFor(std::string_view command) { return RawFrame(2, 0, command, R"({"code":1006,"note":"x"})"); }

TEST(MsgCommandTableTest, HoldsEveryRequestAndResponseRow) {
    size_t requests = 0;
    size_t responses = 0;
    std::set<std::string_view> commands;
    for (const MsgCommandRow& row : MsgCommandRows()) {
        requests += !row.requestClass.empty();
        responses += !row.responseClass.empty();
        EXPECT_TRUE(commands.insert(row.command).second) << row.command;
    }
    EXPECT_EQ(requests, 272u);
    EXPECT_EQ(responses, 280u);
    EXPECT_EQ(commands.size(), 281u);
    EXPECT_EQ(CSTcpMsgReq::CommandOf("MsgReqLogin"), "auth.Login");
    EXPECT_EQ(CSTcpMsgReq::CommandOf("MsgReqBattleInput"), "game.battleInput");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.battleInput"), "MsgBattleInput");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.slgSearch"), "MsgRspSlgMapSearchRsp");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("ntf.unionDirty"), "MsgNtfRspAlliance");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.battleAreaRunning"), "");
    EXPECT_EQ(CSTcpMsgReq::CommandOf("MsgReqAllianceBaseMsg"), "");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.receiveCampaignHistoryStageRewards"),
              CSTcpMsgRsp::ResponseClassOf("game.receiveCampaignReward"));
}

TEST(MsgCommandTableTest, EveryBuiltClassIsBoundToItsRows) {
    for (const MsgCommandRow& row : MsgCommandRows()) {
        if (row.makeRequest) {
            auto req = row.makeRequest();
            EXPECT_EQ(req->GetSchema().name, row.requestClass);
            EXPECT_EQ(req->GetCommand(), row.command);
        }
        if (row.makeResponse) {
            auto rsp = CSTcpMsgRsp::Create(row.command, "{}");
            ASSERT_NE(rsp, nullptr) << row.command;
            EXPECT_EQ(rsp->GetSchema().name, row.responseClass);
            EXPECT_EQ(rsp->Command(), row.command);
        }
    }
    EXPECT_TRUE(FindCommandRow(wire::kHandshakeCommand)->makeResponse);
    EXPECT_TRUE(FindCommandRow("game.heartbeat")->makeRequest);
}

TEST(MsgCommandTableTest, BothRankingCommandsDecodeToTheSameResponseClass) {
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.getRank"), "MsgRspRank");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("union.getRank"), "MsgRspRank");
    // Until the ranking records are declared, the class resolves through the type registry.
    eng::TypeRegistry::Global().Register<CSTcpMsgRsp>();
    eng::TypeRegistry::Global().Register<MsgRspRank, CSTcpMsgRsp>();
    auto game = CSTcpMsgProc::Unpackage(RawFrameFor("game.getRank"));
    auto alliance = CSTcpMsgProc::Unpackage(RawFrameFor("union.getRank"));
    ASSERT_NE(game, nullptr);
    ASSERT_NE(alliance, nullptr);
    EXPECT_EQ(typeid(*game), typeid(*alliance));
    EXPECT_EQ(game->GetSchema().name, "MsgRspRank");
    EXPECT_EQ(game->Command(), "game.getRank");
    EXPECT_EQ(alliance->Command(), "union.getRank");
    EXPECT_EQ(game->code, 1006);
}

TEST(MsgCommandTableTest, AClassThatDoesNotResolveIsLoggedByName) {
    eng::test::LogCapture log;
    EXPECT_EQ(CSTcpMsgRsp::Create("game.useProp", R"({"code":0})"), nullptr);
    EXPECT_TRUE(log.Contains("response class MsgRspUseProp does not resolve"));
    EXPECT_EQ(CSTcpMsgRsp::CreateByType("{}", "NoSuchClass"), nullptr);
    EXPECT_NE(CSTcpMsgRsp::CreateByType("{}", "MsgRspHeartBeat"), nullptr);
}

TEST(MessageRecordTest, RequestsWriteEveryMemberOfTheirClassAndBases) {
    EXPECT_EQ(CSTcpMsgReq::Create<MsgReqApply>()->ToJson(), R"({"MsgSeqNum":0})");
    auto hb = CSTcpMsgReq::Create<MsgReqHeartBeat>();
    hb->MsgSeqNum = 18446744073709551615ull;
    hb->clientTime = -1;
    EXPECT_EQ(hb->ToJson(), R"({"MsgSeqNum":18446744073709551615,"clientTime":-1})");
    EXPECT_EQ(hb->ToBinary().size(), hb->ToJson().size());
    const auto bytes = hb->GetCommandByte();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "game.heartbeat");
}

TEST(MessageRecordTest, RepliesKeepConstructorValuesAndIgnoreExtraMembers) {
    struct Case {
        const char* json;
        bool hasData;
    };
    const Case cases[] = {
        {R"({"code":1030,"expire_time":1700000000})", false},
        {R"({"code":1030,"expire_time":1700000000,"data":null})", false},
        {R"({"code":1030,"expire_time":1700000000,"data":{"clientTime":1},"extra":[1,{"a":2}]})", true},
    };
    for (const auto& c : cases) {
        auto rsp = std::dynamic_pointer_cast<MsgRspHeartBeat>(CSTcpMsgRsp::Create("game.heartbeat", c.json));
        ASSERT_NE(rsp, nullptr) << c.json;
        EXPECT_EQ(rsp->code, MsgCode::ERR_IN_BATTLE);
        EXPECT_EQ(rsp->expire_time, 1700000000);
        EXPECT_EQ(rsp->data != nullptr, c.hasData) << c.json;
    }
    // A second, independent copy comes from the kept text.
    auto first = CSTcpMsgRsp::Create("game.heartbeat", R"({"data":{"serverTime":5}})");
    auto copy = std::dynamic_pointer_cast<MsgRspHeartBeat>(CSTcpMsgRsp::Create(first->Command(), first->OrginJson()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->data, std::dynamic_pointer_cast<MsgRspHeartBeat>(first)->data);
    EXPECT_EQ(copy->data->serverTime, 5);
}

TEST(MsgCodeTest, TipKeysComeFromTheTableOrTheCode) {
    EXPECT_EQ(MsgCode::ERROR_LOCAL().size(), 17u);
    EXPECT_EQ(MsgCode::ERROR_LOCAL().At(0).first, 4004);
    EXPECT_EQ(MsgCode::ERROR_LOCAL().At(16).second, "union_worship7");
    EXPECT_EQ(MsgCode::LocalKey(1006), "tiger_limit");
    EXPECT_FALSE(MsgCode::LocalKey(1000));
    EXPECT_EQ(MsgCode::TipKey(1006), "tiger_limit");
    EXPECT_EQ(MsgCode::TipKey(MsgCode::ERR_PLAYER_OFFLINE), "error_tips_1000");
    EXPECT_EQ(MsgCode::ERR_UNION_ILLEGALITY, 11000);
}

}  // namespace
}  // namespace wendle::test
