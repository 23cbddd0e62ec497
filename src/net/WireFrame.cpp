// Frame layout: big-endian header fields, checked in 64-bit arithmetic so no length can wrap.
#include "net/WireFrame.h"

#include <cstring>
#include <limits>

#include "engine/core/Result.h"

namespace wendle::wire {
namespace {

// Reads and writes the bytes of one frame without keeping any state. ParseFrame checks the three
// length fields in the order they lie in the frame, because each check proves that the next field
// can be read inside the buffer; only then does it build views, which borrow the caller's bytes.
// WriteFrame does the reverse and computes the length fields from the sizes it is given. The small
// helpers shift byte by byte, so the result does not depend on the host's byte order or on
// alignment.
uint64_t ReadU64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// The signed 32-bit value is widened to 64 bits, so FF FF FF FF comes back as -1 and fails the
// callers' lower bounds, and adding header sizes to it cannot overflow. Each byte becomes uint32_t
// before its shift, since a promoted int could be shifted into its sign bit.
int64_t ReadI32(const uint8_t* p) {
    const uint32_t u = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    return static_cast<int32_t>(u);
}

void WriteU64(uint8_t* p, uint64_t v) {
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<uint8_t>(v);
        v >>= 8;
    }
}

void WriteU32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

}  // namespace

std::string_view FrameErrorText(FrameError error) {
    switch (error) {
        case FrameError::None:
            return "well formed";
        case FrameError::TooShort:
            return "shorter than a frame header";
        case FrameError::BadRemainingLength:
            return "remaining length does not match the frame size";
        case FrameError::BadCommandLength:
            return "bad command length";
        case FrameError::BadBodyLength:
            return "body length past the end of the frame";
        case FrameError::TooLarge:
            return "command or body too long for a frame";
    }
    return "unknown";
}

eng::Result<FrameView, FrameError> ParseFrame(std::span<const uint8_t> frame) {
    const int64_t size = static_cast<int64_t>(frame.size());
    // Must come before any read: the fixed fields reach up to p[17].
    if (frame.size() < kMinFrameSize) {
        return eng::Fail(FrameError::TooShort);
    }
    const uint8_t* p = frame.data();
    const int64_t remaining = ReadI32(p + 10);
    // The remaining length counts from the command length field on, so 14 bytes (8 + 1 + 1 + 4)
    // lie before what it counts. A 30-byte frame must say 16.
    if (remaining < 5 || remaining + 14 != size) {
        return eng::Fail(FrameError::BadRemainingLength);
    }
    const int64_t commandLength = ReadI32(p + 14);
    // The 4-byte body length after the command must end inside the frame: C + 8 <= R. The
    // weaker C + 4 < R would let it start up to three bytes before the end (R = 8, C = 3 in a
    // 22-byte frame) and be read from past it.
    if (commandLength < 1 || commandLength + 8 > remaining) {
        return eng::Fail(FrameError::BadCommandLength);
    }
    const int64_t bodyLength = ReadI32(p + kFixedHeaderSize + commandLength);
    // With a 3-byte command in a 30-byte frame, 22 + 3 + 5 = 30 passes and a body length of 6 is
    // refused.
    if (bodyLength < 0 || static_cast<int64_t>(kMinFrameSize) + commandLength + bodyLength > size) {
        return eng::Fail(FrameError::BadBodyLength);
    }
    FrameView view;
    view.seq = ReadU64(p);
    view.flags = p[8];
    view.command = {reinterpret_cast<const char*>(p + kFixedHeaderSize), static_cast<size_t>(commandLength)};
    view.body = frame.subspan(kMinFrameSize + static_cast<size_t>(commandLength), static_cast<size_t>(bodyLength));
    return view;
}

FrameError WriteFrame(uint64_t seq, uint8_t flags, std::string_view command, std::span<const uint8_t> body,
                      std::vector<uint8_t>& out) {
    constexpr uint64_t kMax = std::numeric_limits<int32_t>::max();
    const uint64_t c = command.size();
    const uint64_t b = body.size();
    // Each size is bounded by itself first, so the 64-bit sum cannot wrap. A refusal here leaves
    // out untouched.
    if (c > kMax || b > kMax || c + b + 8 > kMax) {
        return FrameError::TooLarge;
    }
    // Neither command nor body may point into out: resizing can move its storage, and the header
    // is written over its start.
    out.resize(FrameSize(command.size(), body.size()));
    uint8_t* p = out.data();
    WriteU64(p, seq);
    p[8] = flags;
    p[9] = 0;
    // The 8 is the two 4-byte length fields. A 10-byte command with a 100-byte body gives 118, in
    // a frame of 118 + 14 = 132 bytes.
    WriteU32(p + 10, static_cast<uint32_t>(c + b + 8));
    WriteU32(p + 14, static_cast<uint32_t>(c));
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (c) {
        std::memcpy(p + kFixedHeaderSize, command.data(), c);
    }
    WriteU32(p + kFixedHeaderSize + c, static_cast<uint32_t>(b));
    if (b) {
        std::memcpy(p + kMinFrameSize + c, body.data(), b);
    }
    return FrameError::None;
}

}  // namespace wendle::wire
