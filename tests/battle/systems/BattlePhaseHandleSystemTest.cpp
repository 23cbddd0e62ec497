// Phase talents: fired once per unit in the fighting phase (also by a hero born mid-fight), never
// while observing or after the end, team buffs for every hero of the source's side, and the hero
// arena's start.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattlePhaseHandleSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Runs a whole battle session through the harness and keeps a copy of the talent buff requests
// made in each step. The hook stored in h captures this, so a bench must stay where it was built:
// a copy or move would leave the hook pointing at the old object.
struct PhaseBench {
    BattleHarness h;
    // Refers into the world owned by h, so h has to stay declared above it: members are
    // initialised in declaration order.
    eng::ecs::EntityManager& em;
    std::vector<TalentBuffCreateInfo> requests;  // as the buff stage found them in the last step

    // The reference to the entity manager is taken before Create runs, so the bench relies on the
    // world keeping the same manager from then on.
    explicit PhaseBench(EBattleGroupType mode = EBattleGroupType::BattleGroupBandit) : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.KeepBothSidesStanding();
        h.Launch();
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "BattlePhaseHandleSystem") {
                // Cleared at the phase stage, so a step that never reaches the buff stage leaves
                // an empty list and not the requests of the step before.
                requests.clear();
            } else if (s.Name() == "BuffCreateSystem") {
                requests = h.World().GetExistingSystem<BuffCreateSystem>()->TalentBuffCreateList();
            }
        };
    }
    // Steps until the session's fight begins (bounded); true when it did.
    bool StepToFighting() {
        // The phase is checked before each step, so a session already fighting is not advanced.
        // The bound turns a fight that never begins into a false result instead of an endless
        // loop.
        for (int i = 0; i < h.observeSteps + 8; ++i) {
            if (h.Session()->CurrentPhase() == BattlePhase::Fighting) {
                return true;
            }
            h.Step();
        }
        // Catches a change made by the very last step of the loop.
        return h.Session()->CurrentPhase() == BattlePhase::Fighting;
    }
    // What the three numbers in value mean depends on the talent type. The id comes back as
    // sourceUniqueId in the requests, which is how the tests tell whose talent fired.
    Entity Hero(bool attacker, uint16_t id, TalentBuffType type, Float3 value) {
        const Entity e = em.CreateEntity<BattleEntityTag, UnitHeroType, HP, UniqueID, TalentBuffer>();
        em.WriteComponent<HP>(e).value = 100;
        em.WriteComponent<UniqueID>(e).id = id;
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        // With None the talent list stays empty, so the hero can be a target but never a source.
        if (type != TalentBuffType::None) {
            TalentBuffer t{};
            t.type = type;
            t.trigger = TalentTrigger::AtBattlePhase;
            t.value = value;
            t.effectId = 44;
            em.GetList<TalentBuffer>(e).push_back(t);
        }
        return e;
    }
};

TEST(BattlePhaseHandleSystemTest, PhaseTalentsFireOnceInTheFightAlsoForAHeroBornLater) {
    PhaseBench b;
    const Entity first = b.Hero(true, 11, TalentBuffType::FightIncDmg, {0.2f, 5, 0});
    b.h.Step();
    EXPECT_TRUE(b.requests.empty()) << "not while observing";
    ASSERT_TRUE(b.StepToFighting());
    // The loop must stop at the first step with requests, since the next step overwrites them. If
    // the step that began the fight already made some, it doesn't step at all.
    for (int i = 0; i < 3 && b.requests.empty(); ++i) {
        b.h.Step();
    }
    ASSERT_EQ(b.requests.size(), 1u);
    EXPECT_EQ(b.requests[0].type, BuffType::DmgInc);
    EXPECT_EQ(b.requests[0].target, first);
    EXPECT_FLOAT_EQ(b.requests[0].duration, 5);
    EXPECT_FLOAT_EQ(b.requests[0].value, 0.2f);
    EXPECT_EQ(b.requests[0].sourceUniqueId, 11);
    EXPECT_EQ(b.requests[0].eftId, 44);
    EXPECT_TRUE(b.em.HasComponent<BattlePhaseTrigger>(first));
    b.h.Step();
    EXPECT_TRUE(b.requests.empty()) << "once per unit";

    // Here the numbers map differently: 0.3 is the value, 0.01 becomes a step of -0.01 and 8 is
    // the duration. A list of exactly one also shows that the first hero stays silent.
    const Entity late = b.Hero(true, 12, TalentBuffType::FightBurstAtk, {0.3f, 0.01f, 8});
    b.h.Step();
    ASSERT_EQ(b.requests.size(), 1u);
    EXPECT_EQ(b.requests[0].target, late);
    EXPECT_EQ(b.requests[0].type, BuffType::AtkIncPersist);
    EXPECT_FLOAT_EQ(b.requests[0].duration, 8);
    EXPECT_FLOAT_EQ(b.requests[0].value, 0.3f);
    EXPECT_FLOAT_EQ(b.requests[0].stepValue, -0.01f);

    // The end is announced by hand, without playing the battle out. A fresh hero is then needed,
    // because the two earlier ones have already fired and would give an empty list in any phase.
    CEvent::BattleEvt::OnPhaseChangeEvent over;
    over.phase = BattlePhase::Over;
    over.lastPhase = BattlePhase::Fighting;
    CEventManager::FireEvent(EventSender(), over);
    (void)b.Hero(true, 13, TalentBuffType::FightIncDmg, {0.2f, 5, 0});
    b.h.Step();
    EXPECT_TRUE(b.requests.empty()) << "not after the end";
}

TEST(BattlePhaseHandleSystemTest, ATeamHealReachesEveryHeroOfTheSourcesSideOnce) {
    PhaseBench b;
    const Entity healer = b.Hero(true, 21, TalentBuffType::FightAddTeamHp, {0.3f, 0, 0});
    const Entity mate = b.Hero(true, 22, TalentBuffType::None, {});
    const Entity enemy = b.Hero(false, 23, TalentBuffType::None, {});
    ASSERT_TRUE(b.StepToFighting());
    for (int i = 0; i < 3 && b.requests.empty(); ++i) {
        b.h.Step();
    }
    // Two requests, with healer and mate both found among the targets below, means one for each.
    // The order is left open.
    ASSERT_EQ(b.requests.size(), 2u);
    std::vector<Entity> targets;
    for (const TalentBuffCreateInfo& r : b.requests) {
        EXPECT_EQ(r.type, BuffType::AddHpOnce);
        EXPECT_FLOAT_EQ(r.value, 0.3f);
        // Both requests name the healer as source, also the one aimed at the mate.
        EXPECT_EQ(r.sourceUniqueId, 21);
        targets.push_back(r.target);
    }
    EXPECT_NE(std::find(targets.begin(), targets.end(), healer), targets.end()) << "the source included";
    EXPECT_NE(std::find(targets.begin(), targets.end(), mate), targets.end());
    EXPECT_EQ(std::find(targets.begin(), targets.end(), enemy), targets.end());
}

// Calls the collecting function directly on a bare entity manager, with no session or phase
// involved.
TEST(BattlePhaseHandleSystemTest, EachPhaseTalentKindAsksForItsBuffs) {
    struct Case {
        TalentBuffType type;
        std::vector<BuffType> buffs;
        float duration, value, stepValue;
    };
    // Three different numbers, so each expected row shows which one ends up where: FightBurstAtk
    // takes 0.4 as value, 6 negated as step and 9 as duration, while FightAddAtkStep takes 0.4 as
    // step and 6 as duration.
    const Float3 v{0.4f, 6, 9};
    const Case cases[] = {
        {TalentBuffType::FightBurstAtk, {BuffType::AtkIncPersist}, 9, 0.4f, -6},
        {TalentBuffType::FightAddAtkStep, {BuffType::AtkIncPersist}, 6, 0, 0.4f},
        {TalentBuffType::FightIncDmg, {BuffType::DmgInc}, 6, 0.4f, 0},
        {TalentBuffType::FightDecDmgStep, {BuffType::DmgDecPersist}, 9, 0.4f, -6},
        {TalentBuffType::FightDecDmg, {BuffType::DmgDec}, 6, 0.4f, 0},
        {TalentBuffType::FightRecoverHp, {BuffType::AddHpByMaxPersist}, 6, 0.4f, 0},
        {TalentBuffType::FightRecoverEnergy, {BuffType::AddEnergyPersist}, 6, 0.4f, 0},
        {TalentBuffType::FightAddTeamIncDecDmg, {BuffType::DmgDec, BuffType::DmgInc}, 6, 0.4f, 0},
        {TalentBuffType::AtkStun, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        eng::ecs::EntityManager em;
        const Entity hero = em.CreateEntity<TalentBuffer, UniqueID, AttackerTag>();
        TalentBuffer t{};
        t.type = c.type;
        t.trigger = TalentTrigger::AtBattlePhase;
        t.value = v;
        em.GetList<TalentBuffer>(hero).push_back(t);
        t.trigger = TalentTrigger::AtAttack;  // another trigger: not a phase talent
        // The list holds copies, so changing t left the first entry as it was. Were this second
        // one collected too, every kind would appear twice and the comparison at the end would
        // fail.
        em.GetList<TalentBuffer>(hero).push_back(t);
        std::vector<TalentBuffCreateInfo> buffs;
        std::vector<TeamBuffInfo> team;
        BattlePhaseHandleSystem::CollectPhaseTalents(em, hero, buffs, team);
        std::vector<BuffType> kinds;
        for (const TalentBuffCreateInfo& r : buffs) {
            kinds.push_back(r.type);
            EXPECT_EQ(r.target, hero);
            EXPECT_FLOAT_EQ(r.duration, c.duration);
            EXPECT_FLOAT_EQ(r.value, c.value);
            EXPECT_FLOAT_EQ(r.stepValue, c.stepValue);
        }
        for (const TeamBuffInfo& r : team) {
            kinds.push_back(r.createBuff.type);
            EXPECT_EQ(r.source, hero);
            // A team request carries its source but no target yet; the heroes of that side are
            // filled in later, as the team heal test shows over a full step.
            EXPECT_TRUE(r.createBuff.target.IsNull());
        }
        // Compares order as well: the hero's own requests come first, then the team ones, and
        // DmgDec is expected ahead of DmgInc.
        EXPECT_EQ(kinds, c.buffs);
    }
}

TEST(BattlePhaseHandleSystemTest, TheHeroArenaStartsItsHeroesWhenTheFightBegins) {
    PhaseBench b(EBattleGroupType::BattleGroupHeroArena);
    const Entity hero = b.em.CreateEntity<BattleEntityTag, HeroArenaFsm>();
    std::vector<HeroArenaFsm::State> seen;  // right after the phase stage of each step
    // Replaces the hook set by the bench, so requests is not filled in this test.
    b.h.onSystem = [&](const eng::ecs::SystemBase& s) {
        if (s.Name() == "HeroTalentSystem") {
            seen.push_back(b.em.GetComponent<HeroArenaFsm>(hero).state);
        }
    };
    b.h.Step();
    // Fired between the two steps, so the first sample is surely from before the fight and the
    // second from after its start, whatever the length of the observing phase.
    CEvent::BattleEvt::OnPhaseChangeEvent fight;
    fight.phase = BattlePhase::Fighting;
    fight.lastPhase = BattlePhase::Observe;
    CEventManager::FireEvent(EventSender(), fight);
    b.h.Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], HeroArenaFsm::State::Idle);
    EXPECT_EQ(seen[1], HeroArenaFsm::State::Start);
}

}  // namespace
}  // namespace wendle::test
