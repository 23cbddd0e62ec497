// Hero talents fired during a step: the buff each kind asks for, targets that died, the energy
// drain, apply-buff talents, revival with the spent talent removed, the death blast's reach and
// the death shot at the killer.
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDTreeProxy.h"
#include "battle/spatial/Node.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Fires hero talents one at a time through TalentJob::Execute and checks the requests they leave
// behind. The bench owns the output vectors and the job writes to them through pointers; nothing
// consumes the requests, so the tests see them exactly as queued. Energy changes take another
// path, a callback that records its arguments in a global list. A revival also edits the hero's
// own talent list, and a death blast finds its targets in the spatial tree, which the test fills
// before firing.
struct EnergyCall {
    Entity hero;
    int32_t value = 0;
    bool overlay = false;
};
// Global because the setEnergy lambda captures nothing and so cannot reach a bench member. Each
// new bench clears it, so two benches alive at once would share their calls.
std::vector<EnergyCall> gEnergyCalls;

struct TalentBench {
    eng::ecs::EntityManager em;
    std::vector<TalentBuffCreateInfo> talentBuffs;
    std::vector<BuffCreateInfo> buffs;
    std::vector<CurePiece> cures;
    std::vector<DamagePiece> damage;
    std::vector<NormalEffectCreateInfo> effects;
    std::vector<DefBulletCreateInfo> bullets;
    KDTreeProxy tree;
    // Holds raw pointers to the members above. Copying or moving a bench would leave the new job
    // pointing into the old one, so the tests use it in place.
    HeroTalentSystem::TalentJob job;

    TalentBench() {
        gEnergyCalls.clear();
        job.em = &em;
        job.talentBuffs = &talentBuffs;
        job.buffs = &buffs;
        job.cures = &cures;
        job.damage = &damage;
        job.effects = &effects;
        job.bullets = &bullets;
        job.kdTree = &tree;
        job.setEnergy = [](Entity hero, int32_t value, bool overlay) {
            gEnergyCalls.push_back({hero, value, overlay});
        };
    }
    // Having HP is what makes a unit count as alive here. With `alive` false the entity still
    // exists and keeps its id and talent list, so a talent has to look for the component and not
    // just for a valid entity.
    Entity Unit(uint16_t id, bool alive = true) {
        const Entity e = em.CreateEntity<UniqueID, TalentBuffer>();
        em.WriteComponent<UniqueID>(e).id = id;
        if (alive) {
            em.AddComponent<HP>(e);
        }
        return e;
    }
    // Fills what the talents have in common. Source, origin, position and attack keep their
    // defaults, and a test sets those its talent reads. The source id 4 is nonzero so that a test
    // can tell whether it was passed on.
    [[nodiscard]] static TalentTriggerInfo Info(TalentBuffType type, Entity target, Float3 args, int32_t eft = 31) {
        TalentTriggerInfo info;
        info.type = type;
        info.target = target;
        info.talentBuffArgs = args;
        info.eftId = eft;
        info.sourceUniqueId = 4;
        return info;
    }
};

TEST(HeroTalentSystemTest, EachHitTalentAsksForItsBuff) {
    struct Case {
        const char* name;
        TalentBuffType type;
        Float3 args;
        BuffType buff;
        float duration, value;
        int32_t maxLayer;
        BuffOverlay overlay;
        bool fromEnemy;
    };
    const Case cases[] = {
        {"stun", TalentBuffType::AtkStun, {0, 1.5f, 0}, BuffType::Dizziness, 1.5f, 0, 0, BuffOverlay::ResetCD, true},
        {"slow",
         TalentBuffType::AtkDecMoveSpeed,
         {0, 0.3f, 2},
         BuffType::MoveSpeedDec,
         2,
         0.3f,
         0,
         BuffOverlay::ResetCD,
         true},
        {"attack speed",
         TalentBuffType::AtkIncAtkSpeed,
         {0.1f, 4, 3.9f},
         BuffType::AtkSpeedInc,
         4,
         0.1f,
         3,
         BuffOverlay::OverlayLayer,
         false},
        {"damage reduction",
         TalentBuffType::DmgDecInc,
         {0.05f, 6, 5},
         BuffType::DmgDec,
         6,
         0.05f,
         5,
         BuffOverlay::OverlayLayer,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TalentBench b;
        const Entity target = b.Unit(2);
        const Entity dead = b.Unit(3, false);
        b.job.Execute(TalentBench::Info(c.type, target, c.args));
        b.job.Execute(TalentBench::Info(c.type, dead, c.args));  // died this step: nothing
        // Fatal on purpose: the next line indexes the vector, which must not happen when it is
        // empty. A size of 2 would mean that the dead target got a buff too.
        ASSERT_EQ(b.talentBuffs.size(), 1u);
        const TalentBuffCreateInfo& r = b.talentBuffs[0];
        EXPECT_EQ(r.type, c.buff);
        EXPECT_EQ(r.target, target);
        EXPECT_FLOAT_EQ(r.duration, c.duration);
        EXPECT_FLOAT_EQ(r.value, c.value);
        EXPECT_EQ(r.maxLayer, c.maxLayer);
        EXPECT_EQ(r.overlayStyle, c.overlay);
        EXPECT_EQ(r.fromEnemy, c.fromEnemy);
        EXPECT_EQ(r.eftId, 31);
        // The trigger carried source id 4, but these buff requests leave it at 0.
        EXPECT_EQ(r.sourceUniqueId, 0);
    }
}

TEST(HeroTalentSystemTest, TheEnergyDrainIsAddedToTheCurrentEnergyOfALiveTarget) {
    TalentBench b;
    const Entity target = b.Unit(2);
    b.job.Execute(TalentBench::Info(TalentBuffType::AtkDeductEnergy, target, {12.7f, 0, 0}));
    b.job.Execute(TalentBench::Info(TalentBuffType::AtkDeductEnergy, b.Unit(3, false), {12.7f, 0, 0}));
    ASSERT_EQ(gEnergyCalls.size(), 1u);
    EXPECT_EQ(gEnergyCalls[0].hero, target);
    // The drain of 12.7 is cut to 12 and negated. The overlay flag checked below marks the value
    // as a change to the current energy; without it, -12 would be taken as the new energy.
    EXPECT_EQ(gEnergyCalls[0].value, -12);
    EXPECT_TRUE(gEnergyCalls[0].overlay);
}

TEST(HeroTalentSystemTest, AnApplyBuffTalentRequestsEachBuffAboveZero) {
    for (TalentBuffType type : {TalentBuffType::AtkApplyBuffToTarget, TalentBuffType::AtkGlobalApplyBuffToTarget}) {
        TalentBench b;
        const Entity hero = b.Unit(1);
        const Entity target = b.Unit(2);
        // The arguments are up to three buff ids. The zero in the middle is an empty slot: it is
        // skipped without ending the scan, so 302 still follows 301.
        TalentTriggerInfo info = TalentBench::Info(type, target, {301, 0, 302});
        info.source = hero;
        b.job.Execute(info);
        ASSERT_EQ(b.buffs.size(), 2u);
        EXPECT_EQ(b.buffs[0].buffId, 301);
        EXPECT_EQ(b.buffs[1].buffId, 302);
        for (const BuffCreateInfo& r : b.buffs) {
            EXPECT_TRUE(r.fromEnemy);
            EXPECT_EQ(r.from, BuffElement_From::Talent);
            EXPECT_EQ(r.target, target);
            EXPECT_EQ(r.source, hero);
            // The hero is passed on as the source, yet the link to a source hero stays null.
            EXPECT_TRUE(r.linkSourceHero.IsNull());
        }
    }
}

TEST(HeroTalentSystemTest, ARebornTalentHealsProtectsAndIsSpent) {
    for (TalentBuffType type : {TalentBuffType::DeadReborn, TalentBuffType::DeadReborn2}) {
        SCOPED_TRACE(static_cast<int>(type));
        TalentBench b;
        const Entity hero = b.Unit(1);
        // `kept` differs from `spent` in origin alone and `other` in trigger alone, so removing a
        // record by its type only, or without regard to one of these two fields, could take the
        // wrong one.
        TalentBuffer kept{};
        kept.type = type;
        kept.trigger = TalentTrigger::AtDeath;
        kept.from = TalentFrom::Equipment;
        TalentBuffer spent = kept;
        spent.from = TalentFrom::Hero;
        TalentBuffer other = spent;
        other.trigger = TalentTrigger::AtAttack;
        for (const TalentBuffer& t : {spent, kept, spent, other}) {
            b.em.GetList<TalentBuffer>(hero).push_back(t);
        }
        TalentTriggerInfo info = TalentBench::Info(type, hero, {0.4f, 3, 0});
        info.from = TalentFrom::Hero;
        b.job.Execute(info);
        ASSERT_EQ(b.cures.size(), 1u);
        // The cure leaves as the bare fraction 0.4 with the target's maximum HP as its basis; the
        // talent does not work out an amount of HP itself.
        EXPECT_FLOAT_EQ(b.cures[0].cure, 0.4f);
        EXPECT_EQ(b.cures[0].type, CurePiece::Basis::TargetMaxHp);
        ASSERT_GE(b.talentBuffs.size(), 1u);
        EXPECT_EQ(b.talentBuffs[0].type, BuffType::Invincible);
        EXPECT_FLOAT_EQ(b.talentBuffs[0].duration, 3);
        // The second kind asks for the same invincibility first and adds full immunity after it,
        // so the order of the two requests matters to the checks.
        if (type == TalentBuffType::DeadReborn2) {
            ASSERT_EQ(b.talentBuffs.size(), 2u);
            EXPECT_EQ(b.talentBuffs[1].type, BuffType::ImmuneAll);
        } else {
            EXPECT_EQ(b.talentBuffs.size(), 1u);
        }
        // The last matching record goes; the others stay in order.
        const auto left = b.em.ReadList<TalentBuffer>(hero);
        // The list was spent, kept, spent, other, and the third record goes. Had the first match
        // been removed instead, the equipment record would now be at index 0 and the next check
        // would fail.
        ASSERT_EQ(left.size(), 3u);
        EXPECT_EQ(left[0].from, TalentFrom::Hero);
        EXPECT_EQ(left[1].from, TalentFrom::Equipment);
        EXPECT_EQ(left[2].trigger, TalentTrigger::AtAttack);
    }
}

TEST(HeroTalentSystemTest, ADeathBlastHitsTheEnemiesWithinItsRangeInIsoUnits) {
    TalentBench b;
    std::vector<kd::Node> defenders;
    const auto node = [](int id, eng::Vector2 at, ItemLandAir landAir) {
        kd::Node n;
        n.uniqueId = id;
        // These handles are never created in the bench's entity manager. The blast has to take its
        // targets from the tree nodes as they are.
        n.entity = Entity{id, 1};
        n.centerIso = at;
        n.landAir = landAir;
        n.isAir = landAir == ItemLandAir::Air;
        return n;
    };
    defenders.push_back(node(1, {12.4f, 10}, ItemLandAir::Land));  // 2.4 away
    defenders.push_back(node(2, {10, 12.6f}, ItemLandAir::Land));  // 2.6 away
    defenders.push_back(node(3, {10.5f, 10}, ItemLandAir::Air));   // a flyer
    // The nodes go in for the side that is not attacking, and the trigger below comes from an
    // attacker, so the blast searches the opposing side. The tree is filled and rebuilt before
    // Execute queries it.
    b.tree.Filll(defenders, false);
    b.tree.Rebuild();
    // A range argument of 250 means 2.5 iso units, which the nodes at 2.4 and 2.6 bracket. The
    // second argument multiplies the attack: 40 * 1.5 = 60 damage.
    TalentTriggerInfo info = TalentBench::Info(TalentBuffType::DeadBlast, {}, {250, 1.5f, 0}, 77);
    info.centerIso = {10, 10};
    info.isAttacker = true;
    info.toLandAir = ItemToLandAir::ALL;
    info.atk = 40;
    b.job.Execute(info);
    // One hit is expected: the flyer is just 0.5 away and the trigger allows all targets, yet it
    // is left out.
    ASSERT_EQ(b.damage.size(), 1u);
    EXPECT_EQ(b.damage[0].target, (Entity{1, 1}));
    EXPECT_FLOAT_EQ(b.damage[0].damage, 60);
    EXPECT_EQ(b.damage[0].type, DamagePiece::Basis::None);
    EXPECT_EQ(b.damage[0].from, DamagePiece::From::Skill);
    EXPECT_TRUE(b.damage[0].attacker.IsNull());
    ASSERT_EQ(b.effects.size(), 1u);
    EXPECT_EQ(b.effects[0].effectId, 77);
    // The effect is placed in world coordinates, (x - y, (x + y) / 2), so the iso centre (10, 10)
    // becomes (0, 10). There is one effect at the centre of the blast, not one per target.
    EXPECT_FLOAT_EQ(b.effects[0].position.x, 0);
    EXPECT_FLOAT_EQ(b.effects[0].position.y, 10);
    EXPECT_EQ(b.effects[0].layer, CSortingLayer::Layer1);
}

TEST(HeroTalentSystemTest, ADeathShotFliesAtALiveKillerOnly) {
    TalentBench b;
    const Entity killer = b.Unit(8);
    const Entity dying = b.Unit(9);
    // This unit still has its HP component, so DeathState alone must be enough to stop the shot.
    b.em.AddComponent<DeathState>(dying);
    for (const Entity target : {killer, dying}) {
        TalentTriggerInfo info = TalentBench::Info(TalentBuffType::DeadAttack, target, {2.5f, 0, 0}, 501);
        info.centerIso = {4, 2};
        info.atk = 30;
        info.isAttacker = false;
        info.atkAddition.additionByEffect.atkInc = 0.1f;
        b.job.Execute(info);
    }
    ASSERT_EQ(b.bullets.size(), 1u);
    const DefBulletCreateInfo& shot = b.bullets[0];
    EXPECT_EQ(shot.target, killer);
    EXPECT_EQ(shot.targetUniqueId, 8);
    EXPECT_EQ(shot.sourceUniqueId, 4);
    EXPECT_EQ(shot.id, 501);
    // The iso centre (4, 2) becomes the world point (4 - 2, (4 + 2) / 2) = (2, 3).
    EXPECT_FLOAT_EQ(shot.from.x, 2);
    EXPECT_FLOAT_EQ(shot.from.y, 3);
    EXPECT_EQ(shot.bulletFrom, DamagePiece::From::Skill);
    EXPECT_EQ(shot.atk, 30);
    // Unlike the blast, the shot does not multiply here: the factor 2.5, the attack of 30 and the
    // attack bonus travel separately in the bullet request.
    EXPECT_FLOAT_EQ(shot.damage, 2.5f);
    EXPECT_FLOAT_EQ(shot.atkAddition.additionByEffect.atkInc, 0.1f);
}

}  // namespace
}  // namespace wendle::test
