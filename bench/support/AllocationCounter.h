// Counting heap allocations in a benchmark program. It replaces the global operator new, so a
// program includes it in exactly one source file (each benchmark program is a single file).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

namespace bench {

/// Heap allocations made so far by the program; the benchmark loops are single-threaded.
inline uint64_t g_allocations = 0;

/// Records the heap allocations per iteration made during its lifetime as the benchmark
/// counter `counter`, next to the timing.
class AllocationMeter {
public:
    explicit AllocationMeter(benchmark::State& state, const char* counter = kAllocsPerOp)
        : state_(state), counter_(counter), start_(g_allocations) {}
    ~AllocationMeter() {
        state_.counters[counter_] = static_cast<double>(g_allocations - start_) /
                                    static_cast<double>(std::max<int64_t>(state_.iterations(), 1));
    }
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

private:
    benchmark::State& state_;  // the benchmark the counter goes to
    const char* counter_;      // the counter's name
    uint64_t start_;           // allocations made before the meter started
};

/// Records the heap allocations of chosen pieces of the timed loop, per unit of work (`units` per
/// iteration), as the benchmark counter `counter`: for a loop whose other pieces belong to a
/// baseline (see PairedSides) that may allocate.
class PieceAllocations {
public:
    PieceAllocations(benchmark::State& state, double units, const char* counter = kAllocsPerOp)
        : state_(state), units_(units), counter_(counter) {}
    ~PieceAllocations() {
        const double work = static_cast<double>(state_.iterations()) * units_;
        state_.counters[counter_] = static_cast<double>(count_) / std::max(work, 1.0);
    }
    PieceAllocations(const PieceAllocations&) = delete;
    PieceAllocations& operator=(const PieceAllocations&) = delete;

    /// Runs `work` and counts its allocations.
    template <class Work>
    void Count(Work&& work) {
        const uint64_t before = g_allocations;
        work();
        count_ += g_allocations - before;
    }

private:
    benchmark::State& state_;  // the benchmark the counter goes to
    double units_;             // units of work per iteration
    const char* counter_;      // the counter's name
    uint64_t count_ = 0;       // allocations counted so far
};

}  // namespace bench

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++bench::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Out of line, so the compiler does not pair a new-expression with the free() inside.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
