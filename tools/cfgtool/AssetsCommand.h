// The asset commands of wendle-cfgtool: packing a package folder for the update server, and
// checking a packed folder.
#pragma once

#include <string>
#include <vector>

namespace wendle::cfgtool {

/// pack-assets SRCDIR OUTDIR --package NAME --version V [--builtin FILE] [--key KEY]; the exit status.
int PackAssets(const std::vector<std::string>& args);
/// Whether `dir` is a packed folder (it holds a "*.version" file).
[[nodiscard]] bool IsPackedAssets(const std::string& dir);
/// verify of a packed folder: every version's manifest and bundle files; the exit status.
int VerifyAssets(const std::string& dir, const std::string& key);

}  // namespace wendle::cfgtool
