// The building messages as they go out and come back: positions by building id, upgrades of no
// buildings, and the reply of mine production that names no building.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/BuildingMessages.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Compares building requests as exact JSON text and checks how building replies map onto their
// records. The request maps are held through shared pointers, so a sender has to allocate the map
// before adding a building, and a map never allocated is written as null. Replies are made by
// CSTcpMsgRsp::Create from a command and a text, then cast to their class.
TEST(BuildingMessagesTest, AMoveWritesOnePositionObjectPerBuildingId) {
    eng::test::EngineHarness h;
    auto req = CSTcpMsgReq::Create<MsgReqMoveBuilding>();
    req->data = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<MsgReqMoveBuilding::Data>>>();
    for (const auto& [id, x, y] : {std::tuple{101, 3, -4}, std::tuple{102, 12, -30}}) {
        // A new object for each building: the map stores the pointer, so one shared object would
        // give both buildings the last position, 12 and -30.
        auto pos = std::make_shared<MsgReqMoveBuilding::Data>();
        pos->X = x;
        pos->Y = y;
        (*req->data)[id] = pos;
    }
    EXPECT_EQ(req->ToJson(), R"({"MsgSeqNum":0,"data":{"101":{"X":3,"Y":-4},"102":{"X":12,"Y":-30}}})");
}

TEST(BuildingMessagesTest, BuildingMapsAreNullUntilSetAndEmptyObjectsOnceSetEmpty) {
    eng::test::EngineHarness h;
    auto upgrade = CSTcpMsgReq::Create<MsgReqUpgradeBuilding>();
    EXPECT_EQ(upgrade->ToJson(), R"({"MsgSeqNum":0,"data":null})");
    upgrade->data = std::make_shared<eng::OrderedMap<int64_t, int32_t>>();
    EXPECT_EQ(upgrade->ToJson(), R"({"MsgSeqNum":0,"data":{}})") << "an upgrade of no buildings";
    (*upgrade->data)[7] = 2;
    EXPECT_EQ(upgrade->ToJson(), R"({"MsgSeqNum":0,"data":{"7":2}})");

    // The same rule holds for a map whose values are objects and not numbers.
    auto move = CSTcpMsgReq::Create<MsgReqMoveBuilding>();
    EXPECT_EQ(move->ToJson(), R"({"MsgSeqNum":0,"data":null})");
    move->data = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<MsgReqMoveBuilding::Data>>>();
    EXPECT_EQ(move->ToJson(), R"({"MsgSeqNum":0,"data":{}})");
}

TEST(BuildingMessagesTest, RepliesWithDataMapOntoTheirNestedRecords) {
    eng::test::EngineHarness h;
    struct Case {
        const char* json;
        bool hasData;
    };
    const Case cases[] = {
        {R"({"code":0,"data":{}})", true},                // a Data without members
        {R"({"code":0,"data":{"buildingId":5}})", true},  // an unknown member changes nothing
        {R"({"code":0})", false},
        {R"({"code":0,"data":null})", false},
    };
    for (const Case& c : cases) {
        auto rsp = std::dynamic_pointer_cast<MsgRspCompletedProduceMine>(
            CSTcpMsgRsp::Create("game.completedProduceMine", c.json));
        ASSERT_NE(rsp, nullptr) << c.json;
        // A reply without data is still a valid reply, so the caller must test the pointer; a null
        // object always means that the text had no data or had null.
        EXPECT_EQ(rsp->data != nullptr, c.hasData) << c.json;
    }
    // The record has no fields at all, which leaves the presence of data as the one thing this
    // reply can tell.
    EXPECT_EQ(MsgRspCompletedProduceMine::Data::Schema().fieldCount, 0u);

    auto collected = std::dynamic_pointer_cast<MsgRspCollectResBuilding>(
        CSTcpMsgRsp::Create("game.collectResource", R"({"code":0,"data":{"collectResBuildings":{"9":250,"4":10}}})"));
    ASSERT_TRUE(collected && collected->data);
    // Unlike the request maps, this one is held by value and can be read without a null test of
    // its own.
    ASSERT_EQ(collected->data->collectResBuildings.size(), 2u);
    // Keys 9 and 4 are out of numeric order, so a map sorted by id would fail here with 4 in
    // front.
    EXPECT_EQ(collected->data->collectResBuildings.At(0).first, 9) << "document order";
    EXPECT_EQ(collected->data->collectResBuildings.At(0).second, 250);
}

}  // namespace
}  // namespace wendle::test
