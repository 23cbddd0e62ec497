// The record of a package cache's checked bundle files: the MD5 each matched, at what size and write time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"

namespace eng {

/// A cached bundle file as it was when its bytes were checked.
struct CheckedBundleFile {
    uint64_t size = 0;      ///< its size in bytes then
    int64_t writeTime = 0;  ///< its last write time then, in ticks of the file clock
    std::string md5;        ///< the MD5 it matched: 32 lower-case hexadecimal digits

    bool operator==(const CheckedBundleFile&) const = default;
};

/// The bundle files of a package cache whose bytes matched a manifest's MD5, so that a later
/// start trusts a file that has not changed since (same size and write time, same MD5 asked
/// for) instead of hashing it again. Stored beside the cache's manifest as plain text, one line
/// per file in name order: "<file name> <size> <write time> <md5>\n".
class BundleCacheRecord {
public:
    static constexpr const char* kFileName = "verified.txt";  ///< its name in a package's cache folder
    static constexpr size_t kMaxFiles = 100000;               ///< a record of more files is refused
    static constexpr size_t kMaxBytes = kMaxFiles * 128;      ///< the largest record read (a line is at most 123)

    /// Reads a record; fails with the reason, keeping nothing, on any line it cannot take: not
    /// four fields apart by single spaces, a name that is not `IsSafeBundleFileName`, a size or
    /// time that is no decimal number, an MD5 that is not 32 lower-case hexadecimal digits, a
    /// file listed twice, more than `kMaxFiles` files, or a last line without its end.
    [[nodiscard]] static Result<BundleCacheRecord> Parse(std::string_view text);
    /// The record as text, readable by `Parse`.
    [[nodiscard]] std::string ToText() const;

    /// Whether `fileName` was checked as it is now: `now` holds its size and write time and the
    /// MD5 it must match.
    [[nodiscard]] bool Holds(const std::string& fileName, const CheckedBundleFile& now) const;
    /// Notes (or replaces) a file that matched; false, keeping nothing, for a name or an MD5 of
    /// the wrong form or when the record is full.
    bool Add(const std::string& fileName, CheckedBundleFile file);
    /// Forgets a file; true when it was recorded.
    bool Remove(const std::string& fileName);
    /// The recorded files by name.
    [[nodiscard]] const std::map<std::string, CheckedBundleFile>& Files() const { return files_; }

private:
    std::map<std::string, CheckedBundleFile> files_;
};

}  // namespace eng
