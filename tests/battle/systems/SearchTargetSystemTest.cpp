// The target search: when a request is due, what `find` and `change` say, the fallback of
// `mustFind`, the air retry, walls broken off only by aggressive defenders, doctors keeping
// their patients and arena heroes keeping to their lanes.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "battle/systems/SearchTargetSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// The harness is declared before the reference because members are initialised in declaration
// order, and `em` is taken from the world inside `h`.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    Bench() : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit);
        h.Create(info);
        h.Step();
    }
    // A unit the spatial index holds, at iso point `iso`.
    Entity Target(bool attacker, Vector2 iso, ItemLandAir landAir = ItemLandAir::Land,
                  ItemSpecial special = ItemSpecial::None) {
        const Entity e = em.CreateEntity<BattleEntityTag, VisibleState, HP, HPMaxVariable, Position, ConfigID>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        // A target is placed by `centerIso` while a searcher is placed by `positionIso`: the
        // search measures from the one to the other, so a unit set up with the wrong field would
        // not stand where the test means it to.
        em.WriteComponent<Position>(e).centerIso = iso;
        ConfigID& c = em.WriteComponent<ConfigID>(e);
        c.landAir = landAir;
        c.air = landAir == ItemLandAir::Air;
        c.special = special;
        c.type = ItemType::Army;
        em.WriteComponent<HP>(e).value = 10;
        // Current and maximum hit points both start at 10, so a target counts as unhurt until a
        // test lowers `HP`, as the doctor test does.
        em.WriteComponent<HPMaxVariable>(e).runtime = 10;
        return e;
    }
    // A searching unit (not itself indexed) at iso point `iso` with attack range squared `atkRangeSq`.
    Entity Searcher(bool attacker, Vector2 iso, float atkRangeSq) {
        const Entity e =
            em.CreateEntity<SearchTargetRequest, LockedTarget, FightFixedArgs, Position, ConfigID, FightVariable>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        em.WriteComponent<Position>(e).positionIso = iso;
        em.WriteComponent<ConfigID>(e).toLandAir = ItemToLandAir::ALL;
        FightVariable& f = em.WriteComponent<FightVariable>(e);
        // Ranges are held squared: 25 reaches 5 units. The view range gets four times the square,
        // which is twice the distance, so a search that used it in place of the attack range would
        // find targets the tests expect to be missed.
        f.runtime.atkRangeSq = atkRangeSq;
        f.runtime.viewRangeSq = atkRangeSq * 4;
        // The range type is the one request field set here. The request stays disabled, so a new
        // searcher searches only because it holds no target.
        em.WriteComponent<SearchTargetRequest>(e).rangeType = SearchRangeType::Atk;
        return e;
    }
    Entity Locked(Entity e) { return em.GetComponent<LockedTarget>(e).target; }
    SearchTargetRequest& Request(Entity e) { return em.WriteComponent<SearchTargetRequest>(e); }
};

TEST(SearchTargetSystemTest, ARequestIsDueWithoutATargetOrWhenItsCoolingRunsOut) {
    Bench b;
    const Entity a = b.Searcher(true, {0, 0}, 25);
    const Entity far = b.Target(false, {4, 0});
    b.h.Step();  // no target, request disabled: searched anyway
    EXPECT_EQ(b.Locked(a), far);
    EXPECT_TRUE(b.Request(a).find);
    EXPECT_FALSE(b.Request(a).change) << "a first target is no change";
    EXPECT_FLOAT_EQ(b.Request(a).cooling, 1.2f);

    // This unit is nearer than the locked one, so a search made too early would show at once as a
    // changed lock.
    const Entity near = b.Target(false, {1, 0});
    // Forty steps of 0.0333 s make about 1.33 s, longer than the 1.2 s cooling. Had the cooling
    // been counting, a search would have fallen due within this loop.
    for (int i = 0; i < 40; ++i) {
        b.h.Step();  // a target held and the request disabled: never searched again
    }
    EXPECT_EQ(b.Locked(a), far);
    EXPECT_FLOAT_EQ(b.Request(a).cooling, 1.2f) << "the cooling counts only while enabled";

    b.Request(a).enable = true;
    int steps = 0;
    // The bound of 100 steps ends the loop if the lock never moves, and the checks below then fail
    // instead of the test hanging.
    while (b.Locked(a) == far && steps < 100) {
        b.h.Step();
        ++steps;
    }
    EXPECT_EQ(b.Locked(a), near);
    // 36 steps add up to 1.1988 s, just short of 1.2 s, so the cooling runs out in step 37.
    EXPECT_EQ(steps, 37) << "1.2 s of 0.0333 s steps";
    EXPECT_TRUE(b.Request(a).change);
    // A remainder shorter than one step makes the search due in the next step, without waiting
    // through another full cooling.
    b.Request(a).cooling = 0.01f;
    b.h.Step();
    EXPECT_EQ(b.Locked(a), near);
    EXPECT_FALSE(b.Request(a).change) << "the same target again";
    // Both units go, so the search that follows has no other defender to fall back on and must
    // clear the lock.
    b.em.DestroyEntity(near);
    b.em.DestroyEntity(far);
    b.h.Step();  // the target is gone: searched, nothing found
    EXPECT_TRUE(b.Locked(a).IsNull());
    EXPECT_FALSE(b.Request(a).find);
}

TEST(SearchTargetSystemTest, ASearchInAWorldOtherThanTheDefaultUsesItsOwnWorldsIndex) {
    Bench b;  // the default world, whose index holds a defender right at the searcher's point
    (void)b.Target(false, {1, 1});
    b.h.Step();
    // This world is built by hand with just the index and the search. The search is placed after
    // the index, so a single step both indexes the new target and finds it.
    eng::ecs::World world{"second"};
    (void)world.AddSystem<UnitKDTreeSystem>(eng::ecs::Placement::In<eng::ecs::SimulationStage>());
    (void)world.AddSystem<SearchTargetSystem>(
        eng::ecs::Placement::In<eng::ecs::SimulationStage>().After<UnitKDTreeSystem>());
    eng::ecs::EntityManager& em = world.Entities();
    const Entity target = em.CreateEntity<BattleEntityTag, VisibleState, HP, Position, ConfigID, DefenderTag>();
    // The target stands 2 units from the searcher, a square of 4 against a range of 16. A search
    // in the default world's index would meet that world's defender at distance 0 first.
    em.WriteComponent<Position>(target).centerIso = {3, 1};
    em.WriteComponent<ConfigID>(target).landAir = ItemLandAir::Land;
    em.WriteComponent<HP>(target).value = 10;
    const Entity searcher = em.CreateEntity<SearchTargetRequest, LockedTarget, FightFixedArgs, FightVariable, Position,
                                            ConfigID, AttackerTag>();
    em.WriteComponent<Position>(searcher).positionIso = {1, 1};
    em.WriteComponent<ConfigID>(searcher).toLandAir = ItemToLandAir::Land;
    em.WriteComponent<FightVariable>(searcher).runtime.atkRangeSq = 16;
    em.WriteComponent<SearchTargetRequest>(searcher).rangeType = SearchRangeType::Atk;
    world.RunSimulation(0.0333);
    EXPECT_EQ(em.GetComponent<LockedTarget>(searcher).target, target) << "the unit of its own world, not nothing";
}

TEST(SearchTargetSystemTest, MustFindLocksTheNearestDefenderThatIsNoWallAnywhere) {
    Bench b;
    // With a range of 1, and a view range of 2, neither defender is in reach, at 5 and 8 units.
    // Only the fallback can produce a lock.
    const Entity a = b.Searcher(true, {0, 0}, 1);
    // The wall is the nearer of the two, so the lock on the unit at distance 8 shows that the
    // fallback passes walls over and does not merely take the closest defender.
    b.Target(false, {5, 0}, ItemLandAir::Land, ItemSpecial::Wall);
    const Entity farther = b.Target(false, {0, 8});
    b.h.Step();
    EXPECT_TRUE(b.Locked(a).IsNull()) << "nothing within range";
    b.Request(a).mustFind = true;
    b.h.Step();
    EXPECT_EQ(b.Locked(a), farther);
}

TEST(SearchTargetSystemTest, ATowerWithAnAirBonusSearchesFlyingUnitsInAWiderRange) {
    const struct {
        float distance;
        bool advantage;
        bool found;
    } cases[] = {{4.2f, true, true}, {4.6f, true, false}, {4.2f, false, false}};
    for (const auto& c : cases) {
        Bench b;
        // The position is deliberately far from the plane. A building with a `Size` searches from
        // the middle of its rectangle, so measuring from (50, 50) would fail the first row.
        const Entity tower = b.Searcher(false, {50, 50}, 16);
        b.em.AddComponent<Size>(tower);
        b.em.WriteComponent<Size>(tower).rectIso = eng::Rect(0, 0, 2, 2);  // looks from (1, 1)
        ConfigID& id = b.em.WriteComponent<ConfigID>(tower);
        id.type = ItemType::Building;
        // The tower aims at land units only, so the plane in the first row can come only from the
        // extra air search.
        id.toLandAir = ItemToLandAir::Land;
        b.em.WriteComponent<FightFixedArgs>(tower).toAirAdd = 50;
        b.Request(tower).toAirAdvantage = c.advantage;
        const Entity plane = b.Target(true, {1, 1 + c.distance}, ItemLandAir::Air);
        b.h.Step();
        EXPECT_EQ(b.Locked(tower), c.found ? plane : Entity{}) << c.distance << " " << c.advantage;
    }
}

TEST(SearchTargetSystemTest, OnlyAnAggressiveDefenderCloserThanTheWallBreaksAnAttackerOffIt) {
    const struct {
        bool aggressive;
        float distance;
        bool interrupted;
    } cases[] = {{true, 5, true}, {false, 5, false}, {true, 6.5f, false}};
    for (const auto& c : cases) {
        Bench b;
        const Entity a = b.Searcher(true, {0, 0}, 36);
        b.em.AddComponent<BattleUnitFsm>(a);
        b.em.AddComponent<LockedWall>(a);
        BattleUnitFsm& fsm = b.em.WriteComponent<BattleUnitFsm>(a);
        fsm.state = BattleUnitFsm::State::Attack;
        // A value other than zero lets the test see whether the interruption also resets the
        // interpolation time, or whether the attack continues with it untouched.
        fsm.interpolationTime = 3;
        LockedWall& wall = b.em.WriteComponent<LockedWall>(a);
        wall.wall = b.Target(false, {10, 0}, ItemLandAir::Land, ItemSpecial::Wall);
        wall.centerIso = {10, 0};
        const Entity d = b.Target(false, {0, c.distance});
        if (c.aggressive) {
            b.em.AddComponent<AggressiveTag>(d);
        }
        b.h.Step();
        const BattleUnitFsm& after = b.em.GetComponent<BattleUnitFsm>(a);
        EXPECT_EQ(after.state == BattleUnitFsm::State::Idle, c.interrupted) << c.aggressive << " " << c.distance;
        EXPECT_EQ(after.interpolationTime, c.interrupted ? 0.0f : 3.0f);
    }
}

TEST(SearchTargetSystemTest, ADoctorKeepsItsPatientAndOtherwiseFindsAnInjuredFriend) {
    Bench b;
    const Entity doctor = b.Searcher(true, {0, 0}, 25);
    b.em.AddComponent<BattleDoctorFsm>(doctor);
    // The doctor AI, which runs first, asks for the heal groups of the unit row.
    CureArgs cure;
    cure.obj = Int3{1, 0, 0};
    b.em.AddComponent(doctor, cure);
    const Entity healthy = b.Target(true, {1, 0});
    const Entity injured = b.Target(true, {2, 0});
    for (Entity e : {healthy, injured}) {
        b.em.WriteComponent<ConfigID>(e).group = static_cast<ItemGroup>(1);
    }
    // The injured friend is the farther of the two, at 2 units against 1, so distance alone would
    // have picked the healthy one.
    b.em.WriteComponent<HP>(injured).value = 4;
    b.Target(false, {0.5f, 0});  // an enemy is no patient
    b.h.Step();
    EXPECT_EQ(b.Locked(doctor), injured);
    EXPECT_TRUE(b.Request(doctor).find);
    // With a patient the request is left as it is, `find` included.
    b.Request(doctor).find = false;
    b.Request(doctor).cooling = 0.3f;
    b.h.Step();
    EXPECT_FALSE(b.Request(doctor).find);
    EXPECT_FLOAT_EQ(b.Request(doctor).cooling, 0.3f);
}

TEST(SearchTargetSystemTest, AnArenaHeroLocksItsOwnLaneOrNoLaneButNeverAnother) {
    Bench b;
    const Entity hero = b.em.CreateEntity<AreanSearchTargetRequest, LockedTarget, Position, ConfigID, FightVariable>();
    ConfigID& id = b.em.WriteComponent<ConfigID>(hero);
    // The hero is on lane 2. The nearest defender is on lane 1 and must be passed over, while -1
    // marks a unit that belongs to no lane and may be locked from any.
    id.arenaPathNum = 2;
    id.toLandAir = ItemToLandAir::Land;
    b.em.WriteComponent<FightVariable>(hero).runtime.atkRangeSq = 100;
    AreanSearchTargetRequest& req = b.em.WriteComponent<AreanSearchTargetRequest>(hero);
    req.isAttacker = true;
    req.enable = true;
    req.rangeType = SearchRangeType::Atk;
    const Entity otherLane = b.Target(false, {1, 0});
    b.em.WriteComponent<ConfigID>(otherLane).arenaPathNum = 1;
    // This unit flies although the hero aims at land units. The lock expected below shows that the
    // arena search does not filter by that setting.
    const Entity noLane = b.Target(false, {3, 0}, ItemLandAir::Air);
    b.em.WriteComponent<ConfigID>(noLane).arenaPathNum = -1;
    b.h.Step();
    EXPECT_EQ(b.Locked(hero), noLane);
    EXPECT_TRUE(b.em.GetComponent<AreanSearchTargetRequest>(hero).find);
    // With the request disabled, `find` must still drop from true to false, so a reader of the
    // request does not take the old result for a new one.
    b.em.WriteComponent<AreanSearchTargetRequest>(hero).enable = false;
    b.em.DestroyEntity(noLane);
    b.h.Step();  // disabled: no search, and the lock names a unit that is gone
    EXPECT_FALSE(b.em.GetComponent<AreanSearchTargetRequest>(hero).find);
}

}  // namespace
}  // namespace wendle::test
