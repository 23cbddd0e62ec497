// A held unit cell of the production panel at 33 ticks a second, over a base of 3,000 owned units: each tick is
// the panel's full add (room check with the population recount, the cost check, the local charge, the queue and
// the full refresh with the recount again) in its frame, against the recount alone
// (`UnitMgr.GetOwnedPeopleCnt(true)`) and against an idle frame of the same panel, all in one run on one login's
// state. The panel is hosted on a layout of its own widgets, with no server: the hold stays inside one queue slot,
// so no tick sends anything. The ratio to the recount is reported; the recount walks the per-kind counts (three
// kinds here), not the units, so the tick's cost is the panel's redraw and the recount cannot be the part worth
// memoising. Goal: a tick, frame included, fits its 0.03 s many times over.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/input/PointerEventData.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"

namespace {

using wendle::UnitMgr;

constexpr int kOwned = 3000;
constexpr int kKinds = 3;                // foot units 301 to 303, one place each
constexpr int64_t kFactory = 22;         // the infantry factory's building id
constexpr int64_t kNow = 1767600000;     // the server clock
constexpr double kTick = 0.03;           // the unit cell's repeat rate while held: 33 ticks a second
constexpr int64_t kWallet = 2000000000;  // r1: a unit costs 1, so the hold never runs short
constexpr const char* kHold = "BM_HeldUnitCellTick";
constexpr const char* kRecount = "BM_PopulationRecount";
constexpr const char* kIdle = "BM_IdlePanelFrame";

void AddTables() {
    wendle::JCManager& tables = *wendle::JCManager::Instance();
    tables.AddConfig<wendle::JCBuilding>(std::make_shared<const eng::Asset>(
        std::string(wendle::kConfigAssetFolder) + "building.json",
        wendle::JCManager::EncodeAsset(R"({"building":{)"
                                       R"("14":{"id":14,"model":14,"quantity":[1],"storage":[100000],)"
                                       R"("costs":[{"time":10}]},)"
                                       R"("29":{"id":29,"model":29,"speedRate":[0.2],"costs":[{"time":10}]}}})")));
    std::string units;
    for (int i = 0; i < kKinds; ++i) {
        const std::string id = std::to_string(301 + i);
        units += (i ? "," : "") +
                 ("\"" + id + "\":{\"id\":" + id + ",\"model\":" + id + ",\"group\":1,\"storage\":1,") +
                 ("\"order\":" + std::to_string(i + 1) +
                  R"(,"upgradeTime":[60],"productionTime":[10],"productionCostR1":[1],"productionCostR2":[0]})");
    }
    tables.AddConfig<wendle::JCUnit>(
        std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "unit.json",
                                           wendle::JCManager::EncodeAsset("{\"unit\":{" + units + "}}")));
}

/// The login reply: the base centre and the infantry factory, its three units researched, 3,000 owned units.
std::string LoginText() {
    std::string units;
    for (int64_t id = 1; id <= kOwned; ++id) {
        units += (id > 1 ? "," : "") + ("\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) +
                                        ",\"type\":" + std::to_string(301 + id % kKinds) + ",\"lev\":1}");
    }
    std::string academy;
    for (int i = 0; i < kKinds; ++i) {
        const std::string id = std::to_string(301 + i);
        academy +=
            (i ? "," : "") + ("\"" + id + "\":{\"id\":" + std::to_string(i + 1) + ",\"type\":" + id + ",\"level\":1}");
    }
    std::string text = R"({"code":0,"data":{"serverTime":)" + std::to_string(kNow) +
                       R"(,"player":{"player_id":10001,"base2":{"id":10001,"level":7,"r1":)" + std::to_string(kWallet) +
                       R"(,"r1max":)" + std::to_string(kWallet) +
                       R"(,"r2":1000,"r2max":1000},"building":{)"
                       R"("21":{"id":21,"base_id":10001,"client_id":21,"type":14,"level":1},)"
                       R"("22":{"id":22,"base_id":10001,"client_id":22,"type":29,"level":1}},)"
                       R"("academy":{)" +
                       academy + R"(},"units":{)" + units + "}}}}";
    text.reserve(text.size() + eng::json::kReadPadding);
    return text;
}

/// One login's state, and the production panel of the infantry factory on a layout of the panel's widgets.
struct ProductionScene {
    eng::Engine engine;
    eng::SceneObject* root = nullptr;
    wendle::UIProduceFactoryNormal* panel = nullptr;
    std::shared_ptr<wendle::BuildingData> factory;
    wendle::UIUnitItem* cell = nullptr;
    bool ok = false;

    ProductionScene() {
        AddTables();
        const std::string text = LoginText();
        auto login = std::make_shared<wendle::MsgRspLogin>();
        if (!eng::json::ReadRecordPadded(text, wendle::MsgRspLogin::Schema(), login.get()).ok()) {
            return;
        }
        wendle::GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<wendle::ETeachPhase>(999);  // past the guide
        wendle::BagMgr::Install();
        wendle::SelfPlayerInfo::Instance()->Login(login);
        wendle::BuildingMgr::Instance()->InitByLogin(login);
        UnitMgr::Instance()->InitByLogin(login);
        wendle::AcademyMgr::Instance()->InitByLogin(login);
        wendle::Utility::SetServerTime(kNow);
        factory = wendle::BuildingMgr::Instance()->GetBuilding(kFactory);
        eng::SynthesisOptions opt;
        opt.linkType = "UILink";
        std::vector<std::string> problems;
        root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("UIProduceFactory", wendle::UIProduceFactoryNormal::Widgets("goPanel"), opt), nullptr,
            &problems);
        if (!factory || !root || !problems.empty()) {
            return;
        }
        eng::SceneObject* at = root->FindChild("goPanel");
        panel = at ? at->GetComponent<wendle::UIProduceFactoryNormal>() : nullptr;
        if (!panel) {
            return;
        }
        panel->RefreshContent(nullptr, factory);
        engine.Frame(kTick);
        cell = panel->UnitItems().empty() ? nullptr : panel->UnitItems().front();
        ok = cell && UnitMgr::Instance()->GetOwnedPeopleCnt(true, false) == kOwned;
    }

    /// Units queued in the factory's first slot.
    [[nodiscard]] int32_t Queued() const {
        const auto list = factory->ProducingUnitList();
        return list && !list->empty() && list->front() ? list->front()->number : 0;
    }
    /// Keeps the hold inside the first slot: back to one unit after each tick, so every tick takes the same path
    /// (one more in a slot, nothing sent) and the queue never fills.
    void RewindSlot() const {
        const auto list = factory->ProducingUnitList();
        if (list && !list->empty() && list->front()) {
            list->front()->number = 1;
        }
    }
};

// The hold: a press on the first unit cell, then frames of one repeat tick each; each tick runs the panel's add.
void BM_HeldUnitCellTick(benchmark::State& state) {
    int64_t ticks = 0;
    int64_t frames = 0;
    {
        ProductionScene scene;
        if (!bench::Check(state, scene.ok, "the production panel did not build with its unit cells")) {
            eng::ResetGlobalState();
            return;
        }
        eng::PointerEventData press(nullptr);
        scene.cell->OnPointerDown(press);
        // Past the hold's first delay, so every timed frame carries its repeat tick.
        while (!wendle::HasFlag(scene.cell->PointerFlag(), wendle::EPointerFlags::Press_Long)) {
            scene.engine.Frame(kTick);
        }
        scene.RewindSlot();
        const int32_t startRefreshes = scene.panel->Refreshes();
        for (auto _ : state) {
            scene.engine.Frame(kTick);
            scene.RewindSlot();
            ++frames;
        }
        ticks = scene.panel->Refreshes() - startRefreshes;
        bench::Check(state, !scene.panel->IsLongInvalidAdd(), "an add of the hold was refused");
        bench::Check(state, ticks >= frames * 9 / 10 && ticks <= frames * 11 / 10 + 1,
                     "the hold did not add one unit a frame (" + std::to_string(ticks) + " adds in " +
                         std::to_string(frames) + " frames)");
        bench::Keep(kHold, UnitMgr::Instance()->GetOwnedPeopleCnt(false, false));
    }
    state.counters["adds_per_frame"] = frames ? static_cast<double>(ticks) / static_cast<double>(frames) : 0;
    eng::ResetGlobalState();
}
BENCHMARK(BM_HeldUnitCellTick)->Unit(benchmark::kMicrosecond);

// The baseline: the recount alone, on the same state.
void BM_PopulationRecount(benchmark::State& state) {
    {
        ProductionScene scene;
        if (!bench::Check(state, scene.ok, "the production panel did not build with its unit cells")) {
            eng::ResetGlobalState();
            return;
        }
        UnitMgr& mgr = *UnitMgr::Instance();
        int32_t people = 0;
        for (auto _ : state) {
            people = mgr.GetOwnedPeopleCnt(true, false);
            benchmark::DoNotOptimize(people);
        }
        bench::Keep(kRecount, people);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_PopulationRecount)->Unit(benchmark::kMicrosecond);

// An idle frame of the same panel, nothing pressed: what a tick's frame costs without the add.
void BM_IdlePanelFrame(benchmark::State& state) {
    {
        ProductionScene scene;
        if (!bench::Check(state, scene.ok, "the production panel did not build with its unit cells")) {
            eng::ResetGlobalState();
            return;
        }
        const int32_t before = scene.panel->Refreshes();
        for (auto _ : state) {
            scene.engine.Frame(kTick);
        }
        bench::Check(state, scene.panel->Refreshes() == before, "the idle panel redrew");
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_IdlePanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.SameResult(kHold, kRecount, 0);
    reporter.SpeedGoal(kHold, kTick, 100.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, kHold, kRecount);
        std::printf(
            "  target 1.50 or less, not held as a goal: the recount sums per-kind counts, so it costs next to\n"
            "  nothing and the tick is the panel's redraw (see the idle frame below)\n");
        bench::PrintRatio(reporter, kHold, kIdle);
        if (const auto speed = reporter.Speed(kHold, kTick)) {
            std::printf("ticks of work per 0.03 s tick: %.0f (goal 100 or more)\n", *speed);
        }
    });
}
