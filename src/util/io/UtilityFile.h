// Safe file access of Utility: the application folders, whole-file reads and writes that
// report failure as a value, persistent files by name, folder copies and deletes, packaged
// data reads, and path text helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/ResultFwd.h"
#include "engine/scene/fwd.h"
#include "util/io/FileError.h"

namespace wendle::Utility {

using Bytes = std::vector<uint8_t>;  ///< a byte array

/// Text encodings the file operations know; UTF-8 is what every caller uses.
enum class TextEncoding : uint8_t {
    Utf8,     ///< UTF-8 written without a byte-order mark (a mark is skipped on reading)
    Utf8Bom,  ///< UTF-8 written with a byte-order mark
};

// ---- folders and markers ----

/// The persistent, writable data folder ("" when no engine runs).
[[nodiscard]] const std::string& PersistentDataPath();
/// The temporary cache folder, created on first use ("" when no engine runs).
[[nodiscard]] const std::string& CachePath();
/// The device's external storage root as the host reports it; "" when it cannot be asked.
[[nodiscard]] const std::string& ExternalRootPath();
/// True when the folder exists or was made; false (error-logged) when it cannot be made.
bool EnsureFolder(const std::string& path);
/// False when `path` has no parent folder; otherwise EnsureFolder of that parent.
bool EnsureParentFolder(const std::string& path);
/// True when the first-run marker holds this application's full version.
[[nodiscard]] bool IsFirstRun();
/// Sets the first-run state: true writes the marker, false deletes it.
void SetIsFirstRun(bool value);
/// 1 for an empty path, 2 for an existing file, 3 for an existing folder, 0 otherwise.
[[nodiscard]] int validPathType(std::string_view path);

// ---- whole files ----

/// The file's text (a leading byte-order mark dropped); nothing when missing or unreadable.
[[nodiscard]] std::optional<std::string> SafeReadAllText(const std::string& path,
                                                         TextEncoding encoding = TextEncoding::Utf8);
/// The file's bytes; nothing when missing or unreadable.
[[nodiscard]] std::optional<Bytes> SafeReadAllBytes(const std::string& path);
/// The file's lines (split at "\r\n", "\n" or "\r"); empty when the file is missing.
/// A read failure of an existing file throws FileError.
[[nodiscard]] std::vector<std::string> SafeReadAllLines(const std::string& path,
                                                        TextEncoding encoding = TextEncoding::Utf8);
/// The lines of `datas` read as text.
[[nodiscard]] std::vector<std::string> SafeReadAllLines(const Bytes& datas, TextEncoding encoding = TextEncoding::Utf8);
/// Replaces the file with `text` (parent folder made first); false, logged, on failure.
bool SafeWriteAllText(const std::string& path, std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
/// Replaces the file with the lines, each followed by a line feed.
bool SafeWriteAllLines(const std::string& path, const std::vector<std::string>& lines,
                       TextEncoding encoding = TextEncoding::Utf8);
/// Replaces the file with the bytes.
bool SafeWriteAllBytes(const std::string& path, const Bytes& bytes);
/// True when the file is gone (it was missing or is deleted); false, logged, on failure.
bool SafeDeleteFile(const std::string& path);
/// Appends `Strings` and a line feed in UTF-8; a new file starts with a byte-order mark.
/// Throws FileError on failure.
void WriteFile(const std::string& Path, std::string_view Strings);
/// Copies a file, making the destination's folder; without `b_override` an existing
/// destination is kept. A missing source is error-logged; other failures throw FileError.
void SafeCopyFile(const std::string& srcFile, const std::string& destFile, bool b_override);
/// Moves a file, with the same rules as SafeCopyFile.
void SafeMoveFile(const std::string& srcFile, const std::string& destFile, bool b_override);

// ---- persistent files (names relative to PersistentDataPath; "a/b.txt" allowed,
//      "..", absolute names and links refused) ----

/// The file's text; "" when missing, empty, unreadable or refused.
[[nodiscard]] std::string SearchPersistentText(std::string_view fileName);
/// The file's lines; empty when missing, empty, unreadable or refused.
[[nodiscard]] std::vector<std::string> SearchPersistentLines(std::string_view fileName);
/// The file's bytes; empty when missing, empty, unreadable or refused.
[[nodiscard]] Bytes SearchPersistentBytes(std::string_view fileName);
bool SavePersistentText(std::string_view fileName, std::string_view text);
bool SavePersistentText(std::string_view fileName, const std::vector<std::string>& texts);
bool SavePersistentBytes(std::string_view fileName, const Bytes& bytes);
bool DeletePersistentFile(std::string_view fileName);

// ---- folders (entries are visited in name order; links are never followed) ----

/// Copies a folder tree; destination files whose path contains a word of `exclude` are
/// removed and not copied. False when the source is missing or any step fails.
bool SafeCopyFolder(const std::string& srcFolder, const std::string& destFolder,
                    const std::vector<std::string>* exclude = nullptr);
/// Appends to `filesPath`, once each, every file under `dirpath` whose path contains none
/// of `exceptWords`. Links are skipped.
void SafeRecursive(const std::string& dirpath, const std::vector<std::string>& exceptWords,
                   std::vector<std::string>& filesPath);
/// Deletes a folder tree (a link is removed, never followed); true also when it is missing.
/// Throws FileError on failure.
bool DeleteFolder(const std::string& path);
/// Deletes every file ending exactly in ".zip" under the folder, recursively.
void OnDeleteZipByFlie(const std::string& fileToZip);

// ---- packaged read-only data (under the application's data folder) ----

/// A read of packaged data; done at once here, polled by callers written for slow devices.
struct StreamingAssetsRequest {
    bool isDone = true;     ///< always done once returned
    float progress = 1.0f;  ///< 1 when done
    std::string error;      ///< empty on success
    Bytes bytes;            ///< the file's bytes on success
    [[nodiscard]] std::string text() const { return {bytes.begin(), bytes.end()}; }
};
/// Reads packaged-data root + "/" + path (refusing paths that leave the root).
[[nodiscard]] StreamingAssetsRequest ReadStreamingAssetsWww(std::string_view path);
[[nodiscard]] Bytes ReadStreamingAssetsBytes(std::string_view path);
[[nodiscard]] std::string ReadStreamingAssetsText(std::string_view path);
[[nodiscard]] bool CheckStreamingAssetsFileExist(std::string_view path);
/// SafeReadAllBytes, also for "jar:" locations (which have no archive reader here).
[[nodiscard]] std::optional<Bytes> SafeReadAllBytesEx(const std::string& path);

// ---- path texts ----

/// The path with the extension of its last segment replaced by `suffix` (appended when
/// that segment has no '.'). Dots in folder names are left alone.
[[nodiscard]] std::string ReplaceSuffix(std::string_view path, std::string_view suffix);
/// "ui/panels/main" -> "ui/panels:main"; unchanged when empty, holding ':', without '/',
/// or ending in '/'.
[[nodiscard]] std::string ProcessResPath(std::string_view resPath);
/// Each object's name followed by ", " ("null, " for a missing object).
[[nodiscard]] std::string GetArrName(const std::vector<const eng::SceneObject*>& objects);
/// A development-machine path from its first "Assets" on, with '\' turned into '/'.
[[nodiscard]] std::string WindowsPathToAssetPath(std::string_view path);

/// `root` + "/" + `relative` when `relative` stays under `root`, else why not: the engine's
/// eng::Files::SafeJoin, the one door for paths made from outside data.
[[nodiscard]] eng::Result<std::string> SafeJoin(std::string_view root, std::string_view relative);
/// The entries of folder `dir` sorted by name, so walks are the same on every file system.
/// Throws std::filesystem::filesystem_error when the folder cannot be read.
[[nodiscard]] std::vector<std::filesystem::directory_entry> ListSorted(const std::filesystem::path& dir);

}  // namespace wendle::Utility
