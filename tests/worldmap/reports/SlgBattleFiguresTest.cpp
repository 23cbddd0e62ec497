// The figures of a report's troop sections: a battle's rewards, plunder, overview, heroes,
// strength shares, bonus lines and kills, and the scouted bonuses and troops.
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/json/RecordMapper.h"
#include "heroes/ports/SlgEffectRows.h"
#include "heroes/SlgBuffData.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/reports/ReportTestSupport.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"

namespace wendle::test {
namespace {

using D = SlgBattleLogDetailData;
using Sections = std::vector<std::shared_ptr<SlgBattleLogItemBaseData>>;

// Tanks of levels 1 and 2, one infantry and one aircraft level.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "101": {"id": 101, "type": 1, "level": 1, "power": 10}, "102": {"id": 102, "type": 1, "level": 2, "power": 20},
    "201": {"id": 201, "type": 2, "level": 1, "power": 3}, "301": {"id": 301, "type": 3, "level": 1, "power": 7}}})";
// Group 1 is what reports show; 11 is aimed at tanks only.
constexpr const char* kEffects = R"({"slg_effect": {
    "atk": {"ID": "atk", "NumId": 7, "group": 1, "order": 5}, "def": {"ID": "def", "NumId": 8, "group": 1, "order": 2},
    "hp": {"ID": "hp", "NumId": 9, "group": 2, "order": 1},
    "tank": {"ID": "tank", "NumId": 11, "group": 1, "order": 9, "target": 1}}})";

// The player 1001 attacked with one team of tanks (60 of level 1, 40 of level 2) against a
// leader the report names nowhere.
constexpr const char* kBattle = R"({"reports":{"uuid":1,"type":1,"battle":{"isWin":true,"pos":22,"atkerPos":11,
    "resources":{"1":5},
    "atker":{"power":[[150.9,2],[3.7,1]],
        "team":{"heroes":[{"owner":1001,"heroType":5,"level":3,"star":4,"skill":[41,42],"skillTriggerTimes":{"41":6}},
                          {"owner":1001,"heroType":6,"level":9,"star":2},{"owner":1002,"heroType":8,"level":20}],
                "addtionAttrs":{"7":500,"9":300}},
        "units":[{"uuid":1001,"unitType":1,"aliveSoldier":[{"numOfLevel":[50,30]}],
                  "deadSoldier":[{"numOfLevel":[10,10]}],"rewards":[{"type":1,"id":2,"number":3}],
                  "resources":{"2":40,"1":70}}]},
    "defender":{"power":[[100,1]],"team":{"heroes":[{"owner":77,"heroType":9,"level":2}],
                                          "addtionAttrs":{"8":200,"7":100}},
        "units":[{"uuid":77,"unitType":2,"deadSoldier":[{"numOfLevel":[50]}]}]}}},
    "roles":[{"playerId":1001,"name":"Me","serverId":5,"unionId":3}],
    "unions":[{"id":3,"name":"North","unionIcon":12}]})";

// Feeds JSON battle and scout reports to the report code and checks the numbers that its sections
// show. Whole reports go through Build, which parses a header and a body, hands the body to a
// SlgBattleLogData and returns the sections; Find then picks one by its type. Other tests call the
// static functions of SlgBattleLogDetailData with small parsed records, so that a rounding rule
// can be tried on numbers that expose it. The soldier and effect tables must be added and the unit
// and buff singletons dropped before a report is built, or rows of another test could be used.
class SlgBattleFiguresTest : public ReportFixture {
protected:
    // The base SetUp comes first because it clears the config that AddTable then fills, and
    // because it logs in player 1001, whose id decides which unit of a report is the own one. Both
    // singletons are destroyed so that their next use starts from the tables added here.
    void SetUp() override {
        ReportFixture::SetUp();
        SlgUnitMgr::DestroyInstance();
        SlgBuffMgr::DestroyInstance();
        AddTable<JCSlgSoldier>(kSoldiers);
        AddTable<JCSlgEffect>(kEffects);
        SlgBuffMgr::InstallPort();
        ASSERT_NE(SlgUnitMgr::Instance()->GetUnitConfig(101), nullptr);  // the table is read
    }
    // Undoes SetUp in reverse: the effect rows go before the managers, and the base fixture goes
    // last, so that nothing installed here stays behind for a test with other tables.
    void TearDown() override {
        SlgEffectRows::Install(nullptr);
        SlgUnitMgr::DestroyInstance();
        SlgBuffMgr::DestroyInstance();
        ReportFixture::TearDown();
    }

    // Takes dataJson as the whole value of "data", so reports, roles and unions sit side by side
    // in it. A body that does not parse is recorded as a failure and gives an empty list, which
    // lets the calling test go on to its own checks.
    Sections Build(const std::string& header, const std::string& dataJson) {
        auto rsp = eng::json::ParseRecord<MsgRspSlgBattleReportRsp>(R"({"code":0,"data":)" + dataJson + "}");
        EXPECT_TRUE(rsp) << rsp.error();
        // Each call replaces the log of the call before. A test that builds twice keeps its
        // earlier sections through their shared pointers, not through this member.
        log = std::make_unique<SlgBattleLogData>(Header(header));
        if (!rsp) {
            return {};
        }
        log->SetSvrLogData(**rsp);
        return log->LogDetail()->ShowInfos();
    }
    static std::vector<std::string> Names(const Sections& sections) {
        std::vector<std::string> names;
        for (const auto& s : sections) {
            names.push_back(s->ClassName);
        }
        return names;
    }
    // Returns the first section of the wanted type, or null if the report has none. Tests rely on
    // that null to state that a section is not shown, so a missing section is no failure in here.
    template <class T>
    static std::shared_ptr<T> Find(const Sections& sections) {
        for (const auto& s : sections) {
            if (auto found = std::dynamic_pointer_cast<T>(s)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::shared_ptr<T> Parse(const std::string& json) {
        auto record = eng::json::ParseRecord<T>(json);
        EXPECT_TRUE(record) << record.error();
        // Falls back to an empty record instead of null, since callers dereference the result at
        // once; the failed parse has already been recorded by the EXPECT above.
        return record ? *record : std::make_shared<T>();
    }
    std::unique_ptr<SlgBattleLogData> log;
};

TEST_F(SlgBattleFiguresTest, ABattleShowsEverySectionWithTheAttackersFigures) {
    const auto sections = Build(R"({"id":1,"type":1,"isAtker":true})", kBattle);
    // The fatal check on the names also fixes the count at eight, which keeps the index into the
    // eight expected orders below in range.
    ASSERT_EQ(Names(sections),
              (std::vector<std::string>{"SlgReportTitleData", "SlgReportRewardData", "SlgReportPlunderResData",
                                        "SlgReportOverviewData", "SlgReportHeroData", "SlgReportUnitData",
                                        "SlgReportBuffData", "SlgReportKillData"}));
    const std::vector<int32_t> orders = {0, 1, 11, 20, 30, 40, 50, 60};
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i]->Order, orders[i]) << i;
    }

    const auto rewards = Find<SlgReportRewardData>(sections);
    ASSERT_EQ(rewards->Rewards().size(), 1u);
    EXPECT_EQ(rewards->Rewards()[0].number, 3);

    // What the own troop carried off, food first.
    const auto plunder = Find<SlgReportPlunderResData>(sections);
    // The amounts come from the resources of the own unit, 70 under key 1 and 40 under key 2, and
    // not from the battle's own entry of 5. The keys 1 and 2 turn up as types 25 and 26, in that
    // order although the JSON lists key 2 first.
    EXPECT_EQ(plunder->Title(), Localization::GetText("ui_slg_log_44"));
    const auto res = plunder->Res();
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[0].type, 25);
    EXPECT_EQ(res[0].number, 70);
    EXPECT_EQ(res[1].type, 26);
    EXPECT_EQ(res[1].number, 40);

    const auto overview = Find<SlgReportOverviewData>(sections);
    EXPECT_TRUE(overview->IsWin());
    const BattleLogOverviewData& self = overview->GetOverview(true);
    // The name is put together from the role's server id and name, and the union is found through
    // the role's unionId 3 in the separate unions list.
    EXPECT_EQ(self.name, "[s5]Me");
    EXPECT_EQ(self.unionName, "North");
    EXPECT_EQ(self.unionIcon, 12);
    EXPECT_EQ(self.pos, 11);
    // The strength list holds 150.9 and 3.7, so 150 + 3 = 153, while cutting the sum 154.6 would
    // give 154.
    EXPECT_EQ(self.unitNum, 153) << "each kind's count is cut before adding";
    EXPECT_EQ(self.power, 10 * 10 + 10 * 20) << "the dead, with a bonus too small to raise it";
    EXPECT_EQ(self.deadUnitNum, 20);
    EXPECT_EQ(self.liveUnitNum, 80);
    const BattleLogOverviewData& target = overview->GetOverview(false);
    // Player 77 leads the defenders but has no entry in roles, which gives the fallback name, an
    // empty union and icon 0.
    EXPECT_EQ(target.name, "NPC");
    EXPECT_EQ(target.unionName, "");
    EXPECT_EQ(target.unionIcon, 0);
    EXPECT_EQ(target.pos, 22);
    // 50 dead at 10 each. They stand first in deadSoldier and therefore count as tanks; the unit's
    // unitType of 2 does not make them infantry, which would give 50 x 3 = 150.
    EXPECT_EQ(target.power, 500);

    // Only the leading participant's heroes, in list order.
    const auto heroes = Find<SlgReportHeroData>(sections);
    // The third hero in the attacker's list belongs to 1002 and is dropped, although its level 20
    // is the highest.
    EXPECT_EQ(heroes->HeroCount(), 2);
    EXPECT_EQ(heroes->GetIndexHero(0, true)->heroType, 5);
    EXPECT_EQ(heroes->GetIndexHero(1, true)->heroType, 6);
    EXPECT_EQ(heroes->GetIndexHero(0, false)->heroType, 9);
    EXPECT_EQ(heroes->GetIndexHero(1, false), nullptr);
    EXPECT_EQ(heroes->GetIndexHero(-1, true), nullptr);

    const auto units = Find<SlgReportUnitData>(sections);
    EXPECT_FLOAT_EQ(units->unitPower().at(ESlgUnitType::Tank), static_cast<float>(301.0 / 401.0))
        << "floor(150.9 x 2) against 100";
    // The own side has 3.7 infantry and the enemy list ends after tanks, so the whole share is the
    // own one. With no strength on either side, as for aircraft below, the share is an even half
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(units->unitPower().at(ESlgUnitType::Soldier), 1.0f);
    EXPECT_FLOAT_EQ(units->unitPower().at(ESlgUnitType::AirPlane), 0.5f) << "none on either side";
    EXPECT_EQ(units->targetUnit().at(ESlgUnitType::Tank), (std::vector<float>{100, 1}));

    // Group 2 is left out; the enemy-only bonus 8 has an own line of 0 and sorts by its order.
    const auto buffs = Find<SlgReportBuffData>(sections);
    // The two sides are merged by bonus id: own 7 and 9 and enemy 8 and 7 leave one line each for
    // 7 and 8 once the row of group 2 is out. Order 2 puts 8 ahead of 7 with its order 5.
    ASSERT_EQ(buffs->BuffCount(), 2);
    const auto first = buffs->GetBuffData(0);
    EXPECT_EQ(first->buffType, 8);
    EXPECT_EQ(first->selfBuff->BuffValue(), 0);
    EXPECT_EQ(first->targetBuff->BuffValue(), 200);
    const auto second = buffs->GetBuffData(1);
    EXPECT_EQ(second->buffType, 7);
    EXPECT_EQ(second->selfBuff->BuffValue(), 500);
    EXPECT_EQ(second->targetBuff->BuffValue(), 100);
    EXPECT_EQ(buffs->GetBuffData(2), nullptr);

    // The kill lines: the own heroes highest level first with the server's stars and triggers.
    const auto kills = Find<SlgReportKillData>(sections);
    // This section sorts by level, so type 6 at level 9 comes before type 5 at level 3, the
    // reverse of the hero section above.
    EXPECT_EQ(kills->HeroCount(), 2);
    const auto top = kills->GetHeroSkillData(0, true);
    EXPECT_EQ(top->heroType, 6);
    EXPECT_EQ(top->sourcesName, "[s5]Me");
    const auto next = kills->GetHeroSkillData(1, true);
    EXPECT_EQ(next->star, 4);
    // There is one trigger entry per skill of the hero. Skill 42 has no count in skillTriggerTimes
    // and is still listed, with 0.
    ASSERT_EQ(next->trigger.size(), 2u);
    EXPECT_EQ(next->trigger[0].skill, 41);
    EXPECT_EQ(next->trigger[0].triggerNum, 6);
    EXPECT_EQ(next->trigger[1].triggerNum, 0);
    EXPECT_EQ(kills->GetHeroSkillData(0, false)->sourcesName, "NPC");
    ASSERT_EQ(kills->selfUnitKillData().size(), 1u);
    const auto& mine = *kills->selfUnitKillData()[0];
    // Survivors and dead together: 50 + 30 alive and 10 + 10 dead.
    EXPECT_EQ(mine.unitNum, 100);
    EXPECT_EQ(mine.deadUnitNum, 20);
    // 100 / 154 x 50 is 32.47 and rounds to 32. The divisor is the cut sum of the strengths, not
    // the 153 of the overview, which would give 32.68 and so 33.
    EXPECT_EQ(mine.killNum, 32) << "100 of 154 against 50 dead";
    // Index 0 holds the total of the kind over its levels, here 60 + 40.
    EXPECT_EQ(mine.unitNumLevel.at(ESlgUnitType::Tank)[0], 100);
    ASSERT_EQ(mine.allUnit.size(), 2u);
    EXPECT_EQ(mine.allUnit[0]->kill + mine.allUnit[1]->kill, 32);
    EXPECT_EQ(mine.allUnit[0]->unitData->Level(), 1);
    EXPECT_EQ(mine.allUnit[0]->unitData->Number(), 60);
}

// Here the own unit stands on the defender's side, so the signs, positions and outcome turn round.
// The loss is read from the battle's resources, 1000 and 400, and shown as negative amounts. The
// position pos is then the own one and atkerPos the opponent's.
TEST_F(SlgBattleFiguresTest, ADefenderSeesWhatItLostAndTheFlippedResult) {
    const auto sections = Build(R"({"id":2,"type":1,"isAtker":false})", R"({"reports":{"uuid":2,"type":1,
        "battle":{"isWin":true,"pos":22,"atkerPos":11,"resources":{"1":1000,"2":400},
            "atker":{"units":[{"uuid":9,"unitType":1}]},
            "defender":{"units":[{"uuid":1001,"unitType":1,"aliveSoldier":[{"numOfLevel":[5]}]}]}}}})");
    const auto plunder = Find<SlgReportPlunderResData>(sections);
    ASSERT_TRUE(plunder);
    const auto res = plunder->Res();
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[0].type, 25);
    EXPECT_EQ(res[0].number, -1000);
    EXPECT_EQ(res[1].type, 26);
    EXPECT_EQ(res[1].number, -400);
    const auto overview = Find<SlgReportOverviewData>(sections);
    ASSERT_TRUE(overview);
    EXPECT_FALSE(overview->IsWin()) << "the battle's flag is the attacker's";
    EXPECT_EQ(overview->GetOverview(true).pos, 22);
    EXPECT_EQ(overview->GetOverview(false).pos, 11);
    EXPECT_EQ(Find<SlgReportRewardData>(sections), nullptr);
    EXPECT_EQ(Find<SlgReportHeroData>(sections), nullptr) << "no heroes on either side";
    EXPECT_EQ(Find<SlgReportUnitData>(sections), nullptr) << "no strength on either side";
    EXPECT_EQ(Find<SlgReportBuffData>(sections), nullptr);
    EXPECT_NE(Find<SlgReportKillData>(sections), nullptr) << "kills show whenever both teams do";

    // A defender who lost nothing has no plunder section, and a battle without a team has only a title.
    EXPECT_EQ(Find<SlgReportPlunderResData>(Build(R"({"id":3,"type":1})", R"({"reports":{"uuid":3,"type":1,
        "battle":{"atker":{},"defender":{}}}})")),
              nullptr);
    EXPECT_EQ(Names(Build(R"({"id":4,"type":1})", R"({"reports":{"uuid":4,"type":1,"battle":{"atker":{}}}})")),
              std::vector<std::string>{"SlgReportTitleData"});
}

// A kind's strength is its number times its factor, cut to a whole number, and the share is own /
// (own + enemy). So 300 against 100 gives 0.75, and 2.5 x 2.5 = 6.25 is cut to 6 and ties with 6 x
// 1. An entry without a factor, such as [300], counts as 0.
TEST_F(SlgBattleFiguresTest, StrengthSharesCompareNumberTimesFactorPerKind) {
    struct Case {
        const char* own;
        const char* enemy;
        float tank;
    };
    for (const Case& c :
         {Case{"[[300,1]]", "[[100,1]]", 0.75f}, Case{"[[2,3]]", "[[3,2]]", 0.5f}, Case{"[[300]]", "[[100,1]]", 0.0f},
          Case{"[]", "[[1,1]]", 0.0f}, Case{"[[0,0]]", "[[0,0]]", 0.5f}, Case{"[[2.5,2.5]]", "[[6,1]]", 0.5f}}) {
        // The body is marked as the attacker's, so the atker list is the own side and the shares
        // are not swapped.
        const auto body = Parse<CJsonSlgReport>(std::string(R"({"isAttacker":true,"battle":{"atker":{"power":)") +
                                                c.own + R"(},"defender":{"power":)" + c.enemy + "}}}");
        const auto content = std::dynamic_pointer_cast<ReportUnitData>(D::UnitInitData(*body, {}, {}));
        ASSERT_TRUE(content) << c.own;
        EXPECT_FLOAT_EQ(content->unitPower.at(ESlgUnitType::Tank), c.tank) << c.own << " " << c.enemy;
        EXPECT_FLOAT_EQ(content->unitPower.at(ESlgUnitType::AirPlane), 0.5f);
    }
    // Two missing strength lists give no content at all, unlike the [[0,0]] case above, where
    // entries of zero still give a section with even shares.
    const auto none = Parse<CJsonSlgReport>(R"({"battle":{"atker":{},"defender":{}}})");
    EXPECT_EQ(D::UnitInitData(*none, {}, {}), nullptr);

    // A key already entered keeps its entry.
    D::UnitPowerMap map;
    D::InitUnitPower({{1, 2}}, map);
    // The position in the list is the kind: {7, 7} meets the tank entry of the first call and is
    // ignored, while {3, 4} is second and becomes the infantry entry.
    D::InitUnitPower({{7, 7}, {3, 4}}, map);
    EXPECT_EQ(map.at(ESlgUnitType::Tank), (std::vector<float>{1, 2}));
    EXPECT_EQ(map.at(ESlgUnitType::Soldier), (std::vector<float>{3, 4}));
}

// A participant's kills are its soldiers divided by the team's strength numbers, times the enemy's
// dead, rounded half to even. They are then split over the listed kinds and levels by their
// counts, and the last entry takes what remains, so that the parts add up to the total.
TEST_F(SlgBattleFiguresTest, KillsAreSharedByPartOfTheTeamThenByKindAndLevel) {
    struct Case {
        const char* what;
        const char* teamPower;  // the own team's strength list: its first numbers sum to AllUnitNum
        const char* alive;      // the participant's survivors
        int32_t enemyDead;
        int32_t killNum;
        std::vector<int32_t> kills;  // per listed kind and level
    };
    // In the case of three kinds, each has 1 of 3 soldiers and 4 x 1/3 rounds to 1; the first two
    // take 1 each and the last gets 4 - 2 = 2. In the last case level 3 has no soldier row: its
    // soldier counts towards the total of 2, but level 1 is the sole entry listed and takes both
    // kills. Levels with a count of 0 are not listed either.
    const std::vector<Case> cases = {
        {"the whole team", "[[100,1]]", R"([{"numOfLevel":[60,40]}])", 50, 50, {30, 20}},
        {"half of 5 rounds to even", "[[100,1]]", R"([{"numOfLevel":[50]}])", 5, 2, {2}},
        {"half of 7 rounds to even", "[[100,1]]", R"([{"numOfLevel":[50]}])", 7, 4, {4}},
        {"no team strength", "[]", R"([{"numOfLevel":[3,0]},{"numOfLevel":[2]}])", 50, 0, {0, 0}},
        {"the rest goes to the last",
         "[[3,1]]",
         R"([{"numOfLevel":[1]},{"numOfLevel":[1]},{"numOfLevel":[1]}])",
         4,
         4,
         {1, 1, 2}},
        {"levels past the table are not listed", "[[2,1]]", R"([{"numOfLevel":[1,0,1]}])", 2, 2, {2}},
    };
    for (const Case& c : cases) {
        auto own = Parse<CJsonSlgReportBattleTeam>(std::string(R"({"power":)") + c.teamPower +
                                                   R"(,"team":{},"units":[{"uuid":1001,"unitType":1,"aliveSoldier":)" +
                                                   c.alive + "}]}");
        auto enemy = Parse<CJsonSlgReportBattleTeam>(R"({"units":[{"uuid":9,"deadSoldier":[{"numOfLevel":[)" +
                                                     std::to_string(c.enemyDead) + "]}]}]}");
        // Fresh lists for each case, because the checks below expect the lines of this one call
        // alone.
        std::vector<std::shared_ptr<ReportHeroKillData>> heroes;
        std::vector<std::shared_ptr<ReportUnitKillData>> lines;
        D::InitKillData(*own, *enemy, {}, heroes, lines);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0]->killNum, c.killNum) << c.what;
        std::vector<int32_t> kills;
        for (const auto& entry : lines[0]->allUnit) {
            kills.push_back(entry->kill);
        }
        EXPECT_EQ(kills, c.kills) << c.what;
        // Guards the split itself: rounding each part on its own would lose a kill in the case of
        // three kinds, 1 + 1 + 1 against 4.
        EXPECT_EQ(std::accumulate(kills.begin(), kills.end(), 0), c.killNum) << c.what;
        EXPECT_TRUE(heroes.empty());
    }
}

TEST_F(SlgBattleFiguresTest, SoldierCountsByKindAndLevel) {
    // The place in the list gives the kind, so the null entry stands for infantry without a record
    // and must count as 0 without shifting aircraft from third place.
    const D::SoldierList soldier = {
        Parse<CJsonSlgReportBattleSoldier>(R"({"numOfLevel":[3,-4,5]})"),
        nullptr,
        Parse<CJsonSlgReportBattleSoldier>(R"({"numOfLevel":[7]})"),
    };
    struct Case {
        int32_t type;
        int32_t level;
        float percents;
        int32_t count;
    };
    // Type 4 adds up the three kinds, and a level of 0 or below adds up the levels. The count of
    // -4 is taken as 0, so tanks give 3 + 5 = 8 and all kinds 15. With a factor of 0.5 each level
    // is cut before adding, 1 + 2 + 3 = 6, where half of 15 would be cut to 7.
    for (const Case& c : {Case{1, 1, 1, 3}, Case{1, 0, 1, 8}, Case{1, 2, 1, 0}, Case{4, -1, 1, 15}, Case{4, 1, 1, 10},
                          Case{2, 0, 1, 0}, Case{3, 1, 1, 7}, Case{5, 0, 1, 0}, Case{4, 0, 0.5f, 1 + 2 + 3}}) {
        EXPECT_EQ(D::GetUnitNumWithType(soldier, c.type, c.level, c.percents), c.count)
            << c.type << " " << c.level << " " << c.percents;
    }
    EXPECT_EQ(D::GetUnitNumWithType({}, 4, 0, 1), 0);
}

TEST_F(SlgBattleFiguresTest, ScoutedBonusesAndTroopsOfTheFirstTeam) {
    const auto sections = Build(R"({"id":5,"type":2,"isAtker":true})", R"({"reports":{"uuid":5,"type":2,
        "scount":{"team":[{"owner":9,"addtionAttrs":{"7":500,"9":1,"8":5,"99":3},
            "aliveSoldier":[{"numOfLevel":[0,0,0,0,1]},{"numOfLevel":[0,0,1]},{"numOfLevel":[0,0,0,0,1]}]},
            {"owner":9,"addtionAttrs":{"11":4},"aliveSoldier":[{"numOfLevel":[2]}]}]}},
        "roles":[{"playerId":9,"name":"Cy","serverId":3}]})");
    EXPECT_EQ(Names(sections),
              (std::vector<std::string>{"SlgReportTitleData", "SlgReportScoutResData", "SlgReportEnemyOverviewData",
                                        "SlgReportEnemyBuffData", "SlgReportEnemyHeroData", "SlgReportEnemyUnitData"}));
    const auto buffs = Find<SlgReportEnemyBuffData>(sections);
    EXPECT_EQ(buffs->Title(), Localization::GetText("ui_slg_log_18"));
    std::vector<int32_t> ids;
    for (const auto& b : buffs->BuffData()) {
        ids.push_back(b->BuffId());
    }
    // Id 9 belongs to group 2 and 99 has no effect row, so both drop out.
    EXPECT_EQ(ids, (std::vector<int32_t>{8, 7})) << "group 1 rows only, by order; the second team is not shown";

    struct Troop {
        int32_t level;
        int32_t type;
        int32_t number;
    };
    std::vector<Troop> troops;
    // The pointer from Find is a temporary, but the list in sections also holds the section and
    // keeps it alive during the loop.
    for (const auto& u : Find<SlgReportEnemyUnitData>(sections)->Units()) {
        troops.push_back({u->ServerData()->lev, u->ServerData()->type, u->Number()});
    }
    ASSERT_EQ(troops.size(), 4u);
    // Highest level first, then by kind, so the two entries of level 5 are tank before aircraft.
    // The last entry, two tanks of level 1, comes from the second team: troops are gathered from
    // both teams, unlike the bonuses. Levels 3 and 5 have no soldier row here and are shown all
    // the same.
    const std::vector<Troop> expected = {{5, 1, 1}, {5, 3, 1}, {3, 2, 1}, {1, 1, 2}};
    for (size_t i = 0; i < troops.size(); ++i) {
        EXPECT_EQ(troops[i].level, expected[i].level) << i;
        EXPECT_EQ(troops[i].type, expected[i].type) << i;
        EXPECT_EQ(troops[i].number, expected[i].number) << i;
    }
    const auto row = Find<SlgReportEnemyUnitData>(sections)->Units()[3]->LocalConfig();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, 101);

    // Without players there are no troops to show, and without bonuses no bonus section.
    const auto bare = Build(R"({"id":6,"type":2,"isAtker":true})",
                            R"({"reports":{"uuid":6,"type":2,"scount":{"team":[{"owner":9}]}}})");
    EXPECT_EQ(Find<SlgReportEnemyBuffData>(bare), nullptr);
    EXPECT_EQ(Find<SlgReportEnemyUnitData>(bare), nullptr);
}

// The base is 10 x 10 + 1 x 20 = 120 from the soldier table, and a bonus value of 10000 doubles
// it. The last argument chooses the side: true reads selfBuff, false reads targetBuff, which has
// no record behind it here and adds nothing. A null bonus list is allowed.
TEST_F(SlgBattleFiguresTest, PowerLostCountsTheBonusesOfItsSide) {
    const auto soldier = D::SoldierList{Parse<CJsonSlgReportBattleSoldier>(R"({"numOfLevel":[10,1]})")};
    ReportBuffData buffs;
    auto line = std::make_shared<ReportBuffItemData>();
    auto record = std::make_shared<CJsonSlgBuff>();
    record->buff_value = 10000;
    line->selfBuff = std::make_shared<SlgBuffData>(7, record);
    line->targetBuff = std::make_shared<SlgBuffData>(7, nullptr);
    buffs.buffData.push_back(line);
    EXPECT_EQ(D::GetUnitPower(soldier, 1, nullptr, true), 10 * 10 + 20);
    EXPECT_EQ(D::GetUnitPower(soldier, 0.5f, &buffs, true), 2 * (10 * 10 + 20)) << "percents scale nothing";
    EXPECT_EQ(D::GetUnitPower(soldier, 1, &buffs, false), 10 * 10 + 20);
    EXPECT_EQ(D::GetUnitPower({}, 1, &buffs, true), 0);
}

}  // namespace
}  // namespace wendle::test
