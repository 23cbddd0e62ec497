// Byte helpers of Utility: zlib buffers, zip archives of folders and their safe extraction,
// MD5 texts, and the single-byte XOR scrambler of the config and language loaders.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/io/UtilityFile.h"

namespace eng::codec {
class ZipWriter;
}

namespace wendle {

/// A compression, archive or digest operation failed (corrupt input, output too small,
/// an entry refused, a size cap reached).
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Limits and defaults of the archive and compression helpers.
struct ArchiveSettings {
    /// Password used by the UPZipFile form that takes none; empty means unencrypted archives.
    std::string defaultPassword;
    /// Largest entry extracted from an archive.
    uint64_t maxEntryBytes = uint64_t{512} << 20;
    /// Largest total extracted from one archive.
    uint64_t maxTotalBytes = uint64_t{2} << 30;
    /// Largest output of ZlibDecompress into a new array.
    size_t maxInflateBytes = size_t{64} << 20;

    /// The process-wide settings (global state: a reset brings back the defaults).
    [[nodiscard]] static ArchiveSettings& Current();
};

}  // namespace wendle

namespace wendle::Utility {

// ---- zlib (RFC 1950, default level) ----

/// The compressed form of `length` bytes from `offset`. Throws CodecError, or
/// std::out_of_range for a range outside `bytes`.
[[nodiscard]] Bytes ZlibCompress(const Bytes& bytes, size_t offset, size_t length);
/// Compresses into `output`; returns the bytes written. Throws CodecError when it is too small.
size_t ZlibCompress(const Bytes& bytes, size_t offset, size_t length, Bytes& output);
/// The decompressed bytes (at most ArchiveSettings::maxInflateBytes). Throws CodecError.
[[nodiscard]] Bytes ZlibDecompress(const Bytes& bytes, size_t offset, size_t length);
/// Decompresses into `output` (its size is the cap); returns the bytes written. Throws CodecError.
size_t ZlibDecompress(const Bytes& bytes, size_t offset, size_t length, Bytes& output);

// ---- zip archives ----

/// Archives the folder's files (".meta" files skipped, each entry named `startName` + its
/// path after the last '/' of `staicPath`, with ".bin" as extension). False when the folder
/// is missing; an empty password writes unencrypted entries. Other failures throw CodecError.
bool ZipDirectory(const std::string& strFile, const std::string& strZip, const std::string& staicPath,
                  const std::string& startName, std::string_view password);
/// One archive of every listed folder, in list order; false for an empty list.
bool ZipDirectoryPath(const std::vector<std::string>& liststrFile, const std::string& strZip,
                      const std::string& staicPath, const std::string& startName, std::string_view password);
/// Adds the folder's files to an open archive, recursively (links are skipped).
bool zip(const std::string& strFile, eng::codec::ZipWriter& writer, const std::string& staticFile,
         const std::string& startName);
/// Extracts every entry under `fileDir`. Every entry is checked before anything is written:
/// absolute names, drive letters, ".." segments, links in the archive or below `fileDir`,
/// and sizes above the ArchiveSettings caps are refused. Throws CodecError on any failure;
/// the files and folders written before it are removed again (a file that replaced one of the
/// same name cannot be given back, and the error says so).
bool UPZipFileByPassword(const std::string& TargetFile, const std::string& fileDir, std::string_view password);
/// UPZipFileByPassword with the default password; on failure false, the reason in `errorOut`.
bool UPZipFile(const std::string& fileToUnZip, const std::string& zipedFolder, std::string& errorOut);
/// The same with a password.
bool UPZipFile(const std::string& fileToUnZip, const std::string& zipedFolder, std::string_view password,
               std::string& errorOut);

// ---- digests ----

/// MD5 of the whole array, 32 upper-case hexadecimal digits.
[[nodiscard]] std::string GetMd5(const Bytes& bytes);
/// MD5 of `length` bytes from `start`, lower-case. Throws std::out_of_range outside the array.
[[nodiscard]] std::string GetMd5(const Bytes& bytes, size_t start, size_t length);
/// MD5 of the text's UTF-8 bytes, upper-case.
[[nodiscard]] std::string GetMd5(std::string_view orgStr);
/// MD5 of the whole array, lower-case; a failure throws CodecError "md5file() fail, error:...".
[[nodiscard]] std::string md5bytes(const Bytes& buff);

// ---- scrambling ----

/// Scrambles in place: byte i is XORed with (i * step) mod 256, so byte 0 never changes and
/// applying it twice with the same step restores the data. Returns the same array.
Bytes& SelfXorCrypt(Bytes& bytes, int32_t step);
/// The same over a span (for buffers that are not a Bytes).
void SelfXorCrypt(std::span<uint8_t> bytes, int32_t step);
/// A scrambled copy; the input is left as it is.
[[nodiscard]] Bytes XorCrypt(const Bytes& bytes, int32_t step);

}  // namespace wendle::Utility
