// The entity store: block order and swap-back removal, index reuse and the two index ranges,
// stale handles, and the tag, list, grouping and retained kinds.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "EcsTestTypes.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"
#include "support/EngineHarness.h"

namespace eng::ecs::test {
namespace {

// Drives an entity store through its public calls and checks the outcome by handles, query passes,
// block counts, change stamps and statistics. PassOf turns a query description into the order in
// which entities are visited, and BlockCounts flattens a layout into its row counts, so tests can
// state an expected order or block shape as a plain list. Each test builds its own stores, or a
// new one per table case, so no state passes between them. Several tests rely on a strict
// sequence: an index must be freed before its reuse is checked, and a version must be set before
// the writes whose stamps are compared.
std::vector<Entity> PassOf(EntityManager& em, QueryDesc desc) { return Query(em, std::move(desc)).ToEntityArray(); }

// The number of blocks holding entities of layout `layout`, and their counts.
std::vector<uint32_t> BlockCounts(const Layout& layout) {
    // Groups are flattened in order, so the result does not tell them apart: {2, 1} may be two
    // blocks of one group or one block in each of two groups.
    std::vector<uint32_t> counts;
    for (const auto& group : layout.groups) {
        for (const Block* b : group->blocks) {
            counts.push_back(b->count);
        }
    }
    return counts;
}

// Removal fills the hole with the block's last row instead of shifting rows. For {2, 5, 0} the
// rows 0 1 2 3 4 5 become 0 1 5 3 4, then 0 1 4 3 because 5 now sits in row 2, then 3 1 4.
TEST(EntityManagerTest, DestroyMovesTheBlocksLastEntityIntoTheHole) {
    struct Case {
        // These numbers name entities by creation order, not by their current row, so a later
        // entry still means the same entity after earlier removals have moved it.
        std::vector<int> destroy;  // positions among the six made, in order
        std::vector<int> after;    // the pass order afterwards, as positions
    } cases[] = {
        {{1}, {0, 5, 2, 3, 4}}, {{5}, {0, 1, 2, 3, 4}},   {{0, 1}, {5, 4, 2, 3}},
        {{2, 5, 0}, {3, 1, 4}}, {{0, 1, 2, 3, 4, 5}, {}},
    };
    for (const auto& c : cases) {
        EntityManager em;
        std::vector<Entity> made;
        for (int i = 0; i < 6; ++i) {
            made.push_back(em.CreateEntity<Position>());
            // The creation number is kept in x, so the check below can tell whether a row's value
            // travelled with its entity or stayed behind in the old row.
            em.SetComponent(made.back(), Position{static_cast<float>(i), 0});
        }
        for (int i : c.destroy) {
            em.DestroyEntity(made[static_cast<size_t>(i)]);
        }
        std::vector<Entity> expected;
        for (int i : c.after) {
            expected.push_back(made[static_cast<size_t>(i)]);
        }
        // The pass returns rows in storage order, so comparing whole vectors checks which entities
        // survive and also where each one ended up.
        const auto pass = PassOf(em, QueryDesc().With<Position>());
        EXPECT_EQ(pass, expected) << "case destroying " << c.destroy.size();
        for (Entity e : pass) {
            // Recovers the creation number from the handle. After destroying entity 1, row 1 holds
            // entity 5 and its x must read 5.
            const auto pos = std::find(made.begin(), made.end(), e) - made.begin();
            EXPECT_EQ(em.GetComponent<Position>(e).x, static_cast<float>(pos)) << "values move with their entity";
        }
    }
}

TEST(EntityManagerTest, BlocksHoldAtMostTheCapacityAndEmptiedOnesAreFreed) {
    EntityManager em(WorldSettings{4});
    std::vector<Entity> made;
    for (int i = 0; i < 10; ++i) {
        made.push_back(em.CreateEntity<Position>());
    }
    // The layout made by the creations above is the last in the list. The reference is to the
    // layout itself, so the same object can be read again after its blocks change.
    const Layout& layout = *em.Layouts().back();
    EXPECT_EQ(BlockCounts(layout), (std::vector<uint32_t>{4, 4, 2}));
    EXPECT_EQ(em.Stats().liveBlocks, 3u);

    // The holes are filled from within the same block: rows 0 1 2 3 become 3 1 2, then 3 2, then
    // 3, then none. The other blocks lend no rows, which is why they keep their 4 and 2.
    for (int i = 0; i < 4; ++i) {
        em.DestroyEntity(made[static_cast<size_t>(i)]);  // the whole first block
    }
    // An emptied block leaves the list and the later ones move forward, while the part-full block
    // stays at 2.
    EXPECT_EQ(BlockCounts(layout), (std::vector<uint32_t>{4, 2}));
    EXPECT_EQ(em.Stats().pooledBlocks, 1u);
    // New entities fill the first block with room before a new one is made, from the freed memory.
    for (int i = 0; i < 3; ++i) {
        (void)em.CreateEntity<Position>();
    }
    // Two of the three creations fill the block that held 2, and the third needs a new block,
    // giving 4, 4, 1.
    EXPECT_EQ(BlockCounts(layout), (std::vector<uint32_t>{4, 4, 1}));
    // The block opened for the last creation came from the pool, so it counts as reused and the
    // allocation count stays at the first three.
    EXPECT_EQ(em.Stats().blocksAllocated, 3u);
    EXPECT_EQ(em.Stats().blocksReused, 1u);
}

TEST(EntityManagerTest, BlocksAndGroupsMadeAfterOthersWereFreedStartFresh) {
    // A step that destroys what the step before made gets its blocks and groups back from the
    // freed ones: nothing of their former state may show.
    EntityManager em(WorldSettings{4});
    // Fixes the version that later writes are stamped with, so the stamps of the new blocks can be
    // compared with one known number.
    em.SetSystemVersion(em.NextVersion());
    const uint64_t version = em.SystemVersion();
    // Creation places the entity in the group of the default Team, and setting the value then
    // moves it to the group of that value. Each call therefore also passes through the default
    // group.
    auto make = [&](int team) {
        const Entity e = em.CreateEntity<Position, Team>();
        em.SetGroupValue(e, Team{team});
        return e;
    };
    std::vector<Entity> first;
    for (int i = 0; i < 6; ++i) {
        first.push_back(make(1));
        // The value differs from the default 0, so a reused row that was not initialised again
        // would show a 5 in the last check.
        em.SetComponent(first.back(), Position{5, 5});
    }
    for (const Entity e : first) {
        em.DestroyEntity(e);
    }
    // The lookup takes the value as raw bytes and reports through its result whether a group holds
    // it. It must fail here, as all six entities of team 1 are gone.
    uint32_t number = 0;
    const Team one{1};
    EXPECT_FALSE(em.FindGroupValue(TypeOf<Team>(), reinterpret_cast<const std::byte*>(&one), number))
        << "the emptied group let its value go";

    // Same system version as the freed blocks' last stamps: the new blocks must be stamped anew.
    const Entity a = make(2);
    const Entity b = make(2);
    const Entity c = make(3);
    const Layout& layout = *em.Find(a)->block->layout;
    // These are two groups with one block each: a and b share team 2, and c is alone in team 3.
    EXPECT_EQ(BlockCounts(layout), (std::vector<uint32_t>{2, 1}));
    // a and c stand for the two blocks. Each block is the first of its own group, so both must be
    // at position 0, whatever place their memory had before.
    for (const Entity e : {a, c}) {
        const Block& block = *em.Find(e)->block;
        EXPECT_EQ(block.position, 0u);
        // There must be exactly one stamp for each column; entries left over from an earlier use
        // would make the vector longer.
        EXPECT_EQ(block.stamps.size(), layout.columns.size());
        for (const uint64_t stamp : block.stamps) {
            EXPECT_EQ(stamp, version);
        }
    }
    EXPECT_EQ(em.GetGroupValue<Team>(b).id, 2);
    EXPECT_EQ(em.GetGroupValue<Team>(c).id, 3);
    Query query(em, QueryDesc().With<Position, Team>());
    // Team 1 had entities earlier in this test, so a filter still bound to its old group could let
    // the new rows through.
    query.SetGroupFilter(Team{1});
    EXPECT_TRUE(query.IsEmpty());
    query.SetGroupFilter(Team{2});
    EXPECT_EQ(query.ToEntityArray(), (std::vector<Entity>{a, b}));
    EXPECT_EQ(PassOf(em, QueryDesc().With<Position>()), (std::vector<Entity>{a, b, c}));
    EXPECT_EQ(em.GetComponent<Position>(c).x, 0) << "rows start at the defaults, not at what the freed rows held";
}

// Capacities from 1 to 256 are taken as given; 0 rises to 1, and 257 and 100000 fall to 256. An
// adjusted value is not an error but logs one warning.
TEST(EntityManagerTest, TheCapacitySettingIsClampedToItsRange) {
    struct Case {
        uint32_t asked;
        uint32_t used;
    } cases[] = {{0, 1}, {1, 1}, {256, 256}, {257, 256}, {100000, 256}};
    for (const auto& c : cases) {
        // A new capture for each case keeps its warning count apart from that of the case before.
        eng::test::LogCapture log;
        EntityManager em(WorldSettings{c.asked});
        EXPECT_EQ(em.Settings().blockCapacity, c.used) << c.asked;
        EXPECT_EQ(log.Count(LogType::Warning), c.asked == c.used ? 0u : 1u) << c.asked;
    }
}

// Freed indices come back as from a stack. With b freed before c, d gets c's index and e gets b's,
// each one version higher, which is what tells the new handle from the old one.
TEST(EntityManagerTest, IndicesAreReusedLastFreedFirstWithAHigherVersion) {
    EntityManager em;
    const Entity a = em.CreateEntity();
    const Entity b = em.CreateEntity();
    const Entity c = em.CreateEntity();
    EXPECT_FALSE(a.IsNull());
    em.DestroyEntity(b);
    em.DestroyEntity(c);
    const Entity d = em.CreateEntity();
    const Entity e = em.CreateEntity();
    const Entity f = em.CreateEntity();
    EXPECT_EQ(d.index, c.index);
    EXPECT_EQ(d.version, c.version + 1);
    EXPECT_EQ(e.index, b.index);
    EXPECT_EQ(e.version, b.version + 1);
    EXPECT_EQ(f.index, c.index + 1) << "a fresh index once the free ones are used";
    // Six were made and two destroyed: a, d, e and f remain.
    EXPECT_EQ(em.EntityCount(), 4u);
}

// Two stores get the same history; then one makes the entities in a single batch and the other one
// at a time. Handles, contents, stamps and the next creation must all agree, so the batch may be
// faster but must not differ in any of these.
TEST(EntityManagerTest, ABatchOfCreationsMakesWhatAsManySingleCreationsMake) {
    const std::vector<TypeId> plain = {TypeOf<Position>(), TypeOf<Health>()};
    // Health is listed twice and the types are in no particular order, so the batch has to treat
    // the repeat as one component, as the single creation does.
    const std::vector<TypeId> mixed = {TypeOf<Health>(),   TypeOf<Waypoint>(), TypeOf<Team>(),
                                       TypeOf<Selected>(), TypeOf<Position>(), TypeOf<Health>()};
    struct Case {
        const char* name;
        const std::vector<TypeId>* types;
        uint32_t capacity;
        size_t before;                // made one by one first
        std::vector<size_t> removed;  // of those, destroyed before the batch (holes, free indices)
        size_t count;                 // the batch
        bool logic;                   // made inside a logic step
    };
    // In the case removing 1, 7 and 3 of nine, the blocks hold 2, 3 and 1 rows before the batch.
    // Its six entities take the room as 2, 1 and 3, and their indices are those of 3, 7 and 1,
    // followed by three fresh ones.
    const Case cases[] = {
        {"a batch inside one block", &plain, 16, 0, {}, 5, false},
        {"a long batch inside one block, after a row made alone", &plain, 64, 1, {}, 45, true},
        {"a batch over several blocks, the last one part full", &plain, 4, 0, {}, 11, false},
        {"a batch that fills a part-full block first", &plain, 4, 6, {}, 7, true},
        {"a batch taking the freed indices last-freed first, then fresh ones", &plain, 4, 9, {1, 7, 3}, 6, false},
        {"a batch filling the room of emptied rows in an earlier block", &plain, 4, 12, {0, 1, 5}, 3, true},
        {"a batch after whole blocks were freed", &plain, 2, 8, {0, 1, 2, 3}, 5, false},
        {"repeated types, a list, a tag and a grouping value at their defaults", &mixed, 4, 3, {1}, 9, true},
        {"no entity at all", &mixed, 4, 2, {}, 0, false},
    };
    for (const Case& c : cases) {
        WorldSettings settings;
        settings.blockCapacity = c.capacity;
        EntityManager batched(settings);
        EntityManager single(settings);
        std::vector<Entity> made;
        for (EntityManager* em : {&batched, &single}) {
            // The step is entered before the first creation and not left, so the setup, the batch
            // and the final creation all draw from the same index range.
            if (c.logic) {
                em->EnterLogicStep();
            }
            std::vector<Entity> first;
            for (size_t i = 0; i < c.before; ++i) {
                first.push_back(em->CreateEntityOf(*c.types));
            }
            for (const size_t i : c.removed) {
                em->DestroyEntity(first[i]);
            }
            // The version moves on after the setup, so stamps written by the batch differ from
            // those the setup left, and a missing or an extra stamp shows.
            em->SetSystemVersion(em->NextVersion());
        }
        // The batch writes one handle into each slot, so the vector's size is what sets how many
        // are made; size 0 asks for none.
        std::vector<Entity> got(c.count);
        batched.CreateEntitiesOf(*c.types, got);
        std::vector<Entity> want;
        for (size_t i = 0; i < c.count; ++i) {
            want.push_back(single.CreateEntityOf(*c.types));
        }
        EXPECT_EQ(got, want) << c.name;
        EXPECT_EQ(batched.Dump(), single.Dump()) << c.name;
        EXPECT_EQ(StampsOf(batched), StampsOf(single)) << c.name;
        EXPECT_EQ(batched.EntityCount(), single.EntityCount()) << c.name;
        for (const auto& layout : batched.Layouts()) {
            // A layout may have no group, as when its entities have all left, so the front group
            // is read only after that check.
            for (const Block* b : layout->groups.empty() ? std::vector<Block*>{} : layout->groups.front()->blocks) {
                for (uint32_t row = 0; row < b->count; ++row) {
                    const Entity e = b->Entities()[row];
                    const EntityRecord* r = batched.Find(e);
                    ASSERT_NE(r, nullptr) << c.name;
                    // The record found by handle must point back to the very block and row being
                    // visited. A batch that wrote rows but not records would pass the order checks
                    // and fail here.
                    EXPECT_EQ(r->block, b) << c.name;
                    EXPECT_EQ(r->row, row) << c.name;
                }
            }
        }
        // The next single creation goes where it would have gone.
        EXPECT_EQ(batched.CreateEntityOf(*c.types), single.CreateEntityOf(*c.types)) << c.name;
        EXPECT_EQ(batched.Dump(), single.Dump()) << c.name;
        // With no entity made, got.back() would have no element to return. Otherwise both type
        // lists include Health, whose default of 100 shows that defaults were written and not just
        // zeroed memory.
        if (c.count > 0) {
            EXPECT_EQ(batched.GetComponent<Health>(got.back()).value, 100) << c.name;
        }
    }
}

TEST(EntityManagerTest, AStaleHandleReadsAsAbsentAndWritingThroughItRaises) {
    EntityManager em;
    const Entity gone = em.CreateEntity<Position, Waypoint>();
    em.DestroyEntity(gone);
    const Entity successor = em.CreateEntity<Position, Waypoint>();
    // The test rests on the index being reused: only then could a lookup that ignores the version
    // reach the successor by mistake.
    ASSERT_EQ(successor.index, gone.index);

    EXPECT_FALSE(em.Exists(gone));
    EXPECT_FALSE(em.HasComponent<Position>(gone));
    EXPECT_EQ(em.TryGetComponent<Position>(gone), nullptr);
    EXPECT_TRUE(em.ReadList<Waypoint>(gone).empty());
    // Reads that can express absence return false, null or an empty list; this one has to return a
    // value, so it raises.
    EXPECT_THROW((void)em.GetComponent<Position>(gone), EcsError);
    EXPECT_FALSE(em.Exists(Entity::Null()));

    // Each write is a closure of its own, so one that raises does not keep the next from being
    // tried.
    const std::vector<std::function<void()>> writes = {
        [&] {
            // If this reached the successor through the shared index, its x would read 1 instead
            // of 0 at the end.
            em.SetComponent(gone, Position{1, 1});
        },
        [&] { (void)em.WriteComponent<Position>(gone); },
        [&] { em.AddComponent<Velocity>(gone); },
        [&] { em.RemoveComponent<Position>(gone); },
        [&] { em.DestroyEntity(gone); },
        [&] { (void)em.GetList<Waypoint>(gone); },
        [&] { em.DestroyEntity(Entity::Null()); },
    };
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_THROW(writes[i](), EcsError) << "write " << i;
    }
    EXPECT_TRUE(em.Exists(successor)) << "the successor is untouched";
    EXPECT_EQ(em.GetComponent<Position>(successor).x, 0);
}

TEST(EntityManagerTest, EntitiesMadeInsideAndOutsideALogicStepTakeIndicesFromTwoRanges) {
    EntityManager em;
    const Entity outside = em.CreateEntity();
    em.EnterLogicStep();
    const Entity inside1 = em.CreateEntity();
    em.LeaveLogicStep();
    const Entity outside2 = em.CreateEntity();
    // The outside index is freed just before a creation inside a step, which must go on with its
    // own range and take 1.
    em.DestroyEntity(outside);
    em.EnterLogicStep();
    const Entity inside2 = em.CreateEntity();
    em.LeaveLogicStep();

    EXPECT_EQ(outside.index, kViewIndexBase);
    EXPECT_EQ(outside2.index, kViewIndexBase + 1);
    EXPECT_EQ(inside1.index, 0);
    EXPECT_EQ(inside2.index, 1) << "a freed outside index is never handed out inside a step";
}

TEST(EntityManagerTest, NewComponentsStartAtTheirDefaultsAndValuesFollowStructuralMoves) {
    EntityManager em;
    const Entity e = em.CreateEntity<Health>();
    EXPECT_EQ(em.GetComponent<Health>(e).value, 100);
    // 7 differs from the default 100, so a structural move that made the value anew instead of
    // carrying it would be noticed.
    em.SetComponent(e, Health{7});
    em.AddComponent(e, Position{1, 2});
    em.AddComponent<Selected>(e);
    em.AddComponent<Velocity>(e);
    EXPECT_EQ(em.GetComponent<Health>(e).value, 7);
    EXPECT_EQ(em.GetComponent<Position>(e).y, 2);
    EXPECT_EQ(em.GetComponent<Velocity>(e).x, 0);
    EXPECT_TRUE(em.HasComponent<Selected>(e));
    em.AddComponent(e, Position{5, 6});  // present: the value is set
    EXPECT_EQ(em.GetComponent<Position>(e).x, 5);
    em.RemoveComponent<Selected>(e);
    em.RemoveComponent<Selected>(e);  // absent: nothing
    EXPECT_FALSE(em.HasComponent<Selected>(e));
    EXPECT_EQ(em.GetComponent<Health>(e).value, 7);
    // Setting a value does not add the component; only AddComponent changes which types an entity
    // has.
    EXPECT_THROW(em.SetComponent(e, Target{}), EcsError) << "a type the entity lacks";
}

TEST(EntityManagerTest, ListsGrowKeepTheirElementsAcrossMovesAndGoWithTheEntity) {
    EntityManager em;
    const Entity e = em.CreateEntity<Waypoint>();
    auto list = em.GetList<Waypoint>(e);
    // Pushes 0 to 39. Removing element 0 then leaves 39 elements in order, from 1 to 39, so the
    // removal closes the gap rather than moving the last element into it.
    for (int i = 0; i < 40; ++i) {
        list.push_back({static_cast<float>(i), 0});
    }
    list.RemoveAt(0);
    em.AddComponent<Selected>(e);  // moves the entity: the list goes along
    auto read = em.ReadList<Waypoint>(e);
    ASSERT_EQ(read.size(), 39u);
    EXPECT_EQ(read.front().x, 1);
    EXPECT_EQ(read.back().x, 39);
    // Index 39 is one past the last element. The error is std::out_of_range, as from a standard
    // container, and not EcsError.
    EXPECT_THROW((void)em.GetList<Waypoint>(e).at(39), std::out_of_range);
    em.GetList<Waypoint>(e).resize(2);
    EXPECT_EQ(em.ReadList<Waypoint>(e).size(), 2u);
    em.RemoveComponent<Waypoint>(e);
    EXPECT_TRUE(em.ReadList<Waypoint>(e).empty());
    const Entity other = em.CreateEntity<Waypoint>();
    em.GetList<Waypoint>(other).push_back({1, 1});
    em.DestroyEntity(other);  // the sanitizer build catches a list left behind
}

TEST(EntityManagerTest, EqualGroupingValuesShareBlocksAndPassesVisitGroupsInCreationOrder) {
    EntityManager em;
    auto make = [&](int team) {
        const Entity e = em.CreateEntity<Position, Team>();
        em.SetGroupValue(e, Team{team});
        return e;
    };
    const Entity a1 = make(1);
    const Entity b1 = make(2);
    const Entity a2 = make(1);
    const Entity c1 = make(3);
    const Entity b2 = make(2);
    EXPECT_EQ(em.Find(a1)->block, em.Find(a2)->block);
    EXPECT_NE(em.Find(a1)->block, em.Find(b1)->block);
    EXPECT_EQ(em.GetGroupValue<Team>(b2).id, 2);
    // Team 0 (the default) came first, but its group emptied and went.
    EXPECT_EQ(PassOf(em, QueryDesc().With<Position>()), (std::vector<Entity>{a1, a2, b1, b2, c1}));

    Query query(em, QueryDesc().With<Position, Team>());
    query.SetGroupFilter(Team{2});
    EXPECT_EQ(query.ToEntityArray(), (std::vector<Entity>{b1, b2}));
    // An unknown value must match nothing rather than switch the filter off. IsEmptyIgnoreFilter
    // tells this apart from a query that has no entities at all.
    query.SetGroupFilter(Team{9});
    EXPECT_TRUE(query.IsEmpty()) << "a value no entity has lets nothing through";
    EXPECT_FALSE(query.IsEmptyIgnoreFilter());
    query.ResetFilter();
    EXPECT_EQ(query.CalculateEntityCount(), 5u);

    // c1 joins the end of team 1's block, and team 3, now without entities, no longer appears in
    // the pass.
    em.SetGroupValue(c1, Team{1});
    EXPECT_EQ(em.Find(c1)->block, em.Find(a1)->block);
    EXPECT_EQ(PassOf(em, QueryDesc().With<Position>()), (std::vector<Entity>{a1, a2, c1, b1, b2}));
}

TEST(EntityManagerTest, ADestroyedEntityKeepsItsRetainedComponentsUntilTheLastGoes) {
    EntityManager em;
    const Entity e = em.CreateEntity<Position, SpriteLink, Waypoint>();
    em.SetComponent(e, SpriteLink{42});
    const Entity plain = em.CreateEntity<Position, SpriteLink>();
    em.DestroyEntity(e);

    EXPECT_TRUE(em.Exists(e));
    EXPECT_FALSE(em.HasComponent<Position>(e));
    EXPECT_FALSE(em.HasComponent<Waypoint>(e));
    EXPECT_EQ(em.GetComponent<SpriteLink>(e).id, 42);
    em.DestroyEntity(e);  // again: nothing changes
    EXPECT_TRUE(em.Exists(e));

    // What is left of e shows up only when the description names a retained type. The open
    // description and the one that just excludes Position pass it by. It comes after plain because
    // its reduced layout was made later.
    struct Case {
        QueryDesc desc;
        std::vector<Entity> seen;
    } cases[] = {
        {QueryDesc().With<SpriteLink>().Without<Position>(), {e}},
        {QueryDesc().With<SpriteLink>(), {plain, e}},
        {QueryDesc().With<Position>(), {plain}},
        {QueryDesc(), {plain}},
        {QueryDesc().Without<Position>(), {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(PassOf(em, cases[i].desc), cases[i].seen) << "case " << i;
    }

    EXPECT_THROW(em.AddComponent<Position>(e), EcsError);
    em.AddComponent<Pending>(e);  // another retained kind may still come
    em.RemoveComponent<SpriteLink>(e);
    EXPECT_TRUE(em.Exists(e));
    em.RemoveComponent<Pending>(e);
    EXPECT_FALSE(em.Exists(e)) << "the last retained component took the entity with it";
    EXPECT_EQ(em.EntityCount(), 1u);
    // The index was held as long as a retained component was left, so this creation is the first
    // that can reuse it.
    const Entity next = em.CreateEntity();
    EXPECT_EQ(next.index, e.index) << "its index is free again";
}

// A layout counts every entity that leaves it, by each way out, and nothing else: a pass may
// take the records of its entities as they were while the count stands still.
TEST(EntityManagerTest, ALayoutCountsEveryEntityThatLeavesIt) {
    struct Case {
        const char* name;
        std::function<void(EntityManager&, const std::vector<Entity>&)> change;
        uint64_t left;  // from the layout of the three entities
    };
    const Case cases[] = {
        {"destroyed", [](EntityManager& em, const auto& es) { em.DestroyEntity(es[0]); }, 1},
        {"a component removed", [](EntityManager& em, const auto& es) { em.RemoveComponent<Velocity>(es[1]); }, 1},
        {"a component added", [](EntityManager& em, const auto& es) { em.AddComponent<Selected>(es[2]); }, 1},
        {"values written, a list grown and an entity made",
         [](EntityManager& em, const auto& es) {
             // Writing a value or growing a list leaves the entity in its row, and a new entity
             // only arrives, so the count must not move.
             em.WriteComponent<Position>(es[0]).x = 5;
             em.GetList<Waypoint>(es[1]).push_back(Waypoint{1, 2});
             (void)em.CreateEntity<Position, Velocity, Waypoint>();
         },
         0},
        {"stripped and destroyed in one playback",
         [](EntityManager& em, const auto& es) {
             // Each entity loses a component and is then destroyed, yet it leaves this layout
             // once, so the count is 3 and not 6.
             Recorder r = Recorder::Make("strip");
             for (const Entity e : es) {
                 r.RemoveComponent<Velocity>(e);
                 r.DestroyEntity(e);
             }
             (void)r.Playback(em);
         },
         3},
    };
    for (const Case& c : cases) {
        EntityManager em;
        std::vector<Entity> es;
        for (int i = 0; i < 3; ++i) {
            es.push_back(em.CreateEntity<Position, Velocity, Waypoint>());
        }
        const Layout& layout = *em.Find(es[0])->block->layout;
        // The counter is cumulative, so the test compares the difference made by the change rather
        // than the total.
        const uint64_t before = layout.departures;
        c.change(em, es);
        EXPECT_EQ(layout.departures - before, c.left) << c.name;
    }
}

}  // namespace
}  // namespace eng::ecs::test
