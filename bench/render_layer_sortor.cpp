// The shared screen-position sort of renderers: one incremental pass of RenderLayerSortor over
// 200 and 1,000 nearly sorted sortors against std::stable_sort of the same keys plus writing the
// orders, with the heap allocations per pass (the target for ours: none). Before every pass of
// either, the same few neighbours trade heights, so the list is nearly sorted each time. Goals:
// no allocation per pass, and a pass within 1.25 times the stable sort's time (about 1.0 today:
// the incremental pass saves the sort's merge buffer and its writes of unchanged orders, not
// comparisons, so it is not expected to beat it by much; the bound catches a pass that turns
// quadratic or starts to allocate).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/AllocationCounter.h"
#include "ui/common/render/RenderLayerSortor.h"

namespace {

using wendle::RenderLayerSortor;

// N sortors standing in a column, each with one renderer, listed in sorted order.
struct SortorScene {
    eng::Engine engine;
    std::vector<RenderLayerSortor*> sortors;
    int64_t step = 0;  // which neighbours trade next

    explicit SortorScene(int64_t n) {
        eng::Logger::SetConsole(false);
        for (int64_t i = 0; i < n; ++i) {
            eng::SceneObject* o = eng::SceneObject::Create("unit");
            o->transform().SetPosition({static_cast<float>(i % 7), static_cast<float>(n - i), 0});
            o->AddComponent<eng::MeshRenderer>();
            auto* s = o->AddComponent<RenderLayerSortor>();
            s->Reset();
            sortors.push_back(s);
        }
        RenderLayerSortor::UpdateAllItems();
        for (int i = 0; i < 4; ++i) {  // settled, and every list at working size
            Perturb();
            RenderLayerSortor::UpdateAllItems();
        }
    }
    ~SortorScene() { eng::ResetGlobalState(); }
    SortorScene(const SortorScene&) = delete;
    SortorScene& operator=(const SortorScene&) = delete;

    // One in fifty sortors trades heights with its neighbour: a frame of units walking past
    // each other.
    void Perturb() {
        const auto n = static_cast<int64_t>(sortors.size());
        for (int64_t i = step % 50; i + 1 < n; i += 50) {
            eng::Transform& a = sortors[static_cast<size_t>(i)]->transform();
            eng::Transform& b = sortors[static_cast<size_t>(i + 1)]->transform();
            const eng::Vector3 pa = a.position();
            a.SetPosition(b.position());
            b.SetPosition(pa);
        }
        ++step;
    }
};

void BM_SortorPass(benchmark::State& state) {
    SortorScene scene(state.range(0));
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            scene.Perturb();
            RenderLayerSortor::UpdateAllItems();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortorPass)->Arg(200)->Arg(1000);

// The baseline: every frame the keys read from the same transforms, a full std::stable_sort of
// them, and the orders written to the same renderers.
void BM_StableSortPass(benchmark::State& state) {
    SortorScene scene(state.range(0));
    std::vector<std::pair<float, RenderLayerSortor*>> keyed;
    keyed.reserve(scene.sortors.size());
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            scene.Perturb();
            keyed.clear();
            for (RenderLayerSortor* s : scene.sortors) {
                const eng::Vector3 p = s->transform().position();
                keyed.emplace_back(p.x * -0.001f - p.y, s);
            }
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (size_t k = 0; k < keyed.size(); ++k) {
                for (const auto& r : keyed[k].second->Renderers) {
                    if (eng::Renderer* rr = r.get()) {
                        rr->SetSortingOrder(static_cast<int>(k));
                    }
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StableSortPass)->Arg(200)->Arg(1000);

// The ratios of this program, computed in this one place (the goals are in main).
void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (same run)\n");
    for (const char* n : {"200", "1000"}) {
        const std::string ours = std::string("BM_SortorPass/") + n;
        const std::string baseline = std::string("BM_StableSortPass/") + n;
        bench::PrintRatio(reporter, ours, baseline);
        if (const auto* p = reporter.Find(ours)) {
            std::printf("allocations per pass over %s sortors: %.2f (target 0)\n", n, p->allocs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    for (const char* n : {"200", "1000"}) {
        reporter.RatioGoal(std::string("BM_SortorPass/") + n, std::string("BM_StableSortPass/") + n, 1.25);
        reporter.AllocGoal(std::string("BM_SortorPass/") + n, 0);
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
