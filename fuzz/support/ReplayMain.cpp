// Runs a fuzz target's entry function once over every file of its corpus (deterministic, for
// the regular build and ctest), or writes the target's seeds into a folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace wendle::fuzz {

// Output goes to stderr before the abort, so the failed property is named in the test log. The
// abort ends the whole process: the remaining corpus files are not run.
void Broken(const char* what) {
    std::fprintf(stderr, "fuzz target: property broken: %s\n", what);
    std::abort();
}

}  // namespace wendle::fuzz

namespace {

// Gives 1 only for a file that cannot be opened, which `main` adds to its failure count. The
// target's own result is not looked at, since a broken property aborts and never returns here.
int Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty vector, so the target must accept size 0.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        const std::filesystem::path dir = argv[2];
        std::filesystem::create_directories(dir);
        for (const auto& [name, bytes] : wendle::fuzz::Seeds()) {
            // Truncating replaces an older seed of the same name; other files in the folder stay.
            std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "replay: cannot write %s\n", (dir / name).c_str());
                return 1;
            }
        }
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE... | --write-seeds DIR\n", argv[0]);
        return 2;
    }
    int failures = 0;
    size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p = argv[i];
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(p)) {
                // Only the folder's direct files are taken; subfolders are not entered.
                if (e.is_regular_file()) {
                    files.push_back(e.path());
                }
            }
            std::sort(files.begin(), files.end());  // the same order on every machine
            for (const auto& f : files) {
                failures += Replay(f);
                ++runs;
            }
        } else {
            failures += Replay(p);
            ++runs;
        }
    }
    std::printf("replayed %zu inputs\n", runs);
    // A run over an empty folder fails too, so a lost corpus cannot pass as a success: 3 readable
    // files exit with 0, no files with 1.
    return failures == 0 && runs > 0 ? 0 : 1;
}
