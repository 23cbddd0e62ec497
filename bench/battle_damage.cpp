// One frame of the floating damage numbers, 200 queued requests drained (the per-unit limit, each label set) and
// 200 rising labels moved, against a baseline in the same run that writes the same 200 amounts with
// std::to_chars into reused strings and moves 200 objects of the labels' kind; the two timed in turn. The amounts
// repeat from frame to frame, so a label taken again for its amount writes no text. Goals: within 2x of the
// baseline, and no allocation per frame once the labels are warm; each checks that every label rose and parked.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "battle/ui/hud/UIBattleDamage.h"
#include "battle/ui/hud/UIDamageShow.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/AllocationCounter.h"
#include "ui/framework/CUIManager.h"

namespace {

constexpr const char* kAllocsPerFrame = "allocs_per_frame";
constexpr double kFrame = 1.0 / 60.0;
constexpr int kTips = 200;
// Long enough for every rising label to finish in one step, so each frame parks the 200 labels and the 200
// requests take them again.
constexpr float kStep = 0.7f;

constexpr const char* kOurs = "BM_DamageNumbersFrame";
constexpr const char* kBaseline = "BM_ToCharsAndMoves";

// The amount of request i: the same 200 amounts every frame, as a fight's units deal their damage again and again.
int32_t Amount(int i) { return 100 + i; }

void BM_DamageNumbersVsToChars(benchmark::State& state) {
    eng::Engine engine;
    eng::Screen::Get().width = 800;
    eng::Screen::Get().height = 600;
    int64_t frames = 0;
    {
        wendle::CObjectManager objs;
        wendle::UIBattleDamage::RegisterClass();
        wendle::Global::asset_loader_plus() = objs.CreateSingleT<wendle::AssetsLoader>();
        wendle::Global::coroutine() = objs.CreateSingleT<wendle::CCoroutineEngine>();
        std::shared_ptr<wendle::CUIManager> mgr = objs.CreateSingleT<wendle::CUIManager>();
        wendle::Global::ui_mgr() = mgr;
        wendle::UIBattleDamage::ShowTip(1, {}, 1, true);
        for (int i = 0; i < 6 && !wendle::UIBattleDamage::Instance(); ++i) {
            engine.Frame(kFrame);
        }
        wendle::UIBattleDamage* ui = wendle::UIBattleDamage::Instance();
        if (!bench::Check(state, ui != nullptr, "the damage dialog did not open")) {
            return;
        }
        // Requests of one frame: two numbers for each of 100 units, each damage number counted against the
        // per-unit limit, the last ten units healed.
        const auto queue = [&] {
            for (int i = 0; i < kTips; ++i) {
                wendle::UIBattleDamage::ShowTip(i / 2, {static_cast<float>(i % 20), 1}, Amount(i), i < 180);
            }
        };
        for (int warm = 0; warm < 8; ++warm) {  // labels made and their strings grown
            queue();
            ui->Tick(kStep);
        }
        std::vector<std::string> texts(kTips, std::string(16, ' '));
        // The baseline moves objects of the labels' own kind, copies of the template below the same dialog.
        std::vector<eng::SceneObject*> objects;
        for (int i = 0; i < kTips; ++i) {
            objects.push_back(eng::Instantiate(ui->textItem->GameObject(), &ui->transform()));
        }
        bool allRose = true;
        {
            bench::PieceAllocations allocations(state, 1, kAllocsPerFrame);
            bench::PairedSides sides(state, kOurs, kBaseline);
            for (auto _ : state) {
                allocations.Count([&] { queue(); });
                sides.Time(0, [&] { allocations.Count([&] { ui->Tick(kStep); }); });
                sides.Time(1, [&] {
                    for (int i = 0; i < kTips; ++i) {
                        std::string& t = texts[static_cast<size_t>(i)];
                        char digits[16];
                        const auto r = std::to_chars(digits, digits + sizeof digits, Amount(i));
                        t.assign(1, '-');
                        t.append(digits, r.ptr);
                        eng::Transform& tr = objects[static_cast<size_t>(i)]->transform();
                        eng::Vector3 p = tr.LocalPosition();
                        p.y += 0.6f * kStep;
                        tr.SetLocalPosition(p);
                    }
                    benchmark::ClobberMemory();
                });
                allRose = allRose && ui->ActiveItems().size() == kTips && ui->UnactivatedItems().empty();
            }
        }
        frames = static_cast<int64_t>(state.iterations());
        bench::Check(state, allRose, "a frame did not park the 200 labels and raise them again");
        mgr->Dispose();
    }
    eng::ResetGlobalState();
    state.SetItemsProcessed(frames * kTips);
}
BENCHMARK(BM_DamageNumbersVsToChars);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf(
        "\nsummary (ratio = one frame of 200 damage numbers / 200 to_chars texts and moves, same run; target "
        "within 2x, no allocation per frame)\n");
    const auto* r = reporter.Find(kOurs);
    const auto* base = reporter.Find(kBaseline);
    const auto ratio = reporter.Ratio(kOurs, kBaseline);
    if (r && base && ratio) {
        std::printf("damage numbers %9.1f ns/frame, %.2f allocs/frame; baseline %9.1f ns/frame; ratio %.2fx\n", r->time,
                    r->allocs, base->time, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu, kAllocsPerFrame);
    reporter.RatioGoal(kOurs, kBaseline, 2.0);
    reporter.AllocGoal(kOurs, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
