// 1,000 routines that wait one frame each, resumed every frame through CCoroutineEngine::Execute
// and through the Scheduler, against a loop over 1,000 std::functions, with heap allocations per
// frame counted once warm. Goals: within 2x of the loop, no allocation per frame; each checks
// that every routine or callback ran once a frame.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/routine/Routine.h"
#include "foundation/schedule/Scheduler.h"
#include "support/AllocationCounter.h"

namespace {

int64_t g_steps = 0;

// Heap allocations per frame (one benchmark iteration is one frame).
constexpr const char* kAllocsPerFrame = "allocs_per_frame";
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 8;

eng::Routine EveryFrame() {
    for (;;) {
        ++g_steps;
        co_await eng::NextFrame{};
    }
}

// Every frame the engine resumes N routines started through the routine engine.
void BM_CoroutineEngineExecute(benchmark::State& state) {
    eng::Engine engine;
    {
        wendle::CObjectManager mgr;
        auto routines = mgr.CreateSingleT<wendle::CCoroutineEngine>();
        for (int64_t i = 0; i < state.range(0); ++i) {
            routines->Execute(EveryFrame());
        }
        for (int i = 0; i < kWarmFrames; ++i) {
            engine.Frame(kFrame);
        }
        const int64_t before = g_steps;
        {
            bench::AllocationMeter meter(state, kAllocsPerFrame);
            for (auto _ : state) {
                engine.Frame(kFrame);
            }
        }
        // Every routine stepped once a frame, as the loop calls every callback once.
        bench::Check(state, g_steps - before == static_cast<int64_t>(state.iterations()) * state.range(0),
                     "a routine missed a frame");
        routines->Dispose();
    }
    eng::ResetGlobalState();
    benchmark::DoNotOptimize(g_steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CoroutineEngineExecute)->Arg(1000);

// The same routines started on the scheduler.
void BM_SchedulerRoutines(benchmark::State& state) {
    eng::Engine engine;
    {
        wendle::Scheduler* scheduler = wendle::Scheduler::Instance();
        std::vector<eng::RoutineHandle> handles(static_cast<size_t>(state.range(0)));
        for (auto& handle : handles) {
            scheduler->StartCoroutine(EveryFrame(), handle);
        }
        for (int i = 0; i < kWarmFrames; ++i) {
            engine.Frame(kFrame);
        }
        const int64_t before = g_steps;
        {
            bench::AllocationMeter meter(state, kAllocsPerFrame);
            for (auto _ : state) {
                engine.Frame(kFrame);
            }
        }
        bench::Check(state, g_steps - before == static_cast<int64_t>(state.iterations()) * state.range(0),
                     "a routine missed a frame");
    }
    eng::ResetGlobalState();
    benchmark::DoNotOptimize(g_steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerRoutines)->Arg(1000);

// The baseline: one frame is one call of each of N callbacks.
void BM_StdFunctionLoop(benchmark::State& state) {
    std::vector<std::function<void()>> callbacks(static_cast<size_t>(state.range(0)), [] { ++g_steps; });
    const int64_t before = g_steps;
    {
        bench::AllocationMeter meter(state, kAllocsPerFrame);
        for (auto _ : state) {
            for (const auto& callback : callbacks) {
                callback();
            }
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(g_steps);
    bench::Check(state, g_steps - before == static_cast<int64_t>(state.iterations()) * state.range(0),
                 "a callback was not called");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StdFunctionLoop)->Arg(1000);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf(
        "\nsummary (ratio = routine frame time / std::function loop time, same run; target within 2x, "
        "no allocation per frame)\n");
    const auto* base = reporter.Find("BM_StdFunctionLoop/1000");
    for (const char* name : {"BM_CoroutineEngineExecute/1000", "BM_SchedulerRoutines/1000"}) {
        const auto* r = reporter.Find(name);
        const auto ratio = reporter.Ratio(name, "BM_StdFunctionLoop/1000");
        if (!r || !base || !ratio) {
            continue;
        }
        std::printf("%-32s %9.1f ns/frame, %.2f allocs/frame; std::function loop %9.1f ns/frame; ratio %.2fx\n", name,
                    r->time, r->allocs, base->time, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a shared machine.
    bench::RatioReporter reporter(bench::TimeBase::Cpu, kAllocsPerFrame);
    for (const char* name : {"BM_CoroutineEngineExecute/1000", "BM_SchedulerRoutines/1000"}) {
        reporter.RatioGoal(name, "BM_StdFunctionLoop/1000", 2.0);  // within 2x of the loop
        reporter.AllocGoal(name, 0);                               // and nothing allocated per frame
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
