// The client's local data folders and the readers of its downloaded, packaged and scrambled
// override files; MD5 of a file; the notice that the resources were updated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/design/CallbackList.h"
#include "foundation/design/ResourceConfigAttribute.h"

namespace wendle {

/// A file operation of `ResUtility` that failed (`md5file`).
class ResFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static helper over the data folders. Every path is computed anew at each call, so a
/// language switch takes effect at once. Paths that reach a folder from a caller's relative
/// path must stay below it: a path with "..", an absolute one or one through a symbolic
/// link is refused (logged) and reads as missing. Main thread only.
class ResUtility {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr std::string_view ResDir = "d2";        ///< overrides of asset-package resources
    static constexpr std::string_view StreamDir = "d1";     ///< overrides of packaged files
    static constexpr std::string_view DataSuffix = ".bin";  ///< suffix of every override file

    ResUtility() = delete;

    /// Persistent folder + "/GameData/".
    [[nodiscard]] static std::string DataPath();
    /// Persistent folder + "/GameData/" + current language + "/".
    [[nodiscard]] static std::string LocalizedDataPath();
    /// The folder (or, on Android, the package address) of the files packaged with the application.
    [[nodiscard]] static std::string AppContentPath();
    /// `AppContentPath()` + current language + "/".
    [[nodiscard]] static std::string LocalizelAppContentPath();

    /// Scrambles or unscrambles in place: byte i is XORed with a key byte chosen by i alone.
    static void XorEncode(std::span<uint8_t> datas);
    /// `ReadAssetText` for StreamingAssets, `ReadResourcesText` (or "") for Resources, "" otherwise.
    [[nodiscard]] static std::string ReadText(std::string_view path, ResStorageType t);
    /// The localized override "d2/" + path + ".bin" (unscrambled), else the text asset `path`
    /// of the asset packages; nothing when neither exists.
    [[nodiscard]] static std::optional<std::string> ReadResourcesText(std::string_view path);
    /// The localized override "d1/" + the ".bin" form of path (unscrambled), else the packaged
    /// file of the current language as stored; "" when neither exists.
    [[nodiscard]] static std::string ReadAssetText(std::string_view path);
    /// The bytes of the packaged file `path` (its ".bin" form with `bRepSuf`); nothing when missing.
    [[nodiscard]] static std::optional<Bytes> ReadAssestBytes(std::string_view path, bool bRepSuf = false);
    /// The bytes of a file of the localized data folder (`path` relative to it or already
    /// under it), unscrambled with `bXor`; nothing when it does not exist.
    [[nodiscard]] static std::optional<Bytes> ReadAssestBytesExt(std::string_view path, bool bXor = false,
                                                                 bool bRepSuf = false);
    /// The localized override "d2/" + path + ".bin" (unscrambled), else the built-in text
    /// resource `path`; nothing when neither exists.
    [[nodiscard]] static std::optional<Bytes> ReadResourcesBytes(std::string_view path);
    /// `DataPath()` + res when that file exists, else `AppContentPath()` + res.
    [[nodiscard]] static std::string PackGameDataPath(std::string_view res);
    /// Whether the file that `ReadAssestBytesExt` would read exists.
    [[nodiscard]] static bool Exists(std::string_view path, bool bRepSuf = false);
    /// The MD5 of the whole file as 32 lower-case hexadecimal digits; throws ResFileError
    /// ("md5file() fail, error:" + reason) when the file cannot be read.
    [[nodiscard]] static std::string md5file(const std::string& filepath);
    /// Calls every handler of `ResUpdateCallback`, in the order added.
    static void NotifyResUpdate();

    /// Handlers told that the resources were updated (global state: a reset drops them).
    [[nodiscard]] static CallbackList<>& ResUpdateCallback();

private:
    static std::optional<std::string> LocalizedFile(std::string_view path, bool bRepSuf);
};

}  // namespace wendle
