// Start-up step of the client: the legacy text tables shipped beside it are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle::app {

/// Bounds of the shipped legacy files the client reads.
struct LegacyTextSettings {
    size_t maxFileBytes = size_t{16} << 20;  ///< a larger file is refused (the text tables are a few MB at most)
};

/// The legacy files copied beside the program ("<program folder>/testdata/legacy").
[[nodiscard]] std::string DefaultLegacyDir();

/// The bytes of the shipped file `path` (relative) in `dir`, read the way the asset packages
/// read theirs: joined safely below `dir` (no "..", no absolute path, no link on the way),
/// opened as a regular file only (a link, a FIFO or a device is refused at once, never waited
/// on) and of at most `settings.maxFileBytes` bytes. None when it is missing; none with a
/// logged error when it is refused or cannot be read.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadShippedFile(const std::string& dir, std::string_view path,
                                                                  const LegacyTextSettings& settings = {});

/// Lets the legacy config code read its shipped files from `dir` (through ReadShippedFile),
/// reads the text tables with `Language::init` and prints how many texts it read.
void LoadLegacyTexts(const std::string& dir, const LegacyTextSettings& settings = {});

}  // namespace wendle::app
