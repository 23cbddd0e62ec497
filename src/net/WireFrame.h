// The frame layout of the game-server connection: pure parsing and writing, no codec state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ResultFwd.h"

namespace wendle::wire {

/// Bytes before the command: sequence number, flags, reserved byte, remaining length, command length.
inline constexpr size_t kFixedHeaderSize = 18;
/// The smallest well-formed frame: the fixed header and the body length field.
inline constexpr size_t kMinFrameSize = 22;
/// The flags value of a gzip-compressed body; every other value means not compressed.
inline constexpr uint8_t kFlagGzip = 4;
/// The key-handshake command, both ways.
inline constexpr std::string_view kHandshakeCommand = "535881765a8120.36177482560191";
/// The chat push, whose body is never enciphered.
inline constexpr std::string_view kChatPushCommand = "ntf.chatMessage";
/// The login command, whose request body is always compressed when the server allows it.
inline constexpr std::string_view kLoginCommand = "auth.Login";

/// Why a received frame was rejected.
enum class FrameError : uint8_t {
    None,                ///< the frame is well formed
    TooShort,            ///< fewer than 22 bytes
    BadRemainingLength,  ///< remaining length below 5, or remaining length + 14 is not the frame size
    BadCommandLength,    ///< command length below 1, or no room for the body length after the command
    BadBodyLength,       ///< negative body length, or a body that runs past the end of the frame
    TooLarge,            ///< (writing) command or body too long for the 32-bit length fields
};

/// Short text of a frame error, for logs.
[[nodiscard]] std::string_view FrameErrorText(FrameError error);

/// A parsed frame; the views point into the frame's bytes.
struct FrameView {
    uint64_t seq = 0;               ///< sequence number
    uint8_t flags = 0;              ///< kFlagGzip when the body is compressed
    std::string_view command;       ///< command text
    std::span<const uint8_t> body;  ///< the body as it travels (compressed and enciphered)

    [[nodiscard]] bool Compressed() const { return flags == kFlagGzip; }
};

/// Checks and splits a received frame, or says which check it fails. Bytes after the body are
/// ignored; the reserved byte and the remaining length's agreement with the body length are
/// not checked. Needs no state (fuzzable entry point).
[[nodiscard]] eng::Result<FrameView, FrameError> ParseFrame(std::span<const uint8_t> frame);

/// Size of a frame with these command and body lengths.
[[nodiscard]] constexpr size_t FrameSize(size_t commandLength, size_t bodyLength) {
    return kMinFrameSize + commandLength + bodyLength;
}

/// Writes a frame into `out` (replacing its contents; one allocation when it is too small).
/// Fails with TooLarge when the lengths do not fit the 32-bit fields.
[[nodiscard]] FrameError WriteFrame(uint64_t seq, uint8_t flags, std::string_view command,
                                    std::span<const uint8_t> body, std::vector<uint8_t>& out);

}  // namespace wendle::wire
