// Recorders and the playback point: order, pending entities, dead targets, spent and unusable
// recorders; and structural changes under a live view.
#include <vector>

#include <gtest/gtest.h>

#include "EcsTestTypes.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Recorder.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace eng::ecs::test {
namespace {

// Plays recorded commands into one store and checks the result, often against a second store that
// received the same changes as direct calls. For the larger comparisons, a script of Step values
// goes through Record, which only queues commands, and through Call, which acts at once and
// reports refusals; the playback must then match in counts, dumps and, in some tests, change
// stamps. Both stores have to be filled by the same sequence of creations, or their handles and
// rows would differ before the script begins. Other tests cover pending handles, spent recorders,
// reused storage and the playback system's order. The last test checks which changes a store
// refuses while a pass is visiting a layout.
TEST(RecorderTest, CommandsPlayInRecordingOrder) {
    struct Case {
        const char* name;
        std::function<void(Recorder&, Entity)> record;
        std::function<void(EntityManager&, Entity)> check;
    };
    const Case cases[] = {
        {"add then remove",
         [](Recorder& r, Entity e) {
             r.AddComponent<Selected>(e);
             r.RemoveComponent<Selected>(e);
         },
         [](EntityManager& em, Entity e) { EXPECT_FALSE(em.HasComponent<Selected>(e)); }},
        {"remove then add",
         [](Recorder& r, Entity e) {
             r.RemoveComponent<Position>(e);
             // The value comes from the command, so the Position that was removed just before has
             // no influence on it.
             r.AddComponent(e, Position{3, 4});
         },
         [](EntityManager& em, Entity e) { EXPECT_EQ(em.GetComponent<Position>(e).y, 4); }},
        {"the last set wins",
         [](Recorder& r, Entity e) {
             r.SetComponent(e, Position{1, 0});
             r.SetComponent(e, Position{2, 0});
         },
         [](EntityManager& em, Entity e) { EXPECT_EQ(em.GetComponent<Position>(e).x, 2); }},
        {"list appends and a grouping value",
         [](Recorder& r, Entity e) {
             r.AddComponent<Waypoint>(e);
             r.AppendToList(e, Waypoint{1, 1});
             r.AppendToList(e, Waypoint{2, 2});
             // Team arrives with 4 and is then regrouped to 6, so the check sees whether the
             // second command acts on the result of the first.
             r.AddComponent(e, Team{4});
             r.SetGroupValue(e, Team{6});
         },
         [](EntityManager& em, Entity e) {
             ASSERT_EQ(em.ReadList<Waypoint>(e).size(), 2u);
             EXPECT_EQ(em.ReadList<Waypoint>(e)[1].x, 2);
             EXPECT_EQ(em.GetGroupValue<Team>(e).id, 6);
         }},
        {"destroy", [](Recorder& r, Entity e) { r.DestroyEntity(e); },
         [](EntityManager& em, Entity e) { EXPECT_FALSE(em.Exists(e)); }},
    };
    for (const Case& c : cases) {
        EntityManager em;
        const Entity e = em.CreateEntity<Position>();
        // A recorder is spent after one playback, so each case needs its own.
        Recorder r = Recorder::Make("test");
        c.record(r, e);
        const PlaybackReport report = r.Playback(em);
        // None of the cases targets a dead entity or a missing component, so each command must be
        // carried out, even one whose effect a later command undoes.
        EXPECT_EQ(report.skipped, 0u) << c.name;
        c.check(em, e);
    }
}

TEST(RecorderTest, PendingEntitiesBecomeRealOnesEverywhereTheRecorderNamesThem) {
    EntityManager em;
    Recorder r = Recorder::Make("test");
    const Entity a = r.CreateEntity<Position>();
    const Entity b = r.CreateEntity<Target>();
    EXPECT_LT(a.index, 0) << "a pending handle";
    r.SetComponent(a, Position{7, 7});
    // Here the pending handle sits inside a component value and is not the command's target, so
    // playback has to replace it within the stored data as well.
    r.SetComponent(b, Target{a, 3});
    const Entity c = r.CreateEntity();
    r.DestroyEntity(c);
    EXPECT_EQ(em.EntityCount(), 0u) << "nothing happens before the playback";

    const PlaybackReport report = r.Playback(em);
    // The six are three creations, two sets and one destroy; the entity that is made and destroyed
    // again still counts as two commands.
    EXPECT_EQ(report.played, 6u);
    EXPECT_EQ(em.EntityCount(), 2u) << "create + set gives one entity, create + destroy none";
    Query targets(em, QueryDesc().With<Target>());
    const auto found = targets.ToEntityArray();
    // Stops here if the count is wrong, since the next step reads the first element.
    ASSERT_EQ(found.size(), 1u);
    const Target& t = em.GetComponent<Target>(found[0]);
    EXPECT_EQ(t.weight, 3);
    ASSERT_TRUE(em.Exists(t.entity)) << "the entity field points at the entity the pending one became";
    EXPECT_EQ(em.GetComponent<Position>(t.entity).x, 7);

    // A pending handle of another recorder means nothing here.
    Recorder other = Recorder::Make("other");
    const Entity foreign = other.CreateEntity();
    Recorder third = Recorder::Make("third");
    const Entity holder = third.CreateEntity<Target>();
    // The foreign handle is only part of the value here, so this command still plays; in the next
    // one it is the target, and that command is the one skipped.
    third.SetComponent(holder, Target{foreign, 1});
    third.SetComponent(foreign, Target{});
    const PlaybackReport thirdReport = third.Playback(em);
    EXPECT_EQ(thirdReport.skipped, 1u);
    // One Target comes from the first playback and one from the holder, which was made although
    // its value named a foreign entity.
    EXPECT_TRUE(Query(em, QueryDesc().With<Target>()).ToEntityArray().size() == 2u);
}

TEST(RecorderTest, ACommandOnADeadTargetIsCountedAndSkipped) {
    eng::test::LogCapture log;
    EntityManager em;
    const Entity dead = em.CreateEntity<Position>();
    const Entity alive = em.CreateEntity<Position>();
    em.DestroyEntity(dead);
    Recorder r = Recorder::Make("test");
    r.SetComponent(dead, Position{1, 1});
    r.AddComponent<Selected>(dead);
    // Destroying a dead entity raises when called directly, but here it is counted as skipped and
    // the commands after it still play.
    r.DestroyEntity(dead);
    r.SetComponent(alive, Position{2, 2});
    r.SetComponent(alive, Velocity{1, 1});  // refused: it has no Velocity
    const PlaybackReport report = r.Playback(em);
    EXPECT_EQ(report.played, 1u);
    // Three commands aim at the dead entity and one at a component the living one lacks. The
    // store's own counter below takes in the same four.
    EXPECT_EQ(report.skipped, 4u);
    EXPECT_EQ(em.Stats().skippedCommands, 4u);
    EXPECT_EQ(em.GetComponent<Position>(alive).x, 2);
    EXPECT_TRUE(log.Contains("command refused")) << "a refusal is logged; a dead target is only counted";
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST(RecorderTest, RecordingIntoAPlayedOrUnusableRecorderIsANoOpLoggedOnce) {
    // Both ways of being unusable must behave alike; only the text of the warning tells them
    // apart.
    for (bool played : {true, false}) {
        eng::test::LogCapture log;
        EntityManager em;
        const Entity e = em.CreateEntity<Position>();
        Recorder r = played ? Recorder::Make("test") : Recorder::Unusable("no playback point");
        // Even a playback without commands spends the recorder.
        if (played) {
            (void)r.Playback(em);
        }
        EXPECT_FALSE(r.Usable());
        // A refused creation returns the null handle rather than a pending one that nothing would
        // ever turn into an entity.
        EXPECT_TRUE(r.CreateEntity().IsNull());
        r.AddComponent<Selected>(e);
        r.SetComponent(e, Position{9, 9});
        r.StripAndDestroy<Position>(e);
        EXPECT_EQ(r.CommandCount(), 0u);
        EXPECT_EQ(r.Playback(em).played, 0u);
        EXPECT_FALSE(em.HasComponent<Selected>(e));
        // Four attempts to record were refused above, but the recorder warns just once, so a
        // system that keeps using it does not flood the log.
        EXPECT_EQ(log.Count(LogType::Warning), 1u) << played;
        EXPECT_TRUE(log.Contains(played ? "test was played already" : "no playback point cannot hold commands"));
    }
    // A recorder built by default has nothing to record into and is unusable from the start.
    Recorder empty;
    EXPECT_FALSE(empty.Usable());
}

TEST(RecorderTest, HandlesShareOneListAndAMovedFromHandleStillRecords) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position>();
    Recorder first = Recorder::Make("test");
    // Copying a recorder copies a handle to the same command list, so what is recorded through
    // either one is seen through both.
    Recorder copy = first;
    Recorder moved = std::move(first);
    first.SetComponent(e, Position{1, 0});  // NOLINT(bugprone-use-after-move): a move copies the handle
    copy.AddComponent<Selected>(e);
    // One command came through first and one through copy, and the third handle counts both.
    EXPECT_EQ(moved.CommandCount(), 2u);
    (void)moved.Playback(em);
    EXPECT_EQ(em.GetComponent<Position>(e).x, 1);
    EXPECT_TRUE(em.HasComponent<Selected>(e));
    EXPECT_FALSE(copy.Usable()) << "played through one handle, spent for all";
}

TEST(RecorderTest, APlaybackPointPlaysItsRecordersInCreationOrderAtItsUpdate) {
    World world("test");
    auto& point = world.AddSystem<PlaybackSystem>(Placement::In<SimulationStage>());
    EntityManager& em = world.Entities();
    const Entity e = em.CreateEntity<Position>();
    Recorder first = point.CreateRecorder();
    Recorder second = point.CreateRecorder();
    // Recorded in the reverse of creation order on purpose: the recorders play in the order they
    // were made, so first writes 1 and second then writes 2. Going by recording time would end at
    // 1.
    second.SetComponent(e, Position{2, 0});
    first.SetComponent(e, Position{1, 0});
    EXPECT_EQ(point.PendingRecorders(), 2u);
    // Recording alone changes nothing; the value moves when the stage updates the playback system
    // during the simulation run.
    EXPECT_EQ(em.GetComponent<Position>(e).x, 0);
    world.RunSimulation(1.0 / 30);
    EXPECT_EQ(em.GetComponent<Position>(e).x, 2);
    EXPECT_EQ(point.PendingRecorders(), 0u);
    EXPECT_FALSE(first.Usable()) << "played and dropped";
}

// One step of a script, played through a recorder in one world and called directly in another.
struct Step {
    enum Op {
        AddSelected,
        RemoveSelected,
        AddHidden,
        AddHealth,
        RemoveHealth,
        RemoveVelocity,
        AddTeam,
        RemoveTeam,
        AddWaypoint,
        Append,
        RemoveWaypoint,
        AddPending,
        RemoveSprite,
        RemovePending,
        RemoveHidden,
        RemovePosition,
        Destroy
    };
    Op op;
    // A position in the test's list of handles and not a handle itself, so one script can drive
    // two stores.
    size_t entity;
    // Read by AddHealth, AddTeam and Append; the other operations ignore it.
    int32_t value = 0;
};

// Must stay in step with Call, case by case. An operation handled only there would record nothing,
// and the total of played and skipped commands would fall short of the number of steps.
void Record(Recorder& r, Entity e, const Step& s) {
    switch (s.op) {
        case Step::AddSelected:
            r.AddComponent<Selected>(e);
            break;
        case Step::RemoveSelected:
            r.RemoveComponent<Selected>(e);
            break;
        case Step::AddHidden:
            r.AddComponent<Hidden>(e);
            break;
        case Step::AddHealth:
            r.AddComponent(e, Health{s.value});
            break;
        case Step::RemoveHealth:
            r.RemoveComponent<Health>(e);
            break;
        case Step::RemoveVelocity:
            r.RemoveComponent<Velocity>(e);
            break;
        case Step::AddTeam:
            r.AddComponent(e, Team{s.value});
            break;
        case Step::RemoveTeam:
            r.RemoveComponent<Team>(e);
            break;
        case Step::AddWaypoint:
            r.AddComponent<Waypoint>(e);
            break;
        // The step's number becomes the waypoint's x, so lists mixed up between entities would
        // differ in content and not just in length.
        case Step::Append:
            r.AppendToList(e, Waypoint{static_cast<float>(s.value), 0});
            break;
        case Step::RemoveWaypoint:
            r.RemoveComponent<Waypoint>(e);
            break;
        case Step::AddPending:
            r.AddComponent<Pending>(e);
            break;
        case Step::RemoveSprite:
            r.RemoveComponent<SpriteLink>(e);
            break;
        case Step::RemovePending:
            r.RemoveComponent<Pending>(e);
            break;
        case Step::RemoveHidden:
            r.RemoveComponent<Hidden>(e);
            break;
        case Step::RemovePosition:
            r.RemoveComponent<Position>(e);
            break;
        case Step::Destroy:
            r.DestroyEntity(e);
            break;
    }
}

// The same step as a direct call; false when the world refuses it or the entity is gone.
bool Call(EntityManager& em, Entity e, const Step& s) {
    // A vanished entity counts as a refusal, matching a playback that skips commands on dead
    // targets. One that was destroyed but keeps a retained component still exists, so it goes on
    // to the call.
    if (!em.Exists(e)) {
        return false;
    }
    try {
        switch (s.op) {
            case Step::AddSelected:
                em.AddComponent<Selected>(e);
                break;
            case Step::RemoveSelected:
                em.RemoveComponent<Selected>(e);
                break;
            case Step::AddHidden:
                em.AddComponent<Hidden>(e);
                break;
            case Step::AddHealth:
                em.AddComponent(e, Health{s.value});
                break;
            case Step::RemoveHealth:
                em.RemoveComponent<Health>(e);
                break;
            case Step::RemoveVelocity:
                em.RemoveComponent<Velocity>(e);
                break;
            case Step::AddTeam:
                em.AddComponent(e, Team{s.value});
                break;
            case Step::RemoveTeam:
                em.RemoveComponent<Team>(e);
                break;
            case Step::AddWaypoint:
                em.AddComponent<Waypoint>(e);
                break;
            case Step::Append:
                em.GetList<Waypoint>(e).push_back(Waypoint{static_cast<float>(s.value), 0});
                break;
            case Step::RemoveWaypoint:
                em.RemoveComponent<Waypoint>(e);
                break;
            case Step::AddPending:
                em.AddComponent<Pending>(e);
                break;
            case Step::RemoveSprite:
                em.RemoveComponent<SpriteLink>(e);
                break;
            case Step::RemovePending:
                em.RemoveComponent<Pending>(e);
                break;
            case Step::RemoveHidden:
                em.RemoveComponent<Hidden>(e);
                break;
            case Step::RemovePosition:
                em.RemoveComponent<Position>(e);
                break;
            case Step::Destroy:
                em.DestroyEntity(e);
                break;
        }
        // True also when the call had nothing to do, such as removing a tag the entity lacks,
        // because playback counts such commands as played.
        return true;
    } catch (const EcsError&) {
        // Only the store's own error means a refusal. Any other exception passes through and fails
        // the test.
        return false;
    }
}

// Steps `op` on entities [first, last).
std::vector<Step> StepsOver(Step::Op op, size_t first, size_t last, int32_t value = 0) {
    std::vector<Step> steps;
    for (size_t i = first; i < last; ++i) {
        // The entity number is added to the value, so each entity gets a different one: AddHealth
        // over [0, 20) with 5 sets 5 on entity 0 and 24 on entity 19.
        steps.push_back({op, i, value + static_cast<int32_t>(i)});
    }
    return steps;
}

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& p : parts) {
        // The parts are appended in the order given, so later runs act on what earlier ones left.
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// For each of the entities [first, last): the removes `ops`, then its destroy.
std::vector<Step> StripAndDestroy(std::initializer_list<Step::Op> ops, size_t first, size_t last) {
    std::vector<Step> steps;
    // Works entity by entity. Two removes over 190 and 191 give both removes and the destroy of
    // 190, then the same three steps for 191, not all removes first.
    for (size_t i = first; i < last; ++i) {
        for (const Step::Op op : ops) {
            steps.push_back({op, i});
        }
        steps.push_back({Step::Destroy, i});
    }
    return steps;
}

// For each of `entities` in that order: the removes `ops`, then its destroy.
std::vector<Step> StripAndDestroyEach(std::initializer_list<Step::Op> ops, std::initializer_list<size_t> entities) {
    std::vector<Step> steps;
    // Differs from the range version only in the order of entities, which decides which rows leave
    // holes and which rows fill them.
    for (const size_t i : entities) {
        for (const Step::Op op : ops) {
            steps.push_back({op, i});
        }
        steps.push_back({Step::Destroy, i});
    }
    return steps;
}

TEST(RecorderTest, RunsOfOneChangePlayAsTheSameCallsMadeOneByOne) {
    constexpr size_t kCount = 300;  // more than two blocks of the default capacity
    // Entities 0 to 99 lose Health first. Then each remove on 100 to 199 is followed by an add on
    // 0 to 99 with values 1 to 100, so two opposite moves alternate throughout.
    std::vector<Step> alternating = StepsOver(Step::RemoveHealth, 0, 100);
    for (size_t i = 0; i < 100; ++i) {
        alternating.push_back({Step::RemoveHealth, i + 100});
        alternating.push_back({Step::AddHealth, i, static_cast<int32_t>(i) + 1});
    }
    std::vector<Step> destroyedMidRun = StepsOver(Step::AddSelected, 0, 50);
    // The later position is inserted first, so the next insertion at 10 does not need to allow for
    // a shift. Entity 30 is destroyed before its add and makes that add a skip.
    destroyedMidRun.insert(destroyedMidRun.begin() + 20, Step{Step::Destroy, 30});
    destroyedMidRun.insert(destroyedMidRun.begin() + 10, Step{Step::Destroy, 5});  // already played for it
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the retained case, entity 201 is destroyed but keeps SpriteLink: it refuses Selected,
    // takes Pending, loses SpriteLink and disappears with Pending. Entity 210 stops one step
    // earlier, because the last run ends before it, and so it stays.
    const Case cases[] = {
        {"a run of tag adds, then the run of their removes",
         Join({StepsOver(Step::AddSelected, 0, kCount), StepsOver(Step::RemoveSelected, 0, kCount / 2)})},
        {"removes and adds of one value alternating, as a frame's churn does", alternating},
        {"a run over entities of different layouts (every third lacks Velocity)",
         Join({StepsOver(Step::RemoveVelocity, 0, kCount, 0), StepsOver(Step::AddSelected, 0, kCount)})},
        {"one entity changes layout inside a run", Join({StepsOver(Step::AddSelected, 0, 10),
                                                         {{Step::AddHidden, 3}, {Step::AddSelected, 3}},
                                                         StepsOver(Step::AddSelected, 10, 20),
                                                         {{Step::RemoveSelected, 4}},
                                                         StepsOver(Step::AddSelected, 0, 8)})},
        {"adds the entity has (a value set, a tag nothing) and removes of what it lacks",
         Join({StepsOver(Step::AddHealth, 0, 20, 5), StepsOver(Step::AddHealth, 0, 20, 7),
               StepsOver(Step::AddSelected, 0, 5), StepsOver(Step::AddSelected, 0, 10),
               StepsOver(Step::RemoveVelocity, 0, 30), StepsOver(Step::RemoveVelocity, 0, 30)})},
        {"entities destroyed inside a run are skipped", destroyedMidRun},
        {"destroyed entities take only retained components and go with their last",
         Join({StepsOver(Step::Destroy, 200, 220), StepsOver(Step::AddSelected, 195, 225),
               StepsOver(Step::AddPending, 195, 225), StepsOver(Step::RemoveSprite, 195, 225),
               StepsOver(Step::RemovePending, 200, 210)})},
        {"runs into and out of layouts with grouping values",
         Join({StepsOver(Step::AddTeam, 0, 40, 0), StepsOver(Step::AddSelected, 0, 40),
               StepsOver(Step::RemoveTeam, 0, 20), StepsOver(Step::AddSelected, 40, 60),
               StepsOver(Step::RemoveSelected, 0, 40)})},
        {"runs carrying lists, which a remove frees",
         Join({StepsOver(Step::AddWaypoint, 0, 50), StepsOver(Step::Append, 0, 50, 1),
               StepsOver(Step::AddSelected, 0, 50), StepsOver(Step::RemoveWaypoint, 0, 25),
               StepsOver(Step::RemoveSelected, 0, 50)})},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        EntityManager played;
        EntityManager called;
        std::vector<Entity> pe;
        std::vector<Entity> ce;
        for (size_t i = 0; i < kCount; ++i) {
            // Three layouts to start from; the entities from 190 on keep a retained component.
            for (EntityManager* em : {&played, &called}) {
                // The test on i % 3 comes first, so entities such as 191 have no SpriteLink
                // although they lie beyond 190. Making the same entity in both stores before the
                // next keeps indices and rows alike.
                const Entity e = i % 3 == 2 ? em->CreateEntity<Position, Health>()
                                 : i >= 190 ? em->CreateEntity<Position, Velocity, Health, SpriteLink>()
                                            : em->CreateEntity<Position, Velocity, Health>();
                (em == &played ? pe : ce).push_back(e);
            }
        }
        Recorder r = Recorder::Make("test");
        uint32_t refused = 0;
        for (const Step& s : c.steps) {
            // Only queues the step; played stays as it is until the playback, while the direct
            // call in the next statement takes effect at once.
            Record(r, pe[s.entity], s);
            refused += Call(called, ce[s.entity], s) ? 0 : 1;
        }
        const PlaybackReport report = r.Playback(played);
        // Refusals are counted one by one on the direct side, so commands grouped into a run must
        // still be judged for each entity separately.
        EXPECT_EQ(report.skipped, refused) << c.name;
        // No step may be lost or counted twice, whichever way playback groups them.
        EXPECT_EQ(report.played + report.skipped, c.steps.size()) << c.name;
        EXPECT_EQ(played.Dump(), called.Dump()) << c.name;
    }
}

// Creations recorded in runs of one type list play as the same creations made one by one: the
// same entities, rows, defaults and stamps, and under a live view the same refusals, each logged.
TEST(RecorderTest, RunsOfCreationsPlayAsTheSameCreationsMadeOneByOne) {
    // Local to this test, where it hides the Kind that component types use. SetLast is the odd one
    // out: it writes to the newest entity instead of making one.
    enum class Kind { Plain, Healthy, Teamed, Bare, Listed, SetLast };
    struct Case {
        const char* name;
        std::vector<std::pair<Kind, size_t>> runs;  // kind and how many in a row
        bool locked;  // played and made while a view holds the layout of Position and Health
    };
    const Case cases[] = {
        {"one long run across blocks", {{Kind::Plain, 300}}, false},
        {"runs of different lists one after another",
         {{Kind::Plain, 5}, {Kind::Healthy, 140}, {Kind::Plain, 1}, {Kind::Healthy, 2}, {Kind::Bare, 3}},
         false},
        {"a write to a pending entity between two runs of one list",
         {{Kind::Healthy, 10}, {Kind::SetLast, 1}, {Kind::Healthy, 10}},
         false},
        {"runs into layouts with grouping values and lists", {{Kind::Teamed, 130}, {Kind::Listed, 70}}, false},
        {"a refused run, and runs beside it", {{Kind::Plain, 3}, {Kind::Healthy, 20}, {Kind::Plain, 3}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::LogCapture log;
        EntityManager played;
        EntityManager called;
        // Gives both stores a part-full block to begin with, and gives the locked case a block for
        // its view to visit.
        for (EntityManager* em : {&played, &called}) {
            (void)em->CreateEntity<Position, Health>();  // a block with room already
            (void)em->CreateEntity<Position>();
        }
        Recorder r = Recorder::Make("test");
        uint32_t refused = 0;
        size_t commands = 0;
        // Kept as a closure because it runs either on its own or inside two nested passes;
        // recording, direct creation and playback must all happen while the views are live.
        const auto play = [&] {
            Entity last;        // the newest pending entity
            Entity calledLast;  // and the entity made for it one by one
            for (const auto& [kind, n] : c.runs) {
                for (size_t i = 0; i < n; ++i, ++commands) {
                    // The arguments only carry their types: decltype turns the pack into the
                    // component list, and the values passed are not used.
                    const auto make = [&](auto... types) {
                        last = r.CreateEntity<decltype(types)...>();
                        // Under a live view the direct creation raises at once, whereas the
                        // recorded one is accepted and refused later in the playback. Counting
                        // here gives the number of skips to expect.
                        try {
                            calledLast = called.CreateEntity<decltype(types)...>();
                        } catch (const EcsError&) {
                            ++refused;
                        }
                    };
                    switch (kind) {
                        case Kind::Plain:
                            make(Position{}, Velocity{});
                            break;
                        case Kind::Healthy:
                            make(Position{}, Health{});
                            break;
                        case Kind::Teamed:
                            make(Position{}, Team{});
                            break;
                        case Kind::Bare:
                            last = r.CreateEntity();
                            calledLast = called.CreateEntity();
                            break;
                        case Kind::Listed:
                            make(Velocity{}, Waypoint{});
                            break;
                        case Kind::SetLast:
                            // Has to follow a Healthy run, since the newest entity needs a Health
                            // to write to; the direct call stands outside the try, so a refusal
                            // there would end the test.
                            r.SetComponent(last, Health{7});
                            called.SetComponent(calledLast, Health{7});
                            break;
                    }
                }
            }
            // Inside the closure, so that in the locked case the commands play before the passes
            // end.
            const PlaybackReport report = r.Playback(played);
            EXPECT_EQ(report.skipped, refused);
            EXPECT_EQ(report.played + report.skipped, commands);
        };
        if (c.locked) {
            // One query for each store, nested below so that both layouts are held at the same
            // time. Only the block made at the start matches in each store, so play runs once.
            Query pq(played, QueryDesc().With<Position, Health>());
            Query cq(called, QueryDesc().With<Position, Health>());
            pq.ForEachBlock([&](BlockView&) { cq.ForEachBlock([&](BlockView&) { play(); }); });
            // Makes sure the locked case really meets refusals: its twenty Healthy creations fail,
            // and the six Plain ones go through.
            EXPECT_GT(refused, 0u);
            // The warnings equal the playback's skips, one for each refused creation even when
            // they were recorded as one run.
            EXPECT_EQ(log.Count(LogType::Warning), refused);
        } else {
            play();
        }
        EXPECT_EQ(played.Dump(), called.Dump());
        // Rows could match while a block was stamped too often or not at all, so the stamps are
        // compared as well.
        EXPECT_EQ(StampsOf(played), StampsOf(called));
    }
}

// A strip is a chain of removes closed by a destroy of the same entity. Playback may take it in
// one step, but counts, dumps, stamps and entity numbers must be those of the separate calls.
TEST(RecorderTest, RemovesEndingInADestroyPlayAsTheSameCallsMadeOneByOne) {
    constexpr size_t kCount = 300;
    std::vector<Step> interleaved;
    // For each pair the order is remove, remove, destroy, destroy, so the two chains cross and
    // neither entity's commands stand next to each other.
    for (size_t i = 190; i < 220; i += 2) {
        interleaved.push_back({Step::RemoveSprite, i});
        interleaved.push_back({Step::RemoveSprite, i + 1});  // another entity between
        interleaved.push_back({Step::Destroy, i});
        interleaved.push_back({Step::Destroy, i + 1});
    }
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool throughEmptyLayouts;  // every stop on the way is a layout no entity holds
    };
    // In the first case, entity 190 starts with Position, Velocity, Health and SpriteLink, would
    // stop without Health and then without SpriteLink, and is destroyed. No entity holds those two
    // layouts, so passing through them should need no block.
    const Case cases[] = {
        {"through layouts no entity holds, the last retained value going on the way",
         StripAndDestroy({Step::RemoveHealth, Step::RemoveSprite}, 190, 240), true},
        {"through a layout other entities hold, whose block the stop stamps",
         Join({StepsOver(Step::RemoveHealth, 250, 260),
               StripAndDestroy({Step::RemoveHealth, Step::RemoveSprite}, 190, 240)}),
         false},
        {"keeping a retained value, so the entity stays until it goes", StripAndDestroy({Step::RemoveHealth}, 190, 220),
         false},
        {"with removes of what the entity lacks",
         StripAndDestroy({Step::RemoveSelected, Step::RemoveHealth, Step::RemoveSprite, Step::RemoveSelected}, 190,
                         230),
         true},
        {"carrying lists, one freed on the way",
         Join({StepsOver(Step::AddWaypoint, 190, 230), StepsOver(Step::Append, 190, 230, 1),
               StepsOver(Step::AddHidden, 190, 230),
               StripAndDestroy({Step::RemoveWaypoint, Step::RemoveHidden, Step::RemoveSprite}, 190, 210),
               StripAndDestroy({Step::RemoveHidden, Step::RemoveSprite}, 210, 230)}),
         false},
        {"from layouts with grouping values",
         Join({StepsOver(Step::AddTeam, 190, 230, 0), StripAndDestroy({Step::RemoveSprite}, 190, 230)}), false},
        {"more removes than one step takes",
         StripAndDestroy(
             {Step::RemoveSelected, Step::RemoveHidden, Step::RemovePosition, Step::RemoveHealth, Step::RemoveSprite},
             190, 200),
         false},
        {"interleaved with another entity's commands", interleaved, false},
        {"more of them than one run takes, emptying blocks",
         StripAndDestroy({Step::RemoveHealth, Step::RemoveSprite}, 190, 300), true},
        {"in an order that fills holes with rows later destroyed, leaving rows of several blocks",
         StripAndDestroyEach({Step::RemoveHealth, Step::RemoveSprite},
                             {297, 190, 299, 191, 250, 193, 298, 240, 194, 196, 295, 260, 197, 292, 199, 291}),
         true},
        {"of entities without a retained value", StripAndDestroy({Step::RemoveVelocity, Step::RemoveHealth}, 0, 60),
         true},
        {"whose entity was destroyed before the run",
         Join(
             {StepsOver(Step::Destroy, 195, 200), StripAndDestroy({Step::RemoveHealth, Step::RemoveSprite}, 190, 210)}),
         false},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        EntityManager played;
        EntityManager called;
        std::vector<Entity> pe;
        std::vector<Entity> ce;
        for (size_t i = 0; i < kCount; ++i) {
            for (EntityManager* em : {&played, &called}) {
                // The same mix as in the test of single runs: every third entity has neither
                // Velocity nor SpriteLink, so a strip of SpriteLink also meets entities without
                // it.
                const Entity e = i % 3 == 2 ? em->CreateEntity<Position, Health>()
                                 : i >= 190 ? em->CreateEntity<Position, Velocity, Health, SpriteLink>()
                                            : em->CreateEntity<Position, Velocity, Health>();
                (em == &played ? pe : ce).push_back(e);
            }
        }
        // As a system plays its recorder: every write of the playback takes a version of its own.
        for (EntityManager* em : {&played, &called}) {
            // Moves past the version of the creations, so that a block touched by the script can
            // be told from one that was not.
            em->SetSystemVersion(em->NextVersion());
        }
        Recorder r = Recorder::Make("test");
        uint32_t refused = 0;
        for (const Step& s : c.steps) {
            Record(r, pe[s.entity], s);
            refused += Call(called, ce[s.entity], s) ? 0 : 1;
        }
        const PlaybackReport report = r.Playback(played);
        EXPECT_EQ(report.skipped, refused) << c.name;
        EXPECT_EQ(report.played + report.skipped, c.steps.size()) << c.name;
        EXPECT_EQ(played.Dump(), called.Dump()) << c.name;
        // Covers stops in a layout that others hold: the separate calls write a row into that
        // layout's block and stamp it, so a chain taken in one step must leave the same stamp.
        EXPECT_EQ(StampsOf(played), StampsOf(called)) << c.name;
        EXPECT_EQ(played.EntityCount(), called.EntityCount()) << c.name;
        // Checks the shortcut itself and not just its result. Direct calls have to open blocks for
        // layouts that nobody held, so the playback must end with a lower total of new and reused
        // blocks.
        if (c.throughEmptyLayouts) {
            // Taken in one step: no block was made for the stops.
            EXPECT_LT(played.Stats().blocksAllocated + played.Stats().blocksReused,
                      called.Stats().blocksAllocated + called.Stats().blocksReused)
                << c.name;
        }
    }
}

// The strip here follows the creation within one recording, so its target has no real handle until
// the playback reaches it.
TEST(RecorderTest, APendingEntityStrippedAndDestroyedInItsOwnRecordingLeavesWhatTheCallsLeave) {
    EntityManager played;
    EntityManager called;
    for (EntityManager* em : {&played, &called}) {
        for (int i = 0; i < 10; ++i) {
            (void)em->CreateEntity<Position, SpriteLink>();
        }
    }
    Recorder r = Recorder::Make("test");
    for (int i = 0; i < 6; ++i) {
        const Entity pending = r.CreateEntity<Position, Health, SpriteLink>();
        const Entity e = called.CreateEntity<Position, Health, SpriteLink>();
        // Destroying every second new entity frees its index before the next creation, so the
        // later handles match only if the playback creates and destroys in recorded order.
        if (i % 2 == 0) {
            // Its index is free again for the next one.
            r.RemoveComponent<SpriteLink>(pending);
            r.RemoveComponent<Health>(pending);
            r.DestroyEntity(pending);
            called.RemoveComponent<SpriteLink>(e);
            called.RemoveComponent<Health>(e);
            called.DestroyEntity(e);
        } else {
            // Health is present already, so this only sets the value and the entity stays in its
            // layout.
            r.AddComponent(pending, Health{i});
            called.AddComponent(e, Health{i});
        }
    }
    const PlaybackReport report = r.Playback(played);
    EXPECT_EQ(report.skipped, 0u);
    // Six creations, three strips of three commands each, and three writes: 18 in all.
    EXPECT_EQ(report.played, 6u + 3u * 3u + 3u);
    EXPECT_EQ(played.Dump(), called.Dump());
    // The ten made at the start and the three that were not stripped.
    EXPECT_EQ(played.EntityCount(), 13u);
}

TEST(RecorderTest, AStripAndDestroyRecordsItsRemovesAndItsDestroy) {
    EntityManager viaStrip;
    EntityManager viaCommands;
    std::vector<Entity> es;
    for (EntityManager* em : {&viaStrip, &viaCommands}) {
        // After the loop the list holds the handles of the second store only. They serve both
        // stores, because the same creations in the same order hand out the same handles.
        es.clear();
        for (int i = 0; i < 40; ++i) {
            // Each fourth entity lacks SpriteLink, but these have odd numbers and are only written
            // to; the strips fall on even numbers, which do have it.
            es.push_back(i % 4 == 3 ? em->CreateEntity<Position, Health>()
                                    : em->CreateEntity<Position, Velocity, Health, SpriteLink>());
        }
        em->SetSystemVersion(em->NextVersion());
    }
    Recorder strip = Recorder::Make("strip");
    Recorder commands = Recorder::Make("commands");
    for (size_t i = 0; i < es.size(); i += 2) {
        // Every other entity, with a write to the one after between the strips.
        strip.StripAndDestroy<Health, SpriteLink>(es[i]);
        // Comes between two strips, so they do not stand next to each other in the recording. The
        // index i + 1 stays in range because the number of entities is even.
        strip.SetComponent(es[i + 1], Health{static_cast<int32_t>(i)});
        commands.RemoveComponent<Health>(es[i]);
        commands.RemoveComponent<SpriteLink>(es[i]);
        commands.DestroyEntity(es[i]);
        commands.SetComponent(es[i + 1], Health{static_cast<int32_t>(i)});
    }
    // A strip counts as its separate commands: two removes and a destroy, plus the write, for
    // twenty entities give 80 on both sides.
    EXPECT_EQ(strip.CommandCount(), commands.CommandCount());
    const PlaybackReport a = strip.Playback(viaStrip);
    const PlaybackReport b = commands.Playback(viaCommands);
    EXPECT_EQ(a.played, b.played);
    EXPECT_EQ(a.skipped, 0u);
    EXPECT_EQ(viaStrip.EntityCount(), 20u);
    EXPECT_EQ(viaStrip.Dump(), viaCommands.Dump());
    EXPECT_EQ(StampsOf(viaStrip), StampsOf(viaCommands));
}

// Runs one playback point over several frames, with two recorders in each, to show that commands
// and values of one frame or recorder do not leak into another.
TEST(RecorderTest, APlaybackPointsNextRecordersStartEmptyAndKeepTheirOwnValues) {
    World world("test");
    auto& point = world.AddSystem<PlaybackSystem>(Placement::In<SimulationStage>());
    EntityManager& em = world.Entities();
    std::vector<Entity> es;
    for (int i = 0; i < 200; ++i) {
        es.push_back(em.CreateEntity<Position>());
    }
    // Carries expectations across frames, since entities not written again keep their older value.
    // At the end entity 0 expects 3000, entity 50 expects 2050 and entity 199 still expects 199.
    std::vector<int32_t> want(es.size(), 0);
    for (int frame = 0; frame < 4; ++frame) {
        // Fewer commands each frame than the last: nothing of an earlier frame may play again.
        Recorder r = point.CreateRecorder();
        Recorder other = point.CreateRecorder();
        // The counts are 200, 150, 100 and 50. A shrinking count leaves room for an old tail to
        // show if a list were not emptied.
        const int n = 200 - 50 * frame;
        for (int i = 0; i < n; ++i) {
            want[static_cast<size_t>(i)] = frame * 1000 + i;
            r.AddComponent(es[static_cast<size_t>(i)], Health{want[static_cast<size_t>(i)]});
        }
        // A second recorder, open at the same time, must keep its single creation apart from the
        // many commands of the first.
        other.CreateEntity<Health>();
        EXPECT_EQ(r.CommandCount(), static_cast<size_t>(n));
        EXPECT_EQ(other.CommandCount(), 1u);
        world.RunSimulation(1.0 / 30);
        // The old handle must read as empty after its playback and not show what a later recorder
        // stores.
        EXPECT_EQ(r.CommandCount(), 0u);
        for (size_t i = 0; i < es.size(); ++i) {
            ASSERT_EQ(em.GetComponent<Health>(es[i]).value, want[i]) << frame << " " << i;
        }
    }
    // The 200 made at the start and one for each of the four frames; a creation played twice would
    // raise this.
    EXPECT_EQ(em.EntityCount(), 204u);
}

TEST(RecorderTest, ARecorderMadeFromSpareListsIsNewWhetherOrNotThePlayedOneIsStillHeld) {
    eng::test::LogCapture log;
    EntityManager em;
    // Storage passed along from one recorder to the next: Make takes it by move and Playback
    // receives it again as an argument, which is why the variable is used repeatedly after being
    // moved from.
    detail::RecorderLists spare;

    // A handle of the played recorder is still alive: it must go on seeing its recorder as played.
    Recorder kept = Recorder::Make("kept", std::move(spare));
    const Entity keptPending = kept.CreateEntity<Position>();
    (void)kept.Playback(em, spare);
    // Made while kept is still held, so the two must not share state: second is usable and kept
    // remains spent.
    Recorder second = Recorder::Make("second", std::move(spare));
    EXPECT_TRUE(second.Usable());
    EXPECT_FALSE(kept.Usable());
    (void)second.CreateEntity<Position>();
    // This attempt must reach neither recorder, so the counts below are 0 for kept and 1 for
    // second.
    EXPECT_TRUE(kept.CreateEntity().IsNull());
    EXPECT_EQ(kept.CommandCount(), 0u);
    EXPECT_EQ(second.CommandCount(), 1u);
    EXPECT_TRUE(log.Contains("kept was played already"));
    (void)second.Playback(em, spare);
    EXPECT_EQ(em.EntityCount(), 2u);

    // No handle left: the next recorder takes the played one's record over, starting afresh.
    Entity oldPending;
    {
        Recorder third = Recorder::Make("third", std::move(spare));
        // Keeps the pending handle beyond the scope of its recorder, to try it on the next one.
        oldPending = third.CreateEntity<Position>();
        (void)third.Playback(em, spare);
        third.DestroyEntity(oldPending);  // logged: played already
    }
    // Taken after the earlier refusals were logged, so the checks below see only what fourth adds.
    const size_t warningsBefore = log.Count(LogType::Warning);
    Recorder fourth = Recorder::Make("fourth", std::move(spare));
    EXPECT_TRUE(fourth.Usable());
    EXPECT_EQ(fourth.CommandCount(), 0u);
    const Entity holder = fourth.CreateEntity<Target>();
    EXPECT_NE(holder, oldPending) << "a new serial: the old recorder's pending handles are not this one's";
    // The old handle is only part of the value here, so the command plays and the field comes out
    // as the null entity, with the weight kept.
    fourth.SetComponent(holder, Target{oldPending, 5});
    fourth.SetComponent(oldPending, Position{1, 1});   // names no entity of this recorder
    fourth.SetComponent(keptPending, Position{1, 1});  // nor does one of another played recorder
    const PlaybackReport report = fourth.Playback(em, spare);
    // Played are the creation and the write to holder; skipped are the two writes aimed at handles
    // of other recorders.
    EXPECT_EQ(report.played, 2u);
    EXPECT_EQ(report.skipped, 2u);
    const auto targets = Query(em, QueryDesc().With<Target>()).ToEntityArray();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_TRUE(em.GetComponent<Target>(targets[0]).entity.IsNull());
    EXPECT_EQ(em.GetComponent<Target>(targets[0]).weight, 5);
    // Commands aimed at handles that name nothing are counted but not logged.
    EXPECT_EQ(log.Count(LogType::Warning), warningsBefore);
    fourth.DestroyEntity(holder);
    // The record's earlier owner had already given its warning. A new recorder must start with its
    // own warning unused, or this refusal would pass in silence.
    EXPECT_EQ(log.Count(LogType::Warning), warningsBefore + 1) << "its own refusal is logged once more";
    EXPECT_TRUE(log.Contains("fourth was played already"));
    // One entity from each of the four recorders; none of the refused commands added or removed
    // one.
    EXPECT_EQ(em.EntityCount(), 4u);
}

TEST(LiveViewTest, ChangingALayoutUnderALiveViewRaisesAndOtherLayoutsMayChange) {
    struct Case {
        const char* name;
        std::function<void(EntityManager&, Entity)> act;
        bool raises;
    };
    // What decides is whether rows of the visited layout would come, go or move. Writing a value
    // or growing a list leaves the rows alone, and entities of layouts the query does not match
    // may change freely.
    const Case cases[] = {
        {"add a component", [](EntityManager& em, Entity e) { em.AddComponent<Selected>(e); }, true},
        {"remove a component", [](EntityManager& em, Entity e) { em.RemoveComponent<Position>(e); }, true},
        {"destroy", [](EntityManager& em, Entity e) { em.DestroyEntity(e); }, true},
        {"create in the layout", [](EntityManager& em, Entity) { (void)em.CreateEntity<Position, Waypoint>(); }, true},
        {"create in a new layout", [](EntityManager& em, Entity) { (void)em.CreateEntity<Velocity, Hidden>(); }, false},
        {"move another layout's entity",
         [](EntityManager& em, Entity) {
             // Velocity alone does not match a query for Position, so both the creation and the
             // move touch layouts that the view does not hold.
             const Entity other = em.CreateEntity<Velocity>();
             em.AddComponent<Selected>(other);
         },
         false},
        {"write a value",
         [](EntityManager& em, Entity e) {
             em.SetComponent(e, Position{4, 4});
         },
         false},
        {"grow a list", [](EntityManager& em, Entity e) { em.GetList<Waypoint>(e).push_back({}); }, false},
    };
    for (const Case& c : cases) {
        EntityManager em;
        const Entity e = em.CreateEntity<Position, Waypoint>();
        Query q(em, QueryDesc().With<Position>());
        bool raised = false;
        // The store has one matching block, so the change is tried once. The error is caught
        // inside the callback, which lets the pass finish in the normal way.
        q.ForEachBlock([&](BlockView&) {
            try {
                c.act(em, e);
            } catch (const EcsError&) {
                raised = true;
            }
        });
        EXPECT_EQ(raised, c.raises) << c.name;
        // A refused change must leave the entity in place. This has to be checked before the
        // change is repeated below, because the destroy case then really removes it.
        EXPECT_TRUE(em.Exists(e)) << c.name;
        // Outside the pass the same change is fine.
        if (c.raises) {
            // Outside the try, so an error here fails the test: the hold on the layout must end
            // with the pass.
            c.act(em, e);
        }
    }
}

}  // namespace
}  // namespace eng::ecs::test
