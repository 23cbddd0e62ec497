// zlib, gzip and raw deflate streams over zlib: compression, and decompression under an output cap.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/codec/CodecResult.h"

namespace eng::codec {

/// The container around a deflate stream.
enum class Stream : uint8_t {
    Zlib,        ///< RFC 1950: two-byte header, Adler-32 trailer
    Gzip,        ///< RFC 1952: gzip header, CRC-32 and length trailer
    RawDeflate,  ///< RFC 1951: no header, no trailer
};

/// zlib's default compression level (6).
inline constexpr int kDefaultLevel = -1;
/// Output cap used when the caller names none: decompressing outside data never produces
/// more than this, so a small hostile input cannot exhaust memory.
inline constexpr size_t kDefaultMaxOutput = size_t{64} << 20;

/// Compresses `input` (level 0-9, or kDefaultLevel).
[[nodiscard]] Result<Bytes> Compress(Stream stream, ByteView input, int level = kDefaultLevel);
/// Compresses into the caller's buffer; fails (writing nothing usable) when it is too small.
/// Returns the number of bytes written.
[[nodiscard]] Result<size_t> CompressInto(Stream stream, ByteView input, MutableByteView output,
                                          int level = kDefaultLevel);
/// Decompresses one complete stream (for gzip, every concatenated member). Fails on corrupt
/// or truncated input, on bytes after the stream's end, and when the output would exceed
/// `maxOutput` bytes.
[[nodiscard]] Result<Bytes> Decompress(Stream stream, ByteView input, size_t maxOutput = kDefaultMaxOutput);
/// Decompresses into the caller's buffer, whose size is the output cap. Returns the number
/// of bytes written.
[[nodiscard]] Result<size_t> DecompressInto(Stream stream, ByteView input, MutableByteView output);
/// Decompresses into `buffer`, which is kept between calls: it grows as the output needs, up
/// to `maxOutput` bytes (and one spare), and is never shrunk, so a large cap costs memory only
/// when a stream needs it. Returns the number of bytes written from the start of `buffer`.
[[nodiscard]] Result<size_t> DecompressToBuffer(Stream stream, ByteView input, Bytes& buffer, size_t maxOutput);
/// Decompresses one stream through `scratch`: each time it is full, and at the end, its bytes
/// go to `sink`, so the output is handed on while it is still in the cache and is never held
/// whole here. Fails as Decompress does, also past `maxOutput` bytes (by then `sink` may have
/// taken part of the output) and for an empty `scratch`. Returns the bytes handed to `sink`.
[[nodiscard]] Result<size_t> DecompressThrough(Stream stream, ByteView input, MutableByteView scratch, size_t maxOutput,
                                               const std::function<void(ByteView)>& sink);

/// A decompression of one stream into a caller's buffer that can stop and go on later: for a
/// stream too large to decompress within one frame. It makes the checks DecompressInto makes.
/// The input and the output must stay where they are until it has ended.
class Inflater {
public:
    /// A decompression of `input` into `output`, whose size is the output cap.
    Inflater(Stream stream, ByteView input, MutableByteView output);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// Decompresses on, writing at most about `step` more bytes (at least one step of zlib's
    /// own); true once the stream has ended, false while there is more to do. Fails as
    /// DecompressInto does; an ended decompression gives the same answer again.
    [[nodiscard]] Result<bool> Continue(size_t step);
    /// The bytes written so far from the start of the output.
    [[nodiscard]] size_t Produced() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Shorthands for the two containers the game uses most.
[[nodiscard]] inline Result<Bytes> ZlibCompress(ByteView input, int level = kDefaultLevel) {
    return Compress(Stream::Zlib, input, level);
}
[[nodiscard]] inline Result<Bytes> ZlibDecompress(ByteView input, size_t maxOutput = kDefaultMaxOutput) {
    return Decompress(Stream::Zlib, input, maxOutput);
}
[[nodiscard]] inline Result<Bytes> GzipCompress(ByteView input, int level = kDefaultLevel) {
    return Compress(Stream::Gzip, input, level);
}
[[nodiscard]] inline Result<Bytes> GzipDecompress(ByteView input, size_t maxOutput = kDefaultMaxOutput) {
    return Decompress(Stream::Gzip, input, maxOutput);
}

}  // namespace eng::codec
