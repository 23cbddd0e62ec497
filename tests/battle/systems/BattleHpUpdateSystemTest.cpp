// Damage and healing: the attack formula and its cap, the three bases, immunity, bounces,
// ripostes, talents, dodge and critical hits, protected and invincible units, suicides, the hit
// points taken against those reported, the fixed order of pieces, the flag reset, the cure pieces
// and what the step hands to effects, floating numbers and the session.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/EffectAdditionSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/UIBattleDamagePort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using Basis = DamagePiece::Basis;
using From = DamagePiece::From;

// The kinds are used as bits of one 64-bit flag. The tests join them with |, as BuffOut.flag may
// hold several kinds at once.
constexpr int64_t kFlagImmune = static_cast<int64_t>(BuffType::ImmuneDmgPercent);
constexpr int64_t kFlagBounce = static_cast<int64_t>(BuffType::DmgBounce);
constexpr int64_t kFlagInvincible = static_cast<int64_t>(BuffType::Invincible);
constexpr int64_t kFlagConvert = static_cast<int64_t>(BuffType::ConvertDmgToHp);
constexpr int64_t kFlagRiposte = static_cast<int64_t>(BuffType::RiposteWithBuff);

// Units on a bare entity world and a damage job over it, with every list it fills.
struct JobBench {
    // The job below holds raw pointers to this world and to the lists after it. A bench must
    // therefore stay where it was built: a copied or moved one would have a job that still fills
    // the lists of the old one.
    eng::ecs::EntityManager em;
    std::vector<CurePiece> cures;
    std::vector<HitEffectCreateInfo> effects;
    std::vector<DamageTipCreateInfo> tips;
    std::vector<EnemyBuildingInjuredInfo> injured;
    std::vector<BuffCreateInfo> buffs;
    std::vector<TalentTriggerInfo> talents;
    // Keyed by the skill entity that earns the energy; a multimap, so several gains for one skill
    // in a step are kept side by side.
    std::multimap<Entity, EnergyCollectInfo> energy;
    BattleHpUpdateSystem::DamageJob job;

    // Wires the job by hand in place of the system, so a test can run single pieces with no
    // battle, no sorting and no config table.
    JobBench() {
        // A fixed seed makes rolls of chance repeat. The cases here mostly use chances of 0 or 1
        // as well, so their results don't hang on the rolls.
        GRandom::SetSeed(4242);
        job.em = &em;
        // The cap on the sum of damage reductions: at least 0.3 of an attack gets through, however
        // many reductions add up.
        job.dmgDecMax = 0.7f;
        job.cureList = &cures;
        job.damageEftCreateList = &effects;
        job.damageTipCreateList = &tips;
        job.buildingInjuredCollectList = &injured;
        job.buffCreateList = &buffs;
        job.talentTriggerList = &talents;
        job.energyCollectList = &energy;
    }
    // The random source is static and not part of the bench, so it is given up here rather than
    // left for the next test.
    ~JobBench() { GRandom::Dispse(); }

    // Makes a unit at full hit points whose values can be told from its unique id: id 2 gives
    // instance id 1002 and a centre at x = 2. Tests use these numbers to see which unit an effect,
    // a number or a report belongs to.
    Entity Unit(bool attacker, int32_t hp, uint16_t uniqueId, ItemType type = ItemType::Army) {
        const Entity e = em.CreateEntity<HP, HPMaxVariable, ConfigID, UniqueID, Position, ATKAddition, TalentBuffer>();
        em.WriteComponent<HP>(e).value = hp;
        // Both values of the maximum are set to hp, so a fraction of the maximum is a fraction of
        // the number passed in.
        em.WriteComponent<HPMaxVariable>(e) = {hp, hp};
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.type = type;
        id.instanceId = 1000 + uniqueId;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        em.WriteComponent<Position>(e).center = {static_cast<float>(uniqueId), 2};
        ATKAddition& a = em.WriteComponent<ATKAddition>(e);
        a.isAttacker = attacker;
        a.instanceId = id.instanceId;
        // The side is written twice, in the bonus record and as a tag. The tag is added after the
        // last use of `id` and `a`, so neither reference has to outlast a change in the entity's
        // set of components.
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        return e;
    }
    // Builds a piece as an attack would. With Basis::Atk, `damage` is a factor on `atk`, so 1.0
    // and 100 make a hit of 100; with the other bases it is a fraction of the maximum or an
    // absolute amount.
    DamagePiece Hit(Entity attacker, Entity target, float damage, int32_t atk = 100, Basis type = Basis::Atk,
                    From from = From::Atk) {
        DamagePiece p{};
        // A copy of the attacker's bonuses as they are now. Whatever changes that record has to
        // run before Hit, or the piece won't carry it.
        p.additionSource = em.GetComponent<ATKAddition>(attacker);
        p.atkSource = atk;
        p.damage = damage;
        p.attacker = attacker;
        p.target = target;
        p.attackerUniqueId = em.GetComponent<UniqueID>(attacker).id;
        p.targetUniqueId = em.GetComponent<UniqueID>(target).id;
        p.type = type;
        p.from = from;
        return p;
    }
    // Adds the component, so call it once per unit and join several kinds in one flag. The share
    // to bounce is separate from the flag: a share without the bounce kind returns nothing.
    void Buffs(Entity e, int64_t flag, float bounces = 0) {
        BuffOut out{};
        out.flag = flag;
        out.dmgBounces = bounces;
        em.AddComponent<BuffOut>(e, out);
    }
    // Appends to the list that Unit created, so one unit can hold several talents. What the three
    // numbers mean depends on the type: a chance, a share, a fixed amount or a threshold.
    void Talent(Entity e, TalentBuffType type, TalentTrigger trigger, Float3 value) {
        TalentBuffer t{};
        t.from = TalentFrom::Hero;
        t.type = type;
        t.trigger = trigger;
        t.value = value;
        // The same id for every talent; the trigger test expects it back as eftId.
        t.effectId = 12;
        em.GetList<TalentBuffer>(e).push_back(t);
    }
    [[nodiscard]] int32_t Hp(Entity e) const { return em.GetComponent<HP>(e).value; }
};

// ---- the formula of one hit ----

struct FormulaCase {
    const char* name;
    Basis type;
    float damage;
    // Runs after both units exist and before the piece is built, so that changes to the attacker's
    // record reach the piece. The lambdas capture nothing, which lets them convert to a plain
    // function pointer.
    void (*setup)(JobBench&, Entity attacker, Entity defender);
    // Hit points the defender loses out of 2000.
    int32_t taken;
};

TEST(BattleHpUpdateSystemTest, EachBasisTakesWhatTheFormulaGives) {
    // Some cases worked through: a factor of 1.5 with atkInc 1.0 gives 100 x 1.5 x 2 = 300. A
    // dmgInc of -3 gives 100 x (1 - 3) = -200, which is lifted to 1, while -1 gives exactly 0 and
    // stays 0. A tenth of 2000 is 200, and the derate of 0.25 leaves 150.
    const FormulaCase cases[] = {
        {"attack 1.0 x 100 without bonuses", Basis::Atk, 1.0f, [](JobBench&, Entity, Entity) {}, 100},
        {"reductions of 0.9 capped at 0.7", Basis::Atk, 1.0f,
         [](JobBench& b, Entity, Entity d) {
             // Reductions from different sources are added before the cap: 0.5 + 0.4 = 0.9 becomes
             // 0.7, so 100 x 0.3 = 30 is taken. Without the cap it would be 10.
             ATKAddition& a = b.em.WriteComponent<ATKAddition>(d);
             a.additionByBuff.dmgDec = 0.5f;
             a.additionByEffect.dmgDec = 0.4f;
         },
         30},
        {"reductions below the cap", Basis::Atk, 1.0f,
         [](JobBench& b, Entity, Entity d) { b.em.WriteComponent<ATKAddition>(d).additionByBirth.dmgDec = 0.25f; }, 75},
        {"a negative result takes 1", Basis::Atk, 1.0f,
         [](JobBench& b, Entity a, Entity) { b.em.WriteComponent<ATKAddition>(a).additionByBuff.dmgInc = -3.0f; }, 1},
        {"an attack of exactly 0 takes nothing", Basis::Atk, 0.0f, [](JobBench&, Entity, Entity) {}, 0},
        {"bonuses that bring the attack to exactly 0 take nothing", Basis::Atk, 1.0f,
         [](JobBench& b, Entity a, Entity) { b.em.WriteComponent<ATKAddition>(a).additionByBuff.dmgInc = -1.0f; }, 0},
        {"an absolute amount of 0 weighed by the defender's record takes nothing", Basis::None, 0.0f,
         [](JobBench&, Entity, Entity) {}, 0},
        {"a negative absolute amount weighed by the defender's record takes 1", Basis::None, -5.0f,
         [](JobBench&, Entity, Entity) {}, 1},
        {"attack raised by the attacker's buff", Basis::Atk, 1.5f,
         [](JobBench& b, Entity a, Entity) { b.em.WriteComponent<ATKAddition>(a).additionByBuff.atkInc = 1.0f; }, 300},
        {"a fraction of the maximum", Basis::TargetMaxHp, 0.1f, [](JobBench&, Entity, Entity) {}, 200},
        {"a fraction of the maximum, lowered by the percent derate", Basis::TargetMaxHp, 0.1f,
         [](JobBench& b, Entity, Entity d) { b.em.WriteComponent<HP>(d).percentDmgDerate = 0.25f; }, 150},
        {"a fraction of the maximum against immunity", Basis::TargetMaxHp, 0.1f,
         [](JobBench& b, Entity, Entity d) { b.Buffs(d, kFlagImmune); }, 0},
        {"an absolute amount without bonus record truncates", Basis::None, 37.9f,
         [](JobBench& b, Entity, Entity d) { b.em.RemoveComponent<ATKAddition>(d); }, 37},
        {"an absolute amount weighed by the defender's reductions", Basis::None, 100.0f,
         [](JobBench& b, Entity, Entity d) { b.em.WriteComponent<ATKAddition>(d).additionByBuff.dmgDec = 0.5f; }, 50},
        {"an attack on a unit without bonus record", Basis::Atk, 1.0f,
         [](JobBench& b, Entity, Entity d) { b.em.RemoveComponent<ATKAddition>(d); }, 100},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so bonuses and lost hit points don't carry over.
        JobBench b;
        const Entity attacker = b.Unit(true, 500, 1);
        const Entity defender = b.Unit(false, 2000, 2);
        c.setup(b, attacker, defender);
        b.job.Execute(b.Hit(attacker, defender, c.damage, 100, c.type));
        EXPECT_EQ(b.Hp(defender), 2000 - c.taken);
        EXPECT_EQ(b.Hp(attacker), 500);
        // Shows that a loss of 0 comes from the formula and not from a piece refused as friendly
        // fire.
        EXPECT_EQ(b.job.sameSideRefused, 0);
    }
}

TEST(BattleHpUpdateSystemTest, ExtrasAddFractionsOfTheMaximumAndCurrentHitPointsUnlessImmune) {
    for (const bool immune : {false, true}) {
        SCOPED_TRACE(immune ? "immune" : "not immune");
        JobBench b;
        const Entity attacker = b.Unit(true, 500, 1);
        const Entity defender = b.Unit(false, 2000, 2);
        // With current and maximum hit points apart, the two extras can't be mixed up: swapped
        // bases would give 50 + 200 in place of 100 + 100.
        b.em.WriteComponent<HP>(defender).value = 1000;  // half of the maximum
        if (immune) {
            b.Buffs(defender, kFlagImmune);
        }
        DamagePiece p = b.Hit(attacker, defender, 1.0f);
        p.damageExtraForMaxHp = 0.05f;  // 100
        p.damageExtraForCurHp = 0.1f;   // 100
        b.job.Execute(p);
        // The attack itself takes 100 and the extras 100 each, so 1000 falls to 700. Immunity
        // removes both percentage extras but not the attack, which leaves 900.
        EXPECT_EQ(b.Hp(defender), immune ? 900 : 700);
    }
}

// The sides are compared through isAttacker in the piece's record and in the target's. A refusal
// is counted and ends that one piece; the job stays usable for the next.
TEST(BattleHpUpdateSystemTest, TwoRecordsOfOneSideAreRefusedAndTheNextPieceStillApplies) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity friendly = b.Unit(true, 500, 2);
    const Entity defender = b.Unit(false, 500, 3);
    b.job.Execute(b.Hit(attacker, friendly, 1.0f));
    b.job.Execute(b.Hit(attacker, defender, 1.0f));
    EXPECT_EQ(b.job.sameSideRefused, 1);
    EXPECT_EQ(b.Hp(friendly), 500);
    EXPECT_EQ(b.Hp(defender), 400);
}

TEST(BattleHpUpdateSystemTest, APieceWhoseTargetHasNoHitPointsIsSkipped) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity gone = b.Unit(false, 500, 2);
    // Built while the target still exists, because Hit reads its components. Destroying the target
    // afterwards gives a piece that outlived its unit, as can happen within a step.
    DamagePiece p = b.Hit(attacker, gone, 1.0f);
    b.em.DestroyEntity(gone);
    // Without an effect id the empty list below would prove nothing; with one, it shows that the
    // piece was dropped before its side effects.
    p.hitEffect.id = 5;
    b.job.Execute(p);
    EXPECT_TRUE(b.effects.empty());
    EXPECT_TRUE(b.injured.empty());
}

// Runs the same calculation with and without a memo over the same tables. A memo keyed too
// coarsely would give one attacker or target kind the sum of another.
TEST(BattleHpUpdateSystemTest, RememberedBonusSumsGiveTheSameDamageAsFreshWalks) {
    GroupAdditionMap group;
    SingleAdditionMap single;
    // The bonus holds for any source but just one kind of target, so the sums differ from kind to
    // kind.
    auto add = [](AdditionList& list, AdditionType type, float value, ItemGroup target) {
        Addition a(type);
        a.value = value;
        a.sourceAll = true;
        (void)a.targetGroup.Add(static_cast<int32_t>(target));
        list.push_back(a);
    };
    // Seven rounds with fractions that have no exact binary form. Raises from the group table go
    // to infantry on odd rounds and to the air force on even ones.
    for (int i = 0; i < 7; ++i) {
        add(group[{AdditionType::incDmg, true}], AdditionType::incDmg, 0.013f * static_cast<float>(i + 1),
            i % 2 ? ItemGroup::ArmyInfantry : ItemGroup::ArmyAirForce);
        // Filed for instance id 11 alone. Attacker 12 has to get a smaller sum, which a memo that
        // left out the attacker would miss.
        add(single[{11, true, AdditionType::incDmg}], AdditionType::incDmg, 0.07f, ItemGroup::ArmyInfantry);
        add(group[{AdditionType::decDmg, false}], AdditionType::decDmg, 0.021f, ItemGroup::ArmyInfantry);
    }
    DamageBonusMemo memo;
    const DamageCalculateHelper fresh{&group, &single, nullptr};
    const DamageCalculateHelper remembered{&group, &single, &memo};
    for (const int64_t attacker : {11, 12}) {
        // No bonus in the tables names GunTurret, so this kind tests that an empty sum is
        // remembered correctly too.
        for (const ItemGroup kind : {ItemGroup::ArmyInfantry, ItemGroup::ArmyAirForce, ItemGroup::GunTurret}) {
            ATKAddition a{};
            a.isAttacker = true;
            a.instanceId = attacker;
            a.group = ItemGroup::ArmyInfantry;
            ATKAddition t{};
            t.group = kind;
            // The first pass fills the memo and the second reads from it; both have to match the
            // fresh walk.
            for (int twice = 0; twice < 2; ++twice) {
                const auto x = fresh.NormalAtk(100, a, t, 0.7f);
                const auto y = remembered.NormalAtk(100, a, t, 0.7f);
                ASSERT_TRUE(x && y);
                // Exact equality on purpose. Float sums depend on the order of adding, and a
                // difference in the last bit could change a truncated hit and with it the course
                // of a battle.
                EXPECT_EQ(x->damage, y->damage);
                EXPECT_EQ(x->atk, y->atk);
            }
        }
    }
    // Raises per attacker and target kind; reductions per target kind, whoever attacks.
    EXPECT_EQ(memo.size(), 2u * 3u + 3u);
}

// ---- reactions of the defender ----

TEST(BattleHpUpdateSystemTest, ADamageBounceReturnsItsShareOfTheAttackButNotAgainstImmunityOrBuildings) {
    struct Case {
        const char* name;
        Basis type;
        int64_t flag;
        ItemType attackerType;
        // Hit points of the attacker afterwards. 500 means that nothing came back; 450 is 500 less
        // half of the attack of 100.
        int32_t attackerHp;
    } const cases[] = {
        {"attack bounced", Basis::Atk, kFlagBounce, ItemType::Army, 450},
        {"max-hp piece against immunity bounces nothing", Basis::TargetMaxHp, kFlagBounce | kFlagImmune, ItemType::Army,
         500},
        {"a building attacker is not bounced", Basis::Atk, kFlagBounce, ItemType::Building, 500},
        {"without the bounce kind nothing returns", Basis::Atk, 0, ItemType::Army, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobBench b;
        const Entity attacker = b.Unit(true, 500, 1, c.attackerType);
        const Entity defender = b.Unit(false, 2000, 2);
        // All cases have the share of 0.5, including the one without the bounce kind, so that the
        // flag alone decides there.
        b.Buffs(defender, c.flag, 0.5f);
        // For the case with Basis::TargetMaxHp the factor 1.0 would mean all 2000 hit points.
        // Immunity brings that to 0, so there is no damage to return a share of.
        b.job.Execute(b.Hit(attacker, defender, 1.0f, 100, c.type));
        EXPECT_EQ(b.Hp(attacker), c.attackerHp);
        if (c.attackerHp < 500) {
            ASSERT_EQ(b.tips.size(), 1u);  // the bounce's number; the attack itself shows none
            EXPECT_EQ(b.tips[0].from, From::Buff_Bounce);
            EXPECT_EQ(b.tips[0].number, 50);
        }
    }
}

// The defender's buff list leads from the riposte kind to a status entity, and the value stored
// there is the id of the buff to give, truncated from 31.7 to 31.
TEST(BattleHpUpdateSystemTest, ARiposteGivesTheBuffNamedByItsStatusToTheCreditedUnit) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity link = b.Unit(true, 500, 4);
    const Entity defender = b.Unit(false, 2000, 2);
    b.Buffs(defender, kFlagRiposte | kFlagBounce);
    // A decoy placed first in the list. Code that took the first element without looking at its
    // type would give buff 99.
    const Entity other = b.em.CreateEntity<BuffStatus>();
    b.em.WriteComponent<BuffStatus>(other).value = 99.0f;
    const Entity riposte = b.em.CreateEntity<BuffStatus>();
    b.em.WriteComponent<BuffStatus>(riposte).value = 31.7f;
    // Adding the component creates the list, and each push below asks for the list anew instead of
    // keeping a reference to it.
    b.em.AddComponent<BuffElement>(defender);
    BuffElement first{};
    first.type = BuffType::DmgBounce;
    first.entity = other;
    first.value = 99.0f;
    b.em.GetList<BuffElement>(defender).push_back(first);
    BuffElement second{};
    second.type = BuffType::RiposteWithBuff;
    second.entity = riposte;
    second.value = 31.7f;
    b.em.GetList<BuffElement>(defender).push_back(second);

    DamagePiece p = b.Hit(attacker, defender, 1.0f);
    // When a piece has a link, the linked unit gets the credit and here also the buff, not the
    // entity that struck.
    p.attackerLink = link;
    b.job.Execute(p);
    ASSERT_EQ(b.buffs.size(), 1u);
    EXPECT_EQ(b.buffs[0].buffId, 31);
    EXPECT_TRUE(b.buffs[0].fromEnemy);
    EXPECT_EQ(b.buffs[0].target, link);
    EXPECT_EQ(b.buffs[0].source, defender);

    // A buff cause does not riposte.
    b.job.Execute(b.Hit(attacker, defender, 1.0f, 100, Basis::Atk, From::Buff));
    // The count stays at 1. If damage from buffs also caused ripostes, each tick of a buff could
    // hand out another.
    EXPECT_EQ(b.buffs.size(), 1u);
}

TEST(BattleHpUpdateSystemTest, ANormalAttackMarksTheDefenderAsAttackedFromTheAttackersPosition) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity defender = b.Unit(false, 2000, 2);
    // Unit fills in just the centre. Setting the position to something else shows which of the two
    // ends up in the flag.
    b.em.WriteComponent<Position>(attacker).position = {3, -4};
    b.em.AddComponent<FightFlagBeAttacked>(defender);
    // The skill hit comes first, while the flag is still down; after a normal attack it could no
    // longer show that skills leave it alone.
    DamagePiece skill = b.Hit(attacker, defender, 1.0f, 100, Basis::Atk, From::Skill);
    b.job.Execute(skill);
    EXPECT_FALSE(b.em.GetComponent<FightFlagBeAttacked>(defender).trigger);

    DamagePiece p = b.Hit(attacker, defender, 1.0f);
    // Changed in the piece alone. The attacker's own record stays as it was, so isAirforce must
    // come from the record that travels with the piece.
    p.additionSource.group = ItemGroup::HeroAirForce;
    b.job.Execute(p);
    const FightFlagBeAttacked& flag = b.em.GetComponent<FightFlagBeAttacked>(defender);
    EXPECT_TRUE(flag.trigger);
    EXPECT_TRUE(flag.isAirforce);
    EXPECT_EQ(flag.from.x, 3.0f);
    EXPECT_EQ(flag.from.y, -4.0f);
}

// ---- talents ----

struct TalentCase {
    const char* name;
    // Chooses which of the two units gets the talent; the other has none.
    bool onAttacker;
    TalentBuffType type;
    TalentTrigger trigger;
    Float3 value;
    From from;
    // Losses and not remaining hit points: the defender starts at 2000 and the attacker at 500.
    int32_t defenderTaken;
    int32_t attackerTaken;
};

TEST(BattleHpUpdateSystemTest, TalentsChangeTheDamageAndBounceBack) {
    // Worked through for a hit of 100: 0.01 of the maximum of 2000 adds 20 and makes 120. Bounce
    // and reduce returns 0.3 x 100 = 30 and lets 50 through, so the share is taken from the hit
    // before its reduction. The cap of 0.02 x 2000 = 40 applies because 100 is above the threshold
    // of 50, but not when the threshold is 150.
    const TalentCase cases[] = {
        {"certain critical talent doubles",
         true,
         TalentBuffType::AtkCrit,
         TalentTrigger::AtAttack,
         {1, 2, 0},
         From::Atk,
         200,
         0},
        {"a critical talent at another trigger does nothing",
         true,
         TalentBuffType::AtkCrit,
         TalentTrigger::AtInjury,
         {1, 2, 0},
         From::Atk,
         100,
         0},
        {"extra damage from the defender's original maximum",
         true,
         TalentBuffType::AtkAddExtraDmgAtInjury,
         TalentTrigger::AtAttack,
         {0.01f, 0, 0},
         From::Atk,
         120,
         0},
        {"reduce by a quarter",
         false,
         TalentBuffType::DmgReduce,
         TalentTrigger::AtInjury,
         {0.25f, 0, 0},
         From::Atk,
         75,
         0},
        {"certain invincibility",
         false,
         TalentBuffType::DmgInvincibleRate,
         TalentTrigger::AtInjury,
         {1, 0, 0},
         From::Atk,
         0,
         0},
        {"bounce a share and reduce",
         false,
         TalentBuffType::DmgBounceAndReduce,
         TalentTrigger::AtInjury,
         {0.3f, 0.5f, 0},
         From::Atk,
         50,
         30},
        {"a buff cause bounces nothing but is reduced",
         false,
         TalentBuffType::DmgBounceAndReduce,
         TalentTrigger::AtInjury,
         {0.3f, 0.5f, 0},
         From::Buff,
         50,
         0},
        {"certain full bounce",
         false,
         TalentBuffType::DmgBounceAllRate,
         TalentTrigger::AtInjury,
         {1, 0, 0},
         From::Atk,
         100,
         100},
        {"fixed reduction bounced",
         false,
         TalentBuffType::DmgBounceAndReduceFixed,
         TalentTrigger::AtInjury,
         {30, 0, 0},
         From::Atk,
         70,
         30},
        {"cap at a share of the maximum",
         false,
         TalentBuffType::DmgReduceMaxHp,
         TalentTrigger::AtInjury,
         {0.02f, 50, 0},
         From::Atk,
         40,
         0},
        {"no cap below its threshold",
         false,
         TalentBuffType::DmgReduceMaxHp,
         TalentTrigger::AtInjury,
         {0.02f, 150, 0},
         From::Atk,
         100,
         0},
    };
    for (const TalentCase& c : cases) {
        SCOPED_TRACE(c.name);
        JobBench b;
        const Entity attacker = b.Unit(true, 500, 1);
        const Entity defender = b.Unit(false, 2000, 2);
        // The chances in these cases are 1, so every talent with a roll is certain to take effect
        // if its trigger fits.
        b.Talent(c.onAttacker ? attacker : defender, c.type, c.trigger, c.value);
        b.job.Execute(b.Hit(attacker, defender, 1.0f, 100, Basis::Atk, c.from));
        EXPECT_EQ(2000 - b.Hp(defender), c.defenderTaken);
        EXPECT_EQ(500 - b.Hp(attacker), c.attackerTaken);
    }
}

// One hit sets off talents on both sides. The attacker's come out first, in the order of its list,
// and the defender's follow, so the checks can go by index.
TEST(BattleHpUpdateSystemTest, TalentTriggersNameTheirTargetAndSource) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    // Has to be a hero here, or the talent that takes energy would be left out and the indices
    // below would shift.
    const Entity defender = b.Unit(false, 2000, 2, ItemType::Hero);
    b.Talent(attacker, TalentBuffType::AtkStun, TalentTrigger::AtAttack, {1, 0, 0});
    b.Talent(attacker, TalentBuffType::AtkIncAtkSpeed, TalentTrigger::AtAttack, {0.2f, 0, 0});
    b.Talent(attacker, TalentBuffType::AtkDeductEnergy, TalentTrigger::AtAttack, {5, 0, 0});
    b.Talent(attacker, TalentBuffType::AtkApplyBuffToTarget, TalentTrigger::AtAttack, {7, 0, 0});
    b.Talent(defender, TalentBuffType::DmgDecInc, TalentTrigger::AtInjury, {0.1f, 0, 0});
    b.job.Execute(b.Hit(attacker, defender, 1.0f));
    ASSERT_EQ(b.talents.size(), 5u);
    EXPECT_EQ(b.talents[0].type, TalentBuffType::AtkStun);
    EXPECT_EQ(b.talents[0].target, defender);
    EXPECT_EQ(b.talents[0].sourceUniqueId, 1);
    // The effect id set by the Talent helper.
    EXPECT_EQ(b.talents[0].eftId, 12);
    EXPECT_EQ(b.talents[1].target, attacker);  // a faster attack is the attacker's own
    EXPECT_EQ(b.talents[2].target, defender);  // energy taken from a hero
    EXPECT_EQ(b.talents[3].source, attacker);  // the second form names both parties
    // This form names the source by entity, so the unique id keeps its value of 0.
    EXPECT_EQ(b.talents[3].sourceUniqueId, 0);
    EXPECT_EQ(b.talents[4].type, TalentBuffType::DmgDecInc);
    // For a talent at injury the source is the defender, whose unique id is 2.
    EXPECT_EQ(b.talents[4].sourceUniqueId, 2);

    // Energy is taken from heroes only.
    JobBench c;
    const Entity a2 = c.Unit(true, 500, 1);
    // An army unit, the default type, where the first part had a hero; everything else needed for
    // the talent is there.
    const Entity d2 = c.Unit(false, 2000, 2);
    c.Talent(a2, TalentBuffType::AtkDeductEnergy, TalentTrigger::AtAttack, {5, 0, 0});
    c.job.Execute(c.Hit(a2, d2, 1.0f));
    EXPECT_TRUE(c.talents.empty());
}

TEST(BattleHpUpdateSystemTest, HealingTalentsQueueCurePieces) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity defender = b.Unit(false, 2000, 2);
    // Holds the cooldown of the defender's healing talent, so the component is needed for the
    // second half of the test.
    b.em.AddComponent<RuntimeData>(defender);
    b.Talent(defender, TalentBuffType::DmgAddHp, TalentTrigger::AtInjury, {0.05f, 0, 0});
    b.Talent(attacker, TalentBuffType::AddHpAtAttackOrInjury, TalentTrigger::AtAttack, {0.5f, 0, 0});
    b.job.Execute(b.Hit(attacker, defender, 1.0f));
    ASSERT_EQ(b.cures.size(), 2u);
    EXPECT_EQ(b.cures[0].target, defender);
    // The defender's heal is queued as a fraction and is worked out when the cure is applied. The
    // attacker's is queued as an amount, since it depends on the damage just dealt.
    EXPECT_EQ(b.cures[0].type, CurePiece::Basis::TargetMaxHp);
    EXPECT_FLOAT_EQ(b.cures[0].cure, 0.05f);
    EXPECT_EQ(b.cures[1].target, attacker);  // half of the 100 dealt
    EXPECT_FLOAT_EQ(b.cures[1].cure, 50.0f);
    EXPECT_EQ(b.em.GetComponent<RuntimeData>(defender).lastAddhpCD, 1.0f);

    // Still cooling down: the second hit heals the defender no more.
    b.job.Execute(b.Hit(attacker, defender, 1.0f));
    // One piece more, not two: the attacker's heal comes again with the second hit, while the
    // defender's is held back by lastAddhpCD.
    EXPECT_EQ(b.cures.size(), 3u);
}

TEST(BattleHpUpdateSystemTest, ASkillHitWithExtraDamageHealsTheAttacker) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity defender = b.Unit(false, 2000, 2);
    // The first number is the extra damage as a share of the target's maximum, the second the
    // share of the damage dealt that comes back as healing.
    b.Talent(attacker, TalentBuffType::SkillExtraDmgAddHp, TalentTrigger::None, {0.01f, 0.5f, 0});
    b.job.Execute(b.Hit(attacker, defender, 1.0f));  // a normal attack: not a skill
    EXPECT_EQ(b.Hp(defender), 1900);
    b.job.Execute(b.Hit(attacker, defender, 1.0f, 100, Basis::Atk, From::Skill));
    // 100 plus 0.01 x 2000 = 120, so 1900 falls to 1780. Going by the current 1900 hit points, the
    // extra would have been 19.
    EXPECT_EQ(b.Hp(defender), 1780);
    ASSERT_EQ(b.cures.size(), 1u);
    EXPECT_EQ(b.cures[0].target, attacker);
    // Half of the whole 120, not just of the extra 20.
    EXPECT_FLOAT_EQ(b.cures[0].cure, 60.0f);
}

TEST(BattleHpUpdateSystemTest, BounceTalentsOfTheCreditedUnitRaiseWhatItBounces) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity defender = b.Unit(false, 2000, 2);
    b.Buffs(defender, kFlagBounce, 0.5f);
    // Raises by its own value: the bounce of 0.5 x 100 = 50 is multiplied by 1 + 1, which takes
    // the attacker from 500 to 400.
    b.Talent(defender, TalentBuffType::DmgAddBounceOrInjury, TalentTrigger::AtInjury, {1, 0, 0});
    b.job.Execute(b.Hit(attacker, defender, 1.0f));
    EXPECT_EQ(b.Hp(attacker), 400);  // 50 doubled
}

// ---- dodge, critical hits and the final multiplier ----

TEST(BattleHpUpdateSystemTest, DodgeCriticalHitsAndTheFinalMultiplier) {
    // The eight numbers of a record go by position. As the cases use them: accuracy, dodge,
    // critical chance, its resistance, critical damage raised and lowered, final damage raised and
    // lowered. A certain critical hit with 0.5 gives 200, which fits a base multiplier of 1.5; 1.5
    // - 0.6 = 0.9 is not above 1, so the hit stays at 100. The last case is 1 + 0.5 - 0.7 = 0.8,
    // with the reduction of 0.9 cut to the cap.
    struct Case {
        const char* name;
        DMGInfluence attacker;
        DMGInfluence defender;
        int32_t taken;
    } const cases[] = {
        {"certain dodge", {}, {0, 1, 0, 0, 0, 0, 0, 0}, 0},
        {"dodge cancelled by accuracy", {1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0}, 100},
        {"certain critical hit", {0, 0, 1, 0, 0.5f, 0, 0, 0}, {}, 200},
        {"critical hit resisted", {0, 0, 1, 0, 0.5f, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0}, 100},
        {"critical multiplier not above 1", {0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0.6f, 0, 0}, 100},
        {"final increase against a capped final reduction",
         {0, 0, 0, 0, 0, 0, 0.5f, 0},
         {0, 0, 0, 0, 0, 0, 0, 0.9f},
         80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobBench b;
        const Entity attacker = b.Unit(true, 500, 1);
        const Entity defender = b.Unit(false, 2000, 2);
        // The defender's values are read from its component, while the attacker's travel in the
        // piece.
        b.em.AddComponent<DMGAdditon>(defender, DMGAdditon{c.defender});
        DamagePiece p = b.Hit(attacker, defender, 1.0f);
        // Written into the piece after Hit has copied the record, so the attacker's entity has
        // none of it.
        p.additionSource.dmgInfluenceByBuff = c.attacker;
        b.job.Execute(p);
        EXPECT_EQ(2000 - b.Hp(defender), c.taken);
    }
}

// ---- what a unit takes ----

TEST(BattleHpUpdateSystemTest, HitPointsMayGoBelowZeroButTheNumberShowsWhatWasLeft) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity building = b.Unit(false, 40, 2, ItemType::Building);
    b.em.WriteComponent<ConfigID>(building).air = true;
    // Basis::None makes the 100 an absolute amount, so the attack value of 0 has no part in it.
    DamagePiece p = b.Hit(attacker, building, 100.0f, 0, Basis::None, From::Skill);
    p.hitEffect = {77, false};
    b.job.Execute(p);
    // 40 - 100 = -60. The stored value isn't held at 0, whereas the number shown is limited to the
    // 40 that were left.
    EXPECT_EQ(b.Hp(building), -60);
    ASSERT_EQ(b.tips.size(), 1u);
    EXPECT_EQ(b.tips[0].number, 40);
    EXPECT_EQ(b.tips[0].instanceId, 1002);
    ASSERT_EQ(b.injured.size(), 1u);
    EXPECT_EQ(b.injured[0].instanceId, 1002);
    // The report on the building carries the full damage, not the 40 shown to the player.
    EXPECT_EQ(b.injured[0].damage, 100.0f);
    ASSERT_EQ(b.effects.size(), 1u);
    EXPECT_EQ(b.effects[0].id, 77);
    EXPECT_TRUE(b.effects[0].isAir);
    // The effect sits at the target's centre, which Unit puts at x = 2 for unique id 2.
    EXPECT_EQ(b.effects[0].position.x, 2.0f);
}

// With Suicide as its cause, a piece sets the hit points to 0 and doesn't subtract an amount.
// Protection and invincibility are looked at first, and either one leaves the bomber as it was.
TEST(BattleHpUpdateSystemTest, ASuicideSetsTheBomberToZeroUnlessProtectedOrInvincible) {
    struct Case {
        const char* name;
        bool protectedArea;
        int64_t flag;
        int32_t hp;
    } const cases[] = {
        {"plain", false, 0, 0},
        {"inside a pillbox", true, 0, 300},
        {"invincible", false, kFlagInvincible, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobBench b;
        const Entity bomber = b.Unit(true, 300, 1);
        if (c.protectedArea) {
            b.em.AddComponent<InProtectedArea>(bomber);
        }
        // The plain and the protected case run without any BuffOut, so the job also has to cope
        // with a unit that lacks the component.
        if (c.flag != 0) {
            b.Buffs(bomber, c.flag);
        }
        // Attacker and target are the same unit, and the damage stays 0: the fall from 300 to 0
        // can come from nothing but the cause.
        DamagePiece p{};
        p.attacker = bomber;
        p.target = bomber;
        p.type = Basis::None;
        p.from = From::Suicide;
        b.job.Execute(p);
        EXPECT_EQ(b.Hp(bomber), c.hp);
    }
}

TEST(BattleHpUpdateSystemTest, AnInvincibleUnitTakesNothingYetConvertsTheDamageToHitPoints) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    // A building with a hero skill, hit by a skill with an effect id. A hit that counted would
    // leave a trace in every list, which is what gives the empty ones below their meaning.
    const Entity hero = b.Unit(false, 2000, 2, ItemType::Building);
    b.Buffs(hero, kFlagInvincible | kFlagConvert);
    b.em.AddComponent<BattleHeroSkill>(hero);
    DamagePiece p = b.Hit(attacker, hero, 1.0f, 100, Basis::Atk, From::Skill);
    p.hitEffect = {5, false};
    b.job.Execute(p);
    EXPECT_EQ(b.Hp(hero), 2000);
    EXPECT_TRUE(b.tips.empty());
    EXPECT_TRUE(b.effects.empty());
    EXPECT_TRUE(b.injured.empty());
    EXPECT_TRUE(b.energy.empty());
    ASSERT_EQ(b.cures.size(), 1u);
    EXPECT_EQ(b.cures[0].target, hero);
    // The conversion uses the damage as calculated, before invincibility drops it, so the full 100
    // is queued as a cure.
    EXPECT_FLOAT_EQ(b.cures[0].cure, 100.0f);
}

TEST(BattleHpUpdateSystemTest, AHeroHitAndStillStandingEarnsEnergyAndRemembersItsKiller) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity link = b.Unit(true, 500, 3);
    // 150 hit points: the first hit of 100 leaves 50 and the second brings the hero below zero.
    const Entity hero = b.Unit(false, 150, 2, ItemType::Hero);
    const Entity skill = b.em.CreateEntity();
    b.em.AddComponent<BattleHeroSkill>(hero, BattleHeroSkill{skill, 4, 9});
    b.em.AddComponent<RuntimeData>(hero);
    DamagePiece p = b.Hit(attacker, hero, 1.0f);
    p.attackerLink = link;
    b.job.Execute(p);
    ASSERT_EQ(b.energy.size(), 1u);
    // The gain is filed under the skill entity, not under the hero, with the 9 from
    // BattleHeroSkill as its value.
    EXPECT_EQ(b.energy.begin()->first, skill);
    EXPECT_EQ(b.energy.begin()->second.value, 9);
    EXPECT_EQ(b.energy.begin()->second.from, EnergyCollectInfo::From::Hit);
    // The link is remembered when the piece has one; otherwise the attacker itself, as the second
    // hit shows.
    EXPECT_EQ(b.em.GetComponent<RuntimeData>(hero).killer, link);
    EXPECT_TRUE(b.em.GetComponent<RuntimeData>(hero).beAttack);

    b.job.Execute(b.Hit(attacker, hero, 1.0f));  // 50 left: this one fells it
    // 50 - 100 leaves the hero fallen, and a fallen hero earns nothing, so the single entry is
    // still the one from the first hit.
    EXPECT_EQ(b.energy.size(), 1u);
    EXPECT_EQ(b.em.GetComponent<RuntimeData>(hero).killer, attacker);
}

TEST(BattleHpUpdateSystemTest, AHugeProductSaturatesInsteadOfHealing) {
    JobBench b;
    const Entity attacker = b.Unit(true, 500, 1);
    const Entity defender = b.Unit(false, 2000, 2);
    // Without a bonus record the amount is used as it is, so 1e30 reaches the conversion to an
    // integer undiminished.
    b.em.RemoveComponent<ATKAddition>(defender);
    // 1e30 is far outside the range of int32_t, and converting it unchecked has no defined result
    // in C++. A negative outcome would add hit points.
    b.job.Execute(b.Hit(attacker, defender, 1e30f, 0, Basis::None, From::Buff));
    EXPECT_LT(b.Hp(defender), 0);
    // The second hit starts far below zero. Here the subtraction itself must stop at the lower
    // limit, or it could wrap round to a positive value.
    b.job.Execute(b.Hit(attacker, defender, 1e30f, 0, Basis::None, From::Buff));
    EXPECT_LT(b.Hp(defender), 0);
}

// ---- the system in a battle step ----

class RecordingSession final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    // Just records the ids in the order of the reports, so a test can count them over several
    // steps.
    void OnBuildingInjured(int64_t instanceId) override { injured.push_back(instanceId); }
    std::vector<int64_t> injured;
};

struct StepBench {
    // Declared before `em`, which refers to the world inside it; members are initialised in the
    // order of their declaration.
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // Shared with the port that it is installed in, so a test can go on reading the numbers it
    // records.
    std::shared_ptr<RecordingUIBattleDamage> tips = std::make_shared<RecordingUIBattleDamage>();
    std::shared_ptr<RecordingSession> session;
    std::vector<DamagePiece> pieces;  // appended when the damage stage is about to run
    std::vector<CurePiece> cures;
    std::vector<NormalEffectCreateInfo> effects;

    // Where JobBench calls the job directly, this bench runs whole steps: pieces are sorted,
    // applied and handed on to the numbers, the effects and the session. The callback keeps
    // `this`, so a bench must not be copied or moved.
    StepBench() : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit);
        session = std::make_shared<RecordingSession>(info->mode, info->playerAttack, info->playerDefense, 3);
        h.InstallSession(session);
        h.Create(info);
        h.Step();
        UIBattleDamagePort::Install(tips);
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            eng::ecs::World& w = h.World();
            if (s.Name() == "BattleHpUpdateSystem") {
                BattleHpUpdateSystem* hp = w.GetExistingSystem<BattleHpUpdateSystem>();
                // Put in at the last moment before the damage stage, behind whatever the systems
                // earlier in the step have queued.
                hp->DamageList().insert(hp->DamageList().end(), pieces.begin(), pieces.end());
                hp->CureList().insert(hp->CureList().end(), cures.begin(), cures.end());
                // Emptied once handed over, so that each batch belongs to one step and a second
                // step shows whether anything was left over.
                pieces.clear();
                cures.clear();
            } else if (s.Name() == "HeroEnergyCollectSystem" && NormalEffectCreateSystem::Instance()) {
                // Copied right after the damage stage, as HeroEnergyCollectSystem is the next in
                // the order. The list itself is emptied again from step to step, so looking at it
                // after Step() would be too late.
                effects = NormalEffectCreateSystem::Instance()->CreateEffectList;
            }
        };
    }
    // The port is static. Taking the recorder out keeps numbers of later tests from going to it.
    ~StepBench() { UIBattleDamagePort::Install(nullptr); }

    // Unlike in JobBench, the maximum is 1000 whatever hp says, so a unit made with 500 has room
    // to be healed. It gets no side tag and no talent list; a test that needs one adds it.
    Entity Unit(bool attacker, int32_t hp, uint16_t uniqueId, ItemType type = ItemType::Army) {
        const Entity e = em.CreateEntity<HP, HPMaxVariable, ConfigID, UniqueID, Position, ATKAddition>();
        em.WriteComponent<HP>(e).value = hp;
        em.WriteComponent<HPMaxVariable>(e) = {1000, 1000};
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.type = type;
        id.instanceId = 1000 + uniqueId;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        em.WriteComponent<Position>(e).center = {static_cast<float>(uniqueId), 0};
        em.WriteComponent<ATKAddition>(e).isAttacker = attacker;
        return e;
    }
    // Carries an absolute amount from the attacking side, with no bonuses in its record. A piece
    // that comes from a defender has to turn isAttacker round, or it is refused as one side
    // hitting itself.
    DamagePiece Piece(Entity attacker, uint16_t attackerId, Entity target, float amount, From from = From::Skill) {
        DamagePiece p{};
        p.attacker = attacker;
        p.attackerUniqueId = attackerId;
        p.target = target;
        p.damage = amount;
        p.type = Basis::None;
        p.from = from;
        p.additionSource.isAttacker = true;
        return p;
    }
};

TEST(BattleHpUpdateSystemTest, PiecesApplyInTheOrderOfTheirKeysWhateverOrderTheyCameIn) {
    StepBench b;
    const Entity early = b.Unit(true, 500, 3);
    const Entity late = b.Unit(true, 500, 7);
    const Entity target = b.Unit(false, 100, 20);
    // Produced late first; the sort puts attacker 3 first, so it takes its full 30.
    b.pieces = {b.Piece(late, 7, target, 80), b.Piece(early, 3, target, 30)};
    b.pieces[0].targetUniqueId = 0;  // filled from the target's unique id before the sort
    b.h.Step();
    // 100 - 30 - 80 is -10 in either order, so the hit points alone prove nothing. The numbers
    // shown do: in order of the keys they are 30 and then the 70 that were left, the other way
    // round they would be 80 and 20.
    EXPECT_EQ(b.em.GetComponent<HP>(target).value, -10);
    ASSERT_EQ(b.tips->Tips().size(), 2u);
    EXPECT_EQ(b.tips->Tips()[0].value, 30);
    EXPECT_EQ(b.tips->Tips()[1].value, 70);
    EXPECT_TRUE(b.tips->Tips()[0].isDamage);
    EXPECT_EQ(b.tips->Tips()[0].instanceId, 1020);
}

// The bonus sums the stage remembers from step to step are walked again once a bonus is added or
// removed between two steps: a hit after the change must weigh the tables as they are then.
TEST(BattleHpUpdateSystemTest, ABonusAddedOrRemovedBetweenStepsWeighsTheNextHit) {
    StepBench b;
    const Entity attacker = b.Unit(true, 500, 3);
    b.em.AddComponent<AttackerTag>(attacker);
    // Far more than the hits of this test take together, so the target lives through every step.
    const Entity target = b.Unit(false, 100000, 20);
    EffectAdditionSystem* additions = b.h.World().GetExistingSystem<EffectAdditionSystem>();
    ASSERT_NE(additions, nullptr);
    // Changed to Basis::Atk and a normal attack, so that the hit is a factor on an attack value of
    // 100 and is raised by attack bonuses.
    DamagePiece hit = b.Piece(attacker, 3, target, 1.0f, From::Atk);
    hit.type = Basis::Atk;
    hit.atkSource = 100;
    // Single bonuses are looked up by instance id, so the piece has to name the unit that gets one
    // below.
    hit.additionSource.instanceId = b.em.GetComponent<ConfigID>(attacker).instanceId;
    // Sends one copy of the hit through a full step and gives back the hit points lost in it.
    const auto taken = [&] {
        const int32_t before = b.em.GetComponent<HP>(target).value;
        b.pieces = {hit};
        b.h.Step();
        return before - b.em.GetComponent<HP>(target).value;
    };
    // This step also makes the stage remember a sum without any bonus, which is the stale value
    // that the next check would reveal.
    EXPECT_EQ(taken(), 100);
    Addition raise(AdditionType::incDmg);
    raise.value = 0.5f;
    raise.targetAll = true;
    additions->AddSingleAddition(attacker, raise);
    // 100 x (1 + 0.5). A sum still remembered from the step before would give 100 again.
    EXPECT_EQ(taken(), 150);
    EXPECT_EQ(taken(), 150);                    // remembered, and still right
    additions->OnHeroBaseDestroy(attacker, 0);  // takes away the bonuses the attacker made
    // The same the other way round: a remembered raise that is no longer in the tables would still
    // give 150.
    EXPECT_EQ(taken(), 100);
}

// The piece sort against std::stable_sort: each piece carries its place in a field no key reads,
// so pieces equal in every key show whether they kept their order.
TEST(BattleHpUpdateSystemTest, ThePieceSortGivesTheStableOrderOfTheKeys) {
    struct Case {
        const char* name;
        int size;
        // With a spread of 2 and 300 pieces, many agree in every key, and it is these that show
        // whether the sort is stable.
        int spread;  // each key takes values 0 .. spread - 1 (fewer: more pieces equal in every key)
        enum class Start { Shuffled, InOrder, Reversed } start;
        bool signs;  // negative ids, attack values and damages, and both zeros
        bool nan;    // one damage is not a number
    } const cases[] = {
        {"nothing to sort", 0, 2, Case::Start::Shuffled, false, false},
        {"one piece", 1, 2, Case::Start::Shuffled, false, false},
        {"many pieces equal in every key", 300, 2, Case::Start::Shuffled, false, false},
        {"keys spread wide", 300, 50, Case::Start::Shuffled, false, false},
        {"already in order", 300, 3, Case::Start::InOrder, false, false},
        {"in reverse order", 300, 3, Case::Start::Reversed, false, false},
        {"negative values and both zeros", 300, 3, Case::Start::Shuffled, true, false},
        {"a damage that is not a number", 50, 3, Case::Start::Shuffled, false, true},
    };
    // The case of 50 pieces comes after cases of 300, so anything the sorter keeps from a longer
    // run must not leak into a shorter one.
    DamagePieceSort sort;  // one sorter for every case, as a system keeps it from step to step
    // A fixed seed and a generator whose output the standard defines, so every run sorts the same
    // pieces.
    std::mt19937 rng(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&] { return static_cast<int32_t>(rng() % static_cast<uint32_t>(c.spread)); };
        std::vector<DamagePiece> pieces;
        for (int i = 0; i < c.size; ++i) {
            const int32_t sign = c.signs && rng() % 2 == 0 ? -1 : 1;
            DamagePiece p{};
            // One sign per piece, used again for the attack value and the damage.
            p.attackerUniqueId = sign * draw();
            p.targetUniqueId = draw();
            p.from = static_cast<From>(draw() % 8);
            p.type = static_cast<Basis>(draw() % 3);
            p.atkSource = sign * draw();
            p.damage = static_cast<float>(sign * draw()) * 0.5f;
            // The product above can't give a negative zero, because the integer 0 has no sign; it
            // has to be written here. -0.0 and 0.0 compare as equal but differ in their bits, so a
            // sort that works on bits must still treat them as one key.
            if (c.signs && p.damage == 0.0f && rng() % 2 == 0) {
                p.damage = -0.0f;
            }
            p.target = Entity{draw(), 1 + draw()};
            pieces.push_back(p);
        }
        if (c.nan) {
            // A NaN is neither below nor above any number under a plain comparison. The case asks
            // for the same result as std::stable_sort for a piece that has one.
            pieces[pieces.size() / 2].damage = std::numeric_limits<float>::quiet_NaN();
        }
        if (c.start == Case::Start::InOrder) {
            std::stable_sort(pieces.begin(), pieces.end());
        } else if (c.start == Case::Start::Reversed) {
            std::stable_sort(pieces.begin(), pieces.end());
            // Reverses equal pieces along with the rest. The places are handed out afterwards, so
            // the expected order of equal pieces is the one in this reversed input.
            std::reverse(pieces.begin(), pieces.end());
        }
        // Numbered after the starting order is settled: the place records where a piece stood when
        // the sort began.
        for (size_t i = 0; i < pieces.size(); ++i) {
            pieces[i].damageExtraForCurHp = static_cast<float>(i);  // the piece's place, read by no key
        }
        std::vector<DamagePiece> expected = pieces;
        std::stable_sort(expected.begin(), expected.end());
        sort.Sort(pieces);
        ASSERT_EQ(pieces.size(), expected.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            // The place identifies a piece, so comparing it covers all the other fields. ASSERT
            // stops at the first piece out of order, since those after it would mostly be wrong as
            // well.
            ASSERT_EQ(pieces[i].damageExtraForCurHp, expected[i].damageExtraForCurHp) << "at " << i;
        }
    }
}

TEST(BattleHpUpdateSystemTest, TheAttackedFlagIsClearedEveryStep) {
    StepBench b;
    const Entity unit = b.Unit(false, 100, 20);
    // Set by hand with every field filled in, and nothing hits the unit in this step. The flag
    // describes one step's attacks, so trigger, kind and position all have to go back to their
    // defaults.
    b.em.AddComponent<FightFlagBeAttacked>(unit, FightFlagBeAttacked{true, {1, 2}, true});
    b.h.Step();
    const FightFlagBeAttacked& flag = b.em.GetComponent<FightFlagBeAttacked>(unit);
    EXPECT_FALSE(flag.trigger);
    EXPECT_FALSE(flag.isAirforce);
    EXPECT_EQ(flag.from.x, 0.0f);
}

TEST(BattleHpUpdateSystemTest, AShownNumberIsWrittenAsInformationOnlyWhileTheDebugSwitchIsOn) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "switch on" : "switch off");
        StepBench b;
        ASSERT_TRUE(SetDebugSwitch(debug));
        const Entity attacker = b.Unit(true, 500, 3);
        const Entity target = b.Unit(false, 500, 20);
        b.pieces = {b.Piece(attacker, 3, target, 60)};
        // Starts right before the step, so what the bench wrote while it was set up stays out.
        eng::test::LogCapture log;
        b.h.Step();
        ASSERT_EQ(b.tips->Tips().size(), 1u);
        std::vector<std::pair<eng::LogType, std::string>> lines;
        for (const auto& [type, text] : log.Messages()) {
            // Searching backwards from position 0 can match at the very start alone, which makes
            // this a test for the prefix. Other systems may write lines of their own during the
            // step.
            if (text.rfind("xxxxxx ", 0) == 0) {
                lines.emplace_back(type, text);
            }
        }
        // Every number shown writes it, which is no failure.
        using Lines = std::vector<std::pair<eng::LogType, std::string>>;
        // The switch decides on the line in the log, not on the number on screen: that one is
        // expected in both rounds. The type is checked too, since a warning or error would count
        // as a failure.
        const Lines want = debug ? Lines{{eng::LogType::Log, "xxxxxx 技能或Buff产生伤害：60/from:Skill"}} : Lines{};
        EXPECT_EQ(lines, want);
    }
}

TEST(BattleHpUpdateSystemTest, HitEffectsBuildingReportsAndListsOfTheStep) {
    StepBench b;
    const Entity attacker = b.Unit(true, 500, 3);
    const Entity building = b.Unit(false, 500, 20, ItemType::Building);
    // The cause is a normal attack but the basis stays None, so exactly 60 is taken and 500
    // becomes 440.
    DamagePiece p = b.Piece(attacker, 3, building, 60, From::Atk);
    p.hitEffect = {88, false};
    b.pieces = {p};
    b.h.Step();
    EXPECT_EQ(b.em.GetComponent<HP>(building).value, 440);
    // The session is told the building's instance id, 1000 + 20, once for the one hit.
    EXPECT_EQ(b.session->injured, std::vector<int64_t>{1020});
    ASSERT_EQ(b.effects.size(), 1u);
    EXPECT_EQ(b.effects[0].effectId, 88);
    EXPECT_EQ(b.effects[0].layer, CSortingLayer::Layer1);
    EXPECT_TRUE(b.tips->Tips().empty());  // a normal attack shows no number

    // Nothing left over: the next step applies nothing again.
    b.h.Step();
    EXPECT_EQ(b.em.GetComponent<HP>(building).value, 440);
    EXPECT_EQ(b.session->injured.size(), 1u);
    EXPECT_TRUE(b.h.World().GetExistingSystem<BattleHpUpdateSystem>()->DamageList().empty());
}

TEST(BattleHpUpdateSystemTest, CurePiecesHealByTheirBasisUpToTheMaximum) {
    struct Case {
        const char* name;
        float cure;
        CurePiece::Basis type;
        float cureExtra;
        int32_t hp;
        // The number shown to the player, which need not be what was healed: a cure of 900 on 500
        // hit points stops at 1000 yet shows 900.
        int32_t shown;  // 0: no number
    } const cases[] = {
        {"a cure of 0.9 does nothing", 0.9f, CurePiece::Basis::None, 0, 500, 0},
        {"a flat cure", 120.7f, CurePiece::Basis::None, 0, 620, 120},
        {"a cure past the maximum stops there", 900, CurePiece::Basis::None, 0, 1000, 900},
        {"a fraction of the current hit points", 0.1f, CurePiece::Basis::TargetHp, 0, 550, 50},
        {"a fraction of the maximum", 0.1f, CurePiece::Basis::TargetMaxHp, 0, 600, 100},
        {"raised by the extra healing factor", 100, CurePiece::Basis::None, 0.5f, 650, 150},
    };
    // Every unit starts at 500 of 1000. 120.7 truncates to 120 and 0.9 to 0, which shows nothing.
    // A tenth is 50 of the current hit points but 100 of the maximum, and the extra factor makes
    // 100 x 1.5 = 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepBench b;
        const Entity unit = b.Unit(true, 500, 20);
        b.em.WriteComponent<HP>(unit).cureExtra = c.cureExtra;
        CurePiece cure{};
        cure.target = unit;
        cure.cure = c.cure;
        cure.type = c.type;
        // The cause matters for the display: the same cure with a doctor's cause would heal but
        // show no number.
        cure.from = CurePiece::From::SkillBuff;
        b.cures = {cure};
        b.h.Step();
        EXPECT_EQ(b.em.GetComponent<HP>(unit).value, c.hp);
        if (c.shown == 0) {
            EXPECT_TRUE(b.tips->Tips().empty());
        } else {
            ASSERT_EQ(b.tips->Tips().size(), 1u);
            EXPECT_EQ(b.tips->Tips()[0].value, c.shown);
            EXPECT_FALSE(b.tips->Tips()[0].isDamage);
        }
    }
}

TEST(BattleHpUpdateSystemTest, ADoctorsCureShowsNoNumberAndAConvertedHitHealsInTheSameStep) {
    StepBench b;
    const Entity unit = b.Unit(true, 500, 20);
    CurePiece doctor{};
    // The cause is left at its default, which counts as the doctor's.
    doctor.target = unit;
    doctor.cure = 30;
    b.cures = {doctor};
    b.h.Step();
    EXPECT_EQ(b.em.GetComponent<HP>(unit).value, 530);
    EXPECT_TRUE(b.tips->Tips().empty());

    const Entity attacker = b.Unit(false, 500, 3);
    BuffOut out{};
    // Invincibility keeps the hit from taking anything and conversion turns it into a cure, so the
    // two changes can't hide each other.
    out.flag = kFlagInvincible | kFlagConvert;
    b.em.AddComponent<BuffOut>(unit, out);
    DamagePiece p = b.Piece(attacker, 3, unit, 40, From::Skill);
    // The attacker is on the defending side here, and the healed unit on the attacking one. With
    // the value set by Piece, both records would name the same side and the piece would be
    // refused.
    p.additionSource.isAttacker = false;
    b.pieces = {p};
    b.h.Step();
    // 530 + 40. The cure made by the damage piece is applied in the same step, so the cures have
    // to be worked off after the damage.
    EXPECT_EQ(b.em.GetComponent<HP>(unit).value, 570);
}

TEST(BattleHpUpdateSystemTest, TheReductionCapIsReadFromTheConfigOnTheFirstDamage) {
    StepBench b;
    // Registered after the bench has already run a step. That works because the step had no damage
    // in it, so the cap hasn't been read yet. The table gives it in percent: 70 stands for 0.7.
    ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"dmgDecMax":70}})"));
    const Entity attacker = b.Unit(true, 500, 3);
    const Entity defender = b.Unit(false, 1000, 20);
    b.em.WriteComponent<ATKAddition>(defender).additionByBuff.dmgDec = 0.9f;
    DamagePiece p = b.Piece(attacker, 3, defender, 1.0f, From::Atk);
    p.type = Basis::Atk;
    p.atkSource = 100;
    b.pieces = {p};
    b.h.Step();
    // The reduction of 0.9 is cut to 0.7, so 100 x 0.3 = 30 is taken. Without a cap the unit would
    // keep 990.
    EXPECT_EQ(b.em.GetComponent<HP>(defender).value, 970);
}

}  // namespace
}  // namespace wendle::test
