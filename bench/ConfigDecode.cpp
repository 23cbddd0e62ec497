// Decoding and mapping a 1 MB config table, and the real building table, against the raw steps
// they are made of; and the login load of the core tables, with its longest frame.
// Baseline: raw AES-256-CBC decipher (OpenSSL EVP), raw inflate (zlib, into a ready buffer) and a
// raw simdjson parse of the same bytes, one after another (each step also timed apart). Each
// table's decode-and-map and its baseline are timed in turn within one benchmark, in pieces of one
// decode each, so both meet the same moments of a shared machine. After the runs, one line per
// table gives the time of the full decode-and-map divided by that baseline (1 would mean no
// overhead at all; the goal is 1.5); the building table's preparation (UpdateData) is timed and
// reported apart. Every mapped table is checked to hold the rows the raw parse finds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <zlib.h>

#include "config/ConfigAssetCodec.h"
#include "config/ConfigTableTypes.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "ConfigBenchTable.gen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/codec/Base64.h"
#include "engine/codec/KeyDerivation.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "support/BenchSupport.h"

namespace {

using wendle::ConfigAssetCodec;

// A table of about `bytes` (1 MB by default): rows by id with the members most tables have.
std::string MakeTable(size_t bytes = size_t{1} << 20) {
    std::string json = "{\"bench\":{";
    for (int id = 1; json.size() < bytes; ++id) {
        if (id > 1) {
            json += ',';
        }
        const std::string n = std::to_string(id);
        json += "\"" + n + "\":{\"id\":" + n + ",\"name\":\"Row number " + n +
                "\",\"quality\":" + std::to_string(id % 6) + ",\"level\":" + std::to_string(id % 40) + ",\"cost\":[" +
                std::to_string(id * 10) + "," + std::to_string(id * 20) + "," + std::to_string(id * 30) +
                "],\"rates\":[0.25,1.5," + std::to_string(id % 100) + ".75],\"icon\":\"icon_" + n +
                "\",\"desc\":\"A row of the benchmark table, long enough to look like a real description.\"}";
    }
    json += "}}";
    return json;
}

// The building table as the game ships it: 400 rows of 30 levels (about 0.7 MB) with their
// per-level values, costs and typed arguments.
std::string MakeBuildingTable() {
    auto levels = [](int id, int scale, const char* suffix = "") {
        std::string out = "[";
        for (int lv = 1; lv <= 30; ++lv) {
            out += (lv > 1 ? "," : "") + std::to_string((id % 7 + lv) * scale) + suffix;
        }
        return out + "]";
    };
    std::string json = "{\"building\":{";
    for (int id = 1; id <= 400; ++id) {
        const std::string n = std::to_string(1000 + id);
        json += (id > 1 ? ",\"" : "\"") + n + "\":{\"size\":3,\"id\":" + n + ",\"model\":" + std::to_string(id % 40) +
                ",\"group\":" + std::to_string(id % 5) + ",\"category\":\"resource\",\"type\":\"mine\"" +
                ",\"singleLevel\":20,\"levelMod\":[[1,10],[11,20],[21,30]]" + ",\"hp\":" + levels(id, 100) +
                ",\"capacity\":" + levels(id, 1000) + ",\"costs\":[";
        for (int lv = 1; lv <= 30; ++lv) {
            // Requirements and prop costs on every fifth level, as upgrade tables have them.
            const std::string extra = lv % 5 == 0 ? ",\"re\":[[1,1," + std::to_string(lv) + "]],\"items\":[[5,2]]" : "";
            json += std::string(lv > 1 ? "," : "") + "{\"time\":" + std::to_string(lv * 60) +
                    ",\"r1\":" + std::to_string(lv * 100) + extra + ",\"CostLv\":" + std::to_string(lv) + "}";
        }
        json += "],\"args\":[[3," + levels(id, 2).substr(1) + "],\"addValue\":" + levels(id, 1, ".25") + "}";
    }
    return json + "}}";
}

struct Fixture {
    std::string json;
    std::string asset = ConfigAssetCodec::EncodeAsset(json);
    std::string body = asset.substr(8);
    std::vector<uint8_t> key, iv;
    std::string gzip;  // deciphered body

    explicit Fixture(std::string text) : json(std::move(text)) {
        const auto& s = ConfigAssetCodec::CipherSettings();
        auto salt = eng::codec::Base64Decode(s.saltBase64).value();
        iv = eng::codec::Base64Decode(s.ivBase64).value();
        key = eng::codec::Pbkdf1Sha1Extended(eng::codec::AsBytes(s.password), salt, s.keyIterations, 32).value();
        gzip = ConfigAssetCodec::AESDecrypt(body, s.password);
    }
};

Fixture& Data() {
    static Fixture f(MakeTable());
    return f;
}

Fixture& BuildingData() {
    static Fixture f(MakeBuildingTable());
    return f;
}

size_t RawAes(const Fixture& f, std::string& out) {
    out.resize(f.body.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, tail = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, f.key.data(), f.iv.data());
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(f.body.data()), static_cast<int>(f.body.size()));
    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    return static_cast<size_t>(n + tail);
}

size_t RawInflate(std::string_view gzip, std::string& out) {
    z_stream z{};
    inflateInit2(&z, 16 + MAX_WBITS);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    z.avail_in = static_cast<uInt>(gzip.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    size_t n = z.total_out;
    inflateEnd(&z);
    return n;
}

// The number of rows the raw parse finds in the table member `member` of a document, and the
// id of its last row: what a mapped table must hold too.
struct RawRows {
    size_t count = 0;
    int64_t lastId = 0;
};
RawRows CountRows(const std::string& json, const char* member) {
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    RawRows rows;
    if (parser.parse(json).get(doc) != simdjson::SUCCESS) {
        return rows;
    }
    simdjson::dom::object table;
    if (doc[member].get(table) != simdjson::SUCCESS) {
        return rows;
    }
    for (auto [key, row] : table) {
        ++rows.count;
        if (row["id"].get(rows.lastId) != simdjson::SUCCESS) {
            rows.lastId = -1;
        }
    }
    return rows;
}

// True when a mapped benchmark table holds the rows the raw parse finds.
bool SameRows(const wendle::JCBase* base, const RawRows& raw) {
    const auto* table = dynamic_cast<const wendle::bench::JCBenchTable*>(base);
    return table && raw.count > 0 && table->bench.size() == raw.count &&
           table->bench.At(raw.count - 1).second.id == raw.lastId && !table->bench.At(0).second.desc.empty();
}

// Decodes of each side per piece: one decode of a table takes milliseconds already.
constexpr int kDecodesPerPiece = 1;

// The loader's path against the raw steps it is made of, a decode of each in turn (see
// PairedSides), as `ours` and `baseline`. The loader's path decodes with read-ahead room into the
// buffers it keeps from one table to the next, then maps in place; the table must hold every row
// the raw parse finds. The raw steps run one after another, as the loader's path runs them:
// decipher, inflate into a ready buffer, parse.
template <class Table>
void DecodeAndMapVsRaw(benchmark::State& state, const Fixture& f, const char* className,
                       const std::function<bool(const wendle::JCBase*)>& same, const RawRows& raw,
                       const std::string& ours, const std::string& baseline) {
    const auto type = wendle::ConfigTableType::Of<Table>(className);
    wendle::ConfigDecodeBuffers buffers;
    bool compared = false;
    std::string deciphered;
    std::string json(f.json.size() + simdjson::SIMDJSON_PADDING, '\0');
    simdjson::dom::parser parser;
    {
        bench::PairedSides sides(state, ours, baseline, kDecodesPerPiece);
        for (auto _ : state) {
            bool mapped = false;
            bool rows = true;
            sides.Time(0, [&] {
                auto n = ConfigAssetCodec::BytesDecryptPadded(f.asset, eng::json::kReadPadding, buffers);
                auto table = wendle::JCBase::ToObjectPadded(std::string_view(buffers.json.data(), n.value_or(0)), type);
                benchmark::DoNotOptimize(table);
                mapped = table && table->report.warningCount == 0;
                if (mapped && !compared) {
                    rows = same(table->table.get());
                }
            });
            if (!bench::Check(state, mapped, "the table did not map cleanly") ||
                !bench::Check(state, rows, "the table misses rows")) {
                break;
            }
            compared = true;
            bool parsed = false;
            sides.Time(1, [&] {
                const size_t n = RawAes(f, deciphered);
                const size_t length = RawInflate(std::string_view(deciphered.data(), n), json);
                simdjson::dom::element doc;
                const auto code = parser.parse(json.data(), length, false).get(doc);
                benchmark::DoNotOptimize(doc);
                parsed = code == simdjson::SUCCESS && length == f.json.size();
            });
            if (!bench::Check(state, parsed, "the raw steps failed")) {
                break;
            }
        }
    }
    simdjson::dom::element doc;
    bench::Check(state, parser.parse(f.json).get(doc) == simdjson::SUCCESS && raw.count > 0,
                 "the raw parse finds no rows");
    // Both sides' bytes: the benchmark's own time covers both.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDecodesPerPiece * 2 * f.json.size()));
}

const RawRows& BenchRows() {
    static const RawRows rows = CountRows(Data().json, "bench");
    return rows;
}
const RawRows& BuildingRows() {
    static const RawRows rows = CountRows(BuildingData().json, "building");
    return rows;
}

void BM_DecodeAndMapVsRaw(benchmark::State& state) {
    DecodeAndMapVsRaw<wendle::bench::JCBenchTable>(
        state, Data(), "JCBenchTable", [](const wendle::JCBase* t) { return SameRows(t, BenchRows()); }, BenchRows(),
        "BM_DecodeAndMap", "BM_RawDecodeAndParse");
}

void BM_RawAes(benchmark::State& state) {
    const Fixture& f = Data();
    std::string out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawAes(f, out));
    }
    bench::Check(state, out.compare(0, f.gzip.size(), f.gzip) == 0, "the raw decipher differs from the codec's");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.body.size()));
}

void BM_RawInflate(benchmark::State& state) {
    const Fixture& f = Data();
    std::string out(f.json.size(), '\0');
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n = RawInflate(f.gzip, out));
    }
    bench::Check(state, n == f.json.size() && out == f.json, "the raw inflate differs from the table's text");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

void BM_RawSimdjson(benchmark::State& state) {
    const Fixture& f = Data();
    simdjson::dom::parser parser;
    simdjson::padded_string padded(f.json);
    for (auto _ : state) {
        simdjson::dom::element doc;
        benchmark::DoNotOptimize(parser.parse(padded).get(doc));
    }
    bench::Check(state, BenchRows().count > 0, "the raw parse finds no rows");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

BENCHMARK(BM_DecodeAndMapVsRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSimdjson)->Unit(benchmark::kMillisecond);

// True when a mapped building table holds the rows the raw parse finds.
bool SameBuildings(const wendle::JCBase* base) {
    const auto* table = dynamic_cast<const wendle::JCBuilding*>(base);
    const RawRows& raw = BuildingRows();
    return table && raw.count > 0 && table->building.size() == raw.count &&
           table->building.At(raw.count - 1).second.id == raw.lastId;
}

// The real building table: decode and map as the loader does, its preparation, and the raw steps.
void BM_BuildingDecodeAndMapVsRaw(benchmark::State& state) {
    DecodeAndMapVsRaw<wendle::JCBuilding>(state, BuildingData(), "Halvane.JCBuilding", SameBuildings, BuildingRows(),
                                          "BM_BuildingDecodeAndMap", "BM_BuildingRawDecodeAndParse");
}
void BM_BuildingMapOnly(benchmark::State& state) {
    const Fixture& f = BuildingData();
    const auto type = wendle::ConfigTableType::Of<wendle::JCBuilding>("Halvane.JCBuilding");
    std::string buffer = f.json + std::string(eng::json::kReadPadding, '\0');
    const std::string_view padded(buffer.data(), f.json.size());
    for (auto _ : state) {
        auto table = wendle::JCBase::ToObjectPadded(padded, type);
        benchmark::DoNotOptimize(table);
        if (!bench::Check(state, table && SameBuildings(table->table.get()), "the table misses rows")) {
            break;
        }
    }
}
void BM_BuildingUpdateData(benchmark::State& state) {
    const Fixture& f = BuildingData();
    auto table = wendle::JCBase::ToObject<wendle::JCBuilding>(f.json);
    if (!bench::Check(state, table && SameBuildings(table.get()), "the table did not map")) {
        return;
    }
    for (auto _ : state) {
        // A fresh copy each time: a prepared row derives nothing a second time.
        state.PauseTiming();
        auto copy = std::make_shared<wendle::JCBuilding>(*table);
        state.ResumeTiming();
        copy->UpdateData();
        benchmark::DoNotOptimize(copy->_buildings);
    }
}
void BM_BuildingRawSimdjson(benchmark::State& state) {
    const Fixture& f = BuildingData();
    simdjson::dom::parser parser;
    simdjson::padded_string padded(f.json);
    for (auto _ : state) {
        simdjson::dom::element doc;
        benchmark::DoNotOptimize(parser.parse(padded).get(doc));
    }
    bench::Check(state, BuildingRows().count == 400, "the raw parse finds the wrong number of rows");
}
BENCHMARK(BM_BuildingDecodeAndMapVsRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingMapOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingUpdateData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingRawSimdjson)->Unit(benchmark::kMillisecond);

// The two halves of BM_DecodeAndMap on their own.
void BM_DecodeOnly(benchmark::State& state) {
    const Fixture& f = Data();
    wendle::ConfigDecodeBuffers buffers;
    std::optional<size_t> n;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n = ConfigAssetCodec::BytesDecryptPadded(f.asset, eng::json::kReadPadding, buffers));
    }
    bench::Check(state, n && *n == f.json.size() && buffers.json.compare(0, *n, f.json) == 0,
                 "the decoded text differs from the table's");
}
void BM_MapOnly(benchmark::State& state) {
    const Fixture& f = Data();
    const auto type = wendle::ConfigTableType::Of<wendle::bench::JCBenchTable>("JCBenchTable");
    std::string buffer = f.json + std::string(eng::json::kReadPadding, '\0');
    const std::string_view padded(buffer.data(), f.json.size());
    for (auto _ : state) {
        auto table = wendle::JCBase::ToObjectPadded(padded, type);
        benchmark::DoNotOptimize(table);
        if (!bench::Check(state, table && SameRows(table->table.get(), BenchRows()), "the table misses rows")) {
            break;
        }
    }
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapOnly)->Unit(benchmark::kMillisecond);

// The longest frame of each load benchmark, for the summary.
std::map<std::string, double> g_longestFrameMs;

// The login load as the client runs it, on the machine's clock (as the client runs it, so the
// frame budget applies): the 17 core tables parsed in frames. `assetOf` gives each core table's
// asset; a table for which `benchClass` says so is entered as the benchmark table under its
// registry class name, the others keep the game's class. `rowsOf` gives the rows a benchmark
// table must have after the load. Reports the longest frame, which is what a player would notice.
template <class AssetOf, class BenchClass, class RowsOf>
void RunLoadAllConfig(benchmark::State& state, const char* name, AssetOf assetOf, BenchClass benchClass,
                      RowsOf rowsOf) {
    eng::Logger::SetConsole(false);
    const std::string sandbox = (std::filesystem::temp_directory_path() / "wendle-bench-config").string();
    std::filesystem::remove_all(sandbox);
    double longest = 0;
    int64_t frames = 0;
    {
        eng::EngineConfig config;
        config.sandboxRoot = sandbox;
        config.timeSource = std::make_shared<eng::SystemTimeSource>();
        eng::Engine engine(config);
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        pkg->SetLoadFrames(0);
        for (const wendle::ConfigRegistryRow& row : wendle::JCManager::CfgTypes()) {
            if (row.core) {
                if (benchClass(row.key)) {
                    wendle::ConfigTableTypes::Register<wendle::bench::JCBenchTable>(std::string(row.className));
                }
                pkg->Add("jsonconfig", std::string(wendle::kConfigAssetFolder) + std::string(row.key) + ".json",
                         assetOf(row.key));
            }
        }
        pkg->Add("jsonconfig", std::string(wendle::kConfigAssetFolder) + "version", "1.0.0");
        eng::Package* package = eng::AssetSystem::Get().AddPackage(std::move(pkg));
        auto& runner = engine.Get<eng::RoutineRunner>();
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            wendle::JCManager* manager = wendle::JCManager::Instance();
            // The load runs up to its first wait when started (here the request is done at once):
            // the client starts it inside a frame, so it counts as one.
            Clock::time_point start = Clock::now();
            runner.Start(manager->LoadAllConfig(package));
            for (int n = 0; n < 100000; ++n) {
                const Clock::time_point end = Clock::now();
                longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
                ++frames;
                if (manager->LoadCompleted) {
                    break;
                }
                start = Clock::now();
                engine.Frame(1.0 / 60);
            }
            if (!bench::Check(state, manager->LoadCompleted && manager->ParsedCount() == 17,
                              "the core tables did not all load")) {
                break;
            }
            for (const wendle::ConfigRegistryRow& row : wendle::JCManager::CfgTypes()) {
                const RawRows* raw = row.core && benchClass(row.key) ? rowsOf(row.key) : nullptr;
                if (!raw) {
                    continue;
                }
                auto table = manager->GetConfig(wendle::ConfigTableTypes::Find(row.className), row.className);
                if (!bench::Check(state, SameRows(table.get(), *raw),
                                  "table " + std::string(row.key) + " misses rows")) {
                    break;
                }
            }
        }
        eng::ResetGlobalState();  // while the engine still runs
    }
    std::filesystem::remove_all(sandbox);
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_per_load"] =
        static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    double& kept = g_longestFrameMs[name];
    kept = std::max(kept, longest);
}

// Every core table the 1 MB benchmark table.
void BM_LoadAllConfig(benchmark::State& state) {
    const Fixture& f = Data();
    RunLoadAllConfig(
        state, "BM_LoadAllConfig", [&](std::string_view) -> const std::string& { return f.asset; },
        [](std::string_view) { return true; }, [](std::string_view) { return &BenchRows(); });
}
BENCHMARK(BM_LoadAllConfig)->Unit(benchmark::kMillisecond);

// The core tables at the building table's size: the real building table under its own class
// (prepared by its UpdateData), the other core tables the benchmark table at about 0.7 MB.
void BM_LoadAllConfigReal(benchmark::State& state) {
    const Fixture& building = BuildingData();
    static const std::string otherJson = MakeTable(building.json.size());
    static const std::string other = ConfigAssetCodec::EncodeAsset(otherJson);
    static const RawRows otherRows = CountRows(otherJson, "bench");
    RunLoadAllConfig(
        state, "BM_LoadAllConfigReal",
        [&](std::string_view key) -> const std::string& { return key == "building" ? building.asset : other; },
        [](std::string_view key) { return key != "building"; }, [](std::string_view) { return &otherRows; });
}
BENCHMARK(BM_LoadAllConfigReal)->Unit(benchmark::kMillisecond);

// One core table of 100,000 rows (about 22 MB of text) among the others of 1 MB: the frames a
// table far larger than a frame's budget takes.
constexpr size_t kLargeTableBytes = size_t{22} << 20;
void BM_LoadAllConfigLarge(benchmark::State& state) {
    static const std::string largeJson = MakeTable(kLargeTableBytes);
    static const std::string large = ConfigAssetCodec::EncodeAsset(largeJson);
    static const RawRows largeRows = CountRows(largeJson, "bench");
    const Fixture& f = Data();
    RunLoadAllConfig(
        state, "BM_LoadAllConfigLarge",
        [&](std::string_view key) -> const std::string& { return key == "building" ? large : f.asset; },
        [](std::string_view) { return true; },
        [](std::string_view key) { return key == "building" ? &largeRows : &BenchRows(); });
    state.counters["large_rows"] = static_cast<double>(largeRows.count);
}
BENCHMARK(BM_LoadAllConfigLarge)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);  // steadier than wall time on a shared machine
    // Decoding and mapping a table costs at most half again the raw steps it is made of.
    reporter.RatioGoal("BM_DecodeAndMap", "BM_RawDecodeAndParse", 1.5);
    reporter.RatioGoal("BM_BuildingDecodeAndMap", "BM_BuildingRawDecodeAndParse", 1.5);
    auto time = [&](const char* name) {
        const bench::RatioReporter::Result* r = reporter.Find(name);
        return r ? r->time : 0.0;
    };
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\n");
        bench::PrintRatio(reporter, "BM_DecodeAndMap", "BM_RawDecodeAndParse");
        const double raw = time("BM_RawAes") + time("BM_RawInflate") + time("BM_RawSimdjson");
        if (time("BM_DecodeAndMap") > 0 && raw > 0) {
            std::printf("ratio BM_DecodeAndMap / (BM_RawAes + BM_RawInflate + BM_RawSimdjson) = %.3f\n",
                        time("BM_DecodeAndMap") / raw);
        }
        const double decode = time("BM_DecodeOnly");
        const double floor = time("BM_RawAes") + time("BM_RawInflate");
        if (decode > 0 && floor > 0) {
            std::printf("ratio BM_DecodeOnly / (BM_RawAes + BM_RawInflate) = %.3f\n", decode / floor);
        }
        bench::PrintRatio(reporter, "BM_MapOnly", "BM_RawSimdjson");
        bench::PrintRatio(reporter, "BM_BuildingDecodeAndMap", "BM_BuildingRawDecodeAndParse");
        bench::PrintRatio(reporter, "BM_BuildingMapOnly", "BM_BuildingRawSimdjson");
        const double update = time("BM_BuildingUpdateData");
        const double building = time("BM_BuildingDecodeAndMap");
        if (update > 0 && building > 0) {
            std::printf("JCBuilding UpdateData: %.3f ms (%.1f%% of its decode and map)\n", update,
                        100.0 * update / building);
        }
        const std::pair<const char*, std::string> loads[] = {
            {"BM_LoadAllConfig", "17 core tables of 1 MB"},
            {"BM_LoadAllConfigReal", "17 core tables of 0.77 MB (the real building table)"},
            {"BM_LoadAllConfigLarge", "16 core tables of 1 MB and one of 100,000 rows (22 MB)"},
        };
        for (const auto& [name, what] : loads) {
            const auto* load = reporter.Find(std::string(name) +
                                             (std::string(name) == "BM_LoadAllConfigLarge" ? "/iterations:1" : ""));
            const auto longest = g_longestFrameMs.find(name);
            if (load && longest != g_longestFrameMs.end()) {
                std::printf(
                    "LoadAllConfig, %s: %.1f ms per load, longest frame %.1f ms (budget %.0f ms, a 60 fps "
                    "frame is 16.7 ms)\n",
                    what.c_str(), load->time, longest->second, wendle::ConfigLoadSettings{}.frameBudgetMs);
            }
        }
    });
}
