// Fuzz target: the asset package manifest. A manifest that reads lists only safe locations, each
// once, bundles that depend on listed bundles only and (a remote one) safe bundle file names and a
// plain version; written out it reads back the same.
#include "engine/assets/PackageManifest.h"

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto manifest = eng::PackageManifest::Parse(fuzz::AsText(data, size));
    if (!manifest) {
        fuzz::Check(!manifest.error().empty(), "a refused manifest gives a reason");
        return 0;
    }
    fuzz::Check(manifest->version.empty() || eng::IsSafePackageVersion(manifest->version), "the version is plain");
    std::set<std::string> names, locations;
    for (const eng::BundleInfo& b : manifest->bundles) {
        fuzz::Check(names.insert(b.name).second, "a bundle is listed once");
        fuzz::Check(
            b.fileName.empty() || (eng::IsSafeBundleFileName(b.fileName) && b.fileName.find('/') == std::string::npos),
            "a bundle file name names a file beside the manifest only");
        for (const std::string& loc : b.assets) {
            fuzz::Check(eng::IsSafeAssetLocation(loc), "every location is safe");
            fuzz::Check(loc != ".." && !loc.starts_with("../") && !loc.ends_with("/..") &&
                            loc.find("/../") == std::string::npos && loc.front() != '/',
                        "no location climbs out of the package");
            fuzz::Check(locations.insert(loc).second, "a location is listed once");
        }
    }
    for (const eng::BundleInfo& b : manifest->bundles) {
        for (const std::string& dep : b.dependencies) {
            fuzz::Check(names.count(dep) == 1, "a bundle depends on listed bundles only");
        }
    }
    const std::string first = manifest->ToJson();
    auto again = eng::PackageManifest::Parse(first);
    fuzz::Check(again.ok(), "a written manifest reads");
    fuzz::Check(again->ToJson() == first, "a written manifest reads back the same");
    return 0;
}
