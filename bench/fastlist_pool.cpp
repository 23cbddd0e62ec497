// FastList against std::vector (fill and clear, walk, swap-removal), and the object pool
// against new/delete, each ratio measured in the same run; each result is checked against its
// baseline's. The object pool has goals: an allocation and recycling of 64 objects within 0.2 of
// new and delete's time (about 0.1 today) and no heap allocation once warm. The list's ratios are
// reported without goals: FastList is kept for the semantics the game's code relies on (its
// backing array handed out for reads in place, every index checked against that array, a grown
// list keeping one slot spare, a removed slot reset to its default), which cost time std::vector
// does not spend (a fill about 5 times the vector's, a swap-removal far more than the vector's all
// but optimised-away one), and a goal would only pin today's figures.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/datatype/FastList.h"
#include "foundation/design/ObjectPool.h"
#include "support/AllocationCounter.h"

namespace {

using wendle::FastList;
using wendle::ObjectPool;

constexpr int kElements = 1024;
constexpr int kBatch = 64;

// Refill a reused buffer each frame, as the sprite mesh builder does.
void BM_FastListFillClear(benchmark::State& state) {
    FastList<float> list;
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < kElements; ++i) {
            list.Add(static_cast<float>(i));
        }
        benchmark::DoNotOptimize(list.InnerArray().data());
    }
    double sum = 0;
    for (int i = 0; i < list.Count(); ++i) {
        sum += list.InnerArray()[static_cast<size_t>(i)];
    }
    bench::Keep("BM_FastListFillClear", sum);
}
BENCHMARK(BM_FastListFillClear);

void BM_VectorFillClear(benchmark::State& state) {
    std::vector<float> list;
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        list.clear();
        for (int i = 0; i < kElements; ++i) {
            list.push_back(static_cast<float>(i));
        }
        benchmark::DoNotOptimize(list.data());
    }
    double sum = 0;
    for (float v : list) {
        sum += v;
    }
    bench::Keep("BM_VectorFillClear", sum);
}
BENCHMARK(BM_VectorFillClear);

void BM_FastListWalk(benchmark::State& state) {
    FastList<float> list;
    for (int i = 0; i < kElements; ++i) {
        list.Add(static_cast<float>(i));
    }
    float sum = 0;
    for (auto _ : state) {
        const float* data = list.InnerArray().data();
        sum = 0;
        for (int i = 0, n = list.Count(); i < n; ++i) {
            sum += data[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    bench::Keep("BM_FastListWalk", sum);
}
BENCHMARK(BM_FastListWalk);

void BM_VectorWalk(benchmark::State& state) {
    std::vector<float> list;
    for (int i = 0; i < kElements; ++i) {
        list.push_back(static_cast<float>(i));
    }
    float sum = 0;
    for (auto _ : state) {
        sum = 0;
        for (float v : list) {
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    bench::Keep("BM_VectorWalk", sum);
}
BENCHMARK(BM_VectorWalk);

// Take idle entries off the end and park them again (the audio source pool's pattern), plus
// an unordered removal from the middle.
void BM_FastListPopPushRemove(benchmark::State& state) {
    FastList<int> list;
    for (int i = 0; i < kBatch; ++i) {
        list.Add(i);
    }
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        int v = list.PopLast();
        list.Add(v);
        list.FastRemoveAt(kBatch / 2);
        list.Add(v);
        benchmark::DoNotOptimize(list.InnerArray().data());
    }
    // The same elements in the same places as the vector's, weighted by place.
    double weighted = 0;
    for (int i = 0; i < list.Count(); ++i) {
        weighted += (i + 1) * list.InnerArray()[static_cast<size_t>(i)];
    }
    bench::Keep("BM_FastListPopPushRemove", weighted);
}
BENCHMARK(BM_FastListPopPushRemove);

void BM_VectorPopPushRemove(benchmark::State& state) {
    std::vector<int> list;
    for (int i = 0; i < kBatch; ++i) {
        list.push_back(i);
    }
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        int v = list.back();
        list.pop_back();
        list.push_back(v);
        list[kBatch / 2] = list.back();
        list.pop_back();
        list.push_back(v);
        benchmark::DoNotOptimize(list.data());
    }
    double weighted = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        weighted += static_cast<double>(i + 1) * list[i];
    }
    bench::Keep("BM_VectorPopPushRemove", weighted);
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
    bench::AllocationMeter meter(state);
    int64_t seq = 0;
    for (auto _ : state) {
        seq = 0;
        for (auto& p : held) {
            p = pool.Alloc();
            p->seq = 1;
            seq += p->seq;
        }
        benchmark::DoNotOptimize(held);
        for (auto* p : held) {
            pool.Recycle(p);
        }
    }
    bench::Keep("BM_PoolAllocRecycle", static_cast<double>(seq));
}
BENCHMARK(BM_PoolAllocRecycle);

void BM_NewDelete(benchmark::State& state) {
    Record* held[kBatch];
    bench::AllocationMeter meter(state);
    int64_t seq = 0;
    for (auto _ : state) {
        seq = 0;
        for (auto& p : held) {
            p = new Record();
            p->seq = 1;
            seq += p->seq;
        }
        benchmark::DoNotOptimize(held);
        for (auto* p : held) {
            delete p;
        }
    }
    bench::Keep("BM_NewDelete", static_cast<double>(seq));
}
BENCHMARK(BM_NewDelete);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (ratio = time / baseline time, same run)\n");
    const char* pairs[][3] = {
        {"BM_FastListFillClear", "BM_VectorFillClear", "fill 1024 + clear"},
        {"BM_FastListWalk", "BM_VectorWalk", "walk 1024"},
        {"BM_FastListPopPushRemove", "BM_VectorPopPushRemove", "pop/push/swap-remove"},
        {"BM_PoolAllocRecycle", "BM_NewDelete", "alloc+recycle 64 vs new+delete 64"},
    };
    for (const auto& p : pairs) {
        const auto* a = reporter.Find(p[0]);
        const auto* b = reporter.Find(p[1]);
        const auto ratio = reporter.Ratio(p[0], p[1]);
        if (!a || !b || !ratio) {
            continue;
        }
        std::printf("%-36s %9.1f ns (%.2f allocs) vs %9.1f ns (%.2f allocs): ratio %.2fx\n", p[2], a->time, a->allocs,
                    b->time, b->allocs, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a shared machine.
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.SameResult("BM_FastListFillClear", "BM_VectorFillClear", 0);
    reporter.SameResult("BM_FastListWalk", "BM_VectorWalk", 0);
    reporter.SameResult("BM_FastListPopPushRemove", "BM_VectorPopPushRemove", 0);
    reporter.SameResult("BM_PoolAllocRecycle", "BM_NewDelete", 0);
    reporter.RatioGoal("BM_PoolAllocRecycle", "BM_NewDelete", 0.2);
    reporter.AllocGoal("BM_PoolAllocRecycle", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
