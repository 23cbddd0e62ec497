// The badge store: 500 count writes and a top function's total read over a 300-function tree three deep with 60
// badges shown, against plain map writes without events and a sum over the written counts. Goal: within 3x of the
// plain pass, both while no badge listens (a write then sends no notices) and with the 60 badge widgets of the
// written functions shown, each recounting on its notices (every write announces its function and both ancestors).
// Each store run is timed in turn with a plain pass of its own (pieces of 10 passes each). All check that they read
// the same total; the shown run also that every badge shows its last count. The shown run is also printed beside a
// plain pass that does the shown work too (the map writes, and on each write the number and marker of the badge
// widgets of that function set straight from the written count, with no store, tree or notice), timed apart.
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
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/RedDotMgr.h"
#include "support/BenchSupport.h"
#include "ui/shared/RedDotCom.h"

namespace {

constexpr int32_t kTop = 1;
constexpr int kMiddles = 10;  // below the top
constexpr int kLeaves = 29;   // below each middle: 1 + 10 + 290 = 301 functions
constexpr int kBadges = 60;
constexpr int kWrites = 500;
// Passes of each side per iteration: the store's piece and the plain one's take turns.
constexpr int kPassesPerPiece = 10;
// The sides of each goal: each store run is compared with the plain pass timed beside it.
constexpr const char* kStore = "BM_RedDotMgrWritesAndTotal";
constexpr const char* kPlainBesideStore = "BM_PlainMapWritesAndSumBesideMgr";
constexpr const char* kHeard = "BM_RedDotMgrHeardWritesAndTotal";
constexpr const char* kPlainBesideHeard = "BM_PlainMapWritesAndSumBesideHeard";
constexpr const char* kPlainBadges = "BM_PlainMapWritesAndBadges";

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
    std::optional<uint64_t> TreeVersion() override { return 1; }  // the tree never changes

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

/// The count the last write of badge b leaves.
int32_t LastOf(int b) {
    int last = b;
    while (last + kBadges < kWrites) {
        last += kBadges;
    }
    return 1 + last % 3;
}

// The baselines' store: a count per key per function, without events.
using PlainCounts = std::unordered_map<int32_t, std::unordered_map<std::string, int32_t>>;

// The baselines' total: every count of the store summed.
int64_t SumOf(const PlainCounts& counts) {
    int64_t total = 0;
    for (const auto& [id, keys] : counts) {
        for (const auto& [k, v] : keys) {
            total += v;
        }
    }
    return total;
}

/// The store's pass (side `ours`) against the plain map writes and sum (side `plain`), a piece of each in turn (see
/// PairedSides); with `shown`, the badge widgets of the 60 written functions are shown and listen.
void RunStore(benchmark::State& state, bool shown, const char* ours, const char* plain) {
    std::optional<eng::Engine> engine;
    auto tree = std::make_shared<Tree>();
    wendle::FunctionMgrPort::Install(tree);
    wendle::RedDotMgr* mgr = wendle::RedDotMgr::Instance();
    std::vector<wendle::RedDotCom*> badges;
    if (shown) {
        engine.emplace();
        for (int b = 0; b < kBadges; ++b) {
            eng::SceneObject* object = eng::SceneObject::Create("badge");
            object->SetActive(false);
            auto* badge = object->AddComponent<wendle::RedDotCom>();
            badge->ID = LeafOf(*tree, b);
            badge->RedDotKey = "base";
            badge->_imgRed = eng::SceneObject::Create("imgRed", object)->AddComponent<eng::Image>();
            badge->_textNum = eng::SceneObject::Create("txtNum", object)->AddComponent<eng::Text>();
            object->SetActive(true);
            badges.push_back(badge);
        }
    }
    const Tree plainTree;
    PlainCounts counts;
    int32_t total = 0;
    int64_t plainTotal = 0;
    {
        bench::PairedSides sides(state, ours, plain, kPassesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int p = 0; p < kPassesPerPiece; ++p) {
                    for (int i = 0; i < kWrites; ++i) {
                        mgr->UpdateRedDotInfo(LeafOf(*tree, i), "base", 1 + i % 3);
                    }
                    total = mgr->GetCountFromType(kTop, "");
                    benchmark::DoNotOptimize(total);
                }
            });
            sides.Time(1, [&] {
                for (int p = 0; p < kPassesPerPiece; ++p) {
                    for (int i = 0; i < kWrites; ++i) {
                        counts[LeafOf(plainTree, i)]["base"] = 1 + i % 3;
                    }
                    plainTotal = SumOf(counts);
                    benchmark::DoNotOptimize(plainTotal);
                }
            });
        }
    }
    bench::Check(state, total == Expected(), "the top total counts every badge");
    bench::Check(state, plainTotal == Expected(), "the sum counts every badge");
    bool allShown = true;
    for (int b = 0; b < static_cast<int>(badges.size()); ++b) {
        allShown = allShown && badges[static_cast<size_t>(b)]->redNum == LastOf(b) &&
                   badges[static_cast<size_t>(b)]->_textNum->text() == std::to_string(LastOf(b));
    }
    bench::Check(state, allShown, "every shown badge shows its function's last count");
    badges.clear();
    eng::ResetGlobalState();
}

void BM_RedDotMgrVsPlainMap(benchmark::State& state) { RunStore(state, false, kStore, kPlainBesideStore); }
BENCHMARK(BM_RedDotMgrVsPlainMap);

void BM_RedDotMgrHeardVsPlainMap(benchmark::State& state) { RunStore(state, true, kHeard, kPlainBesideHeard); }
BENCHMARK(BM_RedDotMgrHeardVsPlainMap);

void BM_PlainMapWritesAndBadges(benchmark::State& state) {
    eng::Engine engine;
    Tree tree;
    struct PlainBadge {
        eng::Text* number;
        eng::Image* marker;
    };
    std::unordered_map<int32_t, std::vector<PlainBadge>> shown;
    for (int b = 0; b < kBadges; ++b) {
        eng::SceneObject* object = eng::SceneObject::Create("badge");
        PlainBadge badge{eng::SceneObject::Create("txtNum", object)->AddComponent<eng::Text>(),
                         eng::SceneObject::Create("imgRed", object)->AddComponent<eng::Image>()};
        shown[LeafOf(tree, b)].push_back(badge);
    }
    PlainCounts counts;
    int64_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) {
            const int32_t leaf = LeafOf(tree, i);
            const int32_t count = 1 + i % 3;
            counts[leaf]["base"] = count;
            if (auto found = shown.find(leaf); found != shown.end()) {
                for (const PlainBadge& badge : found->second) {
                    badge.number->SetText(std::to_string(count));
                    badge.marker->SetEnabled(count >= 1);
                }
            }
        }
        total = SumOf(counts);
        benchmark::DoNotOptimize(total);
    }
    bench::Check(state, total == Expected(), "the sum counts every badge");
    bool allShown = true;
    for (int b = 0; b < kBadges; ++b) {
        allShown = allShown && shown[LeafOf(tree, b)].front().number->text() == std::to_string(LastOf(b));
    }
    bench::Check(state, allShown, "every badge shows its function's last count");
    shown.clear();
    eng::ResetGlobalState();
}
BENCHMARK(BM_PlainMapWritesAndBadges);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kStore, kPlainBesideStore, 3.0);
    // The goal stands against the plain writes without events that the target names; the
    // baseline that also sets the badges shows how much of the gap is the badges' own work.
    reporter.RatioGoal(kHeard, kPlainBesideHeard, 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, kStore, kPlainBesideStore);
        bench::PrintRatio(reporter, kHeard, kPlainBadges);
        bench::PrintRatio(reporter, kHeard, kPlainBesideHeard);
    });
}
