// The map buffs: SpawnSoldierTime and the rounded 64-bit BuildingLevelUpCost over 12 owned buffs (4 of
// each method's kinds), against a plain loop over the same 12 (type, kind, addition, start, expire)
// tuples given the time, the two timed in turn (pieces of 2,000 questions each). Goal: within 2x
// of the plain loop. Both check that they reach the same values.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/MapBuffMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/GlobalState.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"

namespace {

// A fixed moment shared by the server time, the buffs' start and expiry and the plain loop, so the
// results do not hang on when the benchmark runs.
constexpr int64_t kNow = 1767600000;

// One buff as its config row holds it: `type` becomes buff_type, `kind` and `value` the two
// buff_args.
struct Tuple {
    int32_t type;
    int32_t kind;
    int32_t value;
};

// Four feed the production time (types 4, 9, 17), four the level-up cost (22), four neither.
constexpr Tuple kBuffs[] = {{4, 1, 1000}, {9, 3, 5000}, {17, 4, 30},  {4, 1, 500}, {22, 1, 1000}, {22, 1, 333},
                            {22, 4, 10},  {22, 1, 20},  {5, 1, 1500}, {6, 1, 200}, {8, 3, 1000},  {16, 5, 2}};

// Gives the manager its 12 buffs: the table and the server time are set first, then the login. An
// owned buff carries just its start and expiry; its key, i + 1, ties it to the config row with
// that id.
void Fill() {
    std::string rows;
    for (int i = 0; i < 12; ++i) {
        // The first tuple becomes "1":{"id":1,"buff_type":4,"buff_args":[1,1000]}.
        const Tuple& b = kBuffs[i];
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(i + 1) +
                "\":{\"id\":" + std::to_string(i + 1) + ",\"buff_type\":" + std::to_string(b.type) +
                ",\"buff_args\":[" + std::to_string(b.kind) + "," + std::to_string(b.value) + "]}";
    }
    auto asset =
        std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "non_combat_buff.json",
                                           wendle::JCManager::EncodeAsset("{\"non_combat_buff\":{" + rows + "}}"));
    wendle::JCManager::Instance()->AddConfig<wendle::JCNonCombatBuff>(asset);
    wendle::Utility::SetServerTime(kNow);
    auto login = std::make_shared<wendle::MsgRspLogin>();
    login->data = std::make_shared<wendle::MsgRspLogin::Data>();
    login->data->player = std::make_shared<wendle::CJsonPlayer>();
    for (int i = 0; i < 12; ++i) {
        auto r = std::make_shared<wendle::CJsonMapBuff>();
        r->start = kNow - 100;
        r->expire = kNow + 3600;
        login->data->player->buffs[i + 1] = r;
    }
    wendle::MapBuffMgr::Instance()->InitByLogin(login);
}

// The plain loop's flat copy of a buff, with config values and time window side by side, so it
// needs no look-up.
struct Owned {
    int32_t type;
    int32_t kind;
    float addition;
    int64_t start;
    int64_t expire;
};

// These names link the timed sides, the kept results and the goals in main, so all of them use the
// constants.
constexpr const char* kMgr = "BM_MapBuffMgrTimeAndCost";
constexpr const char* kPlain = "BM_PlainLoopTimeAndCost";
// Questions of each side per iteration: the manager and the plain loop take turns (see PairedSides).
constexpr int kAsksPerPiece = 2000;

// The manager's two methods against the plain loop over the same tuples, a piece of each in turn.
void BM_MapBuffMgrVsPlainLoop(benchmark::State& state) {
    Fill();
    const wendle::MapBuffMgr& mgr = *wendle::MapBuffMgr::Instance();
    std::vector<Owned> owned;
    for (const Tuple& b : kBuffs) {
        owned.push_back({b.type, b.kind, static_cast<float>(b.value), kNow - 100, kNow + 3600});
    }
    int64_t now = kNow;
    int64_t ours = 0;
    int64_t plain = 0;
    {
        bench::PairedSides sides(state, kMgr, kPlain, kAsksPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int i = 0; i < kAsksPerPiece; ++i) {
                    // Both answers are summed into one number, so a difference in either shows:
                    // 2010 for the time plus 864699990 for the cost gives 864702000.
                    ours = mgr.SpawnSoldierTime(3600) + mgr.BuildingLevelUpCost(int64_t{1000000000});
                    benchmark::DoNotOptimize(ours);
                }
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kAsksPerPiece; ++i) {
                    // Makes the compiler treat `now` as possibly changed, so it cannot work out
                    // the time checks once and reuse them for all the questions.
                    benchmark::DoNotOptimize(now);
                    int32_t p = 0, f = 0, s = 0, cp = 0, cf = 0;
                    for (int32_t type : {4, 9, 17}) {
                        for (const Owned& o : owned) {
                            // The start counts as inside the window and the expiry as outside: a
                            // buff with expire equal to now gives 0 and is skipped.
                            if (o.type == type && o.expire - now >= 1 && now >= o.start) {
                                const auto a = static_cast<int32_t>(o.addition);
                                // Kind 1 is a cut in ten-thousandths, kind 3 a speed-up in
                                // ten-thousandths, kind 4 a flat amount taken off at the end. Here
                                // p is 1500, s 5000 and f 30.
                                p += o.kind == 1 ? a : 0;
                                s += o.kind == 3 ? a : 0;
                                f += o.kind == 4 ? a : 0;
                            }
                        }
                    }
                    for (const Owned& o : owned) {
                        if (o.type == 22 && o.expire - now >= 1 && now >= o.start) {
                            const auto a = static_cast<int32_t>(o.addition);
                            cp += o.kind == 1 ? a : 0;
                            cf += o.kind == 4 ? a : 0;
                        }
                    }
                    // 0.85 / 1.5 * 3600 - 30 = 2010. The max keeps cuts above 10000 from turning
                    // the time factor negative.
                    const float time = std::max(0.0f, (10000.0f - static_cast<float>(p)) / 10000.0f) /
                                           ((10000.0f + static_cast<float>(s)) / 10000.0f) * 3600.0f -
                                       static_cast<float>(f);
                    // Rounding to six decimals removes the float's error before the large
                    // multiplication. The cuts 1000 + 333 + 20 leave 0.8647; as a bare float,
                    // times 1e9, that would come out about 19 too high.
                    const double factor =
                        std::nearbyint(
                            static_cast<double>(std::max(0.0f, (10000.0f - static_cast<float>(cp)) / 10000.0f)) * 1e6) /
                        1e6;
                    plain = static_cast<int32_t>(time) + static_cast<int64_t>(factor * 1e9 - cf);
                    benchmark::DoNotOptimize(plain);
                }
            });
        }
    }
    // Keeps the last value of each side for the SameResult check in main, which allows no
    // difference.
    bench::Keep(kMgr, static_cast<double>(ours));
    bench::Keep(kPlain, static_cast<double>(plain));
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapBuffMgrVsPlainLoop);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kMgr, kPlain, 2.0);
    reporter.SameResult(kMgr, kPlain, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, kMgr, kPlain);
    });
}
