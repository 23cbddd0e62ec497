// The ready skills' goal search: the owner and firing gates, the wall lock, own goals, the
// current attack target, the radius search with its filters (lowest hit points, drawn picks,
// the first ones past 63 candidates), the hero-arena lanes, the own side, and the searches that
// cannot be made.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/SkillGoalSearchSystem.h"
#include "battle/world/GRandom.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

constexpr uint32_t kSeed = 20240611;
constexpr uint16_t kSkillUid = 77;

// The job runs here directly on one skill at a time, without a world or systems. It holds pointers
// to this struct's own members, so a bench has to stay where it was built.
struct GoalBench {
    eng::ecs::EntityManager em;
    KDTreeProxy proxy;
    std::vector<kd::Node> attackers;
    std::vector<kd::Node> defenders;
    std::set<Entity> refused;
    GoalSearchJob job;
    uint16_t nextId = 100;

    explicit GoalBench(EBattleGroupType mode = EBattleGroupType::None) {
        // The generator is shared by the whole process, so each bench seeds it again and draws do
        // not depend on which tests ran before.
        GRandom::SetSeed(kSeed);
        job.em = &em;
        job.proxy = &proxy;
        job.mode = mode;
        job.refused = &refused;
    }
    // A targetable unit of a side at an iso point; it is indexed by `Index`.
    Entity Unit(bool attacker, Vector2 at, int32_t hp = 50, ItemSpecial special = ItemSpecial::None, int8_t lane = -1) {
        const Entity e = em.CreateEntity<Position, HP, ConfigID>();
        Position& p = em.WriteComponent<Position>(e);
        // Both centres get the same point, so a result does not depend on which of them the job
        // reads. The index node repeats the point because a search by radius sees the nodes, not
        // the components.
        p.centerIso = at;
        p.center = at;
        em.WriteComponent<HP>(e).value = hp;
        em.WriteComponent<ConfigID>(e).special = special;
        kd::Node node;
        node.entity = e;
        node.centerIso = at;
        node.special = special;
        node.pathNum = lane;
        // Ids count up from 100, away from the skills' 77, so that no unit in these tests shares
        // the id that selects a skill's random stream.
        node.uniqueId = nextId++;
        node.type = ItemType::Army;
        (attacker ? attackers : defenders).push_back(node);
        return e;
    }
    // Call this once, after the last `Unit` and before the job runs: a unit added later is in the
    // vectors but not in the tree, and a search cannot find it.
    void Index() {
        proxy.Filll(attackers, true);
        proxy.Filll(defenders, false);
        proxy.Rebuild();
    }
    // An attacking hero at `at`, locked on `target`, firing.
    Entity Hero(Vector2 at, Entity target, bool fire = true, int8_t lane = 0) {
        // Heroes are not put into the index, so a search by radius never returns them. They can
        // become goals only as the owner or through a lock.
        const Entity e = em.CreateEntity<Position, LockedTarget, RuntimeData, ConfigID>();
        em.WriteComponent<Position>(e).centerIso = at;
        em.WriteComponent<LockedTarget>(e).target = target;
        em.WriteComponent<RuntimeData>(e).fire = fire;
        ConfigID& c = em.WriteComponent<ConfigID>(e);
        c.toLandAir = ItemToLandAir::ALL;
        c.arenaPathNum = lane;
        return e;
    }
    Entity Skill(Entity hero, SkillType type, SkillGoalArgs args, bool canTargetWall = false) {
        const Entity e =
            em.CreateEntity<UnitSkillType, SkillArgs, SkillGoalArgs, SkillTrigger, SkillGoal, Owner, UniqueID>();
        SkillArgs& s = em.WriteComponent<SkillArgs>(e);
        s.skillType = type;
        s.canTargetWall = canTargetWall;
        // The side and the wall permission are set here, over whatever the caller's arguments
        // hold. The permission goes into both components, so the two cannot disagree.
        args.isAttacker = true;
        args.canTargetWall = canTargetWall;
        em.WriteComponent<SkillGoalArgs>(e) = args;
        em.WriteComponent<SkillTrigger>(e).trigger = true;
        em.WriteComponent<Owner>(e).entity = hero;
        // Skills made here share one id and therefore one random stream. A test that compares
        // draws has to seed again in between.
        em.WriteComponent<UniqueID>(e).id = kSkillUid;
        return e;
    }
    std::vector<Entity> Goals(Entity skill) const {
        std::vector<Entity> out;
        for (const SkillGoal& g : em.ReadList<SkillGoal>(skill)) {
            out.push_back(g.entity);
        }
        return out;
    }
    std::set<Entity> GoalSet(Entity skill) const {
        const std::vector<Entity> goals = Goals(skill);
        return {goals.begin(), goals.end()};
    }
    // Filling in goals beforehand lets a test tell a skill that was skipped, which keeps them,
    // from one that searched in vain, which ends up empty.
    void SetGoals(Entity skill, std::vector<Entity> goals) {
        auto list = em.GetList<SkillGoal>(skill);
        list.clear();
        for (const Entity g : goals) {
            list.push_back(SkillGoal{g});
        }
    }
};

SkillGoalArgs Args(SkillGoalSearch search, SkillGoalClass cls, SkillGoalFilter filter, int32_t count,
                   float rangeSq = 100) {
    // The range is squared, so the default of 100 reaches 10 units. The side and the wall
    // permission are left for `Skill` to fill in.
    SkillGoalArgs a;
    a.searchType = search;
    a.classType = cls;
    a.filterType = filter;
    a.count = count;
    a.rangeSq = rangeSq;
    return a;
}

// The first draw of the skill's stream, as if nothing had been drawn from it since the seeding.
int FreshDraw() {
    // Seeding again discards the state of the streams, so a draw to be compared with this one must
    // be taken before the call.
    GRandom::SetSeed(kSeed);
    return GRandom::NextInt(1000, kSkillUid);
}

bool AllDistinct(const std::vector<Entity>& v) { return std::set<Entity>(v.begin(), v.end()).size() == v.size(); }

TEST(SkillGoalSearchTest, TheCurrentTargetComesFirstAndTheFilterAddsOneMoreUnlessThereAreTooMany) {
    struct Row {
        SkillGoalFilter filter;
        int others;  // enemies in range besides the locked target
        size_t goals;
    };
    // The count is 1 in every row, yet up to two goals result: the locked target comes on top of
    // the count. Between 63 and 64 others `Nearest` and `Random` stop adding one, while `LowHp`
    // still does. `None` cannot choose one out of three and adds nothing.
    const Row rows[] = {
        {SkillGoalFilter::LowHp, 3, 2},    {SkillGoalFilter::Nearest, 3, 2}, {SkillGoalFilter::Random, 3, 2},
        {SkillGoalFilter::Nearest, 63, 2}, {SkillGoalFilter::Random, 63, 2}, {SkillGoalFilter::Nearest, 64, 1},
        {SkillGoalFilter::Random, 64, 1},  {SkillGoalFilter::LowHp, 64, 2},  {SkillGoalFilter::LowHp, 0, 1},
        {SkillGoalFilter::None, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "filter " << static_cast<int>(row.filter) << ", others " << row.others);
        GoalBench b;
        // With 5 hit points the locked target is weaker than all the others, so `LowHp` would pick
        // it again if it were not kept out of the search.
        const Entity target = b.Unit(false, {0, 0}, 5);
        std::vector<Entity> others;
        for (int i = 0; i < row.others; ++i) {
            // The others stand on a grid of eight columns, at most (4, 3.5), so all are in range.
            // Their hit points run from 40 down to 34 and repeat: three others give 40, 39 and 38,
            // and from the seventh on the lowest is 34.
            others.push_back(
                b.Unit(false, {0.5f * static_cast<float>(i % 8 + 1), 0.5f * static_cast<float>(i / 8)}, 40 - i % 7));
        }
        b.Index();
        const Entity hero = b.Hero({0, -1}, target);
        const Entity skill = b.Skill(hero, SkillType::NormalBullet,
                                     Args(SkillGoalSearch::CurrrentTarget, SkillGoalClass::Enemy, row.filter, 1, 100));
        b.job.Execute(skill);
        const std::vector<Entity> goals = b.Goals(skill);
        ASSERT_EQ(goals.size(), row.goals);
        EXPECT_EQ(goals[0], target);
        if (goals.size() > 1) {
            EXPECT_NE(goals[1], target) << "the locked target is kept out of the search";
            if (row.filter == SkillGoalFilter::LowHp) {
                // The lowest value is 34 (40 - 6); the first one found of that value wins.
                EXPECT_EQ(b.em.GetComponent<HP>(goals[1]).value, row.others > 6 ? 34 : 38);
            }
        }
    }
}

TEST(SkillGoalSearchTest, DrawnPicksAreDistinctAndComeFromTheSkillsOwnStream) {
    GoalBench b;
    const Entity target = b.Unit(false, {0, 0});
    // With the locked target at the origin there are six enemies in range for a count of 4. More
    // candidates than the count are needed, or all would be added without a draw.
    for (int i = 0; i < 5; ++i) {
        (void)b.Unit(false, {static_cast<float>(i + 1), 0});
    }
    b.Index();
    const Entity hero = b.Hero({0, 0}, target);
    const Entity skill = b.Skill(hero, SkillType::ApplyBuff,
                                 Args(SkillGoalSearch::Self, SkillGoalClass::Enemy, SkillGoalFilter::Random, 4));
    b.job.Execute(skill);
    const std::vector<Entity> goals = b.Goals(skill);
    ASSERT_EQ(goals.size(), 4u);
    EXPECT_TRUE(AllDistinct(goals));

    // The same seed gives the same picks; the global stream is not touched.
    GRandom::SetSeed(kSeed);
    // The second run starts from the same stream state and replaces the goals of the first.
    // Appending to them would give eight goals instead of four.
    b.job.Execute(skill);
    EXPECT_EQ(b.Goals(skill), goals);
    EXPECT_EQ(GRandom::GlobalCallCounter(), 0);
}

TEST(SkillGoalSearchTest, ExactlyCountCandidatesAreAllAddedInSearchOrderWithoutADraw) {
    for (const SkillGoalFilter filter : {SkillGoalFilter::Random, SkillGoalFilter::Nearest, SkillGoalFilter::LowHp}) {
        SCOPED_TRACE(static_cast<int>(filter));
        GoalBench b;
        // The locked target stands outside the range of 3 units, its squared distance being 162
        // against 9. That leaves exactly the three units below as candidates.
        const Entity target = b.Unit(false, {9, 9});
        for (const Vector2 at : {Vector2{1, 0}, Vector2{0, 2}, Vector2{-1.5f, 0}}) {
            (void)b.Unit(false, at);
        }
        (void)b.Unit(false, {30, 30});  // out of range
        b.Index();
        const Entity hero = b.Hero({0, 0}, target);
        const Entity skill =
            b.Skill(hero, SkillType::NormalBullet, Args(SkillGoalSearch::Self, SkillGoalClass::Enemy, filter, 3, 9));
        b.job.Execute(skill);
        std::vector<Entity> expected;
        // The expected list comes from the same kind of query on the index, so the test fixes the
        // search order without spelling out the order in which the tree yields its nodes.
        KDFilter_Exclude all;
        all.toLandAir = static_cast<int>(ItemToLandAir::ALL);
        all.ignoreWall = true;
        b.proxy.FindRadiusTargets(all, true, {0, 0}, 9, expected, true);
        ASSERT_EQ(expected.size(), 3u);
        EXPECT_EQ(b.Goals(skill), expected);
        // This draw has to come before `FreshDraw`, which seeds again. If the job had drawn a
        // number, this would be the stream's second value and would differ from its first.
        const int next = GRandom::NextInt(1000, kSkillUid);
        EXPECT_EQ(next, FreshDraw()) << "no number was drawn";
    }
}

TEST(SkillGoalSearchTest, AggressiveSkillsWaitForFireAndKeepTheirGoalsWhenLockedOnAWall) {
    GoalBench b;
    const Entity wall = b.Unit(false, {1, 0}, 50, ItemSpecial::Wall);
    const Entity enemy = b.Unit(false, {0, 1});
    const Entity old = b.Unit(false, {40, 40});
    b.Index();
    const SkillGoalArgs around = Args(SkillGoalSearch::Self, SkillGoalClass::Enemy, SkillGoalFilter::Random, 5, 9);

    // This hero is firing, so only the lock on the wall can hold its skill back. The squared
    // distance of the old goal is 3200, so no search here could bring it back.
    const Entity onWall = b.Hero({0, 0}, wall);
    const Entity blocked = b.Skill(onWall, SkillType::BouncesBullet, around);
    b.SetGoals(blocked, {old});
    b.job.Execute(blocked);
    EXPECT_EQ(b.Goals(blocked), std::vector<Entity>{old}) << "untouched while locked on a wall";

    // With permission to target walls the lock no longer blocks the skill, and the wall itself
    // becomes a goal. Two candidates are fewer than the count of 5, so both are added.
    const Entity allowed = b.Skill(onWall, SkillType::BouncesBullet, around, true);
    b.SetGoals(allowed, {old});
    b.job.Execute(allowed);
    EXPECT_EQ(b.GoalSet(allowed), (std::set<Entity>{wall, enemy}));

    // This hero is locked on an ordinary enemy, which rules out the wall gate. What separates the
    // two groups of skill types below is only that it does not fire.
    const Entity idle = b.Hero({0, 0}, enemy, false);
    for (const SkillType type : {SkillType::NormalBullet, SkillType::BouncesBullet, SkillType::BouncesLaser,
                                 SkillType::ThrowSkillObjByBullet}) {
        const Entity skill = b.Skill(idle, type, around);
        b.SetGoals(skill, {old});
        b.job.Execute(skill);
        EXPECT_EQ(b.Goals(skill), std::vector<Entity>{old}) << "aggressive " << static_cast<int>(type);
    }
    // These types search although the owner is not firing. The wall is in range too, but stays out
    // because the skills may not target walls.
    for (const SkillType type : {SkillType::ApplyBuff, SkillType::SummonNormal, SkillType::ThrowSkillObj}) {
        const Entity skill = b.Skill(idle, type, around);
        b.SetGoals(skill, {old});
        b.job.Execute(skill);
        EXPECT_EQ(b.Goals(skill), std::vector<Entity>{enemy}) << "not aggressive " << static_cast<int>(type);
    }
}

TEST(SkillGoalSearchTest, OwnGoalsTheAttackTargetAndOwnersWithoutATarget) {
    GoalBench b;
    const Entity enemy = b.Unit(false, {1, 0});
    b.Index();
    const Entity hero = b.Hero({0, 0}, enemy);
    // For the class `Self` the owner is the single goal whatever the filter, the search type or
    // the count of 3. The locked enemy is not added either.
    for (const SkillGoalFilter filter :
         {SkillGoalFilter::None, SkillGoalFilter::LowHp, SkillGoalFilter::Random, SkillGoalFilter::CurrentAtk}) {
        const Entity skill =
            b.Skill(hero, SkillType::ApplyBuff, Args(SkillGoalSearch::CurrrentTarget, SkillGoalClass::Self, filter, 3));
        b.job.Execute(skill);
        EXPECT_EQ(b.Goals(skill), std::vector<Entity>{hero}) << static_cast<int>(filter);
    }

    // `CurrentAtk` takes the locked target and nothing else, so a count of 3 still gives one goal.
    const Entity atk = b.Skill(hero, SkillType::NormalBullet,
                               Args(SkillGoalSearch::Self, SkillGoalClass::Enemy, SkillGoalFilter::CurrentAtk, 3));
    b.job.Execute(atk);
    EXPECT_EQ(b.Goals(atk), std::vector<Entity>{enemy});

    // A hero's class asks for a target that is a hero itself (one with runtime data).
    const Entity heroOnly =
        b.Skill(hero, SkillType::NormalBullet,
                Args(SkillGoalSearch::Self, SkillGoalClass::EnemyHero, SkillGoalFilter::CurrentAtk, 1));
    b.job.Execute(heroOnly);
    EXPECT_TRUE(b.Goals(heroOnly).empty());
    // The new hero was never indexed, so it can be found only through the lock. Its runtime data
    // is what makes it pass where the plain enemy failed.
    const Entity enemyHero = b.Hero({2, 2}, Entity{});
    b.em.WriteComponent<LockedTarget>(hero).target = enemyHero;
    b.job.Execute(heroOnly);
    EXPECT_EQ(b.Goals(heroOnly), std::vector<Entity>{enemyHero});

    // A lock that holds no target still lets the job run, and it clears the goal from the earlier
    // call. The owner below has no lock component at all, so its skill is passed over and keeps
    // its goals.
    b.em.WriteComponent<LockedTarget>(hero).target = Entity{};
    b.job.Execute(atk);
    EXPECT_TRUE(b.Goals(atk).empty()) << "no target, no goal";

    const Entity loose = b.em.CreateEntity<Position, RuntimeData>();
    // Firing is switched on so that the missing lock is the only thing that can stop this skill.
    b.em.WriteComponent<RuntimeData>(loose).fire = true;
    const Entity skill = b.Skill(loose, SkillType::ApplyBuff,
                                 Args(SkillGoalSearch::Self, SkillGoalClass::Self, SkillGoalFilter::None, 1));
    b.SetGoals(skill, {enemy});
    b.job.Execute(skill);
    EXPECT_EQ(b.Goals(skill), std::vector<Entity>{enemy}) << "an owner without a locked target is skipped";
}

TEST(SkillGoalSearchTest, FriendlySkillsFindTheOwnSideAndTheArenaKeepsToTheLane) {
    {
        GoalBench b;
        const Entity friendA = b.Unit(true, {1, 0});
        const Entity friendB = b.Unit(true, {0, 1});
        (void)b.Unit(false, {0.5f, 0.5f});
        b.Index();
        // The hero has an empty lock, and its friendly skill searches all the same. An enemy
        // stands nearer than both friends and must not appear.
        const Entity hero = b.Hero({0, 0}, Entity{});
        const Entity skill =
            b.Skill(hero, SkillType::ApplyBuff,
                    Args(SkillGoalSearch::Self, SkillGoalClass::Friendly, SkillGoalFilter::Random, 2, 9));
        b.job.Execute(skill);
        EXPECT_EQ(b.GoalSet(skill), (std::set<Entity>{friendA, friendB}));
    }
    {
        GoalBench b(EBattleGroupType::BattleGroupHeroArena);
        const Entity target = b.Unit(false, {1, 0}, 50, ItemSpecial::None, 1);
        const Entity sameLane = b.Unit(false, {0, 1}, 50, ItemSpecial::None, 1);
        const Entity noLane = b.Unit(false, {-1, 0}, 50, ItemSpecial::None, -1);
        (void)b.Unit(false, {0, -1}, 50, ItemSpecial::None, 2);
        b.Index();
        // The hero is on lane 1. The unit on lane 2 is as near as the others but is left out,
        // while the one with lane -1 is accepted.
        const Entity hero = b.Hero({0, 0}, target, true, 1);
        const Entity skill =
            b.Skill(hero, SkillType::NormalBullet,
                    Args(SkillGoalSearch::CurrrentTarget, SkillGoalClass::Enemy, SkillGoalFilter::None, 9, 9));
        b.job.Execute(skill);
        const std::vector<Entity> goals = b.Goals(skill);
        ASSERT_EQ(goals.size(), 3u);
        EXPECT_EQ(goals[0], target);
        EXPECT_EQ(std::set<Entity>(goals.begin() + 1, goals.end()), (std::set<Entity>{sameLane, noLane}));
    }
}

TEST(SkillGoalSearchTest, SearchesThatCannotBeMadeLeaveThatSkillWithoutGoalsAndTheOthersGoOn) {
    GoalBench b;
    const Entity enemy = b.Unit(false, {1, 0});
    b.Index();
    const Entity hero = b.Hero({0, 0}, enemy);
    const Entity ground = b.Skill(hero, SkillType::ApplyBuff,
                                  Args(SkillGoalSearch::Self, SkillGoalClass::Ground, SkillGoalFilter::None, 1));
    // The class `EnemyHero` works with `CurrentAtk`, which checks the lock. Combined with a filter
    // that needs a search it is refused.
    const Entity heroClass = b.Skill(hero, SkillType::ApplyBuff,
                                     Args(SkillGoalSearch::Self, SkillGoalClass::EnemyHero, SkillGoalFilter::LowHp, 1));
    const Entity fine = b.Skill(hero, SkillType::ApplyBuff,
                                Args(SkillGoalSearch::Self, SkillGoalClass::Enemy, SkillGoalFilter::LowHp, 1));
    // A search around the current target needs that target's position. Without one the whole skill
    // is refused, and the locked target is not kept as a goal either.
    const Entity ghost = b.em.CreateEntity<HP>();  // a target without a position
    const Entity blindHero = b.Hero({0, 0}, ghost);
    const Entity blind =
        b.Skill(blindHero, SkillType::ApplyBuff,
                Args(SkillGoalSearch::CurrrentTarget, SkillGoalClass::Enemy, SkillGoalFilter::LowHp, 2));
    for (const Entity s : {ground, heroClass, blind}) {
        // The refused skills start with a goal, so the empty lists below show that a refusal
        // clears old goals and does not merely add none.
        b.SetGoals(s, {enemy});
    }
    for (int pass = 0; pass < 2; ++pass) {
        // The valid skill runs last in each pass, so it also shows that the refusals before it do
        // not stop the job from serving other skills.
        for (const Entity s : {ground, heroClass, blind, fine}) {
            b.job.Execute(s);
        }
        EXPECT_TRUE(b.Goals(ground).empty());
        EXPECT_TRUE(b.Goals(heroClass).empty());
        EXPECT_TRUE(b.Goals(blind).empty());
        EXPECT_EQ(b.Goals(fine), std::vector<Entity>{enemy});
    }
    // After two passes each refused skill is in the set once, and the valid one is absent.
    EXPECT_EQ(b.refused, (std::set<Entity>{ground, heroClass, blind})) << "each logged once";
}

}  // namespace
}  // namespace wendle::test
