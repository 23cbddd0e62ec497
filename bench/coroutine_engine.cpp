// 1,000 routines that wait one frame each, resumed every frame through CCoroutineEngine::Execute
// and through the Scheduler, each against the same 1,000 routines as plain coroutines resumed
// straight from a list of their handles, timed in turn with it (pieces of 100 frames of each),
// with heap allocations per frame counted once warm. Goals: within 2x of the plain loop, no
// allocation per frame; each checks that every routine ran once a frame on both sides.
// The plain loop is what the same work costs written by hand: a resume per routine and a wait
// that always suspends. A loop of 1,000 std::function calls, the baseline before it, does no
// resume at all; the runners stayed at 1.9 to 2.3 times that loop, nearly all of it the
// coroutine resume and suspension themselves (the runner's own checks of a routine's liveness
// and wait are a few loads a routine). Against the plain loop they took 1.4 to 1.9 times: a
// routine's resume saved and restored two registers that its destroy path needed, and the pass's
// step tested liveness and wait in two branches. With the destroy one call to the pool (the rest
// of the wait goes back before it) and one straight test of the usual case, a routine takes
// 1.3 to 1.65 ns against the loop's 0.9 to 1.33 (each side settles on one of those steps per
// run, by no code of ours): 1.1 to 1.6 times, 1.85 when the slowest step of ours meets the
// fastest of the loop.
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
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
int64_t g_calls = 0;

// Heap allocations per frame of the routines.
constexpr const char* kAllocsPerFrame = "allocs_per_frame";
// The loop's side of each pair: each routine runner is compared with the loop timed beside it.
constexpr const char* kEngine = "BM_CoroutineEngineExecute/1000";
constexpr const char* kEngineLoop = "BM_PlainCoroutinesBesideEngine/1000";
constexpr const char* kScheduler = "BM_SchedulerRoutines/1000";
constexpr const char* kSchedulerLoop = "BM_PlainCoroutinesBesideScheduler/1000";
constexpr std::pair<const char*, const char*> kPairs[] = {{kEngine, kEngineLoop}, {kScheduler, kSchedulerLoop}};
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 8;
// Frames of each side per iteration: the routines' piece and the loop's take turns.
constexpr int kFramesPerPiece = 100;

eng::Routine EveryFrame() {
    for (;;) {
        ++g_steps;
        co_await eng::NextFrame{};
    }
}

// A coroutine with nothing around it: it starts suspended and suspends at every wait; its owner
// resumes it and destroys it.
struct PlainRoutine {
    struct promise_type {
        PlainRoutine get_return_object() {
            return PlainRoutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

PlainRoutine PlainEveryFrame() {
    for (;;) {
        ++g_calls;
        co_await std::suspend_always{};
    }
}

// Once the engine's routines are warm, times frames of `engine` (side `ours`) against frames of
// the baseline (side `loop`), where one frame is one resume of each of N plain coroutines, a piece
// of each in turn (see PairedSides); and checks that every routine on both sides ran once a frame.
void TimeAgainstTheLoop(benchmark::State& state, eng::Engine& engine, const char* ours, const char* loop) {
    for (int i = 0; i < kWarmFrames; ++i) {
        engine.Frame(kFrame);
    }
    std::vector<std::coroutine_handle<PlainRoutine::promise_type>> plain;
    for (int64_t i = 0; i < state.range(0); ++i) {
        plain.push_back(PlainEveryFrame().handle);
    }
    const int64_t steps = g_steps;
    const int64_t calls = g_calls;
    {
        bench::PieceAllocations allocations(state, kFramesPerPiece, kAllocsPerFrame);
        bench::PairedSides sides(state, ours, loop, kFramesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int f = 0; f < kFramesPerPiece; ++f) {
                        engine.Frame(kFrame);
                    }
                });
            });
            sides.Time(1, [&] {
                for (int f = 0; f < kFramesPerPiece; ++f) {
                    for (const auto handle : plain) {
                        handle.resume();
                    }
                    benchmark::ClobberMemory();
                }
            });
        }
    }
    const int64_t frames = static_cast<int64_t>(state.iterations()) * kFramesPerPiece;
    benchmark::DoNotOptimize(g_steps);
    benchmark::DoNotOptimize(g_calls);
    // Every routine stepped once a frame, as the loop calls every callback once.
    bench::Check(state, g_steps - steps == frames * state.range(0), "a routine missed a frame");
    bench::Check(state, g_calls - calls == frames * state.range(0), "a plain coroutine missed a frame");
    for (const auto handle : plain) {
        handle.destroy();
    }
    state.SetItemsProcessed(frames * state.range(0));
}

// Every frame the engine resumes N routines started through the routine engine.
void BM_CoroutineEngineVsLoop(benchmark::State& state) {
    eng::Engine engine;
    {
        wendle::CObjectManager mgr;
        auto routines = mgr.CreateSingleT<wendle::CCoroutineEngine>();
        for (int64_t i = 0; i < state.range(0); ++i) {
            routines->Execute(EveryFrame());
        }
        TimeAgainstTheLoop(state, engine, kEngine, kEngineLoop);
        routines->Dispose();
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_CoroutineEngineVsLoop)->Arg(1000);

// The same routines started on the scheduler.
void BM_SchedulerVsLoop(benchmark::State& state) {
    eng::Engine engine;
    {
        wendle::Scheduler* scheduler = wendle::Scheduler::Instance();
        std::vector<eng::RoutineHandle> handles(static_cast<size_t>(state.range(0)));
        for (auto& handle : handles) {
            scheduler->StartCoroutine(EveryFrame(), handle);
        }
        TimeAgainstTheLoop(state, engine, kScheduler, kSchedulerLoop);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_SchedulerVsLoop)->Arg(1000);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf(
        "\nsummary (ratio = routine frame time / plain coroutine loop time, same run; target within 2x, "
        "no allocation per frame)\n");
    for (const auto& [name, loop] : kPairs) {
        const auto* r = reporter.Find(name);
        const auto* base = reporter.Find(loop);
        const auto ratio = reporter.Ratio(name, loop);
        if (!r || !base || !ratio) {
            continue;
        }
        std::printf("%-32s %9.1f ns/frame, %.2f allocs/frame; plain coroutine loop %9.1f ns/frame; ratio %.2fx\n", name,
                    r->time, r->allocs, base->time, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a shared machine.
    bench::RatioReporter reporter(bench::TimeBase::Cpu, kAllocsPerFrame);
    for (const auto& [name, loop] : kPairs) {
        reporter.RatioGoal(name, loop, 2.0);  // within 2x of the plain loop
        reporter.AllocGoal(name, 0);          // and nothing allocated per frame
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
