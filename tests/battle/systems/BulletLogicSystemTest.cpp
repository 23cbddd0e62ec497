// Bullet hits: when a bullet may hit, single-target and splash pieces with the area's count,
// pure buff carriers, the buff list's first 0, hit sounds, empty bullets with and without an
// area, and that every bullet is applied once.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Runs bullets inside a harness battle and keeps copies of what one step produced. A test places
// units and bullets, calls Step() and then reads the vectors. The copies are taken while the step
// runs, from the onSystem callback, when the system named there is reached.
struct Bench {
    // Must stay declared before em: members are initialised in declaration order, and em is bound
    // to the world inside h.
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // What the consumers found in the last step.
    std::vector<DamagePiece> damage;
    std::vector<SkillBuffCreateInfo> buffs;
    std::vector<SkillObjCreateInfo> objects;
    std::vector<SoundCommonEvt> sounds;
    std::vector<NormalEffectCreateInfo> effects;
    std::vector<Entity> splashFound;  // what the index returns for `probe`, asked after the bullets
    Vector2 probe;
    float probeRangeSq = 0;

    Bench() : em(h.World().Entities()) {
        // The battle is created and stepped once before the callback is set, so nothing from that
        // first step reaches the vectors.
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
        // Row 1 has hit effect 80 and row 2 has none. Args() picks row 1, so a test that wants no
        // effect sets the id to 2.
        EXPECT_TRUE(Registered<JCBullet>(R"({"bullet":{"1":{"id":1,"hitResId":80},"2":{"id":2}}})"));
        // The callback holds this, so a Bench must stay where it was built; a copy would still
        // write into the old object. Systems are matched by name, and a renamed one would leave
        // its vector empty without any error here.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            eng::ecs::World& w = h.World();
            if (s.Name() == "BouncesBulletCreateSystem") {
                objects = w.GetExistingSystem<SkillObjectCreateSystem>()->SkillObjCreateList();
                // Only sounds of type Bullet are kept, so a sound of another kind cannot upset the
                // counts. They are appended one by one, while the other lists are assigned whole.
                for (const SoundCommonEvt& evt : SoundPlaySystem::Instance()->SoundCommonList) {
                    if (evt.type == SoundUnitType::Bullet) {
                        sounds.push_back(evt);
                    }
                }
                effects = NormalEffectCreateSystem::Instance()->CreateEffectList;
                if (probeRangeSq > 0) {
                    // World to iso: (x, y) becomes (y + x/2, y - x/2), so (2, 0) gives (1, -1).
                    // Defender() fills centerIso with the same formula. The two must agree, or the
                    // probe would search around another point than the one meant.
                    const Vector2 iso{probe.y + probe.x * 0.5f, probe.y - probe.x * 0.5f};
                    UnitKDTreeSystem::Instance()->GetKDTreeProxy().FindRadiusTargetsOnlyLand(
                        KDFilter_Empty{}, true, iso, probeRangeSq, splashFound);
                }
            } else if (s.Name() == "BuffCreateSystem") {
                buffs = w.GetExistingSystem<BuffCreateSystem>()->SkillBuffCreateList();
            } else if (s.Name() == "BattleHpUpdateSystem") {
                damage = w.GetExistingSystem<BattleHpUpdateSystem>()->DamageList();
            }
        };
    }
    void Step() {
        // Emptied first so that the vectors tell of this step alone. Without it the sounds would
        // pile up from step to step, and a list whose system was not reached would still show old
        // entries.
        damage.clear();
        buffs.clear();
        objects.clear();
        sounds.clear();
        effects.clear();
        splashFound.clear();
        h.Step();
    }
    // A defender the unit index finds, standing at `world`.
    Entity Defender(Vector2 world, uint16_t uniqueId) {
        const Entity e =
            em.CreateEntity<BattleEntityTag, Position, ConfigID, DefenderTag, VisibleState, HP, UniqueID>();
        Position& p = em.WriteComponent<Position>(e);
        // The same spot is written in all three forms, world position, centre and iso centre, so a
        // system finds the unit there whichever one it reads.
        p.position = world;
        p.center = world;
        p.centerIso = {world.y + world.x * 0.5f, world.y - world.x * 0.5f};
        em.WriteComponent<HP>(e).value = 10;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        return e;
    }
    // Extra names the components a style needs, such as LinearMoveStatus for a linear bullet or
    // the timeline pair for a laser with a sprite. BulletStatus, which carries the hit mark, is
    // added for every bullet made here.
    template <class... Extra>
    Entity Bullet(const BulletArgs& args) {
        const Entity e = em.CreateEntity<BattleEntityTag, BulletArgs, BulletStatus, Extra...>();
        em.WriteComponent<BulletArgs>(e) = args;
        return e;
    }
    // The baseline is one hit of damage 1 on a single target, with no skill and no buffs. The
    // fields end, aoeRangeSq and aoeCount keep their defaults, and each test changes only what it
    // is about.
    static BulletArgs Args(BulletFlyStyle style, Entity source, Entity target) {
        BulletArgs a;
        a.id = 1;
        a.style = style;
        a.source = source;
        a.target = target;
        a.sourceUniqueId = 9;
        a.isAttacker = true;
        a.damage = 1;
        a.aoeDamage = 1;
        a.atkSource = 40;
        a.damageBasis = DamagePiece::Basis::Atk;
        return a;
    }
};

TEST(BulletLogicSystemTest, ALinearBulletWaitsUntilItArrivesThenHitsOnceAndIsRemoved) {
    Bench b;
    const Entity source = b.em.CreateEntity<Position>();
    const Entity target = b.Defender({4, 0}, 1);
    const Entity bullet = b.Bullet<LinearMoveStatus>(Bench::Args(BulletFlyStyle::Linear, source, target));
    b.Step();
    EXPECT_TRUE(b.damage.empty());
    EXPECT_TRUE(b.sounds.empty());
    EXPECT_TRUE(b.em.Exists(bullet)) << "not arrived: it stays";
    // Set by hand, so that the hit does not depend on flight speed or on how many steps the way to
    // (4, 0) takes.
    b.em.WriteComponent<LinearMoveStatus>(bullet).arrive = true;
    b.Step();
    // The count is checked with ASSERT because the next line reads element 0, and indexing an
    // empty vector is undefined behaviour.
    ASSERT_EQ(b.damage.size(), 1u);
    const DamagePiece& p = b.damage[0];
    EXPECT_EQ(p.target, target);
    EXPECT_EQ(p.attacker, source);
    EXPECT_EQ(p.damage, 1.0f);
    // With neither a skill id nor a given origin the piece counts as Atk. A skill id alone makes
    // it Skill, as the splash test below shows.
    EXPECT_EQ(p.from, DamagePiece::From::Atk);
    EXPECT_EQ(p.type, DamagePiece::Basis::Atk);
    EXPECT_EQ(p.atkSource, 40);
    EXPECT_EQ(p.attackerUniqueId, 9);
    EXPECT_EQ(p.hitEffect.id, 0) << "a single target's effect is shown by the bullet";
    ASSERT_EQ(b.sounds.size(), 1u);
    // The sound depends on what was hit and how: BulletHit2 for a single target, BulletHit1 for a
    // splash, BulletHit3 when the target is a building.
    EXPECT_EQ(b.sounds[0].evt, EVoiceType::BulletHit2);
    ASSERT_EQ(b.effects.size(), 1u);
    EXPECT_EQ(b.effects[0].effectId, 80);
    EXPECT_FALSE(b.em.Exists(bullet));
}

// Each style is stepped twice: the first step must give one piece, the second none. A removed
// bullet cannot hit again, while a kept laser is held back by BulletStatus.hit.
TEST(BulletLogicSystemTest, EveryStyleIsAppliedOnceWhateverItKeeps) {
    struct Case {
        BulletFlyStyle style;
        bool kept;  // left with its hit mark rather than removed
    };
    // A laser ends with its sprite's life; one without a sprite that ends it would never end.
    for (const Case c : {Case{BulletFlyStyle::Nearly, false}, Case{BulletFlyStyle::Laser, true},
                         Case{BulletFlyStyle::Missile, false}, Case{static_cast<BulletFlyStyle>(-1), false}}) {
        Bench b;
        const Entity target = b.Defender({4, 0}, 1);
        // The value -1 is no style but this test's sign for a laser without a sprite. The args get
        // Laser while c.style stays -1, so the bullet falls through to the last branch and
        // receives no LifeTimeline or DestroyByTimeline.
        const bool spriteless = static_cast<int>(c.style) == -1;
        BulletArgs args = Bench::Args(spriteless ? BulletFlyStyle::Laser : c.style, Entity::Null(), target);
        Entity bullet;
        if (c.style == BulletFlyStyle::Nearly) {
            // Made without Bullet(), so it has no BulletStatus. A Nearly bullet hits and is
            // removed in its first step and needs no hit mark.
            bullet = b.em.CreateEntity<BattleEntityTag, BulletArgs>();
            b.em.WriteComponent<BulletArgs>(bullet) = args;
        } else if (c.style == BulletFlyStyle::Laser) {
            bullet = b.Bullet<LifeTimeline, DestroyByTimeline>(args);
            LifeTimeline& life = b.em.WriteComponent<LifeTimeline>(bullet);
            life.enable = true;
            life.alive = true;
            life.life = 100;
            b.em.WriteComponent<DestroyByTimeline>(bullet).enable = true;
        } else {
            bullet = b.Bullet<BezierMoveStatus>(args);
        }
        // Only the missile is told that it arrived. The spriteless laser also carries
        // BezierMoveStatus, with arrive left alone, and still hits in the first step: a laser does
        // not wait.
        if (c.style == BulletFlyStyle::Missile) {
            b.em.WriteComponent<BezierMoveStatus>(bullet).arrive = true;
        }
        b.Step();
        EXPECT_EQ(b.damage.size(), 1u) << static_cast<int>(c.style);
        EXPECT_EQ(b.em.Exists(bullet), c.kept) << static_cast<int>(c.style);
        if (c.kept) {
            EXPECT_TRUE(b.em.GetComponent<BulletStatus>(bullet).hit);
        }
        b.Step();
        EXPECT_TRUE(b.damage.empty()) << static_cast<int>(c.style);
    }
}

TEST(BulletLogicSystemTest, ASplashHitsTheFirstAoeCountUnitsOfTheIndexWithTheirBuffs) {
    Bench b;
    const Entity target = b.Defender({0, 0}, 1);
    std::vector<Entity> units{target};
    for (uint16_t i = 2; i <= 5; ++i) {
        // Units 2 to 5 stand at x 0.6, 0.9, 1.2 and 1.5. The farthest has iso (0.95, -0.55), a
        // squared distance of about 1.2 from the origin and well under the 9 of the area.
        units.push_back(b.Defender({0.3f * i, 0.2f}, i));
    }
    (void)b.Defender({20, 20}, 9);  // out of range
    BulletArgs args = Bench::Args(BulletFlyStyle::Laser, Entity::Null(), target);
    args.aoeRangeSq = 9;
    args.aoeCount = 3;
    args.aoeDamage = 0.5f;
    args.fromSkillId = 70;
    args.applyBuffs = {4, 0, 0};
    // The bench repeats the bullet's search, so the expected units come from the index's own order
    // and not from a fixed list. The centre is the bullet's end, not the target's position.
    b.probe = args.end;
    b.probeRangeSq = args.aoeRangeSq;
    (void)b.Bullet(args);
    b.Step();
    ASSERT_EQ(b.splashFound.size(), 5u);
    ASSERT_EQ(b.damage.size(), 3u);
    ASSERT_EQ(b.buffs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Entity unit = b.splashFound[i];
        EXPECT_EQ(b.damage[i].target, unit);
        // The aimed target takes 1 and the others 0.5. The check is made per unit because the
        // target need not come first among the units found.
        EXPECT_EQ(b.damage[i].damage, unit == target ? 1.0f : 0.5f);
        EXPECT_EQ(b.damage[i].from, DamagePiece::From::Skill);
        EXPECT_EQ(b.damage[i].hitEffect.id, 0) << "a laser's pieces show no bullet effect";
        EXPECT_TRUE(b.damage[i].hitEffect.isBulletId);
        EXPECT_EQ(b.buffs[i].target, unit);
        EXPECT_EQ(b.buffs[i].buffId, 4);
        EXPECT_EQ(b.buffs[i].skillId, 70);
        EXPECT_EQ(b.buffs[i].from, SkillBuffCreateInfo::From::SkillBullet);
    }
    EXPECT_EQ(b.effects.size(), 1u) << "a laser shows its own hit effect";
    ASSERT_EQ(b.sounds.size(), 1u);
    EXPECT_EQ(b.sounds[0].evt, EVoiceType::BulletHit1);
}

TEST(BulletLogicSystemTest, ASplashWhoseTargetLeftDamagesOnlyTheUnitsInsideWithTheAreaFactor) {
    Bench b;
    // The area lies around the bullet's end, which keeps its default, so a target at (30, 30) is
    // far outside the squared range of 4 and gets no piece.
    const Entity target = b.Defender({30, 30}, 1);
    const Entity near = b.Defender({0.5f, 0}, 2);
    BulletArgs args = Bench::Args(BulletFlyStyle::Nearly, Entity::Null(), target);
    args.aoeRangeSq = 4;
    args.aoeDamage = 0.25f;
    (void)b.Bullet(args);
    b.Step();
    ASSERT_EQ(b.damage.size(), 1u);
    EXPECT_EQ(b.damage[0].target, near);
    EXPECT_EQ(b.damage[0].damage, 0.25f);
    // The piece carries the bullet's row id 1, not the effect 80 that the row names.
    EXPECT_EQ(b.damage[0].hitEffect.id, 1);
    EXPECT_TRUE(b.effects.empty()) << "the pieces carry the effect";
}

TEST(BulletLogicSystemTest, APureBuffCarrierBuffsEveryUnitFoundAndShowsOneEffect) {
    Bench b;
    const Entity target = b.Defender({0, 0}, 1);
    for (uint16_t i = 2; i <= 4; ++i) {
        (void)b.Defender({0.3f * i, 0}, i);
    }
    BulletArgs args = Bench::Args(BulletFlyStyle::Nearly, Entity::Null(), target);
    // With both damages 0 no piece is made, yet the units are still searched for and buffed.
    // aoeCount stays at its default and does not limit them: the target and three others give four
    // buffs.
    args.damage = 0;
    args.aoeDamage = 0;
    args.aoeRangeSq = 9;
    args.isEmptyBullet = true;  // with an area it takes the splash path
    args.skillObjId = 12;
    args.fromSkillId = 70;
    args.applyBuffs = {4, 0, 9};
    (void)b.Bullet(args);
    b.Step();
    EXPECT_TRUE(b.damage.empty());
    EXPECT_EQ(b.buffs.size(), 4u) << "one per unit, buff 4 only: 9 follows a 0";
    for (const SkillBuffCreateInfo& buff : b.buffs) {
        EXPECT_EQ(buff.buffId, 4);
    }
    EXPECT_EQ(b.effects.size(), 1u);
    b.Step();
    EXPECT_TRUE(b.objects.empty()) << "an empty bullet with an area makes no skill object";
}

TEST(BulletLogicSystemTest, AnEmptyBulletWithoutAreaLeavesItsSkillObjectAndBuffsOnce) {
    Bench b;
    const Entity hero = b.em.CreateEntity<Position>();
    const Entity target = b.Defender({2, 1}, 1);
    BulletArgs args = Bench::Args(BulletFlyStyle::Laser, hero, target);
    args.isEmptyBullet = true;
    args.damage = 0;
    args.aoeDamage = 0;
    args.skillObjId = 12;
    args.end = {2, 1};
    args.sourceAreanPathNum = 3;
    args.fromSkillId = 70;
    // Two buffs for the target, then one for the source, make the three entries checked below in
    // that order.
    args.applyBuffs = {4, 5, 0};
    args.applySelfBuffs = {6, 0, 0};
    const Entity bullet = b.Bullet<LifeTimeline, DestroyByTimeline>(args);  // a laser its sprite ends
    b.em.WriteComponent<LifeTimeline>(bullet) = LifeTimeline{true, true, 100};
    b.em.WriteComponent<DestroyByTimeline>(bullet).enable = true;
    b.Step();
    EXPECT_TRUE(b.damage.empty());
    ASSERT_EQ(b.buffs.size(), 3u);
    EXPECT_EQ(b.buffs[0].target, target);
    EXPECT_EQ(b.buffs[1].buffId, 5);
    EXPECT_EQ(b.buffs[2].target, hero) << "the self buff";
    EXPECT_EQ(b.effects.size(), 1u);
    ASSERT_EQ(b.objects.size(), 1u) << "read by the skill-object system of the next step";
    EXPECT_EQ(b.objects[0].skillObj, 12);
    EXPECT_EQ(b.objects[0].position, Vector2(2, 1));
    EXPECT_EQ(b.objects[0].hero, hero);
    EXPECT_EQ(b.objects[0].arenaPathNum, 3);
    // The laser is still there for the second step, so the hit mark alone keeps its buffs from
    // being applied again.
    EXPECT_TRUE(b.em.GetComponent<BulletStatus>(bullet).hit);
    b.Step();
    EXPECT_TRUE(b.buffs.empty()) << "applied once";
}

TEST(BulletLogicSystemTest, ABuildingTargetPlaysTheBuildingHitWhateverTheSplash) {
    // Area 0 takes the single-target path and 4 the splash path, and both must end in the same
    // sound.
    for (const float area : {0.0f, 4.0f}) {
        Bench b;
        const Entity building = b.Defender({0, 0}, 1);
        b.em.WriteComponent<ConfigID>(building).type = ItemType::Building;
        BulletArgs args = Bench::Args(BulletFlyStyle::Nearly, Entity::Null(), building);
        args.aoeRangeSq = area;
        (void)b.Bullet(args);
        b.Step();
        ASSERT_EQ(b.sounds.size(), 1u) << area;
        EXPECT_EQ(b.sounds[0].evt, EVoiceType::BulletHit3) << area;
        EXPECT_EQ(b.sounds[0].itemId, 1);
    }
}

TEST(BulletLogicSystemTest, SelfBuffsFollowTheHitAndAGivenOriginIsKept) {
    Bench b;
    const Entity hero = b.em.CreateEntity<Position>();
    const Entity target = b.Defender({0, 0}, 1);
    BulletArgs args = Bench::Args(BulletFlyStyle::Nearly, hero, target);
    args.id = 2;  // no hit effect
    // A given origin wins over the skill id set next, which would otherwise turn the piece into
    // Skill.
    args.from = DamagePiece::From::Buff;
    args.fromSkillId = 70;
    // All three slots are used, so this list ends with the array and not with a 0. applyBuffs is
    // left alone, which is why every entry must name the hero.
    args.applySelfBuffs = {6, 7, 8};
    (void)b.Bullet(args);
    b.Step();
    ASSERT_EQ(b.damage.size(), 1u);
    EXPECT_EQ(b.damage[0].from, DamagePiece::From::Buff);
    ASSERT_EQ(b.buffs.size(), 3u);
    for (const SkillBuffCreateInfo& buff : b.buffs) {
        EXPECT_EQ(buff.target, hero);
    }
    EXPECT_TRUE(b.effects.empty()) << "a row without a hit effect shows none";
}

}  // namespace
}  // namespace wendle::test
