// The UI toolkit's hot paths against plain loops that do the bare arithmetic.
// Tweens: 1,000 float tweens advanced one frame, against a loop easing 1,000 floats.
// Ray casts: one point cast over 500 images of a canvas, against a plain rectangle test of
// 500 rectangles. Frames: a whole engine frame with a canvas of widgets, running tweens and a
// moving pointer, counting heap allocations per frame (the goal: none). The ray casts check that
// they find what the rectangle test finds; the tweens and the loop, that their values moved.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"

namespace {

constexpr const char* kAllocsPerFrame = "allocs_per_frame";

void BM_Tweens(benchmark::State& state) {
    eng::Engine engine;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    auto& m = engine.Get<eng::TweenManager>();
    for (float& v : values) {
        float* p = &v;
        m.To<float>([p] { return *p; }, [p](const float& x) { *p = x; }, 1, 1).SetLoops(-1, eng::LoopType::Yoyo);
    }
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
    }
    benchmark::DoNotOptimize(values.data());
    bench::Check(state, values.front() > 0 && values.front() <= 1 && values.back() == values.front(),
                 "the tweens did not move their values alike");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tweens)->Arg(1000);

void BM_LerpLoop(benchmark::State& state) {
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    std::vector<float> time(values.size());
    for (auto _ : state) {
        for (size_t i = 0; i < values.size(); ++i) {
            time[i] += 1.0f / 60;
            const float t = time[i] - static_cast<float>(static_cast<int>(time[i]));
            values[i] = 0 + (1 - 0) * eng::EaseValue(eng::Ease::OutQuad, t);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    bench::Check(state, values.front() > 0 && values.front() <= 1, "the loop did not move its values");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LerpLoop)->Arg(1000);

struct CanvasScene {
    eng::Engine engine;
    eng::Canvas* canvas = nullptr;
    explicit CanvasScene(int images) {
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        eng::SceneObject* root = eng::SceneObject::Create("Canvas");
        canvas = root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::GraphicRaycaster>();
        for (int i = 0; i < images; ++i) {
            eng::SceneObject* o = eng::SceneObject::Create("img" + std::to_string(i), root);
            auto* img = o->AddComponent<eng::Image>();
            img->rectTransform()->SetSizeDelta({40, 40});
            img->rectTransform()->SetPosition(
                {static_cast<float>(20 + (i * 37) % 1880), static_cast<float>(20 + (i * 53) % 1040), 0});
        }
        engine.Frame(1.0 / 60);
    }
};

void BM_Raycast(benchmark::State& state) {
    CanvasScene scene(static_cast<int>(state.range(0)));
    auto* es = eng::EventSystem::Current();
    eng::PointerEventData data(es);
    data.position = {960, 540};
    std::vector<eng::RaycastResult> hits;
    hits.reserve(64);
    for (auto _ : state) {
        es->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    bench::Keep("BM_Raycast", static_cast<double>(hits.size()));  // the images under the point
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Raycast)->Arg(500);

void BM_RectTest(benchmark::State& state) {
    std::vector<eng::Rect> rects;
    for (int i = 0; i < state.range(0); ++i) {
        rects.push_back({static_cast<float>((i * 37) % 1880), static_cast<float>((i * 53) % 1040), 40, 40});
    }
    std::vector<int> hits;
    hits.reserve(rects.size());
    const eng::Vector2 p{960, 540};
    for (auto _ : state) {
        hits.clear();
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].Contains(p)) {
                hits.push_back(static_cast<int>(i));
            }
        }
        benchmark::DoNotOptimize(hits.data());
    }
    bench::Keep("BM_RectTest", static_cast<double>(hits.size()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RectTest)->Arg(500);

void BM_UiFrame(benchmark::State& state) {
    CanvasScene scene(100);
    eng::SceneObject* root = &scene.canvas->GameObject();
    for (int i = 0; i < 20; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("btn" + std::to_string(i), root);
        o->AddComponent<eng::Image>();
        o->AddComponent<eng::Button>();
        auto* t = eng::SceneObject::Create("label", o)->AddComponent<eng::Text>();
        t->SetText("Button");
        eng::DOScale(o->transform(), 1.2f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
    }
    auto& input = eng::Input::Get();
    // One sweep of the pointer over the whole row first, so every list (the hovered objects, the handlers found, the
    // raycasters' priorities) reaches its working size before the count starts.
    float x = 0;
    for (; x <= 1900; x += 3) {
        input.InjectMouseMove({x, 500});
        scene.engine.Frame(1.0 / 60);
    }
    {
        bench::AllocationMeter meter(state, kAllocsPerFrame);
        for (auto _ : state) {
            x = x > 1900 ? 0 : x + 3;
            input.InjectMouseMove({x, 500});
            scene.engine.Frame(1.0 / 60);
        }
    }
}
BENCHMARK(BM_UiFrame);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (same run)\n");
    bench::PrintRatio(reporter, "BM_Tweens/1000", "BM_LerpLoop/1000");
    bench::PrintRatio(reporter, "BM_Raycast/500", "BM_RectTest/500");
    if (const auto* f = reporter.Find("BM_UiFrame")) {
        std::printf("allocations per UI frame: %.2f (target 0)\n", f->allocs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu, kAllocsPerFrame);
    reporter.SameResult("BM_Raycast", "BM_RectTest", 0);  // the same rectangles under the same point
    reporter.AllocGoal("BM_UiFrame", 0);                  // a UI frame allocates nothing
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
