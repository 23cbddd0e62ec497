// Buff creation: refresh and stacking of a skill buff, immunities, the enemy-buff time talent,
// one manual buff per giver, talent merges, one-shot heals and energy, requests for destroyed
// targets, the one-of-a-kind attack-speed slow, and an outcome that does not depend on the order
// the requests came in.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/BuffLogicUpdateSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCTalentBuff.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"
#include "support/BattleHarness.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Kinds are 2^(type - 1): 12 AtkInc, 1 Dizziness, 9 ImmuneAll, 14 ImmuneDizziness, 18
// AtkSpeedDec, 11 AddHpOnce, 33 AddEnergyOnce, 6 DetHpByAtkPersist.
constexpr const char* kBuffs = R"({"buff":{
    "101":{"id":101,"type":12,"parameters":10,"duration":5,"overlays":0,"triggerEftId":0},
    "102":{"id":102,"type":12,"parameters":10,"duration":5,"overlays":3},
    "103":{"id":103,"type":12,"parameters":20,"duration":10},
    "104":{"id":104,"type":12,"parameters":30,"duration":10},
    "201":{"id":201,"type":1,"parameters":0,"duration":2},
    "202":{"id":202,"type":14,"parameters":0,"duration":20},
    "203":{"id":203,"type":9,"parameters":0,"duration":20},
    "301":{"id":301,"type":18,"parameters":40,"duration":6},
    "302":{"id":302,"type":18,"parameters":50,"duration":6},
    "401":{"id":401,"type":11,"parameters":25,"triggerEftId":0},
    "402":{"id":402,"type":33,"parameters":15},
    "501":{"id":501,"type":6,"parameters":120,"duration":8,"interval":3},
    "701":{"id":701,"type":12,"parameters":10,"duration":4,"triggerEftId":71,"persistEftId":70}}})";
// Row 601 is in this table and not in the buff table above, so a request reaches it by passing
// BuffElement_From::Talent as its from.
constexpr const char* kTalentBuffs = R"({"herotalentbuff":{
    "601":{"id":601,"type":12,"parameters":50,"duration":4}}})";

// Holds the request lists, the output lists and the world that the two creation systems work on. A
// test queues requests with Skill(), Generic() or a direct push_back, calls Step(), then reads the
// units' elements. The tests queue one request and step again without clearing, so they rely on
// the systems emptying the request lists; cures, energy, effects and dropped add up over the
// steps. Nothing here counts life down or cleans up, so an ended buff stays around to be looked
// at.
struct CreateBench {
    eng::test::EngineHarness engine;
    eng::ecs::EntityManager em;
    std::vector<CurePiece> cures;
    std::vector<UnitAddEnergyInfo> energy;
    std::vector<NormalEffectCreateInfo> effects;
    std::vector<SkillBuffCreateInfo> skills;
    std::vector<ManualBuffCreateInfo> manuals;
    std::vector<TalentBuffCreateInfo> talents;
    std::vector<BuffCreateInfo> generic;
    std::vector<Entity> scratch;
    int dropped = 0;

    // EXPECT rather than ASSERT, because a fatal assertion returns from its function in a way a
    // constructor does not allow.
    CreateBench() {
        EXPECT_TRUE(Registered<JCBuff>(kBuffs));
        EXPECT_TRUE(Registered<JCTalentBuff>(kTalentBuffs));
    }

    // Apart from the tag, both sides get the same components. Skill() passes no fromEnemy, so
    // whether a skill buff is hostile has to follow from the units themselves. The attack of 40 is
    // what a periodic buff later copies from its source.
    Entity Unit(bool attacker, uint16_t uniqueId) {
        const Entity e = em.CreateEntity<HP, UniqueID, Position, BuffElement, TalentBuffer, ATKAddition, ATKVariable>();
        em.WriteComponent<HP>(e).value = 100;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        em.WriteComponent<ATKVariable>(e) = {40, 40};
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        return e;
    }
    // Sets only the x part of the value, which is enough for talents with a single number such as
    // the time cut; the swap talent needs y too and is built by hand in its tests.
    void Talent(Entity e, TalentBuffType type, TalentTrigger trigger, float x) {
        TalentBuffer t{};
        t.type = type;
        t.trigger = trigger;
        t.value.x = x;
        em.GetList<TalentBuffer>(e).push_back(t);
    }
    // Reads the unique id from the source at once, so the source must still have its UniqueID when
    // this is called. The target is only stored and may already be destroyed.
    void Skill(Entity source, Entity target, int32_t buffId, int32_t skillId = 7) {
        SkillBuffCreateInfo r;
        r.source = source;
        r.target = target;
        r.sourceUniqueId = em.GetComponent<UniqueID>(source).id;
        r.skillId = skillId;
        r.buffId = buffId;
        skills.push_back(r);
    }
    // Unlike Skill(), the caller states here whether the buff is hostile, and no unique id is
    // handed over. The from value also decides which table the buffId is looked up in.
    void Generic(Entity source, Entity target, int32_t buffId, bool fromEnemy,
                 BuffElement_From from = BuffElement_From::Skill) {
        BuffCreateInfo r;
        r.source = source;
        r.target = target;
        r.buffId = buffId;
        r.fromEnemy = fromEnemy;
        r.from = from;
        generic.push_back(r);
    }
    // Both systems over the bench's lists, with the recorder played as the systems play it.
    void Step() {
        // Both systems record into this one buffer, and it is played back once after the second
        // has run. What the first system only recorded is therefore not yet in the world while the
        // second works.
        eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("test");
        EntitySetter setter(buffer);
        BuffCreateJob job;
        job.em = &em;
        job.setter = &setter;
        job.cureList = &cures;
        job.dotEnergyCollect = &energy;
        job.effectList = &effects;
        BuffCreateSystem::Run(job, skills, manuals, talents, scratch);
        BuffCreateSystem2::Run(job, generic, scratch);
        (void)buffer.Playback(em);
        // The job is new in every step and its count starts again, so the bench keeps the running
        // total.
        dropped += job.dropped;
    }
    // A copy, so the elements and their entity handles can still be used after later steps have
    // changed the list.
    [[nodiscard]] std::vector<BuffElement> Elements(Entity unit) const {
        const auto list = em.ReadList<BuffElement>(unit);
        return {list.begin(), list.end()};
    }
    [[nodiscard]] float Life(Entity buff) const { return em.GetComponent<LifeTimeline>(buff).life; }
    [[nodiscard]] size_t BuffEntities() {
        eng::ecs::Query q(em, eng::ecs::QueryDesc().With<UnitBuffType>());
        return q.CalculateEntityCount();
    }
    // Counted apart from BuffEntities(), because a destroyed buff loses its UnitBuffType but keeps
    // its BuffStatus until that is removed. A half-finished buff shows up here and not in the
    // other count.
    [[nodiscard]] size_t Statuses() {
        eng::ecs::Query q(em, eng::ecs::QueryDesc().With<BuffStatus>());
        return q.CalculateEntityCount();
    }
};

TEST(BuffCreateSystemTest, TheSkillRequestOrderBeforeIsCompareToBelowZero) {
    // Every request whose keys each take one of a few values, below and above zero included,
    // against every other: the inline order must agree with CompareTo on each pair.
    std::vector<SkillBuffCreateInfo> all;
    // 0xFFFF is the largest id and would sort below 0 if it were read as a signed 16-bit number.
    const uint16_t uniqueIds[] = {0, 1, 0xFFFF};
    const int32_t values[] = {-2, 0, 7};
    const SkillBuffCreateInfo::From froms[] = {SkillBuffCreateInfo::From::SkillBullet,
                                               SkillBuffCreateInfo::From::SkillApply};
    for (const uint16_t unique : uniqueIds) {
        for (const int32_t skill : values) {
            for (const auto from : froms) {
                for (const int32_t buff : values) {
                    for (const int32_t index : values) {
                        SkillBuffCreateInfo r;
                        r.sourceUniqueId = unique;
                        r.skillId = skill;
                        r.from = from;
                        r.buffId = buff;
                        r.target = {index, 1};
                        // The source is the same in all requests, as is the version of the target,
                        // so the order is tested on the five keys that vary: 3 * 3 * 2 * 3 * 3 =
                        // 162 requests.
                        r.source = {3, 1};
                        all.push_back(r);
                    }
                }
            }
        }
    }
    size_t before = 0;
    // Each request also meets itself, where CompareTo must give 0 and Before must be false.
    for (const SkillBuffCreateInfo& a : all) {
        for (const SkillBuffCreateInfo& b : all) {
            ASSERT_EQ(a.Before(b), a.CompareTo(b) < 0)
                << a.sourceUniqueId << ' ' << a.skillId << ' ' << static_cast<int32_t>(a.from) << ' ' << a.buffId << ' '
                << a.target.index << " against " << b.sourceUniqueId << ' ' << b.skillId << ' '
                << static_cast<int32_t>(b.from) << ' ' << b.buffId << ' ' << b.target.index;
            // Guards against two orders that agree but are both useless: with 162 distinct
            // requests the count must be 162 * 161 / 2 = 13041, which a tie between two different
            // requests would lower.
            before += a.Before(b) ? 1 : 0;
        }
    }
    // All distinct: of each pair of two, exactly one comes first.
    EXPECT_EQ(before, all.size() * (all.size() - 1) / 2);
}

TEST(BuffCreateSystemTest, ASkillBuffAppliedAgainRefreshesOrStacksOneEntry) {
    struct Case {
        const char* name;
        int32_t buffId;
        std::vector<int> layers;  // after each application
    };
    // Row 102 has overlays 3, so four applications give 1, 2, 3 and then stay at 3. Row 101 has
    // overlays 0 and stays at one layer however often it is applied.
    const Case cases[] = {
        {"a row without stacking refreshes", 101, {1, 1, 1}},
        {"a stacking row climbs to its overlays", 102, {1, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateBench b;
        const Entity hero = b.Unit(true, 1);
        const Entity ally = b.Unit(true, 2);
        for (size_t i = 0; i < c.layers.size(); ++i) {
            // Source, skill and buff id are the same every time, which is what makes it the same
            // buff applied again instead of a second one.
            b.Skill(hero, ally, c.buffId);
            b.Step();
            const std::vector<BuffElement> elements = b.Elements(ally);
            ASSERT_EQ(elements.size(), 1u);
            EXPECT_EQ(elements[0].layer, c.layers[i]);
            EXPECT_EQ(elements[0].type, BuffType::AtkInc);
            EXPECT_EQ(elements[0].fromType, BuffElement_From::Skill);
            EXPECT_FALSE(elements[0].fromEnemy);
            EXPECT_FLOAT_EQ(b.Life(elements[0].entity), 5.0f) << "the life is back to full";
            // Time passes before the next application.
            b.em.WriteComponent<LifeTimeline>(elements[0].entity).life = 1.5f;
        }
        EXPECT_EQ(b.BuffEntities(), 1u) << "the entities made for the repeats are gone";
        EXPECT_EQ(b.Statuses(), 1u);
        const BuffStatus& status = b.em.GetComponent<BuffStatus>(b.Elements(ally)[0].entity);
        // The row's 10 is a percentage and becomes 0.1. The status keeps the value of one layer
        // even when the element stands at layer 3; the layers are counted in the element alone.
        EXPECT_FLOAT_EQ(status.value, 0.1f);
        EXPECT_EQ(status.source, hero);
        EXPECT_EQ(status.target, ally);
        EXPECT_EQ(status.sourceUniqueId, 1);
    }
}

TEST(BuffCreateSystemTest, ImmuneAllClearsEnemyBuffsAndBlocksNewOnesWhileFriendlyOnesPass) {
    CreateBench b;
    const Entity enemy = b.Unit(false, 1);
    const Entity self = b.Unit(true, 2);
    const Entity friendHero = b.Unit(true, 3);
    b.Skill(enemy, self, 103, 1);
    b.Skill(friendHero, self, 104, 2);
    b.Step();
    ASSERT_EQ(b.Elements(self).size(), 2u);
    // Index 0 is the enemy's buff: its request has the lower unique id and the lower skill id, so
    // it is handled first. The handle is kept because the buff is about to leave the list.
    const Entity enemyBuff = b.Elements(self)[0].entity;
    ASSERT_TRUE(b.Elements(self)[0].fromEnemy);

    // The immunity comes from a friend, so it is let in, and on arrival it also acts on the
    // hostile buffs that are already there.
    b.Skill(friendHero, self, 203, 3);
    b.Step();
    std::vector<BuffElement> elements = b.Elements(self);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].type, BuffType::AtkInc) << "the friendly buff stays";
    EXPECT_FALSE(elements[0].fromEnemy);
    EXPECT_EQ(elements[1].type, BuffType::ImmuneAll);
    // The entity can still be read after its element is gone, since no pass that would destroy it
    // runs in this bench. Here enable is cleared along with alive, which differs from a slow that
    // is ended by a later slow.
    const LifeTimeline& ended = b.em.GetComponent<LifeTimeline>(enemyBuff);
    EXPECT_FALSE(ended.enable);
    EXPECT_FALSE(ended.alive) << "the enemy buff ends";
    EXPECT_FLOAT_EQ(ended.life, 0);

    b.Skill(enemy, self, 103, 4);
    b.Skill(friendHero, self, 101, 5);
    b.Step();
    elements = b.Elements(self);
    ASSERT_EQ(elements.size(), 3u);
    // Rows 101 and 103 are of the same kind, so the type would not tell which of the two got in;
    // the skill id does.
    EXPECT_EQ(elements[2].skillId, 5) << "a friendly buff passes, the enemy one does not";
}

TEST(BuffCreateSystemTest, AStunIsRefusedFromAnEnemyUnderStunImmunityAndTakenFromAFriend) {
    CreateBench b;
    const Entity enemy = b.Unit(false, 1);
    const Entity self = b.Unit(true, 2);
    const Entity friendHero = b.Unit(true, 3);
    // The unit gives itself the stun immunity in a step of its own, so that it is in the list
    // before the first stun is requested.
    b.Skill(self, self, 202, 1);
    b.Step();
    ASSERT_EQ(b.Elements(self).size(), 1u);
    b.Skill(enemy, self, 201, 2);
    b.Step();
    EXPECT_EQ(b.Elements(self).size(), 1u);
    // The same row as the refused one, now from the same side: what decides is who gives the stun,
    // not its kind alone.
    b.Skill(friendHero, self, 201, 3);
    b.Step();
    ASSERT_EQ(b.Elements(self).size(), 2u);
    EXPECT_EQ(b.Elements(self)[1].type, BuffType::Dizziness);
}

TEST(BuffCreateSystemTest, TheEnemyBuffTimeTalentShortensOnlyEnemyBuffs) {
    CreateBench b;
    const Entity enemy = b.Unit(false, 1);
    const Entity self = b.Unit(true, 2);
    // Row 103 lasts 10, so a cut of 0.3 leaves 7. If the 0.5 of the talent below were counted too,
    // the result would be shorter than 7.
    b.Talent(self, TalentBuffType::NBuffDecTime, TalentTrigger::AtSufferNegBuff, 0.3f);
    b.Talent(self, TalentBuffType::NBuffDecTime, TalentTrigger::AtAttack, 0.5f);  // another trigger: ignored
    b.Skill(enemy, self, 103, 1);
    // A buff the unit gives itself is not hostile and keeps its full 10, although the same talent
    // is present.
    b.Skill(self, self, 104, 2);
    b.Step();
    const std::vector<BuffElement> elements = b.Elements(self);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_FLOAT_EQ(b.Life(elements[0].entity), 7.0f);
    EXPECT_FLOAT_EQ(b.Life(elements[1].entity), 10.0f);
}

TEST(BuffCreateSystemTest, OneGiverAddsOneManualBuffOfAKind) {
    CreateBench b;
    const Entity boss = b.Unit(false, 1);
    ManualBuffCreateInfo first;
    first.buffId = 103;
    first.target = boss;
    // fromKey stands for the giver. Together with the kind of the buff it decides whether a
    // request is a repeat.
    first.fromKey = 9000;
    b.manuals.push_back(first);
    b.Step();
    ASSERT_EQ(b.Elements(boss).size(), 1u);
    EXPECT_EQ(b.Elements(boss)[0].fromType, BuffElement_From::Extend);
    // A manual buff keeps layer 0, where a skill buff starts at 1.
    EXPECT_EQ(b.Elements(boss)[0].layer, 0);
    // Lowered from 10 to 3, so that a refresh by the second request would be visible.
    b.em.WriteComponent<LifeTimeline>(b.Elements(boss)[0].entity).life = 3;

    ManualBuffCreateInfo second = first;
    // Row 104 has type 12 like row 103. A check on buffId alone would let this request through and
    // the boss would end up with three elements.
    second.buffId = 104;  // another row of the same kind
    b.manuals.push_back(second);
    ManualBuffCreateInfo otherGiver = first;
    // Copied from first and not from second, so it has the same row as the buff already there and
    // differs only in its giver.
    otherGiver.fromKey = 9001;
    b.manuals.push_back(otherGiver);
    b.Step();
    const std::vector<BuffElement> elements = b.Elements(boss);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].fromKey, 9001);
    EXPECT_FLOAT_EQ(b.Life(elements[0].entity), 3) << "the first giver's buff is not refreshed";
}

TEST(BuffCreateSystemTest, TalentBuffsMergeByKindAndValue) {
    CreateBench b;
    const Entity hero = b.Unit(true, 1);
    TalentBuffCreateInfo r;
    r.target = hero;
    r.type = BuffType::AtkSpeedInc;
    r.value = 0.2f;
    r.duration = 3;
    // A talent request brings its own value, duration and stacking rule instead of a row id, so
    // merging has to go by what the request holds.
    r.overlayStyle = BuffOverlay::OverlayLayer;
    r.maxLayer = 2;
    // Three requests against a maxLayer of 2: the last one finds the stack full and must neither
    // add a layer nor make a second element.
    for (int i = 0; i < 3; ++i) {
        b.talents.push_back(r);
        b.Step();
        b.em.WriteComponent<LifeTimeline>(b.Elements(hero)[0].entity).life = 1;
    }
    ASSERT_EQ(b.Elements(hero).size(), 1u);
    EXPECT_EQ(b.Elements(hero)[0].layer, 2) << "up to maxLayer";
    r.value = 0.3f;  // another value is another buff
    b.talents.push_back(r);
    // push_back has already copied the 0.3 request, so r can be changed and used again for the
    // next one.
    r.overlayStyle = BuffOverlay::Ignore;
    r.value = 0.2f;  // no merge asked: a buff of its own
    b.talents.push_back(r);
    b.Step();
    const std::vector<BuffElement> elements = b.Elements(hero);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].fromType, BuffElement_From::Talent);
    // Sorted by value: the unmerged 0.2 first, then the 0.3.
    EXPECT_FLOAT_EQ(b.em.GetComponent<BuffStatus>(elements[1].entity).value, 0.2f);
    EXPECT_FLOAT_EQ(b.em.GetComponent<BuffStatus>(elements[2].entity).value, 0.3f);
    // The stack is still at 2: the unmerged 0.2 has the same kind and value but did not touch it.
    EXPECT_EQ(elements[0].layer, 2);
}

TEST(BuffCreateSystemTest, OneShotKindsHealOrGiveEnergyAndLeaveNoBuff) {
    CreateBench b;
    const Entity hero = b.Unit(true, 1);
    // One request goes through each of three lists, so the one-shot rule is checked for skill
    // buffs, generic buffs and talent buffs in a single step.
    b.Skill(hero, hero, 401, 1);
    b.Generic(hero, hero, 402, false);
    TalentBuffCreateInfo talent;
    talent.target = hero;
    talent.type = BuffType::AddHpOnce;
    talent.value = 0.1f;
    b.talents.push_back(talent);
    b.Step();
    ASSERT_EQ(b.cures.size(), 2u);
    // The skill row's 25 is a percentage and becomes 0.25 of the target's maximum HP. The talent's
    // 0.1 further down is already a fraction and is passed on unchanged.
    EXPECT_FLOAT_EQ(b.cures[0].cure, 0.25f);
    EXPECT_EQ(b.cures[0].type, CurePiece::Basis::TargetMaxHp);
    EXPECT_TRUE(b.cures[0].isPercent);
    EXPECT_EQ(b.cures[0].from, CurePiece::From::SkillBuff);
    EXPECT_FLOAT_EQ(b.cures[1].cure, 0.1f);
    ASSERT_EQ(b.energy.size(), 1u);
    // Energy is a plain amount: the row's 15 arrives as 15 and is not divided by 100.
    EXPECT_EQ(b.energy[0].dot, 15);
    EXPECT_TRUE(b.Elements(hero).empty());
    EXPECT_EQ(b.BuffEntities(), 0u);
    // Checked as well as the buff count, because a buff that was made and then destroyed could
    // still leave its status behind.
    EXPECT_EQ(b.Statuses(), 0u);
}

TEST(BuffCreateSystemTest, ARequestForADestroyedTargetLeavesNoEntity) {
    CreateBench b;
    const Entity source = b.Unit(false, 1);
    const Entity gone = b.Unit(true, 2);
    // The unit's BuffElement list outlives this call, so the handle still exists. Exists alone
    // would not tell this target from a living one.
    b.em.DestroyEntity(gone);
    b.Generic(source, gone, 103, true);
    // Works because the source is alive; its UniqueID is read while the request is being built.
    b.Skill(source, gone, 103);
    b.Step();
    EXPECT_EQ(b.BuffEntities(), 0u);
    EXPECT_EQ(b.Statuses(), 0u);
    // One dropped request from each of the two systems.
    EXPECT_EQ(b.dropped, 2);
}

TEST(BuffCreateSystemTest, ALaterAttackSpeedSlowEndsTheEarlierOne) {
    CreateBench b;
    const Entity trap = b.Unit(false, 1);
    const Entity unit = b.Unit(true, 2);
    b.Generic(trap, unit, 301, true);
    b.Step();
    ASSERT_EQ(b.Elements(unit).size(), 1u);
    const Entity first = b.Elements(unit)[0].entity;
    b.Generic(trap, unit, 301, true);  // the same id refreshes
    b.Step();
    ASSERT_EQ(b.Elements(unit).size(), 1u);
    EXPECT_TRUE(b.em.GetComponent<LifeTimeline>(first).alive);
    // Rows 301 and 302 share type 18 but differ in id. The id decides between refreshing and
    // replacing, since for this kind a unit may have one running buff.
    b.Generic(trap, unit, 302, true);
    b.Step();
    const std::vector<BuffElement> elements = b.Elements(unit);
    ASSERT_EQ(elements.size(), 2u) << "the ended one leaves the list when it is finished";
    EXPECT_FALSE(b.em.GetComponent<LifeTimeline>(first).alive);
    // Only alive is cleared here; enable stays on, and the element stays in the list until a
    // clean-up pass takes it out. The ended slow is therefore still at index 0 and the new one at
    // index 1.
    EXPECT_TRUE(b.em.GetComponent<LifeTimeline>(first).enable);
    EXPECT_EQ(elements[1].buffId, 302);
    EXPECT_TRUE(b.em.GetComponent<LifeTimeline>(elements[1].entity).alive);
}

TEST(BuffCreateSystemTest, SourceBoundPeriodicBuffsCarryTheSourceAndNeedIt) {
    CreateBench b;
    const Entity attacker = b.Unit(true, 1);
    const Entity target = b.Unit(false, 2);
    // Set before the request is handled, so the test can see the bonus being copied into the buff
    // along with the attack.
    b.em.WriteComponent<ATKAddition>(attacker).additionByEffect.atkInc = 0.25f;
    b.Generic(attacker, target, 501, true);
    // It has an id but neither ATKVariable nor ATKAddition, so there is nothing for a periodic
    // buff to copy and its request has to be turned down.
    const Entity bare = b.em.CreateEntity<UniqueID>();  // no attack: not a valid source
    b.em.WriteComponent<UniqueID>(bare).id = 3;
    b.Generic(bare, target, 501, true);
    b.Step();
    ASSERT_EQ(b.Elements(target).size(), 1u);
    const Entity buff = b.Elements(target)[0].entity;
    const PersistBuffType& persist = b.em.GetComponent<PersistBuffType>(buff);
    EXPECT_EQ(persist.atkSource, 40);
    EXPECT_FLOAT_EQ(persist.additionSource.additionByEffect.atkInc, 0.25f);
    EXPECT_FLOAT_EQ(persist.effectiveInterval, 3);
    // Generic() hands over no unique id, so this 1 was read from the source entity.
    EXPECT_EQ(b.em.GetComponent<BuffStatus>(buff).sourceUniqueId, 1);
    // The row's 120 is a percentage, so values above 1 are normal here.
    EXPECT_FLOAT_EQ(b.em.GetComponent<BuffStatus>(buff).value, 1.2f);
}

TEST(BuffCreateSystemTest, TheOutcomeDoesNotDependOnTheOrderOfTheRequests) {
    std::vector<std::vector<float>> lives;
    for (int order = 0; order < 2; ++order) {
        CreateBench b;
        const Entity a = b.Unit(true, 1);
        const Entity c = b.Unit(false, 2);
        // The talent makes the two buffs on this unit differ: the hostile one lasts 10 * 0.5 = 5
        // and its own one the full 10. A mix-up of the two would show in the lives.
        b.Talent(c, TalentBuffType::NBuffDecTime, TalentTrigger::AtSufferNegBuff, 0.5f);
        b.Skill(a, c, 103, 1);
        b.Skill(c, c, 104, 2);
        b.Skill(a, a, 102, 3);
        // Pushed twice on purpose: two requests with equal keys in one step must stack on one
        // entry in either order.
        b.Skill(a, a, 102, 3);
        if (order == 1) {
            // Reversed after all of them are queued, so both rounds hold the same requests in a
            // world built the same way.
            std::reverse(b.skills.begin(), b.skills.end());
        }
        b.Step();
        // Skill id, layer and life are compared in list order. Entity handles are left out, since
        // they are not part of the outcome.
        std::vector<float> out;
        for (const Entity unit : {a, c}) {
            for (const BuffElement& e : b.Elements(unit)) {
                out.push_back(static_cast<float>(e.skillId));
                out.push_back(static_cast<float>(e.layer));
                out.push_back(b.Life(e.entity));
            }
        }
        lives.push_back(out);
    }
    EXPECT_EQ(lives[0], lives[1]);
    // Three numbers for each of three elements: one stack on the first unit and two buffs on the
    // second. This also rules out two empty results being equal.
    EXPECT_EQ(lives[0].size(), 9u);
}

TEST(BuffCreateSystemTest, EffectsOfABuffGoAboveOrBesideTheUnitByTheSystemsRule) {
    CreateBench b;
    // 70 is a particle effect: it stands in for the persist picture for the buff's whole time.
    ASSERT_TRUE(Registered<JCArtEffect>(R"({"art_resource":{"70":{"id":70,"path":"glow","type":1}}})"));
    const Entity hero = b.Unit(true, 1);
    const Entity high = b.Unit(true, 2);
    // Only this unit gets a DepthSort. The hero has none, which leaves its effects on the first
    // layer.
    b.em.AddComponent<DepthSort>(high, {3, 0});
    b.em.WriteComponent<Position>(high).center = {5, 6};
    // The skill request goes through the first system and the generic one through the second, so
    // each layer rule is tested by the system that has it.
    b.Skill(hero, hero, 701, 1);
    b.Generic(hero, high, 701, false);
    b.Step();
    // Row 701 names a trigger effect and a persist effect, so two buffs make four entries, those
    // of the first system in front.
    ASSERT_EQ(b.effects.size(), 4u);
    // The first system: the trigger effect, then the persist one, both on the first layer.
    EXPECT_EQ(b.effects[0].effectId, 71);
    EXPECT_FLOAT_EQ(b.effects[0].life, 0);
    EXPECT_EQ(b.effects[0].layer, CSortingLayer::Layer1);
    EXPECT_EQ(b.effects[1].effectId, 70);
    // The persist effect gets the row's duration of 4, while the trigger effect has life 0 and so
    // no set time.
    EXPECT_FLOAT_EQ(b.effects[1].life, 4);
    EXPECT_EQ(b.effects[1].destroyStyle, EffectDestroyStyle::OnPlayEnd);
    EXPECT_EQ(b.effects[1].playStyle, EffectPlayStyle::Loop);
    // The second system puts them on top of a unit drawn above the first layers.
    EXPECT_EQ(b.effects[2].effectId, 71);
    EXPECT_EQ(b.effects[2].layer, CSortingLayer::Top);
    // The position is that of the target. The hero who gives the buff was never placed, so taking
    // the giver's would not give 5 and 6.
    EXPECT_FLOAT_EQ(b.effects[2].position.x, 5);
    EXPECT_FLOAT_EQ(b.effects[2].position.y, 6);
    EXPECT_EQ(b.effects[3].layer, CSortingLayer::Top);
    for (const Entity unit : {hero, high}) {
        ASSERT_EQ(b.Elements(unit).size(), 1u);
        const Entity buff = b.Elements(unit)[0].entity;
        EXPECT_FALSE(b.em.HasComponent<PerformerType>(buff)) << "the buff itself has no picture";
        EXPECT_FALSE(b.em.HasComponent<VisibleState>(buff));
    }
}

TEST(BuffCreateSystemTest, ABuffAUnitGivesItselfMayBeSwappedByItsTalent) {
    struct Case {
        const char* name;
        float index;
        int32_t buffId;  // what the unit ends up with; 0: the request is dropped
    };
    // The talent turns buff 101 or 102 into an entry of effectValue, here 103 or 104, picked by
    // the index. An index of 9 is brought back to the last entry, while -1 is not raised to 0 but
    // yields buff 0.
    const Case cases[] = {
        {"the value at the index", 1, 104},
        {"an index past the end takes the last value", 9, 104},
        {"the first value", 0, 103},
        {"a negative index gives buff 0, which has no row", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateBench b;
        ASSERT_TRUE(Registered<JCHeroTalent>(
            R"({"herotalent":{"77":{"id":77,"extraInt":[101,102],"effectValue":[103,104]}}})"));
        const Entity hero = b.Unit(true, 1);
        const Entity ally = b.Unit(true, 2);
        TalentBuffer swap{};
        swap.type = TalentBuffType::ApplyBuffChangeIdIfSelfTeam;
        // x is the id of the talent row and y the index into its effectValue.
        swap.value = {77, c.index, 0};
        b.em.GetList<TalentBuffer>(hero).push_back(swap);
        b.Generic(hero, hero, 101, false);
        b.Generic(hero, ally, 101, false);  // given to another: never swapped
        // Shows that the talent leaves other buffs of the same unit alone, and gives the dropped
        // case something that must still arrive.
        b.Generic(hero, hero, 201, false);  // not in the talent's list: kept
        b.Step();
        std::vector<int32_t> ids;
        for (const BuffElement& e : b.Elements(hero)) {
            ids.push_back(e.buffId);
        }
        std::vector<int32_t> expected;
        if (c.buffId != 0) {
            expected.push_back(c.buffId);
        }
        expected.push_back(201);
        // Sorted so that the place in the list does not matter. The expected ids are in rising
        // order already, as 103 and 104 come before 201.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, expected);
        ASSERT_EQ(b.Elements(ally).size(), 1u);
        EXPECT_EQ(b.Elements(ally)[0].buffId, 101);
    }
}

// Every way a buff is made or made again gives its element the value its status holds, since the
// totals read the element's copy: skill buffs new, refreshed and stacked, swapped by the giver's
// talent, periodic ones, manual ones (and a giver's second), talent buffs new and merged, and the
// second system's buffs new, refreshed, swapped, from a talent row, and ending an earlier one.
TEST(BuffCreateSystemTest, EveryWayABuffIsMadeGivesItsElementTheValueOfItsStatus) {
    CreateBench b;
    ASSERT_TRUE(Registered<JCHeroTalent>(R"({"herotalent":{"77":{"id":77,"extraInt":[101],"effectValue":[104]}}})"));
    const Entity hero = b.Unit(true, 1);
    const Entity ally = b.Unit(true, 2);
    const Entity enemy = b.Unit(false, 3);
    TalentBuffer swap{};
    swap.type = TalentBuffType::ApplyBuffChangeIdIfSelfTeam;
    swap.value = {77, 0, 0};
    b.em.GetList<TalentBuffer>(hero).push_back(swap);
    // Targets the enemy; the key is what the rounds vary, to get both a new giver and one who asks
    // again.
    const auto manual = [&](int32_t buffId, int32_t fromKey) {
        ManualBuffCreateInfo r;
        r.buffId = buffId;
        r.target = enemy;
        r.fromKey = fromKey;
        r.fromEnemy = true;
        b.manuals.push_back(r);
    };
    const auto talent = [&](float value, BuffOverlay overlay) {
        TalentBuffCreateInfo r;
        r.target = ally;
        r.type = BuffType::AtkSpeedInc;
        r.value = value;
        r.duration = 3;
        r.overlayStyle = overlay;
        r.maxLayer = 3;
        b.talents.push_back(r);
    };
    // Each round ends with its own step, so the next round finds the elements of the last one in
    // the lists and can refresh or stack them.
    for (int round = 0; round < 3; ++round) {  // the later rounds refresh, stack and merge
        b.Skill(hero, ally, 103, 1);
        b.Skill(hero, ally, 102, 2);   // stacks
        b.Skill(hero, hero, 101, 3);   // swapped for 104 by the talent
        b.Skill(hero, enemy, 501, 4);  // periodic, bound to its source
        // The keys run 9000, 9001, 9000: two givers get a buff each, and in the third round the
        // first giver asks again.
        manual(104, 9000 + round % 2);
        talent(0.2f, BuffOverlay::OverlayLayer);
        // The value changes from 0.35 to 1.35 to 2.35 and no merge is asked for, so every round
        // adds another element.
        talent(0.35f + static_cast<float>(round), BuffOverlay::Ignore);
        b.Generic(enemy, ally, round == 2 ? 302 : 301, true);  // the last round ends the earlier slow
        b.Generic(hero, hero, 101, false);                     // swapped
        // Row 601 is found through the talent table, which covers the second source of values in
        // the second system.
        b.Generic(hero, enemy, 601, true, BuffElement_From::Talent);
        b.Step();
    }
    size_t checked = 0;
    for (const Entity unit : {hero, ally, enemy}) {
        for (const BuffElement& element : b.Elements(unit)) {
            // An ended slow is still listed here and must have its status too, because no clean-up
            // pass runs between the rounds.
            const BuffStatus* status = b.em.TryGetComponent<BuffStatus>(element.entity);
            ASSERT_NE(status, nullptr);
            EXPECT_NE(status->value, 0.0f) << "every row here has a value";
            uint32_t a = 0, s = 0;
            // Compares the bits and not the numbers: the element must hold an exact copy, so a
            // value worked out a second time with another rounding would fail.
            std::memcpy(&a, &element.value, sizeof a);
            std::memcpy(&s, &status->value, sizeof s);
            EXPECT_EQ(a, s) << "unit " << b.em.GetComponent<UniqueID>(unit).id << ", buff " << element.buffId
                            << " of skill " << element.skillId;
            ++checked;
        }
    }
    // Makes sure the loops above really had elements to compare, as empty lists would pass without
    // a single check.
    EXPECT_GE(checked, 12u);
    EXPECT_GT(b.dropped, 0) << "some requests refreshed, stacked or merged";
}

// The whole life of a buff in a running battle: made by the buff stage, summed into the unit's
// totals, counted down, destroyed when its time is up, taken out of the unit's list and finished.
TEST(BuffCreateSystemTest, InABattleABuffLivesItsTimeAndIsThenGoneFromUnitAndWorld) {
    BattleHarness h;
    h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
    h.KeepBothSidesStanding();
    h.Launch();
    h.Step();
    eng::ecs::EntityManager& em = h.World().Entities();
    // Built by hand with the list, the totals and the BuffOut that the buff stages read and write,
    // so no hero or table data is needed.
    const Entity unit = em.CreateEntity<BattleEntityTag, HP, UniqueID, Position, BuffElement, ATKAddition, BuffOut>();
    em.WriteComponent<HP>(unit).value = 100;
    em.WriteComponent<UniqueID>(unit).id = 40;
    TalentBuffCreateInfo r;
    r.target = unit;
    r.type = BuffType::DmgInc;
    r.value = 0.25f;
    r.duration = 0.2f;  // six steps
    // Goes into the list of the running system itself, so the next step of the battle picks it up
    // like a request from the game.
    BuffCreateSystem::Instance()->TalentBuffCreateList().push_back(r);
    h.Step();
    ASSERT_EQ(em.ReadList<BuffElement>(unit).size(), 1u);
    const Entity buff = em.ReadList<BuffElement>(unit)[0].entity;
    // The total is right after the same step that made the buff, so creation has to run before the
    // summing.
    EXPECT_FLOAT_EQ(em.GetComponent<ATKAddition>(unit).additionByBuff.dmgInc, 0.25f);
    int steps = 0;
    // The limit of 30 makes a buff that does not end fail the test below instead of looping
    // forever.
    while (!em.ReadList<BuffElement>(unit).empty() && steps < 30) {
        h.Step();
        ++steps;
    }
    EXPECT_TRUE(em.ReadList<BuffElement>(unit).empty());
    // The life is six steps; the range leaves room for whether the step that made the buff counts
    // and for the steps between its end and its removal from the list.
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 9);
    EXPECT_FALSE(em.Exists(buff)) << "finished, nothing of it left";
    // The totals may have been summed before the list was cleaned in the last step, so they are
    // checked after one more.
    h.Step();
    EXPECT_FLOAT_EQ(em.GetComponent<ATKAddition>(unit).additionByBuff.dmgInc, 0);
    EXPECT_EQ(em.GetComponent<BuffOut>(unit).flag, 0);
}

// A battle with phase talents, talent buffs, stuns and riposte-like requests: the same requests
// appended in another order give the same world, step for step.
TEST(BuffCreateSystemTest, ABattleWithTalentsAndBuffsGivesOneDigestWhateverTheRequestOrder) {
    // Plays the whole battle in a harness of its own and returns two digests, so the two runs
    // share no battle state. Checks inside are EXPECT, since a fatal assertion cannot be used in a
    // function that returns a value.
    const auto run = [](bool reversed) {
        BattleHarness h;
        EXPECT_TRUE(Registered<JCBuff>(kBuffs));
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.KeepBothSidesStanding();
        h.Launch();
        eng::ecs::EntityManager& em = h.World().Entities();
        const auto unit = [&](bool attacker, uint16_t id) {
            const Entity e = em.CreateEntity<BattleEntityTag, UnitHeroType, HP, HPMaxVariable, UniqueID, Position,
                                             TalentBuffer, BuffElement, ATKAddition, BuffOut, ATKVariable>();
            // Half of the maximum of 1000, which leaves room for healing as well as damage to
            // change the digest.
            em.WriteComponent<HP>(e).value = 500;
            em.WriteComponent<HPMaxVariable>(e) = {1000, 1000};
            em.WriteComponent<UniqueID>(e).id = id;
            em.WriteComponent<ATKVariable>(e) = {30, 30};
            em.WriteComponent<ATKAddition>(e).isAttacker = attacker;
            if (attacker) {
                em.AddComponent<AttackerTag>(e);
            } else {
                em.AddComponent<DefenderTag>(e);
            }
            return e;
        };
        const Entity hero = unit(true, 1);
        const Entity mate = unit(true, 2);
        const Entity enemy = unit(false, 3);
        // Only the hero has the phase talents, so the battle queues work of its own next to the
        // requests made below.
        for (const auto& [type, value] : {std::pair{TalentBuffType::FightRecoverHp, Float3{0.01f, 5, 0}},
                                          std::pair{TalentBuffType::FightAddAtkStep, Float3{0.02f, 4, 0}},
                                          std::pair{TalentBuffType::FightAddTeamHp, Float3{0.1f, 0, 0}}}) {
            TalentBuffer t{};
            t.type = type;
            t.trigger = TalentTrigger::AtBattlePhase;
            t.value = value;
            em.GetList<TalentBuffer>(hero).push_back(t);
        }
        TalentBuffer shorter{};
        shorter.type = TalentBuffType::NBuffDecTime;
        shorter.trigger = TalentTrigger::AtSufferNegBuff;
        shorter.value.x = 0.3f;
        em.GetList<TalentBuffer>(enemy).push_back(shorter);
        // Long enough for buffs to be refreshed, stacked, replaced and run out. At the six steps
        // for 0.2 used above, 60 steps are two seconds.
        for (int step = 0; step < 60; ++step) {
            std::vector<TalentBuffCreateInfo> talents;
            TalentBuffCreateInfo stun;
            stun.type = BuffType::Dizziness;
            stun.duration = 0.5f;
            stun.fromEnemy = true;
            stun.overlayStyle = BuffOverlay::ResetCD;
            stun.target = enemy;
            talents.push_back(stun);
            TalentBuffCreateInfo haste;
            haste.type = BuffType::AtkSpeedInc;
            haste.duration = 1;
            haste.value = 0.1f;
            haste.overlayStyle = BuffOverlay::OverlayLayer;
            haste.maxLayer = 3;
            haste.target = mate;
            talents.push_back(haste);
            std::vector<BuffCreateInfo> generic(3);
            // Switching the row in every step makes each new slow meet the one before it, so the
            // replacing rule is at work throughout.
            generic[0].buffId = step % 2 == 0 ? 301 : 302;
            generic[0].target = enemy;
            generic[0].source = hero;
            generic[1].buffId = 102;
            generic[1].target = hero;
            generic[1].source = mate;
            generic[2].buffId = 501;
            generic[2].target = enemy;
            generic[2].source = mate;
            // Each list is reversed by itself. The slow and the periodic buff both go to the
            // enemy, so with them the order could reach the same unit's list.
            if (reversed) {
                std::reverse(talents.begin(), talents.end());
                std::reverse(generic.begin(), generic.end());
            }
            auto& t = BuffCreateSystem::Instance()->TalentBuffCreateList();
            // Appended instead of assigned, so requests the battle has queued by itself are kept.
            t.insert(t.end(), talents.begin(), talents.end());
            auto& g = BuffCreateSystem2::Instance()->BuffCreateList();
            g.insert(g.end(), generic.begin(), generic.end());
            h.Step();
        }
        // This and the HP check show that the battle was not idle; two runs in which nothing
        // happened would also have equal digests.
        EXPECT_FALSE(em.ReadList<BuffElement>(enemy).empty());
        EXPECT_NE(em.GetComponent<HP>(enemy).value, 500) << "the periodic damage acted";
        return std::make_pair(em.Digest(), h.Digest());
    };
    const auto forward = run(false);
    const auto backward = run(true);
    // The entity world and the harness are compared separately, so a failure tells which of the
    // two came apart.
    EXPECT_EQ(forward.first, backward.first);
    EXPECT_EQ(forward.second, backward.second);
}

}  // namespace
}  // namespace wendle::test
