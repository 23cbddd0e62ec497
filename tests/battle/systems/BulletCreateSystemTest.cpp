// Bullet creation: the requests' order before any draw, fire sounds, one muzzle flash per source
// and effect, the bullet arguments of normal, skill and defined bullets, the four flight styles'
// components, the missile spread, and requests that cannot be made.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BulletCreateSystem.h"
#include "battle/world/GRandom.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/tables/JCArtEffect.gen.h"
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
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Bullet rows: 1 Nearly without art, 2 Linear with a trail, 3 Missile, 4 area laser, 5 beam,
// 6 a splash of 150, 7 a scattering missile, 8 a missile that cannot accelerate.
constexpr const char* kBullets = R"({"bullet":{
    "1":{"id":1,"splashResId":50},
    "2":{"id":2,"bulletResId":40,"flyStyle":1,"maxSpeed":[6],"acceleration":2,"trailResId":61},
    "3":{"id":3,"bulletResId":40,"flyStyle":2,"maxSpeed":[6],"acceleration":4},
    "4":{"id":4,"bulletResId":40,"flyStyle":3,"splashStyle":1},
    "5":{"id":5,"bulletResId":40,"flyStyle":3},
    "6":{"id":6,"splashRadius":150,"splashResId":51},
    "7":{"id":7,"bulletResId":40,"flyStyle":2,"maxSpeed":[6],"acceleration":4,"targetRandomize":100},
    "8":{"id":8,"bulletResId":40,"flyStyle":2,"maxSpeed":[6],"acceleration":0}}})";

// Runs bullet creation inside whole battle steps and keeps copies of what it produced. A test
// places units, queues requests with Shot or directly in the system's lists, and calls Step, which
// empties the records and steps the battle. Just before BulletLogicSystem runs, the hook copies
// the new bullets, their fire sounds and the queued effects, and the test compares those copies.
// The vectors made, entities and lasers run in parallel: index i means the same bullet in all
// three.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // What the next system found when it was about to run in the last step.
    std::vector<BulletArgs> made;
    std::vector<Entity> entities;
    std::vector<SoundCommonEvt> sounds;
    std::vector<NormalEffectCreateInfo> effects;
    // Step does not clear this list. A bullet can live for several steps, and without the list one
    // still in flight would be recorded again as newly made.
    std::vector<Entity> seen;
    std::vector<LaserSprite> lasers;  // by bullet, as made

    Bench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        // This step comes before the hook is set, so nothing from the setup is recorded.
        h.Step();
        EXPECT_TRUE(Registered<JCBullet>(kBullets));
        EXPECT_TRUE(Registered<JCArtEffect>(R"({"art_resource":{"40":{"id":40,"path":"shell","fps":10}}})"));
        // The hook captures this, so a Bench must stay at the address where it was built.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() != "BulletLogicSystem") {
                return;
            }
            eng::ecs::Query q(em, eng::ecs::QueryDesc().With<BulletArgs>());
            for (const Entity e : q.ToEntityArray()) {
                if (std::find(seen.begin(), seen.end(), e) != seen.end()) {
                    continue;  // made in an earlier step
                }
                seen.push_back(e);
                // The arguments are copied because the bullet may be gone by the end of the step,
                // as the area laser is.
                made.push_back(em.GetComponent<BulletArgs>(e));
                entities.push_back(e);
                const LaserSprite* laser = em.TryGetComponent<LaserSprite>(e);
                // A bullet without a laser sprite adds a default one, which keeps the indices in
                // line with made.
                lasers.push_back(laser ? *laser : LaserSprite{});
            }
            for (const SoundCommonEvt& evt : SoundPlaySystem::Instance()->SoundCommonList) {
                // Other sounds may be queued in the same step, so only those of bullets are kept.
                if (evt.type == SoundUnitType::Bullet) {
                    sounds.push_back(evt);
                }
            }
            // The effect list is taken whole, without a filter by source or kind.
            effects = NormalEffectCreateSystem::Instance()->CreateEffectList;
        };
    }
    BulletCreateSystem& System() { return *BulletCreateSystem::Instance(); }
    // Clearing comes first, so after the call the records hold only what this one step made.
    void Step() {
        made.clear();
        entities.clear();
        lasers.clear();
        sounds.clear();
        effects.clear();
        h.Step();
    }
    // The values are chosen so that a test can recognise them in a bullet: attack 40, addition
    // item 301 and a shoot offset of (0.5, 0.25). A unit at (0, 2) therefore fires from (0.5,
    // 2.25). The flag attacker only picks the side's tag.
    Entity Unit(Vector2 center, uint16_t uniqueId, bool attacker = true) {
        const Entity e = attacker ? em.CreateEntity<Position, UniqueID, ConfigID, ShootOffset, ATKAddition, ATKVariable,
                                                    AttackerTag, Size>()
                                  : em.CreateEntity<Position, UniqueID, ConfigID, ShootOffset, ATKAddition, ATKVariable,
                                                    DefenderTag, Size>();
        // The centre follows the position in every step.
        em.WriteComponent<Position>(e).position = center;
        em.WriteComponent<Position>(e).center = center;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        em.WriteComponent<ATKVariable>(e).runtime = 40;
        em.WriteComponent<ATKAddition>(e).itemId = 301;
        em.WriteComponent<ShootOffset>(e).offset = {0.5f, 0.25f};
        em.WriteComponent<Size>(e).sizeY = 2;
        return e;
    }
    void Shot(Entity source, Entity target, int32_t bullet) {
        BulletCreateInfo info;
        // The id is read from the source's own component, so the source must still have a
        // UniqueID. It decides the order in which bullets are made, whatever the order of the Shot
        // calls.
        info.sourceUniqueId = em.GetComponent<UniqueID>(source).id;
        info.targetUniqueId = info.sourceUniqueId;
        info.id = bullet;
        info.source = source;
        info.target = target;
        System().CreateList().push_back(info);
    }
    // The skill is an entity of its own, with unique id 30 and skill id 70, so that neither can be
    // mistaken for the id of the unit that casts it. The first two args are percentages: 150
    // becomes a damage of 1.5 and 40 an area damage of 0.4.
    Entity Skill(SkillDmgType type, SkillDmgRange range) {
        const Entity s = em.CreateEntity<SkillDmgArgs, SkillArgs, UniqueID>();
        SkillDmgArgs& d = em.WriteComponent<SkillDmgArgs>(s);
        d.type = type;
        d.range = range;
        d.args = {150, 40, 0};
        d.applyBuffs = {4, 5, 0};
        d.applySelfBuffs = {6, 0, 0};
        // This differs from the 2.25 that bullet row 6 gives, so a test can tell which of the two
        // areas was used.
        d.aoeRangeSq = 9;
        d.aoeCount = 2;
        d.skillObj = 12;
        em.WriteComponent<SkillArgs>(s).id = 70;
        em.WriteComponent<UniqueID>(s).id = 30;
        return s;
    }
};

TEST(BulletCreateSystemTest, RequestsAreMadeInTheOrderOfTheirSourcesWithTheirFireSoundsAndTheListsEmptied) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    const Entity nine = b.Unit({0, 0}, 9);
    const Entity four = b.Unit({0, 5}, 4);
    // Unit 9 is queued first and unit 4 second, the reverse of the expected order. The two bullet
    // ids differ so that the sounds show their order too.
    b.Shot(nine, target, 6);
    b.Shot(four, target, 1);
    b.Step();
    ASSERT_EQ(b.made.size(), 2u);
    EXPECT_EQ(b.made[0].source, four) << "the lower unique id first";
    EXPECT_EQ(b.made[1].source, nine);
    ASSERT_EQ(b.sounds.size(), 2u);
    EXPECT_EQ(b.sounds[0].itemId, 1);
    EXPECT_EQ(b.sounds[1].itemId, 6);
    EXPECT_EQ(b.sounds[0].evt, EVoiceType::BulletFire);
    EXPECT_TRUE(b.System().CreateList().empty());
    b.Step();
    EXPECT_TRUE(b.sounds.empty()) << "a request is made once";
}

TEST(BulletCreateSystemTest, ANormalBulletCarriesItsSourcesAttackAndTheRowsSplash) {
    struct Case {
        int32_t bullet;
        float aoeRangeSq;
    };
    // Row 1 has no splash radius and gives 0. Row 6 has 150, which is 1.5 units, and 1.5 squared
    // is 2.25. Each case gets a new battle, so nothing carries over.
    for (const Case c : {Case{1, 0.0f}, Case{6, 2.25f}}) {
        Bench b;
        const Entity target = b.Unit({10, 0}, 1, false);
        // The mark is set before the shot because the bullet takes targetIsAir from its target
        // when it is made.
        b.em.WriteComponent<ConfigID>(target).air = true;
        const Entity source = b.Unit({0, 2}, 9);
        b.Shot(source, target, c.bullet);
        b.Step();
        ASSERT_EQ(b.made.size(), 1u) << c.bullet;
        const BulletArgs& a = b.made[0];
        EXPECT_FLOAT_EQ(a.aoeRangeSq, c.aoeRangeSq) << c.bullet;
        EXPECT_EQ(a.id, c.bullet);
        EXPECT_EQ(a.sourceUniqueId, 9);
        EXPECT_EQ(a.start, Vector2(0.5f, 2.25f)) << "centre plus shoot offset";
        EXPECT_EQ(a.end, Vector2(10, 0));
        EXPECT_TRUE(a.isAttacker);
        EXPECT_TRUE(a.targetIsAir);
        EXPECT_EQ(a.atkSource, 40);
        EXPECT_EQ(a.additionSource.itemId, 301);
        EXPECT_EQ(a.damageBasis, DamagePiece::Basis::Atk);
        EXPECT_EQ(a.damage, 1.0f);
        EXPECT_EQ(a.aoeDamage, 1.0f);
        EXPECT_EQ(a.aoeCount, 0);
        EXPECT_FALSE(a.isEmptyBullet);
        EXPECT_EQ(a.fromSkillId, 0);
        EXPECT_EQ(a.from, DamagePiece::From::None);
    }
}

TEST(BulletCreateSystemTest, ThreeShotsOfOneUnitShowOneMuzzleFlashAndAnotherUnitItsOwn) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    const Entity a = b.Unit({0, 0}, 9);
    const Entity other = b.Unit({0, 4}, 3);
    for (int i = 0; i < 3; ++i) {
        b.Shot(a, target, 1);
    }
    b.Shot(a, target, 6);  // another effect of the same unit
    b.Shot(other, target, 1);
    b.Step();
    EXPECT_EQ(b.made.size(), 5u);
    // Five bullets leave three pairs of source and effect: unit 3 with 50, unit 9 with 50 and unit
    // 9 with 51. The effect ids are the splashResId values of rows 1 and 6.
    ASSERT_EQ(b.effects.size(), 3u);
    EXPECT_EQ(b.effects[0].effectId, 50);
    EXPECT_EQ(b.effects[0].position, Vector2(0.5f, 4.25f)) << "unit 3 first";
    EXPECT_EQ(b.effects[1].effectId, 50);
    EXPECT_EQ(b.effects[2].effectId, 51);
    EXPECT_EQ(b.effects[1].position, Vector2(0.5f, 0.25f));
    EXPECT_EQ(b.effects[1].destroyStyle, EffectDestroyStyle::OnPlayEnd);
    EXPECT_EQ(b.effects[1].layer, CSortingLayer::Layer1);
    // This is the pair of unit 9 and effect 50 again, which was already shown in the step before.
    b.Shot(a, target, 1);
    b.Step();
    EXPECT_EQ(b.effects.size(), 1u) << "the record of shown flashes lasts one step";
}

TEST(BulletCreateSystemTest, SkillBulletsTakeTheirValuesFromTheSkillByDamageType) {
    struct Case {
        SkillDmgType type;
        bool attack;
        DamagePiece::Basis basis;
        float damage, aoeDamage;
        bool empty;
        int32_t skillObj;
    };
    // The column attack says whether the source's attack and addition are copied. AttackerATK and
    // MaxHP carry the skill's damage on different bases. SkillObject and CarryBuff make empty
    // bullets with no damage, and of the four only SkillObject passes on the object id 12.
    const Case cases[] = {
        {SkillDmgType::AttackerATK, true, DamagePiece::Basis::Atk, 1.5f, 0.4f, false, 0},
        {SkillDmgType::MaxHP, false, DamagePiece::Basis::TargetMaxHp, 1.5f, 0.4f, false, 0},
        {SkillDmgType::SkillObject, true, DamagePiece::Basis::None, 0, 0, true, 12},
        {SkillDmgType::CarryBuff, false, DamagePiece::Basis::None, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        Bench b;
        const Entity target = b.Unit({10, 0}, 1, false);
        const Entity hero = b.Unit({0, 0}, 9);
        b.em.WriteComponent<ConfigID>(hero).arenaPathNum = 2;
        BulletCreateInfo info;
        // This is the id of the skill entity. It belongs to the request only; the finished bullet
        // carries 9, the id of the hero.
        info.sourceUniqueId = 30;
        info.targetUniqueId = 1;
        info.id = 6;
        info.source = hero;
        info.target = target;
        info.isSkillBullet = true;
        info.skillEntity = b.Skill(c.type, SkillDmgRange::Range);
        b.System().CreateList().push_back(info);
        b.Step();
        const int type = static_cast<int>(c.type);
        ASSERT_EQ(b.made.size(), 1u) << type;
        const BulletArgs& a = b.made[0];
        EXPECT_EQ(a.atkSource, c.attack ? 40 : 0) << type;
        EXPECT_EQ(a.additionSource.itemId, c.attack ? 301 : 0) << type;
        EXPECT_EQ(a.damageBasis, c.basis) << type;
        EXPECT_FLOAT_EQ(a.damage, c.damage) << type;
        EXPECT_FLOAT_EQ(a.aoeDamage, c.aoeDamage) << type;
        EXPECT_EQ(a.isEmptyBullet, c.empty) << type;
        EXPECT_EQ(a.skillObjId, c.skillObj) << type;
        // The hero's path number 2 reaches the bullet only together with a skill object; in the
        // other cases it stays 0.
        EXPECT_EQ(a.sourceAreanPathNum, c.skillObj ? 2 : 0) << type;
        EXPECT_EQ(a.aoeRangeSq, 9.0f) << "the skill's area, not the row's";
        EXPECT_EQ(a.aoeCount, 2);
        EXPECT_EQ(a.applyBuffs, (Int3{4, 5, 0}));
        EXPECT_EQ(a.applySelfBuffs, (Int3{6, 0, 0}));
        EXPECT_EQ(a.fromSkillId, 70);
        EXPECT_EQ(a.sourceUniqueId, 9) << "the hero's id, read at creation";
    }
}

TEST(BulletCreateSystemTest, ASingleTargetSkillHasNoAreaAndAnUnknownDamageTypeIsDroppedAlone) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    const Entity hero = b.Unit({0, 0}, 9);
    BulletCreateInfo info;
    info.sourceUniqueId = 30;
    info.id = 6;
    info.source = hero;
    info.target = target;
    info.isSkillBullet = true;
    // Both the skill and row 6 have an area, 9 and 2.25, yet a Single range must leave the bullet
    // with neither.
    info.skillEntity = b.Skill(SkillDmgType::AttackerATK, SkillDmgRange::Single);
    b.System().CreateList().push_back(info);
    // The second request gets the higher id, so it is sorted behind the valid one.
    info.sourceUniqueId = 31;
    // The cast makes a value that matches none of the four damage types in the table above.
    info.skillEntity = b.Skill(static_cast<SkillDmgType>(9), SkillDmgRange::Single);
    b.System().CreateList().push_back(info);
    b.Step();
    ASSERT_EQ(b.made.size(), 1u);
    EXPECT_EQ(b.made[0].aoeRangeSq, 0.0f);
    EXPECT_EQ(b.made[0].aoeCount, 0);
    EXPECT_TRUE(b.System().CreateList().empty()) << "the bad request does not come back";
    b.Step();
    EXPECT_TRUE(b.made.empty());
}

TEST(BulletCreateSystemTest, ADefinedBulletCarriesItsOwnValuesAndIsDroppedWhenItsTargetLostItsId) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    const Entity gone = b.Unit({3, 3}, 2, false);
    // The entity still exists and keeps its position; only the id is taken away. That alone has to
    // be enough to drop a request aimed at it.
    b.em.RemoveComponent<UniqueID>(gone);
    DefBulletCreateInfo info;
    info.sourceUniqueId = 44;
    info.targetUniqueId = 1;
    info.id = 6;
    info.from = {1, 2};
    info.bulletFrom = DamagePiece::From::Buff;
    info.target = target;
    info.isAttacker = true;
    info.atk = 90;
    info.damage = 0.7f;
    info.atkAddition.itemId = 5;
    b.System().DefCreateList().push_back(info);
    // The list holds a copy of the first request, so changing info here affects only the second
    // one.
    info.target = gone;
    info.targetUniqueId = 2;
    b.System().DefCreateList().push_back(info);
    b.Step();
    // The dropped request is heard as well, because its sound is queued before its target is
    // looked at.
    EXPECT_EQ(b.sounds.size(), 2u) << "both fire sounds are queued first";
    ASSERT_EQ(b.made.size(), 1u);
    const BulletArgs& a = b.made[0];
    EXPECT_EQ(a.target, target);
    // The request names no source entity, so the id, side, start point and attack all come from
    // the request's own fields.
    EXPECT_TRUE(a.source.IsNull());
    EXPECT_EQ(a.sourceUniqueId, 44);
    EXPECT_EQ(a.start, Vector2(1, 2));
    EXPECT_EQ(a.atkSource, 90);
    EXPECT_EQ(a.additionSource.itemId, 5);
    EXPECT_FLOAT_EQ(a.damage, 0.7f);
    EXPECT_EQ(a.aoeDamage, 1.0f);
    // The request sets no area of its own, so the radius of 150 in row 6 applies: 1.5 squared.
    EXPECT_FLOAT_EQ(a.aoeRangeSq, 2.25f);
    EXPECT_EQ(a.from, DamagePiece::From::Buff);
    EXPECT_TRUE(a.isAttacker);
    EXPECT_TRUE(b.effects.empty()) << "defined bullets show no muzzle flash";
    EXPECT_TRUE(b.System().DefCreateList().empty());
}

// Each step makes a stronger key differ against the weaker ones. With equal ids and attacks,
// damage 0.5 sorts after 0.25. Attack 5 against 6 then outweighs that damage, and id 1 against 0
// outweighs the attack. Comparing a request with itself must give 0.
TEST(BulletCreateSystemTest, DefinedRequestsAreSortedByAttackAndDamageAfterTheIds) {
    DefBulletCreateInfo a, c;
    a.sourceUniqueId = c.sourceUniqueId = 1;
    a.atk = c.atk = 5;
    a.damage = 0.5f;
    c.damage = 0.25f;
    EXPECT_GT(a.CompareTo(c), 0);
    c.atk = 6;
    EXPECT_LT(a.CompareTo(c), 0);
    c.sourceUniqueId = 0;
    EXPECT_GT(a.CompareTo(c), 0);
    EXPECT_EQ(a.CompareTo(a), 0);
}

TEST(BulletCreateSystemTest, MovingBulletsGetTheirMoveSpriteAndTrail) {
    Bench b;
    const Entity target = b.Unit({10, -10}, 1, false);
    // The position is the negative of the shoot offset, so both bullets start at exactly (0, 0)
    // and the expected values stay simple.
    const Entity source = b.Unit({-0.5f, -0.25f}, 9);
    b.Shot(source, target, 2);
    b.Shot(source, target, 3);
    b.Step();
    ASSERT_EQ(b.made.size(), 2u);
    Entity linear, missile;
    // The bullets are told apart by style, because both come from the same source and the test
    // does not rely on which is made first.
    for (size_t i = 0; i < b.made.size(); ++i) {
        (b.made[i].style == BulletFlyStyle::Linear ? linear : missile) = b.entities[i];
    }
    ASSERT_FALSE(linear.IsNull());
    ASSERT_FALSE(missile.IsNull());
    const LinearMoveRequest& move = b.em.GetComponent<LinearMoveRequest>(linear);
    EXPECT_TRUE(move.enable);
    EXPECT_EQ(move.startPosition, Vector2(0, 0));
    EXPECT_EQ(move.endPosition, Vector2(10, -10));
    // The way from (0, 0) to (10, -10) points at -45 degrees, which is stored as 315.
    EXPECT_EQ(b.em.GetComponent<Rotate>(linear).angle, 315) << "towards the target, in 0-359";
    EXPECT_EQ(b.em.GetComponent<BulletTrailer>(linear).resId, 61);
    EXPECT_EQ(b.em.GetComponent<TranslateVariable>(linear).runtime.maxSpeed, 6.0f);
    // Row 3 has no trailResId, so the component must be absent.
    EXPECT_FALSE(b.em.HasComponent<BulletTrailer>(missile));

    // The flight time below comes from the straight distance and row 3's acceleration of 4; its
    // maxSpeed of 6 plays no part. The result is about 0.53.
    const BezierMoveStatus& arc = b.em.GetComponent<BezierMoveStatus>(missile);
    EXPECT_TRUE(arc.enable);
    EXPECT_FALSE(arc.arrive);
    EXPECT_EQ(arc.endPosition, Vector2(10, -10));
    // |end - start| = 14.142; x 2 / 4 x 100 = 707.1 -> 707; sqrt(707) x 0.02.
    EXPECT_FLOAT_EQ(b.em.GetComponent<BezierMoveDataKeepTime>(missile).totalTime, std::sqrt(707.0f) * 0.1f * 0.2f);
    EXPECT_EQ(b.em.GetComponent<Rotate>(missile).angle, 0);
}

TEST(BulletCreateSystemTest, AMissileThatCannotAccelerateLandsAtTheNextStep) {
    Bench b;
    b.Shot(b.Unit({0, 0}, 9), b.Unit({10, 0}, 1, false), 8);
    b.Step();
    ASSERT_EQ(b.made.size(), 1u);
    // The flight time is worked out by dividing by the acceleration, which is 0 in row 8, so this
    // case needs a result of its own: a total of 0.
    const float total = b.em.GetComponent<BezierMoveDataKeepTime>(b.entities[0]).totalTime;
    EXPECT_EQ(total, 0.0f) << "not NaN";
}

TEST(BulletCreateSystemTest, AMissileScattersOnlyWithTargetRandomizeAndWithinHalfAUnit) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    const Entity source = b.Unit({0, 0}, 9);
    // Row 3 matches row 7 except for targetRandomize, so any difference in the end point comes
    // from that value.
    b.Shot(source, target, 3);
    b.Step();
    ASSERT_EQ(b.made.size(), 1u);
    EXPECT_EQ(b.made[0].end, Vector2(10, 0)) << "no spread without targetRandomize";
    // A single draw could happen to leave the end point where it was, so one moved missile out of
    // twenty is enough.
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        b.Shot(source, target, 7);
        b.Step();
        // Missiles of earlier rounds may still be flying; the list seen keeps them out of this
        // count.
        ASSERT_EQ(b.made.size(), 1u);
        const Vector2 end = b.made[0].end;
        EXPECT_LE(std::fabs(end.x - 10), 0.5f);
        EXPECT_LE(std::fabs(end.y), 0.5f);
        moved = moved || !(end == Vector2(10, 0));
        // The move component must hold the same scattered point as the arguments, or the missile
        // would fly to one place while its arguments name another.
        EXPECT_EQ(b.em.GetComponent<BezierMoveStatus>(b.entities[0]).endPosition, end);
    }
    EXPECT_TRUE(moved);
}

TEST(BulletCreateSystemTest, TheSpreadDependsOnTheSortedOrderNotOnTheRequestOrder) {
    auto ends = [](bool reversed) {
        Bench b;
        // The seed is set after the battle has been built and stepped, so draws made during setup
        // cannot shift the sequence. Both runs start from the same seed.
        GRandom::SetSeed(11);
        const Entity target = b.Unit({10, 0}, 1, false);
        const Entity x = b.Unit({0, 0}, 9);
        const Entity y = b.Unit({0, 1}, 4);
        // Unit y has the lower id 4, so its missile takes the first draws in both runs, whichever
        // shot is queued first.
        b.Shot(reversed ? y : x, target, 7);
        b.Shot(reversed ? x : y, target, 7);
        b.Step();
        std::vector<Vector2> out;
        for (const BulletArgs& a : b.made) {
            out.push_back(a.end);
        }
        return out;
    };
    const std::vector<Vector2> first = ends(false);
    // Without this check, two empty lists would compare as equal and the test would pass with no
    // bullet made.
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(ends(true), first);
}

TEST(BulletCreateSystemTest, LasersAreDrawnByTheirSplashStyle) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    const Entity source = b.Unit({0, 0}, 9);
    // Row 4 has a splashStyle of 1 and is the area laser; row 5 leaves it out and is the beam.
    b.Shot(source, target, 4);
    b.Shot(source, target, 5);
    b.Step();
    ASSERT_EQ(b.made.size(), 2u);
    for (size_t i = 0; i < b.made.size(); ++i) {
        const BulletArgs& a = b.made[i];
        // The copy from the hook is used because the area laser no longer exists once the step is
        // over.
        const LaserSprite& laser = b.lasers[i];
        EXPECT_EQ(a.style, BulletFlyStyle::Laser);
        if (a.id == 4) {
            // The 2 is the sizeY given by Unit, above a centre at (0, 0). The shoot offset is not
            // used here, unlike for the beam.
            EXPECT_EQ(a.start, Vector2(0, 2)) << "the area laser rises from the top of its source";
            EXPECT_EQ(laser.start, a.end) << "drawn from the target back";
            EXPECT_EQ(laser.end, a.start);
        } else {
            EXPECT_EQ(a.start, Vector2(0.5f, 0.25f));
            EXPECT_EQ(laser.start, a.start);
            EXPECT_EQ(laser.end, a.end);
            EXPECT_TRUE(b.em.HasComponent<SpriteTweenReq>(b.entities[i]));
        }
        // Without sprite frames the area laser's sprite is refused, so nothing would end it: it is
        // removed once applied; the beam lives on with its sprite.
        EXPECT_EQ(b.em.Exists(b.entities[i]), a.id == 5) << a.id;
    }
}

TEST(BulletCreateSystemTest, AMissingRowIsLoggedAndDroppedWhileTheOthersAreMade) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    // The request with the missing row comes from unit 9 and is sorted before that of unit 10, so
    // the test shows that a failure does not stop the requests behind it.
    b.Shot(b.Unit({0, 0}, 9), target, 999);
    b.Shot(b.Unit({0, 1}, 10), target, 1);
    b.Step();
    ASSERT_EQ(b.made.size(), 1u);
    EXPECT_EQ(b.made[0].id, 1);
    EXPECT_TRUE(b.System().CreateList().empty());
}

TEST(BulletCreateSystemTest, LeavingTheBattleEmptiesTheLists) {
    Bench b;
    const Entity target = b.Unit({10, 0}, 1, false);
    b.Shot(b.Unit({0, 0}, 9), target, 1);
    b.System().DefCreateList().push_back(DefBulletCreateInfo{});
    // No step runs in between, so both requests are still waiting when the lists are emptied. That
    // is also why a default request will do for the second list: it is never turned into a bullet.
    b.System().OnExitBattle();
    EXPECT_TRUE(b.System().CreateList().empty());
    EXPECT_TRUE(b.System().DefCreateList().empty());
}

}  // namespace
}  // namespace wendle::test
