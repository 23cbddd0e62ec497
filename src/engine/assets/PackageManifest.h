// The manifest of an asset package: its name and its bundles, each a list of asset locations.
#pragma once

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
};

/// The manifest of a package, stored as "manifest.json" in a package folder:
///   {"package": "DefaultPackage",
///    "bundles": [{"name": "configs", "dependencies": [], "assets": ["Assets/a.json", ...]}]}
/// A location is a relative path of plain folder names; it belongs to one bundle only.
struct PackageManifest {
    static constexpr const char* kFileName = "manifest.json";  ///< name of the manifest in a package folder

    std::string package;              ///< package name
    std::vector<BundleInfo> bundles;  ///< in manifest order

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

}  // namespace eng
