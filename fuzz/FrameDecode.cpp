// Fuzz target: the frame decoder of either side, with and without a secret. The mode byte picks
// the sender, the secret and tight or roomy limits; the rest is the frame. A frame that decodes
// must stay within the limits, and encoding its content the way its sender does must decode to
// the same content again. The decoder's buffers never grow past their stated bounds.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Result.h"
#include "net/WireCodec.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

constexpr std::string_view kSecret = "0123456789abcdef0123456789abcdef";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, frame] = fuzz::SplitMode(data, size);
    const auto sender = (mode & 1) ? wire::FrameSender::Client : wire::FrameSender::Server;
    const bool secret = (mode & 2) != 0;
    const bool tight = (mode & 4) != 0;
    WireSettings settings;
    settings.maxInflatedBody = tight ? 4096 : size_t{1} << 20;
    const size_t bufferSize = tight ? 512 : size_t{64} << 10;

    wire::FrameDecoder decoder(sender, bufferSize, settings);
    if (secret) {
        fuzz::Check(decoder.Cipher().SetSecret(kSecret), "the test secret is taken");
    }
    auto decoded = decoder.Decode(frame);
    const size_t heldBound = bufferSize + 16 + settings.maxInflatedBody + 1;
    fuzz::Check(decoder.HeldBytes() <= heldBound, "the decoder holds no more than its bounds");
    if (!decoded) {
        fuzz::Check(decoded.error().kind != wire::DecodeError::None, "a dropped frame names its step");
        return 0;
    }
    fuzz::Check(frame.size() <= decoder.MaxFrameBytes(), "a decoded frame is within the decoder's size");
    fuzz::Check(decoded->json.size() <= (decoded->flags == wire::kFlagGzip ? settings.maxInflatedBody : bufferSize),
                "a decoded body is within its cap");

    // The same content, sent again the way its sender sends it.
    wire::FrameEncoder encoder(bufferSize, settings);
    if (secret) {
        fuzz::Check(encoder.Cipher().SetSecret(kSecret), "the test secret is taken");
    }
    const std::string json = decoded->json;
    const std::string command(decoded->command);
    const bool compressed = decoded->flags == wire::kFlagGzip;
    std::vector<uint8_t> again;
    const auto form = wire::BodyFormOf(sender, command, secret);
    const auto body = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size());
    fuzz::Check(encoder.Encode(decoded->seq, command, body, compressed, form, again), "decoded content encodes");
    wire::FrameDecoder second(sender, std::max(bufferSize, again.size()), settings);
    if (secret) {
        fuzz::Check(second.Cipher().SetSecret(kSecret), "the test secret is taken");
    }
    auto back = second.Decode(again);
    fuzz::Check(back.ok(), "encoded content decodes");
    fuzz::Check(back->seq == decoded->seq && back->command == command && back->json == json,
                "encoded content decodes to the same content");
    fuzz::Check((back->flags == wire::kFlagGzip) == compressed || !compressed, "compression survives the trip");
    return 0;
}
