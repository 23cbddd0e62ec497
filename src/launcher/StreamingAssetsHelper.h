// Which package files are built into the application, from its "BuildinFileManifest".
#pragma once

#include <map>
#include <string>

#include "launcher/BuildinFileManifest.gen.h"  // (sic)

namespace wendle {

/// The built-in files of one package, by file name.
struct PackageQuery {
    std::map<std::string, BuildinFileManifest_Element> Elements;
};

/// Reads the built-in manifest once per process and answers whether a file is built in.
class StreamingAssetsHelper {
public:
    /// The data asset's name (sic); it lies in the application's own files as "<name>.json".
    static constexpr const char* kManifestName = "BuildinFileManifest";

    /// Once per process: loads the manifest (none is no error: nothing is built in) and files
    /// each element under its package.
    static void Init();
    /// Whether the package's file is built in (and, with `GameQueryServices::CompareFileCRC`
    /// set, has exactly `fileCRC`).
    [[nodiscard]] static bool FileExists(const std::string& packageName, const std::string& fileName,
                                         const std::string& fileCRC);
};

}  // namespace wendle
