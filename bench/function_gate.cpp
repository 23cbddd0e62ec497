// The function table's hall pass: UpdateFunction over 300 functions in parent chains three deep, then the hall buttons
// of every position, against one flat pass over the same rows in parent order. Goal: within 3x of the flat pass. Both
// check that they found the same buttons.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/tables/JCFunction.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "guide/FunctionMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kRoots = 100;  // each with a child and a grandchild: 300 functions
constexpr int kPositions = 5;
constexpr int kPlayerLevel = 10;

/// One row as the flat pass reads it.
struct FlatRow {
    int32_t funcID, base, level, pos, order;
    bool everyState;                       // group "-1"
    std::vector<int32_t> groups = {0, 1};  // otherwise
};

std::vector<FlatRow> Rows() {
    std::vector<FlatRow> rows;
    for (int r = 0; r < kRoots; ++r) {
        const int32_t root = 1000 + r * 10;
        // Some chains stay locked at their second or third level.
        const int32_t childLevel = r % 7 == 0 ? kPlayerLevel + 1 : r % 5;
        const int32_t grandLevel = r % 11 == 0 ? kPlayerLevel + 2 : r % 3;
        rows.push_back({root, 0, 1, r % kPositions + 1, r % 4, true});
        rows.push_back({root + 1, root, childLevel, (r + 1) % kPositions + 1, r % 6, r % 2 == 0});
        rows.push_back({root + 2, root + 1, grandLevel, (r + 2) % kPositions + 1, r % 3, true});
    }
    return rows;
}

std::shared_ptr<wendle::JCFunction> Table(const std::vector<FlatRow>& rows) {
    std::string json = R"({"function":{)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const FlatRow& r = rows[i];
        json += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) + "\":{\"id\":" + std::to_string(i + 1) +
                ",\"extraData\":{\"funcID\":\"" + std::to_string(r.funcID) + "\",\"baseFuncID\":\"" +
                std::to_string(r.base) + "\",\"activeType\":\"2\",\"activeID\":\"0\",\"activeLevel\":\"" +
                std::to_string(r.level) + "\",\"isShowMain\":\"1\",\"mainPosType\":\"" + std::to_string(r.pos) +
                "\",\"order\":\"" + std::to_string(r.order) + "\",\"group\":\"" + (r.everyState ? "-1" : "0,1") +
                "\"}}";
    }
    json += "}}";
    auto parsed = eng::json::ParseRecord<wendle::JCFunction>(json);
    return parsed ? *parsed : nullptr;
}

void SetPlayer() {
    auto parsed =
        eng::json::ParseRecord<wendle::CJsonPlayer>(R"({"base2":{"level":)" + std::to_string(kPlayerLevel) + "}}");
    wendle::SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = parsed ? *parsed : nullptr;
}

size_t g_buttons = 0;  // buttons found by the last pass of each benchmark

void BM_FunctionMgrHallPass(benchmark::State& state) {
    eng::Engine engine;  // the player model's day check runs on the engine's scheduler
    SetPlayer();
    const std::shared_ptr<wendle::JCFunction> table = Table(Rows());
    wendle::FunctionMgr* mgr = wendle::FunctionMgr::Instance();
    mgr->SetTableSource([table] { return table; });
    mgr->UpdateFunction();  // built, and the first announcements made
    size_t buttons = 0;
    for (auto _ : state) {
        mgr->UpdateFunction();
        buttons = 0;
        for (int pos = 1; pos <= kPositions; ++pos) {
            std::vector<int32_t> ids = mgr->GetMainUIFuncInfo(pos);
            buttons += ids.size();
            benchmark::DoNotOptimize(ids.data());
        }
    }
    bench::Check(state, buttons == 300, "every shown button found");
    g_buttons = buttons;
    eng::ResetGlobalState();
}
BENCHMARK(BM_FunctionMgrHallPass);

void BM_FlatPass(benchmark::State& state) {
    const std::vector<FlatRow> rows = Rows();  // parents come before their children
    // Each row's parent position, found once: the pass itself only reads it.
    std::vector<std::ptrdiff_t> parentAt(rows.size(), -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t p = 0; p < i; ++p) {
            if (rows[p].funcID == rows[i].base) {
                parentAt[i] = static_cast<std::ptrdiff_t>(p);
            }
        }
    }
    std::vector<char> unlocked(rows.size()), sent(rows.size());
    size_t buttons = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const FlatRow& r = rows[i];
            const bool parentOk = r.base < 1 || (parentAt[i] >= 0 && unlocked[static_cast<size_t>(parentAt[i])]);
            unlocked[i] = parentOk && kPlayerLevel >= r.level;
            sent[i] = unlocked[i];
        }
        buttons = 0;
        for (int pos = 1; pos <= kPositions; ++pos) {
            std::vector<const FlatRow*> shown;
            for (const FlatRow& r : rows) {
                const bool inHome = r.everyState || std::find(r.groups.begin(), r.groups.end(), 0) != r.groups.end();
                if (r.pos == pos && inHome) {
                    shown.push_back(&r);
                }
            }
            std::stable_sort(shown.begin(), shown.end(),
                             [](const FlatRow* a, const FlatRow* b) { return a->order > b->order; });
            buttons += shown.size();
            benchmark::DoNotOptimize(shown.data());
        }
        benchmark::DoNotOptimize(sent.data());
    }
    bench::Check(state, buttons == 300, "every shown button found");
}
BENCHMARK(BM_FlatPass);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_FunctionMgrHallPass", "BM_FlatPass", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_FunctionMgrHallPass", "BM_FlatPass");
    });
}
