// FileDownloadMgr::AddEvent with 500 waiting prefetches (each new request merges into one of them)
// against an unordered_map keyed by save path, which finds a match but keeps no first-match order.
// Goal: within 3x of the map; both check that every request merged.
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "support/BenchSupport.h"
#include "ui/common/download/FileDownloadMgr.h"

namespace {

using wendle::HVFile::FileDownloadMgr;
using wendle::HVFile::ThreadEvent;
using wendle::HVFile::ThreadEventPtr;

constexpr int kWaiting = 500;

ThreadEventPtr Prefetch(int i) {
    auto ev = std::make_shared<ThreadEvent>();
    ev->Key = "UpdateDownload";
    ev->evParams = {"http://cdn.example/Res/NotVer/pic" + std::to_string(i) + ".png",
                    "/data/GameData/English/NotVer/pic" + std::to_string(i) + ".png"};
    return ev;
}

std::vector<ThreadEventPtr> Repeats() {
    std::vector<ThreadEventPtr> out;
    for (int i = 0; i < kWaiting; ++i) {
        out.push_back(Prefetch((i * 7919) % kWaiting));
    }
    return out;
}

void BM_AddEventMerge(benchmark::State& state) {
    eng::Engine engine;
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    for (int i = 0; i < kWaiting; ++i) {
        mgr->AddEvent(Prefetch(i));
    }
    const auto repeats = Repeats();
    size_t k = 0;
    for (auto _ : state) {
        mgr->AddEvent(repeats[k]);
        k = (k + 1) % repeats.size();
    }
    benchmark::DoNotOptimize(mgr->WaitingCount());
    // Every request merged into a waiting one: as many wait as the map holds.
    bench::Check(state, mgr->WaitingCount() == static_cast<size_t>(kWaiting), "a request did not merge");
    FileDownloadMgr::DestroyInstance();
}
BENCHMARK(BM_AddEventMerge);

void BM_UnorderedMapMerge(benchmark::State& state) {
    std::unordered_map<std::string, ThreadEventPtr> waiting;
    for (int i = 0; i < kWaiting; ++i) {
        auto ev = Prefetch(i);
        waiting.emplace(ev->evParams[1], ev);
    }
    const auto repeats = Repeats();
    size_t k = 0;
    for (auto _ : state) {
        const ThreadEventPtr& ev = repeats[k];
        auto it = waiting.find(ev->evParams[1]);
        if (it != waiting.end()) {
            it->second->Callback.Chain(ev->Callback);
        } else {
            waiting.emplace(ev->evParams[1], ev);
        }
        k = (k + 1) % repeats.size();
    }
    benchmark::DoNotOptimize(waiting.size());
    bench::Check(state, waiting.size() == static_cast<size_t>(kWaiting), "a request did not merge");
}
BENCHMARK(BM_UnorderedMapMerge);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_AddEventMerge", "BM_UnorderedMapMerge", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = AddEvent / unordered_map by save path, same run; target within 3x)\n");
        bench::PrintRatio(reporter, "BM_AddEventMerge", "BM_UnorderedMapMerge");
    });
}
