// The unit dispatch's list builders over a base of 20,000 units in 60 (type, level) kinds: the hold list rebuilt
// from the player model (`UpdateHoldList(true)`: the copy, the filter and the packing by kind) then select all,
// against copying and sorting the same 20,000 unit ids, in one run on one login's state; and one long-press tick
// (one unit moved into its existing dispatch row, the cells' events and the two numbers redrawn) with its
// allocations. The dialog is hosted without a layout, so no list view is redrawn. Goal: the rebuild and select all
// within 5 times the copy and sort.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/units/UnitMgr.h"
#include "battle/campaign/ui/gather/UIDispatch.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kUnits = 20000;
constexpr int kTypes = 20;  // 20 types of 3 levels each: 60 kinds
constexpr int kLevels = 3;
constexpr const char* kBuild = "BM_HoldListAndSelectAll";
constexpr const char* kSort = "BM_CopyAndSortIds";
constexpr const char* kTick = "BM_LongPressTick";

void AddUnitTable() {
    std::string rows;
    for (int t = 0; t < kTypes; ++t) {
        const std::string id = std::to_string(301 + t);
        rows += (t ? "," : "") + ("\"" + id + "\":{\"id\":" + id + ",\"model\":" + id +
                                  R"(,"upgradeTime":[1,2,3],"campaignvalue":[[0],[0.5,1.0,1.5]]})");
    }
    wendle::JCManager::Instance()->AddConfig<wendle::JCUnit>(
        std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "unit.json",
                                           wendle::JCManager::EncodeAsset("{\"unit\":{" + rows + "}}")));
}

/// The login reply with 20,000 units, their kinds interleaved.
std::string LoginText() {
    std::string units;
    for (int64_t id = 1; id <= kUnits; ++id) {
        const int64_t kind = id % (kTypes * kLevels);
        units += (id > 1 ? "," : "") + ("\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) +
                                        ",\"type\":" + std::to_string(301 + kind / kLevels) +
                                        ",\"lev\":" + std::to_string(1 + kind % kLevels) + "}");
    }
    std::string text = R"({"code":0,"data":{"player":{"player_id":10001,"units":{)" + units + "}}}}";
    text.reserve(text.size() + eng::json::kReadPadding);
    return text;
}

/// One login's state and a dispatch dialog without a layout.
struct DispatchScene {
    eng::Engine engine;
    eng::SceneObject* host = nullptr;
    wendle::UIDispatch* dialog = nullptr;
    bool ok = false;

    DispatchScene() {
        AddUnitTable();
        const std::string text = LoginText();
        auto login = std::make_shared<wendle::MsgRspLogin>();
        if (!eng::json::ReadRecordPadded(text, wendle::MsgRspLogin::Schema(), login.get()).ok()) {
            return;
        }
        wendle::SelfPlayerInfo::Instance()->Login(login);
        // The cache is made from the reply's wire text, which a reply read here has none of.
        wendle::SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = login->data->player;
        host = eng::SceneObject::Create("UIDispatch");
        dialog = host->AddComponent<wendle::UIDispatch>();
        dialog->UpdateHoldList(true);
        ok = dialog->HoldList().size() == static_cast<size_t>(kTypes * kLevels);
    }
};

void BM_HoldListAndSelectAll(benchmark::State& state) {
    {
        DispatchScene scene;
        if (!bench::Check(state, scene.ok, "the hold list did not group the units into 60 rows")) {
            eng::ResetGlobalState();
            return;
        }
        int32_t moved = 0;
        for (auto _ : state) {
            scene.dialog->UpdateHoldList(true);
            scene.dialog->OnOneSelectClick();
            moved = scene.dialog->CalculatePeopleCnt();
            benchmark::DoNotOptimize(moved);
            state.PauseTiming();
            // A fresh dialog for the next opening, its dispatch list empty.
            eng::DestroyImmediate(scene.host);
            scene.host = eng::SceneObject::Create("UIDispatch");
            scene.dialog = scene.host->AddComponent<wendle::UIDispatch>();
            state.ResumeTiming();
        }
        bench::Check(state, moved == kUnits, "select all did not move every unit");
        bench::Keep(kBuild, moved);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_HoldListAndSelectAll)->Unit(benchmark::kMicrosecond);

void BM_CopyAndSortIds(benchmark::State& state) {
    {
        DispatchScene scene;
        if (!bench::Check(state, scene.ok, "the hold list did not group the units into 60 rows")) {
            eng::ResetGlobalState();
            return;
        }
        std::vector<int64_t> source;
        for (const auto& row : scene.dialog->HoldList()) {
            for (const auto& unit : row->list) {
                source.push_back(unit->id);
            }
        }
        std::reverse(source.begin(), source.end());
        size_t count = 0;
        for (auto _ : state) {
            std::vector<int64_t> ids = source;
            std::sort(ids.begin(), ids.end());
            count = ids.size();
            benchmark::DoNotOptimize(ids.data());
        }
        bench::Keep(kSort, static_cast<double>(count));
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_CopyAndSortIds)->Unit(benchmark::kMicrosecond);

// One repeat of a long press on a hold cell whose dispatch row exists: the unit moves, back and forth.
void BM_LongPressTick(benchmark::State& state) {
    {
        DispatchScene scene;
        if (!bench::Check(state, scene.ok, "the hold list did not group the units into 60 rows")) {
            eng::ResetGlobalState();
            return;
        }
        const auto hold = scene.dialog->HoldList().front();
        scene.dialog->DispatchOne(hold);  // the dispatch row exists from here on
        const auto dispatch = scene.dialog->DispatchList().front();
        dispatch->list.reserve(hold->list.size() + 1);
        hold->list.reserve(hold->list.size() + 1);
        bench::PieceAllocations allocations(state, 1);
        for (auto _ : state) {
            allocations.Count([&] { scene.dialog->DispatchOne(hold); });
            state.PauseTiming();
            hold->list.push_back(dispatch->list.back());
            dispatch->list.pop_back();
            state.ResumeTiming();
        }
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_LongPressTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.SameResult(kBuild, kSort, 0);
    reporter.RatioGoal(kBuild, kSort, 5.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, kBuild, kSort);
        std::printf("  goal 5.00 or less\n");
        std::printf("  %s: allocations per tick in its allocs counter (the two redrawn numbers' texts)\n", kTick);
    });
}
