// The battle's target search with 2048 units per side, every attacker due at every step: the
// step of the spatial index and the search system against a scan of every defender with the
// same filter for every attacker, in the same run. The search must be at least twenty times
// faster than the scan, a warmed-up step allocates nothing, and it locks the scan's targets.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/spatial/KDFilters.h"
#include "battle/systems/SearchTargetSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
using eng::Vector2;
using eng::ecs::Entity;

constexpr int kPerSide = 2048;
constexpr float kExtent = 100.0f;  // the battlefield's side, iso units
constexpr float kRangeSq = 16.0f;  // an attack range of 4

Vector2 RandomPoint(std::mt19937& rng) {
    return {static_cast<float>(rng() % 100000) * (kExtent / 100000.0f),
            static_cast<float>(rng() % 100000) * (kExtent / 100000.0f)};
}

/// Both sides in an entity world with the index and the search; one of eight defenders is a
/// wall, one of four flies; the attackers hit ground units.
struct SearchWorld {
    eng::ecs::World world{"bench"};
    std::vector<Entity> attackers;
    std::vector<Vector2> attackerPoints, defenderPoints;
    std::vector<kd::Node> defenderNodes;

    SearchWorld() {
        (void)world.AddSystem<UnitKDTreeSystem>(eng::ecs::Placement::In<eng::ecs::SimulationStage>());
        (void)world.AddSystem<SearchTargetSystem>(
            eng::ecs::Placement::In<eng::ecs::SimulationStage>().After<UnitKDTreeSystem>());
        eng::ecs::EntityManager& em = world.Entities();
        std::mt19937 rng(7);
        for (int i = 0; i < kPerSide; ++i) {
            const Entity d =
                em.CreateEntity<BattleEntityTag, VisibleState, HP, Position, ConfigID, DefenderTag, UniqueID>();
            const Vector2 p = RandomPoint(rng);
            em.WriteComponent<Position>(d).centerIso = p;
            ConfigID& c = em.WriteComponent<ConfigID>(d);
            c.air = i % 4 == 1;
            c.landAir = c.air ? ItemLandAir::Air : ItemLandAir::Land;
            c.special = i % 8 == 0 ? ItemSpecial::Wall : ItemSpecial::None;
            em.WriteComponent<HP>(d).value = 10;
            em.WriteComponent<UniqueID>(d).id = static_cast<uint16_t>(i + 1);
            defenderPoints.push_back(p);
            kd::Node node;
            node.entity = d;
            node.special = c.special;
            node.landAir = c.landAir;
            defenderNodes.push_back(node);
        }
        for (int i = 0; i < kPerSide; ++i) {
            const Entity a = em.CreateEntity<SearchTargetRequest, LockedTarget, FightFixedArgs, FightVariable, Position,
                                             ConfigID, AttackerTag>();
            const Vector2 p = RandomPoint(rng);
            em.WriteComponent<Position>(a).positionIso = p;
            em.WriteComponent<ConfigID>(a).toLandAir = ItemToLandAir::Land;
            em.WriteComponent<FightVariable>(a).runtime.atkRangeSq = kRangeSq;
            SearchTargetRequest& r = em.WriteComponent<SearchTargetRequest>(a);
            r.enable = true;
            r.rangeType = SearchRangeType::Atk;
            attackers.push_back(a);
            attackerPoints.push_back(p);
        }
    }
    eng::ecs::Query requests{world.Entities(), eng::ecs::QueryDesc().With<SearchTargetRequest, AttackerTag>()};
    /// Makes every attacker due, then runs one step of the index and the search.
    void Step() {
        // Block by block: setting the requests up is no part of what is measured against the scan.
        requests.ForEachBlock([](eng::ecs::BlockView& view) {
            for (SearchTargetRequest& r : view.Write<SearchTargetRequest>()) {
                r.cooling = 0;
            }
        });
        world.RunSimulation(0.0333);
    }
    [[nodiscard]] uint64_t Digest() {
        eng::ecs::EntityManager& em = world.Entities();
        uint64_t h = 1469598103934665603ull;
        for (const Entity a : attackers) {
            h = (h ^ static_cast<uint64_t>(em.GetComponent<LockedTarget>(a).target.index)) * 1099511628211ull;
        }
        return h;
    }
    /// Attackers whose locked target is the one in `expected`.
    [[nodiscard]] int Agreeing(const std::vector<Entity>& expected) {
        eng::ecs::EntityManager& em = world.Entities();
        int n = 0;
        for (size_t i = 0; i < attackers.size(); ++i) {
            n += em.GetComponent<LockedTarget>(attackers[i]).target == expected[i] ? 1 : 0;
        }
        return n;
    }
    /// The same answers by a scan of every defender for every attacker.
    [[nodiscard]] uint64_t Scan(std::vector<Entity>& found) const {
        const KDFilter_Common checker(false, true, static_cast<int>(ItemToLandAir::Land));
        uint64_t h = 1469598103934665603ull;
        for (size_t a = 0; a < attackerPoints.size(); ++a) {
            float best = std::numeric_limits<float>::infinity();
            Entity result;
            for (size_t d = 0; d < defenderPoints.size(); ++d) {
                const Vector2 v = defenderPoints[d] - attackerPoints[a];
                const float dist = v.x * v.x + v.y * v.y;
                if (dist <= kRangeSq && dist < best && checker.Check(defenderNodes[d])) {
                    best = dist;
                    result = defenderNodes[d].entity;
                }
            }
            found[a] = result;
            h = (h ^ static_cast<uint64_t>(result.index)) * 1099511628211ull;
        }
        return h;
    }
};

void BM_SearchTargetStep(benchmark::State& state) {
    SearchWorld w;
    w.Step();  // warm-up: the index's arrays reach their size
    const uint64_t first = w.Digest();
    // Units within 0.1 of each other share one point of the index, so an attacker may lock the
    // point's unit where the scan finds its neighbour: a few such answers are allowed.
    std::vector<Entity> scanned(kPerSide);
    (void)w.Scan(scanned);
    bench::Check(state, w.Agreeing(scanned) >= kPerSide - 8, "the search locks the scan's targets");
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            w.Step();
        }
    }
    bench::Check(state, w.Digest() == first, "two steps over the same units lock the same targets");
    state.SetItemsProcessed(state.iterations() * kPerSide);
}

void BM_ScanNearestEnemy(benchmark::State& state) {
    const SearchWorld w;
    std::vector<Entity> found(kPerSide);
    uint64_t digest = w.Scan(found);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            digest = w.Scan(found);
            benchmark::DoNotOptimize(found.data());
        }
    }
    benchmark::DoNotOptimize(digest);
    state.SetItemsProcessed(state.iterations() * kPerSide);
}

BENCHMARK(BM_SearchTargetStep);
BENCHMARK(BM_ScanNearestEnemy);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_SearchTargetStep", "BM_ScanNearestEnemy", 0.05);
    reporter.AllocGoal("BM_SearchTargetStep", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = search step time / scan time, same run; goal <= 0.05)\n");
        bench::PrintRatio(reporter, "BM_SearchTargetStep", "BM_ScanNearestEnemy");
    });
}
