// The buff stage's two heavy passes in the same run as their baselines, each timed in turn with
// it: the totals of 2048 units with 4 buffs each against sums over a flat (unit, kind, value)
// array (pieces of 4 steps), and 500 skill-buff requests a step (refreshes of buffs the units
// have) against a stable sort of the requests (pieces of 32 steps). Each must take at most four
// times its baseline, with no allocation per step after the warm-up. The totals' pieces are short:
// with pieces of 16 steps their ratio came out higher, and less steady, as each side then starts
// further out of the caches the other side filled.
// The creates meet their goal with a fifth of room or more: 2.83 to 3.05 in the last runs on a
// loaded machine (3.6 to 3.9, then 3.24, before the creation's mends). A create step makes a buff
// entity for every request up front and drops those a refresh does not need, as the entities are
// made in the order the battle replays' digests rest on: the making, the recorded strips and
// destroys and their playback take about a third of the step, the refreshes' reads of targets and
// buffs scattered over the store most of the rest.
// The totals meet theirs with room to spare: 1.9 to 2.3 in the last runs on a loaded machine, at
// 8.0 to 8.6 us a step where it took 13.2 (2.9 to 3.7 before, up to 4.5 and once 8.4 with the
// load near ten); two runs of thirty came out at 3.0 and 3.4 with the load at sixteen. The two
// ends of the range are the baseline's two placements below. Each buff used to pay its
// entity record's look-up and version test, about a third of the pass; the system now keeps the
// carrier blocks whose buffs it found all live and sums them without those tests while no
// entity left a layout with buff values and the block's lists were not written. That holds for
// this steady set of buffs, and in the seeded arena battle for 4043 of its 4081 block passes. What
// is left is each buff's layer factor and the chain of tests on its kind, and each unit's stores;
// the flat array has no kind to test and no layer. The baseline itself moves with code
// placement: the same flat loop took 3.58 or 4.2 us a step in builds that differed only in other
// files (or in a line of the totals). The chain of tests on a buff's kind came out faster than a
// table (kept in memory, whose sums the compiler reads back in wider loads than the adds
// stored), a jump by the kind's bit or masked lanes of vectors, and a range chosen by a select
// instead of a branch slower.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/BuffLogicUpdateSystem.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuff.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/assets/Asset.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
using eng::ecs::Entity;

constexpr int kUnits = 2048;
constexpr int kBuffsPerUnit = 4;
constexpr int kRequests = 500;
constexpr int kTargets = 250;
constexpr std::array<BuffType, kBuffsPerUnit> kKinds = {BuffType::AtkInc, BuffType::DmgDec, BuffType::MoveSpeedDec,
                                                        BuffType::AtkSpeedInc};

// ---- totals ----

struct TotalsWorld {
    eng::ecs::World world{"bench"};
    struct Flat {
        int unit;
        int kind;
        float value;
    };
    std::vector<Flat> flat;
    std::vector<Entity> units;

    TotalsWorld() {
        namespace ecs = eng::ecs;
        world.AddSystem<BuffLogicUpdateSystem>(ecs::Placement::In<ecs::SimulationStage>());
        world.AddSystem<BattleHpUpdateSystem>(
            ecs::Placement::In<ecs::SimulationStage>().After<BuffLogicUpdateSystem>());
        eng::ecs::EntityManager& em = world.Entities();
        std::mt19937 rng(5);
        for (int u = 0; u < kUnits; ++u) {
            const Entity unit = em.CreateEntity<BuffElement, ATKAddition, BuffOut, UniqueID>();
            em.WriteComponent<UniqueID>(unit).id = static_cast<uint16_t>(u + 1);
            units.push_back(unit);
            for (int k = 0; k < kBuffsPerUnit; ++k) {
                const Entity buff = em.CreateEntity<UnitBuffType, BuffStatus, LifeTimeline>();
                BuffStatus& status = em.WriteComponent<BuffStatus>(buff);
                status.type = kKinds[static_cast<size_t>(k)];
                status.value = 0.01f * static_cast<float>(1 + rng() % 20);
                status.target = unit;
                BuffElement element{};
                element.type = status.type;
                element.layer = static_cast<uint8_t>(1 + rng() % 3);
                element.entity = buff;
                element.value = status.value;
                em.GetList<BuffElement>(unit).push_back(element);
                flat.push_back({u, k, status.value * static_cast<float>(element.layer)});
            }
        }
    }
};

constexpr const char* kTotals = "BM_BuffTotalsStep";
constexpr const char* kFlatSums = "BM_FlatSums";

constexpr int kTotalsPerPiece = 4;

// The totals step against flat sums over the same buffs, a piece of each in turn.
void BM_BuffTotalsVsFlatSums(benchmark::State& state) {
    TotalsWorld w;
    w.world.RunSimulation(0.0333);  // warm-up
    w.world.RunSimulation(0.0333);
    std::vector<std::array<float, kBuffsPerUnit>> sums(kUnits);
    {
        bench::PieceAllocations allocations(state, kTotalsPerPiece);
        bench::PairedSides sides(state, kTotals, kFlatSums, kTotalsPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < kTotalsPerPiece; ++i) {
                        w.world.RunSimulation(0.0333);
                    }
                });
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kTotalsPerPiece; ++i) {
                    for (auto& s : sums) {
                        s.fill(0);
                    }
                    for (const TotalsWorld::Flat& f : w.flat) {
                        sums[static_cast<size_t>(f.unit)][static_cast<size_t>(f.kind)] += f.value;
                    }
                    benchmark::DoNotOptimize(sums.data());
                }
            });
        }
    }
    // Each unit has one buff of each kind, so its totals are its flat sums (the move speed's buff
    // lowers it), to the bit.
    bool same = true;
    const eng::ecs::EntityManager& em = w.world.Entities();
    for (size_t u = 0; u < w.units.size(); ++u) {
        const ATKAddition& addition = em.GetComponent<ATKAddition>(w.units[u]);
        const BuffOut& out = em.GetComponent<BuffOut>(w.units[u]);
        same = same && addition.additionByBuff.atkInc == sums[u][0] && addition.additionByBuff.dmgDec == sums[u][1] &&
               out.moveSpeedPercent == -sums[u][2] && out.atkSpeedPercent == sums[u][3];
    }
    bench::Check(state, same, "the totals are the flat sums of each unit's buffs");
    state.SetItemsProcessed(state.iterations() * kTotalsPerPiece * kUnits * kBuffsPerUnit);
}

// ---- creation ----

void RegisterBuffRows() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    auto asset = std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "buff.json",
        JCManager::EncodeAsset(R"({"buff":{"1":{"id":1,"type":12,"parameters":10,"duration":30,"overlays":3},)"
                               R"("2":{"id":2,"type":3,"parameters":20,"duration":30}}})"));
    JCManager::Instance()->AddConfig<JCBuff>(asset);
}

struct CreateWorld {
    eng::ecs::World world{"bench"};
    BuffCreateSystem* create = nullptr;
    std::vector<SkillBuffCreateInfo> requests;

    CreateWorld() {
        namespace ecs = eng::ecs;
        RegisterBuffRows();
        create = &world.AddSystem<BuffCreateSystem>(ecs::Placement::In<ecs::SimulationStage>());
        eng::ecs::EntityManager& em = world.Entities();
        std::vector<Entity> units;
        for (int u = 0; u < kTargets; ++u) {
            const Entity e = em.CreateEntity<HP, UniqueID, Position, BuffElement, AttackerTag>();
            em.WriteComponent<HP>(e).value = 100;
            em.WriteComponent<UniqueID>(e).id = static_cast<uint16_t>(u + 1);
            units.push_back(e);
        }
        std::mt19937 rng(9);
        for (int i = 0; i < kRequests; ++i) {
            SkillBuffCreateInfo r;
            r.source = units[rng() % units.size()];
            r.target = units[static_cast<size_t>(i) % units.size()];
            r.sourceUniqueId = em.GetComponent<UniqueID>(r.source).id;
            r.skillId = 100 + i % 2;
            r.buffId = 1 + i % 2;
            requests.push_back(r);
        }
    }
    void Step() {
        std::vector<SkillBuffCreateInfo>& list = create->SkillBuffCreateList();
        list.insert(list.end(), requests.begin(), requests.end());
        world.RunSimulation(0.0333);
    }
};

constexpr const char* kCreate = "BM_BuffCreateStep";
constexpr const char* kStableSort = "BM_StableSortOfTheRequests";
constexpr int kCreatesPerPiece = 32;

// The creation step against a stable sort of its requests, a piece of each in turn.
void BM_BuffCreateVsStableSort(benchmark::State& state) {
    CreateWorld w;
    w.Step();  // warm-up: the buffs exist, later steps refresh or stack them
    w.Step();
    w.Step();
    const size_t live = w.world.Entities().EntityCount();
    std::vector<SkillBuffCreateInfo> sorted;
    sorted.reserve(kRequests);
    {
        bench::PieceAllocations allocations(state, kCreatesPerPiece);
        bench::PairedSides sides(state, kCreate, kStableSort, kCreatesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < kCreatesPerPiece; ++i) {
                        w.Step();
                    }
                });
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kCreatesPerPiece; ++i) {
                    sorted.assign(w.requests.begin(), w.requests.end());
                    std::stable_sort(
                        sorted.begin(), sorted.end(),
                        [](const SkillBuffCreateInfo& a, const SkillBuffCreateInfo& b) { return a.CompareTo(b) < 0; });
                    benchmark::DoNotOptimize(sorted.data());
                }
            });
        }
    }
    bench::Check(state, w.world.Entities().EntityCount() == live, "refreshes leave no entity behind");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCreatesPerPiece * kRequests);
}

BENCHMARK(BM_BuffTotalsVsFlatSums);
BENCHMARK(BM_BuffCreateVsStableSort);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kTotals, kFlatSums, 4.0);
    reporter.RatioGoal(kCreate, kStableSort, 4.0);
    reporter.AllocGoal(kTotals, 0);
    reporter.AllocGoal(kCreate, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratios against the same run's baselines; goal <= 4 each)\n");
        bench::PrintRatio(reporter, kTotals, kFlatSums);
        bench::PrintRatio(reporter, kCreate, kStableSort);
    });
}
