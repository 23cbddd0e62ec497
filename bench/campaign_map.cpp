// Reading a campaign's map file of 5,000 items (about 400 KB) and picking one stage's items in drawing order,
// against a DOM parse of the same bytes by the engine's JSON reader, in the same run. It must take at most twice
// that.
#include <cstdint>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "battle/campaign/ui/map/CampaignMapFile.h"
#include "engine/json/JsonTree.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;

constexpr int kItems = 5000;
constexpr int kStages = 5;

/// The map file, made once: items spread over five stages and two bands, in an order the sort has to mend.
const std::string& MapFile() {
    static const std::string text = [] {
        std::string out = "[";
        for (int i = 0; i < kItems; ++i) {
            char entry[160];
            std::snprintf(entry, sizeof entry,
                          "%s{\"name\":\"m%05d\",\"stage\":%d,\"process\":%d,\"siblingIndex\":%d,"
                          "\"prefabPath\":\"Maps/7/I%05d.layout\"}",
                          i ? "," : "", i, 1 + (i * 7) % kStages, (i % 3) ? 0 : 50, (kItems - i) % 97, i);
            out += entry;
        }
        return out + "]";
    }();
    return text;
}

void BM_ReadAndPickStage(benchmark::State& state) {
    const std::string& text = MapFile();
    size_t picked = 0;
    for (auto _ : state) {
        auto items = CampaignMapFile::Read(text);
        if (!items) {
            state.SkipWithError("the map file does not read");
            return;
        }
        const auto stage = CampaignMapFile::StageItems(std::move(items.value()), 3);
        picked = stage.size();
        benchmark::DoNotOptimize(stage.data());
    }
    bench::Check(state, picked == kItems / kStages, "one stage's fifth of the items");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

/// The same bytes parsed into the engine reader's tree.
void BM_DomParse(benchmark::State& state) {
    const std::string& text = MapFile();
    for (auto _ : state) {
        auto tree = eng::json::JsonTree::Parse(text);
        if (!tree) {
            state.SkipWithError("the reader refused the file");
            return;
        }
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_ReadAndPickStage);
BENCHMARK(BM_DomParse);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_ReadAndPickStage", "BM_DomParse", 2.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = reading the 5,000-item map file and picking one stage in drawing order / the engine "
            "reader's DOM parse of the same %zu bytes, same run; goal <= 2)\n",
            MapFile().size());
        bench::PrintRatio(reporter, "BM_ReadAndPickStage", "BM_DomParse");
    });
}
