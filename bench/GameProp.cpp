// Loading a 2,000-line game property text (4 states of 8 frames each) into the store, against a
// raw split of the same lines and fields with std::from_chars into flat arrays, in the same run.
// Goal: within 3x of the split; both check that every line was read.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/legacy/Config.h"
#include "engine/core/GlobalState.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kLines = 2000;

// One line per id: 17 attributes, then 4 states of 28 fields, each with 8 frames of 10 fields.
std::string MakeText() {
    std::string text;
    for (int id = 1; id <= kLines; ++id) {
        text += std::to_string(id) + "$unit" + std::to_string(id) + ",Unit,2,2,40,4,8,tank,4,4,8,4,30,12,24,10,unit$";
        for (int s = 0; s < 4; ++s) {
            text += s ? "$" : "";
            text += "tank" + std::to_string(s) + ".png,64,3,64,5,anim,state" + std::to_string(s) +
                    ",4,init,8,512,0,128,1,20,256,0,640,20,10,5,5,1,2,3,4,5,6#";
            for (int f = 0; f < 8; ++f) {
                text += f ? "!" : "";
                text += "64," + std::to_string(100 + f * 64) + ",64," + std::to_string(f * 64) + ",1,2,3,4,5,6";
            }
        }
        text += "\n";
    }
    return text;
}

std::string g_text;  // the input, made once before the runs

const std::string& Text() { return g_text; }

void BM_ReadGameProp(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        state.PauseTiming();
        eng::ResetGlobalState();
        state.ResumeTiming();
        wendle::Config::ReadGameProp(text);
        benchmark::DoNotOptimize(wendle::Config::Items().size());
    }
    // One item per line, as many as the raw split finds lines.
    bench::Check(state, wendle::Config::Items().size() == static_cast<size_t>(kLines), "the store misses items");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadGameProp)->Unit(benchmark::kMillisecond);

// The same lines split at the same separators, every numeric field parsed into a flat array and
// every text field copied: the least any reader of this format does.
void BM_RawSplit(benchmark::State& state) {
    const std::string& text = Text();
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        std::vector<int32_t> numbers;
        std::vector<std::string> texts;
        numbers.reserve(kLines * 400);
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t eol = rest.find('\n');
            std::string_view line = rest.substr(0, eol);
            rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
            ++lines;
            size_t from = 0;
            while (from <= line.size()) {
                size_t at = line.find_first_of("$,#!%@", from);
                if (at == std::string_view::npos) {
                    at = line.size();
                }
                const std::string_view field = line.substr(from, at - from);
                int32_t v = 0;
                auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
                if (ec == std::errc() && p == field.data() + field.size()) {
                    numbers.push_back(v);
                } else {
                    texts.emplace_back(field);
                }
                from = at + 1;
            }
        }
        benchmark::DoNotOptimize(numbers.data());
        benchmark::DoNotOptimize(texts.data());
    }
    bench::Check(state, lines == static_cast<size_t>(kLines), "the split misses lines");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RawSplit)->Unit(benchmark::kMillisecond);

void PrintSummary(const bench::RatioReporter& reporter) {
    const auto* load = reporter.Find("BM_ReadGameProp");
    const auto* raw = reporter.Find("BM_RawSplit");
    const auto ratio = reporter.Ratio("BM_ReadGameProp", "BM_RawSplit");
    if (!load || !raw || !ratio) {
        return;
    }
    std::printf("\nsummary: ReadGameProp of %d lines %.2f ms, raw split %.2f ms, ratio %.2fx (target within 3x)\n",
                kLines, load->time, raw->time, *ratio);
}

}  // namespace

int main(int argc, char** argv) {
    g_text = MakeText();
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_ReadGameProp", "BM_RawSplit", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
