// Bundle files on disk: zip archives of assets, and the dependency manifest stored in one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PackageManifest.h"
#include "engine/core/Result.h"
#include "ui/common/resources/ResObject.h"

namespace eng::codec {
class ZipReader;
}

namespace wendle {

class AssetBundleManifest;

/// An opened bundle file: a zip archive whose entries are assets, read by entry name. The
/// archive stays open until `Unload`; objects read from it stay usable after that.
class AssetBundle final : public ResObject {
public:
    /// Name of the entry that holds a dependency manifest (in the manifest bundle file).
    static constexpr std::string_view kManifestEntry = "AssetBundleManifest";

    /// Opens the bundle file at `path`; fails when it is missing or no readable archive.
    [[nodiscard]] static eng::Result<std::shared_ptr<AssetBundle>> Open(const std::string& path);
    ~AssetBundle() override;

    /// Names of the assets in the file, in archive order (folders left out).
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;
    /// The asset of that entry name as an object; null when absent, damaged or unloaded.
    [[nodiscard]] std::shared_ptr<ResObject> LoadAsset(std::string_view name);
    /// The dependency manifest the file holds, or null when it holds none; fails when the
    /// manifest it holds is broken.
    [[nodiscard]] eng::Result<std::shared_ptr<AssetBundleManifest>> LoadManifest();
    /// Closes the archive; objects already read are kept by their holders.
    void Unload();
    [[nodiscard]] bool IsOpen() const { return reader_ != nullptr; }

private:
    AssetBundle(std::string path, std::unique_ptr<eng::codec::ZipReader> reader);

    std::string path_;                               // file on disk
    std::unique_ptr<eng::codec::ZipReader> reader_;  // open archive, or null once unloaded
};

/// Which bundle files depend directly on which others. Stored as JSON in the manifest form
/// of the asset packages: each bundle's name is its path relative to the bundle folder.
class AssetBundleManifest final : public ResObject {
public:
    explicit AssetBundleManifest(eng::PackageManifest manifest) : manifest_(std::move(manifest)) {}

    /// Reads a manifest; fails when the text is no valid manifest.
    [[nodiscard]] static eng::Result<std::shared_ptr<AssetBundleManifest>> Parse(std::string_view json);

    /// The bundles `bundle` depends on directly, in manifest order (none for an unknown bundle).
    [[nodiscard]] std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    /// Every bundle the manifest lists, in order.
    [[nodiscard]] std::vector<std::string> GetAllAssetBundles() const;

private:
    eng::PackageManifest manifest_;  // bundles with their direct dependencies
};

}  // namespace wendle
