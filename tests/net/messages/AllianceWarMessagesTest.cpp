// The ore war's messages: the mine-map request as its sender leaves it, and the map page read.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCMine.gen.h"
#include "engine/json/RecordMapper.h"
#include "net/messages/AllianceWarMessages.gen.h"

namespace wendle::test {
namespace {

// Compares the mine-map request as exact JSON text and reads the mine-map reply into objects,
// where the presence of a member matters as much as its value. Replies go through
// CSTcpMsgRsp::Create and are walked from page to area to stronghold, with each pointer asserted
// before it is followed. Maps are read by position with At or by key with Find, and the two must
// not be mixed up.
TEST(AllianceWarMessagesTest, AFreshMineMapRequestWritesAnEmptyAreaListAndNoAlliance) {
    MsgReqMineMapData req;
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"union_id":0,"union_name":null,"group":0,"area_ids":[]})");
    // The members are set in the reverse of their written order; the text still puts group before
    // area_ids.
    req.area_ids = {4, 9};
    req.group = 2;
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"union_id":0,"union_name":null,"group":2,"area_ids":[4,9]})");
}

TEST(AllianceWarMessagesTest, TheMinePageIsKeyedByAreaAndItsStrongholdsAndSharesMayBeAbsent) {
    auto rsp = std::dynamic_pointer_cast<MsgRspMineMapData>(CSTcpMsgRsp::Create("union.MineMapData", R"({"code":0,
        "data":{"count":2,"self_occupied":[3],"data":{
          "3":{"area_id":3,"union_id":70000000000,"layout":[1,2],"weight":[5,5],
               "strongholds":{"0":{"occupier":8,"occupier_name":"x","plunder":true,"server_id":4},"2":{}},
               "occupation_rate":{"70000000000":60}},
          "4":{"area_id":4}}}})"));
    ASSERT_NE(rsp, nullptr);
    ASSERT_NE(rsp->data, nullptr);
    EXPECT_EQ(rsp->data->count, 2);
    ASSERT_NE(rsp->data->self_occupied, nullptr);
    EXPECT_EQ(*rsp->data->self_occupied, (std::vector<int32_t>{3}));
    ASSERT_NE(rsp->data->data, nullptr);
    ASSERT_EQ(rsp->data->data->size(), 2u);
    // The JSON key "3" becomes the integer 3, and position 0 is the first area of the text.
    EXPECT_EQ(rsp->data->data->At(0).first, 3);
    EXPECT_EQ(rsp->data->data->At(1).first, 4);

    const JCMineMapData& three = rsp->data->data->At(0).second;
    // 70000000000 is beyond 32 bits, so alliance ids need 64 bits both as a value here and as a
    // key of the shares.
    EXPECT_EQ(three.union_id, 70000000000);
    EXPECT_EQ(three.layout, (std::vector<int32_t>{1, 2}));
    ASSERT_NE(three.strongholds, nullptr);
    ASSERT_EQ(three.strongholds->size(), 2u);
    EXPECT_EQ(three.strongholds->At(0).first, 0);
    EXPECT_EQ(three.strongholds->At(0).second.occupier, 8);
    EXPECT_TRUE(three.strongholds->At(0).second.plunder);
    // Stronghold 2 sits at position 1: ids may have gaps, and the map does not fill them, so a
    // position must never be used as an id.
    EXPECT_EQ(three.strongholds->At(1).first, 2);
    EXPECT_EQ(three.strongholds->At(1).second.occupier, 0) << "a free stronghold";
    ASSERT_NE(three.occupation_rate, nullptr);
    // Find takes the alliance id itself and returns a pointer to the share.
    EXPECT_EQ(*three.occupation_rate->Find(70000000000), 60);

    const JCMineMapData& four = rsp->data->data->At(1).second;
    EXPECT_EQ(four.area_id, 4);
    EXPECT_EQ(four.strongholds, nullptr) << "an area without strongholds";
    EXPECT_EQ(four.occupation_rate, nullptr) << "an area without shares";
}

TEST(AllianceWarMessagesTest, TheOwnOccupationKeepsAbsentApartFromEmpty) {
    struct Case {
        const char* member;  ///< the member as the page reply carries it, "" for none
        bool present;
        std::vector<int32_t> mines;
    };
    // Absent and null both leave the pointer null, while [] gives a list with no entries, so code
    // that reads the list must test the pointer first.
    const Case cases[] = {
        {"", false, {}},
        {R"("self_occupied":null,)", false, {}},
        {R"("self_occupied":[],)", true, {}},
        {R"("self_occupied":[2,5],)", true, {2, 5}},
    };
    for (const Case& c : cases) {
        // Each member text brings its own trailing comma, so the JSON stays valid when the member
        // is left out.
        const std::string text = std::string(R"({"code":0,"data":{)") + c.member + R"("count":1,"data":{}}})";
        auto rsp = std::dynamic_pointer_cast<MsgRspMineMapData>(CSTcpMsgRsp::Create("union.MineMapData", text));
        ASSERT_NE(rsp, nullptr) << text;
        ASSERT_NE(rsp->data, nullptr) << text;
        // An assertion and not an expectation, because the list is dereferenced next when it
        // should be present.
        ASSERT_EQ(rsp->data->self_occupied != nullptr, c.present) << text;
        if (c.present) {
            EXPECT_EQ(*rsp->data->self_occupied, c.mines) << text;
        }
    }
}

}  // namespace
}  // namespace wendle::test
