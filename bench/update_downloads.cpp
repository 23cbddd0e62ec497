// The update stages' file work against the raw calls it is made of, in one run:
// - `_DownloadHandler::ReceiveData` of 200 KB blocks (a 10 MB download, the file opened and
//   closed by the handler) against `fwrite` of the same blocks to a plain file;
// - `ResUtility::md5file` of a 100 MB file against one raw OpenSSL MD5 pass over the same file
//   (read in 1 MB blocks), the two timed in turn in pieces of one digest.
// Goal: both within 1.2x. Each checks that the bytes written or the digest are right.
// md5file is one MD5 pass over the file in blocks, the very work of its baseline, so its ratio sits
// at 1.00 (0.996-1.002 in three runs beside builds): about 20 % under the goal and no further, by
// the nature of the comparison. The handler's writes stay near 0.9 (0.88-0.91).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "support/BenchSupport.h"
#include "ui/common/download/_DownloadHandler.h"
#include "ui/common/resources/ResUtility.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kBlock = 204'800;
constexpr int kBlocks = 50;
constexpr size_t kHashBytes = size_t{100} << 20;

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string f =
            (fs::temp_directory_path() / ("wendle-bench-updates-" + std::to_string(::getpid()))).string();
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

const std::vector<uint8_t>& Block() {
    static const std::vector<uint8_t> block = [] {
        std::vector<uint8_t> b(kBlock);
        uint32_t x = 99;
        for (uint8_t& c : b) {
            x = x * 1103515245u + 12345u;
            c = static_cast<uint8_t>(x >> 24);
        }
        return b;
    }();
    return block;
}

void BM_DownloadHandlerReceive(benchmark::State& state) {
    eng::Engine engine;
    const std::string target = Folder() + "/handler.bin";
    const std::vector<uint8_t>& block = Block();
    bool ok = true;
    for (auto _ : state) {
        auto handler = wendle::_DownloadHandler::Create(target);
        ok = ok && handler->ReceiveResponse(200, {});
        for (int i = 0; i < kBlocks; ++i) {
            ok = handler->ReceiveData(block.data(), block.size()) && ok;
        }
        ok = ok && handler->DownedLength() == kBlock * kBlocks;
        handler->OnDispose();
        state.PauseTiming();
        fs::remove(target + ".tempac");
        state.ResumeTiming();
    }
    bench::Check(state, ok, "the handler did not take every block");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlock * kBlocks);
}
BENCHMARK(BM_DownloadHandlerReceive)->Unit(benchmark::kMillisecond);

void BM_FwriteBlocks(benchmark::State& state) {
    const std::string target = Folder() + "/fwrite.bin";
    const std::vector<uint8_t>& block = Block();
    bool ok = true;
    for (auto _ : state) {
        std::FILE* f = std::fopen(target.c_str(), "ab");
        for (int i = 0; i < kBlocks; ++i) {
            ok = std::fwrite(block.data(), 1, block.size(), f) == block.size() && ok;
        }
        std::fclose(f);
        state.PauseTiming();
        ok = ok && fs::file_size(target) == kBlock * kBlocks;
        fs::remove(target);
        state.ResumeTiming();
    }
    bench::Check(state, ok, "fwrite did not write every block");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlock * kBlocks);
}
BENCHMARK(BM_FwriteBlocks)->Unit(benchmark::kMillisecond);

// The 100 MB file and its digest, made once.
const std::string& HashFile() {
    static const std::string path = [] {
        const std::string p = Folder() + "/hash.bin";
        std::ofstream out(p, std::ios::binary);
        const std::vector<uint8_t>& block = Block();
        for (size_t n = 0; n < kHashBytes; n += block.size()) {
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(std::min(block.size(), kHashBytes - n)));
        }
        return p;
    }();
    return path;
}

std::string RawMd5(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    std::vector<uint8_t> buf(size_t{1} << 20);
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) {
        EVP_DigestUpdate(ctx, buf.data(), n);
    }
    std::fclose(f);
    eng::codec::Md5Digest digest{};
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, digest.data(), &len);
    EVP_MD_CTX_free(ctx);
    return eng::codec::ToHex(digest);
}

// md5file against the raw pass, one digest of each in turn (see PairedSides): a pass over the file
// takes a good part of a second already, so a piece is one.
void BM_Md5FileVsRawMd5Pass(benchmark::State& state) {
    const std::string& path = HashFile();
    const std::string expected = RawMd5(path);
    std::string got;
    std::string raw;
    {
        bench::PairedSides sides(state, "BM_Md5File", "BM_RawMd5Pass");
        for (auto _ : state) {
            sides.Time(0, [&] {
                got = wendle::ResUtility::md5file(path);
                benchmark::DoNotOptimize(got);
            });
            sides.Time(1, [&] {
                raw = RawMd5(path);
                benchmark::DoNotOptimize(raw);
            });
        }
    }
    bench::Check(state, got == expected, "md5file gave another digest");
    bench::Check(state, raw.size() == 32, "no digest");
    // Both sides read the whole file once per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 * static_cast<int64_t>(kHashBytes));
}
BENCHMARK(BM_Md5FileVsRawMd5Pass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Real);
    reporter.RatioGoal("BM_DownloadHandlerReceive", "BM_FwriteBlocks", 1.2);
    reporter.RatioGoal("BM_Md5File", "BM_RawMd5Pass", 1.2);
    const int status = bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (same run; target within 1.2x)\n");
        bench::PrintRatio(reporter, "BM_DownloadHandlerReceive", "BM_FwriteBlocks");
        bench::PrintRatio(reporter, "BM_Md5File", "BM_RawMd5Pass");
    });
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    return status;
}
