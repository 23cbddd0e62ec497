// Message digests (MD5, SHA-1, SHA-256), CRC-32 and hexadecimal text of bytes.
#pragma once

#include <array>

#include "engine/codec/CodecResult.h"

namespace eng::codec {

using Md5Digest = std::array<uint8_t, 16>;     ///< an MD5 digest
using Sha1Digest = std::array<uint8_t, 20>;    ///< a SHA-1 digest
using Sha256Digest = std::array<uint8_t, 32>;  ///< a SHA-256 digest

/// MD5 of the bytes.
[[nodiscard]] Md5Digest Md5(ByteView input);
/// MD5 of the regular file at `path` (a link is followed), read in blocks of `blockSize` bytes (never held whole);
/// fails with the reason when it is no regular file or cannot be read.
[[nodiscard]] Result<Md5Digest> Md5OfFile(const std::string& path, size_t blockSize = size_t{1} << 20);
/// SHA-1 of the bytes.
[[nodiscard]] Sha1Digest Sha1(ByteView input);
/// SHA-256 of the bytes.
[[nodiscard]] Sha256Digest Sha256(ByteView input);
/// CRC-32 (the zip/gzip polynomial) of the bytes, continuing from `crc` (0 to start).
[[nodiscard]] uint32_t Crc32(ByteView input, uint32_t crc = 0);
/// Whether Crc32 folds many bytes a step on this processor (carry-less multiply), far faster
/// than zlib's own check.
[[nodiscard]] bool Crc32Folds();

/// Letter case of hexadecimal digits.
enum class HexCase : uint8_t {
    Lower,  ///< "0a1f"
    Upper,  ///< "0A1F"
};
/// Two hexadecimal digits per byte, no separators.
[[nodiscard]] std::string ToHex(ByteView bytes, HexCase letters = HexCase::Lower);
/// The bytes of a hexadecimal text (either case); fails on an odd length or a non-digit.
[[nodiscard]] Result<Bytes> FromHex(std::string_view hex);

}  // namespace eng::codec
