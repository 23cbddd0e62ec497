// A bundle file of a remote package: its assets one after the other behind an index, the
// position-keyed scrambling its files are stored with, and the stream it is read through.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ResultFwd.h"

namespace eng {

/// A read-only byte stream with a position (a package file opened by a decryption service).
class AssetStream {
public:
    virtual ~AssetStream() = default;
    /// Reads up to `count` bytes at the position and moves past them; 0 at the end or on an error.
    virtual size_t Read(uint8_t* buffer, size_t count) = 0;
    /// Moves to `position` (at most the length); false when it cannot.
    virtual bool Seek(uint64_t position) = 0;
    /// The stream's length in bytes.
    [[nodiscard]] virtual uint64_t Length() const = 0;
};

/// The key package files are scrambled with; the packing tool and the client take it from here
/// unless told another.
struct BundleScrambleSettings {
    std::string key = "wendle-bundle-stream-1";
};

/// The scrambling of package files: every byte XORed with a key byte and a byte of its offset,
/// so any block can be (un)scrambled on its own and a stream can seek. Applying it twice gives
/// the bytes back. An empty key leaves only the offset bytes.
void ScrambleBundleBytes(uint8_t* data, size_t count, uint64_t offset, std::string_view key);

/// Where each asset of a bundle file lies.
struct BundleIndexEntry {
    std::string location;  ///< the asset's location
    uint64_t offset = 0;   ///< its first byte in the file
    uint64_t size = 0;     ///< its byte count
};

/// A bundle file: "WBDL", a format byte (1), the entry count (4 bytes, little-endian), then per
/// entry its location's length (2 bytes), the location and its size (8 bytes), then the assets'
/// bytes in entry order with nothing after them.
class BundleArchive {
public:
    static constexpr uint32_t kMaxEntries = 100000;      ///< more entries are refused
    static constexpr uint16_t kMaxLocationBytes = 1024;  ///< a longer location is refused

    /// The bundle file of `entries` (location, bytes), in that order. Locations must be safe and distinct.
    [[nodiscard]] static Result<std::string> Write(const std::vector<std::pair<std::string, std::string>>& entries);

    /// Reads and checks the index: every location safe and listed once, the sizes adding up to
    /// exactly the rest of the stream.
    [[nodiscard]] static Result<BundleArchive> Open(AssetStream& stream);

    [[nodiscard]] const std::vector<BundleIndexEntry>& Entries() const { return entries_; }
    /// The entry of `location`, or null.
    [[nodiscard]] const BundleIndexEntry* Find(std::string_view location) const;
    /// The bytes of one entry, read in blocks of `blockSize` bytes.
    [[nodiscard]] static Result<std::string> ReadEntry(AssetStream& stream, const BundleIndexEntry& entry,
                                                       size_t blockSize = 1024);

private:
    std::vector<BundleIndexEntry> entries_;
};

/// A stream over bytes in memory (a bundle file being checked, a test's bytes).
class MemoryAssetStream final : public AssetStream {
public:
    explicit MemoryAssetStream(std::string bytes) : bytes_(std::move(bytes)) {}
    size_t Read(uint8_t* buffer, size_t count) override;
    bool Seek(uint64_t position) override;
    [[nodiscard]] uint64_t Length() const override { return bytes_.size(); }

private:
    std::string bytes_;
    uint64_t position_ = 0;
};

}  // namespace eng
