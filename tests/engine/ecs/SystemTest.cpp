// Systems: when an update runs, what change filters let through, how groups order their members,
// and how the fixed-step group paces its steps.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EcsTestTypes.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace eng::ecs::test {
namespace {

// One frame of a thirtieth of a second, for tests that count steps. Tests that depend on the frame
// length pass their own.
constexpr double kFrame = 1.0 / 30.0;

// Joins the names in list order with single spaces, so an order can be compared as one string; an
// empty list gives an empty string.
std::string Names(const std::vector<SystemBase*>& systems) {
    std::string out;
    for (const SystemBase* s : systems) {
        // The parentheses matter: + binds tighter than ?:, so without them the first name would be
        // dropped.
        out += (out.empty() ? "" : " ") + s->Name();
    }
    return out;
}

// ---- change filters ----

TEST(ChangeFilterTest, ABlockPassesWhenWrittenSinceTheSystemLastRan) {
    // A row describes two simulation steps. The systems run as writer, reader, later writer; the
    // row says who writes where, and how many entities the reader counts in the second step.
    struct Case {
        const char* name;
        QueryDesc readerQuery;                                                     // what the reader counts
        std::function<void(EntityManager&, Entity both, Entity posOnly)> outside;  // between the reader's runs
        std::function<void(BlockView&)> writerPass;  // the writer's pass in the second step
        bool readerWritesItself = false;             // the reader writes Position in its first run
        bool laterWriterFirstStep = false;           // a system after the reader writes in step 1
        size_t seenSecond = 0;                       // entities the reader sees in its second run
    };
    // The two entities have different component sets and so sit in different blocks. A filter
    // passes or holds back whole blocks, which is why a single write makes the reader see 1, not
    // 2.
    const Case cases[] = {
        {"nothing written", QueryDesc().Changed<Position>(), nullptr, nullptr, false, false, 0},
        {"another system's write", QueryDesc().Changed<Position>(), nullptr,
         [](BlockView& v) { v.Write<Position>()[0].x = 5; }, false, false, 1},
        {"a write view without a value change", QueryDesc().Changed<Position>(), nullptr,
         [](BlockView& v) { (void)v.Write<Position>(); }, false, false, 1},
        {"a read view", QueryDesc().Changed<Position>(), nullptr, [](BlockView& v) { (void)v.Read<Position>(); }, false,
         false, 0},
        {"an outside write", QueryDesc().Changed<Position>(),
         [](EntityManager& em, Entity both, Entity) {
             em.SetComponent(both, Position{1, 1});
         },
         nullptr, false, false, 1},
        {"its own write", QueryDesc().Changed<Position>(), nullptr, nullptr, true, false, 0},
        {"a later system's write of the step before", QueryDesc().Changed<Position>(), nullptr, nullptr, false, true,
         1},
        {"changed<A, B> lets B through", QueryDesc().Changed<Position, Velocity>(),
         [](EntityManager& em, Entity both, Entity) {
             // Only Velocity is written, and one of the two listed components is enough to pass
             // the block.
             em.SetComponent(both, Velocity{1, 1});
         },
         nullptr, false, false, 1},
        {"changed<A> ignores B", QueryDesc().Changed<Position>(),
         [](EntityManager& em, Entity both, Entity) {
             // The same write as in the row above, but the filter names Position alone, so the
             // block stays out and the count is 0.
             em.SetComponent(both, Velocity{1, 1});
         },
         nullptr, false, false, 0},
        {"a structural move", QueryDesc().Changed<Position>(),
         [](EntityManager& em, Entity, Entity posOnly) { em.AddComponent<Selected>(posOnly); }, nullptr, false, false,
         1},
        {"another entity leaving the block", QueryDesc().Changed<Position>(),
         [](EntityManager& em, Entity, Entity posOnly) {
             // Made first, so that the block still holds an entity after the other one goes. The 1
             // that the reader counts is this entity.
             const Entity extra = em.CreateEntity<Position>();
             em.DestroyEntity(posOnly);  // the extra one moves into its row
             (void)extra;
         },
         nullptr, false, false, 1},
    };
    // A new world per row keeps write versions and system clocks from leaking from one row into
    // the next.
    for (const Case& c : cases) {
        World world("test");
        EntityManager& em = world.Entities();
        const Entity both = em.CreateEntity<Position, Velocity>();
        const Entity posOnly = em.CreateEntity<Position>();
        int step = 0;
        size_t seen = 0;
        auto& writer = world.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
        // Leaving out Velocity limits the writer to the block of posOnly. That block holds one
        // entity, so index 0 in the row's write is valid.
        Query* writerQuery = &writer.GetQuery(QueryDesc().With<Position>().Without<Velocity>());
        auto& reader = world.AddSystem<Probe<2>>(Placement::In<SimulationStage>().After<Probe<1>>());
        Query* readerQuery = &reader.GetQuery(c.readerQuery);
        auto& later = world.AddSystem<Probe<3>>(Placement::In<SimulationStage>().After<Probe<2>>());
        // The writer also runs in step 1 but does nothing there, so its write falls between the
        // reader's first and second run.
        writer.onUpdate = [&](ProbeBase&) {
            if (step == 2 && c.writerPass) {
                writerQuery->ForEachBlock(c.writerPass);
            }
        };
        reader.onUpdate = [&](ProbeBase&) {
            // Counted before the reader's own write below. That write then belongs to the reader's
            // own run, and the second run must not take it for news.
            seen = readerQuery->CalculateEntityCount();
            if (step == 1 && c.readerWritesItself) {
                readerQuery->ForEachBlock([](BlockView& v) { (void)v.Write<Position>(); });
            }
        };
        // Runs after the reader within step 1, so the reader can't have seen this write in that
        // step. It has to turn up in step 2, or writes by later systems would be lost.
        later.onUpdate = [&](ProbeBase&) {
            if (step == 1 && c.laterWriterFirstStep) {
                em.SetComponent(both, Position{2, 2});
            }
        };
        // The callbacks hold step by reference, so it is set before the run that reads it.
        step = 1;
        world.RunSimulation(kFrame);
        // Changed also requires the components it names. The row with two of them matches only the
        // entity that has both, so its first count is 1 instead of 2.
        EXPECT_EQ(seen, c.readerQuery.changed.size() == 2 ? 1u : 2u) << c.name << ": the first run sees every block";
        // Called between the two steps, when no system is running, as game code outside the
        // systems would do it.
        if (c.outside) {
            c.outside(em, both, posOnly);
        }
        step = 2;
        world.RunSimulation(kFrame);
        EXPECT_EQ(seen, c.seenSecond) << c.name;
    }
}

// ---- the update rule ----

TEST(SystemUpdateTest, ASystemRunsWhenAlwaysUpdatedQueryLessOrMatched) {
    // setUp gives the probe its queries and switches before the first step; runs tells whether the
    // probe updates in both steps or in neither.
    struct Case {
        const char* name;
        std::function<void(ProbeBase&)> setUp;
        bool runs;
    };
    // The world holds one entity with Position and Team, so a query for Velocity is empty. One
    // matching query is enough to run. Change and grouping filters don't count in this decision: a
    // query they narrow to nothing still matches.
    const Case cases[] = {
        {"no query", [](ProbeBase&) {}, true},
        {"an empty query", [](ProbeBase& p) { (void)p.GetQuery(QueryDesc().With<Velocity>()); }, false},
        {"an empty query, always updated",
         [](ProbeBase& p) {
             (void)p.GetQuery(QueryDesc().With<Velocity>());
             // Overrides the empty query, which on its own would skip the system, as the row
             // before shows.
             p.SetAlwaysUpdate(true);
         },
         true},
        {"a matching query whose change filter lets nothing through",
         [](ProbeBase& p) { (void)p.GetQuery(QueryDesc().Changed<Position>()); }, true},
        {"one empty and one matching query",
         [](ProbeBase& p) {
             (void)p.GetQuery(QueryDesc().With<Velocity>());
             (void)p.GetQuery(QueryDesc().With<Position>());
         },
         true},
        {"a grouping filter on a value no entity has",
         [](ProbeBase& p) { p.GetQuery(QueryDesc().With<Team>()).SetGroupFilter(Team{5}); }, true},
        {"disabled", [](ProbeBase& p) { p.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        World world("test");
        (void)world.Entities().CreateEntity<Position, Team>();
        auto& probe = world.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
        c.setUp(probe);
        world.RunSimulation(kFrame);  // the first run, which sees everything
        world.RunSimulation(kFrame);
        // Two steps give two updates. The second is the telling one for the change filter row,
        // since nothing was written after the first.
        EXPECT_EQ(probe.updates, c.runs ? 2 : 0) << c.name;
        // The start hook fires when the system goes from not running to running, so two updates in
        // a row give one start.
        EXPECT_EQ(probe.starts, c.runs ? 1 : 0) << c.name;
    }
}

// The reverse of the change filter row above: here the write is fresh but the entity is gone, and
// having no entity decides.
TEST(SystemUpdateTest, AnEmptyQuerySkipsTheSystemEvenWhenItsChangeFilterWouldPass) {
    World world("test");
    EntityManager& em = world.Entities();
    auto& probe = world.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
    (void)probe.GetQuery(QueryDesc().Changed<Position>());
    // Created after the query was made, and the query still finds it in the first step.
    const Entity e = em.CreateEntity<Position>();
    world.RunSimulation(kFrame);
    EXPECT_EQ(probe.updates, 1);
    em.SetComponent(e, Position{1, 1});  // a write the filter would let through...
    em.DestroyEntity(e);                 // ...but no entity is left
    world.RunSimulation(kFrame);
    EXPECT_EQ(probe.updates, 1);
    // Going from running to skipped fires the stop hook once.
    EXPECT_EQ(probe.stops, 1);
}

// The clock is the version that the change filter compares writes against. If skipped updates
// moved it, writes made during the skip would be missed when the system resumes.
TEST(SystemUpdateTest, ASkippedSystemKeepsItsClockAndStartsRunningAgain) {
    World world("test");
    EntityManager& em = world.Entities();
    auto& probe = world.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
    // Without<Hidden> lets the test take an entity out of the query and bring it back without
    // destroying it.
    Query& changed = probe.GetQuery(QueryDesc().Without<Hidden>().Changed<Position>());
    size_t seen = 0;
    probe.onUpdate = [&](ProbeBase&) { seen = changed.CalculateEntityCount(); };
    const Entity e = em.CreateEntity<Position>();
    const Entity kept = em.CreateEntity<Position, Velocity>();
    world.RunSimulation(kFrame);
    EXPECT_EQ(seen, 2u);
    // Read after the first run, as the value that the skipped steps must leave alone.
    const uint64_t clock = probe.LastSystemVersion();
    em.AddComponent<Hidden>(kept);  // both leave the query's reach: it empties
    em.DestroyEntity(e);
    // Several skipped steps in a row, to show that the stop hook fires on the change and not once
    // per skipped step.
    for (int i = 0; i < 3; ++i) {
        world.RunSimulation(kFrame);
    }
    EXPECT_EQ(probe.updates, 1);
    EXPECT_EQ(probe.LastSystemVersion(), clock) << "skipped updates leave the clock alone";
    EXPECT_EQ(probe.stops, 1);
    // Removing the component moves the entity to another block, which counts as a change of
    // Position there. So the filter passes it and the resumed run counts 1.
    em.RemoveComponent<Hidden>(kept);  // back in reach
    world.RunSimulation(kFrame);
    EXPECT_EQ(probe.starts, 2) << "the start-running hook fires after the skip";
    EXPECT_EQ(probe.updates, 2);
    EXPECT_EQ(seen, 1u);
    EXPECT_GT(probe.LastSystemVersion(), clock);
}

// Time is gathered only while the group is enabled. The ten disabled frames add up to 1 s, about
// ten steps of 0.1, and none of them are run later.
TEST(SystemUpdateTest, ADisabledFixedStepGroupDoesNotCatchUpWhenEnabledAgain) {
    World world("test");
    auto& group = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
    group.SetTimeStep(0.1f);
    world.RunSimulation(0.25);
    // 0.25 s holds two steps of 0.1 and leaves 0.05, which survives the disabled stretch.
    EXPECT_EQ(group.StepsLastUpdate(), 2);
    group.SetEnabled(false);
    for (int i = 0; i < 10; ++i) {
        world.RunSimulation(0.1);
    }
    group.SetEnabled(true);
    world.RunSimulation(0.06);
    EXPECT_EQ(group.StepsLastUpdate(), 1) << "0.05 left from before plus this frame's 0.06";
}

// ---- ordering ----

TEST(SystemOrderTest, MembersRunByBandThenConstraintsThenTheOrderTheyWereAdded) {
    using G = ProbeGroup<1>;
    // file adds members to a catalogue that already holds the group; order is the expected list of
    // names, as Names() writes it.
    struct Case {
        const char* name;
        std::function<void(SystemCatalogue&)> file;
        const char* order;
    };
    // Bands come first, then constraints. Among members whose predecessors have all been placed,
    // the one added earliest is next.
    const Case cases[] = {
        {"first, middle, last",
         [](SystemCatalogue& c) {
             c.Add<Probe<1>>(Placement::In<G>().Last())
                 .Add<Probe<2>>(Placement::In<G>())
                 .Add<Probe<3>>(Placement::In<G>().First());
         },
         "Probe<3> Probe<2> Probe<1>"},
        {"after",
         [](SystemCatalogue& c) {
             // After Probe<1>, Probe<2> is next by age but still waits for Probe<3>, so Probe<3>
             // goes ahead of it.
             c.Add<Probe<1>>(Placement::In<G>())
                 .Add<Probe<2>>(Placement::In<G>().After<Probe<3>>())
                 .Add<Probe<3>>(Placement::In<G>());
         },
         "Probe<1> Probe<3> Probe<2>"},
        {"the earliest added of the ready ones",
         [](SystemCatalogue& c) {
             // Probe<1> has to wait for Probe<2>, but then it is ready and older than Probe<3>, so
             // it comes second. Waiting doesn't send a member to the back of the line.
             c.Add<Probe<1>>(Placement::In<G>().After<Probe<2>>())
                 .Add<Probe<2>>(Placement::In<G>())
                 .Add<Probe<3>>(Placement::In<G>());
         },
         "Probe<2> Probe<1> Probe<3>"},
        {"before",
         [](SystemCatalogue& c) {
             c.Add<Probe<1>>(Placement::In<G>()).Add<Probe<2>>(Placement::In<G>().Before<Probe<1>>());
         },
         "Probe<2> Probe<1>"},
        {"an order inside the last band",
         [](SystemCatalogue& c) {
             // Constraints still count between members of one band; by age alone Probe<1> would be
             // first.
             c.Add<Probe<1>>(Placement::In<G>().Last()).Add<Probe<2>>(Placement::In<G>().Last().Before<Probe<1>>());
         },
         "Probe<2> Probe<1>"},
        {"a middle one before a last one",
         [](SystemCatalogue& c) {
             c.Add<Probe<1>>(Placement::In<G>().Last()).Add<Probe<2>>(Placement::In<G>().Before<Probe<1>>());
         },
         "Probe<2> Probe<1>"},
        {"an order against the bands is ignored",
         [](SystemCatalogue& c) {
             // The first band runs before the middle one whatever the constraint asks, so
             // After<Probe<2>> has no effect.
             c.Add<Probe<1>>(Placement::In<G>().First().After<Probe<2>>()).Add<Probe<2>>(Placement::In<G>());
         },
         "Probe<1> Probe<2>"},
        {"an order against a system that is not there",
         [](SystemCatalogue& c) {
             // Probe<9> is never added, so that constraint drops out instead of blocking Probe<1>.
             // The other constraint, on Probe<2>, still holds.
             c.Add<Probe<1>>(Placement::In<G>().After<Probe<9>>()).Add<Probe<2>>(Placement::In<G>().Before<Probe<1>>());
         },
         "Probe<2> Probe<1>"},
    };
    for (const Case& c : cases) {
        World world("test");
        SystemCatalogue catalogue;
        catalogue.Add<G>(Placement::In<SimulationStage>());
        c.file(catalogue);
        world.CreateSystems(catalogue);
        // No step has run yet: the sorted list is already there once the systems are made.
        EXPECT_EQ(Names(world.GetExistingSystem<G>()->Systems()), c.order) << c.name;
    }
}

// Probe<3> exists in this world, but in the other group. Members are sorted within their own
// group, so the constraint can't be kept and the order added remains.
TEST(SystemOrderTest, AnOrderAgainstAnotherGroupsSystemIsIgnoredWithAWarning) {
    // Capturing starts before CreateSystems, because the warning comes from there.
    eng::test::LogCapture log;
    World world("test");
    SystemCatalogue catalogue;
    catalogue.Add<ProbeGroup<1>>(Placement::In<SimulationStage>())
        .Add<ProbeGroup<2>>(Placement::In<SimulationStage>())
        .Add<Probe<3>>(Placement::In<ProbeGroup<2>>())
        .Add<Probe<1>>(Placement::In<ProbeGroup<1>>().After<Probe<3>>())
        .Add<Probe<2>>(Placement::In<ProbeGroup<1>>());
    world.CreateSystems(catalogue);
    EXPECT_EQ(Names(world.GetExistingSystem<ProbeGroup<1>>()->Systems()), "Probe<1> Probe<2>");
    EXPECT_TRUE(log.Contains("Probe<1> in ProbeGroup<1>: an order against Probe<3>, which is not in this group"));
}

// Probe<1> waits for 3, 3 for 2 and 2 for 1, so none of them is ever ready. Probe<4> has no
// constraint, and the message leaves it out.
TEST(SystemOrderTest, ACycleRaisesWhenTheWorldsSystemsAreMade) {
    World world("test");
    SystemCatalogue catalogue;
    catalogue.Add<ProbeGroup<1>>(Placement::In<SimulationStage>())
        .Add<Probe<1>>(Placement::In<ProbeGroup<1>>().After<Probe<3>>())
        .Add<Probe<2>>(Placement::In<ProbeGroup<1>>().After<Probe<1>>())
        .Add<Probe<3>>(Placement::In<ProbeGroup<1>>().After<Probe<2>>())
        .Add<Probe<4>>(Placement::In<ProbeGroup<1>>());
    // Caught by hand, since EXPECT_THROW checks the type but not the text. FAIL ends the test if
    // nothing is thrown.
    try {
        world.CreateSystems(catalogue);
        FAIL() << "no cycle reported";
    } catch (const EcsError& e) {
        EXPECT_STREQ(e.what(), "entity world: the order of Probe<1>, Probe<2>, Probe<3> in ProbeGroup<1> is a cycle");
    }
}

TEST(SystemOrderTest, ManualSystemsAreMadeOnlyOnRequestAndThenTakeTheirPlace) {
    World world("test");
    SystemCatalogue catalogue;
    catalogue.Add<ProbeGroup<1>>(Placement::In<SimulationStage>())
        .Add<Probe<1>>(Placement::In<ProbeGroup<1>>())
        .Add<Probe<2>>(Placement::In<ProbeGroup<1>>().Before<Probe<1>>().Manual())
        .Add<Probe<3>>(Placement::In<ProbeGroup<1>>());
    world.CreateSystems(catalogue);
    // CreateSystems passes over a manual entry, and looking a system up doesn't make it.
    EXPECT_EQ(world.GetExistingSystem<Probe<2>>(), nullptr);
    auto& group = *world.GetExistingSystem<ProbeGroup<1>>();
    EXPECT_EQ(Names(group.Systems()), "Probe<1> Probe<3>");
    (void)world.GetOrCreateSystem<Probe<2>>();
    // Probe<2> joined the group last, so it counts as younger than Probe<3> although the catalogue
    // lists it earlier. Probe<1> was ahead of both, but now waits for Probe<2>.
    EXPECT_EQ(Names(group.Systems()), "Probe<3> Probe<2> Probe<1>") << "the earliest added of the ready ones first";
    // Probe<1> is a system and not a group, so it can't take members.
    EXPECT_THROW((void)world.AddSystem<Probe<5>>(Placement::In<Probe<1>>()), EcsError) << "placed in no group";
}

// ---- finding a system ----

TEST(SystemLookupTest, EachWorldFindsItsOwnSystemsByClass) {
    // Two worlds alive at once, so that a lookup shared between them would show up as the wrong
    // pointer or a missing null.
    World first("first");
    World second("second");
    Probe<1>& made = first.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
    EXPECT_EQ(first.GetExistingSystem<Probe<1>>(), &made);
    EXPECT_EQ(first.GetExistingSystem(typeid(Probe<1>)), &made) << "by its class at run time too";
    EXPECT_EQ(first.GetExistingSystem<Probe<2>>(), nullptr) << "a class it never made";
    EXPECT_EQ(second.GetExistingSystem<Probe<1>>(), nullptr) << "another world's system";
    Probe<1>& other = second.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
    EXPECT_EQ(second.GetExistingSystem<Probe<1>>(), &other);
    // The second world's system of the same class hasn't replaced the first world's.
    EXPECT_EQ(first.GetExistingSystem<Probe<1>>(), &made);
}

TEST(SystemLookupTest, ASystemIsFoundNoMoreOnceTheWorldsDestructionReachedIt) {
    // Declared outside the block, because the callbacks write to it while the world is being
    // destroyed.
    std::vector<std::string> seen;
    {
        World world("test");
        auto& older = world.AddSystem<Probe<1>>(Placement::In<SimulationStage>());
        auto& newer = world.AddSystem<Probe<2>>(Placement::In<SimulationStage>());
        // Newest first: the older one's end sees the newer one gone, the newer one's the older one still there.
        older.onDestroy = [&](ProbeBase&) {
            // The world is queried in the middle of its own destruction. Lookup still works there
            // and gives null for a system that is already gone, so an end hook must be ready for
            // null when it asks for a newer system.
            seen.push_back(world.GetExistingSystem<Probe<2>>() ? "older sees newer" : "older sees no newer");
        };
        newer.onDestroy = [&](ProbeBase&) {
            seen.push_back(world.GetExistingSystem<Probe<1>>() ? "newer sees older" : "newer sees no older");
        };
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"newer sees older", "older sees no newer"}));
}

// Probe<3> is added first but sits in the last band, so the nested group and both its members run
// before it. Inside the group the first band puts Probe<1> ahead of Probe<2>.
TEST(SystemOrderTest, AStepRunsNestedGroupsDepthFirstInOrder) {
    World world("test");
    std::vector<std::string> trace;
    SystemCatalogue catalogue;
    catalogue.Add<Probe<3>>(Placement::In<SimulationStage>().Last())
        .Add<ProbeGroup<1>>(Placement::In<SimulationStage>())
        .Add<Probe<2>>(Placement::In<ProbeGroup<1>>())
        .Add<Probe<1>>(Placement::In<ProbeGroup<1>>().First())
        .Add<Probe<4>>(Placement::In<PresentationStage>());
    world.CreateSystems(catalogue);
    // The probes are all of different classes; the casts give the list one element type.
    for (SystemBase* s : {static_cast<SystemBase*>(world.GetExistingSystem<Probe<1>>()),
                          static_cast<SystemBase*>(world.GetExistingSystem<Probe<2>>()),
                          static_cast<SystemBase*>(world.GetExistingSystem<Probe<3>>()),
                          static_cast<SystemBase*>(world.GetExistingSystem<Probe<4>>())}) {
        // All probes share one trace, so the order across groups and stages can be read from it.
        static_cast<ProbeBase*>(s)->trace = &trace;
    }
    world.RunSimulation(kFrame);
    // The presentation stage has its own call, made after the simulation, so Probe<4> ends the
    // trace.
    world.RunPresentation(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"Probe<1>", "Probe<2>", "Probe<3>", "Probe<4>"}));
}

// Timer calls and probe updates go into the same trace, so the test can tell that a group is
// reported after its members have run.
TEST(SystemOrderTest, TheGroupTimerIsToldEachGroupUpdateAfterItsMembersAndNothingWithoutOne) {
    World world("test");
    std::vector<std::string> trace;
    SystemCatalogue catalogue;
    catalogue.Add<ProbeGroup<1>>(Placement::In<SimulationStage>())
        .Add<Probe<1>>(Placement::In<ProbeGroup<1>>())
        .Add<FixedStepGroup>(Placement::In<SimulationStage>().After<ProbeGroup<1>>())
        .Add<Probe<2>>(Placement::In<FixedStepGroup>());
    world.CreateSystems(catalogue);
    world.GetExistingSystem<FixedStepGroup>()->SetTimeStep(0.25f);  // exact: frames of 0.25 s hold whole steps
    world.GetExistingSystem<Probe<1>>()->trace = &trace;
    world.GetExistingSystem<Probe<2>>()->trace = &trace;
    // Without a timer the groups run as ever.
    world.RunSimulation(0.25);
    EXPECT_EQ(trace, (std::vector<std::string>{"Probe<1>", "Probe<2>"}));
    trace.clear();

    // Keeps the smallest time reported. -1 means no call yet, so the check at the end fails both
    // for a timer never called and for a negative time.
    double seconds = -1;
    world.SetGroupTimer([&](const SystemBase& group, double s) {
        trace.push_back("timed " + group.Name());
        seconds = std::min(seconds < 0 ? s : seconds, s);
    });
    // Two steps in one frame: the fixed-step group is timed per step, the stage around them once.
    world.RunSimulation(0.5);
    // 0.5 s is exactly two steps of 0.25, so Probe<2> and its group appear twice. The stage closes
    // the list because it ends after the groups inside it.
    EXPECT_EQ(trace, (std::vector<std::string>{"Probe<1>", "timed ProbeGroup<1>", "Probe<2>", "timed FixedStepGroup",
                                               "Probe<2>", "timed FixedStepGroup", "timed SimulationStage"}));
    EXPECT_GE(seconds, 0.0);

    trace.clear();
    // An empty function takes the timer away, and the trace is back to the probes alone.
    world.SetGroupTimer({});
    world.RunSimulation(0.25);
    EXPECT_EQ(trace, (std::vector<std::string>{"Probe<1>", "Probe<2>"}));
}

// ---- the fixed step ----

TEST(FixedStepTest, StepsAreWholeSingleStepsOfTheAccumulatedFrameTime) {
    // steps is the total over all frames. For 0.06 s frames and a step of 0.1: the second frame
    // reaches 0.12 and runs one step, 0.02 is kept, the fourth reaches 0.14 and runs the other. In
    // the last row 1 s would hold 30 steps, but one update runs at most 10.
    struct Case {
        const char* name;
        float step;
        int frames;
        double dt;
        int steps;
    } cases[] = {
        {"a step per frame", 0.0333f, 30, 1.0 / 30.0, 30},
        {"three per frame", 0.0333f, 10, 0.1, 30},
        {"one every other frame", 0.1f, 4, 0.06, 2},
        {"0.2 s holds three steps of 0.05f (a little over 0.05)", 0.05f, 1, 0.2, 3},
        {"no step before a whole one", 0.0333f, 1, 0.0332, 0},
        {"the catch-up limit", 0.0333f, 1, 1.0, 10},
    };
    for (const auto& c : cases) {
        World world("test");
        auto& group = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
        group.SetTimeStep(c.step);
        auto& probe = world.AddSystem<Probe<1>>(Placement::In<FixedStepGroup>());
        for (int i = 0; i < c.frames; ++i) {
            world.RunSimulation(c.dt);
        }
        EXPECT_EQ(probe.updates, c.steps) << c.name;
    }
}

// 5 s holds far more steps of 0.1 than either limit allows. If the rest were kept, the short
// frames that follow would go on running steps.
TEST(FixedStepTest, TimeBeyondTheCatchUpLimitIsDroppedAndTheLimitIsASetting) {
    for (int limit : {10, 3}) {
        // The second setting is the most steps a single update may run.
        World world("test", WorldSettings{128, limit});
        auto& group = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
        group.SetTimeStep(0.1f);
        world.RunSimulation(5.0);
        EXPECT_EQ(group.StepsLastUpdate(), limit);
        world.RunSimulation(0.05);
        EXPECT_EQ(group.StepsLastUpdate(), 0) << "the backlog went";
        world.RunSimulation(0.06);
        // 0.05 and 0.06 make 0.11, one step: gathering starts afresh after the drop.
        EXPECT_EQ(group.StepsLastUpdate(), 1);
    }
}

TEST(FixedStepTest, WithoutPacingEveryUpdateRunsOneStepAndThePacingComesBackEmpty) {
    World world("test");
    auto& group = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
    group.SetTimeStep(0.05f);
    auto& probe = world.AddSystem<Probe<1>>(Placement::In<FixedStepGroup>());
    std::vector<double> times;
    std::vector<float> deltas;
    // Records what a member sees in each step, to be checked across the change from paced to
    // unpaced.
    probe.onUpdate = [&](ProbeBase& p) {
        times.push_back(p.ElapsedTime());
        deltas.push_back(p.DeltaTime());
    };
    world.RunSimulation(0.08);  // one step, 0.03 left over
    ASSERT_EQ(probe.updates, 1);
    group.RemovePacing();
    EXPECT_FALSE(group.Paced());
    // The frame's time no longer counts: no frame time, a long frame past the catch-up limit,
    // and updates of the group made by hand each run exactly one step.
    for (double dt : {0.0, 0.01, 5.0}) {
        world.RunSimulation(dt);
        EXPECT_EQ(group.StepsLastUpdate(), 1) << dt;
    }
    for (int i = 0; i < 20; ++i) {
        // Called directly, outside a world step, so no frame time is handed in.
        group.Update();
    }
    // One paced step, three from the frames and twenty by hand.
    ASSERT_EQ(probe.updates, 24);
    for (size_t i = 0; i < times.size(); ++i) {
        // Elapsed time grows by one step per update in both modes, with no jump where the pacing
        // was removed. The tolerance is for rounding in the sum.
        EXPECT_NEAR(times[i], static_cast<double>(0.05f) * static_cast<double>(i + 1), 1e-9) << i;
        EXPECT_EQ(deltas[i], 0.05f);
    }

    group.SetPacing(0.0333f);
    EXPECT_TRUE(group.Paced());
    EXPECT_EQ(group.TimeStep(), 0.0333f);
    // With the 0.03 from the start still there, this frame would reach 0.05 and run a step of
    // 0.0333. Alone, 0.02 is too little.
    world.RunSimulation(0.02);
    EXPECT_EQ(group.StepsLastUpdate(), 0) << "the left-over time from before went with the pacing";
    world.RunSimulation(0.02);
    EXPECT_EQ(group.StepsLastUpdate(), 1);
    EXPECT_EQ(deltas.back(), 0.0333f);

    // Capturing starts here, so the count below covers only the refused step.
    eng::test::LogCapture log;
    group.RemovePacing();
    // The bad step is refused, but the call still turns pacing back on.
    group.SetPacing(-1.0f);
    EXPECT_TRUE(group.Paced());
    EXPECT_EQ(group.TimeStep(), 0.0333f) << "a refused step leaves the one it had";
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST(FixedStepTest, InsideAStepSystemsSeeTheStepAndEntitiesTakeLogicIndices) {
    World world("test");
    auto& group = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
    group.SetTimeStep(0.0333f);
    auto& probe = world.AddSystem<Probe<1>>(Placement::In<FixedStepGroup>());
    // Placed after the fixed-step group to check that the frame's own delta is back once the steps
    // are done.
    auto& frame = world.AddSystem<Probe<2>>(Placement::In<SimulationStage>().After<FixedStepGroup>());
    std::vector<float> deltas;
    std::vector<double> times;
    std::vector<Entity> made;
    probe.onUpdate = [&](ProbeBase& p) {
        deltas.push_back(p.DeltaTime());
        times.push_back(p.ElapsedTime());
        made.push_back(p.Entities().CreateEntity());
    };
    float frameDelta = 0;
    frame.onUpdate = [&](ProbeBase& p) { frameDelta = p.DeltaTime(); };
    // 0.1 s holds three steps of 0.0333, so the probe makes three entities.
    world.RunSimulation(0.1);
    ASSERT_EQ(deltas.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(deltas[i], 0.0333f);
        // Elapsed time inside a step already includes that step: the first one reads 0.0333, not
        // 0.
        EXPECT_DOUBLE_EQ(times[i], static_cast<double>(0.0333f) * static_cast<double>(i + 1));
        EXPECT_EQ(made[i].index, static_cast<int32_t>(i)) << "logic range";
    }
    EXPECT_EQ(frameDelta, 0.1f) << "outside the steps, the frame's step";
    // Entities made outside a step take indices from kViewIndexBase up, apart from the low range
    // used inside steps.
    EXPECT_GE(world.Entities().CreateEntity().index, kViewIndexBase);

    eng::test::LogCapture log;
    // Each value is refused with one warning, four in all. NaN needs a check of its own kind, as a
    // comparison such as step <= 0 is false for it.
    for (float bad : {0.0f, -1.0f, NAN, INFINITY}) {
        group.SetTimeStep(bad);
        EXPECT_EQ(group.TimeStep(), 0.0333f);
    }
    EXPECT_EQ(log.Count(LogType::Warning), 4u);
}

// Runs the same logic twice, once with many entities made and destroyed around it, and compares
// the entities the logic got. They can be equal only if outside work never uses up or frees an
// index of the logic range.
TEST(FixedStepTest, LogicIndicesDoNotDependOnEntitiesMadeOutsideTheSteps) {
    // The world and all lists live inside the lambda, so the two runs share nothing.
    auto run = [](bool churnOutside) {
        World world("test");
        auto& group = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
        group.SetTimeStep(0.0333f);
        auto& logic = world.AddSystem<Probe<1>>(Placement::In<FixedStepGroup>());
        auto& view = world.AddSystem<Probe<2>>(Placement::In<PresentationStage>());
        std::vector<Entity> logicMade;
        std::vector<Entity> alive;
        int step = 0;
        logic.onUpdate = [&](ProbeBase& p) {
            EntityManager& em = p.Entities();
            logicMade.push_back(em.CreateEntity<Position>());
            // Every third step destroys the entity made one step earlier, so the test also covers
            // indices that are freed and may be used again. The list keeps the destroyed entity
            // for the comparison.
            if (++step % 3 == 0) {
                em.DestroyEntity(logicMade[logicMade.size() - 2]);
            }
        };
        std::vector<Entity> viewMade;
        view.onUpdate = [&](ProbeBase& p) {
            // Makes one entity per presentation pass and destroys the previous one on every second
            // pass. They have the same component set as the logic's entities.
            if (churnOutside) {
                viewMade.push_back(p.Entities().CreateEntity<Position>());
                if (viewMade.size() % 2 == 0) {
                    p.Entities().DestroyEntity(viewMade[viewMade.size() - 2]);
                }
            }
        };
        for (int frame = 0; frame < 60; ++frame) {
            if (churnOutside) {
                // Three made and one destroyed per frame, so the number of outside entities keeps
                // growing while indices are freed among them.
                for (int i = 0; i < 3; ++i) {
                    alive.push_back(world.Entities().CreateEntity<Position, Velocity>());
                }
                // Destroyed before the erase, which would shift the list and lose the entity.
                world.Entities().DestroyEntity(alive[alive.size() - 2]);
                alive.erase(alive.end() - 2);
            }
            // Uneven frames make the number of steps per frame vary. In total 2.1 s pass, about 63
            // steps of 0.0333.
            world.RunSimulation(frame % 2 ? 0.05 : 0.02);
            world.RunPresentation(frame % 2 ? 0.05 : 0.02);
        }
        return logicMade;
    };
    const auto quiet = run(false);
    const auto busy = run(true);
    // Guards the comparison below, which two empty lists would pass as well.
    EXPECT_GT(quiet.size(), 40u);
    EXPECT_EQ(quiet, busy);
}

}  // namespace
}  // namespace eng::ecs::test
