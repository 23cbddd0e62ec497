// Life timelines and their destruction, and finding units by a tapped point and by kind.
#include <vector>

#include <gtest/gtest.h>

#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/motion/DestroyByTimelineSystem.h"
#include "ecs/motion/LifeTimelineSystem.h"
#include "ecs/pathfind/UnitFindSystem.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using eng::ecs::Placement;
using eng::ecs::SimulationStage;

// Each test gets its own named world, not the default one, and adds just the systems it needs. The
// harness is declared first, so it is set up before the world and outlives it.
class TimelineAndFindTest : public ::testing::Test {
protected:
    eng::ecs::EntityManager& em() { return world.Entities(); }

    eng::test::EngineHarness h;
    eng::ecs::World world{"timelines"};
};

TEST_F(TimelineAndFindTest, ATimelineRunsOutOnItsFourthStepAndIsDestroyedThen) {
    auto& life = world.AddSystem<LifeTimelineSystem>(Placement::In<SimulationStage>());
    auto& destroy = world.AddSystem<DestroyByTimelineSystem>(Placement::In<SimulationStage>());
    const Entity timed = em().CreateEntity<LifeTimeline, DestroyByTimeline>();
    em().SetComponent(timed, LifeTimeline{true, true, 0.1f});
    em().SetComponent(timed, DestroyByTimeline{true});
    // The same timeline without DestroyByTimeline, so its life can still be read after `timed` is
    // gone.
    const Entity kept = em().CreateEntity<LifeTimeline>();
    em().SetComponent(kept, LifeTimeline{true, true, 0.1f});
    const Entity off = em().CreateEntity<LifeTimeline, DestroyByTimeline>();
    // The first flag is off. If this life were counted, 0.05 would run out on the second step.
    em().SetComponent(off, LifeTimeline{false, true, 0.05f});
    em().SetComponent(off, DestroyByTimeline{true});
    const Entity forever = em().CreateEntity<LifeTimeline>();
    // A negative life means no end: it is neither counted down nor taken as run out.
    em().SetComponent(forever, LifeTimeline{true, true, -1});
    const Entity unflagged = em().CreateEntity<LifeTimeline, DestroyByTimeline>();
    em().SetComponent(unflagged, LifeTimeline{true, false, 5});
    const auto step = [&] {
        // Life is counted before the destroy pass, so a timeline goes in the very step it runs
        // out. Swapped, it would last one step longer.
        life.Update();
        destroy.Update();
    };
    for (int i = 0; i < 3; ++i) {
        step();
    }
    EXPECT_TRUE(em().Exists(timed));
    // Each step takes 0.0333, so three steps leave 0.1 - 0.0999 = 0.0001, just above zero. The
    // fourth gives -0.0332 and ends it.
    EXPECT_NEAR(em().GetComponent<LifeTimeline>(kept).life, 0.0001f, 1e-5);
    EXPECT_TRUE(em().GetComponent<LifeTimeline>(kept).alive);
    step();
    EXPECT_FALSE(em().Exists(timed));
    const float after = em().GetComponent<LifeTimeline>(kept).life;
    EXPECT_NEAR(after, -0.0332f, 1e-5);
    EXPECT_FALSE(em().GetComponent<LifeTimeline>(kept).alive);
    step();
    // Exact equality is meant here: once a timeline has run out, its life is no longer changed.
    EXPECT_EQ(em().GetComponent<LifeTimeline>(kept).life, after);
    EXPECT_EQ(em().GetComponent<LifeTimeline>(off).life, 0.05f);
    EXPECT_TRUE(em().Exists(off));
    EXPECT_EQ(em().GetComponent<LifeTimeline>(forever).life, -1.0f);
    EXPECT_TRUE(em().Exists(unflagged));  // its flag is off
}

TEST_F(TimelineAndFindTest, TapsHitTheGrownSpriteRectangleAndTheFirstUnitInOrder) {
    auto& finder = world.AddSystem<UnitFindSystem>(Placement::In<SimulationStage>());
    EXPECT_EQ(UnitFindSystem::Instance(), nullptr) << "the default world's system: this world is not the default one";
    // Adding the system to any world makes it the current finder, while Instance stays bound to
    // the default world.
    EXPECT_EQ(IUnitFinder::Current(), &finder);
    const auto unit = [&](eng::Vector2 at, int32_t itemId, bool hero) {
        const Entity e = hero ? em().CreateEntity<PerformerType, Position, ConfigID, Size, UnitHeroType>()
                              : em().CreateEntity<PerformerType, Position, ConfigID, Size, UnitArmyType>();
        Position p;
        p.position = at;
        em().SetComponent(e, p);
        Size s;
        // Position is the middle of the rectangle, so a unit at the origin covers x from -0.5 to
        // 0.5 and y from -1 to 1. The taps probe the margin around that at 0.04, which must hit,
        // and at 0.06, which must miss.
        s.value = {1, 2};
        em().SetComponent(e, s);
        ConfigID c;
        c.itemId = itemId;
        em().SetComponent(e, c);
        return e;
    };
    const Entity first = unit({0, 0}, 7, false);
    // This one covers x from 0 to 1 and shares 0 to 0.5 with the first unit, so a tap at 0.2 has
    // two candidates.
    const Entity overlapping = unit({0.5f, 0}, 8, false);
    const Entity hero = unit({10, 0}, 7, true);
    const Entity building = em().CreateEntity<PerformerType, Position, ConfigID, Size>();  // neither kind
    // It has the same item id as `first` and `hero`, so the search by kind below would return it
    // if the army and hero tags were not required.
    em().WriteComponent<ConfigID>(building).itemId = 7;
    struct Tap {
        eng::Vector2 at;
        Entity want;
    };
    const Tap taps[] = {
        {{-0.54f, 0}, first},        // 0.04 outside the left edge
        {{-0.56f, 0}, Entity{}},     // 0.06 outside
        {{0, 1.04f}, first},         // 0.04 above the top
        {{0, -1.06f}, Entity{}},     // 0.06 below the bottom
        {{0.2f, 0}, first},          // both rectangles: the first in order
        {{1.04f, 0}, overlapping},   // only the second
        {{10.5f + 0.04f, 0}, hero},  // hero units count as well
    };
    for (const Tap& t : taps) {
        EXPECT_EQ(finder.FindUnitByPos(t.at), t.want) << t.at.x << "," << t.at.y;
    }
    EXPECT_EQ(UnitCommandProcessor::FindClickUnit({0.2f, 0}), first);
    std::vector<Entity> kind{overlapping};
    // The kind is the item id of the given unit, here 7, and the given unit itself is part of the
    // result.
    finder.FindUnitsByType(first, kind);
    EXPECT_EQ(kind, (std::vector<Entity>{overlapping, first, hero}));  // appended to the caller's list
    std::vector<Entity> byId;
    finder.FindUnitsByType(8, byId);
    EXPECT_EQ(byId, std::vector<Entity>{overlapping});
    std::vector<Entity> none;
    // A null entity has no kind to look for, so the list is left as it was.
    finder.FindUnitsByType(Entity{}, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace wendle::test
