// OpenUI + Close of a cached dialog with 30 dialogs registered and 5 stacked below it, against
// a std::vector push and pop with direct activation of the same kind of object, the two timed in
// turn (pieces of 200 pairs each), with heap allocations per pair counted once warm. Goals: within
// 4x of the vector, no allocation per pair; each checks that the dialog showed and hid once per
// pair.
// The ratio moves with the machine's load more than with the code (3.0 to 4.8 on one build): the
// vector side alone ran from 55 to 108 ns a pair from one run to the next, the dialog side from
// 260 to 323; the dialog's own share is the manager's bookkeeping around the same activation.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/AllocationCounter.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace {

constexpr const char* kAllocsPerPair = "allocs_per_pair";
constexpr double kFrame = 1.0 / 60.0;
constexpr int kRegistered = 30;
constexpr int kStacked = 5;

int64_t g_shown = 0;

// Dialog N: the first five stack in bands 1..5, the last opens over them in band 6; the rest
// are registered and hidden.
template <int N>
class BenchDialog final : public wendle::CGameUI {
public:
    static constexpr wendle::CUILayer kLayer{static_cast<int16_t>(N < kStacked ? N + 1 : kStacked + 1), 0};
    [[nodiscard]] const wendle::CUILayer* GetLayer() const override { return &kLayer; }
    void OnUIEnable() override { ++g_shown; }
};

template <int... N>
void RegisterAll(std::integer_sequence<int, N...>) {
    (wendle::DialogRegistry::Register<BenchDialog<N>, wendle::CGameUI>("Bench/Dialog" + std::to_string(N), true, {}),
     ...);
}

template <int... N>
void OpenAll(wendle::CUIManager& mgr, std::integer_sequence<int, N...>) {
    (mgr.OpenUI<BenchDialog<N>>(), ...);
}

using Pair = BenchDialog<kRegistered - 1>;

constexpr const char* kDialog = "BM_OpenCloseCachedDialog";
constexpr const char* kVector = "BM_VectorStackDirectActivation";
// Pairs of each side per iteration: the dialog's and the vector's take turns (see PairedSides).
constexpr int kPairsPerPiece = 200;

// OpenUI + Close of the cached dialog against the baseline: a vector stack of objects built like
// the dialogs' roots (canvas, ray caster, name list), the top one pushed and activated, then popped
// and deactivated; a piece of each in turn. Both live in one engine, as only one is current.
void BM_OpenCloseCachedDialogVsVectorStack(benchmark::State& state) {
    eng::Engine engine;
    eng::Screen::Get().width = 800;
    eng::Screen::Get().height = 600;
    int64_t pairs = 0;
    {
        wendle::CObjectManager objs;
        RegisterAll(std::make_integer_sequence<int, kRegistered>());
        wendle::Global::asset_loader_plus() = objs.CreateSingleT<wendle::AssetsLoader>();
        wendle::Global::coroutine() = objs.CreateSingleT<wendle::CCoroutineEngine>();
        std::shared_ptr<wendle::CUIManager> mgr = objs.CreateSingleT<wendle::CUIManager>();
        wendle::Global::ui_mgr() = mgr;
        OpenAll(*mgr, std::make_integer_sequence<int, kRegistered>());
        for (int i = 0; i < 4; ++i) {
            engine.Frame(kFrame);
        }
        // Band 6 dialogs cover each other: closing the shown one without back hides them all and
        // leaves the five stacked ones.
        for (wendle::CGameUI* ui : mgr->Registered()) {
            if (ui->GetLayer()->layer > kStacked && ui->IsShow()) {
                ui->CloseAbsolute();
            }
        }
        bench::Check(state, mgr->Registered().size() == kRegistered, "a dialog did not register");
        bench::Check(state, mgr->show_stack().size() == kStacked, "the stack is not five deep");
        Pair* pair = mgr->Get<Pair>();
        for (int i = 0; i < 8; ++i) {
            mgr->OpenUI<Pair>();
            pair->Close();
        }
        std::vector<eng::SceneObject*> stack;
        stack.reserve(kRegistered);
        std::vector<eng::SceneObject*> objects;
        for (int i = 0; i < kRegistered; ++i) {
            eng::SceneObject* o = eng::SceneObject::Create("o");
            o->AddComponent<eng::RectTransform>();
            o->AddComponent<eng::Canvas>();
            o->AddComponent<eng::GraphicRaycaster>();
            o->AddComponent<wendle::UILink>();
            o->SetActive(i < kStacked);
            objects.push_back(o);
            if (i < kStacked) {
                stack.push_back(o);
            }
        }
        eng::SceneObject* top = objects.back();
        const int64_t before = g_shown;
        int64_t shown = 0;
        {
            bench::PieceAllocations allocations(state, kPairsPerPiece, kAllocsPerPair);
            bench::PairedSides sides(state, kDialog, kVector, kPairsPerPiece);
            for (auto _ : state) {
                sides.Time(0, [&] {
                    allocations.Count([&] {
                        for (int i = 0; i < kPairsPerPiece; ++i) {
                            mgr->OpenUI<Pair>();
                            pair->Close();
                        }
                    });
                });
                sides.Time(1, [&] {
                    for (int i = 0; i < kPairsPerPiece; ++i) {
                        stack.push_back(top);
                        top->SetActive(true);
                        shown += top->ActiveSelf() ? 1 : 0;
                        stack.back()->SetActive(false);
                        stack.pop_back();
                        benchmark::ClobberMemory();
                    }
                });
            }
        }
        pairs = static_cast<int64_t>(state.iterations()) * kPairsPerPiece;
        bench::Check(state, g_shown - before == pairs, "the dialog did not show");
        bench::Check(state, mgr->show_stack().size() == kStacked, "the stack changed");
        bench::Check(state, shown == pairs, "the object did not activate");
        mgr->Dispose();
    }
    eng::ResetGlobalState();
    state.SetItemsProcessed(pairs);
}
BENCHMARK(BM_OpenCloseCachedDialogVsVectorStack);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf(
        "\nsummary (ratio = OpenUI+Close / vector push+pop with activation, same run; target within 4x, "
        "no allocation per pair)\n");
    const auto* r = reporter.Find(kDialog);
    const auto* base = reporter.Find(kVector);
    const auto ratio = reporter.Ratio(kDialog, kVector);
    if (r && base && ratio) {
        std::printf("OpenUI+Close %9.1f ns/pair, %.2f allocs/pair; vector %9.1f ns/pair; ratio %.2fx\n", r->time,
                    r->allocs, base->time, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu, kAllocsPerPair);
    reporter.RatioGoal(kDialog, kVector, 4.0);
    reporter.AllocGoal(kDialog, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
