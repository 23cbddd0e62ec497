// Applying the seeded stress world's whole-map zone reply (300 objects, 200 marches, 150 players)
// as the client does: inflate, decode into the reply record, fill the player and alliance caches,
// the four stores and their five events; against inflating the same body and parsing it with
// simdjson, in the same run. It must take at most five times that.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "app/ports/SlgMapPort.h"
#include "devserver/server/WorldMap.h"
#include "engine/codec/Compression.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "support/BenchSupport.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace {

using namespace wendle;

class EnteredMap final : public SlgMapPort {
public:
    bool IsEnterMap() override { return true; }
};

/// The gzipped reply body, made once, with the map bound.
const std::vector<uint8_t>& Body() {
    static const std::vector<uint8_t> body = [] {
        static eng::Engine engine;
        eng::Tilemap* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        SlgMapPort::Install(std::make_shared<EnteredMap>());
        devserver::WorldMap world(devserver::SeededWorld(7, devserver::WorldProfile::Stress), 10001, 125250);
        auto request =
            eng::json::JsonTree::Parse(R"({"zones":[{"start":{"x":0,"y":0},"end":{"x":499,"y":499}}],"dataType":0})");
        const auto zipped = world.Reply("game.slgLoadZoneMap", &request->Root(), 1767600000);
        return zipped ? *zipped : std::vector<uint8_t>{};
    }();
    return body;
}

void BM_ApplyZoneReply(benchmark::State& state) {
    const auto& body = Body();
    bench::Check(state, !body.empty(), "the stress world's body");
    for (auto _ : state) {
        auto plain = eng::codec::GzipDecompress(body);
        auto rsp = eng::json::ParseRecord<MsgRspSlgLoadZoneMap>(std::string(plain->begin(), plain->end()));
        SlgMapTileMgr::Instance()->ApplyZoneMap(*(*rsp)->data, 0);
        benchmark::ClobberMemory();
    }
    bench::Check(state, SlgCityInfoManager::Instance()->CityInfoList().size() == 135, "135 cities applied");
    bench::Check(state, SlgResourceInfoManager::Instance()->ResourceDataDic().size() == 75, "75 resource points");
    bench::Check(state, SlgEnemyInfoManager::Instance()->EnemyDataDic().size() == 75, "75 creeps");
    bench::Check(state, SlgCityInfoManager::Instance()->SystemCities().size() == 15, "15 system cities");
    bench::Check(state, SlgPathInfoManager::Instance()->PathDataDic().size() == 200, "200 marches");
}

/// The same body inflated and parsed into a simdjson document.
void BM_InflateAndParse(benchmark::State& state) {
    const auto& body = Body();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto plain = eng::codec::GzipDecompress(body);
        simdjson::dom::element doc;
        if (parser.parse(reinterpret_cast<const char*>(plain->data()), plain->size()).get(doc) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson refused the body");
            return;
        }
        benchmark::DoNotOptimize(doc);
    }
}

BENCHMARK(BM_ApplyZoneReply);
BENCHMARK(BM_InflateAndParse);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_ApplyZoneReply", "BM_InflateAndParse", 5.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = applying the stress world's zone reply: inflate, decode, caches, four stores, five "
            "events / inflate and simdjson parse of the same body, same run; goal <= 5)\n");
        bench::PrintRatio(reporter, "BM_ApplyZoneReply", "BM_InflateAndParse");
    });
}
