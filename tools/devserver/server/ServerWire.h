// The local game server's side of the wire: reading requests, writing replies, pushes and broken frames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/server/Scenario.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "net/WireSettings.h"

namespace eng::codec {
class AesCbc;
}

namespace wendle::devserver {

/// Why a request frame was not read.
enum class RequestError : uint8_t {
    None,           ///< read
    Frame,          ///< the layout is malformed
    NotEnciphered,  ///< the connection has a secret but the body travels in the clear
    Cipher,         ///< the body does not decipher with the connection's secret
    Inflate,        ///< flags 4 on a body that does not gunzip (or inflates past the cap)
    NotJson,        ///< the body is not a JSON object
};

/// Short text of a request error, for the log.
[[nodiscard]] std::string_view RequestErrorText(RequestError error);

/// Why a request frame was not read: the kind, and a text for the log (the failed frame check
/// for a malformed layout, else the kind's text).
struct RequestFailure {
    RequestError kind = RequestError::None;  ///< what went wrong
    std::string detail;                      ///< for the log; never holds a body or a secret
};

/// A request as the server read it.
struct Request {
    uint64_t seq = 0;          ///< the header's sequence number
    uint8_t flags = 0;         ///< the header's flags
    std::string command;       ///< the command text
    size_t bodyBytes = 0;      ///< the body's length as it travelled
    eng::json::JsonTree body;  ///< the body's JSON object
};

/// The per-connection codec of the server. Mirrors the client's: requests are deciphered (once
/// a secret is set) and then gunzipped when flagged; replies are gzipped when asked and then
/// masked (the handshake reply), left plain (chat pushes) or enciphered (the rest, once a
/// secret is set). The frame layout itself is the shared one. Never logs a secret or a body.
class ServerWire {
public:
    explicit ServerWire(WireSettings settings = {});
    ~ServerWire();
    ServerWire(const ServerWire&) = delete;
    ServerWire& operator=(const ServerWire&) = delete;

    /// Sets the connection's secret (32 ASCII characters); empty clears it. False (and
    /// unchanged) for a secret of another form.
    bool SetSecret(std::string_view secret);
    [[nodiscard]] bool HasSecret() const { return aes_ != nullptr; }

    /// Reads a request frame, or says why it is dropped.
    [[nodiscard]] eng::Result<Request, RequestFailure> ReadRequest(std::span<const uint8_t> frame);

    /// A written frame and what the frame log shows of it.
    struct Frame {
        std::vector<uint8_t> bytes;  ///< the whole frame
        uint8_t flags = 0;           ///< the flags byte written
        size_t bodyBytes = 0;        ///< the body's length as it travels
    };
    /// The frame of a reply or push: `json` gzipped when `gzip`, then in the form its command travels in.
    [[nodiscard]] Frame WriteReply(uint64_t seq, std::string_view command, std::string_view json, bool gzip);
    /// The frame of a reply whose body is gzipped already (a kept body), in its command's form.
    [[nodiscard]] Frame WriteGzippedReply(uint64_t seq, std::string_view command, std::span<const uint8_t> gzipped);
    /// A frame of a broken shape built from the same content.
    [[nodiscard]] Frame WriteMalformed(FrameShape shape, uint64_t seq, std::string_view command, std::string_view json);

private:
    [[nodiscard]] std::vector<uint8_t> Encipher(std::span<const uint8_t> plain);
    [[nodiscard]] std::vector<uint8_t> BodyOf(std::string_view command, std::span<const uint8_t> data);
    /// The frame of a reply whose data (already gzipped when `flags` says so) takes the body form
    /// of its command; no bytes when it cannot be framed.
    [[nodiscard]] Frame FrameOf(uint64_t seq, uint8_t flags, std::string_view command, std::span<const uint8_t> data);
    [[nodiscard]] bool IsJsonText(std::span<const uint8_t> data, bool gzipped) const;

    WireSettings settings_;
    std::unique_ptr<eng::codec::AesCbc> aes_;  ///< the secret's transform; none without a secret
};

}  // namespace wendle::devserver
