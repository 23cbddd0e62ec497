// pack-assets and the packed-folder verify.
#include "AssetsCommand.h"

#include <cstdio>
#include <filesystem>

#include "engine/assets/RemotePackageLayout.h"
#include "engine/core/Result.h"

namespace wendle::cfgtool {

// Runs the asset commands by handing the work to the engine's packer and verifier and turning
// their outcome into an exit status: 0 for success, 1 for a failure reported on stderr and, when
// packing, 2 for bad arguments. IsPackedAssets only looks at file names and reads no contents.
int PackAssets(const std::vector<std::string>& args) {
    eng::RemotePackOptions options;
    std::vector<std::string> dirs;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool more = i + 1 < args.size();
        if (args[i] == "--package" && more) {
            options.package = args[++i];
        } else if (args[i] == "--version" && more) {
            options.version = args[++i];
        } else if (args[i] == "--builtin" && more) {
            options.builtinFile = args[++i];
        } else if (args[i] == "--key" && more) {
            options.key = args[++i];
        } else {
            // An unknown option, or a known one with no value after it, lands here too. "SRC OUT
            // --package" therefore gives three entries and ends in the usage message.
            dirs.push_back(args[i]);
        }
    }
    if (dirs.size() != 2 || options.package.empty() || options.version.empty()) {
        std::fprintf(stderr,
                     "wendle-cfgtool: usage: pack-assets SRCDIR OUTDIR --package NAME --version V [--builtin FILE] "
                     "[--key KEY]\n");
        return 2;
    }
    if (eng::Status packed = eng::PackRemotePackage(dirs[0], dirs[1], options); !packed) {
        std::fprintf(stderr, "wendle-cfgtool: pack-assets: %s\n", packed.error().c_str());
        return 1;
    }
    return 0;
}

bool IsPackedAssets(const std::string& dir) {
    std::error_code ec;
    // Looks at the top level only. A folder that cannot be opened yields no entries, so the answer
    // is false.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".version") {
            return true;
        }
    }
    return false;
}

int VerifyAssets(const std::string& dir, const std::string& key) {
    if (eng::Status ok = eng::VerifyRemotePackage(dir, key); !ok) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", ok.error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace wendle::cfgtool
