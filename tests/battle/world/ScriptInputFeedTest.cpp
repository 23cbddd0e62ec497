// A script's inputs fed by frame: what is left out, and nothing fed without a battle. The feeding
// into a running battle is checked by the fixtures' golden digests.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/world/BattleWorld.h"
#include "battle/world/ScriptInputFeed.h"

namespace wendle::test {
namespace {

std::shared_ptr<BattleScriptInput> Input(int32_t frame, std::string kind, std::string data) {
    auto input = std::make_shared<BattleScriptInput>();
    input->frame = frame;
    input->kind = std::move(kind);
    input->data = std::move(data);
    return input;
}

TEST(ScriptInputFeedTest, LeavesOutInputsThatDoNotParseAndFeedsNothingWithoutABattle) {
    const std::string place = R"({"instanceId":11,"unitType":301,"unitLv":1,"x":-1000,"y":100})";
    BattleScript script;
    script.inputs = {Input(5, "PlaceUnitInput", place), Input(2, "PlaceUnitInput", place),
                     Input(3, "NoSuchInput", place), nullptr, Input(4, "PlaceUnitInput", "[1,")};
    ScriptInputFeed feed(script);
    EXPECT_EQ(feed.Size(), 2u);
    EXPECT_EQ(feed.Unparsed(), 3u) << "an unknown kind, a missing input and data of the wrong form";

    ASSERT_EQ(BattleWorld::Instance(), nullptr);
    feed.PushDue();
    EXPECT_EQ(feed.Fed(), 0u);
}

}  // namespace
}  // namespace wendle::test
