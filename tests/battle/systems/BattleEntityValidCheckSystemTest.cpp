// The end-of-step reference check: dead or destroyed locked and pursuit targets are let go, a
// bullet bounce learns that its goal is gone, and finished or laser bounces stay as they are.
#include <memory>

#include <gtest/gtest.h>

#include "battle/systems/BattleEntityValidCheckSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Makes targets in different states and holders that point at them. A holder has just the
// component under test, so what changes in a step can be compared field by field.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    Bench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
    }
    // Dying still has hit points but also the death state; NoHp is a living entity without hit
    // points. Telling them apart matters because locks and bounces judge them differently.
    enum class Kind { Alive, Dying, Destroyed, NoHp };
    Entity Target(Kind kind) {
        const Entity e = kind == Kind::NoHp ? em.CreateEntity<Position>() : em.CreateEntity<HP>();
        if (kind == Kind::Dying) {
            em.AddComponent<DeathState>(e);
        }
        // The handle is returned after its entity is destroyed. It is stale but not null, which is
        // the case the check has to detect.
        if (kind == Kind::Destroyed) {
            em.DestroyEntity(e);
        }
        return e;
    }
    Entity Locker(Entity target) {
        const Entity e = em.CreateEntity<LockedTarget>();
        em.WriteComponent<LockedTarget>(e).target = target;
        return e;
    }
    Entity Pursuer(Entity target) {
        const Entity e = em.CreateEntity<PursueTarget>();
        PursueTarget& p = em.WriteComponent<PursueTarget>(e);
        p.target = target;
        // Each flag and number starts away from its cleared value, so a field missed by the reset
        // shows up in the test.
        p.enable = p.stopManual = p.arrived = p.flee = true;
        p.stopDistanceSq = 4;
        p.fleeDistanceSq = 9;
        p.lastPursuePoint = {3, 5};
        return e;
    }
    // targetDead can be preset, which lets a test see the flag being taken back as well as being
    // set.
    Entity Bounce(Entity target, BouncesStatus::Style style, BouncesRunStep step, bool targetDead = false) {
        const Entity e = em.CreateEntity<BouncesStatus>();
        BouncesStatus& b = em.WriteComponent<BouncesStatus>(e);
        b.target = target;
        b.style = style;
        b.step = step;
        b.targetDead = targetDead;
        return e;
    }
};

using Kind = Bench::Kind;

// Only the living target is kept. A dying one is let go although its hit points are still there,
// and one without hit points although it still exists.
TEST(BattleEntityValidCheckSystemTest, LockedAndPursuitTargetsThatDiedOrWentAreClearedOthersKept) {
    struct Case {
        Kind kind;
        bool cleared;
    };
    const Case cases[] = {{Kind::Alive, false}, {Kind::Dying, true}, {Kind::Destroyed, true}, {Kind::NoHp, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Bench b;
        const Entity target = b.Target(c.kind);
        const Entity locker = b.Locker(target);
        const Entity pursuer = b.Pursuer(target);
        b.h.Step();
        // The lock holds nothing but its target, so letting go means the null entity; the pursuit
        // below must lose its distances and last point too.
        EXPECT_EQ(b.em.GetComponent<LockedTarget>(locker).target, c.cleared ? Entity::Null() : target);
        const PursueTarget& p = b.em.GetComponent<PursueTarget>(pursuer);
        if (c.cleared) {
            EXPECT_TRUE(p.target.IsNull());
            EXPECT_FALSE(p.enable || p.stopManual || p.arrived || p.flee);
            EXPECT_EQ(p.stopDistanceSq, 0);
            EXPECT_EQ(p.fleeDistanceSq, 0);
            EXPECT_EQ(p.lastPursuePoint.x, 0);
            EXPECT_EQ(p.lastPursuePoint.y, 0);
        } else {
            EXPECT_EQ(p.target, target);
            EXPECT_TRUE(p.enable && p.stopManual && p.arrived && p.flee);
            EXPECT_EQ(p.stopDistanceSq, 4);
            EXPECT_EQ(p.lastPursuePoint.y, 5);
        }
    }
}

// A null target is not treated as a lost one. If it were, the flags and distances set by the bench
// would be wiped in this step.
TEST(BattleEntityValidCheckSystemTest, ANoneTargetIsLeftAsItIs) {
    Bench b;
    const Entity pursuer = b.Pursuer(Entity::Null());
    b.h.Step();
    // Nothing is reset for a pursuer that has no target.
    EXPECT_TRUE(b.em.GetComponent<PursueTarget>(pursuer).enable);
    EXPECT_EQ(b.em.GetComponent<PursueTarget>(pursuer).stopDistanceSq, 4);
}

// Unlike a lock, a bounce ignores the death state. The flag is worked out anew while the bounce
// runs: a living goal turns a preset true back to false, and a goal that is gone turns false to
// true.
TEST(BattleEntityValidCheckSystemTest, ABulletBounceLooksOnlyAtHitPoints) {
    using Style = BouncesStatus::Style;
    struct Case {
        Kind kind;
        Style style;
        BouncesRunStep step;
        bool before;
        bool after;
    };
    const Case cases[] = {
        // A dying goal still has hit points: the jump goes on.
        {Kind::Dying, Style::Bullet, BouncesRunStep::Moving, false, false},
        {Kind::Destroyed, Style::Bullet, BouncesRunStep::Moving, false, true},
        {Kind::Destroyed, Style::Bullet, BouncesRunStep::Launch, false, true},
        {Kind::NoHp, Style::Bullet, BouncesRunStep::Arrive, false, true},
        {Kind::Alive, Style::Bullet, BouncesRunStep::Moving, true, false},
        // Finished bounces and laser bounces are never changed.
        {Kind::Destroyed, Style::Bullet, BouncesRunStep::End, false, false},
        {Kind::Alive, Style::Bullet, BouncesRunStep::End, true, true},
        {Kind::Destroyed, Style::Laser, BouncesRunStep::Moving, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << static_cast<int>(c.style) << " "
                                        << static_cast<int>(c.step));
        Bench b;
        const Entity bounce = b.Bounce(b.Target(c.kind), c.style, c.step, c.before);
        b.h.Step();
        const BouncesStatus& s = b.em.GetComponent<BouncesStatus>(bounce);
        EXPECT_EQ(s.targetDead, c.after);
        // The check changes the flag alone. The bounce must keep its step even when its goal is
        // gone.
        EXPECT_EQ(s.step, c.step);
    }
}

}  // namespace
}  // namespace wendle::test
