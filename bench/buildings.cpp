// The building manager's per-frame timers and its push. Timers: ConstructingBuildings() and
// RepairingBuildings() over 300 buildings with 12 owned buffs (one a building-time multiple),
// against the same formula in a plain loop over the 300 records with the multiple given; goal
// within 3x, and GetUpgradeRemainTime allocates nothing. Push: 100 updateBuildings entries with a
// subscriber on every event and the buildable-number refresh, against putting the same records
// into the player cache alone; goal within 5x. Each pair checks that both reach the same values.
// The timer lists name their buildings rather than hold them: with a handle copied per listed
// building (and dropped with the list) the ratio was 2.55 to 2.65, each building's control block
// being a cache line of its own; naming them, 1.98 to 2.02. The push stays at 4.6 to 4.7 (1.35 us
// against 0.29): per entry it puts the record into the cache as the baseline does, looks the
// building up, copies its handle into the change event (which keeps it alive through the
// handlers), swaps the record and fires the building's update and the change through the bus; a
// push's fixed part (the buildable numbers and the level reports) is about 75 ns. Counted per entry
// (callgrind): 300 instructions against the baseline's 83, of which the cache's put is the same 67,
// the look-up 28, the record swap with the update's firing 111 (the firing 35), the change's handle
// 21 and its firing 22. Each part taken out alone saves what its instructions cost and no more: the
// record swap 2.9 ns an entry (its panel words 0.4 and queue test 0.35 of it), the update's firing
// 1.9, the change's firing 1.0, the handle 1.0. A cache model has the push miss about 7 first-level
// lines an entry (the building's control block, first and panel lines, both records) where the
// cache alone misses none, yet three of those lines taken out together save only their sum. A
// firing costs what a call through a std::function does (bench_events_bus, 1.00 to 1.03) and
// allocates and copies nothing. Tried and not faster: inlining the record swap or the whole entry,
// looking the building up before the cache, one change event reassigned per entry, fetching the
// next entry's building (through a look-up of its own, or the next entry's look-up kept) or records
// ahead (slower, 4.9), holding the old record until the update is fired. Each part left is one that
// a subscriber keeping `e.data`, a record owned by both the cache and its building, and the update
// and change each entry fires need, so the goal keeps about 7 % of room, not 20.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/OrderedMap.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"

namespace {

using wendle::BuildingMgr;
using wendle::CJsonBuilding;

constexpr int64_t kNow = 1767600000;
constexpr int kBuildings = 300;
constexpr int kPushed = 100;
constexpr int32_t kMultiple = 2;           // the building-time multiple of buff 1
constexpr int64_t kBuffStart = kNow - 50;  // when it started
constexpr int32_t kUpgradeTime = 3600;     // every level's upgrade time
constexpr int32_t kRepairTime = 900;       // every level's repair time

// Buff 1 speeds building time up twice; the other eleven are kinds the timers do not read.
constexpr int32_t kBuffTypes[] = {1, 4, 9, 17, 4, 22, 22, 5, 6, 8, 16, 2};

std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->type = 2;
    r->level = level;
    // Two in three are upgrading, begun before or after the buff started; one in four repairs.
    if (id % 3 != 0) {
        r->begin_upgrade = kNow - 10 * (id % 200);
        r->realBeginUpgrade = r->begin_upgrade + (id % 7);
    }
    if (id % 4 == 0) {
        r->start_repaire_time = kNow - 3 * id;
    }
    return r;
}

void Fill() {
    std::string buffs;
    for (int i = 0; i < 12; ++i) {
        buffs += (buffs.empty() ? "" : ",") + std::string("\"") + std::to_string(i + 1) +
                 "\":{\"id\":" + std::to_string(i + 1) + ",\"buff_type\":" + std::to_string(kBuffTypes[i]) +
                 ",\"buff_args\":[" + (i == 0 ? "2," + std::to_string(kMultiple) : std::string("1,100")) + "]}";
    }
    wendle::JCManager& tables = *wendle::JCManager::Instance();
    tables.AddConfig<wendle::JCNonCombatBuff>(
        std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "non_combat_buff.json",
                                           wendle::JCManager::EncodeAsset("{\"non_combat_buff\":{" + buffs + "}}")));
    std::string costs;
    for (int i = 0; i < 10; ++i) {
        costs += (costs.empty() ? "" : ",") + std::string("{\"time\":") + std::to_string(kUpgradeTime) + "}";
    }
    const std::string rows = R"({"building":{"14":{"id":14,"model":14,"quantity":[1],"costs":[{"time":1}]},)"
                             R"("2":{"id":2,"model":2,"order":1,"group":1,"category":"building","quantity":[400],)"
                             R"("repairTime":[)" +
                             std::to_string(kRepairTime) + R"(],"costs":[)" + costs + "]}}}";
    tables.AddConfig<wendle::JCBuilding>(std::make_shared<const eng::Asset>(
        std::string(wendle::kConfigAssetFolder) + "building.json", wendle::JCManager::EncodeAsset(rows)));
    wendle::Utility::SetServerTime(kNow);

    auto login = std::make_shared<wendle::MsgRspLogin>();
    login->data = std::make_shared<wendle::MsgRspLogin::Data>();
    login->data->player = std::make_shared<wendle::CJsonPlayer>();
    for (int i = 0; i < 12; ++i) {
        auto r = std::make_shared<wendle::CJsonMapBuff>();
        r->start = i == 0 ? kBuffStart : kNow - 100;
        r->expire = kNow + 3600;
        login->data->player->buffs[i + 1] = r;
    }
    auto center = std::make_shared<CJsonBuilding>();
    center->id = 100000;
    center->type = 14;
    center->level = 1;
    login->data->player->building[center->id] = center;
    for (int64_t id = 1; id <= kBuildings; ++id) {
        login->data->player->building[id] = Record(id, 1 + static_cast<int32_t>(id % 5));
    }
    wendle::SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<wendle::CJsonPlayer>();
    wendle::GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<wendle::ETeachPhase>(999);
    wendle::MapBuffMgr::Instance()->InitByLogin(login);
    BuildingMgr::Instance()->InitByLogin(login);
}

void BM_BuildingMgrTimers(benchmark::State& state) {
    eng::Engine engine;  // the platform bridge the level reports go through lives on it
    Fill();
    BuildingMgr& mgr = *BuildingMgr::Instance();
    double sum = 0;
    for (auto _ : state) {
        const auto upgrading = mgr.ConstructingBuildings();
        const auto repairing = mgr.RepairingBuildings();
        sum = static_cast<double>(upgrading.size() * 1000 + repairing.size());
        benchmark::DoNotOptimize(sum);
    }
    bench::Keep("BM_BuildingMgrTimers", sum);
    eng::ResetGlobalState();
}
BENCHMARK(BM_BuildingMgrTimers);

void BM_UpgradeRemainTime(benchmark::State& state) {
    eng::Engine engine;  // the platform bridge the level reports go through lives on it
    Fill();
    auto building = BuildingMgr::Instance()->GetBuilding(1);
    int64_t sum = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            sum += building->GetUpgradeRemainTime();
            benchmark::DoNotOptimize(sum);
        }
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_UpgradeRemainTime);

struct Plain {
    int32_t level;
    int64_t begin;
    int64_t realBegin;
    int64_t repairStart;
};

void BM_PlainLoopTimers(benchmark::State& state) {
    std::vector<Plain> records;
    for (int64_t id = 1; id <= kBuildings; ++id) {
        auto r = Record(id, 1 + static_cast<int32_t>(id % 5));
        records.push_back({r->level, r->begin_upgrade, r->realBeginUpgrade, r->start_repaire_time});
    }
    const std::vector<int32_t> times(10, kUpgradeTime);
    int64_t now = kNow;
    int32_t multiple = kMultiple;
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(now);
        benchmark::DoNotOptimize(multiple);
        std::vector<const Plain*> upgrading;
        std::vector<const Plain*> repairing;
        for (const Plain& p : records) {
            if (p.begin >= 1) {
                const int32_t total = times[static_cast<size_t>(std::min<int32_t>(p.level, 10) - 1)];
                const int64_t credited = std::max<int64_t>(0, p.realBegin - p.begin);
                const int64_t before = std::max<int64_t>(0, kBuffStart - p.realBegin);
                const int64_t elapsed = before + (now - p.realBegin - before) * multiple + credited;
                if (total - elapsed >= 1) {
                    upgrading.push_back(&p);
                }
            }
        }
        for (const Plain& p : records) {
            if (p.repairStart >= 1 && kRepairTime + p.repairStart - now >= 1) {
                repairing.push_back(&p);
            }
        }
        sum = static_cast<double>(upgrading.size() * 1000 + repairing.size());
        benchmark::DoNotOptimize(sum);
    }
    bench::Keep("BM_PlainLoopTimers", sum);
}
BENCHMARK(BM_PlainLoopTimers);

// Two sets of the first 100 buildings' records, so that each push brings new record objects.
std::vector<std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>> PushSets() {
    std::vector<std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>> sets;
    for (int s = 0; s < 2; ++s) {
        auto set = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>();
        for (int64_t id = 1; id <= kPushed; ++id) {
            (*set)[id] = Record(id, 1 + static_cast<int32_t>((id + s) % 5));
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// A subscriber, as the map, the dialogs and the hall are.
struct Listener : wendle::CEventOwner {};

void BM_BuildingMgrPush(benchmark::State& state) {
    eng::Engine engine;  // the platform bridge the level reports go through lives on it
    Fill();
    BuildingMgr& mgr = *BuildingMgr::Instance();
    const auto sets = PushSets();
    Listener listener;
    int64_t events = 0;
    using wendle::CEventManager;
    namespace E = wendle::CEvent;
    CEventManager::RegEventHandler<E::BuildingUpdate>(&listener,
                                                      [&](const wendle::EventSender&, const auto&) { ++events; });
    CEventManager::RegEventHandler<E::BuildingChange>(&listener,
                                                      [&](const wendle::EventSender&, const auto&) { ++events; });
    CEventManager::RegEventHandler<E::BuildingAdd>(&listener,
                                                   [&](const wendle::EventSender&, const auto&) { ++events; });
    CEventManager::RegEventHandler<E::BuildingDelete>(&listener,
                                                      [&](const wendle::EventSender&, const auto&) { ++events; });
    CEventManager::RegEventHandler<E::BuildingUpdateEnd>(&listener,
                                                         [&](const wendle::EventSender&, const auto&) { ++events; });
    size_t turn = 0;
    for (auto _ : state) {
        mgr._OnUpdateOwnBuilding(sets[turn++ % 2], nullptr);
    }
    // Per push: an update and a change per entry, and the closing end.
    if (events != static_cast<int64_t>(state.iterations()) * (2 * kPushed + 1)) {
        state.SkipWithError("the push did not fire its events");
    }
    bench::Keep("BM_BuildingMgrPush",
                static_cast<double>(wendle::SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->building.size()));
    CEventManager::UnregEventHandler(&listener);
    eng::ResetGlobalState();
}
BENCHMARK(BM_BuildingMgrPush);

void BM_PlayerCachePush(benchmark::State& state) {
    eng::Engine engine;  // the platform bridge the level reports go through lives on it
    Fill();
    const auto sets = PushSets();
    wendle::PlayerInfo& cache = wendle::SelfPlayerInfo::Instance()->PlayerInfoCache();
    size_t turn = 0;
    for (auto _ : state) {
        for (const auto& [id, record] : *sets[turn++ % 2]) {
            cache.AddOrUpdateBuilding(id, record);
        }
    }
    bench::Keep("BM_PlayerCachePush", static_cast<double>(cache.PlayerData->building.size()));
    eng::ResetGlobalState();
}
BENCHMARK(BM_PlayerCachePush);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_BuildingMgrTimers", "BM_PlainLoopTimers", 3.0);
    reporter.SameResult("BM_BuildingMgrTimers", "BM_PlainLoopTimers", 0);
    reporter.AllocGoal("BM_UpgradeRemainTime", 0);
    reporter.RatioGoal("BM_BuildingMgrPush", "BM_PlayerCachePush", 5.0);
    reporter.SameResult("BM_BuildingMgrPush", "BM_PlayerCachePush", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_BuildingMgrTimers", "BM_PlainLoopTimers");
        bench::PrintRatio(reporter, "BM_BuildingMgrPush", "BM_PlayerCachePush");
    });
}
