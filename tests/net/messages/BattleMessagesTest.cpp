// The battle messages: the hit-point report a sender keeps, placements written whole inside
// waves, and placement replies read as ints.
#include <gtest/gtest.h>

#include "net/CSTcpMsgRsp.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Covers battle messages in both directions: requests are created, filled and compared as ToJson
// text, while replies are parsed by CSTcpMsgRsp::Create and cast to their class. Where a whole
// text is compared, member order and default values count too. Each test sets up its own
// EngineHarness before it creates a message. The text below is what a hit-point report writes when
// nothing has been recorded, and also what it must write again after Clear.
constexpr const char* kSixEmpty =
    R"({"MsgSeqNum":0,"atkerHeroes":{},"atkerUnits":{},"atkerBuildings":{},"defenserUnits":{},)"
    R"("defenserHeroes":{},"defenserBuildings":{}})";

// A report is meant to be reused: fill it, ask HaveData whether there is something in it, write
// it, then Clear it. HaveData has to look at all six maps, so each one is tried as the only map
// with an entry; a map left out of HaveData or Clear would fail under its own name.
TEST(BattleMessagesTest, TheHitPointReportHasDataWhenAnyMapHoldsAnEntryAndClearsBackToSixEmptyMaps) {
    eng::test::EngineHarness h;
    auto fresh = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
    EXPECT_FALSE(fresh->HaveData());
    EXPECT_EQ(fresh->ToJson(), kSixEmpty);

    using Map = eng::OrderedMap<int64_t, int32_t> MsgReqBattleHPEvent::*;
    // Pointers to members let one loop body fill each map in turn. The text beside each pointer is
    // the JSON member it must be written under.
    const std::pair<const char*, Map> maps[] = {
        {"atkerHeroes", &MsgReqBattleHPEvent::atkerHeroes},
        {"atkerUnits", &MsgReqBattleHPEvent::atkerUnits},
        {"atkerBuildings", &MsgReqBattleHPEvent::atkerBuildings},
        {"defenserUnits", &MsgReqBattleHPEvent::defenserUnits},
        {"defenserHeroes", &MsgReqBattleHPEvent::defenserHeroes},
        {"defenserBuildings", &MsgReqBattleHPEvent::defenserBuildings},
    };
    for (const auto& [name, map] : maps) {
        // A new report for each map, so that an entry from an earlier round cannot make HaveData
        // true.
        auto report = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
        ((*report).*map)[1001] = 350;
        EXPECT_TRUE(report->HaveData()) << name << " alone";
        // The integer key 1001 is written as a quoted member name, as JSON requires, while the hit
        // points stay a number.
        EXPECT_NE(report->ToJson().find(std::string("\"") + name + R"(":{"1001":350})"), std::string::npos) << name;
        report->Clear();
        EXPECT_FALSE(report->HaveData()) << name;
        EXPECT_EQ(report->ToJson(), kSixEmpty) << "after Clear the maps are empty, never null";
    }
}

TEST(BattleMessagesTest, PlacementsInsideWavesAreWrittenWholeWithTheirSequenceNumbers) {
    eng::test::EngineHarness h;
    auto multi = CSTcpMsgReq::Create<MsgReqBattleMultiInput>();
    auto wave = std::make_shared<MsgReqBattleMultiInput::Data>();
    wave->wave = 2;
    auto hero = std::make_shared<MsgReqBattleInput>();
    hero->heroId = 77;
    hero->X = 4;
    hero->Y = -9;
    auto unit = std::make_shared<MsgReqBattleInput>();
    unit->unitType = 3;
    // Only this placement gets a number, which shows that a nested request writes its own
    // MsgSeqNum: 15 here, 0 for the hero and 0 for the outer message.
    unit->MsgSeqNum = 15;
    wave->units = {hero, unit};
    multi->data.push_back(wave);
    // The order inside a wave follows the units list, and units is written before wave although
    // wave was set first.
    EXPECT_EQ(multi->ToJson(), R"({"MsgSeqNum":0,"data":[{"units":[)"
                               R"({"MsgSeqNum":0,"unitType":0,"heroId":77,"X":4,"Y":-9},)"
                               R"({"MsgSeqNum":15,"unitType":3,"heroId":0,"X":0,"Y":0}],"wave":2}]})");
}

TEST(BattleMessagesTest, PlacementRepliesReadPositionsAsInts) {
    eng::test::EngineHarness h;
    auto input = std::dynamic_pointer_cast<MsgBattleInput>(CSTcpMsgRsp::Create(
        "game.battleInput", R"({"code":0,"data":{"unitId":8000000001,"heroId":0,"X":17,"Y":-23}})"));
    ASSERT_TRUE(input && input->data);
    // 8000000001 is above the 32-bit limit of 2147483647, so the unit id has to be read as 64
    // bits.
    EXPECT_EQ(input->data->unitId, 8000000001);
    EXPECT_EQ(input->data->X, 17);
    EXPECT_EQ(input->data->Y, -23);
    // Positions are 32 bits wide in the reply but 64 bits in the request. Changing either type
    // stops the build here.
    static_assert(std::is_same_v<decltype(MsgBattleInput::Data::X), int32_t>);
    static_assert(std::is_same_v<decltype(MsgReqBattleInput::X), int64_t>);

    // This reply nests data twice: the envelope's data is an object whose own member data is the
    // list of waves.
    auto multi = std::dynamic_pointer_cast<MsgBattleMultiInput>(CSTcpMsgRsp::Create(
        "game.battleInputUnits",
        R"({"code":0,"data":{"data":[{"wave":1,"units":[{"unitId":5,"X":1,"Y":2},{"unitId":6,"X":3,"Y":4}]}]}})"));
    ASSERT_TRUE(multi && multi->data);
    ASSERT_EQ(multi->data->data.size(), 1u);
    const auto& placed = multi->data->data[0];
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->wave, 1);
    ASSERT_EQ(placed->units.size(), 2u);
    EXPECT_EQ(placed->units[1]->unitId, 6);
    EXPECT_EQ(placed->units[1]->Y, 4);
}

TEST(BattleMessagesTest, EnteringABattleReadsBothSidesIntoEnemyData) {
    eng::test::EngineHarness h;
    auto rsp = std::dynamic_pointer_cast<MsgRspEnterBattle>(CSTcpMsgRsp::Create(
        "game.enterBattle",
        R"({"code":0,"data":{"defender":{"player_id":2},"attacker":{"player_id":1},"group":3,"r1":10,"r2":20,"r5":50,"stage":4}})"));
    ASSERT_TRUE(rsp && rsp->data);
    ASSERT_TRUE(rsp->data->defender && rsp->data->attacker);
    // The different ids 2 and 1 would reveal the two sides being swapped.
    EXPECT_EQ(rsp->data->defender->player_id, 2);
    EXPECT_EQ(rsp->data->attacker->player_id, 1);
    EXPECT_EQ(rsp->data->r5, 50);
    EXPECT_EQ(rsp->data->stage, 4);

    auto logs = std::dynamic_pointer_cast<MsgRspGetBattleLogHandler>(CSTcpMsgRsp::Create(
        "game.getBattleLogHandler", R"({"code":0,"data":{"battle_logs":[{"id":"b1","replayUrl":"u"}]}})"));
    ASSERT_TRUE(logs && logs->data);
    ASSERT_EQ(logs->data->battle_logs.size(), 1u);
    // The entry carries just an id and a replayUrl, and that is enough for HasLog.
    EXPECT_TRUE(logs->data->battle_logs[0]->HasLog());
}

}  // namespace
}  // namespace wendle::test
