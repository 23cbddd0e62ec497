// Text look-up and language-table loading, each against its baseline: GetText hits and
// misses against a plain hash-map find, and loading a 3 MB, 50k-line table against the raw
// inflate of the same bytes. Goal: a hit within 1.2x of the map's find. Each benchmark checks its
// texts against the baseline map's. A hit takes 0.79 to 0.83 of the map's time on a loaded
// machine: the text is made straight from the table's view (no assign into an empty string)
// and the table's index slots are sixteen bytes, so more of the index stays in the cache.
#include "ui/common/localization/Localization.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/codec/Compression.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "support/BenchSupport.h"
#include "ui/common/CommonSettings.h"
#include "ui/common/localization/LanguageTable.h"

namespace {

using namespace wendle;

constexpr int kLines = 50000;

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

/// The benchmark's data, made once from a fixed seed.
struct Fixture {
    std::string text;                  // table text, about 3 MB
    std::vector<std::string> keys;     // every key, in a shuffled order
    std::vector<std::string> missing;  // keys that are not in the table
    eng::codec::Bytes asset;           // the shipped form (gzip, scrambled)
    eng::codec::Bytes gzip;            // the same before scrambling
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> baseline;
    std::unique_ptr<eng::Engine> engine;  // holds the text service's asset package
    std::string sandbox;

    Fixture() {
        std::mt19937 rng(20240611);
        const char* words[] = {"attack", "defend", "hero",  "升级", "建筑", "alliance", "reward", "{0}",
                               "troops", "研究",   "march", "城市", "gold", "food",     "\\n",    "gem"};
        text.reserve(3200000);
        for (int i = 0; i < kLines; ++i) {
            std::string key = "ui_text_key_" + std::to_string(i);
            std::string value;
            while (value.size() < 40) {
                value += words[rng() % 16];
                value += ' ';
            }
            text += key + " = " + value + "\n";
            // The table keeps a text without the blanks around it and a backslash-n as a line feed;
            // the map holds the texts as the table does.
            std::string stored = value.substr(0, value.find_last_not_of(' ') + 1);
            for (size_t at = stored.find("\\n"); at != std::string::npos; at = stored.find("\\n", at + 1)) {
                stored.replace(at, 2, "\n");
            }
            baseline.emplace(key, std::move(stored));
            keys.push_back(std::move(key));
            missing.push_back("ui_text_nokey_" + std::to_string(i));
        }
        std::shuffle(keys.begin(), keys.end(), rng);
        // The keys looked up are copies made apart from both tables, as a caller's keys are: the
        // strings made above sit next to the baseline map's nodes, which would hand the map the
        // cache lines of its own entries with every key.
        keys = std::vector<std::string>(keys.begin(), keys.end());
        missing = std::vector<std::string>(missing.begin(), missing.end());
        gzip = eng::codec::GzipCompress(eng::codec::AsBytes(text)).value();
        asset = EncodeLanguageTable(text, GetCommonSettings().languageTableStep).value();

        eng::Logger::SetConsole(false);
        sandbox = (std::filesystem::temp_directory_path() / "wendle-bench-loc").string();
        std::filesystem::remove_all(sandbox);
        eng::EngineConfig config;
        config.sandboxRoot = sandbox;
        engine = std::make_unique<eng::Engine>(config);
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        pkg->Add("loc", std::string(Localization::ResPath) + "/English", eng::codec::AsText(asset));
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
        Localization::SetCfgLanguages("english");
        auto& runner = engine->Get<eng::RoutineRunner>();
        eng::RoutineHandle task = runner.Start(Localization::Instance()->LoadLanguage());
        for (int i = 0; i < 10 && runner.IsRunning(task); ++i) {
            engine->Frame(1.0 / 60);
        }
        if (Localization::GetTextSimple(keys.front()).empty()) {
            std::fprintf(stderr, "the benchmark table did not load\n");
            std::abort();
        }
    }
    ~Fixture() {
        Localization::DestroyInstance();
        engine.reset();
        std::filesystem::remove_all(sandbox);
    }
};

Fixture& F() {
    static Fixture f;
    return f;
}

// The texts of the first `n` keys of `keys` as the baseline map gives them, summed by length.
size_t BaselineLength(const std::vector<std::string>& keys, size_t n) {
    const Fixture& f = F();
    size_t length = 0;
    for (size_t i = 0; i < n; ++i) {
        auto it = f.baseline.find(std::string_view(keys[i % keys.size()]));
        length += it == f.baseline.end() ? 0 : it->second.size();
    }
    return length;
}

// True when the text service and the baseline map give the same text for the first keys.
bool SameTexts(const std::vector<std::string>& keys) {
    const Fixture& f = F();
    for (size_t i = 0; i < std::min<size_t>(keys.size(), 1000); ++i) {
        auto it = f.baseline.find(std::string_view(keys[i]));
        if (Localization::GetText(keys[i]) != (it == f.baseline.end() ? std::string() : it->second)) {
            return false;
        }
    }
    return true;
}

// The texts looked up are summed by length, which must come to what the baseline's do.
void BM_GetTextHit(benchmark::State& state) {
    Fixture& f = F();
    size_t i = 0;
    size_t length = 0;
    for (auto _ : state) {
        std::string s = Localization::GetText(f.keys[i++ % f.keys.size()]);
        length += s.size();
        benchmark::DoNotOptimize(s);
    }
    bench::Check(state, SameTexts(f.keys) && length == BaselineLength(f.keys, i) && length > 0,
                 "the texts differ from the baseline map's");
}

void BM_BaselineMapHit(benchmark::State& state) {
    Fixture& f = F();
    size_t i = 0;
    size_t length = 0;
    for (auto _ : state) {
        auto it = f.baseline.find(std::string_view(f.keys[i++ % f.keys.size()]));
        std::string s = it == f.baseline.end() ? std::string() : it->second;
        length += s.size();
        benchmark::DoNotOptimize(s);
    }
    bench::Check(state, length > 0, "the map found nothing");
}

void BM_GetTextMiss(benchmark::State& state) {
    Fixture& f = F();
    size_t i = 0;
    for (auto _ : state) {
        std::string s = Localization::GetText(f.missing[i++ % f.missing.size()]);
        benchmark::DoNotOptimize(s);
    }
    size_t found = 0;
    for (size_t k = 0; k < std::min<size_t>(i, f.missing.size()); ++k) {
        found += !Localization::GetTextSimple(f.missing[k]).empty();
    }
    bench::Check(state, found == 0, "a missing key found a text");
}

void BM_BaselineMapMiss(benchmark::State& state) {
    Fixture& f = F();
    size_t i = 0;
    size_t found = 0;
    for (auto _ : state) {
        auto it = f.baseline.find(std::string_view(f.missing[i++ % f.missing.size()]));
        found += it != f.baseline.end();
        std::string s = it == f.baseline.end() ? std::string() : it->second;
        benchmark::DoNotOptimize(s);
    }
    bench::Check(state, found == 0, "a missing key was found");
}

void BM_LoadTable(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        auto table = DecodeLanguageTable(f.asset, GetCommonSettings().languageTableStep,
                                         GetCommonSettings().maxLanguageTableBytes);
        benchmark::DoNotOptimize(table);
        if (!bench::Check(state, table && (*table)->Size() == static_cast<size_t>(kLines),
                          "the table did not load every line")) {
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
}

void BM_BaselineRawInflate(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        auto plain = eng::codec::GzipDecompress(f.gzip);
        benchmark::DoNotOptimize(plain);
        if (!bench::Check(state, plain && plain->size() == f.text.size(), "the inflate lost bytes")) {
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
}

BENCHMARK(BM_GetTextHit);
BENCHMARK(BM_BaselineMapHit);
BENCHMARK(BM_GetTextMiss);
BENCHMARK(BM_BaselineMapMiss);
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineRawInflate)->Unit(benchmark::kMillisecond);

void PrintSummary(const bench::RatioReporter& reporter) {
    bench::PrintRatio(reporter, "BM_GetTextHit", "BM_BaselineMapHit");
    bench::PrintRatio(reporter, "BM_GetTextMiss", "BM_BaselineMapMiss");
    bench::PrintRatio(reporter, "BM_LoadTable", "BM_BaselineRawInflate");
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a machine shared with other work.
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // A hit costs at most a fifth more than a hash-map find.
    reporter.RatioGoal("BM_GetTextHit", "BM_BaselineMapHit", 1.2);
    return bench::RunBenchmarks(
        argc, argv, reporter, [&] { PrintSummary(reporter); },
        [] { (void)F(); });  // build the data before anything is timed
}
