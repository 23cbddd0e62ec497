// The dump and its digest: equal histories of operations give equal digests, whatever the heap
// does; different histories give different ones.
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EcsTestTypes.h"
#include "engine/ecs/World.h"

namespace eng::ecs::test {
namespace {

// Moves positions by their velocities in fixed steps, for blocks whose velocity changed.
class Mover final : public SystemBase {
protected:
    // GetQuery hands out a reference, so the system keeps only the address and does not free the
    // query. The Changed filter means that blocks with untouched velocities are skipped, which
    // makes the digest depend on change tracking too.
    void OnCreate() override { query_ = &GetQuery(QueryDesc().With<Position>().Changed<Velocity>()); }
    void OnUpdate() override {
        const float dt = DeltaTime();
        query_->ForEach<Position, const Velocity>([&](Entity, Position& p, const Velocity& v) {
            p.x += v.x * dt;
            p.y += v.y * dt;
        });
    }

private:
    // Not owned; null until OnCreate has run.
    Query* query_ = nullptr;
};

// A random history of `ops` operations drawn from `seed`. With `scatter`, unrelated heap
// allocations come and go between the operations, so blocks and lists land elsewhere.
std::string RandomHistory(uint32_t seed, int ops, bool scatter) {
    std::mt19937 rng(seed);  // its sequence is fixed by the standard; no distribution is used
    // Plain modulo, because the standard leaves the algorithms of its distributions to each
    // library and they could give other numbers elsewhere. The slight bias does no harm here.
    auto draw = [&](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
    World world("test", WorldSettings{16, 10});
    auto& step = world.AddSystem<FixedStepGroup>(Placement::In<SimulationStage>());
    // Case 9 advances the world by 0 to 0.08 seconds, so one advance may be shorter than a step or
    // longer than two.
    step.SetTimeStep(0.0333f);
    (void)world.AddSystem<Mover>(Placement::In<FixedStepGroup>());
    EntityManager& em = world.Entities();
    // The order matters: draw(8) indexes this table and each bit of the mask in case 1 stands for
    // one entry, so a new type would need both draws widened.
    const TypeId types[] = {TypeOf<Position>(), TypeOf<Velocity>(), TypeOf<Health>(),     TypeOf<Selected>(),
                            TypeOf<Waypoint>(), TypeOf<Team>(),     TypeOf<SpriteLink>(), TypeOf<Target>()};
    // Destroyed entities stay in the list, so later picks can be stale; that is why the operations
    // ask for `live` first.
    std::vector<Entity> handles;
    std::vector<std::unique_ptr<char[]>> junk;
    for (int i = 0; i < ops; ++i) {
        if (scatter) {
            // The sizes, 16 to 3015 bytes, come from i and not from rng. A draw here would shift
            // the random sequence and give the scattered run another history.
            junk.push_back(std::make_unique<char[]>(16 + (static_cast<size_t>(i) * 7919) % 3000));
            if (junk.size() > 50) {
                // Frees a block from varying places in the list, which leaves holes for later
                // allocations to land in.
                junk.erase(junk.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(i) * 31) % junk.size()));
            }
        }
        const uint32_t op = draw(12);
        // Draws nothing while the list is empty. Equal histories have equal lists, so they still
        // use up the same numbers.
        const Entity pick = handles.empty() ? Entity::Null() : handles[draw(static_cast<uint32_t>(handles.size()))];
        const bool live = em.Exists(pick);
        const TypeId type = types[draw(8)];
        switch (op) {
            case 0:
            case 1: {
                std::vector<TypeId> set;
                // Mask 5, for example, sets bits 0 and 2 and creates an entity with Position and
                // Health; mask 0 creates one without components.
                const uint32_t mask = draw(256);
                for (uint32_t t = 0; t < 8; ++t) {
                    if (mask & (1u << t)) {
                        set.push_back(types[t]);
                    }
                }
                handles.push_back(em.CreateEntityOf(set));
                break;
            }
            case 2:
                if (live) {
                    em.DestroyEntity(pick);
                }
                break;
            case 3:
                // An entity whose layout is a remnant is given only retained component types.
                if (live && (!em.Find(pick)->block->layout->remnant || InfoOf(type).retained)) {
                    em.AddComponent(pick, type, nullptr);
                }
                break;
            case 4:
                if (live) {
                    em.RemoveComponent(pick, type);
                }
                break;
            case 5:
                if (live && em.HasComponent<Velocity>(pick)) {
                    // Gives -1.00 to 0.99. The two draws are separate statements because the order
                    // in which function arguments are evaluated is unspecified, and x and y could
                    // swap between compilers.
                    const float x = static_cast<float>(draw(200)) * 0.01f - 1.0f;
                    const float y = static_cast<float>(draw(200)) * 0.01f - 1.0f;
                    em.SetComponent(pick, Velocity{x, y});
                }
                break;
            case 6:
                if (live && em.HasComponent<Waypoint>(pick)) {
                    em.GetList<Waypoint>(pick).push_back({static_cast<float>(i), 1.5f});
                }
                break;
            case 7:
                if (live && em.HasComponent<Team>(pick)) {
                    em.SetGroupValue(pick, Team{static_cast<int32_t>(draw(5))});
                }
                break;
            case 8: {
                Recorder r = Recorder::Make("history");
                const Entity made = r.CreateEntity<Target, Health>();
                // The target may be an entity that is already gone; its handle is stored all the
                // same and becomes part of the state.
                r.SetComponent(made, Target{pick, static_cast<int32_t>(i)});
                if (live && !em.Find(pick)->block->layout->remnant) {
                    r.AddComponent<Selected>(pick);
                }
                // In about one case of three the recording also destroys the entity it creates, so
                // playback has to handle both in one go.
                if (draw(3) == 0) {
                    r.DestroyEntity(made);
                }
                (void)r.Playback(em);
                break;
            }
            case 9:
                world.RunSimulation(static_cast<double>(draw(5)) * 0.02);
                break;
            case 10:
                if (live && em.HasComponent<Health>(pick)) {
                    em.WriteComponent<Health>(pick).value -= static_cast<int32_t>(draw(30));
                }
                break;
            default:
                em.EnterLogicStep();  // as a system of a step would
                handles.push_back(em.CreateEntity<Position, Velocity>());
                em.LeaveLogicStep();
                break;
        }
    }
    return em.Digest();
}

TEST(EcsDigestTest, EqualHistoriesGiveEqualDigestsWhateverTheHeapDoes) {
    const std::string plain = RandomHistory(20240607, 20000, false);
    // Same seed and count as the plain run; only the heap layout differs, so a digest that
    // depended on addresses or on their order would show here.
    const std::string scattered = RandomHistory(20240607, 20000, true);
    const std::string again = RandomHistory(20240607, 20000, false);
    EXPECT_EQ(plain, scattered);
    EXPECT_EQ(plain, again);
    EXPECT_EQ(plain.size(), 32u);
    EXPECT_NE(plain, RandomHistory(20240608, 20000, false)) << "another history, another digest";
    // Printed so builds by different compilers can be compared.
    std::printf("ecs digest of the 20000-operation history: %s\n", plain.c_str());
}

TEST(EcsDigestTest, TheDumpNamesEntitiesValuesAndGroupsButNoAddress) {
    EntityManager em(WorldSettings{2});
    const Entity a = em.CreateEntity<Health, Team>();
    em.SetGroupValue(a, Team{3});
    // Four different bytes make the order visible: the dump lists them as they lie in memory,
    // lowest first, hence 04030201 below.
    em.SetComponent(a, Health{0x01020304});
    const Entity b = em.CreateEntity<Waypoint>();
    em.GetList<Waypoint>(b).push_back({0, 0});
    // Leaves a free slot behind. This is the third entity made after a and b, hence the + 2 in the
    // check of the free list.
    em.DestroyEntity(em.CreateEntity());
    const std::string dump = em.Dump();
    EXPECT_NE(dump.find("#2=03000000"), std::string::npos) << dump;  // the group's Team value
    EXPECT_NE(dump.find(EntityManager::Describe(a).substr(7) + " #1=04030201"), std::string::npos) << dump;
    // The list of b: one element, then its two zero floats as sixteen hex digits.
    EXPECT_NE(dump.find("[1:0000000000000000]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("free outside " + std::to_string(kViewIndexBase + 2) + ":2"), std::string::npos) << dump;
    // Addresses differ from run to run, so a single pointer printed in the dump would make equal
    // histories give unequal digests.
    EXPECT_EQ(dump.find("0x"), std::string::npos);
}

}  // namespace
}  // namespace eng::ecs::test
