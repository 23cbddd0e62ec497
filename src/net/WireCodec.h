// Frame bodies of the game-server connection: gzip, AES-256-CBC with the connection's secret, the handshake mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/WireFrame.h"
#include "net/WireSettings.h"

namespace eng::codec {
class AesCbc;
}

namespace wendle::wire {

/// How a body travels after compression.
enum class BodyForm : uint8_t {
    Plain,       ///< as it is
    Masked,      ///< every byte XORed with the handshake mask (the key-handshake reply)
    Enciphered,  ///< AES-256-CBC with PKCS#7 padding, from the secret's IV for every body
};

/// The side that sent a frame, which decides how its body travels.
enum class FrameSender : uint8_t {
    Client,  ///< requests: enciphered once a secret is set
    Server,  ///< replies and pushes: the handshake reply masked, chat pushes plain, the rest enciphered once a secret
             ///< is set
};

/// The form of a body sent by `sender` with `command` while a secret is (or is not) set.
[[nodiscard]] BodyForm BodyFormOf(FrameSender sender, std::string_view command, bool hasSecret);

/// AES-256-CBC over frame bodies with the key and IV derived from a connection's secret: the
/// key is the secret's 32 bytes, the IV its first 16. The transform is made on first use and
/// restarted from the IV for every body. One object per thread.
class WireCipher {
public:
    WireCipher();
    ~WireCipher();
    WireCipher(const WireCipher&) = delete;
    WireCipher& operator=(const WireCipher&) = delete;

    /// True for a usable secret: exactly 32 ASCII characters.
    [[nodiscard]] static bool IsValidSecret(std::string_view secret);
    /// Sets the secret; empty clears it. A secret that is not IsValidSecret is rejected: the
    /// cipher keeps its current secret and the call returns false.
    bool SetSecret(std::string_view secret);
    [[nodiscard]] bool HasSecret() const { return !secret_.empty(); }

    /// Enciphers `in` into `out` (which needs in.size() + 16 bytes); the length written, or
    /// nothing when there is no secret or `out` is too small.
    [[nodiscard]] std::optional<size_t> Encipher(std::span<const uint8_t> in, std::span<uint8_t> out);
    /// Deciphers `in` into `out` (which needs in.size() + 16 bytes); the plain length, or
    /// nothing for a length that is not whole blocks, bad padding, no secret or a small `out`.
    [[nodiscard]] std::optional<size_t> Decipher(std::span<const uint8_t> in, std::span<uint8_t> out);

private:
    eng::codec::AesCbc* Transform();

    std::string secret_;                       ///< the current secret; never logged
    std::unique_ptr<eng::codec::AesCbc> aes_;  ///< made on first use for the current secret
};

/// XORs every byte of `in` with `mask` into `out` (at least as long as `in`).
void ApplyMask(std::span<const uint8_t> in, std::span<uint8_t> out, uint8_t mask);

/// Builds frames from JSON bodies: compression, then the body form, then the frame layout.
/// Work buffers are kept and reused, so a frame costs one allocation: the frame itself.
class FrameEncoder {
public:
    explicit FrameEncoder(size_t bufferSize = size_t{1} << 20, WireSettings settings = {});

    [[nodiscard]] WireCipher& Cipher() { return cipher_; }
    void SetSettings(const WireSettings& settings) { settings_ = settings; }

    /// Writes the frame of `body` into `frame`. With `compress` the body is gzipped (flags 4);
    /// when compression fails it goes as it is (flags 0). Enciphered bodies need a secret.
    /// False when the frame cannot be built (no secret for Enciphered, lengths too large).
    [[nodiscard]] bool Encode(uint64_t seq, std::string_view command, std::span<const uint8_t> body, bool compress,
                              BodyForm form, std::vector<uint8_t>& frame);

private:
    WireSettings settings_;
    WireCipher cipher_;
    std::vector<uint8_t> zip_;   ///< compressed body
    std::vector<uint8_t> pack_;  ///< masked or enciphered body
};

/// Why a received frame was dropped.
enum class DecodeError : uint8_t {
    None,           ///< decoded
    Frame,          ///< the layout is malformed (see FrameError)
    BodyTooLarge,   ///< the body exceeds the receive buffer
    FrameTooLarge,  ///< the frame exceeds what the decoder accepts (a long command or spare bytes)
    Cipher,         ///< not whole AES blocks, bad padding, or no secret
    Inflate,        ///< not a gzip stream, or it inflates past the cap
};

/// Short text of a decode error, for logs.
[[nodiscard]] std::string_view DecodeErrorText(DecodeError error);

/// Why a received frame was dropped: the step, and for a malformed layout the check it failed.
struct DecodeFailure {
    DecodeError kind = DecodeError::None;  ///< the step that dropped the frame
    FrameError frame = FrameError::None;   ///< for DecodeError::Frame, which layout check

    /// Short text for logs: the frame check for a malformed layout, else the step.
    [[nodiscard]] std::string_view Text() const;
    bool operator==(const DecodeFailure&) const = default;
};

/// A received frame's content.
struct DecodedFrame {
    uint64_t seq = 0;          ///< the header's sequence number
    uint8_t flags = 0;         ///< the header's flags
    std::string_view command;  ///< points into the frame's bytes
    std::string json;          ///< the body's text; has kReadPadding spare capacity for in-place parsing
};

/// Reads frames sent by one side: layout checks, then unmasking or deciphering, then gunzip
/// under a cap. Work buffers are kept and reused, so a frame costs one allocation: its text.
class FrameDecoder {
public:
    /// Longest command a received frame may carry.
    static constexpr size_t kMaxCommandLength = 1024;

    explicit FrameDecoder(FrameSender sender, size_t bufferSize = size_t{3} << 20, WireSettings settings = {});

    [[nodiscard]] WireCipher& Cipher() { return cipher_; }
    void SetSettings(const WireSettings& settings) { settings_ = settings; }

    /// The largest frame Decode reads: the longest command and the largest body, no spare
    /// bytes. A transport should refuse larger messages before they are held.
    [[nodiscard]] size_t MaxFrameBytes() const { return FrameSize(kMaxCommandLength, bufferSize_); }
    /// Bytes the decoder's work buffers hold now: at most the receive buffer plus one cipher
    /// block, and the slice a body inflates through.
    [[nodiscard]] size_t HeldBytes() const { return unpack_.capacity() + inflate_.capacity(); }
    /// Overwrites the work buffers, which still hold the last bodies read (a secret, say).
    void WipeBuffers();

    /// The content of `frame`, or why it is dropped. Needs no engine state (fuzzable entry point).
    [[nodiscard]] eng::Result<DecodedFrame, DecodeFailure> Decode(std::span<const uint8_t> frame);

private:
    FrameSender sender_;
    WireSettings settings_;
    WireCipher cipher_;
    size_t bufferSize_;             ///< largest body accepted
    std::vector<uint8_t> unpack_;   ///< unmasked or deciphered body
    std::vector<uint8_t> inflate_;  ///< the slice a compressed body inflates through into its text
};

}  // namespace wendle::wire
