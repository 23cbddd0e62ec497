// A package stored as a folder.
#include "engine/assets/DirectoryPackage.h"

#include <filesystem>

#include "engine/app/Files.h"

namespace eng {

namespace fs = std::filesystem;

DirectoryPackage::DirectoryPackage(std::string root, PackageManifest manifest)
    : Package(std::move(manifest)), root_(std::move(root)) {}

Result<std::unique_ptr<DirectoryPackage>> DirectoryPackage::Open(const std::string& root) {
    std::string path = (fs::path(root) / PackageManifest::kFileName).string();
    auto text = Files::ReadAll(path);
    if (!text) {
        return Fail("cannot read " + path);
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
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(*path, ec);
    if (ec || st.type() == fs::file_type::not_found) {
        return Fail("missing file " + *path + " for " + location);
    }
    if (!fs::is_regular_file(st)) {
        return Fail("not a file: " + *path);
    }
    auto bytes = Files::ReadAll(*path);
    if (!bytes) {
        return Fail("cannot read " + *path);
    }
    return std::move(*bytes);
}

}  // namespace eng
