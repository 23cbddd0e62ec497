// The local picture cache: reading and decoding a 512 x 512 PNG of the download folder into a fresh
// entry (load, release, clear) against the picture decoder alone on the same bytes in memory, the
// two timed in turn in pieces of one picture. Goal: within 1.2x of the decoder. Both check that
// they made a 512 x 512 picture.
// Both sides decode the same PNG with the same decoder; the cache adds only a file read and an
// entry, so its ratio sits at 1.01 (1.009-1.010 in three runs beside builds) and its room under
// the goal stays at about 19 %, by the nature of the comparison rather than a fault of the cache.
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/app/Files.h"
#include "engine/codec/Picture.h"
#include "engine/core/Engine.h"
#include "support/BenchSupport.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/framework/images/UIAtlasManager.h"

namespace {

constexpr int kSide = 512;
constexpr const char* kName = "NotVer/bench_local_picture.png";

eng::codec::Bytes Png() {
    eng::codec::Picture p;
    p.width = kSide;
    p.height = kSide;
    p.pixels.resize(static_cast<size_t>(kSide) * kSide * 4);
    // Gradients with a little noise: a picture that compresses about as a photograph does.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            uint8_t* px = &p.pixels[(static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4];
            const uint32_t noise = (static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u) >> 29;
            px[0] = static_cast<uint8_t>(x / 2 + noise);
            px[1] = static_cast<uint8_t>(y / 2 + noise);
            px[2] = static_cast<uint8_t>((x + y) / 4);
            px[3] = 255;
        }
    }
    return *eng::codec::EncodePng(p);
}

// The cache's load against the decoder alone, one picture of each in turn (see PairedSides): a
// picture takes milliseconds already, so a piece is one.
void BM_LoadLocalPictureVsDecodePicture(benchmark::State& state) {
    eng::Engine engine;
    const eng::codec::Bytes png = Png();
    const std::string path = wendle::ResUtility::LocalizedDataPath() + kName;
    if (!eng::Files::WriteAtomic(path, std::string(png.begin(), png.end()))) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    wendle::UIAtlasManager& mgr = *wendle::UIAtlasManager::Instance();
    wendle::IAtlasRef ref;
    int loadedWidth = 0;
    int decodedWidth = 0;
    {
        bench::PairedSides sides(state, "BM_LoadLocalPicture", "BM_DecodePicture");
        for (auto _ : state) {
            sides.Time(0, [&] {
                const eng::TexturePtr tex = mgr.LoadLocalTexture(kName, &ref);
                loadedWidth = tex ? tex->width : 0;
                mgr.UnloadLocalTexture(kName);
                mgr.ForceClearLocalObj();
                benchmark::DoNotOptimize(loadedWidth);
            });
            sides.Time(1, [&] {
                auto picture = eng::codec::DecodePicture(eng::codec::ByteView(png.data(), png.size()));
                decodedWidth = picture ? picture->width : 0;
                benchmark::DoNotOptimize(decodedWidth);
            });
        }
    }
    bench::Check(state, loadedWidth == kSide, "the cache made the picture");
    bench::Check(state, decodedWidth == kSide, "the decoder made the picture");
    std::error_code ec;
    std::filesystem::remove(path, ec);
    wendle::UIAtlasManager::DestroyInstance();
}
BENCHMARK(BM_LoadLocalPictureVsDecodePicture);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_LoadLocalPicture", "BM_DecodePicture", 1.2);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_LoadLocalPicture", "BM_DecodePicture");
    });
}
