// A package stored as a folder: "manifest.json" plus the asset files at their locations.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Package.h"

namespace eng {

/// Reads assets from `root/<location>`. The manifest is read once when the package is
/// opened; asset files are read when a request completes. Locations are checked when the
/// manifest is parsed, and a read refuses any symbolic link below the root, so a
/// manifest cannot reach outside its folder. Only regular files are read: a FIFO or a device in
/// place of the manifest or an asset is refused at once.
class DirectoryPackage final : public Package {
public:
    /// Largest manifest read.
    static constexpr size_t kMaxManifestBytes = size_t{16} << 20;

    /// Opens the package in `root`; fails when its manifest is missing or broken.
    [[nodiscard]] static Result<std::unique_ptr<DirectoryPackage>> Open(const std::string& root);

    [[nodiscard]] const std::string& Root() const { return root_; }

protected:
    Result<std::string> ReadAsset(const std::string& location) override;

private:
    DirectoryPackage(std::string root, PackageManifest manifest);

    std::string root_;  // package folder
};

}  // namespace eng
