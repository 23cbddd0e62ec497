// Reading sprite-sheet description files: six sheets of 2,000 frames each (groups of 25 frames)
// read into frame groups by the sheet reader, against a raw simdjson parse of the same bytes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "ecs/render/PListParser.h"
#include "engine/core/Result.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kSheets = 6;
constexpr int kFrames = 2000;
constexpr int kGroupFrames = 25;

std::string MakeSheet(int sheet) {
    std::string s = "{\"frames\":{";
    for (int i = 0; i < kFrames; ++i) {
        const int x = (i % 40) * 50;
        const int y = (i / 40) * 60;
        char frame[400];
        std::snprintf(frame, sizeof frame,
                      "%s\"s%d_g%d/%04d.png\":{\"frame\":{\"x\":%d,\"y\":%d,\"w\":48,\"h\":%d},\"rotated\":%s,"
                      "\"trimmed\":true,\"spriteSourceSize\":{\"x\":%d,\"y\":1,\"w\":48,\"h\":%d},"
                      "\"sourceSize\":{\"w\":50,\"h\":60}}",
                      i == 0 ? "" : ",", sheet, i / kGroupFrames, i % kGroupFrames, x, y, 50 + i % 7,
                      i % 3 == 0 ? "true" : "false", i % 2, 50 + i % 7);
        s += frame;
    }
    s += "},\"meta\":{\"image\":\"sheet" + std::to_string(sheet) + ".png\",\"size\":{\"w\":2048,\"h\":4096}}}";
    return s;
}

const std::vector<std::string>& Sheets() {
    static const std::vector<std::string> sheets = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kSheets; ++i) {
            out.push_back(MakeSheet(i));
        }
        return out;
    }();
    return sheets;
}

int64_t SheetBytes() {
    int64_t n = 0;
    for (const std::string& s : Sheets()) {
        n += static_cast<int64_t>(s.size());
    }
    return n;
}

void BM_SheetLoad(benchmark::State& state) {
    int64_t frames = 0;
    size_t groups = 0;
    bool ok = true;
    for (auto _ : state) {
        frames = 0;
        groups = 0;
        for (const std::string& text : Sheets()) {
            auto parsed = wendle::PListParser::Parse(text);
            if (!parsed) {
                ok = false;
                break;
            }
            groups += parsed->groups.size();
            for (const auto& [name, list] : parsed->groups) {
                frames += list.total;
            }
            benchmark::DoNotOptimize(parsed->groups.data());
        }
    }
    if (::bench::Check(state, ok && groups == size_t{kSheets} * (kFrames / kGroupFrames),
                       "the sheets were not read into their groups")) {
        ::bench::Keep("sheets", static_cast<double>(frames));
    }
    state.SetBytesProcessed(state.iterations() * SheetBytes());
}
BENCHMARK(BM_SheetLoad)->Unit(benchmark::kMillisecond);

void BM_RawSimdjsonParse(benchmark::State& state) {
    std::vector<simdjson::padded_string> texts;
    for (const std::string& s : Sheets()) {
        texts.emplace_back(s);
    }
    simdjson::dom::parser parser;
    int64_t frames = 0;
    bool ok = true;
    for (auto _ : state) {
        frames = 0;
        for (const simdjson::padded_string& text : texts) {
            simdjson::dom::element doc;
            simdjson::dom::object table;
            if (parser.parse(text).get(doc) != simdjson::SUCCESS || doc["frames"].get(table) != simdjson::SUCCESS) {
                ok = false;
                break;
            }
            frames += static_cast<int64_t>(table.size());
        }
    }
    if (::bench::Check(state, ok, "the raw parse failed")) {
        ::bench::Keep("raw", static_cast<double>(frames));
    }
    state.SetBytesProcessed(state.iterations() * SheetBytes());
}
BENCHMARK(BM_RawSimdjsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ::bench::RatioReporter reporter(::bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_SheetLoad", "BM_RawSimdjsonParse", 2.0);
    reporter.SameResult("sheets", "raw", 0);
    return ::bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\n");
        ::bench::PrintRatio(reporter, "BM_SheetLoad", "BM_RawSimdjsonParse");
    });
}
