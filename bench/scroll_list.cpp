// The recycling scroll list's hot paths, in a list of 10,000 items shown 300 units high.
// Rows with a label (/1) and without (/0, the list's own work only).
// Scroll steps: the content moved by 37 units and `RefreshItems` run, against a hand-written
// ring of the same views told their parameters with `SetFillParam` directly (the least any
// refresh must do). Jumps: the content moved between index 0 and index 5,000 and refreshed,
// against the same direct calls for the two windows. Both count heap allocations per step
// once the views exist (the target is none).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace {

constexpr int kItems = 10000;
constexpr float kCell = 100;
constexpr float kSpace = 10;
constexpr float kPitch = kCell + kSpace;
constexpr float kView = 300;

/// A row as dialogs write them: it redraws its label only for a parameter it does not show yet.
class Row : public eng::Component, public wendle::IScrollViewFillItem {
public:
    void SetFillParam(const wendle::AnyRef& param, int32_t index) override {
        if (param == last_) {
            return;
        }
        last_ = param;
        if (!label_) {
            label_ = gameObject().GetComponent<eng::Text>();
        }
        const int* v = param.Get<int>();
        if (label_ && v) {
            label_->SetText(std::to_string(*v));  // short: no heap allocation for the text
        }
        (void)index;
    }

private:
    wendle::AnyRef last_;         // the parameter shown
    eng::Text* label_ = nullptr;  // the row's label
};

struct ListScene {
    eng::Engine engine;
    std::vector<std::shared_ptr<int>> items;
    eng::RectTransform* content = nullptr;
    wendle::ScrollViewFiller* filler = nullptr;

    /// With `labels` each row carries a text, so views entering and leaving the window pay the
    /// engine's enable and disable of a graphic; without, only the list's own work shows.
    explicit ListScene(bool labels) {
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        for (int i = 0; i < kItems; ++i) {
            items.push_back(std::make_shared<int>(i));
        }
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::SceneObject* view = eng::SceneObject::Create("scroll", canvas);
        auto* vrt = view->AddComponent<eng::RectTransform>();
        vrt->SetSizeDelta({200, kView});
        vrt->SetPivot({0, 1});
        view->SetActive(false);
        auto* scroll = view->AddComponent<eng::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
        eng::SceneObject* c = eng::SceneObject::Create("content", view);
        content = c->AddComponent<eng::RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        filler = view->AddComponent<wendle::ScrollViewFiller>();
        filler->ScrollView = scroll;
        filler->CellSize = kCell;
        filler->CellSpace = kSpace;
        eng::SceneObject* tmpl = eng::Scene::Current()->CreateTemplate("Row");
        tmpl->AddComponent<eng::RectTransform>();
        if (labels) {
            tmpl->AddComponent<eng::Text>();
        }
        tmpl->AddComponent<Row>();
        filler->SetTemplate(tmpl);
        filler->SetItemsParams(items);
        view->SetActive(true);
        engine.Frame(1.0 / 60);
        // Make every view the window will need, and let every list reach its working size.
        for (int i = 0; i < 200; ++i) {
            Step();
        }
        y = 0;
    }

    float y = 0;
    /// The content one step further (back to the top at the end of the list).
    float Next() {
        y += 37;
        if (y > kPitch * static_cast<float>(kItems) - kView) {
            y = 0;
        }
        return y;
    }
    void Step() {
        content->SetAnchoredPosition({0, Next()});
        filler->RefreshItems(false);
    }

    /// The views as a ring: index i is shown by view i modulo their number.
    std::vector<wendle::IScrollViewFillItem*> Ring() const {
        std::vector<wendle::IScrollViewFillItem*> ring;
        for (const auto& v : filler->ActiveItems) {
            ring.push_back(v.get());
        }
        for (const auto& v : filler->FreeItems()) {
            ring.push_back(v.get());
        }
        return ring;
    }
    /// Tells the ring's views the window at `at` directly.
    void Direct(const std::vector<wendle::IScrollViewFillItem*>& ring, float at) {
        const int s = static_cast<int>(at / kPitch);
        const int e = std::min(kItems, static_cast<int>((at + kView) / kPitch) + 1);
        for (int i = s; i < e; ++i) {
            ring[static_cast<size_t>(i) % ring.size()]->SetFillParam(items[static_cast<size_t>(i)], i);
        }
    }
};

void BM_RefreshStep(benchmark::State& state) {
    ListScene scene(state.range(0) != 0);
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        scene.Step();
    }
}
BENCHMARK(BM_RefreshStep)->Arg(1)->Arg(0);

void BM_DirectStep(benchmark::State& state) {
    ListScene scene(state.range(0) != 0);
    const auto ring = scene.Ring();
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        scene.Direct(ring, scene.Next());
    }
}
BENCHMARK(BM_DirectStep)->Arg(1)->Arg(0);

void BM_RefreshJump(benchmark::State& state) {
    ListScene scene(state.range(0) != 0);
    bool far = false;
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        far = !far;
        scene.content->SetAnchoredPosition({0, far ? 5000 * kPitch : 0});
        scene.filler->RefreshItems(false);
    }
}
BENCHMARK(BM_RefreshJump)->Arg(1)->Arg(0);

void BM_DirectJump(benchmark::State& state) {
    ListScene scene(state.range(0) != 0);
    const auto ring = scene.Ring();
    bool far = false;
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        far = !far;
        scene.Direct(ring, far ? 5000 * kPitch : 0);
    }
}
BENCHMARK(BM_DirectJump)->Arg(1)->Arg(0);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (same run, target 1.5 or less, no allocations per step)\n");
    for (const char* arg : {"/1", "/0"}) {
        const std::string a(arg);
        bench::PrintRatio(reporter, "BM_RefreshStep" + a, "BM_DirectStep" + a);
        bench::PrintRatio(reporter, "BM_RefreshJump" + a, "BM_DirectJump" + a);
    }
    for (const char* name : {"BM_RefreshStep/1", "BM_RefreshJump/1", "BM_RefreshStep/0", "BM_RefreshJump/0"}) {
        if (const auto* r = reporter.Find(name)) {
            std::printf("allocations per %s: %.2f (target 0)\n", name, r->allocs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
