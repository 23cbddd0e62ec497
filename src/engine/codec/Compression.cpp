// zlib, gzip and raw deflate streams over zlib.
#include "engine/codec/Compression.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

#include "engine/codec/Digest.h"

namespace eng::codec {
namespace {

// zlib's window-bits argument selects the container.
int WindowBits(Stream stream) {
    switch (stream) {
        case Stream::Zlib:
            return MAX_WBITS;
        case Stream::Gzip:
            return MAX_WBITS + 16;
        case Stream::RawDeflate:
            return -MAX_WBITS;
    }
    return MAX_WBITS;
}

const char* StreamName(Stream stream) {
    switch (stream) {
        case Stream::Zlib:
            return "zlib";
        case Stream::Gzip:
            return "gzip";
        case Stream::RawDeflate:
            return "deflate";
    }
    return "?";
}

std::string ZError(const char* what, Stream stream, int code, const z_stream& zs) {
    std::string msg = std::string(StreamName(stream)) + " " + what + " failed";
    if (zs.msg) {
        msg += ": ";
        msg += zs.msg;
    } else {
        msg += " (code " + std::to_string(code) + ")";
    }
    return msg;
}

// zlib counts in uInt; inputs beyond that are fed in slices.
constexpr size_t kSlice = std::numeric_limits<uInt>::max();
// Output handed to zlib at a time while the inflater sums a gzip member's check itself: small
// enough to be summed from the cache, large enough that zlib's copy of the last 32 KiB into
// its window after each call stays a small share.
constexpr size_t kCheckSlice = size_t{256} << 10;

// Hands zlib the next slice of `input` once it has taken the last one.
void FeedInput(z_stream& zs, ByteView input, size_t& consumed) {
    if (zs.avail_in == 0 && consumed < input.size()) {
        size_t n = std::min(kSlice, input.size() - consumed);
        zs.next_in = const_cast<Bytef*>(input.data() + consumed);
        zs.avail_in = static_cast<uInt>(n);
        consumed += n;
    }
}

// Gives zlib fresh output space from `grow` once it has filled the last; false when `grow`
// has no more to give.
template <class Grow>
bool GiveSpace(z_stream& zs, size_t produced, Grow& grow) {
    if (zs.avail_out == 0) {
        MutableByteView space = grow(produced);
        if (space.empty()) {
            return false;
        }
        zs.next_out = space.data();
        zs.avail_out = static_cast<uInt>(std::min(kSlice, space.size()));
    }
    return true;
}

/// Reads a little-endian 32-bit word.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Deflates all of `input`, handing out space through `grow`: it returns the next free span
// (empty when no more space may be had).
template <class Grow>
Result<size_t> DeflateAll(Stream stream, ByteView input, int level, Grow&& grow) {
    if (level != kDefaultLevel && (level < 0 || level > 9)) {
        return Result<size_t>::Fail("compression level out of range: " + std::to_string(level));
    }
    z_stream zs{};
    int rc = deflateInit2(&zs, level, Z_DEFLATED, WindowBits(stream), 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) {
        return Result<size_t>::Fail(ZError("init", stream, rc, zs));
    }
    size_t consumed = 0;
    size_t produced = 0;
    for (;;) {
        FeedInput(zs, input, consumed);
        if (!GiveSpace(zs, produced, grow)) {
            deflateEnd(&zs);
            return Result<size_t>::Fail(std::string(StreamName(stream)) + " compression: output buffer too small");
        }
        uInt before = zs.avail_out;
        int flush = consumed == input.size() ? Z_FINISH : Z_NO_FLUSH;
        rc = deflate(&zs, flush);
        produced += before - zs.avail_out;
        if (rc == Z_STREAM_END) {
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            std::string msg = ZError("compression", stream, rc, zs);
            deflateEnd(&zs);
            return Result<size_t>::Fail(msg);
        }
    }
    deflateEnd(&zs);
    return Result<size_t>::Ok(produced);
}

// Inflates all of `input`; `grow(produced)` gives the next free span, or an empty one when
// the cap is reached.
template <class Grow>
Result<size_t> InflateAll(Stream stream, ByteView input, Grow&& grow) {
    z_stream zs{};
    int rc = inflateInit2(&zs, WindowBits(stream));
    if (rc != Z_OK) {
        return Result<size_t>::Fail(ZError("init", stream, rc, zs));
    }
    auto fail = [&](std::string msg) {
        inflateEnd(&zs);
        return Result<size_t>::Fail(std::move(msg));
    };
    size_t consumed = 0;
    size_t produced = 0;
    // zlib sums a gzip member's check (its CRC-32) a few bytes at a time, a good part of the
    // time a large reply takes to inflate. Where Crc32 folds many bytes a step, the check is
    // summed here instead and compared with the member's trailer as zlib compares it, so every
    // byte is still checked. zlib checks a member whose header carries a check of its own.
    const bool foldCheck = stream == Stream::Gzip && Crc32Folds();
    bool checking = false;
    uint32_t crc = 0;
    size_t memberOut = 0;
    auto startMember = [&](const uint8_t* at, size_t available) {
        checking = foldCheck && available >= 4 && (at[3] & 0x02) == 0;  // no header check flag
        if (foldCheck) {
            (void)inflateValidate(&zs, checking ? 0 : 1);
        }
        crc = 0;
        memberOut = 0;
    };
    startMember(input.data(), input.size());
    // The space `grow` gave that zlib has not been handed yet. While the check is summed here,
    // zlib gets it a slice at a time, so each slice is summed while it is still in the cache
    // rather than read back from memory after the whole body.
    uint8_t* spaceNext = nullptr;
    size_t spaceLeft = 0;
    for (;;) {
        FeedInput(zs, input, consumed);
        if (zs.avail_out == 0) {
            if (spaceLeft == 0) {
                MutableByteView space = grow(produced);
                if (space.empty()) {
                    return fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed size");
                }
                spaceNext = space.data();
                spaceLeft = space.size();
            }
            const size_t n = std::min(spaceLeft, checking ? kCheckSlice : kSlice);
            zs.next_out = spaceNext;
            zs.avail_out = static_cast<uInt>(n);
            spaceNext += n;
            spaceLeft -= n;
        }
        uInt before = zs.avail_out;
        uInt inBefore = zs.avail_in;
        rc = inflate(&zs, Z_NO_FLUSH);
        const size_t made = before - zs.avail_out;
        produced += made;
        if (checking && made > 0) {
            crc = Crc32(ByteView(zs.next_out - made, made), crc);
            memberOut += made;
        }
        if (rc == Z_STREAM_END) {
            if (checking) {
                // The trailer, just taken: the check of the member's bytes, then their count.
                const uint8_t* trailer = zs.next_in - 8;
                if (Le32(trailer) != crc) {
                    return fail(std::string(StreamName(stream)) + " decompression failed: incorrect data check");
                }
                if (Le32(trailer + 4) != static_cast<uint32_t>(memberOut)) {
                    return fail(std::string(StreamName(stream)) + " decompression failed: incorrect length check");
                }
            }
            bool moreInput = zs.avail_in > 0 || consumed < input.size();
            if (!moreInput) {
                break;
            }
            // gzip allows several members one after another; anything else after the end is garbage.
            if (stream == Stream::Gzip) {
                if (inflateReset(&zs) != Z_OK) {
                    return fail(ZError("decompression", stream, rc, zs));
                }
                startMember(zs.next_in, zs.avail_in);
                continue;
            }
            return fail(std::string(StreamName(stream)) + " decompression: data after the end of the stream");
        }
        if (rc == Z_NEED_DICT) {
            return fail(std::string(StreamName(stream)) + " decompression: stream needs a preset dictionary");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            return fail(ZError("decompression", stream, rc, zs));
        }
        bool inputLeft = zs.avail_in > 0 || consumed < input.size();
        if (!inputLeft && zs.avail_out > 0) {
            // Every byte was taken and room is left, yet the stream has not ended.
            return fail(std::string(StreamName(stream)) + " decompression: truncated stream");
        }
        if (rc == Z_BUF_ERROR && inBefore == zs.avail_in && before == zs.avail_out && zs.avail_out > 0) {
            return fail(ZError("decompression", stream, rc, zs));
        }
    }
    inflateEnd(&zs);
    return Result<size_t>::Ok(produced);
}

}  // namespace

Result<Bytes> Compress(Stream stream, ByteView input, int level) {
    Bytes out;
    auto grow = [&](size_t produced) -> MutableByteView {
        size_t want = out.empty() ? static_cast<size_t>(compressBound(static_cast<uLong>(
                                        std::min<size_t>(input.size(), std::numeric_limits<uLong>::max() / 2)))) +
                                        32
                                  : out.size() * 2;
        out.resize(want);
        return MutableByteView(out).subspan(produced);
    };
    Result<size_t> r = DeflateAll(stream, input, level, grow);
    if (!r) {
        return Result<Bytes>::Fail(r.error());
    }
    out.resize(r.value());
    return Result<Bytes>::Ok(std::move(out));
}

Result<size_t> CompressInto(Stream stream, ByteView input, MutableByteView output, int level) {
    bool given = false;
    auto grow = [&](size_t) -> MutableByteView {
        if (given) {
            return {};
        }
        given = true;
        return output;
    };
    return DeflateAll(stream, input, level, grow);
}

Result<Bytes> Decompress(Stream stream, ByteView input, size_t maxOutput) {
    // One spare byte beyond the cap tells a stream that overflows from one that fits exactly.
    const size_t limit = maxOutput == std::numeric_limits<size_t>::max() ? maxOutput : maxOutput + 1;
    Bytes out;
    auto grow = [&](size_t produced) -> MutableByteView {
        size_t want = out.empty() ? std::max<size_t>(input.size() * 4, 1024) : out.size() * 2;
        want = std::min(want, limit);
        if (want <= out.size()) {
            return {};
        }
        out.resize(want);
        return MutableByteView(out).subspan(produced);
    };
    Result<size_t> r = InflateAll(stream, input, grow);
    if (!r) {
        return Result<Bytes>::Fail(r.error());
    }
    if (r.value() > maxOutput) {
        return Result<Bytes>::Fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed " +
                                   std::to_string(maxOutput) + " bytes");
    }
    out.resize(r.value());
    return Result<Bytes>::Ok(std::move(out));
}

Result<size_t> DecompressToBuffer(Stream stream, ByteView input, Bytes& buffer, size_t maxOutput) {
    // One spare byte beyond the cap tells a stream that overflows from one that fits exactly.
    const size_t limit = maxOutput == std::numeric_limits<size_t>::max() ? maxOutput : maxOutput + 1;
    size_t given = 0;  // how much of `buffer` zlib has been handed
    auto grow = [&](size_t produced) -> MutableByteView {
        size_t want;
        if (given == 0) {
            const size_t guess = input.size() > limit / 4 ? limit : std::max<size_t>(input.size() * 4, 1024);
            want = std::max(buffer.size(), guess);
        } else {
            want = given > limit / 2 ? limit : given * 2;
        }
        want = std::min(want, limit);
        if (want <= given) {
            return {};
        }
        if (buffer.size() < want) {
            // Exactly `want`: resize alone may round the allocation up far past the cap.
            buffer.reserve(want);
            buffer.resize(want);
        }
        given = want;
        return MutableByteView(buffer).subspan(produced, want - produced);
    };
    Result<size_t> r = InflateAll(stream, input, grow);
    if (r && r.value() > maxOutput) {
        return Result<size_t>::Fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed " +
                                    std::to_string(maxOutput) + " bytes");
    }
    return r;
}

Result<size_t> DecompressThrough(Stream stream, ByteView input, MutableByteView scratch, size_t maxOutput,
                                 const std::function<void(ByteView)>& sink) {
    if (scratch.empty()) {
        return Result<size_t>::Fail(std::string(StreamName(stream)) + " decompression: no room to decompress into");
    }
    // One spare byte beyond the cap tells a stream that overflows from one that fits exactly.
    const size_t limit = maxOutput == std::numeric_limits<size_t>::max() ? maxOutput : maxOutput + 1;
    size_t handed = 0;  // output `sink` has taken
    auto grow = [&](size_t produced) -> MutableByteView {
        // zlib has filled the scratch it was given (nothing, the first time): hand it on, give it again.
        if (produced > handed) {
            sink(ByteView(scratch.data(), produced - handed));
            handed = produced;
        }
        if (produced >= limit) {
            return {};
        }
        return scratch.first(std::min(scratch.size(), limit - produced));
    };
    Result<size_t> r = InflateAll(stream, input, grow);
    if (!r) {
        return r;
    }
    if (r.value() > maxOutput) {
        return Result<size_t>::Fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed " +
                                    std::to_string(maxOutput) + " bytes");
    }
    if (r.value() > handed) {
        sink(ByteView(scratch.data(), r.value() - handed));
    }
    return r;
}

Result<size_t> DecompressInto(Stream stream, ByteView input, MutableByteView output) {
    // As above, the check for "exactly fills the buffer" needs one byte of look-ahead.
    uint8_t spare = 0;
    int handed = 0;
    auto grow = [&](size_t) -> MutableByteView {
        ++handed;
        if (handed == 1 && !output.empty()) {
            return output;
        }
        if (handed <= 2) {
            return MutableByteView(&spare, 1);
        }
        return {};
    };
    Result<size_t> r = InflateAll(stream, input, grow);
    if (r && r.value() > output.size()) {
        return Result<size_t>::Fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed " +
                                    std::to_string(output.size()) + " bytes");
    }
    return r;
}

// ---- a decompression in steps ----

struct Inflater::Impl {
    Impl(Stream stream, ByteView input, MutableByteView output) : stream(stream), input(input), output(output) {}
    ~Impl() {
        if (started) {
            inflateEnd(&zs);
        }
    }

    /// Ends the decompression with `answer`.
    Result<bool> End(Result<bool> answer) {
        if (started) {
            inflateEnd(&zs);
            started = false;
        }
        ended = answer;
        return answer;
    }
    Result<bool> Fail(std::string why) { return End(Result<bool>::Fail(std::move(why))); }

    Stream stream;
    ByteView input;
    MutableByteView output;
    z_stream zs{};
    bool started = false;               ///< zs is set up
    size_t consumed = 0;                ///< input handed to zlib
    size_t produced = 0;                ///< output written, within `output`
    bool spareGiven = false;            ///< the spare byte that tells an overflow has been handed out
    uint8_t spare = 0;                  ///< that byte
    std::optional<Result<bool>> ended;  ///< the answer once done or failed
};

Inflater::Inflater(Stream stream, ByteView input, MutableByteView output)
    : impl_(std::make_unique<Impl>(stream, input, output)) {}

Inflater::~Inflater() = default;

size_t Inflater::Produced() const { return impl_->produced; }

Result<bool> Inflater::Continue(size_t step) {
    Impl& r = *impl_;
    if (r.ended) {
        return *r.ended;
    }
    z_stream& zs = r.zs;
    const Stream stream = r.stream;
    if (!r.started) {
        const int rc = inflateInit2(&zs, WindowBits(stream));
        if (rc != Z_OK) {
            return r.Fail(ZError("init", stream, rc, zs));
        }
        r.started = true;
    }
    const size_t goal = r.produced + std::max<size_t>(step, 1);
    while (r.produced < goal || r.spareGiven) {
        FeedInput(zs, r.input, r.consumed);
        // The output in slices of the step; once it is full, one spare byte tells a stream that
        // ends there from one that overflows.
        if (r.produced < r.output.size()) {
            const size_t room = std::min({r.output.size() - r.produced, goal - r.produced, kSlice});
            zs.next_out = r.output.data() + r.produced;
            zs.avail_out = static_cast<uInt>(room);
        } else if (!r.spareGiven) {
            r.spareGiven = true;
            zs.next_out = &r.spare;
            zs.avail_out = 1;
        } else if (zs.avail_out == 0) {
            return r.Fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed " +
                          std::to_string(r.output.size()) + " bytes");
        }
        const uInt before = zs.avail_out;
        const uInt inBefore = zs.avail_in;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const size_t wrote = before - zs.avail_out;
        if (r.spareGiven) {
            if (wrote > 0) {
                return r.Fail(std::string(StreamName(stream)) + " decompression: output exceeds the allowed " +
                              std::to_string(r.output.size()) + " bytes");
            }
        } else {
            r.produced += wrote;
        }
        const bool inputLeft = zs.avail_in > 0 || r.consumed < r.input.size();
        if (rc == Z_STREAM_END) {
            if (!inputLeft) {
                return r.End(true);
            }
            // gzip allows several members one after another; anything else after the end is garbage.
            if (stream == Stream::Gzip) {
                if (inflateReset(&zs) != Z_OK) {
                    return r.Fail(ZError("decompression", stream, rc, zs));
                }
                continue;
            }
            return r.Fail(std::string(StreamName(stream)) + " decompression: data after the end of the stream");
        }
        if (rc == Z_NEED_DICT) {
            return r.Fail(std::string(StreamName(stream)) + " decompression: stream needs a preset dictionary");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            return r.Fail(ZError("decompression", stream, rc, zs));
        }
        if (!inputLeft && zs.avail_out > 0) {
            // Every byte was taken and room is left, yet the stream has not ended.
            return r.Fail(std::string(StreamName(stream)) + " decompression: truncated stream");
        }
        if (rc == Z_BUF_ERROR && inBefore == zs.avail_in && before == zs.avail_out && zs.avail_out > 0) {
            return r.Fail(ZError("decompression", stream, rc, zs));
        }
    }
    return false;
}

}  // namespace eng::codec
