// The world-map messages and records: zone loads written, map objects and buffs read.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// Zone loads are built from MakeZone rectangles and compared with their exact JSON, while map
// objects, buffs and the state reply are parsed from text and checked member by member. Much of it
// turns on differences that are easy to lose: null against empty, 64-bit against 32-bit numbers,
// and whole against fractional values.
std::shared_ptr<Zone> MakeZone(int x0, int y0, int x1, int y1) {
    auto zone = std::make_shared<Zone>();
    zone->start = std::make_shared<Pos>();
    zone->start->x = x0;
    zone->start->y = y0;
    zone->end = std::make_shared<Pos>();
    zone->end->x = x1;
    zone->end->y = y1;
    return zone;
}

TEST(WorldMapMessagesTest, AZoneLoadWritesEachRectangleAsTwoCells) {
    MsgReqSlgLoadZoneMap req;
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"zones":null,"dataType":0})") << "no zones set: null";
    // The list is held by pointer so that "not set" and "set but empty" stay apart on the wire; a
    // request must create the list before adding zones.
    req.zones = std::make_shared<std::vector<std::shared_ptr<Zone>>>();
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"zones":[],"dataType":0})") << "set empty: []";
    req.zones->push_back(MakeZone(1, 2, 3, 4));
    // A negative coordinate is written as it is, and the rectangles keep the order in which they
    // were added.
    req.zones->push_back(MakeZone(-5, 0, 60, 70));
    req.dataType = 2;
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"zones":[{"start":{"x":1,"y":2},"end":{"x":3,"y":4}},)"
                            R"({"start":{"x":-5,"y":0},"end":{"x":60,"y":70}}],"dataType":2})");
}

TEST(WorldMapMessagesTest, AMapObjectReadsItsMapsAndKeepsAbsentMarchesNull) {
    struct Case {
        const char* what;
        const char* json;
        // Tells a missing list from an empty one: absent and null both leave the pointer null,
        // whereas {} gives a list of size 0.
        bool hasMarches;
        size_t marches;
    } cases[] = {
        {"no marchingLines", R"({"uuid":5,"occupied":{"7":[11,12],"8":[]}})", false, 0},
        {"null marchingLines", R"({"uuid":5,"marchingLines":null,"occupied":{"7":[11,12],"8":[]}})", false, 0},
        {"empty marchingLines", R"({"uuid":5,"marchingLines":{},"occupied":{"7":[11,12],"8":[]}})", true, 0},
        {"two marches", R"({"uuid":5,"marchingLines":{"900000000001":{"id":900000000001,"end":77},"3":{"id":3}},
                           "occupied":{"7":[11,12],"8":[]}})",
         true, 2},
    };
    for (const Case& c : cases) {
        // A new record for each case, so no marches can be left over from the case before.
        ZoneUnitData unit;
        ASSERT_TRUE(FromJson(c.json, unit)) << c.what;
        EXPECT_EQ(unit.uuid, 5) << c.what;
        EXPECT_EQ(unit.marchingLines != nullptr, c.hasMarches) << c.what;
        if (unit.marchingLines) {
            EXPECT_EQ(unit.marchingLines->size(), c.marches) << c.what;
        }
        ASSERT_EQ(unit.occupied.size(), 2u) << c.what;
        // At takes a position, not a key: entry 0 is key 7 and entry 1 is key 8, in the order of
        // the JSON text.
        EXPECT_EQ(unit.occupied.At(0).first, 7);
        EXPECT_EQ(unit.occupied.At(0).second, (std::vector<int64_t>{11, 12}));
        EXPECT_EQ(unit.occupied.At(1).first, 8);
        EXPECT_TRUE(unit.occupied.At(1).second.empty());
    }
    ZoneUnitData unit;
    ASSERT_TRUE(FromJson(cases[3].json, unit));
    // The key 900000000001 lies above 4294967295, so a key cut to 32 bits would not be found. Find
    // gives a pointer to the stored entry, which is itself a pointer, hence the double step to
    // reach end.
    const auto* big = unit.marchingLines->Find(900000000001);
    ASSERT_NE(big, nullptr) << "march ids are 64-bit keys";
    EXPECT_EQ((*big)->end, 77);
}

TEST(WorldMapMessagesTest, ABuffValueWithAFractionIsReadAsAFloat) {
    // A whole number such as 3 must be accepted as a float too. The values are all exact in
    // binary, so no rounding enters the comparison.
    const std::pair<const char*, float> cases[] = {
        {R"({"attrVal":1.25})", 1.25f},
        {R"({"attrVal":3})", 3.0f},
        {R"({"attrVal":-0.5,"expireTime":17000000000})", -0.5f},
    };
    for (const auto& [json, value] : cases) {
        BuffInfo buff;
        ASSERT_TRUE(FromJson(json, buff)) << json;
        EXPECT_FLOAT_EQ(buff.attrVal, value) << json;
    }
    BuffInfo buff;
    ASSERT_TRUE(FromJson(cases[2].first, buff));
    // 17000000000 does not fit in 32 bits, so this also pins the width of expireTime.
    EXPECT_EQ(buff.expireTime, 17000000000);
}

TEST(WorldMapMessagesTest, RepliesCarryTheirPayloadUnderTheirOwnClassNames) {
    // The command name selects the reply class; a wrong mapping makes the cast null and stops the
    // test at the first assertion.
    auto rsp = std::dynamic_pointer_cast<MsgRspSlgState>(CSTcpMsgRsp::Create("game.slgState", R"({"code":0,
        "data":{"unit":{"pos":4242,"soldierTeams":[{"tid":2,"aliveSoldier":[{"numOfLevel":[5,0,1]}]}]},
                "dataExt":[{"marchingLineId":8,"entTime":99}],"roles":[{"playerId":1,"name":"a"}]}})"));
    ASSERT_NE(rsp, nullptr);
    ASSERT_NE(rsp->data, nullptr);
    ASSERT_NE(rsp->data->unit, nullptr);
    EXPECT_EQ(rsp->data->unit->pos, 4242);
    ASSERT_EQ(rsp->data->unit->soldierTeams.size(), 1u);
    // numOfLevel is positional, so the zero in the middle must survive: dropping it would move the
    // 1 to another index.
    EXPECT_EQ(rsp->data->unit->soldierTeams[0]->aliveSoldier[0]->numOfLevel, (std::vector<int32_t>{5, 0, 1}));
    ASSERT_EQ(rsp->data->dataExt.size(), 1u);
    // The key here is entTime, whereas an entry of marchingLines uses end.
    EXPECT_EQ(rsp->data->dataExt[0]->entTime, 99);
    EXPECT_EQ(rsp->data->roles[0]->name, "a");
}

}  // namespace
}  // namespace wendle::test
