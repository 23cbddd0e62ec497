// Fuzz target: zip archives. Every entry is read under a cap, then the archive is extracted into a
// fresh folder. Nothing is ever written outside that folder, no temporary file is left behind, no
// link is made, the caps hold, and a refused archive leaves the folder empty.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/codec/Zip.h"
#include "support/FuzzSupport.h"
#include "util/io/UtilityCodec.h"

using namespace wendle;
namespace fs = std::filesystem;

namespace {

constexpr size_t kEntryCap = size_t{1} << 20;
constexpr size_t kTotalCap = size_t{4} << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    ArchiveSettings& limits = ArchiveSettings::Current();
    limits.maxEntryBytes = kEntryCap;
    limits.maxTotalBytes = kTotalCap;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string root = fuzz::ScratchDir() + "/zip";
    const std::string archive = root + "/archive.zip";
    const std::string out = root + "/out";
    fuzz::ResetDir(root);
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // An entry may itself be named like a staging file; only names no entry has count as left over.
    std::set<std::string> entryNames;
    if (auto reader = eng::codec::ZipReader::Open(archive)) {
        for (const auto& e : reader->Entries()) {
            const size_t slash = e.name.find_last_of("/\\");
            entryNames.insert(slash == std::string::npos ? e.name : e.name.substr(slash + 1));
        }
        for (size_t i = 0; i < reader->Entries().size(); ++i) {
            auto bytes = reader->Read(i, {}, kEntryCap);
            if (bytes) {
                fuzz::Check(bytes->size() <= kEntryCap, "an entry read stays within its cap");
                fuzz::Check(bytes->size() == reader->Entries()[i].size, "an entry read has the size it claims");
            }
        }
    }

    fs::create_directories(out);
    std::string why;
    const bool extracted = Utility::UPZipFile(archive, out, "", why);
    fuzz::Check(extracted || !why.empty(), "a refused archive says why");
    // Nothing beside the folder but the archive itself.
    size_t beside = 0;
    for (const auto& e : fs::directory_iterator(root)) {
        fuzz::Check(e.path() == archive || e.path() == out, "nothing is written outside the folder");
        ++beside;
    }
    fuzz::Check(beside == 2, "the archive and the folder are still there");
    uint64_t total = 0;
    for (auto it = fs::recursive_directory_iterator(out); it != fs::recursive_directory_iterator(); ++it) {
        const fs::file_status st = it->symlink_status();
        fuzz::Check(!fs::is_symlink(st), "no link is made");
        if (fs::is_regular_file(st)) {
            // A staging file is a file: a folder an entry's path names ("x.part/y") is no left-over.
            const std::string name = it->path().filename().string();
            fuzz::Check((!name.ends_with(".tmp") && !name.ends_with(".part")) || entryNames.count(name) != 0,
                        "no temporary file is left");
            const uint64_t n = fs::file_size(it->path());
            fuzz::Check(n <= kEntryCap, "no file beyond the entry cap");
            total += n;
        }
    }
    fuzz::Check(total <= kTotalCap, "no more than the total cap is written");
    if (!extracted) {
        fuzz::Check(fs::is_empty(out), "a refused archive leaves the folder as it was");
    }
    return 0;
}
