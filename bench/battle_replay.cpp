// The replay's two texts. Saving: the input log of 2,000 inputs written as its wire text (the
// encoding the finish's save runs), against a RapidJSON writer over the same inputs plus Base64 of
// its text; goal within 2x. Reading: a downloaded replay of about 300 KB read into players, log
// and record, against a simdjson parse of the same text; goal within 3x. Each pair checks that
// both sides handled the same amount of data.
#include <cstdint>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include "battle/session/PlaybackEntry.h"
#include "battle/world/PlaybackCodec.h"
#include "engine/codec/Base64.h"
#include "engine/json/RecordMapper.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kInputs = 2000;

// Half placements, a quarter moves, a quarter attacks, every frame within the battle.
std::shared_ptr<wendle::PlaybackInput> Log() {
    auto log = wendle::NewPlaybackInput(20002, 4242);
    log->frameTotal = 9000;
    log->md5 = "0123456789abcdef0123456789abcdef";
    for (int i = 0; i < kInputs; ++i) {
        const int frame = 1 + i * 4;
        if (i % 2 == 0) {
            wendle::PlaceUnitInput p;
            p.frameCount = frame;
            p.data.unitType = 300 + i % 7;
            p.data.unitLv = 1 + i % 9;
            p.data.x = static_cast<int16_t>(i * 13 % 30000);
            p.data.y = static_cast<int16_t>(-(i * 7 % 30000));
            log->placeUnitInputs.push_back(p);
            wendle::AddPlaceUnitCount(*log, p.data.unitType, 1);
        } else if (i % 4 == 1) {
            wendle::MoveToInput m;
            m.frameCount = frame;
            m.data.isAttacker = true;
            m.data.x = static_cast<int16_t>(i % 3000);
            m.data.y = static_cast<int16_t>(i % 2000);
            m.data.uniqueId = static_cast<uint16_t>(i);
            log->moveToInputs.push_back(m);
        } else {
            wendle::AttackToInput a;
            a.frameCount = frame;
            a.data.attackeId = static_cast<uint16_t>(i);
            a.data.targetId = static_cast<uint16_t>(i + 1);
            log->attackToInputs.push_back(a);
        }
    }
    return log;
}

void BM_SavePlaybackToBytes(benchmark::State& state) {
    const auto log = Log();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string wire = wendle::EncodePlaybackInput(*log);
        bytes = wire.size();
        benchmark::DoNotOptimize(bytes);
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_SavePlaybackToBytes", static_cast<double>(log->placeUnitInputs.size() + log->moveToInputs.size() +
                                                              log->attackToInputs.size()));
}
BENCHMARK(BM_SavePlaybackToBytes);

template <class W>
void Framed(W& w, int frame) {
    w.Key("frameCount");
    w.Int(frame);
    w.Key("data");
    w.StartObject();
}

void BM_RapidJsonWriterAndBase64(benchmark::State& state) {
    const auto log = Log();
    size_t bytes = 0;
    size_t inputs = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        inputs = 0;
        w.StartObject();
        w.Key("version");
        w.String(log->version.c_str());
        w.Key("seed");
        w.Uint(log->seed);
        w.Key("mode");
        w.Int(log->mode);
        w.Key("frameTotal");
        w.Int(log->frameTotal);
        w.Key("placeUnitInputs");
        w.StartArray();
        for (const auto& p : log->placeUnitInputs) {
            w.StartObject();
            Framed(w, p.frameCount);
            w.Key("instanceId");
            w.Int64(p.data.instanceId);
            w.Key("unitType");
            w.Int(p.data.unitType);
            w.Key("unitLv");
            w.Int(p.data.unitLv);
            w.Key("x");
            w.Int(p.data.x);
            w.Key("y");
            w.Int(p.data.y);
            w.EndObject();
            w.EndObject();
            ++inputs;
        }
        w.EndArray();
        for (const char* empty : {"placeWeaponInputs", "placeReinforceInputs", "switchAutoInputs"}) {
            w.Key(empty);
            w.StartArray();
            w.EndArray();
        }
        w.Key("moveToInputs");
        w.StartArray();
        for (const auto& m : log->moveToInputs) {
            w.StartObject();
            Framed(w, m.frameCount);
            w.Key("isAttacker");
            w.Bool(m.data.isAttacker);
            w.Key("x");
            w.Int(m.data.x);
            w.Key("y");
            w.Int(m.data.y);
            w.Key("uniqueId");
            w.Uint(m.data.uniqueId);
            w.EndObject();
            w.EndObject();
            ++inputs;
        }
        w.EndArray();
        w.Key("attackToInputs");
        w.StartArray();
        for (const auto& a : log->attackToInputs) {
            w.StartObject();
            Framed(w, a.frameCount);
            w.Key("attackeId");
            w.Uint(a.data.attackeId);
            w.Key("targetId");
            w.Uint(a.data.targetId);
            w.EndObject();
            w.EndObject();
            ++inputs;
        }
        w.EndArray();
        w.Key("placeUnitCounts");
        w.StartObject();
        for (const auto& [type, count] : log->placeUnitCounts) {
            const std::string key = std::to_string(type);
            w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            w.Int(count);
        }
        w.EndObject();
        w.Key("md5");
        w.String(log->md5.c_str());
        w.EndObject();
        const std::string wire =
            eng::codec::Base64Encode(eng::codec::AsBytes(std::string_view(buffer.GetString(), buffer.GetSize())));
        bytes = wire.size();
        benchmark::DoNotOptimize(bytes);
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_RapidJsonWriterAndBase64", static_cast<double>(inputs));
}
BENCHMARK(BM_RapidJsonWriterAndBase64);

// A replay of about 300 KB: two bases of 600 buildings each and the log above.
std::string Replay() {
    std::string text = "{\"battleGroup\":20002,\"result\":{\"id\":\"b\",\"star\":3},\"data\":\"";
    text += wendle::EncodePlaybackInput(*Log());
    text += "\"";
    for (const char* side : {"attacker", "defenser"}) {
        wendle::CJsonPlayer player;
        player.player_id = side[0] == 'a' ? 1 : 2;
        for (int64_t i = 0; i < 600; ++i) {
            auto b = std::make_shared<wendle::CJsonBuilding>();
            b->id = 100000 + i;
            b->type = 1 + static_cast<int>(i % 40);
            b->level = 1 + static_cast<int>(i % 20);
            b->x = i % 44;
            b->y = i / 44;
            b->hit_point = 1000 + static_cast<int>(i);
            player.building[b->id] = b;
        }
        text += std::string(",\"") + side + "\":" + eng::json::ToJson(player);
    }
    return text + "}";
}

void BM_ReadPlayback(benchmark::State& state) {
    const std::string text = Replay();
    size_t buildings = 0;
    for (auto _ : state) {
        auto entry = wendle::ReadPlayback(text);
        if (!bench::Check(state, static_cast<bool>(entry), "the replay is refused")) {
            return;
        }
        buildings = entry->attacker->building.size() + entry->defender->building.size();
        benchmark::DoNotOptimize(buildings);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    bench::Keep("BM_ReadPlayback", static_cast<double>(buildings));
}
BENCHMARK(BM_ReadPlayback);

void BM_SimdjsonParse(benchmark::State& state) {
    const std::string text = Replay();
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    size_t buildings = 0;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (!bench::Check(state, parser.parse(padded).get(root) == simdjson::SUCCESS, "simdjson refused the text")) {
            return;
        }
        buildings = 0;
        for (const char* side : {"attacker", "defenser"}) {
            simdjson::dom::object building;
            if (root[side]["building"].get(building) == simdjson::SUCCESS) {
                buildings += building.size();
            }
        }
        benchmark::DoNotOptimize(buildings);
    }
    bench::Keep("BM_SimdjsonParse", static_cast<double>(buildings));
}
BENCHMARK(BM_SimdjsonParse);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_SavePlaybackToBytes", "BM_RapidJsonWriterAndBase64", 2.0);
    reporter.SameResult("BM_SavePlaybackToBytes", "BM_RapidJsonWriterAndBase64", 0);
    reporter.RatioGoal("BM_ReadPlayback", "BM_SimdjsonParse", 3.0);
    reporter.SameResult("BM_ReadPlayback", "BM_SimdjsonParse", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_SavePlaybackToBytes", "BM_RapidJsonWriterAndBase64");
        bench::PrintRatio(reporter, "BM_ReadPlayback", "BM_SimdjsonParse");
    });
}
