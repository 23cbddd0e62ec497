// Scheduler pass cost with 100, 1,000 and 10,000 tasks against a std::vector of tasks with
// erase-remove, with heap allocations per frame counted in steady state (the goal: none). Both
// check that each pass ran every due task once.
#include "foundation/schedule/Scheduler.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCounter.h"

namespace {

using wendle::Action;
using wendle::Scheduler;

int64_t g_runs = 0;

struct Counter {
    void Tick() { ++g_runs; }
};
Counter g_counter;
Counter g_churn;

// Heap allocations per frame (one benchmark iteration is one frame).
constexpr const char* kAllocsPerFrame = "allocs_per_frame";

// Every frame: N endless tasks due every pass run, one single task added last frame runs and
// is removed, and a new one is added (the steady churn of countdowns coming and going).
void BM_SchedulerPass(benchmark::State& state) {
    eng::Engine engine;
    Scheduler* s = Scheduler::Instance();
    for (int64_t i = 0; i < state.range(0); ++i) {
        s->AddLoopTask(Action(&g_counter, &Counter::Tick), -1, 0, 0);
    }
    engine.Frame(1.0 / 60);  // starts the component; warms the node pool
    s->AddSingleTask(Action(&g_churn, &Counter::Tick));
    s->RunPass();
    const int64_t before = g_runs;
    {
        bench::AllocationMeter meter(state, kAllocsPerFrame);
        for (auto _ : state) {
            s->AddSingleTask(Action(&g_churn, &Counter::Tick));
            s->RunPass();
        }
    }
    benchmark::DoNotOptimize(g_runs);
    // Each pass runs every endless task and the single one added before it, as the vector does.
    bench::Check(state, g_runs - before == static_cast<int64_t>(state.iterations()) * (state.range(0) + 1),
                 "a pass did not run each due task once");
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}
BENCHMARK(BM_SchedulerPass)->Arg(100)->Arg(1000)->Arg(10000);

// The baseline: tasks by value in a std::vector, due ones run, ended ones erased with
// erase-remove after the walk.
struct VectorTask {
    Action action;
    float nextTime = 0;
    float interval = 0;
    int32_t loopCount = 0;
    bool removed = false;
};

void BM_VectorEraseRemove(benchmark::State& state) {
    std::vector<VectorTask> tasks;
    for (int64_t i = 0; i < state.range(0); ++i) {
        tasks.push_back({Action(&g_counter, &Counter::Tick), 0, 0, -1, false});
    }
    const float now = 1;
    auto pass = [&] {
        for (size_t i = 0; i < tasks.size(); ++i) {
            VectorTask& t = tasks[i];
            if (t.removed || !(now >= t.nextTime)) {
                continue;
            }
            t.nextTime += t.interval;
            if (t.loopCount > 0 && --t.loopCount == 0) {
                t.removed = true;
            }
            t.action();
        }
        std::erase_if(tasks, [](const VectorTask& t) { return t.removed; });
    };
    tasks.reserve(tasks.size() + 1);
    tasks.push_back({Action(&g_churn, &Counter::Tick), 0, 0, 1, false});
    pass();
    const int64_t before = g_runs;
    {
        bench::AllocationMeter meter(state, kAllocsPerFrame);
        for (auto _ : state) {
            tasks.push_back({Action(&g_churn, &Counter::Tick), 0, 0, 1, false});
            pass();
        }
    }
    benchmark::DoNotOptimize(g_runs);
    bench::Check(state,
                 g_runs - before == static_cast<int64_t>(state.iterations()) * (state.range(0) + 1) &&
                     tasks.size() == static_cast<size_t>(state.range(0)),
                 "a pass did not run each due task once");
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}
BENCHMARK(BM_VectorEraseRemove)->Arg(100)->Arg(1000)->Arg(10000);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (ratio = Scheduler pass time / vector erase-remove time, same run)\n");
    for (const char* n : {"100", "1000", "10000"}) {
        const std::string pass = std::string("BM_SchedulerPass/") + n;
        const std::string erase = std::string("BM_VectorEraseRemove/") + n;
        const auto* s = reporter.Find(pass);
        const auto* v = reporter.Find(erase);
        const auto ratio = reporter.Ratio(pass, erase);
        if (!s || !v || !ratio) {
            continue;
        }
        std::printf(
            "%5s tasks: Scheduler %9.1f ns/frame, %.2f allocs/frame; vector %9.1f ns/frame, %.2f allocs/frame; "
            "ratio %.2fx\n",
            n, s->time, s->allocs, v->time, v->allocs, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a shared machine.
    bench::RatioReporter reporter(bench::TimeBase::Cpu, kAllocsPerFrame);
    for (const char* n : {"100", "1000", "10000"}) {
        reporter.AllocGoal(std::string("BM_SchedulerPass/") + n, 0);  // nothing allocated per frame
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
