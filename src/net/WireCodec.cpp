// Frame bodies: compression, the connection cipher and the handshake mask, over the engine codec.
#include "net/WireCodec.h"

#include <algorithm>

#include "engine/codec/Cipher.h"
#include "engine/codec/Compression.h"
#include "engine/json/RecordMapper.h"

namespace wendle::wire {

BodyForm BodyFormOf(FrameSender sender, std::string_view command, bool hasSecret) {
    if (sender == FrameSender::Server) {
        if (command == kChatPushCommand) {
            return BodyForm::Plain;
        }
        if (command == kHandshakeCommand) {
            return BodyForm::Masked;
        }
    }
    return hasSecret ? BodyForm::Enciphered : BodyForm::Plain;
}

// ---- WireCipher ---------------------------------------------------------------------------------

WireCipher::WireCipher() = default;

WireCipher::~WireCipher() { SetSecret({}); }

bool WireCipher::IsValidSecret(std::string_view secret) {
    return secret.size() == 32 &&
           std::all_of(secret.begin(), secret.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool WireCipher::SetSecret(std::string_view secret) {
    if (secret == secret_) {
        return true;
    }
    if (!secret.empty() && !IsValidSecret(secret)) {
        return false;
    }
    // Overwrite the old key text before its memory goes back to the allocator.
    std::fill(secret_.begin(), secret_.end(), '\0');
    secret_.assign(secret.data(), secret.size());
    aes_.reset();
    return true;
}

eng::codec::AesCbc* WireCipher::Transform() {
    if (!aes_ && !secret_.empty()) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(secret_.data());
        auto made = eng::codec::AesCbc::Create({bytes, 32}, {bytes, 16}, eng::codec::Padding::Pkcs7);
        if (made) {
            aes_ = std::make_unique<eng::codec::AesCbc>(std::move(made).value());
        }
    }
    return aes_.get();
}

std::optional<size_t> WireCipher::Encipher(std::span<const uint8_t> in, std::span<uint8_t> out) {
    eng::codec::AesCbc* aes = Transform();
    if (!aes || out.size() < in.size() + eng::codec::kAesBlock) {
        return std::nullopt;
    }
    auto n = aes->EncryptInto(in, out);
    return n ? std::optional<size_t>(n.value()) : std::nullopt;
}

std::optional<size_t> WireCipher::Decipher(std::span<const uint8_t> in, std::span<uint8_t> out) {
    eng::codec::AesCbc* aes = Transform();
    if (!aes || in.empty() || in.size() % eng::codec::kAesBlock != 0 ||
        out.size() < in.size() + eng::codec::kAesBlock) {
        return std::nullopt;
    }
    // The transform checks every padding byte and never takes more than the text holds.
    auto n = aes->DecryptInto(in, out);
    return n ? std::optional<size_t>(n.value()) : std::nullopt;
}

void ApplyMask(std::span<const uint8_t> in, std::span<uint8_t> out, uint8_t mask) {
    const size_t n = std::min(in.size(), out.size());
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(in[i] ^ mask);
    }
}

// ---- FrameEncoder -------------------------------------------------------------------------------

namespace {

// The inflated length that a gzip stream's trailer states, when it is one the stream could
// have (deflate expands at most about 1032 times) and within `cap`; 0 otherwise.
size_t InflatedSizeHint(std::span<const uint8_t> gzip, size_t cap) {
    constexpr size_t kGzipFraming = 18;  // header and trailer of the smallest stream
    if (gzip.size() < kGzipFraming) {
        return 0;
    }
    const uint8_t* t = gzip.data() + gzip.size() - 4;  // ISIZE, little-endian
    const size_t stated = static_cast<size_t>(t[0]) | static_cast<size_t>(t[1]) << 8 | static_cast<size_t>(t[2]) << 16 |
                          static_cast<size_t>(t[3]) << 24;
    return stated <= cap && stated / 1032 <= gzip.size() ? stated : 0;
}

// The work buffer a compressed body inflates through on its way into the text.
constexpr size_t kInflateSlice = size_t{256} << 10;

void EnsureSize(std::vector<uint8_t>& buffer, size_t size) {
    if (buffer.size() < size) {
        buffer.resize(size);
    }
}

}  // namespace

FrameEncoder::FrameEncoder(size_t bufferSize, WireSettings settings) : settings_(settings) {
    zip_.resize(bufferSize);
    pack_.resize(bufferSize + eng::codec::kAesBlock);
}

bool FrameEncoder::Encode(uint64_t seq, std::string_view command, std::span<const uint8_t> body, bool compress,
                          BodyForm form, std::vector<uint8_t>& frame) {
    uint8_t flags = 0;
    std::span<const uint8_t> data = body;
    if (compress) {
        // Room for incompressible input: deflate's worst case plus the gzip header and trailer.
        EnsureSize(zip_, body.size() + body.size() / 64 + 64);
        auto n = eng::codec::CompressInto(eng::codec::Stream::Gzip, body, zip_);
        if (n) {
            data = std::span<const uint8_t>(zip_.data(), n.value());
            flags = kFlagGzip;
        }
    }
    switch (form) {
        case BodyForm::Plain:
            break;
        case BodyForm::Masked:
            EnsureSize(pack_, data.size());
            ApplyMask(data, pack_, settings_.handshakeMask);
            data = std::span<const uint8_t>(pack_.data(), data.size());
            break;
        case BodyForm::Enciphered: {
            EnsureSize(pack_, data.size() + eng::codec::kAesBlock);
            auto n = cipher_.Encipher(data, pack_);
            if (!n) {
                return false;
            }
            data = std::span<const uint8_t>(pack_.data(), *n);
            break;
        }
    }
    return WriteFrame(seq, flags, command, data, frame) == FrameError::None;
}

// ---- FrameDecoder -------------------------------------------------------------------------------

std::string_view DecodeErrorText(DecodeError error) {
    switch (error) {
        case DecodeError::None:
            return "decoded";
        case DecodeError::Frame:
            return "malformed frame";
        case DecodeError::BodyTooLarge:
            return "body larger than the receive buffer";
        case DecodeError::FrameTooLarge:
            return "frame larger than the decoder accepts";
        case DecodeError::Cipher:
            return "body does not decipher";
        case DecodeError::Inflate:
            return "body does not decompress within the cap";
    }
    return "unknown";
}

std::string_view DecodeFailure::Text() const {
    return kind == DecodeError::Frame ? FrameErrorText(frame) : DecodeErrorText(kind);
}

FrameDecoder::FrameDecoder(FrameSender sender, size_t bufferSize, WireSettings settings)
    : sender_(sender), settings_(settings), bufferSize_(bufferSize) {}

void FrameDecoder::WipeBuffers() {
    for (std::vector<uint8_t>* b : {&unpack_, &inflate_}) {
        volatile uint8_t* p = b->data();  // volatile: the stores are not dropped as dead
        for (size_t i = 0; i < b->size(); ++i) {
            p[i] = 0;
        }
    }
}

eng::Result<DecodedFrame, DecodeFailure> FrameDecoder::Decode(std::span<const uint8_t> frame) {
    auto fail = [](DecodeError why) { return eng::Fail(DecodeFailure{why}); };
    auto view = ParseFrame(frame);
    if (!view) {
        return eng::Fail(DecodeFailure{DecodeError::Frame, view.error()});
    }
    if (view->body.size() > bufferSize_) {
        return fail(DecodeError::BodyTooLarge);
    }
    if (frame.size() > MaxFrameBytes()) {
        return fail(DecodeError::FrameTooLarge);
    }
    std::span<const uint8_t> data = view->body;
    switch (BodyFormOf(sender_, view->command, cipher_.HasSecret())) {
        case BodyForm::Plain:
            break;
        case BodyForm::Masked:
            EnsureSize(unpack_, bufferSize_ + eng::codec::kAesBlock);
            ApplyMask(data, unpack_, settings_.handshakeMask);
            data = std::span<const uint8_t>(unpack_.data(), data.size());
            break;
        case BodyForm::Enciphered: {
            EnsureSize(unpack_, bufferSize_ + eng::codec::kAesBlock);
            auto n = cipher_.Decipher(data, unpack_);
            if (!n) {
                return fail(DecodeError::Cipher);
            }
            data = std::span<const uint8_t>(unpack_.data(), *n);
            break;
        }
    }
    DecodedFrame out;
    out.seq = view->seq;
    out.flags = view->flags;
    out.command = view->command;
    if (view->Compressed()) {
        // The text grows as the body inflates, a slice at a time through the work buffer while
        // the slice is in the cache: it is never zero-filled first nor copied whole. The gzip
        // trailer's length, when it may be true, sizes it at once.
        if (const size_t hint = InflatedSizeHint(data, settings_.maxInflatedBody); hint > 0) {
            out.json.reserve(hint + eng::json::kReadPadding);
        }
        // Never more than the cap and its spare byte, which a small cap makes less than a slice.
        const size_t slice = std::min(kInflateSlice - 1, settings_.maxInflatedBody) + 1;
        EnsureSize(inflate_, slice);
        auto n =
            eng::codec::DecompressThrough(eng::codec::Stream::Gzip, data, std::span(inflate_).first(slice),
                                          settings_.maxInflatedBody, [&out](eng::codec::ByteView made) {
                                              out.json.append(reinterpret_cast<const char*>(made.data()), made.size());
                                          });
        if (!n) {
            return fail(DecodeError::Inflate);
        }
        if (out.json.capacity() - out.json.size() < eng::json::kReadPadding) {
            out.json.reserve(out.json.size() + eng::json::kReadPadding);  // a trailer that told less
        }
        return out;
    }
    out.json.reserve(data.size() + eng::json::kReadPadding);
    out.json.assign(reinterpret_cast<const char*>(data.data()), data.size());
    return out;
}

}  // namespace wendle::wire
