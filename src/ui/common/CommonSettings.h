// Settings of the common presentation layer: the scramble keys of its data files and the
// limits it puts on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

/// Values that belong to the file formats of the language tables and of the scrambled
/// override files. They must match the tool that produces those files; they are never logged.
struct CommonSettings {
    /// Step of the byte scrambler that the language table assets are passed through.
    int32_t languageTableStep = 0x25;
    /// Key bytes of the data-file scrambler: byte i of a file is XORed with key[i % size].
    std::vector<uint8_t> dataFileKey = {0x6B, 0x71, 0x1F, 0xA4, 0x3C, 0xE2, 0x58, 0x0D,
                                        0x91, 0x27, 0xB6, 0x4E, 0xD3, 0x7A, 0x05, 0xC8};
    /// Most bytes a language table may inflate to; a larger one is refused as damaged.
    size_t maxLanguageTableBytes = size_t{64} << 20;
};

/// The process-wide settings; start-up may replace them before the first table is read. Global
/// state: a reset brings back the defaults.
[[nodiscard]] CommonSettings& GetCommonSettings();

}  // namespace wendle
