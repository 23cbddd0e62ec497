// The strength bonus of one unit type (the sum of 16 fight keys) over 50 owned buffs, against one
// pass over the same 50 buffs for one key in the same run. It must take at most 20 times the pass
// and allocate nothing; it keeps no cache, because a buff's end fires no event.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/json/RecordMapper.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace {

using namespace wendle;

constexpr int64_t kNow = 1'800'000'000;
constexpr int kBuffs = 50;
// The fight keys the buffs cycle through: all-type and tank keys, and two no strength reads.
constexpr int32_t kTypes[] = {7, 8, 19, 20, 31, 32, 43, 44, 11, 12, 23, 24, 35, 36, 47, 48, 1, 200};

void Prepare() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Utility::SetServerTime(kNow);
    std::string buffs;
    for (int i = 0; i < kBuffs; ++i) {
        const int32_t type = kTypes[i % std::size(kTypes)];
        const int64_t expire = i % 5 == 0 ? -1 : kNow + 600 + i;
        buffs += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) + "\":{\"id\":" + std::to_string(i + 1) +
                 ",\"buff_type\":" + std::to_string(type) + ",\"buff_value\":" + std::to_string(100 + i) +
                 ",\"source\":4,\"start\":" + std::to_string(kNow - 60) + ",\"expire\":" + std::to_string(expire) + "}";
    }
    auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"slg_buff":{)" + buffs + "}}}}");
    SlgBuffMgr::Instance()->InitByLogin(*login);
}

void BM_OtherFightAddCnt(benchmark::State& state) {
    Prepare();
    SlgBuffMgr* mgr = SlgBuffMgr::Instance();
    bench::Check(state, mgr->OwnerBuffs().size() == kBuffs, "50 owned buffs");
    bench::Check(state, mgr->OtherFightAddCnt(1) > 0, "the tank keys count");
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(mgr->OtherFightAddCnt(1));
        }
    }
}

/// One walk as a single sum makes: the clock read once, each buff's type and validity checked.
void BM_OnePass(benchmark::State& state) {
    Prepare();
    const auto& owned = SlgBuffMgr::Instance()->OwnerBuffs();
    for (auto _ : state) {
        const int64_t now = Utility::GetServerTime();
        int64_t sum = 0;
        for (const auto& [key, buff] : owned) {
            const CJsonSlgBuff* r = buff->ServerData().get();
            if (buff->BuffType() == 8 && r && (r->expire < 0 || (r->expire - now > 0 && r->expire - r->start > 0))) {
                sum += buff->BuffValue();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_OtherFightAddCnt);
BENCHMARK(BM_OnePass);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_OtherFightAddCnt", "BM_OnePass", 20.0);
    reporter.AllocGoal("BM_OtherFightAddCnt", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = strength bonus of one unit type / one pass over the same buffs, same run; "
            "goal <= 20)\n");
        bench::PrintRatio(reporter, "BM_OtherFightAddCnt", "BM_OnePass");
    });
}
