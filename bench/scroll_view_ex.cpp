// The recycling scroll view's hot paths, in a column of rows 50 high shown 400 high.
// Steps: the content moved by 60 units (down the list and back, never a jump), which runs the
// edge pass; in 1,000 and 10,000 items, so a step that grew with the count would show it.
// Against: the full visibility pass over the same list (every item tested, as an update or a
// normalised-position set does), and `UpdateData` (every rectangle computed again, then the
// full pass). Steps count heap allocations once the views exist (the target is none).
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "support/AllocationCounter.h"
#include "ui/common/widgets/ScrollViewEx.h"

namespace {

constexpr float kRow = 50;
constexpr float kView = 400;
constexpr float kStep = 60;

struct ListScene {
    eng::Engine engine;
    wendle::ScrollViewEx* list = nullptr;
    int count = 0;
    int filled = 0;  // what the fill function does: the least a dialog's would
    float y = 0;
    float dir = 1;

    explicit ListScene(int items) : count(items) {
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::SceneObject* view = eng::SceneObject::Create("list", canvas);
        auto* vrt = view->AddComponent<eng::RectTransform>();
        vrt->SetSizeDelta({200, kView});
        view->SetActive(false);
        list = view->AddComponent<wendle::ScrollViewEx>();
        list->movementType = eng::ScrollRect::MovementType::Unrestricted;
        list->inertia = false;
        list->defaultItemSize = {200, kRow};
        eng::SceneObject* content = eng::SceneObject::Create("content", view);
        list->SetContent(content->AddComponent<eng::RectTransform>());
        eng::SceneObject* row = eng::Scene::Current()->CreateTemplate("Row");
        list->itemTemplate = row->AddComponent<eng::RectTransform>();
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform*) { filled += index; });
        view->SetActive(true);
        list->UpdateData(count, true);
        engine.Frame(1.0 / 60);
        // Every view the window needs, and the lists at their working sizes.
        for (int i = 0; i < 200; ++i) {
            Step();
        }
    }

    /// The content one step further, turning back at either end of the list.
    void Step() {
        const float end = kRow * static_cast<float>(count) - kView;
        if (y + dir * kStep > end || y + dir * kStep < 0) {
            dir = -dir;
        }
        y += dir * kStep;
        list->SetContentAnchoredPosition({0, y});
    }
};

void BM_Step(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        scene.Step();
    }
    benchmark::DoNotOptimize(scene.filled);
}
BENCHMARK(BM_Step)->Arg(1000)->Arg(10000);

void BM_FullPass(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        scene.list->ResetCriticalItems();
    }
    benchmark::DoNotOptimize(scene.filled);
}
BENCHMARK(BM_FullPass)->Arg(10000);

void BM_UpdateData(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.list->UpdateData(scene.count, true);
    }
    benchmark::DoNotOptimize(scene.filled);
}
BENCHMARK(BM_UpdateData)->Arg(10000);

/// What this program checks, in one place: each ratio of two runs of this invocation and the
/// bound it should stay within, then the allocations per step.
struct Goal {
    const char* ours;
    const char* baseline;
    double bound;      // the ratio should be at most this
    const char* what;  // what the bound says
};
constexpr Goal kGoals[] = {
    {"BM_Step/10000", "BM_FullPass/10000", 0.02, "a step costs a few checks, not a pass over the list"},
    {"BM_Step/10000", "BM_Step/1000", 1.5, "a step does not grow with the count"},
    {"BM_UpdateData/10000", "BM_FullPass/10000", 3.0, "an update is the rectangles and one pass"},
};
constexpr const char* kNoAllocations[] = {"BM_Step/1000", "BM_Step/10000", "BM_FullPass/10000"};

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (same run)\n");
    for (const Goal& g : kGoals) {
        bench::PrintRatio(reporter, g.ours, g.baseline);
        std::printf("  target %.2f or less: %s\n", g.bound, g.what);
    }
    for (const char* name : kNoAllocations) {
        if (const auto* r = reporter.Find(name)) {
            std::printf("allocations per %s: %.4f (target 0)\n", name, r->allocs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    for (const Goal& g : kGoals) {
        reporter.RatioGoal(g.ours, g.baseline, g.bound);
    }
    for (const char* name : kNoAllocations) {
        reporter.AllocGoal(name, 0);
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
