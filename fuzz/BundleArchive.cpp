// Fuzz target: a package's bundle file. An index that reads lists safe locations, each once,
// whose bytes lie inside the file and fill it exactly; every entry reads back at its size, and the
// entries written again give the same file.
#include "engine/assets/BundleArchive.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PackageManifest.h"
#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::AsText(data, size));
    eng::MemoryAssetStream stream(bytes);
    auto archive = eng::BundleArchive::Open(stream);
    if (!archive) {
        fuzz::Check(!archive.error().empty(), "a refused bundle gives a reason");
        return 0;
    }
    std::set<std::string> seen;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const eng::BundleIndexEntry& e : archive->Entries()) {
        fuzz::Check(eng::IsSafeAssetLocation(e.location), "every location is safe");
        fuzz::Check(seen.insert(e.location).second, "a location is listed once");
        fuzz::Check(e.offset <= size && e.size <= size - e.offset, "an entry lies inside the file");
        auto read = eng::BundleArchive::ReadEntry(stream, e, 1024);
        fuzz::Check(read.ok() && read->size() == e.size, "an entry reads at its size");
        entries.emplace_back(e.location, *read);
    }
    auto written = eng::BundleArchive::Write(entries);
    fuzz::Check(written.ok() && *written == bytes, "the entries written again give the same file");
    return 0;
}
