// A package stored as a folder.
#include "engine/assets/DirectoryPackage.h"

#include <filesystem>

#include "engine/app/Files.h"
#include "engine/core/Result.h"

namespace eng {

namespace fs = std::filesystem;

DirectoryPackage::DirectoryPackage(std::string root, PackageManifest manifest)
    : Package(std::move(manifest)), root_(std::move(root)) {}

Result<std::unique_ptr<DirectoryPackage>> DirectoryPackage::Open(const std::string& root) {
    std::string path = (fs::path(root) / PackageManifest::kFileName).string();
    // A manifest that is a link, a FIFO or a device is refused, never waited on.
    auto text = Files::ReadRegular(path, kMaxManifestBytes);
    if (!text) {
        return Fail("cannot read " + text.error().text);
    }
    auto manifest = PackageManifest::Parse(*text);
    if (!manifest) {
        return Fail(path + ": " + manifest.error());
    }
    return std::unique_ptr<DirectoryPackage>(new DirectoryPackage(root, std::move(manifest).value()));
}

Result<std::string> DirectoryPackage::ReadAsset(const std::string& location) {
    if (!IsSafeAssetLocation(location)) {
        return Fail("unsafe location " + location);
    }
    // No part below the root may be a link, so the file stays under the root.
    auto path = Files::SafeJoin(root_, location);
    if (!path) {
        return Fail("refused " + location + " (" + path.error() + ")");
    }
    // Opened without following a link or blocking, so nothing swapped in after the check above
    // (a link, a FIFO) is read or waited on.
    auto bytes = Files::ReadRegular(*path);
    if (!bytes) {
        switch (bytes.error().kind) {
            case Files::ReadError::Missing:
                return Fail("missing file " + *path + " for " + location);
            case Files::ReadError::NotRegular:
                return Fail("not a file: " + bytes.error().text);
            default:
                return Fail("cannot read " + bytes.error().text);
        }
    }
    return std::move(bytes).value();
}

}  // namespace eng
