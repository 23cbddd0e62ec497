// The season's running phases as the map's head labels ask for them, 20 times a frame, over a
// schedule of 12 rows and 40 windows, against a flat loop over the same windows, the two timed in
// turn (pieces of 100 frames each). The question must take at most twice the loop and allocate
// nothing.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/assets/Asset.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace {

using namespace wendle;

constexpr int64_t kStart = 1'800'000'000;
constexpr int kAsksPerFrame = 20;
constexpr int kRows = 12;

class OpenSeason final : public ActivityMgrPort {
public:
    std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t, int32_t) override {
        return ServerTypeConfig{1, kStart};
    }
    bool IsActivityOpen(int64_t) override { return true; }
};

/// Rows of types 1 … 11 (one of them the unlock row) plus a second battle row: 12 rows, 40 windows,
/// two of which run at minute 500.
std::string Schedule() {
    std::string rows;
    int pairs = 0;
    for (int r = 0; r < kRows; ++r) {
        const int type = r < 11 ? r + 1 : 2;
        const int count = r < 4 ? 4 : 3;  // 4 × 4 + 8 × 3 = 40
        std::string open;
        for (int p = 0; p < count; ++p, ++pairs) {
            const int offset = (r == 1 && p == 1) || (r == 11 && p == 2) ? 490 : 1000 * (p + 1) + 10 * r;
            open += (p ? "," : "") + std::string("[") + std::to_string(offset) + ",20]";
        }
        rows += (r ? "," : "") + std::string("\"") + std::to_string(r + 1) + "\":{\"id\":" + std::to_string(r + 1) +
                ",\"group\":1,\"type\":" + std::to_string(type) + ",\"open_time\":[" + open + "]}";
    }
    return R"({"slg_time":{"1":{)" + rows + "}}}";
}

void Prepare() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    ActivityMgrPort::Install(std::make_shared<OpenSeason>());
    JCManager::Instance()->AddConfig<JCSlgTime>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "slg_time.json", JCManager::EncodeAsset(Schedule())));
    Utility::SetServerTime(kStart + 500 * 60);
}

constexpr const char* kPhases = "BM_GetCurTimeState";
constexpr const char* kFlatLoop = "BM_FlatWindowLoop";
// Frames of each side per iteration: the question and the flat loop take turns (see PairedSides).
constexpr int kFramesPerPiece = 100;

// The season's running phases against a flat loop over the same windows, a piece of each in turn.
void BM_GetCurTimeStateVsFlatWindowLoop(benchmark::State& state) {
    Prepare();
    SLGHelpMgr* mgr = SLGHelpMgr::Instance();
    bench::Check(state, mgr->GetCurTimeState().size() == 2, "two phases run at minute 500");
    const auto table = JCManager::Instance()->GetConfig<JCSlgTime>();
    const auto* group = table->slg_time.Find(1);
    {
        bench::PieceAllocations allocations(state, kFramesPerPiece);
        bench::PairedSides sides(state, kPhases, kFlatLoop, kFramesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int f = 0; f < kFramesPerPiece; ++f) {
                        for (int i = 0; i < kAsksPerFrame; ++i) {
                            auto states = mgr->GetCurTimeState();
                            benchmark::DoNotOptimize(states);
                        }
                    }
                });
            });
            sides.Time(1, [&] {
                for (int f = 0; f < kFramesPerPiece; ++f) {
                    for (int i = 0; i < kAsksPerFrame; ++i) {
                        const int64_t now = Utility::GetServerTime();
                        int running = 0;
                        for (const auto& [key, row] : *group) {
                            if (row.type == 8) {
                                continue;
                            }
                            for (const auto& pair : row.open_time) {
                                const int64_t start = kStart + int64_t{pair[0]} * 60;
                                if (start < now && now < start + int64_t{pair[1]} * 60) {
                                    ++running;
                                    break;
                                }
                            }
                        }
                        benchmark::DoNotOptimize(running);
                    }
                }
            });
        }
    }
}

BENCHMARK(BM_GetCurTimeStateVsFlatWindowLoop);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kPhases, kFlatLoop, 2.0);
    reporter.AllocGoal(kPhases, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = season phases / flat loop over the same windows, same run; goal <= 2)\n");
        bench::PrintRatio(reporter, kPhases, kFlatLoop);
    });
}
