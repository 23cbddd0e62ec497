// The array containers, the heap and the byte-array pool against their standard-library baselines.
// After the runs, one line per pair gives the time of ours divided by the baseline's (below 1: ours is faster).
// Each benchmark checks what it handed out: every value, in the order its kind promises.
// The ratios are reported without goals: these containers are kept for the semantics the game's
// code was written against (the queues' indexed access and growth, the heap's order of equal
// keys, the pool's byte arrays handed back whole), not for beating the standard library, and
// several are slower than it (the queues 1.5 to 2 times the deque's time); a goal would only
// pin today's figures.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/datatype/FastQueue.h"
#include "foundation/datatype/FastSorter.h"
#include "foundation/datatype/IndexedQueue.h"
#include "support/BenchSupport.h"
#include "util/io/BufferAllocator.h"
#include "util/io/CAlgorithm.h"
#include "util/io/RingBuffer.h"

namespace {

using namespace wendle;

constexpr int kBurst = 64;   // elements queued and drained per round (a frame's worth)
constexpr int kHeap = 1000;  // elements pushed into the heaps before they are drained
constexpr int kRounds = 16;  // rounds per iteration of the queue benchmarks

// ---- queues: bursts of pushes followed by draining pops, the steady state of a frame queue ----

// One iteration's rounds; the popped values weighted by their order, which every FIFO queue
// must give alike.
template <class Push, class Pop>
int64_t QueueRounds(Push&& push, Pop&& pop) {
    int64_t sum = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kBurst; ++i) {
            push(i);
        }
        for (int i = 0; i < kBurst; ++i) {
            const int v = pop();
            benchmark::DoNotOptimize(v);
            sum += static_cast<int64_t>(v) * (i + 1);
        }
    }
    return sum;
}

// What QueueRounds gives for a queue that hands the values back in the order they came.
int64_t ExpectedRounds() {
    int64_t sum = 0;
    for (int i = 0; i < kBurst; ++i) {
        sum += static_cast<int64_t>(i) * (i + 1);
    }
    return sum * kRounds;
}

void BM_FastQueue(benchmark::State& state) {
    FastQueue<int> queue;
    int64_t sum = 0;
    for (auto _ : state) {
        sum = QueueRounds([&](int v) { queue.Add(v); }, [&] { return queue.Pop(); });
    }
    bench::Check(state, sum == ExpectedRounds(), "the queue gave its values back out of order");
}
void BM_IndexedQueue(benchmark::State& state) {
    IndexedQueue<int> queue;
    int64_t sum = 0;
    for (auto _ : state) {
        sum = QueueRounds([&](int v) { queue.Push(v); }, [&] { return queue.Pop(); });
    }
    bench::Check(state, sum == ExpectedRounds(), "the queue gave its values back out of order");
}
void BM_RingBuffer(benchmark::State& state) {
    RingBuffer<int> ring;
    int64_t sum = 0;
    for (auto _ : state) {
        sum = QueueRounds([&](int v) { ring.Push(v); },
                          [&] {
                              const int front = ring.Peek();
                              ring.Pop();
                              return front;
                          });
    }
    bench::Check(state, sum == ExpectedRounds(), "the ring gave its values back out of order");
}
void BM_Deque(benchmark::State& state) {
    std::deque<int> queue;
    int64_t sum = 0;
    for (auto _ : state) {
        sum = QueueRounds([&](int v) { queue.push_back(v); },
                          [&] {
                              const int front = queue.front();
                              queue.pop_front();
                              return front;
                          });
    }
    bench::Check(state, sum == ExpectedRounds(), "the deque gave its values back out of order");
}
BENCHMARK(BM_FastQueue);
BENCHMARK(BM_IndexedQueue);
BENCHMARK(BM_RingBuffer);
BENCHMARK(BM_Deque);

// ---- heaps: push kHeap seeded random values, then take them all greatest first ----

const std::vector<int>& HeapValues() {
    static const std::vector<int> values = [] {
        std::mt19937 random(2024);
        std::vector<int> v(kHeap);
        for (int& x : v) {
            x = static_cast<int>(random() % 100000);
        }
        return v;
    }();
    return values;
}

// Collects what a heap hands out: all values, greatest first, as the sorted values say.
struct Drained {
    std::vector<int> values;
    void Add(int v) { values.push_back(v); }
    [[nodiscard]] bool Right() const {
        std::vector<int> expected = HeapValues();
        std::sort(expected.begin(), expected.end(), std::greater<>());
        return values == expected;
    }
};

void BM_PriorityQueue(benchmark::State& state) {
    Drained drained;
    for (auto _ : state) {
        drained.values.clear();
        CAlgorithm::PriorityQueue<int> queue;
        for (int v : HeapValues()) {
            queue.Push(v);
        }
        while (!queue.Empty()) {
            benchmark::DoNotOptimize(queue.Top());
            drained.Add(queue.Top());
            queue.Pop();
        }
    }
    bench::Check(state, drained.Right(), "the heap did not hand out every value greatest first");
}
void BM_FastSorter(benchmark::State& state) {
    Drained drained;
    for (auto _ : state) {
        drained.values.clear();
        FastSorter<int> sorter;
        for (int v : HeapValues()) {
            sorter.Add(v);
        }
        while (sorter.Count() > 0) {
            const int v = sorter.PopMax();
            benchmark::DoNotOptimize(v);
            drained.Add(v);
        }
    }
    bench::Check(state, drained.Right(), "the sorter did not hand out every value greatest first");
}
void BM_StdPriorityQueue(benchmark::State& state) {
    Drained drained;
    for (auto _ : state) {
        drained.values.clear();
        std::priority_queue<int> queue;
        for (int v : HeapValues()) {
            queue.push(v);
        }
        while (!queue.empty()) {
            benchmark::DoNotOptimize(queue.top());
            drained.Add(queue.top());
            queue.pop();
        }
    }
    bench::Check(state, drained.Right(), "the heap did not hand out every value greatest first");
}
void BM_StdMultiset(benchmark::State& state) {
    Drained drained;
    for (auto _ : state) {
        drained.values.clear();
        std::multiset<int> set;
        for (int v : HeapValues()) {
            set.insert(v);
        }
        while (!set.empty()) {
            auto last = std::prev(set.end());
            benchmark::DoNotOptimize(*last);
            drained.Add(*last);
            set.erase(last);
        }
    }
    bench::Check(state, drained.Right(), "the set did not hand out every value greatest first");
}
BENCHMARK(BM_PriorityQueue);
BENCHMARK(BM_FastSorter);
BENCHMARK(BM_StdPriorityQueue);
BENCHMARK(BM_StdMultiset);

// ---- byte arrays: take one of n bytes, touch it, give it back ----

// Both hand out n bytes that hold whatever they held before (a pooled array keeps its old
// bytes), so the baseline allocates without zero-filling.
void BM_BufferAllocator(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BufferAllocator::ClearAll();
    size_t size = 0;
    for (auto _ : state) {
        auto bytes = BufferAllocator::Alloc(n, true);
        bytes[0] = 1;
        benchmark::DoNotOptimize(bytes.data());
        size = bytes.size();
        BufferAllocator::Free(std::move(bytes));
    }
    BufferAllocator::ClearAll();
    bench::Check(state, size == static_cast<size_t>(n), "the array is not of the length asked for");
}
void BM_VectorBytes(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    uint8_t first = 0;
    for (auto _ : state) {
        auto bytes = std::make_unique_for_overwrite<uint8_t[]>(n);
        bytes[0] = 1;
        benchmark::DoNotOptimize(bytes.get());
        first = bytes[0];
    }
    bench::Check(state, first == 1, "the bytes were not written");
}
BENCHMARK(BM_BufferAllocator)->Arg(256)->Arg(4096)->Arg(204800);
BENCHMARK(BM_VectorBytes)->Arg(256)->Arg(4096)->Arg(204800);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\n");
    bench::PrintRatio(reporter, "BM_FastQueue", "BM_Deque");
    bench::PrintRatio(reporter, "BM_IndexedQueue", "BM_Deque");
    bench::PrintRatio(reporter, "BM_RingBuffer", "BM_Deque");
    bench::PrintRatio(reporter, "BM_PriorityQueue", "BM_StdPriorityQueue");
    bench::PrintRatio(reporter, "BM_PriorityQueue", "BM_StdMultiset");
    bench::PrintRatio(reporter, "BM_FastSorter", "BM_StdPriorityQueue");
    bench::PrintRatio(reporter, "BM_FastSorter", "BM_StdMultiset");
    for (const char* n : {"256", "4096", "204800"}) {
        bench::PrintRatio(reporter, std::string("BM_BufferAllocator/") + n, std::string("BM_VectorBytes/") + n);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Real);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
