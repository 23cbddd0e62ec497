// Frames built the way the game server builds them, for the codec tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/CSTcpMsgProc.h"
#include "net/WireCodec.h"

namespace wendle::test {

inline constexpr std::string_view kTestSecret = "0123456789abcdef0123456789abcdef";

/// Bytes of a text.
inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

/// A frame with exactly these header values and body bytes.
inline std::vector<uint8_t> RawFrame(uint64_t seq, uint8_t flags, std::string_view command, std::string_view body) {
    std::vector<uint8_t> frame;
    const auto bytes = Bytes(body);
    (void)wire::WriteFrame(seq, flags, command, bytes, frame);
    return frame;
}

/// A frame as the server sends `json` for `command`: compressed when asked, then masked,
/// plain or enciphered with `secret` by the server's rules for that command.
inline std::vector<uint8_t> ServerFrame(uint64_t seq, std::string_view command, std::string_view json,
                                        bool compress = false, std::string_view secret = {}) {
    wire::FrameEncoder encoder(1 << 20, CSTcpMsgProc::Settings());
    (void)encoder.Cipher().SetSecret(secret);
    std::vector<uint8_t> frame;
    const auto body = Bytes(json);
    const auto form = wire::BodyFormOf(wire::FrameSender::Server, command, !secret.empty());
    (void)encoder.Encode(seq, command, body, compress, form, frame);
    return frame;
}

}  // namespace wendle::test
