// The free-place search for a new building: FindEmptyRect on a level-5 map (64 x 80 cells) whose
// 300 buildings of side 4 fill everything but one far corner, against the same ring search whose
// candidate test reads the footprint's tags on the grid. Goal: within 2x of the tag form, and the
// same cell found.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/BenchSupport.h"

namespace {

constexpr int32_t kWall = 17;
constexpr int32_t kSide = 4;
constexpr int32_t kGhostSide = 2;

std::shared_ptr<wendle::BaseMapBuildData> Build(int64_t id, int32_t n, int32_t x, int32_t y) {
    auto b = std::make_shared<wendle::BaseMapBuildData>();
    b->Id = id;
    b->ModelID = kWall;
    b->LocalConfigID = kWall;
    b->GridNumber = n;
    b->PixelEdge = n * 20;
    b->SetSPosition(wendle::MapBuildModel::MapXYToSPosition(x, y));
    return b;
}

// A level-5 base shown by the map root: 16 x 20 blocks of side 4, all but the 4 x 5 blocks of
// the far corner built on, 300 buildings, placed and tagged.
struct CrowdedBase {
    eng::Engine engine;
    std::shared_ptr<wendle::BaseMap> map = std::make_shared<wendle::BaseMap>();

    CrowdedBase() {
        eng::Logger::SetConsole(false);
        map->MapExpand(5, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<wendle::BaseMapWorld>());
        int64_t id = 1;
        for (int32_t bx = 0; bx < 16; ++bx) {
            for (int32_t by = 0; by < 20; ++by) {
                if (bx >= 12 && by >= 15) {
                    continue;
                }
                (void)map->AddBuilding(Build(id++, kSide, (bx + 1) * kSide, (by + 1) * kSide), nullptr);
            }
        }
        eng::SceneObject::Create("MapDefine")->AddComponent<wendle::MapDefine>();
        wendle::MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(true);
        if (map->MapBuildDic().size() != 300) {
            bench::Fail("the base does not hold 300 buildings");
        }
    }
    ~CrowdedBase() { eng::ResetGlobalState(); }
    CrowdedBase(const CrowdedBase&) = delete;
    CrowdedBase& operator=(const CrowdedBase&) = delete;
};

double CellKey(const wendle::BaseMapBuildData& b) {
    return static_cast<double>(b.SPosition().x) * 1e6 + static_cast<double>(b.SPosition().y);
}

void BM_FindEmptyRect(benchmark::State& state) {
    CrowdedBase base;
    auto ghost = Build(wendle::BaseMapBuildData::PlacingId, kGhostSide, 0, 0);
    bool found = false;
    for (auto _ : state) {
        found = wendle::MapBuildModel::FindEmptyRect(*ghost);
        benchmark::DoNotOptimize(found);
    }
    if (!found) {
        bench::Fail("FindEmptyRect found no place");
    }
    bench::Keep("BM_FindEmptyRect", CellKey(*ghost));
}
BENCHMARK(BM_FindEmptyRect);

// The footprint with far corner (x, y) lies on the grid and no cell of it carries a tag.
bool TagsFree(wendle::MapGrid& grid, int32_t n, int32_t x, int32_t y) {
    for (const auto& [cell, obstacle] : wendle::MapBuildModel::GetPlaceList(n, x, y)) {
        (void)obstacle;
        if (!grid.IsXYValid(cell.x, cell.y) || grid.GetNode(cell.x, cell.y).obstacle != 0) {
            return false;
        }
    }
    return true;
}

void BM_TagSearch(benchmark::State& state) {
    CrowdedBase base;
    wendle::MapGrid& grid = *base.map->Grid();
    auto ghost = Build(wendle::BaseMapBuildData::PlacingId, kGhostSide, 0, 0);
    int32_t sx = 0;
    int32_t sy = 0;
    int32_t index = 0;
    (void)base.map->WorldPositionToGridIndex({0, 0}, sx, sy, index);
    std::vector<eng::Vector2Int> ring;
    bool found = false;
    for (auto _ : state) {
        found = false;
        ghost->SetSPosition(wendle::MapBuildModel::MapXYToSPosition(sx, sy));
        if (TagsFree(grid, kGhostSide, sx, sy)) {
            found = true;
        }
        for (int32_t r = 1; r <= 200 && !found; ++r) {
            if (!wendle::MapBuildModel::FindCenterSurroundIndex(false, {sx, sy}, base.map->XNumber(),
                                                                base.map->YNumber(), r, ring)) {
                break;
            }
            for (const eng::Vector2Int& c : ring) {
                ghost->SetSPosition(wendle::MapBuildModel::MapXYToSPosition(c.x, c.y));
                if (TagsFree(grid, kGhostSide, c.x, c.y)) {
                    found = true;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
    if (!found) {
        bench::Fail("the tag search found no place");
    }
    bench::Keep("BM_TagSearch", CellKey(*ghost));
}
BENCHMARK(BM_TagSearch);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_FindEmptyRect", "BM_TagSearch", 2.0);
    reporter.SameResult("BM_FindEmptyRect", "BM_TagSearch", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_FindEmptyRect", "BM_TagSearch");
    });
}
