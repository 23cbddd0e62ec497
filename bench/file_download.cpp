// FileDownloadMgr::AddEvent with 500 waiting prefetches (each new request merges into one of them)
// against an unordered_map keyed by save path, which finds a match but keeps no first-match order;
// the two are timed in turn, in pieces of 2,000 requests each. Goal: within 3x of the map; both
// check that every request merged. The manager looked each request up by URL and by save path
// (2.2x, 3.4x in a run under load); a repeat of a waiting download, the only one under its URL,
// now takes the save path's look-up alone (1.65x).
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

// Requests of each side per iteration: the manager and the map take turns (see PairedSides).
constexpr int kMergesPerPiece = 2000;

// AddEvent merging into the waiting prefetches against a map lookup by save path, a piece of each
// in turn.
void BM_AddEventVsUnorderedMapMerge(benchmark::State& state) {
    eng::Engine engine;
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    for (int i = 0; i < kWaiting; ++i) {
        mgr->AddEvent(Prefetch(i));
    }
    std::unordered_map<std::string, ThreadEventPtr> waiting;
    for (int i = 0; i < kWaiting; ++i) {
        auto ev = Prefetch(i);
        waiting.emplace(ev->evParams[1], ev);
    }
    const auto repeats = Repeats();
    size_t k = 0;
    size_t m = 0;
    {
        bench::PairedSides sides(state, "BM_AddEventMerge", "BM_UnorderedMapMerge", kMergesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int i = 0; i < kMergesPerPiece; ++i) {
                    mgr->AddEvent(repeats[k]);
                    k = (k + 1) % repeats.size();
                }
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kMergesPerPiece; ++i) {
                    const ThreadEventPtr& ev = repeats[m];
                    auto it = waiting.find(ev->evParams[1]);
                    if (it != waiting.end()) {
                        it->second->Callback.Chain(ev->Callback);
                    } else {
                        waiting.emplace(ev->evParams[1], ev);
                    }
                    m = (m + 1) % repeats.size();
                }
            });
        }
    }
    benchmark::DoNotOptimize(mgr->WaitingCount());
    benchmark::DoNotOptimize(waiting.size());
    // Every request merged into a waiting one: as many wait as the map holds.
    bench::Check(state, mgr->WaitingCount() == static_cast<size_t>(kWaiting), "a request did not merge");
    bench::Check(state, waiting.size() == static_cast<size_t>(kWaiting), "a request did not merge into the map");
    FileDownloadMgr::DestroyInstance();
}
BENCHMARK(BM_AddEventVsUnorderedMapMerge);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_AddEventMerge", "BM_UnorderedMapMerge", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = AddEvent / unordered_map by save path, same run; target within 3x)\n");
        bench::PrintRatio(reporter, "BM_AddEventMerge", "BM_UnorderedMapMerge");
    });
}
