// Reading sprite-sheet description files: six sheets of 2,000 frames each (groups of 25 frames)
// read into frame groups by the sheet reader, against a raw simdjson parse of the same bytes that
// reads what the reader reads: the text copied into the parser's padded buffer, as the reader
// copies it, and every member of every frame visited with its values taken into a flat array of
// frames, with no checks, no grouping and no names kept.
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

// The values of one frame as the raw pass takes them.
struct RawFrame {
    int64_t values[10] = {};  // frame x, y, w, h; trimmed x, y, w, h; source w, h
    bool rotated = false;
    bool trimmed = false;
};

// Takes the integer members of `rect` in file order into `out`, at most `n`; false on a non-object.
bool RawInts(simdjson::dom::element rect, int64_t* out, size_t n) {
    simdjson::dom::object object;
    if (rect.get(object) != simdjson::SUCCESS) {
        return false;
    }
    size_t i = 0;
    for (simdjson::dom::key_value_pair field : object) {
        int64_t v = 0;
        if (i < n && field.value.get(v) == simdjson::SUCCESS) {
            out[i++] = v;
        }
    }
    return true;
}

void BM_RawSimdjsonParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    std::vector<RawFrame> frames;
    int64_t count = 0;
    int64_t sum = 0;
    bool ok = true;
    for (auto _ : state) {
        count = 0;
        sum = 0;
        for (const std::string& text : Sheets()) {
            frames.clear();
            simdjson::dom::element doc;
            simdjson::dom::object table;
            if (parser.parse(text.data(), text.size(), true).get(doc) != simdjson::SUCCESS ||
                doc["frames"].get(table) != simdjson::SUCCESS) {
                ok = false;
                break;
            }
            for (simdjson::dom::key_value_pair entry : table) {
                simdjson::dom::object members;
                if (entry.value.get(members) != simdjson::SUCCESS) {
                    ok = false;
                    break;
                }
                RawFrame& f = frames.emplace_back();
                for (simdjson::dom::key_value_pair m : members) {
                    if (m.key == "frame") {
                        ok = RawInts(m.value, f.values, 4) && ok;
                    } else if (m.key == "spriteSourceSize") {
                        ok = RawInts(m.value, f.values + 4, 4) && ok;
                    } else if (m.key == "sourceSize") {
                        ok = RawInts(m.value, f.values + 8, 2) && ok;
                    } else if (m.key == "rotated") {
                        ok = m.value.get(f.rotated) == simdjson::SUCCESS && ok;
                    } else if (m.key == "trimmed") {
                        ok = m.value.get(f.trimmed) == simdjson::SUCCESS && ok;
                    }
                }
            }
            count += static_cast<int64_t>(frames.size());
            for (const RawFrame& f : frames) {
                sum += f.values[2] + f.values[9] + (f.rotated ? 1 : 0);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    if (::bench::Check(state, ok && sum > 0, "the raw parse failed")) {
        ::bench::Keep("raw", static_cast<double>(count));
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
