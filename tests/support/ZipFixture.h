// Hand-built zip archives for tests: stored entries with any name and any Unix file type,
// so archives no well-behaved writer makes (links, "../" names) can be fed to readers.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/codec/Digest.h"

namespace eng::test {

/// One entry of a hand-built archive.
struct RawZipEntry {
    std::string name;             ///< stored as given
    std::string data;             ///< stored uncompressed
    uint32_t unixMode = 0100644;  ///< file type and permissions (0120777 for a symbolic link)
};

/// The bytes of a zip archive holding `entries` uncompressed, marked as made on Unix.
inline std::string MakeRawZip(const std::vector<RawZipEntry>& entries) {
    std::string out, central;
    auto u16 = [](std::string& s, uint32_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::string& s, uint32_t v) {
        u16(s, v & 0xFFFF);
        u16(s, v >> 16);
    };
    for (const auto& e : entries) {
        uint32_t offset = static_cast<uint32_t>(out.size());
        uint32_t crc = codec::Crc32(codec::AsBytes(e.data));
        u32(out, 0x04034b50);
        u16(out, 10);    // version needed
        u16(out, 0);     // flags
        u16(out, 0);     // stored
        u16(out, 0);     // time
        u16(out, 0x21);  // date 1980-01-01
        u32(out, crc);
        u32(out, static_cast<uint32_t>(e.data.size()));
        u32(out, static_cast<uint32_t>(e.data.size()));
        u16(out, static_cast<uint32_t>(e.name.size()));
        u16(out, 0);
        out += e.name;
        out += e.data;

        u32(central, 0x02014b50);
        u16(central, (3u << 8) | 30);  // made by Unix
        u16(central, 10);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0x21);
        u32(central, crc);
        u32(central, static_cast<uint32_t>(e.data.size()));
        u32(central, static_cast<uint32_t>(e.data.size()));
        u16(central, static_cast<uint32_t>(e.name.size()));
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u32(central, e.unixMode << 16);
        u32(central, offset);
        central += e.name;
    }
    uint32_t cdOffset = static_cast<uint32_t>(out.size());
    out += central;
    u32(out, 0x06054b50);
    u16(out, 0);
    u16(out, 0);
    u16(out, static_cast<uint32_t>(entries.size()));
    u16(out, static_cast<uint32_t>(entries.size()));
    u32(out, static_cast<uint32_t>(central.size()));
    u32(out, cdOffset);
    u16(out, 0);
    return out;
}

/// Writes MakeRawZip(entries) to `path`.
inline void WriteRawZip(const std::string& path, const std::vector<RawZipEntry>& entries) {
    std::ofstream(path, std::ios::binary) << MakeRawZip(entries);
}

}  // namespace eng::test
