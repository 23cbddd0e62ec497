// FastList against std::vector (fill and clear, walk, swap-removal), and the object pool
// against new/delete, each ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "foundation/datatype/FastList.h"
#include "foundation/design/ObjectPool.h"

// ---- allocation counting: this program replaces the global operator new ----

namespace {
uint64_t g_allocations = 0;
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

using wendle::FastList;
using wendle::ObjectPool;

constexpr int kElements = 1024;
constexpr int kBatch = 64;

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

// Refill a reused buffer each frame, as the sprite mesh builder does.
void BM_FastListFillClear(benchmark::State& state) {
    FastList<float> list;
    AllocationMeter meter(state);
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < kElements; ++i) {
            list.Add(static_cast<float>(i));
        }
        benchmark::DoNotOptimize(list.InnerArray().data());
    }
}
BENCHMARK(BM_FastListFillClear);

void BM_VectorFillClear(benchmark::State& state) {
    std::vector<float> list;
    AllocationMeter meter(state);
    for (auto _ : state) {
        list.clear();
        for (int i = 0; i < kElements; ++i) {
            list.push_back(static_cast<float>(i));
        }
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_VectorFillClear);

void BM_FastListWalk(benchmark::State& state) {
    FastList<float> list;
    for (int i = 0; i < kElements; ++i) {
        list.Add(static_cast<float>(i));
    }
    for (auto _ : state) {
        const float* data = list.InnerArray().data();
        float sum = 0;
        for (int i = 0, n = list.Count(); i < n; ++i) {
            sum += data[i];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FastListWalk);

void BM_VectorWalk(benchmark::State& state) {
    std::vector<float> list;
    for (int i = 0; i < kElements; ++i) {
        list.push_back(static_cast<float>(i));
    }
    for (auto _ : state) {
        float sum = 0;
        for (float v : list) {
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_VectorWalk);

// Take idle entries off the end and park them again (the audio source pool's pattern), plus
// an unordered removal from the middle.
void BM_FastListPopPushRemove(benchmark::State& state) {
    FastList<int> list;
    for (int i = 0; i < kBatch; ++i) {
        list.Add(i);
    }
    AllocationMeter meter(state);
    for (auto _ : state) {
        int v = list.PopLast();
        list.Add(v);
        list.FastRemoveAt(kBatch / 2);
        list.Add(v);
        benchmark::DoNotOptimize(list.InnerArray().data());
    }
}
BENCHMARK(BM_FastListPopPushRemove);

void BM_VectorPopPushRemove(benchmark::State& state) {
    std::vector<int> list;
    for (int i = 0; i < kBatch; ++i) {
        list.push_back(i);
    }
    AllocationMeter meter(state);
    for (auto _ : state) {
        int v = list.back();
        list.pop_back();
        list.push_back(v);
        list[kBatch / 2] = list.back();
        list.pop_back();
        list.push_back(v);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_VectorPopPushRemove);

struct Record {
    int64_t seq = 0;
    int32_t cmd = 0;
    double sentAt = 0;
    char payload[48] = {};
};

void BM_PoolAllocRecycle(benchmark::State& state) {
    ObjectPool<Record> pool;
    Record* held[kBatch];
    for (auto& p : held) {
        p = pool.Alloc();
    }
    for (auto* p : held) {
        pool.Recycle(p);
    }
    AllocationMeter meter(state);
    for (auto _ : state) {
        for (auto& p : held) {
            p = pool.Alloc();
            p->seq = 1;
        }
        benchmark::DoNotOptimize(held);
        for (auto* p : held) {
            pool.Recycle(p);
        }
    }
}
BENCHMARK(BM_PoolAllocRecycle);

void BM_NewDelete(benchmark::State& state) {
    Record* held[kBatch];
    AllocationMeter meter(state);
    for (auto _ : state) {
        for (auto& p : held) {
            p = new Record();
            p->seq = 1;
        }
        benchmark::DoNotOptimize(held);
        for (auto* p : held) {
            delete p;
        }
    }
}
BENCHMARK(BM_NewDelete);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double ns = 0;
        double allocs = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            Result r;
            r.ns = run.GetAdjustedCPUTime();  // CPU time: steadier than wall time on a shared machine
            if (auto it = run.counters.find("allocs_per_op"); it != run.counters.end()) {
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
    std::printf("\nsummary (ratio = time / baseline time, same run)\n");
    const char* pairs[][3] = {
        {"BM_FastListFillClear", "BM_VectorFillClear", "fill 1024 + clear"},
        {"BM_FastListWalk", "BM_VectorWalk", "walk 1024"},
        {"BM_FastListPopPushRemove", "BM_VectorPopPushRemove", "pop/push/swap-remove"},
        {"BM_PoolAllocRecycle", "BM_NewDelete", "alloc+recycle 64 vs new+delete 64"},
    };
    for (const auto& p : pairs) {
        auto a = r.find(p[0]);
        auto b = r.find(p[1]);
        if (a == r.end() || b == r.end()) {
            continue;
        }
        std::printf("%-36s %9.1f ns (%.2f allocs) vs %9.1f ns (%.2f allocs): ratio %.2fx\n", p[2], a->second.ns,
                    a->second.allocs, b->second.ns, b->second.allocs, a->second.ns / std::max(b->second.ns, 1e-9));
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
