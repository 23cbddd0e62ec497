// Zip archives over minizip: writing entries (optionally with the traditional zip password
// encryption) and reading them back under per-entry output caps.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/codec/CodecResult.h"
#include "engine/codec/Compression.h"

namespace eng::codec {

/// Date and time stored with an entry (zip keeps local time, two-second steps, 1980-2107).
struct ZipTime {
    int year = 1980;  ///< four digits
    int month = 1;    ///< 1-12
    int day = 1;      ///< 1-31
    int hour = 0;     ///< 0-23
    int minute = 0;   ///< 0-59
    int second = 0;   ///< 0-59
};

/// What the archive's central directory says about one entry. Names are as stored: nothing
/// here is checked against a folder, so a caller that writes entries to disk must vet them.
struct ZipEntryInfo {
    std::string name;             ///< stored name, '/'-separated for archives made on any system
    uint64_t size = 0;            ///< uncompressed size claimed by the archive
    uint64_t compressedSize = 0;  ///< stored size
    uint32_t crc32 = 0;           ///< CRC-32 of the uncompressed bytes
    bool isDirectory = false;     ///< a folder entry (name ends in '/', or folder attribute)
    bool isSymlink = false;       ///< made on Unix with the symbolic-link file type
    bool encrypted = false;       ///< needs a password
    ZipTime time;                 ///< modification time
};

/// Writes a new archive (replacing any file at the path). Entries are compressed with
/// deflate at the writer's level; with a password they get the standard zip encryption.
class ZipWriter {
public:
    /// Creates the archive file. An empty password writes unencrypted entries.
    [[nodiscard]] static Result<ZipWriter> Create(const std::string& path, int level = 6,
                                                  std::string_view password = {});

    ZipWriter(ZipWriter&&) noexcept;
    ZipWriter& operator=(ZipWriter&&) noexcept;
    /// Closes the archive when still open (errors are lost; call Close to see them).
    ~ZipWriter();

    /// Adds one file entry holding `data`.
    Status Add(std::string_view name, ByteView data, const ZipTime& time);
    /// Adds a folder entry ("name/").
    Status AddDirectory(std::string_view name, const ZipTime& time);
    /// Writes the central directory and closes the file; later calls do nothing.
    Status Close();

private:
    struct Impl;
    explicit ZipWriter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Most entries an archive may list before opening it fails (a guard against hostile files).
inline constexpr size_t kDefaultMaxZipEntries = 100000;

/// Reads an existing archive: its entry list, then entries by index.
class ZipReader {
public:
    /// Called with consecutive blocks of an entry; returning false stops the read (an error).
    using Sink = std::function<bool(ByteView block)>;

    /// Opens the archive and reads its central directory.
    [[nodiscard]] static Result<ZipReader> Open(const std::string& path, size_t maxEntries = kDefaultMaxZipEntries);

    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    /// The entries in archive order.
    [[nodiscard]] const std::vector<ZipEntryInfo>& Entries() const;
    /// The whole uncompressed entry. Fails beyond `maxOutput` bytes, on a wrong or missing
    /// password, on corrupt data and on a CRC mismatch.
    [[nodiscard]] Result<Bytes> Read(size_t index, std::string_view password = {},
                                     size_t maxOutput = kDefaultMaxOutput);
    /// Streams the entry to `sink` in blocks of at most `blockSize` bytes, with the same
    /// checks. The sink may have received blocks before a failure is found (the CRC is known
    /// only at the end), so it must treat a failed read as void.
    Status ReadTo(size_t index, std::string_view password, const Sink& sink, size_t maxOutput = kDefaultMaxOutput,
                  size_t blockSize = 2048);

private:
    struct Impl;
    explicit ZipReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::codec
