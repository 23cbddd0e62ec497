// A panel refresh of 300 buildings: each one's function buttons (GetBuildingFunTypes) and attribute
// rows (GetAttrDatas), against the plain form of the same kept lists: a packed array of each
// building's kept count with the level it was counted at and its record, whose level and three
// starts (upgrade, repair, production) are checked before the count is taken, the count made
// again by a switch over the building type when they moved. The two are timed in turn (pieces of
// 256 refreshes each). Goals: within 3x, and no allocation once each building has filled its
// lists. Both must reach the same total of buttons and rows.
// The plain side reads each building's record, as any kept count must: the record is what the
// server's pushes change. A switch over a packed list of types alone, the baseline before it,
// knows the answer without looking at a building; the refresh took 2.75 to 3.2 times that.
// Against the kept counts it took 3.05 in one build and 2.15 to 2.2 in the next, with neither
// side's code changed: both loops are a few instructions a building (the refresh about 1.5 ns,
// the kept counts 0.5 to 0.7 ns) and move with where they land in the program. The refresh waits
// on the building's own cache line (its lists and test words), then its record's first, where the
// plain side reads 32 packed bytes and the record; that line is what a building's being an
// object of its own costs.
// Measured again (same machine, the two binaries run in turn): the refresh takes 450 to 490 ns
// for the 300 buildings in either layout; what swings is the kept counts, 148 to 153 ns as the
// program allocates now and 205 to 272 ns in builds where only the building's layout (or the
// code before their loop) moved, although that side reads no building. Over fewer buildings
// (kBuildings changed and nothing else) the refresh takes 1.16 ns a building at 150 and 200,
// 1.40 at 250, 1.54 at 300, the kept counts 0.5 throughout: at 300 the refresh walks about 750
// lines (a line of each building, 1.25 of each record, as a quarter of the records straddle
// two, and the list of handles), close to the 768 of the 48 KiB first-level cache; the kept
// counts about 490. Timed part by part in this loop (the fields read directly): the handles
// and the buildings' lines alone 120 to 140 ns, with the rows' revisions test 165, with the
// record's test 380 to 400 (the record's line waits on the building's, where the kept counts
// find its pointer in their packed array), and the VIP answer and the two calls the rest. With
// the records placed so that none straddles two lines (about 675 lines in all) the refresh
// took 398 ns (2.67; the records' alignment below). A packed panel state beside the buildings saves no line: both
// lists' sizes are read from the vectors the building holds, so its line is read anyway, then the slot's. Giving each
// building an odd number of cache lines (their lines then spread over all the cache's sets) measured the same. The
// refresh allocates nothing, builds no text, copies no handle and casts nothing; all of it is inlined into the loop but
// the VIP answer, a call for each factory, now a leaf of plain loads (the player's VIP level read inline; a header of
// this layer may not include the player's, so the call stays). Before that: 463 to 468 ns against 148 to 150
// (ratios 3.08, 3.12, 3.11, 3.13); after: 446 to 449 against 147.5 to 150.3 (2.98 to 3.01, five runs). Read inline
// without the call it took 435 to 441 (2.92 to 2.95); testing the record with one scalar OR rather than two 16-byte
// loads and a shuffle measured the same and is kept as the plainer. The building record is now aligned to 32 bytes, so
// the 32 bytes the test reads never straddle two lines: 402 to 427 ns against 146 to 149 (2.74 to 2.78, six runs).
// Short of the fifth of room asked (2.5): what is left is the wait on the building's line and the record's behind it,
// not the test's code.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/buildings/BuildingData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"

namespace {

using wendle::BuildingData;
using BT = wendle::BUILDING_TYPE;

constexpr int kBuildings = 300;
constexpr int64_t kNow = 1767600000;
constexpr BT kTypes[] = {BT::BUILDING_METAL_FACTORY, BT::BUILDING_WALL,        BT::BUILDING_TANK_FACTORY,
                         BT::BUILDING_POWER_STATION, BT::BUILDING_PRISM_TOWER, BT::BUILDING_HERO_ALTAR};

/// Every source a panel row of these types reads, for ten levels.
std::shared_ptr<wendle::JCBuildingData> Row(BT type) {
    auto row = std::make_shared<wendle::JCBuildingData>();
    row->id = static_cast<int32_t>(type);
    row->model = static_cast<int32_t>(type);
    row->costs.resize(10);
    for (int32_t level = 1; level <= 10; ++level) {
        row->hp.push_back(100 * level);
        row->capacity.push_back(1000 * level);
        row->produce.push_back(10 * level);
        row->cycleTime.push_back(60);
        row->speedRate.push_back(0.01 * level);
        row->heroResume.push_back(0.02 * level);
        row->stats.push_back({.damage = 5 * level, .range = 2 * level});
    }
    return row;
}

/// The base as a login reply gives it: the records decoded in one go, then a building made for
/// each in turn with its type's config row (one row per type, as the loaded table has). Made in
/// that order the records and the buildings each lie in a run of memory much as a real base's
/// do; a row made between each record and its building would scatter them over a megabyte and
/// more, differently on each repetition.
std::vector<std::shared_ptr<BuildingData>> Buildings() {
    std::vector<std::shared_ptr<const wendle::JCBuildingData>> rows;
    for (const BT type : kTypes) {
        rows.push_back(Row(type));
    }
    std::vector<std::shared_ptr<wendle::CJsonBuilding>> records;
    for (int i = 0; i < kBuildings; ++i) {
        auto record = std::make_shared<wendle::CJsonBuilding>();
        record->id = i + 1;
        record->type = static_cast<int32_t>(kTypes[i % std::size(kTypes)]);
        record->level = 1 + i % 5;
        records.push_back(std::move(record));
    }
    std::vector<std::shared_ptr<BuildingData>> out;
    for (int i = 0; i < kBuildings; ++i) {
        out.push_back(std::make_shared<BuildingData>(records[i]->id, rows[i % std::size(kTypes)], records[i]));
    }
    return out;
}

void Player() {
    auto player = std::make_shared<wendle::CJsonPlayer>();
    player->user = std::make_shared<wendle::CJsonUser>();
    player->base2 = std::make_shared<wendle::CJsonBase>();
    wendle::SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
    wendle::Utility::SetServerTime(kNow);
    // The soldier switch the soldier rows ask; the base has no base centre, so they stay closed.
    wendle::JCManager::Instance()->AddConfig<wendle::JCNormal>(
        std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "normal.json",
                                           wendle::JCManager::EncodeAsset(R"({"normal": {"slgSlodierProduce": 5}})")));
}

/// A building's kept count as a plain refresh holds it: the count, the record it was made from and
/// the record's level then.
struct PlainBuilding {
    const wendle::CJsonBuilding* record;
    int32_t level;
    BT type;
    size_t count;
};

/// The idle buttons and rows of each type: info, upgrade and the type's own buttons; the rows
/// whose sources are all there (the tank factory's soldier row is closed).
size_t PlainCounts(BT type) {
    switch (type) {
        case BT::BUILDING_METAL_FACTORY:
            return 3 + 3;
        case BT::BUILDING_WALL:
            return 3 + 1;
        case BT::BUILDING_TANK_FACTORY:
            return 4 + 2;
        case BT::BUILDING_POWER_STATION:
            return 3 + 2;
        case BT::BUILDING_PRISM_TOWER:
            return 2 + 3;
        case BT::BUILDING_HERO_ALTAR:
            return 3 + 2;
        default:
            return 0;
    }
}

// Refreshes of each side per iteration: the panel's piece and the kept counts' take turns.
constexpr int kRefreshesPerPiece = 256;

// Each side's piece is a function of its own, starting on a cache line: the loops are a few
// instructions a building, and inlined into one function each moved with the other's code (the
// kept counts took 148 ns in some builds and 272 in others with neither side changed).

/// A piece of the panel's refreshes; the last refresh's total.
[[gnu::noinline, gnu::aligned(64)]] size_t RefreshPiece(const std::vector<std::shared_ptr<BuildingData>>& buildings) {
    size_t total = 0;
    for (int r = 0; r < kRefreshesPerPiece; ++r) {
        total = 0;
        for (const auto& b : buildings) {
            total += b->GetBuildingFunTypes(false).size() + b->GetAttrDatas().size();
        }
        benchmark::DoNotOptimize(total);
    }
    return total;
}

/// A piece of the plain kept counts' refreshes; the last refresh's total.
[[gnu::noinline, gnu::aligned(64)]] size_t PlainPiece(std::vector<PlainBuilding>& plain) {
    size_t plainTotal = 0;
    for (int r = 0; r < kRefreshesPerPiece; ++r) {
        plainTotal = 0;
        for (PlainBuilding& b : plain) {
            const wendle::CJsonBuilding& r = *b.record;
            if (r.level != b.level || r.begin_upgrade != 0 || r.start_repaire_time != 0 || r.start_produce_time != 0)
                [[unlikely]] {
                b.level = r.level;
                b.count = PlainCounts(b.type);
            }
            plainTotal += b.count;
        }
        benchmark::DoNotOptimize(plainTotal);
    }
    return plainTotal;
}

// The panel's refresh against the plain kept counts, a piece of each in turn (see PairedSides).
void BM_PanelRefreshVsPlainKeptCounts(benchmark::State& state) {
    eng::Engine engine;
    Player();
    const auto buildings = Buildings();
    size_t total = 0;
    for (const auto& b : buildings) {  // each building makes its two lists once
        total += b->GetBuildingFunTypes(false).size() + b->GetAttrDatas().size();
    }
    std::vector<PlainBuilding> plain;
    for (int i = 0; i < kBuildings; ++i) {
        const wendle::CJsonBuilding* record = buildings[static_cast<size_t>(i)]->ServerData().get();
        const BT type = kTypes[i % std::size(kTypes)];
        plain.push_back({record, record->level, type, PlainCounts(type)});
    }
    size_t plainTotal = 0;
    {
        bench::PieceAllocations allocations(state, kRefreshesPerPiece);
        bench::PairedSides sides(state, "BM_PanelRefresh", "BM_PlainKeptCounts", kRefreshesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] { allocations.Count([&] { total = RefreshPiece(buildings); }); });
            sides.Time(1, [&] { plainTotal = PlainPiece(plain); });
        }
    }
    bench::Keep("BM_PanelRefresh", static_cast<double>(total));
    bench::Keep("BM_PlainKeptCounts", static_cast<double>(plainTotal));
    eng::ResetGlobalState();
}
BENCHMARK(BM_PanelRefreshVsPlainKeptCounts);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_PanelRefresh", "BM_PlainKeptCounts", 3.0);
    reporter.SameResult("BM_PanelRefresh", "BM_PlainKeptCounts", 0);
    reporter.AllocGoal("BM_PanelRefresh", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_PanelRefresh", "BM_PlainKeptCounts");
    });
}
