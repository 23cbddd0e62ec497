// The fuzz targets' shared checks, quiet log and scratch folder.
#include "support/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace wendle::fuzz {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    std::string path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "wendle-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            Fail("cannot make a scratch folder");
        }
        path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

void QuietLog() {
    eng::Logger::SetConsole(false);
    eng::Logger::SetFilter(eng::LogType::Error);
}

const std::string& ScratchDir() {
    // Made once per process and removed when it ends (a fuzzer runs one process per job).
    static Scratch scratch;
    return scratch.path;
}

void ResetDir(const std::string& dir) {
    Check(dir.rfind(ScratchDir(), 0) == 0, "a reset folder outside the scratch folder");
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    Check(!ec, "cannot make a scratch subfolder");
}

}  // namespace wendle::fuzz
