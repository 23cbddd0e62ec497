// Event bus costs: firing against a std::function loop (the two timed in turn, pieces of 10,000
// firings each) and a direct call, and owner registration against unordered_map insert/erase,
// with heap allocations counted per operation.
// Goals: firing with 1, 10 and 40 handlers within 1.5x of the std::function loop, no allocation.
// Every benchmark checks that each handler ran once per firing.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "events/CEventManager.h"
#include "support/AllocationCounter.h"

namespace {

using wendle::CEventManager;
using wendle::CEventOwner;
using wendle::EventSender;

// The bus and direct-call benchmarks drive handlers that add an event's payload to one shared
// counter, so with payload 1 the counter's growth is the number of handler calls. After the timed
// loops, that growth is compared with firings times handlers. The bus is one shared instance, so
// each benchmark that uses it destroys it before and after itself. The template number only makes
// each instantiation a type of its own, which lets one owner register for ten separate events.
// Main holds the goals and prints the summary by benchmark name, so the names there must match
// those used here.
template <int N>
struct BenchEvent final : wendle::IEvent {
    int value = 0;  ///< payload field the handlers add up
    explicit BenchEvent(int v) : value(v) {}
};
using Fired = BenchEvent<0>;

// Needs 64 bits: with 40 handlers one iteration adds 400,000 on the bus side and 400,000 on the
// loop side, which would overflow 32 bits after about 2,700 iterations.
int64_t g_sink = 0;

// Kept out of line so that the direct-call baseline makes real calls; inlined, its loop could be
// folded into a single addition.
__attribute__((noinline)) void Handle(const EventSender&, Fired e) { g_sink += e.value; }

// Firings of each side per iteration: the bus and the loop take turns (see PairedSides).
constexpr int kFiringsPerPiece = 10000;

// Firing through the bus to N handlers against calling N std::functions, a piece of each in turn.
void BM_FireEventVsFunctionVector(benchmark::State& state) {
    // Starts from a new bus, created before timing: a handler left from earlier would add to the
    // counter and upset the exact counts below.
    CEventManager::DestroyInstance();
    (void)CEventManager::Instance();
    std::vector<std::unique_ptr<CEventOwner>> owners;
    // One owner per handler. The bus is given raw owner pointers, so each owner is allocated on
    // its own and keeps its address when the vector grows.
    for (int64_t i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<CEventOwner>());
        CEventManager::RegEventHandler<Fired>(owners.back().get(), &Handle);
    }
    std::vector<std::function<void(const EventSender&, Fired)>> handlers(static_cast<size_t>(state.range(0)), &Handle);
    const std::string n = std::to_string(state.range(0));
    int sender = 0;
    const int64_t before = g_sink;
    int64_t fired = 0;
    int64_t called = 0;
    {
        // Allocations are counted only around the bus firings, not around the std::function loop.
        // The enclosing braces end both helpers before the checks run.
        bench::PieceAllocations allocations(state, kFiringsPerPiece);
        bench::PairedSides sides(state, "BM_FireEvent/" + n, "BM_FunctionVector/" + n, kFiringsPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                // Each piece adds up its own growth of the counter, so the bus and the loop can be
                // checked apart although they share it.
                const int64_t sink = g_sink;
                allocations.Count([&] {
                    for (int i = 0; i < kFiringsPerPiece; ++i) {
                        CEventManager::FireEvent(&sender, Fired(1));
                    }
                });
                fired += g_sink - sink;
            });
            sides.Time(1, [&] {
                const int64_t sink = g_sink;
                for (int i = 0; i < kFiringsPerPiece; ++i) {
                    // The sender and event are built once per firing, outside the handler loop,
                    // and each handler then receives its own copy of the event.
                    const EventSender s(&sender);
                    const Fired e(1);
                    for (const auto& h : handlers) {
                        h(s, e);
                    }
                }
                called += g_sink - sink;
            });
        }
    }
    benchmark::DoNotOptimize(g_sink);
    const int64_t firings = static_cast<int64_t>(state.iterations()) * kFiringsPerPiece;
    // With 10 handlers and 3 iterations there are 30,000 firings, so each side must have added
    // exactly 300,000. The third check catches additions made between the pieces.
    bench::Check(state, fired == firings * state.range(0), "a firing did not reach every handler once");
    bench::Check(state, called == firings * state.range(0), "a loop did not call every handler once");
    bench::Check(state, g_sink - before == fired + called, "a handler ran outside a piece");
    // The owners go first, while the bus they registered with still exists.
    owners.clear();
    CEventManager::DestroyInstance();
}
// Zero handlers shows the fixed cost of a firing that reaches nobody.
BENCHMARK(BM_FireEventVsFunctionVector)->Arg(0)->Arg(1)->Arg(10)->Arg(40);

// One iteration stands for one firing: a sender is built, then the handler is called n times by
// name. The arguments match the bus benchmark's, since the summary pairs the two by their number.
void BM_DirectCall(benchmark::State& state) {
    const int64_t n = state.range(0);
    int sender = 0;
    const int64_t before = g_sink;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            const EventSender s(&sender);
            for (int64_t i = 0; i < n; ++i) {
                Handle(s, Fired(1));
            }
        }
    }
    benchmark::DoNotOptimize(g_sink);
    bench::Check(state, g_sink - before == static_cast<int64_t>(state.iterations()) * n, "a call was lost");
}
BENCHMARK(BM_DirectCall)->Arg(0)->Arg(1)->Arg(10)->Arg(40);

// The fold over the comma operator makes one registration per number, left to right: the sequence
// 0 to 9 registers ten event types, each with its own lambda, all under the same owner.
template <int... I>
void RegisterAll(const CEventOwner* owner, std::integer_sequence<int, I...>) {
    (CEventManager::RegEventHandler<BenchEvent<I>>(owner,
                                                   [](const EventSender&, BenchEvent<I> e) { g_sink += e.value; }),
     ...);
}

// Each iteration registers ten handlers and removes them with a single call by owner, so it ends
// as it began, with none registered.
void BM_RegisterUnregister10(benchmark::State& state) {
    CEventManager::DestroyInstance();
    CEventOwner owner;
    RegisterAll(&owner, std::make_integer_sequence<int, 10>());  // groups exist from here on
    CEventManager::UnregEventHandler(&owner);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            RegisterAll(&owner, std::make_integer_sequence<int, 10>());
            CEventManager::UnregEventHandler(&owner);
        }
    }
    // Unregistered: a firing reaches nobody; registered again: each of the ten types reaches one.
    int sender = 0;
    const int64_t before = g_sink;
    // The counter must stay still here. Types 0 and 9, the first and last, then add 1 each, giving
    // before + 2; registrations that had piled up over the iterations would add more.
    CEventManager::FireEvent(&sender, BenchEvent<3>(1));
    const bool gone = g_sink == before;
    RegisterAll(&owner, std::make_integer_sequence<int, 10>());
    CEventManager::FireEvent(&sender, BenchEvent<0>(1));
    CEventManager::FireEvent(&sender, BenchEvent<9>(1));
    bench::Check(state, gone && g_sink == before + 2, "the handlers were not registered and unregistered");
    CEventManager::UnregEventHandler(&owner);
    CEventManager::DestroyInstance();
}
BENCHMARK(BM_RegisterUnregister10);

void BM_UnorderedMapInsertErase10(benchmark::State& state) {
    std::unordered_map<uint64_t, std::function<void(const EventSender&, Fired)>> map;
    // Room for the ten entries is set aside up front, so no rehash falls inside the timed loop.
    // The nodes are still allocated and freed each time, as erasing keeps only the buckets.
    map.reserve(16);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            // The keys are distinct, so each emplace inserts, and the second loop empties the map
            // for the next iteration.
            for (uint64_t k = 0; k < 10; ++k) {
                map.emplace(k, &Handle);
            }
            for (uint64_t k = 0; k < 10; ++k) {
                map.erase(k);
            }
        }
    }
    benchmark::DoNotOptimize(map);
    bench::Check(state, map.empty(), "the map kept entries");
}
BENCHMARK(BM_UnorderedMapInsertErase10);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (ratio = time / baseline time, same run)\n");
    for (const char* n : {"0", "1", "10", "40"}) {
        const std::string fire = std::string("BM_FireEvent/") + n;
        const auto* bus = reporter.Find(fire);
        const auto vsFunction = reporter.Ratio(fire, std::string("BM_FunctionVector/") + n);
        const auto vsDirect = reporter.Ratio(fire, std::string("BM_DirectCall/") + n);
        // A run limited by a benchmark filter may lack one of the results; that row is then left
        // out and the others still print.
        if (!bus || !vsFunction || !vsDirect) {
            continue;
        }
        std::printf(
            "FireEvent %2s handlers: %7.2f ns, %.2f allocs/firing; vs std::function loop %5.2fx, vs direct call "
            "%5.2fx\n",
            n, bus->time, bus->allocs, *vsFunction, *vsDirect);
    }
    const auto* reg = reporter.Find("BM_RegisterUnregister10");
    const auto* map = reporter.Find("BM_UnorderedMapInsertErase10");
    const auto ratio = reporter.Ratio("BM_RegisterUnregister10", "BM_UnorderedMapInsertErase10");
    if (reg && map && ratio) {
        std::printf(
            "register+unregister, 1 owner x 10 types: %.1f ns, %.1f allocs; vs unordered_map insert/erase x10 "
            "(%.1f ns, %.1f allocs) %.2fx\n",
            reg->time, reg->allocs, map->time, map->allocs, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a machine shared with other work.
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // Firing costs at most half again a loop over std::function handlers, and allocates nothing.
    for (const char* n : {"1", "10", "40"}) {
        // A loop of 100 ns allows the bus 150 ns. Zero handlers has no ratio goal, since its loop
        // calls nothing, but it does have the allocation goal below.
        reporter.RatioGoal(std::string("BM_FireEvent/") + n, std::string("BM_FunctionVector/") + n, 1.5);
    }
    for (const char* n : {"0", "1", "10", "40"}) {
        reporter.AllocGoal(std::string("BM_FireEvent/") + n, 0);
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
