// Skill clean-up: a hero that dies loses its skill in the same step, one destroyed without dying
// too, and nothing happens while no hero is dead.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // Whether the skill entity still existed when each of these systems was about to run.
    bool beforeCheck = false;
    bool afterCheck = false;
    Entity watched;

    Bench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.KeepBothSidesStanding();
        h.Step();
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            // Both always run: the first after the death check, the second after the clean-up.
            if (s.Name() == "BattleReportSystem") {
                beforeCheck = em.Exists(watched);
            } else if (s.Name() == "BattleEntityValidCheckSystem") {
                afterCheck = em.Exists(watched);
            }
        };
    }
    // A hero with hit points and its skill entity.
    Entity Hero(Entity& skill) {
        skill = em.CreateEntity<BattleEntityTag, UnitSkillType, SkillTrigger, UniqueID>();
        const Entity hero =
            em.CreateEntity<BattleEntityTag, HP, ConfigID, Position, BattleHeroSkill, AttackerTag, TalentBuffer>();
        em.WriteComponent<HP>(hero).value = 100;
        em.WriteComponent<ConfigID>(hero).type = ItemType::Hero;
        em.WriteComponent<BattleHeroSkill>(hero).skill = skill;
        watched = skill;
        return hero;
    }
    bool Ran(const std::string& name) const {
        return std::find(h.Trace().begin(), h.Trace().end(), name) != h.Trace().end();
    }
};

TEST(UnitSkillCheckSystemTest, AHeroThatDiesLosesItsSkillInTheSameStep) {
    Bench b;
    Entity skill;
    const Entity hero = b.Hero(skill);
    Entity otherSkill;
    const Entity living = b.Hero(otherSkill);
    b.watched = skill;
    b.h.Step();
    ASSERT_TRUE(b.em.Exists(skill));
    // The death check finds it in this step.
    b.em.WriteComponent<HP>(hero).value = 0;
    b.h.Step();
    EXPECT_TRUE(b.beforeCheck) << "the skill lived until the clean-up";
    EXPECT_FALSE(b.afterCheck) << "and is gone before the step ends";
    EXPECT_FALSE(b.em.Exists(skill));
    EXPECT_FALSE(b.em.Exists(hero)) << "with its skill link removed nothing of the hero is kept";
    EXPECT_TRUE(b.em.Exists(otherSkill)) << "a living hero keeps its skill";
    EXPECT_TRUE(b.em.HasComponent<BattleHeroSkill>(living));
}

TEST(UnitSkillCheckSystemTest, AHeroDestroyedWithoutDyingStillLosesItsSkill) {
    Bench b;
    Entity skill;
    const Entity hero = b.Hero(skill);
    b.h.Step();
    b.em.DestroyEntity(hero);
    ASSERT_TRUE(b.em.Exists(hero)) << "the skill link outlives the hero";
    b.h.Step();
    EXPECT_TRUE(b.Ran("UnitSkillCheckSystem"));
    EXPECT_FALSE(b.em.Exists(skill));
    EXPECT_FALSE(b.em.Exists(hero));
}

TEST(UnitSkillCheckSystemTest, NothingRunsWhileNoHeroIsDeadAndALinkWithoutASkillIsOnlyRemoved) {
    Bench b;
    Entity skill;
    (void)b.Hero(skill);
    b.h.Step(3);
    EXPECT_FALSE(b.Ran("UnitSkillCheckSystem"));
    EXPECT_TRUE(b.em.Exists(skill));
    // A destroyed hero that never had a skill, and one whose skill went before it.
    const Entity bare = b.em.CreateEntity<BattleHeroSkill>();
    Entity gone;
    const Entity hero = b.Hero(gone);
    b.em.DestroyEntity(gone);
    b.em.DestroyEntity(hero);
    b.h.Step();
    EXPECT_TRUE(b.Ran("UnitSkillCheckSystem"));
    EXPECT_FALSE(b.em.HasComponent<BattleHeroSkill>(bare));
    EXPECT_FALSE(b.em.Exists(hero));
    EXPECT_TRUE(b.em.Exists(skill)) << "the living hero's skill is untouched";
}

}  // namespace
}  // namespace wendle::test
