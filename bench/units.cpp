// The unit manager's push and population recount: a push of 1,000 updateUnits entries, then
// GetOwnedPeopleCnt(true, false) over 3,000 owned units, against putting the same records into
// the player cache and a plain count x storage sum, the two timed in turn (pieces of 8 pushes
// each); goal within 3x. Both sides must reach the same ground population.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/OrderedMap.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BenchSupport.h"

namespace {

using wendle::CJsonUnit;
using wendle::UnitMgr;
using Units = eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>;

constexpr int kOwned = 3000;
constexpr int kPushed = 1000;
// Foot (1 place), vehicle (3 places) and air (2 places), by kind 301, 302 and 303.
constexpr std::array<int32_t, 3> kStorage = {1, 3, 2};

std::shared_ptr<CJsonUnit> Record(int64_t id, int32_t level) {
    auto r = std::make_shared<CJsonUnit>();
    r->id = id;
    r->type = 301 + static_cast<int32_t>(id % 3);
    r->lev = level;
    return r;
}

void Fill() {
    std::string rows;
    for (int i = 0; i < 3; ++i) {
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(301 + i) +
                "\":{\"id\":" + std::to_string(301 + i) + ",\"group\":" + std::to_string(i + 1) +
                ",\"storage\":" + std::to_string(kStorage[static_cast<size_t>(i)]) + "}";
    }
    wendle::JCManager::Instance()->AddConfig<wendle::JCUnit>(
        std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "unit.json",
                                           wendle::JCManager::EncodeAsset("{\"unit\":{" + rows + "}}")));
    auto login = std::make_shared<wendle::MsgRspLogin>();
    login->data = std::make_shared<wendle::MsgRspLogin::Data>();
    login->data->player = std::make_shared<wendle::CJsonPlayer>();
    for (int64_t id = 1; id <= kOwned; ++id) {
        login->data->player->units[id] = Record(id, 1);
    }
    wendle::SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<wendle::CJsonPlayer>();
    UnitMgr::Instance()->InitByLogin(login);
}

// Two pushes of the same 1,000 ids at alternating levels, so every turn changes the records.
std::vector<std::shared_ptr<Units>> PushSets() {
    std::vector<std::shared_ptr<Units>> sets;
    for (int32_t s = 0; s < 2; ++s) {
        auto set = std::make_shared<Units>();
        for (int64_t id = 1; id <= kPushed; ++id) {
            (*set)[id * 3] = Record(id * 3, 2 + s);
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// Pushes of each side per iteration, an even number, so that each side's pieces go on alternating
// the two sets and every push changes the records the other side's piece left.
constexpr int kPushesPerPiece = 8;

// The manager's push and recount against the cache and the plain count, a piece of each in turn
// (see PairedSides), on one login's state: the manager's push goes into the same player cache.
void BM_UnitMgrVsPlayerCache(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    UnitMgr& mgr = *UnitMgr::Instance();
    const auto sets = PushSets();
    wendle::PlayerInfo& cache = wendle::SelfPlayerInfo::Instance()->PlayerInfoCache();
    // The counts per kind, as a plain array the sum walks.
    std::array<int32_t, 3> counts{};
    for (int64_t id = 1; id <= kOwned; ++id) {
        ++counts[static_cast<size_t>(id % 3)];
    }
    size_t turn = 0;
    size_t plainTurn = 0;
    int32_t ground = 0;
    int32_t plainGround = 0;
    {
        bench::PairedSides sides(state, "BM_UnitMgrPushAndCount", "BM_PlayerCacheAndPlainCount", kPushesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int p = 0; p < kPushesPerPiece; ++p) {
                    wendle::CEventManager::FireEvent(wendle::EventSender(),
                                                     wendle::CEvent::UnitUpdate(sets[turn++ % 2], nullptr));
                    ground = mgr.GetOwnedPeopleCnt(true, false);
                    benchmark::DoNotOptimize(ground);
                }
            });
            sides.Time(1, [&] {
                for (int p = 0; p < kPushesPerPiece; ++p) {
                    for (const auto& [id, record] : *sets[plainTurn++ % 2]) {
                        cache.AddOrUpdateUnit(id, record);
                    }
                    plainGround = 0;
                    for (size_t kind = 0; kind < 2; ++kind) {  // foot and vehicle
                        plainGround += counts[kind] * kStorage[kind];
                    }
                    benchmark::DoNotOptimize(plainGround);
                }
            });
        }
    }
    if (mgr.OwnUnits().size() != static_cast<size_t>(kOwned)) {
        state.SkipWithError("the push lost or added units");
    }
    bench::Keep("BM_UnitMgrPushAndCount", ground);
    bench::Keep("BM_PlayerCacheAndPlainCount", plainGround);
    eng::ResetGlobalState();
}
BENCHMARK(BM_UnitMgrVsPlayerCache);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_UnitMgrPushAndCount", "BM_PlayerCacheAndPlainCount", 3.0);
    reporter.SameResult("BM_UnitMgrPushAndCount", "BM_PlayerCacheAndPlainCount", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_UnitMgrPushAndCount", "BM_PlayerCacheAndPlainCount");
    });
}
