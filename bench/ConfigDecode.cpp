// Decoding and mapping a 1 MB config table, and the real building table, against the raw steps
// they are made of.
// Baseline: raw AES-256-CBC decipher (OpenSSL EVP), raw inflate (zlib, into a ready buffer) and a
// raw simdjson parse of the same bytes, summed. After the runs, one line per table gives the time
// of the full decode-and-map divided by that sum (1 would mean no overhead at all); the building
// table's preparation (UpdateData) is timed and reported apart.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

size_t RawInflate(const std::string& gzip, std::string& out) {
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

void BM_DecodeAndMap(benchmark::State& state) {
    const Fixture& f = Data();
    // The loader's path: decode with read-ahead room into the buffers it keeps from one table to
    // the next, then map in place.
    const auto type = wendle::ConfigTableType::Of<wendle::bench::JCBenchTable>("JCBenchTable");
    wendle::ConfigDecodeBuffers buffers;
    for (auto _ : state) {
        auto n = ConfigAssetCodec::BytesDecryptPadded(f.asset, eng::json::kReadPadding, buffers);
        auto table = wendle::JCBase::ToObjectPadded(std::string_view(buffers.json.data(), n.value_or(0)), type);
        benchmark::DoNotOptimize(table);
        if (!table) {
            state.SkipWithError("the table did not map");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

void BM_RawAes(benchmark::State& state) {
    const Fixture& f = Data();
    std::string out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawAes(f, out));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.body.size()));
}

void BM_RawInflate(benchmark::State& state) {
    const Fixture& f = Data();
    std::string out(f.json.size(), '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawInflate(f.gzip, out));
    }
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

BENCHMARK(BM_DecodeAndMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSimdjson)->Unit(benchmark::kMillisecond);

// The real building table: decode and map as the loader does, its preparation, and the raw steps.
void BM_BuildingDecodeAndMap(benchmark::State& state) {
    const Fixture& f = BuildingData();
    const auto type = wendle::ConfigTableType::Of<wendle::JCBuilding>("Halvane.JCBuilding");
    wendle::ConfigDecodeBuffers buffers;
    for (auto _ : state) {
        auto n = ConfigAssetCodec::BytesDecryptPadded(f.asset, eng::json::kReadPadding, buffers);
        auto table = wendle::JCBase::ToObjectPadded(std::string_view(buffers.json.data(), n.value_or(0)), type);
        benchmark::DoNotOptimize(table);
        if (!table || table->report.warningCount != 0) {
            state.SkipWithError("the building table did not map cleanly");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}
void BM_BuildingMapOnly(benchmark::State& state) {
    const Fixture& f = BuildingData();
    const auto type = wendle::ConfigTableType::Of<wendle::JCBuilding>("Halvane.JCBuilding");
    std::string buffer = f.json + std::string(eng::json::kReadPadding, '\0');
    const std::string_view padded(buffer.data(), f.json.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(wendle::JCBase::ToObjectPadded(padded, type));
    }
}
void BM_BuildingUpdateData(benchmark::State& state) {
    const Fixture& f = BuildingData();
    auto table = wendle::JCBase::ToObject<wendle::JCBuilding>(f.json);
    for (auto _ : state) {
        // A fresh copy each time: a prepared row derives nothing a second time.
        state.PauseTiming();
        auto copy = std::make_shared<wendle::JCBuilding>(*table);
        state.ResumeTiming();
        copy->UpdateData();
        benchmark::DoNotOptimize(copy->_buildings);
    }
}
void BM_BuildingRawAes(benchmark::State& state) {
    const Fixture& f = BuildingData();
    std::string out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawAes(f, out));
    }
}
void BM_BuildingRawInflate(benchmark::State& state) {
    const Fixture& f = BuildingData();
    std::string out(f.json.size(), '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawInflate(f.gzip, out));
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
}
BENCHMARK(BM_BuildingDecodeAndMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingMapOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingUpdateData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingRawAes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingRawInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingRawSimdjson)->Unit(benchmark::kMillisecond);

// The two halves of BM_DecodeAndMap on their own.
void BM_DecodeOnly(benchmark::State& state) {
    const Fixture& f = Data();
    wendle::ConfigDecodeBuffers buffers;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConfigAssetCodec::BytesDecryptPadded(f.asset, eng::json::kReadPadding, buffers));
    }
}
void BM_MapOnly(benchmark::State& state) {
    const Fixture& f = Data();
    const auto type = wendle::ConfigTableType::Of<wendle::bench::JCBenchTable>("JCBenchTable");
    std::string buffer = f.json + std::string(eng::json::kReadPadding, '\0');
    const std::string_view padded(buffer.data(), f.json.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(wendle::JCBase::ToObjectPadded(padded, type));
    }
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapOnly)->Unit(benchmark::kMillisecond);

double g_longestLoadFrameMs = 0;      // the longest frame of any BM_LoadAllConfig run, for the summary
double g_longestRealLoadFrameMs = 0;  // the same of BM_LoadAllConfigReal

// The login load as the client runs it: the 17 core tables parsed in frames with a pause after
// every eighth. `assetOf` gives each core table's asset; a table for which `benchClass` says so is
// entered as the benchmark table under its registry class name, the others keep the game's class.
// Reports the longest frame, which is what a player would notice.
template <class AssetOf, class BenchClass>
double RunLoadAllConfig(benchmark::State& state, AssetOf assetOf, BenchClass benchClass) {
    eng::Logger::SetConsole(false);
    const std::string sandbox = (std::filesystem::temp_directory_path() / "wendle-bench-config").string();
    std::filesystem::remove_all(sandbox);
    double longest = 0;
    int64_t frames = 0;
    {
        eng::EngineConfig config;
        config.sandboxRoot = sandbox;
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
            // The load runs up to its first wait when started (here the request is done at once,
            // so the first eight tables): the client starts it inside a frame, so it counts as one.
            Clock::time_point start = Clock::now();
            runner.Start(manager->LoadAllConfig(package));
            for (int n = 0; n < 100; ++n) {
                const Clock::time_point end = Clock::now();
                longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
                ++frames;
                if (manager->LoadCompleted) {
                    break;
                }
                start = Clock::now();
                engine.Frame(1.0 / 60);
            }
            if (manager->ParsedCount() != 17) {
                state.SkipWithError("the core tables did not all load");
                break;
            }
        }
        eng::ResetGlobalState();  // while the engine still runs
    }
    std::filesystem::remove_all(sandbox);
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_per_load"] =
        static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    return longest;
}

// Every core table the 1 MB benchmark table.
void BM_LoadAllConfig(benchmark::State& state) {
    const Fixture& f = Data();
    const double longest = RunLoadAllConfig(
        state, [&](std::string_view) -> const std::string& { return f.asset; }, [](std::string_view) { return true; });
    g_longestLoadFrameMs = std::max(g_longestLoadFrameMs, longest);
}
BENCHMARK(BM_LoadAllConfig)->Unit(benchmark::kMillisecond);

// The core tables at the building table's size: the real building table under its own class
// (prepared by its UpdateData), the other core tables the benchmark table at about 0.7 MB.
void BM_LoadAllConfigReal(benchmark::State& state) {
    const Fixture& building = BuildingData();
    static const std::string other = ConfigAssetCodec::EncodeAsset(MakeTable(building.json.size()));
    const double longest = RunLoadAllConfig(
        state, [&](std::string_view key) -> const std::string& { return key == "building" ? building.asset : other; },
        [](std::string_view key) { return key != "building"; });
    g_longestRealLoadFrameMs = std::max(g_longestRealLoadFrameMs, longest);
}
BENCHMARK(BM_LoadAllConfigReal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);  // steadier than wall time on a shared machine
    auto time = [&](const char* name) {
        const bench::RatioReporter::Result* r = reporter.Find(name);
        return r ? r->time : 0.0;
    };
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        const double ours = time("BM_DecodeAndMap");
        const double raw = time("BM_RawAes") + time("BM_RawInflate") + time("BM_RawSimdjson");
        if (ours > 0 && raw > 0) {
            std::printf(
                "\nratio BM_DecodeAndMap / (BM_RawAes + BM_RawInflate + BM_RawSimdjson) = %.3f (%.2f ms / %.2f ms)\n",
                ours / raw, ours, raw);
        }
        const double decode = time("BM_DecodeOnly");
        const double floor = time("BM_RawAes") + time("BM_RawInflate");
        const double map = time("BM_MapOnly");
        const double parse = time("BM_RawSimdjson");
        if (decode > 0 && floor > 0 && map > 0 && parse > 0) {
            std::printf("ratio BM_DecodeOnly / (BM_RawAes + BM_RawInflate) = %.3f\n", decode / floor);
            std::printf("ratio BM_MapOnly / BM_RawSimdjson = %.3f\n", map / parse);
        }
        if (const bench::RatioReporter::Result* load = reporter.Find("BM_LoadAllConfig")) {
            std::printf("LoadAllConfig, 17 core tables of 1 MB: %.1f ms per load, longest frame %.1f ms\n", load->time,
                        g_longestLoadFrameMs);
        }
        const double building = time("BM_BuildingDecodeAndMap");
        const double buildingRaw =
            time("BM_BuildingRawAes") + time("BM_BuildingRawInflate") + time("BM_BuildingRawSimdjson");
        if (building > 0 && buildingRaw > 0) {
            std::printf(
                "ratio BM_BuildingDecodeAndMap / (raw AES + inflate + simdjson) = %.3f (%.2f ms / %.2f ms, "
                "%.2f MB)\n",
                building / buildingRaw, building, buildingRaw,
                static_cast<double>(BuildingData().json.size()) / (1 << 20));
        }
        const double buildingMap = time("BM_BuildingMapOnly");
        const double buildingParse = time("BM_BuildingRawSimdjson");
        if (buildingMap > 0 && buildingParse > 0) {
            std::printf("ratio BM_BuildingMapOnly / BM_BuildingRawSimdjson = %.3f\n", buildingMap / buildingParse);
        }
        const double update = time("BM_BuildingUpdateData");
        if (update > 0 && building > 0) {
            std::printf("JCBuilding UpdateData: %.3f ms (%.1f%% of its decode and map)\n", update,
                        100.0 * update / building);
        }
        if (const bench::RatioReporter::Result* load = reporter.Find("BM_LoadAllConfigReal")) {
            std::printf(
                "LoadAllConfig, 17 core tables of %.2f MB (the real building table): %.1f ms per load, "
                "longest frame %.1f ms (a 60 fps frame is 16.7 ms)\n",
                static_cast<double>(BuildingData().json.size()) / (1 << 20), load->time, g_longestRealLoadFrameMs);
        }
    });
}
