// Reading a clip's length from a WAV header.
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/core/Result.h"

namespace eng {
namespace {

// Reads a little-endian value byte by byte, whatever the alignment or the machine's byte order.
// Bytes 10 B1 02 00 give 0x0002B110, or 176400. The cast before each shift keeps a high top byte
// out of the sign bit of an int.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

// Walks the chunks from offset 12, remembers the byte rate from "fmt " and returns at the first
// "data" chunk. With a rate of 176400, 352800 data bytes give 2 seconds.
Result<double> AudioClip::WavLength(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Result<double>::Fail("not a RIFF WAVE file");
    }
    uint32_t byteRate = 0;
    size_t pos = 12;
    const size_t end = bytes.size();
    // Eight bytes are the id and size of a chunk, so both can be read without passing the end.
    while (pos + 8 <= end && pos <= kMaxHeaderScan) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = Le32(chunk + 4);
        const size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields used lie within the first 16 bytes of the body, so both the claimed size
            // and the bytes held must cover them.
            if (size < 16 || body + 16 > end) {
                return Result<double>::Fail("the format chunk is cut short");
            }
            const uint16_t channels = Le16(chunk + 10);
            byteRate = Le32(chunk + 16);
            // A zero byte rate would be the divisor below, and zero also marks that no format
            // chunk was seen.
            if (channels == 0 || byteRate == 0) {
                return Result<double>::Fail("the format chunk has no channel or no byte rate");
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) {
                return Result<double>::Fail("the data chunk comes before the format chunk");
            }
            const size_t held = end - body;
            const double length = static_cast<double>(size < held ? size : held) / byteRate;
            if (length > kMaxLength) {
                return Result<double>::Fail("the clip is longer than a day");
            }
            return Result<double>::Ok(length);
        }
        // Chunks are padded to an even size.
        const uint64_t next = static_cast<uint64_t>(body) + size + (size & 1u);
        if (next > end) {
            break;
        }
        pos = static_cast<size_t>(next);
    }
    return Result<double>::Fail("no data chunk");
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes) {
    auto length = WavLength(bytes);
    if (!length) {
        return Result<std::shared_ptr<AudioClip>>::Fail(length.error());
    }
    return Result<std::shared_ptr<AudioClip>>::Ok(std::make_shared<AudioClip>(std::move(name), *length));
}

}  // namespace eng
