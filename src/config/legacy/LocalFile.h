// Local config files: plain or protected ("kqsec") texts shipped with the application.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/legacy/LocalFileSettings.h"
#include "engine/core/Result.h"

namespace wendle {

/// Why a text could not be protected: the offset in the written file of the first byte that
/// would be stored as 0 (where the reader stops unscrambling).
struct ProtectRefusal {
    size_t offset = 0;  ///< offset in the protected file
};

/// Static operations that turn the bytes of a local config file into text. A protected file
/// starts (after an optional byte-order mark) with "kqsec", then the scrambled MD5 of its
/// content as 32 lower-case hexadecimal characters, then the scrambled content.
class LocalFile {
public:
    static constexpr std::string_view kMagic = "kqsec";  ///< the unscrambled start of a protected file
    static constexpr size_t kDigestSize = 32;            ///< hexadecimal digits of the MD5

    /// The text of a plain or protected file. A plain file loses its byte-order mark (unless it
    /// is shorter than 4 bytes). A protected file whose digest does not match logs
    /// "Config find edit!", asks the application to quit and gives "".
    [[nodiscard]] static std::string ByteToString(std::span<const uint8_t> buffer);
    [[nodiscard]] static std::string ByteToString(std::string_view buffer);
    /// The text `ByteToString` gives, without its side effects: fails (with the reason) for a
    /// protected file whose digest does not match, so a caller can report a damaged file.
    [[nodiscard]] static eng::Result<std::string> ReadText(std::span<const uint8_t> buffer);
    [[nodiscard]] static eng::Result<std::string> ReadText(std::string_view buffer);
    /// `ByteToString` of a file shipped with the application, read through the installed
    /// look-ups (`ItemLookups::ReadAssestBytes`); "" when nothing reads it.
    [[nodiscard]] static std::string ReadAllText(std::string_view filePath);
    /// The versioned config text "cfg_VERSION.json" of the persistent data folder, or the
    /// packaged `configBase` + "configs.json.regrouped" when that is missing or at most 1023
    /// characters long. A version holding "/", "\" or ".." reads no persistent file.
    static void LoadConfig(std::string_view strVersion, std::string& strText, std::string_view configBase);

    /// The scramble table in use (global state; a reset goes back to the defaults).
    [[nodiscard]] static const LocalFileSettings& Settings();
    static void SetSettings(const LocalFileSettings& settings);

    /// The protected form of `text` (with a byte-order mark in front when `bom`); refused when
    /// a byte would be stored as 0.
    [[nodiscard]] static eng::Result<std::string, ProtectRefusal> Protect(std::string_view text, bool bom = false);
    /// The text of a protected file, without the reader's side effects; fails (with the reason)
    /// for bytes that are not a protected file or whose digest does not match.
    [[nodiscard]] static eng::Result<std::string> Unprotect(std::string_view bytes);
};

}  // namespace wendle
