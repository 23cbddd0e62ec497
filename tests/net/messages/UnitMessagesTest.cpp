// The unit, soldier and weapon messages as they go out: soldier-queue entries, the weapon
// upgrade's always-present material list, and research replies.
#include <gtest/gtest.h>

#include "net/CSTcpMsgRsp.h"
#include "net/messages/UnitMessages.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Requests are created through CSTcpMsgReq::Create, filled in and compared with their exact JSON,
// so a renamed, reordered or differently defaulted member fails here. One reply goes the other
// way, from a command name and JSON text to its record.
TEST(UnitMessagesTest, SoldierQueueEntriesAreTypeCountAndPromotedFromType) {
    eng::test::EngineHarness h;
    auto promote = CSTcpMsgReq::Create<MsgReqSoldierPromote>();
    promote->building_id = 40;
    promote->queue = {{3, 5, 2}};  // 5 soldiers of type 2 promoted into type 3
    EXPECT_EQ(promote->ToJson(), R"({"MsgSeqNum":0,"building_id":40,"queue":[[3,5,2]]})");
    auto train = CSTcpMsgReq::Create<MsgReqSoldierAddQueue>();
    train->building_id = 41;
    // Training has no type to promote from, yet the entry still writes its third number, as 0.
    train->queue = {{4, 10, 0}};
    EXPECT_EQ(train->ToJson(), R"({"MsgSeqNum":0,"building_id":41,"queue":[[4,10,0]]})");
    // A queue that was never set is written as null, not as an empty list.
    EXPECT_EQ(CSTcpMsgReq::Create<MsgReqSoldierHeal>()->ToJson(), R"({"MsgSeqNum":0,"building_id":0,"queue":null})");
}

TEST(UnitMessagesTest, AWeaponUpgradeAlwaysWritesItsMaterialList) {
    eng::test::EngineHarness h;
    auto req = CSTcpMsgReq::Create<MsgReqUpgradeWeapon>();
    // Unlike the soldier queue, an untouched material list is written as [].
    EXPECT_EQ(req->ToJson(), R"({"MsgSeqNum":0,"id":0,"materials":[]})");
    req->id = 9;
    req->materials.push_back(31);
    req->materials.push_back(32);
    EXPECT_EQ(req->ToJson(), R"({"MsgSeqNum":0,"id":9,"materials":[31,32]})");
}

TEST(UnitMessagesTest, ResearchRequestsNameTheirTypeAsTheAcademyDoesAndRepliesCarryType) {
    eng::test::EngineHarness h;
    auto academy = CSTcpMsgReq::Create<MsgReqUpgradeAcademy>();
    academy->Type = 3;
    // Key case matters: this request writes "Type", while the soldier research request below
    // writes "type".
    EXPECT_EQ(academy->ToJson(), R"({"MsgSeqNum":0,"Type":3})");
    auto soldier = CSTcpMsgReq::Create<MsgReqUpgradeSlgAcademy>();
    soldier->type = 4;
    EXPECT_EQ(soldier->ToJson(), R"({"MsgSeqNum":0,"type":4})");
    // The cast gives null if the command is mapped to another reply class, so the assertion below
    // covers both the mapping and the payload.
    auto rsp = std::dynamic_pointer_cast<MsgRspUpgradeSlgAcademy>(
        CSTcpMsgRsp::Create("game.slgAcademySoldierUpgrade", R"({"code":0,"data":{"Type":4}})"));
    ASSERT_TRUE(rsp && rsp->data);
    EXPECT_EQ(rsp->data->Type, 4);
}

}  // namespace
}  // namespace wendle::test
