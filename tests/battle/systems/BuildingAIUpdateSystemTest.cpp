// The building machine: a reset on the first step, fire only at the step after, keep firing
// while no new search is pending, never leave Alert while nothing is found.
#include <memory>

#include <gtest/gtest.h>

#include "battle/systems/BuildingAIUpdateSystem.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using State = BattleUnitFsm::State;

// Drives the building machine through whole battle steps. A test makes a turret in a chosen state,
// writes by hand what a target search would leave on it, steps the battle and reads the state
// back. The setup step runs before any turret exists, so the first step a test takes is the first
// one its turret sees. The member em refers into the world owned by h, so h has to stay declared
// before it.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    Bench() : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit);
        h.Create(info);
        h.Step();
    }
    Entity Turret(State state) {
        const Entity e = em.CreateEntity<DefenderTag, AggressiveTag, UnitBuildingType, BattleUnitFsm, UniqueID,
                                         SearchTargetRequest, LockedTarget, AttackData>();
        em.WriteComponent<BattleUnitFsm>(e).state = state;
        return e;
    }
    State StateOf(Entity e) { return em.GetComponent<BattleUnitFsm>(e).state; }
    // What the target search would leave: a target locked (or none) and the request's flags.
    void Search(Entity e, Entity target, bool find, bool change = false) {
        em.WriteComponent<LockedTarget>(e).target = target;
        SearchTargetRequest& s = em.WriteComponent<SearchTargetRequest>(e);
        // The flag enable is left as it was, so a caller that needs a certain value has to write
        // it separately.
        s.find = find;
        s.change = change;
    }
};

TEST(BuildingAIUpdateSystemTest, AResetBuildingFiresOnlyAtTheStepAfterAndKeepsFiring) {
    Bench b;
    const Entity t = b.Turret(State::Idle);
    b.h.Step();
    EXPECT_EQ(b.StateOf(t), State::Alert);
    const SearchTargetRequest& s = b.em.GetComponent<SearchTargetRequest>(t);
    EXPECT_TRUE(s.enable);
    EXPECT_EQ(s.rangeType, SearchRangeType::Atk);
    const Entity target = b.em.CreateEntity<HP>();
    // The change flag stays false here; a replaced target would send an attacking building back to
    // Alert, as the table below shows.
    b.Search(t, target, true);
    b.h.Step();
    EXPECT_EQ(b.StateOf(t), State::Attack);
    EXPECT_TRUE(b.em.GetComponent<AttackData>(t).enable);
    // A search that found the same target again: keep firing.
    b.h.Step();
    EXPECT_EQ(b.StateOf(t), State::Attack);
    // A pending search without result: search anew.
    b.Search(t, target, false);
    b.h.Step();
    EXPECT_EQ(b.StateOf(t), State::Alert);
    EXPECT_FALSE(b.em.GetComponent<AttackData>(t).enable);
    // The target entity still exists, so the lock is null because the reset cleared it.
    EXPECT_TRUE(b.em.GetComponent<LockedTarget>(t).target.IsNull());
}

TEST(BuildingAIUpdateSystemTest, TheResetDecisionsFollowTheirTable) {
    Bench b;
    const Entity target = b.em.CreateEntity<HP>();
    const Entity gone = b.em.CreateEntity<HP>();
    // The handle is kept after its entity is destroyed, so the row that uses it tests a stale lock
    // and not a null one.
    b.em.DestroyEntity(gone);
    // Each row gives the state, lock and flags before one step and the state expected after it.
    // The same lock with all three flags set turns Alert into Attack but Attack into Alert, so
    // change counts only while firing.
    const struct {
        const char* name;
        State from;
        Entity locked;
        bool enable, find, change;
        State to;
    } cases[] = {
        {"alert, nothing found", State::Alert, Entity{}, true, false, false, State::Alert},
        {"alert, found", State::Alert, target, true, true, false, State::Attack},
        {"attack, target gone", State::Attack, gone, true, true, false, State::Alert},
        {"attack, target replaced", State::Attack, target, true, true, true, State::Alert},
        {"alert, target replaced", State::Alert, target, true, true, true, State::Attack},
        {"attack, found", State::Attack, target, true, true, false, State::Attack},
        {"attack, no search running", State::Attack, target, false, false, false, State::Attack},
        {"move order without a target", State::CmdMoveTo, Entity{}, false, false, false, State::CmdMoveTo},
        {"idle with a target", State::Idle, target, false, true, false, State::Alert},
    };
    for (const auto& c : cases) {
        const Entity t = b.Turret(c.from);
        b.Search(t, c.locked, c.find, c.change);
        b.em.WriteComponent<SearchTargetRequest>(t).enable = c.enable;
        b.h.Step();
        EXPECT_EQ(b.StateOf(t), c.to) << c.name;
        // The turret goes before the next row, so a step never runs the machine for turrets of
        // earlier rows.
        b.em.DestroyEntity(t);
    }
    // Without the aggressive mark, or destroyed, a building has no machine.
    const Entity passive = b.Turret(State::Idle);
    b.em.RemoveComponent<AggressiveTag>(passive);
    const Entity dead = b.Turret(State::Idle);
    b.em.AddComponent<DeathState>(dead);
    b.h.Step();
    // Idle is a telling start state: a turret the machine handles would be in Alert after this one
    // step.
    EXPECT_EQ(b.StateOf(passive), State::Idle);
    EXPECT_EQ(b.StateOf(dead), State::Idle);
}

}  // namespace
}  // namespace wendle::test
