// Buff logic: the periodic tick rule (first tick, initial effect, intervals below one step), what
// each periodic kind produces, the totals with layers, destroyed buffs, stun changes into the
// stop tag, and energy only for heroes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BuffLogicUpdateSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using Trigger = UnitStateChangeInfo::Trigger;

// A small battle world for driving the buff logic by hand. Unit and Buff make carriers and buffs
// tied together by a BuffElement in the carrier's list, and Persist makes a buff periodic.
// PersistPass then turns periodic buffs into records or grown values, TotalsPass sums the
// carriers' lists, and Finish applies and empties what the passes collected. The jobs write into
// the bench's own lists, so a test can look at them between a pass and Finish. The entity manager
// is declared first because the queries are built from it.
struct LogicBench {
    eng::ecs::EntityManager em;
    std::vector<DamagePiece> damage;
    std::vector<CurePiece> cures;
    HeroEnergyCollectSystem::CollectList energy;
    std::vector<UnitAddEnergyInfo> dot;
    std::vector<UnitStateChangeInfo> changes;
    std::vector<BuffOutDebugInfo> debug;
    eng::ecs::Query persist{em, eng::ecs::QueryDesc().With<UnitBuffType, BuffStatus, PersistBuffType>()};
    eng::ecs::Query carriers{em, eng::ecs::QueryDesc().With<BuffElement, ATKAddition, BuffOut>()};

    // Each call gives a new job over the same lists, so records from one job are still there for
    // the next. The memo is left unset, which makes the totals ask the store about every buff;
    // SystemTotals sets it to take the other path.
    [[nodiscard]] BuffLogicUpdateSystem::LogicJob Job() {
        BuffLogicUpdateSystem::LogicJob job;
        job.em = &em;
        job.damageList = &damage;
        job.cureList = &cures;
        job.energyCollectList = &energy;
        job.detEnergyCollect = &dot;
        job.stateChangeCollect = &changes;
        job.debugCollect = &debug;
        return job;
    }
    // The unit carries the three components the carriers query asks for, so the totals pass finds
    // it even while its list is empty. It starts without ForbidAction, which comes and goes with
    // the stun changes.
    Entity Unit(uint16_t id) {
        const Entity e = em.CreateEntity<BuffElement, ATKAddition, BuffOut, UniqueID>();
        em.WriteComponent<UniqueID>(e).id = id;
        return e;
    }
    // The two sides must agree: the status names the carrier and the carrier's element names the
    // buff and repeats its value. The buff has no PersistBuffType yet, so the periodic pass skips
    // it until Persist is called.
    Entity Buff(Entity target, BuffType type, float value, uint8_t layer = 1) {
        const Entity b = em.CreateEntity<UnitBuffType, BuffStatus, LifeTimeline>();
        BuffStatus& s = em.WriteComponent<BuffStatus>(b);
        s.type = type;
        s.value = value;
        s.target = target;
        em.WriteComponent<LifeTimeline>(b) = {true, true, 60};
        BuffElement element{};
        element.type = type;
        element.layer = layer;
        element.entity = b;
        element.value = value;  // as the buff stage makes it: with the status's value
        em.GetList<BuffElement>(target).push_back(element);
        return b;
    }
    // Adding the component moves the buff to another layout in the store while its handle stays
    // valid, so the element in the carrier's list still finds it. Some tests call this just to get
    // buffs of a second layout.
    void Persist(Entity buff, float interval, bool initial, float stepValue = 0) {
        PersistBuffType p;
        p.effectiveInterval = interval;
        p.initialEffect = initial;
        p.stepValue = stepValue;
        em.AddComponent(buff, p);
    }
    // One step of the periodic pass; true when something ticked.
    bool Tick() {
        // A tick is seen by the growth of the three record lists. Kinds that only grow their own
        // value add no record, so for them the result is false even when they ticked, and their
        // tests read the value instead.
        const size_t before = damage.size() + cures.size() + dot.size();
        Job().PersistPass(persist);
        const size_t after = damage.size() + cures.size() + dot.size();
        // Energy records are dropped after being counted, while damage and cures pile up so that a
        // test can count them at the end. A test that wants the energy records must call
        // PersistPass itself.
        dot.clear();
        return after > before;
    }
    // Runs a pass without the memo and finishes it, so stop tags are already in place on return
    // and the collected changes and notes are gone. Tests that check those lists run the pass and
    // Finish separately.
    void Totals() {
        auto job = Job();
        job.TotalsPass(carriers);
        job.Finish();
    }
    // The totals as the system runs them: at a system's write version, with the kept memo.
    BuffLogicUpdateSystem::TotalsMemo memo;
    eng::ecs::Query buffLayouts{em, eng::ecs::QueryDesc().With<BuffStatus>()};
    // A version of 0 means take the next one. Passing a version lets a test place the pass in the
    // same step as its own writes. The store's system version goes back to 0 at the end, so a
    // caller that wants to go on writing in that step has to set it again.
    void SystemTotals(uint64_t version = 0) {
        memo.buffLayouts = &buffLayouts;
        em.SetSystemVersion(version != 0 ? version : em.NextVersion());
        auto job = Job();
        job.memo = &memo;
        job.TotalsPass(carriers);
        job.Finish();
        em.SetSystemVersion(0);
    }
};

// A step adds 0.0333 to the timer, so after 30 steps it stands at 0.999, just short of the
// interval of 1, and step 31 brings it to 1.0323. The later gaps may differ by one step because
// the part beyond the interval is carried over.
TEST(BuffLogicUpdateSystemTest, APeriodicBuffWithoutInitialEffectFirstTicksAtStep31) {
    LogicBench b;
    const Entity unit = b.Unit(1);
    const Entity buff = b.Buff(unit, BuffType::DetHpByConstPersist, 5);
    b.Persist(buff, 1.0f, false);
    std::vector<int> ticks;
    // The bound of 100 steps leaves room for the third tick near step 91 and ends the loop if
    // ticks fail to come.
    for (int step = 1; step <= 100 && ticks.size() < 3; ++step) {
        if (b.Tick()) {
            ticks.push_back(step);
        }
    }
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0], 31);
    EXPECT_NEAR(ticks[1] - ticks[0], 30, 1);
    EXPECT_NEAR(ticks[2] - ticks[1], 30, 1);
    ASSERT_FALSE(b.damage.empty());
    EXPECT_EQ(b.damage[0].type, DamagePiece::Basis::None);
    EXPECT_EQ(b.damage[0].from, DamagePiece::From::Buff_Persist);
    EXPECT_FLOAT_EQ(b.damage[0].damage, 5);
}

// The tick on the first step does not take an interval off the timer, so the second one falls on
// step 31 as it would without the initial effect.
TEST(BuffLogicUpdateSystemTest, AnInitialEffectTicksAtOnceAndLaterOnlyWithMoreThanAStepOfLifeLeft) {
    LogicBench b;
    const Entity unit = b.Unit(1);
    const Entity buff = b.Buff(unit, BuffType::AddHpByMaxPersist, 0.1f);
    b.Persist(buff, 1.0f, true);
    EXPECT_TRUE(b.Tick()) << "the first step";
    EXPECT_FLOAT_EQ(b.em.GetComponent<PersistBuffType>(buff).time, 0.0333f) << "the first tick keeps the timer";
    int steps = 1;
    // The counter starts at 1 for the tick above and goes up once per step without a tick. Steps 2
    // to 30 bring it to 30, and the step that ends the loop is therefore number 31.
    while (!b.Tick() && steps < 60) {
        ++steps;
    }
    EXPECT_EQ(steps + 1, 31);
    // The next action falls in the buff's last step: skipped.
    b.em.WriteComponent<LifeTimeline>(buff).life = 0.02f;
    // Forty steps add about 1.33 to the timer, more than one interval, so an action certainly
    // falls due in this stretch and is held back by the short life rather than by the timer.
    for (int i = 0; i < 40; ++i) {
        EXPECT_FALSE(b.Tick()) << i;
    }
    ASSERT_EQ(b.cures.size(), 2u);
    EXPECT_EQ(b.cures[0].type, CurePiece::Basis::TargetMaxHp);
    EXPECT_TRUE(b.cures[0].isPercent);
}

// Calls the rule directly with the timer before and after a step. A start time of 0 marks the
// buff's first step, where the initial effect fires whatever the interval is. In the last row the
// life left equals one step, and the rule asks for more than that.
TEST(BuffLogicUpdateSystemTest, TheTickRuleByCase) {
    struct Case {
        const char* name;
        float t0, t1, interval;
        bool initial;
        float life;
        bool ticks;
    };
    const Case cases[] = {
        {"first step, no initial effect, short of the interval", 0, 0.0333f, 1, false, 10, false},
        {"first step with initial effect", 0, 0.0333f, 1, true, 10, true},
        {"first step past a short interval", 0, 0.0333f, 0.02f, false, 10, true},
        {"later step reaching the interval", 0.98f, 1.0133f, 1, false, 10, true},
        {"later step short of the interval", 0.5f, 0.5333f, 1, true, 10, false},
        {"initial effect reaching the interval with life left", 0.98f, 1.0133f, 1, true, 0.5f, true},
        {"initial effect reaching the interval in the last step", 0.98f, 1.0133f, 1, true, 0.0333f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuffLogicUpdateSystem::Ticks(c.t0, c.t1, c.interval, c.initial, c.life), c.ticks) << c.name;
    }
}

// A step of 0.0333 covers the interval of 0.02 more than once, yet gives a single tick. The value
// grows by 0.05 in each of five steps, from 0.1 to 0.35, and the timer builds up to 0.0865 since a
// later tick takes off just one interval.
TEST(BuffLogicUpdateSystemTest, AnIntervalBelowOneStepTicksEveryStep) {
    LogicBench b;
    const Entity unit = b.Unit(1);
    const Entity buff = b.Buff(unit, BuffType::AtkIncPersist, 0.1f);
    b.Persist(buff, 0.02f, false, 0.05f);
    for (int i = 0; i < 5; ++i) {
        (void)b.Tick();
    }
    EXPECT_NEAR(b.em.GetComponent<BuffStatus>(buff).value, 0.35f, 1e-5f) << "five steps of growth";
    // The first tick leaves the timer; each later one takes one interval off a step's growth.
    EXPECT_NEAR(b.em.GetComponent<PersistBuffType>(buff).time, 0.0333f + 4 * (0.0333f - 0.02f), 1e-5f);
}

// A periodic buff that grows changes its value after its element was made. The element's copy,
// which the totals read, follows every step of growth, of each kind that grows, beside a buff
// that keeps its value, on a carrier that is destroyed too; the totals stay those of the status
// values, to the bit. A periodic kind that does not grow changes neither.
TEST(BuffLogicUpdateSystemTest, AGrowingBuffsValueReachesItsElementAndTheTotals) {
    struct Case {
        const char* name;
        BuffType kind;
        uint8_t layer;
        bool carrierDestroyed;
        bool grows;
    };
    const Case cases[] = {
        {"attack up", BuffType::AtkIncPersist, 1, false, true},
        {"attack down, three layers", BuffType::AtkDecPersist, 3, false, true},
        {"damage taken down", BuffType::DmgDecPersist, 2, false, true},
        {"damage dealt up", BuffType::DmgIncPersist, 1, false, true},
        {"on a destroyed carrier", BuffType::AtkIncPersist, 1, true, true},
        {"a kind that does not grow", BuffType::DetHpByConstPersist, 1, false, false},
    };
    // Compares floats by their bit pattern, which also tells 0 from -0 and shows a difference in
    // the last digit that a tolerance would hide.
    const auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogicBench b;
        const Entity unit = b.Unit(1);
        (void)b.Buff(unit, BuffType::AtkInc, 0.3f);
        // The growing buff sits between two that keep their value, so a growth step written to the
        // wrong element of the list would show up in one of the neighbours.
        const Entity buff = b.Buff(unit, c.kind, 0.1f, c.layer);
        b.Persist(buff, 0.02f, false, 0.05f);
        (void)b.Buff(unit, BuffType::DmgDec, 0.7f);
        if (c.carrierDestroyed) {
            b.em.DestroyEntity(unit);  // its list stays until the buff clean-up
        }
        // The periodic pass comes first so that the totals of a step already hold that step's
        // growth. For three layers of attack down, step 1 raises 0.1 to 0.15 and the attack total
        // is 0.3 - 0.45 = -0.15.
        for (int step = 1; step <= 5; ++step) {
            (void)b.Tick();
            b.Totals();
            float atk = 0, dmgDec = 0, dmgInc = 0;
            // The sums are built in list order, as float addition depends on the order and the
            // comparison below is exact.
            for (const BuffElement& element : b.em.ReadList<BuffElement>(unit)) {
                const float value = b.em.GetComponent<BuffStatus>(element.entity).value;
                EXPECT_EQ(bits(element.value), bits(value)) << "step " << step;
                const float v = value * static_cast<float>(std::max<int>(element.layer, 1));
                if (element.type == BuffType::AtkInc || element.type == BuffType::AtkIncPersist) {
                    atk += v;
                } else if (element.type == BuffType::AtkDecPersist) {
                    atk -= v;
                } else if (element.type == BuffType::DmgDec || element.type == BuffType::DmgDecPersist) {
                    dmgDec += v;
                } else if (element.type == BuffType::DmgIncPersist) {
                    dmgInc += v;
                }
            }
            const float grown = b.em.GetComponent<BuffStatus>(buff).value;
            // With an interval shorter than a step the growth shows from step 1 on. The kind that
            // does not grow must keep exactly the 0.1f it was made with.
            EXPECT_EQ(grown > 0.1f, c.grows) << "step " << step;
            // For a destroyed carrier the check ends with the elements' copies above, which must
            // follow the growth even there.
            if (!c.carrierDestroyed) {
                const ATKAddition& addition = b.em.GetComponent<ATKAddition>(unit);
                EXPECT_EQ(bits(addition.additionByBuff.atkInc), bits(atk)) << "step " << step;
                EXPECT_EQ(bits(addition.additionByBuff.dmgDec), bits(dmgDec)) << "step " << step;
                EXPECT_EQ(bits(addition.additionByBuff.dmgInc), bits(dmgInc)) << "step " << step;
            }
        }
    }
}

// Four periodic kinds tick in one pass through their initial effect, each landing in the list and
// with the basis its kind calls for.
TEST(BuffLogicUpdateSystemTest, PeriodicKindsProduceTheirRecords) {
    LogicBench b;
    const Entity source = b.Unit(7);
    const Entity unit = b.Unit(1);
    const Entity atk = b.Buff(unit, BuffType::DetHpByAtkPersist, 1.5f);
    b.em.WriteComponent<BuffStatus>(atk).source = source;
    b.em.WriteComponent<BuffStatus>(atk).sourceUniqueId = 7;
    b.Persist(atk, 1, true);
    // The attack value is kept on the periodic component, and the record must carry this 80. The
    // source unit has no attack of its own here, so the number can come from nowhere else.
    b.em.WriteComponent<PersistBuffType>(atk).atkSource = 80;
    const Entity max = b.Buff(unit, BuffType::DetHpByMaxPersist, 0.02f);
    b.Persist(max, 1, true);
    const Entity drain = b.Buff(unit, BuffType::DetEnergyPersist, 7.9f);
    b.Persist(drain, 1, true);
    const Entity gain = b.Buff(unit, BuffType::AddEnergyPersist, 3.5f);
    b.Persist(gain, 1, true);
    // The pass is run directly because Tick would clear the energy records before they could be
    // checked.
    b.Job().PersistPass(b.persist);
    ASSERT_EQ(b.damage.size(), 2u);
    EXPECT_EQ(b.damage[0].type, DamagePiece::Basis::Atk);
    EXPECT_EQ(b.damage[0].atkSource, 80);
    EXPECT_EQ(b.damage[0].attacker, source);
    EXPECT_EQ(b.damage[0].attackerUniqueId, 7);
    EXPECT_EQ(b.damage[0].target, unit);
    EXPECT_EQ(b.damage[1].type, DamagePiece::Basis::TargetMaxHp);
    ASSERT_EQ(b.dot.size(), 2u);
    // Energy is cut to a whole number toward zero: 7.9 drained becomes -7, where rounding down
    // would give -8, and 3.5 gained becomes 3.
    EXPECT_EQ(b.dot[0].dot, -7);
    EXPECT_EQ(b.dot[1].dot, 3);
}

// Kinds that raise and lower the same thing share one signed total. Attack is 0.1 * 3 - 0.05 =
// 0.25 and movement is 0.1 - 0.3 = -0.2, while damage taken and damage dealt stay apart.
TEST(BuffLogicUpdateSystemTest, TotalsSumByKindWithLayersAsMultiplier) {
    LogicBench b;
    const Entity unit = b.Unit(1);
    (void)b.Buff(unit, BuffType::AtkInc, 0.1f, 3);
    (void)b.Buff(unit, BuffType::AtkDecPersist, 0.05f);
    (void)b.Buff(unit, BuffType::DmgDec, 0.2f, 0);  // layer 0 counts once
    (void)b.Buff(unit, BuffType::DmgIncPersist, 0.15f);
    (void)b.Buff(unit, BuffType::MoveSpeedDec, 0.3f);
    (void)b.Buff(unit, BuffType::MoveSpeedInc, 0.1f);
    (void)b.Buff(unit, BuffType::AtkSpeedDec, 0.4f);
    (void)b.Buff(unit, BuffType::DmgBounce, 0.25f);
    (void)b.Buff(unit, BuffType::EnergyRecover, 0.5f);
    (void)b.Buff(unit, BuffType::FinalDmgInc, 0.06f);
    (void)b.Buff(unit, BuffType::FinalDmgDec, 0.07f);
    (void)b.Buff(unit, BuffType::Invincible, 99);
    // The element of this buff stays in the list after the buff is gone. Its value of 5 is large
    // enough to be plain in the attack total if it were still counted.
    const Entity gone = b.Buff(unit, BuffType::AtkInc, 5);
    b.em.RemoveComponent<BuffStatus>(gone);
    b.em.DestroyEntity(gone);
    b.Totals();
    const ATKAddition& a = b.em.GetComponent<ATKAddition>(unit);
    EXPECT_FLOAT_EQ(a.additionByBuff.atkInc, 0.25f);
    EXPECT_FLOAT_EQ(a.additionByBuff.dmgDec, 0.2f);
    EXPECT_FLOAT_EQ(a.additionByBuff.dmgInc, 0.15f);
    EXPECT_FLOAT_EQ(a.dmgInfluenceByBuff.finalDmgInc, 0.06f);
    EXPECT_FLOAT_EQ(a.dmgInfluenceByBuff.finalDmgDec, 0.07f);
    const BuffOut& out = b.em.GetComponent<BuffOut>(unit);
    EXPECT_FLOAT_EQ(out.moveSpeedPercent, -0.2f);
    EXPECT_FLOAT_EQ(out.atkSpeedPercent, -0.4f);
    EXPECT_FLOAT_EQ(out.dmgBounces, 0.25f);
    EXPECT_FLOAT_EQ(out.energyRecoveryDecPercent, 0.5f);
    EXPECT_NE(out.flag & static_cast<int64_t>(BuffType::Invincible), 0) << "other kinds set their bit";
    EXPECT_NE(out.flag & static_cast<int64_t>(BuffType::AtkInc), 0);
    EXPECT_TRUE(b.changes.empty());

    // A second bench with a single buff checks the layer multiplier alone, without the attack-down
    // buff that lowers the total above.
    LogicBench layers;
    const Entity three = layers.Unit(2);
    (void)layers.Buff(three, BuffType::AtkInc, 0.1f, 3);
    layers.Totals();
    EXPECT_FLOAT_EQ(layers.em.GetComponent<ATKAddition>(three).additionByBuff.atkInc, 0.3f);
}

// The element still says Dizziness, but its kind counts only while the buff's status can be found.
// So the flag stays 0 and the carrier is not stopped.
TEST(BuffLogicUpdateSystemTest, ADestroyedBuffAddsNothingAndSetsNoBit) {
    LogicBench b;
    const Entity unit = b.Unit(1);
    const Entity gone = b.Buff(unit, BuffType::Dizziness, 1);
    // The status has to be removed as well as the entity destroyed. A destroyed buff that still
    // has its status keeps counting, as the tests with kept values below rely on.
    b.em.RemoveComponent<BuffStatus>(gone);
    b.em.DestroyEntity(gone);
    b.Totals();
    EXPECT_EQ(b.em.GetComponent<BuffOut>(unit).flag, 0);
    EXPECT_FALSE(b.em.HasComponent<ForbidAction>(unit));
}

// The system sums the blocks whose buffs it found all live without asking the store again; each
// change between its passes that can drop or add a buff's value must still show, bit for bit, as
// a pass that asks about every buff finds it.
TEST(BuffLogicUpdateSystemTest, KeptTotalsSeeEveryChangeBetweenPasses) {
    struct Case {
        const char* name;
        std::function<void(LogicBench&, const std::vector<Entity>& units, const std::vector<Entity>& buffs)> change;
    };
    const Case cases[] = {
        {"gone for good",
         [](LogicBench& b, const auto&, const auto& buffs) {
             // With two buffs per unit, buffs[5] is the movement buff of the third unit. Once it
             // is gone, that unit's movement total must go from -0.5 back to 0.
             b.em.RemoveComponent<BuffStatus>(buffs[5]);
             b.em.DestroyEntity(buffs[5]);
         }},
        {"destroyed, its value kept",
         [](LogicBench& b, const auto&, const auto& buffs) { b.em.DestroyEntity(buffs[5]); }},
        {"destroyed, then its value dropped",
         [](LogicBench& b, const auto&, const auto& buffs) {
             // A pass runs between the two halves of the removal. It may still count the value,
             // and it must not leave the block marked in a way that hides the later loss of the
             // status.
             b.em.DestroyEntity(buffs[5]);
             b.SystemTotals();
             b.em.RemoveComponent<BuffStatus>(buffs[5]);
         }},
        {"its value dropped",
         [](LogicBench& b, const auto&, const auto& buffs) { b.em.RemoveComponent<BuffStatus>(buffs[5]); }},
        {"gone and its index taken",
         [](LogicBench& b, const auto&, const auto& buffs) {
             // The new buff may take the index just freed, so the old handle must not be matched
             // to it by index alone.
             b.em.RemoveComponent<BuffStatus>(buffs[5]);
             b.em.DestroyEntity(buffs[5]);
             (void)b.em.CreateEntity<UnitBuffType, BuffStatus, LifeTimeline>();
         }},
        {"moved to another layout of buffs",
         [](LogicBench& b, const auto&, const auto& buffs) { b.Persist(buffs[5], 1.0f, false); }},
        {"a stale handle added",
         [](LogicBench& b, const auto& units, const auto&) {
             // This element names a unit, which has no BuffStatus. Its copied value of 1000 would
             // give an attack total far from the right one if the pass trusted the block without
             // noticing the new element.
             BuffElement stranger{};
             stranger.type = BuffType::AtkInc;
             stranger.entity = units[0];  // no buff value
             stranger.value = 1000;
             b.em.GetList<BuffElement>(units[1]).push_back(stranger);
         }},
        {"a value set", [](LogicBench& b, const auto&, const auto& buffs) { SetBuffValue(b.em, buffs[5], 7.5f); }},
        {"a list written in the pass's own step, then again",
         [](LogicBench& b, const auto& units, const auto&) {
             // Both list writes and the pass between them share one version. The second write
             // comes after the pass but carries the same number, so a test for strictly newer
             // versions would miss the added element.
             const uint64_t version = b.em.NextVersion();
             b.em.SetSystemVersion(version);
             b.em.GetList<BuffElement>(units[1])[0].value = 2;
             b.SystemTotals(version);
             // SystemTotals put the system version back to 0, so it is set again here to place the
             // second write in the pass's step.
             b.em.SetSystemVersion(version);
             BuffElement stranger{};
             stranger.type = BuffType::AtkInc;
             stranger.entity = units[0];
             stranger.value = 1000;
             b.em.GetList<BuffElement>(units[1]).push_back(stranger);
             b.em.SetSystemVersion(0);
         }},
    };
    const auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    for (const Case& c : cases) {
        LogicBench b;
        std::vector<Entity> units;
        std::vector<Entity> buffs;
        // Attack values differ from unit to unit, 0.25 to 1 with two layers each, so totals
        // swapped between units would show.
        for (int u = 0; u < 4; ++u) {
            units.push_back(b.Unit(static_cast<uint16_t>(u + 1)));
            buffs.push_back(b.Buff(units.back(), BuffType::AtkInc, 0.25f * static_cast<float>(u + 1), 2));
            buffs.push_back(b.Buff(units.back(), BuffType::MoveSpeedDec, 0.5f));
        }
        b.SystemTotals();
        b.SystemTotals();
        // Without a block in the memo the case would take the full path both times and prove
        // nothing about the kept one.
        ASSERT_FALSE(b.memo.live.empty()) << c.name << ": the carriers' block is known live";
        c.change(b, units, buffs);
        b.SystemTotals();
        // The results are copied because the pass without a memo writes its totals into the same
        // components.
        std::vector<std::pair<ATKAddition, BuffOut>> kept;
        for (const Entity unit : units) {
            kept.emplace_back(b.em.GetComponent<ATKAddition>(unit), b.em.GetComponent<BuffOut>(unit));
        }
        b.Totals();  // every buff asked about
        for (size_t u = 0; u < units.size(); ++u) {
            const ATKAddition& addition = b.em.GetComponent<ATKAddition>(units[u]);
            const BuffOut& out = b.em.GetComponent<BuffOut>(units[u]);
            EXPECT_EQ(bits(kept[u].first.additionByBuff.atkInc), bits(addition.additionByBuff.atkInc))
                << c.name << ", unit " << u;
            EXPECT_EQ(bits(kept[u].second.moveSpeedPercent), bits(out.moveSpeedPercent)) << c.name << ", unit " << u;
            EXPECT_EQ(kept[u].second.flag, out.flag) << c.name << ", unit " << u;
        }
    }
}

// Stun and freeze count as one stopped state. A change is reported when the first of them arrives
// and when the last one goes, not when one joins or leaves while the other still holds.
TEST(BuffLogicUpdateSystemTest, StunAndFreezeStopTheUnitOnceAndFreeItWhenBothAreGone) {
    LogicBench b;
    const Entity unit = b.Unit(1);
    const Entity freeze = b.Buff(unit, BuffType::FreezeWithBuff, 0);
    b.Totals();
    EXPECT_TRUE(b.em.HasComponent<ForbidAction>(unit));
    std::vector<Trigger> seen;
    auto job = b.Job();
    // The triggers are copied out before Finish, which applies the changes and empties the list.
    // Reading the list afterwards would show nothing.
    const auto step = [&] {
        job.TotalsPass(b.carriers);
        for (const UnitStateChangeInfo& c : b.changes) {
            seen.push_back(c.trigger);
        }
        job.Finish();
    };
    const Entity stun = b.Buff(unit, BuffType::Dizziness, 0);
    step();
    EXPECT_TRUE(seen.empty()) << "already stopped";
    // Taking the status away ends the buff for the totals even though its element stays in the
    // carrier's list.
    b.em.RemoveComponent<BuffStatus>(freeze);
    step();
    EXPECT_TRUE(seen.empty()) << "the stun still holds";
    EXPECT_TRUE(b.em.HasComponent<ForbidAction>(unit));
    b.em.RemoveComponent<BuffStatus>(stun);
    step();
    // Three steps ran and only the last one changed the state, so a single trigger is expected for
    // the whole sequence.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Trigger::DizzinessOut);
    EXPECT_FALSE(b.em.HasComponent<ForbidAction>(unit));
}

// A note holds the totals before and after and the length of the unit's list. The first pass
// compares with the zero totals the unit was made with, so movement going from 0 to 0.2 is a
// change; an equal second pass adds no note.
TEST(BuffLogicUpdateSystemTest, ChangedTotalsAreNotedForDiagnostics) {
    LogicBench b;
    const Entity unit = b.Unit(4);
    (void)b.Buff(unit, BuffType::MoveSpeedInc, 0.2f);
    auto job = b.Job();
    job.TotalsPass(b.carriers);
    ASSERT_EQ(b.debug.size(), 1u);
    EXPECT_EQ(b.debug[0].uniqueId, 4);
    EXPECT_EQ(b.debug[0].count, 1);
    EXPECT_FLOAT_EQ(b.debug[0].current.moveSpeedPercent, 0.2f);
    EXPECT_FLOAT_EQ(b.debug[0].last.moveSpeedPercent, 0);
    job.Finish();
    EXPECT_TRUE(b.debug.empty());
    job.TotalsPass(b.carriers);
    EXPECT_TRUE(b.debug.empty()) << "nothing changed";
}

// The periodic pass records energy for both units, and Finish decides who gets it. The soldier has
// neither the hero component nor a skill link, so its record is dropped.
TEST(BuffLogicUpdateSystemTest, EnergyBuffsReachOnlyHeroes) {
    LogicBench b;
    const Entity soldier = b.Unit(1);
    const Entity hero = b.Unit(2);
    b.em.AddComponent<UnitHeroType>(hero);
    // The energy list is keyed by the skill entity, not by the hero, so the hero needs this link
    // for its 6 points to arrive.
    const Entity skill = b.em.CreateEntity();
    BattleHeroSkill link{};
    link.skill = skill;
    b.em.AddComponent(hero, link);
    for (const Entity unit : {soldier, hero}) {
        const Entity buff = b.Buff(unit, BuffType::AddEnergyPersist, 6);
        b.Persist(buff, 1, true);
    }
    auto job = b.Job();
    job.PersistPass(b.persist);
    job.Finish();
    ASSERT_EQ(b.energy.size(), 1u);
    EXPECT_EQ(b.energy.begin()->first, skill);
    EXPECT_EQ(b.energy.begin()->second.value, 6);
    EXPECT_EQ(b.energy.begin()->second.from, EnergyCollectInfo::From::Buff);
    // Finish empties the periodic records, including the soldier's, so none is left to be applied
    // in a later step.
    EXPECT_TRUE(b.dot.empty());
}

// The totals read every buff's value as the store holds it: buffs of several layouts side by side
// in one list, handles of entities without a buff value, stale handles whose index was reused,
// destroyed buffs that keep their value, in both index ranges; over seeded worlds against sums
// taken with the store's own look-up, to the bit.
TEST(BuffLogicUpdateSystemTest, TotalsReadEveryBuffAsTheStoreHoldsIt) {
    const BuffType kinds[] = {BuffType::AtkInc,       BuffType::AtkDec,    BuffType::DmgDec,
                              BuffType::MoveSpeedDec, BuffType::Dizziness, static_cast<BuffType>(3)};
    const auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        LogicBench b;
        std::mt19937 rng(seed);
        if (seed % 2 == 0) {
            b.em.EnterLogicStep();  // the logic index range
        }
        std::vector<Entity> units;
        std::vector<Entity> buffs;
        for (int u = 0; u < 12; ++u) {
            units.push_back(b.Unit(static_cast<uint16_t>(u + 1)));
        }
        // About ten buffs fall on each unit, with layers 0 to 3 and several kinds mixed, so lists
        // hold neighbours of different layouts and buffs of one carrier lie far apart in the
        // store.
        for (int i = 0; i < 120; ++i) {
            const Entity unit = units[rng() % units.size()];
            const Entity buff = b.Buff(unit, kinds[rng() % 6], 0.01f * static_cast<float>(1 + rng() % 300),
                                       static_cast<uint8_t>(rng() % 4));
            if (rng() % 3 == 0) {
                b.Persist(buff, 1.0f, false);  // another layout
            }
            buffs.push_back(buff);
            if (rng() % 10 == 0) {
                BuffElement stranger{};
                stranger.type = BuffType::AtkInc;
                stranger.entity = units[rng() % units.size()];  // no buff value
                stranger.value = 1000;                          // which must not count
                b.em.GetList<BuffElement>(unit).push_back(stranger);
            }
        }
        // Their elements stay in the lists. Those in case 0 must add nothing, while those in case
        // 1 still have a readable status and must go on counting.
        for (const Entity buff : buffs) {
            switch (rng() % 6) {
                case 0:  // gone for good: its index is free for the buffs made below
                    b.em.RemoveComponent<BuffStatus>(buff);
                    b.em.DestroyEntity(buff);
                    break;
                case 1:  // destroyed, its value kept
                    b.em.DestroyEntity(buff);
                    break;
                default:
                    break;
            }
        }
        // New buffs can take the indices freed above, which leaves old elements whose index is in
        // use again by a different buff.
        for (int i = 0; i < 30; ++i) {
            (void)b.Buff(units[rng() % units.size()], kinds[rng() % 6], 0.5f, 1);
        }
        b.Totals();
        for (const Entity unit : units) {
            float atk = 0, dmgDec = 0, move = 0;
            int64_t flag = 0;
            for (const BuffElement& element : b.em.ReadList<BuffElement>(unit)) {
                // The look-up through the store decides what counts: an element without a status
                // is skipped before its flag or value is used, and the value comes from the status
                // rather than from the element's copy.
                const BuffStatus* status = b.em.TryGetComponent<BuffStatus>(element.entity);
                if (!status) {
                    continue;
                }
                float v = status->value;
                // Layers 0 and 1 both leave the value as it is, so the multiplication starts at 2.
                if (element.layer >= 2) {
                    v *= static_cast<float>(element.layer);
                }
                flag |= static_cast<int64_t>(element.type);
                if (element.type == BuffType::AtkInc) {
                    atk += v;
                } else if (element.type == BuffType::AtkDec) {
                    atk -= v;
                } else if (element.type == BuffType::DmgDec) {
                    dmgDec += v;
                } else if (element.type == BuffType::MoveSpeedDec) {
                    move -= v;
                }
            }
            const ATKAddition& addition = b.em.GetComponent<ATKAddition>(unit);
            const BuffOut& out = b.em.GetComponent<BuffOut>(unit);
            EXPECT_EQ(bits(addition.additionByBuff.atkInc), bits(atk)) << "seed " << seed;
            EXPECT_EQ(bits(addition.additionByBuff.dmgDec), bits(dmgDec)) << "seed " << seed;
            EXPECT_EQ(bits(out.moveSpeedPercent), bits(move)) << "seed " << seed;
            EXPECT_EQ(out.flag, flag) << "seed " << seed;
            EXPECT_EQ(bits(out.atkSpeedPercent), bits(0.0f)) << "a kind of no list adds nothing";
        }
    }
}

// Every layer a buff can have, up to the largest, multiplies as the float of the larger of the
// layer and 1; between two buffs, a handle of an entity without a buff value or a stale handle
// (its index taken again) adds nothing and leaves the next buff's value as it is.
TEST(BuffLogicUpdateSystemTest, EveryLayerMultipliesAndHandlesWithoutValueLeaveTheNextBuffAlone) {
    const auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    LogicBench b;
    const Entity unit = b.Unit(1);
    // Made and freed before any other buff so that the handle is already out of date when it is
    // first put into a list.
    const Entity stale = b.em.CreateEntity<UnitBuffType, BuffStatus>();
    b.em.RemoveComponent<BuffStatus>(stale);
    b.em.DestroyEntity(stale);  // the first buff below takes its index
    // Covers the full range of the 8-bit layer. For layer 20 the value is 0.001 * 4 = 0.004 and
    // the expected attack total is 0.004 * 20 = 0.08.
    for (int layer = 0; layer <= 255; ++layer) {
        const float value = 0.001f * static_cast<float>(1 + layer % 17);
        (void)b.Buff(unit, BuffType::AtkInc, value, static_cast<uint8_t>(layer));
        b.Totals();
        const float expected = value * static_cast<float>(std::max(layer, 1));
        EXPECT_EQ(bits(b.em.GetComponent<ATKAddition>(unit).additionByBuff.atkInc), bits(expected)) << layer;
        // Between two buffs: a unit (no buff value) or the stale handle.
        BuffElement stranger{};
        stranger.type = BuffType::DmgDec;
        // Even layers use a live entity without a status and odd ones the stale handle, so both
        // ways of finding no value are met across the range.
        stranger.entity = layer % 2 == 0 ? unit : stale;
        stranger.value = 1000;  // its copy of a value must not count either
        b.em.GetList<BuffElement>(unit).push_back(stranger);
        (void)b.Buff(unit, BuffType::DmgDec, value, 1);
        b.Totals();
        EXPECT_EQ(bits(b.em.GetComponent<ATKAddition>(unit).additionByBuff.dmgDec), bits(value)) << layer;
        EXPECT_EQ(b.em.GetComponent<BuffOut>(unit).flag,
                  static_cast<int64_t>(BuffType::AtkInc) | static_cast<int64_t>(BuffType::DmgDec))
            << "a handle without a value sets no bit";
        // The list is emptied so that the next layer starts with its own buff alone. The buff
        // entities themselves stay in the store.
        b.em.GetList<BuffElement>(unit).clear();
    }
}

TEST(BuffLogicUpdateSystemTest, TotalsOverManyBlocksGiveEveryKindItsSumBitForBit) {
    // Every kind there is, and values that are no single kind (they only set their bits).
    std::vector<BuffType> kinds(std::begin(kBuffTypeValues), std::end(kBuffTypeValues));
    // These extra values match no single kind. The one made of two kinds must set both bits but
    // add to neither total, since a sum goes by the whole value and not by its bits.
    kinds.push_back(static_cast<BuffType>(0));
    kinds.push_back(
        static_cast<BuffType>(static_cast<uint64_t>(BuffType::AtkInc) | static_cast<uint64_t>(BuffType::DmgDec)));
    kinds.push_back(static_cast<BuffType>(uint64_t{1} << 40));
    const auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    LogicBench b;
    std::mt19937 rng(77);
    std::vector<Entity> units;
    // The carriers are spread over several blocks, so the pass must start its sums afresh for each
    // unit and also carry on correctly from one block to the next.
    for (int u = 0; u < 300; ++u) {  // more than two blocks of carriers
        units.push_back(b.Unit(static_cast<uint16_t>(u + 1)));
    }
    for (const Entity unit : units) {
        const uint32_t count = rng() % 7;  // some carry none
        for (uint32_t i = 0; i < count; ++i) {
            const Entity buff = b.Buff(unit, kinds[rng() % kinds.size()], 0.01f * static_cast<float>(1 + rng() % 500),
                                       static_cast<uint8_t>(rng() % 5));
            // A quarter of the buffs move to the second layout, so neighbours in one list often
            // have their statuses in different blocks.
            if (rng() % 4 == 0) {
                b.Persist(buff, 1.0f, false);  // a second layout of buffs, its blocks between the others
            }
        }
    }
    b.Totals();
    for (const Entity unit : units) {
        float atk = 0, dmgDec = 0, dmgInc = 0, bounce = 0, energyDec = 0, move = 0, atkSpeed = 0, finalDec = 0,
              finalInc = 0;
        int64_t flag = 0;
        for (const BuffElement& element : b.em.ReadList<BuffElement>(unit)) {
            const BuffStatus* status = b.em.TryGetComponent<BuffStatus>(element.entity);
            // No buff is removed in this test, so a missing status means the world was set up
            // wrongly and the sums below would mean nothing.
            ASSERT_NE(status, nullptr);
            float v = status->value;
            if (element.layer >= 2) {
                v *= static_cast<float>(element.layer);
            }
            flag |= static_cast<int64_t>(element.type);
            // A periodic kind goes into the same sum as its plain partner. Values that are no
            // single kind reach the default branch, having already set their bits in the flag
            // above.
            switch (element.type) {
                case BuffType::AtkInc:
                case BuffType::AtkIncPersist:
                    atk += v;
                    break;
                case BuffType::AtkDec:
                case BuffType::AtkDecPersist:
                    atk -= v;
                    break;
                case BuffType::DmgDec:
                case BuffType::DmgDecPersist:
                    dmgDec += v;
                    break;
                case BuffType::DmgInc:
                case BuffType::DmgIncPersist:
                    dmgInc += v;
                    break;
                case BuffType::DmgBounce:
                    bounce += v;
                    break;
                case BuffType::EnergyRecover:
                    energyDec += v;
                    break;
                case BuffType::MoveSpeedInc:
                    move += v;
                    break;
                case BuffType::MoveSpeedDec:
                    move -= v;
                    break;
                case BuffType::AtkSpeedInc:
                    atkSpeed += v;
                    break;
                case BuffType::AtkSpeedDec:
                    atkSpeed -= v;
                    break;
                case BuffType::FinalDmgDec:
                    finalDec += v;
                    break;
                case BuffType::FinalDmgInc:
                    finalInc += v;
                    break;
                default:
                    break;
            }
        }
        const ATKAddition& a = b.em.GetComponent<ATKAddition>(unit);
        const BuffOut& out = b.em.GetComponent<BuffOut>(unit);
        const uint16_t id = b.em.GetComponent<UniqueID>(unit).id;
        EXPECT_EQ(bits(a.additionByBuff.atkInc), bits(atk)) << "unit " << id;
        EXPECT_EQ(bits(a.additionByBuff.dmgDec), bits(dmgDec)) << "unit " << id;
        EXPECT_EQ(bits(a.additionByBuff.dmgInc), bits(dmgInc)) << "unit " << id;
        EXPECT_EQ(bits(a.dmgInfluenceByBuff.finalDmgDec), bits(finalDec)) << "unit " << id;
        EXPECT_EQ(bits(a.dmgInfluenceByBuff.finalDmgInc), bits(finalInc)) << "unit " << id;
        EXPECT_EQ(bits(out.dmgBounces), bits(bounce)) << "unit " << id;
        EXPECT_EQ(bits(out.energyRecoveryDecPercent), bits(energyDec)) << "unit " << id;
        EXPECT_EQ(bits(out.moveSpeedPercent), bits(move)) << "unit " << id;
        EXPECT_EQ(bits(out.atkSpeedPercent), bits(atkSpeed)) << "unit " << id;
        EXPECT_EQ(out.flag, flag) << "unit " << id;
    }
}

// What the diagnostics and the stop changes of one pass should hold, found unit by unit in store
// order (the query's) from the store's own look-up: the totals of the kinds the test uses,
// against the last ones.
struct ExpectedReports {
    std::vector<BuffOutDebugInfo> debug;
    std::vector<UnitStateChangeInfo> changes;
};

// Works out what the next pass should report and then stores the new totals in last. It therefore
// has to run once per step and before the pass, while the units still lie in the order the pass
// will meet them.
ExpectedReports Expect(LogicBench& b, std::map<Entity, BuffOut>& last) {
    // Either kind stops a unit, so the two bits are tested together and a change from one to the
    // other is no event.
    constexpr int64_t kStops =
        static_cast<int64_t>(BuffType::Dizziness) | static_cast<int64_t>(BuffType::FreezeWithBuff);
    std::vector<Entity> order;
    b.carriers.ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            order.push_back(e);
        }
    });
    ExpectedReports expected;
    for (const Entity unit : order) {
        BuffOut now;
        const auto list = b.em.ReadList<BuffElement>(unit);
        for (const BuffElement& element : list) {
            const BuffStatus* status = b.em.TryGetComponent<BuffStatus>(element.entity);
            if (!status) {
                continue;
            }
            // Layers are left out because the buffs of this test have the default layer of 1.
            now.flag |= static_cast<int64_t>(element.type);
            if (element.type == BuffType::MoveSpeedInc) {
                now.moveSpeedPercent += status->value;
            }
        }
        // A unit met for the first time gets empty totals here, so one without buffs counts as
        // unchanged and gives no note.
        BuffOut& before = last[unit];
        if (!(now == before)) {
            expected.debug.push_back(
                {b.em.GetComponent<UniqueID>(unit).id, now, before, static_cast<int32_t>(list.size())});
        }
        // Only the step between no stop bit and at least one gives a change. A second stop kind
        // joining the first alters the flag, which makes a note for diagnostics but no trigger.
        const bool wasFree = (before.flag & kStops) == 0;
        const bool isFree = (now.flag & kStops) == 0;
        if (wasFree != isFree) {
            expected.changes.push_back({unit, isFree ? Trigger::DizzinessOut : Trigger::DizzinessIn});
        }
        before = now;
    }
    return expected;
}

// Every unit whose totals change is noted for diagnostics, and every stop and release is
// reported, in store order, however many change in one pass: far more than one block's worth,
// in runs longer and shorter than any the pass may gather before it reports, between units that
// do not change; stopped units move to a layout of their own between the passes.
TEST(BuffLogicUpdateSystemTest, EveryChangeIsReportedInStoreOrderHoweverManyChangeInAPass) {
    for (const bool diagnostics : {true, false}) {
        LogicBench b;
        std::vector<Entity> units;
        std::vector<Entity> moves;
        std::vector<Entity> stuns;
        for (int u = 0; u < 400; ++u) {  // more than two blocks of carriers
            const Entity unit = b.Unit(static_cast<uint16_t>(u + 1));
            units.push_back(unit);
            // Runs of units without buffs (no change from nothing) break up the changed ones.
            moves.push_back(u % 50 < 10 ? Entity{}
                                        : b.Buff(unit, BuffType::MoveSpeedInc, 0.01f * static_cast<float>(u)));
            stuns.push_back(u % 3 == 0 ? b.Buff(unit, BuffType::Dizziness, 1) : Entity{});
        }
        std::map<Entity, BuffOut> last;
        // Each step: which units change, and how.
        const std::function<void(size_t)> steps[] = {
            [](size_t) {},   // the first totals of every unit with buffs
            [&](size_t u) {  // a few values change, a few stuns end
                if (u % 7 == 0 && !moves[u].IsNull()) {
                    SetBuffValue(b.em, moves[u], b.em.GetComponent<BuffStatus>(moves[u]).value + 1);
                }
                // Stuns exist on multiples of 3, so together with this test they end on multiples
                // of 12, which gives 34 scattered releases among the 400 units.
                if (u % 4 == 0 && !stuns[u].IsNull()) {
                    b.em.RemoveComponent<BuffStatus>(stuns[u]);
                }
            },
            [](size_t) {},   // nothing changes
            [&](size_t u) {  // long runs of stuns and changes, one after another
                // Doubling alters a value that is not 0, so every unit picked here gets a note.
                // The freezes below cover a hundred units in a row, and those still stunned must
                // give a note without a second stop change.
                if (u >= 60 && u < 300 && !moves[u].IsNull()) {
                    SetBuffValue(b.em, moves[u], b.em.GetComponent<BuffStatus>(moves[u]).value * 2);
                }
                if (u >= 100 && u < 200) {
                    (void)b.Buff(units[u], BuffType::FreezeWithBuff, 0);
                }
            },
        };
        for (size_t step = 0; step < std::size(steps); ++step) {
            for (size_t u = 0; u < units.size(); ++u) {
                steps[step](u);
            }
            // The expectation is taken before the pass, since it reads the store order and Finish
            // moves units that gain or lose the stop tag to other layouts.
            const ExpectedReports expected = Expect(b, last);
            auto job = b.Job();
            if (!diagnostics) {
                // A null list switches the notes off. The stop changes must still be found, though
                // they come from the same comparison of old and new totals.
                job.debugCollect = nullptr;  // stop changes alone
            }
            job.TotalsPass(b.carriers);
            // The sizes are asserted first because the loops below index both lists by position,
            // which also checks the order of the reports.
            ASSERT_EQ(b.debug.size(), diagnostics ? expected.debug.size() : 0u) << "step " << step;
            for (size_t k = 0; k < b.debug.size(); ++k) {
                EXPECT_EQ(b.debug[k].uniqueId, expected.debug[k].uniqueId) << "step " << step << " note " << k;
                EXPECT_EQ(b.debug[k].current, expected.debug[k].current) << "step " << step << " note " << k;
                EXPECT_EQ(b.debug[k].last, expected.debug[k].last) << "step " << step << " note " << k;
                EXPECT_EQ(b.debug[k].count, expected.debug[k].count) << "step " << step << " note " << k;
            }
            ASSERT_EQ(b.changes.size(), expected.changes.size()) << "step " << step;
            for (size_t k = 0; k < expected.changes.size(); ++k) {
                EXPECT_EQ(b.changes[k].target, expected.changes[k].target) << "step " << step << " change " << k;
                EXPECT_EQ(b.changes[k].trigger, expected.changes[k].trigger) << "step " << step << " change " << k;
            }
            // Applies the stop tags and empties both lists, so the next step starts without old
            // reports and with the stopped units already moved.
            job.Finish();
        }
    }
}

// The diagnostics compare totals as floats, as `==` does: a total of 0 where -0 was is no change,
// a total that is not a number is a change in every pass, and a flag alone is a change.
TEST(BuffLogicUpdateSystemTest, TheDiagnosticsCompareTotalsAsFloats) {
    struct Case {
        const char* name;
        BuffType kind;
        float value;
        bool negativeZeroBefore;  // the store's total is made -0 between the passes
        bool noted;               // in the second pass
    };
    const Case cases[] = {
        {"-0 where 0 is summed", BuffType::MoveSpeedDec, 0, true, false},
        {"not a number", BuffType::AtkSpeedInc, std::numeric_limits<float>::quiet_NaN(), false, true},
        {"unchanged", BuffType::DmgBounce, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        LogicBench b;
        const Entity unit = b.Unit(7);
        (void)b.Buff(unit, c.kind, c.value);
        auto job = b.Job();
        job.TotalsPass(b.carriers);
        job.Finish();
        if (c.negativeZeroBefore) {
            // The second pass sums 0 - 0 = 0 and finds -0 in the store. The bits differ but the
            // floats are equal, so comparing bytes would give a note that is not wanted.
            b.em.WriteComponent<BuffOut>(unit).moveSpeedPercent = -0.0f;
        }
        job.TotalsPass(b.carriers);
        // A total that is not a number is unequal even to itself, so its note comes back although
        // nothing was touched between the passes.
        EXPECT_EQ(b.debug.size(), c.noted ? 1u : 0u) << c.name;
        job.Finish();
    }
    // A flag of its own: a kind that adds to no total.
    LogicBench b;
    const Entity unit = b.Unit(8);
    // The value of 0 and the kind leave the float totals at zero, so the flag is the one thing
    // that can differ between the passes.
    const Entity shield = b.Buff(unit, BuffType::Invincible, 0);
    auto job = b.Job();
    job.TotalsPass(b.carriers);
    job.Finish();
    // Without its status the buff no longer sets its bit. The note must show the flag going from
    // Invincible to 0.
    b.em.RemoveComponent<BuffStatus>(shield);
    job.TotalsPass(b.carriers);
    ASSERT_EQ(b.debug.size(), 1u);
    EXPECT_EQ(b.debug[0].current.flag, 0);
    EXPECT_EQ(b.debug[0].last.flag, static_cast<int64_t>(BuffType::Invincible));
}

}  // namespace
}  // namespace wendle::test
