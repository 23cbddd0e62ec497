// The badge store: 500 count writes and a top function's total read over a 300-function tree three deep with 60
// badges shown, against plain map writes without events and a precomputed sum. Goal: within 3x of the plain pass
// while no badge widget listens (a write then sends no notices). The same run with one listener, where each write
// announces its function and both ancestors, is reported against the same baseline without a goal. All check that
// they read the same total.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "player/RedDotMgr.h"
#include "support/BenchSupport.h"

namespace {

constexpr int32_t kTop = 1;
constexpr int kMiddles = 10;  // below the top
constexpr int kLeaves = 29;   // below each middle: 1 + 10 + 290 = 301 functions
constexpr int kBadges = 60;
constexpr int kWrites = 500;

/// Three levels under one top function; every function unlocked.
class Tree final : public wendle::FunctionMgrPort {
public:
    Tree() {
        parent_[kTop] = 0;
        for (int m = 0; m < kMiddles; ++m) {
            const int32_t middle = 100 + m;
            parent_[middle] = kTop;
            children_[kTop].push_back(middle);
            for (int l = 0; l < kLeaves; ++l) {
                const int32_t leaf = 1000 + m * 100 + l;
                parent_[leaf] = middle;
                children_[middle].push_back(leaf);
                leaves.push_back(leaf);
            }
        }
    }
    std::optional<int32_t> GetBaseFuncID(int32_t funcID) override {
        auto found = parent_.find(funcID);
        return found == parent_.end() ? std::nullopt : std::optional<int32_t>(found->second);
    }
    std::vector<int32_t> GetAllChildFunc(int32_t funcID, bool) override {
        auto found = children_.find(funcID);
        return found == children_.end() ? std::vector<int32_t>{} : found->second;
    }
    bool CheckUnlock(int32_t, bool) override { return true; }

    std::vector<int32_t> leaves;

private:
    std::map<int32_t, int32_t> parent_;
    std::map<int32_t, std::vector<int32_t>> children_;
};

/// The write of step i: one of the 60 badged leaves; the last write of each leaf leaves it at 1 + i % 3.
int32_t LeafOf(const Tree& tree, int i) { return tree.leaves[static_cast<size_t>(i % kBadges) * 4]; }

int64_t Expected() {
    int64_t sum = 0;
    for (int i = kWrites - kBadges; i < kWrites; ++i) {
        sum += 1 + i % 3;
    }
    return sum;
}

/// The store's pass; with `heard`, one badge listens to the notices.
void RunStore(benchmark::State& state, bool heard) {
    auto tree = std::make_shared<Tree>();
    wendle::FunctionMgrPort::Install(tree);
    wendle::RedDotMgr* mgr = wendle::RedDotMgr::Instance();
    wendle::CEventOwner badge;
    int64_t notices = 0;
    if (heard) {
        wendle::CEventManager::RegEventHandler<wendle::CEvent::RedDotRefresh>(
            &badge, [&](const wendle::EventSender&, const wendle::CEvent::RedDotRefresh&) { ++notices; });
    }
    int32_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) {
            mgr->UpdateRedDotInfo(LeafOf(*tree, i), "base", 1 + i % 3);
        }
        total = mgr->GetCountFromType(kTop, "");
        benchmark::DoNotOptimize(total);
    }
    bench::Check(state, total == Expected(), "the top total counts every badge");
    // Each write announces the leaf, its middle function and the top.
    bench::Check(state, notices == (heard ? int64_t{3} * kWrites * state.iterations() : 0), "every notice is heard");
    wendle::CEventManager::UnregEventHandler(&badge);
    eng::ResetGlobalState();
}

void BM_RedDotMgrWritesAndTotal(benchmark::State& state) { RunStore(state, false); }
BENCHMARK(BM_RedDotMgrWritesAndTotal);

void BM_RedDotMgrHeardWritesAndTotal(benchmark::State& state) { RunStore(state, true); }
BENCHMARK(BM_RedDotMgrHeardWritesAndTotal);

void BM_PlainMapWritesAndSum(benchmark::State& state) {
    Tree tree;
    std::unordered_map<int32_t, std::unordered_map<std::string, int32_t>> counts;
    int64_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) {
            counts[LeafOf(tree, i)]["base"] = 1 + i % 3;
        }
        total = 0;
        for (const auto& [id, keys] : counts) {
            for (const auto& [k, v] : keys) {
                total += v;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    bench::Check(state, total == Expected(), "the sum counts every badge");
}
BENCHMARK(BM_PlainMapWritesAndSum);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_RedDotMgrWritesAndTotal", "BM_PlainMapWritesAndSum", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_RedDotMgrWritesAndTotal", "BM_PlainMapWritesAndSum");
        bench::PrintRatio(reporter, "BM_RedDotMgrHeardWritesAndTotal", "BM_PlainMapWritesAndSum");
    });
}
