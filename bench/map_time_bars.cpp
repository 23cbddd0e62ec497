// Fifty counting time bars over the base map, one frame of refreshes per piece, against setting
// one preformatted text per bar. Each bar reads its holder's remaining time, sets its fill and
// formats its text only when the shown second changes (the holders' seconds change at different
// frames, as buildings started at different times do). Goal: within 2x of the preformatted texts;
// both sides are checked to end on the same texts.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/map/detail/WidgetList.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/IMapUICtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityCountdown.h"

namespace {

using namespace wendle;

constexpr int kBars = 50;
constexpr int kFramesPerSecond = 30;
constexpr int kFramesPerPiece = 64;
constexpr int32_t kLongest = 36000;  // ten hours: no bar runs out while measured

// A map object whose remaining time the benchmark sets.
class Holder final : public IMapUICtrl {
public:
    int32_t remain = 0;
    [[nodiscard]] UITipType CurTipType() const override { return UITipType::none; }
    void SetCurTipType(UITipType) override {}
    [[nodiscard]] eng::Vector2 VPosition() const override { return {0, 0}; }
    void SetVPosition(eng::Vector2) override {}
    [[nodiscard]] int32_t GetRemainTime() override { return remain; }
    [[nodiscard]] int32_t GetTypeID() override { return 0; }
    void AddUIData(MapSceneChildUI* ui) override { detail::AddWidget(list_, ui); }
    void RemoveUIData(MapSceneChildUI* ui) override { detail::RemoveWidget(list_, ui); }
    void CloseAllUI() override { detail::CloseAllWidgets(list_); }
    [[nodiscard]] const std::vector<eng::Ref<MapSceneChildUI>>& AttachedUI() const override { return list_; }

private:
    detail::WidgetList list_;
};

// The seconds bar `i` shows at `frame`: each counts down from its own start and its second
// changes at its own frame.
int32_t Remain(int i, int64_t frame) {
    return kLongest - i * 7 - static_cast<int32_t>((frame + i) / kFramesPerSecond) % (kLongest / 2);
}

struct Scene {
    std::vector<std::unique_ptr<Holder>> holders;
    std::vector<BuildingTimeBar*> bars;
    std::vector<eng::Text*> plain;          // the baseline's texts
    std::vector<std::string> preformatted;  // by second, for the baseline

    Scene() {
        for (int i = 0; i < kBars; ++i) {
            holders.push_back(std::make_unique<Holder>());
            holders.back()->remain = Remain(i, 0);
            eng::SceneObject* go = eng::SceneObject::Create("BuildingTimeBar");
            auto* bar = go->AddComponent<BuildingTimeBar>();
            bar->_imgFill = eng::SceneObject::Create("_imgFill", go)->AddComponent<eng::Image>();
            bar->_txtTime = eng::SceneObject::Create("_txtTime", go)->AddComponent<eng::Text>();
            bar->Initialize(holders.back().get());
            bar->SetData(kLongest, holders.back()->remain, false);
            bars.push_back(bar);
            plain.push_back(eng::SceneObject::Create("_txtTime")->AddComponent<eng::Text>());
        }
        preformatted.reserve(kLongest + 1);
        for (int32_t s = 0; s <= kLongest; ++s) {
            preformatted.push_back(Utility::ToAllDayHourMin(s));
        }
    }
};

void BM_TimeBarsVsPreformattedTexts(benchmark::State& state) {
    eng::Engine engine;
    Scene scene;
    int64_t frame = 0;
    int64_t plainFrame = 0;
    {
        bench::PieceAllocations allocations(state, kFramesPerPiece);
        bench::PairedSides sides(state, "BM_TimeBars", "BM_PreformattedTexts", kFramesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int f = 0; f < kFramesPerPiece; ++f) {
                        ++frame;
                        for (int i = 0; i < kBars; ++i) {
                            scene.holders[static_cast<size_t>(i)]->remain = Remain(i, frame);
                            scene.bars[static_cast<size_t>(i)]->UpdateUI();
                        }
                    }
                });
            });
            sides.Time(1, [&] {
                for (int f = 0; f < kFramesPerPiece; ++f) {
                    ++plainFrame;
                    for (int i = 0; i < kBars; ++i) {
                        scene.plain[static_cast<size_t>(i)]->SetText(
                            scene.preformatted[static_cast<size_t>(Remain(i, plainFrame))]);
                    }
                }
            });
        }
    }
    bool same = frame == plainFrame;
    for (int i = 0; i < kBars && same; ++i) {
        same = scene.bars[static_cast<size_t>(i)]->_txtTime->text() == scene.plain[static_cast<size_t>(i)]->text() &&
               scene.bars[static_cast<size_t>(i)]->_startUpdate;
    }
    bench::Check(state, same, "a bar's text differs from the preformatted text of its second");
    eng::ResetGlobalState();
}
BENCHMARK(BM_TimeBarsVsPreformattedTexts);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_TimeBars", "BM_PreformattedTexts", 2.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run; per frame of %d bars)\n", kBars);
        bench::PrintRatio(reporter, "BM_TimeBars", "BM_PreformattedTexts");
    });
}
