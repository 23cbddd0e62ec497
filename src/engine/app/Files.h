// File helpers of the engine: whole-file reads and atomic replacing writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::Files {

/// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadAll(const std::string& path);
/// Replaces the file's contents atomically: writes a temporary file beside it, flushes it,
/// and renames it into place, so a failure never leaves a half-written file. Creates
/// missing parent folders. Returns false (and sets `error`) on failure.
bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

}  // namespace eng::Files
