// File helpers of the engine: whole-file reads, paths joined safely under a folder, temporary files and atomic
// replacing writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"

namespace eng::Files {

/// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadAll(const std::string& path);

/// Why ReadRegular read nothing.
enum class ReadError : uint8_t {
    Missing,     ///< nothing at the path
    NotRegular,  ///< a link, a folder, a FIFO, a device or a socket: refused, never opened for reading
    TooLarge,    ///< more bytes than the caller accepts
    Unreadable,  ///< the file is there but cannot be read (permissions, an I/O error)
};

/// What ReadRegular says when it reads nothing: the kind and a line for the log.
struct ReadFailure {
    ReadError kind = ReadError::Unreadable;  ///< why
    std::string text;                        ///< the path and the reason
};

/// The whole of the regular file at `path`, of at most `maxBytes` bytes. The file is opened
/// without following a link and without blocking, so a FIFO or a device put where a file should
/// be is refused at once instead of hanging the reader.
[[nodiscard]] Result<std::string, ReadFailure> ReadRegular(const std::string& path,
                                                           size_t maxBytes = size_t{256} << 20);

/// Whether `relative` is a plain relative path that can only name something under a folder:
/// refused (with the reason) when it is empty, holds a NUL, is absolute, starts with a drive
/// letter, holds a ".." segment or names no file ("." and "/" only). '\' counts as a separator.
[[nodiscard]] Status CheckRelative(std::string_view relative);

/// `root` + "/" + `relative` (empty and "." segments dropped, '\' turned into '/') when
/// `relative` stays under `root`: refused as CheckRelative refuses, for an empty root, and
/// when an existing part of it below `root` is a link. The one door for paths made from
/// outside data.
[[nodiscard]] Result<std::string> SafeJoin(std::string_view root, std::string_view relative);

/// Whether the full path `path` names something below `root`: it is `root` (trailing '/'
/// aside), a '/', and a part that SafeJoin(root, part) accepts, so a path made elsewhere (a save
/// path in a request, say) gets the same answer as the relative part would at SafeJoin. Refused,
/// with the reason, for a path beside or above `root`, `root` itself, and as SafeJoin refuses.
[[nodiscard]] Status IsUnder(std::string_view root, std::string_view path);

/// Where the random part of a temporary file's name comes from; empty: the system's
/// randomness. Tests give a scripted one to know the names in advance.
using NameSource = std::function<uint64_t()>;

/// A new file beside a target, to be filled and then renamed over it. Its name is the
/// target's followed by a random suffix; it is created exclusively and never through a
/// link, so neither an existing file nor a link planted at a likely name is ever written
/// (such a name is skipped for the next). Removed when dropped before Commit.
class TemporaryFile {
public:
    /// Creates "<target>.<16 hex digits>.tmp" in the target's folder, which must exist.
    [[nodiscard]] static Result<TemporaryFile> Create(const std::string& target, const NameSource& names = {});

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    /// Closes and removes the file unless it was committed.
    ~TemporaryFile();

    /// Appends `data`.
    [[nodiscard]] Status Write(std::string_view data);
    /// Sets the file's permission bits (those of the file it is to replace, say).
    [[nodiscard]] Status SetMode(unsigned mode);
    /// Optionally flushes the data to the disk, closes the file and renames it over the
    /// target. On failure the temporary file is removed and the target left as it was.
    [[nodiscard]] Status Commit(bool flush = true);

    /// The temporary file's path.
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    TemporaryFile(int fd, std::string path, std::string target);
    void Discard();

    int fd_ = -1;         ///< open for writing until Commit or Discard
    std::string path_;    ///< the temporary file
    std::string target_;  ///< what it replaces on Commit
};

/// Replaces the file's contents atomically: writes a temporary file beside it (see
/// TemporaryFile), flushes it and renames it into place, so a failure never leaves a
/// half-written file. The new file keeps the permission bits of the one it replaces (a private
/// file stays private). Creates missing parent folders.
[[nodiscard]] Status WriteAtomic(const std::string& path, std::string_view data, const NameSource& names = {});

}  // namespace eng::Files
