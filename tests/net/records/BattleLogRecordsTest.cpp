// The battle-log and world-map report records: the own player's arena log line, the replay and
// ore-war place of a log, and the soldier totals of report units and sides.
#include <map>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "engine/json/RecordMapper.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/BattleLogRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;

/// The own player and a date text that says which time it was given.
class OwnPlayerLookups : public ItemLookups {
public:
    int64_t GetPlayerId() override { return playerId; }
    // Puts the time into the text, so T500 in an expected line proves that created_at was the
    // value passed on.
    std::string GetDOrMShow(int64_t time) override { return "T" + std::to_string(time); }
    int64_t playerId = 0;
};

// Members are built before SetUp runs, so the look-ups already exist when they are installed. A
// test keeps its own pointer to them and can change playerId afterwards.
class BattleLogRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemLookups::Install(lookups);
        // Each key shows its arguments; the keys with a rank take three.
        LocalizationBridge::Install(
            [](std::string_view key, bool) {
                // The pattern starts with the key, so the finished line shows both which key was
                // chosen and which arguments it got, as in arena_log_1(T500|Def|12).
                const bool ranked = key == "arena_log_1" || key == "arena_log_3";
                return std::string(key) + (ranked ? "({0}|{1}|{2})" : "({0}|{1})");
            },
            nullptr);
    }
    eng::test::EngineHarness h;  // resets the bridge and the look-ups at the end
    std::shared_ptr<OwnPlayerLookups> lookups = std::make_shared<OwnPlayerLookups>();
};

// HeroBattleLog first asks whether the own player attacked, then whether the own side won, and for
// a won attack or a lost defence whether attacker_rank is above 0. The name shown is always the
// opponent's in these rows.
TEST_F(BattleLogRecordsTest, TheArenaLogLineFollowsTheOwnSideTheOutcomeAndTheAttackersRank) {
    struct Case {
        const char* what;
        int64_t attacker;
        int64_t winner;
        // Decides between the ranked and the unranked key on both sides. For a defender it is only
        // the condition: with ranks 12 and 3 the line shows 3.
        int32_t attackerRank;
        int32_t defenderRank;
        const char* expected;
    };
    // The own player is 7, the opponent 8; the log is of time 500 between "Atk" and "Def".
    const Case cases[] = {
        {"attacker lost", 7, 8, 12, 3, "arena_log_0(T500|Def)"},
        {"attacker won at a rank", 7, 7, 12, 3, "arena_log_1(T500|Def|12)"},
        {"attacker won without a rank", 7, 7, 0, 3, "arena_log_4(T500|Def)"},
        {"attacker won below rank 0", 7, 7, -1, 3, "arena_log_4(T500|Def)"},
        {"defender won", 8, 7, 12, 3, "arena_log_2(T500|Atk)"},
        {"defender lost while the attacker has a rank: the defender's rank shows", 8, 8, 12, 3,
         "arena_log_3(T500|Atk|3)"},
        {"defender lost to rank 0", 8, 8, 0, 3, "arena_log_5(T500|Atk)"},
    };
    // The player id must be set before the first line is built, because the record compares its
    // ids with it.
    lookups->playerId = 7;
    for (const Case& c : cases) {
        CJsonBattleLog log;
        log.attacker_id = c.attacker;
        // The own player 7 takes whichever side the attacker does not, so each row describes both
        // sides with one id.
        log.defender_id = c.attacker == 7 ? 8 : 7;
        log.winner = c.winner;
        log.attacker_rank = c.attackerRank;
        log.defender_rank = c.defenderRank;
        log.attacker_name = "Atk";
        log.defender_name = "Def";
        log.created_at = 500;
        EXPECT_EQ(log.HeroBattleLog(), c.expected) << c.what;
    }
}

// Page() and Stronghold() read the first and second id of one list and succeed or fail together. A
// list of one id, [4], gives 0 for both, and a third id is ignored.
TEST_F(BattleLogRecordsTest, AReplayNeedsAUrlAndTheOreWarPlaceNeedsBothIds) {
    struct Case {
        const char* json;
        // An empty, a null and an absent replayUrl all count as no replay.
        bool hasLog;
        int32_t page;
        int32_t stronghold;
    };
    const Case cases[] = {
        {R"({"replayUrl":"https://r/1","mining_area_stronghold_ids":[4,9]})", true, 4, 9},
        {R"({"replayUrl":"","mining_area_stronghold_ids":[4,9,1]})", false, 4, 9},
        {R"({"replayUrl":null,"mining_area_stronghold_ids":[4]})", false, 0, 0},
        {R"({"mining_area_stronghold_ids":[]})", false, 0, 0},
        {R"({"mining_area_stronghold_ids":null})", false, 0, 0},
    };
    for (const Case& c : cases) {
        CJsonBattleLog log;
        // Stops at a reply that does not parse; the default values would otherwise satisfy the
        // rows that expect false and zeros.
        ASSERT_TRUE(FromJson(c.json, log)) << c.json;
        EXPECT_EQ(log.HasLog(), c.hasLog) << c.json;
        EXPECT_EQ(log.Page(), c.page) << c.json;
        EXPECT_EQ(log.Stronghold(), c.stronghold) << c.json;
    }
}

// The position in the list is the level less one: {2, 0, 1} stands for two soldiers of level 1 and
// one of level 3.
std::shared_ptr<CJsonSlgReportBattleSoldier> Soldier(std::vector<int32_t> levels) {
    auto s = std::make_shared<CJsonSlgReportBattleSoldier>();
    s->numOfLevel = std::move(levels);
    return s;
}

// A needLevel of 0 or below adds up all levels, and a higher one picks a single level from each
// entry. Null entries and lists too short for the level add nothing.
TEST(SlgReportUnitTest, LevelCountsAddUpOverEntriesOrAtOneLevel) {
    const std::vector<std::shared_ptr<CJsonSlgReportBattleSoldier>> list = {Soldier({2, 0, 1}), nullptr, Soldier({5})};
    struct Case {
        int32_t needLevel;
        int32_t expected;
    };
    // Level 1 gives 2 + 5 = 7. Level 2 gives 0, because the first entry holds a 0 there and the
    // last one has no second place.
    const Case cases[] = {{0, 8}, {-3, 8}, {1, 7}, {2, 0}, {3, 1}, {4, 0}, {1000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CJsonSlgReportBattleUnitBaseInfo::GetNumOfLevel(list, c.needLevel), c.expected) << c.needLevel;
    }
    // The true sum is 4294967294. Wrapped to 32 bits it would be -2, so the adding has to notice
    // the bound.
    EXPECT_EQ(CJsonSlgReportBattleUnitBaseInfo::GetNumOfLevel({Soldier({2147483647, 2147483647})}, 0), 2147483647)
        << "a sum beyond an int is held at its bound";
}

// Each total is counted from its list at the first request and then kept in the record. Code that
// changes the soldier lists after a total was read will not see the change in that total.
TEST(SlgReportUnitTest, TotalsAreCountedOnceAndKept) {
    CJsonSlgReportBattleUnitBaseInfo unit;
    unit.aliveSoldier = {Soldier({5})};
    unit.minorSoldier = {Soldier({0, 2})};
    unit.heavySoldier = {Soldier({1})};
    unit.deadSoldier = {Soldier({3}), Soldier({1})};
    // Counts 5 alive + 2 minor + 1 heavy + 4 dead = 12, and fixes the single totals checked below
    // as well.
    EXPECT_EQ(unit.GetAllOutNum(), 12);
    unit.aliveSoldier = {Soldier({100})};
    unit.deadSoldier.clear();
    EXPECT_EQ(unit.GetAllOutNum(), 12) << "kept, not counted again";
    EXPECT_EQ(unit.GetAllAliveNum(), 5);
    EXPECT_EQ(unit.GetAllDeadNum(), 4);

    CJsonSlgReportBattleUnitBaseInfo fresh;
    fresh.deadSoldier = {Soldier({4})};
    // Asks for one total before the sum. The later GetAllOutNum has to reuse this 4 and not count
    // the 9 that replaces it.
    EXPECT_EQ(fresh.GetAllDeadNum(), 4);
    fresh.deadSoldier = {Soldier({9})};
    EXPECT_EQ(fresh.GetAllDeadNum(), 4);
    EXPECT_EQ(fresh.GetAllOutNum(), 4) << "built from the kept totals";
}

// The kind is an index into each soldier list, and the result is a pair of count and average
// level. GetUnitPer adds up the entries at that index over the alive, minor and heavy lists.
TEST(SlgReportUnitTest, UnitPerIsTheCountAndAverageLevelOfOneKind) {
    struct Case {
        const char* what;
        int32_t type;
        float count;
        float average;
    };
    CJsonSlgReportBattleUnitBaseInfo unit;
    unit.aliveSoldier = {Soldier({2, 0, 1}), Soldier({0, 4})};
    // The null and the empty entry sit at index 0, so kind 0 also shows that neither disturbs the
    // count.
    unit.minorSoldier = {nullptr, Soldier({0, 0, 0, 2})};
    unit.heavySoldier = {Soldier({})};
    const Case cases[] = {
        {"kind 0: (1*2 + 3*1) / 3", 0, 3.0f, 5.0f / 3.0f},
        {"kind 1 over two lists: (2*4 + 4*2) / 6", 1, 6.0f, 16.0f / 6.0f},
        {"a kind no list holds", 2, 0.0f, 0.0f},
        {"a negative kind", -1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const std::vector<float> per = unit.GetUnitPer(c.type);
        // The size is asserted first because both elements are read straight after. It is 2 even
        // for kinds without soldiers, whose average is 0 and not a division by zero.
        ASSERT_EQ(per.size(), 2u) << c.what;
        EXPECT_FLOAT_EQ(per[0], c.count) << c.what;
        EXPECT_FLOAT_EQ(per[1], c.average) << c.what;
    }
    const std::vector<std::vector<float>>& power = unit.power();
    // power() holds one pair for each of the kinds 0, 1 and 2, although the longest list here has
    // two entries.
    ASSERT_EQ(power.size(), 3u);
    EXPECT_FLOAT_EQ(power[1][0], 6.0f);
    unit.aliveSoldier.clear();
    // Comparing addresses shows that the same stored list is returned, so the reference taken
    // above still shows the counts from before the clear.
    EXPECT_EQ(&unit.power(), &power) << "made once";
    EXPECT_FLOAT_EQ(unit.power()[0][0], 3.0f);
}

// A side adds up its units: alive, damage from the minor soldiers, hospital from the heavy ones,
// and dead. AllUnitNum is different and comes from the side's own power list.
TEST(SlgReportTeamTest, SideTotalsAddUpEveryUnitOnceAndAreZeroWithoutUnits) {
    CJsonSlgReportBattleTeam empty;
    EXPECT_EQ(empty.AllAliveNum(), 0);
    EXPECT_EQ(empty.AllDamageNum(), 0);
    EXPECT_EQ(empty.AllHospitalNum(), 0);
    EXPECT_EQ(empty.AllDeadNum(), 0);
    EXPECT_EQ(empty.AllUnitNum(), 0);

    CJsonSlgReportBattleTeam team;
    ASSERT_TRUE(FromJson(R"({"power":[[3.9,1.0],[],[2.5]],"units":[)"
                         R"({"aliveSoldier":[{"numOfLevel":[1,2]}],"minorSoldier":[{"numOfLevel":[4]}]},null,)"
                         R"({"aliveSoldier":[{"numOfLevel":[10]}],"heavySoldier":[{"numOfLevel":[0,6]}],)"
                         R"("deadSoldier":[{"numOfLevel":[7]}]}]})",
                         team));
    // The first number of each entry is summed before truncating: 3.9 + 2.5 = 6.4 gives 6.
    // Truncating each one first would give 3 + 2 = 5.
    EXPECT_EQ(team.AllUnitNum(), 6) << "3.9 + 2.5 truncated; an empty entry adds nothing";
    // 1 + 2 from the first unit and 10 from the third; the null unit between them is skipped.
    EXPECT_EQ(team.AllAliveNum(), 13);
    EXPECT_EQ(team.AllDamageNum(), 4);
    EXPECT_EQ(team.AllHospitalNum(), 6);
    EXPECT_EQ(team.AllDeadNum(), 7);
    team.units.clear();
    EXPECT_EQ(team.AllAliveNum(), 13) << "kept";
    EXPECT_EQ(team.AllDeadNum(), 7);

    CJsonSlgReportBattleTeam negative;
    negative.power = {{-2.7f}};
    // Rounding down would give -3 here, so this row tells truncation from flooring.
    EXPECT_EQ(negative.AllUnitNum(), -2) << "towards zero";
}

// Reads one report with all three parts present and follows each nested pointer down to a value.
TEST(SlgReportTest, AReportReadsItsBattleScoutingAndGathering) {
    CJsonSlgReport report;
    ASSERT_TRUE(FromJson(R"({"uuid":9,"battle":{"isWin":true,"atker":{"team":{"owner":5,"heroes":[{"heroType":3}]}},)"
                         R"("resources":{"1":200}},"scount":{"team":[{"tid":2}]},)"
                         R"("gather":{"data":[{"target":4,"resources":{"2":30},"createTime":77}]}})",
                         report));
    // Checks the chain of pointers in order and ends the test at a null, since the lines below
    // dereference all of them.
    ASSERT_TRUE(report.battle && report.battle->atker && report.battle->atker->team);
    EXPECT_TRUE(report.battle->isWin);
    EXPECT_EQ(report.battle->atker->team->owner, 5);
    ASSERT_EQ(report.battle->atker->team->heroes.size(), 1u);
    EXPECT_EQ(report.battle->atker->team->heroes[0]->heroType, 3);
    // -1 marks a total as not yet counted. 0 could not serve, because a side without soldiers has
    // a genuine total of 0.
    EXPECT_EQ(report.battle->atker->_allAliveNum, -1) << "caches start uncounted";
    ASSERT_TRUE(report.scount);
    EXPECT_EQ(report.scount->team.at(0)->tid, 2);
    ASSERT_TRUE(report.gather);
    EXPECT_EQ(report.gather->data.at(0)->createTime, 77);
}

}  // namespace
}  // namespace wendle::test
