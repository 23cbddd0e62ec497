// The bundle file's index, writer and entry reads, and the scrambling of package files.
#include "engine/assets/BundleArchive.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/assets/PackageManifest.h"
#include "engine/core/Result.h"

namespace eng {

namespace {

constexpr char kMagic[4] = {'W', 'B', 'D', 'L'};
constexpr uint8_t kFormat = 1;

// Lowest byte first: 0x0102 in 2 bytes is written as 02 01. Higher bytes that do not fit are
// dropped, so callers bound the value beforehand.
void PutLittle(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A stream may return fewer bytes than asked for, so this reads on until the count is reached;
// only a read of 0 ends it early.
bool ReadExact(AssetStream& stream, uint8_t* buffer, size_t count) {
    size_t got = 0;
    while (got < count) {
        const size_t n = stream.Read(buffer + got, count - got);
        if (n == 0) {
            return false;
        }
        got += n;
    }
    return true;
}

// `bytes` may be at most 8, the size of the buffer. On failure `value` is left as it was.
bool ReadLittle(AssetStream& stream, uint64_t& value, int bytes) {
    uint8_t buf[8];
    if (!ReadExact(stream, buf, static_cast<size_t>(bytes))) {
        return false;
    }
    value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Widened before the shift, because shifting a plain int by 32 or more is undefined.
        value |= uint64_t{buf[i]} << (8 * i);
    }
    return true;
}

}  // namespace

void ScrambleBundleBytes(uint8_t* data, size_t count, uint64_t offset, std::string_view key) {
    for (size_t i = 0; i < count; ++i) {
        // Mask and key byte both follow from the position in the file, not in the buffer, so the
        // caller must pass the block's true offset. With a 3-byte key, a block at offset 4 starts
        // with key[1].
        const uint64_t at = offset + i;
        uint8_t mask = static_cast<uint8_t>((at * 0x9Du) ^ (at >> 8) ^ 0x5Au);
        if (!key.empty()) {
            mask ^= static_cast<uint8_t>(key[at % key.size()]);
        }
        data[i] ^= mask;
    }
}

Result<std::string> BundleArchive::Write(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (entries.size() > kMaxEntries) {
        return Fail(std::string("too many entries for one bundle"));
    }
    // Views into the strings of `entries`, which outlive the set.
    std::set<std::string_view> seen;
    std::string out(kMagic, sizeof kMagic);
    out.push_back(static_cast<char>(kFormat));
    PutLittle(out, entries.size(), 4);
    for (const auto& [location, bytes] : entries) {
        if (!IsSafeAssetLocation(location) || location.size() > kMaxLocationBytes) {
            return Fail("unsafe location \"" + location + "\"");
        }
        if (!seen.insert(location).second) {
            return Fail("location \"" + location + "\" is given twice");
        }
        // Two bytes are enough, as the check above caps the length at 1024.
        PutLittle(out, location.size(), 2);
        out += location;
        PutLittle(out, bytes.size(), 8);
    }
    // A second pass in the same order: `Open` derives each offset by adding up the sizes in index
    // order.
    for (const auto& entry : entries) {
        out += entry.second;
    }
    return out;
}

Result<BundleArchive> BundleArchive::Open(AssetStream& stream) {
    // Rewinds, so the result does not depend on where an earlier read left the stream.
    if (!stream.Seek(0)) {
        return Fail(std::string("the bundle cannot be read"));
    }
    uint8_t head[5];
    if (!ReadExact(stream, head, sizeof head) || std::memcmp(head, kMagic, sizeof kMagic) != 0) {
        return Fail(std::string("not a bundle file"));
    }
    if (head[4] != kFormat) {
        return Fail("bundle format " + std::to_string(head[4]) + " is not known");
    }
    uint64_t count = 0;
    if (!ReadLittle(stream, count, 4) || count > kMaxEntries) {
        return Fail(std::string("the bundle's entry count is missing or too large"));
    }
    const uint64_t length = stream.Length();
    // Counts the index bytes consumed so far: 5 of the header and 4 of the entry count make 9.
    uint64_t position = sizeof head + 4;
    BundleArchive archive;
    std::set<std::string> seen;
    uint64_t total = 0;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t nameLength = 0;
        // Checked before the string is allocated. The `min` keeps the unsigned subtraction from
        // wrapping when the index already reaches the end of the stream.
        if (!ReadLittle(stream, nameLength, 2) || nameLength == 0 || nameLength > kMaxLocationBytes ||
            nameLength > length - std::min(length, position + 2)) {
            return Fail(std::string("the bundle's index is cut short"));
        }
        std::string location(nameLength, '\0');
        uint64_t size = 0;
        if (!ReadExact(stream, reinterpret_cast<uint8_t*>(location.data()), location.size()) ||
            !ReadLittle(stream, size, 8)) {
            return Fail(std::string("the bundle's index is cut short"));
        }
        position += 2 + nameLength + 8;
        if (!IsSafeAssetLocation(location)) {
            return Fail(std::string("the bundle lists an unsafe location"));
        }
        if (!seen.insert(location).second) {
            return Fail(std::string("the bundle lists a location twice"));
        }
        // Compared by subtraction because `total + size` could overflow. With a length of 100 and
        // a total of 70, a size of 40 fails, as 70 > 60.
        if (size > length || total > length - size) {
            return Fail(std::string("the bundle's sizes exceed the file"));
        }
        // The offset is still relative to the first asset byte, since the index length is known
        // only after the last entry.
        archive.entries_.push_back(BundleIndexEntry{std::move(location), total, size});
        total += size;
    }
    // The first test keeps the subtraction in the second from wrapping.
    if (position > length || length - position != total) {
        return Fail(std::string("the bundle's sizes do not match the file"));
    }
    // Makes the offsets absolute. With "a.txt" as the only entry the index ends at 9 + 2 + 5 + 8 =
    // 24, where its bytes begin.
    for (BundleIndexEntry& e : archive.entries_) {
        e.offset += position;
    }
    return archive;
}

// Scans the entries in order. The pointer refers into this archive and must not be used after it
// is gone.
const BundleIndexEntry* BundleArchive::Find(std::string_view location) const {
    for (const BundleIndexEntry& e : entries_) {
        if (e.location == location) {
            return &e;
        }
    }
    return nullptr;
}

Result<std::string> BundleArchive::ReadEntry(AssetStream& stream, const BundleIndexEntry& entry, size_t blockSize) {
    if (!stream.Seek(entry.offset)) {
        return Fail("cannot reach \"" + entry.location + "\" in the bundle");
    }
    std::string out;
    out.reserve(entry.size);
    // At least one byte, as a block size of 0 would never bring `left` down.
    std::vector<uint8_t> block(std::max<size_t>(blockSize, 1));
    uint64_t left = entry.size;
    while (left > 0) {
        // The last block may be short: 2500 bytes in blocks of 1024 are read as 1024, 1024 and
        // 452.
        const size_t want = static_cast<size_t>(std::min<uint64_t>(left, block.size()));
        if (!ReadExact(stream, block.data(), want)) {
            return Fail("\"" + entry.location + "\" is cut short in the bundle");
        }
        out.append(reinterpret_cast<const char*>(block.data()), want);
        left -= want;
    }
    return out;
}

size_t MemoryAssetStream::Read(uint8_t* buffer, size_t count) {
    // Cannot wrap, because neither `Seek` nor this method moves the position beyond the size.
    const uint64_t left = bytes_.size() - position_;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, count));
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

bool MemoryAssetStream::Seek(uint64_t position) {
    // The end itself is allowed: an empty last asset lies there, and a read from it gives 0.
    if (position > bytes_.size()) {
        return false;
    }
    position_ = position;
    return true;
}

}  // namespace eng
