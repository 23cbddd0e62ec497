// The joined report list of two kinds (battle and scout) over 500 reports, highest id first,
// against a stable sort of the same indices by id, the two timed in turn (pieces of 20 lists
// each). It must take at most twice the sort: the joining and the skipping of deleted reports may
// cost little beyond it. With 24-byte sort entries grown one by one and a call per report to
// test its deletion mark the ratio was 1.58 to 1.61; with 16-byte entries in an array sized once
// and the mark read inline, 1.14 to 1.31.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "support/BenchSupport.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"

namespace {

using namespace wendle;

constexpr int kReports = 500;
const std::vector<ESlgBattleLogType> kKinds = {ESlgBattleLogType::Battle, ESlgBattleLogType::Scout};

// 500 headers of the three kinds with ids shuffled against their arrival, fed as the list reply.
void Prepare() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    static eng::Engine engine;  // the read marks of the red dots live in its settings
    std::string headers;
    for (int i = 0; i < kReports; ++i) {
        const int64_t id = (int64_t{i} * 7919) % 100'003;
        headers += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"type":)" +
                   std::to_string(1 + i % 3) + R"(,"createTime":)" + std::to_string(1000 + i) + "}";
    }
    auto rsp = eng::json::ParseRecord<MsgRspSlgBattleReportsRsp>(R"({"code":0,"data":{"reports":[)" + headers + "]}}");
    if (!rsp) {
        return;
    }
    SlgBattleLogMgr::Instance();  // subscribes
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventAllBattleLogList(msg));
}

constexpr const char* kJoined = "BM_GetReportsData";
constexpr const char* kStableSort = "BM_StableSort";
// Lists of each side per iteration: the joined list and the sort take turns (see PairedSides).
constexpr int kListsPerPiece = 20;

// The joined list against the same indices in arrival order, copied and stably sorted by id,
// highest first; a piece of each in turn.
void BM_GetReportsDataVsStableSort(benchmark::State& state) {
    Prepare();
    SlgBattleLogMgr* mgr = SlgBattleLogMgr::Instance();
    bench::Check(state, mgr->Count() == kReports, "500 reports listed");
    const auto joined = mgr->GetReportsData(kKinds);
    bench::Check(state, joined.size() == 334, "the battle and scout reports");
    bench::Check(
        state,
        std::is_sorted(joined.begin(), joined.end(),
                       [mgr](int32_t a, int32_t b) { return mgr->GetReport(a)->UUID() > mgr->GetReport(b)->UUID(); }),
        "highest id first");
    std::vector<int32_t> indices;
    std::vector<int64_t> ids;
    for (int32_t i = 0; i < static_cast<int32_t>(mgr->Count()); ++i) {
        ids.push_back(mgr->GetReport(i)->UUID());
        if (mgr->GetReport(i)->LogType() != ESlgBattleLogType::Collect) {
            indices.push_back(i);
        }
    }
    bench::PairedSides sides(state, kJoined, kStableSort, kListsPerPiece);
    for (auto _ : state) {
        sides.Time(0, [&] {
            for (int i = 0; i < kListsPerPiece; ++i) {
                benchmark::DoNotOptimize(mgr->GetReportsData(kKinds));
            }
        });
        sides.Time(1, [&] {
            for (int i = 0; i < kListsPerPiece; ++i) {
                std::vector<int32_t> out = indices;
                std::stable_sort(out.begin(), out.end(), [&ids](int32_t a, int32_t b) {
                    return ids[static_cast<size_t>(a)] > ids[static_cast<size_t>(b)];
                });
                benchmark::DoNotOptimize(out);
            }
        });
    }
}

BENCHMARK(BM_GetReportsDataVsStableSort);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kJoined, kStableSort, 2.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = joined battle and scout list of 500 reports / stable sort of the same indices by id, "
            "same run; goal <= 2)\n");
        bench::PrintRatio(reporter, kJoined, kStableSort);
    });
}
