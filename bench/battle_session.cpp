// The battle session's hit-point report: 250 events filled into a report record and the record
// written as the request's JSON, against a RapidJSON writer over a flat vector of the same
// (side, kind, id, hit points) entries. Goal: within 2x of the plain writer. Both check that
// they write the same number of entries.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "battle/session/BattleMgr.h"
#include "battle/world/BattleLogicHelper.h"
#include "engine/json/RecordMapper.h"
#include "net/messages/BattleMessages.gen.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kEntries = 250;

// Five kinds of entry in turn: attacker units and heroes, defender units, heroes and buildings.
std::vector<wendle::BattleUnitHpEvent> Events() {
    std::vector<wendle::BattleUnitHpEvent> events;
    for (int i = 0; i < kEntries; ++i) {
        wendle::BattleUnitHpEvent e;
        e.instanceId = 1000000 + i;
        e.hp = static_cast<float>(i * 37 % 5000) + 0.5f;
        const int kind = i % 5;
        e.isAttacker = kind < 2;
        e.unitType = kind == 4       ? wendle::ItemType::Building
                     : kind % 2 == 1 ? wendle::ItemType::Hero
                                     : wendle::ItemType::Army;
        events.push_back(e);
    }
    return events;
}

size_t Entries(const wendle::MsgReqBattleHPEvent& r) {
    return r.atkerHeroes.size() + r.atkerUnits.size() + r.atkerBuildings.size() + r.defenserUnits.size() +
           r.defenserHeroes.size() + r.defenserBuildings.size();
}

void BM_BattleMgrFillAndEncodeReport(benchmark::State& state) {
    const std::vector<wendle::BattleUnitHpEvent> events = Events();
    size_t entries = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        wendle::MsgReqBattleHPEvent record;
        wendle::BattleMgr::FillHpEventsForCache(record, events, false);
        const std::string text = eng::json::ToJson(record);
        entries = Entries(record);
        bytes = text.size();
        benchmark::DoNotOptimize(bytes);
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_BattleMgrFillAndEncodeReport", static_cast<double>(entries));
}
BENCHMARK(BM_BattleMgrFillAndEncodeReport);

struct Flat {
    int map;  // 0..5, in the record's order
    int64_t id;
    int32_t hp;
};

void BM_PlainWriterOverFlatPairs(benchmark::State& state) {
    const char* const names[] = {"atkerHeroes",   "atkerUnits",     "atkerBuildings",
                                 "defenserUnits", "defenserHeroes", "defenserBuildings"};
    const std::vector<wendle::BattleUnitHpEvent> events = Events();
    size_t entries = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<Flat> flat;
        flat.reserve(events.size());
        for (const auto& e : events) {
            const int map = e.unitType == wendle::ItemType::Hero       ? (e.isAttacker ? 0 : 4)
                            : e.unitType == wendle::ItemType::Building ? (e.isAttacker ? 2 : 5)
                                                                       : (e.isAttacker ? 1 : 3);
            flat.push_back({map, e.instanceId, static_cast<int32_t>(e.hp)});
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (int map = 0; map < 6; ++map) {
            writer.Key(names[map]);
            writer.StartObject();
            for (const Flat& f : flat) {
                if (f.map == map) {
                    const std::string key = std::to_string(f.id);
                    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
                    writer.Int(f.hp);
                }
            }
            writer.EndObject();
        }
        writer.EndObject();
        entries = flat.size();
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(bytes);
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_PlainWriterOverFlatPairs", static_cast<double>(entries));
}
BENCHMARK(BM_PlainWriterOverFlatPairs);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_BattleMgrFillAndEncodeReport", "BM_PlainWriterOverFlatPairs", 2.0);
    reporter.SameResult("BM_BattleMgrFillAndEncodeReport", "BM_PlainWriterOverFlatPairs", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_BattleMgrFillAndEncodeReport", "BM_PlainWriterOverFlatPairs");
    });
}
