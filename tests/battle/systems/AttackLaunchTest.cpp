// The attack launchers: the weapon cycle's shot and reload steps, several shots in one step and
// never more than the clip, an empty clip, facing and its threshold, units that never face, hero
// energy and the firing flag, buildings turning at once, the doctor's gate and the bomber's
// pieces with a splash that never hits the locked target twice.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/AttackLaunch.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// A running battle with a hook that copies the work lists of a step. The launchers fill these
// lists and other systems consume them within the same step, so a test reads the copies after Step
// returns.
struct Bench {
    BattleHarness h;
    // Refers into the world owned by h, so h must stay declared before it: members are initialised
    // in declaration order.
    eng::ecs::EntityManager& em;
    // What the consumers found when they were about to run in the last step.
    std::vector<BulletCreateInfo> bullets;
    std::vector<DamagePiece> damage;
    std::vector<CurePiece> cures;
    size_t energy = 0;

    Bench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
        // The hook captures this, so a Bench must stay where it was built. It is installed after
        // the set-up step, which therefore leaves nothing in the lists.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            eng::ecs::World& w = h.World();
            if (s.Name() == "BulletCreateSystem") {
                bullets = w.GetExistingSystem<BulletCreateSystem>()->CreateList();
            } else if (s.Name() == "BattleHpUpdateSystem") {
                damage = w.GetExistingSystem<BattleHpUpdateSystem>()->DamageList();
                cures = w.GetExistingSystem<BattleHpUpdateSystem>()->CureList();
            } else if (s.Name() == "HeroEnergyCollectSystem") {
                // Only the number of entries is kept, not the amounts in them.
                energy = w.GetExistingSystem<HeroEnergyCollectSystem>()->EnergyCollectList().size();
            }
        };
    }
    // Clears the copies first; if a consumer did not run in this step, the lists of the previous
    // one would otherwise be read as new.
    void Step() {
        bullets.clear();
        damage.clear();
        cures.clear();
        energy = 0;
        h.Step();
    }
    // The defaults make a target at full health, which a doctor does not heal. Only center is set
    // here; the bomber tests place their units by centerIso.
    Entity Target(Vector2 center, int32_t hp = 10, int32_t maxHp = 10) {
        const Entity e = em.CreateEntity<Position, HP, HPMaxVariable>();
        em.WriteComponent<Position>(e).center = center;
        em.WriteComponent<HP>(e).value = hp;
        em.WriteComponent<HPMaxVariable>(e).runtime = maxHp;
        return e;
    }
    // An attacker of style `Style` at the origin, attacking `target` from the start.
    template <class Style>
    Entity Attacker(Entity target, float fireRate, int32_t clip, float reload, uint16_t uniqueId = 5) {
        // Holds what the weapon cycle and the facing need. Hero skill, firing flag and building
        // tags are left out, and the tests that need them add them.
        const Entity e =
            em.CreateEntity<BattleEntityTag, FightFixedArgs, Style, AttackData, WeaponCooling, FightVariable,
                            LockedTarget, Position, Rotate, RotateRequest, UniqueID, ConfigID, ATKVariable>();
        FightFixedArgs& args = em.WriteComponent<FightFixedArgs>(e);
        args.bulletId = 77;
        args.bulletFullCount = clip;
        FightVariable& f = em.WriteComponent<FightVariable>(e);
        f.runtime.fireRate = fireRate;
        f.runtime.reloadTime = reload;
        f.original.fireRate = 1000;  // never read
        em.WriteComponent<AttackData>(e).enable = true;
        em.WriteComponent<LockedTarget>(e).target = target;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        // Comes back as the amount of a cure in the doctor's test.
        em.WriteComponent<ATKVariable>(e).runtime = 12;
        return e;
    }
    const WeaponCooling& Cooling(Entity e) { return em.GetComponent<WeaponCooling>(e); }
};

// A step adds about 0.0333. Three steps do not quite reach 0.1, so the first shot falls in step 4
// and leaves 0.0333 over. That remainder lets the next shots come three steps apart, in steps 7
// and 10.
TEST(AttackLaunchTest, AClipOfThreeFiresEveryThirdStepThenReloadsFromTheLeftOverTime) {
    Bench b;
    const Entity t = b.Target({5, 0});
    const Entity a = b.Attacker<AttackNormalStyle>(t, 0.1f, 3, 1.0f);
    std::vector<int> shots;
    // Fifty steps take in two full clips with one reload between them.
    for (int step = 1; step <= 50; ++step) {
        b.Step();
        for (const BulletCreateInfo& info : b.bullets) {
            EXPECT_EQ(info.source, a);
            EXPECT_EQ(info.target, t);
            EXPECT_EQ(info.sourceUniqueId, 5);
            EXPECT_EQ(info.targetUniqueId, 5) << "the attacker's own id, not the target's";
            EXPECT_EQ(info.id, 77);
            EXPECT_FALSE(info.isSkillBullet);
            // Stored once per bullet, so two shots in one step would show as a repeated number.
            shots.push_back(step);
        }
        // The reload starts with the 0.0333 left from step 10. With 29 more steps it is just short
        // of 1.0 in step 39 and passes it in step 40; without the remainder it would take one step
        // longer.
        if (step == 39) {
            EXPECT_TRUE(b.Cooling(a).inLoadBulletTime) << "still reloading in step 39";
        }
        if (step == 40) {
            EXPECT_FALSE(b.Cooling(a).inLoadBulletTime);
            EXPECT_EQ(b.Cooling(a).launched, 0);
            EXPECT_EQ(b.Cooling(a).interpolationTime, AttackLaunch::kDeltaTime) << "reset to 0, then one step";
        }
    }
    // The second clip repeats the first one's pattern, counted from the reset in step 40, which
    // already includes one step of time: 43, 46, 49.
    EXPECT_EQ(shots, (std::vector<int>{4, 7, 10, 43, 46, 49}));
}

TEST(AttackLaunchTest, AFastWeaponFiresSeveralShotsInAStepButNeverMoreThanItsClip) {
    Bench b;
    const Entity a = b.Attacker<AttackNormalStyle>(b.Target({5, 0}), 0.01f, 5, 1.0f);
    b.Step();
    EXPECT_EQ(b.bullets.size(), 3u);  // 0.0333 holds three 0.01 shots
    b.Step();
    // The time left over plus a new step comes to about 0.0366, enough for three shots, but 3 of 5
    // are already gone.
    EXPECT_EQ(b.bullets.size(), 2u) << "only two left in the clip";
    // The reload begins in the same step as the last shot, not in the one after it.
    EXPECT_TRUE(b.Cooling(a).inLoadBulletTime);
    b.Step();
    EXPECT_TRUE(b.bullets.empty());
}

TEST(AttackLaunchTest, AnEmptyClipNeverFiresAndReloadsAgainAndAgain) {
    Bench b;
    const Entity a = b.Attacker<AttackNormalStyle>(b.Target({5, 0}), 0.01f, 0, 0.05f);
    // A reload of 0.05 is over within two steps, so twelve steps pass through several reloads, and
    // none of them may let a shot out.
    for (int step = 1; step <= 12; ++step) {
        b.Step();
        EXPECT_TRUE(b.bullets.empty()) << step;
    }
    b.Step();
    // With a clip of 0 the count of launched shots is at the limit as soon as it is reset, so the
    // flag is set again before the step ends.
    EXPECT_TRUE(b.Cooling(a).inLoadBulletTime) << "back in the reload in the step it ended";
}

TEST(AttackLaunchTest, TimeRunsOnlyWhileReloadingOrAttackingAndIsKeptWhenTheTargetIsLost) {
    Bench b;
    const Entity a = b.Attacker<AttackNormalStyle>(b.Target({5, 0}), 0.1f, 3, 1.0f);
    b.Step();
    b.Step();
    // Two steps give about 0.0667, below the fire rate of 0.1. No shot has reduced the time yet.
    const float kept = b.Cooling(a).interpolationTime;
    EXPECT_GT(kept, 0.06f);
    b.em.WriteComponent<AttackData>(a).enable = false;
    b.Step();
    EXPECT_EQ(b.Cooling(a).interpolationTime, kept);
    b.em.WriteComponent<AttackData>(a).enable = true;
    // The other condition on its own: attacking is enabled again, but there is no target. The time
    // is neither advanced nor reset, so the comparison can be exact.
    b.em.WriteComponent<LockedTarget>(a).target = Entity::Null();
    b.Step();
    EXPECT_EQ(b.Cooling(a).interpolationTime, kept);
}

TEST(AttackLaunchTest, AUnitTurnsOnlyWhenItsTargetMovedAndByNineDegreesOrMore) {
    Bench b;
    const Entity t = b.Target({10, 0});
    // A fire rate of 10 keeps shots out of this test.
    const Entity a = b.Attacker<AttackNormalStyle>(t, 10.0f, 3, 1.0f);
    b.em.WriteComponent<Rotate>(a).angle = 90;
    b.Step();
    EXPECT_TRUE(b.em.GetComponent<RotateRequest>(a).enable);
    // The target lies along the positive x axis, at 0 degrees, and the unit looks to 90, far
    // beyond the threshold of nine.
    EXPECT_EQ(b.em.GetComponent<RotateRequest>(a).endAngle, 0);
    // The stored point is what the next step compares with to tell whether the target has moved.
    EXPECT_EQ(b.em.GetComponent<AttackData>(a).lastTargetPoint, Vector2(10, 0));

    // Turned; the target has not moved: no request.
    b.em.WriteComponent<Rotate>(a).angle = 0;
    // The finished turn is written in by hand, and the old request is cleared so that a new one
    // can be recognised.
    b.em.WriteComponent<RotateRequest>(a) = RotateRequest{};
    b.Step();
    EXPECT_FALSE(b.em.GetComponent<RotateRequest>(a).enable);

    // atan(1/10) is 5.7 degrees: the point is stored, no request.
    b.em.WriteComponent<Position>(t).center = {10, 1};
    b.Step();
    EXPECT_FALSE(b.em.GetComponent<RotateRequest>(a).enable);
    EXPECT_EQ(b.em.GetComponent<AttackData>(a).lastTargetPoint, Vector2(10, 1));

    // Below the unit: -45 degrees, brought into 0-359.
    b.em.WriteComponent<Position>(t).center = {10, -10};
    b.Step();
    EXPECT_TRUE(b.em.GetComponent<RotateRequest>(a).enable);
    // -45 + 360 = 315. Asking for a turn does not switch the attack off, as the next line checks.
    EXPECT_EQ(b.em.GetComponent<RotateRequest>(a).endAngle, 315);
    EXPECT_TRUE(b.em.GetComponent<AttackData>(a).enable);
}

TEST(AttackLaunchTest, AnAutomaticAirUnitFiresWithoutFacing) {
    Bench b;
    // The target is straight up, at 90 degrees, where an ordinary unit would have to turn.
    const Entity a = b.Attacker<AttackNormalStyle>(b.Target({0, 10}), 0.01f, 3, 1.0f);
    b.em.WriteComponent<ConfigID>(a).special = ItemSpecial::AirForceAuto;
    b.Step();
    EXPECT_EQ(b.bullets.size(), 3u);
    EXPECT_FALSE(b.em.GetComponent<RotateRequest>(a).enable);
    // The facing part is skipped as a whole, so not even the target's point is stored.
    EXPECT_EQ(b.em.GetComponent<AttackData>(a).lastTargetPoint, Vector2(0, 0));
}

TEST(AttackLaunchTest, AHeroEarnsEnergyPerShotAndTheFiringFlagFollowsTheFiringPhase) {
    Bench b;
    const Entity a = b.Attacker<AttackNormalStyle>(b.Target({5, 0}), 0.01f, 3, 1.0f);
    const Entity skill = b.em.CreateEntity<Position>();
    BattleHeroSkill hero;
    hero.skill = skill;
    // The amount earned per shot. The check below counts entries, so it expects 3 for three shots
    // and not 12.
    hero.addByAtk = 4;
    b.em.AddComponent<BattleHeroSkill>(a, hero);
    b.em.AddComponent<RuntimeData>(a);
    b.Step();
    EXPECT_EQ(b.energy, 3u);
    EXPECT_TRUE(b.em.GetComponent<RuntimeData>(a).fire);
    // While reloading the firing part does not run, so the flag is not set.
    b.em.WriteComponent<RuntimeData>(a).fire = false;
    b.em.WriteComponent<WeaponCooling>(a).inLoadBulletTime = true;
    b.Step();
    EXPECT_FALSE(b.em.GetComponent<RuntimeData>(a).fire);
    EXPECT_EQ(b.energy, 0u);
}

TEST(AttackLaunchTest, ABuildingTurnsAtOnceAndFiresBullets) {
    Bench b;
    const Entity t = b.Target({0, 5});
    const Entity a = b.Attacker<AttackNormalStyle>(t, 0.01f, 2, 1.0f, 9);
    b.em.AddComponent<UnitBuildingType>(a);
    b.em.AddComponent<AggressiveTag>(a);
    b.Step();
    // Written straight into Rotate within one step, with no request for a gradual turn. The target
    // at (0, 5) is at 90 degrees.
    EXPECT_EQ(b.em.GetComponent<Rotate>(a).angle, 90);
    EXPECT_FALSE(b.em.GetComponent<RotateRequest>(a).enable);
    // The step has time for three shots at 0.01 each, but the clip holds two.
    ASSERT_EQ(b.bullets.size(), 2u);
    EXPECT_EQ(b.bullets[0].sourceUniqueId, 9);
    EXPECT_EQ(b.bullets[0].targetUniqueId, 9);
    // A building that is not aggressive does not attack.
    const Entity quiet = b.Attacker<AttackNormalStyle>(t, 0.01f, 2, 1.0f, 10);
    b.em.AddComponent<UnitBuildingType>(quiet);
    b.Step();
    // With the same clip and fire rate the aggressive building had fired two shots after its first
    // step.
    EXPECT_EQ(b.Cooling(quiet).launched, 0);
}

TEST(AttackLaunchTest, ADoctorHealsOnlyAWoundedTargetAndLetsAHealthyOneGo) {
    Bench b;
    const Entity healthy = b.Target({5, 0}, 10, 10);
    const Entity d = b.Attacker<AttackCureStyle>(healthy, 0.01f, 3, 1.0f);
    // Starts in the reload to show that a healthy target stops the healing and the facing but not
    // the weapon's clock.
    b.em.WriteComponent<WeaponCooling>(d).inLoadBulletTime = true;
    b.Step();
    // The doctor reports through cureEnd that this target needs nothing more, while its attack
    // stays enabled.
    EXPECT_TRUE(b.em.GetComponent<AttackData>(d).cureEnd);
    EXPECT_TRUE(b.em.GetComponent<AttackData>(d).enable);
    EXPECT_TRUE(b.cures.empty());
    EXPECT_EQ(b.Cooling(d).interpolationTime, AttackLaunch::kDeltaTime) << "the reload still runs";
    EXPECT_EQ(b.em.GetComponent<AttackData>(d).lastTargetPoint, Vector2(0, 0)) << "no facing";

    const Entity wounded = b.Target({0, -5}, 4, 10);
    b.em.WriteComponent<LockedTarget>(d).target = wounded;
    // Takes the doctor out of the reload; otherwise the wounded target would have to wait for it
    // to end.
    b.em.WriteComponent<WeaponCooling>(d) = WeaponCooling{};
    b.Step();
    ASSERT_EQ(b.cures.size(), 3u);
    EXPECT_EQ(b.cures[0].source, d);
    EXPECT_EQ(b.cures[0].target, wounded);
    // The amount is the doctor's runtime attack of 12, taken as a plain number and not as a
    // percentage.
    EXPECT_EQ(b.cures[0].cure, 12.0f);
    EXPECT_FALSE(b.cures[0].isPercent);
    EXPECT_EQ(b.cures[0].type, CurePiece::Basis::None);
    // Straight down is -90 degrees, brought into 0-359 as 270.
    EXPECT_EQ(b.em.GetComponent<Rotate>(d).angle, 270);
}

// Adds units for the bomber, which makes damage pieces instead of bullets. Bomber and targets
// stand on opposite sides, and their ConfigID values are set so that the splash can pick the
// targets.
struct BomberBench : Bench {
    Entity Defender(Vector2 iso) {
        const Entity e =
            em.CreateEntity<BattleEntityTag, VisibleState, HP, HPMaxVariable, Position, ConfigID, DefenderTag>();
        em.WriteComponent<Position>(e).centerIso = iso;
        ConfigID& c = em.WriteComponent<ConfigID>(e);
        c.landAir = ItemLandAir::Land;
        c.type = ItemType::Army;
        em.WriteComponent<HP>(e).value = 10;
        em.WriteComponent<HPMaxVariable>(e).runtime = 10;
        return e;
    }
    Entity Bomber(Entity target, float splash) {
        // There is no WeaponCooling here: the bomber strikes in its first step, without fire rate,
        // clip or reload.
        const Entity e = em.CreateEntity<BattleEntityTag, VisibleState, FightFixedArgs, AttackData,
                                         AttackBombermanStyle, LockedTarget, FightVariable, Position, ATKVariable,
                                         ATKAddition, ConfigID, UniqueID, AttackerTag>();
        em.WriteComponent<AttackData>(e).enable = true;
        em.WriteComponent<LockedTarget>(e).target = target;
        em.WriteComponent<FightVariable>(e).runtime.splash = splash;
        em.WriteComponent<ATKVariable>(e).runtime = 30;
        // A recognisable value that must be copied into the hit on the target but not into the
        // suicide piece.
        em.WriteComponent<ATKAddition>(e).itemId = 321;
        em.WriteComponent<UniqueID>(e).id = 8;
        em.WriteComponent<ConfigID>(e).toLandAir = ItemToLandAir::ALL;
        return e;
    }
};

TEST(AttackLaunchTest, ABomberWithoutSplashMakesItsTargetsPieceAndItsSuicidePiece) {
    BomberBench b;
    const Entity t = b.Defender({0, 0});
    b.Defender({0.5f, 0});  // near, but there is no splash
    const Entity bomber = b.Bomber(t, 0);
    b.Step();
    // The order is fixed: the locked target's piece first, the bomber's own last.
    ASSERT_EQ(b.damage.size(), 2u);
    const DamagePiece& hit = b.damage[0];
    EXPECT_EQ(hit.target, t);
    EXPECT_EQ(hit.attacker, bomber);
    EXPECT_EQ(hit.atkSource, 30);
    EXPECT_EQ(hit.damage, 1.0f);
    EXPECT_EQ(hit.type, DamagePiece::Basis::Atk);
    EXPECT_EQ(hit.from, DamagePiece::From::Atk);
    EXPECT_EQ(hit.attackerUniqueId, 8);
    EXPECT_EQ(hit.additionSource.itemId, 321);
    const DamagePiece& suicide = b.damage[1];
    EXPECT_EQ(suicide.attacker, bomber);
    EXPECT_EQ(suicide.target, bomber);
    // The piece is recognised by its source, not by an amount: attack, damage and additions all
    // stay at zero.
    EXPECT_EQ(suicide.from, DamagePiece::From::Suicide);
    EXPECT_EQ(suicide.attackerUniqueId, 8);
    EXPECT_EQ(suicide.atkSource, 0);
    EXPECT_EQ(suicide.damage, 0.0f);
    EXPECT_EQ(suicide.additionSource.itemId, 0);
}

TEST(AttackLaunchTest, ABombersSplashHitsEveryoneInRangeOnceAndItsTargetNotAgain) {
    BomberBench b;
    const Entity t = b.Defender({0, 0});
    const Entity near1 = b.Defender({1, 0});
    const Entity near2 = b.Defender({0, -1.5f});
    b.Defender({3, 0});  // beyond the radius
    const Entity bomber = b.Bomber(t, 2);
    // Slightly off the target, but the result is the same from either centre: the neighbours are
    // at most 1.5 away, inside the radius of 2, and the last defender is at least 2.9 away.
    b.em.WriteComponent<Position>(bomber).centerIso = {0.1f, 0};
    b.Step();
    // One piece for the target, two for the splash and one for the suicide. A fifth would mean
    // that the target was splashed too or that the distant defender was hit.
    ASSERT_EQ(b.damage.size(), 4u);
    EXPECT_EQ(b.damage[0].target, t);
    // The order among splashed units is left open, so each is counted instead of being expected at
    // an index.
    std::vector<Entity> splashed{b.damage[1].target, b.damage[2].target};
    EXPECT_EQ(std::count(splashed.begin(), splashed.end(), near1), 1);
    EXPECT_EQ(std::count(splashed.begin(), splashed.end(), near2), 1);
    // A splashed unit gets the same damage factor as the locked target, with no loss over
    // distance.
    EXPECT_EQ(b.damage[1].damage, 1.0f);
    EXPECT_EQ(b.damage[3].from, DamagePiece::From::Suicide);
}

}  // namespace
}  // namespace wendle::test
