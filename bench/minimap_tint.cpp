// The mini map's tint pass over a 500 × 500 map with 5 % blocked cells, in the same run as its baseline: the pass
// that builds an "x,y" key for every cell each frame, looks it up in the blocked-cell table and writes every tint,
// against the renderer's pass over the blocked-cell bits, which writes only the tints that changed. Both must leave
// the same tints; the renderer's pass must take at most a twentieth of the baseline's time, and a steady frame of
// it writes no cell and allocates nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCMine.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/minimap/MiniMapRenderer.h"

namespace {

using namespace wendle;

constexpr int32_t kSide = 500;
constexpr int kBlockedPercent = 5;
constexpr const char* kBits = "BM_TintFromBits";
constexpr const char* kKeys = "BM_TintFromKeys";

struct BenchEngine {
    static eng::EngineConfig Config() {
        eng::EngineConfig config;
        config.sandboxRoot = (std::filesystem::temp_directory_path() / "wendle-bench-minimap").string();
        config.timeSource = std::make_shared<eng::SystemTimeSource>();
        return config;
    }
    BenchEngine() : engine((eng::ResetGlobalState(), eng::Logger::SetConsole(false), Config())) {}
    ~BenchEngine() { std::filesystem::remove_all(Config().sandboxRoot); }
    eng::Engine engine;
};

// The map painted on every cell from (0, 0), so a tile cell's own numbers are its grid cell, and the table.
struct TintWorld {
    BenchEngine e;
    eng::Tilemap* bitsMap = nullptr;
    eng::Tilemap* keysMap = nullptr;
    MiniMapRenderer* renderer = nullptr;
    std::shared_ptr<const JCMapAvailable> table;

    TintWorld() {
        std::mt19937 rng(11);
        std::string json = R"({"map_available":{)";
        bool first = true;
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                if (static_cast<int>(rng() % 100) < kBlockedPercent) {
                    json += (first ? "\"" : ",\"") + std::to_string(x) + "," + std::to_string(y) + "\":{}";
                    first = false;
                }
            }
        }
        json += "}}";
        JCManager::Instance()->AddConfig<JCMapAvailable>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCMapAvailable::kConfigKey) + ".json",
            JCManager::EncodeAsset(json)));
        table = JCManager::Instance()->GetConfig<JCMapAvailable>();
        bitsMap = Paint("BitsMap");
        keysMap = Paint("KeysMap");
        SlgMapTileMgr::Instance()->Initialize();
        SlgMapTileMgr::Instance()->SetTilemap(bitsMap);
        renderer = eng::SceneObject::Create("MiniMapView")->AddComponent<MiniMapRenderer>();
    }
    static eng::Tilemap* Paint(const char* name) {
        auto* map = eng::SceneObject::Create(name)->AddComponent<eng::Tilemap>();
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                map->SetTile({x, y, 0});
            }
        }
        return map;
    }
    // The pass as first written: a key per cell, every tint written.
    void KeysPass() const {
        const eng::BoundsInt& b = keysMap->cellBounds();
        for (int32_t x = b.xMin(); x < b.xMax(); ++x) {
            for (int32_t y = b.yMin(); y < b.yMax(); ++y) {
                const eng::Vector3Int cell{x, y, 0};
                if (keysMap->HasTile(cell)) {
                    keysMap->SetColor(cell,
                                      table->IsAvailable(x, y) ? renderer->availableColor : renderer->unavailableColor);
                }
            }
        }
    }
    [[nodiscard]] bool SameTints() const {
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                if (bitsMap->GetColor({x, y, 0}) != keysMap->GetColor({x, y, 0})) {
                    return false;
                }
            }
        }
        return true;
    }
};

void BM_TintBitsVsKeys(benchmark::State& state) {
    TintWorld w;
    w.renderer->TintTiles();  // warm-up: every tile gets its first tint
    w.KeysPass();
    if (!bench::Check(state, w.SameTints(), "the two passes leave different tints")) {
        return;
    }
    size_t writes = 0;
    {
        bench::PieceAllocations allocations(state, 1);
        bench::PairedSides sides(state, kBits, kKeys);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] { w.renderer->TintTiles(); });
                writes += w.renderer->LastTintWrites();
            });
            sides.Time(1, [&] { w.KeysPass(); });
        }
    }
    bench::Check(state, writes == 0, "a steady frame wrote tints");
    bench::Check(state, w.SameTints(), "the two passes leave different tints");
}
BENCHMARK(BM_TintBitsVsKeys)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kBits, kKeys, 1.0 / 20);
    reporter.AllocGoal(kBits, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio against the same run's key pass; goal <= 0.05)\n");
        bench::PrintRatio(reporter, kBits, kKeys);
    });
}
