// Scheduler pass cost with 100, 1,000 and 10,000 tasks against a std::vector of tasks with
// erase-remove, with heap allocations per frame counted in steady state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/schedule/Scheduler.h"

// ---- allocation counting: this program replaces the global operator new ----

namespace {
uint64_t g_allocations = 0;  // the benchmark loop is single-threaded
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using wendle::Action;
using wendle::Scheduler;

int64_t g_runs = 0;

struct Counter {
    void Tick() { ++g_runs; }
};
Counter g_counter;
Counter g_churn;

// Heap allocations per benchmark iteration (one iteration is one frame).
class AllocationMeter {
public:
    explicit AllocationMeter(benchmark::State& state) : state_(state), start_(g_allocations) {}
    ~AllocationMeter() {
        state_.counters["allocs_per_frame"] =
            static_cast<double>(g_allocations - start_) / static_cast<double>(std::max<int64_t>(state_.iterations(), 1));
    }

private:
    benchmark::State& state_;
    uint64_t start_;
};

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
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            s->AddSingleTask(Action(&g_churn, &Counter::Tick));
            s->RunPass();
        }
    }
    benchmark::DoNotOptimize(g_runs);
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
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            tasks.push_back({Action(&g_churn, &Counter::Tick), 0, 0, 1, false});
            pass();
        }
    }
    benchmark::DoNotOptimize(g_runs);
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}
BENCHMARK(BM_VectorEraseRemove)->Arg(100)->Arg(1000)->Arg(10000);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double ns = 0;      ///< CPU time per frame
        double allocs = 0;  ///< heap allocations per frame
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            Result r;
            r.ns = run.GetAdjustedCPUTime();  // CPU time: steadier than wall time on a shared machine
            if (auto it = run.counters.find("allocs_per_frame"); it != run.counters.end()) {
                r.allocs = it->second.value;
            }
            results_[run.benchmark_name()] = r;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    [[nodiscard]] const std::map<std::string, Result>& Results() const { return results_; }

private:
    std::map<std::string, Result> results_;
};

void PrintSummary(const RatioReporter& reporter) {
    const auto& r = reporter.Results();
    std::printf("\nsummary (ratio = Scheduler pass time / vector erase-remove time, same run)\n");
    for (const char* n : {"100", "1000", "10000"}) {
        auto s = r.find(std::string("BM_SchedulerPass/") + n);
        auto v = r.find(std::string("BM_VectorEraseRemove/") + n);
        if (s == r.end() || v == r.end()) {
            continue;
        }
        std::printf("%5s tasks: Scheduler %9.1f ns/frame, %.2f allocs/frame; vector %9.1f ns/frame, %.2f allocs/frame; "
                    "ratio %.2fx\n",
                    n, s->second.ns, s->second.allocs, v->second.ns, v->second.allocs,
                    s->second.ns / std::max(v->second.ns, 1e-9));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
