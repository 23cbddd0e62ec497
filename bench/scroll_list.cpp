// The recycling scroll list's hot paths, in a list of 10,000 items shown 300 units high.
// Rows with a label (/1) and without (/0, the list's own work only).
// Scroll steps: the content moved by 37 units and `RefreshItems` run, against a hand-written
// ring of the same views shown, named, placed and told their parameters with `SetFillParam`
// directly (the least any refresh must do). Jumps: the content moved between index 0 and index
// 5,000 and refreshed, against the same direct work for the two windows, the two timed in turn
// (pieces of 100 jumps each) on two lists of one engine. Both count heap allocations per step
// once the views exist. Goals: within 1.5x of the direct work, no allocation; both check that the
// views show the window's items where they belong.
#include <cmath>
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
            label_ = GameObject().GetComponent<eng::Text>();
        }
        const int* v = param.Get<int>();
        if (label_ && v) {
            label_->SetText(std::to_string(*v));  // short: no heap allocation for the text
        }
        (void)index;
    }

    /// The item shown, or -1 for none.
    [[nodiscard]] int Shown() const {
        const int* v = last_.Get<int>();
        return v ? *v : -1;
    }

private:
    wendle::AnyRef last_;         // the parameter shown
    eng::Text* label_ = nullptr;  // the row's label
};

struct ListScene {
    std::unique_ptr<eng::Engine> ownEngine;  // the list's engine, unless it shares another's
    eng::Engine& engine;
    std::vector<std::shared_ptr<int>> items;
    eng::RectTransform* content = nullptr;
    wendle::ScrollViewFiller* filler = nullptr;

    /// With `labels` each row carries a text, so views entering and leaving the window pay the
    /// engine's enable and disable of a graphic; without, only the list's own work shows.
    explicit ListScene(bool labels) : ownEngine(std::make_unique<eng::Engine>()), engine(*ownEngine) { Build(labels); }
    /// A list on a canvas of its own in the scene of `shared`, an engine that outlives it, so two
    /// lists can be timed in turn under one engine without touching each other's views.
    ListScene(eng::Engine& shared, bool labels) : engine(shared) { Build(labels); }

    /// Makes the list and its views (see the constructors).
    void Build(bool labels) {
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
    std::vector<eng::SceneObject*> Ring() const {
        std::vector<eng::SceneObject*> ring;
        for (const auto& v : filler->ActiveItems) {
            ring.push_back(v.GameObject());
        }
        for (const auto& v : filler->FreeItems()) {
            ring.push_back(v.GameObject());
        }
        return ring;
    }

    /// The window of items [first, last) the content shows at `at`: an item whose top lies on
    /// the viewport's bottom edge is not in it.
    static std::pair<int, int> Window(float at) {
        return {static_cast<int>(at / kPitch), std::min(kItems, static_cast<int>(std::ceil((at + kView) / kPitch)))};
    }

    /// Does directly what a refresh must: a view that comes to show another item is shown,
    /// named, placed and told the item; one whose item left the window is hidden; every view in
    /// the window is told its item again.
    struct Direct {
        explicit Direct(ListScene& scene) : scene(scene), ring(scene.Ring()), shown(ring.size(), -1) {
            for (size_t k = 0; k < ring.size(); ++k) {
                shown[k] = ring[k]->ActiveSelf() ? ring[k]->GetComponent<Row>()->Shown() : -1;
            }
        }
        void Show(float at) {
            const auto [s, e] = Window(at);
            for (int j = last.first; j < last.second; ++j) {
                const size_t slot = static_cast<size_t>(j) % ring.size();
                if ((j < s || j >= e) && shown[slot] == j) {
                    ring[slot]->SetActive(false);
                    shown[slot] = -1;
                }
            }
            for (int i = s; i < e; ++i) {
                const size_t slot = static_cast<size_t>(i) % ring.size();
                eng::SceneObject* view = ring[slot];
                if (shown[slot] != i) {
                    view->SetActive(true);
                    view->SetName("item_" + std::to_string(i));
                    view->transform().SetLocalPosition({0, -(kPitch * static_cast<float>(i)), 0});
                    shown[slot] = i;
                }
                view->GetComponent<Row>()->SetFillParam(scene.items[static_cast<size_t>(i)], i);
            }
            last = {s, e};
        }

        ListScene& scene;
        std::vector<eng::SceneObject*> ring;  // every view
        std::vector<int> shown;               // the item each view shows, or -1
        std::pair<int, int> last{0, 0};       // the window shown last
    };

    /// True when the shown views are exactly those of the window at `at`, each named after its
    /// item, placed at it and telling it.
    bool ShowsWindow(const std::vector<eng::SceneObject*>& views, float at) const {
        const auto [s, e] = Window(at);
        std::vector<bool> seen(static_cast<size_t>(kItems), false);
        int count = 0;
        for (eng::SceneObject* v : views) {
            if (!v || !v->ActiveSelf()) {
                continue;
            }
            const int i = v->GetComponent<Row>()->Shown();
            if (i < s || i >= e || seen[static_cast<size_t>(i)] || v->name() != "item_" + std::to_string(i) ||
                v->transform().LocalPosition().y != -(kPitch * static_cast<float>(i))) {
                return false;
            }
            seen[static_cast<size_t>(i)] = true;
            ++count;
        }
        return count == e - s;
    }
};

void BM_RefreshStep(benchmark::State& state) {
    ListScene scene(state.range(0) != 0);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            scene.Step();
        }
    }
    bench::Check(state, scene.ShowsWindow(scene.Ring(), scene.y), "the views do not show the window");
}
BENCHMARK(BM_RefreshStep)->Arg(1)->Arg(0);

void BM_DirectStep(benchmark::State& state) {
    ListScene scene(state.range(0) != 0);
    ListScene::Direct direct(scene);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            direct.Show(scene.Next());
        }
    }
    bench::Check(state, scene.ShowsWindow(direct.ring, scene.y), "the views do not show the window");
}
BENCHMARK(BM_DirectStep)->Arg(1)->Arg(0);

// Jumps of each side per iteration: the refresh and the direct work take turns (see PairedSides).
constexpr int kJumpsPerPiece = 100;

// Jumps refreshed against the same jumps done directly, a piece of each in turn: two lists of one
// engine, the refreshed one made first, each side jumping its own list.
void BM_RefreshJumpVsDirectJump(benchmark::State& state) {
    eng::Engine engine;
    ListScene refreshed(engine, state.range(0) != 0);
    ListScene scene(engine, state.range(0) != 0);
    ListScene::Direct direct(scene);
    const std::string n = std::to_string(state.range(0));
    bool refreshFar = false;
    bool directFar = false;
    {
        bench::PieceAllocations allocations(state, kJumpsPerPiece);
        bench::PairedSides sides(state, "BM_RefreshJump/" + n, "BM_DirectJump/" + n, kJumpsPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < kJumpsPerPiece; ++i) {
                        refreshFar = !refreshFar;
                        refreshed.content->SetAnchoredPosition({0, refreshFar ? 5000 * kPitch : 0});
                        refreshed.filler->RefreshItems(false);
                    }
                });
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kJumpsPerPiece; ++i) {
                    directFar = !directFar;
                    direct.Show(directFar ? 5000 * kPitch : 0);
                }
            });
        }
    }
    bench::Check(state, refreshed.ShowsWindow(refreshed.Ring(), refreshFar ? 5000 * kPitch : 0),
                 "the refreshed views do not show the window");
    bench::Check(state, scene.ShowsWindow(direct.ring, directFar ? 5000 * kPitch : 0),
                 "the direct views do not show the window");
}
BENCHMARK(BM_RefreshJumpVsDirectJump)->Arg(1)->Arg(0);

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
    for (const char* arg : {"/1", "/0"}) {
        const std::string a(arg);
        reporter.RatioGoal("BM_RefreshStep" + a, "BM_DirectStep" + a, 1.5);
        reporter.RatioGoal("BM_RefreshJump" + a, "BM_DirectJump" + a, 1.5);
        reporter.AllocGoal("BM_RefreshStep" + a, 0);
        reporter.AllocGoal("BM_RefreshJump" + a, 0);
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
