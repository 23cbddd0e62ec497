// A package stored as a folder.
#include "engine/assets/DirectoryPackage.h"

#include <filesystem>

#include "engine/app/Files.h"

namespace eng {

namespace fs = std::filesystem;

DirectoryPackage::DirectoryPackage(std::string root, PackageManifest manifest)
    : Package(std::move(manifest)), root_(std::move(root)) {}

std::unique_ptr<DirectoryPackage> DirectoryPackage::Open(const std::string& root, std::string* error) {
    std::string path = (fs::path(root) / PackageManifest::kFileName).string();
    auto text = Files::ReadAll(path);
    if (!text) {
        if (error) {
            *error = "cannot read " + path;
        }
        return nullptr;
    }
    std::string why;
    auto manifest = PackageManifest::Parse(*text, &why);
    if (!manifest) {
        if (error) {
            *error = path + ": " + why;
        }
        return nullptr;
    }
    return std::unique_ptr<DirectoryPackage>(new DirectoryPackage(root, std::move(*manifest)));
}

std::optional<std::string> DirectoryPackage::ReadAsset(const std::string& location, std::string& error) {
    if (!IsSafeAssetLocation(location)) {
        error = "unsafe location " + location;
        return std::nullopt;
    }
    // Walk the components: none may be a link, so the file stays under the root.
    fs::path path(root_);
    std::error_code ec;
    fs::file_status st;
    for (const auto& part : fs::path(location)) {
        path /= part;
        st = fs::symlink_status(path, ec);
        if (ec || st.type() == fs::file_type::not_found) {
            error = "missing file " + path.string() + " for " + location;
            return std::nullopt;
        }
        if (st.type() == fs::file_type::symlink) {
            error = "refused link " + path.string() + " for " + location;
            return std::nullopt;
        }
    }
    if (!fs::is_regular_file(st)) {
        error = "not a file: " + path.string();
        return std::nullopt;
    }
    auto bytes = Files::ReadAll(path.string());
    if (!bytes) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace eng
