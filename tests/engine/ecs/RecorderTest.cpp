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
        Recorder r = Recorder::Make("test");
        c.record(r, e);
        const PlaybackReport report = r.Playback(em);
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
    r.SetComponent(b, Target{a, 3});
    const Entity c = r.CreateEntity();
    r.DestroyEntity(c);
    EXPECT_EQ(em.EntityCount(), 0u) << "nothing happens before the playback";

    const PlaybackReport report = r.Playback(em);
    EXPECT_EQ(report.played, 6u);
    EXPECT_EQ(em.EntityCount(), 2u) << "create + set gives one entity, create + destroy none";
    Query targets(em, QueryDesc().With<Target>());
    const auto found = targets.ToEntityArray();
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
    third.SetComponent(holder, Target{foreign, 1});
    third.SetComponent(foreign, Target{});
    const PlaybackReport thirdReport = third.Playback(em);
    EXPECT_EQ(thirdReport.skipped, 1u);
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
    r.DestroyEntity(dead);
    r.SetComponent(alive, Position{2, 2});
    r.SetComponent(alive, Velocity{1, 1});  // refused: it has no Velocity
    const PlaybackReport report = r.Playback(em);
    EXPECT_EQ(report.played, 1u);
    EXPECT_EQ(report.skipped, 4u);
    EXPECT_EQ(em.Stats().skippedCommands, 4u);
    EXPECT_EQ(em.GetComponent<Position>(alive).x, 2);
    EXPECT_TRUE(log.Contains("command refused")) << "a refusal is logged; a dead target is only counted";
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST(RecorderTest, RecordingIntoAPlayedOrUnusableRecorderIsANoOpLoggedOnce) {
    for (bool played : {true, false}) {
        eng::test::LogCapture log;
        EntityManager em;
        const Entity e = em.CreateEntity<Position>();
        Recorder r = played ? Recorder::Make("test") : Recorder::Unusable("no playback point");
        if (played) {
            (void)r.Playback(em);
        }
        EXPECT_FALSE(r.Usable());
        EXPECT_TRUE(r.CreateEntity().IsNull());
        r.AddComponent<Selected>(e);
        r.SetComponent(e, Position{9, 9});
        EXPECT_EQ(r.CommandCount(), 0u);
        EXPECT_EQ(r.Playback(em).played, 0u);
        EXPECT_FALSE(em.HasComponent<Selected>(e));
        EXPECT_EQ(log.Count(LogType::Warning), 1u) << played;
        EXPECT_TRUE(log.Contains(played ? "test was played already" : "no playback point cannot hold commands"));
    }
    Recorder empty;
    EXPECT_FALSE(empty.Usable());
}

TEST(RecorderTest, HandlesShareOneListAndAMovedFromHandleStillRecords) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position>();
    Recorder first = Recorder::Make("test");
    Recorder copy = first;
    Recorder moved = std::move(first);
    first.SetComponent(e, Position{1, 0});  // NOLINT(bugprone-use-after-move): a move copies the handle
    copy.AddComponent<Selected>(e);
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
    second.SetComponent(e, Position{2, 0});
    first.SetComponent(e, Position{1, 0});
    EXPECT_EQ(point.PendingRecorders(), 2u);
    EXPECT_EQ(em.GetComponent<Position>(e).x, 0);
    world.RunSimulation(1.0 / 30);
    EXPECT_EQ(em.GetComponent<Position>(e).x, 2);
    EXPECT_EQ(point.PendingRecorders(), 0u);
    EXPECT_FALSE(first.Usable()) << "played and dropped";
}

TEST(LiveViewTest, ChangingALayoutUnderALiveViewRaisesAndOtherLayoutsMayChange) {
    struct Case {
        const char* name;
        std::function<void(EntityManager&, Entity)> act;
        bool raises;
    };
    const Case cases[] = {
        {"add a component", [](EntityManager& em, Entity e) { em.AddComponent<Selected>(e); }, true},
        {"remove a component", [](EntityManager& em, Entity e) { em.RemoveComponent<Position>(e); }, true},
        {"destroy", [](EntityManager& em, Entity e) { em.DestroyEntity(e); }, true},
        {"create in the layout", [](EntityManager& em, Entity) { (void)em.CreateEntity<Position, Waypoint>(); }, true},
        {"create in a new layout", [](EntityManager& em, Entity) { (void)em.CreateEntity<Velocity, Hidden>(); }, false},
        {"move another layout's entity",
         [](EntityManager& em, Entity) {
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
        q.ForEachBlock([&](BlockView&) {
            try {
                c.act(em, e);
            } catch (const EcsError&) {
                raised = true;
            }
        });
        EXPECT_EQ(raised, c.raises) << c.name;
        EXPECT_TRUE(em.Exists(e)) << c.name;
        // Outside the pass the same change is fine.
        if (c.raises) {
            c.act(em, e);
        }
    }
}

}  // namespace
}  // namespace eng::ecs::test
