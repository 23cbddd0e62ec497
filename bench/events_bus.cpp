// Event bus costs: firing against a std::function loop and a direct call, and owner
// registration against unordered_map insert/erase, with heap allocations counted per operation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "events/CEventManager.h"

// ---- allocation counting: this program replaces the global operator new ----

namespace {
uint64_t g_allocations = 0;  // single-threaded benchmark loop
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Out of line, so the compiler does not pair a new-expression with the free() inside.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using wendle::CEventManager;
using wendle::CEventOwner;
using wendle::EventSender;

template <int N>
struct BenchEvent final : wendle::IEvent {
    int value = 0;  ///< payload field the handlers add up
    explicit BenchEvent(int v) : value(v) {}
};
using Fired = BenchEvent<0>;

int64_t g_sink = 0;

__attribute__((noinline)) void Handle(const EventSender&, Fired e) {
    g_sink += e.value;
}

// Allocations per iteration, as a counter next to the timing.
class AllocationMeter {
public:
    explicit AllocationMeter(benchmark::State& state) : state_(state), start_(g_allocations) {}
    ~AllocationMeter() {
        state_.counters["allocs_per_op"] =
            static_cast<double>(g_allocations - start_) / static_cast<double>(std::max<int64_t>(state_.iterations(), 1));
    }

private:
    benchmark::State& state_;
    uint64_t start_;
};

void BM_FireEvent(benchmark::State& state) {
    CEventManager::DestroyInstance();
    (void)CEventManager::Instance();
    std::vector<std::unique_ptr<CEventOwner>> owners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<CEventOwner>());
        CEventManager::RegEventHandler<Fired>(owners.back().get(), &Handle);
    }
    int sender = 0;
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            CEventManager::FireEvent(&sender, Fired(1));
        }
    }
    benchmark::DoNotOptimize(g_sink);
    owners.clear();
    CEventManager::DestroyInstance();
}
BENCHMARK(BM_FireEvent)->Arg(0)->Arg(1)->Arg(10)->Arg(40);

void BM_FunctionVector(benchmark::State& state) {
    std::vector<std::function<void(const EventSender&, Fired)>> handlers(static_cast<size_t>(state.range(0)), &Handle);
    int sender = 0;
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            const EventSender s(&sender);
            const Fired e(1);
            for (const auto& h : handlers) {
                h(s, e);
            }
        }
    }
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_FunctionVector)->Arg(0)->Arg(1)->Arg(10)->Arg(40);

void BM_DirectCall(benchmark::State& state) {
    const int64_t n = state.range(0);
    int sender = 0;
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            const EventSender s(&sender);
            for (int64_t i = 0; i < n; ++i) {
                Handle(s, Fired(1));
            }
        }
    }
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_DirectCall)->Arg(0)->Arg(1)->Arg(10)->Arg(40);

template <int... I>
void RegisterAll(const CEventOwner* owner, std::integer_sequence<int, I...>) {
    (CEventManager::RegEventHandler<BenchEvent<I>>(owner, [](const EventSender&, BenchEvent<I> e) { g_sink += e.value; }),
     ...);
}

void BM_RegisterUnregister10(benchmark::State& state) {
    CEventManager::DestroyInstance();
    CEventOwner owner;
    RegisterAll(&owner, std::make_integer_sequence<int, 10>());  // groups exist from here on
    CEventManager::UnregEventHandler(&owner);
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            RegisterAll(&owner, std::make_integer_sequence<int, 10>());
            CEventManager::UnregEventHandler(&owner);
        }
    }
    CEventManager::DestroyInstance();
}
BENCHMARK(BM_RegisterUnregister10);

void BM_UnorderedMapInsertErase10(benchmark::State& state) {
    std::unordered_map<uint64_t, std::function<void(const EventSender&, Fired)>> map;
    map.reserve(16);
    {
        AllocationMeter meter(state);
        for (auto _ : state) {
            for (uint64_t k = 0; k < 10; ++k) {
                map.emplace(k, &Handle);
            }
            for (uint64_t k = 0; k < 10; ++k) {
                map.erase(k);
            }
        }
    }
    benchmark::DoNotOptimize(map);
}
BENCHMARK(BM_UnorderedMapInsertErase10);

// Prints each run as usual and keeps its time per iteration and counters for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double ns = 0;      ///< real time per iteration
        double allocs = 0;  ///< heap allocations per iteration
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            Result r;
            r.ns = run.GetAdjustedRealTime();
            auto it = run.counters.find("allocs_per_op");
            if (it != run.counters.end()) {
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
    auto find = [&](const std::string& name) -> const RatioReporter::Result* {
        auto it = r.find(name);
        return it == r.end() ? nullptr : &it->second;
    };
    std::printf("\nsummary (ratio = time / baseline time, same run)\n");
    for (const char* n : {"0", "1", "10", "40"}) {
        const auto* bus = find(std::string("BM_FireEvent/") + n);
        const auto* fn = find(std::string("BM_FunctionVector/") + n);
        const auto* direct = find(std::string("BM_DirectCall/") + n);
        if (!bus || !fn || !direct) {
            continue;
        }
        std::printf("FireEvent %2s handlers: %7.2f ns, %.2f allocs/firing; vs std::function loop %5.2fx, vs direct call %5.2fx\n",
                    n, bus->ns, bus->allocs, bus->ns / std::max(fn->ns, 1e-9), bus->ns / std::max(direct->ns, 1e-9));
    }
    const auto* reg = find("BM_RegisterUnregister10");
    const auto* map = find("BM_UnorderedMapInsertErase10");
    if (reg && map) {
        std::printf("register+unregister, 1 owner x 10 types: %.1f ns, %.1f allocs; vs unordered_map insert/erase x10 "
                    "(%.1f ns, %.1f allocs) %.2fx\n",
                    reg->ns, reg->allocs, map->ns, map->allocs, reg->ns / std::max(map->ns, 1e-9));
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
