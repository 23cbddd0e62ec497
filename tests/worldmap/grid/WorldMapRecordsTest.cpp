// What the world map works out from its records: troop sizes and power, the owner test, city
// pictures, alliance flags, rally targets and the scouting distance.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

// Builds small troop, march, player and rally records by hand and compares what the functions over
// them return with figures worked out in the test. Levels and Team assemble a troop from plain
// lists: the outer position is the soldier kind and the inner one the level, both counted from
// one. Power is checked first through a lookup passed in, then through a JSON soldier table. The
// rally test also needs the map manager, which gets a painted tilemap first and a stored player
// later on.
std::shared_ptr<SoldierNum> Levels(std::vector<int32_t> counts) {
    auto n = std::make_shared<SoldierNum>();
    n->numOfLevel = std::move(counts);
    return n;
}

// A null entry can hold the place of a kind, so that the kinds after it keep their numbers.
SoldierTeamData Team(std::vector<std::shared_ptr<SoldierNum>> alive) {
    SoldierTeamData t;
    t.aliveSoldier = std::move(alive);
    return t;
}

class WorldMapRecordsTest : public WorldMapFixture {};

TEST_F(WorldMapRecordsTest, TroopSizesCountLivingSoldiersByKindFromOne) {
    const SoldierTeamData one = Team({Levels({3, 0, 4})});
    EXPECT_EQ(GetTotalSoldierNum(one), 7);
    EXPECT_EQ(GetTotalSoldierNumByType(one, 1), 7);
    EXPECT_EQ(GetTotalSoldierNumByType(one, 2), 0);  // a one-kind troop has nothing of kind 2
    // Kinds start at one, so zero must give 0 and not reach in front of the first entry.
    EXPECT_EQ(GetTotalSoldierNumByType(one, 0), 0);
    // The null is kind 2 and adds nothing: the total is 1 + 0 + 5 = 6, and the last list is still
    // kind 3.
    const SoldierTeamData two = Team({Levels({1}), nullptr, Levels({0, 5})});
    EXPECT_EQ(GetTotalSoldierNum(two), 6);
    EXPECT_EQ(GetTotalSoldierNumByType(two, 3), 5);
    EXPECT_EQ(GetTotalSoldierNum(SoldierTeamData{}), 0);
    // Counts that overflow 32 bits stop at the largest figure instead of wrapping negative.
    EXPECT_EQ(GetTotalSoldierNum(Team({Levels({INT32_MAX, INT32_MAX})})), INT32_MAX);
}

TEST_F(WorldMapRecordsTest, PowerSkipsEmptyLevelsAndLevelsWithoutARow) {
    std::map<std::pair<int32_t, int32_t>, JCSlgSoldierData> rows;
    rows[{1, 1}].base_attack = 10;
    rows[{1, 2}].base_attack = 100;
    rows[{2, 1}].base_attack = 1000;
    // The sum cannot show a needless lookup, since zero soldiers times 100 adds nothing, so each
    // query is recorded in order.
    std::vector<std::pair<int32_t, int32_t>> asked;
    const SlgUnitRowLookup lookup = [&](int32_t kind, int32_t level) -> const JCSlgSoldierData* {
        asked.emplace_back(kind, level);
        const auto it = rows.find({kind, level});
        return it == rows.end() ? nullptr : &it->second;
    };
    // Kind 1: 2 at level 1, none at level 2 (a row that must not be asked), 7 at level 3 (no row);
    // kind 2: 3 at level 1.
    const SoldierTeamData team = Team({Levels({2, 0, 7}), Levels({3})});
    // 20 + 3000 = 3020; the 7 soldiers at level 3 add nothing because their row is missing.
    EXPECT_EQ(GetTotalFight(team, lookup), 2 * 10 + 3 * 1000);
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 3}, {2, 1}}));
    EXPECT_EQ(GetTotalFight(SoldierTeamData{}, lookup), 0);
}

TEST_F(WorldMapRecordsTest, PowerReadsTheSoldierTableByKindAndLevel) {
    AddTable<JCSlgSoldier>(R"({"slg_soldier":{"101":{"id":101,"type":1,"level":1,"base_attack":7},
                                              "102":{"id":102,"type":1,"level":2,"base_attack":9}}})");
    // With no lookup passed, the rows come from the table above: 7 + 18 = 25.
    EXPECT_EQ(GetTotalFight(Team({Levels({1, 2})})), 7 + 2 * 9);
}

TEST_F(WorldMapRecordsTest, AMarchIsOwnWhenAnyOfItsTroopsIs) {
    MarchingLineData line;
    EXPECT_FALSE(isSourceTeamOwnMy(line));
    auto other = std::make_shared<SoldierTeamData>();
    other->owner = kPlayerId + 1;
    line.sourceTeams = {other, nullptr};
    EXPECT_FALSE(isSourceTeamOwnMy(line));
    auto mine = std::make_shared<SoldierTeamData>();
    mine->owner = kPlayerId;
    // The own troop stands behind a stranger's and a null, so a check that looked at the first
    // entry only would fail here.
    line.sourceTeams.push_back(mine);
    EXPECT_TRUE(isSourceTeamOwnMy(line));
}

TEST_F(WorldMapRecordsTest, CityPicturesAndAllianceFlags) {
    const SlgPlayerInfo player;
    struct Case {
        int32_t lv;
        const char* icon;
    };
    // Levels 7 to 11 take pictures 1 to 5, the level minus 6. Level 6 shares picture 1 with level
    // 7, and level 5 gets picture 5.
    for (const Case& c : {Case{5, "slg_city5"}, Case{6, "slg_city1"}, Case{7, "slg_city1"}, Case{8, "slg_city2"},
                          Case{9, "slg_city3"}, Case{10, "slg_city4"}, Case{11, "slg_city5"}}) {
        EXPECT_EQ(cityiconName(player, c.lv), c.icon) << c.lv;
    }
    // Flag 0 has no picture of its own and falls back to that of flag 1.
    for (auto [flag, icon] : {std::pair{0, "u_f1"}, std::pair{1, "u_f1"}, std::pair{7, "u_f7"}}) {
        SlgPlayerInfo p;
        p.unionIcon = flag;
        EXPECT_EQ(UnionIcon(p), icon) << flag;
    }
    SlgPlayerInfo p;
    p.cc_lev = 12;
    EXPECT_EQ(GetCc_lev(p), 12);
}

TEST_F(WorldMapRecordsTest, RallyTargetsAreNamedMeasuredAndGradedByKind) {
    AddTable<JCSlgSystemCity>(R"({"slg_sys_city":{"11":{"id":11,"lv":3,"extraData":{"name":"city_11"}}}})");
    AddTable<JCSlgMapEnemy>(R"({"slg_map_enemy":{"21":{"id":21,"lv":6,"extraData":{"name":"enemy_21"}}}})");
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    map->SetTilemap(PaintMap());
    AssembleData rally;
    rally.marchingLine = std::make_shared<MarchingLineData>();
    // With 500 cells to a row, 4 * 500 + 3 is cell (3, 4), exactly 5 from cell (0, 0). 501 is cell
    // (1, 1), about 1.41 away, which is reported as 1.
    for (auto [end, distance] : {std::pair{4 * 500 + 3, 5}, std::pair{500 + 1, 1}}) {
        rally.marchingLine->start = 0;
        rally.marchingLine->end = end;
        EXPECT_EQ(GetTargetDistance(rally), distance) << end;
    }

    rally.targetType = 3;
    rally.targetSubType = 11;
    // The {0} is still in the returned name, so filling it in is left to the caller.
    EXPECT_EQ(GetTargetName(rally), "city_11 {0}");
    EXPECT_EQ(GetTargetLv(rally), 3);
    rally.targetType = 4;
    rally.targetSubType = 21;
    EXPECT_EQ(GetTargetName(rally), "enemy_21 {0}");
    EXPECT_EQ(GetTargetLv(rally), 6);
    rally.targetSubType = 99;  // no such row
    EXPECT_EQ(GetTargetName(rally), "");
    EXPECT_EQ(GetTargetLv(rally), 0);

    // Kind 1 is found by targetId among the stored players; the 99 left in targetSubType plays no
    // part.
    rally.targetType = 1;
    rally.targetId = 500;
    EXPECT_EQ(GetTargetName(rally), "");  // not yet in the player cache
    EXPECT_EQ(GetTargetLv(rally), 0);
    auto player = std::make_shared<SlgPlayerInfo>();
    player->playerId = 500;
    player->name = "Ann";
    player->cc_lev = 9;
    player->serverId = 3;
    map->SetSlgPlayerInfo(player);
    EXPECT_EQ(GetTargetName(rally), SlgMapTileMgr::GetServiceInfoName(3) + "Ann");
    EXPECT_EQ(GetTargetLv(rally), 9);
    // Kind 2 yields neither name nor level, although targetId still matches the stored player.
    rally.targetType = 2;
    EXPECT_EQ(GetTargetName(rally), "");
    EXPECT_EQ(GetTargetLv(rally), 0);
}

TEST_F(WorldMapRecordsTest, AScoutingTargetsDistanceIsTruncatedAndKept) {
    DetectiveInfo info;
    EXPECT_EQ(info.time(), 0);  // both ends unset
    info.startPos = std::make_shared<Pos>();
    info.endPos = std::make_shared<Pos>();
    info.endPos->x = 1;
    info.endPos->y = 1;
    EXPECT_EQ(info.time(), 1);
    EXPECT_EQ(info._time, 1);
    // The ends lie 2^32 - 1 apart, more than 32 bits can hold as a signed number, so the result
    // has to stop at INT32_MAX.
    info.startPos->x = INT32_MIN;
    info.endPos->x = INT32_MAX;
    EXPECT_EQ(info.time(), INT32_MAX);
    info.zone = 12;
    EXPECT_EQ(info.zoneName(), "S12");
}

}  // namespace
}  // namespace wendle::test
