// The player model's answers without data, its derived answers, variables, account state and experience.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Parses small JSON texts into records, puts them into a PlayerInfo and checks what the model
// answers from them. Each test makes its own harness before the model and reads the stored records
// back, because several of the getters also write to them. The experience table belongs to the
// class and not to one model, so replacing it affects later look-ups in the same test. A text that
// fails to parse records a failure and yields null, and the test goes on.
std::shared_ptr<CJsonPlayer> Player(const std::string& json) {
    auto parsed = eng::json::ParseRecord<CJsonPlayer>(json);
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? *parsed : nullptr;
}

// The failure is recorded without stopping the test, so a caller gets null for a text that does
// not parse. The error text is evaluated only when the check fails.
std::shared_ptr<CJsonAccount> Account(const std::string& json) {
    auto parsed = eng::json::ParseRecord<CJsonAccount>(json);
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? *parsed : nullptr;
}

TEST(PlayerInfoTest, ANewModelAnswersAsAModelWithoutData) {
    eng::test::EngineHarness h;
    PlayerInfo info;
    // Three answers without data are not zero or empty: the name "0", the next map 1 and the icon
    // "u_f1".
    EXPECT_EQ(info.UserName(), "0");
    EXPECT_EQ(info.NextMapId(), 1);
    EXPECT_EQ(info.UnionIcon(), "u_f1");
    EXPECT_EQ(info.PlayerId(), 0);
    EXPECT_EQ(info.UserId(), 0);
    EXPECT_EQ(info.UserLv(), 0);
    EXPECT_EQ(info.R1(), 0);
    EXPECT_EQ(info.TotalCredits(), 0);
    EXPECT_EQ(info.VipRemainingTime(), 0);
    EXPECT_EQ(info.Puid(), "");
    EXPECT_EQ(info.UnionChatChannel(), "");
    EXPECT_FALSE(info.IsInUnion());
    EXPECT_FALSE(info.IsBaned());
    EXPECT_FALSE(info.IsUnregister());
    EXPECT_EQ(info.ServerInfo(), nullptr);
    EXPECT_EQ(info.GetVar("x"), nullptr);
    EXPECT_EQ(info.Units(), nullptr);
    EXPECT_EQ(info.CurExpPec(), 0.0f);
    // Setters without a section write nothing and make none.
    info.SetR1(5);
    info.SetUserName("n");
    EXPECT_EQ(info.PlayerData, nullptr);
}

TEST(PlayerInfoTest, DerivedAnswersReadAndWriteTheirRecordFields) {
    eng::test::EngineHarness h;
    PlayerInfo info;
    info.PlayerData = Player(R"({"player_id":9,"user":{"id":5,"unionChatChannelId":"stale","credits":3,"credits2":4},
        "base2":{"name":"Ann","union_icon":0,"union_id":77,"attack_victory":3,"defend_victory":8,
                 "vip2":{"time":{"1":500,"3":0,"2":900}}}})");
    ASSERT_NE(info.PlayerData, nullptr);
    // The getter itself repairs the record, so this call has to come before the check of the
    // stored icon.
    EXPECT_EQ(info.UnionIcon(), "u_f1");
    EXPECT_EQ(info.PlayerData->base2->union_icon, 1) << "an icon 0 is stored as 1";
    // The id is built from union_id 77 and written over the "stale" one in the user section.
    EXPECT_EQ(info.UnionChatChannel(), "chat_u_77");
    EXPECT_EQ(info.PlayerData->user->unionChatChannelId, "chat_u_77");
    // Level 3 holds 0 and is passed over. The answer is the 900 of level 2, neither the 500 of
    // level 1 nor the sum 1400.
    EXPECT_EQ(info.VipRemainingTime(), 900) << "level 3 has no positive time";
    EXPECT_EQ(info.TotalCredits(), 7);
    EXPECT_EQ(info.AttackVictory(), 3);
    EXPECT_EQ(info.DefendVictory(), 8);
    info.SetR1(42);
    EXPECT_EQ(info.PlayerData->base2->r1, 42);

    // A union_id of 0 stands for no alliance. The getter then answers an empty text without
    // writing it to the record.
    info.PlayerData->base2->union_id = 0;
    info.PlayerData->user->unionChatChannelId = "kept";
    EXPECT_EQ(info.UnionChatChannel(), "");
    EXPECT_EQ(info.PlayerData->user->unionChatChannelId, "kept") << "outside an alliance the id is not touched";
    info.PlayerData->base2->vip2->time = {{1, 0}, {2, 0}};
    EXPECT_EQ(info.VipRemainingTime(), 0);
}

TEST(PlayerInfoTest, ExperienceLevelsAndProgressFollowTheBuiltInTable) {
    eng::test::EngineHarness h;
    struct Case {
        int64_t exp;
        int32_t lv;
    };
    // 1399 and 1400 lie on the two sides of the level 2 threshold, and a value far past the last
    // threshold stays at level 60.
    for (const Case c : {Case{0, 1}, Case{1399, 1}, Case{1400, 2}, Case{1'000'000'000'000, 60}}) {
        EXPECT_EQ(PlayerInfo::Exp2Lv(c.exp), c.lv) << c.exp;
    }
    ASSERT_EQ(PlayerInfo::LvExps().size(), 60u);
    // The last threshold does not fit in 32 bits, so a narrower type anywhere in the table would
    // change it.
    EXPECT_EQ(PlayerInfo::LvExps().back(), 42382977042) << "64-bit thresholds";
    PlayerInfo info;
    info.PlayerData = Player(R"({"base2":{"exp":5000}})");
    // 5000 is 3600 past the 1400 of level 2, and 3600 / 9100 is 0.3956. Cutting to whole percent
    // gives 0.39, where rounding would give 0.40.
    EXPECT_FLOAT_EQ(info.CurExpPec(), 0.39f) << "level 2, span 9100, whole percent";
    // The last level has no next threshold to measure a span against, so the progress is 0.
    info.PlayerData->base2->exp = 1'000'000'000'000;
    EXPECT_EQ(info.CurExpPec(), 0.0f) << "the top level";

    EXPECT_FALSE(PlayerInfo::PlayerExpUpdated());
    // The updates come after the checks of the built-in table, because a list that is not empty
    // replaces that table.
    PlayerInfo::UpdatePlayerExp({});
    EXPECT_FALSE(PlayerInfo::PlayerExpUpdated()) << "an empty list changes nothing";
    PlayerInfo::UpdatePlayerExp({0, 10, 20});
    EXPECT_TRUE(PlayerInfo::PlayerExpUpdated());
    // With the thresholds 0, 10 and 20, an experience of 15 has passed the second but not the
    // third, which is level 2.
    EXPECT_EQ(PlayerInfo::Exp2Lv(15), 2);
    EXPECT_EQ(PlayerInfo::Lv2ExpBase(99), 20) << "the index is clamped";
}

TEST(PlayerInfoTest, VariablesKeepTheirStoredObjects) {
    eng::test::EngineHarness h;
    PlayerInfo info;
    info.PlayerData = Player(R"({"time_vars":{"a":{"value":3,"values":{"1":7}},"b":{"value":4}}})");
    // The fallbacks differ: a missing variable or one without a values map gives -1, while a map
    // that lacks the index gives 0.
    EXPECT_EQ(info.GetVarValues("missing", 1), -1);
    EXPECT_EQ(info.GetVarValues("b", 1), -1) << "no values map";
    EXPECT_EQ(info.GetVarValues("a", 2), 0) << "a missing index";
    EXPECT_EQ(info.GetVarValues("a", 1), 7);
    // Here the fallback is the caller's own second argument.
    EXPECT_EQ(info.GetVarValue("missing", 11), 11);

    // Held from before the push, so the checks below can tell a change inside this object from its
    // replacement by another.
    const std::shared_ptr<CJsonVar> earlier = info.GetVar("a");
    auto pushed = std::make_shared<CJsonVar>();
    pushed->value = 9;
    pushed->last_time = 100;
    // The fields are copied into the stored object. The pushed record has no values map, so the
    // old entry 1:7 is lost as well.
    info.SetVarValue("a", pushed);
    EXPECT_EQ(info.GetVar("a"), earlier) << "the stored object stays";
    EXPECT_EQ(earlier->value, 9);
    EXPECT_EQ(earlier->last_time, 100);
    EXPECT_EQ(earlier->values, nullptr) << "the pushed values replace the old ones";

    info.SetVarValue("c", pushed);
    EXPECT_EQ(info.GetVar("c"), pushed) << "a new key stores the record itself";
    info.SetVarValue("b", 5, 77);
    EXPECT_EQ(info.GetVar("b")->expire_time, 77);
    info.SetVarValue("none", 5, 77);
    EXPECT_EQ(info.GetVar("none"), nullptr) << "no variable is made by the value setter";
    // The unknown key "zz" stands between two known ones to show that it does not stop the removal
    // of "c".
    info.RemoveVar(std::vector<std::string>{"a", "zz", "c"});
    EXPECT_EQ(info.GetVar("a"), nullptr);
    EXPECT_EQ(info.GetVar("c"), nullptr);
    EXPECT_NE(info.GetVar("b"), nullptr);
}

TEST(PlayerInfoTest, TheAccountStateReadsTheCurrentServersCharacter) {
    eng::test::EngineHarness h;
    // Puts the server time two seconds before the block_expire of 1002.
    Utility::SetServerTime(1000);
    PlayerInfo info;
    info.AccountData = Account(R"({"server_id":5,"server_code":"s1","server_name":"Alpha",
        "played_servers":{"5":{"level":1,"block_expire":1002},"6":{"level":3,"unregister_at":9}}})");
    info.PlayerData = Player(R"({"base2":{"level":12}})");
    const std::shared_ptr<CJsonServer> server = info.ServerInfo();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->name, "Alpha");
    EXPECT_EQ(info.ServerInfo(), server) << "one object every time";
    // The stored entry says level 1. The 12 comes from the player's base2 record, so the live
    // level wins for server 5.
    EXPECT_EQ(info.GetPlayedInfo(5)->level, 12) << "the current server's entry takes the level";
    EXPECT_EQ(info.GetPlayedInfo(6)->level, 3) << "another server's entry is left";
    EXPECT_EQ(info.GetPlayedInfo(7), nullptr);
    // The unregister_at of 9 belongs to server 6 and does not count while server 5 is the current
    // one.
    EXPECT_FALSE(info.IsUnregister());

    EXPECT_TRUE(info.IsBaned());
    ASSERT_TRUE(h.RunUntil([] { return Utility::GetServerTime() >= 1002; }, 1000, 0.25));
    EXPECT_FALSE(info.IsBaned()) << "the ban ends when the server time reaches block_expire";
}

}  // namespace
}  // namespace wendle::test
