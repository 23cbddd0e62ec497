// The skill launches: bullet skills, buff skills and throw skills turn a ready skill with goals
// into requests for the bullet, buff and skill-object stages and mark it fired; skills that may
// not launch yet stay ready with their goals. Also one battle in which each kind is launched by
// the skill group itself and reset by the trigger check in the next step.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BouncesBulletCreateSystem.h"
#include "battle/systems/BouncesCreateInfo.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/SkillApplyBuffSystem.h"
#include "battle/systems/SkillBouncesBulletSystem.h"
#include "battle/systems/SkillNormalBulletSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/SkillThrowObjSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Two ways of driving the skills share this bench. Most tests build entities by hand and call one
// launcher's job on one skill, with no battle running, so nothing else touches the trigger, the
// goals or the request list between two checks. The last test runs whole battle steps through `h`
// instead.
struct LaunchBench {
    BattleHarness h;
    // Bound to the manager inside `h`. Members are initialised in declaration order, so `h` has to
    // stay declared above this reference.
    eng::ecs::EntityManager& em;

    LaunchBench() : em(h.World().Entities()) {}

    // Serves for goals as well as for the hero, which is why it carries the attack and config
    // components that the throw test fills in. The id is written directly, so a test picks its own
    // and must keep them distinct.
    Entity Unit(uint16_t uid) {
        const Entity e = em.CreateEntity<UniqueID, Position, RuntimeData, ATKAddition, ATKVariable, ConfigID>();
        em.WriteComponent<UniqueID>(e).id = uid;
        return e;
    }
    // The two flags are what buff and throw skills wait for; bullet and bouncing skills launch
    // without them. The id is fixed at 900, so a bench can tell only one such hero by its id.
    Entity Hero(bool beAttack, bool fire) {
        const Entity hero = Unit(900);
        RuntimeData& runtime = em.WriteComponent<RuntimeData>(hero);
        runtime.beAttack = beAttack;
        runtime.fire = fire;
        return hero;
    }
    // A skill of one launcher kind (`Kind` is its tag or component), ready or not, with goals.
    template <class Kind, class... More>
    Entity Skill(Entity hero, uint16_t uid, bool ready, const std::vector<Entity>& goals) {
        // `More` adds the components a kind reads beside its own tag, such as SkillDmgArgs for
        // bullets or SkillArgs for chains. Their values are left at the defaults, and the test
        // writes the ones it needs afterwards.
        const Entity e = em.CreateEntity<Kind, More..., UnitSkillType, SkillTrigger, SkillGoal, Owner, UniqueID>();
        em.WriteComponent<UniqueID>(e).id = uid;
        em.WriteComponent<Owner>(e).entity = hero;
        // The pair is trigger, then resume. Ready is {true, false}, fired is {false, true}, and a
        // skill at rest is {false, false}; the helpers below tell these states apart.
        em.WriteComponent<SkillTrigger>(e) = SkillTrigger{ready, false};
        for (const Entity g : goals) {
            em.GetList<SkillGoal>(e).push_back(SkillGoal{g});
        }
        return e;
    }
    // Copies the entities out in list order, so comparing the result with the vector given to
    // Skill checks order and count as well as content.
    [[nodiscard]] std::vector<Entity> Goals(Entity skill) const {
        std::vector<Entity> out;
        for (const SkillGoal& g : em.ReadList<SkillGoal>(skill)) {
            out.push_back(g.entity);
        }
        return out;
    }
    // Both halves are needed: a skill that was never ready also has its trigger off, but its
    // resume flag is off too, so it does not pass for fired.
    [[nodiscard]] bool Fired(Entity skill) const {
        const SkillTrigger t = em.GetComponent<SkillTrigger>(skill);
        return !t.trigger && t.resume;
    }
    // Not the opposite of Fired. A skill at rest, {false, false}, fails both checks.
    [[nodiscard]] bool StillReady(Entity skill) const {
        const SkillTrigger t = em.GetComponent<SkillTrigger>(skill);
        return t.trigger && !t.resume;
    }
};

TEST(SkillLaunchSystemsTest, ABulletSkillAsksForOneSkillBulletPerGoalInGoalOrderAndIsFiredOnce) {
    LaunchBench b;
    const Entity hero = b.Hero(false, false);  // bullet skills do not wait for the hero
    // The ids 31, 12, 20 are in no sorted order, so a launcher that sorted its goals by id would
    // fail the order checks below.
    const std::vector<Entity> goals{b.Unit(31), b.Unit(12), b.Unit(20)};
    const Entity skill = b.Skill<SkillNormalBulletType, SkillDmgArgs>(hero, 77, true, goals);
    b.em.WriteComponent<SkillDmgArgs>(skill).bulletId = 5005;
    std::vector<BulletCreateInfo> list;
    // The job only borrows the manager and the list. It appends to the list, so the same job can
    // be run twice and the total still shows whether the second run added anything.
    const SkillNormalBulletSystem::LaunchJob job{&b.em, &list};
    job.Execute(skill);

    // An ASSERT, because the loop below indexes `goals` and `targetIds` by the list's size; with
    // more than three requests it would read past their ends.
    ASSERT_EQ(list.size(), 3u);
    const uint16_t targetIds[] = {31, 12, 20};
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].target, goals[i]) << "in goal order";
        EXPECT_EQ(list[i].targetUniqueId, targetIds[i]);
        EXPECT_EQ(list[i].sourceUniqueId, 77) << "the skill's own id";
        EXPECT_EQ(list[i].id, 5005);
        EXPECT_EQ(list[i].source, hero);
        EXPECT_TRUE(list[i].isSkillBullet);
        EXPECT_EQ(list[i].skillEntity, skill);
    }
    EXPECT_TRUE(b.Fired(skill));
    EXPECT_TRUE(b.Goals(skill).empty());
    // By now the trigger is off and the goals are gone, so a second run has nothing to launch and
    // the count must stay at 3.
    job.Execute(skill);
    EXPECT_EQ(list.size(), 3u) << "a fired skill is not launched again";
}

TEST(SkillLaunchSystemsTest, ABouncingSkillStartsOneChainAtItsFirstGoalAndKeepsItsGoals) {
    LaunchBench b;
    const Entity hero = b.Hero(false, false);
    const std::vector<Entity> goals{b.Unit(31), b.Unit(12), b.Unit(20)};
    // Both tags go through the same job and must give the same request. Each round makes its own
    // skill and list, while the hero and goals are shared, which is fine because a launch leaves
    // the goal units alone.
    for (const bool laser : {false, true}) {
        SCOPED_TRACE(laser ? "laser" : "bullet");
        const Entity skill = laser ? b.Skill<SkillBouncesLaserType, SkillArgs>(hero, 44, true, goals)
                                   : b.Skill<SkillBouncesBulletType, SkillArgs>(hero, 44, true, goals);
        SkillArgs& args = b.em.WriteComponent<SkillArgs>(skill);
        args.id = 7300;
        args.level = 4;
        std::vector<BouncesCreateInfo> list;
        const BouncesJob job{&b.em, &list};
        job.Execute(skill);
        ASSERT_EQ(list.size(), 1u) << "one chain, whatever the number of goals";
        EXPECT_EQ(list[0].firstTarget, goals[0]);
        EXPECT_EQ(list[0].skillId, 7300);
        EXPECT_EQ(list[0].skillLevel, 4);
        EXPECT_EQ(list[0].uniqueId, 44);
        EXPECT_EQ(list[0].source, hero);
        EXPECT_EQ(list[0].skill, skill);
        EXPECT_TRUE(b.Fired(skill));
        EXPECT_EQ(b.Goals(skill), goals) << "cleared by the trigger check, not here";
        // The goals are still there after this launch, so the changed trigger is the only thing
        // that can hold back a second chain.
        job.Execute(skill);
        EXPECT_EQ(list.size(), 1u) << "a fired skill is not launched again";
    }
}

TEST(SkillLaunchSystemsTest, ASkillNotReadyOrWithoutGoalsIsLeftAsItIsByEveryLauncher) {
    LaunchBench b;
    // Hit and firing at once, so the buff and throw skills cannot be held back by their hero. Only
    // the missing readiness or the missing goals can explain an empty list.
    const Entity hero = b.Hero(true, true);
    const Entity goal = b.Unit(3);
    struct Case {
        const char* name;
        bool ready;
        bool withGoal;
    };
    // Each case breaks exactly one condition: the first has a goal but no trigger, the second a
    // trigger but no goal.
    for (const Case c : {Case{"not ready", false, true}, Case{"ready without goals", true, false}}) {
        SCOPED_TRACE(c.name);
        const std::vector<Entity> goals = c.withGoal ? std::vector<Entity>{goal} : std::vector<Entity>{};
        const Entity bullet = b.Skill<SkillNormalBulletType, SkillDmgArgs>(hero, 1, c.ready, goals);
        const Entity buff = b.Skill<SkillApplyBuffType>(hero, 2, c.ready, goals);
        // All three ids are above zero, so the empty list checked below cannot come from skipped
        // ids.
        b.em.WriteComponent<SkillApplyBuffType>(buff).applyBuffs = Int3{5, 6, 7};
        const Entity thrown = b.Skill<SkillThrowSkillObjType>(hero, 3, c.ready, goals);
        const Entity bouncing = b.Skill<SkillBouncesBulletType, SkillArgs>(hero, 4, c.ready, goals);
        std::vector<BouncesCreateInfo> chains;
        BouncesJob{&b.em, &chains}.Execute(bouncing);
        EXPECT_TRUE(chains.empty());
        std::vector<BulletCreateInfo> bullets;
        std::vector<SkillBuffCreateInfo> buffs;
        std::vector<SkillObjCreateInfo> objects;
        SkillNormalBulletSystem::LaunchJob{&b.em, &bullets}.Execute(bullet);
        SkillApplyBuffSystem::ApplyBuffJob{&b.em, &buffs}.Execute(buff);
        SkillThrowObjSystem::ThrowSkillObjJob{&b.em, &objects}.Execute(thrown);
        EXPECT_TRUE(bullets.empty());
        EXPECT_TRUE(buffs.empty());
        EXPECT_TRUE(objects.empty());
        // A ready skill without goals must keep its trigger and must not get the resume mark. If a
        // launcher marked it fired anyway, the skill would lose its turn without having launched
        // anything.
        for (const Entity s : {bullet, buff, thrown, bouncing}) {
            EXPECT_EQ(b.em.GetComponent<SkillTrigger>(s).trigger, c.ready) << "unchanged";
            EXPECT_FALSE(b.em.GetComponent<SkillTrigger>(s).resume);
            EXPECT_EQ(b.Goals(s), goals);
        }
    }
}

TEST(SkillLaunchSystemsTest, ABuffSkillCastsItsBuffIdsAboveZeroPerGoalOnceItsHeroIsHitOrFiring) {
    struct Case {
        const char* name;
        bool hasRuntime;
        bool beAttack;
        bool fire;
        bool casts;
    };
    const Case cases[] = {
        {"neither hit nor firing", true, false, false, false},
        {"hit", true, true, false, true},
        {"firing", true, false, true, true},
        {"hit and firing", true, true, true, true},
        {"a hero without runtime data", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so no flag or skill of an earlier case is left over.
        LaunchBench b;
        Entity hero = b.Hero(c.beAttack, c.fire);
        if (!c.hasRuntime) {
            // The skill's owner becomes an entity with nothing but a Position. The job has to cope
            // with the missing RuntimeData and treat it like a hero that is neither hit nor
            // firing.
            hero = b.em.CreateEntity<Position>();
        }
        const std::vector<Entity> goals{b.Unit(8), b.Unit(4)};
        const Entity skill = b.Skill<SkillApplyBuffType>(hero, 15, true, goals);
        SkillApplyBuffType& cast = b.em.WriteComponent<SkillApplyBuffType>(skill);
        cast.skillId = 7100;
        // Two ids above zero and two goals give 2 x 2 = 4 requests. The zero sits in the middle,
        // so a job that stopped at the first zero would make only two.
        cast.applyBuffs = Int3{5, 0, 7};
        std::vector<SkillBuffCreateInfo> list;
        SkillApplyBuffSystem::ApplyBuffJob{&b.em, &list}.Execute(skill);
        if (!c.casts) {
            EXPECT_TRUE(list.empty());
            EXPECT_TRUE(b.StillReady(skill)) << "waits for the hero";
            EXPECT_EQ(b.Goals(skill), goals) << "and keeps its goals";
            continue;
        }
        ASSERT_EQ(list.size(), 4u) << "two buffs per goal, the 0 skipped";
        // Goals are the outer loop and buff ids the inner one: 5 and 7 for the first goal, then 5
        // and 7 for the second.
        const Entity targets[] = {goals[0], goals[0], goals[1], goals[1]};
        const int32_t buffIds[] = {5, 7, 5, 7};
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list[i].target, targets[i]);
            EXPECT_EQ(list[i].buffId, buffIds[i]);
            EXPECT_EQ(list[i].source, hero);
            // Stays 0 although the skill has the id 15. Bullet requests differ here, as they carry
            // the skill's own id.
            EXPECT_EQ(list[i].sourceUniqueId, 0);
            EXPECT_EQ(list[i].skillId, 7100);
            EXPECT_EQ(list[i].from, SkillBuffCreateInfo::From::SkillApply);
        }
        EXPECT_TRUE(b.Fired(skill));
        EXPECT_TRUE(b.Goals(skill).empty());
    }
}

TEST(SkillLaunchSystemsTest, AThrowSkillAsksForItsObjectWithTheHerosSideBonusesAttackAndLane) {
    LaunchBench b;
    const Entity hero = b.Hero(false, false);
    // These values are written on the hero, not on the skill. The job collects them through the
    // skill's Owner when it launches, and they come back in the request below.
    ATKAddition& addition = b.em.WriteComponent<ATKAddition>(hero);
    addition.isAttacker = true;
    addition.itemId = 6001;
    addition.instanceId = 4242;
    b.em.WriteComponent<ATKVariable>(hero).runtime = 321;
    b.em.WriteComponent<ConfigID>(hero).arenaPathNum = 2;
    const std::vector<Entity> goals{b.Unit(8), b.Unit(9)};
    const Entity skill = b.Skill<SkillThrowSkillObjType>(hero, 15, true, goals);
    b.em.WriteComponent<SkillThrowSkillObjType>(skill).skillObj = 880;
    std::vector<SkillObjCreateInfo> list;
    const SkillThrowObjSystem::ThrowSkillObjJob job{&b.em, &list};

    // This first run must change nothing, neither trigger nor goals, because the second run below
    // launches the very same skill.
    job.Execute(skill);
    EXPECT_TRUE(list.empty()) << "the hero is neither hit nor firing";
    EXPECT_TRUE(b.StillReady(skill));
    EXPECT_EQ(b.Goals(skill), goals);

    // One flag is enough; `fire` is still false. The job reads the hero's state at each run, so
    // the change counts at once.
    b.em.WriteComponent<RuntimeData>(hero).beAttack = true;
    job.Execute(skill);
    ASSERT_EQ(list.size(), 1u) << "one object, whatever the number of goals";
    const SkillObjCreateInfo& info = list[0];
    EXPECT_EQ(info.skillObj, 880);
    EXPECT_EQ(info.position, (eng::Vector2{0, 0}));
    EXPECT_TRUE(info.isAttacker);
    EXPECT_TRUE(info.sourceAtkAddition.isAttacker);
    EXPECT_EQ(info.sourceAtkAddition.itemId, 6001);
    EXPECT_EQ(info.sourceAtkAddition.instanceId, 4242);
    EXPECT_EQ(info.sourceAtk, 321);
    EXPECT_EQ(info.arenaPathNum, 2);
    EXPECT_EQ(info.hero, hero);
    // The super-weapon fields stay at 0 when a hero throws the object.
    EXPECT_EQ(info.superTrapId, 0);
    EXPECT_EQ(info.superTrapLv, 0);
    EXPECT_EQ(info.superWeaponFilter, 0);
    EXPECT_TRUE(b.Fired(skill));
    EXPECT_TRUE(b.Goals(skill).empty());
}

// The skill group on its own: a ready skill aimed at its own hero is launched in the step it
// became ready, the request reaches its stage in that step, and the next step resets the skill.
TEST(SkillLaunchSystemsTest, InAFightEachKindIsLaunchedByTheSkillGroupAndResetInTheNextStep) {
    LaunchBench b;
    b.h.observeSteps = 2;
    b.h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupArena));
    b.h.KeepBothSidesStanding();
    const Entity hero =
        b.em.CreateEntity<Position, LockedTarget, RuntimeData, ATKAddition, ATKVariable, ConfigID, UniqueID>();
    b.em.WriteComponent<RuntimeData>(hero).fire = true;
    b.em.WriteComponent<UniqueID>(hero).id = 900;
    // Builds the parts common to all four kinds. The tag or component that picks the launcher is
    // added afterwards, and the trigger and goals are left empty for the battle's own systems to
    // fill.
    const auto skill = [&](SkillType type, uint16_t uid) {
        const Entity e = b.em.CreateEntity<UnitSkillType, SkillArgs, SkillGoalArgs, LifeTimeline, SkillGoal,
                                           SkillEnergy, SkillTrigger, Owner, UniqueID>();
        b.em.WriteComponent<SkillArgs>(e).skillType = type;
        // With Self the only goal is the owner, so the requests below must aim at `hero`, whose id
        // is 900.
        b.em.WriteComponent<SkillGoalArgs>(e).classType = SkillGoalClass::Self;
        b.em.WriteComponent<Owner>(e).entity = hero;
        b.em.WriteComponent<UniqueID>(e).id = uid;
        return e;
    };
    const Entity bullet = skill(SkillType::NormalBullet, 11);
    b.em.AddComponent<SkillNormalBulletType>(bullet);
    b.em.AddComponent(bullet, SkillDmgArgs{});
    const Entity buff = skill(SkillType::ApplyBuff, 12);
    SkillApplyBuffType cast;
    // Only the middle id is above zero, so one goal gives exactly one buff request, with id 9.
    cast.applyBuffs = Int3{0, 9, 0};
    b.em.AddComponent(buff, cast);
    const Entity thrown = skill(SkillType::ThrowSkillObj, 13);
    b.em.AddComponent(thrown, SkillThrowSkillObjType{});
    const Entity bouncing = skill(SkillType::BouncesBullet, 14);
    // The bouncing skill gets a table row of its own. The id 7300 and level 1 written to its
    // SkillArgs below must match this row.
    ASSERT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7300,"level":1,"type":2,"goalCount":1}]})"));
    b.em.WriteComponent<SkillArgs>(bouncing).id = 7300;
    b.em.WriteComponent<SkillArgs>(bouncing).level = 1;
    b.em.AddComponent<SkillBouncesBulletType>(bouncing);
    b.em.AddComponent(bouncing, SkillDmgArgs{});

    // The stages empty their lists in their own update: look just before each runs.
    std::vector<BulletCreateInfo> bullets;
    std::vector<SkillBuffCreateInfo> buffs;
    std::vector<SkillObjCreateInfo> objects;
    std::vector<BouncesCreateInfo> chains;
    // Each branch copies a stage's list into a local vector, so the requests outlive the stage's
    // update. The systems are matched by name, so renaming one would leave its copy empty and fail
    // the checks below.
    b.h.onSystem = [&](const eng::ecs::SystemBase& s) {
        if (s.Name() == "SkillTriggerCheckSystem") {
            b.em.WriteComponent<RuntimeData>(hero).fire = true;  // the hero fires in every step
        } else if (s.Name() == "BulletCreateSystem") {
            bullets = BulletCreateSystem::Instance()->CreateList();
        } else if (s.Name() == "BuffCreateSystem") {
            buffs = BuffCreateSystem::Instance()->SkillBuffCreateList();
        } else if (s.Name() == "SkillObjectCreateSystem") {
            objects = SkillObjectCreateSystem::Instance()->SkillObjCreateList();
        } else if (s.Name() == "BouncesBulletCreateSystem") {
            chains = BouncesBulletCreateSystem::Instance()->CreateList();
        }
    };
    // Emptying the copies first means that whatever they hold after the step was asked for in that
    // step, even if a stage did not run.
    const auto step = [&] {
        bullets.clear();
        buffs.clear();
        objects.clear();
        chains.clear();
        b.h.Step();
    };
    b.h.Launch();
    // The step in which the skills become ready is not fixed here, so the loop runs until the
    // bullet skill has fired. The limit of 20 keeps a skill that never launches from hanging the
    // test; the ASSERT below then fails.
    for (int guard = 0; !b.Fired(bullet) && guard < 20; ++guard) {
        step();
        if (!b.Fired(bullet)) {
            EXPECT_TRUE(bullets.empty() && buffs.empty() && objects.empty() && chains.empty())
                << "nothing before the launch";
        }
    }
    ASSERT_TRUE(b.Fired(bullet));
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0].target, hero);
    EXPECT_EQ(bullets[0].sourceUniqueId, 11);
    EXPECT_EQ(bullets[0].targetUniqueId, 900);
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0].buffId, 9);
    EXPECT_EQ(buffs[0].target, hero);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].hero, hero);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].firstTarget, hero);
    EXPECT_EQ(chains[0].uniqueId, 14);
    // The loop watched only the bullet skill. This shows that the other three fired in the same
    // step.
    for (const Entity s : {bullet, buff, thrown, bouncing}) {
        EXPECT_TRUE(b.Fired(s));
    }
    step();
    for (const Entity s : {bullet, buff, thrown, bouncing}) {
        const SkillTrigger t = b.em.GetComponent<SkillTrigger>(s);
        // Both flags off is the state at rest, neither ready nor fired. The copies were emptied
        // before this step, so anything in them now would be a second launch.
        EXPECT_FALSE(t.trigger || t.resume) << "reset by the trigger check";
    }
    EXPECT_TRUE(bullets.empty() && buffs.empty() && objects.empty() && chains.empty()) << "launched once";
}

}  // namespace
}  // namespace wendle::test
