// The layout a remote package is served in, written from a package folder and checked again:
// "{package}.version", "{package}_{version}.manifest.json" and the scrambled "<sha1>.bundle" files.
#pragma once

#include <string>

#include "engine/core/ResultFwd.h"

namespace eng {

/// What packing a package folder for a remote host takes.
struct RemotePackOptions {
    std::string package;      ///< the package name written into the manifest
    std::string version;      ///< its version (`IsSafePackageVersion`)
    std::string key;          ///< the scrambling key; empty: `BundleScrambleSettings`'s
    std::string builtinFile;  ///< not empty: also write the built-in file list (every bundle) here
};

/// Packs the package folder `sourceDir` ("manifest.json" and the assets at their locations)
/// into `outDir`: each bundle's assets in one bundle file, scrambled, named by the SHA-1 of the
/// stored bytes, with their size, MD5 and CRC-32 in the manifest. Fails with the reason.
[[nodiscard]] Status PackRemotePackage(const std::string& sourceDir, const std::string& outDir,
                                       const RemotePackOptions& options);

/// Checks a packed folder: for every "{package}.version" there, the manifest of that version
/// parses and names the package and version, and every bundle file is there with its listed
/// size, MD5, CRC-32 and name, unscrambles into a bundle that holds exactly the listed assets.
/// `key` empty: `BundleScrambleSettings`'s. Fails with the first fault.
[[nodiscard]] Status VerifyRemotePackage(const std::string& dir, const std::string& key = {});

/// The manifest file name of a package version.
[[nodiscard]] std::string RemoteManifestName(const std::string& package, const std::string& version);

}  // namespace eng
