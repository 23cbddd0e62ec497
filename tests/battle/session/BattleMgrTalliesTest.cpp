// The battle session's tallies: the defender's loot and building hit points, the destruction
// progress and stars, the deaths and die-outs of both sides, and the hit-point report records.
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/world/BattleLogicHelper.h"
#include "BattleSessionBench.h"
#include "BattleSessionRowsFixture.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using namespace battle_session;
using Mode = EBattleGroupType;
using Res = std::array<int32_t, 3>;

// The record goes into the player's map under its own id and the same shared pointer is returned,
// so a caller can still change the building after adding it. Nearly every call leaves the store at
// 0; a factory passes the amount it is holding.
std::shared_ptr<CJsonBuilding> AddBuilding(CJsonPlayer& player, int64_t id, int32_t type, int32_t level,
                                           int64_t store = 0) {
    auto building = std::make_shared<CJsonBuilding>();
    building->id = id;
    building->type = type;
    building->level = level;
    building->store = store;
    player.building[id] = building;
    return building;
}

// r1 1001 of 5000 (loot total 500), r2 4000 of 3000 (1500), r5 9 of 100 (4).
std::shared_ptr<CJsonPlayer> Defender(bool withBaseCenter) {
    auto player = std::make_shared<CJsonPlayer>();
    player->player_id = 2;
    player->base2 = std::make_shared<CJsonBase>();
    // The three loot totals fit one rule, half of the amount after capping it at its maximum,
    // rounded down: 1001 / 2 gives 500, 4000 is first cut to 3000 and gives 1500, and 9 / 2 gives
    // 4. An odd amount and one above its maximum are both here so that the rounding and the cap
    // show in the results.
    player->base2->r1 = 1001;
    player->base2->r1max = 5000;
    player->base2->r2 = 4000;
    player->base2->r2max = 3000;
    player->base2->r5 = 9;
    player->base2->r5max = 100;
    AddBuilding(*player, 101, 3, 1);      // metal store of 10000
    AddBuilding(*player, 102, 3, 2);      // metal store of 30000
    AddBuilding(*player, 103, 4, 7);      // oil store of 5000 (past the list's end)
    AddBuilding(*player, 104, 1, 1, 70);  // metal factory holding 70
    // The next three kinds are present to be skipped. With the base centre the record has eight
    // buildings, yet five may appear in the tallies.
    AddBuilding(*player, 105, 17, 1);     // wall
    AddBuilding(*player, 106, 24, 1);     // mine
    AddBuilding(*player, 107, 51, 1);     // super-trap base
    // The base centre plays two parts: it adds 10000 to both the metal and the oil capacity, and
    // it receives what the stores' rounded shares leave over. Taking it out changes the shares as
    // well as the remainder.
    if (withBaseCenter) {
        AddBuilding(*player, 108, 14, 2);
    }
    return player;
}

// Each store gets floor(its capacity / the summed capacity × the loot total), and the base centre
// gets the rest rather than a share of its own. Metal leaves 500 - 100 - 300 = 100, oil 1500 - 500
// = 1000. Uranium has no store in this record, so all 4 land in the base centre.
TEST(BattleMgrTalliesTest, TheLootTotalIsSharedByStorageCapacityAndTheBaseCentreTakesTheRest) {
    eng::test::EngineHarness h;
    // Capacities and hit points are read from these rows, so they are loaded before the session is
    // prepared with the defender.
    LoadSessionRows();
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, std::make_shared<CJsonPlayer>(), Defender(true));
    const auto& loot = mgr.DefenderBuildingRes();
    struct Row {
        int64_t id;
        Res res;
    };
    // Capacities: metal 10000 + 30000 + 10000 of the base centre, oil 5000 + 10000, uranium 100.
    const std::vector<Row> rows = {
        {101, {100, 0, 0}},     // floor(10000 / 50000 × 500)
        {102, {300, 0, 0}},     // floor(30000 / 50000 × 500)
        {103, {0, 500, 0}},     // floor(5000 / 15000 × 1500)
        {104, {70, 0, 0}},      // the factory's own store, on top
        {108, {100, 1000, 4}},  // the total less what the stores hold
    };
    ASSERT_EQ(loot.size(), rows.size()) << "walls, mines and trap bases hold no loot";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Stops the test when an id is missing, because the reads below need the entry to exist.
        ASSERT_TRUE(loot.count(row.id));
        EXPECT_EQ(loot.at(row.id).res, row.res);
        EXPECT_FALSE(loot.at(row.id).occupied);
    }
    // The sum runs over the table above: metal 100 + 300 + 70 + 100 = 570, oil 500 + 1000 = 1500.
    // The factory's 70 comes on top of the shared 500 and takes no part in the split.
    EXPECT_EQ(mgr.GetEnemyTotalRes(), (Res{570, 1500, 4}));
    // Hit points: 200 + 300 + 10 + 100 + 2000; the skipped kinds count for nothing.
    EXPECT_EQ(mgr.BuildInJureProgress().maxBuildingsHp, 2610);
    EXPECT_EQ(mgr.DefenderBuildingHp().size(), 5u);
    EXPECT_FALSE(mgr.DefenderBuildingHp().count(105));
    EXPECT_EQ(mgr.DefenderBuildingHp().at(108), 2000);
}

TEST(BattleMgrTalliesTest, WithoutABaseCentreTheRemainderIsLost) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    auto defender = Defender(false);
    // A level 2 store of 30000 makes way for a level 3 store of 20000. The metal capacity is then
    // 30000, which does not divide 500 evenly: 166.67 and 333.33 are both rounded down and one
    // unit of metal is left over.
    defender->building.Remove(102);
    AddBuilding(*defender, 109, 3, 3);  // 10000 and 20000: thirds of 500
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, std::make_shared<CJsonPlayer>(), defender);
    EXPECT_EQ(mgr.DefenderBuildingRes().at(101).res, (Res{166, 0, 0}));
    EXPECT_EQ(mgr.DefenderBuildingRes().at(109).res, (Res{333, 0, 0}));
    EXPECT_EQ(mgr.DefenderBuildingRes().at(103).res, (Res{0, 1500, 0})) << "the only oil store takes it all";
    // Metal is 166 + 333 + 70 = 569, with the leftover unit credited to nobody. The 4 uranium
    // vanish whole, since without the base centre this defender has nowhere to keep them.
    EXPECT_EQ(mgr.GetEnemyTotalRes(), (Res{569, 1500, 0}));
}

// A level is looked up as it stands in the record: below 1 it reads the entry before the first (no
// hit points, no capacity), down to the lowest level a record can hold; past the list the last.
TEST(BattleMgrTalliesTest, BuildingLevelsAtTheEndsOfTheRecordsRangeReadTheirRowsEnds) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    const struct {
        int32_t level;
        int32_t hp;        // of the metal store's row: 200, 300, 400
        int32_t capacity;  // its capacity row: 10000, 30000, 20000
    } cases[] = {
        {1, 200, 10000},
        {3, 400, 20000},
        {4, 400, 20000},
        {std::numeric_limits<int32_t>::max(), 400, 20000},
        {0, 0, 0},
        {-1, 0, 0},
        {std::numeric_limits<int32_t>::min(), 0, 0},
    };
    // Every case builds a fresh defender for the same manager. If hit points were carried over
    // from the case before, the sum checked below would exceed the two stores of this one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto defender = std::make_shared<CJsonPlayer>();
        defender->base2 = std::make_shared<CJsonBase>();
        // Amount and maximum are equal, so the cap plays no part and half of 1000 is left to
        // share.
        defender->base2->r1 = defender->base2->r1max = 1000;  // a loot total of 500
        AddBuilding(*defender, 101, 3, c.level);
        AddBuilding(*defender, 102, 3, 1);  // a second store of 10000
        BattleMgr& mgr = Prepared(Mode::BattleGroupArena, std::make_shared<CJsonPlayer>(), defender);
        EXPECT_EQ(mgr.DefenderBuildingHp().at(101), c.hp);
        // The 200 belongs to the second store, which stays at level 1 in every case.
        EXPECT_EQ(mgr.BuildInJureProgress().maxBuildingsHp, c.hp + 200);
        // The store's share of the loot follows from its capacity beside the other's.
        const int32_t share = static_cast<int32_t>(
            std::floor(static_cast<float>(c.capacity) / static_cast<float>(c.capacity + 10000) * 500.0f));
        // For level 3 the share is floor(20000 / 30000 × 500) = 333, for level 1 it is 250. Below
        // level 1 the capacity is 0, so the share is 0 and the other store's 10000 keeps the
        // divisor above zero.
        EXPECT_EQ(mgr.DefenderBuildingRes().at(101).res[0], share);
    }
}

// Amounts from the record are summed within 32 bits: two factories holding the most an amount can
// hold leave the largest total, not a negative one, and so does looting both.
TEST(BattleMgrTalliesTest, LootTotalsOfTheLargestStoresStayAtTheLargestAmount) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // This defender has no base record, so there is no pool to share out and the factories' own
    // stores are the whole loot.
    auto defender = std::make_shared<CJsonPlayer>();
    AddBuilding(*defender, 104, 1, 1, kMost);
    AddBuilding(*defender, 105, 1, 1, kMost);
    // The small third store tells a capped sum from a wrapped one. The true sum is 4294967299; cut
    // to 32 bits, two full stores would read -2 and all three would read 3, a positive number that
    // a check for negative totals alone would let through.
    AddBuilding(*defender, 106, 1, 1, 5);
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, std::make_shared<CJsonPlayer>(), defender);
    EXPECT_EQ(mgr.GetEnemyTotalRes(), (Res{kMost, 0, 0}));
    for (int64_t id : {104, 105, 106}) {
        mgr.OnBuildingDestroy(id);
    }
    EXPECT_EQ(mgr.PillageRes(), (Res{kMost, 0, 0}));
    // The total was held at the largest amount, yet three stores worth more than that are taken
    // from it. It has to stop at zero and not run below.
    EXPECT_EQ(mgr.GetEnemyTotalRes(), (Res{0, 0, 0}));
}

// The first report of a building moves its loot from the defender's total to the pillaged sum and
// its hit points to the lost sum. Further reports of the same id change neither, though the
// destruction event is still fired.
TEST(BattleMgrTalliesTest, DestroyedBuildingsAreLootedOnceAndEarnTheStars) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    EventTap<CEvent::BattleEvt::OnResChangeEvent, CEvent::BattleEvt::OnBuildingDestroyEvent> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, std::make_shared<CJsonPlayer>(), Defender(true));
    EXPECT_EQ(mgr.BuildInJureProgress().Star(), 0);

    mgr.OnBuildingDestroy(108);  // the base centre: 2000 of 2610
    EXPECT_TRUE(mgr.BuildInJureProgress().baseBuildingDestroy);
    // 2000 × 100 / 2610 is 76.6 and is truncated to 76. One star comes from the fallen base centre
    // and one from passing 50 percent.
    EXPECT_EQ(mgr.BuildInJureProgress().BreakPercent(), 76);
    EXPECT_EQ(mgr.BuildInJureProgress().Star(), 2);
    EXPECT_EQ(mgr.PillageRes(), (Res{100, 1000, 4}));
    EXPECT_EQ(mgr.GetEnemyTotalRes(), (Res{470, 500, 0}));
    // The order matters here: the change of resources is announced before the destruction of the
    // building that caused it.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"OnResChangeEvent", "OnBuildingDestroyEvent"}));

    mgr.OnBuildingDestroy(108);
    EXPECT_EQ(mgr.PillageRes(), (Res{100, 1000, 4})) << "a second report of one building loots nothing";
    mgr.OnBuildingDestroy(105);  // a wall: no hit points, no loot, the event still fires
    for (int64_t id : {101, 102, 103, 104}) {
        mgr.OnBuildingDestroy(id);
    }
    EXPECT_EQ(mgr.BuildInJureProgress().BreakPercent(), 100);
    EXPECT_EQ(mgr.BuildInJureProgress().Star(), 3);
    EXPECT_EQ(mgr.PillageRes(), (Res{570, 1500, 4}));
    EXPECT_EQ(mgr.GetEnemyTotalRes(), (Res{0, 0, 0}));
    // Seven reports have been made so far: building 108 twice, the wall once and the four others
    // once each. The repeat and the wall are therefore counted as events although they change no
    // tally.
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::OnBuildingDestroyEvent>(), 7u);
    // By now each counted building has fallen once, so the lost sum equals the maximum: 2000 + 200
    // + 300 + 10 + 100 = 2610. An id the defender does not own must not push it beyond that.
    mgr.OnBuildingDestroy(999);  // not the defender's
    EXPECT_EQ(mgr.BuildInJureProgress().loseBuildingsHp, 2610);
}

// Two scales are tested. Counted progress gives a star for the base centre, one from 50 percent
// and one at 100; custom progress ignores hit points and steps at 50, 75 and 100. The rows sit on
// both sides of the steps, so 75 percent earns two stars on the custom scale while 99 percent
// without the base centre earns one on the counted scale.
TEST(BattleMgrTalliesTest, TheStarsFollowThePercentOrTheCustomProgress) {
    struct Row {
        InjureProgress progress;
        int32_t percent, star;
    };
    // This maker and the next one set just the fields of their own way of counting and leave the
    // others at their defaults, so a row cannot get its result from the wrong scale.
    const auto counted = [](bool base, int64_t lose, int64_t max) {
        InjureProgress p;
        p.baseBuildingDestroy = base;
        p.loseBuildingsHp = lose;
        p.maxBuildingsHp = max;
        return p;
    };
    const auto custom = [](int32_t value) {
        InjureProgress p;
        p.isCustomProgress = true;
        p.customProgressValue = value;
        return p;
    };
    const std::vector<Row> rows = {
        {counted(false, 0, 0), 0, 0},  // nothing counts: no division
        {counted(true, 0, 0), 0, 1},
        {counted(false, 49, 100), 49, 0},
        {counted(false, 50, 100), 50, 1},
        {counted(true, 1, 2), 50, 2},
        {counted(false, 99, 100), 99, 1},
        {counted(false, 2, 3), 66, 1},  // 66.66 truncated
        {counted(true, 100, 100), 100, 3},
        {custom(49), 49, 0},
        {custom(50), 50, 1},
        {custom(74), 74, 1},
        {custom(75), 75, 2},
        {custom(99), 99, 2},
        {custom(100), 100, 3},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].progress.BreakPercent(), rows[i].percent);
        EXPECT_EQ(rows[i].progress.Star(), rows[i].star);
    }
}

TEST(BattleMgrTalliesTest, TheBossProgressIsSetOnlyInTheBossModes) {
    eng::test::EngineHarness h;
    EventTap<CEvent::BattleEvt::OnBuildingDestroyEvent> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, std::make_shared<CJsonPlayer>(), std::make_shared<CJsonPlayer>());
    // In an arena battle the call is ignored completely: the value stays 0 and no event goes out.
    mgr.SetInjureProgress(80);
    EXPECT_EQ(mgr.BuildInJureProgress().customProgressValue, 0);
    EXPECT_EQ(tap.Size(), 0u);
    // The result is dropped because the manager is one shared object: the reference taken above
    // now sees the boss mode.
    Prepared(Mode::CampaignBoss, std::make_shared<CJsonPlayer>(), std::make_shared<CJsonPlayer>());
    mgr.SetInjureProgress(80);
    EXPECT_EQ(mgr.BuildInJureProgress().BreakPercent(), 80);
    // 80 lies between the custom steps 75 and 100, hence two stars.
    EXPECT_EQ(mgr.BuildInJureProgress().Star(), 2);
    EXPECT_EQ(tap.Size(), 1u);
}

std::shared_ptr<CJsonPlayer> Army() {
    auto player = std::make_shared<CJsonPlayer>();
    player->player_id = 1;
    // The base centre is what gives this army its population limits; it is not there as a target.
    AddBuilding(*player, 50, 14, 2);  // capacities 20 land, 8 air
    for (int64_t id : {1, 2, 3}) {
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->type = 302;
        unit->lev = static_cast<int32_t>(id);
        player->units[id] = unit;
    }
    auto air = std::make_shared<CJsonUnit>();
    air->id = 4;
    air->type = 303;
    player->units[4] = air;
    // The reinforcement carries the same id as a unit in the main table. Unit 3 is thus counted
    // among the three of kind 302 at the start, but its death is treated as a reinforcement's.
    auto reinforcement = std::make_shared<CJsonUnit>();
    reinforcement->id = 3;
    reinforcement->type = 302;
    player->reinforcements[3] = reinforcement;  // unit 3 came as a reinforcement
    return player;
}

// A death does up to three things: it lowers the count and the placed number of its kind, adds the
// unit's population to the dead of its branch, and fires an event. One 302 weighs 3 on land and
// one 303 weighs 2 in the air. Only the event happens for a reinforcement or an unknown id.
TEST(BattleMgrTalliesTest, DeathsLowerTheTableAndFireTheEventOfTheSide) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    EventTap<CEvent::BattleEvt::OnSelfUnitDeadEvent, CEvent::BattleEvt::OnEnemyUnitDeadEvent> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), std::make_shared<CJsonPlayer>());
    ASSERT_EQ(mgr.SelfPlaceUnits().at(302)->count, 3);

    mgr.OnAttackerUnitDead(302, 2);
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->count, 2);
    // Nothing was deployed in this test, so the placed number starts at 0 and the loss takes it to
    // -1.
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->placed, -1) << "placed goes down with the loss";
    EXPECT_EQ(mgr.CurDeadLandPopulation(), 3);
    mgr.OnAttackerUnitDead(303, 4);
    EXPECT_EQ(mgr.CurDeadAirPopulation(), 2);
    mgr.OnAttackerUnitDead(302, 3);    // a reinforcement: no tally, the event still fires
    mgr.OnAttackerUnitDead(302, 999);  // not the attacker's
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->count, 2);
    EXPECT_EQ(mgr.CurDeadLandPopulation(), 3);
    // Four deaths were reported, of units 2, 4, 3 and 999, and each fired its event even where no
    // tally moved.
    ASSERT_EQ(tap.Count<CEvent::BattleEvt::OnSelfUnitDeadEvent>(), 4u);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelfUnitDeadEvent>()[0].instanceId, 2);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelfUnitDeadEvent>()[0].configId, 302);

    tap.Clear();
    // The defender's record is empty, so unit 9 belongs to nobody, and the event is fired all the
    // same.
    mgr.OnDefenderUnitDead(302, 9);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"OnEnemyUnitDeadEvent"}));

    struct Row {
        Mode mode;
        std::vector<std::string> attackerDeath, defenderDeath;
    };
    // The event names a side from the player's point of view, not the battle's. In the polish
    // defence the player is the defender and the two events trade places; in the hero arena
    // neither is fired.
    const std::vector<Row> rows = {
        {Mode::BattleGroupPolishDefense, {"OnEnemyUnitDeadEvent"}, {"OnSelfUnitDeadEvent"}},
        {Mode::BattleGroupHeroArena, {}, {}},
        {Mode::CampaignPVE, {"OnSelfUnitDeadEvent"}, {"OnEnemyUnitDeadEvent"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        Prepared(row.mode, Army(), std::make_shared<CJsonPlayer>());
        // Cleared after preparing and again between the two deaths, so each list holds the events
        // of a single report.
        tap.Clear();
        mgr.OnAttackerUnitDead(302, 1);
        EXPECT_EQ(tap.Names(), row.attackerDeath);
        tap.Clear();
        mgr.OnDefenderUnitDead(302, 1);
        EXPECT_EQ(tap.Names(), row.defenderDeath);
    }
}

TEST(BattleMgrTalliesTest, ADieOutEmptiesTheUsesOfTheKindsGoneAndFiresAnEventWithIdsZero) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    EventTap<CEvent::BattleEvt::OnSelfUnitDeadEvent> tap;
    BattleMgr& mgr = Prepared(Mode::Exercise, Army(), std::make_shared<CJsonPlayer>());
    // One unit of each kind is placed to have uses that can be emptied: 3 of land population and 2
    // of air. The dead populations are then set by hand, without any deaths.
    mgr.ReqPlaceUnit(302, 100, 100);
    mgr.ReqPlaceUnit(303, 100, 100);
    mgr.SetCurDeadLandPopulation(6);
    mgr.SetCurDeadAirPopulation(2);
    ASSERT_EQ(mgr.CurrentPopulation(), 3);
    ASSERT_EQ(mgr.CurAirPopulation(), 2);

    // With just the first flag set, the land population and its dead count drop to zero and the
    // air values stay at 2. The later call with all flags set empties the air as well.
    mgr.OnAttackerUnitDieout(UnitDieoutState{true, false, false}, false);
    EXPECT_EQ(mgr.CurrentPopulation(), 0);
    EXPECT_EQ(mgr.CurDeadLandPopulation(), 0);
    EXPECT_EQ(mgr.CurAirPopulation(), 2);
    EXPECT_EQ(mgr.CurDeadAirPopulation(), 2);
    mgr.OnAttackerUnitDieout(UnitDieoutState{true, true, true}, true);
    EXPECT_EQ(mgr.CurAirPopulation(), 0);
    EXPECT_EQ(mgr.CurDeadAirPopulation(), 0);
    // One event is fired per die-out call, however many kinds it covers. No single unit stands
    // behind it, so both ids are zero.
    ASSERT_EQ(tap.Size(), 2u);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelfUnitDeadEvent>()[1].instanceId, 0);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelfUnitDeadEvent>()[1].configId, 0);

    // The defender's die-out matters only where the own side defends with deployments.
    mgr.OnDefenderUnitDieout(UnitDieoutState{true, true, true}, true);
    EXPECT_EQ(tap.Size(), 2u);
    Prepared(Mode::BattleGroupHeroArena, Army(), std::make_shared<CJsonPlayer>());
    // The hero arena fires nothing for the attacker's side either, so the count stays at the 2
    // from the exercise.
    mgr.OnAttackerUnitDieout(UnitDieoutState{true, true, true}, true);
    EXPECT_EQ(tap.Size(), 2u);
}

BattleUnitHpEvent Hp(int64_t id, float hp, ItemType kind, bool isAttacker) {
    BattleUnitHpEvent e;
    e.instanceId = id;
    e.hp = hp;
    e.unitType = kind;
    e.isAttacker = isAttacker;
    return e;
}

TEST(BattleMgrTalliesTest, FillingARecordKeepsTheLaterValueTruncatedAndTheAttackerBuildingsOnlyWhenAsked) {
    // The list mixes every case the filling has to sort out: a unit reported twice, each kind on
    // each side, a value below zero, an id of 0 and an event without a kind. The last two must
    // leave no trace in the record.
    const std::vector<BattleUnitHpEvent> events = {
        Hp(1, 10.9f, ItemType::Army, true),   Hp(1, 7.8f, ItemType::Army, true),   Hp(2, 5.5f, ItemType::Hero, true),
        Hp(3, 400, ItemType::Building, true), Hp(4, -0.5f, ItemType::Army, false), Hp(5, 12, ItemType::Hero, false),
        Hp(6, 30, ItemType::Building, false), Hp(0, 99, ItemType::Army, false),    Hp(7, 1, ItemType::None, false),
    };
    MsgReqBattleHPEvent without;
    EXPECT_TRUE(BattleMgr::FillHpEventsForCache(without, events, false));
    EXPECT_EQ(without.atkerUnits.size(), 1u);
    EXPECT_EQ(*without.atkerUnits.Find(1), 7) << "the later value, truncated";
    EXPECT_EQ(*without.atkerHeroes.Find(2), 5);
    EXPECT_TRUE(without.atkerBuildings.empty());
    // -0.5 is truncated towards zero, and the unit keeps its entry. A unit at 0 is thus still
    // reported, unlike one whose id is 0, for which the look-up below finds nothing.
    EXPECT_EQ(*without.defenserUnits.Find(4), 0);
    EXPECT_EQ(*without.defenserHeroes.Find(5), 12);
    EXPECT_EQ(*without.defenserBuildings.Find(6), 30);
    EXPECT_FALSE(without.defenserUnits.Find(0));

    MsgReqBattleHPEvent with;
    EXPECT_TRUE(BattleMgr::FillHpEventsForCache(with, events, true));
    EXPECT_EQ(*with.atkerBuildings.Find(3), 400);

    MsgReqBattleHPEvent none;
    // The result tells whether anything was stored. The single event here has id 0, so the record
    // stays empty and the answer is false even with attacker buildings asked for.
    EXPECT_FALSE(BattleMgr::FillHpEventsForCache(none, {Hp(0, 1, ItemType::Army, true)}, true));
    EXPECT_FALSE(none.HaveData());
}

TEST(BattleMgrTalliesTest, ALargeFillKeepsFirstSeenOrderAndLaterValuesInAnEmptyRecordAndInAFilledOne) {
    // Forty units reported twice each: more than a map searches without its index.
    std::vector<BattleUnitHpEvent> events;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 40; ++i) {
            // Ids run down from 100 to 61, so the order of first sight differs from sorted order
            // and a sorting map would be caught. Unit 100 reports 0 and later 1000, unit 61
            // reports 39 and later 1039.
            events.push_back(Hp(100 - i, static_cast<float>(i + round * 1000), ItemType::Army, true));
        }
    }
    MsgReqBattleHPEvent record;
    ASSERT_TRUE(BattleMgr::FillHpEventsForCache(record, events, false));
    ASSERT_EQ(record.atkerUnits.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(record.atkerUnits.At(static_cast<size_t>(i)).first, 100 - i);
        EXPECT_EQ(*record.atkerUnits.Find(100 - i), i + 1000) << "the later report";
    }
    // Into the filled record: known units keep their place, new ones follow.
    ASSERT_TRUE(BattleMgr::FillHpEventsForCache(
        record, {Hp(200, 1, ItemType::Army, true), Hp(90, 2, ItemType::Army, true)}, false));
    ASSERT_EQ(record.atkerUnits.size(), 41u);
    // Unit 90 was the eleventh seen, at index 10, and keeps that place while its value changes
    // from 1010 to 2. Unit 200 is new and goes to the end, at index 40.
    EXPECT_EQ(record.atkerUnits.At(10).first, 90);
    EXPECT_EQ(*record.atkerUnits.Find(90), 2);
    EXPECT_EQ(record.atkerUnits.At(40).first, 200);
}

TEST(BattleMgrTalliesTest, HitPointsAreCollectedByModeAndPhase) {
    eng::test::EngineHarness h;
    const std::vector<BattleUnitHpEvent> events = {Hp(1, 5, ItemType::Army, true), Hp(3, 9, ItemType::Building, true)};
    struct Row {
        Mode mode;
        bool fighting;
        size_t units, buildings;
    };
    // The mode is looked at first and the phase second. An arena battle collects only while
    // fighting and leaves out the attacker's buildings; the last three modes collect nothing even
    // in the fight. The third row follows one that stored a unit, so it also needs the preparation
    // to have emptied both records.
    const std::vector<Row> rows = {
        {Mode::BattleGroupHeroArena, false, 1, 1},  // any phase, with its buildings
        {Mode::BattleGroupArena, true, 1, 0},
        {Mode::BattleGroupArena, false, 0, 0},
        {Mode::Exercise, true, 0, 0},
        {Mode::AlliancePK, true, 0, 0},
        {Mode::Playback, true, 0, 0},
    };
    BattleMgr& mgr = *BattleMgr::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        Prepared(row.mode, std::make_shared<CJsonPlayer>(), std::make_shared<CJsonPlayer>());
        // The phase is moved by a notice like the server's, since a server mode does not accept a
        // simulated phase.
        if (row.fighting) {
            auto notice = std::make_shared<CSTcpMsg>();
            auto rsp = std::make_shared<MsgNtfRspBattleState>();
            rsp->data = std::make_shared<MsgNtfRspBattleState_Data>();
            rsp->data->state = static_cast<int32_t>(BattlePhase::Fighting);
            notice->Rsp = rsp;
            CEventManager::FireEvent(EventSender(), CMessageEvent::MsgNtfEventBattleState(notice));
        }
        mgr.ReqReportBattleHP(events);
        // One report has to reach both records with the same content.
        for (const MsgReqBattleHPEvent* record : {&mgr.HpReportCache(), &mgr.GlobalHpReportCache()}) {
            EXPECT_EQ(record->atkerUnits.size(), row.units);
            EXPECT_EQ(record->atkerBuildings.size(), row.buildings);
        }
    }
}

}  // namespace
}  // namespace wendle::test
