// The manifest of an asset package: its name and its bundles, each a list of asset locations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResultFwd.h"

namespace eng {

/// One bundle: assets that are loaded together, and the bundles it needs first.
struct BundleInfo {
    std::string name;                       ///< unique within the package
    std::vector<std::string> dependencies;  ///< names of bundles this one depends on directly
    std::vector<std::string> assets;        ///< asset locations in load order
    // Set only in a package served from a remote host: the bundle's file there and in the cache.
    std::string fileName{};   ///< "<40 hexadecimal digits>.bundle"; empty when the bundle has no file of its own
    uint64_t fileSize = 0;    ///< the file's size in bytes
    std::string fileMd5{};    ///< its MD5, 32 lower-case hexadecimal digits
    std::string fileCrc32{};  ///< its CRC-32 as a decimal text
};

/// The manifest of a package, stored as "manifest.json" in a package folder:
///   {"package": "DefaultPackage",
///    "bundles": [{"name": "configs", "dependencies": [], "assets": ["Assets/a.json", ...]}]}
/// A location is a relative path of plain folder names; it belongs to one bundle only.
/// A remote package's manifest also has "version" and, per bundle, "file", "size", "md5" and
/// "crc32"; a file name is `IsSafeBundleFileName` and used by one bundle only.
struct PackageManifest {
    static constexpr const char* kFileName = "manifest.json";  ///< name of the manifest in a package folder

    std::string package;              ///< package name
    std::vector<BundleInfo> bundles;  ///< in manifest order
    std::string version{};            ///< the package version; empty in a package folder's manifest

    /// Parses and checks a manifest; fails with the reason when it is malformed.
    [[nodiscard]] static Result<PackageManifest> Parse(std::string_view json);
    /// Checks names and locations (the rules above); fails with the first broken one.
    [[nodiscard]] Status Check() const;
    /// The manifest as JSON text, readable by `Parse`.
    [[nodiscard]] std::string ToJson() const;
};

/// True when `location` is a relative path that eng::Files::CheckRelative accepts (so it
/// cannot leave a package folder), written in its one form: non-empty components, none ".",
/// no backslashes.
[[nodiscard]] bool IsSafeAssetLocation(std::string_view location);

/// True for "<40 lower-case hexadecimal digits>.bundle", the only file names a remote package uses.
[[nodiscard]] bool IsSafeBundleFileName(std::string_view name);

/// True for a package version text: 1 to 64 of letters, digits, '.', '_' and '-'.
[[nodiscard]] bool IsSafePackageVersion(std::string_view version);

}  // namespace eng
