// The skills' trigger over steps: nothing before the fight, ready in the first fighting step,
// the reset one step after a launch (goals, energy, cool-down, the trigger effect at the owner),
// a ready skill going idle when its energy drops, and the cool-down holding the next trigger.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/SkillTriggerCheckSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Marks the effects of the skills built here, so the hook can pick them out of a queue that other
// systems may fill too.
constexpr int32_t kTriggerEffect = 4711;

// Runs a battle with hand-made skills and records the trigger effects they ask for. No launch
// system is relied on to fire them: a test calls Fire() in its place and then steps to see the
// reset.
struct TriggerBench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // Only grows by itself, so a test clears it right before the step whose effects it wants to
    // count.
    std::vector<NormalEffectCreateInfo> effects;  // trigger effects asked for in the last steps

    TriggerBench() : em(h.World().Entities()) {
        h.observeSteps = 2;
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupArena));
        h.KeepBothSidesStanding();
        // The effect queue is emptied every frame: look at it right after the trigger check.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            // The goal search serves as the moment just after the trigger check. The null test
            // covers steps in which no effect system exists.
            if (s.Name() != "SkillGoalSearchSystem" || !NormalEffectCreateSystem::Instance()) {
                return;
            }
            for (const NormalEffectCreateInfo& e : NormalEffectCreateSystem::Instance()->CreateEffectList) {
                if (e.effectId == kTriggerEffect) {
                    effects.push_back(e);
                }
            }
        };
    }
    void Launch() { h.Launch(); }
    // Does not launch, so Launch() has to come first. It gives up silently after 20 steps, and the
    // caller's own checks must notice a fight that never began.
    void StepToFighting() {
        for (int guard = 0; h.Session()->CurrentPhase() != BattlePhase::Fighting && guard < 20; ++guard) {
            h.Step();
        }
    }
    Entity Hero() {
        const Entity hero = em.CreateEntity<Position>();
        // Sets the centre and not the position, so the effect's expected place of (12, 34) shows
        // which of the two is used.
        em.WriteComponent<Position>(hero).center = {12, 34};
        return hero;
    }
    // Takes the energy mark, the cool-down in seconds and the starting energy. The skill begins
    // with both trigger flags down.
    Entity Skill(Entity hero, int32_t energyTrigger, float coolingTime, int32_t energy) {
        const Entity e = em.CreateEntity<UnitSkillType, SkillArgs, SkillGoalArgs, LifeTimeline, SkillGoal, SkillEnergy,
                                         SkillTrigger, Owner, UniqueID>();
        SkillArgs& args = em.WriteComponent<SkillArgs>(e);
        args.energeTrigger = energyTrigger;
        args.coolingTime = coolingTime;
        args.triggerEftId = kTriggerEffect;
        em.WriteComponent<SkillEnergy>(e).energy = energy;
        em.WriteComponent<Owner>(e).entity = hero;
        return e;
    }
    [[nodiscard]] SkillTrigger Flags(Entity skill) const { return em.GetComponent<SkillTrigger>(skill); }
    // What a launch system writes when it fires the skill.
    void Fire(Entity skill) {
        em.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, true};
        // Adds a goal so that the reset has something to clear; any entity will do, and the skill
        // itself is at hand.
        em.GetList<SkillGoal>(skill).push_back(SkillGoal{skill});
    }
};

TEST(SkillTriggerCheckSystemTest, ReadyInTheFirstFightingStepAndAgainTwoStepsAfterEachLaunch) {
    TriggerBench b;
    const Entity hero = b.Hero();
    // With a mark of 0 and no cool-down, the reset to 0 energy still meets the mark, so the skill
    // gets ready again without being refilled.
    const Entity skill = b.Skill(hero, 0, 0, 30);
    b.Launch();
    for (int guard = 0; b.h.Session()->CurrentPhase() != BattlePhase::Fighting && guard < 20; ++guard) {
        EXPECT_FALSE(b.Flags(skill).trigger) << "nothing triggers before the fight";
        b.h.Step();
    }
    ASSERT_EQ(b.h.Session()->CurrentPhase(), BattlePhase::Fighting);
    for (int guard = 0; !b.Flags(skill).trigger && guard < 3; ++guard) {
        b.h.Step();
    }
    ASSERT_TRUE(b.Flags(skill).trigger);
    EXPECT_FALSE(b.Flags(skill).resume);

    // The second round shows that the reset leaves nothing behind that would hold up a further
    // launch.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        b.Fire(skill);  // the launch step
        b.effects.clear();
        b.h.Step();  // the reset step
        EXPECT_FALSE(b.Flags(skill).trigger);
        EXPECT_FALSE(b.Flags(skill).resume);
        EXPECT_EQ(b.em.GetComponent<SkillEnergy>(skill).energy, 0);
        EXPECT_TRUE(b.em.ReadList<SkillGoal>(skill).empty());
        const LifeTimeline& cooling = b.em.GetComponent<LifeTimeline>(skill);
        EXPECT_TRUE(cooling.enable);
        EXPECT_FALSE(cooling.alive);
        ASSERT_EQ(b.effects.size(), 1u);
        const NormalEffectCreateInfo& eft = b.effects[0];
        EXPECT_EQ(eft.position, (eng::Vector2{12, 34})) << "at the owner's centre";
        EXPECT_EQ(eft.destroyStyle, EffectDestroyStyle::OnPlayEnd);
        EXPECT_EQ(eft.playStyle, EffectPlayStyle::Loop);
        EXPECT_EQ(eft.layer, CSortingLayer::Layer1);
        EXPECT_EQ(eft.scene, NormalEffectCreateInfo::PlayScene::Battle);
        EXPECT_EQ(eft.tweenID, 0);
        b.h.Step();  // the trigger step
        EXPECT_TRUE(b.Flags(skill).trigger);
    }
}

TEST(SkillTriggerCheckSystemTest, EnergyBelowTheMarkDropsTheTriggerAndTheCoolDownHoldsTheNext) {
    TriggerBench b;
    const Entity hero = b.Hero();
    const Entity skill = b.Skill(hero, 50, 0.2f, 60);
    // One point below the mark of 50, so it stays idle while the other skill, with 60, triggers.
    const Entity quiet = b.Skill(hero, 50, 0, 49);
    b.em.WriteComponent<SkillArgs>(quiet).triggerEftId = 0;
    b.Launch();
    b.StepToFighting();
    b.h.Step();
    ASSERT_TRUE(b.Flags(skill).trigger);
    EXPECT_FALSE(b.Flags(quiet).trigger) << "energy below the mark";

    b.em.WriteComponent<SkillEnergy>(skill).energy = 49;
    b.h.Step();
    EXPECT_FALSE(b.Flags(skill).trigger) << "a ready skill whose energy dropped goes idle";
    EXPECT_FALSE(b.Flags(skill).resume);

    b.em.WriteComponent<SkillEnergy>(skill).energy = 60;
    b.h.Step();
    ASSERT_TRUE(b.Flags(skill).trigger);
    b.Fire(skill);
    // Works on a skill that was never ready, because Fire() writes the flags itself.
    b.Fire(quiet);  // fired without an effect id: reset, no effect
    b.effects.clear();
    b.h.Step();
    EXPECT_EQ(b.em.GetComponent<LifeTimeline>(skill).life > 0, true) << "the cool-down runs";
    EXPECT_EQ(b.effects.size(), 1u) << "only the skill with an effect id shows one";
    // The reset emptied the energy. Refilled above the mark, the skill is held back by the
    // cool-down alone, which is what the loop measures.
    b.em.WriteComponent<SkillEnergy>(skill).energy = 100;
    int waited = 0;
    // Counts the steps until the trigger returns; the bound of 30 ends the loop if it never does.
    for (; !b.Flags(skill).trigger && waited < 30; ++waited) {
        EXPECT_GT(b.em.GetComponent<LifeTimeline>(skill).life, -1.0f);
        b.h.Step();
    }
    EXPECT_TRUE(b.Flags(skill).trigger);
    EXPECT_GE(waited, 2) << "not before the cool-down of 0.2 s has run out";
    EXPECT_LE(b.em.GetComponent<LifeTimeline>(skill).life, 0);
}

}  // namespace
}  // namespace wendle::test
