// Widget look-up by name: UILink.Get<T> over a link list of 50 names, hit and miss, against a
// std::unordered_map find with a prebuilt key (the bare table look-up), and against that find
// followed by the same component look-up. Goals: within 2x of the bare find, no allocation. Each
// benchmark checks that it found every listed name and no other.
#include "ui/common/widgets/UILink.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kNames = 50;

// A dialog root whose link list names 50 buttons, "btnItem0" to "btnItem49".
struct LinkedDialog {
    eng::Engine engine;
    wendle::UILink* link = nullptr;
    std::vector<std::string> hits;    // names in the list
    std::vector<std::string> misses;  // names that are not
    std::unordered_map<std::string, eng::SceneObject*> plain;

    LinkedDialog() {
        eng::SceneObject* root = eng::SceneObject::Create("Dlg");
        root->SetActive(false);  // the list is complete before the component wakes
        link = root->AddComponent<wendle::UILink>();
        for (int i = 0; i < kNames; ++i) {
            std::string name = "btnItem" + std::to_string(i);
            eng::SceneObject* o = eng::SceneObject::Create(name, root);
            o->AddComponent<eng::RectTransform>();
            o->AddComponent<eng::Image>();
            o->AddComponent<eng::Button>();
            link->links.push_back({name, o});
            plain.emplace(name, o);
            hits.push_back(name);
            misses.push_back("txtOther" + std::to_string(i));
        }
        root->SetActive(true);
    }
};

void BM_UILinkGet(benchmark::State& state, bool hit) {
    LinkedDialog d;
    const auto& names = hit ? d.hits : d.misses;
    size_t i = 0;
    size_t found = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            eng::Button* b = d.link->Get<eng::Button>(names[i]);
            benchmark::DoNotOptimize(b);
            found += b != nullptr;
            i = i + 1 == names.size() ? 0 : i + 1;
        }
    }
    // Every listed name is found, as the map finds it; no other name is.
    bench::Check(state, found == (hit ? static_cast<size_t>(state.iterations()) : 0), "a look-up went wrong");
}
BENCHMARK_CAPTURE(BM_UILinkGet, hit, true);
BENCHMARK_CAPTURE(BM_UILinkGet, miss, false);

void BM_MapFind(benchmark::State& state, bool hit) {
    LinkedDialog d;
    const auto& names = hit ? d.hits : d.misses;
    size_t i = 0;
    size_t found = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            auto it = d.plain.find(names[i]);
            eng::SceneObject* o = it == d.plain.end() ? nullptr : it->second;
            benchmark::DoNotOptimize(o);
            found += o != nullptr;
            i = i + 1 == names.size() ? 0 : i + 1;
        }
    }
    bench::Check(state, found == (hit ? static_cast<size_t>(state.iterations()) : 0), "a look-up went wrong");
}
BENCHMARK_CAPTURE(BM_MapFind, hit, true);
BENCHMARK_CAPTURE(BM_MapFind, miss, false);

void BM_MapFindComponent(benchmark::State& state, bool hit) {
    LinkedDialog d;
    const auto& names = hit ? d.hits : d.misses;
    size_t i = 0;
    size_t found = 0;
    for (auto _ : state) {
        auto it = d.plain.find(names[i]);
        eng::Button* b = it == d.plain.end() ? nullptr : it->second->GetComponent<eng::Button>();
        benchmark::DoNotOptimize(b);
        found += b != nullptr;
        i = i + 1 == names.size() ? 0 : i + 1;
    }
    bench::Check(state, found == (hit ? static_cast<size_t>(state.iterations()) : 0), "a look-up went wrong");
}
BENCHMARK_CAPTURE(BM_MapFindComponent, hit, true);
BENCHMARK_CAPTURE(BM_MapFindComponent, miss, false);

void PrintSummary(const bench::RatioReporter& reporter) {
    bench::PrintRatio(reporter, "BM_UILinkGet/hit", "BM_MapFind/hit");
    bench::PrintRatio(reporter, "BM_UILinkGet/miss", "BM_MapFind/miss");
    bench::PrintRatio(reporter, "BM_UILinkGet/hit", "BM_MapFindComponent/hit");
    for (const char* name : {"BM_UILinkGet/hit", "BM_UILinkGet/miss"}) {
        if (const auto* r = reporter.Find(name)) {
            std::printf("allocations per look-up, %s: %.2f (target 0)\n", name, r->allocs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_UILinkGet/hit", "BM_MapFind/hit", 2.0);
    reporter.RatioGoal("BM_UILinkGet/miss", "BM_MapFind/miss", 2.0);
    reporter.AllocGoal("BM_UILinkGet/hit", 0);  // a look-up allocates nothing
    reporter.AllocGoal("BM_UILinkGet/miss", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
