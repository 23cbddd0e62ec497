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
