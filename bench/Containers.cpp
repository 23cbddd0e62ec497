// The array containers, the heap and the byte-array pool against their standard-library baselines.
// After the runs, one line per pair gives the time of ours divided by the baseline's (below 1: ours is faster).
#include <cstdint>
#include <cstdio>
#include <deque>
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

template <class Push, class Pop>
void QueueRounds(Push&& push, Pop&& pop) {
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kBurst; ++i) {
            push(i);
        }
        for (int i = 0; i < kBurst; ++i) {
            benchmark::DoNotOptimize(pop());
        }
    }
}

void BM_FastQueue(benchmark::State& state) {
    FastQueue<int> queue;
    for (auto _ : state) {
        QueueRounds([&](int v) { queue.Add(v); }, [&] { return queue.Pop(); });
    }
}
void BM_IndexedQueue(benchmark::State& state) {
    IndexedQueue<int> queue;
    for (auto _ : state) {
        QueueRounds([&](int v) { queue.Push(v); }, [&] { return queue.Pop(); });
    }
}
void BM_RingBuffer(benchmark::State& state) {
    RingBuffer<int> ring;
    for (auto _ : state) {
        QueueRounds([&](int v) { ring.Push(v); },
                    [&] {
                        const int front = ring.Peek();
                        ring.Pop();
                        return front;
                    });
    }
}
void BM_Deque(benchmark::State& state) {
    std::deque<int> queue;
    for (auto _ : state) {
        QueueRounds([&](int v) { queue.push_back(v); },
                    [&] {
                        const int front = queue.front();
                        queue.pop_front();
                        return front;
                    });
    }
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

void BM_PriorityQueue(benchmark::State& state) {
    for (auto _ : state) {
        CAlgorithm::PriorityQueue<int> queue;
        for (int v : HeapValues()) {
            queue.Push(v);
        }
        while (!queue.Empty()) {
            benchmark::DoNotOptimize(queue.Top());
            queue.Pop();
        }
    }
}
void BM_FastSorter(benchmark::State& state) {
    for (auto _ : state) {
        FastSorter<int> sorter;
        for (int v : HeapValues()) {
            sorter.Add(v);
        }
        while (sorter.Count() > 0) {
            benchmark::DoNotOptimize(sorter.PopMax());
        }
    }
}
void BM_StdPriorityQueue(benchmark::State& state) {
    for (auto _ : state) {
        std::priority_queue<int> queue;
        for (int v : HeapValues()) {
            queue.push(v);
        }
        while (!queue.empty()) {
            benchmark::DoNotOptimize(queue.top());
            queue.pop();
        }
    }
}
void BM_StdMultiset(benchmark::State& state) {
    for (auto _ : state) {
        std::multiset<int> set;
        for (int v : HeapValues()) {
            set.insert(v);
        }
        while (!set.empty()) {
            auto last = std::prev(set.end());
            benchmark::DoNotOptimize(*last);
            set.erase(last);
        }
    }
}
BENCHMARK(BM_PriorityQueue);
BENCHMARK(BM_FastSorter);
BENCHMARK(BM_StdPriorityQueue);
BENCHMARK(BM_StdMultiset);

// ---- byte arrays: take one of n bytes, touch it, give it back ----

void BM_BufferAllocator(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BufferAllocator::ClearAll();
    for (auto _ : state) {
        auto bytes = BufferAllocator::Alloc(n, true);
        bytes[0] = 1;
        benchmark::DoNotOptimize(bytes.data());
        BufferAllocator::Free(std::move(bytes));
    }
    BufferAllocator::ClearAll();
}
void BM_VectorBytes(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<uint8_t> bytes(n);
        bytes[0] = 1;
        benchmark::DoNotOptimize(bytes.data());
    }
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
