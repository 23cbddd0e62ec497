// A minimal protocol client for the local server's tests: the engine's WebSocket and the client's frame codec.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/WebSocket.h"
#include "net/WireCodec.h"

namespace wendle::test {

/// Speaks the wire protocol the way the connection does: key handshake on open, then
/// enciphered frames both ways. Records everything it receives, in order.
class ProtocolClient {
public:
    /// A frame the client's decoder read.
    struct Received {
        uint64_t seq = 0;
        uint8_t flags = 0;
        std::string command;
        std::string json;
    };

    ProtocolClient(eng::Engine& engine, const std::string& url, bool handshakeOnOpen = true);

    /// Opens the socket (the handshake request follows the opening).
    void Open() { socket_.Open(); }
    /// Sends the handshake request.
    void SendHandshake();
    /// Sends `command` with the JSON object `fields` plus "MsgSeqNum"; returns the sequence number.
    /// `compress` gzips the body (flags 4); `encipher` false sends it in the clear even with a secret.
    uint64_t Send(const std::string& command, const std::string& fields = "{}", bool compress = false,
                  bool encipher = true);
    /// Sends raw bytes as one binary message.
    void SendRaw(const std::vector<uint8_t>& bytes) { socket_.Send(bytes); }

    [[nodiscard]] eng::WebSocket& Socket() { return socket_; }
    /// Frames of `command` received so far.
    [[nodiscard]] std::vector<Received> Of(const std::string& command) const;
    /// The first frame received with this sequence number and command, if any.
    [[nodiscard]] std::optional<Received> Reply(uint64_t seq, const std::string& command) const;

    std::vector<Received> frames;            ///< read frames, in arrival order
    std::vector<wire::DecodeError> dropped;  ///< frames the decoder dropped, in order
    std::vector<std::string> texts;          ///< text messages
    bool opened = false;
    bool closed = false;  ///< closed event
    uint16_t closeCode = 0;
    std::string closeReason;
    std::string error;                 ///< error event's reason
    bool handshakeDone = false;        ///< a handshake reply with code 0 set the secret
    std::optional<int> handshakeCode;  ///< code of the handshake reply, once it came
    int zip = -1;                      ///< "zip" of the handshake reply
    std::string secret;                ///< the secret handed out (tests check it is never logged)

private:
    void OnBinary(std::span<const uint8_t> bytes);

    eng::WebSocket socket_;
    wire::FrameEncoder encoder_;
    wire::FrameDecoder decoder_{wire::FrameSender::Server};
    uint64_t nextSeq_ = 1;
    bool handshakeOnOpen_;
};

}  // namespace wendle::test
