// The automatic air forces: where a ray leaves the map, the entry at the edge and the flight over
// the target to the far edge, the arena's area for attackers, a flight that outlives its target,
// and what each side does when nothing is left to fly over.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/AutoAirForceAI.h"
#include "battle/systems/FmsOutputSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using State = BattleAutoAirForceFsm::State;

// Compares each axis by itself with a tolerance of 0.0001; the name tells which row of a table
// failed.
void ExpectNear(Vector2 got, Vector2 want, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << name;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << name;
}

// EdgePoint tries the edges in a fixed order and returns the first one crossed, not the one
// nearest to the start. The rows show left before right, top before bottom, and left before all
// others at a corner.
TEST(AutoAirForceAITest, ARayLeavesTheMapAtTheFirstEdgeItCrossesInEdgeOrder) {
    // Corner plus size: the edges lie at x = -16 and 16 and at y = -11 and 11.
    const eng::Rect map = GlobalSetting::MapArea;  // (-16, -11, 32, 22)
    // The ray runs from a to b and ends there: one from (1, 1) to (2, 3) meets no edge and gives
    // (0, 0), the answer for no crossing. In the corner rows the slope is 11/16, so (48, 33) to
    // (-80, -55) passes (16, 11) after a quarter of its length and (-16, -11) after half. The
    // second is expected, because the left edge is tried first.
    const struct {
        const char* name;
        Vector2 a, b;
        eng::Rect rect;
        Vector2 want;
    } cases[] = {
        {"to the right", {0, 0}, {105, 0}, map, {16, 0}},
        {"to the left", {0, 0}, {-100, 0}, map, {-16, 0}},
        {"upwards", {0, 0}, {0, 100}, map, {0, 11}},
        {"downwards", {0, 0}, {0, -100}, map, {0, -11}},
        {"the arena's area", {0, 0}, {100, 0}, GlobalSetting::ArenaMapArea, {18, 0}},
        {"through the top-left corner", {0, 0}, {-32, 22}, map, {-16, 11}},
        {"through the bottom-right corner", {0, 0}, {32, -22}, map, {16, -11}},
        // Starting on the left edge the ray crosses it and the right one: the left edge comes first.
        {"from the left edge", {-16, 0}, {84, 0}, map, {-16, 0}},
        {"from the right edge", {16, 0}, {-84, 0}, map, {-16, 0}},
        // Along the left edge: parallel to it and to the right one, crossing top and bottom; the
        // top edge comes before the bottom one.
        {"along the left edge", {-16, -20}, {-16, 20}, map, {-16, 11}},
        // A diagonal through two opposite corners meets all four edges there: the left edge's
        // corner wins, not the one the ray reaches first.
        {"through the top-right and bottom-left corners", {48, 33}, {-80, -55}, map, {-16, -11}},
        {"through the bottom-right and top-left corners", {48, -33}, {-80, 55}, map, {-16, 11}},
        {"a ray of no length", {1, 1}, {1, 1}, map, {0, 0}},
        {"a ray inside the map", {1, 1}, {2, 3}, map, {0, 0}},
        {"a ray outside the map", {20, 0}, {30, 0}, map, {0, 0}},
    };
    for (const auto& c : cases) {
        ExpectNear(AutoAirForceAI::EdgePoint(c.a, c.b, c.rect), c.want, c.name);
    }
}

// The limit lies between the two tiny distances used here: 0.000005 gives zero, 0.00002 gives a
// full unit vector. Callers therefore have to cope with a zero direction when two points
// practically coincide.
TEST(AutoAirForceAITest, ADirectionIsAUnitVectorOrZeroForPointsWithinATinyDistance) {
    ExpectNear(AutoAirForceAI::Direction({0, 0}, {3, 4}), {0.6f, 0.8f}, "3-4-5");
    ExpectNear(AutoAirForceAI::Direction({1, 1}, {1, -1}), {0, -1}, "downwards");
    // Compared exactly, since below the limit the result is a plain zero and not a small rounded
    // vector.
    EXPECT_EQ(AutoAirForceAI::Direction({2, 2}, {2.000005f, 2}), (Vector2{0, 0}));
    EXPECT_EQ(AutoAirForceAI::Direction({2, 2}, {2, 2}), (Vector2{0, 0}));
    ExpectNear(AutoAirForceAI::Direction({0, 0}, {0.00002f, 0}), {1, 0}, "just beyond the floor");
}

// Plays a battle in which the tests act as the target search, and keeps the state changes that
// FmsOutputSystem collected.
struct Bench {
    // Comes before em for the sake of initialisation order, as em refers into it.
    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::vector<AIStateInfo> records;  // the state changes of the last step

    // The hook is installed before Create so that it is in place from the first step. It captures
    // this, so a Bench has to stay where it was built.
    explicit Bench(EBattleGroupType mode = EBattleGroupType::BattleGroupBandit) : em(h.World().Entities()) {
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            // Emptied at this system in each step, so a step without state changes leaves records
            // empty. Tests rely on that to show that nothing happened.
            if (s.Name() == "BattleEventSystem") {
                records.clear();
            }
            if (s.Name() == "FmsOutputSystem" && FmsOutputSystem::Instance()) {
                records = FmsOutputSystem::Instance()->StateChangeCollect();
            }
        };
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.Launch();
        h.Step();
    }
    // Without fight arguments the search leaves the unit alone: the tests play its part.
    Entity AirForce(bool attacker, Vector2 at, State state = State::Launching) {
        // VisibleState is left out on purpose: its later presence shows that the unit has entered
        // the map.
        const Entity e = em.CreateEntity<BattleAutoAirForceFsm, UniqueID, Position, NavAgentStatus, NavAgentRequest,
                                         AttackData, LockedTarget, SearchTargetRequest>();
        // The tag decides more than the side: attackers use the arena's own area and wait when
        // they have no target, while defenders use the full map and may leave the battle.
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        em.WriteComponent<UniqueID>(e).id = 7;
        em.WriteComponent<Position>(e).position = at;
        em.WriteComponent<BattleAutoAirForceFsm>(e).state = state;
        // Set for every starting state. A unit created in SearchAtkPath then has the same pair of
        // states as one that was launched and stepped once, and its next flight is a first flight
        // with an entry at the edge.
        em.WriteComponent<BattleAutoAirForceFsm>(e).lastState = State::Launching;
        return e;
    }
    // A position is all a flight needs from its target, as the route is worked out from that
    // point.
    Entity Target(Vector2 at) {
        const Entity e = em.CreateEntity<Position>();
        em.WriteComponent<Position>(e).position = at;
        return e;
    }
    // Writes the two results of a successful search together: the entity found and the flag that
    // says so.
    void Found(Entity air, Entity target) {
        em.WriteComponent<LockedTarget>(air).target = target;
        em.WriteComponent<SearchTargetRequest>(air).find = true;
    }
    const BattleAutoAirForceFsm& Fsm(Entity e) { return em.GetComponent<BattleAutoAirForceFsm>(e); }
};

// The request expected both after the launch and after a finished flight: view range, and mustFind
// to accept a target at any distance. A false find shows that no earlier result is carried over
// into it.
void ExpectNextTargetSearch(const SearchTargetRequest& s) {
    EXPECT_TRUE(s.enable);
    EXPECT_TRUE(s.force);
    EXPECT_TRUE(s.mustFind);
    EXPECT_EQ(s.rangeType, SearchRangeType::View);
    EXPECT_FALSE(s.find);
    EXPECT_FALSE(s.aggressivePriority);
}

TEST(AutoAirForceAITest, ALaunchedAirForceSearchesAndStaysHiddenUntilItFindsATarget) {
    Bench b;
    const Entity air = b.AirForce(true, {5, 0});
    b.h.Step();
    EXPECT_EQ(b.Fsm(air).state, State::SearchAtkPath);
    EXPECT_EQ(b.Fsm(air).lastState, State::Launching);
    ExpectNextTargetSearch(b.em.GetComponent<SearchTargetRequest>(air));
    EXPECT_FALSE(b.em.HasComponent<VisibleState>(air));
    ASSERT_EQ(b.records.size(), 1u);
    EXPECT_EQ(b.records[0].curState, static_cast<int32_t>(State::SearchAtkPath));
    EXPECT_EQ(b.records[0].lastState, static_cast<int32_t>(State::Launching));
    // The request has mustFind set and still no result. A defender in this position would be
    // removed, as a later test shows.
    b.h.Step();  // nothing found yet: an attacker waits
    EXPECT_EQ(b.Fsm(air).state, State::SearchAtkPath);
    EXPECT_TRUE(b.records.empty());
    EXPECT_FALSE(b.em.HasComponent<VisibleState>(air));
    EXPECT_TRUE(b.em.Exists(air));
}

// The entry is the edge point on the unit's side of the target, the goal the one on the opposite
// side. A unit at (2, -3) with its target at (2, 1) is below it, so it enters at (2, -11) and
// flies up to (2, 11). Only an attacker in the arena uses the arena's area, with edges at 18 and
// 9; a defender there still gets 16 and 11.
TEST(AutoAirForceAITest, TheFirstFlightEntersAtTheEdgeOnTheUnitsSideAndCrossesToTheFarEdge) {
    const struct {
        const char* name;
        bool attacker;
        EBattleGroupType mode;
        Vector2 at, target;
        Vector2 entry, goal;
    } cases[] = {
        {"attacker", true, EBattleGroupType::BattleGroupBandit, {5, 0}, {0, 0}, {16, 0}, {-16, 0}},
        {"attacker in the arena", true, EBattleGroupType::BattleGroupHeroArena, {5, 0}, {0, 0}, {18, 0}, {-18, 0}},
        {"defender in the arena", false, EBattleGroupType::BattleGroupHeroArena, {5, 0}, {0, 0}, {16, 0}, {-16, 0}},
        {"defender below its target", false, EBattleGroupType::BattleGroupBandit, {2, -3}, {2, 1}, {2, -11}, {2, 11}},
        // The arena's area is lower, too: from -9 to 9.
        {"attacker in the arena below its target",
         true,
         EBattleGroupType::BattleGroupHeroArena,
         {2, -3},
         {2, 1},
         {2, -9},
         {2, 9}},
        {"defender in the arena below its target",
         false,
         EBattleGroupType::BattleGroupHeroArena,
         {2, -3},
         {2, 1},
         {2, -11},
         {2, 11}},
        {"on its target", true, EBattleGroupType::BattleGroupBandit, {0.000005f, 0}, {0, 0}, {0, 0}, {0, 0}},
        // The entry falls back to (0, 0); the flight then starts from there, over the target.
        {"on a target off the origin",
         true,
         EBattleGroupType::BattleGroupBandit,
         {1.000005f, 1},
         {1, 1},
         {0, 0},
         {11, 11}},
    };
    // In the last row the unit is 0.000005 from its target, so the direction is zero and the entry
    // becomes (0, 0). From there the way to (1, 1) is a real diagonal, and it meets the top edge
    // at (11, 11) before the right one at x = 16.
    for (const auto& c : cases) {
        Bench b(c.mode);
        const Entity air = b.AirForce(c.attacker, c.at, State::SearchAtkPath);
        // A non-zero offset shows that center is worked out again from the new position and not
        // simply set equal to it.
        b.em.WriteComponent<Position>(air).offset = {0, 1.5f};
        // A marker value: the entry updates position, center and centerIso but must not touch
        // positionIso.
        b.em.WriteComponent<Position>(air).positionIso = {9, 9};
        b.Found(air, b.Target(c.target));
        b.h.Step();
        const Position& p = b.em.GetComponent<Position>(air);
        ExpectNear(p.position, c.entry, c.name);
        ExpectNear(p.center, c.entry + Vector2{0, 1.5f}, c.name);
        const Vector2 center = c.entry + Vector2{0, 1.5f};
        // The map point (x, y) becomes (y + x/2, y - x/2). With the entry (16, 0) the center is
        // (16, 1.5), which gives (9.5, -6.5).
        ExpectNear(p.centerIso, {center.y + center.x * 0.5f, center.y - center.x * 0.5f}, c.name);
        EXPECT_EQ(p.positionIso, (Vector2{9, 9})) << c.name << ": left as it was";
        EXPECT_TRUE(b.em.HasComponent<VisibleState>(air)) << c.name;
        const NavAgentRequest& nav = b.em.GetComponent<NavAgentRequest>(air);
        EXPECT_TRUE(nav.enable) << c.name;
        // The goal is given in map coordinates, hence pointIsIso is false, and none of the stop or
        // move-order flags may be left on beside it.
        EXPECT_FALSE(nav.isMoveTo || nav.stopNavAgentAndReset || nav.stopNavAgentOnly || nav.pointIsIso) << c.name;
        ExpectNear(nav.point, c.goal, c.name);
        const SearchTargetRequest& s = b.em.GetComponent<SearchTargetRequest>(air);
        EXPECT_TRUE(s.enable && s.force) << c.name;
        // During the flight the search covers attack range and may find nothing, in contrast to
        // the one that chose the route.
        EXPECT_FALSE(s.mustFind || s.find) << c.name;
        EXPECT_EQ(s.rangeType, SearchRangeType::Atk) << c.name;
        // The lock is released as soon as the route is fixed, which leaves the search in flight
        // free to pick what to attack.
        EXPECT_TRUE(b.em.GetComponent<LockedTarget>(air).target.IsNull()) << c.name;
        EXPECT_TRUE(b.em.GetComponent<AttackData>(air).enable) << c.name;
        EXPECT_EQ(b.Fsm(air).state, State::Fly) << c.name;
        EXPECT_EQ(b.Fsm(air).lastState, State::None) << c.name;
        ASSERT_EQ(b.records.size(), 1u) << c.name;
        EXPECT_EQ(b.records[0].uniqueId, 7) << c.name;
        ExpectNear(b.records[0].position, c.entry, c.name);  // where it stands after the move
        EXPECT_EQ(b.records[0].curState, static_cast<int32_t>(State::Fly)) << c.name;
    }
}

// The route is a fixed point on the edge, so losing the target must neither stop nor turn the
// flight. What ends it is the navigation status.
TEST(AutoAirForceAITest, AFlightWhoseTargetDiesGoesOnToItsEdgeAndThenSearchesAgainFromThere) {
    Bench b;
    const Entity air = b.AirForce(true, {5, 0}, State::SearchAtkPath);
    const Entity target = b.Target({0, 0});
    b.Found(air, target);
    b.h.Step();
    ASSERT_EQ(b.Fsm(air).state, State::Fly);
    // A status of None is what ends the flight further down, so Moving is written here to keep the
    // unit in the air for this step.
    b.em.WriteComponent<NavAgentStatus>(air).state = NavAgentStatus::State::Moving;
    b.em.DestroyEntity(target);
    b.h.Step();
    EXPECT_EQ(b.Fsm(air).state, State::Fly) << "the flight goes on";
    EXPECT_TRUE(b.em.GetComponent<AttackData>(air).enable);
    EXPECT_TRUE(b.records.empty());

    // Arrived at the far edge: the next search.
    b.em.WriteComponent<Position>(air).position = {-16, 0};
    b.em.WriteComponent<NavAgentStatus>(air).state = NavAgentStatus::State::None;
    // A lock gained on the way must be dropped on arrival; otherwise the next flight could be
    // planned over it without a new search.
    b.em.WriteComponent<LockedTarget>(air).target = b.Target({3, 3});  // found in flight
    b.h.Step();
    EXPECT_EQ(b.Fsm(air).state, State::SearchAtkPath);
    ExpectNextTargetSearch(b.em.GetComponent<SearchTargetRequest>(air));
    EXPECT_FALSE(b.em.GetComponent<AttackData>(air).enable);
    EXPECT_TRUE(b.em.GetComponent<LockedTarget>(air).target.IsNull());

    // The next flight starts where the last one ended, without a new entry.
    b.Found(air, b.Target({0, 0}));
    b.h.Step();
    EXPECT_EQ(b.Fsm(air).state, State::Fly);
    // Exact equality: the unit must not be moved at all, whereas a first flight would place it on
    // an edge chosen from its direction to the target.
    EXPECT_EQ(b.em.GetComponent<Position>(air).position, (Vector2{-16, 0}));
    // The goal lies beyond the target on the opposite edge. A ray started at (-16, 0) itself would
    // give that same left edge, as the table for EdgePoint shows, so the starting point of the ray
    // matters here.
    ExpectNear(b.em.GetComponent<NavAgentRequest>(air).point, {16, 0}, "back across");
}

// Removal needs two things together: a defender, and a search that had to find something and did
// not. Without mustFind an empty result says little, because targets may exist outside the
// searched range.
TEST(AutoAirForceAITest, WithNothingToFlyOverADefenderLeavesTheBattleAndAnAttackerWaits) {
    const struct {
        const char* name;
        bool attacker;
        bool mustFind;
        bool removed;
    } cases[] = {
        {"attacker", true, true, false},
        {"defender", false, true, true},
        {"defender without a search at any distance", false, false, false},
    };
    for (const auto& c : cases) {
        Bench b;
        const Entity air = b.AirForce(c.attacker, {5, 0}, State::SearchAtkPath);
        // A second unit of the same side, with a target, is handled in the same step. It shows
        // that removing the first one does not disturb the units still to be processed.
        const Entity other = b.AirForce(c.attacker, {1, 0}, State::SearchAtkPath);
        b.Found(other, b.Target({0, 0}));
        SearchTargetRequest& s = b.em.WriteComponent<SearchTargetRequest>(air);
        s.mustFind = c.mustFind;
        s.enable = true;
        b.h.Step();
        EXPECT_EQ(!b.em.Exists(air), c.removed) << c.name;
        // A removed entity has no components left to read, so its state is checked only for the
        // cases that keep it.
        if (!c.removed) {
            EXPECT_EQ(b.Fsm(air).state, State::SearchAtkPath) << c.name;
        }
        EXPECT_EQ(b.Fsm(other).state, State::Fly) << c.name << ": the other one flies";
        EXPECT_TRUE(b.em.HasComponent<VisibleState>(other)) << c.name;
    }
}

// Each of the two units would change if it were alive: the defender has a must-find search without
// a result and would be removed, and the launching attacker would go on to SearchAtkPath.
TEST(AutoAirForceAITest, ADeadAirForceIsLeftAlone) {
    Bench b;
    const Entity air = b.AirForce(false, {5, 0}, State::SearchAtkPath);
    b.em.WriteComponent<SearchTargetRequest>(air).mustFind = true;
    b.em.AddComponent<DeathState>(air);
    const Entity launching = b.AirForce(true, {5, 0});
    b.em.AddComponent<DeathState>(launching);
    b.h.Step();
    EXPECT_TRUE(b.em.Exists(air));
    EXPECT_EQ(b.Fsm(launching).state, State::Launching);
}

// Both sides' air forces and doctors with the real target search: each air force finds its
// target at any distance, enters at the edge and flies on; each doctor finds its wounded friend.
// Two runs of the same battle end in one world.
TEST(AutoAirForceAITest, AirForcesAndDoctorsOfBothSidesRunTheSameWayTwice) {
    // Builds a fresh battle on each call and shares nothing with the other run, so any difference
    // between the results comes from the simulation itself.
    const auto run = [] {
        BattleHarness h;
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.KeepBothSidesStanding();
        h.Launch();
        eng::ecs::EntityManager& em = h.World().Entities();
        // Counted inside the run, so both runs give the same ids to the same units. The ids appear
        // in the trace and would otherwise make it differ.
        uint16_t nextId = 1;
        const auto tagged = [&](Entity e, bool attacker) {
            if (attacker) {
                em.AddComponent<AttackerTag>(e);
            } else {
                em.AddComponent<DefenderTag>(e);
            }
            em.WriteComponent<UniqueID>(e).id = nextId++;
        };
        // Makes a visible army unit with a maximum of 10 HP: hp 10 is unhurt, and 4 makes it a
        // patient for the doctor of its own side.
        const auto ground = [&](bool attacker, Vector2 at, int hp) {
            const Entity e =
                em.CreateEntity<BattleEntityTag, VisibleState, HP, HPMaxVariable, Position, ConfigID, UniqueID>();
            tagged(e, attacker);
            em.WriteComponent<Position>(e).position = at;
            // Filled in by hand with the same conversion as above, so (1, 1) becomes (1.5, 0.5).
            // Ground units get centerIso here, while the searchers below get positionIso.
            em.WriteComponent<Position>(e).centerIso = {at.y + at.x * 0.5f, at.y - at.x * 0.5f};
            ConfigID& c = em.WriteComponent<ConfigID>(e);
            c.landAir = ItemLandAir::Land;
            c.type = ItemType::Army;
            c.group = static_cast<ItemGroup>(2);
            em.WriteComponent<HP>(e).value = hp;
            em.WriteComponent<HPMaxVariable>(e).runtime = 10;
            return e;
        };
        const auto searcher = [&](Entity e, bool attacker, Vector2 at) {
            tagged(e, attacker);
            em.WriteComponent<Position>(e).position = at;
            em.WriteComponent<Position>(e).positionIso = {at.y + at.x * 0.5f, at.y - at.x * 0.5f};
            em.WriteComponent<ConfigID>(e).toLandAir = ItemToLandAir::ALL;
            FightVariable& f = em.WriteComponent<FightVariable>(e);
            // Both ranges are squared: 4 stands for a distance of 2, and 36 for a distance of 6.
            f.runtime.atkRangeSq = 4;
            f.runtime.viewRangeSq = 36;
        };
        std::vector<Entity> airForces;
        std::vector<Entity> doctors;
        // Each round sets up one side with an unhurt enemy to attack and a wounded friend to cure,
        // so both sides have work for their air forces and their doctor.
        for (const bool attacker : {true, false}) {
            (void)ground(!attacker, attacker ? Vector2{1, 1} : Vector2{-3, 2}, 10);
            (void)ground(attacker, attacker ? Vector2{-5, -5} : Vector2{6, 4}, 4);  // a wounded friend
            // From (-2, 7) the nearest ground unit of the other side is at (1, 1), a squared
            // distance of 9 + 36 = 45. That is beyond the view range of 36, so this air force
            // depends on the search that accepts any distance.
            for (const Vector2 at : {Vector2{5, 0}, Vector2{-2, 7}}) {
                const Entity a = em.CreateEntity<BattleEntityTag, HP, BattleAutoAirForceFsm, UniqueID, Position,
                                                 ConfigID, FightFixedArgs, FightVariable, NavAgentStatus,
                                                 NavAgentRequest, AttackData, LockedTarget, SearchTargetRequest>();
                // Defenders start at the mirrored points, (-5, 0) and (2, -7).
                searcher(a, attacker, attacker ? at : at * -1.0f);
                em.WriteComponent<HP>(a).value = 10;
                airForces.push_back(a);
            }
            const Entity d = em.CreateEntity<BattleEntityTag, HP, VisibleState, BattleDoctorFsm, UniqueID, Position,
                                             ConfigID, FightFixedArgs, FightVariable, CureArgs, NavAgentStatus,
                                             NavAgentRequest, SearchTargetRequest, LockedTarget, PursueTarget,
                                             AttackData, GuardPlace, FightFlagBeAttacked>();
            // Placed close to the wounded friend: (-4, -4) to (-5, -5) is a squared distance of 2,
            // and (5, 4) to (6, 4) is 1.
            searcher(d, attacker, attacker ? Vector2{-4, -4} : Vector2{5, 4});
            em.WriteComponent<HP>(d).value = 10;
            em.WriteComponent<CureArgs>(d).obj = Int3{2, 0, 0};
            doctors.push_back(d);
        }
        std::string trace;
        // Adds each state change in the order it is collected, written as id:last>current. Two
        // runs that end alike but took different ways there would differ in this text.
        h.onSystem = [&](const eng::ecs::SystemBase& s) {
            if (s.Name() == "FmsOutputSystem" && FmsOutputSystem::Instance()) {
                for (const AIStateInfo& r : FmsOutputSystem::Instance()->StateChangeCollect()) {
                    trace += std::to_string(r.uniqueId) + ":" + std::to_string(r.lastState) + ">" +
                             std::to_string(r.curState) + " ";
                }
            }
        };
        h.Step(40);
        for (const Entity a : airForces) {
            // Air forces were created without VisibleState, so having it now means that a first
            // flight has begun.
            EXPECT_TRUE(em.HasComponent<VisibleState>(a));
            EXPECT_EQ(em.GetComponent<BattleAutoAirForceFsm>(a).lastState, State::None);
            const Vector2 p = em.GetComponent<Position>(a).position;
            // Checked without a tolerance, since an edge point carries the edge's own coordinate,
            // 16 or 11, on one of its axes.
            EXPECT_TRUE(std::fabs(p.x) == 16 || std::fabs(p.y) == 11) << p.x << "," << p.y << ": at the edge";
        }
        for (const Entity d : doctors) {
            EXPECT_EQ(em.GetComponent<BattleDoctorFsm>(d).state, BattleDoctorFsm::State::Pursue);
            EXPECT_FALSE(em.GetComponent<LockedTarget>(d).target.IsNull());
        }
        // Three views of the same run: the entities at the end, the harness's own digest and the
        // sequence of state changes.
        return std::make_tuple(em.Digest(), h.Digest(), trace);
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(std::get<0>(first), std::get<0>(second));
    EXPECT_EQ(std::get<1>(first), std::get<1>(second));
    EXPECT_EQ(std::get<2>(first), std::get<2>(second));
    // Guards the comparisons above: two empty traces would be equal as well and would prove
    // nothing.
    EXPECT_FALSE(std::get<2>(first).empty());
}

}  // namespace
}  // namespace wendle::test
