// The sample-asset commands of wendle-cfgtool: small pictures and silent sounds for a headless
// package, and a folder of extra assets added to a packed config package.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PackageManifest.h"

namespace wendle::cfgtool {

/// Every regular file below `dir`, sorted, so the same folder always lists the same way; none
/// (after printing why) when `dir` holds a link or another kind of file, or cannot be read.
[[nodiscard]] std::optional<std::vector<std::filesystem::path>> RegularFilesBelow(const std::string& dir);

/// sample-assets OUTDIR: writes the home map's picture and its sprites' textures (small PNGs) and
/// the hall and login music (short silent WAV clips) at the locations the client asks for; the exit
/// status.
int WriteSampleAssets(const std::vector<std::string>& args);

/// Copies every regular file below `srcDir` into `outDir` at its relative path and lists it in
/// `bundle`; false (after printing why) on a link, an unusable name or a failed write.
bool AddAssetFolder(const std::string& srcDir, const std::string& outDir, eng::BundleInfo& bundle);

}  // namespace wendle::cfgtool
