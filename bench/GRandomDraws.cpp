// The battle generator's draws: private streams over 4096 keys against the global stream, in the
// same run. A private draw is one table look-up and one store more than a global one; the goal
// holds it to five times the global draw's time, with no heap allocation once the tables exist.
#include <cstdint>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "battle/world/BattleConst.h"
#include "battle/world/GRandom.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;

constexpr int kDraws = 4096;  // draws per iteration: one per key on the private side

void BM_GlobalDraw(benchmark::State& state) {
    GRandom::SetSeed(12345);
    int64_t sum = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            sum = 0;
            for (int i = 0; i < kDraws; ++i) {
                sum += GRandom::NextInt(1000);
            }
            benchmark::DoNotOptimize(sum);
        }
    }
    bench::Check(state, sum > 0, "the global draws gave numbers");
    state.SetItemsProcessed(state.iterations() * kDraws);
}

void BM_PrivateDraw(benchmark::State& state) {
    GRandom::SetSeed(12345);
    for (int key = 1; key <= BattleConst::MAX_UNIT_COUNT; ++key) {
        (void)GRandom::NextInt(1000, key);  // every key's stream made before the timing
    }
    int64_t sum = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            sum = 0;
            for (int key = 1; key <= kDraws; ++key) {
                sum += GRandom::NextInt(1000, key);
            }
            benchmark::DoNotOptimize(sum);
        }
    }
    bench::Check(state, sum > 0, "the private draws gave numbers");
    state.SetItemsProcessed(state.iterations() * kDraws);
}

void BM_PrivateDrawFromSeed(benchmark::State& state) {
    // Each iteration starts from SetSeed, so every key's stream is made anew in the kept tables.
    int64_t sum = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            GRandom::SetSeed(12345);
            sum = 0;
            for (int key = 1; key <= kDraws; ++key) {
                sum += GRandom::NextInt(1000, key);
            }
            benchmark::DoNotOptimize(sum);
        }
    }
    bench::Check(state, sum > 0, "the private draws gave numbers");
}

BENCHMARK(BM_GlobalDraw);
BENCHMARK(BM_PrivateDraw);
BENCHMARK(BM_PrivateDrawFromSeed);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_PrivateDraw", "BM_GlobalDraw", 5.0);
    reporter.AllocGoal("BM_PrivateDraw", 0);
    reporter.AllocGoal("BM_PrivateDrawFromSeed", 0);
    reporter.AllocGoal("BM_GlobalDraw", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = private-stream draw time / global-stream draw time, same run)\n");
        bench::PrintRatio(reporter, "BM_PrivateDraw", "BM_GlobalDraw");
    });
}
