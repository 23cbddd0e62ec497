// The hero messages: consumed hero cards that are unset or set empty, and replies that report
// through their code alone.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/HeroMessages.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Checks hero requests as JSON text through the states of their optional members, and hero replies
// for their class, their values and the range of a narrow field. The card map is held through a
// pointer and tells unset from empty, so it is allocated before a card is added. Replies are made
// by CSTcpMsgRsp::Create and need a cast before their own members can be read.
TEST(HeroMessagesTest, ConsumedHeroCardsAreNullUnsetAndAnEmptyObjectSetEmpty) {
    eng::test::EngineHarness h;
    auto skill = CSTcpMsgReq::Create<MsgReqHeroSkillUp>();
    skill->heroId = 12;
    EXPECT_EQ(skill->ToJson(), R"({"MsgSeqNum":0,"heroId":12,"secondaryCards":null,"secondaryHeros":null})");
    skill->secondaryCards = std::make_shared<eng::OrderedMap<int64_t, int32_t>>();
    EXPECT_EQ(skill->ToJson(), R"({"MsgSeqNum":0,"heroId":12,"secondaryCards":{},"secondaryHeros":null})");
    (*skill->secondaryCards)[900] = 2;
    // This list is assigned directly, without allocating anything, yet it too was written as null
    // until now.
    skill->secondaryHeros = {5};
    EXPECT_EQ(skill->ToJson(), R"({"MsgSeqNum":0,"heroId":12,"secondaryCards":{"900":2},"secondaryHeros":[5]})");

    auto slg = CSTcpMsgReq::Create<MsgReqHeroSkillSlgUp>();
    EXPECT_EQ(slg->ToJson(), R"({"MsgSeqNum":0,"idx":0,"heroId":0,"secondaryCards":null,"secondaryHeros":null})");
    slg->secondaryCards = std::make_shared<eng::OrderedMap<int64_t, int32_t>>();
    EXPECT_NE(slg->ToJson().find(R"("secondaryCards":{})"), std::string::npos);
}

TEST(HeroMessagesTest, RepliesOfTheirCodeAloneAndTalentRollsMap) {
    eng::test::EngineHarness h;
    auto level = CSTcpMsgRsp::Create("game.upgradeHero", R"({"code":0})");
    ASSERT_NE(std::dynamic_pointer_cast<MsgRspHeroLevelUp>(level), nullptr);
    // The base pointer is enough here, because code belongs to the base reply.
    EXPECT_EQ(level->code, 0);
    EXPECT_EQ(MsgRspHeroLevelUp::Schema().fieldCount, CSTcpMsgRsp::Schema().fieldCount) << "no members of its own";

    auto talent = std::dynamic_pointer_cast<MsgRspHeroRefreshTalent>(CSTcpMsgRsp::Create(
        "game.refreshTalentHero", R"({"code":0,"data":{"id":32767,"lev":3,"heroId":9007199254740993}})"));
    ASSERT_TRUE(talent && talent->data);
    // 32767 is the largest signed 16-bit value, so this id just fits.
    EXPECT_EQ(talent->data->id, 32767);
    EXPECT_EQ(talent->data->lev, 3);
    // This is 2^53 + 1, which a double cannot hold; a detour through floating point would give
    // 9007199254740992.
    EXPECT_EQ(talent->data->heroId, 9007199254740993);
    // A talent id beyond 16 bits is left at 0 (with a warning) rather than cut.
    eng::test::LogCapture log;
    auto wide = std::dynamic_pointer_cast<MsgRspHeroRefreshTalent>(
        CSTcpMsgRsp::Create("game.refreshTalentHero", R"({"code":0,"data":{"id":40000,"lev":1}})"));
    ASSERT_TRUE(wide && wide->data);
    // Cutting 40000 to 16 bits would give -25536, a wrong id that looks like a real value.
    EXPECT_EQ(wide->data->id, 0);
    EXPECT_EQ(wide->data->lev, 1);
    // The capture starts after the first talent reply, so the one warning belongs to the id that
    // did not fit; lev was still read.
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
}

}  // namespace
}  // namespace wendle::test
