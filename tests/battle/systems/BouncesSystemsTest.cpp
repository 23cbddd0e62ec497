// Bounce chains: bullets hop by flight and lasers resolve in one step; hit counts by the row's
// goal count, alternation and no repeats, splashes by count and by air or land, the hops' start
// points, buffs up to the first 0, hit sounds, a target that dies on the way, beam sprites, the
// two damage bases and requests that cannot be made.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BouncesBulletCreateSystem.h"
#include "battle/systems/BouncesBulletLogicSystem.h"
#include "battle/systems/BouncesCreateInfo.h"
#include "battle/systems/BouncesLaserCreateSystem.h"
#include "battle/systems/BouncesLaserLogicSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "battle/world/GRandom.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Drives bounce chains through full battle steps and compares what they leave behind. Bench builds
// one hero with one skill and hooks the harness's per-system callback to gather damage pieces,
// buff requests, sounds and flights as the step passes them. A test places enemies, steps once so
// the unit index holds them, queues a request with Fire and steps again. Bullets fly over several
// steps and need RunOut, while a laser chain is finished within one. The last two tests skip the
// loop and call FindNextGoal of both logic jobs on a hand-filled Index.
constexpr uint16_t kSkillUid = 40;
constexpr int kMaxSteps = 300;  // bound of every wait for a chain to end

// Skills: 10/11/13/14 chains of 0, 1, 3 and 4 goals in a range of 3; 20 one goal with a splash of
// two in a range of 3; 21 three goals with a splash of five in a range of 1.5; 30 three goals
// in a range of 3 with no row for the bullet's art. All fire bullet 2; splashes show bullet 6.
constexpr const char* kSkills = R"({"skill":[
    {"id":10,"level":1,"type":2,"bulletId":2,"subBulletId":6,"goalCount":0,"goalRange":300},
    {"id":11,"level":1,"type":2,"bulletId":2,"subBulletId":6,"goalCount":1,"goalRange":300},
    {"id":13,"level":1,"type":2,"bulletId":2,"subBulletId":6,"goalCount":3,"goalRange":300},
    {"id":14,"level":1,"type":2,"bulletId":2,"subBulletId":6,"goalCount":4,"goalRange":300},
    {"id":20,"level":1,"type":2,"bulletId":2,"subBulletId":6,"goalCount":1,"goalRange":300,
     "aoeCount":2,"aoeRange":300},
    {"id":21,"level":1,"type":2,"bulletId":2,"subBulletId":6,"goalCount":3,"goalRange":300,
     "aoeCount":5,"aoeRange":150},
    {"id":30,"level":1,"type":2,"bulletId":3,"subBulletId":6,"goalCount":3,"goalRange":300}]})";

// Ground to iso space, where the index measures. A ground offset (dx, dy) has the squared iso
// length dx * dx / 2 + 2 * dy * dy, so 2 along x counts as 2 but 2 along y as 8. Keep this in mind
// when placing units near the edge of a range.
Vector2 Iso(Vector2 p) { return {p.y + p.x * 0.5f, p.y - p.x * 0.5f}; }

struct Bench {
    BattleHarness h;
    // Bound to the world inside `h`, so `h` has to stay declared before it: members are
    // initialized in the order of declaration.
    eng::ecs::EntityManager& em;
    Entity hero;
    Entity skill;
    // Gathered over all steps since the last `Clear`.
    std::vector<DamagePiece> hits;  // the skill's damage pieces, in the order they were queued
    std::vector<SkillBuffCreateInfo> buffs;
    std::vector<SoundCommonEvt> sounds;
    std::vector<LinearMoveRequest> flights;  // each new move request of a bouncing bullet
    // Asked of the unit index before the damage stage, around `probe` (iso) in `probeRangeSq`.
    Vector2 probe;
    float probeRangeSq = 0;
    std::vector<Entity> probeFound;

    Bench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
        EXPECT_TRUE(Registered<JCSkill>(kSkills));
        EXPECT_TRUE(Registered<JCBullet>(R"({"bullet":{
            "2":{"id":2,"bulletResId":40,"flyStyle":1,"maxSpeed":[30],"acceleration":100},
            "3":{"id":3,"bulletResId":99,"flyStyle":1,"maxSpeed":[30],"acceleration":100}}})"));
        EXPECT_TRUE(Registered<JCArtEffect>(R"({"art_resource":{"40":{"id":40,"path":"beam","fps":10}}})"));
        hero = em.CreateEntity<Position, ConfigID, ShootOffset, ATKVariable, ATKAddition, AttackerTag, UniqueID>();
        Place(hero, {0, 0}, false);
        ConfigID& config = em.WriteComponent<ConfigID>(hero);
        config.type = ItemType::Hero;
        config.toLandAir = ItemToLandAir::ALL;
        // With the hero at the origin this is also the muzzle point, (0.5, 0.25), that the flight
        // and beam tests expect as the first start.
        em.WriteComponent<ShootOffset>(hero).offset = {0.5f, 0.25f};
        // Comes back as atkSource 40 in the damage pieces when the skill is based on attack, and
        // the itemId below as their additionSource.
        em.WriteComponent<ATKVariable>(hero).runtime = 40;
        em.WriteComponent<ATKAddition>(hero).itemId = 301;
        skill = em.CreateEntity<SkillDmgArgs, UniqueID>();
        em.WriteComponent<UniqueID>(skill).id = kSkillUid;
        SkillDmgArgs& dmg = em.WriteComponent<SkillDmgArgs>(skill);
        dmg.type = SkillDmgType::AttackerATK;
        // Percentages: the first is the share of the main hit, 150 giving a damage of 1.5, and the
        // second that of a splash, 50 giving 0.5.
        dmg.args = {150, 50, 0};
        // The lists are sampled at named systems because they are filled and used up within a
        // step; a test that looked after Step could find them empty. The lambda keeps `this`, so a
        // Bench must not be copied or moved once built. Renaming one of these systems would leave
        // its branch silent and the gathered lists empty.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "BouncesLaserCreateSystem") {
                // Right after the bullet chains moved on.
                eng::ecs::Query q(em, eng::ecs::QueryDesc().With<BouncesBullet, LinearMoveRequest>());
                for (const Entity e : q.ToEntityArray()) {
                    const LinearMoveRequest& r = em.GetComponent<LinearMoveRequest>(e);
                    if (!r.enable) {
                        continue;  // consumed by the mover
                    }
                    // A request stays on the bullet for several steps, so it is stored only when
                    // it differs from the last one stored. Comparing with the last alone keeps a
                    // repeated hop: in a, c, a, c the fourth flight equals the second but not the
                    // third, and is counted. With two bullets in the air at once the same flights
                    // would be stored again and again.
                    if (flights.empty() || !(flights.back().endPosition == r.endPosition) ||
                        !(flights.back().startPosition == r.startPosition)) {
                        flights.push_back(r);
                    }
                }
            } else if (s.Name() == "BuffCreateSystem") {
                const auto& list = h.World().GetExistingSystem<BuffCreateSystem>()->SkillBuffCreateList();
                buffs.insert(buffs.end(), list.begin(), list.end());
                for (const SoundCommonEvt& evt : SoundPlaySystem::Instance()->SoundCommonList) {
                    if (evt.type == SoundUnitType::Bullet) {
                        sounds.push_back(evt);
                    }
                }
                // Emptied after reading, so that an event gathered in this step is not gathered
                // again in the next.
                SoundPlaySystem::Instance()->SoundCommonList.clear();
                if (probeRangeSq > 0) {
                    // Each step replaces the answer, so a test sees that of the last step. For a
                    // bullet this is later than the hit, which works because the enemies stay
                    // where they were placed.
                    probeFound.clear();
                    UnitKDTreeSystem::Instance()->GetKDTreeProxy().FindRadiusTargetsOnlyLand(
                        KDFilter_Empty{}, true, probe, probeRangeSq, probeFound);
                }
            } else if (s.Name() == "BattleHpUpdateSystem") {
                for (const DamagePiece& p : h.World().GetExistingSystem<BattleHpUpdateSystem>()->DamageList()) {
                    // The damage list is shared by the whole battle; the source and the skill's
                    // unique id keep out pieces that other attacks queue.
                    if (p.from == DamagePiece::From::Skill && p.attackerUniqueId == kSkillUid) {
                        hits.push_back(p);
                    }
                }
            }
        };
    }
    // Writes all the forms of a position together, since they have to agree. An air unit's centre
    // lies 1.5 above its ground point: at (3, 0) the centre is (3, 1.5) and its iso form (3, 0),
    // while the iso form of the ground point is (1.5, -1.5).
    void Place(Entity e, Vector2 ground, bool air) {
        Position& p = em.WriteComponent<Position>(e);
        p.position = ground;
        p.positionIso = Iso(ground);
        p.offset = air ? Vector2{0, 1.5f} : Vector2{0, 0};
        p.center = ground + p.offset;
        p.centerIso = Iso(p.center);
    }
    // A defender the unit index finds.
    Entity Enemy(Vector2 ground, uint16_t uniqueId, bool air = false, ItemType type = ItemType::Army) {
        const Entity e =
            em.CreateEntity<BattleEntityTag, Position, ConfigID, DefenderTag, VisibleState, HP, UniqueID>();
        Place(e, ground, air);
        ConfigID& config = em.WriteComponent<ConfigID>(e);
        // `air` and `landAir` say the same thing twice and are set together, so that no reader of
        // either sees a different kind of unit.
        config.air = air;
        config.landAir = air ? ItemLandAir::Air : ItemLandAir::Land;
        config.type = type;
        // Far more than these chains can take away, so a target leaves the battle only when a test
        // makes it.
        em.WriteComponent<HP>(e).value = 1000000;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        return e;
    }
    // Only queues the request; the chain exists after the next Step. The target should have been
    // through a Step of its own before that, or the index does not know it yet. Bullets and lasers
    // take the same info and differ in the list it is put in.
    void Fire(bool laser, int32_t skillId, Entity target) {
        BouncesCreateInfo info;
        info.skillId = skillId;
        info.skillLevel = 1;
        info.uniqueId = kSkillUid;
        info.source = hero;
        info.firstTarget = target;
        info.skill = skill;
        if (laser) {
            BouncesLaserCreateSystem::Instance()->CreateList().push_back(info);
        } else {
            BouncesBulletCreateSystem::Instance()->CreateList().push_back(info);
        }
    }
    size_t Chains() {
        eng::ecs::Query q(em, eng::ecs::QueryDesc().With<BouncesStatus>());
        return q.CalculateEntityCount();
    }
    // Steps until no chain is left; false when that takes longer than the bound.
    bool RunOut() {
        for (int i = 0; i < kMaxSteps; ++i) {
            // The step comes before the count: right after Fire there is no chain yet, and
            // counting first would report the end before the start.
            h.Step();
            if (Chains() == 0) {
                return true;
            }
        }
        return false;
    }
    // Targets in hit order, splash hits included, so a unit hit twice is listed twice.
    std::vector<Entity> Targets() const {
        std::vector<Entity> out;
        for (const DamagePiece& p : hits) {
            out.push_back(p.target);
        }
        return out;
    }
    void Clear() {
        hits.clear();
        buffs.clear();
        sounds.clear();
        flights.clear();
        probeFound.clear();
    }
};

TEST(BouncesSystemsTest, AChainHitsAsOftenAsItsGoalCountAllowsAndFewerWhenNoOtherTargetIsInRange) {
    // One chain per row, fired both ways. A goal count of 0 still gives the first hit, so skills
    // 10 and 11 behave alike. Skill 14 with two enemies separates the two kinds: the bullet goes
    // back and forth for 4 hits, the laser has used up both units after 2. With a single enemy
    // neither can bounce, whatever the goal count.
    struct Case {
        int32_t skillId;
        int enemies;  // in a row, 2 apart: each next one is in range of the last
        size_t bulletHits;
        size_t laserHits;
    };
    const Case cases[] = {
        {10, 3, 1, 1}, {11, 3, 1, 1}, {13, 3, 3, 3},
        {13, 1, 1, 1}, {14, 2, 4, 2},  // a bullet may return to an earlier target, a laser never
    };
    for (const Case& c : cases) {
        for (const bool laser : {false, true}) {
            SCOPED_TRACE("skill " + std::to_string(c.skillId) + " enemies " + std::to_string(c.enemies) +
                         (laser ? " laser" : " bullet"));
            Bench b;
            std::vector<Entity> enemies;
            for (int i = 0; i < c.enemies; ++i) {
                enemies.push_back(b.Enemy({2.0f + 2.0f * static_cast<float>(i), 0}, static_cast<uint16_t>(i + 1)));
            }
            b.h.Step();  // the index holds the enemies
            b.Fire(laser, c.skillId, enemies[0]);
            if (laser) {
                b.h.Step();
                EXPECT_EQ(b.Chains(), 0u) << "a laser chain ends in the step it is made";
            } else {
                ASSERT_TRUE(b.RunOut());
            }
            const std::vector<Entity> targets = b.Targets();
            ASSERT_EQ(targets.size(), laser ? c.laserHits : c.bulletHits);
            EXPECT_EQ(targets[0], enemies[0]);
            for (size_t i = 1; i < targets.size(); ++i) {
                EXPECT_NE(targets[i], targets[i - 1]) << "the current target is never the next";
            }
            if (laser) {
                // Sorted in a copy, because adjacent_find sees only neighbours and the original
                // has to keep the order of the hits.
                std::vector<Entity> sorted = targets;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no unit twice";
            }
            for (const DamagePiece& p : b.hits) {
                EXPECT_EQ(p.attacker, b.hero);
                EXPECT_EQ(p.damage, 1.5f);
                EXPECT_EQ(p.type, DamagePiece::Basis::Atk);
                EXPECT_EQ(p.atkSource, 40);
                EXPECT_EQ(p.additionSource.itemId, 301);
                EXPECT_EQ(p.hitEffect.id, 2);
                EXPECT_TRUE(p.hitEffect.isBulletId);
            }
            // The launch sounds once for the chain, not once per hop: three hits of skill 13 give
            // 1 fire sound and 3 hit sounds, 4 in all. These skills have no splash, so here hits
            // and damage pieces are the same number.
            const size_t fired =
                static_cast<size_t>(std::count_if(b.sounds.begin(), b.sounds.end(), [](const SoundCommonEvt& e) {
                    return e.evt == EVoiceType::BulletFire;
                }));
            EXPECT_EQ(fired, 1u);
            EXPECT_EQ(b.sounds.size(), targets.size() + 1) << "one hit sound per hit";
        }
    }
}

TEST(BouncesSystemsTest, ABulletChainBetweenTwoEnemiesAlternatesAndEachHopStartsWhereTheLastEnded) {
    Bench b;
    const Entity a = b.Enemy({2, 0}, 1);
    // Off the x axis on purpose, so a start or end point that mixes up the axes or the two enemies
    // shows. From `a` it is 2 along x and 1 along y, a squared iso distance of 2 + 2 = 4, well
    // inside the range of 3 with its 9.
    const Entity c = b.Enemy({4, 1}, 2);
    b.h.Step();
    b.Fire(false, 14, a);
    b.h.Step();
    // The creation step already wrote the first flight: from the hero's muzzle to the target.
    ASSERT_EQ(b.flights.size(), 1u);
    EXPECT_EQ(b.flights[0].startPosition, (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(b.flights[0].endPosition, (Vector2{2, 0}));
    // The request is still waiting when it is sampled; a flight already used up would have been
    // skipped by the callback.
    EXPECT_TRUE(b.flights[0].enable);
    EXPECT_TRUE(b.flights[0].keepSpeedArrived);
    EXPECT_TRUE(b.hits.empty()) << "nothing is hit before the flight arrives";
    eng::ecs::Query bullets(b.em, eng::ecs::QueryDesc().With<BouncesBullet, Position>());
    const std::vector<Entity> made = bullets.ToEntityArray();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(b.em.GetComponent<Position>(made[0]).position, (Vector2{0.5f, 0.25f})) << "drawn at the muzzle";
    ASSERT_TRUE(b.RunOut());
    // Four goals shared by two enemies: the current target is barred, so the other one is the sole
    // choice at every hop and the order is fixed although the pick is a draw.
    EXPECT_EQ(b.Targets(), (std::vector<Entity>{a, c, a, c}));
    ASSERT_EQ(b.flights.size(), 4u);
    EXPECT_EQ(b.flights[1].startPosition, (Vector2{2, 0}));
    EXPECT_EQ(b.flights[1].endPosition, (Vector2{4, 1}));
    EXPECT_EQ(b.flights[2].startPosition, (Vector2{4, 1}));
    EXPECT_EQ(b.flights[2].endPosition, (Vector2{2, 0}));
}

TEST(BouncesSystemsTest, ASplashHitsTheFirstFoundUpToItsCountAndNeverTheMainTarget) {
    for (const bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "bullet");
        Bench b;
        const Entity main = b.Enemy({3, 0}, 1);
        std::vector<Entity> around;
        for (int i = 0; i < 5; ++i) {
            // All five lie within the range: the farthest is 1.5 and 0.2 away, a squared iso
            // distance of 1.125 + 0.08 = 1.205 against 9. So the count of two limits the splash,
            // not the distance.
            around.push_back(b.Enemy({3.0f + 0.3f * static_cast<float>(i + 1), 0.2f}, static_cast<uint16_t>(i + 2)));
        }
        b.h.Step();
        // Has to be set before the steps, since the callback asks the index while they run. The
        // centre is the main target's iso point and 9 is the square of the skill's range of 3, the
        // same circle the splash uses.
        b.probe = Iso({3, 0});
        b.probeRangeSq = 9;
        b.Fire(laser, 20, main);
        if (laser) {
            b.h.Step();
        } else {
            ASSERT_TRUE(b.RunOut());
        }
        ASSERT_EQ(b.hits.size(), 3u);
        EXPECT_EQ(b.hits[0].target, main);
        EXPECT_EQ(b.hits[0].damage, 1.5f);
        EXPECT_EQ(b.hits[0].hitEffect.id, 2);
        // The index's own order, without the main target.
        std::vector<Entity> expected;
        // The splash takes what the index returns first, not the nearest, so the expected pair is
        // read from the index instead of being worked out from the positions. The main target lies
        // in the circle too and must not use up one of the two places.
        for (const Entity e : b.probeFound) {
            if (e != main && expected.size() < 2) {
                expected.push_back(e);
            }
        }
        ASSERT_EQ(expected.size(), 2u);
        EXPECT_EQ(b.hits[1].target, expected[0]);
        EXPECT_EQ(b.hits[2].target, expected[1]);
        for (size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(b.hits[i].damage, 0.5f);
            EXPECT_EQ(b.hits[i].hitEffect.id, 6) << "a splash shows the splash bullet";
        }
        // One impact, one sound: the two splash pieces add none, though three units are hit.
        const auto hit1 = std::count_if(b.sounds.begin(), b.sounds.end(),
                                        [](const SoundCommonEvt& e) { return e.evt == EVoiceType::BulletHit1; });
        EXPECT_EQ(hit1, 1);
    }
}

TEST(BouncesSystemsTest, AirTargetsSplashOnAirUnitsOnlyAndOthersOnLandUnitsOnly) {
    for (const bool laser : {false, true}) {
        for (const bool airTarget : {false, true}) {
            SCOPED_TRACE(std::string(laser ? "laser" : "bullet") + (airTarget ? " air target" : " land target"));
            Bench b;
            const Entity main = b.Enemy({3, 0}, 1, airTarget);
            const Entity land = b.Enemy({3.5f, 0}, 2, false);
            // Both neighbours are in range whichever target is hit, so the kind of unit decides
            // and not the distance. Measured between centres, the land target is 0.5 and 1.7 from
            // the air unit, 0.125 + 5.78 = 5.905 squared; the air target is 0.5 and 1.5 from the
            // land unit, 0.125 + 4.5 = 4.625; the limit is 9.
            const Entity air = b.Enemy({3.5f, 0.2f}, 3, true);
            b.h.Step();
            b.Fire(laser, 20, main);
            b.h.Step();
            // The bullet, or the beam of the hop and of the splash, is drawn over flying units.
            eng::ecs::Query drawn(b.em, laser ? eng::ecs::QueryDesc().With<LaserSprite, DepthSort>()
                                              : eng::ecs::QueryDesc().With<BouncesBullet, DepthSort>());
            // Read after the first step and before RunOut, because the bullet is gone once its
            // chain has ended. The laser shows two beams although the splash may take two units:
            // only one neighbour is of the target's kind.
            const std::vector<Entity> sprites = drawn.ToEntityArray();
            ASSERT_EQ(sprites.size(), laser ? 2u : 1u);
            for (const Entity e : sprites) {
                EXPECT_EQ(b.em.GetComponent<DepthSort>(e).sortingLayer,
                          static_cast<int32_t>(airTarget ? CSortingLayer::Top : CSortingLayer::Layer1));
            }
            if (!laser) {
                ASSERT_TRUE(b.RunOut());
            }
            ASSERT_EQ(b.hits.size(), 2u);
            EXPECT_EQ(b.hits[0].target, main);
            EXPECT_EQ(b.hits[1].target, airTarget ? air : land);
        }
    }
}

TEST(BouncesSystemsTest, ABuildingTargetPlaysTheBuildingHitEvenWhenTheHitSplashes) {
    for (const bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "bullet");
        Bench b;
        const Entity building = b.Enemy({3, 0}, 1, false, ItemType::Building);
        (void)b.Enemy({3.5f, 0}, 2);
        b.h.Step();
        b.Fire(laser, 20, building);
        if (laser) {
            b.h.Step();
        } else {
            ASSERT_TRUE(b.RunOut());
        }
        EXPECT_EQ(b.hits.size(), 2u) << "it splashed";
        std::vector<EVoiceType> hitSounds;
        for (const SoundCommonEvt& e : b.sounds) {
            if (e.evt != EVoiceType::BulletFire) {
                hitSounds.push_back(e.evt);
                // The sound carries the id of the main bullet, 2, and not that of the splash
                // bullet, 6.
                EXPECT_EQ(e.itemId, 2);
            }
        }
        EXPECT_EQ(hitSounds, (std::vector<EVoiceType>{EVoiceType::BulletHit3}));
    }
}

TEST(BouncesSystemsTest, BuffsAreAppliedUpToTheFirstZeroOnEveryHitTarget) {
    for (const bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "bullet");
        Bench b;
        // The 0 ends the list, so the 7 behind it must never show up and each hit gives exactly
        // one buff, the 5.
        b.em.WriteComponent<SkillDmgArgs>(b.skill).applyBuffs = {5, 0, 7};
        const Entity a = b.Enemy({2, 0}, 1);
        const Entity c = b.Enemy({4, 0}, 2);
        b.h.Step();
        b.Fire(laser, 13, a);
        if (laser) {
            b.h.Step();
        } else {
            ASSERT_TRUE(b.RunOut());
        }
        ASSERT_EQ(b.buffs.size(), b.hits.size());
        // Two is what both kinds reach: the laser stops after `a` and `c`, the bullet returns to
        // `a` for a third hit.
        ASSERT_GE(b.buffs.size(), 2u);
        for (size_t i = 0; i < b.buffs.size(); ++i) {
            EXPECT_EQ(b.buffs[i].buffId, 5);
            EXPECT_EQ(b.buffs[i].source, b.hero);
            EXPECT_EQ(b.buffs[i].target, b.hits[i].target);
            EXPECT_EQ(b.buffs[i].skillId, 13);
            EXPECT_EQ(b.buffs[i].sourceUniqueId, 0);
            // Both kinds are expected to carry this origin; lasers have no value of their own
            // here.
            EXPECT_EQ(b.buffs[i].from, SkillBuffCreateInfo::From::BouncesBullet);
        }
        EXPECT_EQ(b.buffs[1].target, c);
    }
}

TEST(BouncesSystemsTest, ABulletWhoseTargetDiedOnTheWayStillSplashesAtTheTargetPointAndGoesOn) {
    Bench b;
    b.em.WriteComponent<SkillDmgArgs>(b.skill).applyBuffs = {5, 0, 0};
    const Entity doomed = b.Enemy({6, 0}, 1);
    const Entity near = b.Enemy({6.5f, 0}, 2);
    b.h.Step();
    // Skill 21 has goals left after the first, so the chain can go on, and a splash range of 1.5,
    // which covers `near` at 0.5 from the target point.
    b.Fire(false, 21, doomed);
    b.h.Step();
    ASSERT_EQ(b.flights.size(), 1u);
    // It leaves the battle while the bullet flies.
    b.em.RemoveComponent<HP>(doomed);
    ASSERT_TRUE(b.RunOut());
    ASSERT_GE(b.hits.size(), 2u);
    // The chain arrives at (6, 0) without a main target, so the first piece is the splash share of
    // 0.5 on `near`. The later main hit on `near` comes from the next hop, which starts at that
    // same point.
    EXPECT_EQ(b.hits[0].target, near) << "no main hit: the splash around the point";
    EXPECT_EQ(b.hits[0].damage, 0.5f);
    for (const DamagePiece& p : b.hits) {
        EXPECT_NE(p.target, doomed);
    }
    ASSERT_GE(b.flights.size(), 2u) << "the chain goes on from the point";
    EXPECT_EQ(b.flights[1].startPosition, (Vector2{6, 0}));
    EXPECT_EQ(b.flights[1].endPosition, (Vector2{6.5f, 0}));
    for (const SkillBuffCreateInfo& buff : b.buffs) {
        EXPECT_NE(buff.target, doomed) << "no buffs on the dead";
    }
}

TEST(BouncesSystemsTest, LaserBeamsRunFromTheMuzzleOrFromTheLastTargetAndFadeOut) {
    Bench b;
    const Entity a = b.Enemy({2, 0}, 1);
    const Entity c = b.Enemy({4, 0}, 2);
    b.h.Step();
    b.Fire(true, 20, a);  // one hop with a splash of two: one beam for the hop, one per splashed unit
    b.h.Step();
    eng::ecs::Query beams(b.em, eng::ecs::QueryDesc().With<LaserSprite, SpriteTweenReq>().Without<BulletArgs>());
    // Taken in the very step that made the beams, while their life is still the full 1.0. The fade
    // to alpha 0 lasts just as long, so a beam is invisible by the time its life is over.
    const std::vector<Entity> made = beams.ToEntityArray();
    ASSERT_EQ(made.size(), 2u);
    std::vector<LaserSprite> sprites;
    for (const Entity e : made) {
        sprites.push_back(b.em.GetComponent<LaserSprite>(e));
        const auto tweens = b.em.ReadList<SpriteTweenReq>(e);
        ASSERT_EQ(tweens.size(), 1u);
        EXPECT_EQ(tweens[0].style, 8);
        EXPECT_EQ(tweens[0].duration, 1.0f);
        EXPECT_EQ(tweens[0].to.alpha, 0.0f);
        EXPECT_EQ(b.em.GetComponent<LifeTimeline>(e).life, 1.0f);
    }
    // The query promises no order between the hop's beam and the splash's, so they are told apart
    // by where they start: 0.5 for the muzzle, 2 for the main target.
    std::sort(sprites.begin(), sprites.end(),
              [](const LaserSprite& l, const LaserSprite& r) { return l.start.x < r.start.x; });
    EXPECT_EQ(sprites[0].start, (Vector2{0.5f, 0.25f})) << "the first hop leaves the muzzle";
    EXPECT_EQ(sprites[0].end, (Vector2{2, 0}));
    EXPECT_EQ(sprites[1].start, (Vector2{2, 0})) << "a splash beam leaves the main target";
    EXPECT_EQ(sprites[1].end, (Vector2{4, 0}));
    (void)c;
}

TEST(BouncesSystemsTest, TheDamageBasisFollowsTheSkillAndAnUnknownTypeDropsOnlyItsOwnRequest) {
    for (const bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "bullet");
        Bench b;
        const Entity a = b.Enemy({2, 0}, 1);
        // The hero's attack stays at 40, so the atkSource of 0 checked below shows that the basis
        // is switched and not merely that there was no attack to carry.
        b.em.WriteComponent<SkillDmgArgs>(b.skill).type = SkillDmgType::MaxHP;
        const Entity bad = b.em.CreateEntity<SkillDmgArgs, UniqueID>();
        b.em.WriteComponent<SkillDmgArgs>(bad).type = SkillDmgType::CarryBuff;
        b.h.Step();
        b.Fire(laser, 11, a);
        BouncesCreateInfo dropped;
        dropped.skillId = 11;
        dropped.skillLevel = 1;
        dropped.uniqueId = kSkillUid;
        dropped.source = b.hero;
        dropped.firstTarget = a;
        dropped.skill = bad;
        // Copied from the other request but with the good skill entity, so the missing level 9 is
        // the single reason for its refusal.
        BouncesCreateInfo noRow = dropped;
        noRow.skill = b.skill;
        noRow.skillLevel = 9;
        // Queued behind the good request, all in the same list. One hit at the end means the good
        // one was made and both others were refused; the empty lists checked below mean a refused
        // request is taken out and not tried again in the next step.
        for (const BouncesCreateInfo& info : {dropped, noRow}) {
            if (laser) {
                BouncesLaserCreateSystem::Instance()->CreateList().push_back(info);
            } else {
                BouncesBulletCreateSystem::Instance()->CreateList().push_back(info);
            }
        }
        if (laser) {
            b.h.Step();
        } else {
            ASSERT_TRUE(b.RunOut());
        }
        ASSERT_EQ(b.hits.size(), 1u) << "only the sound request was made";
        EXPECT_EQ(b.hits[0].type, DamagePiece::Basis::TargetMaxHp);
        EXPECT_EQ(b.hits[0].atkSource, 0) << "a share of hit points carries no attack";
        EXPECT_EQ(b.hits[0].damage, 1.5f);
        EXPECT_TRUE(BouncesBulletCreateSystem::Instance()->CreateList().empty());
        EXPECT_TRUE(BouncesLaserCreateSystem::Instance()->CreateList().empty());
    }
}

TEST(BouncesSystemsTest, ABulletWhoseArtIsMissingIsNotMadeAndTheOthersAre) {
    Bench b;
    const Entity a = b.Enemy({2, 0}, 1);
    b.h.Step();
    // Skill 30 fires bullet 3, whose art 99 has no row, as only 40 is registered. It is queued
    // first so that a refusal which stopped the whole list would also lose the request behind it.
    b.Fire(false, 30, a);
    b.Fire(false, 11, a);
    b.h.Step();
    EXPECT_EQ(b.Chains(), 1u);
    ASSERT_TRUE(b.RunOut());
    EXPECT_EQ(b.hits.size(), 1u);
}

// The next-goal searches on an index of their own: defenders searched by an attacker.
struct Index {
    // Filled by Add and usable after Build, which hands the nodes to the proxy. Changes to a node
    // belong before Build, as with `landAir` in the arena test. Points are given in iso space
    // directly, without the Iso conversion, and a lane of -1 means none.
    KDTreeProxy proxy;
    std::vector<kd::Node> nodes;
    void Add(Entity e, Vector2 iso, ItemType type = ItemType::Army, int8_t lane = -1,
             ItemSpecial special = ItemSpecial::None) {
        kd::Node n;
        n.uniqueId = static_cast<int32_t>(nodes.size() + 1);
        n.entity = e;
        n.centerIso = iso;
        n.type = type;
        n.pathNum = lane;
        n.special = special;
        nodes.push_back(n);
    }
    void Build() {
        proxy.Filll(nodes, false);
        proxy.Rebuild();
    }
};

TEST(BouncesSystemsTest, TheNextGoalPrefersHeroesLeavesWallsOutAndDrawsFromTheSkillsOwnStream) {
    Bench b;
    const Entity army = b.em.CreateEntity<Position>();
    const Entity hero1 = b.em.CreateEntity<Position>();
    const Entity hero2 = b.em.CreateEntity<Position>();
    const Entity wall = b.em.CreateEntity<Position>();
    const Entity from = b.em.CreateEntity<Position>();  // the laser's last target, at the origin
    Index index;
    // The order of distance is the reverse of what is expected: the wall is nearest with a squared
    // distance of 0.08, then the army with 0.25, and the heroes last with 1 each. A search that
    // simply took the nearest would fail at once.
    index.Add(wall, {0.2f, 0.2f}, ItemType::Building, -1, ItemSpecial::Wall);
    index.Add(army, {0.5f, 0});
    index.Add(hero1, {1, 0}, ItemType::Hero);
    index.Add(hero2, {0, 1}, ItemType::Hero);
    index.Build();
    SkillBouncesBulletArgs args;
    args.skillUniqueId = kSkillUid;
    args.sourceConfig.toLandAir = ItemToLandAir::ALL;
    std::vector<Entity> found;
    BouncesBulletLogicSystem::BouncesLogicJob bullet;
    bullet.em = &b.em;
    bullet.proxy = &index.proxy;
    // One result buffer serves both jobs, which is fine as long as they run in turn. The jobs hold
    // plain pointers, so the bench, the index and this vector must outlive them.
    bullet.found = &found;
    BouncesLaserLogicSystem::BouncesLogicJob laser;
    laser.em = &b.em;
    laser.proxy = &index.proxy;
    laser.found = &found;
    const int globalDraws = GRandom::GlobalCallCounter();
    // Repeated because the pick between equal candidates is a draw, and a single try could be
    // right by luck.
    for (int i = 0; i < 8; ++i) {
        const Entity next = bullet.FindNextGoal(args, true, 9, {0, 0}, hero1);
        EXPECT_EQ(next, hero2) << "the other hero; never the army or the current target";
        const Entity pick = bullet.FindNextGoal(args, true, 9, {0, 0}, Entity::Null());
        EXPECT_TRUE(pick == hero1 || pick == hero2);
        // The bullet job takes a point and bars one current target; the laser job takes the last
        // target's entity as its origin and bars the whole list of units already hit.
        const Entity beam = laser.FindNextGoal(args, true, 9, from, {hero1, hero2});
        EXPECT_EQ(beam, army) << "with the heroes hit the army is next; the wall never";
    }
    // The wall is still in range here, but it does not serve as a last resort: the result is null,
    // which ends a chain.
    EXPECT_EQ(laser.FindNextGoal(args, true, 9, from, {hero1, hero2, army}), Entity::Null());
    EXPECT_EQ(GRandom::GlobalCallCounter(), globalDraws) << "the pick draws from the skill's stream";
}

TEST(BouncesSystemsTest, InTheHeroArenaTheNextGoalKeepsToTheHerosLane) {
    Bench b;
    const Entity own = b.em.CreateEntity<Position>();
    const Entity other = b.em.CreateEntity<Position>();
    const Entity free = b.em.CreateEntity<Position>();  // of no lane
    const Entity from = b.em.CreateEntity<Position>();
    Index index;
    index.Add(own, {0.5f, 0}, ItemType::Army, 1);
    // The bait: a hero at the same distance as `own`, whom the preference for heroes would choose
    // if the lanes were not compared first.
    index.Add(other, {0, 0.5f}, ItemType::Hero, 2);
    index.Add(free, {1, 1}, ItemType::Army, -1);
    for (kd::Node& n : index.nodes) {
        n.landAir = ItemLandAir::Land;
    }
    index.Build();
    SkillBouncesBulletArgs args;
    args.skillUniqueId = kSkillUid;
    args.sourceConfig.toLandAir = ItemToLandAir::ALL;
    args.sourceConfig.arenaPathNum = 1;
    std::vector<Entity> found;
    BouncesBulletLogicSystem::BouncesLogicJob bullet;
    bullet.em = &b.em;
    bullet.proxy = &index.proxy;
    bullet.found = &found;
    bullet.mode = EBattleGroupType::BattleGroupHeroArena;
    BouncesLaserLogicSystem::BouncesLogicJob laser;
    laser.em = &b.em;
    laser.proxy = &index.proxy;
    laser.found = &found;
    laser.mode = EBattleGroupType::BattleGroupHeroArena;
    for (int i = 0; i < 8; ++i) {
        // With `own` barred as the current target, the unit without a lane is left, so -1 passes
        // for any lane.
        EXPECT_EQ(bullet.FindNextGoal(args, true, 9, {0, 0}, own), free) << "the other lane's hero is never picked";
        EXPECT_EQ(laser.FindNextGoal(args, true, 9, from, {free}), own);
    }
    // Units of the own lane and of no lane are used up; the search then returns null rather than
    // crossing over to the other lane.
    EXPECT_EQ(laser.FindNextGoal(args, true, 9, from, {own, free}), Entity::Null());
    // Outside the arena the same index gives the hero of the other lane.
    bullet.mode = EBattleGroupType::BattleGroupBandit;
    // Same index, arguments and current target as in the loop, with the mode alone changed. The
    // answer moves from `free` to `other`, so it was the lane rule that kept the hero out.
    EXPECT_EQ(bullet.FindNextGoal(args, true, 9, {0, 0}, own), other);
}

}  // namespace
}  // namespace wendle::test
